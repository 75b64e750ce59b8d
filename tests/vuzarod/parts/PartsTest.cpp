// The detail parts: the family table, placement, the profile member's side and section views, its
// centroid and extents, loading a profile from the profile library, the anchor bolt and the plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numbers>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "radevavu/RolledTable.h"
#include "vuzarod/drawing/CvDXF.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbHatch.h"
#include "vuzarod/drawing/Drawing.h"
#include "vuzarod/parts/DChapa.h"
#include "vuzarod/parts/DChumbador.h"
#include "vuzarod/parts/DPerfil.h"

namespace pelvarn {
namespace {

// A drawing of its own for each test, made the parts' current drawing; objects added by the part
// under test are those after `inicio`.
class PartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (std::string(PELVARN_TEST_OUTPUT_DIR) + "/parts-config").c_str(), 1);
    DesenhoCorrente = &dxf;
    inicio = dxf.Model()->Count();
  }
  void TearDown() override { DesenhoCorrente = nullptr; }

  template <typename T>
  std::vector<T*> Novos(const char* classe) {
    std::vector<T*> v;
    for (int i = inicio; i < dxf.Model()->Count(); ++i) {
      vxDbObject* o = dxf.Model()->At(i);
      if (o != nullptr && std::strcmp(o->ClassName(), classe) == 0) v.push_back(static_cast<T*>(o));
    }
    return v;
  }
  int NovosObjetos() { return dxf.Model()->Count() - inicio; }

  CCvDXF dxf;
  int inicio = 0;
};

TEST(TipoDoPerfilTest, FirstWordAgainstPrefixThenAlias) {
  struct Caso {
    const char* designacao;
    int codigo;
  };
  const Caso casos[] = {
      {"W 310 x 38.7", 39}, {"WHP 200", 39}, {"w 310 x 38.7", 0}, {"TUBO 114 x 6", 18}, {"tubo 114", 0},
      {"ZI 200", 21},       {"ZND 200", 21}, {"ZINC", 21},        {"[ 100 x 40", 0},    {"", 0},
      {"XYZ 1", 0},         {"BOX 100", 17}, {"CA 200", 14},      {"LLM 76 x 6.4", 23}, {"2LLM 1", 26},
  };
  for (const Caso& c : casos) EXPECT_EQ(TipoDoPerfil(c.designacao), c.codigo) << c.designacao;
}

TEST_F(PartsTest, PlacementMovesPointsButNotRadii) {
  CDetBase parte;
  parte.Matriz.PreTranslate(30, 40, 0);
  dxf.SetLayer("0");
  parte.Linha(0, 0, 10, 0, kCorPorCamada);
  parte.Matriz.SetIdentity();
  parte.Matriz.PreScale(-1, 1, 1);
  parte.Circulo(5, 0, 3, kCorPorCamada);
  const auto linhas = Novos<vxDbLine>("vxDbLine");
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(linhas[0]->start.x, 30);
  EXPECT_DOUBLE_EQ(linhas[0]->end.x, 40);
  EXPECT_DOUBLE_EQ(linhas[0]->end.y, 40);
  const auto circulos = Novos<vxDbCircle>("vxDbCircle");
  ASSERT_EQ(circulos.size(), 1u);
  EXPECT_DOUBLE_EQ(circulos[0]->centre.x, -5);
  EXPECT_DOUBLE_EQ(circulos[0]->radius, 3);
}

void FazW(CDPerfil& p) { p.Tipo = 39, p.d = 200, p.bf = 100, p.tf = 10, p.tw = 6; }

// A column's extents as its section view draws it: the first along the direction the section is
// drawn towards (a base plate's H), the second across it (B), the turned position exchanging them;
// the base drawings lay their stiffeners and anchors against the column from these. An I or a box
// stands d from flange to flange, two channels toe to toe their outer distance B, four angles the
// distance t between the pairs, two channels side by side their two flanges 2·bf.
TEST_F(PartsTest, ColumnExtentsAreWhatItsSectionDrawsAlongAndAcrossItsDirection) {
  struct Caso {
    const char* nome;
    int tipo;
    double d, bf, tf, tw, B, t;
    double aoLongo, atraves;  // mm
  };
  const Caso casos[] = {
      {"W", 39, 310, 165, 9.65, 5.84, 0, 0, 310, 165},
      {"BOX", 17, 300, 200, 10, 10, 0, 0, 300, 200},
      {"[]", 1, 254, 66, 11.1, 6.1, 200, 0, 200, 254},
      {"LL", 6, 102, 102, 9.53, 9.53, 204, 300, 300, 204},
      {"CA", 14, 254, 66, 11.1, 6.1, 0, 0, 132, 254},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CDPerfil p;
    p.Tipo = c.tipo, p.d = c.d, p.bf = c.bf, p.tf = c.tf, p.tw = c.tw, p.B = c.B, p.t = c.t;
    p.QuatroCantoneiras = true;
    double a = 0, b = 0;
    p.PontosExtremos(false, &a, &b);
    EXPECT_DOUBLE_EQ(a, c.aoLongo);
    EXPECT_DOUBLE_EQ(b, c.atraves);
    for (const bool girado : {false, true}) {
      SCOPED_TRACE(girado);
      p.PontosExtremos(girado, &a, &b);
      vxDbObject* antes = dxf.LastObject();
      p.Desenha(0, 0, girado ? 0 : 1, girado ? 1 : 0, 0, 0, 4, 0, nullptr);
      double x = 0, y = 0;
      ASSERT_TRUE(dxf.GetExtents(antes, nullptr, x, y, "PERFIL"));
      EXPECT_NEAR(x, a, 1e-3);
      EXPECT_NEAR(y, b, 1e-3);
    }
  }
}

TEST_F(PartsTest, WShapeSideViewLinesEndLineAndBreakMark) {
  CDPerfil p;
  FazW(p);
  p.Desenha(0, 0, 0, 1000, 1, 2, 0, 0, nullptr);
  std::vector<double> xs;
  int fim = 0;
  for (vxDbLine* l : Novos<vxDbLine>("vxDbLine")) {
    if (l->start.y == 0 && l->end.y == 1000) {
      EXPECT_EQ(l->layer, "PERFIL");
      EXPECT_DOUBLE_EQ(l->start.x, l->end.x);
      xs.push_back(l->start.x);
    } else {
      EXPECT_EQ(l->layer, "PERFIL");
      EXPECT_DOUBLE_EQ(l->start.x, -100);
      EXPECT_DOUBLE_EQ(l->end.x, 100);
      EXPECT_DOUBLE_EQ(l->start.y, 0);
      ++fim;
    }
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{-100, -90, 90, 100}));
  EXPECT_EQ(fim, 1);
  const auto quebras = Novos<vxDbPolyline>("vxDbPolyline");
  ASSERT_EQ(quebras.size(), 1u);
  EXPECT_EQ(quebras[0]->layer, "EIXO");
  const double esperado[6][2] = {{-112, 1000}, {-20, 1000}, {-4, 1030}, {4, 970}, {20, 1000}, {112, 1000}};
  ASSERT_EQ(quebras[0]->vertices.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(quebras[0]->vertices[i].x, esperado[i][0], 1e-3);
    EXPECT_NEAR(quebras[0]->vertices[i].y, esperado[i][1], 1e-3);
  }
}

TEST_F(PartsTest, MemberPlacementFollowsDirectionAndMirror) {
  struct Caso {
    double x2, y2;
    int flags;
    double xEsperado, yEsperado;
  };
  const Caso casos[] = {{0, 1000, 0, 10, 0}, {1000, 0, 0, 0, -10}, {0, 1000, 2, -10, 0}};
  for (const Caso& c : casos) {
    CDPerfil p;
  FazW(p);
    p.Desenha(0, 0, c.x2, c.y2, 0, 0, 0, c.flags, nullptr);
    double x = 0, y = 0;
    p.Posiciona(10, 0, x, y);
    EXPECT_NEAR(x, c.xEsperado, 1e-4);
    EXPECT_NEAR(y, c.yEsperado, 1e-4);
  }
}

TEST_F(PartsTest, SectionViewsByFamily) {
  CDPerfil w;
  FazW(w);
  w.Desenha(0, 0, 0, 1, 0, 0, 4, 0, nullptr);
  auto polilinhas = Novos<vxDbPolyline>("vxDbPolyline");
  ASSERT_EQ(polilinhas.size(), 1u);
  EXPECT_EQ(polilinhas[0]->vertices.size(), 17u);
  int filetes = 0;
  for (const auto& v : polilinhas[0]->vertices) filetes += std::fabs(v.bulge) > 0.4;
  EXPECT_EQ(filetes, 4);

  inicio = dxf.Model()->Count();
  CDPerfil soldado;
  FazW(soldado);
  soldado.Tipo = 40;
  soldado.Desenha(0, 0, 0, 1, 0, 0, 4, 0, nullptr);
  EXPECT_EQ(Novos<vxDbPolyline>("vxDbPolyline").size(), 3u);

  inicio = dxf.Model()->Count();
  CDPerfil tubo;
  tubo.Tipo = 18, tubo.d = 114, tubo.tw = 6;
  tubo.Desenha(0, 0, 0, 1, 0, 0, 4, 0, nullptr);
  EXPECT_EQ(Novos<vxDbCircle>("vxDbCircle").size(), 2u);
  EXPECT_EQ(Novos<vxDbPolyline>("vxDbPolyline").size(), 0u);
  const auto hachuras = Novos<vxDbHatch>("vxDbHatch");
  ASSERT_EQ(hachuras.size(), 1u);
  EXPECT_EQ(hachuras[0]->loops.size(), 2u);

  inicio = dxf.Model()->Count();
  CDPerfil cartola;
  cartola.Tipo = 16, cartola.d = 100, cartola.bf = 50, cartola.tw = 2;
  cartola.AdicionaFuro(0, 0, 10, 0, 2, 0);
  cartola.Desenha(0, 0, 0, 1, 0, 0, 4, 0, nullptr);
  EXPECT_EQ(NovosObjetos(), 0);
  cartola.Desenha(0, 0, 0, 1, 0, 0, 1, 0, nullptr);
  EXPECT_GT(NovosObjetos(), 0);

  inicio = dxf.Model()->Count();
  CDPerfil z;
  z.Tipo = 21, z.d = 200, z.bf = 75, z.tf = 70, z.tw = 20, z.B = 20, z.t = 2;
  z.Desenha(0, 0, 0, 1000, 1, 1, 0, 0, nullptr);
  z.Desenha(0, 0, 0, 1000, 1, 1, 2, 0, nullptr);
  EXPECT_EQ(NovosObjetos(), 0);
  CDPerfil semDesenho;
  semDesenho.Tipo = 38, semDesenho.d = 100;
  for (int vista = 0; vista <= 5; ++vista) semDesenho.Desenha(0, 0, 0, 1000, 1, 1, vista, 0, nullptr);
  EXPECT_EQ(NovosObjetos(), 0);
}

TEST_F(PartsTest, AxisOfDoubleAngleFollowsTheCentroidFlag) {
  CDPerfil p;
  p.Tipo = 5, p.d = 50, p.tw = 5, p.B = 10;
  p.Eixo = true;
  p.Desenha(0, 0, 0, 1000, 0, 0, 1, 0, nullptr);
  const double cg = p.CentroDeGravidade();
  bool achou = false;
  for (vxDbLine* l : Novos<vxDbLine>("vxDbLine")) {
    if (l->layer == "EIXO") achou = std::fabs(l->start.x - (cg - 25)) < 1e-3;
  }
  EXPECT_TRUE(achou) << "view 1 of family 5 puts the axis on the centroid even when centred";
}

TEST(CDPerfilTest, CentroidsExtentsAndCompletion) {
  CDPerfil canal;
  canal.Tipo = 33, canal.d = 152.4, canal.bf = 48.8, canal.tf = 8.7, canal.tw = 5.08;
  EXPECT_NEAR(canal.CentroDeGravidade(), 13.0, 1e-9);
  canal.bf = 48.9;
  EXPECT_EQ(canal.CentroDeGravidade(), 0.0);
  CDPerfil cantoneira;
  cantoneira.Tipo = 23, cantoneira.d = 50.8;
  for (double tw : {9.5, 9.505}) {
    cantoneira.tw = tw;
    EXPECT_NEAR(cantoneira.CentroDeGravidade(), 16.2, 1e-9) << tw;
  }
  cantoneira.tw = 9.52;
  EXPECT_EQ(cantoneira.CentroDeGravidade(), 0.0);

  double a = 0, b = 0;
  CDPerfil ca;
  ca.Tipo = 14, ca.bf = 50, ca.d = 120, ca.B = 3, ca.t = 4;
  ca.CompletaDimensoes();
  EXPECT_EQ(ca.B, 0.0);
  EXPECT_EQ(ca.t, 0.0);
  EXPECT_EQ(ca.bf, 50.0);
  CDPerfil ll;
  ll.Tipo = 6, ll.B = 120, ll.t = 0.005;
  a = b = -7;
  EXPECT_THROW(ll.PontosExtremos(false, &a, &b), std::runtime_error);
  EXPECT_EQ(a, -7);
  ll.CompletaDimensoes();
  EXPECT_EQ(ll.t, 120);
  ll.t = 0.02;
  ll.CompletaDimensoes();
  EXPECT_EQ(ll.t, 0.02);

  CDPerfil copia;
  copia.Tipo = 3;
  copia.CopiaDados(nullptr);
  EXPECT_EQ(copia.Tipo, 3);
}

// The area of the outline the section view draws, worked by hand from its lines and arcs: a W is
// its flanges, its web and four root fillets of radius tf, each tf^2 (1 - pi/4); a welded PS its
// three plates; a BOX its outer outline (corners of radius 2 tw) less its hollow (corners of
// radius tw); a family drawn with no outline has none.
TEST(CDPerfilTest, AreaOfTheDrawnSection) {
  constexpr double kCanto = 1.0 - std::numbers::pi / 4.0;  // a corner's square less its quarter circle
  struct Caso {
    int tipo;
    double d, bf, tf, tw;
    double area;  // mm2
  };
  const Caso casos[] = {
      // W 310 x 32.7: 2 x 102 x 10.8 + 291.4 x 6.6 + 4 x 10.8^2 x 0.2146 = 2203.2 + 1923.24 + 100.12
      {39, 313, 102, 10.8, 6.6, 2 * 102 * 10.8 + (313 - 2 * 10.8) * 6.6 + 4 * 10.8 * 10.8 * kCanto},
      // PS 450 x 60: 2 x 180 x 12 + 426 x 8 = 7728
      {40, 450, 180, 12, 8, 7728.0},
      // BOX 200 x 100 x 5: (20000 - 4 x 10^2 x 0.2146) - (90 x 190 - 4 x 5^2 x 0.2146) = 2835.62
      {17, 200, 100, 0, 5, (200 * 100 - 4 * 100 * kCanto) - (90 * 190 - 4 * 25 * kCanto)},
      {44, 450, 180, 12, 8, 0.0},  // CVS: no outline
  };
  for (const Caso& c : casos) {
    CDPerfil p;
    p.Tipo = c.tipo, p.d = c.d, p.bf = c.bf, p.tf = c.tf, p.tw = c.tw;
    EXPECT_NEAR(p.AreaDaSecao(), c.area, 1e-6) << c.tipo;
  }
}

// The profile library of the program folder fills the member from its table.
TEST(CDPerfilTest, LoadsAProfileFromTheProfileLibrary) {
  DefinePastaDoModulo(PELVARN_PROGRAM_DIR);
  const radevavu::RolledRow* linha = nullptr;
  for (const radevavu::RolledRow& r : radevavu::RolledRows()) {
    if (std::string(r.designation) == "W 310 x 38.7") linha = &r;
  }
  if (!radevavu::RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  ASSERT_NE(linha, nullptr);
  CDPerfil p;
  ASSERT_TRUE(p.CarregaPerfil("W 310 x 38.7"));
  EXPECT_EQ(p.Tipo, 39);
  EXPECT_FLOAT_EQ(static_cast<float>(p.d), linha->dims[0]);
  EXPECT_FLOAT_EQ(static_cast<float>(p.bf), linha->dims[1]);
  EXPECT_FLOAT_EQ(static_cast<float>(p.tf), linha->dims[2]);
  EXPECT_FLOAT_EQ(static_cast<float>(p.tw), linha->dims[3]);
  EXPECT_EQ(p.Corte, -1.0);

  CDPerfil desconhecido;
  FazW(desconhecido);
  EXPECT_TRUE(desconhecido.CarregaPerfil("W 999 x 1"));
  EXPECT_EQ(desconhecido.Tipo, 0);
  EXPECT_EQ(desconhecido.d, 0.0);
  EXPECT_EQ(desconhecido.tw, 0.0);

  DefinePastaDoModulo("/nonexistent-folder");
  CDPerfil semBiblioteca;
  FazW(semBiblioteca);
  EXPECT_FALSE(semBiblioteca.CarregaPerfil("W 310 x 38.7"));
  EXPECT_EQ(semBiblioteca.Tipo, 0);
  DefinePastaDoModulo(PELVARN_PROGRAM_DIR);
}

TEST_F(PartsTest, AnchorBoltOutlinesAndAxis) {
  struct Caso {
    int tipo, vista;
    bool eixoLongo;
    double xMin, xMax, yMin, yMax, eixoTopo, eixoFundo;
  };
  const Caso casos[] = {
      {1, 1, false, -12.5, 12.5, -600, 200, 225, -625},
      {1, 1, true, -12.5, 12.5, -600, 200, 375, -675},
      {0, 1, false, -12.5, 137.5, -600, 200, 225, -525},
      {0, 3, false, -137.5, 12.5, -600, 200, 225, -525},
  };
  for (const Caso& c : casos) {
    inicio = dxf.Model()->Count();
    CDChumbador b;
    b.Tipo = c.tipo, b.Diametro = 25, b.Ancoragem = 600;
    b.ComprimentoPadrao();
    EXPECT_EQ(b.Projecao, 200);
    b.Desenha(0, 0, c.vista, c.eixoLongo, 1, 0);
    const auto pl = Novos<vxDbPolyline>("vxDbPolyline");
    ASSERT_EQ(pl.size(), 2u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& v : pl[0]->vertices) {
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    EXPECT_EQ(pl[0]->layer, "PERFIL");
    EXPECT_DOUBLE_EQ(x0, c.xMin);
    EXPECT_DOUBLE_EQ(x1, c.xMax);
    EXPECT_DOUBLE_EQ(y1, c.yMax);
    if (c.tipo == 1) {
      EXPECT_DOUBLE_EQ(y0, c.yMin);
    }
    EXPECT_EQ(pl[1]->layer, "EIXO");
    EXPECT_DOUBLE_EQ(pl[1]->vertices.front().y, c.eixoTopo);
    if (c.tipo == 1) {
      EXPECT_DOUBLE_EQ(pl[1]->vertices.back().y, c.eixoFundo);
    }
  }
  inicio = dxf.Model()->Count();
  CDChumbador b;
  b.Tipo = 1, b.Diametro = 25;
  b.Desenha(0, 0, 4, false, 1, 0);
  EXPECT_EQ(NovosObjetos(), 0);
}

TEST_F(PartsTest, PlateHolesInsideOnlyAndSortedPositions) {
  CDChapa c;
  c.Largura = 200, c.Altura = 100;
  c.SetEspessura(16);
  c.AdicionaFurosEspelhadosXY(90, 40, 22, 0);
  EXPECT_EQ(c.Furos.size(), 4u);
  c.AdicionaFurosEspelhadosXY(110, 40, 22, 0);
  EXPECT_EQ(c.Furos.size(), 4u);
  c.AdicionaFuro(100, 0, 22, 40);
  ASSERT_EQ(c.Furos.size(), 5u) << "a hole on the border is accepted";
  EXPECT_EQ(c.Furos[0]->ProfInicio, 16);
  EXPECT_EQ(c.Furos[0]->ProfFim, 0);
  EXPECT_EQ(c.Furos[4]->ProfInicio, 8);
  EXPECT_EQ(c.Furos[4]->ProfFim, 48);
  c.AdicionaFuro(100.0001, 0, 22, 0);
  EXPECT_EQ(c.Furos.size(), 5u);

  CDChapa p;
  p.Largura = 400, p.Altura = 400;
  for (double y : {-50.0, -50.005, 0.0, 50.0}) p.AdicionaFuro(0, y, 22, 0);
  EXPECT_EQ(p.PosicoesDosFuros(22), (std::vector<double>{-50.005, 0, 50})) << "the first of two close values stays";
  EXPECT_EQ(p.PosicoesDosFuros(30), (std::vector<double>{CDChapa::kNenhumFuro}));

  CDChapa poligono;
  poligono.DefineNumVertices(3);
  poligono.Vertices[1].x = 120.7;
  poligono.Vertices[2].x = -3.2;
  EXPECT_EQ(poligono.LarguraNaPosicao(0, 6), 120);

  CDChapa cantos;
  cantos.Largura = 200, cantos.Altura = 100;
  cantos.AdicionaFurosEspelhadosXY(100, 50, 10, 0);
  cantos.DesenhaContorno(0, 0, 4);
  EXPECT_EQ(NovosObjetos(), 0);
  c.DesenhaContorno(0, 0, 4);
  EXPECT_GT(Novos<vxDbLine>("vxDbLine").size(), 0u);

  inicio = dxf.Model()->Count();
  c.Desenha(0, 0, 4, 4, 1, 0);
  EXPECT_EQ(Novos<vxDbCircle>("vxDbCircle").size(), 0u) << "flag 4 leaves the holes out";
  c.Desenha(0, 0, 5, 0, 1, 0);
  EXPECT_EQ(NovosObjetos(), 1);
  CDChapa disco;
  disco.Tipo = 5, disco.Largura = 80;
  disco.CompletaDimensoes();
  EXPECT_EQ(disco.Altura, 80);
}

TEST_F(PartsTest, ChildPlatesRepeatAtTheirPositions) {
  CDChapa pai;
  pai.Largura = 400, pai.Altura = 300;
  auto filha = std::make_unique<CDChapa>();
  filha->Tipo = 2;
  filha->NumPosicoes = 2;
  filha->Posicoes = {80, 160, 0, 0, 0};
  filha->SetEspessura(10);
  filha->DefineNumVertices(3);
  filha->Vertices[1] = {50, 0, 0};
  filha->Vertices[2] = {0, 50, 0};
  pai.Filhas.push_back(std::move(filha));
  pai.Desenha(0, 0, 4, 1, 1, 0);
  // The parent's rectangle, then each position twice, each child drawn edge-on as two rectangles.
  EXPECT_EQ(Novos<vxDbPolyline>("vxDbPolyline").size(), 1u + 4u * 2u);
}

// The dimension chains of a plate in layout 0: the hole heights at the left border and the hole
// widths along the top, both with the borders (flag bit 1), then the overall sizes one step out.
TEST_F(PartsTest, PlateDimensionChainsInLayoutZero) {
  CDChapa c;
  c.Largura = 300, c.Altura = 200;
  c.SetEspessura(16);
  c.AdicionaFurosEspelhadosXY(100, 50, 22, 0);
  c.DesenhaVistas(0, 0, 0, 255);
  std::vector<double> medidas;
  for (vxDbAlignedDimension* d : Novos<vxDbAlignedDimension>("vxDbAlignedDimension")) {
    // The measured points (codes 13 and 14) lie on one vertical or one horizontal line here.
    medidas.push_back(std::max(std::fabs(d->points[4].x - d->points[3].x), std::fabs(d->points[4].y - d->points[3].y)));
  }
  std::sort(medidas.begin(), medidas.end());
  // Heights: 50, 100, 50; widths: 50, 200, 50; overall: 200 and 300.
  EXPECT_EQ(medidas, (std::vector<double>{50, 50, 50, 50, 100, 200, 200, 300}));
  // The overall height stands at E + C left of the plate: one step beyond the hole chain.
  const double E = dxf.config.dCotaElem, C = dxf.config.dCotaCota;
  auto afastamentoDaAltura = [](const std::vector<vxDbAlignedDimension*>& cotas) {
    for (const vxDbAlignedDimension* d : cotas)
      if (std::fabs(std::fabs(d->points[4].y - d->points[3].y) - 200) < 1e-9) return -150 - d->points[0].x;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(afastamentoDaAltura(Novos<vxDbAlignedDimension>("vxDbAlignedDimension")), E + C);

  // A plate without holes (a welded cleat, a gusset, a stiffener) still shows its size, at E.
  inicio = dxf.Model()->Count();
  CDChapa semFuros;
  semFuros.Largura = 300, semFuros.Altura = 200;
  semFuros.DesenhaVistas(0, 0, 0, 255);
  const auto cotas = Novos<vxDbAlignedDimension>("vxDbAlignedDimension");
  ASSERT_EQ(cotas.size(), 2u) << "the overall height and width, no chain";
  EXPECT_DOUBLE_EQ(afastamentoDaAltura(cotas), E);
}

// A hole off its plate is not drawn (a shop drills what the sheet shows), and the drawing says
// which plate and which hole.
TEST_F(PartsTest, HoleOffThePlateIsLeftOutAndNoted) {
  CDChapa c;
  c.Largura = 165, c.Altura = 470;
  c.SetEspessura(16);
  c.AdicionaFurosEspelhadosXY(42.92, 105.35, 22, 0);
  c.AdicionaFurosEspelhadosY(0, 195, 22, 0);
  c.AdicionaFurosEspelhadosXY(85.84, 195, 22, 0);
  EXPECT_EQ(c.Furos.size(), 6u);
  ASSERT_EQ(dxf.omissionNotes.size(), 4u);
  EXPECT_EQ(dxf.omissionNotes[0],
            "Chapa 165 x 470 x 16: furo \xC3\x98" "22 em (85.84; 195) fora da chapa, n\xC3\xA3o desenhado.");
  EXPECT_NE(dxf.omissionNotes[3].find("(-85.84; -195)"), std::string::npos);
}

// The truss node's gusset, 260 x 200 x 16, given the holes; the number of holes it holds.
std::size_t Gousset260x200(std::initializer_list<std::array<double, 3>> furos) {
  CDChapa gousset;
  gousset.Largura = 260, gousset.Altura = 200;
  gousset.SetEspessura(16);
  for (const auto& [x, y, d] : furos) gousset.AdicionaFuro(x, y, d, 0);
  return gousset.Furos.size();
}

// A hole whose centre lies on the plate is drawn; when its circle runs over the border of a
// rectangle or a disc the drawing says so too. The bolted truss gusset of 260 x 200 whose
// diagonal's last hole (18 mm) stands 1.41 mm above the lower border is such a case.
TEST_F(PartsTest, HoleOverTheBorderIsDrawnAndNoted) {
  struct Caso {
    const char* nome;
    int tipo;
    double x, y, diametro;
    bool nota;
  };
  const Caso casos[] = {
      {"gousset: o furo da diagonal a 1.41 da borda", 0, -58.59, -98.59, 18, true},
      {"rente a borda lateral", 0, 121, 0, 18, false},  // 121 + 9 = 130 = 260 / 2
      {"alem da borda lateral", 0, 121.1, 0, 18, true},
      {"centro sobre a borda", 0, 0, 100, 18, true},
      {"disco: dentro", 5, 150, 0, 22, false},  // 150 + 11 < 200
      {"disco: pela borda", 5, 141.42, 141.42, 22, true},
      {"poligono: o contorno nao e a largura por a altura", 1, 129, 0, 18, false},
  };
  for (const Caso& c : casos) {
    dxf.omissionNotes.clear();
    CDChapa chapa;
    chapa.Tipo = c.tipo;
    chapa.Largura = c.tipo == 5 ? 400 : 260, chapa.Altura = c.tipo == 5 ? 400 : 200;
    chapa.SetEspessura(16);
    chapa.AdicionaFuro(c.x, c.y, c.diametro, 0);
    EXPECT_EQ(chapa.Furos.size(), 1u) << c.nome;
    EXPECT_EQ(dxf.omissionNotes.size(), c.nota ? 1u : 0u) << c.nome;
  }
  dxf.omissionNotes.clear();
  Gousset260x200({{-58.59, -98.59, 18}});
  ASSERT_EQ(dxf.omissionNotes.size(), 1u);
  EXPECT_EQ(dxf.omissionNotes[0], "Chapa 260 x 200 x 16: furo \xC3\x98" "18 em (-58.59; -98.59) corta a borda da chapa.");
}

// A hole whose circle runs into a hole already on the plate cannot be drilled: drawn, and said. Two
// 18 mm holes of two diagonals 14.46 apart overlap (14.46 < 18); 18 apart they touch and stand; a
// 22 and an 18 mm hole 19.9 apart overlap (19.9 < (22 + 18)/2 = 20); the same hole added twice
// (a mirrored pair on the axis) is one hole.
TEST_F(PartsTest, AHoleOverAnotherIsSaid) {
  struct Caso {
    const char* nome;
    double x, y, diametro;
    bool nota;
  };
  const Caso casos[] = {
      {"14.46 apart", 7.23, -37.77, 18, true},
      {"18 apart, tangent", 10.77, -37.77, 18, false},
      {"22 beside 18, 19.9 apart", 12.67, -37.77, 22, true},
      {"the same hole twice", -7.23, -37.77, 18, false},
  };
  for (const Caso& c : casos) {
    dxf.omissionNotes.clear();
    EXPECT_EQ(Gousset260x200({{-7.23, -37.77, 18}, {c.x, c.y, c.diametro}}), 2u) << c.nome;
    ASSERT_EQ(dxf.omissionNotes.size(), c.nota ? 1u : 0u) << c.nome;
  }
  dxf.omissionNotes.clear();
  Gousset260x200({{-7.23, -37.77, 18}, {7.23, -37.77, 18}});
  ASSERT_EQ(dxf.omissionNotes.size(), 1u);
  EXPECT_EQ(dxf.omissionNotes[0],
            "Chapa 260 x 200 x 16: furo \xC3\x98" "18 em (7.23; -37.77) sobrep\xC3\xB5" "e o furo \xC3\x98" "18 em (-7.23; -37.77).");
}

}  // namespace
}  // namespace pelvarn
