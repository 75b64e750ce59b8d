#pragma once
// Calculation of the tube-to-plate splice (connection type 34, form Tfemtc): a circular tube whose
// end is flattened onto a plate, both crossed by one group of bolts in nLn lines along the force
// (spaced g across it) and nLp lines across the force (spaced s along it). The bolts work in two
// shear planes, one on each side of the plate.
//
// Units: kgf, cm, cm², kgf/cm². Every quantity is a single-precision value.
//
// The member force Nsd crosses the whole plate and the whole tube, so both tension checks compare
// their section's resistance with Nsd, and the tube is one tube (its resistances are not doubled).
// The bolt checks compare one bolt's share N = Nsd / (nLn·nLp). The plate lies between the
// flattened walls of the tube and bears as one part: tear-out and bearing take the weaker of the
// plate (tc, fu of the plate) and the two walls (2·t, fu of the tube).

#include <optional>
#include <string_view>

#include "app/checks/ParafusosEmenda.h"
#include "app/checks/ParafusosSolicitados.h"
#include "app/checks/TracaoSecaoLiquida.h"
#include "app/checks/Veredito.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::splice_tube_endplate::emtc {

// The cells of the value block the form fills.
namespace celula {
constexpr int fyb = 3, fub = 4, Nsd = 7, d = 11, nLn = 12, nLp = 14, eh = 16, e1 = 17, e2 = 18, g = 19, s = 20, tc = 29,
              D = 31, t = 32;
}  // namespace celula

// The bolt's resistance factor: 1.55 above 4115 kgf/cm², else 1.65.
inline constexpr checks::FatorParafuso kFatorParafuso = {4115.0f, 1.55f, 1.65f};

// Steels of the tube and the plate (MPa, as the steel dialog holds them).
struct Aco {
  float fy = 1.0f;
  float fu = 1.0f;
};

struct Entradas {
  float fyT = 0, fuT = 0;  // tube steel, kgf/cm²
  float fyC = 0, fuC = 0;  // plate steel, kgf/cm²
  float fub = 0;           // bolt tensile strength, kgf/cm²
  float Nsd = 0;           // member force, kgf
  float d = 0;             // bolt diameter, cm
  float nLn = 0, nLp = 0;  // bolt lines along and across the force
  float eh = 0, e1 = 0, e2 = 0;
  float g = 0, s = 0;   // 0 where the layout has a single line
  float tc = 0, t = 0;  // plate and tube wall thickness, cm
  float At = 0;         // gross area of the tube, cm²
  bool rosca = false;   // thread in the shear plane
  bool comum = false;   // a common bolt (nbr8800::ParafusoComum of Label36 and fub): 0.4 in shear by 6.3.3.2
};

// The inputs of the value block in internal units; g and s are 0 where nLn or nLp is exactly 1.
Entradas LerEntradas(const ValoresEntrada& valores, const Aco& tubo, const Aco& chapa, float areaTubo, bool rosca,
                     std::string_view unidadeForca);

// Derived quantities, in the order they are formed.
struct Geometria {
  float B = 0;   // plate width (nLn − 1)·g + e1 + e2
  float g = 0;   // g, at least e1 + e2
  float N = 0;   // one bolt's share of Nsd
  float df = 0;  // hole diameter
};
Geometria FormarGeometria(const Entradas& e);

// The reduction coefficient of the net area and the picture that shows it (none: nothing is
// written).
struct CoeficienteCt {
  float Ct = 1.0f;
  std::string_view figura;
  bool comValor = false;  // the picture is followed by " = " and Ct
};
// The plate: by the whole number of lines across the force, 2.5·d/g for one, 1.25·d/g + 0.5 for
// two, 0.83·d/g + 0.67 for three, 0.625·d/g + 0.75 for four or more; at most 1.0.
CoeficienteCt CtChapa(float d, float g, int nLp);
// The tube: 1.0 for more than one line across the force; with one line min(1, 2.5·d/g), shown
// only where 2.5·d/g ≤ 1.
CoeficienteCt CtTubo(float d, float g, int nLp);

// A section in tension: gross area, net area (the staggered chain where it is the smaller),
// resistance against Nsd.
struct Tracao {
  CoeficienteCt ct;
  float A = 0;
  float df = 0;
  float sigma = 0;
  float An1 = 0, An2 = 0, An = 0;
  bool zigueZague = false;  // An = An2
  checks::ResistenciaTracao r;
  float S = 0;  // Nsd
  checks::Veredito v;
};
Tracao VerificarTracaoChapa(const Entradas& e, const Geometria& geo);
Tracao VerificarTracaoTubo(const Entradas& e, const Geometria& geo);

// A bolt bearing on the plate and the tube walls: the resistance of each and the smaller.
// A part thicker than the cold-formed range (NBR 14762:2010: up to 8 mm) is held to the rolled
// rules of NBR 8800:2008 too, in its tear-out (6.3.3.3, with the clear distance lf) and in the bolt
// shear (6.3.3.2): the smaller of the two rules holds.
using checks::emenda::AcimaDoFormado;
using checks::emenda::kEspessuraMaximaFormado;

struct Apoio {
  float e = 0;  // tear-out distance (0 for bearing)
  std::optional<float> lfChapa;  // the plate's clear distance, when it takes the rolled rule
  float Rchapa = 0;
  float Rparedes = 0;
  float R = 0;
  float S = 0;  // N
  checks::Veredito v;
};
Apoio VerificarRasgamentoBorda(const Entradas& e, const Geometria& geo);
Apoio VerificarRasgamentoEntreFuros(const Entradas& e, const Geometria& geo);
Apoio VerificarPressaoContato(const Entradas& e, const Geometria& geo);

// Bolt shear in two planes.
struct Corte {
  float Ap = 0;
  float gama = 0;
  float R = 0;
  float S = 0;  // N
  bool rosca = false;
  bool comum = false;     // a common bolt (nbr8800::ParafusoComum)
  bool laminado = false;  // NBR 8800:2008, 6.3.3.2 beside the cold-formed rule, the smaller holding
  checks::Veredito v;
};
Corte VerificarCorteParafuso(const Entradas& e, const Geometria& geo);

struct Resultado {
  Geometria geo;
  Tracao chapa;
  Tracao tubo;
  Apoio borda;
  std::optional<Apoio> entreFuros;  // only with more than one line across the force
  Apoio pressao;
  Corte corte;
};
Resultado Calcular(const Entradas& e);

}  // namespace pelvarn::splice_tube_endplate::emtc
