#pragma once
// The nine values the updater is started with, and where they come from when it is started without
// them.
//
//   1 setup path on the server   2 manifest path on the server   3 program file name
//   4-7 installed version (major, minor, release, build)   8 quiet flag   9 name shown to the user
//
// With three or more values on the command line, value i is the i-th when present and not empty;
// otherwise "0" for 8, value 3 for 9 and "-1" for any other. With fewer, values 1, 2, 3 and 9 are
// lines 1, 2, 3 and 9 of the scrambled parameter file (a missing line reads "---"), values 4 to 7
// the version of the installed program that registro.ini names, 8 is "0" and any other empty.
//
// The parameter file is the file the first command-line value names when it exists, else
// update.bin beside the updater; it is read anew for each value. The installed program is
// Diretorio/NomeExecutavel of the section [Registro] of registro.ini in the user's configuration
// folder of the program (UserConfigDir of value 3 without its extension).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::update {

// The numbers of the values.
inline constexpr int kParametroSetup = 1;
inline constexpr int kParametroManifesto = 2;
inline constexpr int kParametroPrograma = 3;
inline constexpr int kParametroVersaoMaior = 4;   // 4 to 7: major, minor, release, build
inline constexpr int kParametroVersaoCompilacao = 7;
inline constexpr int kParametroQuietude = 8;
inline constexpr int kParametroNomeExibido = 9;
// From this many values on, the values come from the command line.
inline constexpr std::size_t kMinimoLinhaDeComando = 3;

inline constexpr std::string_view kArquivoParametros = "update.bin";
inline constexpr std::string_view kArquivoRegistro = "registro.ini";
inline constexpr std::string_view kSecaoRegistro = "Registro";
inline constexpr std::string_view kLinhaAusente = "---";
// Installed version when the program's registration cannot be found.
inline constexpr std::string_view kVersaoSemRegistro = "999";

class ParametrosAtualizador {
 public:
  // `argumentos`: the command line without the program's own name; `pastaAtualizador`: the
  // updater's own folder.
  ParametrosAtualizador(std::vector<std::string> argumentos, std::filesystem::path pastaAtualizador);

  // How many values the command line holds.
  std::size_t Quantidade() const { return argumentos_.size(); }
  const std::vector<std::string>& Argumentos() const { return argumentos_; }
  // Value i (1 to 9). Throws vcl::EFOpenError when it must come from a parameter file that is
  // missing or cannot be decoded.
  std::string Parametro(int i) const;

 private:
  std::string LinhaDoArquivo(int linha) const;
  std::string VersaoRegistrada(int parte) const;

  std::vector<std::string> argumentos_;
  std::filesystem::path pastaAtualizador_;
};

// A file or folder name of [A-Za-z0-9._-], neither "." nor "..".
bool NomeSeguro(std::string_view nome);

// A relative server path of [A-Za-z0-9._/-] whose parts are safe names ("a/b.dat", not "/a",
// "a//b" or "a/../b").
bool CaminhoServidorValido(std::string_view caminho);

// The name without its extension ("Pelvarn_4.0.exe" gives "Pelvarn_4.0").
std::string SemExtensao(std::string_view nome);

// The installed program that registro.ini of `programa` (value 3) names; nothing when there is no
// such registration (no file, or a program name that is no safe name). A folder that is no
// absolute path, or a file name that is no safe name, reads as missing (empty).
std::optional<std::filesystem::path> ProgramaRegistrado(std::string_view programa);

}  // namespace pelvarn::update
