#include "kalvora/Conector.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "app/core/Numeros.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/text/Encoding.h"

namespace pelvarn::kalvora {

namespace {

constexpr float kMm2ParaCm2 = 0.01f;

// The table of rolled U sections: the depth chooses a group (the first match in table order);
// in a group of several rows the key chooses the row, and a row without key takes any key.
struct LinhaULaminado {
  float altura;  // mm
  std::optional<float> chave;
  float area;  // cm²
};
constexpr LinhaULaminado kTabelaULaminado[] = {
    {25.4f, {}, 1.58f},        {31.8f, {}, 1.89f},        {38.1f, {}, 2.13f},
    {50.8f, 2.41f, 3.03f},     {50.8f, {}, 4.38f},        {76.2f, 6.11f, 7.78f},
    {76.2f, {}, 9.48f},        {101.6f, 7.95f, 10.1f},    {101.6f, 9.3f, 11.9f},
    {101.6f, 10.8f, 13.7f},    {152.4f, 12.2f, 15.5f},    {152.4f, 15.6f, 19.9f},
    {152.4f, 19.4f, 24.7f},    {203.2f, 17.1f, 21.8f},    {203.2f, 20.5f, 26.1f},
    {254.0f, 22.7f, 29.0f},    {254.0f, 29.8f, 37.9f},    {304.8f, 30.7f, 39.1f},
    {304.8f, 37.2f, 47.4f},    {381.0f, 50.4f, 64.2f},    {381.0f, 52.1f, 66.4f},
};
constexpr float kToleranciaTabela = 0.0001f;

// The lengths pass through centimetres and back in single precision, as the table lookup does.
float PorCentimetros(float mm) {
  const float cm = mm * 0.1f;
  return cm * 10.0f;
}

bool Separador(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Tokens(std::string_view linha) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && Separador(linha[i])) ++i;
    const std::size_t inicio = i;
    while (i < linha.size() && !Separador(linha[i])) ++i;
    if (i > inicio) tokens.push_back(linha.substr(inicio, i - inicio));
  }
  return tokens;
}

// The number at the start of a token; 0 when it does not begin with one.
float NumeroDoInicio(std::string_view token) {
  float valor = 0.0f;
  const auto [fim, erro] = std::from_chars(token.data(), token.data() + token.size(), valor);
  if (erro != std::errc() || fim == token.data()) return 0.0f;
  return valor;
}

}  // namespace

float AreaUFormado(float d, float b, float t) { return ((2.0f * b + d) * t - 2.0f * t * t) * kMm2ParaCm2; }

float AreaULaminado(float altura, float chave) {
  const float h = PorCentimetros(altura);
  const float k = PorCentimetros(chave);
  const LinhaULaminado* grupo = nullptr;
  for (const LinhaULaminado& linha : kTabelaULaminado) {
    if (grupo != nullptr && !Igual(linha.altura, grupo->altura, kToleranciaTabela)) break;
    if (grupo == nullptr && !Igual(h, linha.altura, kToleranciaTabela)) continue;
    grupo = &linha;
    if (!linha.chave || Igual(k, *linha.chave, kToleranciaTabela)) return linha.area;
  }
  return 0.0f;
}

std::string CompletarColuna(std::string_view token, std::size_t largura) {
  std::string coluna(token);
  if (coluna.size() < largura) coluna.append(largura - coluna.size(), ' ');
  return coluna;
}

std::string LinhaEmColunas(std::string_view linha) {
  std::string colunas;
  for (std::string_view token : Tokens(linha)) colunas += CompletarColuna(token);
  return colunas;
}

std::vector<std::optional<float>> NumerosDaLinha(std::string_view linha, std::size_t quantos) {
  std::vector<std::optional<float>> numeros(quantos);
  const std::vector<std::string_view> tokens = Tokens(linha);
  for (std::size_t i = 0; i < quantos && i < tokens.size(); ++i) numeros[i] = NumeroDoInicio(tokens[i]);
  return numeros;
}

std::string DesignacaoUFormado(std::string_view d, std::string_view b, std::string_view t, std::string_view lcs) {
  return "[ " + std::string(d) + "x" + std::string(b) + "x" + std::string(t) + " Lcs=" + std::string(lcs);
}

std::string DesignacaoStudBolt(std::string_view h, std::string_view d) {
  return "STB " + std::string(h) + "x" + std::string(d);
}

std::string DesignacaoULaminado(std::string_view linhaLista, std::string_view lcs) {
  const bool terminaEmBranco = !linhaLista.empty() && linhaLista.back() == ' ';
  return std::string(linhaLista) + (terminaEmBranco ? "Lcs=" : " Lcs=") + std::string(lcs);
}

void GravarRotulo(EST_conector& conector, std::string_view utf8) {
  const std::string bytes = text::Windows1252FromUtf8(utf8);
  const std::size_t n = std::min(bytes.size(), kMaximoRotuloConector);
  std::memset(conector.c_label, 0, sizeof conector.c_label);
  std::memcpy(conector.c_label, bytes.data(), n);
}

std::string LerRotulo(const EST_conector& conector) {
  return text::Utf8FromWindows1252(std::string_view(conector.c_label, strnlen(conector.c_label, sizeof conector.c_label)));
}

std::optional<std::filesystem::path> ListaParaLer(std::string_view nome) {
  const std::filesystem::path gravavel = sys::WritableDir();
  for (const std::filesystem::path& base : {gravavel, sys::ProgramDir()}) {
    if (base.empty()) continue;
    if (auto arquivo = sys::FindFileNoCase(base, "Listas/" + std::string(nome))) return arquivo;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ListaParaEscrever(std::string_view nome) {
  const std::filesystem::path base = sys::WritableDir();
  if (base.empty()) return std::nullopt;
  const std::optional<std::filesystem::path> arquivo = sys::ResolvePathNoCase(base, "Listas/" + std::string(nome));
  if (!arquivo) return std::nullopt;
  std::error_code erro;
  std::filesystem::create_directories(arquivo->parent_path(), erro);
  if (erro) return std::nullopt;
  return arquivo;
}

std::vector<std::string> LerLista(std::string_view nome, std::size_t maximo) {
  std::vector<std::string> linhas;
  const std::optional<std::filesystem::path> arquivo = ListaParaLer(nome);
  if (!arquivo) return linhas;
  std::ifstream entrada(*arquivo, std::ios::binary);
  for (std::string linha; std::getline(entrada, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.size() > maximo) linha.resize(maximo);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

bool GravarLista(std::string_view nome, const std::vector<std::string>& linhas) {
  const std::optional<std::filesystem::path> arquivo = ListaParaEscrever(nome);
  if (!arquivo) return false;
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  return sys::WriteFileAtomically(*arquivo, texto);
}

}  // namespace pelvarn::kalvora
