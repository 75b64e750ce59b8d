// The calculation of the bolted truss node: shear planes and the family of checks, the bolt, slip
// and bearing resistances of the members, the gusset-to-chord connection and the gusset plate,
// against hand calculations to four significant digits; the magnitudes of compressed members and
// negative sums, and the absent members.

#include "connections/truss_bolted/No41.h"
#include "connections/truss_bolted/DistanciasFuros41.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/Perfis.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/QuatroDigitos.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::truss_bolted {
namespace {

using teste::ExpectQuatroDigitos;

// The shear planes and the family of checks by the shapes' words: both builds number the shapes
// their own way ("2L" 4 and 10, "2LLM" 14 and 23, "LLM" 13 and 22, "TUBO" 12 and 18) and decide
// alike.
TEST(No41, PlanosDeCorteEFamiliaEmAmbasAsConstrucoes) {
  // ns of the node (the members' bolts) and of the gusset-to-chord bolts.
  struct Linha {
    const char* banzo;
    const char* membro;
    bool posicao1;
    int ns, nsBanzo;
  };
  const Linha linhas[] = {{"2L", "2L", false, 2, 2},   {"2LLM", "[", false, 2, 2}, {"LL", "2L", true, 2, 1},
                          {"LL", "2L", false, 1, 1},   {"LLLM", "2LLM", true, 2, 1}, {"[", "[", true, 1, 1},
                          {"ULAM", "ULAM", true, 1, 1}};
  struct Familia {
    const char* designacao;
    bool laminada;
  };
  const Familia familias[] = {{"LLM 50 x 4.8", true}, {"ULAM 150 x 12.2", true}, {"", true},
                              {"TUBO 100 x 3", false}, {"UENR 100 x 50 x 17 x 3", false}, {"[ 100 x 40 x 3", false}};
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    const test::ConstrucaoEmTeste variante(construcao);
    SCOPED_TRACE(construcao == Construcao::Programa ? "program" : "host library");
    for (const Linha& l : linhas) {
      EXPECT_EQ(PlanosDeCorte(TipoSecaoAtual(l.banzo), TipoSecaoAtual(l.membro), l.posicao1), l.ns)
          << l.banzo << " " << l.membro;
      EXPECT_EQ(PlanosDeCorteBanzo(TipoSecaoAtual(l.banzo)), l.nsBanzo) << l.banzo;
    }
    for (const Familia& f : familias) EXPECT_EQ(FamiliaLaminada(TipoSecaoAtual(f.designacao)), f.laminada) << f.designacao;
  }
}

TEST(No41, GamaDoParafuso) {
  for (const char* comum : {"ASTM A307", "ISO 898 Classe 4.6", "Definido pelo usuário"}) {
    EXPECT_FLOAT_EQ(GamaParafuso(comum), 1.65f) << comum;
  }
  for (const char* alta : {"ASTM A325", "ASTM A490M", "ISO 898 Classe 10.9", "astm a307"}) {
    EXPECT_FLOAT_EQ(GamaParafuso(alta), 1.55f) << alta;
  }
}

// A compressed member loads its bolts as a tensioned one: Fp = |N| / n, never a negative ratio.
TEST(No41, ForcaNosParafusosPelaMagnitude) {
  EXPECT_FLOAT_EQ(ForcaPorParafuso(-15000.0f, 4.0f), 3750.0f);
  const Cisalhamento c = VerificarCisalhamento(ForcaPorParafuso(-15000.0f, 4.0f), 1.6f, 8250.0f, 2.0f, true, false);
  EXPECT_GT(c.v.razao, 0.0f);
  // Thread in the shear plane: Rv = 2·0.4·2.0106·8250 / 1.35 = 9830 kgf; ratio 3750 / 9830 = 0.3815.
  ExpectQuatroDigitos(c.v.R, 9830.0, "Rv");
  ExpectQuatroDigitos(c.v.razao, 0.3815, "razão");
  ExpectQuatroDigitos(VerificarCisalhamento(1875.0f, 1.6f, 8250.0f, 1.0f, false, false).v.R, 6144.0, "Rv sem rosca");
}

// A published example to NBR 8800:2008 (kN, cm): a double angle on an 8 mm gusset plate (fu = 40
// kN/cm²), two 19 mm A325 bolts (fub = 82.5 kN/cm²) at s = 70 mm, 45 mm from the gusset's edge,
// with the thread in both shear planes, N = 200 kN. The book: bolt shear 138.6 kN, gusset bearing
// 124 kN at the end bolt and 135 kN between the holes, block shear of the gusset 314.7 kN and of
// the angles 151.5 kN; the end bolt's bearing on the gusset governs, 100 / 124 = 0.81.
//   Fp = 200 / 2 = 100 kN per bolt (each bolt takes its share once, its two planes in Rv).
//   Rv = 2·0.4·(π·1.9²/4)·82.5 / 1.35 = 2·0.4·2.835·82.5 / 1.35 = 138.6 kN.
//   dh = 1.9 + 0.15 = 2.05 cm. End bolt, 4.5 cm from the gusset's edge: lf = 4.5 − 2.05/2 = 3.475;
//   1.5·3.475·0.8·40 / 1.35 = 123.6 kN < 3.0·1.9·0.8·40 / 1.35 = 135.1 kN; ratio 0.809.
//   Between the holes, s = 7 cm: lf = 7 − 2.05 = 4.95; 1.5·4.95·0.8·40 / 1.35 = 176.0 > 135.1 kN.
// The halved force of before (N / 2n = 50 kN) passed the same bolts at 300 kN (75 / 138.6); the
// clause's 150 kN per bolt fails them.
TEST(No41, ExemploCantoneiraDuplaNaChapaDeGousset) {
  const float Fp = ForcaPorParafuso(200.0f, 2.0f);
  EXPECT_FLOAT_EQ(Fp, 100.0f);
  const Cisalhamento c = VerificarCisalhamento(Fp, 1.9f, 82.5f, 2.0f, true, false);
  ExpectQuatroDigitos(c.v.R, 138.6, "Rv");
  const Pressao borda = VerificarPressao(Fp, lfBorda(4.5f, 1.9f), 1.9f, 0.8f, 40.0f);
  ExpectQuatroDigitos(borda.lf, 3.475, "lf borda");
  ExpectQuatroDigitos(borda.v.R, 123.6, "Rb borda");
  ExpectQuatroDigitos(borda.v.razao, 0.8094, "razão borda");
  const Pressao entreFuros = VerificarPressao(Fp, lfEntreFuros(7.0f, 1.9f), 1.9f, 0.8f, 40.0f);
  ExpectQuatroDigitos(entreFuros.lf, 4.95, "lf entre furos");
  ExpectQuatroDigitos(entreFuros.v.R, 135.1, "Rb entre furos");
  // The angles, two of 7.94 mm (ns·t = 1.588 cm), 4.5 cm from the angles' end:
  // 1.5·3.475·1.588·40 / 1.35 = 245.3 kN.
  ExpectQuatroDigitos(VerificarPressao(Fp, lfBorda(4.5f, 1.9f), 1.9f, 2.0f * 0.794f, 40.0f).v.R, 245.3,
                      "Rb cantoneiras");
  EXPECT_FALSE(VerificarCisalhamento(ForcaPorParafuso(300.0f, 2.0f), 1.9f, 82.5f, 2.0f, true, false).v.passa);
}

// The same example's block shear, NBR 8800:2008, 6.5.6 with Cts = 1.0 (kN, cm; A36, fy = 25,
// fu = 40 kN/cm²), one line of two bolts: the shear plane Lv = s + e = 7 + 4.5 = 11.5 cm in the
// angle and in the gusset. The book's areas: the angle Agv = 9.08, Anv = 6.64, Ant = 1.71 cm²
// (t = 0.79 cm, its hole line 3.2 cm from the leg's free edge), the gusset plate, 200 mm wide with
// the bolt line in its middle, Agv = 9.20, Anv = 6.73, Ant = 7.17 cm² (Lt = 10 cm); the holes of its
// net areas 2.06 cm wide.
//   Angle: min(0.6·40·6.64, 0.6·25·9.08) + 40·1.71 = 136.2 + 68.4 = 204.6; / 1.35 = 151.6 kN (the
//   book writes 151.5).
//   Gusset: min(0.6·40·6.73, 0.6·25·9.20) + 40·7.17 = 138.0 + 286.8 = 424.8; / 1.35 = 314.7 kN.
// The same areas from the geometry with the book's holes: angle Anv = (11.5 − 1.5·2.06)·0.79 = 6.644,
// Ant = (3.2 − 1.03)·0.79 = 1.714: 151.7 kN; gusset Anv = 6.728, Ant = (10 − 1.03)·0.8 = 7.176:
// 314.8 kN. The program counts each hole 1.9 + 0.35 = 2.25 cm wide (5.2.4.1): the angle Ant =
// (3.2 − 1.125)·0.79 = 1.639, (136.3 + 65.57) / 1.35 = 149.5 kN; the gusset Ant = (10 − 1.125)·0.8
// = 7.1, (138 + 284) / 1.35 = 312.6 kN. Against the force on each, 100 kN an angle, 200 kN the
// gusset: 0.669 and 0.640, below the governing bearing 0.809.
TEST(No41, ExemploCantoneiraDuplaColapsoPorRasgamento) {
  using checks::nbr8800::FrRd;
  using checks::nbr8800::kCtsUniforme;
  ExpectQuatroDigitos(FrRd(9.08f, 6.64f, 1.71f, kCtsUniforme, 25.0f, 40.0f).FrRd, 151.6, "livro, cantoneira");
  ExpectQuatroDigitos(FrRd(9.20f, 6.73f, 7.17f, kCtsUniforme, 25.0f, 40.0f).FrRd, 314.7, "livro, gousset");
  const float Lv = ComprimentoCisalhamento(2.0f, 7.0f, 4.5f);
  EXPECT_FLOAT_EQ(Lv, 11.5f);
  struct Caso {
    const char* nome;
    float Lt, t, dFuro;
    double Anv, Ant, FrRd;
  };
  const Caso casos[] = {
      {"cantoneira, furos do livro", 3.2f, 0.79f, 2.06f, 6.644, 1.714, 151.7},
      {"gousset, furos do livro", 10.0f, 0.8f, 2.06f, 6.728, 7.176, 314.8},
      {"cantoneira, 5.2.4.1", 3.2f, 0.79f, 2.25f, 6.419, 1.639, 149.5},
      {"gousset, 5.2.4.1", 10.0f, 0.8f, 2.25f, 6.5, 7.1, 312.6},
  };
  for (const Caso& c : casos) {
    const AreasBloco a = AreasLinhaDeFuros(Lv, c.Lt, c.t, 2.0f, c.dFuro);
    ExpectQuatroDigitos(a.Anv, c.Anv, c.nome);
    ExpectQuatroDigitos(a.Ant, c.Ant, c.nome);
    ExpectQuatroDigitos(FrRd(a.Agv, a.Anv, a.Ant, kCtsUniforme, 25.0f, 40.0f).FrRd, c.FrRd, c.nome);
  }
  // The checks take the holes of 5.2.4.1 from the bolt.
  const BlocoMembro cantoneira = VerificarBlocoMembro(100.0f, Lv, 3.2f, 0.79f, 2.0f, 1.9f, 25.0f, 40.0f);
  ExpectQuatroDigitos(cantoneira.v.R, 149.5, "Rbs cantoneira");
  ExpectQuatroDigitos(cantoneira.v.razao, 0.6688, "razão cantoneira");
  const BlocoMembro gousset = VerificarBlocoMembro(-200.0f, Lv, 10.0f, 0.8f, 2.0f, 1.9f, 25.0f, 40.0f);
  ExpectQuatroDigitos(gousset.v.R, 312.6, "Rbs gousset");
  ExpectQuatroDigitos(gousset.v.razao, 0.6398, "razão gousset, compressão pela magnitude");
}

// The gusset plate's tension plane at a member's bolts: the block towards the lower edge, parallel
// to the chord, ends on the perpendicular to the bolt line, Lt = Lv·|tan θ|; a steep member's block
// runs to a side edge at Lg/2. Lv = 11.5 cm, Lg = 27 cm: 45° and 135° give 11.5; 30° gives
// 11.5·0.5774 = 6.640; 80° would give 65.22, the side edge holds 13.5; a montante at 90° has no
// block towards the lower edge, 13.5.
TEST(No41, TracaoDoGoussetNoMembro) {
  constexpr float kGrau = 3.14159265f / 180.0f;
  struct Caso {
    float graus;
    double Lt;
  };
  const Caso casos[] = {{45.0f, 11.5}, {135.0f, 11.5}, {30.0f, 6.640}, {150.0f, 6.640}, {80.0f, 13.5}, {90.0f, 13.5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.graus);
    ExpectQuatroDigitos(TracaoGoussetNoMembro(11.5f, c.graus * kGrau, 27.0f), c.Lt, "Lt");
  }
  // A member along the chord leaves no tension plane: the net area counts zero, never below.
  EXPECT_FLOAT_EQ(TracaoGoussetNoMembro(11.5f, 0.0f, 27.0f), 0.0f);
  const AreasBloco a = AreasLinhaDeFuros(11.5f, 0.0f, 0.8f, 2.0f, 2.25f);
  EXPECT_FLOAT_EQ(a.Ant, 0.0f);
  EXPECT_FLOAT_EQ(a.Agt, 0.0f);
  // The angle legs' tension plane by the drilling gauges: a 76.2 mm leg 3.22 cm, a 64 mm leg
  // (no row of its own) 64/2 − 5 = 27 mm.
  ExpectQuatroDigitos(TracaoAbaCantoneira(7.62f), 3.22, "b = 76.2");
  ExpectQuatroDigitos(TracaoAbaCantoneira(6.4f), 2.7, "b = 64");
}

// The formed-shape family takes the smaller of its pair and 6.5.6 at the members' bolts too (kgf,
// cm): two angle legs of 3 mm (ns·t = 0.6 cm), three bolts of 1.27 cm (holes 1.62 cm) at s = 4,
// e = 2.5, Lt = 2.0 cm, fy = 2500, fu = 4000. Agv = 10.5·0.6 = 6.3, Anv = (10.5 − 2.5·1.62)·0.6 =
// 3.87, Ant = (2.0 − 0.81)·0.6 = 0.714, Agt = 1.2 cm². 0.6·4000·3.87 = 9288 > 4000·0.714 = 2856:
// the pair's shear rupture with tension yielding (9288 + 2500·1.2) / 1.35 = 9102 kgf; 6.5.6
// min(9288, 0.6·2500·6.3 = 9450) + 2856 = 12144 / 1.35 = 8996 kgf, which holds. A force of
// 9000 kgf fails (the pair alone passed it).
TEST(No41, ColapsoPorRasgamentoDoMembroFormado) {
  const float Lv = ComprimentoCisalhamento(3.0f, 4.0f, 2.5f);
  const BlocoMembroFormado f = VerificarBlocoMembroFormado(9000.0f, Lv, 2.0f, 0.6f, 3.0f, 1.27f, 2500.0f, 4000.0f);
  ExpectQuatroDigitos(f.b.a.Anv, 3.87, "Anv");
  ExpectQuatroDigitos(f.b.a.Ant, 0.714, "Ant");
  EXPECT_FALSE(f.b.primeiroPar);
  ExpectQuatroDigitos(f.b.RdPar, 9102.0, "Rbs do par");
  ExpectQuatroDigitos(f.b.FrRd, 8996.0, "Fr,Rd");
  EXPECT_FLOAT_EQ(f.b.v.R, f.b.FrRd);
  EXPECT_FALSE(f.b.v.passa);
}

// Slip: Rs = 1.13·0.33·9100·2 / 1.2 = 5656 kgf against the design force on the bolt; a force up to
// Rs passes, the next one fails (the old comparison with Fp / 1.4 passed up to 1.4·Rs).
TEST(No41, DeslizamentoComparaAForcaDeCalculo) {
  const Deslizamento s = VerificarDeslizamento(5000.0f, 1.6f, "ASTM A325", 0.33f, 2.0f);
  EXPECT_FLOAT_EQ(s.FTb, 9100.0f);
  ExpectQuatroDigitos(s.v.R, 5656.0, "Rs");
  EXPECT_TRUE(VerificarDeslizamento(s.v.R, 1.6f, "ASTM A325", 0.33f, 2.0f).v.passa);
  EXPECT_FALSE(VerificarDeslizamento(s.v.R * 1.2f, 1.6f, "ASTM A325", 0.33f, 2.0f).v.passa);
  EXPECT_FLOAT_EQ(VerificarDeslizamento(1000.0f, 1.2f, "ASTM A490", 0.5f, 1.0f).FTb, 6600.0f);
}

// Bearing by the clear distance (kgf, cm; d = 1.6, dh = 1.75, t = 0.64, fu = 4000); the centre
// distances of before gave 1.5·4.8 and 1.5·2.4 in place of 1.5·3.05 and 1.5·1.525. The hole limit
// 3.0·1.6·0.64·4000 / 1.35 = 9102 kgf governs only where lf passes 2·d.
TEST(No41, PressaoDeContatoPelaDistanciaLivre) {
  struct Caso {
    const char* nome;
    float lf;
    double lfEsperado, Rb;
  };
  const Caso casos[] = {
      {"entre furos", lfEntreFuros(4.8f, 1.6f), 3.05, 8676.0},  // 1.5·3.05·0.64·4000 / 1.35
      {"borda", lfBorda(2.4f, 1.6f), 1.525, 4338.0},            // 1.5·1.525·0.64·4000 / 1.35
      {"além de 2d", lfEntreFuros(5.1f, 1.6f), 3.35, 9102.0},   // the hole limit
  };
  for (const Caso& c : casos) {
    const Pressao p = VerificarPressao(1875.0f, c.lf, 1.6f, 0.64f, 4000.0f);
    ExpectQuatroDigitos(p.lf, c.lfEsperado, c.nome);
    ExpectQuatroDigitos(p.v.R, c.Rb, c.nome);
  }
}

// Hole distances, mm, standard holes db + 1.5: a spacing up to dh overlaps, below 2.7·db is under
// 6.3.9; an edge distance up to dh/2 leaves the part, below Tabela 14 (22 mm for 16 mm, 26 mm for
// 19.05 mm bolts) is under 6.3.11.
TEST(No41, DistanciasDosFuros) {
  struct Caso {
    bool espacamento;
    float distancia, db;
    FalhaFuro falha;
  };
  const Caso casos[] = {
      {true, 17.5f, 16.0f, FalhaFuro::Sobreposicao}, {true, 17.6f, 16.0f, FalhaFuro::AbaixoDaNorma},
      {true, 43.1f, 16.0f, FalhaFuro::AbaixoDaNorma}, {true, 43.2f, 16.0f, FalhaFuro::Nenhuma},
      {false, 8.75f, 16.0f, FalhaFuro::ForaDaPeca},   {false, 21.9f, 16.0f, FalhaFuro::AbaixoDaNorma},
      {false, 22.0f, 16.0f, FalhaFuro::Nenhuma},      {false, 25.0f, 19.05f, FalhaFuro::AbaixoDaNorma},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.distancia);
    EXPECT_EQ(c.espacamento ? AvaliarEspacamento(c.distancia, c.db) : AvaliarBorda(c.distancia, c.db), c.falha);
  }
}

// The formed-shape family with a 16 mm gusset plate, past the cold-formed range (8 mm): its bolts
// and tear-out also by NBR 8800:2008, the smaller holding (kgf, cm).
//   Bolt of 1.6 cm, thread out of the plane: 0.6·2.0106·8250 / 1.55 = 6421 against 6.3.3.2's
//   0.5·2.0106·8250 / 1.35 = 6144, which holds (+4.5 % before); with a 6 mm plate 6421 stays.
//   Edge at 3.0 cm, bolt of 2.0 cm: t·e·fu / 1.35 = 1.6·3.0·4000 / 1.35 = 14220 against 6.3.3.3's
//   lf = 3.0 − 2.15/2 = 1.925, 1.5·1.925·1.6·4000 / 1.35 = 13690, which holds.
//   A member past the range as well, two parts of 9.5 mm (ns = 2) at e = 2.4 cm from its end, bolt
//   of 1.6 cm: ns·t·e·fu / 1.35 = 2·0.95·2.4·4000 / 1.35 = 13510 against lf = 2.4 − 1.75/2 = 1.525,
//   1.5·1.525·1.9·4000 / 1.35 = 12880 kgf, which holds (+4.9 % before).
TEST(No41, ChapaAcimaDaFaixaDosFormados) {
  ExpectQuatroDigitos(VerificarCisalhamentoFormadoEmChapa(1000.0f, 1.6f, 8250.0f, 1.55f, 1.0f, false, false, 1.6f).v.R,
                      6144.0, "Rv chapa de 16 mm");
  ExpectQuatroDigitos(VerificarCisalhamentoFormadoEmChapa(1000.0f, 1.6f, 8250.0f, 1.55f, 1.0f, false, false, 0.6f).v.R,
                      6421.0, "Rv chapa de 6 mm");
  const auto rasgamento = [](float e, float d, float t, float ns) {
    return VerificarRasgamentoParte(1000.0f, 1000.0f, e, lfBorda(e, d), d, t, 4000.0f, ns).v.R;
  };
  ExpectQuatroDigitos(rasgamento(3.0f, 2.0f, 1.6f, 1.0f), 13690.0, "Rd borda");
  ExpectQuatroDigitos(rasgamento(3.0f, 2.0f, 0.6f, 1.0f), 5333.0, "Rd chapa de 6 mm");
  ExpectQuatroDigitos(rasgamento(2.4f, 1.6f, 0.95f, 2.0f), 12880.0, "Rd membro de 9.5 mm");
}

Gousset GoussetExemplo() {
  Gousset g;
  g.NoA = 5000.0f;
  g.NoB = -4500.0f;
  g.N1 = 15000.0f;
  g.teta1 = 0.7853982f;
  g.N2 = -12000.0f;
  g.teta2 = 2.3561945f;
  g.Nm = 6000.0f;
  g.ex1 = 6.0f, g.ex2 = 6.0f, g.ey = 12.0f;
  g.Lg = 26.0f, g.Hg = 20.0f, g.tg = 1.6f, g.fy = 2500.0f, g.fu = 4000.0f;
  g.n2 = 4.0f, g.dp = 2.0f, g.s2 = 6.0f, g.e2 = 4.0f, g.e4 = 16.0f;
  return g;
}

// The one gusset plate bolted to the chord, n2 = 4, dp = 2 cm: holes 2 + 0.35 = 2.35 cm wide in the
// net areas (5.2.4.1). Anv = (3·6 + 4 − 3.5·2.35)·1.6 = 22.04, Ant = (20 − 16 − 1.175)·1.6 = 4.52,
// Agv = 22·1.6 = 35.2 cm²; 6.5.6 with Cts = 1.0: min(0.6·4000·22.04 + 4000·4.52,
// 0.6·2500·35.2 + 4000·4.52) / 1.35 = min(70976, 70880) / 1.35 = 52504 kgf, against the whole
// resultant R = √(ΣH² + ΣV²) that the bolt group carries. Before: holes of 2 cm, × ns = 2 and the
// force of one bolt, R / (2·n2) (16 times less usage on the 2LLM project).
TEST(No41, LigacaoDoGoussetAoBanzo) {
  const Gousset g = GoussetExemplo();
  const AreasBloco a = Areas(g, 2.35f);
  ExpectQuatroDigitos(a.Anv, 22.04, "Anv");
  ExpectQuatroDigitos(a.Ant, 4.52, "Ant");
  EXPECT_FLOAT_EQ(a.Agv, 35.2f);
  const BlocoLaminado b = VerificarBlocoLaminado(g);
  ExpectQuatroDigitos(b.v.R, 52500.0, "Rbs");
  const auto s = Somas(g);
  ExpectQuatroDigitos(b.FR, std::sqrt(double(s.H) * s.H + double(s.V) * s.V), "R");
  ExpectQuatroDigitos(ForcaResultante(g), b.FR / 4.0, "FR por parafuso");
  // The second branch: the same clause, and the pair that the tension rupture decides on the same
  // areas, Agt = (20 − 16)·1.6 = 6.4 cm². 0.6·4000·22.04 = 52896 > 4000·4.52 = 18080: shear
  // rupture with tension yielding, (52896 + 2500·6.4) / 1.35 = 51034 kgf, below the clause's
  // 52504, holds (the clause alone was 2.9 % above it).
  const BlocoFormado formado = VerificarBlocoFormado(g, b.FR);
  EXPECT_FALSE(formado.primeiroPar);
  EXPECT_FLOAT_EQ(formado.FrRd, b.v.R);
  ExpectQuatroDigitos(formado.RdPar, 51030.0, "Rbs do par");
  EXPECT_FLOAT_EQ(formado.v.R, formado.RdPar);
  // Bearing on the one plate: between the holes lf = 6 − 2.15 = 3.85, 1.5·3.85·1.6·4000 / 1.35 =
  // 27378 against 3.0·2·1.6·4000 / 1.35 = 28444 kgf.
  ExpectQuatroDigitos(VerificarPressao(b.FR, lfEntreFuros(g.s2, g.dp), g.dp, g.tg, g.fu).v.R, 27380.0, "Rb");
}

// A channel chord with a double-angle diagonal in position 1: the node's two planes are the
// diagonal's; the gusset-to-chord bolts pass the one plate and the channel's web, one plane each
// (NBR 8800:2008, 6.3.3.2). Bolts of 1.6 cm, fub = 8250, thread in the plane, R = 21208 kgf on
// n2 = 4: FR = 5302 kgf against 0.4·2.0106·8250 / 1.35 = 4915 kgf, 1.079, it fails; the node's two
// planes gave 9830 kgf, 0.5394.
TEST(No41, ParafusosDoBanzoComOsPlanosDoBanzo) {
  const int canal = TipoSecaoAtual("[ 200 x 75 x 4.75");
  const int cantoneiraDupla = TipoSecaoAtual("2L 76 x 6.35");
  ASSERT_EQ(PlanosDeCorte(canal, cantoneiraDupla, true), 2);
  Gousset g = GoussetExemplo();
  g.dp = 1.6f;
  const float FR = ForcaResultante(g);
  ExpectQuatroDigitos(FR, 5302.0, "FR");
  const Cisalhamento banzo = VerificarCisalhamento(FR, g.dp, 8250.0f, float(PlanosDeCorteBanzo(canal)), true, false);
  ExpectQuatroDigitos(banzo.v.R, 4915.0, "Rv");
  ExpectQuatroDigitos(banzo.v.razao, 1.079, "FR / Rv");
  EXPECT_FALSE(banzo.v.passa);
  ExpectQuatroDigitos(VerificarCisalhamento(FR, g.dp, 8250.0f, 2.0f, true, false).v.razao, 0.5394, "dois planos");
}

// The formed-angle branch's bearing, Rb = 2.4·dp·tg·fu / 1.35, with two bolt lines n2 = 2 and
// dp = 1.6 cm on a 3 mm plate of fu = 4000: Rb = 2.4·1.6·0.3·4000 / 1.35 = 3413 kgf. The chord
// takes ΣH = 3000 and the post ΣV = 4000 kgf: R = 5000. The bolt bears with its whole force, the
// resultant on one bolt R / 2 = 2500 kgf (ratio 0.7324), in both builds; the force along the chord
// alone, ΣH / 2 = 1500 kgf, gave the program 0.4395.
TEST(No41, PressaoDoRamoFormadoPelaResultante) {
  Gousset g = GoussetExemplo();
  g.NoA = 3000.0f, g.NoB = 0.0f, g.N1 = 0.0f, g.N2 = 0.0f, g.Nm = 4000.0f;
  g.n2 = 2.0f, g.dp = 1.6f, g.tg = 0.3f;
  ExpectQuatroDigitos(ResultanteNoBanzo(g), 5000.0, "R");
  const Verificacao v = VerificarPressaoFormado(ForcaResultante(g), g.dp, g.tg, g.fu, 1.0f);
  ExpectQuatroDigitos(v.R, 3413.0, "Rb");
  ExpectQuatroDigitos(v.razao, 0.7324, "FR / Rb");
  EXPECT_TRUE(v.passa);
}

// The chord's bolts carry the resultant on one bolt, FR, of two shares; each tears out towards what
// lies in its own direction and takes its part of FR's bearing (NBR 8800:2008, 6.3.3.3). A 10 mm
// plate (past the cold-formed range), ΣH = 3000, ΣV = 12000 kgf, R = 12369, n2 = 2: FR = 6185,
// Fh = 1500, Fv = 6000 kgf; bolt 1.6 cm, hole 1.75: bearing 3.0·1.6·1.0·4000 / 1.35 = 14222.
//   Towards e2 = 2.0 cm along the chord: t·e·fu / 1.35 = 5926, lf = 2.0 − 0.875 = 1.125,
//   1.5·1.125·1.0·4000 / 1.35 = 5000, the bearing's part 14222·1500/6185 = 3449: Rd = 3449,
//   ratio 1500 / 3449 = 0.4349 (FR against the tear-out gave 1.237, refused).
//   Towards the nearer of e3 = 3.0 and e4 = 16 cm across it: t·e·fu / 1.35 = 8889, lf = 2.125,
//   1.5·2.125·4000 / 1.35 = 9444, the bearing's part 14222·6000/6185 = 13797: Rd = 8889, ratio 0.675.
//   The first branch's bearing there by 6.3.3.3 alone: Rd = 9444, ratio 0.6353.
TEST(No41, ParcelasDaForcaNoParafusoDoBanzo) {
  Gousset g = GoussetExemplo();
  g.NoA = 3000.0f, g.NoB = 0.0f, g.N1 = 0.0f, g.N2 = 0.0f, g.Nm = 12000.0f;
  g.n2 = 2.0f, g.dp = 1.6f, g.tg = 1.0f, g.e2 = 2.0f, g.e3 = 3.0f, g.e4 = 16.0f;
  const float FR = ForcaResultante(g);
  ExpectQuatroDigitos(FR, 6185.0, "FR");
  ExpectQuatroDigitos(ForcaHorizontalPorParafuso(g), 1500.0, "Fh");
  ExpectQuatroDigitos(ForcaVerticalPorParafuso(g), 6000.0, "Fv");
  EXPECT_FLOAT_EQ(BordaVertical(g), 3.0f);
  const Rasgamento borda = VerificarRasgamentoParte(ForcaHorizontalPorParafuso(g), FR, g.e2, lfBorda(g.e2, g.dp),
                                                    g.dp, g.tg, g.fu, 1.0f);
  ExpectQuatroDigitos(borda.v.R, 3449.0, "Rd horizontal");
  ExpectQuatroDigitos(borda.v.razao, 0.4349, "Fh / Rd");
  const Rasgamento vertical = VerificarRasgamentoParte(ForcaVerticalPorParafuso(g), FR, BordaVertical(g),
                                                       lfBorda(BordaVertical(g), g.dp), g.dp, g.tg, g.fu, 1.0f);
  ExpectQuatroDigitos(vertical.v.R, 8889.0, "Rd vertical");
  ExpectQuatroDigitos(vertical.v.razao, 0.675, "Fv / Rd");
  const Pressao laminado =
      VerificarPressaoParcela(ForcaVerticalPorParafuso(g), FR, lfBorda(BordaVertical(g), g.dp), g.dp, g.tg, g.fu);
  ExpectQuatroDigitos(laminado.v.R, 9444.0, "Rb vertical");
  ExpectQuatroDigitos(laminado.v.razao, 0.6353, "Fv / Rb");
}

// The groove weld of the plate to the chord, the example's sums ΣH = 19592, ΣV = 8121 kgf and the
// diagonals' moment Md = 241830 kgf·cm on Lg = 26 cm. On a chord wall of 16 mm (the gusset's own):
// a = 1.6, a·Lg = 41.6 cm², a·Lg²/6 = 180.3 cm³; fH = 471.0, fV = 8121/41.6 + 241830/180.3 = 195.2 +
// 1341.5 = 1536.7, FRS = 1607.3 kgf/cm² against the base metal in shear 0.6·2500 / 1.10 = 1364
// (below the weld metal 0.6·4850 / 1.35 = 2156): ratio 1.179, refused (without the moment 0.3739).
// A chord wall of 8 mm limits the throat (NBR 8800:2008, 6.2.2.1 c): a = 0.8, FRS = 3214.6, ratio
// 2.357. A gusset of fy 3450 on the chord of 2500 keeps 1364 (Tabela 8, the weaker part).
TEST(No41, SoldaDeEntalheNaGargantaEfetiva) {
  const struct {
    float tBanzo, fyGousset;
    double a, FRS, razao;
  } casos[] = {{1.6f, 2500.0f, 1.6, 1607.3, 1.179}, {0.8f, 2500.0f, 0.8, 3214.6, 2.357},
               {1.6f, 3450.0f, 1.6, 1607.3, 1.179}, {0.0f, 2500.0f, 1.6, 1607.3, 1.179}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "t " << c.tBanzo << ", fy " << c.fyGousset);
    Gousset g = GoussetExemplo();
    g.fy = c.fyGousset;
    const SoldaEntalhe s = VerificarSoldaEntalhe(g, 4850.0f, {c.tBanzo, 2500.0f});
    EXPECT_FLOAT_EQ(s.a, static_cast<float>(c.a));
    ExpectQuatroDigitos(s.fyd, 1364.0, "fyd");
    ExpectQuatroDigitos(s.fwd, 2156.0, "fwd");
    EXPECT_FLOAT_EQ(s.v.R, s.fyd);
    ExpectQuatroDigitos(s.v.F, c.FRS, "FRS");
    ExpectQuatroDigitos(s.v.razao, c.razao, "FRS / FRd");
  }
}

// A chord force sum that is negative loads the bolts as much as a positive one.
TEST(No41, SomaNegativaPelaMagnitude) {
  Gousset g = GoussetExemplo();
  g.NoA = -20000.0f;
  g.NoB = -20000.0f;
  const auto s = Somas(g);
  ASSERT_LT(s.H, 0.0f);
  EXPECT_FLOAT_EQ(ForcaHorizontalPorParafuso(g), std::fabs(s.H) / 4.0f);
}

// Gusset plate 260 x 200 x 16 mm, fy = 2500: λg = 20 / 1.6 = 12.5, λlim = 0.55·√(2000000/2500)
// = 15.56; W = 1.6·26²/6 = 180.3 cm³, Zx = 270.4 cm³, ry = 0.4619 cm, λ = 40 / 0.4619 = 86.60;
// λp = √(J·A)·260000 / Mpl = 14.78, λr = 332.6 (λr / λp = 22.5): the middle range,
// MRd = (676000 − 225333·(86.60 − 14.78) / (332.6 − 14.78)) / 1.10 = 568246 kgf·cm.
TEST(No41, ChapaDeGousset) {
  const ChapaGousset c = VerificarChapaGousset(GoussetExemplo(), true);
  ExpectQuatroDigitos(c.flambagem.lambda, 12.5, "λg");
  ExpectQuatroDigitos(c.flambagem.lambdaLim, 15.56, "λlim");
  ExpectQuatroDigitos(c.W, 180.3, "W");
  ExpectQuatroDigitos(c.Zx, 270.4, "Zx");
  ExpectQuatroDigitos(c.lambda, 86.60, "λ");
  ExpectQuatroDigitos(c.lambdaP, 14.78, "λp");
  ExpectQuatroDigitos(c.lambdaR, 332.6, "λr");
  EXPECT_EQ(c.faixa, 2);
  ExpectQuatroDigitos(c.flexao.R, 568200.0, "MRd");
  ExpectQuatroDigitos(c.lambdaR / c.lambdaP, 22.5, "λr/λp");
  // The plate's section carries the whole sums, bolted or welded (before an eighth and a half):
  // ΣH = −4500 + 5000 + 10607 + 8485 = 19592, ΣV = 10607 − 8485 + 6000 = 8121 kgf, R = 21208.
  const auto s = Somas(GoussetExemplo());
  EXPECT_FLOAT_EQ(c.H, s.H);
  EXPECT_FLOAT_EQ(VerificarChapaGousset(GoussetExemplo(), false).V, s.V);
  ExpectQuatroDigitos(c.R, 21210.0, "R");
  // Shear on the section, A = 41.6 cm²: Fv = 21208 / 41.6 = 509.8 kgf/cm². Bolted, the net section
  // Anv = (26 − 4·2.35)·1.6 = 26.56 cm² gives 0.6·4000·26.56 / (1.35·41.6) = 1135 kgf/cm², below
  // the gross 0.6·2500 / 1.10 = 1364; welded, the gross governs.
  ExpectQuatroDigitos(c.Fv, 509.8, "Fv");
  // The normal stress takes ΣV with the moment: 8121 / 41.6 + 241830 / 180.3 = 195.2 + 1341.5 =
  // 1536.7 kgf/cm² against 2500 / 1.10 = 2273, ratio 0.6762 (0.5903 with the moment alone).
  ExpectQuatroDigitos(c.fb, 1537.0, "fb");
  ExpectQuatroDigitos(c.normal.razao, 0.6762, "fb / fRd");
  ExpectQuatroDigitos(c.cisalhante.R, 1135.0, "fv,Rd parafusada");
  ExpectQuatroDigitos(VerificarChapaGousset(GoussetExemplo(), false).cisalhante.R, 1364.0, "fv,Rd soldada");
}

// The same plate with the host library's E = 2 050 000 kgf/cm²: λlim = 0.55·√(2050000/2500) = 15.75,
// λp = 14.78·1.025 = 15.15, λr = 332.6·1.025 = 340.9, MRd = (676000 − 225333·(86.60 − 15.15) /
// (340.9 − 15.15)) / 1.10 = 569608 kgf·cm. Md = 241830 kgf·cm: the bending ratio 0.4256 of the
// program becomes 0.4246.
TEST(No41, ChapaDeGoussetPorVariante) {
  const struct {
    Construcao construcao;
    double lambdaLim, lambdaP, lambdaR, MRd, razao;
  } casos[] = {
      {Construcao::Programa, 15.56, 14.78, 332.6, 568200.0, 0.4256},
      {Construcao::BibliotecaHost, 15.75, 15.15, 340.9, 569600.0, 0.4246},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.construcao == Construcao::Programa ? "program" : "host library");
    const ChapaGousset c = VerificarChapaGousset(GoussetExemplo(), true, checks::ModuloElasticidade(caso.construcao));
    ExpectQuatroDigitos(c.flambagem.lambdaLim, caso.lambdaLim, "λlim");
    ExpectQuatroDigitos(c.lambdaP, caso.lambdaP, "λp");
    ExpectQuatroDigitos(c.lambdaR, caso.lambdaR, "λr");
    ExpectQuatroDigitos(c.Md, 241800.0, "Md");
    ExpectQuatroDigitos(c.flexao.R, caso.MRd, "MRd");
    ExpectQuatroDigitos(c.flexao.razao, caso.razao, "Md / MRd");
  }
}

// The moment is taken by its magnitude: the same diagonals with their forces reversed give the
// same normal stress and bending ratio, never a negative ratio that passes.
TEST(No41, MomentoPelaMagnitude) {
  Gousset g = GoussetExemplo();
  const ChapaGousset positivo = VerificarChapaGousset(g, true);
  g.N1 = -g.N1;
  g.N2 = -g.N2;
  const ChapaGousset negativo = VerificarChapaGousset(g, true);
  EXPECT_GT(positivo.Md, 0.0f);
  EXPECT_FLOAT_EQ(negativo.Md, positivo.Md);
  EXPECT_FLOAT_EQ(negativo.flexao.razao, positivo.flexao.razao);
  EXPECT_GE(negativo.normal.razao, 0.0f);
  // No eccentricity: no moment; the section still carries the force across the chord (NBR 8800:2008,
  // 5.5.1.2, elastically), ΣV = −10607 + 8485 + 6000 = 3879 kgf on A = 41.6 cm²: fb = 93.24 kgf/cm².
  g.ex1 = g.ex2 = g.ey = 0.0f;
  const ChapaGousset zero = VerificarChapaGousset(g, true);
  EXPECT_EQ(zero.Md, 0.0f);
  ExpectQuatroDigitos(zero.fb, 93.24, "fb");
  EXPECT_TRUE(zero.normal.passa && zero.flexao.passa);
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(No41, ParafusoComumCisalhaAQuatroDecimos) {
  for (const auto& c : teste::kCasosCisalhamentoComum) {
    const Cisalhamento v = VerificarCisalhamento(0.0f, teste::kDbComum, teste::kFubComum, 1.0f, c.rosca, c.comum);
    EXPECT_NEAR(v.v.R, c.Rd, 0.1f) << c.rosca << c.comum;
  }
  // The fixture no41_u_soldada (A307, 12.7 mm, thread out of the plane) on its gusset plate past the
  // cold-formed range: the cold-formed 0.6·1.2668·4232/1.65 = 1949.5 kgf (19.12 kN) and the clause's
  // 1588.4 kgf (15.58 kN) hold the smaller; the factor 0.5 gave 1985.5 kgf (19.47 kN) and left the
  // cold-formed value in charge.
  const float gama = GamaParafuso("ASTM A307");
  const CisalhamentoFormado chapa = VerificarCisalhamentoFormadoEmChapa(0.0f, teste::kDbComum, teste::kFubComum, gama,
                                                                        1.0f, false, true, 1.6f);
  EXPECT_NEAR(chapa.v.R, 1588.4f, 0.1f);
}

}  // namespace
}  // namespace pelvarn::truss_bolted
