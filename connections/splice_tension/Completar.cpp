#include "connections/splice_tension/Completar.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace pelvarn::splice_tension {

namespace {

constexpr int kSecaoBox = 11;
constexpr std::string_view kCopia = "texto Edit";

// A small recursive-descent reader of the formulas: sum of products of factors.
class Leitor {
 public:
  Leitor(std::string_view texto, const LeituraFormula& leitura) : texto_(texto), leitura_(leitura) {}

  double Ler() {
    const double v = Soma();
    Espacos();
    if (pos_ != texto_.size()) Falha("unexpected text");
    return v;
  }

 private:
  [[noreturn]] void Falha(const char* o_que) const {
    throw std::invalid_argument(std::string(o_que) + " in formula '" + std::string(texto_) + "'");
  }
  void Espacos() {
    while (pos_ < texto_.size() && texto_[pos_] == ' ') ++pos_;
  }
  bool Le(char c) {
    Espacos();
    if (pos_ < texto_.size() && texto_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  double Soma() {
    double v = Produto();
    for (;;) {
      if (Le('+')) v += Produto();
      else if (Le('-')) v -= Produto();
      else return v;
    }
  }
  double Produto() {
    double v = Fator();
    for (;;) {
      if (Le('*')) v *= Fator();
      else if (Le('/')) v /= Fator();
      else return v;
    }
  }
  double Fator() {
    if (Le('(')) {
      const double v = Soma();
      if (!Le(')')) Falha("missing ')'");
      return v;
    }
    if (Le('-')) return -Fator();
    Espacos();
    const std::size_t inicio = pos_;
    if (pos_ < texto_.size() && (std::isdigit(static_cast<unsigned char>(texto_[pos_])) != 0)) {
      while (pos_ < texto_.size() &&
             (std::isdigit(static_cast<unsigned char>(texto_[pos_])) != 0 || texto_[pos_] == '.'))
        ++pos_;
      return std::stod(std::string(texto_.substr(inicio, pos_ - inicio)));
    }
    while (pos_ < texto_.size() && std::isalnum(static_cast<unsigned char>(texto_[pos_])) != 0) ++pos_;
    const std::string_view nome = texto_.substr(inicio, pos_ - inicio);
    if (nome == "D") return leitura_.D;
    if (nome == "distCentroFuroChapa") return leitura_.distCentroFuroChapa;
    if (nome == "distEntreFuros") return leitura_.distEntreFuros;
    if (nome == "sqrt2") return std::numbers::sqrt2;
    if (nome.size() > 4 && nome.substr(0, 4) == "Edit") return leitura_.entrada(std::stoi(std::string(nome.substr(4))));
    Falha("unknown name");
  }

  std::string_view texto_;
  const LeituraFormula& leitura_;
  std::size_t pos_ = 0;
};

}  // namespace

bool RegraCompletar::DisparadaPor(int n) const {
  for (int g : gatilhos)
    if (g != 0 && g == n) return true;
  return false;
}

std::string_view RegraCompletar::Formula(bool estendida) const {
  if (!estendida || chapaEstendida == kIgual) return chapaSimples;
  return chapaEstendida;
}

double AvaliarFormula(std::string_view formula, const LeituraFormula& leitura) {
  return Leitor(formula, leitura).Ler();
}

int EntradaCopiada(std::string_view formula) {
  if (formula.substr(0, kCopia.size()) != kCopia) return 0;
  return std::stoi(std::string(formula.substr(kCopia.size())));
}

bool EstadoAtendido(EstadoPerfil estado, bool perfilI, int secao) {
  switch (estado) {
    case EstadoPerfil::Sempre: return true;
    case EstadoPerfil::PerfilI: return perfilI;
    case EstadoPerfil::NaoPerfilI: return !perfilI;
    case EstadoPerfil::NaoPerfilIBox: return !perfilI && secao == kSecaoBox;
    case EstadoPerfil::NaoPerfilIOutraSecao: return !perfilI && secao != kSecaoBox;
  }
  return false;
}

}  // namespace pelvarn::splice_tension
