// The checks of the welded beam-column connection (type 13), on a small connection in internal
// units: beam W 410 x 46.1 (and a shallower W 310 x 38.7 as beam 2) on a column W 250 x 73,
// steels of fy = 3500 kgf/cm², stiffeners 122.68 x 11.2 mm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "connections/beam_column/Lvps.h"
#include "connections/beam_column/Lvpt.h"
#include "tests/connections/beam_column/Falha.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::beam_column::lvps {
namespace {

void ExpectQuatroDigitos(double valor, double aMao) { teste::ExpectQuatroDigitos(valor, aMao, "hand calculation"); }

lvps::Viga Viga410() {
  lvps::Viga v;
  v.d = 40.4;
  v.bf = 14.0;
  v.tf = 1.12;
  v.tw = 0.699;
  v.bwf = 1.2;
  v.bww = 0.6;
  v.N = 5000.0;
  v.V = 15000.0;
  v.M = 800000.0;
  v.fy = 3500.0;
  v.fu = 4600.0;
  return v;
}

lvps::Viga Viga310() {
  lvps::Viga v = Viga410();
  v.d = 31.0;
  v.bf = 16.5;
  v.tf = 0.965;
  v.tw = 0.584;
  v.N = 0.0;
  v.M = 600000.0;
  return v;
}

Entradas Ligacao() {
  Entradas e;
  e.vigas[0] = Viga410();
  e.vigas[1] = Viga310();
  e.enrijecedores = true;
  e.dc = 25.4;
  e.tfc = 1.42;
  e.twc = 0.864;
  e.fyc = 3500.0;
  e.Rv = 1.5;
  e.fw = 4950.0;
  e.hen = 12.268;
  e.ten = 1.12;
  e.Rs = 1.5;
  e.fys = 2550.0;
  e.fus = 4080.0;
  e.bwEnrMesa = 0.8;
  e.bwEnrAlma = 0.6;
  return e;
}

// Beam flanges, by hand: F = M / (d − tf) = 800000 / 39.28 = 20366.6 kgf; T = F + N/2 = 22866.6;
// C = F − N/2 = 17866.6; Af = 1.12·14.0 = 15.68 cm²; Rt = 15.68·3500 / 1.10 = 49890.9 kgf.
TEST(Lvps, MesasDaVigaAMao) {
  const lvps::Viga v = Viga410();
  const ForcasMesas f = ForcasNasMesas(v);
  ExpectQuatroDigitos(f.F, 20366.6);
  ExpectQuatroDigitos(f.T, 22866.6);
  ExpectQuatroDigitos(f.C, 17866.6);
  const MesaTracionada m = VerificarMesaTracionada(v, f.T);
  ExpectQuatroDigitos(m.Af, 15.68);
  ExpectQuatroDigitos(m.Rt, 49890.9);
  EXPECT_TRUE(m.v.passou);
  ExpectQuatroDigitos(m.v.razao, 22866.6 / 49890.9);
}

// The design force of the friction check of a T stub's angle bolts (-1 without friction checks).
double AtritoTStub(double fubc) {
  lvpt::Entradas e;
  e.VSd = 15000.0;
  e.npc = 3.0;
  e.d1 = 2.0;
  e.fubc = fubc;
  e.opcoes.atrito = true;
  e.opcoes.Tb = 14500.0f;
  const std::optional<lvpt::Atrito> a = lvpt::VerificarAtrito(e);
  return a ? a->calculo.F : -1.0;
}

// The least value of a spacing input of the T stub's validation, bolts of 16 mm (angles) and
// 24 mm (T profiles).
double MinimoEspacamento(int entrada) {
  ValoresEntrada valores;
  valores.DefinirReal(10, 16.0f);
  valores.DefinirReal(44, 24.0f);
  for (const lvpt::RegraEspacamento& r : lvpt::RegrasEspacamento(valores)) {
    if (r.entrada == entrada) return r.minimo;
  }
  return -1.0;
}

// Every mend of the welded connection (and those of the T stub's calculation), each with a case whose value it changes: the mended value
// and the value the unmended formula gave.
TEST(Lvps, CorrecoesMudamOsValores) {
  struct Caso {
    std::string correcao;
    std::function<double()> valor;
    double corrigido;
    double original;
  };
  const Caso casos[] = {
      // 1: the axial force with its sign; a compressed beam loads its compression flange more.
      {"N de compressão na mesa comprimida", [] {
         lvps::Viga v = Viga410();
         v.N = -5000.0;
         return ForcasNasMesas(v).C;
       }, 22866.6, 17866.6},
      // 2: beam 2's moment over its own lever arm (d2 − tf2), not beam 1's.
      {"Tmax com o braço da viga 2", [] {
         Entradas e = Ligacao();
         e.duasVigas = true;
         e.vigas[0].M = 100000.0;
         return ForcasGovernantesDasVigas(e).Tmax;
       }, 19976.7, 15274.9},
      // 3: the need for stiffeners at the tension flange is that of the column's 5.7 checks (5.7.3
      // with k = tfc and ln = tf + 2·bwf = 3.52: 1.10·(5·1.42 + 3.52)·3500·0.864/1.10 = 32 114.9;
      // 5.7.2: 40 098.9), not (5·tfc + tf)·twc·fyc/1.10 = (7.10 + 1.12)·0.864·3500/1.10 = 22 597.5 with
      // ln = tf and no 1.10.
      {"Tr pela 5.7", [] {
         ValoresEntrada valores;
         Progresso progresso(valores);
         return *Calcular(Ligacao(), progresso).vigas[0].necessidadeTracionada->FRd;
       }, 32114.9, 22597.5},
      // 4: moment of inertia of the stiffener pair and the web strip about the web plane.
      {"I dos enrijecedores", [] { return MomentoInerciaEnrijecedores(12.268, 1.12, 0.864); }, 1530.56, 4318.83},
      // 5: the stiffener weld on the column flange with the typed leg (8 mm), not the stiffener's
      // thickness (11.2 mm).
      {"perna da solda do enrijecedor na mesa", [] {
         return VerificarSoldaEnrijecedorMesa(Ligacao(), {-100.0, 20000.0}).bw;
       }, 0.8, 1.12},
      {"perna da solda do enrijecedor na alma", [] { return VerificarSoldaEnrijecedorAlma(Ligacao(), 20000.0).bw; },
       0.6, 0.864},
      // 6: the stiffener welds carry the larger of Bd and Td, not Bd alone.
      {"força das soldas dos enrijecedores", [] {
         return VerificarSoldaEnrijecedorMesa(Ligacao(), {-100.0, 20000.0}).Fst;
       }, 20000.0, -100.0},
      // 7 (T stub, type 12): gT and Y, between the T-flange bolts (d2 = 24 mm), held to 3·d2, not to
      // three angle-bolt diameters (d1 = 16 mm).
      {"gT mínimo", [] { return MinimoEspacamento(51); }, 72.0, 48.0},
      {"Y mínimo", [] { return MinimoEspacamento(26); }, 72.0, 48.0},
      // 8 (T stub, type 12): the design force on one angle bolt is its own share, VSd/(2·npc) over the
      // bolts of both angles as in its shear check, not VSd/(1.96·npc) ...
      {"força de cálculo no parafuso da cantoneira", [] { return AtritoTStub(8250.0); }, 15000.0 / (2.0 * 3.0),
       15000.0 / (1.96 * 3.0)},
      // ... and the gate on high-strength bolts compares kgf/cm²: an A307 bolt (4150 kgf/cm²) has
      // no friction checks (-1 here), where the gate of 725 let it through.
      {"parafuso A307 sem atrito", [] { return AtritoTStub(4150.0); }, -1.0, 15000.0 / (1.96 * 3.0)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.correcao);
    const double valor = caso.valor();
    ExpectQuatroDigitos(valor, caso.corrigido);
    EXPECT_GT(std::fabs(valor - caso.original), 1e-3 * std::fabs(caso.original));
  }
}

// The beam web at the column face, Awv = (d − 2tf − 2Rv)·tw = (40.4 − 2.24 − 3.0)·0.699 =
// 24.5768 cm², yields or breaks, whichever is less (NBR 8800:2008, 6.5.5 a and b, with 5.2.2):
//   Rn = min(Awv·fy/1.10, Awv·fu/1.35), Rvd = min(0.6·Awv·fy/1.10, 0.6·Awv·fu/1.35)
//   fy 3500, fu 4600: Rn = 86018.9/1.10 = 78199.0 (rupture 83743.3); Rvd = 46919.4 (50246.0)
//   ASTM A36, 250 and 400 MPa = 2500 and 4000 kgf/cm²: Rn = 55856.5 (558.6 kN), where the
//     rupture alone gave 72820.3 (728.2 kN), 30 % too high; Rvd = 33513.9 (43692.2)
//   fy 4500, fu 5200 (fu/fy below 1.35/1.10): the rupture governs, Rn = 94666.3 (yielding
//     100541.6), Rvd = 56799.8 (60325.0)
TEST(Lvps, AlmaDaVigaEscoaOuRompe) {
  struct Caso {
    std::string aco;
    double fy, fu;
    double Rn, Rvd;            // by hand, the smaller limit
    double RnRuptura, RvdRuptura;  // the rupture limit alone
  };
  const Caso casos[] = {
      {"fy 3500, fu 4600", 3500.0, 4600.0, 78199.0, 46919.4, 83743.3, 50246.0},
      {"ASTM A36", KgfPorCm2(250.0f), KgfPorCm2(400.0f), 55856.5, 33513.9, 72820.3, 43692.2},
      {"fy 4500, fu 5200", 4500.0, 5200.0, 94666.3, 56799.8, 94666.3, 56799.8},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.aco);
    lvps::Viga v = Viga410();
    v.fy = caso.fy;
    v.fu = caso.fu;
    const AlmaNormal normal = VerificarAlmaNormal(v, 1.5, ForcasNasMesas(v));
    ExpectQuatroDigitos(normal.Awv, 24.5768);
    ExpectQuatroDigitos(normal.Rn, caso.Rn);
    ExpectQuatroDigitos(VerificarAlmaCortante(v, 1.5).Rvd, caso.Rvd);
    // A web force between the two limits: the rupture alone passed it, the yielding fails it.
    v.V = 0.5 * (caso.Rvd + caso.RvdRuptura);
    EXPECT_EQ(VerificarAlmaCortante(v, 1.5).v.passou, caso.Rvd == caso.RvdRuptura);
  }
}

TEST(Lvps, ForcasDaAlmaDaColunaEDasSoldas) {
  Entradas e = Ligacao();
  // One beam: the larger flange force, whatever the sign of N.
  for (double N : {5000.0, -5000.0}) {
    e.vigas[0].N = N;
    ExpectQuatroDigitos(ForcaCortanteAlmaColuna(e), 22866.6);
    EXPECT_DOUBLE_EQ(ForcaSoldaMesas(e), ForcaCortanteAlmaColuna(e));
  }
  EXPECT_EQ(CortanteNoPainel(e).leitura, LeituraPainel::UmaViga);
  // Unbalanced: the flange forces of both beams add up with half of each axial force,
  // 20 366.6 + 600 000/30.035 + 5000/2 + 4000/2 = 20 366.6 + 19 976.7 + 4500 (the larger flange force of
  // each beam, as before).
  e.duasVigas = true;
  e.vigas[1].M = 600000.0;
  e.vigas[1].N = -4000.0;
  ExpectQuatroDigitos(ForcaCortanteAlmaColuna(e), 22866.6 + 19976.7 + 2000.0);
}

// The column web panel's kv (NBR 8800:2008, 5.4.3.1.1): a column 31 × 0.5 flanges, web 0.5 (h = 30, λ = 60),
// fy = 3450, beam 410 at M = 1 000 000: Fv = 1 000 000/39.28 + 2500 = 27 958.2, Vpl = 0.6·15·3450 = 31 050.
//   With stiffeners the panel is a = 39.28 long: kv = 5 + 5/(39.28/30)² = 7.9166, λp = 74.519 > λ,
//   VRd = 31 050/1.10 = 28 227.3, ratio 0.99047.
//   Without them kv = 5.0, λp = 59.222 < λ: VRd = (59.222/60)·28 227.3 = 27 861.3, ratio 1.00348, refused
//   (it passed at 0.99047 when the bare web took the stiffened panel's kv).
TEST(Lvps, KvDoPainelSegueOsEnrijecedores) {
  Entradas e = Ligacao();
  e.dc = 31.0;
  e.tfc = 0.5;
  e.twc = 0.5;
  e.fyc = 3450.0;
  e.vigas[0].M = 1000000.0;
  struct Caso {
    bool enrijecedores;
    double kv, VRd, razao;
    bool passou;
  } casos[] = {{true, 7.91655, 28227.3, 0.99047, true}, {false, 5.0, 27861.3, 1.00348, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.enrijecedores);
    e.enrijecedores = c.enrijecedores;
    const CortanteAlmaColuna v = VerificarCortanteAlmaColuna(e, e.vigas[0], CortanteNoPainel(e));
    EXPECT_NEAR(v.kv, c.kv, 1e-4);
    ExpectQuatroDigitos(v.VRd, c.VRd);
    ExpectQuatroDigitos(v.v.razao, c.razao);
    EXPECT_EQ(v.v.passou, c.passou);
  }
}

// The panel of a column between two beams (NBR 8800:2008, 5.7.7): MSd1 = 8000 and MSd2 = 8000 kgf·m,
// F1 = 800 000/39.28 = 20 366.6, F2 = 800 000/30.035 = 26 635.6, |N1|/2 + |N2|/2 = 2500.
//   Moments adding on the panel (MSd2 typed positive, or the sense not given): Fv = 20 366.6 + 26 635.6
//   + 2500 = 49 502.2; VRd = 0.6·(25.4 − 2.84)·0.864·3500/1.10 = 37 211.7 (λ = 26.1 ≤ λp), ratio 1.3303:
//   refused, where equal moments were taken as balancing, Fv = 0 and 0 %.
//   Moments opposing (MSd2 typed negative): Fv = |20 366.6 − 26 635.6| + 2500 = 8769.0, ratio 0.23566.
// Neither reading jumps: MSd2 0.1 % larger adds 26.6 kgf to Fv, 0.00072 to either usage (under 0.1 %
// of it, in points of usage).
TEST(Lvps, PainelSegueOSentidoDosMomentos) {
  Entradas e = Ligacao();
  e.duasVigas = true;
  e.vigas[1].M = e.vigas[0].M;
  struct Caso {
    bool opostos;
    LeituraPainel leitura;
    double Fv, razao;
  } casos[] = {{false, LeituraPainel::Somam, 49502.2, 1.3303}, {true, LeituraPainel::Opoem, 8769.0, 0.23566}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opostos);
    e.momentosOpostos = c.opostos;
    const CortantePainel p = CortanteNoPainel(e);
    EXPECT_EQ(p.leitura, c.leitura);
    ExpectQuatroDigitos(p.Fv, c.Fv);
    const CortanteAlmaColuna v = VerificarCortanteAlmaColuna(e, e.vigas[0], p);
    ExpectQuatroDigitos(v.v.razao, c.razao);
    Entradas mais = e;
    mais.vigas[1].M *= 1.001;
    const double outra = VerificarCortanteAlmaColuna(mais, mais.vigas[0], CortanteNoPainel(mais)).v.razao;
    EXPECT_NEAR(std::fabs(outra - v.v.razao), 26.6356 / 37211.7, 1e-5);
    EXPECT_LT(std::fabs(outra - v.v.razao), 1e-3 * std::max(1.0, v.v.razao));
  }
}

// MSd2 typed negative gives the sense; the beam's own checks take its magnitude.
TEST(Lvps, MSd2NegativoDaOSentido) {
  ValoresEntrada valores;
  valores.DefinirReal(9, -8000.0f);  // kN·cm
  const Entradas e = LerEntradas(valores, {}, true, false, Unidades{"kN", "cm"});
  EXPECT_TRUE(e.momentosOpostos);
  EXPECT_GT(e.vigas[1].M, 0.0);
  valores.DefinirReal(9, 8000.0f);
  EXPECT_FALSE(LerEntradas(valores, {}, true, false, Unidades{"kN", "cm"}).momentosOpostos);
}

// NBR 8800:2008, 6.2.5, Tabela 8: an A572-50 beam (fy 3450) welded to an A36 column (fy 2500) with
// E90 (fw 6322). Flange fillets of 12 mm on 2·14 cm: Asolda = 2·14·1.2/√2 = 23.76 cm². The beam's
// The flange fillets run around the flange less the web and the copes beside it:
// Lsolda = 2·14.0 − 0.699 − 2·1.5 = 24.301 cm, Asolda = 24.301·1.2/√2 = 20.620 cm² (2·bf alone
// gave 23.76). The column's base metal 0.6·√2·20.620·2500/1.10 = 39 765 kgf governs: Fsmax 60 000
// fails at 1.509. The stiffener welds take the weaker of the stiffener (2550) and the column.
// A column of the beam's steel: 0.6·√2·20.620·3450/1.10 = 54 876 below the weld metal's
// 0.6·20.620·6322/1.35 = 57 938, ratio 1.093, refused, where 2·bf passed it at 0.949; without the
// copes Lsolda = 27.301 and the ratio is 0.9732.
TEST(Lvps, SoldasPeloMetalBaseMaisFraco) {
  Entradas e = Ligacao();
  lvps::Viga& v = e.vigas[0];
  v.fy = 3450.0;
  e.fyc = 2500.0;
  e.fw = 6322.0;
  const SoldaMesas m = VerificarSoldaMesas(e, v, 60000.0);
  ExpectQuatroDigitos(m.Lsolda, 24.301);
  ExpectQuatroDigitos(m.Asolda, 20.620);
  ExpectQuatroDigitos(m.Rw1, 39765.3);
  ExpectQuatroDigitos(m.v.razao, 1.5089);
  EXPECT_FALSE(m.v.passou);
  ExpectQuatroDigitos(VerificarSoldaAlma(e, v, 60000.0).r.Rw1, 1928.5);  // √2·0.6·2500/1.10
  ExpectQuatroDigitos(VerificarSoldaEnrijecedorAlma(e, 20000.0).r.Rw1, 1928.5);
  e.fyc = 3450.0;
  const struct {
    double Rv, Lsolda, razao;
    bool passa;
  } casos[] = {{1.5, 24.301, 1.0934, false}, {0.0, 27.301, 0.9732, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Rv);
    e.Rv = c.Rv;
    const SoldaMesas s = VerificarSoldaMesas(e, v, 60000.0);
    ExpectQuatroDigitos(s.Lsolda, c.Lsolda);
    ExpectQuatroDigitos(s.v.razao, c.razao);
    EXPECT_EQ(s.v.passou, c.passa);
  }
}

// NBR 8800:2008, 6.2.6.2, Tabela 10: a 3 mm fillet on a 9 mm beam web and the 14.2 mm column
// flange is below the 5 mm minimum of the thinner part (over 6.35 to 12.5 mm), though its stress
// passes; 5 mm is within. The stiffener welds: 8 mm on the 11.2 mm stiffener and 6 mm on it and the
// 8.64 mm web, both at least 5 mm.
TEST(Lvps, PernasDasSoldasPelaTabela10) {
  Entradas e = Ligacao();
  lvps::Viga& v = e.vigas[0];
  v.tw = 0.9, v.bww = 0.3;
  std::vector<checks::PernaFilete> p = PernasFilete(e, v, true);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[0].limites.passa);   // 12 mm on the 11.2 mm flange
  EXPECT_FALSE(p[1].limites.passaMin);
  EXPECT_FLOAT_EQ(p[1].limites.dwMin, 0.5f);
  EXPECT_TRUE(p[2].limites.passa);
  EXPECT_TRUE(p[3].limites.passa);
  EXPECT_TRUE(VerificarSoldaAlma(e, v, 5000.0).v.passou);
  v.bww = 0.5;
  EXPECT_TRUE(PernasFilete(e, v, true)[1].limites.passa);
  EXPECT_EQ(PernasFilete(e, v, false).size(), 2u);
}

TEST(Lvps, FaixasDeEsbeltez) {
  // The compression flange between λp and λr: Qs below 1 and the ratio above the unreduced one.
  lvps::Viga v = Viga410();
  v.bf = 40.0;
  const MesaComprimida m = VerificarMesaComprimida(v, 17866.6);
  EXPECT_EQ(m.faixa, 2);
  EXPECT_LT(m.Qs, 1.0);
  EXPECT_GT(m.v.razao, 17866.6 / (m.Af * v.fy / 1.10));

  // A welded beam, NBR 8800:2008, Anexo F, F.2 c) (bf = 30, tf = 0.8, d = 50, tw = 0.4, fy = 3450):
  //   λ = 18.75, kc = 4/√(48.4/0.4) = 0.36364, λp = 9.292, λr = 16.987, Qs = 0.90·E·kc/(fy·λ²) = 0.53966
  //   C = 48 000 against Rc = 0.53966·24·3450/1.10 = 40 621.5: ratio 1.1816. The rolled limits
  //   (Qs = 1.415 − 0.74·18.75·√(3450/2 000 000) = 0.83873, Rc = 63 133) passed it at 0.7603.
  lvps::Viga soldada = Viga410();
  soldada.d = 50.0;
  soldada.bf = 30.0;
  soldada.tf = 0.8;
  soldada.tw = 0.4;
  soldada.fy = 3450.0;
  EXPECT_NEAR(VerificarMesaComprimida(soldada, 48000.0).v.razao, 0.7603, 1e-4);
  soldada.soldada = true;
  const MesaComprimida ms = VerificarMesaComprimida(soldada, 48000.0);
  EXPECT_NEAR(ms.kc, 0.36364, 1e-5);
  EXPECT_NEAR(ms.lambdaR, 16.987, 1e-3);
  EXPECT_EQ(ms.faixa, 3);
  EXPECT_NEAR(ms.Rc, 40621.5, 0.5);
  EXPECT_NEAR(ms.v.razao, 1.1816, 1e-4);
  EXPECT_FALSE(ms.v.passou);

  // kv: a/h = 3 exactly keeps 5 + 5/9; just above, 5.
  EXPECT_DOUBLE_EQ(checks::nbr8800::CoeficienteKv(3.0 * 20.0, 20.0, 1.0), 5.0 + 5.0 / 9.0);
  EXPECT_DOUBLE_EQ(checks::nbr8800::CoeficienteKv(3.0001 * 20.0, 20.0, 1.0), 5.0);

  // The stiffener column: the form's curve, never above χ of NBR 8800:2008, 5.3.3. At λ0 = 0.2 the curve
  // keeps 1.0 where 0.658^0.04 = 0.98340 (a pair at Bd = 0.99·Ae·fys/1.10 passed and is refused at
  // 1.0067); at 0.22 the curve's 0.96440 is below the clause's 0.97995 and stays; at 0.5, 0.81882
  // against 0.90065.
  ExpectQuatroDigitos(FatorReducao(0.2), 0.983397);
  ExpectQuatroDigitos(FatorReducao(0.22), 0.964397);
  ExpectQuatroDigitos(FatorReducao(0.5), 0.818823);
  EXPECT_LT(FatorReducao(0.2001), FatorReducao(0.2));
}

// The need for stiffeners at each flange follows the column's 5.7 checks of that flange (fyc = 3500,
// k = tfc = 1.42, ln = 3.52; 5.7.3 FRd = 32 114.9, 5.7.2 40 098.9, 5.7.4 57 520.8):
//   M = 8000 kgf·m: T = 22 866.6, C = 17 866.6 pass every 5.7 check: no stiffener at either flange
//     (the form's Tr = (5·1.42 + 1.12)·0.864·3500/1.10 = 22 597.5 asked for them at the tension flange).
//   M = 12 000 kgf·m: T = 33 049.9 > 32 114.9: stiffeners at the tension flange, Td = 935.0;
//     As = 2·12.268·1.12 = 27.480, Asn = 2·1.12·(12.268 − 1.5) = 24.120; Rt = min(27.480·2550/1.10,
//     24.120·4080/1.35) = 63 704.7, ratio 0.01468. C = 28 049.9 passes: no compression stiffener check.
//   M = 12 000 kgf·m, N = −10 000: C = 35 549.9 > 32 114.9, Bd = 3435.0; T = 25 549.9 passes: no
//     tension stiffener check (its Td = T − Tr < 0 printed a negative usage before).
TEST(Lvps, EnrijecedoresPelasVerificacoesDaColuna) {
  Entradas e = Ligacao();
  ValoresEntrada valores;
  Progresso progresso(valores);
  Resultado r = Calcular(e, progresso);
  ASSERT_EQ(r.vigas.size(), 1u);
  ASSERT_TRUE(r.vigas[0].necessidadeTracionada && r.vigas[0].necessidadeComprimida);
  EXPECT_FALSE(r.vigas[0].necessidadeTracionada->necessario);
  EXPECT_FALSE(r.vigas[0].necessidadeComprimida->necessario);
  EXPECT_FALSE(r.vigas[0].enrijecedores);
  EXPECT_EQ(r.palavraEnrijecedores, 6);

  e.vigas[0].M = 1200000.0;
  r = Calcular(e, progresso);
  EXPECT_TRUE(r.vigas[0].necessidadeTracionada->necessario);
  EXPECT_FALSE(r.vigas[0].necessidadeComprimida->necessario);
  ASSERT_TRUE(r.vigas[0].enrijecedores);
  const Enrijecedores& s = *r.vigas[0].enrijecedores;
  EXPECT_FALSE(s.forcas.Bd);
  ExpectQuatroDigitos(*s.forcas.Td, 935.0);
  EXPECT_FALSE(s.compressao);
  EXPECT_FALSE(s.flambagem);
  ASSERT_TRUE(s.tracao);
  ExpectQuatroDigitos(s.tracao->R, 63704.4);
  ExpectQuatroDigitos(s.tracao->v.razao, 0.01468);
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kSoldaEnrijecedorAlma);
  // The stiffeners take the column's excess: the 5.7 checks pass through them.
  EXPECT_TRUE(r.coluna.almaTracionada->enrijecida);

  e.vigas[0].N = -10000.0;
  r = Calcular(e, progresso);
  EXPECT_TRUE(r.vigas[0].necessidadeComprimida->necessario);
  EXPECT_FALSE(r.vigas[0].necessidadeTracionada->necessario);
  ASSERT_TRUE(r.vigas[0].enrijecedores);
  const Enrijecedores& c = *r.vigas[0].enrijecedores;
  ExpectQuatroDigitos(*c.forcas.Bd, 3435.0);
  EXPECT_FALSE(c.forcas.Td);
  EXPECT_TRUE(c.compressao && c.flambagem);
  EXPECT_FALSE(c.tracao);
  for (const Verificacao* v : {&c.compressao->v, &c.flambagem->v}) EXPECT_GT(v->razao, 0.0);

  // Without stiffeners nothing of them is computed and the progress codes skip 301 to 404.
  e.enrijecedores = false;
  r = Calcular(e, progresso);
  EXPECT_FALSE(r.vigas[0].necessidadeComprimida);
  EXPECT_EQ(r.palavraEnrijecedores, 0);
  EXPECT_EQ(progresso.Codigo(), progresso::kSoldaAlma);
}

// Every usage of a verification, in no particular order.
std::vector<double> Usos(const Resultado& r) {
  std::vector<double> u;
  auto coluna = [&u](const std::optional<checks::forcas::ForcaContraResistencia>& f) {
    if (f && f->v.razao) u.push_back(*f->v.razao);
  };
  const checks::forcas::VerificacaoColuna& c = r.coluna;
  for (const auto* f : {&c.mesaTracionada, &c.almaTracionada, &c.almaComprimida, &c.almaEnrugamento, &c.almaFlambagem})
    coluna(*f);
  if (c.painelForca.v.razao) u.push_back(*c.painelForca.v.razao);
  for (const PassoViga& p : r.vigas) {
    for (const Verificacao* v : {&p.mesaTracionada.v, &p.mesaComprimida.v, &p.almaNormal.v, &p.almaCortante.v,
                                 &p.cortanteAlmaColuna.v, &p.soldaMesas.v, &p.soldaAlma.v})
      u.push_back(v->razao);
    if (!p.enrijecedores) continue;
    const Enrijecedores& s = *p.enrijecedores;
    if (s.compressao) u.push_back(s.compressao->v.razao);
    if (s.flambagem) u.push_back(s.flambagem->v.razao);
    if (s.tracao) u.push_back(s.tracao->v.razao);
    u.push_back(s.soldaMesa.v.razao);
    u.push_back(s.soldaAlma.v.razao);
  }
  std::sort(u.begin(), u.end());
  return u;
}

// Two beams swapped, with and without stiffeners and with either sense of the moments, give the same
// usages; none of them negative.
TEST(Lvps, VigasEspelhadasDaoOsMesmosUsos) {
  for (bool enrijecedores : {false, true}) {
    for (bool opostos : {false, true}) {
      SCOPED_TRACE(std::to_string(enrijecedores) + " " + std::to_string(opostos));
      Entradas e = Ligacao();
      e.duasVigas = true;
      e.enrijecedores = enrijecedores;
      e.momentosOpostos = opostos;
      e.vigas[0].M = 1200000.0;
      e.vigas[1].N = -3000.0;
      e.vigas[1].bwf = 1.0;
      Entradas espelho = e;
      std::swap(espelho.vigas[0], espelho.vigas[1]);
      ValoresEntrada valores;
      Progresso progresso(valores);
      const std::vector<double> a = Usos(Calcular(e, progresso));
      const std::vector<double> b = Usos(Calcular(espelho, progresso));
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-9 * std::max(1.0, a[i])) << i;
        EXPECT_GE(a[i], 0.0) << i;
      }
    }
  }
}

// The column without stiffeners, which the connection never checked (its need for stiffeners is
// looked at only with CB_ENR), by NBR 8800:2008, 5.7 (fyc = 3500; no designation: k = tfc = 1.42; the
// flange welded with fillets of 1.2: ln = tf + 2·bwf = 1.12 + 2.4 = 3.52):
//   M = 12000 kgf·m: F = 1 200 000/39.28 = 30 549.9; T = 33 049.9; C = 28 049.9.
//   5.7.3 FRd = 1.10·(5·1.42 + 3.52)·3500·0.864/1.10 = 32 114.9: T/FRd = 1.0291 fails; C/FRd = 0.8734.
//   5.7.2 FRd = 6.25·1.42²·3500/1.10 = 40 098.9, ratio 0.8242.
//   5.7.4 FRd = 0.66·0.864²·[1 + 3·(3.52/25.4)·0.474611]·107 259.6/1.10 = 57 520.8, ratio 0.4876.
//   5.7.7.1 FRd = VRd = 0.60·25.4·0.864·3500/1.10 = 41 896.1 (λ = 26.11 ≤ 58.80), Fv = T: ratio 0.7889.
// Every check of the connection's own passes. The control, M = 11500 kgf·m: T = 31 777.0, 0.9895.
TEST(Lvps, AColunaSemEnrijecedoresPelaNorma) {
  Entradas e = Ligacao();
  e.enrijecedores = false;
  e.vigas[0].M = 1200000.0;
  ValoresEntrada valores;
  Progresso progresso(valores);
  Resultado r = Calcular(e, progresso);
  const PassoViga& p = r.vigas[0];
  for (bool passou : {p.mesaTracionada.v.passou, p.mesaComprimida.v.passou, p.almaNormal.v.passou,
                      p.almaCortante.v.passou, p.cortanteAlmaColuna.v.passou, p.soldaMesas.v.passou,
                      p.soldaAlma.v.passou}) {
    EXPECT_TRUE(passou);
  }
  const checks::forcas::VerificacaoColuna& c = r.coluna;
  EXPECT_EQ(c.k.origem, checks::forcas::OrigemK::EspessuraMesa);
  EXPECT_EQ(c.ln.origem, checks::forcas::OrigemLn::MesaSoldada);
  ExpectQuatroDigitos(c.ln.ln, 3.52);
  ExpectQuatroDigitos(c.almaTracionada->FRd, 32114.9);
  ExpectQuatroDigitos(c.almaTracionada->v.razao.value(), 1.0291);
  ExpectQuatroDigitos(c.almaComprimida->v.razao.value(), 0.8734);
  ExpectQuatroDigitos(c.mesaTracionada->v.razao.value(), 0.8242);
  ExpectQuatroDigitos(c.almaEnrugamento->FRd, 57520.8);
  ExpectQuatroDigitos(c.painelForca.v.razao.value(), 0.7889);
  EXPECT_FALSE(c.almaFlambagem);  // one beam
  EXPECT_FALSE(c.painel.NSd);     // no column axial force on the form
  EXPECT_TRUE(c.Falhou());

  e.vigas[0].M = 1150000.0;
  r = Calcular(e, progresso);
  ExpectQuatroDigitos(r.coluna.almaTracionada->v.razao.value(), 0.9895);
  EXPECT_FALSE(r.coluna.Falhou());
}

// A stiffener weld without a leg ends the calculation with a division by zero at its code (the
// tension flange needing the stiffeners, M = 12 000 kgf·m).
TEST(Lvps, SoldaDeEnrijecedorSemPernaFalhaNoSeuCodigo) {
  Entradas e = Ligacao();
  e.vigas[0].M = 1200000.0;
  e.bwEnrMesa = 0.0;
  if (!test::EsperarDivisaoPorZero([&e](Progresso& p) { Calcular(e, p); }, progresso::kSoldaEnrijecedorMesa))
    GTEST_SKIP() << "no floating-point traps in this run";
}

}  // namespace
}  // namespace pelvarn::beam_column::lvps
