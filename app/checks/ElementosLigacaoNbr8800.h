#pragma once
// The connecting elements (plates, cleats, angles, the webs they join), their block shear and the
// fillet welds, as NBR 8800:2008, 6.5.5, 6.5.6 and 6.2.5 write them. Any consistent units (kgf,
// cm, kgf/cm² in the calculations).

#include <initializer_list>

#include "app/checks/ParafusosNbr8800.h"

namespace pelvarn::checks::nbr8800 {

// Shear strength over tensile strength of the steel and of the weld metal.
inline constexpr double kRazaoCisalhamentoTracao = 0.6;

// The smaller of two resistances and which one governs, in the precision the family holds its
// section in (most in float, a few in double).
template <typename Real>
struct MenorResistencia {
  Real escoamento = 0;  // the yielding limit (gross area, fy/γa1)
  Real ruptura = 0;     // the rupture limit (net or effective area, fu/γa2)
  Real R = 0;           // the smaller; the yielding limit on equality
};
using Resistencia2 = MenorResistencia<float>;

template <typename Real>
constexpr MenorResistencia<Real> MenorLimite(Real escoamento, Real ruptura) {
  return MenorResistencia<Real>{escoamento, ruptura, escoamento <= ruptura ? escoamento : ruptura};
}

// NBR 8800:2008, 6.5.5 a): connecting element in tension, Ag·fy/γa1 and Ae·fu/γa2 (cm², kgf/cm²,
// kgf).
template <typename Real>
constexpr MenorResistencia<Real> TracaoElementoLigacao(Real Ag, Real Ae, Real fy, Real fu) {
  return MenorLimite(static_cast<Real>(Ag * fy * kUmSobreGamaA1), static_cast<Real>(Ae * fu * kUmSobreGamaA2));
}

// NBR 8800:2008, 6.5.5 b): connecting element in shear, 0.6·Ag·fy/γa1 (yielding of the gross
// section) and 0.6·Anv·fu/γa2 (rupture of the net section) (cm², kgf/cm², kgf).
template <typename Real>
constexpr MenorResistencia<Real> CisalhamentoElementoLigacao(Real Agv, Real Anv, Real fy, Real fu) {
  return MenorLimite(static_cast<Real>(kRazaoCisalhamentoTracao * Agv * fy * kUmSobreGamaA1),
                     static_cast<Real>(kRazaoCisalhamentoTracao * Anv * fu * kUmSobreGamaA2));
}

// NBR 8800:2008, 6.5.6: Cts = 1.0 where the tension on Ant is uniform, 0.5 where it is not.
inline constexpr float kCtsUniforme = 1.0f;
inline constexpr float kCtsNaoUniforme = 0.5f;

// NBR 8800:2008, 6.5.6 (block shear):
// Fr,Rd = (0.6·fu·Anv + Cts·fu·Ant)/γa2 ≤ (0.6·fy·Agv + Cts·fu·Ant)/γa2.
struct ColapsoRasgamento {
  float ruptura = 0;    // (0.6·fu·Anv + Cts·fu·Ant)/γa2
  float limite = 0;     // (0.6·fy·Agv + Cts·fu·Ant)/γa2
  float FrRd = 0;       // the smaller; the rupture on equality
};
ColapsoRasgamento FrRd(float Agv, float Anv, float Ant, float Cts, float fy, float fu);

// A part joined by a fillet weld: the area AMB of its fusion face and its steel's fy.
struct MetalBase {
  float AMB = 0;
  float fy = 0;
};

// NBR 8800:2008, 6.2.5, Tabela 8, fillet weld in shear on its effective area:
// weld metal Fw,Rd = 0.6·Aw·fw/γw2;
float FwRdMetalSolda(float Aw, float fw);
// base metal of a joined part Fw,Rd = 0.6·AMB·fy/γa1.
float FwRdMetalBase(float AMB, float fy);

// The fillet weld between two parts: the weld metal and the base metal of each part, the smallest
// governing.
struct SoldaFilete {
  float metalSolda = 0;   // 0.6·Aw·fw/γw2
  float metalBase1 = 0;   // 0.6·AMB·fy/γa1 of the first part
  float metalBase2 = 0;   // of the second part
  float FwRd = 0;         // the smallest
};
SoldaFilete FwRd(float Aw, float fw, const MetalBase& parte1, const MetalBase& parte2);

// The fillets around an I section's flange of width bf welded to a face: the outer fillet runs the
// flange's whole width, the two inner fillets stop at the web of thickness tw and, where the web has an
// access cope of radius Rv at the flange, at the cope on either side of it: Lw = 2·bf − tw − 2·Rv (cm).
// In the precision the family holds its section in.
template <typename Real>
constexpr Real ComprimentoFiletesMesa(Real bf, Real tw, Real Rv = Real{0}) {
  return Real{2} * bf - tw - Real{2} * Rv;
}

// A part joined by a fillet weld: its thickness t at the weld and its steel's fy. borda: the weld
// runs along this part's edge (a lapped plate, a cleat's or an angle's toe), where the leg is
// limited by the part's thickness.
struct ParteSoldada {
  float t = 0;
  float fy = 0;
  bool borda = false;
};

// NBR 8800:2008, 6.2.6.2, Tabela 10: the minimum leg of a fillet weld by the thickness of the
// thinner joined part (cm): up to 6.35 mm, 3 mm; over 6.35 to 12.5 mm, 5 mm; over 12.5 to 19 mm,
// 6 mm; over 19 mm, 8 mm.
struct LinhaPernaMinima {
  float tAte = 0;       // the thinner part up to this thickness
  float pernaMin = 0;   // takes at least this leg
};
inline constexpr float kEspessuraSemLimite = 1.0e30f;
inline constexpr LinhaPernaMinima kTabela10[] = {
    {0.635f, 0.30f},
    {1.25f, 0.50f},
    {1.90f, 0.60f},
    {kEspessuraSemLimite, 0.80f},
};
// NBR 8800:2008, 6.2.6.2: along the edge of a part, the leg at most its thickness below 6.35 mm,
// else the thickness less 1.5 mm (cm).
inline constexpr float kEspessuraPernaMaximaIgual = 0.635f;
inline constexpr float kFolgaPernaMaxima = 0.15f;
// Thicknesses and legs are typed in mm and held in cm as floats: a value typed on a limit of the
// table stays on it.
inline constexpr float kToleranciaEspessura = 1.0e-4f;

// NBR 8800:2008, 6.2.6.2, Tabela 10: the leg limits of a fillet weld of leg dw between the
// parts; dwMax = 0 where no part has the weld along its edge.
struct LimitesPerna {
  float dw = 0;        // the leg checked
  float tMin = 0;      // the thinner joined part
  float dwMin = 0;     // Tabela 10
  float tBorda = 0;    // the thinnest part the weld runs along the edge of (0: none)
  float dwMax = 0;     // tBorda below 6.35 mm, else tBorda − 1.5 mm (0: no limit)
  bool passaMin = true;
  bool passaMax = true;
  bool passa = true;   // both
};
// The smallest fy of the joined parts: its base metal governs.
float FyMetalBase(std::initializer_list<ParteSoldada> partes);
float PernaMinimaFilete(float tMin);
float PernaMaximaFilete(float tBorda);
LimitesPerna VerificarPernaFilete(float dw, std::initializer_list<ParteSoldada> partes);

// NBR 8800:2008, 6.2.5, Tabela 8: a fillet weld of leg dw and length Lw with electrode fw between
// the joined parts: the weld metal 0.60·Aw·fw/γw2 on the throat Aw = dw·Lw/√2 and the base metal
// 0.60·AMB·fy/γa1 on the fusion face AMB = dw·Lw of each part, the weakest governing. The same
// per unit of throat area (kgf/cm²) for the families that check the weld's stress; Lw = 0 gives
// only those. The leg limits of 6.2.6.2 come with it.
struct ResistenciaFilete {
  float Aw = 0, AMB = 0;
  float metalSolda = 0;   // 0.60·Aw·fw/γw2
  float metalBase = 0;    // 0.60·AMB·fy/γa1 of the weakest part
  float FwRd = 0;         // the smaller
  float fySolda = 0;      // the fy of the weakest part
  float fwSolda = 0;      // 0.60·fw/γw2, per unit of throat area
  float fwBase = 0;       // √2·0.60·fy/γa1, per unit of throat area
  float fwRd = 0;         // the smaller
  LimitesPerna perna;
};
ResistenciaFilete VerificarFilete(float dw, float Lw, float fw, std::initializer_list<ParteSoldada> partes);

}  // namespace pelvarn::checks::nbr8800
