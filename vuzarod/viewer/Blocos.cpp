#include "vuzarod/viewer/Blocos.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/ini/IniFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "vuzarod/drawing/CvDXF.h"
#include "vuzarod/viewer/Modo.h"

namespace pelvarn::vuzarod {

namespace {

constexpr int kTonsDeCinza = 16;
constexpr int kAmostras = 9;  // 3 x 3 samples a thumbnail pixel
constexpr int kCabecalhoBmp = 14, kCabecalhoDib = 40;

std::string Maiusculas(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool ExtensaoDxf(const std::filesystem::path& p) { return Maiusculas(p.extension().string()) == ".DXF"; }

void Escreve16(std::ofstream& f, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

void Escreve32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::filesystem::path PastaDeBlocos(const std::string& nomeHospedeiro) {
  const std::filesystem::path padrao = PastaDoModulo() / "Detalhes";
  const std::filesystem::path config = CaminhoConfigIni();
  if (config.empty() || !std::filesystem::exists(config)) return padrao;
  ini::TIniFile ini(config);
  const std::string pasta = ini.ReadString(nomeHospedeiro + ".PATH", "blocksPath", "");
  return pasta.empty() ? padrao : std::filesystem::path(pasta);
}

void GuardaPastaDeBlocos(const std::string& nomeHospedeiro, const std::filesystem::path& pasta) {
  const std::filesystem::path config = CaminhoConfigIni();
  if (config.empty()) return;
  std::filesystem::create_directories(config.parent_path());
  ini::TIniFile ini(config);
  std::string texto = pasta.string();
  if (!texto.empty() && texto.back() != '/') texto += '/';
  ini.WriteString(nomeHospedeiro + ".PATH", "blocksPath", texto);
  ini.UpdateFile();
}

std::filesystem::path PastaDeMiniaturas(const std::string& nomeHospedeiro) {
  std::filesystem::path base;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    base = cache;
  } else if (const char* casa = std::getenv("HOME"); casa != nullptr && casa[0] == '/') {
    base = std::filesystem::path(casa) / ".cache";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "Corvane" / "Vuzarod" / "thumbs_cache" / nomeHospedeiro;
}

std::vector<std::filesystem::path> ArquivosDeBlocos(const std::filesystem::path& pasta) {
  std::vector<std::filesystem::path> arquivos;
  std::error_code erro;
  for (const auto& e : std::filesystem::directory_iterator(pasta, erro)) {
    if (e.is_regular_file(erro) && ExtensaoDxf(e.path())) arquivos.push_back(e.path());
  }
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

std::vector<ItemDeBloco> CarregaBlocos(const std::filesystem::path& pastaDeBlocos, const std::filesystem::path& cache) {
  std::vector<ItemDeBloco> itens;
  std::error_code erro;
  std::vector<std::filesystem::path> miniaturas;
  for (const auto& e : std::filesystem::directory_iterator(cache, erro)) {
    if (e.is_regular_file(erro) && Maiusculas(e.path().extension().string()) == ".BMP") miniaturas.push_back(e.path());
  }
  std::sort(miniaturas.begin(), miniaturas.end());
  for (const auto& m : miniaturas) {
    const std::string nome = m.stem().string();
    if (!sys::FindFileNoCase(pastaDeBlocos, nome + ".dxf")) continue;
    itens.push_back({Maiusculas(nome), m});
  }
  return itens;
}

uint8_t CinzaDaAmostra(int soma) {
  const double t = static_cast<double>(soma) / (kAmostras * 255.0);
  return static_cast<uint8_t>(std::clamp(t * t * t * 255.0, 0.0, 255.0));
}

bool GravaBmpCinza4(const std::filesystem::path& caminho, int largura, int altura, const std::vector<uint8_t>& cinzas) {
  if (largura <= 0 || altura <= 0 || cinzas.size() != static_cast<std::size_t>(largura) * altura) return false;
  std::error_code erro;
  std::filesystem::create_directories(caminho.parent_path(), erro);
  std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  const int bytesPorLinha = ((largura + 1) / 2 + 3) / 4 * 4;
  const uint32_t paleta = kTonsDeCinza * 4;
  const uint32_t inicio = kCabecalhoBmp + kCabecalhoDib + paleta;
  const uint32_t tamanho = inicio + static_cast<uint32_t>(bytesPorLinha * altura);
  f.put('B');
  f.put('M');
  Escreve32(f, tamanho);
  Escreve32(f, 0);
  Escreve32(f, inicio);
  Escreve32(f, kCabecalhoDib);
  Escreve32(f, static_cast<uint32_t>(largura));
  Escreve32(f, static_cast<uint32_t>(altura));  // bottom-up rows
  Escreve16(f, 1);
  Escreve16(f, 4);
  Escreve32(f, 0);  // no compression
  Escreve32(f, static_cast<uint32_t>(bytesPorLinha * altura));
  Escreve32(f, 2835);  // 72 dpi
  Escreve32(f, 2835);
  Escreve32(f, kTonsDeCinza);
  Escreve32(f, 0);
  for (int i = 0; i < kTonsDeCinza; ++i) {
    const char g = static_cast<char>(i * 17);
    const char entrada[4] = {g, g, g, 0};
    f.write(entrada, 4);
  }
  std::vector<char> linha(static_cast<std::size_t>(bytesPorLinha));
  for (int y = altura - 1; y >= 0; --y) {
    std::fill(linha.begin(), linha.end(), 0);
    for (int x = 0; x < largura; ++x) {
      const int indice = (cinzas[static_cast<std::size_t>(y) * largura + x] + 8) / 17;
      linha[static_cast<std::size_t>(x / 2)] |= static_cast<char>(x % 2 == 0 ? indice << 4 : indice);
    }
    f.write(linha.data(), bytesPorLinha);
  }
  return static_cast<bool>(f);
}

}  // namespace pelvarn::vuzarod
