#include "connections/splice_tube_endplate/Comum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"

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
  auto& designacao = formulario.areaPerfil[0];
  auto& unidade = formulario.areaPerfil[3];
  designacao.fill('\0');
  const std::string& texto = rotulo.Caption();
  std::copy_n(texto.begin(), std::min(texto.size(), designacao.size() - 1), designacao.begin());
  unidade.fill('\0');
  unidade[0] = 'c';
  unidade[1] = 'm';
  formulario.areaPerfil[1].fill('\0');
  formulario.familias.fill(Tfpai::kFimFamilias);
  std::copy(familias.begin(), familias.end(), formulario.familias.begin());
  if (formulario.Execute(designacao.data(), formulario.areaPerfil[1].data(), unidade.data(),
                         formulario.dimensoesPerfil.data(), formulario.familias.data(), "PADRAO") == 0) {
    return false;
  }
  designacao.back() = '\0';
  rotulo.SetCaption(designacao.data());
  return true;
}

void HabilitarEntradas(Tfpai& formulario) {
  for (vcl::TControl* controle : formulario.ListaEntradas()) {
    formulario.HabilitarCampo(controle, true);
    controle->SetEnabled(true);
  }
}

void SelecionarAcosDosElementos(Tfpai& formulario, std::span<const std::string_view> elementos) {
  Tfaco& dialogo = *formulario.DialogoAco();
  dialogo.LimparGrade();
  for (std::string_view elemento : elementos) dialogo.MostrarElemento(elemento);
  dialogo.DefinirLinhas(static_cast<int>(elementos.size()));
  dialogo.ShowModal();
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
