#pragma once
// One profile choice through the profile library (bound by Tfpai::BitBtn4Click while a profile
// button's click lasts): the label's designation goes in as the starting one, the unit text is
// "cm", the area and inertia texts go in empty, the families offered are the given family codes
// (the list ended by 49). When the user
// chooses a profile, the label shows its designation and the returned dimensions go into the
// given inputs (MostrarValor, in order; a null input is skipped); true then. A cancelled choice
// changes nothing. Header only: the forms' own use of the library, in one place.

#include <algorithm>
#include <span>
#include <string>

#include "app/core/PerfisControles.h"
#include "app/framework/Tfpai.h"

namespace pelvarn {

inline bool EscolherPerfilBiblioteca(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                                     std::span<vcl::TControl* const> dimensoes) {
  auto& designacao = formulario.areaPerfil[0];
  auto& unidade = formulario.areaPerfil[3];
  designacao.fill('\0');
  const std::string& texto = rotulo.Caption();
  std::copy_n(texto.begin(), std::min(texto.size(), designacao.size() - 1), designacao.begin());
  unidade.fill('\0');
  unidade[0] = 'c';
  unidade[1] = 'm';
  formulario.areaPerfil[1].fill('\0');
  formulario.areaPerfil[2].fill('\0');
  formulario.familias.fill(Tfpai::kFimFamilias);
  std::copy_n(familias.begin(), std::min(familias.size(), formulario.familias.size() - 1), formulario.familias.begin());

  if (formulario.Execute(designacao.data(), formulario.areaPerfil[1].data(), unidade.data(),
                         formulario.dimensoesPerfil.data(), formulario.familias.data(), "PADRAO") == 0) {
    return false;
  }
  designacao.back() = '\0';
  rotulo.SetCaption(designacao.data());
  for (std::size_t i = 0; i < dimensoes.size() && i < formulario.dimensoesPerfil.size(); ++i) {
    if (dimensoes[i] != nullptr) MostrarValor(formulario.dimensoesPerfil[i], dimensoes[i]);
  }
  return true;
}

}  // namespace pelvarn
