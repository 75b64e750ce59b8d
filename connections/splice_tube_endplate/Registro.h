#pragma once
// The forms of the tube and end-plate splices by connection type number, as the main menu opens
// them: the menu builds the form with itself as owner (the constructor opens the project named in
// the owner's Hint), then runs it.

#include <memory>
#include <span>
#include <string_view>

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_tube_endplate {

using CriarFormulario = std::unique_ptr<Tfpai> (*)(vcl::TComponent* dono);

struct FormularioLigacao {
  int tipoLigacao;
  std::string_view classe;
  CriarFormulario criar;
};

std::span<const FormularioLigacao> FormulariosEmendaTuboChapaTopo();

// The form of a connection type of this family; null for any other type.
std::unique_ptr<Tfpai> CriarFormularioEmendaTuboChapaTopo(int tipoLigacao, vcl::TComponent* dono);

}  // namespace pelvarn::splice_tube_endplate
