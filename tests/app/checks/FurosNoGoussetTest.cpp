// The holes of a bolted truss node on its gusset plate: the layouts refused (holes of two rows over
// each other, a hole at or off the plate's edge), those asked about (below NBR 8800:2008, 6.3.9 and
// 6.3.10, Tabela 14) and those let through, with the counts no plate holds. mm, degrees.

#include "app/checks/FurosNoGousset.h"
#include "app/checks/ParafusosNbr8800.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace pelvarn::checks::no_trelica {
namespace {

struct Fila {
  Membro membro;
  double angulo, ex, e, s, l;
  int n;
  double db;
};
struct Banzo {
  int n;
  double s2, e3, db;
};

FuracaoDoGousset Furacao(double Lg, double Hg, std::initializer_list<Fila> filas, std::optional<Banzo> banzo = {}) {
  FuracaoDoGousset g;
  g.Lg = Lg;
  g.Hg = Hg;
  for (const Fila& f : filas) {
    const char* nome = f.membro == Membro::Diagonal1 ? "da diagonal 1" : f.membro == Membro::Diagonal2 ? "da diagonal 2"
                                                                                                     : "do montante";
    AdicionarFilaDoMembro(g, nome, LinhaNoGousset(f.membro, f.angulo, f.ex, f.e, f.s, f.l, f.n, Hg), f.db);
  }
  if (banzo) AdicionarFilaDoBanzo(g, banzo->n, banzo->s2, banzo->e3, banzo->db);
  return g;
}

// The standard hole is db + 1.5 (Tabela 12): 17.5 for 16 mm bolts, 14.2 for 12.7, 20.5 for 19.
// Tabela 14 (rolled or cut edges): 22 mm for 16, 19 for 12.7, 26 for 19.
struct Caso {
  const char* nome;
  FuracaoDoGousset furacao;
  FalhaNoGousset falha;
  std::vector<std::string> trechos;  // in the message
};

TEST(FurosNoGousset, FurosDeFilasDiferentesEBordas) {
  const Caso casos[] = {
      // The diagonals' axes cross the lower edge (y = -100) at x = -+60 at 45 and 135 degrees and
      // meet 60 above it; their second holes, 40 + 48 = 88 along the axes, at
      // (-60 + 88 cos 45, -100 + 88 sin 45) = (2.225, -37.775) and (-2.225, -37.775): 4.45 apart,
      // within (17.5 + 17.5)/2: refused (the layout no41_2llm_parafusada had).
      {"diagonais cruzadas",
       Furacao(260, 200, {{Membro::Diagonal1, 45, 60, 24, 48, 40, 4, 16}, {Membro::Diagonal2, 135, 60, 24, 48, 40, 4, 16}}),
       FalhaNoGousset::Sobreposicao,
       {"O furo 2 da diagonal 1 e o furo 2 da diagonal 2 ficam a 4.45 mm entre centros", "17.5 mm"}},
      // The same diagonals 150 from the edge on a plate 400 x 300: the nearest holes of the two,
      // the first ones at (+-(-60 + 150 cos 45), -150 + 150 sin 45) = (+-46.07, -43.93), 92.1 apart;
      // the first hole 106.07 sin 45 ... every edge over 22: nothing to say.
      {"diagonais alem do ponto de trabalho",
       Furacao(400, 300, {{Membro::Diagonal1, 45, 60, 24, 48, 150, 4, 16}, {Membro::Diagonal2, 135, 60, 24, 48, 150, 4, 16}}),
       FalhaNoGousset::Nenhuma, {}},
      // A diagonal whose first hole is l = 2 along its axis at 45 degrees: 2 sin 45 = 1.41 above the
      // lower edge, within the hole's radius 8.75: refused.
      {"furo na borda inferior", Furacao(260, 200, {{Membro::Diagonal1, 45, 0, 24, 48, 2, 1, 16}}),
       FalhaNoGousset::NaBorda, {"O furo 1 da diagonal 1 fica a 1.41 mm da borda inferior", "17.5 mm"}},
      // Three montante holes from l = 40 on a plate 120 high: y = -60 + 40 + 96 = 76 for the third,
      // 16 beyond the upper edge at 60: refused.
      {"furo fora da chapa", Furacao(260, 120, {{Membro::Montante, 90, 0, 24, 48, 40, 3, 16}}),
       FalhaNoGousset::NaBorda, {"O furo 3 do montante fica fora da chapa de gousset, 16 mm além da borda superior"}},
      // On a plate 150 high the third hole at y = -75 + 136 = 61, 14 below the upper edge: more than
      // the radius, less than Tabela 14's 22: asked.
      {"borda abaixo da tabela 14", Furacao(260, 150, {{Membro::Montante, 90, 0, 24, 48, 40, 3, 16}}),
       FalhaNoGousset::AbaixoDaNorma,
       {"O furo 3 do montante fica a 14 mm da borda superior", "6.3.10, Tabela 14: 22 mm"}},
      // The layout no41_u_soldada had (12.7 mm bolts): diagonal 1 at 45 degrees from (-50, -100), its
      // second hole 40 + 40 = 80 along the axis at (6.57, -43.43); the montante's second hole at
      // (0, -20): sqrt(6.57² + 23.43²) = 24.33, over 14.2 but under 2.7 x 12.7 = 34.29 (3 x 12.7 =
      // 38.1 preferred): asked. (Its first hole, (0, -60), stands 17.83 from it, asked about too.)
      {"diagonal e montante proximos",
       Furacao(260, 200, {{Membro::Diagonal1, 45, 50, 20, 40, 40, 4, 12.7}, {Membro::Montante, 90, 0, 20, 40, 40, 4, 12.7}}),
       FalhaNoGousset::AbaixoDaNorma,
       {"O furo 2 da diagonal 1 e o furo 2 do montante ficam a 24.33 mm entre centros",
        "6.3.9: 2.7·db = 34.29 mm, de preferência 3·db = 38.1 mm"}},
      // The fixture's layout now: the diagonal's first hole 120 along its axis, (34.85, -15.15), 37.3
      // from the montante's (0, -20) and 51.3 from (0, 20); every edge over 19 on a plate 320 long.
      {"diagonal depois do montante",
       Furacao(320, 200, {{Membro::Diagonal1, 45, 50, 20, 40, 120, 4, 12.7}, {Membro::Montante, 90, 0, 20, 40, 40, 4, 12.7}}),
       FalhaNoGousset::Nenhuma, {}},
      // A diagonal (19 mm bolts, 45 degrees, ex 50, l 45, s 70) and the chord's four 19 mm bolts 60
      // apart, e3 = 45, on a plate 270 x 120: the diagonal's second hole at (-50 + 115 cos 45,
      // -60 + 115 sin 45) = (31.32, 21.32), the chord's third at (30, 15): 6.45 apart, within 20.5:
      // refused (the layout no41_cbca_cantoneira_dupla had).
      {"diagonal sobre os furos do banzo",
       Furacao(270, 120, {{Membro::Diagonal1, 45, 50, 45, 70, 45, 2, 19}}, Banzo{4, 60, 45, 19}),
       FalhaNoGousset::Sobreposicao, {"O furo 2 da diagonal 1 e o furo 3 do banzo ficam a 6.45 mm entre centros"}},
      // The chord's bolts 170 apart on a plate 600 long: the third at (85, 15), 54.05 from the
      // diagonal's second hole, over 2.7 x 19 = 51.3.
      {"furos do banzo afastados",
       Furacao(600, 120, {{Membro::Diagonal1, 45, 50, 45, 70, 45, 2, 19}}, Banzo{4, 170, 45, 19}),
       FalhaNoGousset::Nenhuma, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const AvaliacaoGousset a = AvaliarFurosDoGousset(c.furacao);
    EXPECT_EQ(a.falha, c.falha) << a.mensagem;
    for (const std::string& t : c.trechos) EXPECT_NE(a.mensagem.find(t), std::string::npos) << a.mensagem;
  }
}

// A refusal outranks a question met before it: the plate of "borda abaixo da tabela 14" (asked) with
// the crossed diagonals (refused) on it.
TEST(FurosNoGousset, RecusaAntesDaPergunta) {
  const AvaliacaoGousset a = AvaliarFurosDoGousset(Furacao(
      260, 150, {{Membro::Montante, 90, 0, 24, 48, 40, 3, 16}, {Membro::Diagonal1, 45, 60, 24, 48, 40, 4, 16},
                 {Membro::Diagonal2, 135, 60, 24, 48, 40, 4, 16}}));
  EXPECT_EQ(a.falha, FalhaNoGousset::Sobreposicao) << a.mensagem;
}

// The holes where the drawing has them: diagonal 2 mirrored (135 degrees drawn as 45 towards -x),
// the farthest hole first, the nearest l from the edge; the chord's row centred.
TEST(FurosNoGousset, GeometriaDosFuros) {
  const LinhaDoMembro d2 = LinhaNoGousset(Membro::Diagonal2, 135, 60, 24, 48, 40, 3, 200);
  EXPECT_TRUE(d2.espelhado);
  EXPECT_DOUBLE_EQ(d2.angulo, 45);
  const PontoFuro perto = CentroDoFuro(d2, 2);
  EXPECT_NEAR(perto.x, 60 - 40 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(perto.y, -100 + 40 * std::sin(M_PI / 4), 1e-9);
  const PontoFuro fim = FimDoMembro(d2);
  EXPECT_NEAR(std::hypot(fim.x - 60, fim.y + 100), 2 * 48 + 24 + 40, 1e-9);
  EXPECT_DOUBLE_EQ(CentroDoFuroDoBanzo(0, 4, 60, 200, 40).x, -90);
  EXPECT_DOUBLE_EQ(CentroDoFuroDoBanzo(3, 4, 60, 200, 40).y, 60);
}

// The node's drilled hole is the standard hole of Tabela 12, db + 1.5 (the hole the bearing and
// tear-out take), never the net-area width db + 1.5 + 2 of 5.2.4.1 nor the 2 mm clearance the sheet
// drew before: 12.7 -> 14.2, 16 -> 17.5, 19.05 -> 20.55, 20 -> 21.5, 24 -> 25.5. The overlap test
// uses it: two holes of 16 mm bolts 17.6 apart (the montante's top hole and the chord's, e3 = 40 on a
// plate Hg 200: (0, 60) and (0, 42.4)) stand 0.1 clear of touching, 17.4 apart they overlap.
TEST(FurosNoGousset, FuroFuradoEOFuroPadrao) {
  constexpr struct {
    double db, dh;
  } kCasos[] = {{12.7, 14.2}, {16, 17.5}, {19.05, 20.55}, {20, 21.5}, {24, 25.5}};
  for (const auto& c : kCasos) {
    EXPECT_NEAR(DiametroDoFuro(c.db), c.dh, 1e-5) << c.db;
    EXPECT_NEAR(DiametroDoFuro(c.db), nbr8800::DiametroFuroPadrao(static_cast<float>(c.db), nbr8800::Comprimento::mm),
                1e-5)
        << c.db;
  }
  // The montante at 90 degrees, 3 bolts at s 48 with l such that its farthest hole lies at
  // y = -100 + l + 96; the chord's row at y = 100 - 40 = 60.
  const auto montanteAbaixoDoBanzo = [](double distancia) {
    const double l = 60 - distancia + 100 - 96;
    return AvaliarFurosDoGousset(Furacao(400, 200, {{Membro::Montante, 90, 0, 24, 48, l, 3, 16}},
                                         Banzo{1, 60, 40, 16}))
        .falha;
  };
  EXPECT_EQ(montanteAbaixoDoBanzo(17.4), FalhaNoGousset::Sobreposicao);
  EXPECT_EQ(montanteAbaixoDoBanzo(17.6), FalhaNoGousset::AbaixoDaNorma);
}

// A row of n holes reaches l + (n - 1)·max(s, dh) along the axis; a plate 260 x 200 has a diagonal
// of 328.02: 40 + 6 x 48 = 328 fits, 40 + 7 x 48 = 376 does not; at s = 1 (below the 17.5 hole)
// 20 holes reach 40 + 19 x 17.5 = 372.5. A count near 2^31 never fits; NaN never.
TEST(FurosNoGousset, ContagensQueAChapaComporta) {
  EXPECT_TRUE(FilaCabeNoGousset(7, 48, 40, 16, 260, 200));
  EXPECT_FALSE(FilaCabeNoGousset(8, 48, 40, 16, 260, 200));
  EXPECT_TRUE(FilaCabeNoGousset(8, 1, 40, 16, 260, 200));
  EXPECT_FALSE(FilaCabeNoGousset(20, 1, 40, 16, 260, 200));
  EXPECT_FALSE(FilaCabeNoGousset(2147483520.0, 48, 40, 16, 260, 200));
  EXPECT_FALSE(FilaCabeNoGousset(std::numeric_limits<double>::quiet_NaN(), 48, 40, 16, 260, 200));
  // The chord's row along Lg = 260: 4 at 60 (180) fits, 2147483647 at 60 does not.
  EXPECT_TRUE(FilaDoBanzoCabeNoGousset(4, 60, 20, 260));
  EXPECT_FALSE(FilaDoBanzoCabeNoGousset(2147483647.0, 60, 20, 260));
}

}  // namespace
}  // namespace pelvarn::checks::no_trelica
