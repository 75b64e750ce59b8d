// Connector areas, list lines, designations and the values the composite-beam form derives.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "kalvora/Conector.h"
#include "kalvora/Viga.h"

namespace pelvarn::kalvora {
namespace {

TEST(AreaConector, UFormadoPelaAlmaEDuasMesas) {
  // (155·4.75 − 2·4.75²)·0.01
  EXPECT_FLOAT_EQ(AreaUFormado(75.0f, 40.0f, 4.75f), 6.91125f);
}

TEST(AreaConector, ULaminadoPelaTabela) {
  struct Caso {
    float altura;
    float chave;
    float area;
  };
  const Caso casos[] = {
      {25.4f, 99.0f, 1.58f},    // a group of one row takes any key
      {50.8f, 2.41f, 3.03f},    // the keyed row
      {50.8f, 5.0f, 4.38f},     // the row for any other key
      {76.2f, 6.11f, 7.78f},
      {76.2f, 35.8f, 9.48f},    // a flange width is no key of the first row
      {101.6f, 9.3f, 11.9f},
      {381.0f, 52.1f, 66.4f},
      {101.6f, 35.8f, 0.0f},    // a group without a row for other keys
      {120.0f, 9.3f, 0.0f},     // no group of that depth
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(AreaULaminado(c.altura, c.chave), c.area) << c.altura << " " << c.chave;
}

TEST(ListasConector, ColunasDeSeisCaracteres) {
  EXPECT_EQ(LinhaEmColunas("75 40\t4.75"), "75    40    4.75  ");
  // A token of six characters or more touches the next one.
  EXPECT_EQ(LinhaEmColunas("101.60 45"), "101.6045    ");
  EXPECT_EQ(LinhaEmColunas("  \t "), "");
  const auto numeros = NumerosDaLinha(LinhaEmColunas("101.60 45"), 3);
  ASSERT_TRUE(numeros[0].has_value());
  EXPECT_FLOAT_EQ(*numeros[0], 101.6045f);
  EXPECT_FALSE(numeros[1].has_value());
  // A token without a leading number reads 0; one with a leading number reads that number.
  const auto mistos = NumerosDaLinha("ULAM 76.2x 6.11", 3);
  EXPECT_FLOAT_EQ(*mistos[0], 0.0f);
  EXPECT_FLOAT_EQ(*mistos[1], 76.2f);
  EXPECT_FLOAT_EQ(*mistos[2], 6.11f);
}

TEST(ListasConector, Designacoes) {
  EXPECT_EQ(DesignacaoUFormado("75", "40", "4.75", "50"), "[ 75x40x4.75 Lcs=50");
  EXPECT_EQ(DesignacaoStudBolt("100", "19"), "STB 100x19");
  EXPECT_EQ(DesignacaoULaminado("ULAM  76.2  ", "50"), "ULAM  76.2  Lcs=50");
  EXPECT_EQ(DesignacaoULaminado("ULAM 76.2", "50"), "ULAM 76.2 Lcs=50");
}

TEST(RotuloConector, CortadoEm51BytesWindows1252) {
  EST_conector c{};
  GravarRotulo(c, std::string(60, 'x'));
  EXPECT_EQ(std::strlen(c.c_label), kMaximoRotuloConector);
  EXPECT_EQ(LerRotulo(c), std::string(51, 'x'));
  // A character of two UTF-8 bytes takes one byte of the record.
  GravarRotulo(c, "ç" + std::string(55, 'a'));
  EXPECT_EQ(static_cast<unsigned char>(c.c_label[0]), 0xE7);
  EXPECT_EQ(LerRotulo(c), "ç" + std::string(50, 'a'));
}

// The records cross between the program and the library as memory: a field written by name is
// read back from its byte offset.
template <class T>
T Em(const void* registro, std::size_t offset) {
  T valor;
  std::memcpy(&valor, static_cast<const unsigned char*>(registro) + offset, sizeof valor);
  return valor;
}

TEST(Registros, CamposNosSeusOffsets) {
  EST_kalvora v{};
  v.m_vao = 8.0f;
  v.m_d2 = 1.5f;
  v.m_fck = 25.0f;
  v.escorada = true;
  v.arm_diametro = 12.5f;
  v.arm_fys = true;
  v.m_laje = kLajePreMoldada;
  EXPECT_EQ(Em<float>(&v, 0), 8.0f);
  EXPECT_EQ(Em<float>(&v, 16), 1.5f);
  EXPECT_EQ(Em<float>(&v, 44), 25.0f);
  EXPECT_EQ(Em<std::uint8_t>(&v, 51), 1);
  EXPECT_EQ(Em<float>(&v, 52), 12.5f);
  EXPECT_EQ(Em<std::uint8_t>(&v, 60), 1);
  EXPECT_EQ(Em<std::int32_t>(&v, 64), 2);

  EST_conector c{};
  c.c_d = 75.0f;
  c.c_n = 3.0f;
  GravarRotulo(c, "STB 100x19");
  c.c_fu = 415.0f;
  c.c_tipo = kConectorStudBolt;
  c.c_cf = true;
  c.c_vc[7] = 2.5f;
  EXPECT_EQ(Em<float>(&c, 0), 75.0f);
  EXPECT_EQ(Em<float>(&c, 44), 3.0f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c) + 48), "STB 100x19");
  EXPECT_EQ(Em<float>(&c, 100), 415.0f);
  EXPECT_EQ(Em<std::int32_t>(&c, 116), 2);
  EXPECT_EQ(Em<std::uint8_t>(&c, 121), 1);
  EXPECT_EQ(Em<float>(&c, 152), 2.5f);
}

TEST(VigaMista, RelacoesModulares) {
  const RelacoesModulares r = RelacoesModularesDe(25.0, 3.0);
  EXPECT_FLOAT_EQ(r.curtaDuracao, 8.613445f);
  EXPECT_FLOAT_EQ(r.longaDuracao, 25.84034f);
  for (double fck : {0.0, -5.0}) {
    const RelacoesModulares nulas = RelacoesModularesDe(fck, 3.0);
    EXPECT_EQ(nulas.curtaDuracao, 0.0f);
    EXPECT_EQ(nulas.longaDuracao, 0.0f);
  }
}

TEST(VigaMista, LarguraEfetiva) {
  struct Caso {
    float vao, d1, d2;
    bool intermediaria;
    float bef;
  };
  const Caso casos[] = {
      {8.0f, 2.5f, 0.0f, true, 2.0f},   // L/4 is not above d1
      {8.0f, 1.5f, 0.0f, true, 1.5f},
      {8.0f, 2.0f, 0.5f, false, 1.5f},  // d1/2 + d2 below L/4
      {8.0f, 2.0f, 1.0f, false, 2.0f},  // equal is not below
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(LarguraEfetiva(c.vao, c.d1, c.d2, c.intermediaria), c.bef) << c.vao << " " << c.d1;
}

}  // namespace
}  // namespace pelvarn::kalvora
