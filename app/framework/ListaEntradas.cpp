#include "app/framework/ListaEntradas.h"

#include <cmath>
#include <string>

#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

namespace {

constexpr std::string_view kPrefixoEntrada = "Edit";

// The number a component name carries after its first four characters ("Edit12" gives 12). A
// name whose tail is made of number characters and still is no number ("Edit1e") names no input.
double NumeroDoNome(std::string_view nome) {
  if (nome.size() <= kPrefixoEntrada.size()) return 0.0;
  try {
    return StrParaReal(nome.substr(kPrefixoEntrada.size()));
  } catch (const text::ConvertError&) {
    return 0.0;
  }
}

// Whether the control lies in the form's client area, as the base form tests it.
bool DentroDaAreaCliente(const vcl::TForm& formulario, const vcl::TControl& controle) {
  return formulario.ClientWidth() >= controle.Left() && formulario.ClientHeight() >= controle.Top();
}

void Focar(vcl::TControl* controle) {
  if (auto* janela = dynamic_cast<vcl::TWinControl*>(controle)) janela->SetFocus();
}

}  // namespace

bool PodeEditar(const vcl::TControl& controle) {
  const auto* janela = dynamic_cast<const vcl::TWinControl*>(&controle);
  const auto* edit = dynamic_cast<const vcl::TCustomEdit*>(&controle);
  return janela != nullptr && janela->CanFocus() && (edit == nullptr || !edit->ReadOnly());
}

int NumeroDoEdit(const vcl::TControl* controle) {
  if (controle == nullptr) return 0;
  const std::string& nome = controle->Name();
  if (nome.size() >= 8 || nome.compare(0, kPrefixoEntrada.size(), kPrefixoEntrada) != 0) return 0;
  return static_cast<int>(std::trunc(NumeroDoNome(nome)));
}

void ColetarEdits(vcl::TForm& formulario, std::vector<vcl::TControl*>& lista) {
  lista.clear();
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* entrada = dynamic_cast<vcl::TEdit*>(formulario.Components(i));
    if (entrada == nullptr || entrada->ClassName() != "TEdit") continue;
    if (entrada->Name().find(kPrefixoEntrada) == std::string::npos) continue;
    if (NumeroDoNome(entrada->Name()) == 0.0) continue;
    const bool dentro = DentroDaAreaCliente(formulario, *entrada);
    entrada->SetVisible(dentro);
    entrada->SetEnabled(dentro);
    if (dentro && NumeroDoEdit(entrada) != 0) lista.push_back(entrada);
  }
  OrdenarPorTabOrder(lista);
}

void ColetarRotulosUnidade(vcl::TForm& formulario, std::vector<vcl::TControl*>& lista) {
  lista.clear();
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* rotulo = dynamic_cast<vcl::TLabel*>(formulario.Components(i));
    if (rotulo == nullptr || rotulo->ClassName() != "TLabel" || rotulo->Tag() != kTagRotuloUnidade) continue;
    const bool dentro = DentroDaAreaCliente(formulario, *rotulo);
    rotulo->SetVisible(dentro);
    rotulo->SetEnabled(dentro);
    if (dentro) lista.push_back(rotulo);
  }
}

void LerEdits(const std::vector<vcl::TControl*>& lista, ValoresEntrada& valores) {
  for (vcl::TControl* controle : lista) {
    if (!controle->Visible()) continue;
    const int n = NumeroDoEdit(controle);
    // Cells above 99 hold the form's integers, not inputs.
    if (n < ValoresEntrada::kPrimeiraEntrada || n > ValoresEntrada::kUltimaEntrada) continue;
    valores.DefinirReal(n, TextoParaReal(controle->Text()));
  }
}

bool ValidarEdits(const std::vector<vcl::TControl*>& lista, const AoRecusarEntrada& aoRecusar,
                  const MostrarMensagemEntrada& mostrar) {
  const auto mostrarMensagem = [&mostrar](const std::string& mensagem) {
    if (mostrar) mostrar(mensagem);
    else vcl::ShowMessage(mensagem);
  };
  if (lista.empty()) return false;
  for (vcl::TControl* controle : lista) {
    if (!controle->Visible()) continue;
    // Every visible input is read into the value block, so a text that is no number stops here,
    // named, whether the input is enabled or not.
    double valor = 0.0;
    try {
      valor = StrParaReal(controle->Text());
    } catch (const text::ConvertError&) {
      mostrarMensagem(MensagemNaoNumero(*controle));
      if (PodeEditar(*controle)) Focar(controle);
      return false;
    }
    if (!controle->Enabled()) continue;
    const std::string regra = RegraQuebrada(controle->Text(), static_cast<float>(valor), controle->Tag());
    if (!regra.empty()) {
      // The focus marks the input; one the user cannot type into is named in a message.
      if (!PodeEditar(*controle)) {
        mostrarMensagem(MensagemEntradaBloqueada(*controle));
      } else {
        Focar(controle);
        if (aoRecusar) aoRecusar(*controle, regra);
      }
      return false;
    }
  }
  return true;
}

std::string MensagemNaoNumero(const vcl::TControl& entrada) {
  return "\"" + entrada.Text() + "\" não é um número válido para \"" + RotuloDaEntrada(entrada) + "\".";
}

std::string MensagemEntradaBloqueada(const vcl::TControl& entrada) {
  std::string mensagem = "O valor de \"" + RotuloDaEntrada(entrada) + "\" não é válido.";
  if (const auto* edit = dynamic_cast<const vcl::TCustomEdit*>(&entrada); edit != nullptr && edit->ReadOnly())
    mensagem += " Use o botão abaixo desta caixa de texto para editar seu valor.";
  return mensagem;
}

}  // namespace pelvarn
