#include "connections/end_plate/FormularioComum.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "platform/text/NumberText.h"

namespace pelvarn::end_plate {

void AbrirProjetoDoMenu(Tfpai& formulario, vcl::TComponent* owner) {
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  formulario.AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  constexpr int kLargurasGradeAco[] = {85, 110, 54, 54};
  for (int c = 0; c < static_cast<int>(std::size(kLargurasGradeAco)); ++c)
    formulario.sg_aco->SetColWidths(c, kLargurasGradeAco[c]);
}

void MostrarAngulo(std::initializer_list<vcl::TControl*> rotulos, vcl::TEdit& entrada) {
  for (vcl::TControl* rotulo : rotulos) rotulo->SetVisible(true);
  entrada.SetVisible(true);
  if (entrada.Text().empty()) entrada.SetText("90");
}

bool EscolherPerfil(Tfpai& formulario, vcl::TLabel& rotulo, const std::array<vcl::TControl*, 4>& dimensoes) {
  auto& designacao = formulario.areaPerfil[0];
  auto& unidade = formulario.areaPerfil[3];
  designacao.fill('\0');
  const std::string& texto = rotulo.Caption();
  std::copy_n(texto.begin(), std::min(texto.size(), designacao.size() - 1), designacao.begin());
  unidade.fill('\0');
  unidade[0] = 'c';
  unidade[1] = 'm';
  formulario.familias.fill(Tfpai::kFimFamilias);
  std::copy(kFamiliasPerfilI.begin(), kFamiliasPerfilI.end(), formulario.familias.begin());

  if (formulario.Execute(designacao.data(), formulario.areaPerfil[1].data(), unidade.data(),
                         formulario.dimensoesPerfil.data(), formulario.familias.data(), "PADRAO") == 0) {
    return false;
  }
  designacao.back() = '\0';
  rotulo.SetCaption(designacao.data());
  for (std::size_t i = 0; i < dimensoes.size(); ++i) MostrarValor(formulario.dimensoesPerfil[i], dimensoes[i]);
  return true;
}


}  // namespace pelvarn::end_plate
