#include "tests/support/LoteEmTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/vcl/Graphics.h"
#include "tests/support/FigurasSubstitutas.h"
#include "tests/support/TextoDeArquivo.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::teste {

namespace fs = std::filesystem;

namespace {

const fs::path kFonte = PELVARN_SOURCE_DIR;

}  // namespace

Lote ExecutarLote(const RegistroFormularios& registro, const fs::path& projeto, const fs::path& pasta,
                  const std::vector<std::string>& respostas, const std::vector<std::string>& configuracoes) {
  fs::remove_all(pasta);
  fs::create_directories(pasta / "tmp");
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", (pasta / "tmp").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (pasta / "config").c_str(), 1);

  lote::RecursosPrograma recursos;
  recursos.pastasFormularios = {kFonte / "resources" / "forms", kFonte / "app" / "report" / "forms"};
  recursos.pastaFiguras = pasta / "imagens";
  recursos.arquivoEstilos = kFonte / "resources" / "fonts" / "Pelvarn.fnt";
  EscreverFigurasSubstitutas(recursos.pastaFiguras);

  std::vector<std::string> argumentos = {projeto.string(), "--report-text", (pasta / "relatorio.txt").string(),
                                         "--summary-text", (pasta / "resumo.txt").string()};
  for (const std::string& r : respostas) argumentos.insert(argumentos.end(), {"--answer", r});
  if (!configuracoes.empty()) {
    std::ofstream arquivo(pasta / "configuracoes.ini", std::ios::binary);
    arquivo << "[CONFIGURACOES]\r\n";
    for (const std::string& linha : configuracoes) arquivo << linha << "\r\n";
    argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
  }
  std::ostringstream saida, erros;
  Lote l;
  l.codigo = lote::ExecutarLote(argumentos, registro, recursos, saida, erros);
  l.saida = saida.str();
  l.erros = erros.str();
  l.relatorio = LinhasDoTexto(LerArquivo(pasta / "relatorio.txt"));
  l.resumo = LinhasDoTexto(LerArquivo(pasta / "resumo.txt"));
  return l;
}

void CompararComOuro(const fs::path& arquivo, const std::vector<std::string>& linhas) {
  if (const char* atualizar = std::getenv("PELVARN_UPDATE_GOLDEN"); atualizar != nullptr && atualizar[0] == '1') {
    std::ofstream saida(arquivo, std::ios::binary);
    for (const std::string& linha : linhas) saida << linha << '\n';
    return;
  }
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo << " is missing (PELVARN_UPDATE_GOLDEN=1 writes it)";
  const std::vector<std::string> ouro = LinhasDoTexto(LerArquivo(arquivo));
  for (std::size_t i = 0; i < std::min(ouro.size(), linhas.size()); ++i) {
    ASSERT_EQ(linhas[i], ouro[i]) << arquivo.filename() << ", line " << (i + 1);
  }
  EXPECT_EQ(linhas.size(), ouro.size()) << arquivo.filename() << ": number of lines";
}

int Procurar(const std::vector<std::string>& linhas, const std::string& texto) {
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].find(texto) != std::string::npos) return static_cast<int>(i);
  return -1;
}

bool TemNaoFinito(const std::vector<std::string>& linhas) {
  const std::regex naoFinito(R"((^|[^A-Za-zÀ-ÿ])-?(inf|nan)([^A-Za-zÀ-ÿ]|$))", std::regex::icase);
  return std::any_of(linhas.begin(), linhas.end(),
                     [&](const std::string& linha) { return std::regex_search(linha, naoFinito); });
}

}  // namespace pelvarn::teste
