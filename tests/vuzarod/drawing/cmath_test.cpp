#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "vuzarod/drawing/CMath.h"

namespace pelvarn {
namespace {

CMath FromRows(const std::vector<std::vector<float>>& rows) {
  CMath m(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (int i = 0; i < m.Rows(); ++i)
    for (int j = 0; j < m.Cols(); ++j) m(i, j) = rows[static_cast<size_t>(i)][static_cast<size_t>(j)];
  return m;
}

void ExpectMatrix(const CMath& m, const std::vector<std::vector<float>>& rows) {
  ASSERT_EQ(m.Rows(), static_cast<int>(rows.size()));
  ASSERT_EQ(m.Cols(), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (int i = 0; i < m.Rows(); ++i)
    for (int j = 0; j < m.Cols(); ++j)
      EXPECT_NEAR(m(i, j), rows[static_cast<size_t>(i)][static_cast<size_t>(j)], 1e-6)
          << "element " << i << "," << j;
}

CMath Identity4() {
  CMath m(4, 4);
  m.SetIdentity();
  return m;
}

TEST(CMathConstruction, SizesAndEmptyMatrices) {
  struct Caso {
    int rows, cols, expectedRows, expectedCols;
  };
  const Caso casos[] = {{4, 4, 4, 4}, {2, 3, 2, 3}, {0, 4, 0, 0}, {4, 0, 0, 0}, {-1, 3, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    CMath m(c.rows, c.cols);
    EXPECT_EQ(m.Rows(), c.expectedRows);
    EXPECT_EQ(m.Cols(), c.expectedCols);
    for (int i = 0; i < m.Rows(); ++i)
      for (int j = 0; j < m.Cols(); ++j) EXPECT_EQ(m(i, j), 0.0f);
    CMath copy(m);
    EXPECT_EQ(copy.Rows(), c.expectedRows);
    EXPECT_EQ(copy.Cols(), c.expectedCols);
  }
}

TEST(CMathConstruction, SetIdentityOnlyForSquareMatrices) {
  CMath square(3, 3);
  square.SetIdentity();
  ExpectMatrix(square, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});

  CMath wide = FromRows({{1, 2, 3}, {4, 5, 6}});
  wide.SetIdentity();
  ExpectMatrix(wide, {{1, 2, 3}, {4, 5, 6}});

  CMath empty(0, 0);
  empty.SetIdentity();
  EXPECT_EQ(empty.Rows(), 0);
}

TEST(CMathConstruction, AssignmentCopiesSizeAndValues) {
  CMath a = FromRows({{1, 2}, {3, 4}});
  CMath b(4, 4);
  b = a;
  a(0, 0) = 9;
  ExpectMatrix(b, {{1, 2}, {3, 4}});
}

TEST(CMathProduct, MatchingAndMismatchedSizes) {
  struct Caso {
    const char* nome;
    std::vector<std::vector<float>> a, b, esperado;
  };
  const Caso casos[] = {
      {"2x3 by 3x2", {{1, 2, 3}, {4, 5, 6}}, {{7, 8}, {9, 10}, {11, 12}}, {{58, 64}, {139, 154}}},
      {"row by column", {{1, 2, 3}}, {{4}, {5}, {6}}, {{32}}},
      // 4 x 4 times 3 x 3: the sizes do not match, the result is a copy of the second matrix.
      {"4x4 by 3x3",
       {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CMath result(1, 1);
    CMath::Product(result, FromRows(c.a), FromRows(c.b));
    ExpectMatrix(result, c.esperado);
  }
}

TEST(CMathProduct, ResultMayBeAnOperand) {
  CMath a = FromRows({{1, 2}, {3, 4}});
  CMath::Product(a, a, a);
  ExpectMatrix(a, {{7, 10}, {15, 22}});
}

// Where a point lands after a sequence of transform operations on the identity.
struct CasoTransformacao {
  const char* nome;
  void (*aplica)(CMath&);
  double x, y;
  double esperadoX, esperadoY;
};

void PrintTo(const CasoTransformacao& c, std::ostream* os) { *os << c.nome; }

class CMathTransformacao : public ::testing::TestWithParam<CasoTransformacao> {};

TEST_P(CMathTransformacao, MapsThePoint) {
  const CasoTransformacao& c = GetParam();
  CMath m = Identity4();
  c.aplica(m);
  double x = 0.0, y = 0.0;
  m.TransformPoint(c.x, c.y, 0.0, x, y);
  EXPECT_NEAR(x, c.esperadoX, 1e-5);
  EXPECT_NEAR(y, c.esperadoY, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    CMath, CMathTransformacao,
    ::testing::Values(
        CasoTransformacao{"rotate_to_x_carries_y_axis", [](CMath& m) { m.RotateToDirection(1, 0); },
                          0, 1, 1, 0},
        CasoTransformacao{"rotate_to_x_carries_x_axis_down",
                          [](CMath& m) { m.RotateToDirection(1, 0); }, 1, 0, 0, -1},
        CasoTransformacao{"rotate_to_short_direction_does_nothing",
                          [](CMath& m) { m.RotateToDirection(0, 0.0005f); }, 3, 4, 3, 4},
        CasoTransformacao{"rotate_to_unnormalised_direction",
                          [](CMath& m) { m.RotateToDirection(-3, 0); }, 0, 2, -2, 0},
        CasoTransformacao{"post_rotate_quarter_turn",
                          [](CMath& m) { m.PostRotate(std::acos(-1.0) / 2); }, 1, 0, 0, 1},
        // Post: the last factor acts first on the point.
        CasoTransformacao{"post_translate_then_post_scale",
                          [](CMath& m) {
                            m.PostTranslate(10, 0, 0);
                            m.PostScale(2, 3, 1);
                          },
                          1, 1, 12, 3},
        // Pre: the last factor acts last on the point.
        CasoTransformacao{"pre_translate_then_pre_scale",
                          [](CMath& m) {
                            m.PreTranslate(10, 0, 0);
                            m.PreScale(2, 3, 1);
                          },
                          1, 1, 22, 3},
        CasoTransformacao{"rotate_to_direction_is_premultiplied",
                          [](CMath& m) {
                            m.PostTranslate(5, 0, 0);
                            m.RotateToDirection(1, 0);
                          },
                          0, 0, 0, -5}),
    [](const ::testing::TestParamInfo<CasoTransformacao>& info) {
      return std::string(info.param.nome);
    });

TEST(CMathTransformacaoTamanho, OperationsFollowTheProductRuleOnOtherSizes) {
  // A 3 x 3 matrix cannot take a 4 x 4 factor: pre-multiplying leaves it a copy of itself,
  // post-multiplying makes it a copy of the factor.
  CMath pre = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  pre.PreScale(2, 2, 2);
  ExpectMatrix(pre, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  CMath post = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  post.PostTranslate(1, 2, 3);
  ExpectMatrix(post, {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}});
}

TEST(CMathTransformacaoTamanho, TransformPointNeedsTwoRowsOfFourColumns) {
  CMath small = FromRows({{2, 0, 0}, {0, 2, 0}});
  double x = 0.0, y = 0.0;
  small.TransformPoint(3, 4, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(y, 4.0);
  CMath empty(0, 0);
  empty.TransformPoint(5, 6, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 6.0);
}

TEST(CMathSortValues, SortsAscendingAndCarriesCompanions) {
  struct Caso {
    const char* nome;
    std::vector<double> valores;
    std::vector<double> esperado;
  };
  const Caso casos[] = {
      {"empty", {}, {}},
      {"one", {5}, {5}},
      {"two reversed", {2, 1}, {1, 2}},
      {"mixed with duplicates", {3, -1, 2, 3, 0, -1, 10}, {-1, -1, 0, 2, 3, 3, 10}},
      {"already sorted", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {"descending", {9, 7, 5, 3, 1, -1}, {-1, 1, 3, 5, 7, 9}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<double> valores = c.valores;
    // Each companion is the value's original index, so after sorting it must still point at a
    // value equal to the one beside it.
    std::vector<const double*> companions;
    for (const double& v : c.valores) companions.push_back(&v);
    SortValues(valores.data(), static_cast<int>(valores.size()), companions.data());
    EXPECT_EQ(valores, c.esperado);
    for (size_t i = 0; i < valores.size(); ++i) EXPECT_EQ(*companions[i], valores[i]);

    std::vector<double> semCompanheiros = c.valores;
    SortValues(semCompanheiros.data(), static_cast<int>(semCompanheiros.size()));
    EXPECT_EQ(semCompanheiros, c.esperado);
  }
}

TEST(CMathSortValues, CountBelowTwoChangesNothing) {
  double valores[] = {3, 1};
  SortValues(valores, 1);
  EXPECT_EQ(valores[0], 3);
  EXPECT_EQ(valores[1], 1);
  SortValues(valores, 0);
  EXPECT_EQ(valores[0], 3);
}

TEST(CMathRemoveNearValues, KeepsTheFirstOfEachCluster) {
  struct Caso {
    const char* nome;
    std::vector<double> valores;
    std::vector<double> esperado;
  };
  const Caso casos[] = {
      {"cluster within 0.01", {1.000, 1.005, 1.009, 2.0}, {1.000, 2.0}},
      // Each value is compared with the values kept before it, not with its neighbour.
      {"chain wider than 0.01", {1.000, 1.009, 1.018}, {1.000, 1.018}},
      {"exactly 0.01 apart stays", {0.0, 0.01, 0.5}, {0.0, 0.01, 0.5}},
      {"unsorted duplicates", {5.0, 1.0, 5.004, 1.0}, {5.0, 1.0}},
      {"empty", {}, {}},
      {"one", {7.0}, {7.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<double> valores = c.valores;
    int n = static_cast<int>(valores.size());
    RemoveNearValues(valores.data(), n);
    valores.resize(static_cast<size_t>(n));
    EXPECT_EQ(valores, c.esperado);
  }
}

}  // namespace
}  // namespace pelvarn
