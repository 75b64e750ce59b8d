// The report as an RTF file: text from project files cannot break the file, and a word
// processor opens a report with pictures, boxed headings and tables and shows its lines.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/report/RelatorioFixture.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;
using namespace relatorio;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Output of a command (stdout), and whether it ended with 0.
bool Executar(const std::string& comando, std::string* saida = nullptr) {
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(comando.c_str(), "r"), pclose);
  if (!tubo) return false;
  std::array<char, 4096> bloco{};
  std::string texto;
  while (std::size_t lidos = std::fread(bloco.data(), 1, bloco.size(), tubo.get())) texto.append(bloco.data(), lidos);
  const int estado = pclose(tubo.release());
  if (saida) *saida = texto;
  return estado == 0;
}

bool ProgramaExiste(const std::string& nome) { return Executar("command -v " + nome + " >/dev/null 2>&1"); }

// Braces that open and close groups (not escaped ones) must pair up.
bool GruposEquilibrados(const std::string& rtf) {
  int nivel = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++nivel;
    if (rtf[i] == '}' && --nivel < 0) return false;
  }
  return nivel == 0;
}

class ReportRtf : public RelatorioTeste {
 protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    CriarJanelas();
    IniciarVerificacao();
  }

  // A report with a header, a picture, boxed headings, a data table and check lines, with texts
  // as they may come from a project file.
  void EscreverRelatorio() {
    zuz.tra = "Obra {norte} \\ galpão";
    zuz.cli = "Construtora Ação & Cia";
    zuz.res = "Eng. José";
    ContextoRelatorio ctx = Contexto();
    frtf->AdicionarLinha("", 0, 0, false);
    CabecalhoRelatorio(ctx);
    frtf->AdicionarLinha("", 0, 0, false);
    frtf->AdicionarLinha("LIGAÇÃO VIGA-VIGA COM DUPLA TALA DE ALMA", 2, 4, false);
    frtf->AdicionarFigura(Imagem("fig1.bmp"));
    frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "DADOS DE ENTRADA", 2, 0, true);
    frtf->IniciarTabela(3, 2, 550);
    frtf->AdicionarTituloTabela("Perfis {W} \\ U");
    frtf->AdicionarLinhaTabela("Viga", "W 310 x 32.7 {ç}");
    frtf->AdicionarLinhaTabela("Esforço cortante atuante na viga(Vsd)", "45 kN ");
    frtf->InserirTabela();
    frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "Verificação das soldas nas cantoneiras", 2, 0, true);
    frtf->AdicionarLinha("      fr = 12.5 kN/cm2     Tensão na solda devido à excentricidade da força", 0, 0, false);
    frtf->AdicionarFigura(Imagem("fig2.bmp"));
    RelatorioSucesso(ctx);
    RelatorioVerificacao(ctx, "fig3.bmp", 0.75f, "", true);
    frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "Verificação do rasgamento da alma da viga", 2, 0, true);
    RelatorioVerificacao(ctx, "fig4.bmp", 1.5f, "Deve-se reforçar a solda.", true);
  }
};

TEST_F(ReportRtf, TextFromProjectFilesIsEscaped) {
  EscreverRelatorio();
  ASSERT_TRUE(frtf->SalvarRelatorio((Saida() / "relatorio.rtf").string()));
  const std::string rtf = Ler(Saida() / "relatorio.rtf");
  for (unsigned char c : rtf) ASSERT_LT(c, 0x80) << "every byte of the file is ASCII";
  EXPECT_TRUE(GruposEquilibrados(rtf));
  struct Caso {
    std::string texto;
    std::string rtf;
  };
  const Caso casos[] = {
      {"the header title", "Obra \\{norte\\} \\\\ galp\\'e3o"},
      {"the client", "Construtora A\\'e7\\'e3o & Cia"},
      {"a table title", "Perfis \\{W\\} \\\\ U"},
      {"a table value", "W 310 x 32.7 \\{\\'e7\\}"},
      {"a boxed heading", "Verifica\\'e7\\'e3o das soldas nas cantoneiras"},
      {"the fail text", "N\\'c3O PASSOU!"},
      {"a header label", "Respons\\'e1vel: "},
  };
  for (const Caso& c : casos) EXPECT_NE(rtf.find(c.rtf), std::string::npos) << c.texto << ": " << c.rtf;
  EXPECT_NE(rtf.find("{\\pict\\pngblip"), std::string::npos);
}

TEST_F(ReportRtf, WordProcessorOpensTheReportAndShowsItsLines) {
  if (!ProgramaExiste("soffice") || !ProgramaExiste("pdftotext")) GTEST_SKIP() << "soffice or pdftotext not installed";
  // The formula pictures with their rasters for paper, as the program folder has them.
  for (int k = 1; k <= 4; ++k) EscreverRasterDeTeste(Imagem("fig" + std::to_string(k) + ".bmp"), 4);
  EscreverRelatorio();
  ASSERT_TRUE(frtf->SalvarRelatorio((Saida() / "relatorio.rtf").string()));
  const fs::path perfil = Saida() / "perfil-office";
  const std::string converter = "cd '" + Saida().string() + "' && timeout 180 soffice --headless --norestore " +
                                "-env:UserInstallation=file://" + perfil.string() +
                                " --convert-to pdf --outdir '" + Saida().string() + "' relatorio.rtf >/dev/null 2>&1";
  ASSERT_TRUE(Executar(converter)) << converter;
  ASSERT_TRUE(fs::exists(Saida() / "relatorio.pdf"));
  std::string texto;
  ASSERT_TRUE(Executar("pdftotext -enc UTF-8 '" + (Saida() / "relatorio.pdf").string() + "' -", &texto));
  const char* linhas[] = {
      "Obra {norte} \\ galpão",
      "Cliente:",
      "Construtora Ação & Cia",
      "Não Definido",
      "Responsável:",
      "LIGAÇÃO VIGA-VIGA COM DUPLA TALA DE ALMA",
      "1.DADOS DE ENTRADA",
      "Perfis {W} \\ U",
      "W 310 x 32.7 {ç}",
      "Esforço cortante atuante na viga(Vsd)",
      "2.Verificação das soldas nas cantoneiras",
      "Tensão na solda devido à excentricidade da força",
      "OK!",
      "= 0.75",
      "3.Verificação do rasgamento da alma da viga",
      "> 1.0",
      "NÃO PASSOU!",
      "Deve-se reforçar a solda.",
  };
  for (const char* linha : linhas) EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n--- pdf text:\n" << texto;
  if (ProgramaExiste("pdfimages")) {
    std::string imagens;
    ASSERT_TRUE(Executar("pdfimages -list '" + (Saida() / "relatorio.pdf").string() + "'", &imagens));
    // Two heading lines, then one line per picture: fig1 .. fig4.
    const auto linhasImagens = std::count(imagens.begin(), imagens.end(), '\n');
    EXPECT_GE(linhasImagens, 2 + 4) << imagens;
    // The formulas at their print resolution: 4 x 96 = 384 dots per inch on the page.
    std::istringstream linhasLista(imagens);
    int nitidas = 0;
    for (std::string linha; std::getline(linhasLista, linha);) {
      std::istringstream campos(linha);
      std::vector<std::string> c{std::istream_iterator<std::string>(campos), std::istream_iterator<std::string>()};
      if (c.size() >= 14 && c[2] == "image" && std::stoi(c[12]) >= 300) ++nitidas;
    }
    EXPECT_GE(nitidas, 4) << imagens;
  }
}

}  // namespace
}  // namespace pelvarn::teste
