// The value block: float and integer views of the same cells, bounds.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/core/ValoresEntrada.h"

namespace pelvarn {
namespace {

TEST(AppCoreValoresEntrada, BothViewsReadTheSameBits) {
  ValoresEntrada v;
  for (int c = 0; c < ValoresEntrada::kNumeroCelulas; ++c) {
    EXPECT_EQ(v.Real(c), 0.0f);
    EXPECT_EQ(v.Inteiro(c), 0);
  }
  v.DefinirReal(5, 1.0f);
  EXPECT_EQ(v.Inteiro(5), 0x3F800000);
  v.DefinirInteiro(ValoresEntrada::kTipoLigacao, 0x40490FDB);
  EXPECT_EQ(v.Real(ValoresEntrada::kTipoLigacao), 3.14159274f);
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, -7);
  EXPECT_EQ(v.Inteiro(109), -7);
  v.Limpar();
  EXPECT_EQ(v.Inteiro(5), 0);
  EXPECT_EQ(v.Inteiro(109), 0);
}

TEST(AppCoreValoresEntrada, CellsOutsideTheBlockAreRefused) {
  ValoresEntrada v;
  for (int c : {-1, 112, 1000}) {
    EXPECT_THROW(v.Real(c), std::out_of_range) << c;
    EXPECT_THROW(v.DefinirInteiro(c, 1), std::out_of_range) << c;
  }
  v.DefinirInteiro(ValoresEntrada::kNumeroLigacao, 51);
  EXPECT_EQ(v.Inteiro(111), 51);
  EXPECT_EQ(ValoresEntrada::kContadorAviso, 102);
  EXPECT_EQ(ValoresEntrada::kFamiliaPerfil1, 103);
  EXPECT_EQ(ValoresEntrada::kContadorTitulo3, 107);
}

}  // namespace
}  // namespace pelvarn
