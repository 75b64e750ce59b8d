#include "app/core/Numeros.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <string>
#include <utility>

#include "platform/text/AsciiCase.h"

namespace pelvarn {

namespace {

bool Contem(std::string_view texto, std::string_view parte) {
  return texto.find(parte) != std::string_view::npos;
}

// Number of units in one metre (or square, cubic, fourth-power metre); a text that names none
// counts as 1.
struct FatorComprimento {
  std::string_view unidade;
  double fator;
};

constexpr FatorComprimento kFatoresComprimento[] = {
    {"mm", 1000.0},       {"cm", 100.0},      {"m", 1.0},
    {"mm2", 1e6},         {"mm\u00b2", 1e6},  {"cm2", 1e4},  {"cm\u00b2", 1e4},
    {"m2", 1.0},          {"m\u00b2", 1.0},
    {"mm3", 1e9},         {"cm3", 1e6},       {"m3", 1.0},
    {"mm4", 1e12},        {"cm4", 1e8},       {"m4", 1.0},
};

// Units of force in one tonne-force (1 tf = 10 kN).
struct FatorForca {
  std::string_view unidade;
  double fator;
};

constexpr FatorForca kFatoresForca[] = {{"kgf", 1000.0}, {"kn", 10.0}, {"tf", 1.0}};

// A text that names a force, exactly or inside a longer text ("kgf/m" is of the kind kgf).
constexpr std::string_view kTiposForca[] = {"kgf", "kn", "tf"};

double FatorDoComprimento(std::string_view unidade) {
  for (const auto& f : kFatoresComprimento) {
    if (unidade == f.unidade) return f.fator;
  }
  return 1.0;
}

double FatorDaForca(std::string_view unidade) {
  for (const auto& f : kFatoresForca) {
    if (unidade == f.unidade) return f.fator;
  }
  return 1.0;
}

bool TemTipoDeForca(std::string_view unidade) {
  for (std::string_view tipo : kTiposForca) {
    if (Contem(unidade, tipo)) return true;
  }
  return false;
}

}  // namespace

double StrParaReal(std::string_view texto) {
  if (texto.empty()) return 0.0;
  bool temDigito = false;
  for (char c : texto) {
    if (std::string_view("0123456789.-eE+").find(c) == std::string_view::npos) return 0.0;
    if (c >= '0' && c <= '9') temDigito = true;
  }
  if (!temDigito) return 0.0;
  return text::StrToFloat(texto);
}

namespace {

// A typed number that rounds beyond single precision would enter the value block as infinity.
// From the largest float plus half its last place on, rounding gives infinity.
const double kLimiteFloat = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);

}  // namespace

float TextoParaReal(std::string_view texto) {
  const double v = StrParaReal(texto);
  if (std::fabs(v) >= kLimiteFloat) throw text::ConvertError(texto);
  return static_cast<float>(v);
}

bool TextoNaoFinito(std::string_view texto) {
  std::string_view corpo = texto;
  if (!corpo.empty() && (corpo.front() == '+' || corpo.front() == '-')) corpo.remove_prefix(1);
  const std::string palavra = text::AsciiLowerCase(corpo);
  if (palavra == "nan" || palavra == "inf" || palavra == "infinity") return true;
  if (corpo.empty() || corpo.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      corpo.find_first_of("0123456789") == std::string_view::npos)
    return false;
  double v = 0.0;
  const char* fim = corpo.data() + corpo.size();
  const auto [lido, erro] = std::from_chars(corpo.data(), fim, v, std::chars_format::general);
  if (lido != fim) return false;  // no single number ("1.2.3")
  if (erro == std::errc::result_out_of_range) {
    // Beyond double precision: too large, unless its exponent is negative (it is then a zero).
    const std::size_t e = corpo.find_first_of("eE");
    return e == std::string_view::npos || e + 1 >= corpo.size() || corpo[e + 1] != '-';
  }
  return erro == std::errc() && std::fabs(v) >= kLimiteFloat;
}

std::string TextoDeEntradaLido(std::string_view texto) {
  // A value no float holds is kept as it stands: the input's rule refuses it, where an empty input
  // would take the form's default and be verified.
  if (TextoNaoFinito(texto)) return std::string(texto);
  const bool soNumero = texto.find_first_not_of("0123456789.-eE+") == std::string_view::npos &&
                        texto.find_first_of("0123456789") != std::string_view::npos;
  if (!soNumero) return {};
  try {
    TextoParaReal(texto);
  } catch (const text::ConvertError&) {
    return {};
  }
  return std::string(texto);
}

double ConverterUnidade(std::string_view deForca, std::string_view deComprimento,
                        std::string_view paraForca, std::string_view paraComprimento, double valor) {
  if (valor == 0.0) return 0.0;

  std::string ff = text::AsciiLowerCase(deForca);
  std::string fl = text::AsciiLowerCase(deComprimento);
  std::string tf = text::AsciiLowerCase(paraForca);
  std::string tl = text::AsciiLowerCase(paraComprimento);

  // A stress in MPa is kN per square metre times 1000.
  if (ff == "mpa" || fl == "mpa") {
    valor *= 1000.0;
    ff = "kn";
    fl = "m2";
  }
  if (tf == "mpa" || tl == "mpa") {
    valor *= 0.001;
    tf = "kn";
    tl = "m2";
  }

  // A moment: force factor times length factor, each held in single precision.
  if (!fl.empty() && fl.front() == '.') {
    fl = fl.substr(1, 2);
    tl = tl.empty() ? std::string() : tl.substr(1, 2);
    const float F = static_cast<float>(ConverterUnidade(ff, "", tf, "", 1.0));
    const float L = static_cast<float>(ConverterUnidade("", fl, "", tl, 1.0));
    return valor * F * L;
  }

  const double fatorDeForca = FatorDaForca(ff);
  const double fatorParaForca = FatorDaForca(tf);
  const double fatorDeComprimento = FatorDoComprimento(fl);
  const double fatorParaComprimento = FatorDoComprimento(tl);

  if (TemTipoDeForca(ff) && TemTipoDeForca(tf)) {
    return valor * (fatorParaForca / fatorDeForca) * (fatorDeComprimento / fatorParaComprimento);
  }
  return valor * (fatorParaComprimento / fatorDeComprimento);
}

double ArredondarAlgarismos(double valor, int algarismos) {
  if (!std::isfinite(valor)) return valor;
  char texto[32];
  const auto escrito = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, algarismos);
  double arredondado = valor;
  std::from_chars(texto, escrito.ptr, arredondado);
  return arredondado;
}

char32_t FiltrarTecla(char32_t tecla) {
  // The control characters of backspace and of the shortcuts select all, copy, paste, cut, undo.
  constexpr char32_t kTeclasDeEdicao[] = {U'\b', 1, 3, 22, 24, 26};
  if (tecla == U',') return U'.';
  if ((tecla >= U'0' && tecla <= U'9') || tecla == U'.' || tecla == U'-') return tecla;
  for (char32_t edicao : kTeclasDeEdicao)
    if (tecla == edicao) return tecla;
  return 0;
}

std::string TextoMm(float mm) { return FormatarNumero(mm, "0.##") + " mm"; }

std::string FormatarNumero(float valor, std::string_view formato) {
  if (formato.empty()) formato = "0.0#";
  if (valor == 0.0f) return "0";
  const double x = valor;
  if (std::fabs(x) < 0.00001) return text::FormatFloat(x, "#.##E-0");
  return text::FormatFloat(x, formato);
}

bool DentroDaFaixa(float inferior, float superior, float valor) {
  // Whole thousandths, truncated toward zero (kept as float: no overflow for any input).
  auto milesimos = [](float v) { return std::trunc(v * 1000.0f); };
  float a = milesimos(inferior);
  float b = milesimos(superior);
  const float x = milesimos(valor);
  if (b < a) std::swap(a, b);
  return a <= x && x < b;
}

float DesprezarResiduo(float valor) {
  try {
    if (std::isnan(valor)) return 0.0f;
    if (valor == 0.0f) return 0.0f;
    if (static_cast<double>(valor) >= -1e-15 && static_cast<double>(valor) <= 1e-15) return 0.0f;
    return valor;
  } catch (...) {
    // A floating-point trap raised while testing the value.
    return 0.0f;
  }
}

bool Igual(float a, float b, float tolerancia) {
  const float t = std::fabs(tolerancia);
  return !(a - t > b || a + t < b);
}

bool IgualMilesimo(double a, double b) {
  return Igual(static_cast<float>(a), static_cast<float>(b), 0.001f);
}

double Menor(double a, double b) { return a < b ? a : b; }

double Maior(double a, double b) { return a > b ? a : b; }

}  // namespace pelvarn
