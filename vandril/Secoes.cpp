#include "vandril/Secoes.h"

#include <cmath>

#include "platform/text/NumberText.h"
#include "vandril/DadosPerfil.h"
#include "vandril/Tabelas.h"

// Lengths mm in, cm inside the inertia; areas cm², inertias cm⁴.

namespace pelvarn::vandril {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kPiRedondo = 3.141592f;    // the round bar's area takes pi to six decimals
constexpr float kMm2ParaCm2 = 0.01f;
constexpr float kMmParaCm = 0.1f;
constexpr float kCm2ParaM2 = 0.0001f;
constexpr float kCm4ParaM4 = 1e-8f;

float Finito(float valor) { return std::isfinite(valor) ? valor : 0.0f; }
float Cubo(float x) { return x * x * x; }
float Quadrado(float x) { return x * x; }

// ---- areas of the cold-formed and welded sections (mm in, cm² out)

// U: web and two flanges, corners counted once.
float AreaU_FF(const Dimensoes& s) { return kMm2ParaCm2 * (s.t * (s.d + 2 * s.b) - 2 * s.t * s.t); }
// Angle with legs d and thickness t.
float AreaL_FF(const Dimensoes& s) { return kMm2ParaCm2 * (2 * s.d * s.t - s.t * s.t); }
// Hat: two webs, the top flange and two lips.
float AreaCartola(const Dimensoes& s) {
  return kMm2ParaCm2 * (s.t * (2 * s.d + s.b + 2 * s.c) - 4 * s.t * s.t);
}
// Lipped U: one web, two flanges and two lips (the parts its inertia sums).
float AreaUEnrijecido(const Dimensoes& s) {
  return kMm2ParaCm2 * (s.t * (s.d + 2 * s.b + 2 * s.c) - 4 * s.t * s.t);
}
float AreaBox(const Dimensoes& s) { return kMm2ParaCm2 * 2 * s.t * (s.d + s.b - 4 * s.t); }
float AreaTubo(const Dimensoes& s) {
  return kMm2ParaCm2 * static_cast<float>(0.25 * kPi) * (s.d * s.d - Quadrado(s.d - 2 * s.t));
}
// I of two flanges b x c and a web of thickness t.
float AreaI(const Dimensoes& s) { return kMm2ParaCm2 * (s.d * s.b - (s.d - 2 * s.c) * (s.b - s.t)); }
float AreaRedondo(const Dimensoes& s) { return 0.0025f * kPiRedondo * s.d * s.d; }

// ---- inertias of the cold-formed and welded sections (cm in, cm⁴ out)

float InerciaU(float d, float b, float t) {
  return 2 * (t * (b - t) * Quadrado((d - t) / 2) + Cubo(t) * (b - t) / 12) + t * Cubo(d - 2 * t) / 12;
}

// One angle of legs d, thickness t and area A1 about the axis through its centroid parallel to a
// leg: r = d - t, y the centroid's distance from the back of the other leg.
float InerciaCantoneira(float d, float t, float A1) {
  if (A1 == 0.0f) return 0.0f;
  const float r = d - t;
  const float y = (r * t * (r / 2 + t) + t * t * r / 2) / A1;
  return Cubo(t) * r / 12 + r * t * Quadrado(r / 2 + t - y) + t * Cubo(r) / 12 + r * t * Quadrado(y - t / 2);
}

float InerciaCartola(float d, float b, float c, float t, float A) {
  if (t == 0.0f || A == 0.0f) return 0.0f;
  const float y = t * (d * (d - 2 * t) + t * (c - t) + (d - t / 2) * (b - 2 * t)) / A;
  return 2 * (Cubo(t) * (c - t) / 12 + t * (c - t) * Quadrado(y - t / 2)) +
         2 * (t * (d - 2 * t) * Quadrado(d / 2 - y) + t * Cubo(d - 2 * t) / 12) + Cubo(t) * (b - 2 * t) / 12 +
         t * (b - 2 * t) * Quadrado(d - t / 2 - y);
}

float InerciaUEnrijecido(float d, float b, float c, float t) {
  return 2 * (t * (b - 2 * t) * Quadrado((d - t) / 2) + Cubo(t) * (b - 2 * t) / 12) + t * Cubo(d - 2 * t) / 12 +
         2 * (t * (c - t) * Quadrado(d / 2 - t - (c - t) / 2) + t * Cubo(c - t) / 12);
}

float InerciaBox(float d, float b, float t) {
  return 2 * (t * (b - 2 * t) * Quadrado((d - t) / 2) + Cubo(t) * (b - 2 * t) / 12) + t * Cubo(d - 2 * t) / 6;
}

float InerciaTubo(float d, float t) {
  return static_cast<float>(kPi) * (Quadrado(Quadrado(d)) - Quadrado(Quadrado(d - 2 * t))) / 64;
}

float InerciaI(float d, float b, float c, float t) { return (b * Cubo(d) - Cubo(d - 2 * c) * (b - t)) / 12; }

float InerciaRedondo(float d) { return static_cast<float>(kPi) * Quadrado(Quadrado(d)) / 64; }

// ---- rolled angles from the table (d, t, B in cm)

// A rolled angle about the axis parallel to a leg: A1 rx².
float InerciaCantoneiraLaminada(float d, float t) {
  const PropriedadesCantoneira p = PropriedadesCantoneiraTabela(d, t);
  return p.A == 0.0f ? 0.0f : p.A * p.rx * p.rx;
}
// Two angles whose centroids lie B/2 + e from the axis: 2[A1 (B/2 + e)² + A1 rx²].
float InerciaDuasCantoneirasAfastadas(float d, float t, float B) {
  const PropriedadesCantoneira p = PropriedadesCantoneiraTabela(d, t);
  return 2 * (p.A * Quadrado(B / 2 + p.e) + p.A * p.rx * p.rx);
}
// Two angles about their common least axis (opposed by the corner): 2 A1 rz².
float InerciaDuasCantoneirasVertice(float d, float t) {
  const PropriedadesCantoneira p = PropriedadesCantoneiraTabela(d, t);
  return 2 * p.A * p.rz * p.rz;
}
// A rolled tee: A r².
float InerciaTe(float d, float t) {
  const std::optional<CelulaTe> celula = PropriedadesTeTabela(d, t);
  return celula ? celula->A * celula->r * celula->r : 0.0f;
}
// A rolled channel: Ix of its table cell for the height and the mass (cm, kg/m / 10).
float InerciaULaminado(float d, float m) {
  const std::optional<ColunaU> coluna = PropriedadesUTabela(d, m * kMmParaCm);
  return coluna ? coluna->Ix : 0.0f;
}

}  // namespace

float AreaCantoneira(float d, float t) { return PropriedadesCantoneiraTabela(d * kMmParaCm, t * kMmParaCm).A; }

float AreaTe(float d, float t) {
  const std::optional<CelulaTe> celula = CelulaTeDe(d, t, 0.3f);
  return celula ? celula->A : 0.0f;
}

float AreaU(float d, float m) {
  const std::optional<ColunaU> coluna = PropriedadesUTabela(d * kMmParaCm, m * kMmParaCm);
  return coluna ? coluna->A : 0.0f;
}

float AreaCantoneiraAbasDiferentes(float d, float b, float t) {
  for (const FaixaAbasDiferentes& faixa : kAbasDiferentes) {
    if (!Perto(d, faixa.d) || (faixa.b != kQualquerAba && !Perto(b, faixa.b))) continue;
    for (const std::optional<EspessuraArea>& e : faixa.espessuras) {
      if (e && Perto(t, e->t)) return e->A;
    }
  }
  return 0.0f;
}

float CalcularArea(int tipo, const Dimensoes& s) {
  float A = 0.0f;
  switch (tipo) {
    case 0: A = AreaU_FF(s); break;
    case 1: case 2: A = 2 * AreaU_FF(s); break;
    case 3: A = AreaL_FF(s); break;
    case 4: case 5: case 6: A = 2 * AreaL_FF(s); break;
    case kCartola: A = AreaCartola(s); break;
    case kUEnrijecido: A = AreaUEnrijecido(s); break;
    case kCaixa: case kIEnrijecido: A = 2 * AreaUEnrijecido(s); break;
    case kBox: A = AreaBox(s); break;
    case kTubo: A = AreaTubo(s); break;
    case kCantoneira: A = AreaCantoneira(s.d, s.t); break;
    case 14: case 15: case 16: case 17: case 18: A = 2 * AreaCantoneira(s.d, s.t); break;
    case kTe: A = AreaTe(s.d, s.t); break;
    case kULaminado: A = AreaU(s.d, s.m); break;
    case kILaminado: case kW: case kPS: case kCS: case kVS: A = AreaI(s); break;
    case kRedondo: A = AreaRedondo(s); break;
    case kCantoneiraAbasDiferentes: A = AreaCantoneiraAbasDiferentes(s.d, s.b, s.t); break;
    default: break;
  }
  return Finito(A);
}

float CalcularInercia(int tipo, const Dimensoes& s, float A) {
  const float d = s.d * kMmParaCm, b = s.b * kMmParaCm, c = s.c * kMmParaCm, t = s.t * kMmParaCm,
              B = s.B * kMmParaCm;
  float I = 0.0f;
  switch (tipo) {
    case 0: I = InerciaU(d, b, t); break;
    case 1: case 2: I = 2 * InerciaU(d, b, t); break;
    case 3: I = InerciaCantoneira(d, t, A); break;
    // Each angle of a pair about its own centroid: one angle's area, twice one angle's inertia.
    case 4: case 5: case 6: I = 2 * InerciaCantoneira(d, t, A / 2); break;
    case kCartola: I = InerciaCartola(d, b, c, t, A); break;
    case kUEnrijecido: I = InerciaUEnrijecido(d, b, c, t); break;
    case kCaixa: case kIEnrijecido: I = 2 * InerciaUEnrijecido(d, b, c, t); break;
    case kBox: I = InerciaBox(d, b, t); break;
    case kTubo: I = InerciaTubo(d, t); break;
    case kCantoneira: I = InerciaCantoneiraLaminada(d, t); break;
    case 14: case 15: case 17: case 18: I = InerciaDuasCantoneirasAfastadas(d, t, B); break;
    case 16: I = InerciaDuasCantoneirasVertice(d, t); break;
    case kTe: I = InerciaTe(d, t); break;
    case kULaminado: I = InerciaULaminado(d, s.m); break;
    case kILaminado: case kW: case kPS: case kCS: case kVS: I = InerciaI(d, b, c, t); break;
    case kRedondo: I = InerciaRedondo(d); break;
    default: break;
  }
  return Finito(I);
}

std::string TextoArea(float A, const std::string& unidade) {
  if (unidade == "m") return text::FormatFloat(Finito(A * kCm2ParaM2), "##0.######");
  return text::FormatFloat(Finito(A), "##0.##");
}

std::string TextoInercia(float I, const std::string& unidade) {
  if (unidade == "m") return text::FormatFloat(Finito(I * kCm4ParaM4), "##0.#####");
  return text::FormatFloat(Finito(I), "##0.####");
}

float CampoNumerico(const std::string& linha, int n, const std::string& separadores) {
  int indice = 0;
  std::size_t inicio = linha.find_first_not_of(separadores);
  while (inicio != std::string::npos) {
    const std::size_t fim = linha.find_first_of(separadores, inicio);
    if (indice == n) {
      const std::string palavra = linha.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
      return static_cast<float>(text::TryStrToFloat(palavra).value_or(0.0));
    }
    ++indice;
    inicio = fim == std::string::npos ? fim : linha.find_first_not_of(separadores, fim);
  }
  return 0.0f;
}

}  // namespace pelvarn::vandril
