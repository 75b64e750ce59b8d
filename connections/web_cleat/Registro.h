#pragma once
// The web-cleat forms by connection type number, as the main menu opens them: the menu finds the
// type it was asked for and builds the form with the menu as its owner (the constructor runs the
// whole construction sequence and opens the project named in the owner's Hint), then runs it
// (Tfpai::Run) and reads its pending file.

#include <memory>
#include <span>
#include <string_view>

#include "app/framework/Tfpai.h"

namespace pelvarn::web_cleat {

using CriarFormulario = std::unique_ptr<Tfpai> (*)(vcl::TComponent* dono);

struct FormularioLigacao {
  int tipoLigacao;
  std::string_view classe;
  CriarFormulario criar;
};

// Types 3 (Tflig3), 50 (Tflig5) and 51 (Tflig5vv).
std::span<const FormularioLigacao> FormulariosTalaAlma();

// The form of a connection type of this family; null for any other type.
std::unique_ptr<Tfpai> CriarFormularioTalaAlma(int tipoLigacao, vcl::TComponent* dono);

}  // namespace pelvarn::web_cleat
