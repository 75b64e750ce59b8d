// Members and plates in tension with holes: the hole, the staggered chain, the net area and the
// governing resistance.

#include <gtest/gtest.h>

#include "app/checks/TracaoSecaoLiquida.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks {
namespace {

using teste::ExpectQuatroDigitos;

TEST(TracaoSecaoLiquida, FuroEZigueZague) {
  struct Caso {
    float d, df;
  };
  for (const Caso& c : {Caso{1.6f, 1.75f}, Caso{1.25f, 1.40f}, Caso{1.0f, 1.08f}, Caso{1.249f, 1.329f}}) {
    EXPECT_FLOAT_EQ(DiametroFuro(c.d), c.df) << c.d;
  }
  // Three lines: t·s²/(4·g)·(1 + 2) = 1.25·4.8²/(4·4.8)·3 = 4.5 cm²; one line: no chain.
  ExpectQuatroDigitos(TermoZigueZague(1.25f, 4.8f, 4.8f, 3), 4.5, "sigma");
  EXPECT_EQ(TermoZigueZague(1.25f, 4.8f, 4.8f, 1), 0.0f);
  EXPECT_EQ(TermoZigueZague(1.25f, 0.0f, 4.8f, 3), 0.0f);
}

// 0.9·(12 − 2·1.75·1.25) = 6.862 cm²; yielding 12·2500/1.10 = 27270 against rupture
// 0.9167·6.862·4000/1.35 = 18640: rupture governs.
TEST(TracaoSecaoLiquida, AreaEResistencia) {
  const float An = AreaLiquida(12.0f, 2, 1.75f, 1.25f, 0.0f);
  ExpectQuatroDigitos(An, 6.862, "An");
  const ResistenciaTracao r = ResistenciaTracaoSecao(12.0f, 2500.0f, 0.9167f, An, 4000.0f);
  ExpectQuatroDigitos(r.Ry, 27270, "Ry");
  ExpectQuatroDigitos(r.Rr, 18640, "Rr");
  EXPECT_FALSE(r.escoamento);
  EXPECT_EQ(r.R, r.Rr);
}

}  // namespace
}  // namespace pelvarn::checks
