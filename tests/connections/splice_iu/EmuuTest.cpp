// The calculation of the U-profile splice (type 32): hand calculations of the rolled and the
// cold-formed fixtures, and the mended rules: the profile carrying the whole force to its outer row
// of holes and the plates sharing it across the joint, the long grip as a penalty on the force per bolt,
// the slip checks at the design and the characteristic force, the tear-out of the one profile
// part whatever the plates, and net sections and reduction coefficients that leave nothing,
// which fail without a division.
//
// Rolled, emuu_laminado_simples (kgf, cm): ULAM 305 x 30.8, d = 30.5, tw = 0.716, tf = 1.27,
// Ag = 39.2; Nsd = 30000; plates emv = ewv = 2.4, swv = 4.8, ttm = 1.25, ttw = 0.8; 6 bolts of 1.6.
//   Aalma = 30.5·0.716 = 21.838; Amesas = 17.362; Atm = 4·2.4·1.25 = 12.0; Atw = 9.6·0.8 = 7.68;
//   Atot = 39.2 + 19.68 = 58.88; the flanges with their plates' share, 29.362·30000/58.88 = 14960, is
//   below the 12.0·30000/19.68 = 18293 kgf that the flange plates carry across the joint and hand to
//   the profile through the flange bolts alone: Nmesas = 18293, Fp = 18293/2 = 9146 kgf (7480 before).
//   Bolt shear, one plane, thread: 0.4·2.0106·8250/1.35 = 4915 kgf; ratio 1.861 (fails; 1.522 before).
//   Flange edge tear-out: lc = 2.4 − 1.75/2 = 1.525; FcRd = 1.5·1.525·1.27·4000/1.35 = 8608 kgf.
//   Web: Nalma = 29.518·30000/58.88 = 15040, above its plates' 7.68·30000/19.68 = 11707; Fp = 15040/4
//   = 3760 kgf.
//   Flange plates in shear, net: two holes of 1.6 + 0.35 (NBR 8800:2008, 5.2.4.1), An = 12.0 −
//   2·1.25·1.95 = 7.125 cm²; across the joint the plates carry the whole force between them, Nt =
//   12.0·30000/19.68 = 18290 kgf, fvd = 2567 kgf/cm² against 0.6·4000/1.35 = 1778, ratio 1.444 (the
//   share of the gross areas with the profile's, 12.0·30000/58.88 = 6114 kgf, passed it at 0.4827).
//   Tension: the flange plate 4.8·1.25 = 6.0 cm², Nb = 6.0·30000/19.68 = 9146 kgf; the profile carries
//   the whole 30000 kgf to its outer row of holes (NBR 8800:2008, 5.2.2 b).
//
// Cold-formed, emuu_formado_simples: UENR 150 x 60 x 3, d = 15, bf = 6, tw = 0.3, Ag = 7.92;
// Nsd = 6000; emv = ewv = 2.0, swv = 4.0, ttm = ttw = 0.4; 8 bolts of 1.25.
//   At = 1.6; Atw = 3.2; Atalas = 6.4; Atm = 3.2; Aalma = 4.5; Amesas = 3.42; Atot = 14.32;
//   Nmesas = 6.62·6000/14.32 = 2774 is below the flange plates' 3.2·6000/6.4 = 3000: Fp = 3000/4 = 750
//   kgf (693.4 before). The web keeps 7.7·6000/14.32 = 3226 above its plate's 3000.
//   Tear-out between holes: e = 4.0 − 1.40/2 = 3.3; FeRd = 0.4·3.3·4000/1.35 = 3911 kgf.
//   Ctm = 0.5 + 1.25·1.25/4.0 = 0.8906. The flange plate carries 1.6·6000/6.4 = 1500 kgf of the
//   plates' whole force, the profile the whole 6000 kgf.

#include <gtest/gtest.h>

#include <utility>

#include "connections/splice_iu/Emuu.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_iu::emuu {
namespace {

using teste::ExpectQuatroDigitos;

Entradas ExemploLaminado() {
  Entradas e;
  e.fyp = e.fyt = 2500;
  e.fup = e.fut = 4000;
  e.fyb = 6350;
  e.fub = 8250;
  e.dbw = e.dbm = 1.6f;
  e.ttw = 0.8f;
  e.ttm = 1.25f;
  e.ew = e.ewv = e.em = e.emv = 2.4f;
  e.sw = e.swv = e.gw = e.sm = e.gm = 4.8f;
  e.Nsd = 30000;
  e.d = 30.5f;
  e.bf = 7.47f;
  e.tf = 1.27f;
  e.tw = 0.716f;
  e.Ag = 39.2f;
  e.opcoes.rosca = true;
  e.opcoes.parafuso = "ASTM A325";
  e.opcoes.laminado = true;
  return e;
}

Entradas ExemploFormado() {
  Entradas e = ExemploLaminado();
  e.dbw = e.dbm = 1.25f;
  e.ttw = e.ttm = 0.4f;
  e.ew = e.ewv = e.em = e.emv = 2.0f;
  e.sw = e.swv = e.gw = e.sm = e.gm = 4.0f;
  e.Nsd = 6000;
  e.d = 15;
  e.bf = 6;
  e.tf = e.tw = 0.3f;
  e.Ag = 7.92f;
  e.opcoes.disposicao = 1;
  e.opcoes.laminado = false;
  return e;
}

class EmuuTest : public ::testing::Test {
 protected:
  ValoresEntrada valores;
  checks::ProgressoCalculo progresso{valores};
};

TEST_F(EmuuTest, CalculoManualLaminado) {
  const emuu::Laminado r = CalcularLaminado(ExemploLaminado(), progresso);
  ExpectQuatroDigitos(r.areas.Atot, 58.88, "Atot");
  ExpectQuatroDigitos(r.mesas.grupo.N, 18293.0, "Nmesas, the flange plates' share");
  ExpectQuatroDigitos(r.mesas.grupo.Fp, 9146.0, "Fp mesas");
  ExpectQuatroDigitos(r.mesas.corte.FvRd, 4915.0, "FvRd");
  ExpectQuatroDigitos(*r.mesas.corte.v.razao, 1.861, "Fp / FvRd");
  EXPECT_FALSE(r.mesas.corte.v.passa);
  ExpectQuatroDigitos(r.mesas.borda.FcRd, 8608.0, "FcRd");
  ExpectQuatroDigitos(r.alma.grupo.Fp, 3760.0, "Fp alma");
  ExpectQuatroDigitos(r.alma.grupo.N, 15040.0, "Nalma, the web's share with its plates");
  ASSERT_TRUE(r.mesas.liquida.fvd.has_value());
  ExpectQuatroDigitos(*r.mesas.liquida.fvd, 2567.0, "fvd líquida");
  ExpectQuatroDigitos(*r.mesas.liquida.v.razao, 1.444, "fvd / fvRd");
  EXPECT_FALSE(r.mesas.liquida.v.passa);
  ExpectQuatroDigitos(r.tracao.talaMesa.N, 9146.0, "Nb");
  EXPECT_FLOAT_EQ(r.tracao.perfil.N, 30000.0f);
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), 27);
}

// Every connected part in bearing (NBR 8800:2008, 6.3.3.3): the flange plates of 6.3 mm under the
// 12.7 mm flange. Atm = 4·2.4·0.63 = 6.048, Atot = 39.2 + 6.048 + 7.68 = 52.93; Nmesas =
// (17.362 + 6.048)·30000 / 52.93 = 13269, Fp = 6634 kgf. Edge, lc = 2.4 − 1.75/2 = 1.525: the
// profile 1.5·1.525·1.27·4000 / 1.35 = 8608 kgf (0.7708, all the check saw before); the plate
// 1.5·1.525·0.63·4000 / 1.35 = 4270 kgf, 1.554: it fails.
TEST_F(EmuuTest, PressaoDeContatoNasTalas) {
  Entradas e = ExemploLaminado();
  e.ttm = 0.63f;
  const emuu::Laminado r = CalcularLaminado(e, progresso);
  ExpectQuatroDigitos(r.mesas.grupo.Fp, 6634.0, "Fp mesas");
  ExpectQuatroDigitos(*r.mesas.borda.v.razao, 0.7708, "perfil");
  EXPECT_TRUE(r.mesas.borda.v.passa);
  ExpectQuatroDigitos(r.mesas.bordaTalas.FcRd, 4270.0, "talas");
  EXPECT_FALSE(r.mesas.bordaTalas.v.passa);
  // Double plates bear together: 2·0.63 cm.
  e.opcoes.talaDuplaMesas = true;
  ExpectQuatroDigitos(CalcularLaminado(e, progresso).mesas.bordaTalas.FcRd, 8540.0, "talas duplas");
}

TEST_F(EmuuTest, CalculoManualFormado) {
  const emuu::Formado f = CalcularFormado(ExemploFormado(), progresso);
  ExpectQuatroDigitos(f.Atot, 14.32, "Atot");
  ExpectQuatroDigitos(f.mesas.Nparte, 3000.0, "Nmesas, the flange plates' share");
  ExpectQuatroDigitos(f.mesas.Fp, 750.0, "Fp");
  ExpectQuatroDigitos(f.alma.Nparte, 3226.0, "Nalma, the web's share with its plate");
  ExpectQuatroDigitos(f.mesas.entreFuros.R, 3911.0, "FeRd");
  ExpectQuatroDigitos(f.mesas.tala.Ct, 0.8906, "Ctm");
  ExpectQuatroDigitos(f.mesas.tala.N, 1500.0, "N da tala da mesa");
  EXPECT_FLOAT_EQ(f.perfil.NP, 6000.0f);
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), 41);
}

// Flange plates past the cold-formed range (9.5 mm > 8 mm) also take the rolled rules of NBR
// 8800:2008 (kgf, cm; the cold-formed example, thread outside the shear plane, fub = 8250, hole 1.40):
//   edge: 2.0·0.95·4000/1.35 = 5630 against 6.3.3.3 with lf = 2.0 − 0.70 = 1.30, min(1.5·1.30,
//     3.0·1.25)·0.95·4000/1.35 = 5489: 5489;
//   between holes: 3.3·0.95·4000/1.35 = 9289 against lf = 4.0 − 1.40 = 2.60, min(3.90, 3.75)·0.95·4000/1.35
//     = 10560: the cold-formed 9289 holds;
//   bolt shear: 0.6·1.2272·8250/1.55 = 3919 against 6.3.3.2's 0.5·1.2272·8250/1.35 = 3750: 3750.
// The 4 mm plates keep the cold-formed rules alone: 2.0·0.4·4000/1.35 = 2370, 3.3·0.4·4000/1.35 = 3911.
TEST_F(EmuuTest, TalasAlemDoFormadoPelasRegrasLaminadas) {
  struct Caso {
    float ttm;
    bool laminado;
    float corte, borda, entreFuros;
  };
  const Caso casos[] = {{0.4f, false, 3919, 2370, 3911}, {0.95f, true, 3750, 5489, 9289}};
  for (const Caso& c : casos) {
    Entradas e = ExemploFormado();
    e.opcoes.rosca = false;
    e.ttm = c.ttm;
    const emuu::Formado f = CalcularFormado(e, progresso);
    EXPECT_EQ(f.mesas.corte.laminado, c.laminado) << c.ttm;
    EXPECT_EQ(f.mesas.borda.lf.has_value(), c.laminado) << c.ttm;
    if (f.mesas.borda.lf) ExpectQuatroDigitos(*f.mesas.borda.lf, 1.30, "lf borda");
    ExpectQuatroDigitos(f.mesas.corte.R, c.corte, "corte");
    ExpectQuatroDigitos(f.mesas.borda.R, c.borda, "borda");
    ExpectQuatroDigitos(f.mesas.entreFuros.R, c.entreFuros, "entre furos");
    EXPECT_FALSE(f.alma.corte.laminado) << "the web's 4 mm plate and 3 mm web";
  }
}

// The long grip is a penalty on the force per bolt: 1 % per 1.5 mm above 5·db; the joint length
// counts the bolts placed.
TEST_F(EmuuTest, PegaLongaAumentaAForcaPorParafuso) {
  struct Caso {
    float tf, ttm;
    double fator;
  } casos[] = {{1.27f, 1.25f, 1.0}, {3.0f, 5.0f, 1.0}, {3.0f, 5.15f, 1.01}, {3.0f, 5.6f, 1.04}};
  for (const Caso& c : casos) {
    Entradas e = ExemploLaminado();
    e.tf = c.tf;
    e.ttm = c.ttm;
    e.dbm = 1.6f;
    const AreasLaminado a = CalcularAreasLaminado(e);
    const GrupoLaminado g = CalcularGrupoMesas(e, a);
    EXPECT_NEAR(g.fatorPega, c.fator, 1e-5) << c.ttm;
    EXPECT_NEAR(g.Fp, g.N / 2.0 * c.fator, 0.05);
    EXPECT_FLOAT_EQ(g.L, 4.8f);  // (nb − 1)·sm with the two bolts placed
  }
}

TEST_F(EmuuTest, JuntaLongaAmplificaNsd) {
  Entradas e = ExemploLaminado();
  e.opcoes.disposicao = 3;  // 6 flange bolts
  e.sm = 30.0f;             // (6 − 1)·30 = 150 cm
  const emuu::Laminado r = CalcularLaminado(e, progresso);
  EXPECT_TRUE(r.mesas.grupo.juntaLonga);
  EXPECT_FLOAT_EQ(r.mesas.grupo.Nsd, 1.25f * 30000.0f);
  EXPECT_FLOAT_EQ(r.alma.grupo.Nsd, 1.25f * 30000.0f);
  EXPECT_FLOAT_EQ(r.tracao.perfil.N, 37500.0f);
}

// Slip: the design force against FfRd, the characteristic force (Fp / 1.4) against FvRk.
TEST_F(EmuuTest, AtritoNaForcaDeCalculoENaCaracteristica) {
  Entradas e = ExemploLaminado();
  e.opcoes.atrito = true;
  e.opcoes.ca = 0.33f;
  const emuu::Laminado r = CalcularLaminado(e, progresso);
  ASSERT_TRUE(r.mesas.atritoCalculo && r.mesas.atritoCaracteristico);
  EXPECT_EQ(r.mesas.atritoCalculo->F, r.mesas.grupo.Fp);
  EXPECT_NEAR(r.mesas.atritoCaracteristico->Fp, r.mesas.grupo.Fp / 1.4, 0.01);
  e.opcoes.ca = 0.35f;
  const emuu::Laminado s = CalcularLaminado(e, progresso);
  EXPECT_TRUE(s.alma.atritoCalculo.has_value());
  EXPECT_FALSE(s.alma.atritoCaracteristico.has_value());
}

// Double plates double the bolt shear and slip planes, not the bearing of the one profile part.
TEST_F(EmuuTest, TalasDuplasNaoMultiplicamORasgamentoDoPerfil) {
  Entradas e = ExemploLaminado();
  const emuu::Laminado simples = CalcularLaminado(e, progresso);
  e.opcoes.talaDuplaMesas = e.opcoes.talaDuplaAlma = true;
  const emuu::Laminado duplas = CalcularLaminado(e, progresso);
  EXPECT_FLOAT_EQ(duplas.mesas.corte.FvRd, 2.0f * simples.mesas.corte.FvRd);
  EXPECT_FLOAT_EQ(duplas.mesas.corte.FvRd1, simples.mesas.corte.FvRd1);
  EXPECT_FLOAT_EQ(duplas.mesas.borda.FcRd, simples.mesas.borda.FcRd);
  EXPECT_FLOAT_EQ(duplas.alma.entreFuros.FcRd, simples.alma.entreFuros.FcRd);
}

// Net areas and reduction coefficients that leave nothing fail without a ratio; no division. So
// does a Ct below 0.60, which NBR 8800:2008, 5.2.5 c) does not allow: the example's one web pitch
// of 4.8 cm against its centroid x̄ = 1.991 cm gives Ct = 1 − 1.991/4.8 = 0.585 (it passed at
// 0.366 before); a pitch of 5 cm gives 1 − 1.991/5 = 0.602, allowed.
TEST_F(EmuuTest, SecoesSemAreaLiquidaFalhamSemDivisao) {
  struct Caso {
    const char* nome;
    void (*alterar)(Entradas&);
    bool talaMesaCis, perfilTracao, ctNaoPermitido;
  } casos[] = {
      // Flange plates of 4·1.0·1.25 = 5 cm² less two holes of 2.85 cm through 1.25 cm: Anm < 0.
      {"Anm", [](Entradas& e) { e.dbm = 2.5f; e.emv = 1.0f; e.sw = 5.0f; }, true, false, false},
      {"Ct abaixo de 0,60", [](Entradas&) {}, false, true, true},
      // One web pitch of 1 cm against a centroid 1.991 cm from the web: Ct < 0.
      {"Ct negativo", [](Entradas& e) { e.sw = 1.0f; }, false, true, true},
      // No web pitch: no length of the bolt group, no Ct.
      {"Lct nulo", [](Entradas& e) { e.sw = 0.0f; }, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Entradas e = ExemploLaminado();
    c.alterar(e);
    const emuu::Laminado r = CalcularLaminado(e, progresso);
    EXPECT_EQ(r.mesas.liquida.v.razao.has_value(), !c.talaMesaCis);
    EXPECT_EQ(r.tracao.perfil.veredito.razao.has_value(), !c.perfilTracao);
    EXPECT_EQ(r.tracao.perfil.ctNaoPermitido, c.ctNaoPermitido);
    if (c.perfilTracao) {
      EXPECT_FALSE(r.tracao.perfil.veredito.passa);
    }
  }
  // Cold-formed: a plate whose holes take its width.
  Entradas f = ExemploFormado();
  f.ewv = 0.5f;
  f.swv = 0.5f;
  const emuu::Formado r = CalcularFormado(f, progresso);
  EXPECT_FALSE(r.alma.tala.v.razao.has_value());
  EXPECT_FALSE(r.alma.tala.v.passa);
}

TEST(Emuu, CoeficientesDoPerfilFormado) {
  // d = 15, tw = 0.3, bf = 6: x̄ = (0.5·15·0.3 + 36)/27 = 1.417; Ct = 1 − 0.36·1.417/sw,
  // between 0.5 and 0.9.
  struct Caso {
    float sw;
    float Ct;
  } casos[] = {{4.8f, 0.8937f}, {6.0f, 0.9f}, {1.0f, 0.5f}};
  for (const Caso& c : casos) {
    Entradas e = ExemploFormado();
    e.sw = c.sw;
    ValoresEntrada v;
    checks::ProgressoCalculo p(v);
    const emuu::Formado f = CalcularFormado(e, p);
    ExpectQuatroDigitos(f.perfil.xbar, 1.417, "xbar");
    EXPECT_NEAR(f.perfil.Ct, c.Ct, 1e-4) << c.sw;
  }
  // The hole clearance: 0.8 mm below 12.5 mm, 1.5 mm from it on.
  EXPECT_FLOAT_EQ(DiametroFuroFormado(1.25f), 1.40f);
  EXPECT_FLOAT_EQ(DiametroFuroFormado(1.2f), 1.28f);
}

// Slip needs pretensioned bolts: with the friction checks of the settings on, they run for a bolt
// of fub = 825 MPa (A325) and not for one of 415 MPa (A307), below the 725 MPa of high strength.
TEST(Emuu, AtritoSoParaParafusosDeAltaResistencia) {
  for (const auto& [fub, atrito] : {std::pair{825.0f, true}, std::pair{724.0f, false}, std::pair{415.0f, false}}) {
    ValoresEntrada valores;
    valores.DefinirReal(4, fub);
    Opcoes opcoes;
    opcoes.atrito = true;
    EXPECT_EQ(LerEntradas(valores, 1.0f, {}, {}, opcoes, {}).opcoes.atrito, atrito) << fub;
  }
}

// NBR 8800:2008, 6.3.3.2 on the rolled splice's flange bolts of 16 mm (Ab = 2.011 cm², fub = 8250):
// a common bolt by its name shears at 0.4·2.011·8250/1.35 = 4915 kgf with its thread out of the plane
// as well; a high-strength bolt without the thread 0.5·… = 6144 kgf.
TEST_F(EmuuTest, ParafusoComumCisalhaAQuatroDecimos) {
  struct Caso {
    const char* parafuso;
    bool rosca;
    double FvRd;  // kgf, one plane
  };
  const Caso casos[] = {
      {"ASTM A325", true, 4915.0}, {"ASTM A325", false, 6144.0}, {"ASTM A307", false, 4915.0},
      {"ISO 898 Classe 4.6", false, 4915.0},
  };
  for (const Caso& c : casos) {
    Entradas e = ExemploLaminado();
    e.opcoes.parafuso = c.parafuso;
    e.opcoes.rosca = c.rosca;
    ExpectQuatroDigitos(CalcularLaminado(e, progresso).mesas.corte.FvRd1, c.FvRd, c.parafuso);
  }
}

}  // namespace
}  // namespace pelvarn::splice_iu::emuu
