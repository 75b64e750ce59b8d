#include "vandril/Tabelas.h"

#include <cmath>

namespace pelvarn::vandril {

// b, t in mm; A in cm²; rx, rz, e in cm.
const std::array<LinhaCantoneira, 69> kCantoneiras = {{
    {15.9f, 3.2f, 0.96f, 0.45f, 0.3f, 0.51f},      {19.0f, 3.2f, 1.16f, 0.58f, 0.38f, 0.58f},
    {22.2f, 3.2f, 1.32f, 0.66f, 0.46f, 0.66f},     {25.4f, 3.2f, 1.48f, 0.76f, 0.51f, 0.76f},
    {25.4f, 4.76f, 2.19f, 0.76f, 0.48f, 0.81f},    {25.4f, 6.35f, 2.84f, 0.76f, 0.48f, 0.86f},
    {31.8f, 3.2f, 1.94f, 0.96f, 0.64f, 0.91f},     {31.8f, 4.76f, 2.77f, 0.96f, 0.61f, 0.96f},
    {31.8f, 6.35f, 3.61f, 0.94f, 0.61f, 1.02f},    {38.1f, 3.2f, 2.32f, 1.19f, 0.76f, 1.07f},
    {38.1f, 3.2f, 2.32f, 1.19f, 0.76f, 1.07f},     {38.1f, 4.76f, 3.42f, 1.17f, 0.74f, 1.12f},
    {38.1f, 6.35f, 4.45f, 1.14f, 0.74f, 1.19f},    {38.1f, 7.9f, 5.42f, 1.11f, 0.73f, 1.24f},
    {44.4f, 3.2f, 2.71f, 1.4f, 0.89f, 1.22f},      {44.4f, 4.76f, 4.0f, 1.37f, 0.86f, 1.3f},
    {44.4f, 6.35f, 5.23f, 1.35f, 0.86f, 1.35f},    {44.4f, 7.9f, 6.45f, 1.32f, 0.86f, 1.39f},
    {44.4f, 9.5f, 7.61f, 1.29f, 0.86f, 1.45f},     {50.8f, 3.2f, 3.1f, 1.6f, 1.02f, 1.4f},
    {50.8f, 4.76f, 4.58f, 1.57f, 0.99f, 1.45f},    {50.8f, 6.35f, 6.06f, 1.55f, 0.99f, 1.6f},
    {50.8f, 7.9f, 7.41f, 1.52f, 0.99f, 1.54f},     {50.8f, 9.5f, 8.77f, 1.49f, 0.99f, 1.62f},
    {63.5f, 4.76f, 5.81f, 1.98f, 1.24f, 1.75f},    {63.5f, 6.35f, 7.68f, 1.96f, 1.24f, 1.83f},
    {63.5f, 7.9f, 9.48f, 1.93f, 1.24f, 1.88f},     {63.5f, 9.5f, 11.16f, 1.91f, 1.22f, 1.93f},
    {76.2f, 4.76f, 7.03f, 2.39f, 1.5f, 2.08f},     {76.2f, 6.35f, 9.29f, 2.36f, 1.5f, 2.13f},
    {76.2f, 7.9f, 11.48f, 2.34f, 1.5f, 2.2f},      {76.2f, 9.5f, 13.61f, 2.35f, 1.47f, 2.26f},
    {76.2f, 11.1f, 15.68f, 2.3f, 1.47f, 2.31f},    {76.2f, 12.7f, 17.74f, 2.27f, 1.47f, 2.36f},
    {88.9f, 6.35f, 10.9f, 2.77f, 1.76f, 2.46f},    {88.9f, 7.9f, 13.5f, 2.75f, 1.75f, 2.52f},
    {88.9f, 9.5f, 16.0f, 2.75f, 1.75f, 2.58f},
    // 88.9 x 12.7: the metric shape file's L89X89X12.7 (A 2100 mm², rx 26.7, rz 17.2, x 26.7 mm).
    {88.9f, 12.7f, 21.0f, 2.67f, 1.72f, 2.67f},
    {101.6f, 6.35f, 12.52f, 3.18f, 2.03f, 2.77f},  {101.6f, 7.9f, 15.48f, 3.15f, 2.01f, 2.84f},
    {101.6f, 9.5f, 18.45f, 3.15f, 2.01f, 2.9f},    {101.6f, 11.1f, 21.35f, 3.12f, 1.98f, 2.95f},
    {101.6f, 12.7f, 24.19f, 3.1f, 1.98f, 3.0f},    {101.6f, 14.3f, 26.97f, 3.07f, 1.98f, 3.07f},
    {101.6f, 15.9f, 29.74f, 3.06f, 1.96f, 3.12f},  {127.0f, 9.5f, 23.3f, 3.94f, 2.51f, 3.53f},
    {127.0f, 14.3f, 34.26f, 3.88f, 2.49f, 3.71f},  {127.0f, 12.7f, 30.65f, 3.92f, 2.49f, 3.63f},
    {127.0f, 15.9f, 37.81f, 3.87f, 2.46f, 3.76f},  {127.0f, 17.3f, 41.29f, 3.85f, 2.46f, 3.81f},
    {127.0f, 19.0f, 44.77f, 3.82f, 2.46f, 3.86f},  {152.4f, 9.5f, 28.13f, 4.77f, 3.02f, 4.17f},
    {152.4f, 11.1f, 32.65f, 4.75f, 3.02f, 4.22f},  {152.4f, 12.7f, 37.1f, 4.73f, 3.0f, 4.27f},
    {152.4f, 14.3f, 41.48f, 4.71f, 3.0f, 4.34f},   {152.4f, 15.9f, 45.87f, 4.69f, 2.97f, 4.39f},
    {152.4f, 17.3f, 50.19f, 4.66f, 2.97f, 4.45f},  {152.4f, 19.0f, 54.45f, 4.64f, 2.97f, 4.52f},
    {152.4f, 20.6f, 58.65f, 4.62f, 2.97f, 4.57f},  {152.4f, 22.2f, 62.77f, 4.6f, 2.97f, 4.62f},
    {203.0f, 12.7f, 50.0f, 6.38f, 4.01f, 5.56f},   {203.0f, 14.3f, 56.0f, 6.34f, 4.01f, 5.61f},
    {203.0f, 15.9f, 62.0f, 6.32f, 4.01f, 5.66f},   {203.0f, 17.3f, 67.94f, 6.29f, 4.01f, 5.72f},
    {203.0f, 19.0f, 73.8f, 6.27f, 3.99f, 5.79f},   {203.0f, 20.6f, 79.61f, 6.25f, 3.99f, 5.84f},
    {203.0f, 22.2f, 85.3f, 6.22f, 3.96f, 5.89f},   {203.0f, 23.8f, 91.1f, 6.21f, 3.96f, 5.94f},
    {203.0f, 25.4f, 96.8f, 6.2f, 3.96f, 6.02f},
}};

// leg (mm); A (cm²), r (cm) per column.
const std::array<LinhaTe, 7> kTes = {{
    {16.0f, {CelulaTe{0.9f, 0.47f}, std::nullopt, std::nullopt}},
    {19.0f, {CelulaTe{1.13f, 0.57f}, std::nullopt, std::nullopt}},
    {22.2f, {CelulaTe{1.34f, 0.67f}, std::nullopt, std::nullopt}},
    {25.4f, {CelulaTe{1.54f, 0.77f}, std::nullopt, std::nullopt}},
    {31.8f, {CelulaTe{1.92f, 0.98f}, CelulaTe{2.79f, 0.96f}, std::nullopt}},
    {38.1f, {CelulaTe{2.32f, 1.18f}, CelulaTe{3.4f, 1.16f}, CelulaTe{4.44f, 1.14f}}},
    {50.8f, {std::nullopt, CelulaTe{4.61f, 1.57f}, CelulaTe{6.05f, 1.55f}}},
}};

// height (mm); mass (kg/m), Ix (cm⁴), A (cm²) per column.
const std::array<LinhaU, 11> kUs = {{
    {25.4f, {ColunaU{kQualquerMassa, 1.32f, 1.58f}, std::nullopt, std::nullopt}},
    {31.8f, {ColunaU{kQualquerMassa, 2.49f, 1.89f}, std::nullopt, std::nullopt}},
    {38.1f, {ColunaU{kQualquerMassa, 4.05f, 2.13f}, std::nullopt, std::nullopt}},
    {50.8f, {ColunaU{2.41f, 11.52f, 3.03f}, ColunaU{kQualquerMassa, 15.66f, 4.38f}, std::nullopt}},
    {76.2f, {ColunaU{6.11f, 68.9f, 7.78f}, ColunaU{kQualquerMassa, 77.2f, 9.48f}, std::nullopt}},
    {101.6f, {ColunaU{7.95f, 159.5f, 10.1f}, ColunaU{9.3f, 174.4f, 11.9f}, ColunaU{10.8f, 190.6f, 13.7f}}},
    {152.4f, {ColunaU{12.2f, 546.0f, 15.5f}, ColunaU{15.6f, 632.0f, 19.9f}, ColunaU{19.4f, 724.0f, 24.7f}}},
    {203.2f, {ColunaU{17.1f, 1356.0f, 21.8f}, ColunaU{20.5f, 1503.0f, 26.1f}, std::nullopt}},
    {254.0f, {ColunaU{22.7f, 2800.0f, 29.0f}, ColunaU{29.8f, 3290.0f, 37.9f}, std::nullopt}},
    {304.8f, {ColunaU{30.7f, 5370.0f, 39.1f}, ColunaU{37.2f, 6010.0f, 47.4f}, std::nullopt}},
    {381.0f, {ColunaU{50.4f, 13100.0f, 64.2f}, ColunaU{52.1f, 13360.0f, 66.4f}, std::nullopt}},
}};

// long leg d, short leg b (mm); t (mm) -> A (cm²).
const std::array<FaixaAbasDiferentes, 6> kAbasDiferentes = {{
    {88.9f, kQualquerAba, {EspessuraArea{6.4f, 9.3f}, EspessuraArea{7.9f, 11.5f}, EspessuraArea{9.5f, 13.6f}}},
    {101.6f, 76.2f, {EspessuraArea{7.9f, 13.5f}, EspessuraArea{9.5f, 16.0f}, EspessuraArea{12.7f, 21.0f}}},
    {101.6f, 88.9f,
     {EspessuraArea{6.4f, 11.7f}, EspessuraArea{7.9f, 14.0f}, EspessuraArea{9.5f, 17.2f}, EspessuraArea{12.7f, 22.6f}}},
    {127.0f, kQualquerAba,
     {EspessuraArea{7.9f, 16.5f}, EspessuraArea{9.5f, 19.7f}, EspessuraArea{12.7f, 25.8f},
      EspessuraArea{15.9f, 31.7f}, EspessuraArea{19.0f, 37.5f}}},
    {152.4f, kQualquerAba,
     {EspessuraArea{9.5f, 23.3f}, EspessuraArea{12.7f, 30.6f}, EspessuraArea{15.9f, 37.8f}, EspessuraArea{19.0f, 44.8f}}},
    {203.0f, kQualquerAba,
     {EspessuraArea{12.7f, 37.1f}, EspessuraArea{15.9f, 45.9f}, EspessuraArea{19.0f, 54.4f},
      EspessuraArea{22.2f, 62.8f}, EspessuraArea{25.4f, 71.0f}}},
}};

namespace {

constexpr float kCmParaMm = 10.0f;
constexpr float kMenorPernaCantoneira = 15.0f;  // mm
constexpr float kToleranciaTabela = 0.001f;
constexpr float kToleranciaPerto = 0.3f;        // mm
// The thinnest tee column takes every thickness from 3.0 to 3.6 mm.
constexpr float kTeColuna1Min = 3.0f;
constexpr float kTeColuna1Max = 3.6f;

}  // namespace

bool Coincide(float a, float b) { return std::fabs(a - b) < kToleranciaTabela; }

bool Perto(float x, float v) { return std::fabs(x - v) < kToleranciaPerto; }

PropriedadesCantoneira PropriedadesCantoneiraTabela(float b_cm, float t_cm) {
  const float b = b_cm * kCmParaMm;
  const float t = t_cm * kCmParaMm;
  if (!(b >= kMenorPernaCantoneira)) return {};
  const LinhaCantoneira* melhor = &kCantoneiras.front();
  float menor = std::hypot(b - melhor->b, t - melhor->t);
  for (const LinhaCantoneira& linha : kCantoneiras) {
    const float distancia = std::hypot(b - linha.b, t - linha.t);
    if (distancia < menor) {
      menor = distancia;
      melhor = &linha;
    }
  }
  return {melhor->A, melhor->rx, melhor->rz, melhor->e};
}

std::optional<CelulaTe> CelulaTeDe(float perna_mm, float t_mm, float tolerancia) {
  int coluna = -1;
  if (t_mm >= kTeColuna1Min && t_mm <= kTeColuna1Max) {
    coluna = 0;
  } else {
    for (int c = 1; c < 3; ++c) {
      if (std::fabs(t_mm - kEspessurasTe[c]) < tolerancia) coluna = c;
    }
  }
  if (coluna < 0) return std::nullopt;
  for (const LinhaTe& linha : kTes) {
    if (std::fabs(perna_mm - linha.perna) < tolerancia) return linha.colunas[static_cast<std::size_t>(coluna)];
  }
  return std::nullopt;
}

std::optional<CelulaTe> PropriedadesTeTabela(float perna_cm, float t_cm) {
  return CelulaTeDe(perna_cm * kCmParaMm, t_cm * kCmParaMm, kToleranciaTabela);
}

std::optional<ColunaU> PropriedadesUTabela(float altura_cm, float massa_dec) {
  const float altura = altura_cm * kCmParaMm;
  const float massa = massa_dec * kCmParaMm;
  for (const LinhaU& linha : kUs) {
    if (!Coincide(altura, linha.altura)) continue;
    for (const std::optional<ColunaU>& coluna : linha.colunas) {
      if (coluna && coluna->massa != kQualquerMassa && Coincide(massa, coluna->massa)) return coluna;
    }
    for (const std::optional<ColunaU>& coluna : linha.colunas) {
      if (coluna && coluna->massa == kQualquerMassa) return coluna;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pelvarn::vandril
