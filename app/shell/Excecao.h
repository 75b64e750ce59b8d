#pragma once
// The application's exception box: what the program shows for an exception of the class library
// that escapes from a user action.

#include <exception>

namespace pelvarn {

// A message box with the exception's message (a shortage of memory in the program's words), the
// application's title and the error icon.
void MostrarExcecao(const std::exception& erro);

}  // namespace pelvarn
