#pragma once
// The program's version as the about and splash windows show it.

#include <optional>
#include <string>

namespace pelvarn {

struct VersaoPrograma {
  int maior = 0;
  int menor = 0;
  int revisao = 0;
  int compilacao = 0;
};

// The version compiled into this build.
std::optional<VersaoPrograma> VersaoDoPrograma();

// "4.0.3.17"
std::string TextoVersaoCompleta(const VersaoPrograma& versao);

}  // namespace pelvarn
