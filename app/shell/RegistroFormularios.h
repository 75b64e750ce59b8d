#pragma once
// Which connection form the main menu opens for a connection type number.
//
// The shell knows no connection family: each family registers the factories of its forms here
// (connections/Registro.cpp calls every family's registration), and the menu asks the registry
// for the form of the chosen type. A factory builds the form with the menu as its owner; the
// form's constructor runs the whole construction sequence of Tfpai (initialisation, the project
// handed over in the owner's Hint) and returns the form ready for its modal run.
//
//   void RegistrarFormulariosTalaAlma(RegistroFormularios& registro) {
//     registro.Registrar(3, FabricaDe<Tflig3>());
//     registro.Registrar(50, FabricaDe<Tflig5>());
//   }

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/framework/Tfpai.h"
#include "platform/vcl/Classes.h"

namespace pelvarn {

// A form freed as the class library frees it (its OnDestroy runs while it is whole).
struct LiberarFormulario {
  void operator()(Tfpai* formulario) const { vcl::TObject::Free(formulario); }
};
using FormularioLigacao = std::unique_ptr<Tfpai, LiberarFormulario>;

using FabricaFormulario = std::function<FormularioLigacao(vcl::TComponent* dono)>;

// The factory of a form class whose constructor takes the owner.
template <class Formulario>
FabricaFormulario FabricaDe() {
  return [](vcl::TComponent* dono) { return FormularioLigacao(new Formulario(dono)); };
}

class RegistroFormularios {
 public:
  // Registers the form of a connection type. A type registered twice is an error of the
  // program's composition (std::logic_error naming the type).
  void Registrar(int tipoLigacao, FabricaFormulario fabrica);
  // The factory of the type; null when no form is registered for it.
  const FabricaFormulario* Fabrica(int tipoLigacao) const;
  bool Registrado(int tipoLigacao) const { return Fabrica(tipoLigacao) != nullptr; }
  // The registered types in ascending order.
  std::vector<int> Tipos() const;

 private:
  std::map<int, FabricaFormulario> fabricas_;
};

}  // namespace pelvarn
