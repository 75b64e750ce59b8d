// The exports of the detailing library bin/libvuzarod.so, with C linkage, looked up by name by
// the main program and the other hosts:
//
//   int  Ping(int connectionType);
//   void Go(int spare, const CvTextos* parameters);
//   void GoEx(const char* mode, int spare, const CvTextos* parameters);
//   void GoExKXN(const char* edition, const char* spare, vcl::TComponent* form, const ValoresEntrada* values);
//   void GoKXN(const char* spare, vcl::TComponent* form, const ValoresEntrada* values);
//   void EntregarServicos(vcl::TEntregaServicos* services);
//
// The parameters of Go and GoEx are "name=value" UTF-8 lines in the C text list of
// platform/sys/ListasC.h, which a program built elsewhere can make; the library copies them.
// The main program passes the text "TEMP" or a DXF path named after its project as the text
// argument of GoKXN; the drawing window's save dialog proposes that path ("TEMP": none). Beside
// the functions, the pointers of Exportados.h (_frmVuzarod, _dlgDetConfig, _dlgLocacao) are
// exported data. Nothing else of the library is exported for linking; the message boxes go
// through the host program's services.
//
// EntregarServicos is for a caller whose component model the library cannot bind to (the host
// library hides its symbols and loads this one with RTLD_LOCAL): it installs the caller's
// services, form folders and picture folder into the library's own copy and leaves the library's
// previous ones in the record; the caller makes the same call again after its GoKXN to take them
// back. The form handed to GoKXN is then read through the library's copy of the same classes.

#include <optional>

#include "platform/sys/ListasC.h"
#include "platform/vcl/Entrega.h"
#include "vuzarod/viewer/Entradas.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/JanelaQt.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"
#include "vuzarod/parts/DPerfil.h"
#include "vuzarod/viewer/Modo.h"

#define VUZAROD_EXPORTA extern "C" __attribute__((visibility("default")))

VUZAROD_EXPORTA int Ping(int tipoLigacao) { return pelvarn::vuzarod::Ping(tipoLigacao); }

namespace {

// The lines of a C text list (none for no list; a missing line reads as empty).
std::optional<pelvarn::vcl::TStrings> LinhasDaLista(const CvTextos* lista) {
  if (lista == nullptr) return std::nullopt;
  pelvarn::vcl::TStrings linhas;
  for (int32_t i = 0; i < lista->quantidade && lista->linhas != nullptr; ++i) {
    linhas.Add(lista->linhas[i] != nullptr ? lista->linhas[i] : "");
  }
  return linhas;
}

}  // namespace

VUZAROD_EXPORTA void Go(int reservado, const CvTextos* parametros) {
  const std::optional<pelvarn::vcl::TStrings> linhas = LinhasDaLista(parametros);
  pelvarn::vuzarod::Go(reservado, linhas ? &*linhas : nullptr);
}

VUZAROD_EXPORTA void GoEx(const char* modo, int reservado, const CvTextos* parametros) {
  const std::optional<pelvarn::vcl::TStrings> linhas = LinhasDaLista(parametros);
  pelvarn::vuzarod::GoEx(modo, reservado, linhas ? &*linhas : nullptr);
}

VUZAROD_EXPORTA void GoExKXN(const char* edicao, const char* reservado, pelvarn::vcl::TComponent* formulario,
                             const pelvarn::ValoresEntrada* valores) {
  pelvarn::vuzarod::GoExKXN(edicao, reservado, formulario, valores);
}

VUZAROD_EXPORTA void GoKXN(const char* reservado, pelvarn::vcl::TComponent* formulario,
                           const pelvarn::ValoresEntrada* valores) {
  pelvarn::vuzarod::GoKXN(reservado, formulario, valores);
}

VUZAROD_EXPORTA void EntregarServicos(pelvarn::vcl::TEntregaServicos* servicos) {
  if (servicos != nullptr) pelvarn::vcl::TrocarServicos(*servicos);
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
