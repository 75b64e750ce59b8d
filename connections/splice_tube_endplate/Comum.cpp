#include "connections/splice_tube_endplate/Comum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/checks/Emenda.h"
#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EscolhaPerfil.h"

namespace pelvarn::splice_tube_endplate {

bool ConfirmarSolicitacaoMinima(Tfpai& formulario, std::span<const int> entradas) {
  for (int n : entradas) {
    vcl::TEdit* entrada = formulario.Entrada(n);
    if (entrada == nullptr || !entrada->Enabled()) continue;
    const float kgf =
        checks::ForcaInterna(std::fabs(formulario.Valores().Real(n)), formulario.TextoUnidade(true, false));
    if (!(kgf < kSolicitacaoMinima)) continue;
    return formulario.ConfirmarValor(std::string(kMensagemSolicitacaoMinima), entrada);
  }
  return true;
}

void AbrirProjetoDoMenu(Tfpai& formulario, vcl::TComponent* owner) {
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  formulario.AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
}

bool EscolherPerfil(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias) {
  return EscolherPerfilBiblioteca(formulario, rotulo, familias, {});
}

void SelecionarAcosDosElementos(Tfpai& formulario, std::span<const std::string_view> elementos) {
  checks::MostrarDialogoAcos(formulario, elementos);
  MostrarAcosDosElementos(formulario, elementos);
}

void MostrarAcosDosElementos(Tfpai& formulario, std::span<const std::string_view> elementos) {
  formulario.MostrarAco("");
  for (std::string_view elemento : elementos) formulario.MostrarAco(elemento);
}

AcoElemento AcoDoElemento(Tfpai& formulario, std::string_view elemento) {
  Tfaco& dialogo = *formulario.DialogoAco();
  return AcoElemento{dialogo.ValorAco(elemento, "fy"), dialogo.ValorAco(elemento, "fu")};
}

}  // namespace pelvarn::splice_tube_endplate
