#pragma once
// The end-plate forms by connection type number, as the main menu opens them: the menu finds the
// type it was asked for in this table and builds the form with the menu as its owner (the
// constructor opens the project named in the owner's Hint), then runs it.

#include <memory>
#include <span>
#include <string_view>

#include "app/framework/Tfpai.h"

namespace pelvarn::end_plate {

using CriarFormulario = std::unique_ptr<Tfpai> (*)(vcl::TComponent* dono);

struct FormularioLigacao {
  int tipoLigacao;
  std::string_view classe;
  CriarFormulario criar;
};

// Types 6 (Tfvprig), 7 (Tflig7) and 10 (Tlfce).
std::span<const FormularioLigacao> FormulariosChapaTopo();

// The form of a connection type of this family; null for any other type.
std::unique_ptr<Tfpai> CriarFormularioChapaTopo(int tipoLigacao, vcl::TComponent* dono);

}  // namespace pelvarn::end_plate
