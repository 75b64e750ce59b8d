// The exports of the detailing library bin/libvuzarod.so, with C linkage, looked up by name by
// the main program and the other hosts:
//
//   int  Ping(int connectionType);
//   void Go(int spare, const vcl::TStrings* parameters);
//   void GoEx(const char* mode, int spare, const vcl::TStrings* parameters);
//   void GoExKXN(const char* edition, const char* spare, vcl::TComponent* form, const ValoresEntrada* values);
//   void GoKXN(const char* spare, vcl::TComponent* form, const ValoresEntrada* values);
//
// The main program passes the text "TEMP" or the DXF path as the spare argument of GoKXN; the
// library does not read it. Beside the functions, the pointers of Exportados.h (_frmVuzarod,
// _dlgDetConfig, _dlgLocacao) are exported data. Nothing else of the library is exported for
// linking; the message boxes go through the host program's services.

#include "vuzarod/viewer/Entradas.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/JanelaQt.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"
#include "vuzarod/parts/DPerfil.h"
#include "vuzarod/viewer/Modo.h"

#define VUZAROD_EXPORTA extern "C" __attribute__((visibility("default")))

VUZAROD_EXPORTA int Ping(int tipoLigacao) { return pelvarn::vuzarod::Ping(tipoLigacao); }

VUZAROD_EXPORTA void Go(int reservado, const pelvarn::vcl::TStrings* parametros) {
  pelvarn::vuzarod::Go(reservado, parametros);
}

VUZAROD_EXPORTA void GoEx(const char* modo, int reservado, const pelvarn::vcl::TStrings* parametros) {
  pelvarn::vuzarod::GoEx(modo, reservado, parametros);
}

VUZAROD_EXPORTA void GoExKXN(const char* edicao, const char* reservado, pelvarn::vcl::TComponent* formulario,
                             const pelvarn::ValoresEntrada* valores) {
  pelvarn::vuzarod::GoExKXN(edicao, reservado, formulario, valores);
}

VUZAROD_EXPORTA void GoKXN(const char* reservado, pelvarn::vcl::TComponent* formulario,
                           const pelvarn::ValoresEntrada* valores) {
  pelvarn::vuzarod::GoKXN(reservado, formulario, valores);
}

namespace {

// The library's start: its folder is found once, before any export runs; the parts load profiles
// from the profile library beside it; the window is shown by the Qt view.
[[gnu::constructor]] void IniciarBiblioteca() {
  try {
    pelvarn::DefinePastaDoModulo(pelvarn::vuzarod::PastaDoModulo());
    pelvarn::vuzarod::RegistraVistaQt();
    pelvarn::vuzarod::RegistraMotorDeLigacoes(
        [](pelvarn::vcl::TComponent* formulario,
           const pelvarn::ValoresEntrada* valores) -> std::unique_ptr<pelvarn::CVuzarodmento> {
          return pelvarn::CriaMotorDeLigacao(formulario, valores, pelvarn::vuzarod::Estado().edicao2008,
                                             pelvarn::vuzarod::PastaDoModulo());
        });
    // The setting-out tool's engine draws the column base with the setting-out plan.
    pelvarn::vuzarod::RegistraMotorDeLocacao(
        [](pelvarn::vcl::TComponent* formulario,
           const pelvarn::ValoresEntrada* valores) -> std::unique_ptr<pelvarn::CVuzarodmento> {
          auto motor = pelvarn::CriaMotorDeLigacao(formulario, valores, pelvarn::vuzarod::Estado().edicao2008,
                                                   pelvarn::vuzarod::PastaDoModulo());
          motor->Locacao = true;
          return motor;
        });
  } catch (...) {
  }
}

}  // namespace
