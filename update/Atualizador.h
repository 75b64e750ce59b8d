#pragma once
// The updater's start: without an update server or a signing key it says that automatic updating is
// not configured and ends; it ends silently when the server cannot be reached; otherwise it makes
// its window, lets the message loop run the update and ends with the window's exit code.

#include <functional>
#include <string>
#include <vector>

#include "update/Ajustes.h"

namespace pelvarn::update {

struct OpcoesAtualizador {
  std::vector<std::string> argumentos;  // the command line without the program's own name
  AjustesAtualizacao ajustes;
  std::function<void()> lacoDeMensagens;  // runs until the application is terminated
};

// The exit code of the updater.
int ExecutarAtualizador(const OpcoesAtualizador& opcoes);

}  // namespace pelvarn::update
