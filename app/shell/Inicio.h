#pragma once
// The start of the program Pelvarn, without the window system: the steps between the entry of
// the process and its message loop, which the program's entry runs with the Qt services installed
// and the tests run with scripted services.

#include <functional>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"

namespace pelvarn {

struct OpcoesInicio {
  // The command line as the system split it; argumentos[0] is the program.
  std::vector<std::string> argumentos;
  // Runs the window message loop until the main menu closes (the main menu is shown first).
  std::function<void()> lacoDeMensagens;
  // Starts the updater when the settings ask for it at start-up; empty: the update launcher with
  // the start-up pair of server paths.
  std::function<void()> iniciarAtualizador;
};

// The program: title "Pelvarn", the splash window (modal until it closes itself), the main menu
// TForm1 as the main form, the project of the command line opened (its connection form runs
// modally before the message loop starts), the updater started when [CONFIGURACOES]
// atualizacaoAutomatica of the settings file is set, then the message loop. The connection forms'
// "Verificar atualizações" is bound to the update launcher with the menu pair. An exception that
// escapes is shown in the application's exception box and ends the program. The exit code is
// always 0.
int ExecutarPrograma(const RegistroFormularios& registro, const OpcoesInicio& opcoes);

}  // namespace pelvarn
