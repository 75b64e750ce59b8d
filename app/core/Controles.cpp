#include "app/core/Controles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/core/Numeros.h"
#include "platform/vcl/Exceptions.h"

namespace pelvarn {

namespace {

int OrdemTab(const vcl::TControl* controle) {
  const auto* janela = dynamic_cast<const vcl::TWinControl*>(controle);
  return janela != nullptr ? janela->TabOrder() : -1;
}

// The class library's integer conversion: leading blanks, [+-] and decimal digits within 32 bits.
int TextoParaInteiro(std::string_view texto) {
  std::string_view t = texto;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  const bool mais = !t.empty() && t.front() == '+';
  if (mais) t.remove_prefix(1);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || (mais && t.front() == '-')) {
    throw vcl::EConvertError("'" + std::string(texto) + "' is not a valid integer value");
  }
  return valor;
}

}  // namespace

std::string RotuloDaEntrada(const vcl::TControl& entrada) {
  // A label's top lies this far above the top of the input it names at the most.
  constexpr int kFolgaAcima = 4;
  const vcl::TLabel* rotulo = nullptr;
  const vcl::TWinControl* pai = entrada.Parent();
  for (int i = 0; pai != nullptr && i < pai->ControlCount(); ++i) {
    const auto* candidato = dynamic_cast<const vcl::TLabel*>(pai->Controls(i));
    if (candidato == nullptr || !candidato->Visible() || candidato->Caption().empty()) continue;
    const bool naLinha = candidato->Top() >= entrada.Top() - kFolgaAcima && candidato->Top() < entrada.Top() + entrada.Height();
    const bool aEsquerda = candidato->Left() < entrada.Left();
    if (naLinha && aEsquerda && (rotulo == nullptr || candidato->Left() > rotulo->Left())) rotulo = candidato;
  }
  // A placeholder that stands where a symbol goes ("--" before a profile is chosen) names nothing.
  const auto nomeia = [](const std::string& legenda) {
    return std::any_of(legenda.begin(), legenda.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
  };
  if (rotulo != nullptr && nomeia(rotulo->Caption())) {
    std::string texto = rotulo->Caption();
    std::erase(texto, '&');
    return texto;
  }
  return entrada.Hint().empty() ? entrada.Name() : entrada.Hint();
}

std::string RegraQuebrada(const std::string& texto, float valor, int regra) {
  if (texto.empty()) return "o campo está vazio";
  // Every rule refuses a value that no float holds (a file can hold "nan" or "1e39").
  if (TextoNaoFinito(texto) || !std::isfinite(valor)) return "o valor não é um número finito";
  if (regra > 0 && !(valor > 0.0f)) return "o valor deve ser maior que zero";
  if (regra >= 0 && valor < 0.0f) return "o valor não pode ser negativo";
  return {};
}

std::string AvisoEntradaInvalida(const vcl::TControl& entrada, const std::string& regra) {
  // A caption that ends in a colon ("fck:") is named without it.
  std::string rotulo = RotuloDaEntrada(entrada);
  while (!rotulo.empty() && (rotulo.back() == ':' || rotulo.back() == ' ')) rotulo.pop_back();
  return "Valor inválido em " + rotulo + ": " + regra;
}

void OrdenarPorTabOrder(std::vector<vcl::TControl*>& lista) {
  std::stable_sort(lista.begin(), lista.end(), [](const vcl::TControl* a, const vcl::TControl* b) {
    return std::abs(OrdemTab(a)) < std::abs(OrdemTab(b));
  });
}

void RestaurarCorEntrada(const std::vector<vcl::TControl*>& lista, vcl::TControl* controle) {
  if (controle != nullptr && std::find(lista.begin(), lista.end(), controle) != lista.end()) {
    controle->SetColor(vcl::clWindow);
  }
}

bool EditTemValor(const vcl::TControl* controle) { return StrParaReal(controle->Text()) != 0.0; }

void LerValorEdit(const vcl::TControl* controle, float& valor) { valor = TextoParaReal(controle->Text()); }

float ValorDoEdit(const vcl::TControl* controle) { return TextoParaReal(controle->Text()); }

int InteiroDoCombo(vcl::TComboBox* combo) {
  if (combo->ItemIndex() < 0) combo->SetItemIndex(0);
  const int indice = combo->ItemIndex();
  if (indice < 0) return TextoParaInteiro("");
  return TextoParaInteiro(combo->Items().Strings(indice));
}

void HabilitarEdit(vcl::TControl* controle, bool habilitar) {
  controle->SetEnabled(habilitar);
  controle->SetColor(habilitar ? kCorEntradaHabilitada : kCorEntradaDesabilitada);
}

bool EhDaClasse(const vcl::TObject* objeto, std::string_view nomeClasse) {
  return objeto != nullptr && vcl::SameText(objeto->ClassName(), nomeClasse);
}

}  // namespace pelvarn
