// The angle-splice calculation (type 33): hand calculations of a rolled and a cold-formed
// fixture, the choice of the variant, and the mended rules: the long grip as a penalty on the
// force per bolt, the slip checks at the design and the characteristic force, bearing and block
// shear of the angle without the number of plates, the factor 2 of two legs on both block-shear
// pairs, the angle's holes in its net area, the holes of every plate in the plates' net sections,
// the connection length and Ct that fail without a division, γ of the cold-formed bolts by their
// strength, one angle of two in the profile check.
//
// Rolled, emcc_LLM_dupla_tala (kgf, cm): L76X76X6.4, b = 7.62, t = 0.635; Nsd = 15000; 3 bolts of
// 1.6 per leg, s = 4.8, eh = ev = 2.4, tt = 0.8, double plates.
//   Joint (3 − 1)·4.8 = 9.6 cm; grip 0.635 + 0.8 = 1.435 < 5·1.6: Fp = 7500/3 = 2500 kgf.
//   Shear, two planes, thread: 2·0.4·2.0106·8250/1.35 = 9830 kgf; ratio 0.2543.
//   Bearing at the edge: lc = 2.4 − 1.75/2 = 1.525; Rd = 1.5·1.525·0.635·4000/1.35 = 4304 kgf (the
//   angle, one thickness, whatever the plates); ratio 0.5809.
//   Block: g = 4.4, Agv = (9.6 + 2.2)·0.635 = 7.493, Agt = 3.22·0.635 = 2.045; holes of 1.6 + 0.35
//   (NBR 8800:2008, 5.2.4.1): Anv = 7.493 − 2.5·1.95·0.635 = 4.397, Ant = 2.045 − 0.975·0.635 =
//   1.426; fu·Ant = 5703 < 0.6·fu·Anv = 10554: the pair min((0.6·2500·4.397 + 2500·2.045)/1.35,
//   (0.6·4000·4.397 + 4000·1.426)/1.35) = min(8673, 12042) = 8673; 6.5.6 with Cts = 1.0:
//   min(0.6·4000·4.397 + 4000·1.426, 0.6·2500·7.493 + 4000·1.426)/1.35 = min(16257, 16943)/1.35 =
//   12042. The smaller, two legs: Rd = 17345 kgf against Nd = 15000; ratio 0.8648.
//
// Cold-formed, emcc_L: L 50 x 3, b = 5, t = 0.3, Ag = 2.91; Nsd = 5000; 3 bolts of 1.25, s = 3.75,
// ev = eh = 1.875, tt = 0.6.
//   Fp = 2500/3 = 833.3 kgf; hole 1.40; tear-out between holes e = 3.75 − 0.70 = 3.05,
//   R = 0.6·3.05·4000/1.35 = 5422 kgf.
//   Bolt shear, thread, fub > 4150: 0.45·1.2272·8250/1.55 = 2939 kgf.
//   Profile: ec = (25 + 1.5 − 0.09)/(2·(10 − 0.3)) = 1.361; Lc = 7.5; Ct = 1 − 1.2·1.361/7.5 = 0.7822;
//   An = 0.9·(2.91 − 2·1.40·0.3) = 1.863; the angle carries the whole force to its outer row of
//   holes: NP = 5000; NtRd = 0.7822·1.863·4000/1.35 = 4318 kgf (yielding 6614); ratio 1.158 (its
//   share of the gross areas, 2.91/7.41·5000 = 1964, passed it at 0.4548).

#include <gtest/gtest.h>

#include <utility>

#include "connections/splice_angle/Emcc.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_angle::emcc {
namespace {

using teste::ExpectQuatroDigitos;

Entradas Rolled(Variante v) {
  Entradas e;
  e.Nsd = 15000;
  e.fub = 8250;
  e.d = 1.6f;
  e.n = 3;
  e.s = e.gh = 4.8f;
  e.eh = e.ev = e.e2 = 2.4f;
  e.g2 = 4 * 0.635f + 15.24f + 4.8f;
  e.tt = 0.8f;
  e.b = 7.62f;
  e.bmm = 76.2f;
  e.t = 0.635f;
  e.Ag = v == Variante::LLM ? 9.29f : 18.6f;
  e.fyc = e.fyt = 2500;
  e.fuc = e.fut = 4000;
  e.opcoes.variante = v;
  e.opcoes.rosca = true;
  e.opcoes.parafuso = "ASTM A325";
  return e;
}

Entradas Formed(Variante v) {
  Entradas e = Rolled(v);
  e.Nsd = 5000;
  e.d = 1.25f;
  e.s = e.gh = 3.75f;
  e.eh = e.ev = e.e2 = 1.875f;
  e.g2 = 14.95f;
  e.tt = 0.6f;
  e.b = 5.0f;
  e.bmm = 50.0f;
  e.t = 0.3f;
  e.Ag = v == Variante::L ? 2.91f : 5.82f;
  return e;
}

class EmccTest : public ::testing::Test {
 protected:
  ValoresEntrada valores;
  checks::ProgressoCalculo progresso{valores};
};

TEST(Emcc, VarianteDoPerfil) {
  struct Caso {
    bool laminado;
    int secao;
    Variante v;
  } casos[] = {{true, 13, Variante::LLM},  {true, 14, Variante::DoisLLM}, {true, 15, Variante::LLLM},
               {true, 255, Variante::LLLM}, {false, 3, Variante::L},      {false, 4, Variante::DoisL},
               {false, 5, Variante::LL},    {false, 255, Variante::LL}};
  for (const Caso& c : casos) EXPECT_EQ(EscolherVariante(c.laminado, c.secao), c.v) << c.secao;
}

TEST_F(EmccTest, CalculoManualLaminado) {
  Entradas e = Rolled(Variante::LLM);
  e.opcoes.duplaTala = true;
  const Laminado r = CalcularLaminado(e, progresso);
  ExpectQuatroDigitos(r.laterais.Fp, 2500.0, "Fp");
  ExpectQuatroDigitos(r.laterais.corte.FvRd, 9830.0, "FvRd");
  ExpectQuatroDigitos(r.laterais.borda.Rd, 4304.0, "Rd borda");
  ExpectQuatroDigitos(*r.laterais.borda.v.razao, 0.5809, "Fp / Rd");
  EXPECT_FALSE(r.laterais.bloco.primeiroPar);
  ExpectQuatroDigitos(r.laterais.bloco.RdPar, 17340.0, "Rd do par");
  ExpectQuatroDigitos(r.laterais.bloco.FrRd, 24080.0, "Fr,Rd");
  ExpectQuatroDigitos(r.laterais.bloco.Rd, 17340.0, "Rd bloco");
  ExpectQuatroDigitos(*r.laterais.bloco.v.razao, 0.8648, "Nd / Rd");
}

// NBR 8800:2008, 6.3.3.2: a common bolt shears at 0.4·Ab·fub/γa2 in any situation. The LLM splice
// with double plates (two shear planes), db 16 mm, Ab = 2.010619 cm², the thread out of the plane:
// ASTM A325 (8250 kgf/cm²) 2·0.5·2.010619·8250/1.35 = 12287 kgf; ASTM A307 (4232 kgf/cm²)
// 2·0.4·2.010619·4232/1.35 = 5042 kgf, thread in the plane or not (0.5 gave 6303 kgf before).
TEST_F(EmccTest, ParafusoComumCisalhaAQuatroDecimos) {
  struct Caso {
    const char* parafuso;
    float fub;
    bool rosca;
    double FvRd;
  } casos[] = {{"ASTM A325", 8250.0f, false, 12287.0},
               {"ASTM A307", 4232.0f, false, 5042.0},
               {"ASTM A307", 4232.0f, true, 5042.0}};
  for (const Caso& c : casos) {
    Entradas e = Rolled(Variante::LLM);
    e.opcoes.duplaTala = true;
    e.opcoes.parafuso = c.parafuso;
    e.opcoes.rosca = c.rosca;
    e.fub = c.fub;
    ExpectQuatroDigitos(CalcularLaminado(e, progresso).laterais.corte.FvRd, c.FvRd, c.parafuso);
  }
}

// Every connected part in bearing (NBR 8800:2008, 6.3.3.3): one plate of 3 mm on the 6.35 mm leg.
// At the edge lc = 2.4 − 1.75/2 = 1.525: the angle 4304 kgf (0.581, all the check saw before); the
// plate 1.5·1.525·0.3·4000 / 1.35 = 2033 kgf against Fp = 2500: 1.23, it fails. Double plates bear
// together, PC + 1 − 1 leg = 2 of them.
TEST_F(EmccTest, PressaoDeContatoNasTalas) {
  Entradas e = Rolled(Variante::LLM);
  e.tt = 0.3f;
  const Laminado r = CalcularLaminado(e, progresso);
  ExpectQuatroDigitos(r.laterais.Fp, 2500.0, "Fp");
  EXPECT_TRUE(r.laterais.borda.v.passa);
  ExpectQuatroDigitos(r.laterais.bordaTalas.Rd, 2033.0, "talas");
  EXPECT_FALSE(r.laterais.bordaTalas.v.passa);
  e.opcoes.duplaTala = true;
  EXPECT_FLOAT_EQ(CalcularLaminado(e, progresso).laterais.tTalas, 0.6f);
}

// The plates' net sections deduct a hole for each line of bolts of every plate they cross (NBR
// 8800:2008, 5.2.4.1), in the shear and the tension of the plates (5.2.2 b, 6.5.5 b). On the rolled
// fixture: Atl = 2·2.4·0.8 = 3.84, Aw = (2·2.4 + 22.58)·0.8 = 21.904; a hole (1.6 + 0.35)·0.8 = 1.56.
//   LLM: one leg plate, A = 3.84, An = 3.84 − 1.56 = 2.28; doubled A = 7.68, An = 7.68 − 2·1.56 = 4.56.
//   LLLM, the leg plates of both legs: A = 7.68, An = 4.56; doubled (cbx_tm) A = 15.36, An = 15.36 −
//   4·1.56 = 9.12. The joining plate, two lines: A = 21.904, An = 21.904 − 3.12 = 18.784; doubled
//   (cbx_dt) A = 43.808, An = 43.808 − 4·1.56 = 37.568.
//   2LLM: one leg plate and one joining plate whatever cbx_dt: 2.28 and 18.784.
// The net shear areas are the same sections (LLM: the plates of one leg, with the leg's Nsd/2).
TEST_F(EmccTest, FurosDeCadaTalaNaSecaoLiquida) {
  struct Caso {
    Variante v;
    bool dt, tm;
    double Aabas, AnAbas;    // tension of the leg plates, and the net shear of the lateral group
    double Auniao, AnUniao;  // tension of the joining plates, and the net shear of the upper group; 0 for none
  } casos[] = {{Variante::LLM, false, false, 3.84, 2.28, 0, 0},
               {Variante::LLM, true, false, 7.68, 4.56, 0, 0},
               {Variante::LLLM, false, false, 7.68, 4.56, 21.904, 18.784},
               {Variante::LLLM, false, true, 15.36, 9.12, 21.904, 18.784},
               {Variante::LLLM, true, false, 7.68, 4.56, 43.808, 37.568},
               {Variante::DoisLLM, false, false, 3.84, 2.28, 21.904, 18.784},
               {Variante::DoisLLM, true, false, 3.84, 2.28, 21.904, 18.784}};
  for (const Caso& c : casos) {
    Entradas e = Rolled(c.v);
    e.opcoes.duplaTala = c.dt;
    e.opcoes.duplaTalaMesas = c.tm;
    const Laminado r = CalcularLaminado(e, progresso);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.v) << " dt " << c.dt << " tm " << c.tm);
    ExpectQuatroDigitos(r.talasAbas.A, c.Aabas, "A das talas das abas");
    ExpectQuatroDigitos(r.talasAbas.An, c.AnAbas, "An das talas das abas");
    ExpectQuatroDigitos(r.talasLaterais.Avn, c.AnAbas, "Avn das talas laterais");
    ASSERT_EQ(r.talaUniao.has_value(), c.Auniao > 0);
    if (r.talaUniao) {
      ExpectQuatroDigitos(r.talaUniao->A, c.Auniao, "A da tala de união");
      ExpectQuatroDigitos(r.talaUniao->An, c.AnUniao, "An da tala de união");
    }
    if (r.talasSuperiores) ExpectQuatroDigitos(r.talasSuperiores->Avn, c.AnUniao, "Avn das talas superiores");
  }
}

// The double-plated LLM of the batch fixture (Nsd = 15000): across the joint the plates of the two
// legs carry the whole force, those of one leg N = 7.68/(2·7.68)·15000 = 7500 kgf (the share of the
// gross areas with the angle's, 7.68/(2·7.68 + 9.29)·15000 = 4673, left 5654 kgf to the angle, which
// has ended there); rupture 4.56·4000/1.35 = 13510 kgf < yielding 7.68·2500/1.10 = 17450: NtRd =
// 13510, ratio 0.5551 (with one hole 6.12·4000/1.35 = 18130 and NtRd the yielding 17450). Net shear
// of one leg's plates 7500/4.56 = 1645 against 0.6·4000/1.35 = 1778 kgf/cm²: 0.9252. At Nsd = 18000
// the net shear is 9000/4.56 = 1974 kgf/cm², 1.110: it fails, where one hole (9000/6.12 = 1471,
// 0.8272) passed it; the gross stress 18000/15.36 = 1172 against 0.6·2500/1.10 = 1364 still passes.
TEST_F(EmccTest, TalasDuplasDaLLMNaSecaoLiquida) {
  Entradas e = Rolled(Variante::LLM);
  e.opcoes.duplaTala = true;
  const Laminado r = CalcularLaminado(e, progresso);
  ExpectQuatroDigitos(r.talasAbas.N, 7500.0, "Nb");
  ExpectQuatroDigitos(r.talasAbas.NtRd2, 13510.0, "ruptura");
  ExpectQuatroDigitos(r.talasAbas.NtRd, 13510.0, "NtRd");
  ExpectQuatroDigitos(*r.talasAbas.veredito.razao, 0.5551, "Nb / NtRd");
  ExpectQuatroDigitos(*r.talasLaterais.fvdLiquida, 1645.0, "fvd líquida");
  ExpectQuatroDigitos(*r.talasLaterais.liquida.razao, 0.9252, "fvd / fRd");

  e.Nsd = 18000;
  const Laminado maior = CalcularLaminado(e, progresso);
  EXPECT_TRUE(maior.talasLaterais.bruta.passa);
  EXPECT_FALSE(maior.talasLaterais.liquida.passa);
  ExpectQuatroDigitos(*maior.talasLaterais.liquida.razao, 1.110, "fvd / fRd");
}

TEST_F(EmccTest, CalculoManualFormado) {
  const Formado f = CalcularFormado(Formed(Variante::L), progresso);
  ExpectQuatroDigitos(f.laterais.Fp, 833.3, "Fp");
  ExpectQuatroDigitos(f.laterais.entreFuros.R, 5422.0, "R entre furos");
  ExpectQuatroDigitos(f.laterais.corte.FvRd, 2939.0, "FvRd");
  ExpectQuatroDigitos(f.ec, 1.361, "ec");
  ExpectQuatroDigitos(*f.perfil.Ct, 0.7822, "Ct");
  ExpectQuatroDigitos(f.perfil.N, 5000.0, "NP");
  ExpectQuatroDigitos(f.perfil.NtRd, 4318.0, "NtRd");
  EXPECT_FALSE(f.perfil.veredito.passa);
  ExpectQuatroDigitos(*f.perfil.veredito.razao, 1.158, "NP / NtRd");
}

// 2LLM with the double plate (the rolled fixture, Nsd = 15000 kgf). Atl = 2·2.4·0.8 = 3.84, Aw =
// (2·2.4 + 22.58)·0.8 = 21.904, A_up = 21.904 + 2·3.84 = 29.584; the plates together 3.84 + 29.584 =
// 33.424 cm² carry the whole force across the joint, each with one hole db + 3.5 mm = 1.95 cm per line
// (NBR 8800:2008, 5.2.4.1):
//   under the upper legs A = 7.68, An = 7.68 − 2·1.95·0.8 = 4.56, Ns = 7.68/33.424·15000 = 3447 kgf,
//     NtRd = min(7.68·2500/1.10 = 17450, 4.56·4000/1.35 = 13510) = 13510: 0.2551 (no check read it);
//   joining plate A = 21.904, An = 18.784, Nw = 21.904/33.424·15000 = 9830, NtRd = min(49780,
//     55660) = 49780: 0.1975;
//   leg plate A = 3.84, An = 2.28, Nb = 3.84/33.424·15000 = 1723, NtRd = 6756: 0.2551;
//   3447 + 9830 + 1723 = 15000.
// The angles carry the whole 15000 to their outer row (NBR 8800:2008, 5.2.2 b): An = 18.6 − 4·1.95·0.635
// = 13.65, Ct = 1 − 2.54/9.6 = 0.7354, Ae = 10.04, NtRd = min(18.6·2500/1.10 = 42270, 10.04·4000/1.35 =
// 29740) = 29740: 0.5044 (their share of the gross areas, 18.6/52.02·15000 = 5363, gave 0.1803). At
// 32060 kgf (314.4 kN) the angles fail at 1.078 where their share read 0.3875.
TEST_F(EmccTest, TracaoNaLinhaExternaDaDoisLLMComTalaDupla) {
  Entradas e = Rolled(Variante::DoisLLM);
  e.opcoes.duplaTala = true;
  const Laminado r = CalcularLaminado(e, progresso);
  ASSERT_TRUE(r.talasSobAbas && r.talaUniao);
  ExpectQuatroDigitos(r.talasSobAbas->N, 3447.0, "Ns");
  ExpectQuatroDigitos(r.talasSobAbas->An, 4.56, "An sob as abas");
  ExpectQuatroDigitos(*r.talasSobAbas->veredito.razao, 0.2551, "Ns / NtRd");
  ExpectQuatroDigitos(r.talaUniao->N, 9830.0, "Nw");
  ExpectQuatroDigitos(*r.talaUniao->veredito.razao, 0.1975, "Nw / NtRd");
  ExpectQuatroDigitos(r.talasAbas.N, 1723.0, "Nb");
  ExpectQuatroDigitos(*r.talasAbas.veredito.razao, 0.2551, "Nb / NtRd");
  EXPECT_NEAR(r.talasSobAbas->N + r.talaUniao->N + r.talasAbas.N, 15000.0, 0.5);
  ExpectQuatroDigitos(r.cantoneira.N, 15000.0, "Np");
  ExpectQuatroDigitos(r.cantoneira.NtRd, 29740.0, "NtRd");
  ExpectQuatroDigitos(*r.cantoneira.veredito.razao, 0.5044, "Np / NtRd");
  // Both blocks of the angles at their outer row take the whole force.
  EXPECT_FLOAT_EQ(r.laterais.bloco.Fb, 15000.0f);
  EXPECT_FLOAT_EQ(r.superiores->bloco.Fb, 15000.0f);

  e.Nsd = 32060.0f;
  const Laminado maior = CalcularLaminado(e, progresso);
  EXPECT_FALSE(maior.cantoneira.veredito.passa);
  ExpectQuatroDigitos(*maior.cantoneira.veredito.razao, 1.078, "Np / NtRd");
  // Without the double plate there are no plates under the upper legs.
  e.opcoes.duplaTala = false;
  EXPECT_FALSE(CalcularLaminado(e, progresso).talasSobAbas);
}

// The long grip is a penalty on the force per bolt, in every rolled variant.
TEST_F(EmccTest, PegaLongaAumentaAForcaPorParafuso) {
  struct Caso {
    Variante v;
    float tt;
    double fator;
    double divisor;  // Fp = Nleg / (divisor·n) × fator
  } casos[] = {{Variante::LLM, 0.8f, 1.0, 1.0},
               {Variante::LLM, 8.0f, 1.0 + 0.635 / 0.15 * 0.01, 1.0},
               {Variante::LLLM, 8.0f, 1.0 + 0.635 / 0.15 * 0.01, 2.0},
               {Variante::DoisLLM, 7.5f, 1.0 + (1.27 + 7.5 - 8.0) / 0.15 * 0.01, 1.0}};
  for (const Caso& c : casos) {
    Entradas e = Rolled(c.v);
    e.tt = c.tt;
    const Laminado r = CalcularLaminado(e, progresso);
    EXPECT_NEAR(r.cabeca.fatorPega, c.fator, 1e-4);
    EXPECT_NEAR(r.laterais.Fp, 7500.0 / (c.divisor * 3.0) * c.fator, 0.1);
    EXPECT_FLOAT_EQ(r.cabeca.L, 9.6f);  // the bolts placed
  }
}

TEST_F(EmccTest, AtritoNaForcaDeCalculoENaCaracteristica) {
  for (Variante v : {Variante::LLM, Variante::LLLM, Variante::DoisLLM}) {
    Entradas e = Rolled(v);
    e.opcoes.atrito = true;
    e.opcoes.ca = 0.33f;
    const Laminado r = CalcularLaminado(e, progresso);
    ASSERT_TRUE(r.laterais.atritoCalculo && r.laterais.atritoCaracteristico);
    EXPECT_EQ(r.laterais.atritoCalculo->F, r.laterais.Fp);
    EXPECT_NEAR(r.laterais.atritoCaracteristico->Fp, r.laterais.Fp / 1.4, 0.01);
    if (v == Variante::DoisLLM) {
      // The upper legs of 2LLM: one slip plane at the design force, whatever ila.
      ASSERT_TRUE(r.superiores->deslizamento);
      EXPECT_EQ(r.superiores->deslizamento->F, r.superiores->Fp);
    }
  }
}

// Bearing and block shear of the angle do not grow with the plates; the 2LLM lateral bolts bear
// on two legs; the two legs of LLM and 2LLM share the block whichever pair governs.
TEST_F(EmccTest, AngulosSemFatorDasTalas) {
  Entradas e = Rolled(Variante::LLM);
  const Laminado simples = CalcularLaminado(e, progresso);
  e.opcoes.duplaTala = true;
  const Laminado dupla = CalcularLaminado(e, progresso);
  EXPECT_FLOAT_EQ(dupla.laterais.borda.Rd, simples.laterais.borda.Rd);
  EXPECT_FLOAT_EQ(dupla.laterais.bloco.Rd, simples.laterais.bloco.Rd);
  EXPECT_FLOAT_EQ(dupla.laterais.corte.FvRd, 2.0f * simples.laterais.corte.FvRd);

  const Laminado l2 = CalcularLaminado(Rolled(Variante::DoisLLM), progresso);
  EXPECT_NEAR(l2.laterais.borda.Rd, 2.0 * simples.laterais.borda.Rd, 0.5);

  // A short block (one bolt, large gauge) takes the first pair: still two legs.
  Entradas c = Rolled(Variante::LLM);
  c.n = 1;
  c.s = 1.0f;
  const Laminado curto = CalcularLaminado(c, progresso);
  const Bloco& b = curto.laterais.bloco;
  ASSERT_TRUE(b.primeiroPar);
  const double Rgv = (0.6 * 2500 * b.Agv + 4000.0 * b.Ant) / 1.35;
  const double Rnv = (0.6 * 4000 * b.Anv + 4000.0 * b.Ant) / 1.35;
  EXPECT_NEAR(b.Rd, 2.0 * std::min(Rgv, Rnv), 0.5);
  EXPECT_NEAR(b.FrRd, b.Rd, 0.5);  // the first pair is the clause's
}

// The angle's Ct: no connection length (one bolt) or Ct ≤ 0 fails without a division; the angle
// deducts a hole per bolted leg. A Ct below 0.60, which NBR 8800:2008, 5.2.5 c) does not allow,
// fails without a ratio too: two bolts at 6.3 cm give Ct = 1 − 2.54/6.3 = 0.597, at 6.4 cm 0.603.
TEST_F(EmccTest, TracaoDaCantoneira) {
  struct Caso {
    Variante v;
    float n, s;
    bool semRazao;
    float furos;
    bool ctNaoPermitido;
  } casos[] = {{Variante::LLM, 3, 4.8f, false, 2, false},  // Ct = 1 − 2.54/9.6 = 0.735
               {Variante::LLLM, 3, 4.8f, false, 4, false},
               {Variante::DoisLLM, 3, 4.8f, false, 4, false},
               {Variante::LLM, 1, 4.8f, true, 2, false},
               {Variante::LLM, 2, 6.4f, false, 2, false},
               {Variante::LLM, 2, 6.3f, true, 2, true},
               {Variante::LLM, 2, 2.0f, true, 2, true}};  // Lc = 2 < b/3 = 2.54: Ct < 0
  for (const Caso& c : casos) {
    Entradas e = Rolled(c.v);
    e.n = c.n;
    e.s = c.s;
    const Laminado r = CalcularLaminado(e, progresso);
    EXPECT_EQ(r.cantoneira.veredito.razao.has_value(), !c.semRazao) << c.n << " " << c.s;
    EXPECT_EQ(r.cantoneira.ctNaoPermitido, c.ctNaoPermitido) << c.n << " " << c.s;
    if (c.semRazao) {
      EXPECT_FALSE(r.cantoneira.veredito.passa);
    }
    EXPECT_NEAR(r.cantoneira.An, e.Ag - c.furos * (1.6 + 0.35) * 0.635, 1e-3);
  }
}

TEST_F(EmccTest, Formados) {
  // γ follows the bolt's strength in every variant; LL and 2L check one angle of two.
  for (Variante v : {Variante::L, Variante::LL, Variante::DoisL}) {
    Entradas e = Formed(v);
    e.opcoes.rosca = false;
    e.fub = 4150;
    const Formado f = CalcularFormado(e, progresso);
    EXPECT_FLOAT_EQ(f.laterais.corte.gama, 1.65f);
    EXPECT_FLOAT_EQ(f.perfil.A, 2.91f);  // one angle: the L, or half of the LL and 2L profiles
    // Atl = 2·1.875·0.6 = 2.25, Aw = (3.75 + 14.95)·0.6 = 11.22.
    const double Atot = v == Variante::L ? 2.91 + 2 * 2.25 : v == Variante::LL ? 5.82 + 2 * 2.25 + 11.22 : 5.82 + 2.25 + 11.22;
    // At its outer row the angle carries the whole force of its member; the plates share it.
    EXPECT_FLOAT_EQ(f.perfil.N, v == Variante::L ? 5000.0f : 2500.0f);
    const double Atalas = Atot - (v == Variante::L ? 2.91 : 5.82);
    EXPECT_NEAR(f.talasAbas.N, 2.25 / Atalas * 5000.0, 0.05);
    if (f.talaUniao) {
      EXPECT_NEAR(f.talaUniao->N, 11.22 / Atalas * 5000.0, 0.05);
    }
  }
  // The L leg plates' Ct is capped at 1.0 like every plate: one bolt, a narrow plate.
  Entradas e = Formed(Variante::L);
  e.n = 1;
  e.ev = 1.0f;
  const Formado f = CalcularFormado(e, progresso);
  ASSERT_TRUE(f.talasAbas.Ct);
  EXPECT_FLOAT_EQ(*f.talasAbas.Ct, 1.0f);
  // Tear-out distance of zero or less: a failed check without a ratio.
  Entradas g = Formed(Variante::L);
  g.s = 0.5f;
  const Formado h = CalcularFormado(g, progresso);
  EXPECT_FALSE(h.laterais.entreFuros.v.razao.has_value());
  EXPECT_FALSE(h.laterais.entreFuros.v.passa);
}

// Plates past the cold-formed range (9.5 mm > 8 mm) also take the rolled rules of NBR 8800:2008 (kgf,
// cm; the L fixture, thread outside the shear plane, fub = 8250):
//   bolt shear: 0.6·1.2272·8250/1.55 = 3919 against 6.3.3.2's 0.5·1.2272·8250/1.35 = 3750: 3750;
//   edge: e·tt·fu/1.35 = 1.875·0.95·4000/1.35 = 5278 against 6.3.3.3 with lf = 1.875 − 1.40/2 = 1.175,
//     min(1.5·1.175, 3.0·1.25)·0.95·4000/1.35 = 4961: 4961;
//   between holes: 3.05·0.95·4000/1.35 = 8585 against lf = 3.75 − 1.40 = 2.35, 1.5·2.35·0.95·4000/1.35
//     = 9922: the cold-formed 8585 holds.
// The 6 mm plates of the fixture keep the cold-formed rules alone.
TEST_F(EmccTest, TalasAlemDoFormadoPelasRegrasLaminadas) {
  Entradas e = Formed(Variante::L);
  e.opcoes.rosca = false;
  const Formado fino = CalcularFormado(e, progresso);
  EXPECT_FALSE(fino.laterais.corte.laminado);
  EXPECT_FALSE(fino.laterais.borda.lf);
  ExpectQuatroDigitos(fino.laterais.corte.FvRd, 3919.0, "FvRd 6 mm");
  e.tt = 0.95f;
  const Formado grosso = CalcularFormado(e, progresso);
  EXPECT_TRUE(grosso.laterais.corte.laminado);
  ExpectQuatroDigitos(grosso.laterais.corte.FvRd, 3750.0, "FvRd 9.5 mm");
  ASSERT_TRUE(grosso.laterais.borda.lf);
  ExpectQuatroDigitos(*grosso.laterais.borda.lf, 1.175, "lf borda");
  ExpectQuatroDigitos(grosso.laterais.borda.R, 4961.0, "R borda");
  ExpectQuatroDigitos(grosso.laterais.entreFuros.R, 8585.0, "R entre furos");
}

// The plates bear and tear out with their own steel: plates of fu 3000 under angles of fu 4000 give
// 3/4 of the resistances of plates of the angles' steel (edge, 9.5 mm plate: 4961 · 0.75 = 3720.75).
TEST_F(EmccTest, TalasComOAcoDasTalas) {
  Entradas e = Formed(Variante::L);
  e.opcoes.rosca = false;
  e.tt = 0.95f;
  const Formado mesmoAco = CalcularFormado(e, progresso);
  e.fut = 3000;
  const Formado talasFracas = CalcularFormado(e, progresso);
  ExpectQuatroDigitos(talasFracas.laterais.borda.R, 0.75 * mesmoAco.laterais.borda.R, "R borda");
  ExpectQuatroDigitos(mesmoAco.laterais.borda.R, 4961.0, "R borda, the angles' steel");
  ExpectQuatroDigitos(talasFracas.laterais.entreFuros.R, 0.75 * mesmoAco.laterais.entreFuros.R, "R entre furos");
  ExpectQuatroDigitos(talasFracas.laterais.esmagamento.R, 0.75 * mesmoAco.laterais.esmagamento.R, "R esmagamento");
}

// The angle legs bear and tear out too, on the legs the bolt crosses and with the angles' fu
// (fuc = 3000 under plates of fut = 4000; t = 0.3 cm, d = 1.25 cm, dh = 1.40 cm, s = 3.75 cm, eh = 1.875 cm):
//   one leg, t = 0.3:  between holes 0.3·(3.75 − 0.70)·3000/1.35 = 2033.3; edge 0.3·1.875·3000/1.35 = 1250.0;
//                      bearing 2.4·1.25·0.3·3000/1.35 = 2000.0
//   2L lateral bolts cross both angles, t = 0.6: 4066.7, 2500.0, 4000.0.
TEST_F(EmccTest, AbasDaCantoneiraNoRasgamentoENaPressao) {
  struct Caso {
    Variante v;
    bool superiores;
    float t, entreFuros, borda, esmagamento;
  } casos[] = {{Variante::L, false, 0.3f, 2033.3f, 1250.0f, 2000.0f},
               {Variante::DoisL, false, 0.6f, 4066.7f, 2500.0f, 4000.0f},
               {Variante::DoisL, true, 0.3f, 2033.3f, 1250.0f, 2000.0f},
               {Variante::LL, false, 0.3f, 2033.3f, 1250.0f, 2000.0f},
               {Variante::LL, true, 0.3f, 2033.3f, 1250.0f, 2000.0f}};
  for (const Caso& c : casos) {
    Entradas e = Formed(c.v);
    e.fuc = 3000;
    const Formado f = CalcularFormado(e, progresso);
    const GrupoFormado& g = c.superiores ? *f.superiores : f.laterais;
    EXPECT_FLOAT_EQ(g.tCantoneira, c.t) << static_cast<int>(c.v) << c.superiores;
    ExpectQuatroDigitos(g.entreFurosCantoneira.R, c.entreFuros, "R entre furos na cantoneira");
    ExpectQuatroDigitos(g.bordaCantoneira.R, c.borda, "R borda na cantoneira");
    ExpectQuatroDigitos(g.esmagamentoCantoneira.R, c.esmagamento, "R esmagamento na cantoneira");
  }
}

// Nsd = 12000 on a single angle: Fp = 0.5·12000/3 = 2000. The plates (0.6 cm, fu 4000) pass: edge
// 0.6·1.875·4000/1.35 = 3333.3, bearing 5333.3; the bolt (rosca, 0.45·1.2272·8250/1.65 = 2761) passes;
// the angle's edge, 0.3·1.875·4000/1.35 = 1666.7 < 2000, is refused now.
TEST_F(EmccTest, BordaDaCantoneiraRecusada) {
  Entradas e = Formed(Variante::L);
  e.Nsd = 12000;
  const GrupoFormado g = CalcularFormado(e, progresso).laterais;
  EXPECT_TRUE(g.borda.v.passa);
  EXPECT_TRUE(g.entreFuros.v.passa);
  EXPECT_TRUE(g.esmagamento.v.passa);
  EXPECT_TRUE(g.corte.v.passa);
  ExpectQuatroDigitos(g.bordaCantoneira.R, 1666.7, "R borda na cantoneira");
  EXPECT_FALSE(g.bordaCantoneira.v.passa);
  EXPECT_TRUE(g.esmagamentoCantoneira.v.passa);
}

TEST(Emcc, ExcentricidadeECtDasTalas) {
  ExpectQuatroDigitos(Excentricidade(5.0f, 0.3f), 1.361, "ec");
  // d = 1.25, g = 3.75: 1 bolt 0.8333, 2 bolts 0.9167, 3 bolts 0.9467, 4 and more 0.9583.
  struct Caso {
    float n;
    double Ct;
  } casos[] = {{1, 0.8333}, {2, 0.9167}, {3, 0.9467}, {4, 0.9583}, {7, 0.9583}};
  for (const Caso& c : casos) ExpectQuatroDigitos(*CtTalaFormada(c.n, 1.25f, 3.75f), c.Ct, "Ct");
  EXPECT_FALSE(CtTalaFormada(0.5f, 1.25f, 3.75f).has_value());
}

// Slip needs pretensioned bolts: with the friction checks of the settings on, they run for a bolt
// of fub = 825 MPa (A325) and not for one of 415 MPa (A307), below the 725 MPa of high strength.
TEST(Emcc, AtritoSoParaParafusosDeAltaResistencia) {
  for (const auto& [fub, atrito] : {std::pair{825.0f, true}, std::pair{724.0f, false}, std::pair{415.0f, false}}) {
    ValoresEntrada valores;
    valores.DefinirReal(4, fub);
    Opcoes opcoes;
    opcoes.atrito = true;
    EXPECT_EQ(LerEntradas(valores, 1.0f, {}, {}, opcoes, {}).opcoes.atrito, atrito) << fub;
  }
}

}  // namespace
}  // namespace pelvarn::splice_angle::emcc
