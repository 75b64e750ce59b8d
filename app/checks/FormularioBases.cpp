#include "app/checks/FormularioBases.h"

#include <algorithm>
#include <cmath>

#include "app/checks/Ancoragem.h"
#include "app/core/Numeros.h"
#include "app/dialogs/F_aco.h"
#include "app/core/PerfisControles.h"
#include "platform/text/NumberText.h"

namespace pelvarn::checks {

float ValorDoTexto(const vcl::TControl* entrada) { return formulario::ValorOuZero(entrada); }

bool ConfirmarSolicitacaoMinima(Tfpai& formulario, std::initializer_list<int> entradas) {
  return formulario::ConfirmarSolicitacaoMinima(formulario, std::span<const int>(entradas.begin(), entradas.size()));
}

bool EscolherPerfilColuna(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                          std::initializer_list<vcl::TControl*> dimensoes) {
  auto& designacao = formulario.areaPerfil[0];
  for (auto& campo : formulario.areaPerfil) campo.fill('\0');
  formulario.areaPerfil[3][0] = 'c';
  formulario.areaPerfil[3][1] = 'm';
  const std::string& texto = rotulo.Caption();
  std::copy_n(texto.begin(), std::min(texto.size(), designacao.size() - 1), designacao.begin());
  formulario.familias.fill(Tfpai::kFimFamilias);
  std::copy(familias.begin(), familias.end(), formulario.familias.begin());
  if (formulario.Execute(designacao.data(), formulario.areaPerfil[1].data(), formulario.areaPerfil[3].data(),
                         formulario.dimensoesPerfil.data(), formulario.familias.data(), "PADRAO") == 0) {
    return false;
  }
  designacao.back() = '\0';
  rotulo.SetCaption(designacao.data());
  std::size_t i = 0;
  for (vcl::TControl* entrada : dimensoes) MostrarValor(formulario.dimensoesPerfil[i++], entrada);
  return true;
}

void HabilitarEntradas(Tfpai& formulario) {
  for (vcl::TControl* controle : formulario.ListaEntradas()) {
    formulario.HabilitarCampo(controle, true);
    controle->SetEnabled(true);
  }
}

void ListarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos) {
  formulario.MostrarAco("");
  for (std::string_view elemento : elementos) formulario.MostrarAco(elemento);
}

void EscolherAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos) {
  Tfaco& dialogo = *formulario.DialogoAco();
  dialogo.LimparGrade();
  for (std::string_view elemento : elementos) dialogo.MostrarElemento(elemento);
  dialogo.DefinirLinhas(static_cast<int>(elementos.size()));
  dialogo.ShowModal();
}

float ForcaNormalKgf(const Tfpai& formulario, int entrada) {
  return static_cast<float>(
      ConverterUnidade(formulario.TextoUnidade(true, false), "", "kgf", "", ValorDoTexto(formulario.Entrada(entrada))));
}

float ComprimentoAiscMm(const Tfpai& formulario, const EntradasAncoragem& entradas, float T) {
  const auto phi = static_cast<float>(ConverterUnidade("", "mm", "", "cm", ValorDoTexto(formulario.Entrada(entradas.dch))));
  const auto fck =
      static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", ValorDoTexto(formulario.Entrada(entradas.fck))));
  constexpr float kFckNulo = 0.0001f;  // kgf/cm²
  if (Igual(fck, 0.0f, kFckNulo)) return 0.0f;
  return static_cast<float>(ConverterUnidade("", "cm", "", "mm", ComprimentoAncoragemAiscCm(T, phi, fck)));
}

void CompletarAncoragens(Tfpai& formulario, const EntradasAncoragem& entradas, float T, bool boaAderencia) {
  auto valor = [&](int n) { return ValorDoTexto(formulario.Entrada(n)); };
  const float lb = ComprimentoAncoragemNbrMm(valor(entradas.dch), valor(entradas.fy), valor(entradas.fu),
                                             valor(entradas.fck), boaAderencia);
  formulario.Entrada(entradas.lbNbr)->SetText(formulario.FormatarValor(std::ceil(lb)));
  const float L = ComprimentoAiscMm(formulario, entradas, T);
  formulario.Entrada(entradas.lbAisc)->SetText(L == 0.0f ? std::string("0") : formulario.FormatarValor(std::ceil(L)));
}

void MetodoAncoragem::EscolherNbr() const {
  hasteReta->SetEnabled(false);
  gancho->SetEnabled(true);
  gancho->SetChecked(true);
  aisc->SetEnabled(true);
}

void MetodoAncoragem::EscolherAisc() const {
  gancho->SetEnabled(false);
  hasteReta->SetEnabled(true);
  hasteReta->SetChecked(true);
  nbr->SetEnabled(true);
}

void MetodoAncoragem::EscolherGancho() const {
  nbr->SetEnabled(true);
  aisc->SetEnabled(true);
  nbr->SetChecked(true);
}

void MetodoAncoragem::EscolherHasteReta() const {
  nbr->SetEnabled(false);
  aisc->SetEnabled(true);
  aisc->SetChecked(true);
}

}  // namespace pelvarn::checks
