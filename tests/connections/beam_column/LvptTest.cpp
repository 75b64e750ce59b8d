// The checks of the T-stub beam-column connection (type 12), on the connection of the fixtures in
// internal units: beam W 530 x 66, T profiles TW 205 x 42.5, angles L 102 x 102 x 9.5, bolts of
// 20 mm, fy = 3500 kgf/cm².

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/beam_column/Lvpt.h"
#include "radevavu/RolledTable.h"
#include "tests/connections/beam_column/Falha.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::beam_column::lvpt {
namespace {

void ExpectQuatroDigitos(double valor, double aMao) { teste::ExpectQuatroDigitos(valor, aMao, "hand calculation"); }

Entradas Ligacao() {
  Entradas e;
  e.aba = 10.2;
  e.t = 0.953;
  e.e1 = 4.0;
  e.e2 = 3.0;
  e.s = 6.0;
  e.d1 = 2.0;
  e.d2 = 2.0;
  e.npc = 3.0;
  e.npT = 4;
  e.fubc = 8250.0;
  e.fubT = 8250.0;
  e.fyc = 2500.0;
  e.fuc = 4000.0;
  e.fyT = 3500.0;
  e.fuT = 4500.0;
  e.dT = 20.9;
  e.bfT = 18.1;
  e.tfT = 1.82;
  e.twT = 1.09;
  e.dv = 52.6;
  e.twv = 0.889;
  e.tfv = 1.5;     // beam flange as typed
  e.fuv = 4500.0;
  e.e3 = 3.0;
  e.g = 12.08;
  e.gT = 12.1;
  e.Lt = 12.889;
  e.X = 10.5;
  e.Y = 6.889;
  e.A = 5.82;      // the first T-web hole 58.2 mm from the column, the beam end 28.2 mm from it
  e.e5 = 2.82;
  e.NSd = 5000.0;
  e.VSd = 15000.0;
  e.MSd = 900000.0;
  e.dc = 30.7;     // column W 310 x 97
  e.bfc = 30.5;
  e.tfc = 1.54;
  e.twc = 0.991;
  e.fyp = 3500.0;
  e.opcoes.mu = 0.33f;
  e.opcoes.Tb = 14500.0f;
  return e;
}

// The T flange, by hand: F = MSd/dv + NSd/2 = 900000/52.6 + 2500 = 19610 kgf; a = (18.1 − 12.1)/2
// = 3.0 cm; b = (18.1 − 1.09)/2 − 3.0 = 5.505 cm; b' = 5.505 − 1.0 = 4.505 cm; p = Y = 6.889 cm;
// δ = (6.889 − 2.2)/6.889 = 0.6807; Mrd = 6.889·1.82²·3500/5.33 = 14984 kgf·cm;
// Rf = 4·14984·1.6807/4.505 = 22361 kgf; ratio 0.8770.
TEST(Lvpt, AbaDoTAMao) {
  const AbaT a = VerificarAbaT(Ligacao());
  ExpectQuatroDigitos(a.forca.F, 19610.0);
  ExpectQuatroDigitos(a.bLinha, 4.505);
  ExpectQuatroDigitos(a.p, 6.889);
  ExpectQuatroDigitos(a.delta, 0.6807);
  ExpectQuatroDigitos(a.Mrd, 14984.0);
  ExpectQuatroDigitos(a.Rf, 22361.0);
  ExpectQuatroDigitos(a.v.razao, 0.8770);
}

// The column, which the connection never checked (NBR 8800:2008, 5.7; fyp = 3500; through the T-stub
// ln = twT + 2·tfT = 1.09 + 2·1.82 = 4.73; no designation: k = tfc), under the beam's flange forces F = 900 000/(52.6 − 1.5) = 17 612.5, Ft = F + 2500 = 20 112.5,
// Fc = 15 112.5:
//   W 310 x 97 (tfc 1.54): 5.7.2 FRd = 6.25·1.54²·3500/1.10 = 47 162.5, ratio 0.4265; as the T profile's
//     flange, b = (6.889 − 0.991)/2 = 2.949, b' = 1.949, δ = (18.1 − 4.4)/18.1 = 0.756906,
//     Mrd = 18.1·1.54²·3500/5.33 = 28 187.8, Rf = 4·28 187.8·1.756906/1.949 = 101 638 (5.7.2 governs);
//     5.7.3 FRd = 1.10·(5·1.54 + 4.73)·3500·0.991/1.10 = 43 113.5: 0.4665 and 0.3505;
//     5.7.4 FRd = 0.66·0.991²·[1 + 3·(4.73/30.7)·0.516214]·104 297.2/1.10 = 76 120.7, ratio 0.1985;
//     5.7.7.1 VRd = 0.60·30.7·0.991·3500/1.10 = 58 081.6, ratio 0.3463. It passes: the control.
//   The same with an 8 mm column flange, for which the report was the same before (its highest usage
//   0.8770, the T flange): 5.7.2 FRd = 6.25·0.8²·3500/1.10 = 12 727.3, ratio 1.5803; Rf = 27 428.1;
//     5.7.3 FRd = 1.10·(5·0.8 + 4.73)·3500·0.991/1.10 = 30 280.0, ratio 0.6642: 5.7.2 fails it.
//   A wide gauge, Y = 20 cm, on the W 310 x 97: b = 9.5045, b' = 8.5045, Rf = 4·28 187.8·1.756906/8.5045
//     = 23 292.6 below 5.7.2: the T-stub formula governs, ratio 0.8635.
//   Named by its designation, the W 310 x 97 of the shape table takes its kdes, k = 3.05:
//     5.7.3 FRd = 1.10·(5·3.05 + 4.73)·3500·0.991/1.10 = 69 300.6, ratio 0.2902.
TEST(Lvpt, AColunaPelaNorma) {
  Entradas e = Ligacao();
  ValoresEntrada valores;
  Progresso progresso(valores);
  Resultado r = Calcular(e, progresso);
  const checks::forcas::VerificacaoColuna* c = &r.coluna;
  ExpectQuatroDigitos(c->mesaTracionada->FRd, 47162.5);
  ExpectQuatroDigitos(r.abaColuna.Rf, 101638.0);
  ExpectQuatroDigitos(c->mesaTracionada->v.razao.value(), 0.4265);
  EXPECT_EQ(c->ln.origem, checks::forcas::OrigemLn::PerfilT);
  ExpectQuatroDigitos(c->ln.ln, 4.73);
  ExpectQuatroDigitos(c->almaTracionada->v.razao.value(), 0.4665);
  ExpectQuatroDigitos(c->almaComprimida->v.razao.value(), 0.3505);
  ExpectQuatroDigitos(c->almaEnrugamento->FRd, 76120.7);
  ExpectQuatroDigitos(c->painelForca.v.razao.value(), 0.3463);
  EXPECT_FALSE(c->almaFlambagem);
  EXPECT_FALSE(c->Falhou());
  EXPECT_EQ(progresso.Codigo(), progresso::kColuna);

  e.tfc = 0.8;
  r = Calcular(e, progresso);
  ExpectQuatroDigitos(r.aba.v.razao, 0.8770);  // the connection's own checks do not see the column
  ExpectQuatroDigitos(r.coluna.mesaTracionada->v.razao.value(), 1.5803);
  ExpectQuatroDigitos(r.abaColuna.Rf, 27428.1);
  ExpectQuatroDigitos(r.coluna.almaTracionada->v.razao.value(), 0.6642);
  EXPECT_TRUE(r.coluna.Falhou());

  e.tfc = 1.54;
  e.Y = 20.0;
  r = Calcular(e, progresso);
  ExpectQuatroDigitos(r.coluna.mesaTracionada->FRd, 23292.6);
  ExpectQuatroDigitos(r.coluna.mesaTracionada->v.razao.value(), 0.8635);

  if (!radevavu::RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  e.Y = Ligacao().Y;
  e.pilar = "W 310 x 97";
  r = Calcular(e, progresso);
  EXPECT_EQ(r.coluna.k.origem, checks::forcas::OrigemK::TabelaLaminados);
  ExpectQuatroDigitos(r.coluna.k.k, 3.05);
  ExpectQuatroDigitos(r.coluna.almaTracionada->FRd, 69300.6);
  ExpectQuatroDigitos(r.coluna.almaTracionada->v.razao.value(), 0.2902);
}

TEST(Lvpt, CasosDeBorda) {
  // Without moment the flange forces are ±NSd/2 and F = NSd/2.
  Entradas e = Ligacao();
  e.MSd = 0.0;
  const ForcaMesa f = ForcaNaMesa(e);
  EXPECT_EQ(f.Ft, 2500.0);
  EXPECT_EQ(f.Fc, -2500.0);
  EXPECT_EQ(f.F, 2500.0);

  // Angles exactly as high as the beam leaves them pass.
  e = Ligacao();
  e.dv = AlturaCantoneira(e) + e.bfT;
  EXPECT_TRUE(VerificarAlturaCantoneiras(e).passou);
  e.dv -= 0.01;
  EXPECT_FALSE(VerificarAlturaCantoneiras(e).passou);

  // The tributary width: Y when it is the smallest, else the smallest of the others.
  EXPECT_EQ(LarguraTributaria(6.0, 10.0, 2.0, 5.0), 6.0);
  EXPECT_EQ(LarguraTributaria(20.0, 1.0, 2.0, 5.0), 7.0);

  // Six bolts change the share of each bolt and the bearing resistances by their count.
  e = Ligacao();
  const CorteParafusosT quatro = VerificarCorteParafusosT(e, 19610.0);
  const PressaoContato p4 = VerificarPressaoEntreFurosT(e, 19610.0);
  e.npT = 6;
  EXPECT_DOUBLE_EQ(VerificarCorteParafusosT(e, 19610.0).Fvp * 6.0, quatro.Fvp * 4.0);
  EXPECT_DOUBLE_EQ(VerificarPressaoEntreFurosT(e, 19610.0).R2 * 4.0, p4.R2 * 6.0);
}

// The T bolts by NBR 8800:2008. Hand values, kgf and cm (d2 = 20 mm, standard hole 21.5 mm):
// - bearing between holes (6.3.3.3) with g = 5.0: lf = g − dh = 2.85 (the old g − d2 = 3.0);
//   T web 4·1.5·2.85·1.09·4500/1.35 = 62 130 < 4·3·2·1.09·4500/1.35 = 87 200; F = 64 000 passed at
//   0.979 with lf = 3.0 (65 400) and fails at 1.030. A beam flange of 8 mm (fu 4500) bears
//   4·min(1.5·2.85·0.8·4500/1.35, 3·2·0.8·4500/1.35) = 45 600: F = 50 000 fails on it (1.096).
// - T bolts in tension (6.3.3.1) under a 40 mm T flange: Mrd = 6.889·4²·3500/5.33 = 72 380.9;
//   the prying formula gives (14 399.1·4.0 + 72 380.9)·4/8.505 = 61 129.6, above the bolts'
//   4·0.75·π·8250/1.35 = 57 596.3: F = 59 000 passed at 0.965 and fails at 1.024.
// - block shear of the T web (6.5.6, holes d2 + 3.5 mm in the net areas): Agv = 32.8744,
//   Anv = 32.8744 − 1.5·2.35·1.09·2 = 25.1899, Agt = 2.6040, Ant = 2.6040 − 2.35·1.09 = 0.04251;
//   Fr,Rd = min((0.6·4500·Anv + 4500·Ant)/1.35, (0.6·3500·Agv + 4500·Ant)/1.35) = 50 521.5 (with
//   d2 + 1.5 mm: 52 006.3); F = 51 000 passed at 0.981 and fails at 1.0095.
// - the angles' net section (5.2.4.1): (18 − 3·2.35)·0.953 = 10.4354; fvd = 7500/10.4354 = 718.71
//   (d1 + 1.5 mm: 681.38).
TEST(Lvpt, ParafusosDoTPelaNorma) {
  Entradas e = Ligacao();
  e.g = 5.0;
  const PressaoContato entre = VerificarPressaoEntreFurosT(e, 64000.0);
  ExpectQuatroDigitos(entre.lf, 2.85);
  ExpectQuatroDigitos(entre.RcT(), 62130.0);
  ExpectQuatroDigitos(entre.RcViga, 85500.0);
  EXPECT_FALSE(entre.v.passou);
  e.tfv = 0.8;
  const PressaoContato viga = VerificarPressaoEntreFurosT(e, 50000.0);
  ExpectQuatroDigitos(viga.RcViga, 45600.0);
  EXPECT_EQ(viga.v.R, viga.RcViga);
  EXPECT_FALSE(viga.v.passou);

  e = Ligacao();
  e.tfT = 4.0;
  e.MSd = (59000.0 - 2500.0) * e.dv;
  const AbaT aba = VerificarAbaT(e);
  const TracaoParafusosT t = VerificarTracaoParafusosT(e, aba);
  ExpectQuatroDigitos(t.RtAlavanca, 61129.6);
  ExpectQuatroDigitos(t.RtParafusos, 57596.3);
  EXPECT_EQ(t.Rt, t.RtParafusos);
  EXPECT_FALSE(t.v.passou);

  e = Ligacao();
  const RasgamentoAlmaT r = VerificarRasgamentoAlmaT(e, 51000.0);
  ExpectQuatroDigitos(r.Anv, 25.1899);
  ExpectQuatroDigitos(r.Ant, 0.04251);
  ExpectQuatroDigitos(r.v.R, 50521.5);
  EXPECT_FALSE(r.v.passou);

  ExpectQuatroDigitos(VerificarSecaoLiquidaCantoneiras(e).fvd, 718.71);
}

// The beam flange tears out towards the beam end, A − e5 from the first T-web hole, where the T
// web tears out towards its own end, e3 from the last (NBR 8800:2008, 6.3.3.3). With the beam
// 38.2 mm from the column (e5 = 3.82 ≥ tfT), A − e5 = 5.82 − 3.82 = 2.0: lf,v = 2.0 − 2.15/2 =
// 0.925 and the 15 mm flange (fu 4500) bears 4·min(1.5·0.925·1.5·4500/1.35 = 6937.5,
// 3·2·1.5·4500/1.35 = 30 000) = 27 750. The T web, lf = 3.0 − 1.075 = 1.925:
// 4·1.5·1.925·1.09·4500/1.35 = 41 965. Taking e3 for the beam too gave 4·14 437.5 = 57 750, so
// F = 30 000 passed at 0.715 and fails at 1.081.
// Block shear of one angle's leg on the beam web (NBR 8800:2008, 6.5.6, Cts = 1.0) under VSd/2; the
// net-area hole of d1 = 20 mm is 21.5 + 2 = 23.5 mm, t = 0.953 cm, fy 2500, fu 4000.
//   The fixture, npc = 3, s = 6, e2 = 3, e1 = 4: Agv = (2·6 + 3)·0.953 = 14.295, Anv = 14.295 − 2.5·2.35·0.953
//   = 8.6961, Ant = (4 − 1.175)·0.953 = 2.6922; (0.6·4000·8.6961 + 4000·2.6922)/1.35 = 23 436.7 ≤
//   (0.6·2500·14.295 + 4000·2.6922)/1.35 = 23 860.3.
//   e2 = 5, e1 = 3: Agv = 17·0.953 = 16.201, Anv = 10.6021, Ant = (3 − 1.175)·0.953 = 1.7392; rupture
//   (25 445.1 + 6 956.9)/1.35 = 24 001.5, limit (24 301.5 + 6 956.9)/1.35 = 23 154.4, which holds.
//   VSd = 50 000 (no thread in the shear plane) passed every check of the angles before: bolts 8333 ≤
//   0.5·3.1416·8250/1.35 = 9599, edge bearing 8333 ≤ 1.5·3.925·0.953·4000/1.35 = 16 624, gross
//   25 000/(22·0.953) = 1192 ≤ 1364, net 25 000/((22 − 3·2.35)·0.953) = 1754.7 ≤ 1777.8; the block,
//   25 000 > 23 154.4, is refused now.
TEST(Lvpt, RasgamentoEmBlocoDasCantoneiras) {
  Entradas e = Ligacao();
  RasgamentoAlmaT r = VerificarRasgamentoCantoneiras(e);
  ExpectQuatroDigitos(r.Agv, 14.295);
  ExpectQuatroDigitos(r.Anv, 8.69613);
  ExpectQuatroDigitos(r.Agt, 3.812);
  ExpectQuatroDigitos(r.Ant, 2.692225);
  ExpectQuatroDigitos(r.R1, 23436.7);
  ExpectQuatroDigitos(r.R2, 23860.3);
  EXPECT_TRUE(r.primeira);
  ExpectQuatroDigitos(r.v.S, 7500.0);
  EXPECT_TRUE(r.v.passou);

  e.e2 = 5.0;
  e.e1 = 3.0;
  e.VSd = 50000.0;
  e.opcoes.rosca = false;
  EXPECT_TRUE(VerificarCorteParafusosCantoneira(e).v.passou);
  EXPECT_TRUE(VerificarPressaoFuroBordaCantoneira(e, VerificarCorteParafusosCantoneira(e).Fdc).v.passou);
  EXPECT_TRUE(VerificarPressaoEntreFurosCantoneira(e, VerificarCorteParafusosCantoneira(e).Fdc).v.passou);
  EXPECT_TRUE(VerificarSecaoBrutaCantoneiras(e).v.passou);
  EXPECT_TRUE(VerificarSecaoLiquidaCantoneiras(e).v.passou);
  r = VerificarRasgamentoCantoneiras(e);
  ExpectQuatroDigitos(r.R1, 24001.5);
  ExpectQuatroDigitos(r.R2, 23154.4);
  EXPECT_FALSE(r.primeira);
  ExpectQuatroDigitos(r.v.R, 23154.4);
  EXPECT_FALSE(r.v.passou);
}

TEST(Lvpt, MesaDaVigaAteAExtremidadeDaViga) {
  Entradas e = Ligacao();
  const PressaoContato rente = VerificarPressaoFuroBordaT(e, 30000.0);
  EXPECT_DOUBLE_EQ(rente.lfViga, rente.lf);  // the fixture: A − e5 = e3
  e.e5 = 3.82;
  const PressaoContato p = VerificarPressaoFuroBordaT(e, 30000.0);
  ExpectQuatroDigitos(p.lf, 1.925);
  ExpectQuatroDigitos(p.lfViga, 0.925);
  ExpectQuatroDigitos(p.RcT(), 41965.0);
  ExpectQuatroDigitos(p.RcViga, 27750.0);
  EXPECT_EQ(p.v.R, p.RcViga);
  ExpectQuatroDigitos(p.v.razao, 1.081);
  EXPECT_FALSE(p.v.passou);
  // Between the holes the beam flange has the T web's lf, whatever e5.
  EXPECT_DOUBLE_EQ(VerificarPressaoEntreFurosT(e, 30000.0).lfViga, VerificarPressaoEntreFurosT(e, 30000.0).lf);
}

// The beam web between the angles bears both angles' shares (NBR 8800:2008, 6.3.3.3): d1 = 20 mm,
// s = 60, lf = 6.0 − 2.15 = 3.85; web 8.89 mm, fu 4500: min(1.5·3.85·0.889·4500/1.35 = 17 113.3,
// 3·2·0.889·4500/1.35 = 17 780) = 17 113.3, half of it 8556.6 per angle; the 9.53 mm angle alone
// (fu 4000) gives 16 306.4. VSd = 60 000 over 3 bolts: Fdc = 10 000 passed on the angle (0.613) and
// fails on the web (1.169).
TEST(Lvpt, AlmaDaVigaEntreAsCantoneiras) {
  Entradas e = Ligacao();
  e.VSd = 60000.0;
  const double Fdc = VerificarCorteParafusosCantoneira(e).Fdc;
  EXPECT_DOUBLE_EQ(Fdc, 10000.0);
  const PressaoCantoneira p = VerificarPressaoEntreFurosCantoneira(e, Fdc);
  ExpectQuatroDigitos(p.Rc, 16306.4);
  ASSERT_TRUE(p.RcAlma.has_value());
  ExpectQuatroDigitos(*p.RcAlma, 17113.3);
  ExpectQuatroDigitos(p.v.R, 8556.6);
  EXPECT_FALSE(p.v.passou);
  EXPECT_FALSE(VerificarPressaoFuroBordaCantoneira(e, Fdc).RcAlma.has_value());
}

// The slip-critical checks of the angle bolts: the gate on the bolt strength in kgf/cm², the
// design force on one bolt, the share its shear check takes, VSd/(2·npc) over the bolts of both
// angles, against the slip resistance with γe, and the characteristic check for class A surfaces only.
TEST(Lvpt, AtritoDosParafusosDasCantoneiras) {
  Entradas e = Ligacao();
  EXPECT_FALSE(VerificarAtrito(e)) << "the settings ask for no friction checks";
  e.opcoes.atrito = true;
  struct Caso {
    double fubc;
    float mu;
    bool atrito, caracteristica;
  };
  const Caso casos[] = {
      {7249.0, 0.33f, false, false},  // below the high-strength bolts (A307 is about 4150)
      {4150.0, 0.33f, false, false},
      {7250.0, 0.33f, true, true},
      {8250.0, 0.50f, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.fubc) + " " + std::to_string(c.mu));
    e.fubc = c.fubc;
    e.opcoes.mu = c.mu;
    const std::optional<Atrito> a = VerificarAtrito(e);
    ASSERT_EQ(a.has_value(), c.atrito);
    if (!a) continue;
    ExpectQuatroDigitos(a->calculo.F, 15000.0 / (2.0 * 3.0));
    EXPECT_EQ(a->calculo.F, VerificarCorteParafusosCantoneira(e).Fdc);
    // NBR 8800:2008, 6.3.4.3 with γe = 1.20: 0.33 gives 1.13·0.33·14500/1.2 = 4505.9 against the
    // bolt's 2500, ratio 0.5548 (VSd/npc = 5000, one angle's bolts, refused it at 1.110); 0.50
    // gives 6827.1.
    ExpectQuatroDigitos(a->calculo.FfRd, 1.13 * c.mu * 14500.0 / 1.2);
    ExpectQuatroDigitos(*a->calculo.veredito.razao, 2500.0 / (1.13 * c.mu * 14500.0 / 1.2));
    EXPECT_TRUE(a->calculo.veredito.passa);
    EXPECT_EQ(a->caracteristica.has_value(), c.caracteristica);
  }
}

// A slip-critical joint checks the T-web bolts too, each with its own force (NBR 8800:2008, 6.3.4.3):
// F = 900 000/52.6 + 5000/2 = 19 610 kgf over npT = 4 bolts, 4902.5 kgf (49.03 kN) each; A325 of 20 mm,
// FTb = 14 200 kgf. μ = 0.35: FfRd = 1.13·0.35·14 200/1.2 = 4680.1 (46.80 kN), ratio 1.0475: refused,
// where only the angle bolts were checked and the joint passed; μ = 0.33: 4412.7, 1.1110. Six bolts:
// 3268.4 kgf each, 0.69836 at μ = 0.35. Without ila, or with bolts below the high-strength grades, none.
TEST(Lvpt, AtritoDosParafusosDaAlmaDoT) {
  Entradas e = Ligacao();
  e.opcoes.TbT = 14200.0f;
  const double F = VerificarAbaT(e).forca.F;
  EXPECT_FALSE(VerificarAtritoPerfilT(e, F));
  e.opcoes.atrito = true;
  struct Caso {
    int npT;
    float mu;
    double Fvp, FfRd, razao;
    bool passa, caracteristica;
  };
  const Caso casos[] = {
      {4, 0.35f, 4902.5, 4680.1, 1.0475, false, false},
      {4, 0.33f, 4902.5, 4412.7, 1.1110, false, true},
      {6, 0.35f, 3268.3, 4680.1, 0.69836, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.npT) + " " + std::to_string(c.mu));
    e.npT = c.npT;
    e.opcoes.mu = c.mu;
    const std::optional<Atrito> a = VerificarAtritoPerfilT(e, F);
    ASSERT_TRUE(a);
    ExpectQuatroDigitos(a->calculo.F, c.Fvp);
    ExpectQuatroDigitos(a->calculo.FfRd, c.FfRd);
    ExpectQuatroDigitos(*a->calculo.veredito.razao, c.razao);
    EXPECT_EQ(a->calculo.veredito.passa, c.passa);
    EXPECT_EQ(a->caracteristica.has_value(), c.caracteristica);
  }
  e.fubT = 4150.0;
  EXPECT_FALSE(VerificarAtritoPerfilT(e, F)) << "an A307 T bolt has no slip check";
  // The whole calculation reports both groups.
  e.fubT = 8250.0;
  e.npT = 4;
  ValoresEntrada valores;
  Progresso progresso(valores);
  const Resultado r = Calcular(e, progresso);
  EXPECT_TRUE(r.atrito && r.atritoT);
  EXPECT_FALSE(r.atritoT->calculo.veredito.passa);
}

// The T flange with its bolt lines on the faces of the web (b' = 0) ends the calculation at its
// progress code.
TEST(Lvpt, LinhaDeFurosNaFaceDaAlmaFalhaNoSeuCodigo) {
  Entradas e = Ligacao();
  e.gT = e.twT + e.d2;
  if (!test::EsperarDivisaoPorZero([&e](Progresso& p) { Calcular(e, p); }, progresso::kAbaT))
    GTEST_SKIP() << "no floating-point traps in this run";
}

// NBR 8800:2008, 6.3.3.2 on the T bolts and on the angle bolts, each group by its own bolt name: a
// common bolt shears at 0.4·Ab·fub/1.35 with its thread in the plane or not. 1/2" ASTM A307,
// Ab = π·1.27²/4 = 1.2668 cm², fub = 4232 kgf/cm²: 0.4·… = 1588.4 kgf; a high-strength bolt with the
// thread out of the plane 0.5·… = 1985.5 kgf.
TEST(Lvpt, ParafusoComumCisalhaAQuatroDecimos) {
  struct Caso {
    bool rosca, comumT, comumCantoneira;
    double RdT, RdCantoneira;  // kgf
  };
  const Caso casos[] = {
      {false, false, false, 1985.5, 1985.5},
      {false, true, false, 1588.4, 1985.5},
      {false, false, true, 1985.5, 1588.4},
      {true, false, false, 1588.4, 1588.4},
      {true, true, true, 1588.4, 1588.4},
  };
  for (const Caso& c : casos) {
    Entradas e;
    e.d1 = e.d2 = 1.27;
    e.fubc = e.fubT = 4232.0;
    e.npT = 4;
    e.npc = 2;
    e.opcoes.rosca = c.rosca;
    e.opcoes.comumT = c.comumT;
    e.opcoes.comumCantoneira = c.comumCantoneira;
    EXPECT_NEAR(VerificarCorteParafusosT(e, 0.0).FRdv, c.RdT, 0.1) << c.rosca << c.comumT;
    EXPECT_NEAR(VerificarCorteParafusosCantoneira(e).FRd, c.RdCantoneira, 0.1) << c.rosca << c.comumCantoneira;
  }
}

}  // namespace
}  // namespace pelvarn::beam_column::lvpt
