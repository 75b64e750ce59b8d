#pragma once
// Where the wizard finds and keeps its list files.
//
// The lists live in Listas/ of the program folder (the library's own folder). Favourites are
// written there while that folder may be written; otherwise into the user's copy, Listas/ in the
// configuration folder ($XDG_CONFIG_HOME/Corvane/Vandril/). A user's copy, once it exists, is read
// first and written again, so the user's edits are never hidden by the program folder's file.
// Names inside the folders are looked up without regard to case ("listas\Perfil_20.txt" finds
// Listas/Perfil_20.txt).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::vandril {

struct Pastas {
  std::filesystem::path programa;  // the program folder: forms/, imagens/, Listas/
  std::filesystem::path usuario;   // the user's configuration folder (may not exist yet)
  // The program folder is taken as read-only whatever its permissions say (a program folder on a
  // read-only medium; tests that run as the superuser, who may write anywhere).
  bool programaSomenteLeitura = false;
};

// The folders in use. Execute sets them from the library's folder; tests set their own.
void DefinirPastas(Pastas pastas);
const Pastas& PastasAtuais();

// The file to read for a name relative to the folders ("Listas/Perfil_3.txt"): the user's copy
// when it exists, else the program folder's file; nothing when neither exists.
std::optional<std::filesystem::path> ArquivoParaLer(std::string_view relativo);
// The file to write: the user's copy when it exists; else the program folder's when its folder
// may be written; else the user's copy (its folders are created). Nothing when the name is refused.
std::optional<std::filesystem::path> ArquivoParaEscrever(std::string_view relativo);

// The lines of a text file without their line ends (CR LF or LF); nothing when it cannot be read.
std::optional<std::vector<std::string>> LerLinhas(const std::filesystem::path& arquivo);
// Writes the lines, each ended by CR LF. False when the file cannot be written.
bool EscreverLinhas(const std::filesystem::path& arquivo, const std::vector<std::string>& linhas);

}  // namespace pelvarn::vandril
