#include "app/shell/Inicio.h"

#include <exception>

#include "app/core/Configuracoes.h"
#include "app/dialogs/Fab.h"
#include "app/shell/Atualizacao.h"
#include "app/shell/Excecao.h"
#include "app/shell/LinhaDeComando.h"
#include "app/shell/Ua.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/Forms.h"

namespace pelvarn {

namespace {

constexpr const char* kTituloAplicacao = "Pelvarn";

// The splash window shows itself modally while it is being created and closes itself.
void MostrarAbertura() {
  auto* abertura = new Tf_ab(nullptr);
  vcl::TObject::Free(abertura);
}

}  // namespace

int ExecutarPrograma(const RegistroFormularios& registro, const OpcoesInicio& opcoes) {
  try {
    vcl::Application().SetTitle(kTituloAplicacao);
    IniciadorAtualizacao() = AtualizarPeloMenu;
    MostrarAbertura();

    TForm1 menu(nullptr, registro);
    vcl::Application().SetMainForm(&menu);
    menu.DefinirCaminhoProjeto(ArquivoDaLinhaDeComando(opcoes.argumentos));
    menu.AbrirArquivo(1);

    if (LerAtualizacaoAutomatica(ini::TIniFile(ArquivoConfiguracoes()))) {
      if (opcoes.iniciarAtualizador) opcoes.iniciarAtualizador();
      else AtualizarPrograma(kAtualizacaoInicio);
    }

    if (!vcl::Application().Terminated()) {
      menu.Show();
      if (opcoes.lacoDeMensagens && !vcl::Application().Terminated()) opcoes.lacoDeMensagens();
    }
    if (vcl::Application().MainForm() == &menu) vcl::Application().SetMainForm(nullptr);
  } catch (const std::exception& erro) {
    // The class library's exceptions and any other: shown, and the program ends normally.
    MostrarExcecao(erro);
  }
  return 0;
}

}  // namespace pelvarn
