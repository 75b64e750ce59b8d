// One realistic verification of each web-cleat form, from the value block (inputs as typed: mm,
// MPa, kN) to the usage ratio of every check, against a hand calculation. Profiles are catalogue
// shapes (AISC metric table); steels, bolts and electrodes come from the program's tables; the
// settings are the defaults (rv = rh = 20 mm, distCentroFuroChapa 1.5, distEntreFuros 3.0).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "connections/web_cleat/Calculo.h"
#include "connections/web_cleat/Dados.h"
#include "connections/web_cleat/Roteiro.h"
#include "platform/sys/CalcFault.h"
#include "tests/connections/web_cleat/Execucao.h"
#include "tests/connections/web_cleat/TestesComuns.h"

namespace pelvarn::web_cleat {
namespace {

using teste::ExpectQuatroDigitos;

constexpr AcoMPa kA36{250.0f, 400.0f};          // "ASTM A36"
constexpr AcoMPa kA572Gr50{345.0f, 450.0f};     // "ASTM A572 GR 50"

ValoresEntrada Valores(std::initializer_list<std::pair<int, float>> celulas) {
  ValoresEntrada v;
  for (const auto& [celula, valor] : celulas) v.DefinirReal(celula, valor);
  return v;
}

// Every check written must carry the ratio of the hand calculation (four significant digits) and
// pass, or fail where it is listed among the failures; a check that is written and not listed
// fails the test.
void ConferirRazoes(const teste::Execucao& execucao, const std::map<Etapa, double>& razoes,
                    const std::vector<Etapa>& semRazao, const std::vector<Etapa>& falham = {}) {
  for (const Etapa etapa : execucao.ordem) {
    const Resultado& r = execucao.escritos.at(etapa);
    const bool falha = std::find(falham.begin(), falham.end(), etapa) != falham.end();
    EXPECT_EQ(teste::Passa(r), !falha) << "etapa " << static_cast<int>(etapa);
    const auto razao = teste::Razao(r);
    if (const auto esperada = razoes.find(etapa); esperada != razoes.end()) {
      ASSERT_TRUE(razao) << "etapa " << static_cast<int>(etapa);
      ExpectQuatroDigitos(*razao, esperada->second, "ratio");
    } else {
      EXPECT_NE(std::find(semRazao.begin(), semRazao.end(), etapa), semRazao.end())
          << "etapa " << static_cast<int>(etapa) << " written but not checked";
    }
  }
  for (const auto& [etapa, razao] : razoes) {
    EXPECT_TRUE(execucao.escritos.count(etapa)) << "etapa " << static_cast<int>(etapa) << " missing";
  }
}

// Type 3: W310X38.7 (d 310, bf 165, tf 9.65, tw 5.84 mm) on the web of a W460X52 (d 450, bf 152,
// tf 10.8, tw 7.62 mm), both ASTM A572 GR 50 (fy 345, fu 450 MPa). Cleat 240 × 85 × 8 mm of
// ASTM A36 (250, 400 MPa), welded to the support with bw2 = 8 mm, E70XX (fw 485 MPa), bolted to the
// beam web with one line of four ASTM A325M bolts of 20 mm (fub 825 MPa), thread in the shear plane:
// e1 = e2 = 30, s = 60, e = 15, L1 = 50 mm. Vsd = 100 kN, Nsd = 45 kN. Friction on, μ = 0.33.
// No bottom cope: 450 − 10.8 − 20 = 419.2 > 310.
// Internal units: Vsd = 10000 kgf, Nsd = 4500 kgf, lengths in cm, 1 MPa = 10 kgf/cm².
//
// Height: hmáx = 31 − 0.965 − 5 = 25.035 ≥ ht = 24: passes.
// Support weld: x̄ = 7²/(2·7 + 24) = 1.28947;  M = (8.5 − 1.28947)·10000 = 72105.3
//   A = 2·24·0.8/√2 = 27.1529;  Ws = 2·24²·0.8/(6·√2) = 108.612
//   fn = 4500/27.1529 + 72105.3/108.612 = 829.610;  fv = 10000/27.1529 = 368.285
//   fr = √(829.610² + 368.285²) = 907.682
//   base metal of the support (fy 3450) and of the cleat (fy 2500, NBR 8800:2008, Tabela 8: each
//   joined part): fd = min(√2·0.6·2500/1.10 = 1928.46, 0.6·4850/1.35 = 2155.56) = 1928.46;  ratio 0.4707
// Bolts: Vb = 10000/4 = 2500;  Nb = 4500/4 = 1125;  e = 8.5 − 3 = 5.5;  M = 55000
//   y = 24/2 − 3 = 9;  x = 0;  J = S1 = 2·(3² + 9²) = 180
//   Fd = √((1125 + 55000·9/180)² + 2500²) = √(3875² + 2500²) = 4611.47
//   Ab = π·2²/4 = 3.14159;  Rd = 0.4·3.14159·8250/1.35 = 7679.45;  ratio 0.6005
// Friction (NBR 8800:2008, 6.3.4.3) with the most loaded bolt's force of the shear check, Fd =
//   4611.47 (the group's P/n = √(10000² + 4500²)/4 = 2741.46 is less): Tb = 14200 (20 mm);
//   FfRd = 1.13·0.33·14200·1/1.20 = 4412.65;  ratio 4611.47/4412.65 = 1.045, fails (P/n against
//   1.13·μ·Tb without γe passed at 0.5177)
//   Fv = 1170 (fub > 4150);  Rkv = 1·3.14159·1170 = 3675.66;  Vk = 4611.47/1.4 = 3293.91;
//   ratio 0.8961
// Bearing on the beam web (tw 0.584, fu 4500), dh = 2.15, NBR 8800:2008, 6.3.3.3: each share of
//   the bolt's resultant 4611.47 tears out towards what lies in its own direction, the vertical
//   2500 towards the next hole and the top edge, the in-line 3875 towards the beam end; the
//   resultant bears on the hole, 3.0·2·0.584·4500/1.35 = 11680, each share its part:
//   consecutive holes: lf = 6 − 2.15 = 3.85;  1.5·3.85·0.584·4500/1.35 = 11242 above
//   11680·2500/4611.47 = 6332.0;  ratio 0.3948 (the resultant against the tear-out 0.4102)
//   vertical edge: the cut L1 − rv = 3 is no nearer than e2 = 3: lf = 3 − 1.075 = 1.925;
//   FcRd = 5621.0;  ratio 2500/5621.0 = 0.4448 (the resultant 0.8204)
//   horizontal edge, towards the beam end: lf = 8.5 − 3 − 1.5 − 1.075 = 2.925;  FcRd = 8541.0;
//   ratio 3875/8541.0 = 0.4537 (the resultant 0.5399)
// Bearing on the cleat (tt 0.8, fu 4000), 3.0·2·0.8·4000/1.35 = 14222:
//   consecutive holes: 1.5·3.85·0.8·4000/1.35 = 13689 above 14222·2500/4611.47 = 7710.1;
//   ratio 0.3242 (the resultant 0.3369)
//   vertical edge e2 and horizontal edge e1: lf = 1.925;  FcRd = 6844.4;  ratios 2500/6844.4 =
//   0.3653 and 3875/6844.4 = 0.5662 (the resultant 0.6738)
// Cleat sections (t 0.8, h 24, n 4, Vt = 10000, Mt = 10000·5.5 = 55000), holes of
//   2.0 + 0.35 = 2.35 in the net section: Ag = 19.2;  Wg = 76.8;  An = (24 − 4·2.35)·0.8 = 11.68;
//   Σy² = 180;  In = 921.6 − 4·0.8·2.35³/12 − 0.8·2.35·180 = 579.739;  Wn = 48.3116
//   gross shear: 10000/19.2 = 520.833 against 0.6·2500/1.10 = 1363.64;  ratio 0.3819
//   gross bending: 4500/19.2 + 55000/76.8 = 950.521 against 2500/1.10 = 2272.73;  ratio 0.4182
//   net shear: 10000/11.68 = 856.164 against 0.6·4000/1.35 = 1777.78;  ratio 0.4816
//   net bending: 385.274 + 55000/48.3116 = 1523.69 against 4000/1.35 = 2962.96;  ratio 0.5143
// Cleat block, Cts = 1.0: Agv = (3·6 + 3)·0.8 = 16.8;  Agt = 2.4;  Anv = 16.8 − 3.5·2.35·0.8 = 10.22
//   Ant = 2.4 − 1.175·0.8 = 1.46;  (0.6·4000·10.22 + 4000·1.46)/1.35 = 22494.8 below
//   (0.6·2500·16.8 + 4000·1.46)/1.35 = 22992.6;  ratio 0.4445
// Beam web block (rv 2), one bolt line, Cts = 1.0: Agt = (8.5 − 3 − 1.5)·0.584 = 2.336;
//   Ant = 2.336 − 1.175·0.584 = 1.6498;  Agv = (5 − 2 + 3·6)·0.584 = 12.264;
//   Anv = 12.264 − 3.5·2.35·0.584 = 7.4606
//   FRdr1 = (0.6·4500·7.4606 + 4500·1.6498)/1.35 = 20420.5
//   FRdr2 = (0.6·3450·12.264 + 4500·1.6498)/1.35 = 24304.1;  FRdr = 20420.5;  ratio 0.4897
// Beam web in shear at the bolt line (NBR 8800:2008, 6.5.5 b), coped at the top by rv = 2:
//   h0 = 31 − 2 = 29;  Agv = 29·0.584 = 16.936;  Anv = (29 − 4·2.35)·0.584 = 11.4464
//   0.6·3450·16.936/1.10 = 31870.5;  0.6·4500·11.4464/1.35 = 22892.8;  ratio 10000/22892.8 = 0.4368
TEST(WebCleatCasos, SingleCleatBoltedOnABeamByHand) {
  const ValoresEntrada valores = Valores({
      {5, 485.0f}, {6, 8.0f}, {20, 8.0f}, {3, 635.0f}, {4, 825.0f}, {7, 45.0f}, {8, 100.0f},
      {10, 310.0f}, {11, 165.0f}, {12, 9.65f}, {13, 5.84f},
      {14, 450.0f}, {15, 152.0f}, {16, 10.8f}, {17, 7.62f},
      {18, 15.0f}, {21, 240.0f}, {22, 85.0f}, {23, 8.0f}, {61, 50.0f},
      {27, 4.0f}, {28, 60.0f}, {29, 60.0f}, {30, 20.0f}, {31, 30.0f}, {32, 30.0f},
  });
  OpcoesTflig3 o;
  o.vigaViga = true;
  o.soldada = false;
  o.duasLinhas = false;
  o.recorte = false;
  o.rosca = true;
  o.atrito = true;
  o.ca = 0.33f;
  const AcosTflig3MPa acos{kA572Gr50, kA572Gr50, AcoMPa{}, kA36};
  const DadosTflig3 dados = LerDadosTflig3(valores, acos, o, "kN", 20.0f, 20.0f, "ASTM A325M");
  CalculoTflig3 calculo(dados, o);

  teste::Execucao execucao;
  sys::calc::Scope scope;
  teste::Executar(calculo, RoteiroTflig3(o, dados), execucao);

  const auto& altura = std::get<altura::Altura>(execucao.escritos.at(Etapa::Altura));
  EXPECT_NEAR(altura.hmax, 25.035, 1e-4);
  const auto& forca = std::get<parafusos::ForcaTala>(execucao.escritos.at(Etapa::ForcaParafusosTala));
  ExpectQuatroDigitos(forca.Fd, 4611, "Fd");
  ConferirRazoes(execucao,
                 {
                     {Etapa::SoldaApoio, 0.4707},
                     {Etapa::CisalhamentoAlma, 0.6005},
                     {Etapa::AtritoCalculoAlma, 1.045},
                     {Etapa::AtritoCaracteristicaAlma, 0.8961},
                     {Etapa::ContatoFurosAlma, 0.3948},
                     {Etapa::ContatoBordaVerticalAlma, 0.4448},
                     {Etapa::ContatoBordaHorizontalAlma, 0.4537},
                     {Etapa::ContatoFurosTala, 0.3242},
                     {Etapa::ContatoBordaVerticalTala, 0.3653},
                     {Etapa::ContatoBordaHorizontalTala, 0.5662},
                     {Etapa::SecaoBrutaCortante, 0.3819},
                     {Etapa::SecaoBrutaMomento, 0.4182},
                     {Etapa::SecaoLiquidaCortante, 0.4816},
                     {Etapa::SecaoLiquidaMomento, 0.5143},
                     {Etapa::BlocoPlaca, 0.4445},
                     {Etapa::BlocoAlmaViga, 0.4897},
                     {Etapa::CisalhamentoAlmaViga, 0.4368},
                 },
                 {Etapa::Altura, Etapa::DimensoesSoldas, Etapa::ForcaParafusosTala, Etapa::EsforcosPlaca},
                 {Etapa::AtritoCalculoAlma});
  EXPECT_EQ(execucao.codigos.back(), 1701);
}

ValoresEntrada ValoresCantoneiras(FormaCantoneiras forma) {
  // W310X38.7 beam; two L76X76X6.4 (76.2 × 6.35 mm); three ASTM A325 bolts of 19.05 mm in each
  // leg; e1 = 32.2 mm (drilling gauge of a 76.2 mm leg), e2 = 1.5·db, s = 3·db; Vsd 100 kN, Nsd 45 kN.
  ValoresEntrada v = Valores({
      {5, 485.0f}, {6, 6.35f}, {3, 635.0f}, {4, 825.0f}, {7, 45.0f}, {8, 100.0f},
      {10, 310.0f}, {13, 165.0f}, {11, 9.65f}, {12, 5.84f},
      {17, 76.2f}, {16, 6.35f}, {18, 3.0f}, {19, 19.05f},
      {20, 32.2f}, {21, 28.575f}, {22, 57.15f}, {23, 15.0f}, {61, 75.0f},
  });
  if (forma == FormaCantoneiras::VigaPilar) {
    // Column W250X73: d 254, bf 254, tf 14.2, tw 8.64 mm.
    v.DefinirReal(14, 254.0f);
    v.DefinirReal(27, 254.0f);
    v.DefinirReal(15, 14.2f);
    v.DefinirReal(26, 8.64f);
    v.DefinirReal(62, 90.0f);
  } else {
    // Supporting beam W310X52: d 318, bf 167, tf 13.2, tw 7.62 mm.
    v.DefinirReal(26, 318.0f);
    v.DefinirReal(28, 167.0f);
    v.DefinirReal(27, 13.2f);
    v.DefinirReal(44, 7.62f);
  }
  return v;
}

// The options of the double-cleat cases: bolted to the beam web, eccentricity on, thread in the
// shear plane, friction with μ = 0.33.
OpcoesCantoneiras OpcoesCantoneirasParafusadas(FormaCantoneiras forma) {
  OpcoesCantoneiras o;
  o.forma = forma;
  o.soldada = false;
  o.excentricidade = true;
  o.rosca = true;
  o.atrito = true;
  o.ca = 0.33f;
  return o;
}

// The double-cleat verification of `o` on the example value block of its form, with its shear
// Vsd and tension Nsd in kN: beam and support of ASTM A572 GR 50, angles of ASTM A36, ASTM A325 bolts, kN,
// rv = rh = 20 mm.
teste::Execucao ExecutarCantoneiras(const OpcoesCantoneiras& o, float VsdKn = 100.0f, float NsdKn = 45.0f,
                                    std::string_view parafuso = "ASTM A325", float fubMPa = 825.0f) {
  const AcosCantoneirasMPa acos{kA572Gr50, kA572Gr50, kA36};
  ValoresEntrada valores = ValoresCantoneiras(o.forma);
  valores.DefinirReal(8, VsdKn);
  valores.DefinirReal(7, NsdKn);
  valores.DefinirReal(4, fubMPa);
  const DadosCantoneiras dados = LerDadosCantoneiras(valores, acos, o.forma, "kN", 20.0f, 20.0f, parafuso);
  CalculoCantoneiras calculo(dados, o);

  teste::Execucao execucao;
  sys::calc::Scope scope;
  teste::Executar(calculo, RoteiroCantoneiras(o, dados), execucao);
  return execucao;
}

// Type 50: W310X38.7 (ASTM A572 GR 50) on the flange of a W250X73 column, two L76X76X6.4 of
// ASTM A36 bolted to the column and to the beam web; three ASTM A325 bolts of 19.05 mm (fub 825 MPa)
// in each leg, thread in the plane; e1 = 32.2, e2 = 28.575, s = 57.15, e = 15, L1 = 75 mm;
// Vsd = 100 kN, Nsd = 45 kN; eccentricity of Vsd included; friction on, μ = 0.33.
//
// Height: hc = 2·2.8575 + 2·5.715 = 17.145 ≤ hmáx = 7.5 + 2.8575 + 11.43 = 21.7875: passes.
// Support bolts: Vb = 10000/6 = 1666.67;  gs = 2·7.62 + 0.584 − 2·3.22 = 9.384
//   M = 10000·9.384/4 = 23460;  S1 = 2·5.715² = 65.3225;  Fm = 23460/65.3225·2·5.715/2 = 2052.49
//   Fdc = √(1666.67² + 2052.49²) = 2643.96;  Nb = 4500/6 = 750
//   Ab = π·1.905²/4 = 2.85023;  yi = 2.8575, 8.5725, 14.2875;  Y = 25.7175
//   x0 = (√(8.55069² + 2·7.62·2.85023·25.7175) − 8.55069)/7.62 = (34.4995 − 8.55069)/7.62 = 3.40536
//   x0 ≥ e2: k = int((3.40536 − 2.8575)/5.715 + 1) = int(1.0959) = 1
//   two bolts in tension: Y' = 11.43;  x = (√(5.70046² + 2·7.62·2.85023·11.43) − 5.70046)/7.62 = 2.27024
//   I = 7.62·2.27024³/3 + 2.85023·((2.8575 − 2.27024)² + (8.5725 − 2.27024)²) = 143.910
//   x̄ = (7.62 − 1.5)²/(2·6.12 + 17.145) = 1.27461;  Mt = 5000·(7.62 − 1.27461) = 31727.0
//   Ft = 2.85023·(31727.0/143.910)·(2.8575 + 11.43 − 2.27024) = 7551.33;  Fdn = 750 + 7551.33 = 8301.33
// Shear: Rd = 0.4·2.85023·8250/1.35 = 6967.23;  ratio 2643.96/6967.23 = 0.3795
// Tension: Abe = 0.75·2.85023 = 2.13767;  FtRd = 2.13767·8250/1.35 = 13063.6;  ratio 0.6355
// Interaction (NBR 8800:2008, 6.3.3.4) with the bolt's tension and the legs' prying (below),
//   Ft,Sd = Fdn + Q = 8467.13 (6.3.5): (8467.13/13063.6)² + (2643.96/6967.23)² = 0.5641 (0.5478
//   with Fdn alone)
// Friction at the support (fub 8250 ≥ 7250), NBR 8800:2008, 6.3.4.3 with the bolt's tension:
//   Tb = 12500;  F = the bolt's own force, as in its shear check, Fdc = 2643.96;  Ft,Sd = Fdn = 8301.33
//   FfRd = 0.33·(1.13·12500 − 8301.33)/1.20 = 0.33·5823.67/1.2 = 1601.51;  ratio 1.651, fails
//   (Vsd/n = 3333.33 over one angle's bolts gave 2.081)
//   Rkv = 2.85023·1170 = 3334.77;  Vk = 2643.96/1.4 = 1888.54;  ratio 0.5663
//   Total, per bolt the smaller of 6.3.4.3 and 1.4·0.80·μ·(Tb − Ft), μ = 0.33:
//   Rt = min(1601.51, 0.3696·4198.67 = 1551.83) = 1551.83;  Rc = min(0.33·14125/1.2 = 3884.38, 4620)
//   Rtot = 4·1551.83 + 2·3884.38 = 13976.1 against Vsd = 10000;  ratio 0.7155 (a fixed 0.28
//   against Vsd/1.4 gave 0.6104)
// Bearing on the angle (t 0.635, fu 4000), dh = 2.055, 3.0·1.905·0.635·4000/1.35 = 10752.7: the
//   support bolt's Fdc = 2643.96 of the vertical share Vb = 1666.67 and the moment's Fm = 2052.49
//   across the bolt line, each tearing out in its own direction, each its part of the bearing:
//   consecutive holes: lf = 5.715 − 2.055 = 3.66;  1.5·3.66·0.635·4000/1.35 = 10329.3 above
//   10752.7·1666.67/2643.96 = 6778.1;  ratio 1666.67/6778.1 = 0.2459 (Fdc gave 0.2560)
//   edge e2: lf = 2.8575 − 1.0275 = 1.83;  FcRd = 5164.67;  ratio 1666.67/5164.67 = 0.3227;
//   edge e1 across the line: lf = 2.1925;  6187.7 below 10752.7·2052.49/2643.96 = 8347.2;  ratio
//   2052.49/6187.7 = 0.3317, which governs (Fdc against e2 gave 0.5119)
//   the leg on the beam web towards its own edge: lf = 3.22 − 1.0275 = 2.1925;  tear-out 6187.7;
//   each angle's half of the beam-web bolt's in-line share (below), 5604.99/2 = 2802.50, tears
//   out towards it, the half resultant 3260.64 bearing on the hole: 10752.7·5604.99/6521.27 =
//   9241.9 above 6187.7;  ratio 2802.50/6187.7 = 0.4529 (the half resultant gave 0.5270)
// Bearing on the column flange (tf 1.42, fu 4500): lf 3.66;  1.5·3.66·1.42·4500/1.35 = 25986
//   above Vb's part of 3.0·1.905·1.42·4500/1.35 = 27051, 27051·1666.67/2643.96 = 17052;  ratio
//   1666.67/17052 = 0.09774 (Fdc against the tear-out gave 0.1017)
// One angle: Vt = 5000, N = 2250, Mt = 10000·9.384/4 = 23460, h = 17.145, holes of
//   2.055 + 0.2 = 2.255 in the net section (NBR 8800:2008, 5.2.4.1)
//   Ag = 10.8871;  Wg = 17.145²·0.635/6 = 31.1098;  An = (17.145 − 3·2.255)·0.635 = 6.5913
//   In = 266.689 − 3·0.635·2.255³/12 − 0.635·2.255·65.3225 = 171.332;  Wn = 2·171.332/17.145 = 19.9862
//   gross shear: 5000/10.8871 = 459.260 against 1363.64;  ratio 0.3368
//   gross bending: 2250/10.8871 + 23460/31.1098 = 960.770 against 2272.73;  ratio 0.4227
//   net shear: 5000/6.5913 = 758.576 against 1777.78;  ratio 0.4267
//   net bending: 2250/6.5913 + 23460/19.9862 = 1515.16 against 2962.96;  ratio 0.5114
// Angle block, Cts = 1.0: Vc = 5000;  Agv = (11.43 + 2.8575)·0.635 = 9.07256;  Agt = 3.22·0.635 = 2.0447
//   Anv = 9.07256 − 2.5·2.255·0.635 = 5.49275;  Ant = 2.0447 − 1.1275·0.635 = 1.32874
//   (0.6·4000·5.49275 + 4000·1.32874)/1.35 = 13701.9 below (0.6·2500·9.07256 + 4000·1.32874)/1.35
//   = 14017.6;  ratio 0.3649
// Beam-web bolts, two planes: the end bolt's moment share and axial share both act along the beam
//   and add in line (NBR 8800:2008, 6.3.3.2: the force on the most loaded bolt):
//   by the support bolts' moment, 2·Fm = 4104.99;  by the elastic group on the web with the
//   eccentricity m − e1 = 4.4, Fme = 10000·4.4·5.715/65.3225 = 3849.5: the larger, 4104.99
//   F = √((10000/3)² + (4104.99 + 1500)²) = √(3333.33² + 5604.99²) = 6521.27
//   (at right angles, √((2·Fdc)² + 1500²) = 5496.55, 16 % less)
//   Rd2 = 13934.5;  ratio 0.4680
//   friction with the same force, Ns = 2: FfRd = 1.13·0.33·12500·2/1.20 = 7768.75;  ratio 0.8394;
//   Rkv = 2·3334.77 = 6669.54;  Vk = 6521.27/1.4 = 4658.05;  ratio 0.6984
// Bearing on the beam web (tw 0.584, fu 4500), NBR 8800:2008, 6.3.3.3: each share of the bolt's
//   resultant 6521.27 tears out towards what lies in its own direction, the vertical Vb = 3333.33
//   towards the next hole and the top edge, the in-line 4104.99 + 1500 = 5604.99 towards the beam
//   end; the resultant bears on the hole, 3.0·1.905·0.584·4500/1.35 = 11125.2, each share its part:
//   consecutive holes: lf 3.66;  1.5·3.66·0.584·4500/1.35 = 10687.2 above 11125.2·3333.33/6521.27
//   = 5686.6;  ratio 0.5862 (the resultant against the tear-out 0.6102)
//   vertical edge: lf 1.83;  FcRd = 5343.6;  ratio 3333.33/5343.6 = 0.6238 (the resultant 1.220)
//   horizontal edge, towards the beam end: lf = 7.62 − 3.22 − 1.5 − 1.0275 = 1.8725;  FcRd = 5467.7;
//   ratio 5604.99/5467.7 = 1.025, fails (the resultant 1.193)
// The outstanding legs under the tension, per bolt as the T-stub's flange (NBR 8800:2008, 6.3.5),
//   Nb = 4500/6 = 750:  b = 7.62 − 3.22 − 0.635 = 3.765;  b' = 3.765 − 0.9525 = 2.8125;
//   a' = 3.22 + 0.9525 = 4.1725;  p = min(2·3.765 + 1.905, 3.765 + 2.8575 + 0.9525, 2.8575 + 2.8575,
//   3.765 + 0.9525 + 2.8575, 5.715) = 5.715;  δ = 1 − 2.055/5.715 = 0.640420
//   M' = 0.1875·5.715·0.635²·2500 = 1080.20;  Rf = 1080.20·1.64042/2.8125 = 630.04;
//   ratio 750/630.04 = 1.190, fails (nothing checked the legs)
//   prying: 750·2.8125 − 1080.20 = 1029.2 above δ·M' = 691.78: Q = 691.78/4.1725 = 165.80
//   Fdn + Q = 8301.33 + 165.80 = 8467.13 against FtRd = 13063.6;  ratio 0.6481
TEST(WebCleatCasos, DoubleCleatsBoltedOnAColumnFlangeByHand) {
  const OpcoesCantoneiras o = OpcoesCantoneirasParafusadas(FormaCantoneiras::VigaPilar);
  const teste::Execucao execucao = ExecutarCantoneiras(o);

  const auto& f = std::get<parafusos::ForcasApoio>(execucao.escritos.at(Etapa::ForcasParafusosApoio));
  ExpectQuatroDigitos(f.Fdc, 2644, "Fdc");
  ExpectQuatroDigitos(f.Fdn, 8301, "Fdn");
  EXPECT_EQ(f.k, 1.0f);
  ExpectQuatroDigitos(f.I, 143.9, "I");
  ExpectQuatroDigitos(
      std::get<parafusos::ForcaAlma>(execucao.escritos.at(Etapa::ForcaParafusosAlma)).Fdc, 6521,
      "√((Vsd/n)² + (2·Fm + Nsd/n)²)");
  ConferirRazoes(execucao,
                 {
                     {Etapa::CisalhamentoApoio, 0.3795},
                     {Etapa::TracaoApoio, 0.6355},
                     {Etapa::AtritoCalculoApoio, 1.651},
                     {Etapa::AtritoCaracteristicaApoio, 0.5663},
                     {Etapa::AtritoTotalApoio, 0.7155},
                     {Etapa::ContatoFurosApoio, 0.2459},
                     {Etapa::ContatoBordaApoio, 0.3317},
                     {Etapa::ContatoBordaHorizontalCantoneira, 0.4529},
                     {Etapa::ContatoFurosSuporte, 0.09774},
                     {Etapa::InteracaoApoio, 0.5641},
                     {Etapa::SecaoBrutaCortante, 0.3368},
                     {Etapa::SecaoBrutaMomento, 0.4227},
                     {Etapa::SecaoLiquidaCortante, 0.4267},
                     {Etapa::SecaoLiquidaMomento, 0.5114},
                     {Etapa::BlocoPlaca, 0.3649},
                     {Etapa::CisalhamentoAlma, 0.4680},
                     {Etapa::AtritoCalculoAlma, 0.8394},
                     {Etapa::AtritoCaracteristicaAlma, 0.6984},
                     {Etapa::ContatoFurosAlma, 0.5862},
                     {Etapa::ContatoBordaVerticalAlma, 0.6238},
                     {Etapa::ContatoBordaHorizontalAlma, 1.025},
                     {Etapa::FlexaoAbasApoio, 1.190},
                     {Etapa::TracaoAlavancaApoio, 0.6481},
                 },
                 {Etapa::Altura, Etapa::ForcasParafusosApoio, Etapa::ForcaParafusosAlma},
                 {Etapa::AtritoCalculoApoio, Etapa::ContatoBordaHorizontalAlma,
                  Etapa::FlexaoAbasApoio});
  EXPECT_EQ(execucao.codigos.back(), 1602);
}

// Type 51: W310X38.7 (ASTM A572 GR 50) on the web of a W310X52 (d 318, tf 13.2 mm). 318 − 13.2 − 20
// = 284.8 is not above 310, so the beam has a bottom cope. The angles, bolts, spacing, forces and
// options of the type-50 case, bolted to the beam web; rv = rh = 20 mm.
//
// Height: with the cope hmáx = 31 − 2·0.965 − 2·2 = 25.07 ≥ hc = 17.145 (L1 does not enter).
// Support bolts as type 50 up to I = 143.910; the lever is the angle's own centroid:
//   x̄ = (0.635²·6.985/2 + 7.62²·0.635/2)/(2·0.635·6.985 + 0.635²) = 19.8437/9.27418 = 2.13967
//   Mt = 5000·(7.62 − 2.13967) = 27401.6;  Ft = 2.85023·(27401.6/143.910)·12.0173 = 6521.86
//   Fdn = 750 + 6521.86 = 7271.86
// Shear 0.3795 as type 50.  Tension: Abe = 2.355·1.905²/4 = 2.13659;  FtRd = 13056.9;  ratio 0.5569
// Interaction with the prying of the legs (below), Ft,Sd = 7437.66:
//   (7437.66/13056.9)² + (2643.96/6967.23)² = 0.4685 (0.4542 with Fdn alone)
// Friction at the support (a bolt name without "A307"), Ft,Sd = Fdn = 7271.86:
//   FfRd = 0.33·(14125 − 7271.86)/1.20 = 1884.61;  ratio Fdc/FfRd = 2643.96/1884.61 = 1.403, fails;
//   characteristic 0.5663 as type 50
//   Rt = min(1884.61, 0.3696·(12500 − 7271.86) = 1932.32) = 1884.61;  Rc = 3884.38
//   Rtot = 4·1884.61 + 2·3884.38 = 15307.2 against Vsd = 10000;  ratio 0.6533 (0.5556 before)
// Bearing on the angles, angle sections and angle block as type 50.
// Bearing on the supporting beam's web (tw 0.762, fu 4500): 1.5·3.66·0.762·4500/1.35 = 13944.6
//   above Vb's part of 3.0·1.905·0.762·4500/1.35 = 14516.1, 9150.5;  ratio 1666.67/9150.5 = 0.1821
//   (Fdc against the tear-out gave 0.1896)
// Beam-web bolts: the in-line force 6521.27, as type 50;  ratio 0.4680;  friction 0.8394, 0.6984;
//   bearing on the beam web 0.5862, 0.6238 and 1.025 (failing) as type 50 (the cut,
//   L1 − max(rv, rh) = 5.5, is farther than e2).
// Beam web block (the cope's clearance max(rv, rh) = 2), holes of 2.255 in the net areas, Cts = 1.0:
//   Agt = (7.62 − 3.22 − 1.5)·0.584 = 1.6936;  Ant = 1.6936 − 1.1275·0.584 = 1.03514
//   Agv = (7.5 − 2 + 11.43)·0.584 = 9.88712;  Anv = 9.88712 − 2.5·2.255·0.584 = 6.59482
//   FRdr1 = (0.6·4500·6.59482 + 4500·1.03514)/1.35 = 16640.1
//   FRdr2 = (0.6·3450·9.88712 + 4500·1.03514)/1.35 = 18610.7;  ratio 10000/16640.1 = 0.6010
// Beam web in shear at the bolt line (NBR 8800:2008, 6.5.5 b): coped at the top by max(rv, rh) = 2,
//   at the bottom rv above the support's flange, min(31, 31.8 − 1.32 − 2) = 28.48: h0 = 26.48
//   Agv = 26.48·0.584 = 15.4643;  Anv = (26.48 − 3·2.255)·0.584 = 11.5136
//   0.6·3450·15.4643/1.10 = 29101.4;  0.6·4500·11.5136/1.35 = 23027.2;  ratio 0.4343
// The legs as type 50: 1.190, fails;  the bolts with the prying 7271.86 + 165.80 = 7437.66 against
//   FtRd = 13056.9, 0.5696
TEST(WebCleatCasos, DoubleCleatsOnACopedBeamByHand) {
  OpcoesCantoneiras o = OpcoesCantoneirasParafusadas(FormaCantoneiras::VigaViga);
  o.recorte = true;
  const teste::Execucao execucao = ExecutarCantoneiras(o);

  ExpectQuatroDigitos(std::get<altura::Altura>(execucao.escritos.at(Etapa::Altura)).hmax, 25.07,
                      "hmáx");
  ExpectQuatroDigitos(
      std::get<parafusos::ForcasApoio>(execucao.escritos.at(Etapa::ForcasParafusosApoio)).Fdn, 7272,
      "Fdn");
  ConferirRazoes(execucao,
                 {
                     {Etapa::CisalhamentoApoio, 0.3795},
                     {Etapa::TracaoApoio, 0.5569},
                     {Etapa::AtritoCalculoApoio, 1.403},
                     {Etapa::AtritoCaracteristicaApoio, 0.5663},
                     {Etapa::AtritoTotalApoio, 0.6533},
                     {Etapa::ContatoFurosApoio, 0.2459},
                     {Etapa::ContatoBordaApoio, 0.3317},
                     {Etapa::ContatoBordaHorizontalCantoneira, 0.4529},
                     {Etapa::ContatoFurosSuporte, 0.1821},
                     {Etapa::InteracaoApoio, 0.4685},
                     {Etapa::SecaoBrutaCortante, 0.3368},
                     {Etapa::SecaoBrutaMomento, 0.4227},
                     {Etapa::SecaoLiquidaCortante, 0.4267},
                     {Etapa::SecaoLiquidaMomento, 0.5114},
                     {Etapa::BlocoPlaca, 0.3649},
                     {Etapa::CisalhamentoAlma, 0.4680},
                     {Etapa::AtritoCalculoAlma, 0.8394},
                     {Etapa::AtritoCaracteristicaAlma, 0.6984},
                     {Etapa::ContatoFurosAlma, 0.5862},
                     {Etapa::ContatoBordaVerticalAlma, 0.6238},
                     {Etapa::ContatoBordaHorizontalAlma, 1.025},
                     {Etapa::BlocoAlmaViga, 0.6010},
                     {Etapa::CisalhamentoAlmaViga, 0.4343},
                     {Etapa::FlexaoAbasApoio, 1.190},
                     {Etapa::TracaoAlavancaApoio, 0.5696},
                 },
                 {Etapa::Altura, Etapa::ForcasParafusosApoio, Etapa::ForcaParafusosAlma},
                 {Etapa::AtritoCalculoApoio, Etapa::ContatoBordaHorizontalAlma,
                  Etapa::FlexaoAbasApoio});
  EXPECT_EQ(execucao.codigos.back(), 1602);
}

// The support bolts' tension with shear (NBR 8800:2008, 6.3.3.4) takes the bolt's whole tension,
// with the prying of the legs, Ft,Sd = Fdn + Q (6.3.5), wherever the legs are checked under the
// beam's tension. Type 50 as above, Fv,Rd = 6967.23, Ft,Rd = 13063.6:
//   Vsd 137 kN, Nsd 45 kN: Fdn = 750 + 1.37·7551.33 = 11095.32, Q = 165.80 (Nb = 750 as above),
//     Fdc = 1.37·2643.96 = 3622.23: (11261.12/13063.6)² + (3622.23/6967.23)² = 0.7431 + 0.2703
//     = 1.013, fails, where Fdn alone passed it at 0.7214 + 0.2703 = 0.9917
//   Vsd 100 kN, Nsd 0: no leg in tension, so no prying: Ft,Sd = Fdn = 7551.33,
//     (7551.33/13063.6)² + (2643.96/6967.23)² = 0.4781
TEST(WebCleatCasos, DoubleCleatsInteractionTakesThePrying) {
  struct Caso {
    float VsdKn, NsdKn;
    float FtSd, soma;
    bool passa;
  };
  const Caso casos[] = {
      {137.0f, 45.0f, 11261.12f, 1.013f, false},
      {100.0f, 0.0f, 7551.33f, 0.4781f, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.VsdKn) + " kN, " + std::to_string(caso.NsdKn) + " kN");
    const teste::Execucao execucao =
        ExecutarCantoneiras(OpcoesCantoneirasParafusadas(FormaCantoneiras::VigaPilar), caso.VsdKn, caso.NsdKn);
    const auto& i = std::get<parafusos::Interacao>(execucao.escritos.at(Etapa::InteracaoApoio));
    ExpectQuatroDigitos(i.Fdn, caso.FtSd, "Ft,Sd");
    ExpectQuatroDigitos(i.soma, caso.soma, "interaction");
    EXPECT_EQ(teste::Passa(execucao.escritos.at(Etapa::InteracaoApoio)), caso.passa);
    const auto alavanca = execucao.escritos.find(Etapa::TracaoAlavancaApoio);
    ASSERT_EQ(alavanca != execucao.escritos.end(), caso.NsdKn > 0.0f);
    if (alavanca != execucao.escritos.end()) {
      EXPECT_EQ(i.Fdn, std::get<alavanca::TracaoAlavanca>(alavanca->second).F);
    }
  }
}

// NBR 8800:2008, 6.3.3.2: a common bolt shears at 0.4·Ab·fub/γa2 in any situation. The type 50
// project with the thread out of the shear plane, Ab = π·1.905²/4 = 2.85023 cm²:
//   ASTM A325, fub 825 MPa: support bolt 0.5·2.85023·8250/1.35 = 8709.04 kgf, beam-web bolt in two
//     planes 17418.1 kgf;
//   ASTM A307, fub 415 MPa: 0.4·2.85023·4150/1.35 = 3504.73 kgf and 7009.46 kgf (0.5 gave 4380.9 and
//     8761.8 before).
TEST(WebCleatCasos, CommonBoltsShearAtFourTenthsInTheCleats) {
  struct Caso {
    const char* parafuso;
    float fubMPa;
    float apoio, alma;  // kgf
  };
  const Caso casos[] = {{"ASTM A325", 825.0f, 8709.04f, 17418.1f}, {"ASTM A307", 415.0f, 3504.73f, 7009.46f}};
  OpcoesCantoneiras o = OpcoesCantoneirasParafusadas(FormaCantoneiras::VigaPilar);
  o.rosca = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parafuso);
    const teste::Execucao execucao = ExecutarCantoneiras(o, 100.0f, 45.0f, c.parafuso, c.fubMPa);
    ExpectQuatroDigitos(std::get<parafusos::Cisalhamento>(execucao.escritos.at(Etapa::CisalhamentoApoio)).Rd, c.apoio,
                        "support bolt");
    ExpectQuatroDigitos(std::get<parafusos::Cisalhamento>(execucao.escritos.at(Etapa::CisalhamentoAlma)).Rd, c.alma,
                        "beam-web bolt");
  }
}

// The control connections of the double cleats: the projects above with Vsd = 50 kN and Nsd = 20 kN
// pass every check they write, on a column flange and on a coped beam. The beam-web bolt then
// carries √((5000/3)² + (0.5·4104.99 + 2000/3)²) = √(1666.67² + 2719.16²) = 3189.33, and the web's
// tear-out towards the beam end takes the in-line share, 2719.16/5467.7 = 0.4973. The support bolts' slip takes each
// bolt's own force, as their shear check does, Fdc = 0.5·2643.96 = 1321.98: on the column
// Fdn = 333.33 + 0.5·7551.33 = 4109.00, FfRd = 0.33·(14125 − 4109.00)/1.2 = 2754.40, 0.4800; on the
// beam Fdn = 333.33 + 0.5·6521.86 = 3594.26, FfRd = 0.33·(14125 − 3594.26)/1.2 = 2895.95, 0.4565.
// At Vsd = 80 kN (Nsd 20 kN), Fdc = 0.8·2643.96 = 2115.17: on the column Fdn = 333.33 + 0.8·7551.33
// = 6374.40, FfRd = 0.33·(14125 − 6374.40)/1.2 = 2131.42, 0.9924; on the beam Fdn = 333.33 +
// 0.8·6521.86 = 5550.82, FfRd = 2357.90, 0.8971: both pass, where Vsd/n = 2666.67 over one angle's
// bolts refused them at 1.251 and 1.131. The legs: 333.33/630.04 = 0.5291.
// At Vsd = 90 kN the same bolt carries √(3000² + (3694.49 + 1500)²) = 5998.6; towards the beam end
// its in-line share 5194.49 passes at 5194.49/5467.7 = 0.9500 (the resultant there refused it at
// 1.097).
TEST(WebCleatCasos, DoubleCleatsControlConnectionsPass) {
  for (const FormaCantoneiras forma : {FormaCantoneiras::VigaPilar, FormaCantoneiras::VigaViga}) {
    OpcoesCantoneiras o = OpcoesCantoneirasParafusadas(forma);
    o.recorte = forma == FormaCantoneiras::VigaViga;
    const teste::Execucao execucao = ExecutarCantoneiras(o, 50.0f, 20.0f);
    for (const Etapa etapa : execucao.ordem) {
      EXPECT_TRUE(teste::Passa(execucao.escritos.at(etapa))) << "etapa " << static_cast<int>(etapa);
    }
    const auto razao = teste::Razao(execucao.escritos.at(Etapa::ContatoBordaHorizontalAlma));
    ASSERT_TRUE(razao);
    ExpectQuatroDigitos(*razao, 0.4973, "towards the beam end");
    const auto atrito = teste::Razao(execucao.escritos.at(Etapa::AtritoCalculoApoio));
    ASSERT_TRUE(atrito);
    ExpectQuatroDigitos(*atrito, forma == FormaCantoneiras::VigaPilar ? 0.4800 : 0.4565, "support slip");
    const teste::Execucao oitenta = ExecutarCantoneiras(o, 80.0f, 20.0f);
    const auto& atrito80 = oitenta.escritos.at(Etapa::AtritoCalculoApoio);
    EXPECT_TRUE(teste::Passa(atrito80));
    ExpectQuatroDigitos(*teste::Razao(atrito80), forma == FormaCantoneiras::VigaPilar ? 0.9924 : 0.8971,
                        "80 kN support slip");
    const auto abas = teste::Razao(execucao.escritos.at(Etapa::FlexaoAbasApoio));
    ASSERT_TRUE(abas);
    ExpectQuatroDigitos(*abas, 0.5291, "legs");

    const teste::Execucao noventa = ExecutarCantoneiras(o, 90.0f);
    const auto& borda = noventa.escritos.at(Etapa::ContatoBordaHorizontalAlma);
    EXPECT_TRUE(teste::Passa(borda));
    ExpectQuatroDigitos(*teste::Razao(borda), 0.9500, "90 kN towards the beam end");
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
