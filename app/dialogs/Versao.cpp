#include "app/dialogs/Versao.h"

#include "pelvarn/Version.h"

namespace pelvarn {

std::optional<VersaoPrograma> VersaoDoPrograma() {
  return VersaoPrograma{kVersionMajor, kVersionMinor, kVersionRelease, kVersionBuild};
}

std::string TextoVersaoCompleta(const VersaoPrograma& versao) {
  return std::to_string(versao.maior) + "." + std::to_string(versao.menor) + "." +
         std::to_string(versao.revisao) + "." + std::to_string(versao.compilacao);
}

}  // namespace pelvarn
