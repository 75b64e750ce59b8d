// The start of the program: the splash window, the main menu, the project of the command line
// opened before the message loop, the updater started afterwards when the settings ask for it,
// and an escaped exception shown in the application's exception box.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/Atualizacao.h"
#include "app/shell/Inicio.h"
#include "app/shell/Ua.h"
#include "platform/sys/Paths.h"
#include "tests/app/shell/ShellTeste.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

// Drives ExecutarPrograma from the splash to the end of the message loop against scripted
// services, and checks what happened and in which order. A test queues the behaviour of each modal
// window first, then calls Executar, which blocks until the program ends. The starter and loop
// hooks, and a scripted form where a test needs it, append to the shared list eventos, so one
// vector gives the order across all of them. Messages shown to the user are read from the
// services' log. Since eventos, laco and the log outlive a run, tests that start the program
// repeatedly reset what they compare.
class ShellInicio : public ShellTeste {
 protected:
  ShellInicio() { registro.Registrar(3, FabricaTeste(3)); }

  // The splash window closes itself as its timer would.
  void FecharAbertura() {
    // The callback runs while the splash is modal, so moving the services' clock on by 3000 there
    // lets the window end its own modal run. It is queued once before each start.
    servicos.QueueModal("Tf_ab", [this](vcl::TForm&) { servicos.Advance(3000); });
  }

  // Runs the program with these arguments after the program name; what happened, in order.
  std::vector<std::string> Executar(const std::vector<std::string>& argumentos) {
    OpcoesInicio opcoes;
    // Element 0 is the program's own path, as in argv; the arguments under test begin at index 1.
    opcoes.argumentos = {(programa / "Pelvarn").string()};
    opcoes.argumentos.insert(opcoes.argumentos.end(), argumentos.begin(), argumentos.end());
    // This recorder takes the place of the real launcher, so no updater process is started and its
    // position in the order can be compared.
    opcoes.iniciarAtualizador = [this] { eventos.push_back("atualizador"); };
    // The menu has to be examined in here: Form1 is null again once ExecutarPrograma returns.
    opcoes.lacoDeMensagens = [this] {
      EXPECT_NE(Form1, nullptr);
      EXPECT_EQ(vcl::Application().MainForm(), Form1);
      EXPECT_TRUE(Form1 != nullptr && Form1->Visible());
      eventos.push_back("laco");
      // Runs after "laco" is recorded, so the event is kept even when the test's function throws.
      if (laco) laco();
    };
    // Zero is expected on each path, including a loop that ends in an exception.
    EXPECT_EQ(ExecutarPrograma(registro, opcoes), 0);
    EXPECT_EQ(Form1, nullptr);
    return eventos;
  }

  std::vector<std::string> eventos;
  std::function<void()> laco;
};

TEST_F(ShellInicio, ProjetoDaLinhaDeComandoAbreAntesDoLacoEOAtualizadorDepoisDoFormulario) {
  EscreverConfiguracoes({"atualizacaoAutomatica=1"});
  const fs::path projeto = EscreverProjeto("viga 1.kxn", "3");
  FecharAbertura();
  // Runs inside Executar while the project form is modal; the menu already exists then but is
  // still hidden. Closing the form lets the start go on to the updater and the loop.
  servicos.QueueModal("TfMenuTeste", [&](vcl::TForm& f) {
    EXPECT_EQ(dynamic_cast<TfMenuTeste&>(f).ArquivoAtual(), projeto.string());
    EXPECT_EQ(vcl::Application().Title(), "Pelvarn");
    EXPECT_FALSE(Form1->Visible());
    eventos.push_back("formulario");
    f.Close();
  });
  // The path with a blank, typed without quotes, arrives in two pieces.
  const std::string caminho = projeto.string();
  // Splitting at the last blank cuts inside the file name, giving "...viga" and "1.kxn", even if
  // the folder's path has blanks of its own.
  const std::size_t branco = caminho.rfind(' ');
  EXPECT_EQ(Executar({caminho.substr(0, branco), caminho.substr(branco + 1)}),
            (std::vector<std::string>{"formulario", "atualizador", "laco"}));
  EXPECT_EQ(servicos.ModalRuns(), (std::vector<std::string>{"Tf_ab", "TfMenuTeste"}));
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellInicio, AtualizadorSoQuandoAConfiguracaoPede) {
  struct Caso {
    const char* oQue;
    std::vector<std::string> configuracoes;  // empty: no settings file
    bool inicia;
  };
  const Caso casos[] = {
      {"no settings file", {}, false},
      {"key missing", {"casas=3"}, false},
      {"false", {"atualizacaoAutomatica=0"}, false},
      {"no number", {"atualizacaoAutomatica=sim"}, false},
      {"true", {"atualizacaoAutomatica=1"}, true},
      {"any other number is true", {"atualizacaoAutomatica=2"}, true},
  };
  for (const Caso& caso : casos) {
    // Settings left by the preceding case would otherwise decide this one; the "no settings file"
    // row depends on the file being absent.
    fs::remove(programa / (sys::ProgramName() + ".ini"));
    if (!caso.configuracoes.empty()) EscreverConfiguracoes(caso.configuracoes);
    eventos.clear();
    FecharAbertura();
    const std::vector<std::string> esperado =
        caso.inicia ? std::vector<std::string>{"atualizador", "laco"} : std::vector<std::string>{"laco"};
    EXPECT_EQ(Executar({}), esperado) << caso.oQue;
  }
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellInicio, LinhaDeComandoSemProjetoValidoNaoAbreFormulario) {
  // An empty type writes a project without a ZuzNumber, so the file exists and has the right
  // extension but is refused when opened.
  const fs::path naoProjeto = EscreverProjeto("texto.kxn", "");
  struct Caso {
    const char* oQue;
    std::vector<std::string> argumentos;
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {
      {"a path that names no file", {(pasta / "nada.kxn").string()}, {}},
      {"no argument holds .kxn", {"--ajuda"}, {}},
      {"a file that is no project: reported, and the start goes on",
       {naoProjeto.string()},
       {std::string(kMensagemArquivoInvalido) + naoProjeto.string()}},
  };
  for (const Caso& caso : casos) {
    servicos.ClearLog();
    eventos.clear();
    FecharAbertura();
    EXPECT_EQ(Executar(caso.argumentos), std::vector<std::string>{"laco"}) << caso.oQue;
    EXPECT_EQ(servicos.LogTexts(), caso.mensagens) << caso.oQue;
  }
  // The list of modal runs is not cleared between cases: three starts give three splash windows
  // and no connection form.
  EXPECT_EQ(servicos.ModalRuns(), (std::vector<std::string>{"Tf_ab", "Tf_ab", "Tf_ab"}));
}

TEST_F(ShellInicio, ExcecaoQueEscapaEMostradaEOProgramaTerminaComZero) {
  struct Caso {
    const char* oQue;
    std::function<void()> laco;
    std::string mensagem;
  };
  // The first two rows expect the exception's own text; for std::bad_alloc a fixed message
  // replaces what().
  const Caso casos[] = {
      {"the class library's exception", [] { throw vcl::EInvalidOperation("Operação inválida"); }, "Operação inválida"},
      {"any other exception", [] { throw std::runtime_error("falha inesperada"); }, "falha inesperada"},
      {"a shortage of memory, in the program's words", [] { throw std::bad_alloc(); }, "Memória insuficiente."},
  };
  for (const Caso& caso : casos) {
    servicos.ClearLog();
    eventos.clear();
    laco = caso.laco;
    FecharAbertura();
    // The returned events are not needed here; Executar itself checks the exit code and that the
    // menu is gone.
    Executar({});
    // Stops the test on an empty log, because the next lines index its first entry.
    ASSERT_EQ(servicos.Log().size(), 1u) << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Error) << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].title, "Pelvarn") << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].text, caso.mensagem) << caso.oQue;
  }
}

TEST_F(ShellInicio, AtualizadorDoInicioEDoMenuDosFormulariosComSeusPares) {
  // Without a starter of its own the program starts the real launcher: the stand-in updater in the
  // program folder receives the start-up pair; the connection forms' menu item, bound by the start,
  // gives the menu pair.
  InstalarAtualizadorFalso();
  EscreverConfiguracoes({"atualizacaoAutomatica=1"});
  FecharAbertura();
  OpcoesInicio opcoes;
  // Only the arguments are set; iniciarAtualizador stays empty, which selects the real launcher.
  opcoes.argumentos = {(programa / "Pelvarn").string()};
  ASSERT_EQ(ExecutarPrograma(registro, opcoes), 0);
  std::vector<std::string> recebidos = ArgumentosRecebidos();
  ASSERT_EQ(recebidos.size(), 9u);
  EXPECT_EQ(recebidos, ArgumentosAtualizador(kAtualizacaoInicio.setup, kAtualizacaoInicio.arquivoVersao,
                                             kAtualizacaoInicio.programa, 0, kAtualizacaoInicio.programa,
                                             sys::ExecutablePath()));

  // Removes the record of the first launch, so the next read cannot pass on the start-up
  // arguments.
  fs::remove(programa / "update-args");
  ASSERT_TRUE(IniciadorAtualizacao());
  IniciadorAtualizacao()();
  recebidos = ArgumentosRecebidos();
  EXPECT_EQ(recebidos, ArgumentosAtualizador(kAtualizacaoMenu.setup, kAtualizacaoMenu.arquivoVersao,
                                             kAtualizacaoMenu.programa, 0, kAtualizacaoMenu.programa,
                                             sys::ExecutablePath()));
  EXPECT_TRUE(servicos.Log().empty());
}

}  // namespace
}  // namespace pelvarn::testing
