// The command line without a window: typed points and values, the commands' dialogues, pointer
// events, block drops, and stopping a waiting command.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/sys/TempDir.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/Drawing.h"
#include "vuzarod/viewer/Controlador.h"

namespace pelvarn::vuzarod {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window as a recorder: messages, rubber band, pan, files opened.
class JanelaDeTeste : public IJanelaDoControlador {
 public:
  void RecebeMensagem(const std::string& texto) override {
    std::lock_guard l(m_);
    mensagens.push_back(texto);
    cv_.notify_all();
  }
  void MostraLinhaComando() override {}
  // Index 0 starts a new rubber band by setting all three points to p, while 1 or 2 moves just
  // that point. Starting at (5,5) therefore leaves 0, 1 and 2 all at (5,5) until a later call
  // changes one.
  void DefinePontoElastico(int i, const PontoCursor& p) override {
    std::lock_guard l(m_);
    if (i == 0) pontos[0] = pontos[1] = pontos[2] = p;
    else pontos[i] = p;
  }
  PontoCursor PontoElastico(int i) const override {
    std::lock_guard l(m_);
    return pontos[i];
  }
  void DefineTipoElastico(int t) override { tipo = t; }
  void DefineDeslocamento(double x, double y) override {
    std::lock_guard l(m_);
    dx = x, dy = y;
  }
  void Deslocamento(double& x, double& y) const override {
    std::lock_guard l(m_);
    x = dx, y = dy;
  }
  void ZoomExtents(double, double, double, double) override { ++zooms; }
  void Redesenha() override {}
  void AbreArquivo(const std::string& caminho) override {
    std::lock_guard l(m_);
    abertos.push_back(caminho);
    cv_.notify_all();
  }
  // A separate mutex from m_: std::mutex is not recursive, so if both were the same, code that
  // posts a message while holding the model lock would block on itself.
  std::mutex& MutexDoModelo() override { return modelo_; }

  // Waits for a message equal to the text (or beginning with it when `prefixo`), up to 5 s.
  bool Espera(const std::string& texto, std::size_t desde = 0) {
    std::unique_lock l(m_);
    return cv_.wait_for(l, 5s, [&] {
      // The search starts at index desde and also covers messages that came before the call. A
      // test waiting for a text that has already appeared takes Quantas() before it acts and
      // passes that count, so an old copy cannot satisfy the wait.
      for (std::size_t i = desde; i < mensagens.size(); ++i) {
        if (mensagens[i] == texto) return true;
      }
      return false;
    });
  }
  std::size_t Quantas() {
    std::lock_guard l(m_);
    return mensagens.size();
  }
  std::string Ultima() {
    std::lock_guard l(m_);
    return mensagens.empty() ? "" : mensagens.back();
  }

  std::vector<std::string> mensagens;
  std::vector<std::string> abertos;
  PontoCursor pontos[3];
  // Atomic because the setter writes it without m_ and tests read it directly.
  std::atomic<int> tipo{0};
  std::atomic<int> zooms{0};
  double dx = 0, dy = 0;

 private:
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::mutex modelo_;
};

class ControladorTest : public ::testing::Test {
 protected:
  // Types a text as the command edit does and waits for the next message.
  void Digita(const std::string& texto) { c.Comando(0, texto, nullptr, false); }
  void Clica(int botao, double x, double y, bool shift = false) {
    // Clica(1, 20, 5) sends the text "DOWN1" with the point {20, 5, 0, 20, -5}, the last value
    // being y negated.
    PontoCursor p{x, y, 0, x, -y};
    c.Comando(1, "DOWN" + std::to_string(botao), &p, shift);
  }
  // Looks through all messages from the start, so it suits only texts not yet seen in the test. A
  // failed ASSERT leaves just this helper and the test body carries on.
  void Aguarda(const std::string& texto) {
    ASSERT_TRUE(janela.Espera(texto)) << "no message \"" << texto << "\"; last: \"" << janela.Ultima() << "\"";
  }
  void Termina() {
    // Polls up to 500 times with 2 ms pauses, about one second at least, before the command counts
    // as stuck.
    for (int i = 0; i < 500 && c.ComandoRodando(); ++i) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(c.ComandoRodando());
  }
  // Collects the live lines in model order, skipping empty slots, erased objects and lines outside
  // the entity space. It takes no model lock, so call it when no command is running.
  std::vector<vxDbLine*> Linhas() {
    std::vector<vxDbLine*> v;
    for (int i = 0; i < dxf.Model()->Count(); ++i) {
      vxDbObject* o = dxf.Model()->At(i);
      if (o != nullptr && !o->erased && std::strcmp(o->ClassName(), "vxDbLine") == 0 && o->spaceKind == kSpaceEntity) {
        v.push_back(static_cast<vxDbLine*>(o));
      }
    }
    return v;
  }

  CCvDXFBase dxf;
  JanelaDeTeste janela;
  // Declared last so that it is destroyed first: it holds pointers to both the drawing and the
  // window.
  CController c{&dxf, &janela};
};

TEST_F(ControladorTest, DistanceWithTypedAbsoluteRelativeAndPolarPointsInAnyLocale) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale when installed; the text must not change
  Digita("DIST");
  Aguarda("Especifique o primeiro ponto:");
  Digita("100,50");
  Aguarda("Especifique o segundo ponto:");
  // Polar and relative: 30 units at 90 degrees from (100,50) gives (100,80), hence the zero Delta
  // X and a Delta Y of 30.
  Digita("@30<90");
  Aguarda("Distância=30.000; Delta X=0.000; Delta Y=30.000.");
  // The locale belongs to the whole process, so it is put back before other tests format or parse
  // numbers.
  std::setlocale(LC_ALL, "C");
  Termina();
}

TEST_F(ControladorTest, BadAnswersKeepThePromptWaiting) {
  struct Caso {
    const char* texto;
    const char* mensagem;
  };
  Digita("DIST");
  Aguarda("Especifique o primeiro ponto:");
  for (const Caso& caso : {Caso{"1,2,3,4", "Ponto inválido"}, Caso{"10<20<30", "Ponto inválido"},
                           Caso{"1,x", "Ponto inválido"}}) {
    // The same error text comes back for each case; without this count the second case would match
    // the first one's message.
    const std::size_t n = janela.Quantas();
    Digita(caso.texto);
    ASSERT_TRUE(janela.Espera(caso.mensagem, n)) << caso.texto;
  }
  // An empty text is reported as Enter, yet the command stays at its first prompt: the point typed
  // next is still taken as the first one.
  EXPECT_EQ(c.Comando(0, "", nullptr, false), CController::kEnter);
  Digita("1,2");
  Aguarda("Especifique o segundo ponto:");
  Digita("4,6");
  Aguarda("Distância=5.000; Delta X=3.000; Delta Y=4.000.");
  Termina();

  dxf.InsertBlock("nivel_ve", 10, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);  // block references scale
  Digita("SCALE");
  Aguarda("SCALE > Selecione objetos:");
  Digita("ALL");
  Clica(CController::kEnter - 1, 0, 0);  // right button: enter
  Aguarda("Especifique o ponto base:");
  Digita("0,0");
  Aguarda("Qual o fator de escala?|1.0");
  // A number with trailing text is refused as a whole, not read as 2, and the prompt stays open
  // for the next answer.
  Digita("2x");
  Aguarda("Espera-se um valor numérico");
  Digita("2");
  Aguarda("1 entidade(s) escaladas(s).");
  Termina();
  auto* insert = dynamic_cast<vxDbBlockReference*>(dxf.Model()->Last());
  ASSERT_NE(insert, nullptr);
  EXPECT_DOUBLE_EQ(insert->scale.x, 2);
  // Scaling about the base (0,0) moves the insertion point too: 10 * 2 = 20.
  EXPECT_DOUBLE_EQ(insert->insertionPoint.x, 20);
}

TEST_F(ControladorTest, MoveSelectsByWindowThenMovesByRelativePoint) {
  dxf.AddLine(0, 0, 10, 0, 256, "BYLAYER");
  dxf.AddLine(500, 500, 510, 500, 256, "BYLAYER");
  Digita("move");
  Aguarda("MOVE > Selecione objetos:");
  // The two clicks span a window from (-5,-5) to (20,5), which encloses the first line and leaves
  // out the one at x = 500.
  Clica(1, -5, -5);
  Aguarda("MOVE > Especifique o próximo ponto:");
  const std::size_t n = janela.Quantas();
  Clica(1, 20, 5);
  ASSERT_TRUE(janela.Espera("MOVE > Selecione objetos:", n)) << "the selection asks for more";
  Clica(2, 0, 0);
  Aguarda("Especifique o ponto base:");
  Digita("0,0");
  Aguarda("Especifique o segundo ponto:");
  // Relative to the base point (0,0), so the displacement is (100,0) and the selected line's start
  // goes from x = 0 to 100.
  Digita("@100,0");
  Aguarda("1 entidade(s) movida(s).");
  Termina();
  const auto linhas = Linhas();
  EXPECT_DOUBLE_EQ(linhas[0]->start.x, 100);
  EXPECT_DOUBLE_EQ(linhas[1]->start.x, 500);
  EXPECT_EQ(janela.tipo, 0) << "every command ends with the rubber band off";
}

TEST_F(ControladorTest, EraseAllThenRightClickAndRepeatLastCommand) {
  Clica(2, 0, 0);  // nothing to repeat yet
  EXPECT_FALSE(c.ComandoRodando());
  dxf.AddLine(0, 0, 10, 0, 256, "BYLAYER");
  dxf.AddLine(0, 0, 0, 10, 256, "BYLAYER");
  Digita("E");
  Aguarda("ERASE > Selecione objetos:");
  const std::size_t n = janela.Quantas();
  Digita("ALL");
  // ALL is expected to produce no message, so there is nothing to wait for; the pause gives an
  // unwanted one time to arrive.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(janela.Quantas(), n) << "ALL selects and the prompt keeps waiting";
  Clica(2, 0, 0);
  Aguarda("2 entidade(s) apagadas(s).");
  Termina();
  EXPECT_TRUE(Linhas().empty());
  Clica(2, 0, 0);
  // The last command is kept as typed, "E", although its prompt shows the full name ERASE.
  EXPECT_EQ(c.UltimoComando(), "E");
  ASSERT_TRUE(janela.Espera("ERASE > Selecione objetos:", n + 1));
  // Ends the repeated command, which would otherwise still be waiting for a selection.
  Digita("ESC");
  Termina();
}

TEST_F(ControladorTest, LineChainsPointsUntilEnter) {
  const std::size_t antes = Linhas().size();
  Digita("LINE");
  Aguarda("Especifique o primeiro ponto:");
  Digita("0,0");
  Aguarda("Especifique o próximo ponto:");
  std::size_t n = janela.Quantas();
  Digita("10,0");
  ASSERT_TRUE(janela.Espera("Especifique o próximo ponto:", n));
  n = janela.Quantas();
  // Relative to the previous point, not the first: (10,0) plus (0,10) gives (10,10), the end of
  // the second line.
  Digita("@0,10");
  ASSERT_TRUE(janela.Espera("Especifique o próximo ponto:", n));
  Clica(2, 0, 0);
  Termina();
  const auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), antes + 2);
  EXPECT_DOUBLE_EQ(linhas.back()->end.x, 10);
  EXPECT_DOUBLE_EQ(linhas.back()->end.y, 10);
}

TEST_F(ControladorTest, ListWithNothingSelectedWritesTheCountLine) {
  Digita("LIST");
  Aguarda("LIST > Selecione objetos:");
  Clica(2, 0, 0);
  Termina();
  ASSERT_EQ(janela.abertos.size(), 1u);
  EXPECT_EQ(fs::path(janela.abertos[0]).filename(), "vuzarod.txt");
  std::ifstream arquivo(janela.abertos[0]);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  // Compares the whole file, so any heading or extra line written for an empty selection would
  // fail here.
  EXPECT_EQ(texto.str(), "0 entidade(s) listadas.\n");
}

TEST_F(ControladorTest, EscapeWhenIdleClearsTheSelection) {
  dxf.AddLine(0, 0, 10, 0, 256, "BYLAYER");
  dxf.SelectEntities(0, 0, 0, 0, 3, 1);
  // Without a selection to begin with, the emptiness check after ESC would prove nothing.
  ASSERT_FALSE(dxf.GetSelection().empty());
  Digita("ESC");
  Aguarda("Cancelar.");
  EXPECT_TRUE(dxf.GetSelection().empty());
  Digita("ZE");
  // Read with no wait, so the zoom must be done by the time Comando returns.
  EXPECT_EQ(janela.zooms, 1);
  Digita("NOPE");
  EXPECT_FALSE(c.ComandoRodando());
}

TEST_F(ControladorTest, DropInsertsTheBlockOrTellsWhatIsMissing) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "viewer-blocos";
  // Clears what an earlier run left, so the missing-file case cannot find an old block.
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  {
    CCvDXFBase bloco;
    bloco.AddLine(0, 0, 100, 0, 256, "BYLAYER");
    bloco.AddLine(0, 0, 0, 50, 256, "BYLAYER");
    // Saved as Viga.dxf but dropped below as VIGA, so the lookup has to ignore case even where the
    // file system does not. The inserted block takes the dropped spelling.
    ASSERT_TRUE(bloco.SaveToFile((pasta / "Viga.dxf").string()));
  }
  c.DefinePastaDeBlocos(pasta.string() + "/");
  PontoCursor p{500, 300, 0, 0, 0};
  c.Comando(1, "DROP$SEMARQUIVO", &p, false);
  Aguarda("Erro: Arquivo '" + (pasta / "SEMARQUIVO.dxf").string() + "' não encontrado.");
  Termina();
  c.Comando(1, "DROP$VIGA", &p, false);
  Aguarda("Qual o fator de escala?|1");
  Digita("2");
  Termina();
  auto* insert = dynamic_cast<vxDbBlockReference*>(dxf.Model()->Last());
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->name, "VIGA");
  EXPECT_DOUBLE_EQ(insert->insertionPoint.x, 500);
  EXPECT_DOUBLE_EQ(insert->scale.x, 2);
  EXPECT_EQ(c.UltimoComando(), "") << "a drop is not repeated by the right button";
}

// Before a drawing is shown the editing commands end at once and nothing breaks.
TEST(ControladorSemDesenhoTest, EditingCommandsWithoutADrawingEndAtOnce) {
  JanelaDeTeste janela;
  CController c(nullptr, &janela);
  for (const char* comando : {"MOVE", "ERASE", "LINE", "SCALE", "LIST"}) {
    c.Comando(0, comando, nullptr, false);
    // With no drawing the command may already be over, so these answers can arrive when nothing is
    // asking for them and must do no harm.
    c.Comando(0, "ALL", nullptr, false);
    c.Comando(0, "1,1", nullptr, false);
    c.Cancela(false);
    EXPECT_FALSE(c.ComandoRodando()) << comando;
  }
  PontoCursor p{1, 2, 0, 0, 0};
  c.Comando(1, "DROP$VIGA", &p, false);
  c.Cancela(false);
}

// Closing the window while MOVE waits: the controller goes at once, whatever point the worker had
// reached, with nothing left running.
TEST(ControladorStressTest, DestroyWhileMoveWaitsNeverHangs) {
  CCvDXFBase dxf;
  dxf.AddLine(0, 0, 10, 0, 256, "BYLAYER");
  for (int i = 0; i < 1000; ++i) {
    JanelaDeTeste janela;
    auto c = std::make_unique<CController>(&dxf, &janela);
    c->Comando(0, "MOVE", nullptr, false);
    // Even rounds wait for the prompt and odd ones do not, while every third also sends ALL, so
    // destruction meets the worker at different stages. Round 0 does both, round 1 neither, round
    // 3 sends ALL without waiting.
    if (i % 2 == 0) {
      ASSERT_TRUE(janela.Espera("MOVE > Selecione objetos:"));
    }
    if (i % 3 == 0) c->Comando(0, "ALL", nullptr, false);
    // Destroyed explicitly while the window and drawing it points to still exist; a worker that
    // failed to stop would show up as a test that never finishes.
    c.reset();
  }
}

}  // namespace
}  // namespace pelvarn::vuzarod
