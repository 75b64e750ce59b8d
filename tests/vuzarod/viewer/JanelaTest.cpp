// The window model without its toolkit: fitting, wheel limits, the "Desenhos" menu, keys and the
// console, as the view feeds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <tuple>
#include <vector>

#include "app/core/CabecalhoDoProjeto.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ScriptedServices.h"
#include "vuzarod/drawing/Blocks.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/RecordingRenderer.h"
#include "platform/vcl/FormResource.h"
#include "vuzarod/viewer/DetConfig.h"
#include "vuzarod/viewer/Dialogos.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/engines/SerieDeTercas.h"
#include "vuzarod/engines/TercaVuzarod.h"
#include "vuzarod/parts/DPerfil.h"
#include "vuzarod/viewer/Locacao.h"
#include "vuzarod/parts/DChapa.h"

namespace pelvarn::vuzarod {
namespace {

namespace fs = std::filesystem;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class JanelaTest : public ::testing::Test {
 protected:
  JanelaTest() {
    setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-janela-config").c_str(), 1);
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    janela.Modo = kModoKXN;
    janela.DefineTamanho(400, 200);
  }
  vcl::ScriptedServices servicos;
  TfrmVuzarod janela;
};

TEST_F(JanelaTest, FitsByTheSideThatHasSize) {
  janela.Novo();
  janela.ModeloAtual->AddLine(0, 0, 100, 0, 7, "BYLAYER");
  janela.ModeloAtual->Model()->UpdateExtents();
  struct Caso {
    const char* oQue;
    int largura, altura;
    double x1, y1, x2, y2;
    double fator;  // expected; NaN: unchanged
  };
  const Caso casos[] = {
      {"extents without height fit by width", 400, 200, kNaN, kNaN, kNaN, kNaN, 0.95 * 400 / 100},
      {"a wide window", 400, 200, 0, 0, 100, 40, 0.95 * 4},
      {"a tall window", 400, 200, 0, 0, 10, 100, 0.95 * 2},
      {"a window without width fits by height", 400, 200, 0, 0, 0, 50, 0.95 * 200 / 50},
      {"a window without height fits by width", 400, 200, 0, 0, 50, 0, 0.95 * 400 / 50},
      {"a window under 0.01 both ways", 400, 200, 0, 0, 0.005, 0.005, kNaN},
      {"a view without height fits by width", 400, 0, 0, 0, 100, 100, 0.95 * 4},
      {"a view without pixels", 0, 0, 0, 0, 100, 100, kNaN},
  };
  for (const Caso& c : casos) {
    janela.DefineTamanho(c.largura, c.altura);
    janela.FatorZoom = 1.0;
    janela.ZoomExtents(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(janela.FatorZoom, std::isnan(c.fator) ? 1.0 : c.fator, 1e-12) << c.oQue;
    EXPECT_TRUE(std::isfinite(janela.FatorZoom)) << c.oQue;
  }
  // The centre of the fitted window lies at the centre of the view.
  janela.DefineTamanho(400, 200);
  janela.ZoomExtents(0, 0, 100, 40);
  double x, y;
  janela.TelaParaMundo(200, 100, x, y);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

TEST_F(JanelaTest, WheelStopsAtItsLimits) {
  janela.Novo();
  janela.FatorZoom = TfrmVuzarod::kZoomMaximo;
  janela.Roda(1);
  EXPECT_EQ(janela.FatorZoom, TfrmVuzarod::kZoomMaximo);
  EXPECT_EQ(janela.status[2], "Limite de Zoom alcançado");
  janela.status[2].clear();
  janela.FatorZoom = TfrmVuzarod::kZoomMinimo;
  janela.Roda(-1);
  EXPECT_EQ(janela.FatorZoom, TfrmVuzarod::kZoomMinimo);
  EXPECT_EQ(janela.status[2], "Limite de Zoom alcançado");
  janela.FatorZoom = 1.0;
  janela.Roda(1);
  EXPECT_DOUBLE_EQ(janela.FatorZoom, 1.2);
}

// A paint that leaves blocks out says so in the status: forty blocks, each holding a line and
// two references to the next (2^40 lines), referred to by the drawing.
TEST_F(JanelaTest, APaintThatLeavesBlocksOutSaysSo) {
  janela.Novo();
  CvxDXFExport& modelo = *janela.ModeloAtual->Model();
  constexpr int kNiveis = 40;
  for (int nivel = kNiveis - 1; nivel >= 0; --nivel) {
    BeginBlock(modelo, "N" + std::to_string(nivel), false, 0);
    janela.ModeloAtual->AddLine(0, 0, 1, 1, 256, "CONTINUOUS");
    for (int vez = 0; nivel + 1 < kNiveis && vez < 2; ++vez)
      janela.ModeloAtual->InsertBlock("N" + std::to_string(nivel + 1), vez, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
    EndBlock(modelo, false);
  }
  janela.ModeloAtual->AddLine(0, 0, 5, 5, 256, "CONTINUOUS");
  vxRecordingRenderer tela;
  janela.Pinta(tela);
  EXPECT_TRUE(janela.status[2].empty()) << "a drawing without blocks is drawn whole";
  janela.ModeloAtual->InsertBlock("N0", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  janela.Pinta(tela);
  EXPECT_EQ(janela.status[2], "Desenho grande demais: parte dos blocos não foi desenhada");
}

// The drawing point under the cursor stays under it, wheel in and out, wherever the cursor stands
// and whatever the view was panned to; a step without a cursor zooms about the view's centre.
TEST_F(JanelaTest, WheelZoomsAboutThePointUnderTheCursor) {
  janela.Novo();
  janela.DefineTamanho(400, 200);
  janela.ZoomExtents(0, 0, 100, 40);
  struct Passo {
    int passo;
    double px, py;
  };
  for (const Passo& p : {Passo{1, 50, 30}, Passo{1, 390, 190}, Passo{-1, 120, 160}, Passo{-1, 200, 100}}) {
    double x0, y0, x1, y1;
    janela.TelaParaMundo(p.px, p.py, x0, y0);
    const double fator = janela.FatorZoom;
    janela.Roda(p.passo, p.px, p.py);
    EXPECT_NEAR(janela.FatorZoom, p.passo > 0 ? fator * 1.2 : fator / 1.2, 1e-12);
    janela.TelaParaMundo(p.px, p.py, x1, y1);
    EXPECT_NEAR(x1, x0, 1e-9) << p.px << "," << p.py;
    EXPECT_NEAR(y1, y0, 1e-9) << p.px << "," << p.py;
  }
  double xc0, yc0, xc1, yc1;
  janela.TelaParaMundo(200, 100, xc0, yc0);
  janela.Roda(1);
  janela.TelaParaMundo(200, 100, xc1, yc1);
  EXPECT_NEAR(xc1, xc0, 1e-9);
  EXPECT_NEAR(yc1, yc0, 1e-9);
}

TEST_F(JanelaTest, DrawingItemsShortcutsAndWrapAround) {
  for (int i = 0; i < 11; ++i) janela.Novo();
  ASSERT_EQ(janela.itensDeDesenho.size(), 11u);
  EXPECT_EQ(janela.itensDeDesenho[0].titulo, "NOVO1");
  EXPECT_EQ(janela.itensDeDesenho[0].atalho, "Alt+1");
  EXPECT_EQ(janela.itensDeDesenho[8].atalho, "Alt+9");
  EXPECT_EQ(janela.itensDeDesenho[9].atalho, "Alt+0");
  EXPECT_EQ(janela.itensDeDesenho[10].atalho, "");
  janela.MostraDesenho(0);
  janela.DesenhoAnterior();
  EXPECT_EQ(janela.DesenhoAtual, 10);
  EXPECT_EQ(janela.nomeDoDesenho, "NOVO11");
  janela.ProximoDesenho();
  EXPECT_EQ(janela.DesenhoAtual, 0);
  janela.MostraDesenho(11);  // a tag outside the drawings is ignored
  EXPECT_EQ(janela.DesenhoAtual, 0);
}

TEST_F(JanelaTest, ToolsMenuOnlyForColumnBaseForms) {
  const std::pair<const char*, bool> casos[] = {{"fbrig", true}, {"Fbrig", false}, {"flig3", false}};
  for (const auto& [nome, visivel] : casos) {
    vcl::TForm form(nullptr);
    form.SetName(nome);
    TfrmVuzarod j;
    j.Modo = kModoKXN;
    j.FormChamador = &form;
    j.Constroi();
    EXPECT_EQ(j.ferramentasVisivel, visivel) << nome;
    ASSERT_EQ(j.itensDeDesenho.size(), 1u);
    EXPECT_EQ(j.itensDeDesenho[0].titulo, "LIGAÇÃO");
  }
}

// The printed sheet's title block names what the caller's report settings hold: "Cliente" and
// "Obra" for CLIENTE/OBRA, "Responsável" for R.T.
TEST_F(JanelaTest, TheTitleBlockTakesClientWorkAndResponsibleFromTheCallersReport) {
  struct FormularioComCabecalho : vcl::TForm, CabecalhoDoProjeto {
    FormularioComCabecalho() : vcl::TForm(nullptr) {}
    std::string ClienteDoProjeto() const override { return "ACME"; }
    std::string ObraDoProjeto() const override { return "GALPAO 2"; }
    std::string ResponsavelDoProjeto() const override { return "ENG. ANA COSTA CREA 5061"; }
  } form;
  form.SetName("fbrig");
  TfrmVuzarod j;
  j.Modo = kModoKXN;
  j.FormChamador = &form;
  j.Constroi();
  EXPECT_EQ(j.Parametros.Values(kParametroCliente), "ACME");
  EXPECT_EQ(j.Parametros.Values(kParametroObra), "GALPAO 2");
  EXPECT_EQ(j.Parametros.Values(kParametroResponsavel), "ENG. ANA COSTA CREA 5061");
}

// A drawing that leaves a hole off its plate says so on the window's command line.
TEST_F(JanelaTest, HolesLeftOutAreNamedOnTheCommandLine) {
  struct MotorComFuroFora : CVuzarodmento {
    void Vuzarodr() override {
      CDChapa chapa;
      chapa.Largura = 165, chapa.Altura = 470;
      chapa.SetEspessura(16);
      chapa.AdicionaFurosEspelhadosX(85.84, 195, 22, 0);
    }
  };
  RegistraMotorDeLigacoes([](vcl::TComponent*, const ValoresEntrada*) { return std::make_unique<MotorComFuroFora>(); });
  janela.Constroi();
  RegistraMotorDeLigacoes({});
  const auto linha = [&](const std::string& texto) {
    return std::find(janela.console.begin(), janela.console.end(), texto) != janela.console.end();
  };
  EXPECT_TRUE(linha("Chapa 165 x 470 x 16: furo \xC3\x98" "22 em (85.84; 195) fora da chapa, n\xC3\xA3o desenhado."));
  EXPECT_TRUE(linha("Chapa 165 x 470 x 16: furo \xC3\x98" "22 em (-85.84; 195) fora da chapa, n\xC3\xA3o desenhado."));
}

// Mode TERCA builds the purlin series: three unnamed purlins and the walls give the items
// TERÇA1 to TERÇA3, FECHAMENTO LATERAL1 and 2, one drawing each, the first shown; from an input
// file the panels' items go into their submenus.
TEST_F(JanelaTest, PurlinModeBuildsTheSeries) {
  DefineModoVuzarodmento(kModoTerca);
  TfrmVuzarod j;
  j.Modo = kModoTerca;
  j.Parametros = {"cfg_count=3", "0tipo=T", "1tipo=T", "2tipo=T", "ger_TipoDeTerca=8", "ger_h1=6000",
                  "ger_comprimento=12000", "ger_interporticos=2", "ger_interp0=6", "ger_interp1=6"};
  j.Constroi();
  std::vector<std::string> titulos;
  for (const ItemDeDesenho& item : j.itensDeDesenho) titulos.push_back(item.titulo);
  EXPECT_EQ(titulos, (std::vector<std::string>{"TERÇA1", "TERÇA2", "TERÇA3", "FECHAMENTO LATERAL1",
                                               "FECHAMENTO LATERAL2"}));
  EXPECT_EQ(j.Desenhos.size(), 5u);
  EXPECT_EQ(j.DesenhoAtual, 0);
  EXPECT_EQ(j.Parametros.Values("0nome"), "TERÇA1");

  const fs::path arquivo = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-janela-tercas.ini";
  std::ofstream(arquivo) << "[cfg]\nTemLateral1=1\nger_comprimento=12000\n"
                            "[Lateral1]\ncfg_count=1\n0tipo=T\nger_TipoDeTerca=8\nger_h1=6000\n";
  TfrmVuzarod k;
  k.Modo = kModoTerca;
  k.Parametros = {"caminho=" + arquivo.string()};
  k.Constroi();
  ASSERT_EQ(k.itensDeDesenho.size(), 2u);
  EXPECT_EQ(k.itensDeDesenho[0].submenu, "Lateral 1");
  EXPECT_EQ(k.itensDeDesenho[1].titulo, "FECHAMENTO LATERAL1");
  DefineModoVuzarodmento(kModoKXN);
}

// The sheets the window keeps for a purlin series, every engine alive beside the others, are
// those of engines made, drawn and dropped one at a time as the batch makes them, byte for byte:
// purlins, a sleeve, a knee brace and the walls, saved through "save all".
TEST_F(JanelaTest, PurlinSeriesSheetsAreThoseOfEnginesDrawnAlone) {
  DefineModoVuzarodmento(kModoTerca);
  DefinePastaDoModulo(PELVARN_PROGRAM_DIR);
  const vcl::TStrings parametros = {
      "cfg_count=4", "0tipo=T", "0perfil=W 150 x 13", "0vao=6000", "0t1=500", "1tipo=L", "1perfil=W 150 x 13",
      "1vao=900", "2tipo=MF", "2perfil=L 51 x 4.8", "3tipo=T", "3perfil=W 150 x 13", "3vao=6000",
      "ger_TipoDeTerca=8", "ger_h1=6000", "ger_h2=6000", "ger_comprimento=12000", "ger_interporticos=2",
      "ger_interp0=6", "ger_interp1=6"};
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-janela-serie";
  fs::create_directories(pasta);
  const auto conteudo = [](const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };

  TfrmVuzarod j;
  j.Modo = kModoTerca;
  j.Parametros = parametros;
  j.Constroi();
  ASSERT_EQ(j.Desenhos.size(), 6u);
  ASSERT_TRUE(j.SalvaTodos((pasta / "janela.dxf").string()));

  vcl::TStrings planejadas = parametros;
  const SerieDeTercas serie = PlanejaSerieDeTercas(planejadas, CCvDXF().config.numerarBarras);
  ASSERT_EQ(serie.desenhos.size(), j.Desenhos.size());
  const BibliotecaDePerfisAberta perfis;
  for (std::size_t n = 0; n < serie.desenhos.size(); ++n) {
    const DesenhoDaSerie& d = serie.desenhos[n];
    SCOPED_TRACE(d.titulo);
    const fs::path sozinho = pasta / "sozinho.dxf";
    {
      CTercaVuzarod motor;
      d.PoeParametrosEm(motor.Parametros);
      motor.ValoresAgua1 = d.valoresAgua1;
      motor.Indice = d.indice;
      motor.Nome = sozinho.string();
      motor.Vuzarodr();
    }
    EXPECT_TRUE(conteudo(pasta / ("janela-" + std::to_string(n + 1) + ".dxf")) == conteudo(sozinho));
  }
  DefineModoVuzarodmento(kModoKXN);
}

// A view that keeps what the wait panel showed each time it was painted.
class VistaQueGuardaOAguarde : public IVistaDaJanela {
 public:
  explicit VistaQueGuardaOAguarde(TfrmVuzarod& janela) : janela_(janela) { janela_.DefineVista(this); }
  ~VistaQueGuardaOAguarde() override { janela_.DefineVista(nullptr); }
  void Posta(std::function<void()> chamada) override { chamada(); }
  void Redesenha() override {}
  void Atualiza() override {}
  void MostraAguarde() override { quadros.push_back(janela_.aguarde); }
  std::vector<PainelAguarde> quadros;

 private:
  TfrmVuzarod& janela_;
};

// The purlin series of an input file moves the progress bar once per drawing up to the count of
// its panels' drawings; the panel goes when the series is made. The memo holds the input file.
TEST_F(JanelaTest, PurlinSeriesDrivesTheWaitPanelAndTheMemoHoldsTheInput) {
  DefineModoVuzarodmento(kModoTerca);
  const fs::path arquivo = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-janela-aguarde.ini";
  const std::string entrada =
      "[cfg]\nTemLateral1=1\nger_comprimento=12000\n"
      "[Lateral1]\ncfg_count=2\n0tipo=T\n1tipo=T\nger_TipoDeTerca=8\nger_h1=6000\n";
  std::ofstream(arquivo) << entrada;
  TfrmVuzarod j;
  j.Modo = kModoTerca;
  j.Parametros = {"caminho=" + arquivo.string()};
  VistaQueGuardaOAguarde vista(j);
  j.AoMostrar();
  EXPECT_EQ(j.memoDados, entrada);
  EXPECT_FALSE(j.dadosVisiveis);
  j.Constroi();
  ASSERT_EQ(j.Desenhos.size(), 3u);  // two purlins and the wall view
  std::vector<std::tuple<bool, std::string, int, int>> vistos;
  for (const PainelAguarde& a : vista.quadros) vistos.emplace_back(a.visivel, a.visivel ? a.texto : "", a.maximo, a.posicao);
  const std::vector<std::tuple<bool, std::string, int, int>> esperados = {
      {true, kAguardeGerando, 1000, 0},  // shown with the window
      {true, kAguardeGerando, 1000, 0},  // the build
      {true, kAguardeGerando, 3, 0},     // the series: 2 bars + 1 view of Lateral1
      {true, kAguardeGerando, 3, 1},
      {true, kAguardeGerando, 3, 2},
      {true, kAguardeGerando, 3, 3},
      {false, "", 3, 3}};
  EXPECT_EQ(vistos, esperados);

  // Without an input file the memo holds the parameter lines.
  TfrmVuzarod k;
  k.Parametros = {"cfg_count=0", "ger_TipoDeTerca=0"};
  k.AoMostrar();
  EXPECT_EQ(k.memoDados, "cfg_count=0\nger_TipoDeTerca=0\n");
  DefineModoVuzarodmento(kModoKXN);
}

// The memo of the input data shows and hides only when About closes with the right Shift and the
// right Ctrl both held.
TEST_F(JanelaTest, AboutWithBothRightModifiersTogglesTheDataMemo) {
  const struct {
    bool shift, ctrl, visivel;
  } casos[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}, {true, true, false}};
  for (const auto& caso : casos) {
    janela.SobreFechado(caso.shift, caso.ctrl);
    EXPECT_EQ(janela.dadosVisiveis, caso.visivel) << caso.shift << caso.ctrl;
  }
}

TEST_F(JanelaTest, KeysGoToTheCommandLineAndPromptsProposeTheirValue) {
  EXPECT_TRUE(janela.TeclaDoFormulario('a', false, false));
  EXPECT_EQ(janela.linhaDeComando, "A");
  janela.TeclaDoFormulario('-', false, false);
  EXPECT_EQ(janela.linhaDeComando, "A");
  janela.TeclaDoFormulario('@', false, false);
  janela.TeclaDoFormulario('5', false, false);
  EXPECT_EQ(janela.linhaDeComando, "A@5");
  EXPECT_FALSE(janela.TeclaDoFormulario('b', false, true)) << "the focused edit takes its own keys";
  janela.RecebeMensagem("Qual o fator de escala?|1.0");
  EXPECT_EQ(janela.console.back(), "Qual o fator de escala?");
  EXPECT_EQ(janela.linhaDeComando, "1.0");
  EXPECT_TRUE(janela.linhaSelecionada);
  janela.TeclaDoFormulario(0, true, false);
  EXPECT_EQ(janela.linhaDeComando, "");
}

}  // namespace
}  // namespace pelvarn::vuzarod

namespace pelvarn::vuzarod {
namespace {

// ---- the dialogs' reading and splitting ----

TEST(DialogosTest, LeValorCampoReadsCommasAndRefusesWhatTheDialogRefuses) {
  vcl::TForm form(nullptr);
  auto* edit = new vcl::TEdit(&form);
  edit->SetParent(&form);
  struct Caso {
    const char* nome;
    const char* texto;
    bool recusaNegativo;
    double valor;
    const char* erro;  // null: accepted
  };
  const Caso casos[] = {
      {"txtXSolda", "-5", true, 0, "O valor negativo \"-5\" não pode ser atribuido a XSOLDA"},
      {"txtA", "-5", false, -5, nullptr},
      {"txtA", "12,5", false, 12.5, nullptr},
      {"txtA", "12,5,7", false, 12.5, nullptr},
      {"txtA", " 7 ", false, 7, nullptr},
      {"txtA", "nan", false, 0, nullptr},
      {"txtA", "12.5mm", false, 0, "O valor \"12.5mm\" não pode ser atribuido a A"},
      {"txtCotaElem", "", true, 0, nullptr},
  };
  for (const Caso& c : casos) {
    edit->SetName(c.nome);
    edit->SetText(c.texto);
    if (c.erro == nullptr) {
      EXPECT_DOUBLE_EQ(LeValorCampo(*edit, true, c.recusaNegativo), c.valor) << c.texto;
    } else {
      try {
        LeValorCampo(*edit, true, c.recusaNegativo);
        ADD_FAILURE() << c.texto << " was accepted";
      } catch (const vcl::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.erro);
      }
    }
  }
  edit->SetName("txtCotaCota");
  edit->SetText("");
  EXPECT_THROW(LeValorCampo(*edit, false, true), vcl::EConvertError);
  edit->SetEnabled(false);
  edit->SetText("abc");
  EXPECT_EQ(LeValorCampo(*edit, false, true), 0.0) << "a disabled control reads 0";
  EXPECT_FALSE(PodeReceberFoco(edit));
}

TEST(DialogosTest, ModulesSplitKeepTheRemainderLastAndAreBounded) {
  std::vector<std::string> m;
  CalculaModulos(10000, 3, m, false);
  EXPECT_EQ(m, (std::vector<std::string>{"3333", "3333", "3334"}));
  m[0] = "3000";
  CalculaModulos(10000, 3, m, true);
  EXPECT_EQ(m, (std::vector<std::string>{"3000", "3333", "3667"}));
  CalculaModulos(10000, 0, m, false);
  EXPECT_EQ(m.size(), 3u) << "a count of 0 leaves the list";
  vcl::TForm form(nullptr);
  auto* qtde = new vcl::TEdit(&form);
  qtde->SetName("txtA_Modulos");
  qtde->SetText("x");
  EXPECT_EQ(LeQuantidadeDeModulos(*qtde), 1);
  CalculaModulos(10000, 1, m, false);
  EXPECT_EQ(m, (std::vector<std::string>{"10000"}));
  qtde->SetText("500");
  EXPECT_EQ(LeQuantidadeDeModulos(*qtde), 500);
  for (const char* demais : {"501", "1000000000", "99999999999999999999"}) {
    qtde->SetText(demais);
    EXPECT_THROW(LeQuantidadeDeModulos(*qtde), vcl::EConvertError) << demais;
  }
}

// The settings dialog of the connection mode: OK stores what the edits hold, a negative weld size
// is refused with its message and nothing is stored; in the purlin mode a negative distance is kept.
TEST(DialogosTest, SettingsDialogStoresTheModesValues) {
  setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig").c_str(), 1);
  fs::remove_all(fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig");
  vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
  vcl::ScriptedServices servicos;
  DefineModoVuzarodmento(kModoKXN);
  {
    TdlgDetConfig dialogo(nullptr);
    EXPECT_FALSE(dialogo.Find<vcl::TTabSheet>("tsTercas")->TabVisible());
    EXPECT_TRUE(dialogo.Find<vcl::TTabSheet>("tsKXN")->TabVisible());
    dialogo.CarregaConfig();
    const double antes = dialogo.Config.config.dCotaElem;
    dialogo.Find<vcl::TEdit>("txtCotaElem")->SetText("150");
    dialogo.Find<vcl::TEdit>("txtXSolda")->SetText("-5");
    dialogo.OKBtnClick(nullptr);
    EXPECT_NE(dialogo.ModalResult(), vcl::mrOk);
    ASSERT_EQ(servicos.LogTexts().size(), 1u);
    EXPECT_EQ(servicos.LogTexts()[0], "O valor negativo \"-5\" não pode ser atribuido a XSOLDA");
    EXPECT_EQ(CCvDXF().config.dCotaElem, antes) << "nothing stored";
    dialogo.Find<vcl::TEdit>("txtXSolda")->SetText("12,5");
    dialogo.OKBtnClick(nullptr);
    EXPECT_EQ(dialogo.ModalResult(), vcl::mrOk) << servicos.LogTexts().back();
  }
  CCvDXF lido;
  EXPECT_EQ(lido.config.dCotaElem, 150);
  EXPECT_EQ(lido.config.xSolda, 12.5);
  DefineModoVuzarodmento(kModoTerca);
  {
    TdlgDetConfig dialogo(nullptr);
    dialogo.CarregaConfig();
    dialogo.Find<vcl::TEdit>("txtA")->SetText("-5");
    dialogo.OKBtnClick(nullptr);
    EXPECT_EQ(dialogo.ModalResult(), vcl::mrOk);
  }
  EXPECT_EQ(CCvDXF().config.A, -5);
  DefineModoVuzarodmento(kModoKXN);
  vcl::SetFormResourceFolders({});
}

// The settings dialog as its resource draws it: every caption with the edit it names on its
// right, every list's items, every hint, the groups of the purlin options, the purlin-end picture;
// the tie-rod diameter disabled until a position is chosen, and the knee-brace diameter never
// enabled.
TEST(DialogosTest, SettingsDialogHasItsCaptionsItemsAndHints) {
  setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig-textos").c_str(), 1);
  fs::remove_all(fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig-textos");
  vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
  vcl::ScriptedServices servicos;
  DefineModoVuzarodmento(kModoTerca);
  TdlgDetConfig dialogo(nullptr);
  // The caption of the label on the control's row, to its left, nearest to it.
  auto rotulo = [](const vcl::TControl& controle) {
    const vcl::TLabel* achado = nullptr;
    const vcl::TWinControl* pai = controle.Parent();
    for (int i = 0; i < pai->ControlCount(); ++i) {
      const auto* l = dynamic_cast<const vcl::TLabel*>(pai->Controls(i));
      if (l == nullptr || l->Top() < controle.Top() - 4 || l->Top() >= controle.Top() + controle.Height() ||
          l->Left() >= controle.Left())
        continue;
      if (achado == nullptr || l->Left() > achado->Left()) achado = l;
    }
    return achado != nullptr ? achado->Caption() : std::string("(none)");
  };
  struct Campo {
    const char* nome;
    const char* rotulo;
    const char* grupo;  // the group box it stands in; null: the tab itself
    const char* dica;   // null: none asked for
  };
  const Campo campos[] = {
      {"txtXSolda", "Largura do filete de solda:", nullptr, nullptr},
      {"txtYSolda", "Altura do filete de solda:", nullptr, nullptr},
      {"txtXEnrig", "Largura da estensão do enrigecedor:", nullptr, nullptr},
      {"txtYEnrig", "Altura da estensão do enrigecedor:", nullptr, nullptr},
      {"txtCotaCota", "Distância entre as cotas aninhadas:", nullptr, nullptr},
      {"txtCotaElem", "Distância entre a Cota e o elemento medido:", nullptr, nullptr},
      {"txtA", "A:", nullptr, "Distância entre a extremidade da barra e a primeiroa linha de furos"},
      {"txtB", "B:", nullptr, "Distância entre linha de furos e tirantes"},
      {"txtC", "C:", nullptr, "Distância entre linhas de furos para correntes ao longo do eixo da barra"},
      {"txtD", "D:", nullptr, "Distância entre furos em uma linha de correntes"},
      {"txtf", "f: ", nullptr, "Folga entre a extremidade do perfil e o apoio"},
      {"cmbTirantes", "Posição:", "Tirantes", nullptr},
      {"cmbTirFormato", "Formato:", "Tirantes", nullptr},
      {"cmbTirDiametro", "Diâmetro:", "Tirantes", nullptr},
      {"cmbDiamApoio", "Apoios:", "Diâmetros", nullptr},
      {"cmbDiamCorrente", "Correntes:", "Diâmetros", nullptr},
      {"cmbDiamMF", "MF:", "Diâmetros", nullptr},
  };
  for (const Campo& c : campos) {
    const auto* controle = dialogo.Find<vcl::TControl>(c.nome);
    ASSERT_NE(controle, nullptr) << c.nome;
    EXPECT_EQ(rotulo(*controle), c.rotulo) << c.nome;
    if (c.dica != nullptr) {
      EXPECT_EQ(controle->Hint(), c.dica) << c.nome;
    }
    const auto* grupo = dynamic_cast<const vcl::TGroupBox*>(controle->Parent());
    EXPECT_EQ(grupo != nullptr ? grupo->Caption() : std::string(), c.grupo != nullptr ? c.grupo : "") << c.nome;
  }
  struct Lista {
    const char* nome;
    std::vector<std::string> itens;
  };
  const Lista listas[] = {
      {"cmbTirantes", {"Não", "Apoios", "Correntes", "Apoios e Correntes"}},
      {"cmbTirFormato", {"Redondo", "Oblongo"}},
      {"cmbTirDiametro", {"14", "18"}},
      {"cmbDiamApoio", {"14", "18"}},
      {"cmbDiamCorrente", {"14", "18"}},
      {"cmbDiamMF", {"14", "18"}},
      {"cmbNumeracaoBarras", {"Numeração global das terças", "Numeração por tipo de painel"}},
  };
  for (const Lista& l : listas) {
    auto* lista = dialogo.Find<vcl::TComboBox>(l.nome);
    ASSERT_NE(lista, nullptr) << l.nome;
    std::vector<std::string> itens;
    for (int i = 0; i < lista->Items().Count(); ++i) itens.push_back(lista->Items()[i]);
    EXPECT_EQ(itens, l.itens) << l.nome;
    EXPECT_EQ(lista->Style(), vcl::csDropDownList) << l.nome << " is pick-only";
  }
  // The bar numbering's caption stands above its list.
  const auto* numeracao = dialogo.Find<vcl::TLabel>("lblNumeracaoBarras");
  const auto* barras = dialogo.Find<vcl::TComboBox>("cmbNumeracaoBarras");
  ASSERT_NE(numeracao, nullptr);
  EXPECT_EQ(numeracao->Caption(), "Numeração das barras:");
  EXPECT_EQ(numeracao->Left(), barras->Left());
  EXPECT_LT(numeracao->Top() + numeracao->Height(), barras->Top() + 1);
  const auto* figura = dialogo.Find<vcl::TImage>("imgTerca");
  ASSERT_NE(figura, nullptr);
  EXPECT_EQ(figura->Parent()->Name(), "tsTercas");
  EXPECT_TRUE(figura->Visible());

  auto* posicao = dialogo.Find<vcl::TComboBox>("cmbTirantes");
  auto* diametro = dialogo.Find<vcl::TComboBox>("cmbTirDiametro");
  auto* maoFrancesa = dialogo.Find<vcl::TComboBox>("cmbDiamMF");
  EXPECT_FALSE(diametro->Enabled()) << "disabled at design";
  EXPECT_FALSE(maoFrancesa->Enabled());
  dialogo.CarregaConfig();
  for (int item = 3; item >= 0; --item) {
    posicao->UserSelect(item);
    EXPECT_EQ(diametro->Enabled(), item > 0) << item;
    EXPECT_FALSE(maoFrancesa->Enabled()) << item;
  }
  vcl::SetFormResourceFolders({});
}

// The background swatch opens the colour dialog preset to its colour; a chosen colour is stored
// with OK, a cancelled dialog changes nothing.
TEST(DialogosTest, BackgroundSwatchTakesTheColourChosenInTheDialog) {
  setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig-cor").c_str(), 1);
  fs::remove_all(fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-detconfig-cor");
  vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
  vcl::ScriptedServices servicos;
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  DefineModoVuzarodmento(kModoKXN);
  const vcl::TColor armazenada = static_cast<vcl::TColor>(CCvDXF().config.backgroundColor);
  constexpr vcl::TColor kEscolhida = vcl::RGB(32, 64, 128);
  {
    TdlgDetConfig dialogo(nullptr);
    dialogo.CarregaConfig();
    auto* amostra = dialogo.Find<vcl::TShape>("shpFundo");
    ASSERT_NE(amostra, nullptr);
    auto clica = [&] {
      amostra->DispatchMouseDown(vcl::mbLeft, {}, 5, 5);
      amostra->DispatchMouseUp(vcl::mbLeft, {}, 5, 5);
    };
    servicos.QueueColor(std::nullopt);
    clica();
    EXPECT_EQ(amostra->Brush().Color(), armazenada) << "a cancelled dialog keeps the colour";
    servicos.QueueColor(kEscolhida);
    clica();
    EXPECT_EQ(amostra->Brush().Color(), kEscolhida);
    EXPECT_EQ(servicos.ColorDialogs(), (std::vector<vcl::TColor>{armazenada, armazenada}));
    dialogo.OKBtnClick(nullptr);
    EXPECT_EQ(dialogo.ModalResult(), vcl::mrOk);
  }
  EXPECT_EQ(CCvDXF().config.backgroundColor, kEscolhida);
  servicos.ExpectAllConsumed();
  vcl::SetFormResourceFolders({});
}

// The setting-out dialog: the split of a side, a changed module, the counts it refuses and what
// it hands to the plan.
TEST(DialogosTest, SettingOutDialogSplitsAndKeepsTheModules) {
  vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
  vcl::ScriptedServices servicos;
  const fs::path arquivo = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-locacao.ini";
  fs::remove(arquivo);
  {
    ini::TIniFile ini(arquivo);
    ini.WriteString("Zuz_Locacao", "B_Dim", "6000");
    ini.WriteString("Zuz_Locacao", "B_Modulos", "3");
    ini.WriteString("Zuz_Locacao", "B_Mod_0", "2000");
    ini.WriteString("Zuz_Locacao", "B_Mod_1", "2000");
    ini.UpdateFile();
  }
  ini::TIniFile ini(arquivo);
  TdlgLocacao d(nullptr);
  d.Carrega(ini);
  auto* lstA = d.Find<vcl::TListBox>("lstA_Modulos");
  auto* lstB = d.Find<vcl::TListBox>("lstB_Modulos");
  EXPECT_EQ(lstB->Items().Count(), 0) << "two of three stored lengths give an empty list";
  d.Find<vcl::TEdit>("txtA_Dim")->SetText("10000");
  auto* qtdeA = d.Find<vcl::TEdit>("txtA_Modulos");
  qtdeA->SetText("3");
  d.txtA_ModulosExit(qtdeA);
  EXPECT_EQ(lstA->Items().Lines(), (std::vector<std::string>{"3333", "3333", "3334"}));
  lstA->UserSelect(0);
  d.Find<vcl::TEdit>("txtA_NovoValor")->SetText("3000");
  d.butAplicaAClick(d.Find<vcl::TButton>("butAplicaA"));
  EXPECT_EQ(lstA->Items().Lines(), (std::vector<std::string>{"3000", "3333", "3667"}));
  lstA->UserSelect(2);
  EXPECT_FALSE(d.Find<vcl::TButton>("butAplicaA")->Enabled()) << "the last module takes the rest";
  qtdeA->SetText("0");
  d.CalculaModulos(true, false);
  EXPECT_EQ(lstA->Items().Count(), 3) << "a count of 0 leaves the list";
  qtdeA->SetText("1000000000");
  d.txtA_ModulosExit(qtdeA);
  ASSERT_FALSE(servicos.LogTexts().empty());
  EXPECT_EQ(servicos.LogTexts().back(), "O valor \"1000000000\" não pode ser atribuido a A_MODULOS");
  EXPECT_EQ(lstA->Items().Count(), 3);
  qtdeA->SetText("x");
  d.txtA_ModulosExit(qtdeA);
  EXPECT_EQ(qtdeA->Text(), "1");
  EXPECT_EQ(lstA->Items().Lines(), (std::vector<std::string>{"10000"}));
  const vcl::TStrings p = d.Parametros();
  EXPECT_EQ(p.Values("A"), "10000");
  EXPECT_EQ(p.Values("A_Mod"), "1");
  EXPECT_EQ(p.Values("A_Mod_0"), "10000");
  EXPECT_EQ(p.Values("Oitao"), "0");
  d.Grava(ini);
  EXPECT_EQ(ini.ReadString("Zuz_Locacao", "A_Mod_0", ""), "10000");
  vcl::SetFormResourceFolders({});
}

TEST(DialogosTest, ValidaDXFLooksAtTheFirstLines) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vuzarod-valida";
  fs::create_directories(pasta);
  auto escreve = [&](const char* nome, int linhas) {
    std::ofstream f(pasta / nome, std::ios::binary);
    f << "  0\r\nSECTION\r\n  2\r\nHEADER\r\n";
    for (int i = 4; i < linhas; ++i) f << "999\r\n";
    return (pasta / nome).string();
  };
  EXPECT_TRUE(ValidaDXF(escreve("longo.dxf", 21)));
  EXPECT_FALSE(ValidaDXF(escreve("curto.dxf", 20)));
  EXPECT_FALSE(ValidaDXF((pasta / "nenhum.dxf").string()));
}

}  // namespace
}  // namespace pelvarn::vuzarod
