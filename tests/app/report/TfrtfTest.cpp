// The report window: its writing operations, its tables and header, the pictures it takes,
// saving as RTF, printing and the print preview.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <functional>
#include <sstream>
#include <thread>

#include "app/report/EscritaDocumento.h"
#include "app/report/ImagemControle.h"
#include "platform/richdoc/RtfWriter.h"
#include "platform/richdoc/TextDump.h"
#include "platform/richdoc/VerifiedRasters.h"
#include "platform/sys/FileStamp.h"
#include "platform/vcl/Input.h"
#include "tests/app/report/RelatorioFixture.h"
#include "tests/platform/vcl/TestBitmap.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;
using richdoc::DumpText;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

class ReportTfrtf : public RelatorioTeste {
 protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    CriarJanelas();
  }
  const richdoc::Document& Doc() const { return frtf->rv->Document(); }

  // A ground picture base.bmp of 50 x 40 and an overlay linha.bmp of 10 x 10, both with print
  // rasters at `escala`.
  void EscreverBaseELinha(int escala) {
    EscreverBmpDeTeste(Saida() / "base.bmp", 50, 40);
    EscreverBmpDeTeste(Saida() / "linha.bmp", 10, 10);
    EscreverRasterDeTeste(Saida() / "base.bmp", escala);
    EscreverRasterDeTeste(Saida() / "linha.bmp", escala);
  }
};

TEST_F(ReportTfrtf, AdicionarLinhaDropsOneLeadingBlankAndKeepsStyles) {
  struct Caso {
    std::string texto;
    int estiloTexto;
    int estiloParagrafo;
    std::string esperado;
  };
  const Caso casos[] = {
      {" texto", 0, 0, "p0 {0:texto}\n"},
      {"  dois brancos", 0, 4, "p4 {0: dois brancos}\n"},
      {"", 0, 0, "p0 {0:}\n"},
      {"sem branco", 5, 3, "p3 {5:sem branco}\n"},
      {" ", 2, 0, "p0 {2:}\n"},
  };
  for (const Caso& c : casos) {
    frtf->rv->Clear();
    frtf->AdicionarLinha(c.texto, c.estiloTexto, c.estiloParagrafo, false);
    EXPECT_EQ(DumpComEstilos(Doc()), c.esperado) << "'" << c.texto << "'";
  }
}

TEST_F(ReportTfrtf, BoxedLineIsABoxedOneCellTableInTextStyleOne) {
  frtf->AdicionarLinha(" 2.Verificação da altura da tala", 2, 0, true);
  ASSERT_EQ(Doc().Blocks().size(), 1u);
  const auto* tabela = std::get_if<richdoc::Table>(&Doc().Blocks()[0]);
  ASSERT_NE(tabela, nullptr);
  EXPECT_EQ(tabela->RowCount(), 1);
  EXPECT_EQ(tabela->ColumnCount(), 1);
  EXPECT_EQ(tabela->bestWidth, 600);
  EXPECT_EQ(tabela->cellSpacing, 2);
  EXPECT_EQ(tabela->cellBorderColor, kCorCaixaRgb);
  const richdoc::TableCell& celula = tabela->Cell(0, 0);
  EXPECT_EQ(celula.color, kCorCaixaRgb);
  EXPECT_EQ(celula.bestWidth, 140);
  EXPECT_EQ(DumpComEstilos(Doc()), "[row] | p0 {1:  2.Verificação da altura da tala}\n");
  // A style-2 boxed heading is still the pending section title (without the dropped blank).
  EXPECT_EQ(frtf->tituloSecao, "2.Verificação da altura da tala");
  EXPECT_FALSE(frtf->TabelaAtual().has_value());
}

TEST_F(ReportTfrtf, StyleTwoHeadingsSetTheSectionTitleOrTheSubTitle) {
  struct Caso {
    int nivel2;
    std::string texto;
    int estilo;
    std::string tituloAntes, subAntes;
    std::string tituloDepois, subDepois;
  };
  const Caso casos[] = {
      {0, "3.Verificação dos Parafusos", 2, "velho", "sub velho", "3.Verificação dos Parafusos", ""},
      {3, "3.3.Verificação da tração", 2, "3.Verificação dos Parafusos", "", "3.Verificação dos Parafusos",
       "3.3.Verificação da tração"},
      {0, "", 2, "titulo", "sub", "titulo", "sub"},
      {0, "texto comum", 0, "titulo", "sub", "titulo", "sub"},
      {1, "texto negrito", 8, "titulo", "sub", "titulo", "sub"},
  };
  for (const Caso& c : casos) {
    valores.DefinirInteiro(ValoresEntrada::kContadorTitulo2, c.nivel2);
    frtf->tituloSecao = c.tituloAntes;
    frtf->subTitulo = c.subAntes;
    frtf->AdicionarLinha(c.texto, c.estilo, 0, false);
    EXPECT_EQ(frtf->tituloSecao, c.tituloDepois) << c.texto;
    EXPECT_EQ(frtf->subTitulo, c.subDepois) << c.texto;
  }
}

TEST_F(ReportTfrtf, TableWithTitleRowsAndLabelValueRows) {
  frtf->IniciarTabela(4, 2, 550);
  frtf->AdicionarTituloTabela("Solicitações de cálculo");
  frtf->AdicionarLinhaTabela("Esforço normal atuante na viga(Nsd)", "12 kN ");
  frtf->AdicionarLinhaTabela("", "ignorado");  // an empty label leaves the row blank
  frtf->larguraValor = 280;
  frtf->AdicionarLinhaTabela("Esforço cortante atuante na viga(Vsd)", "30 kN ");
  EXPECT_EQ(frtf->linhaTabela, 4);
  frtf->InserirTabela();

  EXPECT_EQ(DumpComEstilos(Doc()),
            "[row] | p1 {1:  Solicitações de cálculo}\n"
            "[row] | p3 {2:  Esforço normal atuante na viga(Nsd)} | p3 {0:  12 kN }\n"
            "[row] | |\n"
            "[row] | p3 {2:  Esforço cortante atuante na viga(Vsd)} | p3 {0:  30 kN }\n");
  const auto& tabela = std::get<richdoc::Table>(Doc().Blocks()[0]);
  EXPECT_EQ(tabela.bestWidth, 550);
  EXPECT_EQ(tabela.Cell(0, 0).color, kCorCaixaRgb);
  EXPECT_EQ(tabela.Cell(0, 0).colSpan, 2);
  EXPECT_EQ(tabela.Cell(1, 1).bestWidth, 180);
  EXPECT_EQ(tabela.Cell(3, 1).bestWidth, 280);
  EXPECT_EQ(tabela.cellPadding, 3);
  // The plain look draws the outer frame and one line after the first cell of the first row.
  const richdoc::CellBorders nada{false, false, false, false};
  EXPECT_EQ(tabela.DrawnBorders(1, 0), (richdoc::CellBorders{true, false, false, false}));
  EXPECT_EQ(tabela.DrawnBorders(3, 1), (richdoc::CellBorders{false, false, true, true}));
  EXPECT_NE(tabela.DrawnBorders(2, 1), nada);
}

TEST_F(ReportTfrtf, PlainTableBordersDrawFrameAndOneLineAfterTheFirstCell) {
  frtf->IniciarTabela(3, 3, 0);
  frtf->InserirTabela();
  const auto& t = std::get<richdoc::Table>(Doc().Blocks()[0]);
  struct Caso {
    int linha, coluna;
    richdoc::CellBorders bordas;
  };
  const Caso casos[] = {
      {0, 0, {true, true, true, false}},   {0, 1, {true, true, false, false}}, {0, 2, {false, true, true, false}},
      {1, 0, {true, false, false, false}}, {1, 1, {false, false, false, false}}, {1, 2, {false, false, true, false}},
      {2, 0, {true, false, false, true}},  {2, 1, {false, false, false, true}}, {2, 2, {false, false, true, true}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(t.DrawnBorders(c.linha, c.coluna), c.bordas) << c.linha << "," << c.coluna;
  }
  EXPECT_EQ(t.bestWidth, 0);
}

TEST_F(ReportTfrtf, WritingOutsideTheTableOrWithoutOneIsAnError) {
  frtf->IniciarTabela(2, 2, 550);
  frtf->AdicionarTituloTabela("Tala");
  frtf->AdicionarLinhaTabela("Altura da tala(ht)", "200 mm");
  EXPECT_THROW(frtf->AdicionarLinhaTabela("Largura da tala(Lt)", "80 mm"), std::out_of_range);
  frtf->InserirTabela();
  EXPECT_THROW(frtf->EscreverCelula("x", 0, 0, 0, 0, 0), std::logic_error);
}

// A report nobody keeps (a host combination run for its ratio alone) takes every writing
// operation and holds none of it, its summary likewise; its headings are still remembered for the
// summary. The same writes into a kept report show.
TEST_F(ReportTfrtf, AReportNobodyKeepsHoldsNoneOfItsWritesButItsHeadings) {
  struct Caso {
    const char* nome;
    std::function<void(Tfrtf&, Tfres&)> escrever;
  };
  const Caso casos[] = {
      {"a line", [](Tfrtf& r, Tfres&) { r.AdicionarLinha("  hmáx = 30 cm", 0, 0, false); }},
      {"a boxed line", [](Tfrtf& r, Tfres&) { r.AdicionarLinha("1.DADOS DE ENTRADA", 2, 0, true); }},
      {"text and a paragraph", [](Tfrtf& r, Tfres&) {
         r.Acrescentar(" = 12 kN", 0);
         r.NovoParagrafo("", 0, 0);
       }},
      {"a table", [](Tfrtf& r, Tfres&) {
         r.IniciarTabela(2, 2, 550);
         r.EstiloTabelaCaixa();
         r.AdicionarTituloTabela("Tala");
         r.AdicionarLinhaTabela("Altura da tala(ht)", "200 mm");
         r.InserirTabela();
       }},
      {"the header", [](Tfrtf& r, Tfres&) { r.Cabecalho("Base", "Cliente", "Obra", "", "", ""); }},
      {"a summary table", [](Tfrtf&, Tfres& s) {
         s.IniciarTabela(2, 2, 550);
         s.AdicionarTituloTabela("Dados de entrada");
         s.AdicionarLinhaTabela("Perfil", "W 250 x 73");
         s.InserirTabela();
         s.AdicionarLinha("", 0, 0);
       }},
  };
  for (const bool descartado : {true, false}) {
    for (const Caso& c : casos) {
      frtf->rv->Clear();
      fres->rv->Clear();
      frtf->DefinirDescartado(descartado);
      fres->DefinirDescartado(descartado);
      c.escrever(*frtf, *fres);
      EXPECT_EQ(Doc().Blocks().empty() && fres->rv->Document().Blocks().empty(), descartado)
          << c.nome << (descartado ? ", nobody keeps it" : ", kept");
      EXPECT_FALSE(frtf->TabelaAtual().has_value()) << c.nome;
    }
  }
  frtf->DefinirDescartado(true);
  frtf->EsquecerTitulos();
  frtf->AdicionarLinha("2.Verificação da altura da tala", 2, 0, true);
  EXPECT_TRUE(Doc().Blocks().empty());
  EXPECT_EQ(frtf->ultimoTitulo, "2.Verificação da altura da tala");
  EXPECT_EQ(frtf->tituloSecao, "2.Verificação da altura da tala");
  frtf->DefinirDescartado(false);
  fres->DefinirDescartado(false);
}

TEST_F(ReportTfrtf, CabecalhoWritesNaoDefinidoForEveryEmptyText) {
  frtf->Cabecalho("", "", "", "", "Pelvarn", "logo.bmp");
  EXPECT_EQ(DumpComEstilos(Doc()),
            "p3 {17:Não Definido}\n"
            "[row] | p6 {2:  Cliente: } | p3 {0:  Não Definido}\n"
            "[row] | p6 {2:  Obra: } | p3 {0:  Não Definido}\n"
            "[row] | p6 {2:  Responsável: } | p3 {0:  Não Definido}\n");
  const auto& tabela = std::get<richdoc::Table>(Doc().Blocks()[1]);
  EXPECT_EQ(tabela.bestWidth, 600);
  EXPECT_EQ(tabela.Cell(0, 0).bestWidth, 140);
  EXPECT_EQ(tabela.cellSpacing, 2);

  frtf->rv->Clear();
  frtf->Cabecalho("Galpão", "Cliente A", "", "Eng. B", "", "");
  EXPECT_EQ(DumpText(Doc()),
            "Galpão\n  Cliente:  |   Cliente A\n  Obra:  |   Não Definido\n  Responsável:  |   Eng. B\n");
}

TEST_F(ReportTfrtf, PicturesAreFoundWithoutCaseAndTakenByTheirExtension) {
  EscreverBmpDeTeste(Saida() / "Fig5_ZUZ3.BMP", 30, 20);
  fs::create_directories(Saida() / "bmp_pasta");
  EscreverBmpDeTeste(Saida() / "bmp_pasta" / "quadro.bmp", 30, 20);
  EscreverBmpDeTeste(Saida() / "falso.bmp.txt", 30, 20);
  EscreverBmpDeTeste(Saida() / "vazio.bmp", 1, 1);
  {
    // A bitmap with width 0: only the line of four blanks.
    std::ofstream(Saida() / "largura0.bmp", std::ios::binary).write("BM", 2);
  }
  struct Caso {
    fs::path caminho;
    std::string esperado;
  };
  const Caso casos[] = {
      {Saida() / "fig5_zuz3.bmp", "p0 {0:    }\np0 {pic Fig5_ZUZ3.BMP middle}\n"},
      {Saida() / "FIG5_zuz3.bmp", "p0 {0:    }\np0 {pic Fig5_ZUZ3.BMP middle}\n"},
      // A folder holding "bmp" in its name no longer hides the bitmap in it.
      {Saida() / "bmp_pasta" / "quadro.bmp", "p0 {0:    }\np0 {pic quadro.bmp middle}\n"},
      {Saida() / "falso.bmp.txt", ""},
      {Saida() / "nao_existe.bmp", ""},
      {Saida() / "sem_extensao", ""},
  };
  for (const Caso& c : casos) {
    frtf->rv->Clear();
    frtf->AdicionarFigura(c.caminho);
    EXPECT_EQ(DumpComEstilos(Doc()), c.esperado) << c.caminho;
  }
  // A file that exists but is no bitmap is the picture library's error.
  std::ofstream(Saida() / "quebrado.bmp", std::ios::binary) << "nada de bitmap";
  EXPECT_THROW(frtf->AdicionarFigura(Saida() / "quebrado.bmp"), richdoc::PictureError);
  // The alignment of AdicionarFiguraAlinhada changes nothing.
  frtf->rv->Clear();
  frtf->AdicionarFiguraAlinhada(Saida() / "fig5_zuz3.bmp", 4);
  EXPECT_EQ(DumpComEstilos(Doc()), "p0 {0:    }\np0 {pic Fig5_ZUZ3.BMP middle}\n");
}

TEST_F(ReportTfrtf, APictureFileIsReadAgainWhenItChanges) {
  const fs::path arquivo = Saida() / "formula.bmp";
  EscreverBmpDeTeste(arquivo, 30, 20);
  frtf->AdicionarFigura(arquivo);
  frtf->AdicionarFigura(arquivo);
  EscreverBmpDeTeste(arquivo, 50, 20);
  frtf->AdicionarFigura(arquivo);
  // Another file of the same size (rows of 76 bytes, 40 of them) and time put in its place.
  const fs::path outro = Saida() / "outro.bmp";
  EscreverBmpDeTeste(outro, 25, 40);
  ASSERT_EQ(fs::file_size(outro), fs::file_size(arquivo));
  fs::last_write_time(outro, fs::last_write_time(arquivo));
  fs::rename(outro, arquivo);
  frtf->AdicionarFigura(arquivo);
  std::vector<std::shared_ptr<const richdoc::Picture>> figuras;
  for (const richdoc::Block& bloco : Doc().Blocks()) {
    for (const richdoc::Item& item : std::get<richdoc::Paragraph>(bloco).items) {
      if (const auto* figura = std::get_if<richdoc::PictureItem>(&item)) figuras.push_back(figura->picture);
    }
  }
  ASSERT_EQ(figuras.size(), 4u);
  EXPECT_EQ(figuras[0], figuras[1]) << "an unchanged file gives the picture made before";
  EXPECT_EQ(figuras[0]->width, 30);
  EXPECT_EQ(figuras[2]->width, 50) << "a changed file is read again";
  EXPECT_EQ(figuras[3]->width, 25) << "a file put in its place is read, though its time and size are the same";
}

// A control's picture file is decoded once a process and shared by every drawing of it, until the
// file changes: rewritten, or another file put in its place.
TEST_F(ReportTfrtf, AControlsPictureFileIsDecodedAgainWhenItChanges) {
  const fs::path arquivo = Saida() / "esboco.bmp";
  const fs::path outro = Saida() / "outro.bmp";
  const auto escrever = [](const fs::path& destino, vcl::TColor cor) {
    vcl::testing::WriteBitmap(destino, 50, 40, std::vector<vcl::TColor>(50 * 40, cor));
  };
  const auto corNoMeio = [&arquivo] {
    vcl::TPicture figura;
    figura.LoadFromFile(arquivo);
    vcl::TImage imagem(nullptr);
    imagem.SetBounds(0, 0, 50, 40);
    imagem.Canvas().Draw(0, 0, figura);
    const richdoc::Image pixels = PixelsDaImagem(imagem);
    const std::size_t meio = (static_cast<std::size_t>(20) * pixels.width + 25) * 3;
    return vcl::TColor(pixels.rgb.at(meio) | (pixels.rgb.at(meio + 1) << 8) | (pixels.rgb.at(meio + 2) << 16));
  };
  escrever(arquivo, vcl::clRed);
  escrever(outro, vcl::clLime);
  EXPECT_EQ(corNoMeio(), vcl::clRed) << "a file written just now";
  // Files left alone for a while: their stamps stand for their content, and they are kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  EXPECT_EQ(corNoMeio(), vcl::clRed);
  EXPECT_EQ(corNoMeio(), vcl::clRed) << "the same file drawn again";
  fs::rename(outro, arquivo);
  EXPECT_EQ(corNoMeio(), vcl::clLime) << "a file put in its place is decoded";
  escrever(arquivo, vcl::clBlue);
  EXPECT_EQ(corNoMeio(), vcl::clBlue) << "a rewritten file is decoded again";
}

TEST_F(ReportTfrtf, JpegFilesAreTakenAsTheyStand) {
  // A JPEG made from a bitmap picture of the document: the .jpg file is added unchanged.
  EscreverBmpDeTeste(Saida() / "fonte.bmp", 40, 20);
  const auto figura = richdoc::Picture::FromBmpFile(Saida() / "fonte.bmp");
  ASSERT_TRUE(figura);
  std::ofstream(Saida() / "foto.JPG", std::ios::binary)
      .write(reinterpret_cast<const char*>(figura->Jpeg().data()), static_cast<std::streamsize>(figura->Jpeg().size()));
  frtf->AdicionarFigura(Saida() / "foto.JPG");
  ASSERT_EQ(Doc().Blocks().size(), 2u);
  const auto& item = std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks()[1]).items[0]);
  EXPECT_EQ(item.picture->Jpeg(), figura->Jpeg());
  EXPECT_EQ(item.picture->width, 40);
}

// A sketch control of 50 x 40: base.bmp drawn over it, and linha.bmp (10 x 10) at x, y.
void Compor(vcl::TImage& imagem, int x, int y, const fs::path& pasta) {
  imagem.SetName("im_rel");
  imagem.SetBounds(0, 0, 50, 40);
  EscreverBmpDeTeste(pasta / "base.bmp", 50, 40);
  EscreverBmpDeTeste(pasta / "linha.bmp", 10, 10);
  vcl::TPicture base;
  base.LoadFromFile(pasta / "base.bmp");
  vcl::TPicture linha;
  linha.LoadFromFile(pasta / "linha.bmp");
  imagem.Canvas().Draw(0, 0, base);
  imagem.Canvas().Draw(x, y, linha);
}

TEST_F(ReportTfrtf, ImagesOfPictureControlsComposeTheirDrawing) {
  vcl::TImage vazia(nullptr);
  frtf->AdicionarImagem(vazia);
  EXPECT_TRUE(Doc().IsEmpty()) << "an empty picture adds nothing";

  // The composed sketch: a bitmap drawn on a canvas of the control's size, and an overlay.
  vcl::TImage composta(nullptr);
  Compor(composta, 45, 35, Saida());  // the overlay cut at the edges
  frtf->AdicionarImagem(composta);
  EXPECT_EQ(DumpComEstilos(Doc()), "p0 {pic im_rel middle}\n");

  // Through a temporary file: <folder>temp.bmp replaced, then added as a figure.
  std::ofstream(Saida() / "temp.bmp") << "velho";
  frtf->AdicionarImagemTemp(Saida(), composta);
  EXPECT_EQ(DumpComEstilos(Doc()), "p0 {pic im_rel middle}\np0 {0:    }\np0 {pic temp.bmp middle}\n");
  const auto lida = richdoc::Picture::FromBmpFile(Saida() / "temp.bmp");
  ASSERT_TRUE(lida);
  EXPECT_EQ(lida->width, 50);
  EXPECT_EQ(lida->height, 40);
}

// A picture with a raster for paper beside it (impressao/<name>.png) carries it; a composed sketch
// is drawn again from the rasters of its pictures, at their scale, when every picture has one.
TEST_F(ReportTfrtf, PicturesCarryTheirPrintRasters) {
  EscreverRasterDeTeste(Imagem("fig1.bmp"), 4);
  frtf->AdicionarFigura(Imagem("FIG1.bmp"));
  const auto& formula = std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks()[1]).items[0]);
  ASSERT_TRUE(formula.picture->HasPrintRaster());
  EXPECT_EQ(formula.picture->printWidth, formula.picture->width * 4);
  EXPECT_EQ(formula.picture->printHeight, formula.picture->height * 4);
  frtf->AdicionarFigura(Imagem("fig2.bmp"));
  EXPECT_FALSE(std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks()[3]).items[0])
                   .picture->HasPrintRaster());

  vcl::TImage composta(nullptr);
  Compor(composta, 20, 10, Saida());
  EscreverRasterDeTeste(Saida() / "base.bmp", 4);
  EXPECT_EQ(PixelsDeImpressao(composta, EscalaDeImpressao(composta)).width, 0) << "the overlay has no raster";
  EscreverRasterDeTeste(Saida() / "linha.bmp", 4);
  ASSERT_EQ(EscalaDeImpressao(composta), 4);
  const richdoc::Image impressao = PixelsDeImpressao(composta, 4);
  ASSERT_EQ(impressao.width, 200);
  ASSERT_EQ(impressao.height, 160);
  const auto pixel = [&](int x, int y) { return impressao.rgb[(static_cast<std::size_t>(y) * 200 + x) * 3]; };
  EXPECT_EQ(pixel(20 * 4 + 1, 10 * 4 + 1), 20) << "the overlay's dark frame at four times its place";
  EXPECT_EQ(pixel(20 * 4 - 1, 10 * 4 - 1), 255);
  frtf->AdicionarImagem(composta);
  const auto& esboco = std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks().back()).items[0]);
  EXPECT_EQ(esboco.picture->width, 50);
  EXPECT_EQ(esboco.picture->printWidth, 200);
}

// A control whose ground is one picture, its own or, without one, the first thing its canvas draws
// at the corner (a text before it draws no pixels): its print form is its screen form at four
// times the size (the test rasters repeat each pixel), whether the picture's raster is taken over
// as the ground or copied onto white (drawn again by the canvas, or away from the corner); and
// whether a fill, an overlay cut at the edge or the picture itself is drawn over it.
TEST_F(ReportTfrtf, APictureAsTheGroundOfItsDrawingPrintsItsScreenPixelsLarger) {
  constexpr int kEscala = 4;
  EscreverBaseELinha(kEscala);
  vcl::TPicture base;
  base.LoadFromFile(Saida() / "base.bmp");
  vcl::TPicture linha;
  linha.LoadFromFile(Saida() / "linha.bmp");
  struct Caso {
    const char* nome;
    bool propria;     // the control's own picture; else the canvas draws it first
    int x, y;         // where the canvas draws it first
    bool baseDeNovo;  // the canvas draws the picture's file again
  };
  for (const Caso& caso : {Caso{"tomada", true, 0, 0, false}, Caso{"copiada", true, 0, 0, true},
                           Caso{"desenhada no canto, tomada", false, 0, 0, false},
                           Caso{"desenhada no canto e de novo", false, 0, 0, true},
                           Caso{"desenhada fora do canto", false, 2, 1, false}}) {
    SCOPED_TRACE(caso.nome);
    vcl::TImage imagem(nullptr);
    imagem.SetBounds(0, 0, 50, 40);
    if (caso.propria) {
      imagem.Picture().LoadFromFile(Saida() / "base.bmp");
    } else {
      imagem.Canvas().TextOut(0, 0, "A");
      imagem.Canvas().Draw(caso.x, caso.y, base);
    }
    imagem.Canvas().Brush().SetColor(vcl::clRed);
    imagem.Canvas().FillRect({3, 4, 9, 7});
    imagem.Canvas().Draw(45, 33, linha);
    if (caso.baseDeNovo) imagem.Canvas().Draw(7, 5, base);
    const richdoc::Image tela = PixelsDaImagem(imagem);
    const richdoc::Image impressao = PixelsDeImpressao(imagem, kEscala);
    ASSERT_EQ(impressao.width, tela.width * kEscala);
    ASSERT_EQ(impressao.height, tela.height * kEscala);
    bool iguais = true;
    for (int y = 0; y < impressao.height && iguais; ++y) {
      for (int x = 0; x < impressao.width && iguais; ++x) {
        for (int c = 0; c < 3; ++c) {
          iguais = iguais && impressao.rgb[(static_cast<std::size_t>(y) * impressao.width + x) * 3 + c] ==
                                 tela.rgb[(static_cast<std::size_t>(y / kEscala) * tela.width + x / kEscala) * 3 + c];
        }
      }
    }
    EXPECT_TRUE(iguais);
    EXPECT_EQ(PixelsParaRelatorio(imagem).impressao.rgb, impressao.rgb);
  }
}

// A drawing that is one picture file whose print raster covers it exactly prints that raster's
// file as it stands: its bytes are the report picture's print PNG, and they decode to the pixels
// the composition would draw. Any other drawing, or a raster file whose colours a reader may show
// otherwise (a gamma chunk), is composed from the decoded rasters as before.
TEST_F(ReportTfrtf, ADrawingThatIsOneStoredRasterPrintsItsFileAsItStands) {
  constexpr int kEscala = 4;
  EscreverBaseELinha(kEscala);
  const std::string guardado = Ler(Saida() / kPastaImpressao / "base.png");
  // The same raster with a gamma chunk after its header (a PNG chunk: length, type, data, CRC).
  EscreverBmpDeTeste(Saida() / "gama.bmp", 50, 40);
  {
    std::string png = guardado;
    std::string gama("\0\0\0\x04gAMA\0\0\xb1\x8f", 12);
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(gama.data() + 4), static_cast<uInt>(gama.size() - 4)));
    for (int k = 3; k >= 0; --k) gama.push_back(static_cast<char>((crc >> (8 * k)) & 0xFF));
    png.insert(8 + 25, gama);
    std::ofstream(Saida() / kPastaImpressao / "gama.png", std::ios::binary) << png;
  }
  const fs::path arquivoBase = Saida() / "base.bmp";
  vcl::TPicture base;
  base.LoadFromFile(arquivoBase);
  vcl::TPicture linha;
  linha.LoadFromFile(Saida() / "linha.bmp");
  vcl::TPicture gama;
  gama.LoadFromFile(Saida() / "gama.bmp");
  struct Caso {
    const char* nome;
    std::function<void(vcl::TImage&)> desenhar;
    bool comoGuardado;
  };
  const Caso casos[] = {
      {"its own picture", [&](vcl::TImage& i) { i.Picture().LoadFromFile(arquivoBase); }, true},
      {"drawn at the corner after a text",
       [&](vcl::TImage& i) {
         i.Canvas().TextOut(0, 0, "A");
         i.Canvas().Draw(0, 0, base);
       },
       true},
      {"its own picture and a fill",
       [&](vcl::TImage& i) {
         i.Picture().LoadFromFile(arquivoBase);
         i.Canvas().FillRect({3, 4, 9, 7});
       },
       false},
      {"an overlay",
       [&](vcl::TImage& i) {
         i.Canvas().Draw(0, 0, base);
         i.Canvas().Draw(30, 20, linha);
       },
       false},
      {"drawn away from the corner", [&](vcl::TImage& i) { i.Canvas().Draw(2, 1, base); }, false},
      {"a control larger than the picture",
       [&](vcl::TImage& i) {
         i.SetBounds(0, 0, 60, 40);
         i.Canvas().Draw(0, 0, base);
       },
       false},
      {"a raster with a gamma chunk", [&](vcl::TImage& i) { i.Canvas().Draw(0, 0, gama); }, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    vcl::TImage imagem(nullptr);
    imagem.SetName("esboco");
    imagem.SetBounds(0, 0, 50, 40);
    caso.desenhar(imagem);
    const richdoc::Image composta = PixelsDeImpressao(imagem, kEscala);
    ASSERT_EQ(composta.width, imagem.Width() * kEscala);
    const PixelsDoRelatorio pixels = PixelsParaRelatorio(imagem);
    ASSERT_GT(pixels.tela.width, 0);
    if (caso.comoGuardado) {
      EXPECT_EQ(std::string(pixels.pngImpressao.begin(), pixels.pngImpressao.end()), guardado);
      EXPECT_EQ(pixels.impressao.width, 0);
      EXPECT_TRUE(richdoc::ReadPng(pixels.pngImpressao).rgb == composta.rgb);
    } else {
      EXPECT_TRUE(pixels.pngImpressao.empty());
      EXPECT_TRUE(pixels.impressao.rgb == composta.rgb);
    }
    frtf->AdicionarImagem(imagem);
    const auto& figura = std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks().back()).items[0]);
    ASSERT_TRUE(figura.picture->HasPrintRaster());
    EXPECT_EQ(figura.picture->printWidth, composta.width);
    EXPECT_EQ(figura.picture->printHeight, composta.height);
    EXPECT_TRUE(richdoc::ReadPng(figura.picture->PrintPng()).rgb == composta.rgb);
    if (caso.comoGuardado) {
      EXPECT_EQ(std::string(figura.picture->PrintPng().begin(), figura.picture->PrintPng().end()), guardado);
    }
  }
}

// The PNG with a byte of its image data changed and the CRC of its chunk made again: every chunk
// is whole, its image data does not decode.
std::string ComDadosDanificados(std::string png) {
  const std::size_t tipo = png.find("IDAT");
  if (tipo == std::string::npos || tipo < 4) return png;
  const std::size_t dados = tipo + 4;
  const std::uint32_t tamanho = (std::uint32_t{static_cast<unsigned char>(png[tipo - 4])} << 24) |
                                (std::uint32_t{static_cast<unsigned char>(png[tipo - 3])} << 16) |
                                (std::uint32_t{static_cast<unsigned char>(png[tipo - 2])} << 8) |
                                std::uint32_t{static_cast<unsigned char>(png[tipo - 1])};
  png[dados + tamanho / 2] = static_cast<char>(png[dados + tamanho / 2] ^ 0x5A);
  const std::uint32_t crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(png.data() + tipo), static_cast<uInt>(tamanho + 4)));
  for (int k = 0; k < 4; ++k) png[dados + tamanho + k] = static_cast<char>((crc >> (8 * (3 - k))) & 0xFF);
  return png;
}

// A stored raster whose chunks are whole (every CRC holds) but whose image data is damaged decodes
// to nothing: the drawing prints from its screen pixels rather than carry into the report a PNG no
// reader shows, and the report counts it among the drawings without their print form, once.
TEST_F(ReportTfrtf, ARasterWhoseImageDataIsDamagedIsNotCopiedAndIsCounted) {
  constexpr int kEscala = 4;
  EscreverBaseELinha(kEscala);
  EscreverBmpDeTeste(Saida() / "danificada.bmp", 50, 40);
  {
    const std::string png = ComDadosDanificados(Ler(Saida() / kPastaImpressao / "base.png"));
    ASSERT_TRUE(richdoc::IsPlainRgbPng(std::vector<std::uint8_t>(png.begin(), png.end())));
    std::ofstream(Saida() / kPastaImpressao / "danificada.png", std::ios::binary) << png;
  }
  struct Caso {
    const char* arquivo;
    bool legivel;
  };
  for (const Caso caso : {Caso{"base.bmp", true}, Caso{"danificada.bmp", false}}) {
    SCOPED_TRACE(caso.arquivo);
    vcl::TImage imagem(nullptr);
    imagem.SetName("esboco");
    imagem.SetBounds(0, 0, 50, 40);
    imagem.Picture().LoadFromFile(Saida() / caso.arquivo);
    const PixelsDoRelatorio pixels = PixelsParaRelatorio(imagem);
    EXPECT_TRUE(pixels.impressaoEsperada);
    EXPECT_EQ(pixels.pngImpressao.empty(), !caso.legivel);
    EXPECT_EQ(pixels.impressao.width, 0);
    frtf->AdicionarImagem(imagem);
    frtf->AdicionarImagem(imagem);  // the same drawing twice is one picture
    const auto& figura = std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks().back()).items[0]);
    EXPECT_EQ(figura.picture->HasPrintRaster(), caso.legivel);
    EXPECT_EQ(frtf->TomarImagensSemImpressao(), caso.legivel ? 0 : 1);
    EXPECT_EQ(frtf->TomarImagensSemImpressao(), 0);
  }
}

// A picture meant to print from its raster (the raster folder stands beside it) that prints from
// its screen pixels is counted whatever the cause, a drawing (AdicionarImagem) as a formula
// picture (AdicionarFigura), each once however often it is added; a raster that prints is not.
TEST_F(ReportTfrtf, EveryPictureThatFallsBackToScreenPixelsIsCounted) {
  constexpr int kEscala = 4;
  EscreverBaseELinha(kEscala);
  const std::string inteiro = Ler(Saida() / kPastaImpressao / "base.png");
  struct Caso {
    const char* nome;
    std::optional<std::string> raster;  // nothing: no raster file
  };
  const Caso casos[] = {
      {"inteira", inteiro},
      {"sem_raster", std::nullopt},
      {"vazia", std::string()},
      {"nao_png", Ler(Saida() / "base.bmp")},
      {"danificada", ComDadosDanificados(inteiro)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path bmp = Saida() / (std::string(caso.nome) + ".bmp");
    EscreverBmpDeTeste(bmp, 50, 40);
    if (caso.raster) {
      std::ofstream(Saida() / kPastaImpressao / (std::string(caso.nome) + ".png"), std::ios::binary) << *caso.raster;
    }
    const bool imprime = caso.raster == inteiro;
    EXPECT_TRUE(ImpressaoPrevista(bmp));
    EXPECT_EQ(RasterDeImpressao(bmp).has_value(), imprime);
    vcl::TImage imagem(nullptr);
    imagem.SetName("esboco");
    imagem.SetBounds(0, 0, 50, 40);
    imagem.Picture().LoadFromFile(bmp);
    frtf->AdicionarImagem(imagem);
    frtf->AdicionarImagem(imagem);
    const auto ultima = [&] {
      return std::get<richdoc::PictureItem>(std::get<richdoc::Paragraph>(Doc().Blocks().back()).items[0]).picture;
    };
    EXPECT_EQ(ultima()->HasPrintRaster(), imprime);
    EXPECT_EQ(frtf->TomarImagensSemImpressao(), imprime ? 0 : 1);
    frtf->AdicionarFigura(bmp);
    frtf->AdicionarFigura(bmp);
    EXPECT_EQ(ultima()->HasPrintRaster(), imprime);
    if (imprime) {
      EXPECT_EQ(std::string(ultima()->PrintPng().begin(), ultima()->PrintPng().end()), inteiro);
    }
    EXPECT_EQ(frtf->TomarImagensSemImpressao(), imprime ? 0 : 1);
  }
  // Beside no raster folder a bitmap is not meant to print from one.
  fs::remove_all(Saida() / kPastaImpressao);
  EXPECT_FALSE(ImpressaoPrevista(Saida() / "sem_raster.bmp"));
  frtf->AdicionarFigura(Saida() / "sem_raster.bmp");
  EXPECT_EQ(frtf->TomarImagensSemImpressao(), 0);
}

// The build records the rasters it decoded whole with their size and time: a raster as recorded
// is not decoded again (even one damaged since, whose stamp the record cannot tell from its own),
// one whose time differs from the record is decoded, and when damaged counted.
TEST_F(ReportTfrtf, ARasterAsTheBuildRecordedItIsNotDecoded) {
  constexpr int kEscala = 4;
  EscreverBaseELinha(kEscala);
  const std::string danificado = ComDadosDanificados(Ler(Saida() / kPastaImpressao / "base.png"));
  for (const char* nome : {"registrada", "alterada"}) {
    EscreverBmpDeTeste(Saida() / (std::string(nome) + ".bmp"), 50, 40);
    std::ofstream(Saida() / kPastaImpressao / (std::string(nome) + ".png"), std::ios::binary) << danificado;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));  // the files' stamps settle
  std::vector<richdoc::VerifiedRaster> registro;
  for (const auto& [nome, atraso] : {std::pair{"registrada.png", 0}, std::pair{"alterada.png", 1}}) {
    const auto versao = sys::StampOfFile(Saida() / kPastaImpressao / nome);
    ASSERT_TRUE(versao);
    registro.push_back({nome, versao->size, versao->modifiedNs + atraso});
  }
  std::ofstream(Saida() / kPastaImpressao / std::string(richdoc::kVerifiedRastersFile), std::ios::binary)
      << richdoc::FormatVerifiedRasters(registro);
  struct Caso {
    const char* arquivo;
    bool confiada;
  };
  for (const Caso caso : {Caso{"registrada.bmp", true}, Caso{"alterada.bmp", false}}) {
    SCOPED_TRACE(caso.arquivo);
    vcl::TImage imagem(nullptr);
    imagem.SetName("esboco");
    imagem.SetBounds(0, 0, 50, 40);
    imagem.Picture().LoadFromFile(Saida() / caso.arquivo);
    EXPECT_EQ(PixelsParaRelatorio(imagem).pngImpressao.empty(), !caso.confiada);
    frtf->AdicionarImagem(imagem);
    EXPECT_EQ(frtf->TomarImagensSemImpressao(), caso.confiada ? 0 : 1);
  }
}

// The record's lines: a name, a size and a time; any other line is left out.
TEST(VerifiedRasters, TheRecordReadsBackAndSkipsLinesThatAreNoRecord) {
  const std::vector<richdoc::VerifiedRaster> rasters = {{"a.png", 10, 1'700'000'000'123'456'789}, {"b c.png", 1, 0}};
  EXPECT_EQ(richdoc::ParseVerifiedRasters(richdoc::FormatVerifiedRasters(rasters)), rasters);
  EXPECT_EQ(richdoc::ParseVerifiedRasters("x.png\t12\n\t3\t4\ny.png\t0\t5\nz.png\t7x\t5\nw.png\t2\t-3\n"),
            (std::vector<richdoc::VerifiedRaster>{{"w.png", 2, -3}}));
  // A raster is held by its whole line: not by the end of another name, nor at another size or time.
  const richdoc::VerifiedRecord registro(richdoc::FormatVerifiedRasters({{"a.png", 10, 5}, {"xa.png", 10, 5}}));
  EXPECT_TRUE(registro.Holds({"xa.png", 10, 5}));
  EXPECT_TRUE(registro.Holds({"a.png", 10, 5}));
  EXPECT_FALSE(richdoc::VerifiedRecord(richdoc::FormatVerifiedRasters({{"xa.png", 10, 5}})).Holds({"a.png", 10, 5}));
  EXPECT_FALSE(registro.Holds({"a.png", 11, 5}));
  EXPECT_FALSE(registro.Holds({"a.png", 10, 50}));
  // A last line without its line break was cut short: it holds nothing.
  EXPECT_FALSE(richdoc::VerifiedRecord("a.png\t10\t5").Holds({"a.png", 10, 5}));
  EXPECT_FALSE(richdoc::VerifiedRecord("a.png\t10\t5\r\n").Holds({"a.png", 10, 5}));
}

// The build writes the record in the order of the names, and a raster is looked up by halving it:
// every raster of a record of any length is found at its place, and no other.
TEST(VerifiedRasters, EveryRasterOfASortedRecordIsFoundAndNoOther) {
  for (const int n : {1, 2, 3, 7, 64, 2019}) {
    std::vector<richdoc::VerifiedRaster> rasters;
    for (int i = n; i > 0; --i)
      rasters.push_back({"fig" + std::to_string(i) + "_b.png", 100 + i, 1'700'000'000'000'000'000 + i});
    richdoc::SortVerifiedRasters(rasters);
    const richdoc::VerifiedRecord registro(richdoc::FormatVerifiedRasters(rasters));
    for (const richdoc::VerifiedRaster& r : rasters) {
      EXPECT_TRUE(registro.Holds(r)) << n << " " << r.name;
      EXPECT_FALSE(registro.Holds({r.name, r.size + 1, r.modifiedNs})) << n << " " << r.name;
      // Names before, between and after the recorded ones.
      const std::string antes = r.name.substr(0, r.name.size() - 4) + "a.png";
      for (const std::string& outro : {antes, r.name + "x", "a" + r.name, "z" + r.name})
        EXPECT_FALSE(registro.Holds({outro, r.size, r.modifiedNs})) << n << " " << outro;
    }
  }
  EXPECT_FALSE(richdoc::VerifiedRecord().Holds({"a.png", 10, 5}));
}

TEST_F(ReportTfrtf, SalvarRelatorioTakesTheFirstFreeNameAndNeverDeletesAFile) {
  frtf->AdicionarLinha("Relatório de teste", 0, 0, false);
  const fs::path pedido = Saida() / "a.txt";
  struct Caso {
    std::vector<std::string> existentes;
    std::string esperado;
  };
  const Caso casos[] = {
      {{}, "a.rtf"},
      {{"a.rtf"}, "a1.rtf"},
      {{"a.rtf", "a1.rtf"}, "a2.rtf"},
      {{"a.rtf", "a2.rtf"}, "a1.rtf"},
  };
  for (const Caso& c : casos) {
    fs::remove_all(Saida());
    fs::create_directories(Saida());
    for (const std::string& nome : c.existentes) std::ofstream(Saida() / nome) << "guardado " << nome;
    ASSERT_TRUE(frtf->SalvarRelatorio(pedido.string())) << c.esperado;
    EXPECT_NE(Ler(Saida() / c.esperado).find("Relat\\'f3rio de teste"), std::string::npos) << c.esperado;
    for (const std::string& nome : c.existentes) EXPECT_EQ(Ler(Saida() / nome), "guardado " + nome);
  }
  // A link to another file counts as taken and is not followed.
  fs::remove_all(Saida());
  fs::create_directories(Saida());
  std::ofstream(Saida() / "alvo.txt") << "intocado";
  fs::create_symlink(Saida() / "alvo.txt", Saida() / "b.rtf");
  ASSERT_TRUE(frtf->SalvarRelatorio((Saida() / "b").string()));
  EXPECT_EQ(Ler(Saida() / "alvo.txt"), "intocado");
  EXPECT_TRUE(fs::exists(Saida() / "b1.rtf"));
  EXPECT_TRUE(servicos->Log().empty());
}

TEST_F(ReportTfrtf, SalvarRelatorioGivesUpAfterAHundredNumberedNames) {
  frtf->AdicionarLinha("x", 0, 0, false);
  std::ofstream(Saida() / "c.rtf") << "0";
  for (int n = 1; n <= 100; ++n) std::ofstream(Saida() / ("c" + std::to_string(n) + ".rtf")) << n;
  EXPECT_FALSE(frtf->SalvarRelatorio((Saida() / "c.rtf").string()));
  ASSERT_EQ(servicos->LogTexts().size(), 1u);
  EXPECT_EQ(servicos->LogTexts()[0], "Não foi possível exibir retatório utilizando o editor padrão do sistema!");
  EXPECT_FALSE(fs::exists(Saida() / "c101.rtf"));
  EXPECT_EQ(Ler(Saida() / "c.rtf"), "0");
  // A folder that does not exist takes no file.
  EXPECT_FALSE(frtf->SalvarRelatorio((Saida() / "nao_existe" / "d.rtf").string()));
}

// The batch's saving: the file asked for itself, replaced whole by the bytes SalvarRelatorio
// writes, or left as it was when it cannot be written; no numbered name and no scratch file stays.
TEST_F(ReportTfrtf, GravarRelatorioReplacesTheFileItselfOrLeavesItAsItWas) {
  frtf->AdicionarLinha("Relatório de teste", 0, 0, false);
  const std::string esperado = richdoc::WriteRtf(Doc(), frtf->rv->Styles());
  struct Caso {
    const char* nome;
    const char* antes;  // the file's content before, or null for none
    bool gravado;
    int falha;
  };
  const Caso casos[] = {
      {"novo.rtf", nullptr, true, 0},
      {"antigo.rtf", "guardado", true, 0},
      {"nao_existe/d.rtf", nullptr, false, ENOENT},
      {"pasta.rtf", nullptr, false, EISDIR},
  };
  for (const Caso& c : casos) {
    fs::remove_all(Saida());
    fs::create_directories(Saida() / "pasta.rtf");
    const fs::path arquivo = Saida() / c.nome;
    if (c.antes) std::ofstream(arquivo) << c.antes;
    int falha = -1;
    EXPECT_EQ(frtf->GravarRelatorio(arquivo, &falha), c.gravado) << c.nome;
    EXPECT_EQ(falha, c.falha) << c.nome;
    if (c.gravado) {
      EXPECT_EQ(Ler(arquivo), esperado) << c.nome;
    } else if (c.antes) {
      EXPECT_EQ(Ler(arquivo), c.antes) << c.nome;
    }
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(Saida())) nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    std::vector<std::string> previstos = {"pasta.rtf"};
    if (c.gravado || c.antes) previstos.push_back(c.nome);
    std::sort(previstos.begin(), previstos.end());
    EXPECT_EQ(nomes, previstos) << c.nome;
  }
  EXPECT_TRUE(servicos->Log().empty());
}

TEST_F(ReportTfrtf, CentralizarFigurasMarksOldPictureGroupsOnly) {
  const fs::path arquivo = Saida() / "velho.rtf";
  std::ofstream(arquivo, std::ios::binary) << "{\\rtf1\r\n"
                                              "x{\\pict\\dibitmap0\\picw10 00}\r\n"
                                              "{\\pict\\wmetafile1\\picw2 00}{\\pict\\wmetafile1\\picw3 00}\r\n"
                                              "{\\pict\\jpegblip ff}\r\n"
                                              "}";
  frtf->CentralizarFiguras(arquivo);
  EXPECT_EQ(Ler(arquivo), "{\\rtf1\r\n"
                          "x\\facenter{\\pict\\dibitmap0\\picw10 00}\r\n"
                          "\\facenter{\\pict\\wmetafile1\\picw2 00}{\\pict\\wmetafile1\\picw3 00}\r\n"
                          "{\\pict\\jpegblip ff}\r\n"
                          "}");
  frtf->CentralizarFiguras(Saida() / "nao_existe.rtf");
  EXPECT_FALSE(fs::exists(Saida() / "nao_existe.rtf"));
}

TEST_F(ReportTfrtf, SaveButtonAsksForTheFileAndSaves) {
  frtf->AdicionarLinha("linha", 0, 0, false);
  servicos->QueueFile((Saida() / "escolhido.doc").string());
  frtf->bit_salvarClick(frtf->SpeedButton1);
  ASSERT_EQ(servicos->FileDialogs().size(), 1u);
  EXPECT_EQ(servicos->FileDialogs()[0].title, "KXN:: Salvar como");
  EXPECT_EQ(servicos->FileDialogs()[0].filter, "Arquivos RTF|*.rtf");
  EXPECT_TRUE(servicos->FileDialogs()[0].save);
  EXPECT_TRUE(fs::exists(Saida() / "escolhido.rtf"));
  servicos->QueueFileCancel();
  frtf->bit_salvarClick(frtf->SpeedButton1);
  EXPECT_EQ(std::distance(fs::directory_iterator(Saida()), fs::directory_iterator()), 1);
}

TEST_F(ReportTfrtf, MissingStyleFileIsReportedAndTheShippedStylesAreUsed) {
  fs::remove_all(Programa() / "Fonts");
  Tfrtf janela(nullptr, Programa());
  ASSERT_EQ(servicos->LogTexts().size(), 1u);
  EXPECT_EQ(servicos->LogTexts()[0], (Programa() / "Fonts" / "Pelvarn.fnt").string() + "\n\nNão encontrado!");
  EXPECT_EQ(janela.rv->Styles(), richdoc::ReportStyles());
  // The file is found without regard to case, and its styles are the window's.
  servicos->ClearLog();
  fs::create_directories(Programa() / "fonts");
  std::ofstream(Programa() / "fonts" / "PELVARN.FNT") << "[StyleAzul]\nTextStyles=1\nText0.Font=Verdana\nText0.Size=9\n";
  Tfrtf outra(nullptr, Programa());
  EXPECT_TRUE(servicos->LogTexts().empty());
  ASSERT_EQ(outra.rv->Styles().textStyles.size(), 1u);
  EXPECT_EQ(outra.rv->Styles().Text(0).fontName, "Verdana");
}

TEST_F(ReportTfrtf, ScreenMarginKeepsTheTextWidthAndTheWindowKeepsItsWidth) {
  struct Caso {
    int larguraRv;
    int margemDireita;
  };
  for (const Caso& c : {Caso{900, 250}, Caso{650, 0}, Caso{1280, 630}}) {
    frtf->rv->SetAlign(vcl::alNone);
    frtf->rv->SetWidth(c.larguraRv);
    EXPECT_EQ(frtf->rv->RightMargin(), c.margemDireita) << c.larguraRv;
  }
  frtf->SetClientWidth(300);
  EXPECT_EQ(frtf->ClientWidth(), 500);
  frtf->SetClientWidth(900);
  EXPECT_EQ(frtf->ClientWidth(), 900);
}

TEST_F(ReportTfrtf, ShowingEnablesTheButtonsOnlyWithLines) {
  servicos->QueueModal("Tfrtf", [](vcl::TForm& janela) {
    auto& r = static_cast<Tfrtf&>(janela);
    EXPECT_FALSE(r.SpeedButton1->Enabled());
    EXPECT_FALSE(r.SpeedButton2->Enabled());
    EXPECT_FALSE(r.SpeedButton3->Enabled());
    EXPECT_TRUE(r.rv->Visible());
    EXPECT_FALSE(r.rvpv->Visible());
    r.Close();
  });
  frtf->ShowModal();
  frtf->AdicionarLinha("", 0, 0, false);
  servicos->QueueModal("Tfrtf", [](vcl::TForm& janela) {
    auto& r = static_cast<Tfrtf&>(janela);
    EXPECT_TRUE(r.SpeedButton1->Enabled());
    EXPECT_TRUE(r.SpeedButton2->Enabled());
    EXPECT_TRUE(r.SpeedButton3->Enabled());
    r.SpeedButton4->Click();  // "back" closes the window
  });
  EXPECT_EQ(frtf->ShowModal(), vcl::mrCancel);
  servicos->ExpectAllConsumed();
}

TEST_F(ReportTfrtf, PrintingAnEmptyReportSaysSoAndAFullOnePrintsOnce) {
  frtf->bit_imprimirClick(frtf->SpeedButton2);
  EXPECT_EQ(servicos->LogTexts(), std::vector<std::string>{"Não há dados para imprimir!"});
  EXPECT_TRUE(impressora->Printed().empty());

  servicos->ClearLog();
  frtf->rv->SetAlign(vcl::alNone);
  frtf->rv->SetWidth(1000);
  frtf->AdicionarLinha("linha", 0, 0, false);
  impressora->SetPagesPerDocument(3);
  frtf->bit_imprimirClick(frtf->SpeedButton2);
  EXPECT_TRUE(servicos->LogTexts().empty());
  ASSERT_EQ(impressora->Printed().size(), 1u);
  const auto& impresso = impressora->Printed()[0];
  EXPECT_EQ(impresso.title, "Pelvarn");
  EXPECT_EQ(impresso.copies, 1);
  EXPECT_FALSE(impresso.collate);
  EXPECT_EQ(impresso.pages, 3);
  // Printed with equal margins; the screen margin is set back afterwards.
  EXPECT_EQ(impresso.leftMarginPx, 20);
  EXPECT_EQ(impresso.rightMarginPx, 20);
  EXPECT_EQ(frtf->rv->RightMargin(), 1000 - 20 - 630);

  // With a project the print job bears the report file's name that the save dialog proposes (the
  // print dialog proposes it for a PDF file, ".pdf" for its extension).
  frtf->sd->SetFileName("/obras/Galpão P1.v2.rtf");
  frtf->bit_imprimirClick(frtf->SpeedButton2);
  ASSERT_EQ(impressora->Printed().size(), 2u);
  EXPECT_EQ(impressora->Printed()[1].title, "Galpão P1.v2.rtf");
}

// The preview shows the pages that print: its engine lays the report out between the margins
// the printout has, whatever margin the screen gives the text, and the screen margin comes back.
TEST_F(ReportTfrtf, PreviewLaysOutThePagesAsPrintingDoes) {
  frtf->rv->SetAlign(vcl::alNone);
  frtf->rv->SetWidth(1000);
  frtf->AdicionarLinha("linha", 0, 0, false);
  frtf->bit_imprimirClick(frtf->SpeedButton2);
  ASSERT_EQ(impressora->Printed().size(), 1u);
  const auto& impresso = impressora->Printed()[0];

  frtf->bit_preClick(frtf->SpeedButton3);
  const qtdoc::TPrintJob previsto = frtf->rvp->Job();
  EXPECT_EQ(previsto.leftMarginPx, impresso.leftMarginPx);
  EXPECT_EQ(previsto.rightMarginPx, impresso.rightMarginPx);
  EXPECT_EQ(frtf->rv->RightMargin(), 1000 - 20 - 630);
}

TEST_F(ReportTfrtf, PreviewShowsPagesAndZoomsThroughTheZoomList) {
  frtf->AdicionarLinha("linha", 0, 0, false);
  impressora->SetPagesPerDocument(3);
  frtf->bit_preClick(frtf->SpeedButton3);
  EXPECT_TRUE(frtf->rvpv->Visible());
  EXPECT_FALSE(frtf->rv->Visible());
  EXPECT_TRUE(frtf->Panel1->Visible());
  EXPECT_FALSE(frtf->Panel2->Visible());
  EXPECT_FALSE(frtf->Panel3->Visible());
  EXPECT_EQ(frtf->rvpv->RVPrint(), frtf->rvp);
  EXPECT_EQ(frtf->cb_z->ItemIndex(), 6);
  EXPECT_EQ(frtf->lbl_np->Caption(), "Página 1 de 3");

  // Page buttons and the mouse wheel (down: previous page, up: next page).
  struct Passo {
    std::function<void()> acao;
    std::string rotulo;
  };
  const Passo passos[] = {
      {[&] { frtf->BitBtn2->Click(); }, "Página 2 de 3"},
      {[&] { frtf->BitBtn2->Click(); }, "Página 3 de 3"},
      {[&] { frtf->BitBtn2->Click(); }, "Página 3 de 3"},
      {[&] { frtf->rvpv->DispatchMouseWheel(true); }, "Página 2 de 3"},
      {[&] { frtf->rvpv->DispatchMouseWheel(false); }, "Página 3 de 3"},
      {[&] { frtf->BitBtn1->Click(); }, "Página 2 de 3"},
      {[&] { frtf->BitBtn1->Click(); }, "Página 1 de 3"},
      {[&] { frtf->BitBtn1->Click(); }, "Página 1 de 3"},
  };
  for (const Passo& p : passos) {
    p.acao();
    EXPECT_EQ(frtf->lbl_np->Caption(), p.rotulo);
  }

  // Zoom buttons move through the list; the ends stay put.
  frtf->BitBtn3->Click();
  EXPECT_EQ(frtf->rvpv->ZoomPercent(), 110);
  for (int k = 0; k < 10; ++k) frtf->bit_menosz->Click();
  EXPECT_EQ(frtf->cb_z->ItemIndex(), 0);
  EXPECT_EQ(frtf->rvpv->ZoomPercent(), 10);
  frtf->cb_z->UserSelect(13);
  EXPECT_EQ(frtf->rvpv->ZoomPercent(), 200);
  frtf->BitBtn3->Click();
  EXPECT_EQ(frtf->cb_z->ItemIndex(), 13);

  // A zoom reached in the preview itself (a click there) joins the list.
  frtf->rvpv->SetZoomPercent(65);
  EXPECT_EQ(frtf->cb_z->Items().Count(), 15);
  EXPECT_EQ(frtf->cb_z->Items()[14], "65");
  EXPECT_EQ(frtf->cb_z->ItemIndex(), 14);
  frtf->rvpv->SetZoomPercent(50);
  EXPECT_EQ(frtf->cb_z->ItemIndex(), 2);
  EXPECT_EQ(frtf->cb_z->Items().Count(), 15);

  // Esc leaves the preview; a second Esc closes the window.
  vcl::Word tecla = vcl::VK_ESCAPE;
  frtf->FormKeyDown(frtf, tecla, {});
  EXPECT_TRUE(frtf->rv->Visible());
  EXPECT_FALSE(frtf->rvpv->Visible());
  EXPECT_EQ(frtf->rvpv->RVPrint(), nullptr);
  EXPECT_EQ(frtf->rvp->PagesCount(), 0);
  EXPECT_TRUE(frtf->Panel3->Visible());
  EXPECT_FALSE(frtf->Panel1->Visible());
}

}  // namespace
}  // namespace pelvarn::teste
