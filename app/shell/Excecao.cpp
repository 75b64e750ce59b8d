/*
 * Hands the text TextoDaExcecao makes of the exception to the message service, under the
 * application's title.
 */
#include "app/shell/Excecao.h"

#include "app/core/MemoriaInsuficiente.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Services.h"

namespace pelvarn {

void MostrarExcecao(const std::exception& erro) {
  vcl::Services().ShowMessage(vcl::TMessageKind::Error, vcl::Application().Title(), TextoDaExcecao(erro));
}

}  // namespace pelvarn
