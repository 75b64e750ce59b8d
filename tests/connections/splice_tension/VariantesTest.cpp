// The variants of the tension splice: from the section code, their bolt layouts and the hole
// distances each layout enables.

#include <gtest/gtest.h>

#include <string>

#include "connections/splice_tension/Variantes.h"

namespace pelvarn::splice_tension {
namespace {

TEST(Variantes, VarianteDaSecao) {
  struct Caso {
    int secao;
    bool estendida;
    int variante;
  };
  const Caso casos[] = {
      {2, false, 1},  {10, false, 1},  {20, false, 1},  {255, false, 1}, {3, false, 2},  {13, false, 2},
      {5, false, 3},  {4, false, 4},   {16, false, 5},  {0, false, 6},   {7, false, 7},  {8, false, 8},
      {1, false, 9},  {9, false, 10},  {11, false, 12}, {12, false, 13}, {23, true, 14}, {23, false, 15},
      {26, true, 14}, {21, false, 15}, {10, true, 1},
  };
  for (const Caso& c : casos) EXPECT_EQ(VarianteDaSecao(c.secao, c.estendida), c.variante) << c.secao;
  for (int s : {0, 7, 8, 11}) EXPECT_TRUE(NervurasPermitidas(s)) << s;
  for (int s : {1, 3, 12, 23}) EXPECT_FALSE(NervurasPermitidas(s)) << s;
  // "IENR" is an I section (variant 1 all the same); its plate cannot be extended.
  EXPECT_TRUE(SecaoPerfilI(10));
  EXPECT_FALSE(SecaoComChapaEstendida(10));
}

TEST(Variantes, Disposicoes) {
  struct Caso {
    int variante;
    std::size_t itens;
    std::string primeiro, ultimo;
  };
  for (const Caso& c : {Caso{1, 6, "2", "8"}, Caso{2, 2, "1", "4"}, Caso{13, 3, "4", "8"}, Caso{15, 4, "4", "10"},
                        Caso{14, 4, "4", "8"}}) {
    const auto d = DisposicoesDaVariante(c.variante);
    ASSERT_EQ(d.size(), c.itens) << c.variante;
    EXPECT_EQ(d.front().texto, c.primeiro);
    EXPECT_EQ(d.back().texto, c.ultimo);
  }
  EXPECT_EQ(DisposicoesDaVariante(1)[2].figura, "emt_1_4i.bmp");
  EXPECT_EQ(DisposicoesDaVariante(15)[3].figura, "emt_15_10.bmp");
  struct Numero {
    std::string texto;
    int n;
  };
  for (const Numero& x : {Numero{"4 Externos", 4}, Numero{"6 Vertical", 6}, Numero{"10", 10}, Numero{"1", 1}})
    EXPECT_EQ(NumeroParafusos(x.texto), x.n) << x.texto;
}

// The enabling table: a cell naming layouts enables the distance for those only.
TEST(Variantes, DistanciasHabilitadas) {
  struct Caso {
    int variante;
    Distancia distancia;
    std::string layout;
    bool habilitada;
  };
  const Caso casos[] = {
      {1, Distancia::e, "6 Vertical", true},
      {1, Distancia::e, "6 Horizontal", false},
      {1, Distancia::s, "2", false},
      {1, Distancia::s, "4 Internos", true},
      {2, Distancia::b, "1", false},
      {2, Distancia::b, "4", true},
      {3, Distancia::s, "4", false},
      {3, Distancia::Sh, "4", true},
      {4, Distancia::s, "4", false},
      {4, Distancia::s, "6 Horizontal", true},
      {7, Distancia::s, "2", true},
      {7, Distancia::Sv, "2", false},
      {8, Distancia::Sv, "6 Horizontal", true},
      {8, Distancia::Sv, "8", false},
      {9, Distancia::Sh, "8", true},
      {13, Distancia::g, "6", false},
      {13, Distancia::g, "8", true},
      {15, Distancia::g, "10", true},
      {15, Distancia::f, "10", false},
      {12, Distancia::a, "4", true},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DistanciaHabilitada(c.variante, c.distancia, c.layout), c.habilitada)
        << "variante " << c.variante << ", " << c.layout << ", distância " << static_cast<int>(c.distancia);
  }
}

}  // namespace
}  // namespace pelvarn::splice_tension
