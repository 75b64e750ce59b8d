#pragma once
// The resistances of a bolt and of the hole it bears on, as NBR 8800:2008, 6.3.3 writes them, and
// the width of a hole taken out of a net area (5.2.4.1). Every family with bolts calls these with
// its own parts and forces.
//
// The formulas hold in any consistent units (forces, lengths, stresses of the caller's system:
// kgf, cm, kgf/cm² in the calculations). The one quantity with a fixed size in millimetres, the
// hole's allowance in 5.2.4.1, takes the caller's length unit explicitly.

#include <string_view>

#include "app/checks/Veredito.h"

namespace pelvarn::checks::nbr8800 {

// NBR 8800:2008, 4.8.2, Tabela 3 (normal combinations): γa1 = 1.10 (yielding), γa2 = 1.35
// (rupture, bolts); Tabela 8: γw2 = 1.35 (weld metal). Applied as products by their reciprocals.
inline constexpr double kGamaA1 = 1.10;
inline constexpr double kGamaA2 = 1.35;
inline constexpr double kGamaW2 = 1.35;
inline constexpr double kUmSobreGamaA1 = 1.0 / kGamaA1;
inline constexpr double kUmSobreGamaA2 = 1.0 / kGamaA2;
inline constexpr double kUmSobreGamaW2 = 1.0 / kGamaW2;

// The length unit of the caller's dimensions.
enum class Comprimento { mm, cm };

// A length given in millimetres, in the caller's unit.
float EmUnidade(float mm, Comprimento unidade);

// ---- 6.3.3.1 Tension ----

// NBR 8800:2008, 6.3.2.2 and 6.3.3.1: Ft,Rd = Abe·fub/γa2 with Abe = 0.75·Ab.
float FtRd(float Ab, float fub);

// ---- Common bolts ----

// The bolt table's grades, told by the name the table gives them, searched as it stands
// (case-sensitive): the common grades "ASTM A307" and "ISO 898 Classe 4.6" (names holding "A307" or
// "4.6"); the others (A325, A325M, ISO 8.8, A490, A490M, ISO 10.9) are high-strength.
bool GrauComum(std::string_view nome);
// A bolt whose strengths the user typed: "Definido pelo usuário" (a name holding "Definido").
bool DefinidoPeloUsuario(std::string_view nome);

// The bound of fub (kgf/cm²) from which the slip gate and the common-bolt test take a bolt as
// high-strength: below the least fub of the table's high-strength grades (A325 above 24 mm, 725 MPa =
// 7393 kgf/cm²), above every common grade's (A307, 415 MPa = 4232 kgf/cm²).
inline constexpr float kFubMinimoAltaResistencia = 7250.0f;

// A common (not high-strength) bolt: of a common grade, or defined by the user with a fub (kgf/cm²)
// below every high-strength grade's.
bool ParafusoComum(std::string_view nome, float fub);

// ---- 6.3.3.2 Shear ----

// NBR 8800:2008, 6.3.3.2: the factor of Ab·fub/γa2 in Fv,Rd, 0.4 for high-strength bolts and
// threaded rods with the thread in the shear plane and for common bolts in any situation, 0.5 for
// high-strength bolts and threaded rods with the thread out of the shear plane.
double FatorCisalhamento(bool roscaNoPlano, bool comum);
// The bolt takes the factor 0.4 of the thread in the shear plane (a report shows that formula).
bool CorteComoRoscaNoPlano(bool roscaNoPlano, bool comum);

// NBR 8800:2008, 6.3.3.2: Fv,Rd per shear plane = FatorCisalhamento·Ab·fub/γa2.
float FvRd(float Ab, float fub, bool roscaNoPlano, bool comum);

// The shear on one plane of one bolt: the connection's force F over the n bolts that carry it,
// each of their planes counted once, Fv,Sd = F / (n·planos).
float FvSd(float F, float n, float planos);

// ---- 6.3.3.3 Bearing and tear-out ----

// The clear distance lf along the force, from the edge of a hole of diameter dh:
// to the part's edge at the centre distance e, lf = e − dh/2;
float lfBorda(float e, float dh);
// to the edge of the next hole at the centre spacing s, lf = s − dh.
float lfEntreFuros(float s, float dh);

// NBR 8800:2008, 6.3.3.3 a), standard holes, deformation at the hole not a design limit:
// Fc,Rd = 1.5·lf·t·fu/γa2 ≤ 3.0·db·t·fu/γa2; t and fu of the part the bolt bears on.
struct PressaoContato {
  float lf = 0;
  float rasgamento = 0;   // 1.5·lf·t·fu/γa2, tear-out over lf
  float esmagamento = 0;  // 3.0·db·t·fu/γa2, bearing on the hole's wall
  float FcRd = 0;         // the smaller; the tear-out on equality
};
PressaoContato FcRd(float lf, float db, float t, float fu);

// A bolt whose force Fres has two shares (along and across a row, or vertical and horizontal):
// the share F in the direction of lf tears out over lf, 1.5·lf·t·fu/γa2, while the bearing on the
// hole's wall, 3.0·db·t·fu/γa2, holds for the resultant, the share taking its part F/Fres of it
// (NBR 8800:2008, 6.3.3.3). FcRd is the smaller; a share of nothing (or Fres of zero or less)
// leaves the whole bearing.
PressaoContato FcRdParcela(float lf, float db, float t, float fu, float F, float Fres);

// ---- 6.3.3.4 Tension and shear together ----

// NBR 8800:2008, 6.3.3.4: (Ft,Sd/Ft,Rd)² + (Fv,Sd/Fv,Rd)², at most 1.0.
float InteracaoTracaoCisalhamento(float FtSd, float FtRd, float FvSd, float FvRd);

// ---- 5.2.4.1 Holes in a net area ----

// NBR 8800:2008, 6.3.6 (Tabela 12): a standard hole is the bolt's diameter plus 1.5 mm.
inline constexpr float kFolgaFuroPadraoMm = 1.5f;
float DiametroFuroPadrao(float db, Comprimento unidade);

// NBR 8800:2008, 5.2.4.1: in a net area a hole counts with its dimension plus 2.0 mm.
float LarguraFuroAreaLiquida(float dimensaoFuro, Comprimento unidade);

// The two together for a standard hole: db + 3.5 mm.
float LarguraFuroPadraoAreaLiquida(float db, Comprimento unidade);

}  // namespace pelvarn::checks::nbr8800
