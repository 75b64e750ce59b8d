#pragma once
// The update launcher: starts the updater program `update` of the program folder with the nine
// values it expects and goes on without waiting for it.
//
// The updater is started directly, with an argument vector: each value is one argument, passed
// as it is (blanks, quotes and other characters arrive unchanged), and no shell is involved. It
// runs from the program folder itself: a running program file can be replaced on this system, so
// the setup it runs may install a new `update` while it runs, and no copy is put anywhere else.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn {

// Where the updater finds the new setup and the version file on the update server, and the
// program file it waits for (also the name shown to the user).
struct OrigemAtualizacao {
  std::string_view setup;
  std::string_view arquivoVersao;
  std::string_view programa;
};

// The program's start (setting atualizacaoAutomatica).
inline constexpr OrigemAtualizacao kAtualizacaoInicio{"AtualizacaoAutomatica/Pelvarn_4.0/update.exe",
                                                      "AtualizacaoAutomatica/Pelvarn_4.0/info.dat",
                                                      "Pelvarn_4.0.exe"};
// The menu item "Verificar atualizações" of the connection forms.
inline constexpr OrigemAtualizacao kAtualizacaoMenu{"AtualizacaoAutomatica/Pelvarn4/update.exe",
                                                    "AtualizacaoAutomatica/Pelvarn4/info.dat", "Pelvarn.exe"};

// Display flag of the updater: 0 shows its window and its messages.
inline constexpr int kAtualizadorVisivel = 0;

// The updater program: `update` in the program folder.
std::filesystem::path CaminhoAtualizador();

// The nine values of the updater's command line, in order: setup path, version-file path,
// program name, the version of `arquivoPrograma` (major, minor, release, build; 0, 0, 0, 0 when
// the file has no version record), display flag, display name.
std::vector<std::string> ArgumentosAtualizador(std::string_view setup, std::string_view arquivoVersao,
                                               std::string_view programa, int exibicao,
                                               std::string_view nomeExibido,
                                               const std::filesystem::path& arquivoPrograma);

// Starts the updater with the version of the running program file; true when it was started.
// Without an updater program, or when it cannot be started, nothing happens and nothing is
// reported: false.
bool IniciarAtualizador(std::string_view setup, std::string_view arquivoVersao, std::string_view programa,
                        int exibicao, std::string_view nomeExibido);
// IniciarAtualizador with the program name also as the display name.
bool AtualizarProgramaModo(std::string_view setup, std::string_view arquivoVersao, std::string_view programa,
                           int exibicao);
// AtualizarProgramaModo with the updater's window shown.
bool AtualizarPrograma(std::string_view setup, std::string_view arquivoVersao, std::string_view programa);
bool AtualizarPrograma(const OrigemAtualizacao& origem);

// Said by "Verificar atualizações" when there is no updater program beside the program.
inline constexpr const char* kAtualizacaoIndisponivel = "A atualização do programa não está disponível nesta versão.";
// "Verificar atualizações" of the connection forms: the updater with the menu pair; without an
// updater program the user is told that updating is not available (the start-up check stays
// silent).
void AtualizarPeloMenu();

}  // namespace pelvarn
