// Fuzz harness for what the wizard reads from people and files: designations typed or handed in
// by the caller, favourite and catalogue lines, and list files.
//
// Input: the first byte chooses the template loaded before reading; the rest is the text. The
// text is read as a designation, composed again, turned into favourite lines, compared and sorted
// as the organiser does, and written as the catalogue and dimension files of the W/HP family,
// which a catalogue lookup then searches. Nothing may crash, no composed designation may pass
// 99 characters and no text shown may hold a non-finite number.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "vandril/Arquivos.h"
#include "vandril/DadosPerfil.h"
#include "vandril/Favoritos.h"
#include "vandril/Secoes.h"

using namespace pelvarn::vandril;

namespace {

void Exigir(bool condicao) {
  if (!condicao) std::abort();
}

std::vector<std::string> LinhasDe(const std::string& texto) {
  std::vector<std::string> linhas;
  std::string linha;
  for (char c : texto) {
    if (c == '\n') {
      linhas.push_back(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  linhas.push_back(linha);
  return linhas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("vandril-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta / "Listas");
  DefinirPastas({pasta, pasta / "usuario"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  const int tipo = dados[0] % kNumeroTipos;
  const std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);

  DadosPerfil perfil;
  DadosPerfil_Modelo(perfil, tipo);
  DadosPerfil_LerDesignacao(perfil, texto);
  Exigir(DadosPerfil_Designacao(perfil).size() <= kMaxDesignacao);
  TipoDaDesignacao(texto);

  Dimensoes s;
  s.d = static_cast<float>(DadosPerfil_Valor(perfil, "d"));
  s.b = static_cast<float>(DadosPerfil_Valor(perfil, "b"));
  s.c = static_cast<float>(DadosPerfil_Valor(perfil, "c"));
  s.t = static_cast<float>(DadosPerfil_Valor(perfil, "t"));
  s.B = static_cast<float>(DadosPerfil_Valor(perfil, "B"));
  s.m = CampoNumerico(texto, 2, " \t");
  const float A = CalcularArea(DadosPerfil_Tipo(perfil), s);
  TextoArea(A, "m");
  TextoInercia(CalcularInercia(DadosPerfil_Tipo(perfil), s, A), "cm");

  std::vector<std::string> linhas = LinhasDe(texto);
  for (const std::string& linha : linhas) {
    NormalizarEspacos(FormatarFavorito(linha));
    LinhaFavorito({linha, linha});
  }
  if (linhas.size() >= 2) CompararFavoritos(linhas[0], linhas[1]);
  OrdenarFavoritos(linhas, static_cast<int>(linhas.size()) - 1);
  RemoverRepetidos(linhas);

  // The text as a catalogue and its dimension file, searched by the text's own values.
  if (const auto catalogo = ArquivoParaEscrever("Listas/Perfil_23.txt")) EscreverLinhas(*catalogo, linhas);
  if (const auto dimensoes = ArquivoParaEscrever("Listas/w_hp.lst")) EscreverLinhas(*dimensoes, LinhasDe(texto));
  DadosPerfil w;
  DadosPerfil_Modelo(w, kW);
  DadosPerfil_LerDesignacao(w, texto);
  Exigir(DadosPerfil_Designacao(w).size() <= kMaxDesignacao);
  std::string linha;
  DadosPerfil_LerLinha("Listas/w_hp.lst", static_cast<int>(tamanho % 7), linha);
  return 0;
}
