// The input rules of the tension splice by variant and layout: which rules fail, in their order,
// with their messages and inputs.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "connections/splice_tension/Validacao.h"

namespace pelvarn::splice_tension {
namespace {

// A bolt of 16 mm with every distance 1.5·Ø = 24 and every spacing 3·Ø = 48 exactly; a plate and a
// profile that fit.
std::map<int, float> Valores() {
  return {{14, 16}, {17, 24},  {18, 24},  {45, 24},  {47, 24}, {48, 24}, {52, 48}, {51, 48}, {22, 48},
          {23, 48}, {20, 400}, {21, 400}, {10, 100}, {11, 50}, {12, 10}, {13, 5},  {49, 10}};
}

std::vector<RegraFalhou> Falhas(int variante, const std::string& layout, const std::map<int, float>& v, bool s = true) {
  return RegrasQueFalham(
      variante, layout, [&v](int n) { return v.count(n) ? v.at(n) : 0.0f; }, s);
}

// Equal sides pass, although some messages say "maior que".
TEST(Validacao, IgualdadePassa) {
  for (int variante : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}) {
    std::map<int, float> v = Valores();
    if (variante == 7) v[22] = 400 - 48, v[23] = 400 - 96;  // Sh ≥ H − 2·a, Sv ≥ B − 2·(b + c)
    EXPECT_TRUE(Falhas(variante, "8", v).empty()) << variante;
  }
}

TEST(Validacao, RegrasPorVarianteELayout) {
  std::map<int, float> v = Valores();
  v[17] = 23.9f;  // a below 1.5·Ø
  auto f = Falhas(1, "2", v);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].entrada, 17);
  EXPECT_EQ(f[0].mensagem,
            "O valor de 'a' deve ser maior que 1.5 vezes o diâmetro do parafuso de acordo com a NBR 8800:2008!");

  // Variant 1, "4 Internos": s is enabled but not tested.
  v = Valores();
  v[52] = 10;
  EXPECT_TRUE(Falhas(1, "4 Internos", v).empty());
  EXPECT_EQ(Falhas(1, "4 Externos", v).size(), 1u);
  // Only while s is enabled.
  EXPECT_TRUE(Falhas(1, "4 Externos", v, false).empty());

  // Variant 3, layout "4": Sh and Sv, written 'sh' and 'sv'.
  v = Valores();
  v[22] = 40, v[23] = 40;
  f = Falhas(3, "4", v);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].entrada, 22);
  EXPECT_EQ(f[0].mensagem,
            "O valor de 'sh' deve ser maior ou igual a '3*diâmetro do parafuso' segundo a NBR 8800:2008!");
  EXPECT_EQ(f[1].entrada, 23);

  // Variant 5: B against √2·d, not 1.41·d.
  v = Valores();
  v[20] = 141.4f;
  EXPECT_EQ(Falhas(5, "2", v).size(), 1u);
  v[20] = 141.43f;
  EXPECT_TRUE(Falhas(5, "2", v).empty());

  // Variant 12: the box plate takes the profile plus 4·Ø.
  v = Valores();
  v[20] = 50 + 64 - 1;
  f = Falhas(12, "4", v);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].entrada, 20);

  // Variant 13: g only with 8 bolts; variant 15 has no rule.
  v = Valores();
  v[51] = 10;
  EXPECT_TRUE(Falhas(13, "6", v).empty());
  EXPECT_EQ(Falhas(13, "8", v).size(), 1u);
  v[17] = 1;
  EXPECT_TRUE(Falhas(15, "10", v).empty());
}

}  // namespace
}  // namespace pelvarn::splice_tension
