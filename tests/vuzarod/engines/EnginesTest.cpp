// The engine base: part-mark letters, the A4 sheet and the print frame, the temporary DXF file,
// and the readers of the caller's connection form.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "DxfChecker.h"
#include "FixturasDeDesenho.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/drawing/StrokeFont.h"
#include "vuzarod/engines/LeitorDoFormulario.h"
#include "vuzarod/engines/Vuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teste::PastaDeConfiguracao("engines-config");
    // 17 March 2024, noon.
    DefineRelogioDasFolhas([] { return std::chrono::system_clock::from_time_t(1710676800); });
  }
  void TearDown() override { DefineRelogioDasFolhas({}); }

  // The sheet's texts are single-line texts.
  static bool TemTexto(CVuzarodmento& e, const std::string& texto) {
    return teste::TemTextoDe<vxDbText>(e, "vxDbText", texto);
  }
};

// A count read from a list item or a parameter line is a whole number and nothing else: no
// blanks, no sign but minus, no trailing text, nothing beyond the range of an int.
TEST(InteiroDoTextoTest, OnlyAWholeNumberReads) {
  const std::pair<const char*, std::optional<int>> casos[] = {
      {"6", 6},          {"10", 10},          {"-3", -3},           {"0", 0},
      {"", std::nullopt}, {" 6", std::nullopt}, {"6 ", std::nullopt}, {"6a", std::nullopt},
      {"+6", std::nullopt}, {"seis", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(InteiroDoTexto(texto), esperado) << '"' << texto << '"';
}

TEST(LetrasDaPecaTest, BijectiveBase26) {
  const std::pair<int, const char*> casos[] = {{0, "A"},    {1, "B"},    {25, "Z"},  {26, "AA"}, {27, "AB"},
                                               {51, "AZ"},  {52, "BA"},  {675, "YZ"}, {676, "ZA"}, {701, "ZZ"},
                                               {702, "AAA"}};
  for (const auto& [n, letras] : casos) EXPECT_EQ(LetrasDaPeca(n), letras) << n;
}

TEST_F(EngineTest, SheetTitleBlockDateAndEmptyClient) {
  CVuzarodmento e;
  e.Parametros.Add("cfg_contratante=ACME");
  e.DesenhaFolha(0, 0, kFolhaMoldura | kFolhaSelo | kFolhaNotas | kFolhaLegendaDeFuros);
  EXPECT_TRUE(TemTexto(e, "17/03/2024"));
  EXPECT_TRUE(TemTexto(e, "ACME"));
  EXPECT_TRUE(TemTexto(e, "2-SISTEMA 0"));
  EXPECT_TRUE(TemTexto(e, "Gerado por Dremik 3D"));
  EXPECT_FALSE(TemTexto(e, " / ")) << "no client/work line when both are empty";
  teste::SalvaEVerifica(e, "folha.dxf");
}

// A typed value of the title block ends inside its cell, whole, whatever its length: as laid out
// where it fits, narrower (and, past that, lower) where not. Measured with the program's stroke
// font, as the sheet prints it.
TEST_F(EngineTest, TitleBlockValuesStayInsideTheirCells) {
  CCvCadFont romans;
  ASSERT_TRUE(romans.Carrega((fs::path(PELVARN_PROGRAM_DIR) / "Fonts" / "romans.cv_fonte").string()));
  float larguras[256];
  romans.Larguras(larguras);
  DefineLargurasDaFonte(kFonteRomans, larguras);
  struct Restaura {
    ~Restaura() {
      const float zeros[256] = {};
      DefineLargurasDaFonte(kFonteRomans, zeros);
    }
  } restaura;
  auto comprimento = [&](const vxDbText& t) {
    double avancos = 0;
    for (char c : TextoCp1252(t.contents)) avancos += larguras[static_cast<unsigned char>(c)];
    return avancos * t.height * t.widthFactor;
  };
  constexpr double kLinhaDoLogo = 236, kLinhaDaRevisao = 202;  // the lines that end the cells on the right
  enum class Forma { ComoDesenhado, Condensado, Rebaixado };
  struct Caso {
    std::string parametro;
    std::string texto;  // what the cell shows
    double fimDaCelula, altura, largura;  // as laid out
    Forma forma;
  };
  const std::string empresa = "COMPANHIA DE ARMAZENS GERAIS DO PLANALTO CENTRAL";
  const Caso casos[] = {
      {"cfg_cliente=ACME", "ACME / GALPAO 2", kLinhaDoLogo, 3.0, 0.85, Forma::ComoDesenhado},
      {"cfg_cliente=CONSTRUTORA PLANALTO", "CONSTRUTORA PLANALTO / GALPAO 2", kLinhaDoLogo, 3.0, 0.85,
       Forma::Condensado},
      {"cfg_cliente=" + empresa, empresa + " / GALPAO 2", kLinhaDoLogo, 3.0, 0.85, Forma::Rebaixado},
      {"cfg_contratante=ACME", "ACME", kLinhaDoLogo, 3.0, 0.85, Forma::ComoDesenhado},
      {"cfg_contratante=" + empresa, empresa, kLinhaDoLogo, 3.0, 0.85, Forma::Rebaixado},
      {"cfg_desenho=FOLHA 12 / 140", "FOLHA 12 / 140", kLinhaDaRevisao, 3.0, 0.85, Forma::Condensado},
      {"cfg_responsavel=ENG. JOAO DA SILVA PEREIRA CREA 123456 - SP", "ENG. JOAO DA SILVA PEREIRA CREA 123456 - SP",
       kLinhaDoLogo, 2.0, 0.85, Forma::ComoDesenhado},
      {"cfg_responsavel=ENG. RESPONSAVEL JOAO DA SILVA PEREIRA CREA 123456 - SP",
       "ENG. RESPONSAVEL JOAO DA SILVA PEREIRA CREA 123456 - SP", kLinhaDoLogo, 2.0, 0.85, Forma::Condensado},
  };
  for (const Caso& c : casos) {
    CVuzarodmento e;
    e.Parametros.Add(c.parametro);
    e.Parametros.Add("cfg_obra=GALPAO 2");
    e.DesenhaFolha(0, 0, kFolhaMoldura | kFolhaSelo);
    const vxDbText* valor = nullptr;
    for (vxDbText* t : teste::ObjetosDoModelo<vxDbText>(e, "vxDbText"))
      if (t->contents == c.texto) valor = t;
    ASSERT_NE(valor, nullptr) << c.texto << ": not written whole";
    const double fim = valor->insertionPoint.x + comprimento(*valor);
    EXPECT_LT(fim, c.fimDaCelula) << c.texto << ": ends at " << fim;
    switch (c.forma) {
      case Forma::ComoDesenhado:
        EXPECT_EQ(valor->height, c.altura) << c.texto;
        EXPECT_EQ(valor->widthFactor, c.largura) << c.texto;
        break;
      case Forma::Condensado:  // narrower, as high, and no narrower than the cell asks
        EXPECT_EQ(valor->height, c.altura) << c.texto;
        EXPECT_LT(valor->widthFactor, c.largura) << c.texto;
        EXPECT_GT(fim, c.fimDaCelula - 1.5) << c.texto << ": condensed more than its cell asks";
        break;
      case Forma::Rebaixado:  // condensed as far as it reads, then lower, its baseline kept
        EXPECT_EQ(valor->widthFactor, 0.5) << c.texto;
        EXPECT_LT(valor->height, c.altura) << c.texto;
        EXPECT_GT(fim, c.fimDaCelula - 1.5) << c.texto << ": lowered more than its cell asks";
        break;
    }
  }
}

TEST_F(EngineTest, BillOfMaterialsRowsAndHeight) {
  CVuzarodmento e;
  e.Indice = 3;
  e.Parametros.Add("3bom_count=2");
  e.Parametros.Add("3bom_desc0=TERCA");
  const int antes = e.Desenho->Model()->Count();
  e.DesenhaFolha(0, 0, kFolhaListaDeMaterial);
  double topo = 0;
  for (vxDbObject* o : teste::ObjetosDoModelo(e, "vxDbLine", nullptr, antes)) {
    auto* l = static_cast<vxDbLine*>(o);
    if (l->start.x == 26 && l->end.x == 26) topo = l->end.y;
  }
  EXPECT_EQ(topo, 37);
  EXPECT_TRUE(TemTexto(e, "TERCA"));
  CVuzarodmento vazio;
  const int n = vazio.Desenho->Model()->Count();
  vazio.DesenhaFolha(0, 0, kFolhaListaDeMaterial);
  EXPECT_EQ(vazio.Desenho->Model()->Count(), n);
}

// The sheet's frame, title block and notes stand on the frame's layer MOLDURA, as the print frame
// does, whatever layer the drawing used last (a purlin bar's PERFIL); the drawing keeps its layer.
TEST_F(EngineTest, TheSheetStandsOnTheFrameLayerAndTheDrawingKeepsItsOwn) {
  CVuzarodmento e;
  e.Desenho->AddLayer("PERFIL", 1, "Continuous");
  e.Desenho->SetLayer("PERFIL");
  const int antes = e.Desenho->Model()->Count();
  e.DesenhaFolha(0, 0, kFolhaMoldura | kFolhaSelo | kFolhaNotas);
  std::size_t vistos = 0;
  for (const char* classe : {"vxDbLine", "vxDbText", "vxDbPolyline"}) {
    for (vxDbObject* o : teste::ObjetosDoModelo(e, classe, nullptr, antes)) {
      EXPECT_EQ(o->layer, "MOLDURA") << classe;
      ++vistos;
    }
  }
  EXPECT_GT(vistos, 20u);
  EXPECT_EQ(e.Desenho->CurrentLayer(), "PERFIL");
}

// The print frame is the drawing frame inside the margin (7 mm, 10 mm on pages 720 mm wide or
// more, which have a border 5 mm outside it too) with the title block in it, the same margin on
// the four sides (a frame centred on the page), and nothing on the page's edge: no second, empty
// frame over the drawing's.
TEST_F(EngineTest, PrintFrameMarginsByPageWidth) {
  struct Caso {
    double larguraMm;
    int retangulos;
    double margemExterna;  // the outermost rectangle's distance from the page's edge
  };
  constexpr double kAlturaMm = 210;
  for (const Caso c : {Caso{297, 1, 7}, Caso{800, 2, 5}}) {
    CVuzarodmento e;
    e.Nome = (teste::PastaDosDesenhos() / "moldura.dxf").string();
    const double ppp = 96;
    const AreaDoDesenho a = e.DesenhaMoldura(c.larguraMm / 25.4 * ppp, kAlturaMm / 25.4 * ppp, ppp);
    int molduras = 0;
    for (vxDbObject* o : teste::ObjetosDoModelo(e, "vxDbPolyline")) molduras += o->colour == 135;
    EXPECT_EQ(molduras, c.retangulos) << c.larguraMm;
    CvxDXFExport& modelo = *e.Desenho->Model();
    modelo.UpdateExtents();
    EXPECT_NEAR(modelo.extentsMinimum.x, c.margemExterna, 1e-6) << c.larguraMm;
    EXPECT_NEAR(modelo.extentsMinimum.y, c.margemExterna, 1e-6) << c.larguraMm;
    EXPECT_NEAR(modelo.extentsMaximum.x, c.larguraMm - c.margemExterna, 1e-6) << c.larguraMm;
    EXPECT_NEAR(modelo.extentsMaximum.y, kAlturaMm - c.margemExterna, 1e-6) << c.larguraMm;
    EXPECT_NEAR(a.x2, c.larguraMm - 30, 1e-9);
    EXPECT_NEAR(a.y2, 180, 1e-9);
  }
}

TEST_F(EngineTest, SavesToItsNameOrTheTemporaryFile) {
  CVuzarodmento e;
  e.Desenho->AddLine(0, 0, 100, 50, 1, "BYLAYER");
  teste::SalvaEVerifica(e, "temp");  // "temp" in lower case is a path
  EXPECT_TRUE(fs::exists(e.Nome));
  CVuzarodmento t;
  ASSERT_EQ(t.Nome, "TEMP");
  ASSERT_TRUE(t.Salva());
  EXPECT_TRUE(fs::exists(CaminhoDoDxfTemporario()));
  EXPECT_EQ(fs::path(CaminhoDoDxfTemporario()).extension(), ".dxf");
}

TEST_F(EngineTest, TubeSectionsWithTheirDimensions) {
  struct Caso {
    int familia;
    std::size_t cotas, polilinhas, circulos;
  };
  for (const Caso c : {Caso{17, 2, 2, 0}, Caso{18, 1, 0, 2}, Caso{39, 0, 1, 0}}) {
    CVuzarodmento e;
    e.PerfilA->Tipo = c.familia, e.PerfilA->d = 200, e.PerfilA->bf = 100, e.PerfilA->tf = 8, e.PerfilA->tw = 6;
    const int antes = e.Desenho->Model()->Count();
    e.DesenhaSecaoTubular(*e.PerfilA, 500, 300, 1, 0);
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbAlignedDimension", nullptr, antes).size(), c.cotas) << c.familia;
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbPolyline", nullptr, antes).size(), c.polilinhas) << c.familia;
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbCircle", nullptr, antes).size(), c.circulos) << c.familia;
  }
}

TEST(LeitorDoFormularioTest, CheckedStateByClassAndName) {
  vcl::TForm form(nullptr);
  auto* radio = new vcl::TRadioButton(&form);
  radio->SetName("RadioButton1");
  radio->SetChecked(true);
  radio->SetEnabled(false);
  auto* d1 = new vcl::TCheckBox(&form);
  d1->SetName("CBX_D1");
  d1->SetChecked(true);
  d1->SetEnabled(false);
  auto* rosca = new vcl::TCheckBox(&form);
  rosca->SetName("cbx_rosca");
  rosca->SetChecked(true);
  rosca->SetEnabled(false);
  auto* ativo = new vcl::TCheckBox(&form);
  ativo->SetName("cbx_ativo");
  ativo->SetChecked(true);
  EXPECT_FALSE(GetControlChecked(&form, "RadioButton1"));
  EXPECT_FALSE(GetEnabledControlChecked(&form, "RadioButton1"));
  EXPECT_TRUE(GetControlChecked(&form, "cbx_d1"));
  EXPECT_EQ(FindControl(&form, "cbx_d1"), nullptr);
  EXPECT_EQ(FindControl(&form, "CBX_D1"), d1);
  EXPECT_FALSE(GetControlChecked(&form, "cbx_rosca"));
  EXPECT_TRUE(GetControlChecked(&form, "CBX_ATIVO"));
  EXPECT_TRUE(GetEnabledControlChecked(&form, "cbx_ativo"));
  EXPECT_FALSE(GetControlChecked(&form, "nada"));

  auto* grade = new vcl::TStringGrid(&form);
  grade->SetColCount(2);
  grade->SetRowCount(2);
  grade->SetCells(0, 0, "Gousset");
  grade->SetCells(1, 0, "A36");
  grade->SetCells(0, 1, "Gousset");
  grade->SetCells(1, 1, "A572");
  EXPECT_EQ(CVuzarodmento::LeCelulaDaGrade(grade, 0, "Gousset", 1), "A36");
  EXPECT_EQ(CVuzarodmento::LeCelulaDaGrade(grade, 0, "gousset", 1), "");
  EXPECT_EQ(CVuzarodmento::LeCelulaDaGrade(nullptr, 0, "Gousset", 1), "");
}

}  // namespace
}  // namespace pelvarn
