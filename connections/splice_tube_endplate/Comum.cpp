#include "connections/splice_tube_endplate/Comum.h"

#include <cmath>
#include <iterator>

#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"

namespace pelvarn::splice_tube_endplate {

bool ConfirmarSolicitacaoMinima(Tfpai& formulario, int n) {
  vcl::TEdit* entrada = formulario.Entrada(n);
  if (entrada == nullptr || !entrada->Enabled()) return true;
  const float kgf = checks::ForcaInterna(std::fabs(formulario.Valores().Real(n)), formulario.TextoUnidade(true, false));
  if (!(kgf < kSolicitacaoMinima)) return true;
  return formulario.ConfirmarValor(std::string(kMensagemSolicitacaoMinima), entrada);
}

void AbrirProjetoDoMenu(Tfpai& formulario, vcl::TComponent* owner) {
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  formulario.AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
}

AcoElemento AcoDoElemento(Tfpai& formulario, std::string_view elemento) {
  Tfaco& dialogo = *formulario.DialogoAco();
  return AcoElemento{dialogo.ValorAco(elemento, "fy"), dialogo.ValorAco(elemento, "fu")};
}

}  // namespace pelvarn::splice_tube_endplate
