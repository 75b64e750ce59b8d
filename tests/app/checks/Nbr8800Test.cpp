// The clause checks of NBR 8800:2008 shared by the families, against hand calculations.
// kgf, cm, kgf/cm² unless a case says mm.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Parafusos.h"
#include "app/checks/ParafusosNbr8800.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks::nbr8800 {
namespace {

using teste::ExpectQuatroDigitos;

// A 3/4" bolt, Ab = π·1.905²/4 = 2.850 cm², fub = 8250 kgf/cm² (825 MPa).
constexpr float kDb = 1.905f;
constexpr float kFub = 8250.0f;

// 6.3.3.1: 0.75·2.850·8250/1.35 = 13060 kgf.
// 6.3.3.2: 0.4·2.850·8250/1.35 = 6967 kgf (thread in the plane), 0.5·… = 8709 kgf (out).
TEST(Nbr8800Parafusos, TracaoECisalhamento) {
  const float Ab = AreaParafuso(kDb);
  ExpectQuatroDigitos(FtRd(Ab, kFub), 13060, "Ft,Rd");
  ExpectQuatroDigitos(FvRd(Ab, kFub, true, false), 6967, "Fv,Rd rosca no plano");
  ExpectQuatroDigitos(FvRd(Ab, kFub, false, false), 8709, "Fv,Rd rosca fora do plano");
  // 12000 kgf over three bolts in double shear: 12000/(3·2) = 2000 kgf on each plane.
  EXPECT_FLOAT_EQ(FvSd(12000.0f, 3.0f, 2.0f), 2000.0f);
}

// 6.3.3.2: 0.4 for high-strength bolts and threaded rods with the thread in the shear plane AND
// for common bolts in any situation; 0.5 only for high-strength bolts and threaded rods with the
// thread out of it. A 1/2" ASTM A307 bolt, Ab = π·1.27²/4 = 1.267 cm², fub = 415 MPa
// (4232 kgf/cm²), thread out of the plane: 0.4·1.267·4232/1.35 = 1588 kgf (15.58 kN), where the
// factor 0.5 gave 1986 kgf (19.47 kN).
TEST(Nbr8800Parafusos, ParafusoComumCisalhaComORoscaNoPlano) {
  struct Caso {
    bool roscaNoPlano, comum;
    double k;
  };
  const Caso casos[] = {{true, false, 0.4}, {false, false, 0.5}, {true, true, 0.4}, {false, true, 0.4}};
  for (const Caso& c : casos) {
    EXPECT_EQ(FatorCisalhamento(c.roscaNoPlano, c.comum), c.k) << c.roscaNoPlano << c.comum;
    EXPECT_EQ(CorteComoRoscaNoPlano(c.roscaNoPlano, c.comum), c.k == 0.4) << c.roscaNoPlano << c.comum;
  }
  const float fubA307 = 4232.0f;  // 415 MPa
  ExpectQuatroDigitos(FvRd(AreaParafuso(1.27f), fubA307, false, true), 1588, "Fv,Rd A307 rosca fora");
  ExpectQuatroDigitos(FvRd(AreaParafuso(1.27f), fubA307, false, false), 1986, "Fv,Rd alta resistência");
}

// The bolt table's names (kgf/cm² of the table's fub): the common grades ASTM A307 and ISO 898 4.6
// are common whatever their fub; the high-strength grades are not; a bolt the user typed is common
// below the least high-strength fub, 7250 kgf/cm², and high-strength from it. The name is taken as
// it stands.
TEST(Nbr8800Parafusos, ParafusoComumPeloNomeEPeloFub) {
  struct Caso {
    const char* nome;
    float fub;
    bool comum;
  };
  const Caso casos[] = {
      {"ASTM A307", 4232.0f, true},
      {"ISO 898 Classe 4.6", 3977.0f, true},
      {"ASTM A307", 8000.0f, true},  // the grade holds, whatever the fub
      {"ASTM A325", 8413.0f, false},
      {"ASTM A325M", 7393.0f, false},
      {"ISO 898 Classe 8.8", 8158.0f, false},
      {"ASTM A490", 10554.0f, false},
      {"ASTM A490M", 10554.0f, false},
      {"ISO 898 Classe 10.9", 10197.0f, false},
      {"Definido pelo usuário", 4232.0f, true},
      {"Definido pelo usuário", std::nextafter(kFubMinimoAltaResistencia, 0.0f), true},
      {"Definido pelo usuário", kFubMinimoAltaResistencia, false},
      {"astm a307", 4232.0f, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ParafusoComum(c.nome, c.fub), c.comum) << c.nome << " " << c.fub;
  EXPECT_TRUE(GrauComum("ISO 898 Classe 4.6"));
  EXPECT_FALSE(GrauComum("Definido pelo usuário"));
  EXPECT_TRUE(DefinidoPeloUsuario("Definido pelo usuário"));
}

// 6.3.3.3 on an 8 mm part of fu = 4000 kgf/cm², holes of 2.06 cm:
// to the edge at 3.5 cm, lf = 3.5 − 1.03 = 2.47 cm, tear-out 1.5·2.47·0.8·4000/1.35 = 8782 kgf
// below bearing 3.0·1.905·0.8·4000/1.35 = 13550 kgf; between holes at 7.5 cm, lf = 5.44 cm,
// tear-out 19340 kgf above the cap, so bearing governs.
TEST(Nbr8800Parafusos, PressaoContatoComDistanciaLivre) {
  struct Caso {
    float lf, rasgamento, esmagamento, FcRd;
  };
  const float dh = 2.06f;
  const Caso casos[] = {
      {lfBorda(3.5f, dh), 8782, 13550, 8782},
      {lfEntreFuros(7.5f, dh), 19340, 13550, 13550},
  };
  ExpectQuatroDigitos(casos[0].lf, 2.47, "lf borda");
  ExpectQuatroDigitos(casos[1].lf, 5.44, "lf entre furos");
  for (const Caso& c : casos) {
    const PressaoContato p = FcRd(c.lf, kDb, 0.8f, 4000.0f);
    EXPECT_EQ(p.lf, c.lf);
    ExpectQuatroDigitos(p.rasgamento, c.rasgamento, "rasgamento");
    ExpectQuatroDigitos(p.esmagamento, c.esmagamento, "esmagamento");
    ExpectQuatroDigitos(p.FcRd, c.FcRd, "Fc,Rd");
  }
}

// 6.3.3.3 for a bolt of two shares, the same part and edge (tear-out 8782, bearing 13550 kgf): a
// resultant of 5000 kgf whose share along lf is 3000 tears out with 3000 over lf and takes 3000/5000
// of the bearing, 8128, which governs (3000/8128 = FR/13550 = 0.369); a share of 4000 keeps the
// tear-out 8782 (its part 10837 is above). A share of nothing keeps the whole limit, never a zero
// resistance: the other share's check carries the resultant's bearing.
TEST(Nbr8800Parafusos, PressaoContatoDeUmaParcela) {
  struct Caso {
    float F, Fres, FcRd;
  };
  const float lf = lfBorda(3.5f, 2.06f);
  for (const Caso& c : {Caso{3000, 5000, 8128}, Caso{4000, 5000, 8782}, Caso{0, 5000, 8782}, Caso{5000, 0, 8782},
                        Caso{5000, 5000, 8782}}) {
    SCOPED_TRACE(testing::Message() << c.F << " of " << c.Fres);
    ExpectQuatroDigitos(FcRdParcela(lf, kDb, 0.8f, 4000.0f, c.F, c.Fres).FcRd, c.FcRd, "Fc,Rd");
  }
}

// 6.3.3.4 is elliptical: 0.8 and 0.76 pass the linear rule's components separately but give
// 0.64 + 0.5776 = 1.218; 0.6 and 0.8 sit on the limit, 0.36 + 0.64 = 1.0.
TEST(Nbr8800Parafusos, InteracaoEliptica) {
  struct Caso {
    float FtSd, FvSd, soma;
  };
  for (const Caso& c : {Caso{8000, 7600, 1.218f}, Caso{6000, 8000, 1.0f}, Caso{0, 5000, 0.25f}}) {
    ExpectQuatroDigitos(InteracaoTracaoCisalhamento(c.FtSd, 10000.0f, c.FvSd, 10000.0f), c.soma,
                        "interação");
  }
}

// 5.2.4.1 and Tabela 12 in either unit: a 3/4" bolt's standard hole 19.05 + 1.5 = 20.55 mm counts
// 22.55 mm in a net area; a 20 mm bolt, 23.5 mm; an oversized 2.4 cm hole, 2.6 cm.
TEST(Nbr8800Parafusos, LarguraDoFuroNaAreaLiquida) {
  EXPECT_FLOAT_EQ(DiametroFuroPadrao(19.05f, Comprimento::mm), 20.55f);
  EXPECT_FLOAT_EQ(DiametroFuroPadrao(1.905f, Comprimento::cm), 2.055f);
  EXPECT_FLOAT_EQ(LarguraFuroPadraoAreaLiquida(1.905f, Comprimento::cm), 2.255f);
  EXPECT_FLOAT_EQ(LarguraFuroPadraoAreaLiquida(20.0f, Comprimento::mm), 23.5f);
  EXPECT_FLOAT_EQ(LarguraFuroAreaLiquida(2.4f, Comprimento::cm), 2.6f);
}

// 6.5.5, fy = 2500 and fu = 4000 kgf/cm²:
// tension Ag = 12, Ae = 9.5 cm²: 12·2500/1.10 = 27270 against 9.5·4000/1.35 = 28150, yielding;
// shear Agv = 12, Anv = 8 cm²: 0.6·12·2500/1.10 = 16360 against 0.6·8·4000/1.35 = 14220, rupture.
TEST(Nbr8800Elementos, TracaoECisalhamento) {
  const Resistencia2 t = TracaoElementoLigacao(12.0f, 9.5f, 2500.0f, 4000.0f);
  ExpectQuatroDigitos(t.escoamento, 27270, "tração, escoamento");
  ExpectQuatroDigitos(t.ruptura, 28150, "tração, ruptura");
  EXPECT_EQ(t.R, t.escoamento);
  const Resistencia2 v = CisalhamentoElementoLigacao(12.0f, 8.0f, 2500.0f, 4000.0f);
  ExpectQuatroDigitos(v.escoamento, 16360, "cisalhamento, escoamento");
  ExpectQuatroDigitos(v.ruptura, 14220, "cisalhamento, ruptura");
  EXPECT_EQ(v.R, v.ruptura);
}

// 6.5.6 with Agv = 10, Anv = 7, Ant = 2 cm², fy = 2500, fu = 4000 kgf/cm²:
// Cts = 1.0: (0.6·4000·7 + 4000·2)/1.35 = 18370 capped at (0.6·2500·10 + 4000·2)/1.35 = 17040;
// Cts = 0.5: (16800 + 4000)/1.35 = 15410 capped at (15000 + 4000)/1.35 = 14070.
TEST(Nbr8800Elementos, ColapsoPorRasgamento) {
  struct Caso {
    float Cts, ruptura, limite;
  };
  for (const Caso& c : {Caso{kCtsUniforme, 18370, 17040}, Caso{kCtsNaoUniforme, 15410, 14070}}) {
    const ColapsoRasgamento r = FrRd(10.0f, 7.0f, 2.0f, c.Cts, 2500.0f, 4000.0f);
    ExpectQuatroDigitos(r.ruptura, c.ruptura, "ruptura");
    ExpectQuatroDigitos(r.limite, c.limite, "limite");
    EXPECT_EQ(r.FrRd, r.limite);
  }
  // A short shear plane: rupture governs below the cap.
  const ColapsoRasgamento r = FrRd(10.0f, 4.0f, 2.0f, kCtsUniforme, 2500.0f, 4000.0f);
  EXPECT_EQ(r.FrRd, r.ruptura);
}

// 6.2.5, Tabela 8: a 6 mm fillet 20 cm long, Aw = 8.485 cm², fw = 4850 kgf/cm²:
// weld metal 0.6·8.485·4850/1.35 = 18290 kgf; base metal AMB = 0.6·20 = 12 cm² of each part,
// 0.6·12·3450/1.10 = 22580 kgf and 0.6·12·2500/1.10 = 16360 kgf: the weaker part governs,
// whichever side it is on.
TEST(Nbr8800Elementos, SoldaDeFilete) {
  const MetalBase forte{12.0f, 3450.0f};
  const MetalBase fraca{12.0f, 2500.0f};
  for (const auto& [p1, p2] : {std::pair{forte, fraca}, std::pair{fraca, forte}}) {
    const SoldaFilete s = FwRd(8.485f, 4850.0f, p1, p2);
    ExpectQuatroDigitos(s.metalSolda, 18290, "metal da solda");
    ExpectQuatroDigitos(s.FwRd, 16360, "Fw,Rd");
  }
  const SoldaFilete s = FwRd(8.485f, 4850.0f, forte, forte);
  ExpectQuatroDigitos(s.metalBase1, 22580, "metal base");
  EXPECT_EQ(s.FwRd, s.metalSolda);
}

// 6.2.5, Tabela 8, the shared fillet: a 6 mm leg 20 cm long, E70 (fw 4850), between an A572-50
// column (fy 3450) and an A36 plate (fy 2500): Aw = 0.6·20/√2 = 8.485 cm², AMB = 12 cm²;
// weld metal 0.6·8.485·4850/1.35 = 18290 kgf, base metal of the plate 0.6·12·2500/1.10 = 16360 kgf,
// which governs; per unit of throat 0.6·4850/1.35 = 2156 and √2·0.6·2500/1.10 = 1928.5 kgf/cm²,
// where the column's fy alone gave 2661 and the weld metal's 2156 governed: ×1.118.
TEST(Nbr8800Elementos, FileteEntreAsPartesUnidas) {
  const ResistenciaFilete r = VerificarFilete(0.6f, 20.0f, 4850.0f, {{1.25f, 3450.0f}, {2.5f, 2500.0f}});
  ExpectQuatroDigitos(r.Aw, 8.485, "Aw");
  ExpectQuatroDigitos(r.AMB, 12.0, "AMB");
  ExpectQuatroDigitos(r.metalSolda, 18290, "metal da solda");
  ExpectQuatroDigitos(r.metalBase, 16360, "metal base da placa");
  EXPECT_EQ(r.FwRd, r.metalBase);
  EXPECT_EQ(r.fySolda, 2500.0f);
  ExpectQuatroDigitos(r.fwSolda, 2156, "fw da solda");
  ExpectQuatroDigitos(r.fwBase, 1928.5, "fw do metal base");
  EXPECT_EQ(r.fwRd, r.fwBase);
  ExpectQuatroDigitos(r.fwSolda / r.fwRd, 1.118, "acréscimo da razão");
  // Both parts of the stronger steel: the weld metal governs; the order of the parts is immaterial.
  const ResistenciaFilete forte = VerificarFilete(0.6f, 20.0f, 4850.0f, {{2.5f, 3450.0f}, {1.25f, 3450.0f}});
  EXPECT_EQ(forte.FwRd, forte.metalSolda);
  EXPECT_EQ(VerificarFilete(0.6f, 20.0f, 4850.0f, {{2.5f, 2500.0f}, {1.25f, 3450.0f}}).FwRd, r.FwRd);
  EXPECT_TRUE(r.perna.passa);  // 6 mm on the thinner 12.5 mm part: at least 5 mm
}

// 6.2.6.2, Tabela 10: the minimum leg by the thinner part (cm) on both sides of each limit, and the
// maximum along an edge: t below 6.35 mm, else t − 1.5 mm.
TEST(Nbr8800Elementos, Tabela10PernaMinimaEMaxima) {
  const struct {
    float t, dwMin, dwMax;
  } casos[] = {
      {0.30f, 0.3f, 0.30f},  {0.635f, 0.3f, 0.485f}, {0.64f, 0.5f, 0.49f}, {0.9f, 0.5f, 0.75f},
      {1.25f, 0.5f, 1.10f},  {1.26f, 0.6f, 1.11f},   {1.9f, 0.6f, 1.75f},  {1.95f, 0.8f, 1.80f},
      {5.0f, 0.8f, 4.85f},
  };
  for (const auto& c : casos) {
    EXPECT_FLOAT_EQ(PernaMinimaFilete(c.t), c.dwMin) << c.t;
    EXPECT_NEAR(PernaMaximaFilete(c.t), c.dwMax, 1e-6) << c.t;
  }
  // Just below 6.35 mm the leg may be the whole thickness.
  EXPECT_FLOAT_EQ(PernaMaximaFilete(0.6f), 0.6f);
}

// The checks of a leg: a 3 mm fillet on a 9 mm web and a 12.5 mm plate (T-joint) is below the
// 5 mm minimum of the thinner 9 mm part; 5 mm is within. Along the edge of an 8 mm lapped plate at
// most 6.5 mm: 8 mm fails the maximum, 6.5 mm passes. On a 5 mm lapped plate the leg may be 5 mm.
TEST(Nbr8800Elementos, PernaDoFileteDentroDosLimites) {
  const struct {
    float dw;
    ParteSoldada a, b;
    float tMin, dwMin, dwMax;
    bool passaMin, passaMax;
  } casos[] = {
      {0.3f, {0.9f, 2500}, {1.25f, 2500}, 0.9f, 0.5f, 0.0f, false, true},
      {0.5f, {0.9f, 2500}, {1.25f, 2500}, 0.9f, 0.5f, 0.0f, true, true},
      {0.8f, {0.8f, 2500, true}, {1.6f, 2500}, 0.8f, 0.5f, 0.65f, true, false},
      {0.65f, {0.8f, 2500, true}, {1.6f, 2500}, 0.8f, 0.5f, 0.65f, true, true},
      {0.5f, {0.5f, 2500, true}, {1.0f, 2500}, 0.5f, 0.3f, 0.5f, true, true},
      {0.51f, {0.5f, 2500, true}, {1.0f, 2500}, 0.5f, 0.3f, 0.5f, true, false},
  };
  for (const auto& c : casos) {
    const LimitesPerna l = VerificarPernaFilete(c.dw, {c.a, c.b});
    SCOPED_TRACE(c.dw);
    EXPECT_FLOAT_EQ(l.tMin, c.tMin);
    EXPECT_FLOAT_EQ(l.dwMin, c.dwMin);
    EXPECT_NEAR(l.dwMax, c.dwMax, 1e-6);
    EXPECT_EQ(l.passaMin, c.passaMin);
    EXPECT_EQ(l.passaMax, c.passaMax);
    EXPECT_EQ(l.passa, c.passaMin && c.passaMax);
  }
}

}  // namespace
}  // namespace pelvarn::checks::nbr8800
