// The purlin engine's frame (values, configuration items, hole lines, dimensions, the sheet of a
// bar without profile) and the planning of a purlin series.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "platform/vcl/ScriptedServices.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/SerieDeTercas.h"
#include "vuzarod/engines/TercaVuzarod.h"
#include "vuzarod/parts/DPerfil.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

class TercaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teste::PastaDeConfiguracao("tercas-config");
    DefineModoVuzarodmento(kModoTerca);
    DefinePastaDoModulo(PELVARN_PROGRAM_DIR);
    pasta = teste::PastaDosDesenhos();
  }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }

  vcl::ScriptedServices servicos;
  fs::path pasta;
};

TEST_F(TercaTest, ValuesReadAlikeWithEitherDecimalSeparator) {
  CTercaVuzarod t;
  t.Parametros = {"a=1,5", "b=1.5", "c=12mm", "d=abc", "e= 2.5 ", "f=1e3", "g=inf", "h=", "i=-0,25"};
  const std::pair<const char*, double> casos[] = {{"a", 1.5}, {"b", 1.5},  {"c", 12},   {"d", 0},  {"e", 2.5},
                                                  {"f", 1000}, {"g", 0},   {"h", 0},    {"i", -0.25}, {"z", 0}};
  for (const auto& [nome, valor] : casos) EXPECT_DOUBLE_EQ(t.LeValor(nome), valor) << nome;
}

TEST_F(TercaTest, ConfigurationItemsByKindAndOrder) {
  CTercaVuzarod t;
  t.Parametros = {"cfg_count=3", "0tipo=T", "1tipo=MF", "2tipo=T", "0t1=1", "2t1=100", "2t2=200", "2t3=300",
                  "2t4=400,5", "2vao=6000"};
  ItemDeConfiguracao item;
  ASSERT_TRUE(t.LeItemDeConfiguracao("T", 1, item));
  EXPECT_EQ(item.t1, 100);
  EXPECT_EQ(item.t4, 400.5);
  EXPECT_EQ(item.vao, 6000);
  ItemDeConfiguracao intocado{7, 7, 7, 7, 7};
  EXPECT_FALSE(t.LeItemDeConfiguracao("L", 0, intocado));
  EXPECT_FALSE(t.LeItemDeConfiguracao("t", 0, intocado));  // kinds compare with regard to case
  EXPECT_EQ(intocado.t1, 7);
}

TEST_F(TercaTest, HoleLinesByKindAndDimensions) {
  CTercaVuzarod t;
  CCvDXF::CvConfig& c = t.Desenho->config;
  c.diamFuroApoio = 14.9;
  c.diamFuroCorrente = 12;
  c.diamFuroTirante = 18;
  c.formatoTirante = 1;
  c.diamFuroMF = 16;
  t.AdicionaLinFuros(100, kFurosDados, 1.9, 0, 2.5, 0, -3.7);
  t.AdicionaLinFuros(200, kFurosDeApoio, 0, 0, 0, 0, 0);
  t.AdicionaLinFuros(300, kFuroDeTirante, 0, 0, 0, 0, 0);
  t.AdicionaLinFuros(400, kFuroDeMaoFrancesa, 0, 0, 0, 0, 0);
  t.AdicionaLinFuros(500, 9, 5, 5, 5, 5, 5);
  const int esperados[5][5] = {{1, 0, 2, 0, -3}, {0, 14, 0, 14, 0}, {0, 0, -18, 0, 0}, {0, 0, 16, 0, 0}, {0, 0, 0, 0, 0}};
  ASSERT_EQ(t.Lista1.size(), 5u);
  for (int l = 0; l < 5; ++l) {
    const auto& linha = static_cast<const CLinFuros&>(*t.Lista1[static_cast<std::size_t>(l)]);
    EXPECT_EQ(linha.X1, 100.0 * (l + 1));
    EXPECT_EQ(linha.X2, linha.X1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(linha.Furos[i], esperados[l][i]) << l << " " << i;
  }
  t.AdicionaCota(1, 500, 200, CTercaVuzarod::kComprimentoMedido * 2);
  t.AdicionaCota(0, 0, 10, 42);
  EXPECT_EQ(static_cast<const CotaTerca&>(*t.Lista2[0]).Comprimento, 300);
  EXPECT_EQ(static_cast<const CotaTerca&>(*t.Lista2[1]).Comprimento, 42);
  t.Limpa();
  EXPECT_TRUE(t.Lista1.empty() && t.Lista2.empty());
}

// A bar whose profile is not found: an empty designation, or one the profile library does not know
// (it answers with a zero record, whose depth 0 would divide the section's scale).
TEST_F(TercaTest, BarWithoutProfileGetsItsSheetWithTheNotice) {
  for (const char* perfil : {"", "XYZ 999"}) {
    SCOPED_TRACE(perfil);
    CTercaVuzarod t;
    t.Parametros = {"cfg_count=1", "0tipo=T", std::string("0perfil=") + perfil};
    t.Indice = 0;
    t.Nome = (pasta / "terca-sem-perfil.dxf").string();
    fs::remove(t.Nome);
    t.Vuzarodr();
    ASSERT_TRUE(fs::exists(t.Nome));
    bool aviso = false;
    CvxDXFExport& m = *t.Desenho->Model();
    for (int i = 0; i < m.Count(); ++i) {
      if (m.At(i) != nullptr && std::strcmp(m.At(i)->ClassName(), "vxDbMText") == 0)
        aviso = aviso || static_cast<vxDbMText*>(m.At(i))->contents == kPerfilNaoDefinido;
    }
    EXPECT_TRUE(aviso);
  }
}

TEST_F(TercaTest, NoParametersDrawNothingAndAnUnknownViewAnEmptyFile) {
  CTercaVuzarod semParametros;
  semParametros.Nome = (pasta / "terca-sem-parametros.dxf").string();
  fs::remove(semParametros.Nome);
  semParametros.Vuzarodr();
  EXPECT_FALSE(fs::exists(semParametros.Nome));
  CTercaVuzarod vista;
  vista.Parametros = {"cfg_count=0"};
  vista.Indice = -4;
  vista.Nome = (pasta / "terca-vista-4.dxf").string();
  vista.Vuzarodr();
  EXPECT_TRUE(fs::exists(vista.Nome));
}

// ---- the roof and the walls

// The heights of the purlin lines (lines along x on "VS-TERCA"), in drawing order.
std::vector<double> AlturasDasTercas(CTercaVuzarod& t) {
  std::vector<double> y;
  for (vxDbObject* o : teste::ObjetosDoModelo(t, "vxDbLine", "VS-TERCA")) y.push_back(static_cast<vxDbLine*>(o)->start.y);
  return y;
}

std::vector<std::string> Textos(CTercaVuzarod& t, const char* camada) {
  std::vector<std::string> v;
  for (vxDbObject* o : teste::ObjetosDoModelo(t, "vxDbMText", camada)) v.push_back(static_cast<vxDbMText*>(o)->contents);
  return v;
}

vcl::TStrings Galpao(std::initializer_list<std::string> extras) {
  vcl::TStrings p = {"ger_largura=10000", "ger_comprimento=30000", "ger_interporticos=5", "ger_interp0=6",
                     "ger_interp1=6",     "ger_interp2=6",         "ger_interp3=6",       "ger_interp4=6",
                     "ger_af1=500",       "ger_intertercas=4",     "ger_intert0=2,25",    "ger_intert1=2.25",
                     "ger_intert2=2.25",  "ger_intert3=2.25",      "cfg_count=0"};
  for (const std::string& e : extras) p.Add(e);
  return p;
}

TEST_F(TercaTest, OneSlopeRoofTopView) {
  CTercaVuzarod t;
  t.Parametros = Galpao({});
  t.Indice = -1;
  t.Nome = (pasta / "terca-cobertura-uma-agua.dxf").string();
  t.Vuzarodr();
  ASSERT_TRUE(fs::exists(t.Nome));
  EXPECT_EQ(AlturasDasTercas(t), (std::vector<double>{500, 2750, 5000, 7250, 9500}));
  EXPECT_EQ(Textos(t, "BOLA"), (std::vector<std::string>{"1", "2", "A", "B", "C", "D", "E", "F"}));
  const auto porticos = teste::ObjetosDoModelo(t, "vxDbPolyline", "VS-VP");
  EXPECT_EQ(porticos.size(), 6u);
  // The sag rods run between the purlins, none from the last one.
  const auto correntes = teste::ObjetosDoModelo(t, "vxDbLine", "VS-CORRENTE");
  ASSERT_FALSE(correntes.empty());
  for (vxDbObject* o : correntes) {
    const auto* l = static_cast<vxDbLine*>(o);
    EXPECT_GE(std::min(l->start.y, l->end.y), 500 - 51);
    EXPECT_LE(std::max(l->start.y, l->end.y), 9500 + 1e-9);
  }
  CTercaVuzarod semCorrentes;
  semCorrentes.Parametros = Galpao({"0lincorr=0"});
  semCorrentes.Indice = -1;
  semCorrentes.Nome = (pasta / "terca-cobertura-sem-correntes.dxf").string();
  semCorrentes.Vuzarodr();
  EXPECT_TRUE(teste::ObjetosDoModelo(semCorrentes, "vxDbLine", "VS-CORRENTE").empty());
}

// A curved roof: W = 20000 and a rise of 2000 give R = (10000² + 2000²) / 4000 = 26000, and the
// purlins at W/2 ± R sin(t/R); without rise the roof is flat (W/2 ± t) instead of not a number.
TEST_F(TercaTest, CurvedRoofPurlinsAlongTheArc) {
  for (const char* h2 : {"ger_h2=8000", "ger_h2=6000"}) {
    SCOPED_TRACE(h2);
    CTercaVuzarod t;
    t.Parametros = {"ger_largura=20000", "ger_comprimento=12000", "ger_interporticos=2", "ger_interp0=6",
                    "ger_interp1=6",     "ger_cobertura=2",       "ger_h1=6000",         h2,
                    "ger_af1=300",       "ger_intertercas=2",     "ger_intert0=3",       "ger_intert1=3",
                    "0lincorr=0",        "cfg_count=0"};
    t.Indice = -1;
    t.Nome = (pasta / "terca-cobertura-curva.dxf").string();
    t.Vuzarodr();
    const bool plana = std::string(h2) == "ger_h2=6000";
    std::vector<double> esperado;
    for (double lado : {1.0, -1.0})
      for (double arco : {300.0, 3300.0, 6300.0})
        esperado.push_back(10000 + lado * (plana ? arco : 26000 * std::sin(arco / 26000)));
    const std::vector<double> y = AlturasDasTercas(t);
    ASSERT_EQ(y.size(), esperado.size());
    for (std::size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(y[i], esperado[i], 1e-6);
  }
}

// Bays without a purlin mark get only their measured dimension (the marks name 2 of 5 bays), and
// system 5 with no configuration item draws no bay dimension and no purlin.
TEST_F(TercaTest, BaysWithoutMarksAndSystemFiveWithoutItems) {
  CTercaVuzarod t;
  t.Parametros = Galpao({"cfg_count=2", "0nome=T1", "0tipo=T", "1nome=T2", "1tipo=T"});
  t.Parametros.SetValue("cfg_count", "2");
  t.Indice = -1;
  t.Nome = (pasta / "terca-cobertura-marcas.dxf").string();
  t.Vuzarodr();
  EXPECT_TRUE(fs::exists(t.Nome));
  CTercaVuzarod cinco;
  cinco.Parametros = Galpao({"ger_SistemaEstrutural=5"});
  cinco.Indice = -1;
  cinco.Nome = (pasta / "terca-cobertura-sistema-5.dxf").string();
  cinco.Vuzarodr();
  EXPECT_TRUE(AlturasDasTercas(cinco).empty());
}

// The second wall of bays 5, 6 and 7 m is seen from the other side: columns at 0, 7000, 13000 and
// 18000, frame letters still A to D from the left; girts at H - af1 = 5700, then 3200 and 700, the
// last dimensioned to the ground.
TEST_F(TercaTest, SecondWallReversedWithItsGirts) {
  CTercaVuzarod t;
  t.Parametros = {"ger_h1=7000",       "ger_h2=6000",      "ger_comprimento=18000", "ger_interporticos=3",
                  "ger_interp0=5",     "ger_interp1=6",    "ger_interp2=7",          "ger_af1=300",
                  "ger_intertercas2=2", "ger_intert_0=2,5", "ger_intert_1=2.5",      "cfg_count=0",
                  "-2nome=FECHAMENTO LATERAL2"};
  t.Indice = -3;
  t.Nome = (pasta / "terca-fechamento-2.dxf").string();
  t.Vuzarodr();
  ASSERT_TRUE(fs::exists(t.Nome));
  std::vector<double> colunas;
  for (vxDbObject* o : teste::ObjetosDoModelo(t, "vxDbPolyline", "VS-VP"))
    colunas.push_back(static_cast<vxDbPolyline*>(o)->vertices[0].x + 100);
  EXPECT_EQ(colunas, (std::vector<double>{0, 7000, 13000, 18000}));
  EXPECT_EQ(Textos(t, "BOLA"), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(AlturasDasTercas(t), (std::vector<double>{5700, 3200, 700}));
}

// The girt of a wall by the purlin systems that read the configuration items, with two purlin
// items (T#0: t1 0, t4 30, span 5000; T#1: t1 40, t4 0.5, span 6000) and two sleeves (L#0: 100,
// 200; L#1: 10, 20) among four items, over bays of 5, 6 and 7 m at y0 = 6000 - 300. An end length
// above 1 gets the end distance A; the second wall (Indice -3) takes the bays and the items from
// the last and exchanges t1 and t4. System 3: the bay lines and a sleeve over each inner support,
// 50 above; system 4: each bay's purlin item stretched by its ends, odd items 50 above; system 5:
// the purlins laid end to end by their spans, odd steps 50 above.
TEST_F(TercaTest, WallGirtsFromTheConfigurationItems) {
  struct Linha {
    double x1, y1, x2, y2;
  };
  struct Caso {
    int indice, sistema;
    std::vector<Linha> (*esperadas)(double A);
  };
  constexpr double y = 5700, acima = 5750;
  const Caso casos[] = {
      {-2, 3,
       [](double A) {
         return std::vector<Linha>{{0, y, 5000, y}, {5000 - (100 + A), acima, 5000 + 200 + A, acima},
                                   {5000, y, 11000, y}, {11000 - (10 + A), acima, 11000 + 20 + A, acima},
                                   {11000, y, 18000, y}};
       }},
      {-3, 3,
       [](double A) {
         return std::vector<Linha>{{0, y, 7000, y}, {7000 - (20 + A), acima, 7000 + 10 + A, acima},
                                   {7000, y, 13000, y}, {13000 - (200 + A), acima, 13000 + 100 + A, acima},
                                   {13000, y, 18000, y}};
       }},
      {-2, 4,
       [](double A) {
         return std::vector<Linha>{{0, y, 5000 + 30 + A, y}, {5000 - (40 + A), acima, 11000 + 0.5, acima},
                                   {11000, y, 18000, y}};
       }},
      {-3, 4,
       [](double A) {
         return std::vector<Linha>{{0, y, 7000, y}, {7000 - 0.5, acima, 13000 + 40 + A, acima},
                                   {13000 - (30 + A), y, 18000, y}};
       }},
      {-2, 5,
       [](double A) { return std::vector<Linha>{{0, y, 5000 + 30 + A, y}, {5000 - (40 + A), acima, 11000 + 0.5, acima}}; }},
      {-3, 5,
       [](double A) { return std::vector<Linha>{{-0.5, y, 6000 + 40 + A, y}, {6000 - (30 + A), acima, 11000, acima}}; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("Indice " + std::to_string(c.indice) + ", sistema " + std::to_string(c.sistema));
    CTercaVuzarod t;
    t.Parametros = {"ger_h1=6000",      "ger_h2=6000",      "ger_comprimento=18000", "ger_interporticos=3",
                    "ger_interp0=5",    "ger_interp1=6",    "ger_interp2=7",         "ger_af1=300",
                    "ger_linhasCorrentes=0", "cfg_count=4", "0tipo=T",               "0t1=0",
                    "0t4=30",           "0vao=5000",        "1tipo=L",               "1t1=100",
                    "1t4=200",          "2tipo=T",          "2t1=40",                "2t4=0.5",
                    "2vao=6000",        "3tipo=L",          "3t1=10",                "3t4=20",
                    "ger_SistemaEstrutural=" + std::to_string(c.sistema)};
    t.Indice = c.indice;
    t.Nome = (pasta / ("terca-fechamento-itens-" + std::to_string(c.sistema) + ".dxf")).string();
    t.Vuzarodr();
    ASSERT_TRUE(fs::exists(t.Nome));
    const double A = t.Desenho->config.A;
    const std::vector<Linha> esperadas = c.esperadas(A);
    const auto linhas = teste::ObjetosDoModelo(t, "vxDbLine", "VS-TERCA");
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      const auto* l = static_cast<vxDbLine*>(linhas[i]);
      EXPECT_NEAR(l->start.x, esperadas[i].x1, 1e-9) << i;
      EXPECT_NEAR(l->start.y, esperadas[i].y1, 1e-9) << i;
      EXPECT_NEAR(l->end.x, esperadas[i].x2, 1e-9) << i;
      EXPECT_NEAR(l->end.y, esperadas[i].y2, 1e-9) << i;
    }
  }
}

// Two slopes from separate panels: the second slope's top view draws only its own purlins, the
// first moved 50 down; the pass with the first slope's values adds its purlins (the first moved 50
// up) and its bay dimensions at y = W.
TEST_F(TercaTest, TwoSlopesFromSeparatePanels) {
  auto agua = [](const char* vs) {
    return vcl::TStrings{"ger_largura=10000", "ger_comprimento=12000", "ger_interporticos=2", "ger_interp0=6",
                         "ger_interp1=6",     "ger_cobertura=1",       "ger_cumeeira=5000",   "ger_af1=200",
                         "ger_intertercas=1", "ger_intert0=2",         "0lincorr=0",          "cfg_count=0",
                         "det_multiplos=1",   std::string("det_vs=") + vs};
  };
  CTercaVuzarod t;
  t.Parametros = agua("2");
  t.ValoresAgua1 = agua("1");
  t.Indice = -1;
  t.Nome = (pasta / "terca-cobertura-duas-aguas.dxf").string();
  t.Vuzarodr();
  // Slope 2 from the ridge at W - c = 5000 down: 4800 - 50, 2800; slope 1 up: 5200 + 50, 7200.
  EXPECT_EQ(AlturasDasTercas(t), (std::vector<double>{4750, 2800, 5250, 7200}));
  // Against the view without the first slope's pass: its two bays' measured dimensions (no marks).
  auto cotas = [](CTercaVuzarod& e) {
    std::size_t n = 0;
    CvxDXFExport& m = *e.Desenho->Model();
    for (int i = 0; i < m.Count(); ++i) n += dynamic_cast<const vxDbDimension*>(m.At(i)) != nullptr;
    return n;
  };
  CTercaVuzarod so;
  so.Parametros = agua("2");
  so.Indice = -1;
  so.Nome = (pasta / "terca-cobertura-segunda-agua.dxf").string();
  so.Vuzarodr();
  EXPECT_EQ(AlturasDasTercas(so), (std::vector<double>{4750, 2800}));
  EXPECT_EQ(cotas(t), cotas(so) + 2);
}

// The lowest girt is dimensioned to the ground only when it lies more than 1 above it.
TEST_F(TercaTest, LowestGirtToTheGround) {
  for (const auto& [af1, cotas] : {std::pair{"ger_af1=300", 4}, std::pair{"ger_af1=999.5", 3}}) {
    SCOPED_TRACE(af1);
    CTercaVuzarod t;
    t.Parametros = {"ger_h1=6000",         "ger_comprimento=6000", "ger_interporticos=1", "ger_interp0=6",
                    af1,                    "ger_intertercas=2",    "ger_intert0=2.5",     "ger_intert1=2.5",
                    "ger_linhasCorrentes=0", "cfg_count=0"};
    t.Indice = -2;
    t.Nome = (pasta / "terca-fechamento-1.dxf").string();
    t.Vuzarodr();
    int verticais = 0;  // the wall height, the two spacings and, when it is drawn, the ground
    CvxDXFExport& m = *t.Desenho->Model();
    for (int i = 0; i < m.Count(); ++i) {
      vxDbObject* o = m.At(i);
      const auto* c = dynamic_cast<const vxDbDimension*>(o);
      if (c != nullptr && c->points[3].x == c->points[4].x && c->points[3].y != c->points[4].y) ++verticais;
    }
    EXPECT_EQ(verticais, cotas);
    EXPECT_TRUE(teste::ObjetosDoModelo(t, "vxDbLine", "VS-CORRENTE").empty());
  }
}

// ---- the bar sheets

// A lipped U 150 x 60 x 20 x 2 as the bar's profile, loaded and scaled as the engine does.
void PerfilDaBarra(CTercaVuzarod& t) {
  CDPerfil& p = *t.PerfilC;
  p.Tipo = 13;
  p.d = 150, p.bf = 60, p.tf = 20, p.tw = 2, p.t = 2;
  const double s = 0.75 * t.AlturaSecao / p.d;
  t.PerfilA->Tipo = p.Tipo;
  t.PerfilA->d = p.d * s, t.PerfilA->bf = p.bf * s, t.PerfilA->tf = p.tf * s, t.PerfilA->tw = p.tw * s;
  t.PerfilA->CompletaDimensoes();
}

std::vector<double> Linhas(const CTercaVuzarod& t, int tipo) {
  std::vector<double> x;
  for (const auto& r : t.Lista1) {
    const auto& l = static_cast<const CLinFuros&>(*r);
    if (l.Tipo == tipo) x.push_back(l.X1);
  }
  return x;
}

// L = vao + (t1 + A or -f) + (t4 + A or -f); the supports at A and L - A, and past an extension
// at t1 - f; the sag-rod lines of each bay third, C apart, centred on (e - s0)/3 steps from s0.
TEST_F(TercaTest, PurlinHoleLines) {
  struct Caso {
    double t1;
    double L;
    std::vector<double> apoios, correntes;
  };
  const Caso casos[] = {
      {0, 5990, {30, 5960}, {1960, 2030, 3960, 4030}},      // s0 = -5, e = 5995
      {500, 6525, {30, 495, 6495}, {2495, 2565, 4495, 4565}},  // s0 = 530, e = 6530
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.t1);
    CTercaVuzarod t;
    CCvDXF::CvConfig& cfg = t.Desenho->config;
    cfg.A = 30, cfg.f = 5, cfg.C = 70, cfg.linhasDeFuros = 2, cfg.Tirantes = 0;
    t.Parametros = {"cfg_count=1", "0tipo=T", "0nome=T1", "0vao=6000", "0t1=" + std::to_string(c.t1), "0lincorr=2"};
    t.Indice = 0;
    PerfilDaBarra(t);
    t.DesenhaTerca();
    EXPECT_EQ(Linhas(t, kFurosDeApoio), c.apoios);
    const std::vector<double> correntes = Linhas(t, kFurosDeCorrente);
    ASSERT_EQ(correntes.size(), c.correntes.size());
    for (std::size_t i = 0; i < correntes.size(); ++i) EXPECT_NEAR(correntes[i], c.correntes[i], 1e-9);
    EXPECT_EQ(t.Parametros.Values("0bom_compr0"), std::to_string(static_cast<int>(c.L)));
    EXPECT_EQ(t.Parametros.Values("0bom_cod0"), "T1");
    t.DesenhaFolha(0, 0, -13);
    t.Nome = (pasta / ("terca-barra-" + std::to_string(static_cast<int>(c.t1)) + ".dxf")).string();
    ASSERT_TRUE(t.Salva());
  }
}

// A sag-rod line count the sheet cannot show ends the drawing naming its key, before a hole line
// is made (2147483647 overflowed linCorr + 1, a million took gigabytes); 200 lines still draw.
TEST_F(TercaTest, SagRodLineCountBeyondTheSheetIsRefusedWithItsKey) {
  struct Caso {
    const char* linhas;
    bool recusada;
  };
  const Caso casos[] = {{"200", false}, {"201", true}, {"20000", true}, {"2147483647", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    CTercaVuzarod t;
    t.Parametros = {"cfg_count=1", "0tipo=T", "0nome=T1", "0vao=6000", "0t1=0", std::string("0lincorr=") + c.linhas};
    t.Indice = 0;
    PerfilDaBarra(t);
    if (!c.recusada) {
      t.DesenhaTerca();
      EXPECT_EQ(Linhas(t, kFurosDeCorrente).size(), 200u * static_cast<std::size_t>(t.Desenho->config.linhasDeFuros));
      continue;
    }
    try {
      t.DesenhaTerca();
      ADD_FAILURE() << "drawn";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("0lincorr"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Linhas(t, kFurosDeCorrente).empty());
  }
}

TEST_F(TercaTest, KneeBraceSheetAndItsBillOfMaterials) {
  const struct {
    std::string nome, codigo;
  } casos[] = {
      {"MF1", "    MF"},
      {"MAO FRANCESA1234567890XYZ", "    MF1234567890"},  // 25 characters: its 13th to 22nd
      {"123456789012X", "    MFX"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    CTercaVuzarod t;
    t.Parametros = {"cfg_count=1", "0tipo=MF", "0nome=" + c.nome, "0bom_compr0=800", "0bom_mat0=A36", "0bom_qtd0=4"};
    t.Indice = 0;
    t.DesenhaMaoFrancesa("L 50 x 3");
    EXPECT_EQ(t.Parametros.Values("0bom_cod0"), c.codigo);
    EXPECT_EQ(t.Parametros.IndexOfName("0bom_compr0"), -1);
    EXPECT_EQ(t.Parametros.IndexOfName("0bom_mat0"), -1);
    EXPECT_EQ(t.Parametros.Values("0bom_qtd0"), "4");
    bool rotulo = false;
    for (vxDbObject* o : teste::ObjetosDoModelo(t, "vxDbMText", "0")) rotulo = rotulo || static_cast<vxDbMText*>(o)->contents == "MF- L 50 x 3";
    EXPECT_TRUE(rotulo);
    t.Nome = (pasta / "terca-mao-francesa.dxf").string();
    ASSERT_TRUE(t.Salva());
  }
}

// ---- the series

std::vector<std::string> Titulos(const SerieDeTercas& s) {
  std::vector<std::string> t;
  for (const DesenhoDaSerie& d : s.desenhos) t.push_back(d.titulo);
  return t;
}

TEST(SerieDeTercas, WithoutInputFileBarsThenViews) {
  vcl::TStrings p = {"cfg_count=3", "0tipo=T", "1tipo=T", "2tipo=T", "ger_TipoDeTerca=8"};
  const SerieDeTercas s = PlanejaSerieDeTercas(p, kNumeracaoGlobal);
  EXPECT_EQ(Titulos(s), (std::vector<std::string>{"TERÇA1", "TERÇA2", "TERÇA3", "FECHAMENTO LATERAL1",
                                                  "FECHAMENTO LATERAL2"}));
  EXPECT_EQ(s.total, 5);
  const int indices[] = {0, 1, 2, -2, -3};
  for (std::size_t i = 0; i < s.desenhos.size(); ++i) EXPECT_EQ(s.desenhos[i].indice, indices[i]);
  EXPECT_EQ(s.desenhos[0].Parametros().Values("cfg_desenho"), "1 / 5");
  EXPECT_EQ(s.desenhos[2].Parametros().Values("cfg_desenho"), "3 / 5");
  EXPECT_EQ(s.desenhos[0].Parametros().Values("0nome"), "TERÇA1");
  EXPECT_EQ(p.Values("2nome"), "TERÇA3");  // generated names go back into the window's lines
  EXPECT_TRUE(s.submenus.empty());

  vcl::TStrings misturadas = {"cfg_count=5", "0tipo=T", "1tipo=L", "2tipo=MF", "3tipo=T", "4tipo=T", "4nome=T-ESP",
                              "ger_TipoDeTerca=2"};
  const SerieDeTercas m = PlanejaSerieDeTercas(misturadas, kNumeracaoGlobal);
  EXPECT_EQ(Titulos(m), (std::vector<std::string>{"TERÇA1", "LUVA1", "MÃO FRANCESA1", "TERÇA2", "T-ESP",
                                                  "VISTA SUPERIOR"}));
  EXPECT_EQ(m.desenhos.back().indice, -1);
  // The sheet count is the number of drawings: a single bar with no view is "1 / 1".
  vcl::TStrings so = {"cfg_count=1", "0tipo=T"};
  const SerieDeTercas u = PlanejaSerieDeTercas(so, kNumeracaoGlobal);
  ASSERT_EQ(u.desenhos.size(), 1u);
  EXPECT_EQ(u.desenhos[0].Parametros().Values("cfg_desenho"), "1 / 1");
}

// An engine's lines are the shared values with the drawing's sheet number set as SetValue sets it:
// put in the line's place, added at the end when the values have none, the line removed for an
// empty number; whatever the engine's list held before is gone.
TEST(SerieDeTercas, EngineLinesAreTheValuesWithTheSheetNumberSet) {
  const vcl::TStrings com = {"cfg_count=2", "cfg_desenho=1 / 3", "0tipo=T", "CFG_DESENHO=x"};
  const vcl::TStrings sem = {"cfg_count=2", "0tipo=T"};
  struct Caso {
    const char* nome;
    const vcl::TStrings* valores;
    std::optional<std::string> folha;
    vcl::TStrings esperadas;
  };
  const Caso casos[] = {
      {"put in place", &com, "2 / 3", {"cfg_count=2", "cfg_desenho=2 / 3", "0tipo=T", "CFG_DESENHO=x"}},
      {"added at the end", &sem, "2 / 3", {"cfg_count=2", "0tipo=T", "cfg_desenho=2 / 3"}},
      {"an empty number removes the line", &com, "", {"cfg_count=2", "0tipo=T", "CFG_DESENHO=x"}},
      {"an empty number and no line", &sem, "", {"cfg_count=2", "0tipo=T"}},
      {"no number", &com, std::nullopt, com},
      {"no values", nullptr, "1 / 1", {"cfg_desenho=1 / 1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DesenhoDaSerie d;
    if (c.valores != nullptr) d.valores = std::make_shared<const vcl::TStrings>(*c.valores);
    d.folha = c.folha;
    vcl::TStrings linhas = {"antiga=1", "cfg_desenho=9 / 9"};
    d.PoeParametrosEm(linhas);
    EXPECT_EQ(linhas.Lines(), c.esperadas.Lines());
    EXPECT_EQ(vcl::NameIndexOf(linhas).Values("cfg_desenho"), linhas.Values("cfg_desenho"));
    EXPECT_EQ(d.Parametros().Lines(), c.esperadas.Lines());
  }
}

std::string Conteudo(const fs::path& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Engines that borrow the series' one list of lines in turn see, write and draw what engines given
// their own copy do: bars that add their bill of materials, a knee brace that removes a line of
// its input, a bar without a profile, the wall views; and drawings made by hand whose sheet number
// is empty, missing or has no line in the values, and whose values change between drawings.
TEST_F(TercaTest, BorrowedLinesDrawAsOwnCopies) {
  vcl::TStrings p = {"cfg_count=5", "ger_TipoDeTerca=8", "ger_SistemaEstrutural=5", "ger_h1=6000",
                     "ger_h2=6000", "ger_comprimento=30000", "ger_intertercas=10", "ger_intertercas2=10",
                     "0tipo=T", "0perfil=W 150 x 13", "0vao=6000", "1tipo=L", "1perfil=W 150 x 13", "1vao=900",
                     "2tipo=MF", "2perfil=L 51 x 4.8", "2bom_compr0=800", "3tipo=T", "3perfil=X 1", "3vao=6000",
                     "4tipo=T", "4perfil=W 150 x 13", "4vao=6000", "4t1=300"};
  std::vector<DesenhoDaSerie> desenhos = PlanejaSerieDeTercas(p, kNumeracaoGlobal).desenhos;
  ASSERT_EQ(desenhos.size(), 7u);
  const auto semFolha = std::make_shared<const vcl::TStrings>(vcl::TStrings{"cfg_count=1", "0tipo=T", "0vao=6000",
                                                                            "0perfil=W 150 x 13"});
  const DesenhoDaSerie primeiro = desenhos.front();
  for (const std::optional<std::string>& folha : {std::optional<std::string>(""), std::optional<std::string>(),
                                                  std::optional<std::string>("2 / 9")}) {
    // Each followed by a drawing of the series' values, which may be lent as they were left.
    DesenhoDaSerie d = primeiro;
    d.folha = folha;
    desenhos.insert(desenhos.end(), {d, primeiro});
    d.valores = semFolha;
    desenhos.insert(desenhos.end(), {d, primeiro});
  }

  const BibliotecaDePerfisAberta perfis;
  LinhasDaSerie linhas;
  for (std::size_t n = 0; n < desenhos.size(); ++n) {
    const DesenhoDaSerie& d = desenhos[n];
    SCOPED_TRACE(std::to_string(n) + " " + d.titulo);
    // One engine at a time, as the batch makes them: each is drawn and dropped before the next.
    const auto desenha = [&](CTercaVuzarod& motor, const char* nome) {
      motor.Indice = d.indice;
      motor.Nome = (pasta / nome).string();
      motor.Vuzarodr();
      return Conteudo(pasta / nome);
    };
    vcl::TStrings depoisProprio;
    std::string proprioDesenho;
    {
      CTercaVuzarod proprio;
      proprio.Parametros = d.Parametros();
      proprioDesenho = desenha(proprio, "terca-propria.dxf");
      depoisProprio = proprio.Parametros;
    }
    CTercaVuzarod emprestado;
    linhas.Empresta(d, emprestado.Parametros);
    EXPECT_EQ(emprestado.Parametros.Lines(), d.Parametros().Lines());
    EXPECT_TRUE(desenha(emprestado, "terca-emprestada.dxf") == proprioDesenho);
    EXPECT_EQ(emprestado.Parametros.Lines(), depoisProprio.Lines());
    linhas.Devolve(emprestado.Parametros);
    EXPECT_EQ(emprestado.Parametros.Count(), 0);
  }
}

// Each sheet of a series depends only on its own engine: engines alive together (the window keeps
// every engine of its series) draw what engines made, drawn and dropped one at a time (the batch)
// draw, byte for byte, whether each is drawn as it is made or all are made before any is drawn,
// in order or last first. The series hold purlins with and without extensions, a sleeve, knee
// braces (one between two bars), a bar without a profile, the roof top view and the walls.
TEST_F(TercaTest, EnginesAliveTogetherDrawAsEachAlone) {
  const auto com = [](int barras, std::initializer_list<std::string> linhas) {
    vcl::TStrings p = Galpao(linhas);
    p.SetValue("cfg_count", std::to_string(barras));
    return p;
  };
  struct Caso {
    const char* nome;
    vcl::TStrings parametros;
  };
  const Caso casos[] = {
      {"purlins and the walls",
       com(3, {"ger_TipoDeTerca=8", "ger_h1=6000", "ger_h2=6000", "0tipo=T", "0perfil=W 150 x 13", "0vao=6000", "0lincorr=2",
            "1tipo=T", "1perfil=W 150 x 13", "1vao=6000", "1t1=500", "2tipo=T", "2perfil=W 150 x 13", "2vao=6000",
            "2t4=500"})},
      {"purlin, sleeve, knee brace, purlin and the walls",
       com(4, {"ger_TipoDeTerca=8", "ger_h1=6000", "ger_h2=6000", "ger_SistemaEstrutural=5", "0tipo=T", "0perfil=W 150 x 13",
            "0vao=6000", "1tipo=L", "1perfil=W 150 x 13", "1vao=900", "2tipo=MF", "2perfil=L 51 x 4.8", "3tipo=T",
            "3perfil=W 150 x 13", "3vao=6000", "3t1=300"})},
      {"knee braces around a bar without a profile",
       com(3, {"ger_TipoDeTerca=8", "ger_h1=6000", "0tipo=MF", "0perfil=L 51 x 4.8", "1tipo=T", "1perfil=X 1",
            "1vao=6000", "2tipo=MF", "2perfil=L 51 x 4.8"})},
      {"purlins and the roof top view",
       com(2, {"ger_TipoDeTerca=2", "0tipo=T", "0perfil=W 150 x 13", "0vao=6000", "1tipo=T",
            "1perfil=W 150 x 13", "1vao=6000", "1t4=400"})},
  };
  enum Ordem { kCadaUmAoSerFeito, kTodosFeitosEmOrdem, kTodosFeitosDoUltimo };
  const struct {
    const char* nome;
    Ordem ordem;
  } ordens[] = {{"each drawn as it is made", kCadaUmAoSerFeito},
                {"all made, then drawn in order", kTodosFeitosEmOrdem},
                {"all made, then drawn last first", kTodosFeitosDoUltimo}};

  const BibliotecaDePerfisAberta perfis;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    vcl::TStrings p = c.parametros;
    const std::vector<DesenhoDaSerie> desenhos = PlanejaSerieDeTercas(p, kNumeracaoGlobal).desenhos;
    ASSERT_GE(desenhos.size(), 3u);
    const auto desenha = [&](CTercaVuzarod& motor, const DesenhoDaSerie& d) {
      d.PoeParametrosEm(motor.Parametros);
      motor.ValoresAgua1 = d.valoresAgua1;
      motor.Indice = d.indice;
      motor.Nome = (pasta / "terca-da-serie.dxf").string();
      motor.Vuzarodr();
      return Conteudo(pasta / "terca-da-serie.dxf");
    };
    std::vector<std::string> sozinhos;
    for (const DesenhoDaSerie& d : desenhos) {
      CTercaVuzarod motor;
      sozinhos.push_back(desenha(motor, d));
    }
    for (const auto& o : ordens) {
      SCOPED_TRACE(o.nome);
      std::vector<std::unique_ptr<CTercaVuzarod>> vivos;
      std::vector<std::string> juntos(desenhos.size());
      if (o.ordem == kCadaUmAoSerFeito) {
        for (std::size_t n = 0; n < desenhos.size(); ++n) {
          vivos.push_back(std::make_unique<CTercaVuzarod>());
          juntos[n] = desenha(*vivos.back(), desenhos[n]);
        }
      } else {
        for (std::size_t n = 0; n < desenhos.size(); ++n) vivos.push_back(std::make_unique<CTercaVuzarod>());
        for (std::size_t k = 0; k < desenhos.size(); ++k) {
          const std::size_t n = o.ordem == kTodosFeitosEmOrdem ? k : desenhos.size() - 1 - k;
          juntos[n] = desenha(*vivos[n], desenhos[n]);
        }
      }
      for (std::size_t n = 0; n < desenhos.size(); ++n)
        EXPECT_TRUE(juntos[n] == sozinhos[n]) << n << " " << desenhos[n].titulo;
    }
  }
}

// A long series keeps one list of values whatever its length (each drawing holds only its sheet
// number), and a series longer than the window's menu holds is refused with a message, without
// any drawing: here the largest series the window takes and the one above it, with and without
// an input file.
TEST(SerieDeTercas, OneListOfValuesAndALimitToTheLength) {
  const int maximo = kMaximoDeDesenhosDaSerie;
  const fs::path arquivo = fs::path(PELVARN_TEST_OUTPUT_DIR) / "tercas-longa.ini";
  struct Caso {
    int barras;  // the bars of the series; one view follows them
    bool comArquivo;
    bool aceita;
  };
  const Caso casos[] = {{maximo - 1, false, true}, {maximo, false, false}, {maximo - 1, true, true},
                        {maximo, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.barras) + (c.comArquivo ? " bars from a file" : " bars"));
    vcl::ScriptedServices servicos;
    std::string barras = "cfg_count=" + std::to_string(c.barras) + "\nger_TipoDeTerca=2\n";
    for (int i = 0; i < c.barras; ++i) barras += std::to_string(i) + "tipo=T\n" + std::to_string(i) + "vao=6000\n";
    vcl::TStrings p;
    if (c.comArquivo) {
      std::ofstream(arquivo) << "[cfg]\nTemCobertura1=1\n[Cobertura1]\n" << barras;
      p = {"caminho=" + arquivo.string()};
    } else {
      p.SetText(barras);
    }
    const SerieDeTercas s = PlanejaSerieDeTercas(p, kNumeracaoGlobal);
    if (!c.aceita) {
      EXPECT_TRUE(s.desenhos.empty());
      EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{MensagemSerieGrandeDemais(c.barras + 1)});
      continue;
    }
    EXPECT_TRUE(servicos.LogTexts().empty());
    ASSERT_EQ(s.desenhos.size(), static_cast<std::size_t>(maximo));
    for (const DesenhoDaSerie& d : s.desenhos) ASSERT_EQ(d.valores.get(), s.desenhos.front().valores.get());
    const vcl::TStrings ultima = s.desenhos[static_cast<std::size_t>(maximo) - 2].Parametros();
    EXPECT_EQ(ultima.Values("cfg_desenho"), std::to_string(maximo - 1) + " / " + std::to_string(maximo));
    EXPECT_EQ(ultima.Values(std::to_string(maximo - 2) + "nome"),
              (c.comArquivo ? "T" : "TERÇA") + std::to_string(maximo - 1));
  }
}

TEST(SerieDeTercas, FromAnInputFileByPanel) {
  const fs::path arquivo = fs::path(PELVARN_TEST_OUTPUT_DIR) / "tercas-entrada.ini";
  std::ofstream(arquivo) << "[cfg]\nTemCobertura1=1\nTemCobertura2=1\nTemLateral1=1\nTemOitao1=1\n"
                            "ger_comprimento=30000\nger_largura=10000\nger_interPilares=2\nger_interPilar0=5\n"
                            "ger_interPilar1=5\nger_h1=6000\n"
                            "[Cobertura1]\ncfg_count=2\n0tipo=T\n1tipo=T\nger_TipoDeTerca=1\n"
                            "[Cobertura2]\ncfg_count=1\n0tipo=T\nger_TipoDeTerca=1\n"
                            "[Lateral1]\ncfg_count=3\n0tipo=T\n1tipo=T\n2tipo=L\nger_TipoDeTerca=8\n"
                            "[Oitao1]\ncfg_count=1\n0tipo=T\nger_TipoDeTerca=8\n";
  struct Caso {
    int numeracao;
    std::vector<std::string> titulos;
  };
  const Caso casos[] = {
      {kNumeracaoPorPainel,
       {"TC1", "TC2", "TC3", "VISTA SUPERIOR", "TL1", "TL2", "LL1", "FECHAMENTO LATERAL1", "TO1", "OITÃO1"}},
      {kNumeracaoGlobal, {"T1", "T2", "T3", "VISTA SUPERIOR", "T4", "T5", "L1", "FECHAMENTO LATERAL1", "T6", "OITÃO1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numeracao);
    vcl::TStrings p = {"caminho=" + arquivo.string()};
    const SerieDeTercas s = PlanejaSerieDeTercas(p, c.numeracao);
    EXPECT_EQ(Titulos(s), c.titulos);
    EXPECT_EQ(s.submenus, (std::vector<std::string>{"Cobertura", "Lateral 1", "Oitao 1"}));
    EXPECT_EQ(s.total, 10);
    ASSERT_EQ(s.desenhos.size(), 10u);
    // The one top view is drawn with the second slope, given the first slope's values.
    const DesenhoDaSerie& vista = s.desenhos[3];
    EXPECT_EQ(vista.indice, -1);
    EXPECT_EQ(vista.submenu, "Cobertura");
    EXPECT_EQ(vista.Parametros().Values("det_vs"), "2");
    EXPECT_EQ(vista.valoresAgua1.Values("det_vs"), "1");
    EXPECT_EQ(vista.valoresAgua1.Values("cfg_count"), "2");
    EXPECT_EQ(s.desenhos[0].Parametros().Values("det_multiplos"), "1");
    EXPECT_EQ(s.desenhos[0].Parametros().Values("ger_h1"), "6000");  // from "cfg"
    EXPECT_EQ(s.desenhos[0].Parametros().Values("cfg_desenho"), "1 / 10");
    EXPECT_EQ(s.desenhos[7].indice, -2);
    EXPECT_EQ(s.desenhos[7].Parametros().Values("-2nome"), "FECHAMENTO LATERAL1");
    // The gable turns the building: its bays are the columns, its width the building's length.
    const vcl::TStrings oitao = s.desenhos[8].Parametros();
    EXPECT_EQ(oitao.Values("ger_interporticos"), "2");
    EXPECT_EQ(oitao.Values("ger_interp1"), "5");
    EXPECT_EQ(oitao.Values("ger_largura"), "30000");
    EXPECT_EQ(oitao.Values("ger_comprimento"), "10000");
  }
  vcl::TStrings semArquivo = {"caminho=" + (fs::path(PELVARN_TEST_OUTPUT_DIR) / "nao-existe.ini").string()};
  EXPECT_TRUE(PlanejaSerieDeTercas(semArquivo, kNumeracaoGlobal).desenhos.empty());
}

}  // namespace
}  // namespace pelvarn
