#include "connections/end_plate/Lig7.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "platform/sys/CalcFault.h"
#include "tests/connections/end_plate/EndPlateTestSupport.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::end_plate::lig7 {
namespace {

using test::QuatroAlgarismos;

// A realistic connection, as typed on the form (lengths in mm, forces in kgf, moments in
// kgf·cm, stresses in MPa):
// beam W410X60 (d 406, bf 178, tf 12.8, tw 7.75) and column W310X97 (d 307, bf 305, tf 15.4,
// tw 9.91), from the metric AISC shapes table; both ASTM A572 Gr. 50 (fy 345, fu 450), ribs,
// stiffeners and plate ASTM A36 (fy 250, fu 400); 8 ISO 8.8 bolts of 20 mm (fy 640, fu 800),
// thread out of the shear plane; electrode E70 (fw 485).
ValoresEntrada BlocoRealista() {
  return test::Bloco({
      {7, 50000.0f},     // NSd1
      {8, 3000.0f},      // VSd1
      {10, 500000.0f},   // MSd1
      {11, 2000.0f},     // NSd2
      {12, 10000.0f},    // VSd2
      {13, 1500000.0f},  // MSd2
      {14, 52000.0f},    // NSd3
      {15, 2500.0f},     // VSd3
      {16, -400000.0f},  // MSd3
      {17, 20.0f},       // db
      {3, 640.0f},       // fyb
      {4, 800.0f},       // fub
      {43, 118.0f},      // s = bch − 2·e2
      {42, 30.0f},       // g
      {41, 30.0f},       // e1
      {40, 30.0f},       // e2
      {52, 76.25f},      // bn = bfc / 4
      {48, 7.75f},       // tn = tw
      {36, 15.0f},       // R
      {5, 485.0f},       // fw
      {23, 8.0f},        // bw1
      {20, 7.0f},        // bw2
      {22, 8.0f},        // bw3
      {21, 22.4f},       // bw4
      {53, 12.8f},       // bw5
      {6, 10.0f},        // bw6
      {25, 406.0f},      // d
      {28, 178.0f},      // bf
      {26, 12.8f},       // tf
      {27, 7.75f},       // tw
      {32, 307.0f},      // dc
      {31, 305.0f},      // bfc
      {29, 15.4f},       // tfc
      {30, 9.91f},       // twc
      {39, 178.0f},      // bch
      {18, 22.4f},       // tch
      {38, 140.0f},      // bs
      {9, 12.5f},        // ts
      {63, 10.0f},       // tsd
  });
}

Acos AcosRealistas() {
  Acos a;
  a.viga = test::kA572Gr50;
  a.pilar = test::kA572Gr50;
  a.nervuras = test::kA36;
  a.enrijecedores = test::kA36;
  a.chapaTopo = test::kA36;
  return a;
}

Opcoes OpcoesRealistas() {
  Opcoes o;
  o.n = 8;
  o.nervuras = false;
  o.enrijecedores = true;
  o.rosca = false;
  return o;
}

Entradas EntradasRealistas() {
  return LerEntradas(BlocoRealista(), AcosRealistas(), OpcoesRealistas(), Unidades{"kgf", "cm"});
}

// The realistic connection on a column whose flange is 7 mm thick: by NBR 8800:2008, 5.7 (k = tfc = 0.7,
// ln = 7.76) 5.7.2 gives 6.25·0.7²·3450/1.10 = 9605.1 and 5.7.3 1.10·(5·0.7 + 7.76)·3450·0.991/1.10 =
// 38 497.4, both below F = 39 148.5: both flanges need stiffeners.
Entradas EntradasComEnrijecedores() {
  Entradas e = EntradasRealistas();
  e.tfc = 0.7f;
  return e;
}

bool Contem(const std::vector<Etapa>& etapas, Etapa e) {
  return std::find(etapas.begin(), etapas.end(), e) != etapas.end();
}

Resultado Rodar(const Entradas& e, bool respostaContraChapa = false, int* perguntas = nullptr) {
  ValoresEntrada valores;
  return Calcular(e, valores, [&] {
    if (perguntas) ++*perguntas;
    return respostaContraChapa;
  });
}

TEST(EndPlateLig7, InputsComeFromTheirCellsInInternalUnits) {
  ValoresEntrada v;
  for (int n = 1; n <= 99; ++n) v.DefinirReal(n, static_cast<float>(n));
  Acos acos;
  acos.viga = {1.0f, 2.0f};
  acos.pilar = {3.0f, 4.0f};
  acos.nervuras = {5.0f, 6.0f};
  acos.enrijecedores = {7.0f, 8.0f};
  acos.chapaTopo = {9.0f, 10.0f};
  const Entradas e = LerEntradas(v, acos, Opcoes{}, Unidades{"kN", "m"});

  struct Campo {
    const char* nome;
    float Entradas::*campo;
    float esperado;
  };
  // Lengths: mm to cm; stresses: MPa to kgf/cm²; forces: kN to kgf (×100); moments: kN·m to
  // kgf·cm (×10 000).
  const Campo campos[] = {
      {"fyv", &Entradas::fyv, 10.0f},   {"fuv", &Entradas::fuv, 20.0f},   {"fyp", &Entradas::fyp, 30.0f},
      {"fup", &Entradas::fup, 40.0f},   {"fyn", &Entradas::fyn, 50.0f},   {"fun", &Entradas::fun, 60.0f},
      {"fye", &Entradas::fye, 70.0f},   {"fue", &Entradas::fue, 80.0f},   {"fych", &Entradas::fych, 90.0f},
      {"fuch", &Entradas::fuch, 100.0f}, {"NSd1", &Entradas::NSd1, 700.0f}, {"VSd1", &Entradas::VSd1, 800.0f},
      {"MSd1", &Entradas::MSd1, 100000.0f}, {"NSd2", &Entradas::NSd2, 1100.0f}, {"VSd2", &Entradas::VSd2, 1200.0f},
      {"MSd2", &Entradas::MSd2, 130000.0f}, {"NSd3", &Entradas::NSd3, 1400.0f}, {"VSd3", &Entradas::VSd3, 1500.0f},
      {"MSd3", &Entradas::MSd3, 160000.0f}, {"fw", &Entradas::fw, 50.0f},     {"bw1", &Entradas::bw1, 2.3f},
      {"bw2", &Entradas::bw2, 2.0f},    {"bw3", &Entradas::bw3, 2.2f},    {"bw4", &Entradas::bw4, 2.1f},
      {"bw5", &Entradas::bw5, 5.3f},    {"bw6", &Entradas::bw6, 0.6f},    {"db", &Entradas::db, 1.7f},
      {"fub", &Entradas::fub, 40.0f},   {"fyb", &Entradas::fyb, 30.0f},   {"d", &Entradas::d, 2.5f},
      {"bf", &Entradas::bf, 2.8f},      {"tf", &Entradas::tf, 2.6f},      {"tw", &Entradas::tw, 2.7f},
      {"dc", &Entradas::dc, 3.2f},      {"bfc", &Entradas::bfc, 3.1f},    {"tfc", &Entradas::tfc, 2.9f},
      {"twc", &Entradas::twc, 3.0f},    {"s", &Entradas::s, 4.3f},        {"g", &Entradas::g, 4.2f},
      {"e1", &Entradas::e1, 4.1f},      {"e2", &Entradas::e2, 4.0f},      {"bch", &Entradas::bch, 3.9f},
      {"tch", &Entradas::tch, 1.8f},    {"bn", &Entradas::bn, 5.2f},      {"tn", &Entradas::tn, 4.8f},
      {"bs", &Entradas::bs, 3.8f},      {"ts", &Entradas::ts, 0.9f},      {"tsd", &Entradas::tsd, 6.3f},
      {"R", &Entradas::R, 3.6f},        {"hb", &Entradas::hb, 2.5f - 2.0f * 2.6f},
  };
  for (const Campo& c : campos) EXPECT_NEAR(e.*(c.campo), c.esperado, 1e-5f * std::fabs(c.esperado)) << c.nome;
  EXPECT_EQ(e.E, kModuloElasticidade);
  Opcoes host;
  host.variante = Variante::BibliotecaHost;
  EXPECT_EQ(LerEntradas(v, acos, host, Unidades{}).E, kModuloElasticidadeHost);
}

// Hand calculation of the realistic case (double precision; kgf, cm):
//   F = MSd2 / (d − tf) + NSd2/2 = 1 500 000 / (40.6 − 1.28) + 1000 = 39 148.5
//   1. Af = 17.8·1.28 = 22.784; fndt = F / Af = 1718.25; Rd = 3450 / 1.10 = 3136.36
//      ratio 0.547847
//   2. λ = 17.8 / 2.56 = 6.953 ≤ λp = 0.55·√(2e6/3450) = 13.24: Qs = 1; fndc = |F| / Af = 1718.25
//      ratio 0.547847; fnd,max = 1718.25
//   3. Lw = 2·17.8 − 0.775 = 34.825 (the inner fillets stop at the web); A = Lw·(1.0/√2) = 24.625;
//      the base metal with the weaker part, the A36 plate (NBR 8800:2008, Tabela 8):
//      Rbase = √2·0.6·2500·A / 1.10 = 47 488.6 (the beam's 3450 would give 65 534.3);
//      Rweld = 0.6·4850·A / 1.35 = 53 080.5; ratio F / Rbase = 0.824382 (2·bf gave 0.806436)
//   4. hw = 40.6 − 2.56 − 3.0 = 35.04; fndalma = 35.04·1718.25 / 39.32 = 1531.21;
//      Rd = min(3450 / 1.10, 4500 / 1.35) = 3136.36 (6.5.5); ratio 0.488214 (rupture alone 0.459364)
//   5. Aw = 35.04·0.775 = 27.156; fvdalma = 10 000 / Aw = 368.243;
//      Rd = min(0.6·3450 / 1.10, 0.6·4500 / 1.35) = 1881.82 (6.5.5); ratio 0.195686 (rupture alone 0.184121)
//   6. a2 = 2·0.7/√2 = 0.98995; σw = 1531.21·0.775 / a2 = 1198.74; τw = 368.243·0.775 / a2 = 288.286;
//      fr = 1232.92; Rbase = √2·0.6·2500 / 1.10 = 1928.47; Rweld = 0.6·4850 / 1.35 = 2155.56;
//      ratio 0.639325
//   End plate: pe = 3.0 − 0.5 − 1.0/√2 = 1.79289; Ca = 1.13 (fy 2500); Cb = √(17.8/17.8) = 1;
//      αm = 1.13·(22.784/27.156)^(1/3)·(1.79289/2.0)^(1/4) = 1.03705; Md = αm·F·pe / 4 = 18 197.3;
//      tmin = 4·√(Md / (3·17.8·2500)) = 1.4768 ≤ tch = 2.24: passes
//   Prying: p = min(8, 7, 8.9, 10.9, 11.8) = 7; a = 4; b' = 2; δ = 1 − 2.15/7 = 0.692857;
//      M' = 0.1875·7·2.24²·2500 = 16 464; T = F / 4 = 9787.13; α = (19 574.3 − 16 464)/(δ·M') = 0.272658;
//      T·b' > M': t' = 4·√(19 574.3 / (3·7·2500)) = 2.44244; Q = 3110.26 / 4 = 777.566
//   Plate shear: Rd = 0.6·2500·(2·17.8·2.24) / 1.10 = 108 742; ratio F / Rd = 0.360014
//   Bearing (6.3.3.3): dh = 2.15; plate lc = min(e1 − dh/2, 2·g + tf − dh) = min(1.925, 5.13) = 1.925;
//      1.5·lc·2.24·4000 / 1.35 = 19 164.4 < 3·2·2.24·4000 / 1.35 = 39 822.2; column flange lc,p = 5.13:
//      min(1.5·5.13·1.54·4500 / 1.35, 3·2·1.54·4500 / 1.35) = 30 800; Fvp = 10 000 / 8 = 1250;
//      ratio 1250 / 19 164.4 = 0.0652251 (half the bolt instead of half the hole gave 0.0627790)
//   Bolts: Ftp = F / 4 + Q = 10 564.7; At = 0.75·π·2²/4 = 2.35619; FtRd = At·8000 / 1.35 = 13 962.6,
//      ratio 0.756641; Ab = π = 3.14159; FvRd = 0.5·Ab·8000 / 1.35 = 9308.42, ratio 0.134287;
//      interaction (6.3.3.4): 0.756641² + 0.134287² = 0.590540 ≤ 1
//   Stiffeners: the need at each flange is that of the column's 5.7 checks, k = tfc = 1.54 and
//      ln = tf + 2·bw6 + 2·tch = 1.28 + 2.0 + 4.48 = 7.76: 5.7.3 FRd = 1.10·(5·1.54 + 7.76)·3450·0.991/1.10
//      = 52 857.0; 5.7.4 FRd = 0.66·0.991²·[1 + 3·(7.76/30.7)·(0.991/1.54)^1.5]·√(2e6·3450·1.54/0.991)/1.10
//      = 84 901.2; 5.7.2 FRd = 6.25·1.54²·3450/1.10 = 46 488.7. Br = 52 857.0 and Tr = 46 488.7 above
//      F: no stiffener is needed (the form's Br1 = (5·1.54 + 1.28)·0.991·3450/1.1 = 27 911.1, with ln = tf
//      and without 1.10, asked for them at both flanges while the report's 5.7 checks passed).
//   The stiffener checks by hand for a force of 11 237.5 on them:
//      crushing: Rc1 = 2·14·1.25·2500 / 1.1 = 79 545.5, Rc2 = 12.5·2·1.25·4000 / 1.35 = 92 592.6;
//        ratio 0.141271
//      buckling: Ae = 25·0.991² + 2·14·1.25 = 59.552; λ0 = 0.04759, χ = 0.99905 (5.3.3);
//        NcRd = χ·Ae·2500 / 1.10 = 135 217; ratio 0.0831070
//      tension: Rt = 79 545.5; ratio 0.141271
//      dimensions: bsmax = (30.5 − 0.991)/2 = 14.7545 ≥ 14; tsmin = 0.64 ≤ 1.25
//   Column web: Nmax = 52 000, Mmax = 500 000; hc = 27.62; A = 121.311; I = 21 728.0;
//      fnmax = 27.62·(500 000 / I)·0.5 + 52 000 / A = 746.441; fyd = 3136.36; ratio 0.237996
//      fnd = 0.775·746.441 / 0.991 = 583.745; ratio 0.186122
//      Vmax = |F − 2500| = 36 648.5; Awc = 27.3714; fv = 1338.93; a / hc = 39.32 / 27.62 = 1.42361;
//      kv = 5 + 5/1.42361² = 7.4671 (NBR 8800:2008, 5.4.3.1.1); λ = 27.87 ≤ λp = 1.10·√(kv·2e6/3450) = 72.37:
//      τ = 0.6·3450;
//      τRd = 1881.82; ratio 0.711511 (no diagonal stiffeners)
//   Horizontal stiffener welds (force 11 237.5, no backing plate): Lf = 12.5, m = 7.0,
//      Pd = 5618.73, Pe = 11 237.5·3.5 / 27.62 = 1424.01, Awf = 2·12.5·0.8/√2 = 14.1421,
//      fr = 409.865; Rd = Rbase = √2·0.6·2500/1.10 = 1928.47 of the A36 stiffeners (below the
//      weld metal's 2155.56 and the column's 2661.29); ratio 0.212533
//      web: Lw = 27.62 − 3.0 = 24.62; Aww = 27.8544; fvw = 201.718; ratio 0.104600
TEST(EndPlateLig7, RealisticCaseMatchesTheHandCalculation) {
  ValoresEntrada valores = BlocoRealista();
  int perguntas = 0;
  const Entradas e = EntradasRealistas();
  const Resultado r = Calcular(e, valores, [&] {
    ++perguntas;
    return false;
  });

  EXPECT_EQ(perguntas, 1) << "tch 22.4 mm > tfc 15.4 mm asks about backing plates";
  QuatroAlgarismos(r.F, 39148.5);
  QuatroAlgarismos(r.mesaTracionada.v.razao, 0.547847);
  EXPECT_EQ(r.mesaComprimida.q.Qs, 1.0f);
  QuatroAlgarismos(r.mesaComprimida.v.razao, 0.547847);
  QuatroAlgarismos(r.soldaMesas.Lw, 34.825);
  QuatroAlgarismos(r.soldaMesas.Rbase, 47488.6);
  QuatroAlgarismos(r.soldaMesas.Rweld, 53080.5);
  QuatroAlgarismos(r.soldaMesas.v.razao, 0.824382);
  QuatroAlgarismos(r.tensaoNormalAlmaViga.v.razao, 0.488214);
  QuatroAlgarismos(r.cisalhamentoAlmaViga.v.razao, 0.195686);
  QuatroAlgarismos(r.soldaAlmaViga.fr, 1232.92);
  QuatroAlgarismos(r.soldaAlmaViga.v.razao, 0.639325);
  QuatroAlgarismos(r.espessuraMinima.alfam, 1.03705);
  QuatroAlgarismos(r.espessuraMinima.tmin, 1.4768);
  EXPECT_TRUE(r.espessuraMinima.passou);
  ASSERT_TRUE(r.alavanca.has_value());
  EXPECT_TRUE(r.alavanca->existe);
  QuatroAlgarismos(r.alavanca->alfa, 0.272658);
  QuatroAlgarismos(r.alavanca->tLinha, 2.44244);
  QuatroAlgarismos(r.Q, 777.566);
  QuatroAlgarismos(r.cisalhamentoChapa.v.razao, 0.360014);
  QuatroAlgarismos(r.pressaoContato.lc, 1.925);
  QuatroAlgarismos(r.pressaoContato.mesaPilar.FcRd, 30800.0);
  QuatroAlgarismos(r.pressaoContato.v.razao, 0.0652251);
  QuatroAlgarismos(r.tracaoParafusos.Ftp, 10564.7);
  QuatroAlgarismos(r.tracaoParafusos.v.razao, 0.756641);
  QuatroAlgarismos(r.cisalhamentoParafusos.v.razao, 0.134287);
  QuatroAlgarismos(r.interacaoParafusos.soma, 0.590540);
  EXPECT_TRUE(r.interacaoParafusos.passou);
  ASSERT_EQ(r.necessidadeComprimido.resistencias.size(), 2u);
  QuatroAlgarismos(static_cast<float>(r.necessidadeComprimido.resistencias[0].FRd), 52857.0);
  QuatroAlgarismos(static_cast<float>(r.necessidadeComprimido.resistencias[1].FRd), 84901.2);
  QuatroAlgarismos(static_cast<float>(*r.necessidadeComprimido.FRd), 52857.0);
  QuatroAlgarismos(static_cast<float>(*r.necessidadeTracionado.FRd), 46488.7);
  EXPECT_FALSE(r.necessidadeComprimido.necessario);
  EXPECT_FALSE(r.necessidadeTracionado.necessario);
  EXPECT_FALSE(r.enrijecedorComprimido);
  EXPECT_FALSE(r.enrijecedorTracionado);
  EXPECT_FALSE(r.esmagamentoLocal || r.flambagemEnrijecedor || r.tracaoEnrijecedor);
  ASSERT_TRUE(r.dimensoesEnrijecedores);
  QuatroAlgarismos(r.dimensoesEnrijecedores->bsmax, 14.7545);
  QuatroAlgarismos(VerificarEsmagamentoLocal(11237.5f, e.bs, e.ts, e.R, e.fye, e.fue).v.razao, 0.141271);
  QuatroAlgarismos(VerificarFlambagemEnrijecedor(11237.5f, e.twc, e.bs, e.ts, e.fye, 27.62f, e.E).v.razao, 0.0831070);
  QuatroAlgarismos(VerificarTracaoEnrijecedor(11237.5f, e.bs, e.ts, e.R, e.fye, e.fue).v.razao, 0.141271);
  QuatroAlgarismos(r.tensaoNormalAlmaPilar.I, 21728.0);
  QuatroAlgarismos(r.tensaoNormalAlmaPilar.v.razao, 0.237996);
  QuatroAlgarismos(r.tensaoEixoViga.v.razao, 0.186122);
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.kv, 7.4671);
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.v.razao, 0.711511);
  EXPECT_FALSE(r.enrijecedoresDiagonais);
  EXPECT_FALSE(r.soldaHorizontalMesas || r.soldaHorizontalAlma);
  const SoldaEnrijecedorMesas mesas =
      VerificarSoldaEnrijecedorMesas(11237.5f, e.bs, e.R, false, e.tch, 27.62f, e.bw3, 2500.0f, e.fw);
  QuatroAlgarismos(mesas.Pe, 1424.01);
  QuatroAlgarismos(mesas.v.razao, 0.212533);
  QuatroAlgarismos(VerificarSoldaEnrijecedorAlma(mesas.Pd, 27.62f, e.R, mesas.e, e.bw1, 2500.0f, e.fw).v.razao,
                   0.104600);

  EXPECT_TRUE(Falhas(r).empty());
  EXPECT_EQ(r.codigoResultado, 22);
  EXPECT_EQ(valores.Real(1), 22.0f);
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kCisalhamentoPilar);

  const std::vector<Etapa> ordem = {
      Etapa::MesaTracionada,        Etapa::MesaComprimida,        Etapa::SoldaMesas,
      Etapa::TensaoNormalAlmaViga,  Etapa::CisalhamentoAlmaViga,  Etapa::SoldaAlmaViga,
      Etapa::EspessuraMinimaChapa,  Etapa::EfeitoAlavanca,        Etapa::CisalhamentoChapa,
      Etapa::PressaoContato,        Etapa::TracaoParafusos,       Etapa::CisalhamentoParafusos,
      Etapa::InteracaoParafusos,    Etapa::NecessidadeComprimido, Etapa::NecessidadeTracionado,
      Etapa::DimensoesEnrijecedores, Etapa::TensaoNormalAlmaPilar, Etapa::TensaoEixoViga,
      Etapa::CisalhamentoAlmaPilar, Etapa::ColunaForcasLocalizadas, Etapa::DimensoesSoldas,
  };
  EXPECT_EQ(r.etapas, ordem);
  // With the stiffeners needed (the thin-flanged column) their checks and welds run in this order.
  const Resultado enrijecida = Rodar(EntradasComEnrijecedores());
  std::vector<Etapa> ordemEnrijecida = ordem;
  auto depois = [&ordemEnrijecida](Etapa etapa, std::initializer_list<Etapa> novas) {
    ordemEnrijecida.insert(std::find(ordemEnrijecida.begin(), ordemEnrijecida.end(), etapa) + 1, novas);
  };
  depois(Etapa::NecessidadeTracionado,
         {Etapa::EsmagamentoLocal, Etapa::FlambagemEnrijecedor, Etapa::TracaoEnrijecedor});
  depois(Etapa::ColunaForcasLocalizadas, {Etapa::SoldaHorizontalMesas, Etapa::SoldaHorizontalAlma});
  EXPECT_EQ(enrijecida.etapas, ordemEnrijecida);
}

TEST(EndPlateLig7, BeamFlangeChecks) {
  const float fy = 3450.0f;
  const float E = kModuloElasticidade;
  struct Case {
    const char* what;
    float F;
    bool nervuras;
    int n;
    float A;     // flange area of the tension check
    float fndc;  // compression flange stress
  };
  // bf 17.8, tf 1.28 (Af 22.784); ribs 7.625 × 0.775 (5.909 375 each).
  const float Af = 17.8f * 1.28f;
  const float nervura = 7.625f * 0.775f;
  const Case cases[] = {
      {"without ribs", 39000.0f, false, 8, Af, 39000.0f / Af},
      {"ribs and 8 bolts add 5·bn·tn", 39000.0f, true, 8, Af + 5.0f * nervura, 39000.0f / (Af + 5.0f * nervura)},
      {"ribs and 16 bolts add 9·bn·tn", 39000.0f, true, 16, Af + 9.0f * nervura, 39000.0f / (Af + 9.0f * nervura)},
      {"a negative F without ribs: fndc takes |F|", -5000.0f, false, 8, Af, 5000.0f / Af},
      {"a negative F with ribs: fndc stays negative", -5000.0f, true, 8, Af + 5.0f * nervura,
       -5000.0f / (Af + 5.0f * nervura)},
  };
  for (const Case& c : cases) {
    const MesaTracionada t = VerificarMesaTracionada(c.F, 17.8f, 1.28f, c.nervuras, c.n, 7.625f, 0.775f, fy);
    const MesaComprimida m = VerificarMesaComprimida(c.F, 17.8f, 1.28f, std::nullopt, c.nervuras, c.n, 7.625f, 0.775f, fy, E);
    EXPECT_NEAR(t.A, c.A, 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(t.fndt, c.F / t.A) << c.what;
    EXPECT_NEAR(m.fndc, c.fndc, 1e-3f) << c.what;
    EXPECT_TRUE(t.v.passou && m.v.passou) << c.what;
  }
  // fnd,max differs from fndt only when F < 0 without ribs.
  EXPECT_FLOAT_EQ(TensaoMaximaMesas(-200.0f, 200.0f), 200.0f);
  EXPECT_FLOAT_EQ(TensaoMaximaMesas(300.0f, 300.0f), 300.0f);

  // A slender flange: bf / 2tf = 30 > λr: Qs = 0.67·E / (fy·λ²).
  // A welded beam (ComumTest's hand calculation, Qs = 0.53966): F = 48 000 on 30 × 0.8 gives 2000 against
  // 0.53966·3450/1.10 = 1692.56, ratio 1.1816; the rolled limits passed it at 0.7700.
  const MesaComprimida soldada =
      VerificarMesaComprimida(48000.0f, 30.0f, 0.8f, AlmaSoldada{48.4f, 0.4f}, false, 8, 0, 0, 3450.0f, 2000000.0f);
  EXPECT_NEAR(soldada.q.Qs, 0.53966f, 1e-4f);
  ASSERT_TRUE(soldada.v.razao.has_value());
  EXPECT_NEAR(*soldada.v.razao, 1.1816f, 1e-4f);
  const MesaComprimida esbelta = VerificarMesaComprimida(1000.0f, 30.0f, 0.5f, std::nullopt, false, 8, 0, 0, fy, E);
  EXPECT_NEAR(esbelta.q.Qs, 1340000.0f / (fy * 900.0f), 1e-6f);
}

TEST(EndPlateLig7, WeldResistanceIsTheSmallerOne) {
  // A36 base metal with a strong electrode: the base metal governs; A572 Gr. 50 with E70: the
  // weld metal (0.6·4850/1.35 = 2155.6 < √2·0.6·3450/1.10 = 2661.3).
  const SoldaAlmaViga base = VerificarSoldaAlmaViga(1000.0f, 200.0f, 0.775f, 0.7f, 2500.0f, 2500.0f, 9000.0f);
  EXPECT_EQ(base.v.Rd, base.Rbase);
  const SoldaAlmaViga solda = VerificarSoldaAlmaViga(1000.0f, 200.0f, 0.775f, 0.7f, 3450.0f, 3450.0f, 4850.0f);
  EXPECT_EQ(solda.v.Rd, solda.Rweld);
  const SoldaMesas mesas = VerificarSoldaMesas(30000.0f, 17.8f, 0.775f, 1.0f, 2500.0f, 2500.0f, 9000.0f);
  EXPECT_EQ(mesas.v.Rd, mesas.Rbase);
  EXPECT_LT(mesas.Rbase, mesas.Rweld);
}

// The fillet's base metal is each joined part (NBR 8800:2008, 6.2.5.1, Tabela 8): an A572 Gr. 50
// beam on an A36 plate takes the plate's fy. Flange welds, bf = 17.8, tw = 0.775, bw6 = 1.0: the
// fillets around the flange stop at the web, Lw = 2·17.8 − 0.775 = 34.825, A = 24.625; the plate's
// 2500: Rbase = √2·0.6·2500·A / 1.10 = 47 488.6 (the beam's 3450 alone: 65 534). F = 48 000 passed
// on 2·bf (Rbase 48 545.5, 0.989) and fails at 1.011; F = 50 000 at 1.053.
TEST(EndPlateLig7, WeldBaseMetalIsTheWeakerJoinedPart) {
  const SoldaMesas mesas = VerificarSoldaMesas(50000.0f, 17.8f, 0.775f, 1.0f, 3450.0f, 2500.0f, 9000.0f);
  EXPECT_NEAR(mesas.Lw, 34.825f, 1e-4f);
  EXPECT_NEAR(mesas.Rbase, 47488.6f, 1.0f);
  EXPECT_TRUE(mesas.v.Falhou());
  EXPECT_EQ(mesas.Rbase, VerificarSoldaMesas(50000.0f, 17.8f, 0.775f, 1.0f, 2500.0f, 3450.0f, 9000.0f).Rbase);
  const SoldaMesas justa = VerificarSoldaMesas(48000.0f, 17.8f, 0.775f, 1.0f, 3450.0f, 2500.0f, 9000.0f);
  EXPECT_NEAR(justa.v.razao.value(), 1.0108f, 1e-4f);
  EXPECT_TRUE(justa.v.Falhou());
  // Web fillets, stresses: √2·0.6·2500 / 1.10 = 1928.47 instead of 2661.29.
  const SoldaAlmaViga alma = VerificarSoldaAlmaViga(1000.0f, 200.0f, 0.775f, 0.7f, 3450.0f, 2500.0f, 9000.0f);
  EXPECT_NEAR(alma.Rbase, 1928.47f, 0.05f);
}

// NBR 8800:2008, 6.2.5, Tabela 8: the realistic connection's horizontal stiffeners are A36 (fy 2500)
// on an A572-50 column (3450). The column's fy alone gave the stiffener welds √2·0.6·3450/1.10 =
// 2661 kgf/cm², and the E70 weld metal's 0.6·4850/1.35 = 2156 governed; the stiffener's base metal
// √2·0.6·2500/1.10 = 1928.5 does (×1.118). With a 5 mm web fillet, fvw rises above 1928.5 and the
// weld that passed against 2156 fails. With stiffeners of the column's steel it still passes.
TEST(EndPlateLig7, StiffenerWeldsTakeTheWeakerOfStiffenerAndColumn) {
  Entradas e = EntradasComEnrijecedores();
  const Resultado r = Rodar(e);
  ASSERT_TRUE(r.soldaHorizontalMesas.has_value() && r.soldaHorizontalAlma.has_value());
  EXPECT_NEAR(r.soldaHorizontalMesas->Rbase, 1928.47f, 0.05f);
  EXPECT_NEAR(r.soldaHorizontalAlma->Rbase, 1928.47f, 0.05f);
  EXPECT_FLOAT_EQ(r.soldaHorizontalAlma->v.Rd, r.soldaHorizontalAlma->Rbase);
  // A web fillet leg that puts fvw between 1928.5 and 2156.
  const float Lw = r.soldaHorizontalAlma->Lw;
  const float Pd = r.soldaHorizontalMesas->Pd;
  e.bw1 = Pd / (2.0f * Lw * 2040.0f) * std::sqrt(2.0f);  // fvw = 2040 kgf/cm²
  const Resultado fraco = Rodar(e);
  EXPECT_NEAR(fraco.soldaHorizontalAlma->fvw, 2040.0f, 1.0f);
  EXPECT_TRUE(fraco.soldaHorizontalAlma->v.Falhou());
  e.fye = e.fyp;
  const Resultado controle = Rodar(e);
  EXPECT_FALSE(controle.soldaHorizontalAlma->v.Falhou());
}

// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the welds that ran, each on the thinner of the two
// parts it joins; a leg below the minimum fails its own stage.
TEST(EndPlateLig7, FilletLegsByTabela10) {
  Entradas e = EntradasComEnrijecedores();
  const Resultado r = Rodar(e);
  ASSERT_TRUE(Contem(r.etapas, Etapa::DimensoesSoldas));
  EXPECT_EQ(r.pernas.size(), 4u);  // beam flanges and web, stiffeners on the column flange and web
  e.bw2 = 0.3f;                    // 3 mm on the beam web (over 6.35 mm): 5 mm at least
  const Resultado fina = Rodar(e);
  EXPECT_FALSE(fina.pernas[1].limites.passaMin);
  EXPECT_TRUE(Contem(Falhas(fina), Etapa::DimensoesSoldas));
}

// The beam web at the plate yields before it breaks when fy/1.10 < fu/1.35 (NBR 8800:2008, 6.5.5):
// A36 (fy 2500, fu 4000): normal fy/1.10 = 2272.7 against fu/1.35 = 2963.0; shear 0.6·fy/1.10 = 1363.6
// against 0.6·fu/1.35 = 1777.8. A web stress of 1500 passed the rupture check at 0.844 and fails at 1.10.
TEST(EndPlateLig7, BeamWebYieldsBeforeItBreaks) {
  const TensaoNormalAlmaViga normal = VerificarTensaoNormalAlmaViga(2500.0f, 40.0f, 1.0f, 0.0f, 2500.0f, 4000.0f);
  EXPECT_NEAR(normal.v.Rd, 2272.73f, 0.01f);
  const CisalhamentoAlmaViga corte = VerificarCisalhamentoAlmaViga(1500.0f * 38.0f * 0.8f, 38.0f, 0.8f, 2500.0f,
                                                                    4000.0f);
  EXPECT_NEAR(corte.v.Rd, 1363.64f, 0.01f);
  ASSERT_TRUE(corte.v.razao.has_value());
  EXPECT_NEAR(*corte.v.razao, 1.10f, 1e-4f);
  EXPECT_TRUE(corte.v.Falhou());
  // A steel whose rupture governs (fu/fy small) keeps the rupture value.
  EXPECT_NEAR(VerificarCisalhamentoAlmaViga(1.0f, 38.0f, 0.8f, 3450.0f, 3600.0f).v.Rd, 0.6f * 3600.0f / 1.35f, 0.01f);
}

TEST(EndPlateLig7, MinimumPlateThickness) {
  const EspessuraMinimaChapa c =
      VerificarEspessuraMinimaChapa(39148.5f, 8, 3.0f, 2.0f, 1.0f, 17.8f, 17.8f, 2.24f, 22.784f, 27.156f, 2500.0f);
  // A plate exactly as thick as tmin passes; the next thinner one fails.
  const EspessuraMinimaChapa igual =
      VerificarEspessuraMinimaChapa(39148.5f, 8, 3.0f, 2.0f, 1.0f, 17.8f, 17.8f, c.tmin, 22.784f, 27.156f, 2500.0f);
  EXPECT_TRUE(igual.passou);
  const EspessuraMinimaChapa fina = VerificarEspessuraMinimaChapa(
      39148.5f, 8, 3.0f, 2.0f, 1.0f, 17.8f, 17.8f, std::nextafter(c.tmin, 0.0f), 22.784f, 27.156f, 2500.0f);
  EXPECT_FALSE(fina.passou);
  // The plate factor follows the plate's yield stress.
  EXPECT_FLOAT_EQ(c.Ca, 1.13f);
  EXPECT_FLOAT_EQ(
      VerificarEspessuraMinimaChapa(39148.5f, 8, 3.0f, 2.0f, 1.0f, 17.8f, 17.8f, 2.24f, 22.784f, 27.156f, 3450.0f).Ca,
      1.09f);
}

TEST(EndPlateLig7, PryingBranches) {
  struct Case {
    const char* what;
    float F, tch;
    int n;
    bool existe, falhou;
  };
  const Case cases[] = {
      {"thick plate: T·b' ≤ M', α ≤ 0 and no prying force", 39148.5f, 4.0f, 8, false, false},
      {"prying the plate can carry (α ≤ 1)", 39148.5f, 2.24f, 8, true, false},
      {"prying the plate cannot carry (α > 1) fails the connection", 39148.5f, 1.25f, 8, true, true},
  };
  for (const Case& c : cases) {
    const EfeitoAlavanca a = AvaliarEfeitoAlavanca(c.F, c.n, 3.0f, 2.0f, 3.0f, 3.0f, 11.8f, c.tch, 2500.0f);
    EXPECT_EQ(a.alfa.has_value(), c.existe) << c.what;
    EXPECT_EQ(a.existe, c.existe) << c.what;
    EXPECT_EQ(a.Falhou(), c.falhou) << c.what;
    if (!a.existe) {
      EXPECT_EQ(a.Q, 0.0f) << c.what;
    } else {
      EXPECT_GT(a.Q, 0.0f) << c.what;
    }
  }
  // Bolts 10 mm apart leave a width per bolt p ≤ s = 1.0 cm, narrower than the hole d' = 2.15 cm:
  // δ = 1 − d'/p < 0, the plate resists nothing at the bolt line and cannot carry the prying.
  const EfeitoAlavanca semLargura = AvaliarEfeitoAlavanca(39148.5f, 8, 3.0f, 2.0f, 3.0f, 3.0f, 1.0f, 2.24f, 2500.0f);
  EXPECT_LT(semLargura.delta, 0.0f);
  EXPECT_TRUE(semLargura.existe);
  EXPECT_FALSE(semLargura.alfa.has_value());
  EXPECT_FALSE(semLargura.ChapaSuporta());
  EXPECT_TRUE(semLargura.Falhou());
  // With 16 bolts T is half of its 8-bolt value for the same force.
  const EfeitoAlavanca oito = AvaliarEfeitoAlavanca(39148.5f, 8, 3.0f, 2.0f, 3.0f, 3.0f, 11.8f, 2.24f, 2500.0f);
  const EfeitoAlavanca dezesseis = AvaliarEfeitoAlavanca(39148.5f, 16, 3.0f, 2.0f, 3.0f, 3.0f, 11.8f, 2.24f, 2500.0f);
  EXPECT_FLOAT_EQ(dezesseis.T, oito.T / 2.0f);
}

// T·b' − M' below zero (a thick plate): no prying, and neither a ratio nor Q.
TEST(EndPlateLig7, AThickPlateHasNoPryingAndNoRatio) {
  const EfeitoAlavanca a = AvaliarEfeitoAlavanca(39148.5f, 16, 3.0f, 2.0f, 3.0f, 3.0f, 11.8f, 6.0f, 2500.0f);
  EXPECT_LT(a.T * a.bLinha - a.Mlinha, 0.0f);
  EXPECT_FALSE(a.existe);
  EXPECT_FALSE(a.alfa.has_value());
  EXPECT_EQ(a.Q, 0.0f);
  EXPECT_FALSE(a.Falhou());
}

TEST(EndPlateLig7, RibsLeavePryingOutAndQZero) {
  Entradas e = EntradasRealistas();
  e.nervuras = true;
  const Resultado r = Rodar(e);
  EXPECT_FALSE(r.alavanca.has_value());
  EXPECT_FALSE(Contem(r.etapas, Etapa::EfeitoAlavanca));
  EXPECT_EQ(r.Q, 0.0f);
  EXPECT_FLOAT_EQ(r.tracaoParafusos.Ftp, r.F / 4.0f);
}

TEST(EndPlateLig7, PlateAndBoltChecks) {
  // 16 bolts: half the force per bolt.
  EXPECT_FLOAT_EQ(VerificarPressaoContato(10000.0f, 16, 3.0f, 3.0f, 40.6f, 1.28f, 2.0f, 2.24f, 4000.0f, 1.54f,
                                          4500.0f).Fvp, 625.0f);
  EXPECT_FLOAT_EQ(VerificarTracaoParafusos(40000.0f, 16, 100.0f, 2.0f, 8000.0f).Ftp, 5100.0f);
  EXPECT_FLOAT_EQ(VerificarTracaoParafusos(40000.0f, 8, 100.0f, 2.0f, 8000.0f).Ftp, 10100.0f);

  // Thread in the shear plane: 0.4 against 0.5.
  const CisalhamentoParafusos comRosca = VerificarCisalhamentoParafusos(10000.0f, 8, 2.0f, 8000.0f, true, false);
  const CisalhamentoParafusos semRosca = VerificarCisalhamentoParafusos(10000.0f, 8, 2.0f, 8000.0f, false, false);
  EXPECT_NEAR(comRosca.v.Rd / semRosca.v.Rd, 0.8f, 1e-6f);
  // The interaction on its boundary passes: (0.6)² + (0.8)² = 1.0.
  EXPECT_TRUE(VerificarInteracaoParafusos(6.0f, 10.0f, 4.0f, 5.0f).passou);
  // A bolt steel that leaves no resistance fails whatever the squares give.
  EXPECT_FALSE(VerificarInteracaoParafusos(-1.0f, -10.0f, 0.0f, -5.0f).passou);
}

// Tension with shear by NBR 8800:2008, 6.3.3.4: (Ft,Sd / Ft,Rd)² + (Fv,Sd / Fv,Rd)² ≤ 1.0.
// db = 20 mm, fub = 8000: Ft,Rd = 0.75·π·8000 / 1.35 = 13 962.6; Fv,Rd = 0.5·π·8000 / 1.35 = 9308.42
// (0.4: 7446.74). Ftp = 0.98·Ft,Rd = 13 683.3 passes the tension check; with Fvp = 0.3·Fv,Rd the old
// rule fub·Ab/1.35 − kv·Fvp (18 616.8 − 1.5·2792.5 = 14 428.0, or − 1.9·2234.0 = 14 372.2) passed it,
// the clause gives 0.98² + 0.3² = 1.0504 and fails.
TEST(EndPlateLig7, TensionWithShearIsElliptical) {
  struct Caso {
    bool rosca;
  };
  for (const Caso c : {Caso{false}, Caso{true}}) {
    const float Ab = AreaBrutaParafuso(2.0f);
    const float FtRd = VerificarTracaoParafusos(0.0f, 8, 0.0f, 2.0f, 8000.0f).v.Rd;
    const float FvRd = VerificarCisalhamentoParafusos(0.0f, 8, 2.0f, 8000.0f, c.rosca, false).v.Rd;
    const float Ftp = 0.98f * FtRd;
    const float Fvp = 0.3f * FvRd;
    const float antiga = 8000.0f * Ab / 1.35f - (c.rosca ? 1.9f : 1.5f) * Fvp;
    EXPECT_GE(antiga, Ftp) << "the old rule passed it";
    const InteracaoParafusos i = VerificarInteracaoParafusos(Ftp, FtRd, Fvp, FvRd);
    EXPECT_NEAR(i.soma, 1.0504f, 1e-4f);
    EXPECT_FALSE(i.passou) << (c.rosca ? "thread in the shear plane" : "thread out of it");
  }
}

// Bearing on the column flange (NBR 8800:2008, 6.3.3.3: every connected part with its own t and
// fu). Realistic layout (g = 3, tf = 1.28, d = 40.6, db = 2.0, dh = 2.15) on a 6 mm column flange of
// fu 4500: lc,p = 2·3 + 1.28 − 2.15 = 5.13; min(1.5·5.13·0.6·4500 / 1.35, 3·2·0.6·4500 / 1.35) = 12 000.
// The plate (e1 = 3, tch = 2.24, fu 4000) gives 19 164.4: Fvp = 100 000 / 8 = 12 500 passed on the
// plate alone (0.652) and fails on the column flange (1.042).
TEST(EndPlateLig7, BearingOnTheColumnFlange) {
  const PressaoContato p =
      VerificarPressaoContato(100000.0f, 8, 3.0f, 3.0f, 40.6f, 1.28f, 2.0f, 2.24f, 4000.0f, 0.6f, 4500.0f);
  EXPECT_NEAR(p.FcRdChapa, 19164.4f, 0.5f);
  EXPECT_NEAR(p.mesaPilar.lf, 5.13f, 1e-5f);
  EXPECT_NEAR(p.mesaPilar.FcRd, 12000.0f, 0.5f);
  EXPECT_EQ(p.v.Rd, p.mesaPilar.FcRd);
  EXPECT_TRUE(p.v.Falhou());
}

// The need for stiffeners follows the report's 5.7 checks, one answer per flange, and is strictly
// above their least resistance: the thin-flanged column of EntradasComEnrijecedores needs them at
// both flanges (Br = 38 497.4 by 5.7.3, Tr = 9605.1 by 5.7.2); the stiffeners take F − Br = 651.1 and
// F − Tr = 29 543.4. The resistances are the column's: the steel of "Pilar" sets them, that of
// "Enrijecedores" does not (A36 column: 5.7.3 = 38 497.4·2500/3450 = 27 896.7).
TEST(EndPlateLig7, StiffenerNeedFollowsTheColumnChecks) {
  const Entradas e = EntradasComEnrijecedores();
  const Resultado r = Rodar(e);
  ASSERT_TRUE(r.necessidadeComprimido.FRd && r.necessidadeTracionado.FRd);
  QuatroAlgarismos(static_cast<float>(*r.necessidadeComprimido.FRd), 38497.4);
  QuatroAlgarismos(static_cast<float>(*r.necessidadeTracionado.FRd), 9605.1);
  EXPECT_EQ(r.necessidadeComprimido.FRd, r.coluna.FRdCompressao());
  EXPECT_EQ(r.necessidadeTracionado.FRd, r.coluna.FRdTracao());
  EXPECT_TRUE(r.enrijecedorComprimido && r.enrijecedorTracionado);
  QuatroAlgarismos(r.Bd, 651.1);
  QuatroAlgarismos(r.Bt, 29543.4);
  EXPECT_TRUE(r.coluna.almaTracionada->enrijecida);

  // At exactly the least resistance no stiffener is needed.
  checks::forcas::VerificacaoColuna c = r.coluna;
  c.almaComprimida->FSd = c.almaComprimida->FRd;
  EXPECT_FALSE(checks::forcas::NecessidadeCompressao(c).necessario);
  c.almaComprimida->FSd = std::nextafter(c.almaComprimida->FRd, 1e9);
  EXPECT_TRUE(checks::forcas::NecessidadeCompressao(c).necessario);

  Entradas outroEnrijecedor = e;
  outroEnrijecedor.fye = 3450.0f;
  outroEnrijecedor.fue = 4500.0f;
  Entradas outroPilar = e;
  outroPilar.fyp = 2500.0f;
  const Resultado rEnrijecedor = Rodar(outroEnrijecedor);
  const Resultado rPilar = Rodar(outroPilar);
  EXPECT_EQ(rEnrijecedor.necessidadeComprimido.FRd, r.necessidadeComprimido.FRd);
  EXPECT_EQ(rEnrijecedor.necessidadeTracionado.FRd, r.necessidadeTracionado.FRd);
  QuatroAlgarismos(static_cast<float>(rPilar.necessidadeComprimido.resistencias[0].FRd), 27896.7);
  // The stiffeners' own resistances keep the stiffener steel.
  EXPECT_GT(rEnrijecedor.esmagamentoLocal->Rc1, r.esmagamentoLocal->Rc1);

  // Resistances equal to the force pass.
  const EsmagamentoLocal e0 = VerificarEsmagamentoLocal(0.0f, 14.0f, 1.25f, 1.5f, 2500.0f, 4000.0f);
  EXPECT_TRUE(VerificarEsmagamentoLocal(-e0.v.Rd, 14.0f, 1.25f, 1.5f, 2500.0f, 4000.0f).v.passou)
      << "a negative Bd is taken by its absolute value";
  const TracaoEnrijecedor t0 = VerificarTracaoEnrijecedor(0.0f, 14.0f, 1.25f, 1.5f, 2500.0f, 4000.0f);
  EXPECT_FALSE(VerificarTracaoEnrijecedor(t0.v.Rd, 14.0f, 1.25f, 1.5f, 2500.0f, 4000.0f).v.Falhou());

  const DimensoesEnrijecedores d = VerificarDimensoesEnrijecedores(30.5f, 0.991f, 1.28f, 14.7545f, 0.64f);
  EXPECT_TRUE(d.espessuraPassou) << "ts equal to tf/2";
  EXPECT_FALSE(VerificarDimensoesEnrijecedores(30.5f, 0.991f, 1.28f, 15.0f, 0.6f).larguraPassou);
  EXPECT_FALSE(VerificarDimensoesEnrijecedores(30.5f, 0.991f, 1.28f, 14.0f, 0.6f).espessuraPassou);
}

// The stiffener pair with its web strip as a bar between the column flanges (NBR 8800:2008, 5.7.9 with
// 5.3): Nc,Rd = χ·Ae·fy/1.10, never above the design squash load (2.0·Ae·fy without a resistance
// factor was allowed once).
//   The realistic pair, bs 14, ts 1.25, twc 0.991, hc 27.62, fy 2500: Ae = 59.552,
//     I = 1.25·28.991³/12 + (24.775 − 1.25)·0.991³/12 = 2540.06, r = 6.5309,
//     λ0 = √(2500/2e6)·27.62/(π·6.5309) = 0.04759, χ = 0.658^(λ0²) = 0.99905: Nc,Rd = 135 217.
//   A slender pair, bs 3.0, ts 0.4, twc 0.5, hc 60: Ae = 8.65, r = 1.03579, λ0 = 0.65191,
//     χ = 0.83705: Nc,Rd = 16 455.6 where the squash load 19 659.1 passed Bd = 18 000 (0.9156): 1.0939.
TEST(EndPlateLig7, StiffenerBucklingResistanceByTheColumnCurve) {
  const FlambagemEnrijecedor f =
      VerificarFlambagemEnrijecedor(200000.0f, 0.991f, 14.0f, 1.25f, 2500.0f, 27.62f, kModuloElasticidade);
  QuatroAlgarismos(f.Ae, 59.552);
  QuatroAlgarismos(f.lambda0, 0.047594);
  QuatroAlgarismos(f.chi, 0.999052);
  QuatroAlgarismos(f.v.Rd, 135217.3);
  EXPECT_FALSE(f.v.passou) << "200 000 kgf exceeds χ·Ae·fy/1.10 = 135 217 kgf (though not 2·Ae·fy = 297 760)";
  EXPECT_TRUE(f.v.RazaoExcede());

  const FlambagemEnrijecedor esbelto =
      VerificarFlambagemEnrijecedor(18000.0f, 0.5f, 3.0f, 0.4f, 2500.0f, 60.0f, kModuloElasticidade);
  QuatroAlgarismos(esbelto.lambda0, 0.651907);
  QuatroAlgarismos(esbelto.chi, 0.837046);
  QuatroAlgarismos(esbelto.v.Rd, 16455.6);
  QuatroAlgarismos(esbelto.v.razao.value(), 1.09386);
  EXPECT_TRUE(esbelto.v.Falhou());
}

// Column W310X21 (d 302, bf 101, tf 5.72, tw 5.08): a thin flange, so only the tensioned beam
// flange needs stiffeners. The welds carry the tension excess Bt, not the compression one.
TEST(EndPlateLig7, HorizontalStiffenerWeldsCarryTheExcessOfTheFlangesThatNeedThem) {
  EXPECT_FLOAT_EQ(ForcaSoldaEnrijecedoresHorizontais(true, 500.0f, true, 800.0f), 800.0f);
  EXPECT_FLOAT_EQ(ForcaSoldaEnrijecedoresHorizontais(true, 900.0f, true, 800.0f), 900.0f);
  EXPECT_FLOAT_EQ(ForcaSoldaEnrijecedoresHorizontais(false, -196.0f, true, 243.0f), 243.0f);
  EXPECT_FLOAT_EQ(ForcaSoldaEnrijecedoresHorizontais(true, 300.0f, false, -50.0f), 300.0f);

  Entradas e = EntradasRealistas();
  e.dc = 30.2f;
  e.bfc = 10.1f;
  e.tfc = 0.572f;
  e.twc = 0.508f;
  e.bs = 4.5f;
  e.ts = 0.8f;
  e.R = 1.0f;
  e.tch = 0.5f;  // no backing plate question
  e.NSd2 = 0.0f;
  // F = 8000 kgf: 5.7.2 gives 6.25·0.572²·3450/1.10 = 6413.5 (k = tfc, ln = 1.28 + 2.0 + 1.0 = 4.28:
  // 5.7.3 = (5·0.572 + 4.28)·3450·0.508 = 12 513.6, 5.7.4 = 18 504.6).
  e.MSd2 = 8000.0f * (e.d - e.tf);
  const Resultado r = Rodar(e);
  EXPECT_FALSE(r.enrijecedorComprimido);
  EXPECT_TRUE(r.enrijecedorTracionado);
  EXPECT_LT(r.Bd, 0.0f);
  EXPECT_GT(r.Bt, 0.0f);
  EXPECT_FALSE(r.esmagamentoLocal.has_value());
  EXPECT_FALSE(r.flambagemEnrijecedor.has_value());
  ASSERT_TRUE(r.tracaoEnrijecedor.has_value());
  ASSERT_TRUE(r.soldaHorizontalMesas.has_value());
  EXPECT_EQ(r.forcaSoldaHorizontal, r.Bt);
  EXPECT_FLOAT_EQ(r.soldaHorizontalMesas->Pd, r.Bt / 2.0f);
  EXPECT_NE(r.forcaSoldaHorizontal, std::fabs(r.Bd));
}

// A 15 mm plate: thick enough for tmin = 14.8 mm and for the bolts with the prying force, but
// α = (T·b' − M') / (δ·M') = 2.4: the plate cannot carry the prying action, and that alone keeps
// the connection from being "dimensionada com êxito".
TEST(EndPlateLig7, PryingThePlateCannotCarryFailsTheConnection) {
  Entradas e = EntradasRealistas();
  e.tch = 1.5f;
  const Resultado r = Rodar(e);
  ASSERT_TRUE(r.alavanca.has_value());
  EXPECT_TRUE(r.alavanca->existe);
  EXPECT_GT(r.alavanca->alfa.value_or(0.0f), 1.0f);
  EXPECT_FALSE(r.alavanca->ChapaSuporta());
  EXPECT_TRUE(r.espessuraMinima.passou);
  EXPECT_EQ(Falhas(r), std::vector<Etapa>{Etapa::EfeitoAlavanca});
  // The prying force still reaches the bolts.
  EXPECT_FLOAT_EQ(r.tracaoParafusos.Ftp, r.F / 4.0f + r.alavanca->Q);
}

// The column's panel with its axial force (NBR 8800:2008, 5.7.7.1). The realistic connection with the
// column at NSd1 = NSd3 = 0.71·Npl and its shear above and below reversed (VSd1 = VSd3 = −8000):
//   A = 27.62·0.991 + 2·30.5·1.54 = 121.311; Npl = A·3450 = 418 524; NSd = 297 152;
//   Vmax = |F − VSd| = 39 148.5 + 8000 = 47 148.5.
//   The connection's own check: τRd·Awc = 1881.82·27.3714 = 51 508.4, ratio 0.9154: it passed.
//   The clause: Vpl = 0.60·30.7·0.991·3450 = 62 977.1; λ = 27.87 ≤ λp = 1.10·√(5·2e6/3450) = 59.22,
//   VRd = Vpl/1.10 = 57 251.9; NSd > 0.4·Npl: FRd = 57 251.9·(1.4 − 0.71) = 39 503.8; ratio 1.1935: fails.
//   The column's normal stress still passes: 27.62·(500 000/21 728)·0.5 + 297 152/121.311 = 2767.3 ≤ 3136.4.
// Without the axial force (the control, the realistic case) FRd = VRd and 36 648.5 / 57 251.9 = 0.6401.
TEST(EndPlateLig7, PanelZoneTakesTheColumnAxialForce) {
  Entradas e = EntradasRealistas();
  ValoresEntrada valores;
  Resultado r = Calcular(e, valores, [] { return false; });
  QuatroAlgarismos(r.coluna.painelForca.v.razao.value(), 0.6401);
  EXPECT_TRUE(Falhas(r).empty());

  e.NSd1 = e.NSd3 = 297152.3f;
  e.VSd1 = e.VSd3 = -8000.0f;
  r = Calcular(e, valores, [] { return false; });
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.v.razao.value(), 0.9154);
  QuatroAlgarismos(static_cast<float>(r.coluna.painel.Npl), 418524.0f);
  QuatroAlgarismos(static_cast<float>(r.coluna.painel.fator), 0.69f);
  QuatroAlgarismos(static_cast<float>(r.coluna.painelForca.FRd), 39503.8f);
  QuatroAlgarismos(r.coluna.painelForca.v.razao.value(), 1.1935);
  EXPECT_EQ(Falhas(r), std::vector<Etapa>{Etapa::ColunaForcasLocalizadas});
}

TEST(EndPlateLig7, OptionsDecideStagesAndResultCode) {
  struct Case {
    const char* what;
    std::function<void(Entradas&)> mudar;
    bool contraChapa;
    int codigo;
    std::vector<Etapa> presentes;
    std::vector<Etapa> ausentes;
    std::vector<Etapa> falhas;
  };
  const Case cases[] = {
      {"stiffeners chosen and needed at both flanges", [](Entradas& e) { e.tfc = 0.7f; }, false, 22,
       {Etapa::EsmagamentoLocal, Etapa::FlambagemEnrijecedor, Etapa::TracaoEnrijecedor,
        Etapa::DimensoesEnrijecedores, Etapa::SoldaHorizontalMesas, Etapa::SoldaHorizontalAlma},
       {Etapa::ContraChapa, Etapa::EnrijecedorDiagonal},
       {}},
      {"stiffeners chosen and not needed: 2 and 4 all the same", [](Entradas& e) { e.MSd2 = 300000.0f; }, false,
       22, {Etapa::DimensoesEnrijecedores},
       {Etapa::EsmagamentoLocal, Etapa::FlambagemEnrijecedor, Etapa::TracaoEnrijecedor, Etapa::SoldaHorizontalMesas},
       {}},
      // The need and the column's 5.7 checks give one answer: both fail.
      {"stiffeners needed and not chosen: the needs and the column fail, no stiffener checks",
       [](Entradas& e) {
         e.tfc = 0.7f;
         e.enrijecedores = false;
       }, false, 16, {},
       {Etapa::EsmagamentoLocal, Etapa::TracaoEnrijecedor, Etapa::DimensoesEnrijecedores,
        Etapa::SoldaHorizontalMesas},
       {Etapa::NecessidadeComprimido, Etapa::NecessidadeTracionado, Etapa::ColunaForcasLocalizadas}},
      {"stiffeners not chosen, not needed by 5.7", [](Entradas& e) { e.enrijecedores = false; }, false, 16, {},
       {Etapa::EsmagamentoLocal, Etapa::TracaoEnrijecedor, Etapa::DimensoesEnrijecedores}, {}},
      {"backing plates adopted add 1", [](Entradas&) {}, true, 23, {Etapa::ContraChapa}, {}, {}},
      {"a failed column web shear adds 8 and the diagonal stiffeners",
       [](Entradas& e) { e.VSd1 = -40000.0f; }, false, 30,
       {Etapa::EnrijecedorDiagonal, Etapa::SoldaDiagonalMesas, Etapa::SoldaDiagonalAlma}, {},
       {Etapa::CisalhamentoAlmaPilar, Etapa::ColunaForcasLocalizadas}},
  };
  for (const Case& c : cases) {
    Entradas e = EntradasRealistas();
    c.mudar(e);
    ValoresEntrada valores;
    const Resultado r = Calcular(e, valores, [&] { return c.contraChapa; });
    EXPECT_EQ(r.codigoResultado, c.codigo) << c.what;
    EXPECT_EQ(valores.Real(1), static_cast<float>(c.codigo)) << c.what;
    for (Etapa x : c.presentes) EXPECT_TRUE(Contem(r.etapas, x)) << c.what << " " << static_cast<int>(x);
    for (Etapa x : c.ausentes) EXPECT_FALSE(Contem(r.etapas, x)) << c.what << " " << static_cast<int>(x);
    EXPECT_EQ(Falhas(r), c.falhas) << c.what;
  }
}

TEST(EndPlateLig7, BackingPlateQuestion) {
  // Asked only when the plate is thicker than the column flange, and on every run.
  Entradas e = EntradasRealistas();
  int perguntas = 0;
  e.tch = e.tfc;
  Rodar(e, true, &perguntas);
  EXPECT_EQ(perguntas, 0) << "tch equal to tfc asks nothing";
  e.tch = std::nextafter(e.tfc, 10.0f);
  Rodar(e, true, &perguntas);
  Rodar(e, true, &perguntas);
  EXPECT_EQ(perguntas, 2);

  // Adopted: the stiffener welds take e = tch off the web weld and the lever arm.
  const Entradas realista = EntradasComEnrijecedores();
  const Resultado sem = Rodar(realista, false);
  const Resultado com = Rodar(realista, true);
  ASSERT_TRUE(sem.soldaHorizontalAlma && com.soldaHorizontalAlma);
  EXPECT_EQ(sem.soldaHorizontalMesas->e, 0.0f);
  EXPECT_FLOAT_EQ(com.soldaHorizontalMesas->e, realista.tch);
  EXPECT_FLOAT_EQ(com.soldaHorizontalAlma->Lw, sem.soldaHorizontalAlma->Lw - realista.tch);
  EXPECT_GT(com.soldaHorizontalMesas->Pe, sem.soldaHorizontalMesas->Pe);
  EXPECT_TRUE(com.contraChapa);

  // Without a question service nothing is adopted.
  ValoresEntrada valores;
  EXPECT_FALSE(Calcular(realista, valores, nullptr).contraChapa);
}

TEST(EndPlateLig7, ColumnWebChecks) {
  // Signed maxima: NSd1 = −5000 and NSd3 = 100 give Nmax = 100.
  const TensaoNormalAlmaPilar t =
      VerificarTensaoNormalAlmaPilar(-5000.0f, -100.0f, 100.0f, -200.0f, 30.7f, 30.5f, 1.54f, 0.991f, 3450.0f);
  EXPECT_EQ(t.Nmax, 100.0f);
  EXPECT_EQ(t.Mmax, -100.0f);
  // fnd = twb·fnmax / twc: a column web twice as thick halves it.
  EXPECT_FLOAT_EQ(VerificarTensaoEixoViga(800.0f, 0.5f, 1.0f, 3450.0f).fnd, 400.0f);

  struct Kv {
    float aSobreH, kv;
  };
  // NBR 8800:2008, 5.4.3.1.1: kv = 5 + 5/(a/h)² up to a/h = 3 (h/tw = 20 keeps [260/20]² = 169 out of the way),
  // 5.0 beyond.
  const Kv kvs[] = {{1.0f, 10.0f}, {0.5f, 25.0f}, {2.0f, 6.25f}, {3.0f, 5.0f + 5.0f / 9.0f}, {3.5f, 5.0f}};
  for (const Kv& k : kvs) {
    EXPECT_FLOAT_EQ(static_cast<float>(checks::nbr8800::CoeficienteKv(k.aSobreH * 20.0, 20.0, 1.0)), k.kv)
        << k.aSobreH;
  }

  // λmax: 11.7·√(E/fy) up to a/h = 1.5, 960 000 / √(fy·(fy + 1150)) above.
  const float fy = 3450.0f;
  const CisalhamentoAlmaPilar curto =
      VerificarCisalhamentoAlmaPilar(1000.0f, 0, 0, 30.0f, 0.0f, 0.5f, 45.0f, 0.0f, fy, kModuloElasticidade, true);
  EXPECT_FLOAT_EQ(curto.lambdaMax, 11.7f * std::sqrt(kModuloElasticidade / fy));
  const CisalhamentoAlmaPilar longo =
      VerificarCisalhamentoAlmaPilar(1000.0f, 0, 0, 30.0f, 0.0f, 0.5f, 45.5f, 0.0f, fy, kModuloElasticidade, true);
  EXPECT_FLOAT_EQ(longo.lambdaMax, 960000.0f / std::sqrt(fy * (fy + 1150.0f)));

  // A very slender web: the slenderness fails, the shear is still computed and may pass.
  const CisalhamentoAlmaPilar esbelta =
      VerificarCisalhamentoAlmaPilar(100.0f, 0, 0, 60.0f, 0.0f, 0.15f, 61.0f, 1.0f, fy, kModuloElasticidade, true);
  EXPECT_TRUE(esbelta.esbeltezExcessiva);
  EXPECT_EQ(esbelta.faixa, 3);
  EXPECT_TRUE(esbelta.v.passou);
  EXPECT_FALSE(esbelta.EnrijecedoresDiagonais());
}

TEST(EndPlateLig7, PanelKvFollowsTheHorizontalStiffeners) {
  // hc = 30, twc = 0.5 (λ = 60), a = 45 (a/h = 1.5), fy = 3450, Fmax = 28000: fv = 28000/15 = 1866.67.
  // With stiffeners kv = 5 + 5/1.5² = 7.2222, λp = 1.10·√(7.2222·E/fy) = 71.176 > λ: τRd = 0.6·fy/1.1 = 1881.82,
  // 0.99195. Without them kv = 5.0 (NBR 8800:2008, 5.4.3.1.1), λp = 59.222 < λ ≤ λr = 73.758:
  // τRd = (59.222/60)·0.6·fy/1.1 = 1857.42, 1.00498, refused.
  struct Caso {
    bool enrijecido;
    float kv, lambdaP, tauRd;
    bool passou;
  };
  const Caso casos[] = {{true, 7.22222f, 71.1760f, 1881.82f, true}, {false, 5.0f, 59.2220f, 1857.42f, false}};
  for (const Caso& k : casos) {
    const CisalhamentoAlmaPilar c = VerificarCisalhamentoAlmaPilar(28000.0f, 0, 0, 30.0f, 0.0f, 0.5f, 45.0f, 0.0f,
                                                                   3450.0f, kModuloElasticidade, k.enrijecido);
    EXPECT_NEAR(c.kv, k.kv, 1e-4f) << k.enrijecido;
    EXPECT_NEAR(c.lambdaP, k.lambdaP, 1e-3f) << k.enrijecido;
    EXPECT_NEAR(c.tauRd, k.tauRd, 0.01f) << k.enrijecido;
    EXPECT_EQ(c.v.passou, k.passou) << k.enrijecido;
  }
}

TEST(EndPlateLig7, DiagonalStiffenerReductionFactor) {
  // λ0 = 0.2 takes χ = 1, which the upper formula also gives there (β = 13, √(169 − 25) = 12).
  EXPECT_EQ(FatorReducaoCompressao(0.2f, 13.0f), 1.0f);
  EXPECT_NEAR(FatorReducaoCompressao(std::nextafter(0.2f, 1.0f), 13.0f), 1.0f, 1e-5f);
  // λ0 = 1: β = (1 + 0.384·√0.96 + 1) / 2 = 1.188121, χ = β − √(β² − 1) = 0.546536.
  const float beta = (1.0f + 0.384f * std::sqrt(0.96f) + 1.0f) / 2.0f;
  EXPECT_NEAR(FatorReducaoCompressao(1.0f, beta), 0.546536f, 1e-5f);
}

TEST(EndPlateLig7, HostLibraryWritesTheStiffenerBlockOnlyWithStiffeners) {
  Entradas e = EntradasRealistas();
  e.VSd1 = -40000.0f;
  e.enrijecedores = false;
  e.variante = Variante::Programa;
  const Resultado programa = Rodar(e);
  EXPECT_TRUE(Contem(programa.etapas, Etapa::EnrijecedorDiagonal));
  e.variante = Variante::BibliotecaHost;
  const Resultado host = Rodar(e);
  EXPECT_FALSE(Contem(host.etapas, Etapa::EnrijecedorDiagonal));
  EXPECT_FALSE(Contem(host.etapas, Etapa::SoldaDiagonalMesas));
  EXPECT_EQ(host.codigoResultado, 16 + 8) << "the result code is the same";
}

TEST(EndPlateLig7, HeadingsCoverEveryStage) {
  EXPECT_EQ(TabelaTitulos().size(), static_cast<std::size_t>(Etapa::DimensoesSoldas) + 1);
  EXPECT_EQ(TitulosDe(Etapa::TracaoParafusos).nivel1, "Verificação dos parafusos");
  EXPECT_EQ(TitulosDe(Etapa::CisalhamentoAlmaPilar).nivel2, "Verificação da tensão cisalhante na alma do pilar");
  for (const Titulos& t : TabelaTitulos()) EXPECT_EQ(&TitulosDe(t.etapa), &t);
}

// A zero reaching a division faults inside the calculation scope, with the progress code of the
// stage where it happened left in cell 109.
TEST(EndPlateLig7, DivisionByZeroFaultsWithTheProgressCode) {
  const test::CasoFalha<Entradas> cases[] = {
      {"d equal to tf", [](Entradas& e) { e.tf = e.d; }, progresso::kEntradas},
      {"a plate of no width", [](Entradas& e) { e.bch = 0.0f; }, progresso::kSoldaAlma},
      {"a column of no web", [](Entradas& e) { e.twc = 0.0f; }, progresso::kEnrijecedoresComprimidos},
  };
  if (!test::EsperarFalhasComProgresso(EntradasRealistas(), cases, [](const Entradas& e, ValoresEntrada& valores) {
        Calcular(e, valores, [] { return false; });
      })) {
    GTEST_SKIP() << "no floating-point traps in this run";
  }
}

// A resistance that the geometry or a steel leaves at zero or below fails its check and has no
// ratio: no division by zero, and never a pass with a negative ratio.
TEST(EndPlateLig7, AResistanceOfZeroOrLessFailsItsCheck) {
  using Caso = test::CasoSemResistencia<Entradas, Resultado, Etapa>;
  const auto boltSteel = [](Entradas& e) { e.fub = -50.0f; };
  const Caso cases[] = {
      {"p equal to the hole: δ·M' = 0, the plate resists no prying", [](Entradas& e) { e.s = 2.0f + 0.15f; },
       Etapa::EfeitoAlavanca, [](const Resultado& r) { return r.alavanca ? r.alavanca->alfa : 0.0f; }},
      {"a bolt steel of negative strength: tension", boltSteel, Etapa::TracaoParafusos,
       [](const Resultado& r) { return r.tracaoParafusos.v.razao; }},
      {"a bolt steel of negative strength: shear", boltSteel, Etapa::CisalhamentoParafusos,
       [](const Resultado& r) { return r.cisalhamentoParafusos.v.razao; }},
      {"a bolt steel of negative strength: tension with shear", boltSteel, Etapa::InteracaoParafusos, nullptr},
  };
  test::EsperarFalhasSemRazao(EntradasRealistas(), cases, [](const Entradas& e) { return Rodar(e); });
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(EndPlateLig7, CommonBoltShearsAtFourTenths) {
  for (const auto& c : teste::kCasosCisalhamentoComum) {
    const CisalhamentoParafusos v =
        VerificarCisalhamentoParafusos(0.0f, 8, teste::kDbComum, teste::kFubComum, c.rosca, c.comum);
    EXPECT_NEAR(v.v.Rd, c.Rd, 0.1f) << c.rosca << c.comum;
  }
}

}  // namespace
}  // namespace pelvarn::end_plate::lig7
