#include "vuzarod/viewer/Janela.h"

#include "platform/vcl/Services.h"

namespace pelvarn::vuzarod {

bool ExecutarJanelaVuzarodmento(const PedidoVuzarodmento& /*pedido*/) {
  vcl::Services().ShowMessage(vcl::TMessageKind::Information, kTituloVuzarodmento, kMensagemIndisponivel);
  return false;
}

}  // namespace pelvarn::vuzarod
