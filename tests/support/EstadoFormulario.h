#pragma once
// What a person sees of a form, control by control: the text or caption, whether it is enabled
// and visible, its hint, the state of a check box or radio button, the item of a combo box or a
// list and the picture of an image. Two states compared tell whether an action changed anything on the form.
// Header only.

#include <string>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::teste {

struct EstadoControle {
  std::string nome;
  std::string estado;
  friend bool operator==(const EstadoControle&, const EstadoControle&) = default;
};

inline std::string DescreverControle(const vcl::TControl& c) {
  std::string d = "\"" + c.Text() + "\"";
  d += c.Enabled() ? " enabled" : " disabled";
  d += c.Visible() ? " visible" : " hidden";
  if (!c.Hint().empty()) d += " hint \"" + c.Hint() + "\"";
  if (const auto* caixa = dynamic_cast<const vcl::TCheckBox*>(&c)) d += caixa->Checked() ? " checked" : " unchecked";
  if (const auto* botao = dynamic_cast<const vcl::TRadioButton*>(&c)) d += botao->Checked() ? " checked" : " unchecked";
  if (const auto* lista = dynamic_cast<const vcl::TComboBox*>(&c)) d += " item " + std::to_string(lista->ItemIndex());
  if (const auto* lista = dynamic_cast<const vcl::TListBox*>(&c)) d += " item " + std::to_string(lista->ItemIndex());
  if (const auto* imagem = dynamic_cast<const vcl::TImage*>(&c))
    d += " picture " + imagem->Picture().FileName().filename().string();
  return d;
}

// Every control of the form, in creation order.
inline std::vector<EstadoControle> EstadoDoFormulario(const vcl::TForm& formulario) {
  std::vector<EstadoControle> estado;
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    const auto* controle = dynamic_cast<const vcl::TControl*>(formulario.Components(i));
    if (controle != nullptr) estado.push_back({controle->Name(), DescreverControle(*controle)});
  }
  return estado;
}

// The controls whose state differs, one line each ("Edit7: "334" ... -> "354" ..."); empty when
// none does.
inline std::string DiferencasDeEstado(const std::vector<EstadoControle>& antes,
                                      const std::vector<EstadoControle>& depois) {
  std::string diferencas;
  for (std::size_t i = 0; i < antes.size() && i < depois.size(); ++i) {
    if (antes[i] != depois[i]) diferencas += antes[i].nome + ": " + antes[i].estado + " -> " + depois[i].estado + "\n";
  }
  if (antes.size() != depois.size()) diferencas += "the number of controls changed\n";
  return diferencas;
}

}  // namespace pelvarn::teste
