#include "app/core/TabelasEngenharia.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/core/Numeros.h"
#include "platform/sys/CalcFault.h"
#include "platform/text/NumberText.h"

namespace pelvarn {

namespace {

// End-plate factor: the first band whose upper bound (inclusive) is not below fy.
struct FaixaFator {
  float fyMaximo;  // kgf/cm²
  float fator;
};

constexpr FaixaFator kFatoresChapa[] = {
    {2500.0f, 1.13f}, {3000.0f, 1.11f}, {3500.0f, 1.09f}, {3800.0f, 1.08f}, {34500.0f, 1.09f},
};

// Drilling gauges of angle legs, mm.
struct GabaritoAba {
  float b;             // leg width
  float furoBorda;     // hole line to the free edge
  float costasFuro;    // back of the angle to the hole line
};

constexpr GabaritoAba kGabaritosAba[] = {
    {19.0f, 4.5f, 14.5f},    {22.2f, 6.1f, 16.1f},   {25.4f, 7.7f, 17.7f},
    {31.8f, 10.9f, 20.9f},   {38.1f, 16.1f, 22.0f},  {44.4f, 19.4f, 25.0f},
    {50.8f, 22.8f, 28.0f},   {63.5f, 28.5f, 35.0f},  {76.2f, 32.2f, 44.0f},
    {101.6f, 37.6f, 64.0f},  {127.0f, 51.0f, 76.0f}, {152.4f, 62.4f, 90.0f},
};

constexpr float kToleranciaAba = 0.0001f;

const GabaritoAba* GabaritoDaAba(float b) {
  for (const auto& g : kGabaritosAba) {
    if (Igual(b, g.b, kToleranciaAba)) return &g;
  }
  return nullptr;
}

// Minimum bolt pretension, kgf (kN × 100): inch bolts ASTM A325 / A490 and metric ISO 8.8 / 10.9.
struct LinhaProtensao {
  float d;          // cm
  float comum;      // A325, 8.8
  float alta;       // A490, 10.9
};

constexpr LinhaProtensao kProtensoes[] = {
    {1.27f, 5300.0f, 6600.0f},    {1.59f, 8500.0f, 10600.0f},   {1.6f, 9100.0f, 11400.0f},
    {1.9f, 12500.0f, 15600.0f},   {2.0f, 14200.0f, 17900.0f},   {2.2f, 17600.0f, 22100.0f},
    {2.22f, 17300.0f, 21600.0f},  {2.4f, 20500.0f, 25700.0f},   {2.54f, 22700.0f, 28300.0f},
    {2.7f, 26700.0f, 33400.0f},   {2.86f, 25000.0f, 35700.0f},  {3.0f, 32600.0f, 40800.0f},
    {3.18f, 31700.0f, 45300.0f},  {3.6f, 47500.0f, 59500.0f},   {3.81f, 46000.0f, 65900.0f},
};

constexpr std::string_view kGrausAltaResistencia[] = {"490", "10.9"};

// Minimum edge distance by bolt diameter, mm: [de, ate) compared in thousandths.
struct FaixaBorda {
  float de;
  float ate;
  float distancia;
};

constexpr FaixaBorda kDistanciasBorda[] = {
    {12.7f, 16.0f, 19.0f},  {16.0f, 19.05f, 22.0f}, {19.05f, 20.0f, 26.0f},
    {20.0f, 22.0f, 27.0f},  {22.0f, 24.0f, 29.0f},  {24.0f, 25.4f, 31.0f},
    {25.4f, 27.0f, 32.0f},  {27.0f, 30.0f, 38.0f},  {30.0f, 31.75f, 39.0f},
    {31.75f, 36.0f, 42.0f},
};

constexpr float kDiametroMaximoTabela = 36.0f;
constexpr float kDistanciaDiametroMaximo = 46.0f;
constexpr float kFatorBordaForaDaTabela = 1.25f;

constexpr float kPassoRaiz = 0.001f;
constexpr float kSemRaiz = -111111.0f;

int Sinal(float x) { return (x > 0.0f) - (x < 0.0f); }

}  // namespace

float FatorPorFaixa(float fy) {
  for (const auto& f : kFatoresChapa) {
    if (fy <= f.fyMaximo) return f.fator;
  }
  return 0.0f;
}

float TabelaParafuso(float b, [[maybe_unused]] float d) {
  if (const GabaritoAba* g = GabaritoDaAba(b)) return g->furoBorda;
  return b / 2.0f - 5.0f;
}

float TabelaParafusoDiferenca(float b) {
  if (const GabaritoAba* g = GabaritoDaAba(b)) return g->costasFuro;
  return b / 2.0f + 5.0f;
}

float ProtensaoMinima(float d, std::string_view tipoParafuso) {
  // The last row whose diameter is not above d; below the first row, the first row.
  const LinhaProtensao* linha = &kProtensoes[0];
  for (const auto& l : kProtensoes) {
    if (l.d <= d) linha = &l;
  }
  const bool alta = std::any_of(std::begin(kGrausAltaResistencia), std::end(kGrausAltaResistencia),
                                [&](std::string_view g) { return tipoParafuso.find(g) != std::string_view::npos; });
  return alta ? linha->alta : linha->comum;
}

float DistanciaMinimaBorda(float d) {
  for (const auto& f : kDistanciasBorda) {
    if (DentroDaFaixa(f.de, f.ate, d)) return f.distancia;
  }
  if (d == kDiametroMaximoTabela) return kDistanciaDiametroMaximo;
  return kFatorBordaForaDaTabela * d;
}

void CopiarNomeSelecionado(std::span<char> campo, std::string_view texto) {
  if (campo.empty()) return;
  if (texto.find("elecio") != std::string_view::npos) texto = {};
  const std::size_t n = std::min(texto.size(), campo.size() - 1);
  if (n > 0) std::memcpy(campo.data(), texto.data(), n);
  campo[n] = '\0';
}

double StrVirgulaParaReal(std::span<char> campo) {
  const std::size_t tamanho =
      static_cast<std::size_t>(std::find(campo.begin(), campo.end(), '\0') - campo.begin());
  const auto texto = campo.first(tamanho);
  const auto virgula = std::find(texto.begin(), texto.end(), ',');
  if (virgula != texto.end()) *virgula = '.';

  return text::ParseLeadingNumber(std::string_view(texto.data(), texto.size())).value;
}

bool RaizNoIntervalo(float a, float b, float c, float d, float& t) {
  auto p = [&](float x) {
    const double s = x;
    return static_cast<float>(a * s * s * s + b * s * s + c * s + d);
  };
  float anterior = 0.0f;
  bool primeira = true;
  for (float x = 0.0f; x <= 1.0f; x += kPassoRaiz) {
    const float valor = p(x);
    if (!primeira && SinalMudou(valor, anterior)) {
      t = x;
      return true;
    }
    anterior = valor;
    primeira = false;
  }
  t = kSemRaiz;
  return false;
}

bool SinalMudou(float x, float y) { return Sinal(x) != Sinal(y); }

float Interpolar(float a, float b, float c, float d, float e) {
  // Two abscissas alike: the division by zero ends the calculation, trapped or not.
  if (b == a) throw sys::calc::Fault(sys::calc::FaultKind::DivisionByZero);
  const double inclinacao = (static_cast<double>(d) - c) / (static_cast<double>(b) - a);
  return static_cast<float>(c + inclinacao * (static_cast<double>(e) - a));
}

}  // namespace pelvarn
