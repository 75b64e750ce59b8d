#include "update/Atualizador.h"

#include <memory>

#include "platform/sys/TempDir.h"
#include "platform/vcl/Forms.h"
#include "update/F_main.h"
#include "update/Parametros.h"
#include "update/Transferencia.h"

namespace pelvarn::update {

namespace {

// Whether the quiet flag asks for the informational messages (it reads 0).
bool ExibeMensagens(const ParametrosAtualizador& parametros) {
  try {
    return LerInteiro(parametros.Parametro(kParametroQuietude)) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int ExecutarAtualizador(const OpcoesAtualizador& opcoes) {
  const AjustesAtualizacao& ajustes = opcoes.ajustes;
  // The private folders of a run that was killed (its manifest and setup in them) go first.
  if (ajustes.baseTemporaria.empty()) sys::RemoveAbandonedTempDirs(kPrefixoTemporaria);
  else sys::RemoveAbandonedTempDirsIn(ajustes.baseTemporaria, kPrefixoTemporaria);
  vcl::Application().SetTitle(kTituloAtualizador);
  if (!ajustes.Configurado()) {
    if (ExibeMensagens(ParametrosAtualizador(opcoes.argumentos, ajustes.atualizador.parent_path())))
      vcl::Services().ShowMessage(vcl::TMessageKind::Information, kTituloAtualizador, kMensagemNaoConfigurada);
    return kSaidaSemAtualizacao;
  }
  if (!TestarConexao(ajustes.url)) return kSaidaSemAtualizacao;

  // Freed with TObject::Free, so that OnDestroy writes the log.
  std::unique_ptr<TFUpdate, void (*)(TFUpdate*)> janela(nullptr, [](TFUpdate* f) { vcl::TObject::Free(f); });
  try {
    janela.reset(new TFUpdate(nullptr, opcoes.argumentos, ajustes));
  } catch (const std::exception& erro) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloAtualizador, erro.what());
    return kSaidaSemAtualizacao;
  }
  vcl::Application().SetMainForm(janela.get());
  if (janela->IniciarExecucao()) {
    janela->Timer2->SetEnabled(true);
    if (opcoes.lacoDeMensagens) opcoes.lacoDeMensagens();
  } else {
    janela->Close();
  }
  const int codigo = janela->CodigoSaida();
  vcl::Application().SetMainForm(nullptr);
  janela.reset();
  return codigo;
}

}  // namespace pelvarn::update
