// The entry points of the detailing library and the state they leave: the mode and its name, the
// edition flag, the refusals of GoEx, the purlin installation found by its folder, and a failure
// inside the window reported with the library's error message.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/vcl/ScriptedServices.h"
#include "vuzarod/viewer/Entradas.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/Modo.h"

namespace pelvarn::vuzarod {
namespace {

// The connection types of the main program.
constexpr int kTiposDeLigacao[] = {2, 3, 6, 7, 9, 10, 11, 12, 13, 21, 22, 23, 31, 32, 33, 34, 35, 36, 41, 50, 51};

bool ProcurarNaTabela(int tipo) {
  for (int t : kTiposDeLigacao)
    if (t == tipo) return true;
  return false;
}

class VuzarodViewer : public ::testing::Test {
 protected:
  VuzarodViewer() {
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    Estado() = EstadoVuzarodmento{};
    DefineModoVuzarodmento(kModoTerca);
    NomeModo.clear();
  }
  vcl::ScriptedServices servicos;
};

TEST_F(VuzarodViewer, ModoENomeDeCadaEntrada) {
  struct Passo {
    const char* oQue;
    std::function<void()> chamada;
    int modo;
    std::string nome;
    bool edicao2008;
  };
  const vcl::TStrings parametros{"A=1"};
  const Passo passos[] = {
      {"at library start", [] {}, kModoTerca, "", false},
      {"GoEx AC", [&] { GoEx("AC", 0, &parametros); }, kModoAC, "AC", false},
      // A refused mode still names itself but keeps the mode of the call before.
      {"GoEx KXN is refused", [&] { GoEx("KXN", 0, &parametros); }, kModoAC, "KXN", false},
      {"GoEx lower case is refused", [&] { GoEx("terca", 0, &parametros); }, kModoAC, "terca", false},
      {"GoEx TERCA", [&] { GoEx("TERCA", 0, &parametros); }, kModoTerca, "TERCA", false},
      {"GoExKXN kxn2008 in any case", [] { GoExKXN("kxn2008", "TEMP", nullptr, nullptr); }, kModoKXN, "KXN", true},
      {"GoKXN keeps the edition flag", [] { GoKXN("TEMP", nullptr, nullptr); }, kModoKXN, "KXN", true},
      {"GoExKXN another tag clears it", [] { GoExKXN("KXN2009", "TEMP", nullptr, nullptr); }, kModoKXN, "KXN", false},
      {"GoExKXN KXN2008", [] { GoExKXN("KXN2008", "TEMP", nullptr, nullptr); }, kModoKXN, "KXN", true},
      {"GoExKXN without a tag", [] { GoExKXN(nullptr, "TEMP", nullptr, nullptr); }, kModoKXN, "KXN", false},
  };
  for (const Passo& passo : passos) {
    passo.chamada();
    EXPECT_EQ(ModoVuzarodmento, passo.modo) << passo.oQue;
    EXPECT_EQ(NomeModo, passo.nome) << passo.oQue;
    EXPECT_EQ(Estado().edicao2008, passo.edicao2008) << passo.oQue;
  }
}

TEST_F(VuzarodViewer, PingEPodeVuzarodrSoParaOsTiposDeLigacao) {
  for (int tipo = -60; tipo <= 120; ++tipo) {
    const bool detalhavel = ProcurarNaTabela(tipo);
    EXPECT_EQ(PodeVuzarodr(tipo), detalhavel) << tipo;
    EXPECT_EQ(Ping(tipo), detalhavel ? 1 : 0) << tipo;
  }
  EXPECT_EQ(Ping(INT_MIN), 0);
  EXPECT_EQ(Ping(INT_MAX), 0);
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(VuzarodViewer, PastaDeTercasPeloCaminhoEmMaiusculas) {
  struct Caso {
    const char* pasta;
    bool tercas;
  };
  const Caso casos[] = {
      {"/opt/DU_RUREV/bin/", true},   {"/opt/du_rurev/bin/", true}, {"/home/u/Du_RuRev2/", true},
      {"/opt/du-rurev/bin/", false},  {"/opt/corvane/bin/", false}, {"", false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(PastaDeTercas(caso.pasta), caso.tercas) << caso.pasta;
  // The library's own folder is a real folder.
  EXPECT_TRUE(std::filesystem::is_directory(PastaDoModulo()));
}

// Services whose message box fails the first time it would say that detailing is not available:
// a failure inside the window.
class ServicosQueFalham : public vcl::ScriptedServices {
 public:
  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override {
    if (text == kMensagemIndisponivel) throw std::runtime_error("the window failed");
    vcl::ScriptedServices::ShowMessage(kind, title, text);
  }
};

TEST(VuzarodViewerFalha, FalhaNaJanelaEMostradaComAMensagemDaBibliotecaENaoEscapa) {
  struct Caso {
    const char* oQue;
    std::function<void()> chamada;
    std::string titulo;
  };
  const vcl::TStrings parametros{"A=1"};
  const Caso casos[] = {
      {"GoKXN", [] { GoKXN("TEMP", nullptr, nullptr); }, kTituloErroDxf},
      {"GoExKXN", [] { GoExKXN("KXN2008", "TEMP", nullptr, nullptr); }, kTituloErroDxf},
      {"GoEx", [&] { GoEx("AC", 0, &parametros); }, kTituloVuzarodmento},
  };
  for (const Caso& caso : casos) {
    ServicosQueFalham servicos;
    EXPECT_NO_THROW(caso.chamada()) << caso.oQue;
    ASSERT_EQ(servicos.Log().size(), 1u) << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Error) << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].title, caso.titulo) << caso.oQue;
    EXPECT_EQ(servicos.Log()[0].text, kMensagemErroDxf) << caso.oQue;
  }
}

}  // namespace
}  // namespace pelvarn::vuzarod
