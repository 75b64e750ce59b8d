// The program as an engineer runs it, for one connection form (tests/e2e/CMakeLists.txt lists the
// forms): bin/Pelvarn opens the project under Xvfb with the xcb platform, "Verificar" is clicked
// (the program's PELVARN_SELF_TEST_VERIFY mode, app/shell/AutoTeste.h), and then
//   - the form showed every picture it has loaded: each has ink where it stands in the form's
//     picture (a picture that did not come out leaves its place blank);
//   - the summary window and the report window show text: their pictures have text pixels where
//     the document stands, and the text of their document widgets holds every text line of the
//     summary and the report that pelvarn-batch writes for the same project;
//   - the print preview shows a page with text;
//   - "Imprimir" gives a PDF with as many pages as the preview counts, and pdftotext finds every
//     text line of the report in it.
//
// The same program also shows the connection's drawing: "Visualizar" is clicked (the mode
// PELVARN_SELF_TEST_DRAW), and the drawing window must show the drawing (pixels set on its OpenGL
// view) and have written its temporary DXF file, which passes the structural checker and ezdxf's
// audit and holds the drawing that pelvarn-batch --dxf writes for the project given the same
// answers (the entity summaries of the golden drawing tests compare them); its "Salvar Arquivo
// DXF..." writes the same drawing where its save dialog is told; the mouse wheel turned over the
// view zooms about the cursor (the drawing point under it, in the status bar, stays). And the
// composite-beam form of the composite connection form opens with "Viga Mista", shows its
// connector form, whose "U Laminado" and a single click on a line of its list fill d, tf and tw
// with the highlighted line's dimensions, and closes with "Cancelar" and then "Ok"
// (PELVARN_SELF_TEST_KALVORA). Last, each kind of choice button of the form (steel, electrode,
// bolt, anchor, profile) and its settings button open their dialogs, which show their controls,
// and closing a dialog leaves the form as it was: its inputs, options and captions, a cancelled
// profile choice included (PELVARN_SELF_TEST_DIALOGS). Where the form's line asks for it, the
// project is saved under another name and opened again, in the same program and in the program
// started again, and the form shows it the same way each time (PELVARN_SELF_TEST_REOPEN); and the
// form opened on the project, or with none on its last values, closes at once asking nothing
// (PELVARN_SELF_TEST_CLOSE).
//
//   pelvarn_e2e_tests <name> <project.kxn> [--gtest_filter=...]

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ProgramaEmTeste.h"
#include "tests/vuzarod/drawing/DxfChecker.h"

namespace {

namespace fs = std::filesystem;
using namespace pelvarn::teste;

std::string g_nome;
fs::path g_projeto;
// The drawing window of the project has the setting-out of columns (PELVARN_E2E_LOCACAO=1).
bool g_locacao = false;

constexpr auto kTempoMaximo = std::chrono::seconds(240);
// The pictures that stand beside inputs in place of their captions, by the form's line in
// CMakeLists.txt: the member slopes of the bolted truss node, the bolt beside a bolt diameter.
const std::map<std::string, std::vector<std::string>> kFigurasExigidas = {
    {"tipo_41", {"im_teta1", "Image4", "Image3", "Image5", "im_teta2", "Image6"}},
    {"tipo_22", {"im_parafuso"}},
    {"tipo_33", {"im_parafuso"}},
    {"tipo_36", {"im_parafuso"}},
};

// Dark pixels that a few lines of text make at the least; a blank window has none.
constexpr int kPixelsDeTexto = 300;
// The least resolution of a printed picture.
constexpr int kDpiImpressao = 300;
// More questions than a verification asks.
constexpr int kPerguntas = 20;
// A notch of the mouse wheel zooms the drawing by this factor; the status bar shows the cursor's
// drawing coordinates to the thousandth (a rounding either side).
constexpr double kZoomDoEntalhe = 1.2;
constexpr double kMilesimoMostrado = 0.0015;
// Pixels that a connection drawing sets on its view at the least; an empty view has none.
constexpr int kPixelsDeDesenho = 300;
// The share of the view's limiting side that a fitted drawing takes; its texts and arrow heads may
// stand a little beyond the extents.
constexpr double kAjusteDaVista = 0.95;
constexpr double kToleranciaDoAjuste = 0.04;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The text without blanks, tabs, line ends and no-break spaces, and with the typographic
// ligatures of a PDF's text spelt out: lines wrapped on a page or laid out in a widget compare
// with the lines of the dump.
std::string SemEspacos(std::string texto) {
  static const std::regex espacos("[ \t\n\r\f]|\xC2\xA0");
  static const std::pair<std::regex, const char*> ligaduras[] = {{std::regex("\xEF\xAC\x81"), "fi"},
                                                                 {std::regex("\xEF\xAC\x82"), "fl"}};
  for (const auto& [ligadura, letras] : ligaduras) texto = std::regex_replace(texto, ligadura, letras);
  return std::regex_replace(texto, espacos, "");
}

// The texts of the paragraphs of a document dump (tools/pelvarn-batch), without tables, boxes,
// rules and pictures, which a window and a page lay out in places of their own. A paragraph in
// columns (a value, then after a run of blanks its description) gives one text per column.
std::vector<std::string> LinhasDeTexto(const std::string& dump) {
  static const std::regex figura(R"(\[picture [^\]]*\])");
  static const std::regex colunas(" {3,}");
  std::vector<std::string> linhas;
  std::istringstream entrada(dump);
  for (std::string linha; std::getline(entrada, linha);) {
    if (linha.find(" | ") != std::string::npos || linha.starts_with("[box]") || linha == "[rule]") continue;
    linha = std::regex_replace(linha, figura, "   ");
    for (std::sregex_token_iterator coluna(linha.begin(), linha.end(), colunas, -1), fim; coluna != fim; ++coluna)
      if (!SemEspacos(*coluna).empty()) linhas.push_back(*coluna);
  }
  return linhas;
}

// Every text of `linhas` in `texto`. On a page a text that wraps inside its column may have its
// last words after the next column's text; there each of its words must be found.
enum class Quebra { Inteira, NaColuna };

void EsperarLinhas(const std::vector<std::string>& linhas, const std::string& texto, const std::string& onde,
                   Quebra quebra = Quebra::Inteira) {
  const std::string compacto = SemEspacos(texto);
  for (const std::string& linha : linhas) {
    if (compacto.find(SemEspacos(linha)) != std::string::npos) continue;
    bool achada = quebra == Quebra::NaColuna;
    std::istringstream palavras(linha);
    for (std::string palavra; achada && palavras >> palavra;) achada = compacto.find(SemEspacos(palavra)) != std::string::npos;
    EXPECT_TRUE(achada) << onde << " lacks the line: " << linha;
  }
}

// English words that Qt's dialogs and the program's own buttons once showed where Qt's Portuguese
// translations or the program's Portuguese texts serve.
const std::set<std::string> kPalavrasInglesas = {"Cancel", "Preview", "Folder", "Drive", "Shortcut", "Unknown",
                                                 "Save", "Open", "Print", "Name", "Size", "Type", "Date"};

// The texts a window shows (a file of them, access-key marks "&" left out) hold none of those words.
void EsperarEmPortugues(const fs::path& textos, const std::string& onde) {
  const std::string texto = std::regex_replace(Ler(textos), std::regex("&"), "");
  static const std::regex palavra("[A-Za-z\x80-\xff]+");
  for (std::sregex_iterator p(texto.begin(), texto.end(), palavra), fim; p != fim; ++p)
    EXPECT_FALSE(kPalavrasInglesas.contains(p->str())) << onde << " shows the English word " << p->str();
}

// The lines of a file of texts.
std::vector<std::string> Linhas(const fs::path& arquivo) {
  std::vector<std::string> linhas;
  std::istringstream entrada(Ler(arquivo));
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

int PixelsEscuros(const QImage& imagem, const QRect& area) {
  int escuros = 0;
  const QRect dentro = area.intersected(imagem.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
  return escuros;
}

// A document window: its picture has text pixels where its document stands, and its document
// widget holds the text lines of the batch's dump.
void EsperarJanela(const fs::path& tela, const std::string& janela, const fs::path& dumpEsperado) {
  const QImage imagem(QString::fromStdString((tela / (janela + ".png")).string()));
  ASSERT_FALSE(imagem.isNull()) << "no picture of the " << janela << " window";
  int x = 0, y = 0, largura = 0, altura = 0;
  std::ifstream(tela / (janela + ".area")) >> x >> y >> largura >> altura;
  ASSERT_GT(largura * altura, 0) << "the " << janela << " window shows no document widget";
  EXPECT_GT(PixelsEscuros(imagem, QRect(x, y, largura, altura)), kPixelsDeTexto)
      << "the " << janela << " window's document area is blank";
  EsperarLinhas(LinhasDeTexto(Ler(dumpEsperado)), Ler(tela / (janela + ".txt")), "the " + janela + " window");
}

std::string Executar(const std::string& comando) {
  std::string saida;
  if (FILE* processo = popen(comando.c_str(), "r")) {
    char bloco[4096];
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, processo)) > 0;) saida.append(bloco, n);
    pclose(processo);
  }
  return saida;
}

// The pixels of the picture that differ from its top left pixel (the background): how many, and
// the box around them.
struct Desenhados {
  int pixels = 0;
  QRect caixa;
};

Desenhados PixelsDesenhados(const QImage& imagem) {
  const QRgb fundo = imagem.pixel(0, 0);
  Desenhados d;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) != fundo) {
        ++d.pixels;
        d.caixa |= QRect(x, y, 1, 1);
      }
  return d;
}

// The value of a key of the project file, in UTF-8 (the file's text is UTF-8 or Windows-1252);
// empty when it has none.
std::string ValorDoProjeto(const fs::path& projeto, const std::string& chave) {
  std::istringstream linhas(Ler(projeto));
  for (std::string linha; std::getline(linhas, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (!linha.starts_with(chave + "=")) continue;
    const std::string valor = linha.substr(chave.size() + 1);
    const QString utf8 = QString::fromUtf8(valor.c_str());
    return (utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(valor.c_str()) : utf8).toStdString();
  }
  return {};
}

// The lines across a printed page: runs of adjacent rows whose ink spans most of the page's width.
int LinhasAtravessadas(const QImage& folha) {
  constexpr int kPapel = 250;                // lighter than this is paper
  constexpr double kParteDaLargura = 0.8;
  int linhas = 0;
  bool anterior = false;
  for (int y = 0; y < folha.height(); ++y) {
    int tinta = 0;
    for (int x = 0; x < folha.width(); ++x) tinta += qGray(folha.pixel(x, y)) < kPapel ? 1 : 0;
    const bool atravessa = tinta > kParteDaLargura * folha.width();
    linhas += atravessa && !anterior ? 1 : 0;
    anterior = atravessa;
  }
  return linhas;
}

// The ink's distance from each edge of a printed page (left, right, bottom, top), in millimetres
// at the picture's resolution; empty when the page is blank.
std::optional<std::array<double, 4>> MargensDaTinta(const QImage& folha, double pontosPorPolegada) {
  constexpr int kPapel = 250;  // lighter than this is paper
  int x0 = folha.width(), x1 = -1, y0 = folha.height(), y1 = -1;
  for (int y = 0; y < folha.height(); ++y)
    for (int x = 0; x < folha.width(); ++x)
      if (qGray(folha.pixel(x, y)) < kPapel) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return std::nullopt;
  const double mm = 25.4 / pontosPorPolegada;
  return std::array<double, 4>{x0 * mm, (folha.width() - 1 - x1) * mm, (folha.height() - 1 - y1) * mm, y0 * mm};
}

// A test folder of its own with a program folder and a copy of the project.
struct Ensaio {
  fs::path base, programa, projeto, tela;
};

Ensaio PreparaEnsaio(const std::string& sufixo) {
  Ensaio e;
  e.base = fs::path(PELVARN_TEST_OUTPUT_DIR) / "e2e" / (g_nome + sufixo);
  fs::remove_all(e.base);
  e.programa = OwnProgramFolder(e.base / "bin");
  e.projeto = e.base / "projeto" / g_projeto.filename();
  fs::create_directories(e.projeto.parent_path());
  fs::copy_file(g_projeto, e.projeto);
  e.tela = e.base / "tela";
  return e;
}

// The drawing window's picture (<tela>/desenho.png): it shows the connection's drawing ("LIGAÇÃO"),
// the whole of it fitted to the view, 5 % to spare on the limiting side. A null picture when the
// window wrote none (the failure is recorded).
QImage EsperarDesenhoAjustado(const Ensaio& e) {
  const QImage quadro(QString::fromStdString((e.tela / "desenho.png").string()));
  if (quadro.isNull()) {
    ADD_FAILURE() << "no picture of the drawing window's view";
    return quadro;
  }
  const Desenhados desenho = PixelsDesenhados(quadro);
  EXPECT_GT(desenho.pixels, kPixelsDeDesenho) << "the drawing window shows no drawing";
  const double ocupado = std::max(static_cast<double>(desenho.caixa.width()) / quadro.width(),
                                  static_cast<double>(desenho.caixa.height()) / quadro.height());
  EXPECT_NEAR(ocupado, kAjusteDaVista, kToleranciaDoAjuste) << "the drawing is not fitted to the view";
  EXPECT_EQ(Ler(e.tela / "desenho.txt"), "LIGAÇÃO\n") << "the shown drawing";
  return quadro;
}

// Runs the program on the project in a self-test mode (PELVARN_SELF_TEST_<modo>) and gives what it
// wrote to its standard output; the program must end by itself and report no failure. semOpenGL:
// on an X server without GLX and without Qt's other way to OpenGL (EGL), where no OpenGL context
// can be made.
std::string RodaNaTela(const Ensaio& e, const std::string& modo, bool semOpenGL = false,
                       const std::vector<std::string>& outrasVariaveis = {}) {
  std::vector<std::string> ambiente = XvfbEnvironment(e.base / "config");
  ambiente.insert(ambiente.end(), outrasVariaveis.begin(), outrasVariaveis.end());
  ambiente.push_back("PELVARN_SELF_TEST_" + modo + "=" + e.tela.string());
  if (semOpenGL) ambiente.push_back("QT_XCB_GL_INTEGRATION=none");
  const fs::path saida = e.base / "saida.txt";
  const std::vector<std::string> argumentos =
      e.projeto.empty() ? std::vector<std::string>{} : std::vector<std::string>{e.projeto.string()};
  EXPECT_EQ(RunProgram(kXvfbRun, UnderXvfb(e.programa, argumentos, semOpenGL ? "-extension GLX" : ""),
                       ambiente, kTempoMaximo, saida),
            0)
      << Ler(saida);
  const std::string passos = Ler(saida);
  EXPECT_EQ(passos.find("pelvarn-self-test-failure"), std::string::npos) << passos;
  return passos;
}

// The first group of each match of `linha` in the program's output, in order.
std::vector<std::string> Capturas(const std::string& passos, const std::regex& linha) {
  std::vector<std::string> capturas;
  for (std::sregex_iterator r(passos.begin(), passos.end(), linha), fim; r != fim; ++r) capturas.push_back((*r)[1]);
  return capturas;
}

// The answers the program gave to the questions in `passos`, in order, as pelvarn-batch takes
// them; a box that asked nothing ("ok") takes no answer there.
std::vector<std::string> Respostas(const std::string& passos) {
  return Capturas(passos, std::regex("pelvarn-self-test-answer (yes|no|cancel)\n"));
}

// The entity summary of a DXF file, as the golden drawing tests compare drawings; the summary
// tool's exit status ends it ("exit=0" when it read the file).
std::string ResumoDxf(const fs::path& arquivo) {
  return Executar("/usr/bin/python3 '" PELVARN_TEST_DATA_DIR "/vuzarod/engines/resumo_dxf.py' '" + arquivo.string() +
                  "' 2>&1; echo exit=$?");
}

void EsperarPassos(const std::string& passos, std::initializer_list<const char*> esperados) {
  for (const char* passo : esperados)
    EXPECT_NE(passos.find(std::string("pelvarn-self-test-step ") + passo + "\n"), std::string::npos)
        << "missing step: " << passo << "\n" << passos;
}

// The texts a DXF file draws (Windows-1252 bytes, as the program writes them), in UTF-8: its TEXT
// and MTEXT entities in the ENTITIES section and in every block inserted or dimensioned there, as
// far as inserts go. Texts with DXF control codes ("%%c", "\\P", braces) are left out.
std::vector<std::string> TextosDoDxf(const std::string& dxf) {
  struct Conteudo {
    std::vector<std::string> textos, insercoes;
  };
  std::map<std::string, Conteudo> blocos;  // "" is the ENTITIES section
  std::istringstream entrada(dxf);
  std::string codigo, valor, entidade, secao, bloco;
  auto limpo = [](std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
  };
  while (std::getline(entrada, codigo) && std::getline(entrada, valor)) {
    codigo = limpo(codigo);
    valor = limpo(valor);
    if (codigo == "0") entidade = valor;
    if (codigo == "2" && entidade == "SECTION") secao = valor;
    if (codigo == "2" && entidade == "BLOCK") bloco = valor;
    if (secao != "ENTITIES" && secao != "BLOCKS") continue;
    Conteudo& c = blocos[secao == "ENTITIES" ? std::string() : bloco];
    // A dimension draws its block as an insert does.
    if (codigo == "2" && (entidade == "INSERT" || entidade == "DIMENSION")) c.insercoes.push_back(valor);
    if (codigo == "1" && (entidade == "TEXT" || entidade == "MTEXT") && !valor.empty() &&
        valor.find_first_of("%\\{}") == std::string::npos)
      c.textos.push_back(QString::fromLatin1(valor.c_str()).toStdString());
  }
  std::vector<std::string> textos;
  std::set<std::string> vistos;
  std::vector<std::string> pendentes{""};
  while (!pendentes.empty()) {
    const std::string nome = pendentes.back();
    pendentes.pop_back();
    if (!vistos.insert(nome).second) continue;
    const Conteudo& c = blocos[nome];
    textos.insert(textos.end(), c.textos.begin(), c.textos.end());
    pendentes.insert(pendentes.end(), c.insercoes.begin(), c.insercoes.end());
  }
  return textos;
}

TEST(DesenhoNaTela, VisualizarShowsTheDrawingAndWritesAnAuditedDxf) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const Ensaio e = PreparaEnsaio(".desenho");
  // The drawing window's save dialog opens in the project's folder, not in the home folder (one of
  // the test's own); a folder beside the project, which the dialog lists with its kind.
  const fs::path casa = e.base / "casa";
  fs::create_directories(casa);
  fs::create_directories(e.projeto.parent_path() / "desenhos");
  const std::string passos = RodaNaTela(e, "DRAW", false, {"HOME=" + casa.string()});
  EsperarPassos(passos, {"click Visualizar", "drawing window shown", "drawing written", "drawing window closed"});
  // The library tells a drawing it cannot make with a message box: none may appear while the
  // window makes the drawing (the verification's questions come before).
  const std::size_t mostrada = passos.find("pelvarn-self-test-step drawing window shown");
  const std::size_t escrito = passos.find("pelvarn-self-test-step drawing written");
  ASSERT_TRUE(mostrada != std::string::npos && escrito != std::string::npos) << "no drawing was made";
  EXPECT_EQ(passos.substr(mostrada, escrito - mostrada).find("pelvarn-self-test-message"), std::string::npos)
      << passos;

  const QImage quadro = EsperarDesenhoAjustado(e);
  if (quadro.isNull()) return;

  // The wheel zooms about the cursor: the drawing point under it, as the status bar shows it, stays
  // the same, and its distance from the point under the view's centre shrinks by 1.2 a notch in
  // (grows a notch out).
  EsperarPassos(passos, {"wheel turned"});
  std::istringstream giros(Ler(e.tela / "roda.txt"));
  int contados = 0;
  for (std::string linha; std::getline(giros, linha); ++contados) {
    SCOPED_TRACE(linha);
    std::istringstream campos(linha);
    int entalhes = 0;
    double xa, ya, xd, yd, cxa, cya, cxd, cyd;
    // A position the status bar does not show is written "-", which reads as no number.
    ASSERT_TRUE(campos >> entalhes >> xa >> ya >> xd >> yd >> cxa >> cya >> cxd >> cyd)
        << "the status bar shows no cursor position";
    EXPECT_NEAR(xd, xa, kMilesimoMostrado);
    EXPECT_NEAR(yd, ya, kMilesimoMostrado);
    const double antes = std::hypot(xa - cxa, ya - cya);
    const double depois = std::hypot(xd - cxd, yd - cyd);
    ASSERT_GT(depois, 0.0);
    const double fator = std::pow(kZoomDoEntalhe, entalhes);
    EXPECT_NEAR(antes / depois, fator, 0.01 * fator);
  }
  EXPECT_EQ(contados, 2) << "the wheel turns";

  // The drawing window's dialogs show their controls and close with Cancel: the settings for every
  // drawing, the setting-out of columns for the column bases.
  struct Dialogo {
    const char* nome;
    bool exigido;
    std::vector<std::string> textos;
  };
  // The settings of a connection's drawing: the page "Geral" and the page "KXN" of its weld,
  // stiffener and dimension distances.
  const Dialogo dialogos[] = {{"configuracoes",
                               true,
                               {"Logotipo usado no selo:", "Cor de fundo", "Largura do filete de solda:",
                                "Altura do filete de solda:", "Largura da estensão do enrigecedor:",
                                "Altura da estensão do enrigecedor:", "Distância entre as cotas aninhadas:",
                                "Distância entre a Cota e o elemento medido:", "Cancelar"}},
                              {"locacao", g_locacao, {"Qtde:", "Aplicar", "Cancelar"}}};
  for (const Dialogo& d : dialogos) {
    const bool aberto = passos.find(std::string("pelvarn-self-test-step ") + d.nome + " dialog written\n") !=
                        std::string::npos;
    EXPECT_EQ(aberto, d.exigido) << d.nome << "\n" << passos;
    if (!aberto) continue;
    EsperarPassos(passos, {(std::string(d.nome) + " dialog closed").c_str()});
    const QImage imagem(QString::fromStdString((e.tela / (std::string(d.nome) + ".png")).string()));
    ASSERT_FALSE(imagem.isNull()) << "no picture of the dialog " << d.nome;
    EXPECT_GT(PixelsEscuros(imagem, imagem.rect()), kPixelsDeTexto) << "the dialog " << d.nome << " is blank";
    EsperarLinhas(d.textos, Ler(e.tela / (std::string(d.nome) + ".txt")), std::string("the dialog ") + d.nome);
    EsperarEmPortugues(e.tela / (std::string(d.nome) + ".txt"), std::string("the dialog ") + d.nome);
  }
  const QImage kxn(QString::fromStdString((e.tela / "configuracoes-tsKXN.png").string()));
  ASSERT_FALSE(kxn.isNull()) << "no picture of the settings' page KXN";
  EXPECT_GT(PixelsEscuros(kxn, kxn.rect()), kPixelsDeTexto) << "the settings' page KXN is blank";

  const fs::path dxf = e.tela / "desenho.dxf";
  ASSERT_TRUE(fs::exists(dxf)) << "the temporary DXF file was not written";
  const std::string texto = Ler(dxf);
  const pelvarn::test::DxfCheckResult estrutura = pelvarn::test::CheckDxfStructure(texto);
  EXPECT_TRUE(estrutura.Ok()) << estrutura.Summary();
  const std::string auditoria = Executar("/usr/bin/python3 '" PELVARN_TEST_DATA_DIR "/vuzarod/drawing/ezdxf_audit.py' '" +
                                         e.tela.string() + "' 2>&1; echo exit=$?");
  EXPECT_NE(auditoria.find("exit=0"), std::string::npos) << auditoria;

  // It is the project's own drawing: the one pelvarn-batch writes when its questions get the
  // answers the program gave after the click.
  const std::size_t clique = passos.find("pelvarn-self-test-step click Visualizar");
  const fs::path esperado = e.base / "esperado.dxf";
  std::vector<std::string> argumentosLote{e.projeto.string(), "--dxf", esperado.string()};
  for (const std::string& resposta : Respostas(passos.substr(clique, mostrada - clique)))
    argumentosLote.insert(argumentosLote.end(), {"--answer", resposta});
  RunProgram(fs::path(PELVARN_PROGRAM_DIR).append("pelvarn-batch").string(), argumentosLote,
             {"XDG_CONFIG_HOME=" + (e.base / "config-lote").string()}, kTempoMaximo);
  ASSERT_TRUE(fs::exists(esperado)) << "pelvarn-batch drew nothing for the project";
  const std::string resumo = ResumoDxf(esperado);
  ASSERT_TRUE(resumo.ends_with("\nexit=0\n")) << resumo;
  EXPECT_EQ(ResumoDxf(dxf), resumo) << "the window's drawing differs from the batch's";

  // "Imprimir" offers the PDF file in its print dialog and prints the shown drawing there: the
  // page has the drawing's lines, and its texts as text.
  EsperarPassos(passos, {"click Imprimir", "print dialog accepted", "drawing printed"});
  const fs::path impresso = e.tela / "desenho.pdf";
  ASSERT_TRUE(fs::exists(impresso)) << "Imprimir printed nothing\n" << passos;
  // The PDF file the dialog proposes is the project's name and the word for drawing: printing the
  // drawing after the report never offers to replace the report's PDF.
  EXPECT_EQ(Ler(e.tela / "impressao-proposta.txt"), e.projeto.stem().string() + " - Desenho.pdf\n")
      << "the proposed PDF: the drawing's own, beside the report's <project>.pdf";
  const std::vector<std::string> textos = TextosDoDxf(texto);
  EXPECT_FALSE(textos.empty()) << "the drawing has no texts";
  // Each text whole, as the page draws it: in the order of the page's content (pdftotext -raw)
  // the letters of a text stand together whatever its turn, where a reading by position takes the
  // letters of a text turned 45° one by one among its neighbours' words.
  EsperarLinhas(textos, Executar("pdftotext -raw -enc UTF-8 '" + impresso.string() + "' -"), "the printed drawing");
  // The title block names the client and the work of the project, as the report's header does
  // (the projects without them leave the line out).
  const std::string cliente = ValorDoProjeto(e.projeto, "cli"), obra = ValorDoProjeto(e.projeto, "obr");
  if (!cliente.empty() || !obra.empty())
    EsperarLinhas({cliente + " / " + obra}, Executar("pdftotext -raw -enc UTF-8 '" + impresso.string() + "' -"),
                  "the printed title block", Quebra::NaColuna);
  const fs::path pagina = e.tela / "desenho-impresso";
  Executar("pdftoppm -r 50 -gray -singlefile '" + impresso.string() + "' '" + pagina.string() + "'");
  const QImage folha(QString::fromStdString(pagina.string() + ".pgm"));
  ASSERT_FALSE(folha.isNull()) << "the printed page does not render";
  EXPECT_GT(PixelsEscuros(folha, folha.rect()), kPixelsDeDesenho) << "the printed page has no drawing";
  // One frame on the page: the drawing frame's top and bottom edges are the only lines across it.
  EXPECT_EQ(LinhasAtravessadas(folha), 2) << "the printed page has another frame than the drawing's";
  // The frame stands centred on the sheet: as far from the left edge as from the right, from the
  // bottom as from the top (the printer's margins and the frame's own, within half a millimetre).
  constexpr double kPontosDaMedida = 100, kTolerancia = 0.5;
  const fs::path medida = e.tela / "desenho-medido";
  Executar("pdftoppm -r " + std::to_string(static_cast<int>(kPontosDaMedida)) + " -gray -singlefile '" +
           impresso.string() + "' '" + medida.string() + "'");
  const auto margens = MargensDaTinta(QImage(QString::fromStdString(medida.string() + ".pgm")), kPontosDaMedida);
  ASSERT_TRUE(margens.has_value()) << "the printed page is blank";
  const auto [esquerda, direita, base, topo] = *margens;
  EXPECT_NEAR(esquerda, direita, kTolerancia) << "the printed frame is off-centre across the sheet";
  EXPECT_NEAR(base, topo, kTolerancia) << "the printed frame is off-centre up the sheet";

  // "Salvar Arquivo DXF..." of the window writes the same drawing where the save dialog says. The
  // dialog proposes the drawing named after the project, in the project's folder.
  EsperarPassos(passos, {"click Salvar Arquivo DXF", "save dialog accepted", "drawing saved"});
  const std::vector<std::string> proposta = Linhas(e.tela / "salvar-proposto.txt");
  ASSERT_EQ(proposta.size(), 2u) << Ler(e.tela / "salvar-proposto.txt");
  EXPECT_EQ(fs::weakly_canonical(proposta[0]), fs::weakly_canonical(e.projeto.parent_path())) << "the proposed folder";
  EXPECT_EQ(proposta[1], e.projeto.stem().string() + ".dxf") << "the proposed name";
  // The save dialog speaks Portuguese, its list of the folder too: its headings and the kind of
  // the folder in it, from Qt's own translations.
  const std::vector<std::string> lista = Linhas(e.tela / "salvar.txt");
  EXPECT_NE(std::find(lista.begin(), lista.end(), "Nome\tTamanho\tTipo\tData de modificação"), lista.end())
      << "the save dialog's list has no Portuguese headings:\n" << Ler(e.tela / "salvar.txt");
  EXPECT_NE(std::find_if(lista.begin(), lista.end(), [](const std::string& l) { return l.starts_with("desenhos\t") && l.find("\tPasta\t") != std::string::npos; }),
            lista.end())
      << "the save dialog does not list the project folder's folder as a Pasta:\n" << Ler(e.tela / "salvar.txt");
  EsperarEmPortugues(e.tela / "salvar.txt", "the save dialog");
  const fs::path salvo = e.tela / "salvo.dxf";
  ASSERT_TRUE(fs::exists(salvo)) << "Salvar Arquivo DXF... wrote nothing\n" << passos;
  EXPECT_EQ(ResumoDxf(salvo), resumo) << "the saved drawing differs from the batch's";
}

// Where no OpenGL context can be made, "Visualizar" shows the whole drawing fitted to the view,
// blocks and dimensions included, the window's commands go on, and the program ends normally
// once the drawing window is closed: the form and its work outlive the window.
TEST(DesenhoSemOpenGLNaTela, VisualizarShowsTheDrawingAndTheProgramGoesOn) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const Ensaio e = PreparaEnsaio(".desenho-sem-opengl");
  const std::string passos = RodaNaTela(e, "DRAW", true);
  EsperarPassos(passos, {"click Visualizar", "drawing window shown", "drawing written", "drawing saved",
                         "drawing printed", "drawing window closed"});
  const QImage quadro = EsperarDesenhoAjustado(e);
  if (quadro.isNull()) return;
  // The texts of the dimensions and leaders (blocks) are on screen too: the view's lower half,
  // where the plate's detail stands, is not empty.
  EXPECT_GT(PixelsDesenhados(quadro.copy(0, quadro.height() / 2, quadro.width(), quadro.height() / 2)).pixels,
            kPixelsDeDesenho)
      << "the drawing's lower half is missing";
}

TEST(VigaMistaNaTela, TheCompositeBeamFormShowsAndClosesWithCancelAndOk) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const Ensaio e = PreparaEnsaio(".viga-mista");
  const std::string passos = RodaNaTela(e, "KALVORA");
  EsperarPassos(passos, {"composite beam 1 written", "composite beam cancelled", "composite beam 2 written",
                         "composite beam accepted", "composite beam ended"});
  EXPECT_EQ(passos.find("pelvarn-self-test-message"), std::string::npos) << "a refused input:\n" << passos;
  for (int rodada = 1; rodada <= 2; ++rodada) {
    const std::string base = "kalvora-" + std::to_string(rodada);
    const QImage imagem(QString::fromStdString((e.tela / (base + ".png")).string()));
    ASSERT_FALSE(imagem.isNull()) << "no picture of the composite-beam form";
    EXPECT_GT(PixelsEscuros(imagem, imagem.rect()), kPixelsDeTexto) << "the composite-beam form is blank";
    // The connector form shows inside its panel.
    EXPECT_EQ(Ler(e.tela / (base + ".txt")), "Tfcon\n");
    int x = 0, y = 0, largura = 0, altura = 0;
    std::ifstream(e.tela / (base + ".area")) >> x >> y >> largura >> altura;
    ASSERT_GT(largura * altura, 0) << "the connector panel is not shown";
    EXPECT_GT(PixelsEscuros(imagem, QRect(x, y, largura, altura)), kPixelsDeTexto) << "the connector panel is blank";
  }

  // "U Laminado", then one click on another line: each time the highlighted line's d, tf and tw
  // (the first, third and fourth number of its line of the catalogue's dimensions) fill the inputs.
  std::vector<std::vector<float>> catalogo;
  {
    std::istringstream linhas(Ler(fs::path(PELVARN_PROGRAM_DIR) / "Listas" / "ULAM.lst"));
    for (std::string linha; std::getline(linhas, linha);) {
      std::istringstream numeros(linha);
      catalogo.emplace_back(std::istream_iterator<float>(numeros), std::istream_iterator<float>());
    }
  }
  std::istringstream escolhas(Ler(e.tela / "ulaminado.txt"));
  std::vector<int> destacadas;
  for (std::string linha; std::getline(escolhas, linha);) {
    SCOPED_TRACE(linha);
    std::istringstream campos(linha);
    int destacada = -1;
    std::string d, tf, tw;
    campos >> destacada >> d >> tf >> tw;
    ASSERT_GE(destacada, 0) << "no highlighted line";
    ASSERT_LT(static_cast<std::size_t>(destacada), catalogo.size());
    const std::vector<float>& dimensoes = catalogo[static_cast<std::size_t>(destacada)];
    ASSERT_GE(dimensoes.size(), 4u);
    constexpr float kCentesimo = 0.005f;
    for (const auto& [texto, valor] : {std::pair{d, dimensoes[0]}, std::pair{tf, dimensoes[2]}, std::pair{tw, dimensoes[3]}}) {
      ASSERT_NE(texto, "-") << "an empty dimension";
      EXPECT_NEAR(std::stof(texto), valor, kCentesimo);
    }
    destacadas.push_back(destacada);
  }
  ASSERT_EQ(destacadas.size(), 2u) << "U Laminado and the click on a line";
  EXPECT_NE(destacadas[0], destacadas[1]) << "the click highlighted no other line";
}

TEST(DialogosNaTela, EachChoiceDialogShowsAndClosingItChangesNothing) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const Ensaio e = PreparaEnsaio(".dialogos");
  // The program fails the run when a button opens nothing or closing a dialog changes an input.
  const std::string passos = RodaNaTela(e, "DIALOGS");
  int abertos = 0;
  for (const std::string nome : {"aco", "eletrodo", "parafuso", "chumbador", "perfil", "configuracoes"}) {
    if (passos.find("pelvarn-self-test-step " + nome + " dialog written\n") == std::string::npos) continue;
    ++abertos;
    EsperarPassos(passos, {(nome + " dialog closed").c_str()});
    const QImage imagem(QString::fromStdString((e.tela / (nome + ".png")).string()));
    ASSERT_FALSE(imagem.isNull()) << "no picture of the " << nome << " dialog";
    EXPECT_GT(PixelsEscuros(imagem, imagem.rect()), kPixelsDeTexto) << "the " << nome << " dialog is blank";
    const std::vector<std::string> textos = Linhas(e.tela / (nome + ".txt"));
    EXPECT_FALSE(textos.empty() || textos.front().empty()) << "the " << nome << " dialog has no title";
    EsperarEmPortugues(e.tela / (nome + ".txt"), "the " + nome + " dialog");
  }
  EXPECT_GT(abertos, 0) << "the form has no choice button\n" << passos;
}

// The form's state as a person sees it, written by the program (PELVARN_SELF_TEST_REOPEN): the
// texts, choices and enabled states of its controls, one a line; empty when it wrote none.
std::vector<std::string> EstadoDoFormulario(const fs::path& arquivo) {
  std::vector<std::string> linhas;
  std::istringstream entrada(Ler(arquivo));
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  EXPECT_FALSE(linhas.empty()) << "no state in " << arquivo;
  return linhas;
}

// The project opened from the command line is saved with "Salvar como" and opened again with
// "Abrir arquivo" and from "Arquivos recentes"; then the program ends, and started again (its
// last values now written) opens the saved project from the command line. Each time the form
// shows the project as it was first opened, the enabled state of every control included.
TEST(ReaberturaNaTela, SavedProjectOpensAgainAsItWasSaved) {
  const Ensaio e = PreparaEnsaio("-reabertura");
  RodaNaTela(e, "REOPEN");
  Ensaio outraVez = e;
  outraVez.projeto = e.tela / "salvo.kxn";
  outraVez.tela = e.base / "tela-outra-vez";
  ASSERT_TRUE(fs::exists(outraVez.projeto)) << "Salvar como wrote no project";
  RodaNaTela(outraVez, "REOPEN");

  const std::vector<std::string> aberto = EstadoDoFormulario(e.tela / "aberto.txt");
  const std::pair<const char*, fs::path> depois[] = {
      {"after Salvar como", e.tela / "salvo.txt"},
      {"opened again with Abrir arquivo", e.tela / "reaberto.txt"},
      {"opened again from Arquivos recentes", e.tela / "recente.txt"},
      {"opened by the program started again", outraVez.tela / "aberto.txt"},
  };
  for (const auto& [quando, arquivo] : depois) {
    const std::vector<std::string> estado = EstadoDoFormulario(arquivo);
    ASSERT_EQ(estado.size(), aberto.size()) << quando;
    for (std::size_t i = 0; i < aberto.size(); ++i) EXPECT_EQ(estado[i], aberto[i]) << quando;
  }
}

// The form opened on the project from the command line, and then opened by the main menu with no
// project on the last values that closing it wrote, each closed at once with the title bar's close
// button (PELVARN_SELF_TEST_CLOSE): nothing was changed, so the program asks nothing (the fixed
// column base, on its last values, asked "Deseja salvar o seu trabalho?").
TEST(FechamentoNaTela, AFormClosedAsItOpenedAsksNothing) {
  std::smatch tipo;
  const std::string projeto = Ler(g_projeto);
  ASSERT_TRUE(std::regex_search(projeto, tipo, std::regex(R"(ZuzNumber=(\d+))"))) << "no connection type";
  const Ensaio e = PreparaEnsaio("-fechamento");
  Ensaio semProjeto = e;
  semProjeto.projeto.clear();
  semProjeto.tela = e.base / "tela-sem-projeto";
  const std::pair<const char*, const Ensaio*> aberturas[] = {{"on the project", &e}, {"with no project", &semProjeto}};
  for (const auto& [como, ensaio] : aberturas) {
    SCOPED_TRACE(como);
    const std::string passos = RodaNaTela(*ensaio, "CLOSE", false, {"PELVARN_SELF_TEST_TYPE=" + tipo[1].str()});
    EsperarPassos(passos, {"state written aberto", "close"});
    EXPECT_EQ(passos.find("pelvarn-self-test-message"), std::string::npos) << passos;
  }
}

// Runs the program on the test's project (none where `ensaio.projeto` is empty) with the script
// `roteiro` (PELVARN_SELF_TEST_SCRIPT, app/shell/AutoTeste.h), which writes its files into the
// test's screen folder; what the program wrote to its standard output. Every step must have run.
std::string RodaRoteiro(const Ensaio& e, const std::string& roteiro, const std::vector<std::string>& outrasVariaveis = {}) {
  fs::create_directories(e.tela);
  std::ofstream(e.tela / "roteiro.txt") << roteiro;
  const std::string passos = RodaNaTela(e, "SCRIPT", false, outrasVariaveis);
  EsperarPassos(passos, {"script done"});
  return passos;
}

// The messages the program showed, in order.
std::vector<std::string> Mensagens(const std::string& passos) {
  return Capturas(passos, std::regex("pelvarn-self-test-message ([^\n]*)\n"));
}

// A form's state as the program writes it, by control: "<name>: <text> [...]" gives the text.
std::map<std::string, std::string> TextosDoEstado(const std::vector<std::string>& estado) {
  std::map<std::string, std::string> textos;
  for (const std::string& linha : estado) {
    const std::size_t separador = linha.find(": ");
    if (separador == std::string::npos) continue;
    std::istringstream resto(linha.substr(separador + 2));
    std::string texto;
    resto >> texto;
    textos[linha.substr(0, separador)] = texto;
  }
  return textos;
}

std::optional<double> Numero(const std::string& texto) {
  char* fim = nullptr;
  const double valor = std::strtod(texto.c_str(), &fim);
  if (texto.empty() || fim != texto.c_str() + texto.size()) return std::nullopt;
  return valor;
}

// The length units of the settings by their code (mm 0, cm 1, m 2), in centimetres.
constexpr std::pair<const char*, double> kComprimentos[] = {{"mm", 0.1}, {"cm", 1.0}, {"m", 100.0}};

// "Configurações" of the form, its length unit changed to another and Ok, then back to the
// project's own and Ok, as an engineer does: every moment input converts into the new unit (the
// moment the same: M·L_before = M'·L_after), the forces stay, and back in the project's unit every
// input reads as it was typed (no 14999.999 for 15000).
TEST(UnidadesNaTela, TheLengthUnitThereAndBackConvertsTheMomentsAndReadsAsTyped) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  const Ensaio e = PreparaEnsaio("-unidades");
  const std::string valor = ValorDoProjeto(g_projeto, "comprimento");
  const int original = valor.empty() ? 1 : std::stoi(valor);
  ASSERT_TRUE(original >= 0 && original <= 2) << valor;
  const int outro = original == 2 ? 1 : 2;
  const std::string roteiro = "formulario: state aberto.txt\n"
                              "formulario: click fechar\n"
                              "Tfconfig: item cbx_comp " + std::to_string(outro) + "\n"
                              "Tfconfig: click bit_ok\n"
                              "formulario: state convertido.txt\n"
                              "formulario: click fechar\n"
                              "Tfconfig: item cbx_comp " + std::to_string(original) + "\n"
                              "Tfconfig: click bit_ok\n"
                              "formulario: state de-volta.txt\n";
  RodaRoteiro(e, roteiro);
  const std::vector<std::string> aberto = EstadoDoFormulario(e.tela / "aberto.txt");
  EXPECT_EQ(EstadoDoFormulario(e.tela / "de-volta.txt"), aberto) << "back in the project's unit";

  const auto [de, cmDe] = kComprimentos[original];
  const auto [para, cmPara] = kComprimentos[outro];
  const double fator = cmDe / cmPara;
  const std::map<std::string, std::string> antes = TextosDoEstado(aberto);
  const std::map<std::string, std::string> depois = TextosDoEstado(EstadoDoFormulario(e.tela / "convertido.txt"));
  int momentos = 0, rotulos = 0;
  for (const auto& [nome, texto] : antes) {
    const auto achado = depois.find(nome);
    ASSERT_NE(achado, depois.end()) << nome;
    if (achado->second == texto) continue;
    SCOPED_TRACE(nome + ": " + texto + " -> " + achado->second);
    const std::optional<double> valorAntes = Numero(texto), valorDepois = Numero(achado->second);
    if (valorAntes && valorDepois) {
      ++momentos;
      EXPECT_NEAR(*valorDepois, *valorAntes * fator, 1e-6 * std::fabs(*valorAntes * fator)) << "a moment not converted";
    } else {
      // A unit label: the moment's length relabelled.
      ++rotulos;
      EXPECT_TRUE(texto.ends_with(std::string(".") + de) && achado->second.ends_with(std::string(".") + para));
    }
  }
  EXPECT_GT(rotulos, 0) << "no moment unit relabelled";
  EXPECT_GT(momentos, 0) << "no moment input converted";
}

// The composite-beam forms change the project: "Viga Mista", "U Laminado", Lcs 100 and Ok, then
// the form closed asks "Deseja salvar o seu trabalho?"; the same forms left with Cancelar change
// nothing and the form closes asking nothing.
TEST(VigaMistaNaTela, AChangeInTheCompositeBeamMarksTheProjectModified) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  const struct {
    const char* nome;
    const char* fim;  // the button that closes the composite-beam form
    bool pergunta;
  } casos[] = {{"ok", "bit_ok", true}, {"cancelar", "bit_cancel", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Ensaio e = PreparaEnsaio(std::string("-viga-mista-modificada-") + caso.nome);
    const std::string passos = RodaRoteiro(e, std::string("formulario: click BitBtn9\n"
                                                          "Tfkalvora: click Tfcon.rb2\n"
                                                          "Tfkalvora: type Tfcon.Edit7 100\n"
                                                          "Tfkalvora: click ") +
                                                  caso.fim + "\nformulario: close\n");
    const std::vector<std::string> mensagens = Mensagens(passos);
    const bool perguntou = std::any_of(mensagens.begin(), mensagens.end(), [](const std::string& m) {
      return m.find("Deseja salvar o seu trabalho?") != std::string::npos;
    });
    EXPECT_EQ(perguntou, caso.pergunta) << passos;
  }
}

// Ok of the composite-beam form refused: the status line names the input and says why, for a beam
// input emptied (Vão, fck) and for the connector's Lcs 0 with "U Laminado".
TEST(VigaMistaNaTela, ARefusedOkNamesTheInput) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  const Ensaio e = PreparaEnsaio("-viga-mista-recusada");
  const struct {
    const char* arquivo;
    const char* passos;
    const char* aviso;
  } casos[] = {
      {"vao.txt", "Tfkalvora: type Edit1\n", "Valor inválido em Vão: o campo está vazio"},
      {"fck.txt", "Tfkalvora: type Edit1 8\nTfkalvora: type Edit16\n", "Valor inválido em fck: o campo está vazio"},
      {"lcs.txt", "Tfkalvora: type Edit16 25\nTfkalvora: click Tfcon.rb2\nTfkalvora: type Tfcon.Edit7 0\n",
       "Valor inválido em Lcs: o valor deve ser maior que zero"},
  };
  std::string roteiro = "formulario: click BitBtn9\n";
  for (const auto& caso : casos)
    roteiro += std::string(caso.passos) + "Tfkalvora: click bit_ok\nTfkalvora: texts " + caso.arquivo + "\n";
  roteiro += "Tfkalvora: grab recusada.png\nTfkalvora: click bit_cancel\n";
  RodaRoteiro(e, roteiro);
  for (const auto& caso : casos) {
    const std::vector<std::string> textos = Linhas(e.tela / caso.arquivo);
    EXPECT_NE(std::find(textos.begin(), textos.end(), caso.aviso), textos.end())
        << caso.arquivo << ":\n" << Ler(e.tela / caso.arquivo);
  }
}

// One Esc in the report window closes the report, and only it: the form stays and takes the
// next steps (its key-up, released over the form's input, once closed the form too).
TEST(EscNaTela, OneEscInTheReportClosesOnlyTheReport) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  const Ensaio e = PreparaEnsaio("-esc");
  const std::string passos = RodaRoteiro(e, "formulario: click verifica\n"
                                            "Tfres: click bit_continuar\n"
                                            "Tfrtf: key Escape\n"
                                            "formulario: state depois.txt\n"
                                            "formulario: grab depois.png\n");
  EXPECT_FALSE(EstadoDoFormulario(e.tela / "depois.txt").empty()) << passos;
  // Nothing between the Esc and the next steps on the form: no "Deseja salvar o seu trabalho?" of
  // a form closing.
  const std::size_t esc = passos.find("pelvarn-self-test-step Tfrtf: key Escape\n");
  const std::size_t depois = passos.find("pelvarn-self-test-step formulario: grab depois.png\n");
  ASSERT_NE(esc, std::string::npos);
  ASSERT_NE(depois, std::string::npos);
  EXPECT_EQ(passos.substr(esc, depois - esc).find("pelvarn-self-test-message"), std::string::npos) << passos;
}

// A new form, opened by the main menu on no project, whose inputs are empty: "Visualizar" says
// what "Verificar" says of the first input that stops it, the same way (the status line's warning
// or the message naming a padlocked input), and asks nothing else: no question of the calculation,
// no fatal error, no drawing window. The input is named by its caption or, where its caption is a
// placeholder ("--" before a profile is chosen), by its hint.
TEST(VisualizarVazioNaTela, VisualizarNamesTheEmptyInputAsVerificarDoes) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  std::smatch tipo;
  const std::string projeto = Ler(g_projeto);
  ASSERT_TRUE(std::regex_search(projeto, tipo, std::regex(R"(ZuzNumber=(\d+))"))) << "no connection type";
  const struct {
    const char* botao;
    const char* nome;
  } botoes[] = {{"verifica", "verificar"}, {"sb_dxfview", "visualizar"}};
  std::vector<std::vector<std::string>> vistos;
  for (const auto& botao : botoes) {
    SCOPED_TRACE(botao.nome);
    Ensaio e = PreparaEnsaio(std::string("-vazio-") + botao.nome);
    e.projeto.clear();
    const std::string passos =
        RodaRoteiro(e, std::string("formulario: click ") + botao.botao + "\nformulario: texts " + botao.nome + ".txt\n",
                    {"PELVARN_SELF_TEST_TYPE=" + tipo[1].str()});
    EXPECT_EQ(passos.find("drawing window shown"), std::string::npos) << passos;
    std::vector<std::string> visto = Mensagens(passos);
    EXPECT_LE(visto.size(), 1u) << "more than the one message that names the input:\n" << passos;
    for (const std::string& linha : Linhas(e.tela / (std::string(botao.nome) + ".txt")))
      if (linha.starts_with("Valor inválido em ")) visto.push_back(linha);
    ASSERT_EQ(visto.size(), 1u) << "no input named:\n" << passos;
    EXPECT_EQ(visto.front().find("\"--\""), std::string::npos) << visto.front();
    vistos.push_back(visto);
  }
  EXPECT_EQ(vistos[1], vistos[0]) << "Visualizar and Verificar name different inputs";
}

// The end plate thicker than the column flange: "Verificar" asks about backing plates in the
// program's own words.
TEST(ContraChapaNaTela, TheBackingPlateQuestionReadsRight) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  const Ensaio e = PreparaEnsaio("-contra-chapa");
  const std::string passos = RodaRoteiro(e, "formulario: click verifica\nTfres: click bit_continuar\nTfrtf: click SpeedButton4\n");
  const std::vector<std::string> mensagens = Mensagens(passos);
  EXPECT_NE(std::find(mensagens.begin(), mensagens.end(),
                      "A espessura da chapa de topo é maior que a espessura da mesa do pilar. Nestes casos é "
                      "recomendável utilizar contra-chapas.\\n\\nDeseja adotar contra-chapas?"),
            mensagens.end())
      << passos;
}

TEST(VerificacaoNaTela, SummaryReportPreviewAndPrintShowTheReport) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const Ensaio e = PreparaEnsaio("");
  const fs::path& base = e.base;
  const fs::path& projeto = e.projeto;
  const fs::path& tela = e.tela;

  // What the report and the summary say, from the batch tool.
  const fs::path relatorioEsperado = base / "esperado.relatorio.txt";
  const fs::path resumoEsperado = base / "esperado.resumo.txt";
  // The program answers No to every question in this mode; so does the batch tool here.
  std::vector<std::string> argumentosLote{projeto.string(), "--report-text", relatorioEsperado.string(),
                                          "--summary-text", resumoEsperado.string()};
  for (int pergunta = 0; pergunta < kPerguntas; ++pergunta) argumentosLote.insert(argumentosLote.end(), {"--answer", "no"});
  RunProgram(fs::path(PELVARN_PROGRAM_DIR).append("pelvarn-batch").string(), argumentosLote,
             {"XDG_CONFIG_HOME=" + (base / "config-lote").string()}, kTempoMaximo);
  ASSERT_TRUE(fs::exists(relatorioEsperado) && fs::exists(resumoEsperado)) << "pelvarn-batch wrote no report";

  const std::string passos = RodaNaTela(e, "VERIFY");
  EsperarPassos(passos,
                {"form written", "click Verificar", "summary written", "report written", "preview written", "printed"});
  // The preview's times from the click, as the program stamps them, for the benchmark's record (a
  // shared machine's figure, not a limit): its first page, and its pages once every print raster
  // is on them. The first page is stamped before the preview is written (the self-test waits for
  // that time before it grabs the pages), and no later than the print rasters: the pages show at
  // once from the screen rasters, while the print rasters are decoded beside them.
  std::map<std::string, double> tempos;
  const std::size_t previewEscrito = passos.find("pelvarn-self-test-step preview written");
  for (const char* tempo : {"preview-first-page", "preview-print-rasters"}) {
    std::smatch m;
    if (std::regex_search(passos, m, std::regex(std::string("pelvarn-self-test-time ") + tempo + " ([0-9.]+)\n"))) {
      std::printf("%s %s ms\n", tempo, m[1].str().c_str());
      ::testing::Test::RecordProperty(tempo, m[1].str());
      tempos[tempo] = std::stod(m[1].str());
      if (std::string_view(tempo) == "preview-first-page")
        EXPECT_LT(static_cast<std::size_t>(m.position(0)), previewEscrito)
            << tempo << " stamped after the preview was written";
    } else {
      ADD_FAILURE() << "no time of " << tempo << ": the preview's pages were not painted";
    }
  }
  if (tempos.size() == 2) {
    EXPECT_GT(tempos["preview-first-page"], 0.0);
    EXPECT_LE(tempos["preview-first-page"], tempos["preview-print-rasters"])
        << "the first page waited for the print rasters";
  }

  // The pictures beside the inputs and the connection's sketch came out on the form; among them
  // those a form shows beside its inputs in place of a caption.
  const QImage formulario(QString::fromStdString((tela / "formulario.png").string()));
  ASSERT_FALSE(formulario.isNull()) << "no picture of the form";
  std::ifstream figurasDoFormulario(tela / "formulario.figuras");
  std::set<std::string> mostradas;
  for (std::string nome; figurasDoFormulario >> nome;) {
    int x = 0, y = 0, largura = 0, altura = 0;
    std::string arquivo;
    figurasDoFormulario >> x >> y >> largura >> altura;
    std::getline(figurasDoFormulario >> std::ws, arquivo);
    mostradas.insert(nome);
    EXPECT_GT(PixelsEscuros(formulario, QRect(x, y, largura, altura)), 0)
        << "the picture " << arquivo << " of " << nome << " is blank on the form";
  }
  EXPECT_FALSE(mostradas.empty()) << "the form shows no picture";
  const auto exigidas = kFigurasExigidas.find(g_nome);
  if (exigidas != kFigurasExigidas.end()) {
    for (const std::string& nome : exigidas->second) {
      EXPECT_TRUE(mostradas.contains(nome)) << nome << " is not shown";
    }
  }

  EsperarJanela(tela, "resumo", resumoEsperado);
  EsperarJanela(tela, "relatorio", relatorioEsperado);
  // The report window's commands in Portuguese: its print preview is "Visualizar".
  const std::vector<std::string> comandos = Linhas(tela / "relatorio-comandos.txt");
  EXPECT_NE(std::find(comandos.begin(), comandos.end(), "Visualizar"), comandos.end())
      << Ler(tela / "relatorio-comandos.txt");
  EsperarEmPortugues(tela / "relatorio-comandos.txt", "the report window");

  const QImage pagina(QString::fromStdString((tela / "preview.png").string()));
  ASSERT_FALSE(pagina.isNull()) << "no picture of the print preview";
  EXPECT_GT(PixelsEscuros(pagina, pagina.rect()), kPixelsDeTexto) << "the print preview is blank";

  int paginas = 0;
  std::smatch m;
  const std::string rotulo = Ler(tela / "preview.txt");
  if (std::regex_search(rotulo, m, std::regex(R"(de (\d+))"))) paginas = std::stoi(m[1]);
  EXPECT_GT(paginas, 0) << "the preview's page label: " << rotulo;
  // "Página seguinte" shows the second page, another page of text, when there is one.
  const std::string rotuloSeguinte = Ler(tela / "preview-2.txt");
  EXPECT_EQ(rotuloSeguinte, "Página " + std::to_string(std::min(paginas, 2)) + " de " + std::to_string(paginas) + "\n");
  const QImage seguinte(QString::fromStdString((tela / "preview-2.png").string()));
  ASSERT_FALSE(seguinte.isNull()) << "no picture of the preview's next page";
  EXPECT_GT(PixelsEscuros(seguinte, seguinte.rect()), kPixelsDeTexto) << "the preview's next page is blank";
  if (paginas > 1) {
    EXPECT_NE(seguinte, pagina) << "the preview shows the first page after \"Página seguinte\"";
  }

  const fs::path pdf = tela / "relatorio.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "Imprimir printed nothing";
  const std::string info = Executar("pdfinfo '" + pdf.string() + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(paginas) + "\\n")))
      << "the printout and the preview count different pages:\n" << info;
  EsperarLinhas(LinhasDeTexto(Ler(relatorioEsperado)), Executar("pdftotext -enc UTF-8 '" + pdf.string() + "' -"),
                "the printed report", Quebra::NaColuna);

  // Formulas and sketches print as sharp as the text: every picture of the PDF at 300 dots per
  // inch or more, and none compressed with loss.
  std::istringstream figuras(Executar("pdfimages -list '" + pdf.string() + "'"));
  int contadas = 0;
  for (std::string linha; std::getline(figuras, linha);) {
    std::istringstream campos(linha);
    std::vector<std::string> c{std::istream_iterator<std::string>(campos), std::istream_iterator<std::string>()};
    if (c.size() < 14 || c[2] != "image") continue;  // the heading lines, masks
    ++contadas;
    EXPECT_GE(std::stoi(c[12]), kDpiImpressao) << linha;
    EXPECT_NE(c[8], "jpeg") << linha;
  }
  EXPECT_GT(contadas, 0) << "the printed report has no pictures";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s NAME PROJECT.kxn\n", argv[0]);
    return 2;
  }
  g_nome = argv[1];
  g_projeto = argv[2];
  const char* locacao = std::getenv("PELVARN_E2E_LOCACAO");
  g_locacao = locacao != nullptr && std::string(locacao) == "1";
  return RUN_ALL_TESTS();
}
