#include "app/shell/Atualizacao.h"

#include <system_error>

#include "app/core/VersaoArquivo.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/vcl/Dialogs.h"

namespace pelvarn {

std::filesystem::path CaminhoAtualizador() { return sys::ProgramDir() / "update"; }

std::vector<std::string> ArgumentosAtualizador(std::string_view setup, std::string_view arquivoVersao,
                                               std::string_view programa, int exibicao,
                                               std::string_view nomeExibido,
                                               const std::filesystem::path& arquivoPrograma) {
  int maior = 0, menor = 0, revisao = 0, compilacao = 0;
  VersaoArquivo(arquivoPrograma, maior, menor, revisao, compilacao);
  return {std::string(setup),         std::string(arquivoVersao), std::string(programa),
          std::to_string(maior),      std::to_string(menor),      std::to_string(revisao),
          std::to_string(compilacao), std::to_string(exibicao),   std::string(nomeExibido)};
}

bool IniciarAtualizador(std::string_view setup, std::string_view arquivoVersao, std::string_view programa,
                        int exibicao, std::string_view nomeExibido) {
  const std::filesystem::path atualizador = CaminhoAtualizador();
  std::error_code erro;
  if (!std::filesystem::is_regular_file(atualizador, erro)) return false;
  return sys::StartDetached(atualizador, ArgumentosAtualizador(setup, arquivoVersao, programa, exibicao,
                                                               nomeExibido, sys::ExecutablePath()));
}

bool AtualizarProgramaModo(std::string_view setup, std::string_view arquivoVersao, std::string_view programa,
                           int exibicao) {
  return IniciarAtualizador(setup, arquivoVersao, programa, exibicao, programa);
}

bool AtualizarPrograma(std::string_view setup, std::string_view arquivoVersao, std::string_view programa) {
  return AtualizarProgramaModo(setup, arquivoVersao, programa, kAtualizadorVisivel);
}

bool AtualizarPrograma(const OrigemAtualizacao& origem) {
  return AtualizarPrograma(origem.setup, origem.arquivoVersao, origem.programa);
}

void AtualizarPeloMenu() {
  std::error_code erro;
  if (!std::filesystem::is_regular_file(CaminhoAtualizador(), erro)) {
    vcl::ShowMessage(kAtualizacaoIndisponivel);
    return;
  }
  AtualizarPrograma(kAtualizacaoMenu);
}

}  // namespace pelvarn
