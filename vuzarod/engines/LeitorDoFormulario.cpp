#include "vuzarod/engines/LeitorDoFormulario.h"

#include <array>

#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

namespace {

// The check boxes that count even when disabled.
constexpr std::array<std::string_view, 3> kCaixasSempreLidas = {"cbx_d1", "cbx_d2", "cbx_montante"};

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (minuscula(static_cast<unsigned char>(a[i])) != minuscula(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool Habilitado(const vcl::TComponent* c) {
  const auto* controle = dynamic_cast<const vcl::TControl*>(c);
  return controle == nullptr || controle->Enabled();
}

// The checked state of a check box or radio button; false for any other component.
bool Marcado(const vcl::TComponent* c) {
  if (const auto* caixa = dynamic_cast<const vcl::TCheckBox*>(c)) return caixa->Checked();
  if (const auto* botao = dynamic_cast<const vcl::TRadioButton*>(c)) return botao->Checked();
  return false;
}

}  // namespace

vcl::TComponent* FindControl(const vcl::TComponent* form, std::string_view nome) {
  if (form == nullptr) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    vcl::TComponent* c = form->Components(i);
    if (c->Name() == nome) return c;
  }
  return nullptr;
}

bool GetControlChecked(const vcl::TComponent* form, std::string_view nome) {
  if (form == nullptr) return false;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    const vcl::TComponent* c = form->Components(i);
    if (!IguaisSemCaixa(c->Name(), nome)) continue;
    const std::string& classe = c->ClassName();
    if (classe == "TRadioButton") return Habilitado(c) && Marcado(c);
    if (classe == "TCheckBox") {
      for (std::string_view sempre : kCaixasSempreLidas) {
        if (IguaisSemCaixa(c->Name(), sempre)) return Marcado(c);
      }
      if (Habilitado(c)) return Marcado(c);
      continue;
    }
    return false;
  }
  return false;
}

bool GetEnabledControlChecked(const vcl::TComponent* form, std::string_view nome) {
  const vcl::TComponent* c = FindControl(form, nome);
  return c != nullptr && Habilitado(c) && Marcado(c);
}

}  // namespace pelvarn
