// Printing the window's drawings: the page frame and title block around a drawing that is not an
// A4 sheet, a sheet on the whole page, a page range, arcs, and a PDF made by the Qt printer path.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/vcl/ScriptedServices.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/viewer/Blocos.h"
#include "vuzarod/viewer/Impressao.h"
#include "vuzarod/viewer/Miniaturas.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/Renderizadores.h"

namespace pelvarn::vuzarod {
namespace {

namespace fs = std::filesystem;
constexpr double kPpp = 100.0;                     // pixels per inch of the test pages
constexpr double kPxPorMm = kPpp / 25.4;

// Landscape A4 pages as images (or pages of another printable size, in millimetres), white, one
// after the other.
class PaginasDeTeste : public IImpressora {
 public:
  explicit PaginasDeTeste(double larguraMm = 297, double alturaMm = 210) : larguraMm_(larguraMm), alturaMm_(alturaMm) {
    Nova();
  }
  int LarguraPx() const override { return pagina_.width(); }
  int AlturaPx() const override { return pagina_.height(); }
  double PixelsPorPolegada() const override { return kPpp; }
  vxRenderer& Canvas() override { return *renderizador_; }
  void NovaPagina() override {
    Fecha();
    Nova();
  }
  std::vector<QImage>& Paginas() {
    Fecha();
    return paginas_;
  }

 private:
  void Nova() {
    pagina_ = QImage(static_cast<int>(larguraMm_ * kPxPorMm), static_cast<int>(alturaMm_ * kPxPorMm),
                     QImage::Format_RGB32);
    pagina_.fill(Qt::white);
    pintor_ = std::make_unique<QPainter>(&pagina_);
    renderizador_ = std::make_unique<RenderizadorQPainter>(*pintor_, fontes_);
    aberta_ = true;
  }
  void Fecha() {
    if (!aberta_) return;
    renderizador_.reset();
    pintor_.reset();
    paginas_.push_back(pagina_);
    aberta_ = false;
  }
  double larguraMm_, alturaMm_;
  CCvCadFont fontes_[2];
  QImage pagina_;
  std::unique_ptr<QPainter> pintor_;
  std::unique_ptr<RenderizadorQPainter> renderizador_;
  std::vector<QImage> paginas_;
  bool aberta_ = false;
};

int Tinta(const QImage& p, double x1mm, double y1mm, double x2mm, double y2mm) {
  // Non-white pixels in the box, millimetres from the page's lower left corner.
  int n = 0;
  for (int y = static_cast<int>(p.height() - y2mm * kPxPorMm); y <= p.height() - y1mm * kPxPorMm; ++y) {
    for (int x = static_cast<int>(x1mm * kPxPorMm); x <= x2mm * kPxPorMm; ++x) {
      if (x >= 0 && y >= 0 && x < p.width() && y < p.height() && p.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    }
  }
  return n;
}

// How far the ink inside the box (millimetres from the page's lower left corner; the whole page
// when none) stands from each edge of the page, in millimetres; -1 where there is none.
struct Margens {
  double esquerda = -1, direita = -1, base = -1, topo = -1;
};
Margens MargensDaTinta(const QImage& p, double x1mm = 0, double y1mm = 0, double x2mm = 1e9, double y2mm = 1e9) {
  int x0 = p.width(), x1 = -1, y0 = p.height(), y1 = -1;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const double xmm = x / kPxPorMm, ymm = (p.height() - 1 - y) / kPxPorMm;
      if (xmm < x1mm || xmm > x2mm || ymm < y1mm || ymm > y2mm || p.pixel(x, y) == qRgb(255, 255, 255)) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return {x0 / kPxPorMm, (p.width() - 1 - x1) / kPxPorMm, (p.height() - 1 - y1) / kPxPorMm, y0 / kPxPorMm};
}

class ImpressaoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-impressao-config").c_str(), 1);
    static int argc = 1;
    static char nome[] = "vuzarod_print_tests";
    static char* argv[] = {nome, nullptr};
    if (QGuiApplication::instance() == nullptr) new QGuiApplication(argc, argv);
  }
  ImpressaoTest() {
    DefineModoVuzarodmento(kModoKXN);
    janela.Modo = kModoKXN;
  }
  // A new drawing with what `desenha` adds.
  void Desenho(const std::function<void(CCvDXFEditor&)>& desenha) {
    janela.Novo();
    desenha(*janela.ModeloAtual);
    janela.ModeloAtual->Model()->UpdateExtents();
  }
  vcl::ScriptedServices servicos;
  TfrmVuzarod janela;
};

TEST_F(ImpressaoTest, AWideDrawingGetsTheFrameAndTheTitleBlock) {
  Desenho([](CCvDXFEditor& d) { d.AddRectangle(0, 0, 1200, 600, 1); });
  PaginasDeTeste paginas;
  ASSERT_TRUE(janela.Imprime(paginas, 1, 1));
  ASSERT_EQ(paginas.Paginas().size(), 1u);
  const QImage& p = paginas.Paginas()[0];
  p.save((fs::path(PELVARN_TEST_OUTPUT_DIR) / "screens" / "vuzarod-impresso-largo.png").c_str());
  EXPECT_GT(Tinta(p, 6.5, 90, 7.5, 110), 0) << "the frame's left line at the 7 mm margin";
  EXPECT_GT(Tinta(p, 297 - 7 - 133, 7, 297 - 7, 37), 200) << "the title block in the lower right corner";
  // 1200 x 600 in the area 237 x 130 mm the frame leaves (x from 30, y from 50): as wide as the
  // area, 118.5 mm high and centred in its height, from y = 55.75 mm.
  EXPECT_GT(Tinta(p, 29, 60, 31.5, 110), 0) << "the drawing starts at the left of its area";
  EXPECT_GT(Tinta(p, 80, 55, 120, 56.5), 0) << "the drawing's bottom line, centred in the area's height";
  EXPECT_EQ(Tinta(p, 80, 49, 120, 51), 0) << "nothing at the foot of the area";
}

// The printed page stands centred: the page's ink (the frame) as far from the left edge as from
// the right and from the bottom as from the top, and the drawing centred in what the frame
// leaves it; an A4 sheet of its own on a printable area of another shape is centred on it.
TEST_F(ImpressaoTest, ThePrintedPageIsCentred) {
  struct Caso {
    const char* nome;
    double larguraDoDesenho, alturaDoDesenho;
    double larguraDaPagina, alturaDaPagina;  // mm, the printable area
    bool comMoldura;
  };
  constexpr double kTolerancia = 0.5;  // mm
  const Caso casos[] = {
      {"a wide drawing", 1200, 600, 297, 210, true},
      {"a tall drawing", 400, 1200, 297, 210, true},
      {"an A4 sheet on a lower printable area", 297, 210, 285, 205, false},
      {"an A4 sheet on a wider printable area", 297, 210, 290, 200, false},
  };
  for (const Caso& c : casos) {
    Desenho([&](CCvDXFEditor& d) { d.AddRectangle(0, 0, c.larguraDoDesenho, c.alturaDoDesenho, 1); });
    PaginasDeTeste paginas(c.larguraDaPagina, c.alturaDaPagina);
    ASSERT_TRUE(janela.Imprime(paginas, janela.DesenhoAtual + 1, janela.DesenhoAtual + 1)) << c.nome;
    const QImage& p = paginas.Paginas().back();
    const Margens pagina = MargensDaTinta(p);
    ASSERT_GE(pagina.esquerda, 0) << c.nome << ": nothing printed";
    EXPECT_NEAR(pagina.esquerda, pagina.direita, kTolerancia) << c.nome << ": the page's left and right margins";
    EXPECT_NEAR(pagina.base, pagina.topo, kTolerancia) << c.nome << ": the page's bottom and top margins";
    if (c.comMoldura) {
      EXPECT_NEAR(pagina.esquerda, 7, kTolerancia) << c.nome << ": the frame at the margin";
      EXPECT_NEAR(pagina.topo, 7, kTolerancia) << c.nome << ": the frame at the margin";
      // The area the frame leaves: x from 30 to W - 30, y from 50 to H - 30 mm; the drawing's ink
      // is what stands in it (read 1 mm beyond it, where neither the frame nor the title block is).
      const Margens desenho = MargensDaTinta(p, 29, 49, c.larguraDaPagina - 29, c.alturaDaPagina - 29);
      EXPECT_NEAR(desenho.esquerda - 30, desenho.direita - 30, kTolerancia) << c.nome << ": across its area";
      EXPECT_NEAR(desenho.base - 50, desenho.topo - 30, kTolerancia) << c.nome << ": up its area";
    }
  }
}

TEST_F(ImpressaoTest, AnA4SheetFillsThePageWithoutTheFrame) {
  Desenho([](CCvDXFEditor& d) {
    d.AddRectangle(0, 0, 297, 210, 1);
    d.AddRectangle(5, 5, 292, 184.7, 5);
  });
  PaginasDeTeste paginas;
  ASSERT_TRUE(janela.Imprime(paginas, 1, 1));
  const QImage& p = paginas.Paginas()[0];
  EXPECT_GT(Tinta(p, 4.5, 90, 5.5, 110), 0) << "the sheet's own frame at 5 mm";
  EXPECT_EQ(Tinta(p, 6.6, 90, 7.4, 110), 0) << "no page frame at 7 mm";
  EXPECT_EQ(Tinta(p, 200, 15, 230, 30), 0) << "no title block";
}

TEST_F(ImpressaoTest, APageRangeShowsEachDrawingAndReturnsToTheShownOne) {
  for (int i = 0; i < 3; ++i) Desenho([i](CCvDXFEditor& d) { d.AddLine(0, 0, 100.0 * (i + 1), 50, 1, "BYLAYER"); });
  janela.MostraDesenho(0);
  PaginasDeTeste paginas;
  ASSERT_TRUE(janela.Imprime(paginas, 2, 3));
  EXPECT_EQ(paginas.Paginas().size(), 2u);
  EXPECT_EQ(janela.DesenhoAtual, 0);
  EXPECT_FALSE(janela.Ocupado);
}

TEST_F(ImpressaoTest, AnArcFrom350To10PrintsTwentyDegrees) {
  int inicio = 0, extensao = 0;
  AnguloDoArco(0, 200, 200, 0, 198, 117, 198, 83, inicio, extensao);  // y grows downwards
  EXPECT_NEAR(extensao / 16.0, 20.0, 1.5);
  Desenho([](CCvDXFEditor& d) {
    d.AddRectangle(0, 0, 297, 210, 1);
    d.AddArc(148.5, 105, 0, 80, 350, 10, 1);
  });
  PaginasDeTeste paginas;
  ASSERT_TRUE(janela.Imprime(paginas, 1, 1));
  const QImage& p = paginas.Paginas()[0];
  EXPECT_GT(Tinta(p, 148.5 + 79, 104, 148.5 + 81, 106), 0) << "the arc crosses 0 degrees";
  EXPECT_EQ(Tinta(p, 148.5 - 81, 104, 148.5 - 79, 106), 0) << "nothing at 180 degrees";
  EXPECT_EQ(Tinta(p, 147.5, 105 + 79, 149.5, 105 + 81), 0) << "nothing at 90 degrees";
}

TEST_F(ImpressaoTest, TheQtPrinterPathWritesOneLandscapePageWithItsTexts) {
  Desenho([](CCvDXFEditor& d) {
    d.AddRectangle(0, 0, 1200, 600, 1);
    d.AddText(100, 300, "PLACA DE BASE", 40, 1.0, 0, 0, "STANDARD", 1, 0.0);
  });
  const fs::path pdf = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-impresso.pdf";
  {
    QPdfWriter escritor(QString::fromStdString(pdf.string()));
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageOrientation(QPageLayout::Landscape);
    escritor.setResolution(150);
    ImpressoraQt impressora(escritor, janela.Fontes);
    ASSERT_TRUE(janela.Imprime(impressora, 1, 1));
  }
  std::ifstream f(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << f.rdbuf();
  const std::string texto = bytes.str();
  const std::regex pagina("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(texto.begin(), texto.end(), pagina), std::sregex_iterator()), 1);
  std::smatch caixa;
  ASSERT_TRUE(std::regex_search(texto, caixa, std::regex("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")));
  EXPECT_GT(std::stod(caixa[1]), std::stod(caixa[2])) << "landscape";
  // The stroked text is also on the page as text, where a reader of the PDF finds it.
  std::string lido;
  if (FILE* leitor = popen(("pdftotext '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
    char bloco[4096];
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, leitor)) > 0;) lido.append(bloco, n);
    pclose(leitor);
  }
  EXPECT_NE(lido.find("PLACA DE BASE"), std::string::npos) << lido;
}

// The wait panel advances while the job prints, and the view repaints it at once, drawing the
// model under the model's lock: the lock is free at every step (a job that held it there hung).
TEST_F(ImpressaoTest, TheWaitPanelFindsTheModelFreeAtEveryPage) {
  struct VistaQueDesenha : IVistaDaJanela {
    TfrmVuzarod* janela = nullptr;
    int passos = 0, bloqueados = 0;
    void Posta(std::function<void()>) override {}
    void Redesenha() override {}
    void Atualiza() override {}
    void MostraAguarde() override {
      ++passos;
      std::unique_lock trava(janela->MutexDoModelo(), std::try_to_lock);
      if (!trava.owns_lock()) ++bloqueados;
    }
  } vista;
  vista.janela = &janela;
  for (int i = 0; i < 2; ++i) Desenho([i](CCvDXFEditor& d) { d.AddLine(0, 0, 100.0 * (i + 1), 50, 1, "BYLAYER"); });
  janela.DefineVista(&vista);
  PaginasDeTeste paginas;
  EXPECT_TRUE(janela.Imprime(paginas, 1, 2));
  janela.DefineVista(nullptr);
  EXPECT_GE(vista.passos, 3) << "shown, two pages, hidden";
  EXPECT_EQ(vista.bloqueados, 0);
}

// The block library: a folder with Viga.dxf gives the thumbnail and the item VIGA; once the DXF
// file is gone the item goes, although its thumbnail stays in the cache.
TEST_F(ImpressaoTest, BlockThumbnailsAndItems) {
  const fs::path base = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-blocos";
  fs::remove_all(base);
  const fs::path pasta = base / "Detalhes", cache = base / "cache";
  fs::create_directories(pasta);
  {
    CCvDXFBase viga;
    viga.AddRectangle(0, 0, 100, 100, 7);
    viga.AddLine(0, 0, 100, 100, 7, "BYLAYER");
    ASSERT_TRUE(viga.SaveToFile((pasta / "Viga.dxf").string()));
  }
  GeraMiniaturas(pasta, cache, true, janela.Fontes);
  const QImage miniatura(QString::fromStdString((cache / "Viga.bmp").string()));
  ASSERT_FALSE(miniatura.isNull());
  EXPECT_EQ(miniatura.width(), 128);
  EXPECT_EQ(miniatura.height(), 64);
  {
    std::ifstream bmp(cache / "Viga.bmp", std::ios::binary);
    char cabecalho[30] = {};
    bmp.read(cabecalho, sizeof cabecalho);
    EXPECT_EQ(cabecalho[28], 4) << "4 bits per pixel";
  }
  int escuros = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) escuros += qGray(miniatura.pixel(x, y)) < 128;
  }
  EXPECT_GT(escuros, 100) << "the block's lines are visible";
  EXPECT_LT(qGray(miniatura.pixel(64, 0)), 255) << "a square block fills the height";
  EXPECT_EQ(qGray(miniatura.pixel(10, 32)), 255) << "and stands centred across";
  auto itens = CarregaBlocos(pasta, cache);
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].nome, "VIGA");
  fs::remove(pasta / "Viga.dxf");
  EXPECT_TRUE(CarregaBlocos(pasta, cache).empty());
  EXPECT_TRUE(fs::exists(cache / "Viga.bmp"));
  GeraMiniaturas(pasta, cache, true, janela.Fontes);
  EXPECT_FALSE(fs::exists(cache / "Viga.bmp")) << "a folder without DXF files empties the cache";
  EXPECT_EQ(CinzaDaAmostra(9 * 255), 255);
  EXPECT_EQ(CinzaDaAmostra(0), 0);
  EXPECT_EQ(CinzaDaAmostra(8 * 255), static_cast<uint8_t>(std::pow(8.0 / 9.0, 3) * 255));
}

}  // namespace
}  // namespace pelvarn::vuzarod
