#pragma once
// The settings record of a connection form and the settings file <program>.ini beside the program
// (section CONFIGURACOES, the recent project files in section Recentes). The unit codes and a few
// options live in the project and last-values files instead; the form reads and writes those.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Construcao.h"
#include "platform/ini/IniFile.h"

namespace pelvarn {

// The most decimals of the report numbers the settings dialog offers (its spin box: 1 to 5).
inline constexpr std::int32_t kMaximoCasas = 5;

// The decimals of the report numbers as far as they have a meaning: 0 to what the settings dialog
// offers, whoever gave them (the settings file, a host record).
inline std::int32_t CasasValidas(std::int32_t casas) { return casas < 0 ? 0 : (casas > kMaximoCasas ? kMaximoCasas : casas); }

// The bounds of the settings' reals and the font size, beyond which a value has no meaning.
// NBR 8800:2008, 6.3.6 and 6.3.5: no edge distance beyond 150 mm and no spacing beyond 300 mm, so
// no multiple of the smallest bolt of the tables (12.7 mm) above these can be met by any plate.
inline constexpr float kMenorParafusoMm = 12.7f;
inline constexpr float kMaximoDistCentroFuroChapa = 150.0f / kMenorParafusoMm;
inline constexpr float kMaximoDistEntreFuros = 300.0f / kMenorParafusoMm;
// The largest mean friction coefficient of the slip-critical classes (class B, 0.50).
inline constexpr float kMaximoCoeficienteAtrito = 0.5f;
// A cope clearance beyond a metre belongs to no beam end.
inline constexpr float kMaximaFolgaRecorteMm = 1000.0f;
// The font size kept in the file, in points.
inline constexpr std::int32_t kMenorFonte = 1;
inline constexpr std::int32_t kMaiorFonte = 100;

// A real setting within its meaning: finite, above zero and at most `maximo`.
bool ConfiguracaoComSentido(float valor, float maximo);

struct EST_zuz {
  std::int32_t comprimento = 1;  // length unit: 0 mm, 1 cm, 2 m (state file)
  std::int32_t forca = 0;        // force unit: 0 kgf, 1 kN, 2 tf (state file)
  std::int32_t casas = 3;        // decimals of the report numbers
  bool save_rel = false;         // kept in the file only
  bool save_val = true;          // inputs stored in and read from the last-values file
  bool view_rel = true;          // show the report after a verification
  bool view_res = true;          // show the summary after a verification
  bool auto_completar = true;    // input changes fill dependent inputs
  bool auto_teste = true;        // the form's ValidarDados runs before the calculation
  std::string filepath;          // a folder; the program folder when it names none
  bool rosca_inclusa = true;     // thread included in the shear plane (state file)
  bool parafuso_alta = true;     // kept in the state files only
  std::string fontname = "Courier";
  std::int32_t fontsize = 10;
  float rv = 20.0f;              // vertical clearance of the beam cope, mm
  float rh = 20.0f;              // horizontal clearance of the beam cope, mm
  std::string MSG_OK = "OK!";
  std::string MSG_ERRADO = "NÃO PASSOU!";
  std::string obr;               // report header: work (state file)
  std::string cli;               // report header: client (state file)
  std::string tra;               // report header: title of the work (state file)
  std::string res;               // report header: person responsible (state file)
  bool ila = false;              // make the slip-critical bolt checks
  bool iea = true;               // set at every initialisation; end-plate calculations clear it
  float ca = 0.33f;              // mean friction coefficient of the slip-critical checks
  float distCentroFuroChapa = 1.5f;  // hole centre to plate edge, times the bolt diameter
  float distEntreFuros = 3.0f;       // between hole centres, times the bolt diameter
  bool atualizacaoAutomatica = false;  // look for updates when the program starts
};

inline constexpr std::string_view kSecaoConfiguracoes = "CONFIGURACOES";
inline constexpr std::string_view kSecaoRecentes = "Recentes";

// The flexible end-plate form, whose hole-to-edge factor defaults to 1.7.
inline constexpr std::string_view kFormularioChapaFlexivel = "lfce";

// Which deliverable's settings file: the program's <program>.ini, or the host library's
// pelvarn.ini, which has no keys save_rel, view_rel, view_res and atualizacaoAutomatica and keeps
// the two hole distances per connection type in section KXN<n>_CONFIGURACOES.
struct FormatoConfiguracoes {
  Construcao construcao = Construcao::Programa;
  int tipoLigacao = 0;  // n of KXN<n>_CONFIGURACOES, host library only
};

// The host library's settings file, in its folder.
inline constexpr std::string_view kArquivoConfiguracoesHost = "pelvarn.ini";

// <program>.ini: the program file's path with its extension replaced by ".ini".
std::filesystem::path ArquivoConfiguracoes(const std::filesystem::path& programa);

// The running program's <program>.ini (the host library's pelvarn.ini), in the folder where it may
// write: beside the program, or in the user's configuration folder when the program folder is
// not writable.
std::filesystem::path ArquivoConfiguracoes();

// Reads section CONFIGURACOES into the record, each missing or unreadable key giving its default.
// nomeFormulario is the form's component name ("lfce" gives the hole-to-edge default 1.7); the
// program folder, with a trailing separator, is the default of filepath. iea becomes true
// without being read. A value outside its meaning (rv, rh, the hole distances beyond their bounds
// above or not above zero, ca above kMaximoCoeficienteAtrito, fontsize outside kMenorFonte..
// kMaiorFonte), or one of those keys present with a value that is no number ("nan", "inf", a word,
// empty), gives its default too, a negative ca gives 0 (no friction, never more); the keys of those
// values are returned, in the file's order of the record, for the form to name.
std::vector<std::string> LerConfiguracoes(EST_zuz& zuz, const ini::TIniFile& arquivo, std::string_view nomeFormulario,
                      const std::filesystem::path& pastaPrograma, const FormatoConfiguracoes& formato = {});

// Writes section CONFIGURACOES from the record, key by key in the file's order. A file that cannot
// be written raises ini::IniFileError, which the calling action reports.
void SalvarConfiguracoes(const EST_zuz& zuz, ini::TIniFile& arquivo,
                         const FormatoConfiguracoes& formato = {});

// The start-up check: atualizacaoAutomatica alone (default false).
bool LerAtualizacaoAutomatica(const ini::TIniFile& arquivo);

// filepath becomes the program folder (with a trailing separator) when it names no existing folder.
void GarantirPastaArquivos(EST_zuz& zuz, const std::filesystem::path& pastaPrograma);

// The unit codes of the state file (section CONFIGURACOES): comprimento (default 1) and forca
// (default 0), each outside 0..2 read as 0.
void LerUnidades(EST_zuz& zuz, const ini::TIniFile& estado);
void SalvarUnidades(const EST_zuz& zuz, ini::TIniFile& estado);

// The recent project files of section Recentes, most recent first.
inline constexpr int kLerRecentes = 123;     // file -> list
inline constexpr int kGravarRecentes = 865;  // list -> file
inline constexpr int kRecentesGravados = 4;  // paths kept under the keys 0 to 3

// kLerRecentes: the list becomes the paths of keys 0 .. quantos-1, empty ones skipped and each
// path once (compared without case). kGravarRecentes: quantos = the list's size, then its first
// four paths under the keys 0 to 3. Any other mode does nothing.
void ArquivosRecentes(std::vector<std::string>& lista, int modo, ini::TIniFile& arquivo);

// A project just opened or saved at the head of the recent list: its absolute path (a path typed
// relative to the working folder, "obra.kxn", would open another file, or none, from elsewhere),
// listed once (an earlier entry of the same path, compared as the list is read, goes).
void AdicionarArquivoRecente(std::vector<std::string>& lista, const std::filesystem::path& caminho);

}  // namespace pelvarn
