// The common verdict of the web-cleat checks: R ≥ S passes, the ratio S/R passes up to 1.0 in
// single precision, and a resistance of zero or less is a failed check, never a ratio.

#include "connections/web_cleat/Verificacao.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelvarn::web_cleat {
namespace {

struct CasoComparar {
  const char* nome;
  float S, R;
  bool passa;
  bool temRazao;
};

TEST(WebCleatVerificacao, ResistanceAgainstDesignValue) {
  const float umPoucoMais = std::nextafter(2500.0f, 3000.0f);
  const CasoComparar casos[] = {
      {"below", 2000.0f, 2500.0f, true, true},
      {"equal passes", 2500.0f, 2500.0f, true, true},
      {"next float above fails", umPoucoMais, 2500.0f, false, true},
      {"zero design value", 0.0f, 2500.0f, true, true},
      // A negative resistance would give a negative ratio that "passes": it fails, without ratio.
      {"negative resistance", 1000.0f, -300.0f, false, false},
      {"negative resistance, negative design value", -1000.0f, -300.0f, false, false},
      {"zero resistance is no division", 1000.0f, 0.0f, false, false},
  };
  for (const auto& c : casos) {
    const Veredito v = Comparar(c.S, c.R);
    EXPECT_EQ(v.passa, c.passa) << c.nome;
    EXPECT_EQ(v.razao.has_value(), c.temRazao) << c.nome;
    EXPECT_FALSE(v.reverFuracao) << c.nome;
    if (v.razao) {
      EXPECT_EQ(*v.razao, c.S / c.R) << c.nome;
      EXPECT_EQ(RazaoPassa(*v.razao), c.passa) << c.nome;
    }
  }
}

TEST(WebCleatVerificacao, RatioPassesUpToOneInSinglePrecision) {
  EXPECT_TRUE(RazaoPassa(1.0f));
  EXPECT_FALSE(RazaoPassa(std::nextafter(1.0f, 2.0f)));
  EXPECT_TRUE(RazaoPassa(0.0f));
  // 1.0004 is shown as 1 with three decimals but fails.
  EXPECT_FALSE(RazaoPassa(1.0004f));
}

TEST(WebCleatVerificacao, HoleWeakenedResistanceOfZeroOrLessAsksToReviewTheHoles) {
  const Veredito semResistencia = CompararFuracao(1000.0f, -5.0f);
  EXPECT_FALSE(semResistencia.passa);
  EXPECT_FALSE(semResistencia.razao);
  EXPECT_TRUE(semResistencia.reverFuracao);

  const Veredito zero = CompararFuracao(0.0f, 0.0f);
  EXPECT_FALSE(zero.passa);
  EXPECT_TRUE(zero.reverFuracao);

  const Veredito normal = CompararFuracao(1000.0f, 2000.0f);
  EXPECT_TRUE(normal.passa);
  EXPECT_FALSE(normal.reverFuracao);
  EXPECT_EQ(kReverFuracao, "Rever a furação.");
}

}  // namespace
}  // namespace pelvarn::web_cleat
