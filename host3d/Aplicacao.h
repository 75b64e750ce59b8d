#pragma once
// The screen of one export call of the host library.
//
// A host without a Qt application gets one, made at its first call and kept for the life of the
// process (the library stays mapped: it is linked not to be unloaded). A host's own application
// is used as it is. Each call installs its services for its duration: the scripted text front end
// when PELVARN_HOST_SCRIPT is set (host3d/Roteiro.h) on the platform "offscreen", the script on
// the windows when it is set on a screen (host3d/RoteiroNaTela.h), the Qt services otherwise; with
// PELVARN_SELF_TEST_GRAB=DIR and no script, every window's first frame is saved as
// DIR/<form class>.png (its title, the texts its shown controls show and its grids' heading rows
// to DIR/<form class>.txt; its width and the width its title needs in a desktop's title bar to
// DIR/<form class>.titulo) and the window is closed, the menu after a click on a connection type with
// variants, the manager after its form's combinations, settings and about windows were opened
// (and grabbed and closed in their turn). When the call ends, every window it made is gone.

#include <exception>
#include <memory>
#include <string>

namespace pelvarn::vcl {
class TServices;
}

namespace pelvarn::host3d {

class ChamadaExportada {
 public:
  ChamadaExportada();
  ~ChamadaExportada();
  ChamadaExportada(const ChamadaExportada&) = delete;
  ChamadaExportada& operator=(const ChamadaExportada&) = delete;

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

// Shows a failure of an export to the person during a call of CalcularZuz; on standard error
// outside one (the table exports open no window), when no screen is up, or when the failing call
// came from a thread other than the application's, where no window may open.
// Nothing it does escapes: where even the message cannot be made (no memory for it), the text goes
// to standard error.
void MostrarFalha(const char* texto) noexcept;
// The same for the exception that ended the export's work: a shortage of memory in the program's
// words ("Memória insuficiente."), any other exception by its message.
void MostrarFalha(const std::exception& erro) noexcept;

// Whether the calling thread is the one of the process's Qt application (true while there is none:
// the caller's thread then makes it).
bool NaLinhaDaAplicacao();

}  // namespace pelvarn::host3d
