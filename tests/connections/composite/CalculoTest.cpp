// The composite connection's calculation by item, against hand calculations (four significant
// digits in the comments): the inputs read once, the composite section, the slab reinforcement
// and its deformation capacity.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "connections/composite/Calculo.h"
#include "platform/sys/CalcFault.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::composite {
namespace {

using teste::ExpectQuatroDigitos;

// A 400 x 180 x 12.5 x 8 mm beam under a solid slab 12 cm thick of fck 250 kgf/cm², span 800 cm,
// four bars of 12.5 mm CA 50, a column 30 cm deep, a = 10 cm (all in cm below).
Entradas Base() {
  Entradas e;
  e.variante = 1;
  e.d = 40.0f, e.bf = 18.0f, e.tf = 1.25f, e.tw = 0.8f;
  e.tc = 12.0f, e.fck = 250.0f, e.vao = 800.0f, e.d1 = 250.0f, e.d2 = 50.0f;
  e.intermediaria = true;
  e.nb = 4.0f, e.dbarra = 1.25f, e.dp = 30.0f, e.bs = 20.0f, e.a = 10.0f;
  e.fys = 5000.0f, e.epsSu = kEpsSuCA50;
  return e;
}

// The reinforcement's area and the support's width, as the calculation takes them.
Armadura ArmaduraDe(const Entradas& e) {
  Armadura arm;
  arm.Asl = AreaArmadura(e);
  arm.hc = LarguraApoio(e);
  return arm;
}

kalvora::EST_kalvora VigaPadrao() {
  kalvora::EST_kalvora v;
  std::memset(&v, 0, sizeof v);
  v.m_vao = 8.0f, v.m_d1 = 2.5f, v.m_tc = 120.0f, v.m_fck = 25.0f, v.m_hf = 75.0f, v.m_bf = 150.0f;
  v.arm_num = 4.0f, v.arm_diametro = 12.5f;
  return v;
}

kalvora::EST_conector ConectorPadrao() {
  kalvora::EST_conector c;
  std::memset(&c, 0, sizeof c);
  c.c_tipo = kalvora::kConectorStudBolt, c.c_D = 19.0f, c.c_H = 100.0f, c.c_fu = 415.0f, c.c_cpn = 1;
  return c;
}

TEST(CompositeEntradas, ConversoesEOpcoes) {
  ValoresEntrada valores;
  valores.DefinirReal(8, 50.0f);     // kN
  valores.DefinirReal(10, 100.0f);   // kN.m
  valores.DefinirReal(16, 60.0f);
  valores.DefinirReal(35, 400.0f);
  kalvora::EST_kalvora viga = VigaPadrao();
  const kalvora::EST_conector conector = ConectorPadrao();
  const AcosMPa acos{250.0f, 400.0f, 345.0f, 450.0f};

  // A solid slab sets the slab on the profile whatever deck height is stored; CA 50; one bolt
  // line leaves g3 at 0; a column variant reads the column's steel.
  Entradas e = LerEntradas(valores, viga, conector, acos, {.variante = 1, .np = 6, .unidadeForca = "kN", .unidadeComprimento = "m"});
  EXPECT_EQ(e.hF, 0.0f);
  ExpectQuatroDigitos(e.fys, 5000, "fys 500 MPa");  // 1 kN = 100 kgf
  EXPECT_FLOAT_EQ(e.epsSu, 0.08f);
  EXPECT_EQ(e.g3, 0.0f);
  EXPECT_EQ(e.linhas, 1);
  ExpectQuatroDigitos(e.VSd, 5000, "50 kN in kgf");
  ExpectQuatroDigitos(e.MSd, 1.000e6, "100 kN.m in kgf.cm");
  ExpectQuatroDigitos(e.fyPilar, 3450, "Pilar fy 345 MPa");
  EXPECT_FLOAT_EQ(e.d, 40.0f);
  EXPECT_FLOAT_EQ(e.vao, 800.0f);
  ExpectQuatroDigitos(e.dc, 1.9, "stud diameter, cm");

  // A steel deck keeps its height; CA 60; two bolt lines take g3; a beam variant never reads the
  // column's steel.
  viga.m_laje = kalvora::kLajeSteelDeck;
  viga.arm_fys = true;
  e = LerEntradas(valores, viga, conector, acos, {.variante = 4, .duasLinhas = true, .np = 6, .unidadeForca = "kN", .unidadeComprimento = "m"});
  EXPECT_FLOAT_EQ(e.hF, 7.5f);
  ExpectQuatroDigitos(e.fys, 6000, "fys 600 MPa");
  EXPECT_FLOAT_EQ(e.epsSu, 0.05f);
  EXPECT_FLOAT_EQ(e.g3, 6.0f);
  EXPECT_EQ(e.linhas, 2);
  EXPECT_EQ(e.fyPilar, 0.0f);
}

TEST(CompositeSecao, LarguraEfetiva) {
  struct Caso {
    bool intermediaria;
    float d1, d2, bef;
  } const casos[] = {
      {true, 250.0f, 0.0f, 200.0f},   // span/4 below the beam spacing
      {true, 150.0f, 0.0f, 150.0f},   // held to the beam spacing d1
      {false, 250.0f, 50.0f, 175.0f}, // d1/2 + d2 = 175 < 200
      {false, 250.0f, 100.0f, 200.0f},// d1/2 + d2 = 225: span/4
      {false, 250.0f, 75.0f, 200.0f}, // equal: span/4
  };
  for (const Caso& c : casos) {
    Entradas e = Base();
    e.intermediaria = c.intermediaria, e.d1 = c.d1, e.d2 = c.d2;
    EXPECT_FLOAT_EQ(LarguraEfetiva(e), c.bef) << c.intermediaria << " " << c.d1 << " " << c.d2;
  }
}

TEST(CompositeSecao, PropriedadesDaSecaoMista) {
  // A = 2·18·1.25 + (40 − 2.5)·0.8 = 75.00 cm²; CG = d/2 = 20.00 cm; Ec = 47600·√25 = 238000;
  // αE = 2·2e6/238000 = 16.81; btr = 200/16.81 = 11.90; ylaje = 40 + 6 = 46.00;
  // yGM = (46·11.9·12 + 20·75)/(11.9·12 + 75) = 37.05; yo = 8.953 cm.
  const SecaoMista s = PropriedadesSecaoMista(Base());
  EXPECT_FLOAT_EQ(s.bef, 200.0f);
  ExpectQuatroDigitos(s.A, 75.00, "A");
  ExpectQuatroDigitos(s.CG, 20.00, "CG");
  ExpectQuatroDigitos(s.Ec, 238000, "Ec");
  ExpectQuatroDigitos(s.alfaE, 16.81, "alfaE");
  ExpectQuatroDigitos(s.yGM, 37.05, "yGM");
  ExpectQuatroDigitos(s.yo, 8.953, "yo");

  // A deck lifts the slab by its height.
  Entradas deck = Base();
  deck.hF = 7.5f;
  EXPECT_FLOAT_EQ(PropriedadesSecaoMista(deck).ylaje, 53.5f);
}

TEST(CompositeSecao, FckZeroEncerraNaDivisao) {
  Entradas e = Base();
  e.fck = 0.0f;
  sys::calc::Scope escopo;
  EXPECT_THROW(PropriedadesSecaoMista(e), sys::calc::Fault);
}

TEST(CompositeArmadura, RigidezEResistencia) {
  // Four bars of 12.5 mm: Asl = 4·π·1.25²/4 = 4.909 cm². Column 30 cm deep, a = 10 cm:
  // ks = 4.909·2e6/(15 + 10) = 392700 kgf/cm. Fsd = 5000·4.909/1.15 = 21340 kgf.
  const Entradas e = Base();
  const float Asl = AreaArmadura(e);
  ExpectQuatroDigitos(Asl, 4.909, "Asl");
  EXPECT_FLOAT_EQ(LarguraApoio(e), 30.0f);
  ExpectQuatroDigitos(RigidezArmadura(e, Asl, LarguraApoio(e)), 392700, "ks");
  ExpectQuatroDigitos(ResistenciaArmadura(e, Asl), 21340, "Fsd");

  // On a supporting beam the support's width is its flange width.
  Entradas viga = Base();
  viga.variante = 4;
  EXPECT_FLOAT_EQ(LarguraApoio(viga), 20.0f);
}

TEST(CompositeArmadura, CapacidadeDeDeformacao) {
  // kc = 1/(1 + 30/(2·8.953)) = 0.3738; Ac = 200·12 − 4.909 = 2395; ρ = 0.002049;
  // fctm = 0.3·25^(2/3)·10 = 25.65; σsr1 = 25.65·0.3738/0.002049·(1 + 0.002049·2e6/238000)
  // = 4758; Δεsr = 0.002339; Lt = 0.3738·1.25/(7.2·0.002049) = 31.66 cm; εsy = 5000/2e6 = 0.0025;
  // εsmu = 0.0025 − 0.4·0.002339 + 0.8·(1 − 4758/5000)·(0.08 − 0.0025) = 0.004560;
  // a' = a = 10; L = 15 + 10 = 25.00 cm, at its bound: accepted; Δus = 0.1140 cm.
  struct Caso {
    float a;
    float aLinha, L;
    bool aceito;
  } const casos[] = {
      {10.0f, 10.0f, 25.0f, true},     // L exactly 25 cm passes
      {10.5f, 10.5f, 25.5f, false},    // above 25 cm fails
      {40.0f, 31.66f, 46.66f, false},  // a beyond Lt: a' = Lt
  };
  for (const Caso& c : casos) {
    Entradas e = Base();
    e.a = c.a;
    const SecaoMista s = PropriedadesSecaoMista(e);
    const Armadura arm = ArmaduraDe(e);
    const DeformacaoArmadura d = CapacidadeDeformacao(e, DeformacaoConcreto(e, s, arm), arm);
    ExpectQuatroDigitos(d.kc, 0.3738, "kc");
    ExpectQuatroDigitos(d.Ac, 2395, "Ac");
    ExpectQuatroDigitos(d.fctm, 25.65, "fctm");
    ExpectQuatroDigitos(d.sigmaSr1, 4758, "sigmaSr1");
    ExpectQuatroDigitos(d.Lt, 31.66, "Lt");
    ExpectQuatroDigitos(d.epsSmu, 0.004560, "epsSmu");
    ExpectQuatroDigitos(d.aLinha, c.aLinha, "a'");
    ExpectQuatroDigitos(d.L, c.L, "L");
    EXPECT_EQ(d.LAceito, c.aceito) << c.a;
    if (c.a == 10.0f) ExpectQuatroDigitos(d.deltaUs, 0.1140, "deltaUs");
  }
}

// A stud 19 x 100 mm of fu 415 MPa (4150 kgf/cm²) in the base slab.
Entradas ComStud() {
  Entradas e = Base();
  e.tipoConector = kalvora::kConectorStudBolt;
  e.dc = 1.9f, e.hcs = 10.0f, e.fucs = 4150.0f, e.nr = 1.0f;
  return e;
}

TEST(CompositeConector, AlturaDoStudPeloDiametro) {
  // hcs ≥ 4·dc, read from the record in mm: a 19 mm stud needs 76 mm, equality passing.
  struct Caso {
    float dMm, hMm;
    bool passou;
  } const casos[] = {
      {19.0f, 76.0f, true},   // 4·1.9 = 7.6 cm exactly
      {19.0f, 75.0f, false},  // 7.5 < 7.6
      {19.0f, 70.0f, false},
      {22.0f, 88.0f, true},   // 4·2.2 = 8.8 cm exactly
      {22.0f, 87.9f, false},
      {19.0f, 100.0f, true},
  };
  for (const Caso& c : casos) {
    kalvora::EST_conector conector = ConectorPadrao();
    conector.c_D = c.dMm, conector.c_H = c.hMm;
    const Entradas e = LerEntradas({}, VigaPadrao(), conector, {}, {.variante = 1, .unidadeForca = "kgf", .unidadeComprimento = "cm"});
    const AlturaStud a = VerificarAlturaStud(e);
    EXPECT_EQ(a.passou, c.passou) << c.dMm << " " << c.hMm;
    EXPECT_FLOAT_EQ(a.minimo, 0.4f * c.dMm) << c.dMm;
  }
}

TEST(CompositeConector, ResistenciaPorTipo) {
  // Ec = 238000 kgf/cm², fck = 250 kgf/cm², √(fck·Ec) = 7714.
  // Stud: Acs = π·1.9²/4 = 2.835 cm²; Q1 = 0.5·2.835·√(0.01·238000·250)·10 = 10940 kgf;
  // Q2 = 2.835·4150 = 11770 kgf; QRk = Q1 (solid slab, Rf = 1).
  // Cold-formed channel t = 4.75, Lcs = 100 mm: 0.3·1.5·0.475·10·7714 = 16490 kgf.
  // Rolled channel tf = 7.5, tw = 5, Lcs = 100 mm: 0.3·(7.5 + 2.5)/10·10·7714 = 23140 kgf.
  // Perforated plate h = 10, t = 1.2 cm, 2 holes of 1.2 cm, Atr = 1 cm², fyc = 2549 kgf/cm²:
  // √250·3.31·2·1.44 + 4.5·10·1.2·250 + 0.91·2549 = 15970 kgf.
  // Every kind's design resistance is QRd = QRk/γcs, γcs = 1.25 (O.4.2.1): before, the count and
  // the sum of the connectors took QRk itself.
  const SecaoMista s = PropriedadesSecaoMista(Base());
  const ResistenciaConector stud = CalcularResistenciaConector(ComStud(), s);
  ExpectQuatroDigitos(stud.Q1, 10940, "Q1");
  ExpectQuatroDigitos(stud.Q2, 11770, "Q2");
  EXPECT_FLOAT_EQ(stud.Rf, 1.0f);
  EXPECT_FLOAT_EQ(stud.Rg, 1.0f);
  EXPECT_FLOAT_EQ(stud.Rp, 1.0f);
  EXPECT_FLOAT_EQ(stud.QRk, stud.Q1);
  ExpectQuatroDigitos(stud.QRd, 8748, "QRd stud");  // 10935/1.25

  struct Caso {
    Entradas e;
    float QRk, QRd;
    const char* nome;
  };
  Entradas uff = Base();
  uff.tipoConector = kalvora::kConectorUFormado, uff.tU = 4.75f, uff.LcsU = 100.0f;
  Entradas ulam = Base();
  ulam.tipoConector = kalvora::kConectorULaminado, ulam.tfU = 7.5f, ulam.twU = 5.0f, ulam.LcsU = 100.0f;
  Entradas perfo = Base();
  perfo.tipoConector = kalvora::kConectorPerfobond;
  perfo.h = 10.0f, perfo.tp = 1.2f, perfo.nf = 2.0f, perfo.df = 1.2f, perfo.Atr = 1.0f, perfo.fyc = 2549.29f;
  const Caso casos[] = {
      {uff, 16490, 13190, "U formado"},
      {ulam, 23140, 18510, "U laminado"},
      {perfo, 15970, 12780, "perfobond"},
  };
  for (const Caso& c : casos) {
    const ResistenciaConector q = CalcularResistenciaConector(c.e, s);
    ExpectQuatroDigitos(q.QRk, c.QRk, c.nome);
    ExpectQuatroDigitos(q.QRd, c.QRd, c.nome);
  }
}

TEST(CompositeConector, StudNaFormaComRgERpNoTermoDoAco) {
  // O.4.2.1.1: QRk = min(½·Acs·√(fck·Ec), Rg·Rp·Acs·fucs) = min(10935, Rg·Rp·11766) kgf; the deck
  // reduction Rf on both candidates is kept where it gives less. hF = 5 cm, hcs = 10 cm.
  // Before, QRk = Rf·min(Q1, Q2) alone: across the ribs 0.75·10935 = 8201 kgf, above each of the
  // clause's values below.
  struct Caso {
    bool perpendicular;
    float bF, nr, hF;
    float Rg, Rp, QRk;
  } const casos[] = {
      {true, 10.0f, 1.0f, 5.0f, 1.00f, 0.60f, 7060},    // 0.60·11766; Rf = 0.75: 8201
      {true, 10.0f, 2.0f, 5.0f, 0.85f, 0.60f, 6001},    // 0.51·11766
      {true, 10.0f, 3.0f, 5.0f, 0.70f, 0.60f, 4942},    // 0.42·11766
      {true, 10.0f, 4.0f, 5.0f, 0.70f, 0.60f, 4942},    // three or more in a rib
      {false, 6.0f, 1.0f, 5.0f, 0.85f, 0.75f, 7501},    // bF/hF = 1.2: 0.6375·11766; Rf = 0.72: 7873
      {false, 7.5f, 1.0f, 5.0f, 1.00f, 0.75f, 8825},    // bF/hF = 1.5: 0.75·11766; Rf = 0.9: 9842
      {false, 8.0f, 1.0f, 5.0f, 1.00f, 0.75f, 8825},    // bF/hF = 1.6, Rf = 1
      // A low stud in a deep rib: Rf = 0.85·1.333·(10/7.5 − 1) = 0.3778 gives 4131, below the
      // clause's 7060: the program's reduction holds.
      {true, 10.0f, 1.0f, 7.5f, 1.00f, 0.60f, 4131},
  };
  const SecaoMista s = PropriedadesSecaoMista(Base());
  for (const Caso& c : casos) {
    Entradas e = ComStud();
    e.laje = kalvora::kLajeSteelDeck, e.hF = c.hF, e.bF = c.bF, e.nr = c.nr, e.perpendicular = c.perpendicular;
    const ResistenciaConector q = CalcularResistenciaConector(e, s);
    EXPECT_FLOAT_EQ(q.Rg, c.Rg) << c.perpendicular << " " << c.bF << " " << c.nr;
    EXPECT_FLOAT_EQ(q.Rp, c.Rp) << c.perpendicular << " " << c.bF << " " << c.nr;
    ExpectQuatroDigitos(q.QRk, c.QRk, "QRk on the deck");
    ExpectQuatroDigitos(q.QRd, c.QRk / kGamaCs, "QRd on the deck");
  }
  // Welded directly to the profile, in a precast slab: Rg = Rp = 1, QRk = Q1.
  Entradas precast = ComStud();
  precast.laje = kalvora::kLajePreMoldada;
  const ResistenciaConector q = CalcularResistenciaConector(precast, s);
  EXPECT_FLOAT_EQ(q.Rg * q.Rp, 1.0f);
  ExpectQuatroDigitos(q.QRk, 10940, "QRk precast");
}

TEST(CompositeConector, ReducaoDoStudNaFormaPelaOrientacaoDasNervuras) {
  // hcs/hF = 2 in every case. Ribs across the beam: (0.85/√nr)·r·1, at most 0.75; along it:
  // 0.6·r·1, at most 1.0, and 1.0 for r > 1.5. The beam's position does not choose.
  struct Caso {
    bool perpendicular, intermediaria;
    float bF, nr, Rf;
  } const casos[] = {
      {true, true, 10.0f, 1.0f, 0.75f},    // r = 2: 1.7 held to 0.75
      {true, false, 10.0f, 1.0f, 0.75f},   // an edge beam the same
      {true, true, 4.0f, 4.0f, 0.34f},     // r = 0.8, nr = 4: 0.425·0.8
      {false, true, 6.0f, 1.0f, 0.72f},    // r = 1.2
      {false, false, 8.0f, 1.0f, 1.0f},    // r = 1.6 > 1.5
      {false, false, 7.5f, 1.0f, 0.9f},    // r = 1.5: 0.6·1.5
  };
  for (const Caso& c : casos) {
    Entradas e = ComStud();
    e.laje = kalvora::kLajeSteelDeck, e.hF = 5.0f, e.bF = c.bF, e.nr = c.nr;
    e.perpendicular = c.perpendicular, e.intermediaria = c.intermediaria;
    EXPECT_FLOAT_EQ(FatorReducaoStud(e), c.Rf) << c.perpendicular << " " << c.bF << " " << c.nr;
  }
  Entradas precast = ComStud();
  precast.laje = kalvora::kLajePreMoldada;
  EXPECT_FLOAT_EQ(FatorReducaoStud(precast), 1.0f);
}

TEST(CompositeConectores, NumeroArredondadoParaCima) {
  EXPECT_EQ(NumeroConectores(4.0f, 1000.0f, 1000.0f), 4.0f);
  EXPECT_EQ(NumeroConectores(4.0001f, 1000.0f, 1000.0f), 5.0f);
  // A quotient that single precision takes to 4.0 counts 4.
  EXPECT_EQ(NumeroConectores(4.00000001f, 1000.0f, 1000.0f), 4.0f);
}

TEST(CompositeConectores, RegiaoDeMomentoNegativo) {
  // Ia = 18·40³/12 − 17.2·37.5³/12 = 20410 cm⁴ (CG = d/2); y = 12 − 2 = 10 cm; Ds = 40 − 20 + 10
  // = 30 cm; ξ = 20410/(4.909·900) = 4.621; k' = 120000 (solid slab); L1 = 0.15·800 = 120 cm.
  // N = ⌈4.909·5000/QRd⌉, QRd = 10935/1.25 = 8748: ⌈2.806⌉ = 3;
  // ν = √(5.621·3·120000·120·900/(2e6·20410)) = 2.314;
  // κ = 2.314 − 1.314·50/(5.621·30) = 1.924; kcs = 3·120000/1.924 = 187100 kgf/cm;
  // FRd,cs = N·QRd = 3·8748 = 26240 ≥ Fsd = 21340: accepted; s = 0.7·10940/120000 = 0.06379 cm;
  // Fcs = 187100·0.06379 = 11940; Fs = 24540; Δucs = 2·0.06379·24540/11940 = 0.2624 cm.
  const Entradas e = ComStud();
  const SecaoMista s = PropriedadesSecaoMista(e);
  const Armadura arm = ArmaduraDe(e);
  const GeometriaConectores g = CalcularGeometriaConectores(e, s, arm);
  ExpectQuatroDigitos(g.Ia, 20410, "Ia");
  EXPECT_FLOAT_EQ(g.y, 10.0f);
  ExpectQuatroDigitos(g.Ds, 30.00, "Ds");
  ExpectQuatroDigitos(g.xi, 4.621, "xi");
  EXPECT_FLOAT_EQ(g.kLinha, 120000.0f);
  ExpectQuatroDigitos(g.L1, 120.0, "L1");
  const ResistenciaConector q = CalcularResistenciaConector(e, s);
  const ConectoresMomentoNegativo c = CalcularConectoresMomentoNegativo(e, g, q, arm);
  EXPECT_EQ(c.N, 3.0f);
  ExpectQuatroDigitos(c.nu, 2.314, "nu");
  ExpectQuatroDigitos(c.kappa, 1.924, "kappa");
  ExpectQuatroDigitos(c.kcs, 187100, "kcs");
  ExpectQuatroDigitos(c.FRdcs, 26240, "FRdcs");
  ExpectQuatroDigitos(c.Fsd, 21340, "Fsd");
  EXPECT_TRUE(c.resistenciaAceita);
  ExpectQuatroDigitos(c.s, 0.06379, "s");
  ExpectQuatroDigitos(c.deltaUcs, 0.2624, "deltaUcs");

  // A deck or a precast slab: k' = 100000.
  Entradas deck = e;
  deck.laje = kalvora::kLajePreMoldada;
  EXPECT_FLOAT_EQ(CalcularGeometriaConectores(deck, s, arm).kLinha, 100000.0f);

  // Weaker connectors, QRk = 8748, QRd = 6998: the count by the design resistance is
  // ⌈24540/6998⌉ = ⌈3.507⌉ = 4 and FRd,cs = 4·6998 = 27990 ≥ Fsd. Counted by QRk it was
  // ⌈2.806⌉ = 3, and 0.8·3·8748 = 21000 < 21340 refused the program's own count.
  ResistenciaConector fraco = q;
  fraco.QRk = 0.8f * q.QRk;
  fraco.QRd = fraco.QRk / kGamaCs;
  const ConectoresMomentoNegativo f = CalcularConectoresMomentoNegativo(e, g, fraco, arm);
  EXPECT_EQ(f.N, 4.0f);
  ExpectQuatroDigitos(f.FRdcs, 27990, "FRdcs weaker");
  EXPECT_TRUE(f.resistenciaAceita) << f.FRdcs << " " << f.Fsd;
}

TEST(CompositeConectores, ContagemPelaResistenciaDeCalculoLimitaARotacao) {
  // Variant 2 (Δua = 0.4 cm), 22 mm studs in a solid slab, span 580 cm, unshored, fy 2500.
  // Acs = 3.801 cm², Q1 = 0.5·3.801·√(0.01·238000·250)·10 = 14660 < Q2 = 15780: QRk = 14660,
  // QRd = 11730 kgf. bef = 145 cm; Δus = L·εsmu = 25·0.01524 = 0.3810 cm.
  // N = ⌈24540/11730⌉ = ⌈2.093⌉ = 3 (by QRk ⌈1.674⌉ = 2). ν = 1.970, κ = 1.682, kcs = 3·120000/κ
  // = 214000 kgf/cm; Δucs = 2·Fs/kcs = 0.2294 cm; θu = (0.3810 + 0.4 + 0.2294)/50 = 0.02021 rad.
  // htot = 52, Lv/htot = 11.15: θreq = 11.15·28/15 = 20.82 mrad > θu: refused. With the count
  // by QRk (N = 2, kcs = 168100, Δucs = 0.2921, θu = 0.02146) it passed.
  Entradas e = ComStud();
  e.variante = 2, e.dc = 2.2f, e.vao = 580.0f, e.fy = 2500.0f;
  const SecaoMista s = PropriedadesSecaoMista(e);
  const Armadura arm = ArmaduraDe(e);
  const DeformacaoArmadura d = CapacidadeDeformacao(e, DeformacaoConcreto(e, s, arm), arm);
  ExpectQuatroDigitos(d.deltaUs, 0.3810, "deltaUs");
  const GeometriaConectores g = CalcularGeometriaConectores(e, s, arm);
  const ResistenciaConector q = CalcularResistenciaConector(e, s);
  ExpectQuatroDigitos(q.QRd, 11730, "QRd");
  const ConectoresMomentoNegativo c = CalcularConectoresMomentoNegativo(e, g, q, arm);
  EXPECT_EQ(c.N, 3.0f);
  ExpectQuatroDigitos(c.kcs, 214000, "kcs");
  ExpectQuatroDigitos(c.deltaUcs, 0.2294, "deltaUcs");
  const CapacidadeRotacao r = CalcularCapacidadeRotacao(e, g.y, d.deltaUs, c.deltaUcs, kDeformacaoCantoneira);
  ExpectQuatroDigitos(r.thetaU, 0.02021, "thetaU");
  const RotacaoNecessaria n = VerificarRotacaoNecessaria(e, r.thetaU, 1.0f, 1.0f);
  ExpectQuatroDigitos(n.necessaria, 0.02082, "required rotation");
  EXPECT_FALSE(n.rotacaoAceita);

  // The characteristic count, as before, would have passed the same beam.
  ResistenciaConector caracteristica = q;
  caracteristica.QRd = q.QRk;
  const ConectoresMomentoNegativo antes = CalcularConectoresMomentoNegativo(e, g, caracteristica, arm);
  EXPECT_EQ(antes.N, 2.0f);
  const float thetaAntes =
      CalcularCapacidadeRotacao(e, g.y, d.deltaUs, antes.deltaUcs, kDeformacaoCantoneira).thetaU;
  ExpectQuatroDigitos(thetaAntes, 0.02146, "thetaU by QRk");
  EXPECT_TRUE(VerificarRotacaoNecessaria(e, thetaAntes, 1.0f, 1.0f).rotacaoAceita);
}

TEST(CompositePartesMetalicas, ChapaDeExtremidade) {
  // tch ≤ 0.4·dbw, the limit formed in single precision: a 20 mm bolt allows an 8 mm plate.
  struct Caso {
    float dbw, tch;
    bool passou;
  } const casos[] = {
      {2.0f, 0.8f, true},    // equal: 0.4·2.0 = 0.8 passes
      {2.0f, 0.81f, false},  // thicker fails
      {2.4f, 0.8f, true},    // 0.96 ≥ 0.8
  };
  for (const Caso& c : casos) {
    Entradas e = Base();
    e.dbw = c.dbw, e.tch = c.tch;
    EXPECT_EQ(VerificarChapaExtremidade(e).passou, c.passou) << c.dbw << " " << c.tch;
  }
}

TEST(CompositePartesMetalicas, EnrijecedoresDaAlmaDoPilar) {
  // hen = dp − 2·tfs − 3; Aen = 2·ten·hen against Afiap = tfs·bs. dp = 30, tfs = 1.5, ten = 1:
  // hen = 24, Aen = 48 cm²; bs = 32: Afiap = 48, equal passes; bs = 33: 49.5 fails.
  struct Caso {
    float dp, bs;
    float Aen, Afiap;
    bool passou;
  } const casos[] = {
      {30.0f, 32.0f, 48.0f, 48.0f, true},
      {30.0f, 33.0f, 48.0f, 49.5f, false},
      {6.0f, 10.0f, 0.0f, 15.0f, false},  // no room for a stiffener: hen = 0
  };
  for (const Caso& c : casos) {
    Entradas e = Base();
    e.dp = c.dp, e.bs = c.bs, e.tfs = 1.5f, e.ten = 1.0f, e.ben = 99.0f;  // ben does not count
    const EnrijecedoresAlma r = VerificarEnrijecedoresAlma(e);
    EXPECT_FLOAT_EQ(r.Aen, c.Aen);
    EXPECT_FLOAT_EQ(r.Afiap, c.Afiap);
    EXPECT_EQ(r.passou, c.passou) << c.dp << " " << c.bs;
  }
}

// Variant 2: a 10 mm bottom-flange angle with a 100 mm leg, 20 mm bolts of fu 825 MPa, angle and
// beam of fu 400 MPa, beam fy 250 MPa.
Entradas ComCantoneira() {
  Entradas e = Base();
  e.variante = 2;
  e.t = 1.0f, e.db = 2.0f, e.fu1 = 4000.0f, e.fu = 4000.0f, e.fy = 2500.0f, e.fubMesa = 8250.0f;
  e.e0 = 10.0f;
  return e;
}

TEST(CompositeMesaInferior, CantoneiraParafusada) {
  // kt1 = 1.5·1/1.6 = 0.9375; kt2 = 1.5·1.25/1.6 = 1.172; one line, g3 = 0: kb = 0.375;
  // k1 = 24·0.375·0.9375·2·4000 = 67500; k2 = 84380; k3 = 16·8250·4/1.6 = 330000 kgf/cm;
  // kmi = 1/(1/67500 + 1/84380 + 1/330000) = 33670 kgf/cm. FvRd = 0.5·π·1·8250/1.35 = 9599 kgf;
  // e = 10 − 0; Fc1 = 1.5·10·1·4000/1.35 = 44440 > Fc2 = 3·2·1·4000/1.35 = 17780: FcRd = Fc2;
  // FbRd = FvRd = 9599 = FRd,cant; FRd,mesa = 1.2·2500·22.5/1.1 = 61360 kgf: passes.
  const MesaInferiorCantoneira m = CalcularMesaInferiorCantoneira(ComCantoneira());
  ExpectQuatroDigitos(m.kt1, 0.9375, "kt1");
  ExpectQuatroDigitos(m.kt2, 1.172, "kt2");
  EXPECT_TRUE(m.kt1Aceito && m.kt2Aceito);
  ExpectQuatroDigitos(m.kb, 0.375, "kb");
  ExpectQuatroDigitos(m.k1, 67500, "k1");
  ExpectQuatroDigitos(m.k2, 84380, "k2");
  ExpectQuatroDigitos(m.k3, 330000, "k3");
  ExpectQuatroDigitos(m.kmi, 33670, "kmi");
  ExpectQuatroDigitos(m.FvRd, 9599, "FvRd");
  ExpectQuatroDigitos(m.Fc2, 17780, "Fc2");
  EXPECT_FALSE(m.rasgamentoGoverna);
  EXPECT_TRUE(m.corteGoverna);
  ExpectQuatroDigitos(m.FRdCant, 9599, "FRdCant");
  ExpectQuatroDigitos(m.FRdParafusos, 19200, "FRdParafusos");  // two bolts in the line
  ExpectQuatroDigitos(m.FRdMesa, 61360, "FRdMesa");
  EXPECT_TRUE(m.passou);
  EXPECT_FLOAT_EQ(m.deltaUa, 0.4f);

  // The thread in the shear plane: 0.4 instead of 0.5.
  Entradas rosca = ComCantoneira();
  rosca.rosca = true;
  ExpectQuatroDigitos(CalcularMesaInferiorCantoneira(rosca).FvRd, 7679, "FvRd with thread");
  // A common bolt (NBR 8800:2008, 6.3.3.2): 0.4 with its thread out of the plane as well.
  Entradas comum = ComCantoneira();
  comum.comum = true;
  ExpectQuatroDigitos(CalcularMesaInferiorCantoneira(comum).FvRd, 7679, "FvRd common bolt");

  // Two lines 60 mm apart: kb = 6/8 + 0.375 = 1.125, e = 10 − 6 = 4; both springs and the
  // resistance count two lines: kmi = 2/(1/202500 + 1/253100 + 1/330000) = 167800 kgf/cm;
  // Fc1 = 1.5·4·4000/1.35 = 17780 = Fc2: Fc1 governs; FRd,cant = 2·9599 = 19200 kgf.
  Entradas duas = ComCantoneira();
  duas.linhas = 2, duas.g3 = 6.0f;
  const MesaInferiorCantoneira d = CalcularMesaInferiorCantoneira(duas);
  ExpectQuatroDigitos(d.kb, 1.125, "kb two lines");
  ExpectQuatroDigitos(d.kmi, 167800, "kmi two lines");
  EXPECT_FLOAT_EQ(d.e, 4.0f);
  ExpectQuatroDigitos(d.FRdCant, 19200, "FRdCant two lines");

  // Wide spacing: kb held to 1.25.
  Entradas larga = ComCantoneira();
  larga.linhas = 2, larga.g3 = 8.0f;
  EXPECT_FLOAT_EQ(CalcularMesaInferiorCantoneira(larga).kb, 1.25f);
}

TEST(CompositeMesaInferior, VerificacoesQueFalham) {
  struct Caso {
    float t, fy;
    bool kt1Aceito, passou;
  } const casos[] = {
      {2.56f, 2500.0f, true, true},    // kt1 = 2.4
      {2.8f, 2500.0f, false, true},    // kt1 = 2.625 > 2.5
      {1.0f, 100.0f, true, false},     // FRd,mesa = 1.2·100·22.5/1.1 = 2455 < FRd,cant = 9599
  };
  for (const Caso& c : casos) {
    Entradas e = ComCantoneira();
    e.t = c.t, e.fy = c.fy;
    const MesaInferiorCantoneira m = CalcularMesaInferiorCantoneira(e);
    EXPECT_EQ(m.kt1Aceito, c.kt1Aceito) << c.t;
    EXPECT_EQ(m.passou, c.passou) << c.fy;
  }
  // On the end plate: the flange's resistance only.
  const MesaInferiorChapa chapa = CalcularMesaInferiorChapa(ComCantoneira());
  ExpectQuatroDigitos(chapa.FRdMesa, 61360, "FRd,mesa");
  EXPECT_EQ(chapa.deltaUa, 0.0f);
}

TEST(CompositeMesaInferior, CompressaoDaArmaduraNaMesaEnaCantoneira) {
  // Anexo R: the bars' design tension Fsd = 5000·4.909/1.15 = 21340 kgf is the compression the
  // bottom flange carries to the support: on the end plate against FRd,mesa = 61360; on the seat
  // angle against the weaker of the flange and all its bolts, two a line (one each side of the
  // web, as drawn): 2·n·FbRd. Before, no check compared them: the one-line angle below passed every
  // bottom-flange check and is refused now.
  const float Fsd = ResistenciaArmadura(Base(), AreaArmadura(Base()));
  ExpectQuatroDigitos(Fsd, 21340, "Fsd");
  Entradas duas = ComCantoneira();
  duas.linhas = 2, duas.g3 = 6.0f;
  Entradas fraca = ComCantoneira();
  fraca.fy = 200.0f;  // FRd,mesa = 1.2·200·22.5/1.1 = 4909
  struct Caso {
    const char* nome;
    std::optional<float> FRdParafusos;
    float FRdMesa;
    bool passou;
    float razao;
  } const casos[] = {
      {"end plate", std::nullopt, CalcularMesaInferiorChapa(ComCantoneira()).FRdMesa, true, 0.3478f},
      {"end plate, weak flange", std::nullopt, CalcularMesaInferiorChapa(fraca).FRdMesa, false, 4.348f},
      {"one line, 2·9599", CalcularMesaInferiorCantoneira(ComCantoneira()).FRdParafusos, 61360.0f, false,
       1.112f},
      {"two lines, 4·9599", CalcularMesaInferiorCantoneira(duas).FRdParafusos, 61360.0f, true, 0.5558f},
      {"bolts above the flange", 30000.0f, 25000.0f, true, 0.8537f},
  };
  for (const Caso& c : casos) {
    const CompressaoMesaInferior r = VerificarCompressaoMesaInferior(Fsd, c.FRdMesa, c.FRdParafusos);
    EXPECT_EQ(r.passou, c.passou) << c.nome;
    ExpectQuatroDigitos(r.razao, c.razao, c.nome);
  }
}

// The vertical shear VSd through the steel connection of each variant (kgf, cm). The beam
// 400 x 180 x 12.5 x 8 of fy 2500: h = 40 − 2.5 = 37.5, λ = 37.5 / 0.8 = 46.88 ≤ λp =
// 1.10·√(5·2 000 000 / 2500) = 69.57: VRd = 0.60·40·0.8·2500 / 1.10 = 43 640. Before, VSd entered
// no check: every project below passed.
// - Variant 1, end plate 12.5 mm (fu 4000, fy 2500), six bolts of 16 mm, fub 8250, thread in the
//   plane: Ab = 2.011, FvRd = 0.4·2.011·8250 / 1.35 = 4915; VSd = 30 000: 5000 per bolt, ratio
//   1.017: fails. Plate: e1 = e2 = 4, s2 = 7, dh = 1.75: lf = min(4 − 0.875, 7 − 1.75) = 3.125,
//   FcRd = min(1.5·3.125·1.25·4000, 3·1.6·1.25·4000) / 1.35 = 17 360. Column flange 15 mm (fu
//   4500): lf = 5.25, FcRd = 3·1.6·1.5·4500 / 1.35 = 24 000. Welds 6 mm, fw 4850: L = 37.5,
//   Aw = 2·37.5·0.6 / √2 = 31.82, metal 0.6·31.82·4850 / 1.35 = 68 590, base 0.6·45·2500 / 1.10 =
//   61 360: ratio 30 000 / 61 360 = 0.4889.
// - Variant 1 with VSd = 50 000: the web at 50 000 / 43 640 = 1.146 fails too.
// - Variant 2, web angles 8 mm (fu 4000), six bolts of 16 mm without thread: FvRd = 0.5·2.011·8250
//   / 1.35 = 6144; VSd = 30 000 over six planes: 5000, 0.8139. The web takes 10 000 per bolt:
//   lf = 5.25, FcRd = 3·1.6·0.8·4000 / 1.35 = 11 380, 0.8789; the angles 5000 on lf = 3.125:
//   1.5·3.125·0.8·4000 / 1.35 = 11 110, 0.45.
// - Variant 3, seat: one line of 19 mm bolts, fub 8250, no thread: Ab = 2.835, FvRd = 8663; VSd =
//   10 000 on the one bolt: 1.154, fails. Angle 12.5 mm, fu 4000, e = 10: lf = 10 − 1.025 = 8.975,
//   FcRd = 3·1.9·1.25·4000 / 1.35 = 21 110; the column flange, no edge along the force, 3·1.9·1.5·
//   4500 / 1.35 = 28 500.
// - Variant 4 on a supporting beam web of 10 mm (fu 4000), as variant 2: support FcRd = 3·1.6·1·4000
//   / 1.35 = 14 220; variant 5 with VSd = 5000 (0.5771 of 8663): 3·1.9·1·4000 / 1.35 = 16 890.
TEST(CompositeCisalhamento, ForcaCortantePelasPartesDeCadaVariante) {
  auto ligacao = [](int variante, float VSd) {
    Entradas e = Base();
    e.variante = variante;
    e.VSd = VSd;
    e.fy = 2500.0f, e.fu = 4000.0f;
    e.np = 6, e.dbw = 1.6f, e.fubAlma = 8250.0f;
    e.e1 = 4.0f, e.e2 = 4.0f, e.s2 = 7.0f;
    e.tch = 1.25f, e.fyChapa = 2500.0f, e.fuChapa = 4000.0f;
    e.tfs = 1.5f, e.fuPilar = 4500.0f, e.tws = 1.0f, e.fuApoio = 4000.0f;
    e.bww = 0.6f, e.fw = 4850.0f;
    e.tCantAlma = 0.8f, e.fuCantAlma = 4000.0f;
    e.db = 1.9f, e.fubMesa = 8250.0f, e.linhas = 1, e.t = 1.25f, e.fu1 = 4000.0f, e.e0 = 10.0f;
    e.roscaAlma = variante == 1;
    return e;
  };
  struct Caso {
    int variante;
    float VSd;
    float VRd, razaoAlma, FvRd, razaoCorte;
    std::vector<float> FcRd;
    float razaoSolda;  // 0: no weld
    bool passou;
  } const casos[] = {
      {1, 30000.0f, 43640.0f, 0.6875f, 4915.0f, 1.017f, {17360.0f, 24000.0f}, 0.4889f, false},
      {1, 50000.0f, 43640.0f, 1.146f, 4915.0f, 1.696f, {17360.0f, 24000.0f}, 0.8148f, false},
      {1, 20000.0f, 43640.0f, 0.4583f, 4915.0f, 0.6782f, {17360.0f, 24000.0f}, 0.3259f, true},
      {2, 30000.0f, 43640.0f, 0.6875f, 6144.0f, 0.8139f, {11380.0f, 11110.0f, 24000.0f}, 0.0f, true},
      {3, 10000.0f, 43640.0f, 0.2292f, 8663.0f, 1.154f, {21110.0f, 28500.0f}, 0.0f, false},
      {4, 30000.0f, 43640.0f, 0.6875f, 6144.0f, 0.8139f, {11380.0f, 11110.0f, 14220.0f}, 0.0f, true},
      {5, 5000.0f, 43640.0f, 0.1146f, 8663.0f, 0.5771f, {21110.0f, 16890.0f}, 0.0f, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "variante " << k.variante << ", VSd " << k.VSd);
    const CisalhamentoLigacao c = VerificarCisalhamentoLigacao(ligacao(k.variante, k.VSd));
    EXPECT_EQ(c.alma.faixa, 1);
    ExpectQuatroDigitos(c.alma.VRd, k.VRd, "VRd");
    ExpectQuatroDigitos(c.razaoAlma, k.razaoAlma, "VSd / VRd");
    ExpectQuatroDigitos(c.FvRd, k.FvRd, "FvRd");
    ExpectQuatroDigitos(c.razaoCorte, k.razaoCorte, "FvSd / FvRd");
    ASSERT_EQ(c.numeroContatos, static_cast<int>(k.FcRd.size()));
    bool passou = c.almaPassou && c.cortePassou;
    for (int i = 0; i < c.numeroContatos; ++i) {
      ExpectQuatroDigitos(c.contatos[i].contato.FcRd, k.FcRd[i], "FcRd");
      passou = passou && c.contatos[i].passou;
    }
    // The seat's bolts on the support have no edge along the force: the bearing limit governs.
    EXPECT_EQ(c.contatos[c.numeroContatos - 1].semBorda, k.variante == 3 || k.variante == 5);
    EXPECT_EQ(c.comSolda, k.razaoSolda > 0.0f);
    if (c.comSolda) {
      ExpectQuatroDigitos(c.solda.r.FwRd, 61360.0f, "FwRd");
      ExpectQuatroDigitos(c.solda.razao, k.razaoSolda, "VSd / FwRd");
      passou = passou && c.solda.passou;
    }
    EXPECT_EQ(passou, k.passou);
  }
}

// The web angles' bolts of variant 2 and the seat's of variant 3 as common bolts, thread out of the
// plane (NBR 8800:2008, 6.3.3.2): 0.4·2.011·8250/1.35 = 4915 kgf, 30 000 over six planes 5000:
// 1.017, fails where the 0.5 of a high-strength bolt (6144, 0.8139) passed; the seat's bolt of
// 19 mm 0.4·2.835·8250/1.35 = 6931 kgf, 5000 / 6931 = 0.7214 where 8663 gave 0.5771.
TEST(CompositeCisalhamento, ParafusoComumCisalhaAQuatroDecimos) {
  struct Caso {
    int variante;
    float VSd, FvRd, razaoCorte;
  } const casos[] = {{2, 30000.0f, 4915.0f, 1.017f}, {5, 5000.0f, 6931.0f, 0.7214f}};
  for (const Caso& k : casos) {
    Entradas e = Base();
    e.variante = k.variante;
    e.VSd = k.VSd;
    e.np = 6, e.dbw = 1.6f, e.fubAlma = 8250.0f;
    e.db = 1.9f, e.fubMesa = 8250.0f, e.linhas = 1;
    e.comum = e.comumAlma = true;
    const CisalhamentoLigacao c = VerificarCisalhamentoLigacao(e);
    ExpectQuatroDigitos(c.FvRd, k.FvRd, "FvRd");
    ExpectQuatroDigitos(c.razaoCorte, k.razaoCorte, "FvSd / FvRd");
  }
}

// A slender web: tw = 0.3 gives λ = 125 > λr = 1.37·63.25 = 86.65: VRd = 1.24·(69.57 / 125)²·0.60·
// 40·0.3·2500 / 1.10 = 1.24·0.3098·16 360 = 6285.
TEST(CompositeCisalhamento, AlmaEsbeltaNaFaixaElastica) {
  Entradas e = Base();
  e.tw = 0.3f, e.fy = 2500.0f, e.VSd = 7000.0f;
  e.np = 6, e.dbw = 1.6f, e.fubAlma = 8250.0f, e.s2 = 7.0f, e.e1 = e.e2 = 4.0f;
  const CisalhamentoLigacao c = VerificarCisalhamentoLigacao(e);
  EXPECT_EQ(c.alma.faixa, 3);
  ExpectQuatroDigitos(c.alma.VRd, 6285.0f, "VRd");
  EXPECT_FALSE(c.almaPassou);
}

TEST(CompositeLigacao, RigidezInicial) {
  // (d + y)² = 50² = 2500 cm². End plate: 2500/(1/392700 + 1/187100) = 3.168e8 kgf·cm; a bolted
  // angle adds the flange spring kmi = 33670: 2500/(... + 1/33670) = 6.650e7 kgf·cm.
  Entradas e = Base();
  ExpectQuatroDigitos(RigidezInicialLigacao(e, 10.0f, 392700.0f, 187100.0f, 33670.0f), 3.168e8, "Sini end plate");
  e.variante = 3;
  ExpectQuatroDigitos(RigidezInicialLigacao(e, 10.0f, 392700.0f, 187100.0f, 33670.0f), 6.650e7, "Sini angle");
}

TEST(CompositeLigacao, CondicoesDeAplicabilidade) {
  // bf = 20, tf = 1, tw = 0.8, legs 0.8 cm, fy = 2500, fw = 4850 kgf/cm². Flange welds:
  // Lwf = 2·(20 + 19.2) = 78.40 cm; Asf = 78.4·0.8/√2 = 44.35 cm²; Rbf = √2·0.6·44.35·2500/1.1
  // = 85530 < Rwf = 0.6·44.35·4850/1.35 = 95600: Rsf = Rbf. Web: Lww = 76, Asw = 42.99 cm²,
  // Rsw = Rbw = 82910 ≤ Rsf: passes. λf = 10 ≤ λpf = 0.38·√800 = 10.75; λw = 38/0.8 = 47.50 ≤
  // λpw = 3.76·√800 = 106.3. MRdlig = 5000·4.909·(40 + 10)/1.15 = 1.067e6 kgf·cm.
  Entradas e = Base();
  e.bf = 20.0f, e.tf = 1.0f, e.tw = 0.8f, e.bwf = 0.8f, e.bww = 0.8f, e.fy = 2500.0f, e.fw = 4850.0f;
  e.tch = 1.6f, e.fyChapa = 2500.0f;
  e.MSd = 1.0e6f;
  const float Asl = AreaArmadura(e);
  const Aplicabilidade a = CondicoesAplicabilidade(e, 3.0f, 8748.0f, Asl, 10.0f, true);
  ExpectQuatroDigitos(a.SomaQRd, 26240, "SomaQRd");
  ExpectQuatroDigitos(a.Fs, 24540, "Fs");
  EXPECT_TRUE(a.conectoresAceitos);
  ExpectQuatroDigitos(a.soldaMesas.L, 78.40, "Lwf");
  ExpectQuatroDigitos(a.soldaMesas.As, 44.35, "Asf");
  ExpectQuatroDigitos(a.soldaMesas.Rs, 85530, "Rsf");
  EXPECT_FALSE(a.soldaMesas.metalSoldaGoverna);
  ExpectQuatroDigitos(a.soldaAlma.Rs, 82910, "Rsw");
  EXPECT_TRUE(a.soldasAceitas);
  ExpectQuatroDigitos(a.lambdaPF, 10.75, "lambdaPF");
  ExpectQuatroDigitos(a.lambdaPW, 106.3, "lambdaPW");
  EXPECT_TRUE(a.mesaAceita && a.almaAceita);
  ExpectQuatroDigitos(a.MRdlig, 1.067e6, "MRdlig");
  EXPECT_TRUE(a.momentoAceito);

  // Each condition failing once: too few connectors, a thin flange weld, a slender flange and
  // web, a moment above the connection's.
  e.bwf = 0.5f, e.bf = 30.0f, e.tw = 0.3f, e.MSd = 1.1e6f;
  const Aplicabilidade f = CondicoesAplicabilidade(e, 2.0f, 8748.0f, Asl, 10.0f, true);
  EXPECT_FALSE(f.conectoresAceitos);  // 2·8748 = 17500 < 24540
  EXPECT_FALSE(f.soldasAceitas);
  EXPECT_FALSE(f.mesaAceita);  // 15 > 10.75
  EXPECT_FALSE(f.almaAceita);  // 126.7 > 106.3
  EXPECT_FALSE(f.momentoAceito);
  // Without the weld inputs, b) is not evaluated.
  EXPECT_FALSE(CondicoesAplicabilidade(e, 3.0f, 8748.0f, Asl, 10.0f, false).comSoldas);
}

TEST(CompositeLigacao, SoldasDaVigaNaChapaDeExtremidade) {
  // Beam fy = 3450, end plate fyChapa = 2500 (the weaker part), tch = 1.6, fw = 4850 kgf/cm²;
  // bf = 18, tf = 1.25, tw = 0.8, d = 40 cm.
  // Flange fillets bwf = 0.8: Lwf = 2·(18 + 17.2) = 70.40 cm, Asf = 70.4·0.8/√2 = 39.82 cm².
  // Base metal of the plate 0.6·70.4·0.8·2500/1.1 = 76800 < weld metal 0.6·39.82·4850/1.35 =
  // 85840: Rsf = 76800 kgf (with the beam's 3450 alone it was the weld metal, 85840).
  // Web fillets bww = 0.5: Lww = 2·(40 − 2.5) = 75 cm; plate 0.6·75·0.5·2500/1.1 = 51140 < weld
  // 0.6·26.52·4850/1.35 = 57160: Rsw = 51140 ≤ Rsf.
  // NBR 8800:2008, 6.2.6.2, Tabela 10 (T-joints on the plate, no maximum): flanges tmin =
  // min(1.25, 1.6) = 1.25 cm → dwmin = 0.5 ≤ 0.8; web tmin = 0.8 → dwmin = 0.5 = bww (on the limit).
  // Failing cases, each of which b) passed before: flange tf = 2.0 and plate 2.5 cm, tmin = 2.0 >
  // 1.9 → dwmin = 0.8 > bwf = 0.6 (b: 70.4·0.6 = 42.24 ≥ 72·0.5 = 36); web bww = 0.4 < 0.5.
  struct Caso {
    const char* nome;
    float tf, tch, bwf, bww;
    bool mesas, alma;
    float dwMinMesas, dwMinAlma;
  };
  constexpr Caso kCasos[] = {
      {"controle", 1.25f, 1.6f, 0.8f, 0.5f, true, true, 0.5f, 0.5f},
      {"mesa e chapa espessas", 2.0f, 2.5f, 0.6f, 0.5f, false, true, 0.8f, 0.5f},
      {"filete da alma fino", 1.25f, 1.6f, 0.8f, 0.4f, true, false, 0.5f, 0.5f},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    Entradas e = Base();
    e.fy = 3450.0f, e.fyChapa = 2500.0f, e.fw = 4850.0f, e.MSd = 1.0e5f;
    e.tf = c.tf, e.tch = c.tch, e.bwf = c.bwf, e.bww = c.bww;
    const Aplicabilidade a = CondicoesAplicabilidade(e, 3.0f, 10940.0f, AreaArmadura(e), 10.0f, true);
    EXPECT_TRUE(a.soldasAceitas);
    EXPECT_EQ(a.pernaMesas.passa, c.mesas);
    EXPECT_EQ(a.pernaAlma.passa, c.alma);
    EXPECT_EQ(a.pernasAceitas, c.mesas && c.alma);
    EXPECT_FLOAT_EQ(a.pernaMesas.dwMin, c.dwMinMesas);
    EXPECT_FLOAT_EQ(a.pernaAlma.dwMin, c.dwMinAlma);
    EXPECT_EQ(a.pernaMesas.dwMax, 0.0f);
    EXPECT_EQ(a.pernaAlma.dwMax, 0.0f);
    if (c.nome == kCasos[0].nome) {
      ExpectQuatroDigitos(a.soldaMesas.Rs, 76800, "Rsf by the plate");
      EXPECT_FALSE(a.soldaMesas.metalSoldaGoverna);
      ExpectQuatroDigitos(a.soldaAlma.Rs, 51140, "Rsw by the plate");
    }
  }
}

TEST(CompositeRotacao, CapacidadeELinhaNeutra) {
  // θu = (0.114 + 0.4 + 0.2624)/(40 + 10) = 0.01553 rad; yLNP = 50·0.4/0.7764 = 25.76 cm.
  const CapacidadeRotacao r = CalcularCapacidadeRotacao(Base(), 10.0f, 0.114f, 0.2624f, 0.4f);
  ExpectQuatroDigitos(r.thetaU, 0.01553, "thetaU");
  ExpectQuatroDigitos(r.yLNP, 25.76, "yLNP");
}

TEST(CompositeRotacao, MomentoResistenteDaVigaMista) {
  // Td = 75·2500/1.1 = 170500 kgf; Cmax = 0.85·250·200·12/1.4 = 364300 kgf ≥ Td: case 1,
  // a = 170500/364300·12 = 5.615 cm; MRdVM = 170500·(20 + 0 + 12 − 2.808) = 4.976e6 kgf·cm.
  Entradas e = Base();
  e.fy = 2500.0f, e.completa = true;
  const SecaoMista s = PropriedadesSecaoMista(e);
  const MomentoVigaMista caso1 = CalcularMomentoVigaMista(e, s);
  EXPECT_EQ(caso1.caso, 1);
  ExpectQuatroDigitos(caso1.Td, 170500, "Td");
  ExpectQuatroDigitos(caso1.Cmax, 364300, "Cmax");
  ExpectQuatroDigitos(caso1.a, 5.615, "a");
  ExpectQuatroDigitos(caso1.MRdVM, 4.976e6, "MRdVM case 1");

  // Partial interaction with η = 1 and Cmax > Td: Cd = Td, C'd = 0, yp = 0, yt = CG: the moment of
  // case 1.
  Entradas parcial = e;
  parcial.completa = false, parcial.eta = 1.0f;
  const MomentoVigaMista caso3 = CalcularMomentoVigaMista(parcial, s);
  EXPECT_EQ(caso3.caso, 3);
  EXPECT_FLOAT_EQ(caso3.yp, 0.0f);
  ExpectQuatroDigitos(caso3.yt, 20.00, "yt");
  ExpectQuatroDigitos(caso3.MRdVM, 4.976e6, "MRdVM case 3, eta 1");

  // A thin slab: Cmax = 0.85·250·200·4/1.4 = 121429 < Td = 170455: case 2; C'd = (170455 −
  // 121429)/2 = 24510 < Afd = 18·1.25·2500/1.1 = 51140: in the top flange,
  // yp = 1.25·24510/51140 = 0.5992 cm, yc = 0.2996 cm.
  Entradas fina = e;
  fina.tc = 4.0f;
  const MomentoVigaMista caso2 = CalcularMomentoVigaMista(fina, PropriedadesSecaoMista(fina));
  EXPECT_EQ(caso2.caso, 2);
  ExpectQuatroDigitos(caso2.Cdl, 24510, "C'd");
  ExpectQuatroDigitos(caso2.yp, 0.5992, "yp");
  ExpectQuatroDigitos(caso2.yc, 0.2996, "yc");
}

TEST(CompositeRotacao, RotacaoNecessaria) {
  // θreq = ratio·k/r by band (mrad); 0.714 of it when shored. htot = 40 + 0 + 12 = 52 cm.
  struct Caso {
    float razao, fy;
    bool escorada;
    float thetaReq;
  } const casos[] = {
      {15.0f, 2500.0f, false, 28.0f}, {15.0f, 3450.0f, false, 29.0f}, {20.0f, 2500.0f, false, 38.0f},
      {25.0f, 3450.0f, false, 57.0f}, {30.0f, 2500.0f, false, 54.0f}, {18.0f, 2500.0f, false, 34.2f},
      {18.0f, 2500.0f, true, 24.42f}, {40.0f, 3450.0f, false, 89.33f}, {20.0f, 3125.0f, false, 38.0f},
  };
  for (const Caso& c : casos) {
    Entradas e = Base();
    e.vao = c.razao * 52.0f, e.fy = c.fy, e.escorada = c.escorada;
    const RotacaoNecessaria r = VerificarRotacaoNecessaria(e, 1.0f, 1.0f, 1.0f);
    ExpectQuatroDigitos(r.thetaReq, c.thetaReq, "thetaReq");
  }
  // Equalities pass: θu = 0.001·θreq and MRdlig = 0.3·MRdVM.
  Entradas e = Base();
  e.vao = 15.0f * 52.0f, e.fy = 2500.0f;
  EXPECT_TRUE(VerificarRotacaoNecessaria(e, 0.028f, 1000.0f, 300.0f).rotacaoAceita);
  EXPECT_TRUE(VerificarRotacaoNecessaria(e, 0.028f, 1000.0f, 300.0f).momentoAceito);
  EXPECT_FALSE(VerificarRotacaoNecessaria(e, 0.0279f, 1000.0f, 299.0f).rotacaoAceita);
  EXPECT_FALSE(VerificarRotacaoNecessaria(e, 0.0279f, 1000.0f, 299.0f).momentoAceito);
}

}  // namespace
}  // namespace pelvarn::composite
