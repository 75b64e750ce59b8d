// The calculation of the I-profile splice (type 31): a hand calculation of the fixture
// emvv_2_linhas_sem_talas_internas, the sums of the web bolt group, the options of the bolt
// checks, the long flange joint, the slenderness bands of the web, and the net sections that
// the holes use up, which fail without a division.
//
// Hand calculation (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²). W 360 x 134: d = 35.6,
// bf = 36.8, tw = 1.12, tf = 1.8; Nsd = 10000, Vsd = 10000, Msd = 600000 kgf·cm.
//   h = 35.6 − 2·1.8 = 32.0; Ag = 2·1.8·36.8 + 1.12·32 = 168.32 cm²;
//   Ix = 132.48·16.9² + 73.6·1.8³/12 + 1.12·32³/12 = 37837.6 + 35.8 + 3058.3 = 40931.7 cm⁴;
//   Iw = 3058.3; Nw = 10000·35.84/168.32 = 2129.3; Mw = 600000·3058.3/40931.7 = 44831.
//   Web plates: hp = 3·4.8 + 2·2.4 = 19.2; Atw = 2·0.8·19.2 = 30.72; Itw = 1.6·19.2³/12 = 943.7.
//   Flange plates: btm1 = 12.32, ttm = 1.25: Atm = 30.8; Itm = 12.32·1.25³/6 + 30.8·18.425² =
//   10460.0; Ntw = 10000·30.72/61.52 = 4993.5; Mtw = 600000·943.7/11403.7 = 49653.
//   Web bolts, nw = 8: Sy2 = 2.4² + 7.2² = 57.6; Jw = 2.4²·8 + 4·57.6 = 276.48;
//   Mbw2 = 10000·4.8 + 49653 = 97653; Rw2 = √((1250 + 97653·2.4/276.48)² + (4993.5/8 +
//   97653·7.2/276.48)²) = √(2097.7² + 3167.2²) = 3799 kgf (Rw1 = 3381): Fdw = 3799.
//   Shear of a bolt in two planes with the thread: Ab = 2.0106; FvRd = 2·0.4·2.0106·8250/1.35 =
//   9830 kgf; ratio 0.3865.
//   Web normal stress, gross (mended: the web's share over the web's own inertia):
//   Mwd = 10000·4.8/2 + max(44831, 49653) = 73653; fnd = 16·73653/3058.3 + 10000/168.32 =
//   385.3 + 59.4 = 444.7 kgf/cm² against 3450/1.10 = 3136 (ratio 0.1418); over the whole Ix it
//   would have read 88.2.
//   Net section of the beam, every hole dh + 2 mm = 1.95 cm (NBR 8800:2008, 5.2.4.1):
//   An = 168.32 − 2·2·1.95·1.8 − 4·1.95·1.12 = 145.54 cm²; W = 2·40931.7/35.6 = 2299.5,
//   Wn = 2299.5 − 0.1124·2·1.95·1.8³/12 − 16.9²·0.1124·2·1.95·1.8 = 2074.1 cm³ (2097.2 with holes
//   of 1.75); flanges, net: 10000/145.54 + 600000/2074.1 = 68.7 + 289.3 = 358.0 kgf/cm².

#include <cmath>
#include <gtest/gtest.h>

#include <utility>

#include "connections/splice_iu/Emvv.h"
#include "tests/support/QuatroDigitos.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::splice_iu::emvv {
namespace {

using teste::ExpectQuatroDigitos;

// The fixture emvv_2_linhas_sem_talas_internas in internal units.
Entradas Exemplo() {
  Entradas e;
  e.Nsd = 10000;
  e.Vsd = 10000;
  e.Msd = 600000;
  e.d = 35.6f;
  e.bf = 36.8f;
  e.tw = 1.12f;
  e.tf = 1.8f;
  e.ttw = 0.8f;
  e.ev = e.eh = e.em = 2.4f;
  e.s = e.g = e.g1 = e.gm = e.gm1 = 4.8f;
  e.ttm = 1.25f;
  e.btm1 = 12.32f;
  e.btm2 = 4.8f;
  e.db = 1.6f;
  e.npm = 3;
  e.nLpw = 2;
  e.npw = 4;
  e.nLpm = 2;
  e.fub = 8250;
  e.fyv = 3450;
  e.fuv = 4500;
  e.fytm = e.fytw = 2500;
  e.futm = e.futw = 4000;
  e.planes = 1;
  e.opcoes.rosca = true;
  e.opcoes.parafuso = "ASTM A325";
  return e;
}

class EmvvTest : public ::testing::Test {
 protected:
  ValoresEntrada valores;
  checks::ProgressoCalculo progresso{valores};
};

TEST_F(EmvvTest, CalculoManual) {
  const Entradas e = Exemplo();
  const Propriedades p = CalcularPropriedades(e, progresso);
  ExpectQuatroDigitos(p.Ag, 168.3, "Ag");
  ExpectQuatroDigitos(p.Ix, 40930.0, "Ix");
  ExpectQuatroDigitos(p.Iw, 3058.0, "Iw");
  ExpectQuatroDigitos(p.Jw, 276.5, "Jw");
  ExpectQuatroDigitos(p.Rw1, 3381.0, "Rw1");
  ExpectQuatroDigitos(p.Rw2, 3799.0, "Rw2");
  ExpectQuatroDigitos(p.Fdw, 3799.0, "Fdw");

  const GrupoParafusos alma = VerificarParafusosAlma(e, p, progresso);
  ExpectQuatroDigitos(alma.corte.FvRd, 9830.0, "FvRd");
  ExpectQuatroDigitos(*alma.corte.v.razao, 0.3865, "Fdw / FvRd");

  const AlmaPerfil a = VerificarAlma(e, p, progresso);
  ExpectQuatroDigitos(*a.normalBruta.S, 444.7, "fnd");
  ExpectQuatroDigitos(a.normalBruta.R, 3136.0, "fnRd");
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kAlmaNormalLiquida);

  ExpectQuatroDigitos(p.An, 145.5, "An");
  ExpectQuatroDigitos(p.Wn, 2074.0, "Wn");
  ExpectQuatroDigitos(*VerificarMesas(e, p, progresso).liquida.S, 358.0, "fnd líquida");
}

TEST(Emvv, SomaDosQuadradosDasDistanciasDasLinhasDeFuros) {
  struct Caso {
    float npw;
    float esperado;  // s = 6
  } casos[] = {{1, 0.0f}, {2, 9.0f}, {3, 36.0f}, {4, 9.0f + 81.0f}, {5, 36.0f + 144.0f}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(SomaQuadradosDistancias(c.npw, 6.0f), c.esperado) << c.npw;
}

TEST_F(EmvvTest, OpcoesDasVerificacoesDosParafusos) {
  struct Caso {
    bool rosca, atrito;
    float ca;
    float fub;
    bool talaInterna;
    float planosMesa;    // shear and slip planes of the flange bolts
    bool caracteristica; // the characteristic slip check is written
    float Fv;
  } casos[] = {
      {true, false, 0.33f, 8250.0f, false, 1, false, 0},
      {false, true, 0.3305f, 8250.0f, false, 1, true, 1170.0f},
      {true, true, 0.35f, 8250.0f, true, 2, false, 0},
      {true, true, 0.33f, 4150.0f, true, 2, true, 1450.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ca);
    Entradas e = Exemplo();
    e.opcoes.rosca = c.rosca;
    e.opcoes.atrito = c.atrito;
    e.opcoes.ca = c.ca;
    e.fub = c.fub;
    e.opcoes.talaInterna = c.talaInterna;
    e.planes = c.talaInterna ? 2.0f : 1.0f;
    const Propriedades p = CalcularPropriedades(e, progresso);
    const ForcaMesa f = CalcularForcaMesa(e, p, progresso);
    const GrupoParafusos alma = VerificarParafusosAlma(e, p, progresso);
    const GrupoParafusos mesas = VerificarParafusosMesas(e, p, f, progresso);
    const float k = c.rosca ? 0.4f : 0.5f;
    EXPECT_NEAR(alma.corte.FvRd, 2.0f * k * alma.corte.Ab * c.fub / 1.35f, 0.5f);
    EXPECT_NEAR(mesas.corte.FvRd, c.planosMesa * k * mesas.corte.Ab * c.fub / 1.35f, 0.5f);
    EXPECT_EQ(alma.atritoCalculo.has_value(), c.atrito);
    EXPECT_EQ(mesas.atritoCaracteristico.has_value(), c.caracteristica);
    if (c.atrito) {
      EXPECT_EQ(alma.atritoCalculo->Ns, 2.0f);
      EXPECT_EQ(mesas.atritoCalculo->Ns, c.planosMesa);
      EXPECT_EQ(alma.atritoCalculo->F, p.Fdw);
    }
    if (c.caracteristica) {
      EXPECT_EQ(alma.atritoCaracteristico->Fv, c.Fv);
      EXPECT_EQ(alma.atritoCaracteristico->Fp, p.Fkw);
    }
    // tc: the smaller of 2·ttm (ttm without inner plates) and tf.
    EXPECT_FLOAT_EQ(mesas.entreFuros.tc, c.talaInterna ? 1.8f : 1.25f);
  }
}

TEST_F(EmvvTest, JuntaLongaDasMesas) {
  // lj = (npm − 1)·gm + gm1/2 + em: 127 cm leaves Ftm as it is, beyond it Ftm × 1.25.
  struct Caso {
    float em;
    bool longa;
  } casos[] = {{2.0f, false}, {2.01f, true}};
  for (const Caso& c : casos) {
    Entradas e = Exemplo();
    e.npm = 2;
    e.gm = 100.0f;
    e.gm1 = 50.0f;
    e.em = c.em;
    const Propriedades p = CalcularPropriedades(e, progresso);
    const ForcaMesa f = CalcularForcaMesa(e, p, progresso);
    EXPECT_EQ(f.juntaLonga, c.longa) << f.lj;
    const float semFator = f.FtmPerfil > f.FtmTalas ? f.FtmPerfil : f.FtmTalas;
    EXPECT_FLOAT_EQ(f.Ftm, c.longa ? semFator * 1.25f : semFator);
    EXPECT_FLOAT_EQ(VerificarTalasMesas(e, p, f).Ftm, f.Ftm);
  }
}

TEST_F(EmvvTest, FaixasDeEsbeltezDaAlma) {
  // NBR 8800:2008, 5.4.3.1.1, kv = 5.0: λp = 1.10·√(5.0·2000000/3450) = 1.10·53.84 = 59.22, λr =
  // 1.37·53.84 = 73.76 for fy = 3450 (the old 1.08·√(5.34·…) = 60.09 and 1.40·… = 77.89, and 1.28
  // for 1.24 beyond λr, gave up to 6 % more). At λ = 90: 1.24·(59.22/90)²·0.6·3450/1.10 = 1010 kgf/cm²
  // (1.28·(60.09/90)² gave 1074).
  const Entradas e0 = Exemplo();
  const Propriedades p0 = CalcularPropriedades(e0, progresso);
  const CisalhamentoAlma base = VerificarCisalhamentoAlma(e0, p0);
  ExpectQuatroDigitos(base.lambdaP, 59.22, "lambdaP");
  ExpectQuatroDigitos(base.lambdaR, 73.76, "lambdaR");
  struct Caso {
    float tw;
    int faixa;
  } casos[] = {{1.12f, 1}, {32.0f / 70.0f, 2}, {32.0f / 90.0f, 3}};
  for (const Caso& c : casos) {
    Entradas e = Exemplo();
    e.tw = c.tw;
    const Propriedades p = CalcularPropriedades(e, progresso);
    const CisalhamentoAlma a = VerificarCisalhamentoAlma(e, p);
    EXPECT_EQ(a.faixa, c.faixa) << a.lambda;
    const double fvy = 0.6 * 3450.0 / 1.1;
    const double esperado = c.faixa == 1   ? fvy
                            : c.faixa == 2 ? a.lambdaP / a.lambda * fvy
                                           : 1.24 * (a.lambdaP / a.lambda) * (a.lambdaP / a.lambda) * fvy;
    EXPECT_NEAR(a.fvRd, esperado, 0.05);
    if (c.faixa == 3) ExpectQuatroDigitos(a.fvRd, 1010.0, "fvRd a λ = 90");
  }
}

// A net section that the holes use up is a failed check with no ratio and no division: each
// case takes one net quantity to zero or below.
TEST_F(EmvvTest, SecoesLiquidasConsumidasPelosFurosFalhamSemDivisao) {
  const Entradas e = Exemplo();
  const Propriedades p0 = CalcularPropriedades(e, progresso);
  const EsforcosAlma a = CalcularEsforcosAlma(e, p0);
  struct Caso {
    const char* nome;
    void (*alterar)(Propriedades&);
    // Which checks lose their ratio: web plates net shear and net normal, web net shear and net
    // normal, flange plates, flanges net.
    bool talaCis, talaNor, almaCis, almaNor, talasMesas, mesas;
  } casos[] = {
      {"Atwn", [](Propriedades& p) { p.Atwn = 0.0f; }, true, true, false, false, false, false},
      {"Wtwn", [](Propriedades& p) { p.Wtwn = -2.0f; }, false, true, false, false, false, false},
      {"Awn", [](Propriedades& p) { p.Awn = -1.0f; }, false, false, true, false, false, false},
      {"In - If", [](Propriedades& p) { p.In = p.If; }, false, false, false, true, false, false},
      {"An", [](Propriedades& p) { p.An = 0.0f; }, false, false, false, true, false, true},
      {"Wn", [](Propriedades& p) { p.Wn = 0.0f; }, false, false, false, false, false, true},
      {"Atm1n", [](Propriedades& p) { p.Atm1n = -0.5f; }, false, false, false, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Propriedades p = p0;
    c.alterar(p);
    const TalasAlma ta = VerificarTalasAlma(e, p, a, progresso);
    const AlmaPerfil al = VerificarAlma(e, p, progresso);
    const TalasMesas tm = VerificarTalasMesas(e, p, CalcularForcaMesa(e, p, progresso));
    const Mesas m = VerificarMesas(e, p, progresso);
    const std::pair<const checks::Veredito*, bool> verificacoes[] = {
        {&ta.cisalhanteLiquida.veredito, c.talaCis}, {&ta.normalLiquida.veredito, c.talaNor},
        {&al.cisalhanteLiquida.veredito, c.almaCis}, {&al.normalLiquida.veredito, c.almaNor},
        {&tm.v, c.talasMesas},                       {&m.liquida.veredito, c.mesas}};
    for (const auto& [v, semRazao] : verificacoes) {
      EXPECT_EQ(v->razao.has_value(), !semRazao);
      if (semRazao) {
        EXPECT_FALSE(v->passa);
      }
    }
  }
}

// Slip needs pretensioned bolts: with the friction checks of the settings on, they run for a bolt
// of fub = 825 MPa (A325) and not for one of 415 MPa (A307), below the 725 MPa of high strength.
TEST(Emvv, AtritoSoParaParafusosDeAltaResistencia) {
  for (const auto& [fub, atrito] : {std::pair{825.0f, true}, std::pair{724.0f, false}, std::pair{415.0f, false}}) {
    ValoresEntrada valores;
    valores.DefinirReal(4, fub);
    Opcoes opcoes;
    opcoes.atrito = true;
    EXPECT_EQ(LerEntradas(valores, {}, opcoes, {}).opcoes.atrito, atrito) << fub;
  }
}

// Tear-out on every connected part (NBR 8800:2008, 6.3.3.3), each with its own steel: a 16 mm
// flange of fu = 4500 under 12.5 mm plates of fu = 4000, lc = 2.4 − 1.75/2 = 1.525 cm. The plates
// govern, 1.5·1.525·1.25·4000 / 1.35 = 8472 kgf; the plates' thickness with the beam's fu gave
// 9531 (+12.5 %). A thinner flange governs in its turn.
TEST(Emvv, RasgamentoEmCadaParteComSeuAco) {
  const Rasgamento r = VerificarRasgamentoPartes(9000.0f, 1.525f, 1.6f, {1.6f, 4500.0f}, {1.25f, 4000.0f});
  ExpectQuatroDigitos(r.FcRd, 8472.0, "talas");
  EXPECT_FLOAT_EQ(r.tc, 1.25f);
  EXPECT_FALSE(r.v.passa);
  EXPECT_FLOAT_EQ(VerificarRasgamentoPartes(9000.0f, 1.525f, 1.6f, {1.0f, 4500.0f}, {1.25f, 4000.0f}).tc, 1.0f);
}

// A web bolt's force of two shares (NBR 8800:2008, 6.3.3.3): each share tears out over the clear
// distance in its direction, the resultant bearing in the share's part. The beam web tw = 1.12 cm,
// fu = 4500 (the plates 2·0.8 at 4000 bear 6400 per cm against the web's 5040), db = 1.6, lc = 1.525
// at both edges (ev = eh = 2.4, dh = 1.75):
//   tear-out 1.5·1.525·1.12·4500/1.35 = 8540;  bearing 3.0·1.6·1.12·4500/1.35 = 17 920
//   Fres = 9000 with shares 5000 (across) and √(9000² − 5000²) = 7483.3 (along):
//   across: min(8540, 17 920·5000/9000 = 9955.6) = 8540, usage 0.5855
//   along:  min(8540, 17 920·7483.3/9000 = 14 900) = 8540, usage 0.8763 — governs, passes
//   The resultant against the tear-out at the nearer edge refused it: 9000/8540 = 1.0539.
// Between holes (lc = 3.05: tear-out 17 080) the bearing's part governs: both shares read
// Fres/17 920 = 0.5022.
TEST(Emvv, RasgamentoDaAlmaPorParcela) {
  const ParteLigada viga{1.12f, 4500.0f}, talas{1.6f, 4000.0f};
  const float parcela = std::sqrt(9000.0f * 9000.0f - 5000.0f * 5000.0f);
  const Rasgamento atravessada = VerificarRasgamentoPartesParcela(5000.0f, 9000.0f, 1.525f, 1.6f, viga, talas);
  const Rasgamento ao_longo = VerificarRasgamentoPartesParcela(parcela, 9000.0f, 1.525f, 1.6f, viga, talas);
  ExpectQuatroDigitos(atravessada.FcRd, 8540.0, "borda, parcela transversal");
  ExpectQuatroDigitos(*atravessada.v.razao, 0.5855, "uso transversal");
  ExpectQuatroDigitos(*ao_longo.v.razao, 0.8763, "uso ao longo");
  EXPECT_TRUE(ao_longo.v.passa);
  EXPECT_FLOAT_EQ(ao_longo.tc, 1.12f);
  EXPECT_FALSE(VerificarRasgamentoPartes(9000.0f, 1.525f, 1.6f, viga, talas).v.passa) << "the resultant: 1.0539";
  const Rasgamento entreFuros = VerificarRasgamentoPartesParcela(5000.0f, 9000.0f, 3.05f, 1.6f, viga, talas);
  ExpectQuatroDigitos(entreFuros.FcRd, 17920.0 * 5000.0 / 9000.0, "entre furos: a parte do esmagamento");
  ExpectQuatroDigitos(*entreFuros.v.razao, 9000.0 / 17920.0, "entre furos");
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(SpliceEmvv, CommonBoltShearsAtFourTenths) {
  for (const auto& c : teste::kCasosCisalhamentoComum) {
    const auto corte = [&](float planos) {
      return VerificarCorteParafuso(0.0f, planos, teste::kDbComum, teste::kFubComum, c.rosca, c.comum).FvRd;
    };
    EXPECT_NEAR(corte(1.0f), c.Rd, 0.1f) << c.rosca << c.comum;
    EXPECT_NEAR(corte(2.0f), 2.0f * c.Rd, 0.2f) << "two planes " << c.rosca << c.comum;
  }
}

}  // namespace
}  // namespace pelvarn::splice_iu::emvv
