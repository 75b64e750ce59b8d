#pragma once
// Section properties of rolled equal-leg angles, tees, channels and unequal-leg angles, built into
// the library. Keys arrive in cm, as the section computations hand them over, and are turned into
// mm (and kg/m) here; results are in cm units (cm², cm, cm⁴).

#include <array>
#include <optional>
#include <span>

namespace pelvarn::vandril {

// ---- equal-leg angles: leg b and thickness t (mm); A (cm²); rx about an axis parallel to a leg,
// the least radius rz and the distance e from the back of a leg to the centroid (cm).
struct LinhaCantoneira {
  float b, t, A, rx, rz, e;
};
extern const std::array<LinhaCantoneira, 69> kCantoneiras;

struct PropriedadesCantoneira {
  float A = 0.0f, rx = 0.0f, rz = 0.0f, e = 0.0f;
};
// The nearest row (the distance hypot(b - leg, t - thickness) in mm; a tie keeps the earlier
// row); all 0 for a leg under 15 mm.
PropriedadesCantoneira PropriedadesCantoneiraTabela(float b_cm, float t_cm);

// ---- tees: by leg (row) and thickness (column: 3.0 to 3.6 mm, 4.76 mm, 6.35 mm); A (cm²) and the
// radius of gyration r (cm).
struct CelulaTe {
  float A, r;
};
struct LinhaTe {
  float perna;
  std::array<std::optional<CelulaTe>, 3> colunas;
};
extern const std::array<LinhaTe, 7> kTes;
inline constexpr float kEspessurasTe[] = {3.2f, 4.76f, 6.35f};  // a thickness per column (col. 1: 3.0 to 3.6)

// The cell of a leg and thickness matched within `tolerancia` mm; nothing for a leg, thickness or
// empty cell the table does not hold.
std::optional<CelulaTe> CelulaTeDe(float perna_mm, float t_mm, float tolerancia);
std::optional<CelulaTe> PropriedadesTeTabela(float perna_cm, float t_cm);

// ---- channels: by height (row) and mass per metre (column); Ix (cm⁴) and A (cm²). A column whose
// mass is kQualquerMassa takes every mass the row's other columns do not name.
inline constexpr float kQualquerMassa = -1.0f;
struct ColunaU {
  float massa;  // kg/m
  float Ix, A;
};
struct LinhaU {
  float altura;  // mm
  std::array<std::optional<ColunaU>, 3> colunas;
};
extern const std::array<LinhaU, 11> kUs;

// massa_dec is the mass per metre divided by 10, as the lengths are in cm.
std::optional<ColunaU> PropriedadesUTabela(float altura_cm, float massa_dec);

// ---- unequal-leg angles: long leg d, short leg b (kQualquerAba: any), thickness t (mm) -> A (cm²).
inline constexpr float kQualquerAba = -1.0f;
struct EspessuraArea {
  float t, A;
};
struct FaixaAbasDiferentes {
  float d, b;
  std::array<std::optional<EspessuraArea>, 5> espessuras;
};
extern const std::array<FaixaAbasDiferentes, 6> kAbasDiferentes;

// |a - b| < 0.001: the match of the tee and channel tables.
bool Coincide(float a, float b);
// |x - v| < 0.3 mm: the match of the tee and unequal-angle areas.
bool Perto(float x, float v);

}  // namespace pelvarn::vandril
