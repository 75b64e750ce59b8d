#include "app/core/VersaoArquivo.h"

#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include "pelvarn/Version.h"

namespace pelvarn {

namespace {

constexpr char kMarca[16] = "PELVARN-VERSAO";
constexpr std::string_view kSecaoVersao = "pelvarn_versao";

// The version record: a mark, then the two 32-bit version words (major << 16 | minor,
// release << 16 | build), in the machine's byte order.
struct RegistroVersao {
  char marca[16];
  std::uint32_t versaoAlta;
  std::uint32_t versaoBaixa;
};

constexpr std::uint32_t Palavra(int alto, int baixo) {
  return (static_cast<std::uint32_t>(alto) & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(baixo) & 0xFFFFu);
}

// The record of the file that holds this code. "used" keeps it in every program that links it.
[[gnu::used, gnu::section("pelvarn_versao")]] const RegistroVersao kRegistroVersao = {
    {'P', 'E', 'L', 'V', 'A', 'R', 'N', '-', 'V', 'E', 'R', 'S', 'A', 'O', '\0', '\0'},
    Palavra(kVersionMajor, kVersionMinor),
    Palavra(kVersionRelease, kVersionBuild),
};

// Section names are short; anything bigger than this is not a file of ours.
constexpr std::uint64_t kMaximoNomesSecoes = 1u << 20;

template <typename T>
bool Ler(std::ifstream& arquivo, std::uint64_t posicao, T& valor) {
  arquivo.clear();
  arquivo.seekg(static_cast<std::streamoff>(posicao));
  arquivo.read(reinterpret_cast<char*>(&valor), sizeof(T));
  return static_cast<bool>(arquivo);
}

bool LerBytes(std::ifstream& arquivo, std::uint64_t posicao, std::vector<char>& bytes) {
  arquivo.clear();
  arquivo.seekg(static_cast<std::streamoff>(posicao));
  arquivo.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(arquivo);
}

bool LerRegistro(const std::filesystem::path& caminho, RegistroVersao& registro) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) return false;

  Elf64_Ehdr cabecalho{};
  if (!Ler(arquivo, 0, cabecalho)) return false;
  if (std::memcmp(cabecalho.e_ident, ELFMAG, SELFMAG) != 0 || cabecalho.e_ident[EI_CLASS] != ELFCLASS64) {
    return false;
  }
  const unsigned char ordemNativa =
      std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  if (cabecalho.e_ident[EI_DATA] != ordemNativa) return false;
  if (cabecalho.e_shentsize != sizeof(Elf64_Shdr) || cabecalho.e_shnum == 0 ||
      cabecalho.e_shstrndx >= cabecalho.e_shnum) {
    return false;
  }

  auto lerSecao = [&](std::uint64_t indice, Elf64_Shdr& secao) {
    return Ler(arquivo, cabecalho.e_shoff + indice * sizeof(Elf64_Shdr), secao);
  };

  Elf64_Shdr secaoNomes{};
  if (!lerSecao(cabecalho.e_shstrndx, secaoNomes) || secaoNomes.sh_size == 0 ||
      secaoNomes.sh_size > kMaximoNomesSecoes) {
    return false;
  }
  std::vector<char> nomes(secaoNomes.sh_size);
  if (!LerBytes(arquivo, secaoNomes.sh_offset, nomes)) return false;
  nomes.push_back('\0');

  for (std::uint64_t i = 0; i < cabecalho.e_shnum; ++i) {
    Elf64_Shdr secao{};
    if (!lerSecao(i, secao)) return false;
    if (secao.sh_name >= nomes.size() || secao.sh_type != SHT_PROGBITS) continue;
    if (std::string_view(&nomes[secao.sh_name]) != kSecaoVersao) continue;
    if (secao.sh_size < sizeof(RegistroVersao)) return false;
    if (!Ler(arquivo, secao.sh_offset, registro)) return false;
    return std::memcmp(registro.marca, kMarca, sizeof(kMarca)) == 0;
  }
  return false;
}

}  // namespace

void VersaoArquivo(const std::filesystem::path& arquivo, int& maior, int& menor, int& revisao,
                   int& compilacao) {
  maior = menor = revisao = compilacao = 0;
  RegistroVersao registro{};
  if (!LerRegistro(arquivo, registro)) return;
  maior = static_cast<int>(registro.versaoAlta >> 16);
  menor = static_cast<int>(registro.versaoAlta & 0xFFFFu);
  revisao = static_cast<int>(registro.versaoBaixa >> 16);
  compilacao = static_cast<int>(registro.versaoBaixa & 0xFFFFu);
}

}  // namespace pelvarn
