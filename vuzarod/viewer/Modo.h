#pragma once
// The library-wide state of the detailing library: the detailing mode of the present call, its
// name, the edition flag, and the library's own folder. One instance per loaded library; the main
// program loads the library for each call, so each of its calls starts from the initial state.

#include <filesystem>
#include <string>
#include <string_view>

#include "vuzarod/drawing/CvDXFModo.h"

namespace pelvarn::vuzarod {

// Mode names, which also name the mode's settings section.
inline constexpr std::string_view kNomeTerca = "TERCA";
inline constexpr std::string_view kNomeKxn = "KXN";
inline constexpr std::string_view kNomeAc = "AC";

// The mode of the call and its name are the drawing model's ModoVuzarodmento and NomeModo
// (CvDXFModo.h), which the drawings read: one state for the whole library.
struct EstadoVuzarodmento {
  bool edicao2008 = false; // Edicao2008; set only by GoExKXN
};

// The state of this loaded library.
EstadoVuzarodmento& Estado();

// Whether the connection type can be detailed (PodeVuzarodr): the 21 connection types of the main
// program; any other number, negative ones included, cannot.
bool PodeVuzarodr(int tipoLigacao);

// The library's own folder (PastaDoModulo): the folder of the loaded library file, computed once
// and kept. When the library's file cannot be found, the host program's folder, or its subfolder
// MVuzarodmento when the library is not in it.
const std::filesystem::path& PastaDoModulo();

// Whether the folder names the purlin installation: "DU_RUREV" anywhere in its path, compared
// after the path is put in upper case.
bool PastaDeTercas(const std::filesystem::path& pasta);

// Whether two texts are equal without regard to the case of ASCII letters.
bool IguaisSemCaixa(std::string_view a, std::string_view b);

}  // namespace pelvarn::vuzarod
