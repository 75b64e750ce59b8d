#include "update/Parametros.h"

#include <system_error>

#include "app/core/VersaoArquivo.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Exceptions.h"
#include "update/Arquivos.h"
#include "update/C_crypt.h"

namespace pelvarn::update {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kParametroQuietudePadrao = "0";
constexpr std::string_view kValorAusente = "-1";

constexpr std::string_view kChaveDiretorio = "Diretorio";
constexpr std::string_view kChaveExecutavel = "NomeExecutavel";

bool CaractereSeguro(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

std::vector<std::string> Linhas(std::string_view texto) {
  std::vector<std::string> linhas;
  while (!texto.empty()) {
    const std::size_t quebra = texto.find('\n');
    std::string_view linha = texto.substr(0, quebra);
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    linhas.emplace_back(linha);
    texto = quebra == std::string_view::npos ? std::string_view{} : texto.substr(quebra + 1);
  }
  return linhas;
}

}  // namespace

bool NomeSeguro(std::string_view nome) {
  if (nome.empty() || nome == "." || nome == "..") return false;
  for (char c : nome)
    if (!CaractereSeguro(c)) return false;
  return true;
}

bool CaminhoServidorValido(std::string_view caminho) {
  if (caminho.empty()) return false;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t barra = caminho.find('/', inicio);
    if (!NomeSeguro(caminho.substr(inicio, barra - inicio))) return false;
    if (barra == std::string_view::npos) return true;
    inicio = barra + 1;
  }
}

std::string SemExtensao(std::string_view nome) { return fs::path(nome).replace_extension().string(); }

std::optional<fs::path> ProgramaRegistrado(std::string_view programa) {
  const std::string chave = SemExtensao(programa);
  if (!NomeSeguro(chave)) return std::nullopt;
  const fs::path arquivo = sys::UserConfigDir(chave) / kArquivoRegistro;
  std::error_code erro;
  if (!fs::is_regular_file(arquivo, erro)) return std::nullopt;
  const ini::TIniFile registro(arquivo);
  const fs::path pasta = registro.ReadString(kSecaoRegistro, kChaveDiretorio, "");
  const std::string executavel = registro.ReadString(kSecaoRegistro, kChaveExecutavel, "");
  if (!pasta.is_absolute() || !NomeSeguro(executavel)) return fs::path{};
  return pasta / executavel;
}

ParametrosAtualizador::ParametrosAtualizador(std::vector<std::string> argumentos, fs::path pastaAtualizador)
    : argumentos_(std::move(argumentos)), pastaAtualizador_(std::move(pastaAtualizador)) {}

std::string ParametrosAtualizador::Parametro(int i) const {
  if (argumentos_.size() >= kMinimoLinhaDeComando) {
    if (i >= 1 && static_cast<std::size_t>(i) <= argumentos_.size() && !argumentos_[i - 1].empty())
      return argumentos_[i - 1];
    if (i == kParametroQuietude) return std::string(kParametroQuietudePadrao);
    if (i == kParametroNomeExibido) return Parametro(kParametroPrograma);
    return std::string(kValorAusente);
  }
  if ((i >= 1 && i <= kParametroPrograma) || i == kParametroNomeExibido) return LinhaDoArquivo(i);
  if (i >= kParametroVersaoMaior && i <= kParametroVersaoCompilacao) return VersaoRegistrada(i - kParametroVersaoMaior);
  if (i == kParametroQuietude) return std::string(kParametroQuietudePadrao);
  return {};
}

std::string ParametrosAtualizador::LinhaDoArquivo(int linha) const {
  fs::path arquivo = pastaAtualizador_ / kArquivoParametros;
  std::error_code erro;
  if (!argumentos_.empty() && fs::is_regular_file(argumentos_.front(), erro)) arquivo = argumentos_.front();
  const auto cifrado = LerArquivoPequeno(arquivo, kCryptTamanhoMaximo);
  const auto texto = cifrado ? C_crypt_Decodifica(*cifrado) : std::nullopt;
  if (!texto) throw vcl::EFOpenError("Cannot open file \"" + arquivo.string() + "\"");
  const std::vector<std::string> linhas = Linhas(*texto);
  return static_cast<std::size_t>(linha) <= linhas.size() ? linhas[linha - 1] : std::string(kLinhaAusente);
}

std::string ParametrosAtualizador::VersaoRegistrada(int parte) const {
  const auto programa = ProgramaRegistrado(Parametro(kParametroPrograma));
  if (!programa) return std::string(kVersaoSemRegistro);
  int partes[4] = {};
  VersaoArquivo(*programa, partes[0], partes[1], partes[2], partes[3]);
  return std::to_string(partes[parte]);
}

}  // namespace pelvarn::update
