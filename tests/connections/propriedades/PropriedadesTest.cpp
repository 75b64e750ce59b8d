// Properties of every family's verification over the fixture projects of its test folder, each
// project verified by bin/pelvarn-batch as the program verifies it:
//   - the applied forces and moments scaled by 1, 1.5 and 3: the governing usage never falls
//     (beyond the rounding of the summary) and a project that failed never passes at a larger load;
//   - the same project with its forces in kgf, kN and tf: the same verdict and the same usages to
//     four significant digits.
// The force and moment inputs are those the form itself converts when its force unit changes (the
// inputs beside a force unit label). A project whose governing usage may fall with the load by a
// named geometric rule of its own is listed below with its reason (none does today).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/core/Numeros.h"
#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "tests/support/AmbienteFormulario.h"
#include "tests/support/ProcessoLote.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;

const fs::path kConexoes = fs::path(PELVARN_TEST_DATA_DIR) / "connections";

constexpr double kEscalas[] = {1.0, 1.5, 3.0};
constexpr const char* kUnidadesDeForca[] = {"kgf", "kN", "tf"};  // the settings' codes 0, 1, 2
// The summary prints usages to 0.001 %; a larger load may give the same rounded usage.
constexpr double kArredondamentoPorcento = 0.001;
// Four significant digits.
constexpr double kQuatroDigitos = 5e-4;

// Fixtures whose governing usage may fall as the load grows, by a rule of their own geometry.
struct Excecao {
  const char* projeto;  // path under tests/connections
  const char* razao;
};
const std::vector<Excecao> kExcecoes = {};

bool EhExcecao(const std::string& projeto) {
  return std::any_of(kExcecoes.begin(), kExcecoes.end(),
                     [&](const Excecao& e) { return projeto == e.projeto; });
}

std::vector<std::string> Linhas(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(entrada, linha)) linhas.push_back(linha);
  return linhas;
}

int TipoDoProjeto(const std::vector<std::string>& linhas) {
  for (const std::string& l : linhas)
    if (l.rfind("ZuzNumber=", 0) == 0) return std::atoi(l.c_str() + 10);
  return -1;
}

// The settings' force unit where a project names none (kgf).
constexpr int kUnidadePadrao = 0;

// The force unit code the project was written in ([CONFIGURACOES] forca), or the settings' own.
int UnidadeDoProjeto(const std::vector<std::string>& linhas) {
  for (const std::string& l : linhas)
    if (l.rfind("forca=", 0) == 0) return std::atoi(l.c_str() + 6);
  return kUnidadePadrao;
}

std::string Numero(double x) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.9g", x);
  return texto;
}

// The project with every force input multiplied by `fator` and its force unit set to `unidade`.
void EscreverVariante(const std::vector<std::string>& linhas, const std::map<std::string, std::string, std::less<>>& forcas,
                      double fator, int unidade, const fs::path& arquivo) {
  std::ofstream saida(arquivo, std::ios::binary);
  bool comUnidade = false;
  for (std::string l : linhas) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const std::size_t igual = l.find('=');
    if (igual != std::string::npos) {
      const std::string chave = l.substr(0, igual);
      const std::string valor = l.substr(igual + 1);
      if (chave == "forca") {
        l = "forca=" + std::to_string(unidade);
        comUnidade = true;
      } else if (forcas.count(chave) != 0 && !valor.empty()) {
        try {
          l = chave + "=" + Numero(std::stod(valor) * fator);
        } catch (const std::exception&) {
        }
      }
    }
    saida << l << "\r\n";
  }
  if (!comUnidade) saida << "[CONFIGURACOES]\r\nforca=" << unidade << "\r\n";
}

struct Resultado {
  int codigo = -1;
  std::vector<double> usos;  // the summary's usages, %, in order
  std::string erros;          // the messages the user would have seen
  double Governante() const { return usos.empty() ? 0.0 : *std::max_element(usos.begin(), usos.end()); }
  bool TemVeredito() const { return codigo == lote::kSaidaAprovada || codigo == lote::kSaidaReprovada; }
};

// The project verified by bin/pelvarn-batch, as a person or a script runs it.
Resultado VerificarLote(const fs::path& projeto, const fs::path& pasta) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const Processo p = ExecutarPrograma(PELVARN_BATCH_EXE, pasta,
                                      {projeto.string(), "--summary-text", (pasta / "resumo.txt").string()});
  Resultado r;
  r.codigo = p.codigo;
  r.erros = p.erros;
  static const std::regex uso(R"((-?[0-9]+(\.[0-9]+)?) %)");
  for (const std::string& linha : Linhas(pasta / "resumo.txt")) {
    for (auto it = std::sregex_iterator(linha.begin(), linha.end(), uso); it != std::sregex_iterator(); ++it)
      r.usos.push_back(std::stod((*it)[1].str()));
  }
  return r;
}

bool QuatroDigitosIguais(double a, double b) {
  return std::fabs(a - b) <= kQuatroDigitos * std::max(std::fabs(a), std::fabs(b)) + kArredondamentoPorcento;
}

class Propriedades : public AmbienteFormulario, public ::testing::WithParamInterface<std::string> {
 protected:
  // The force and moment inputs of the project's form, as it opens the project.
  std::map<std::string, std::string, std::less<>> Forcas(const RegistroFormularios& registro, int tipo,
                                                        const fs::path& projeto) {
    const FabricaFormulario* fabrica = registro.Fabrica(tipo);
    if (fabrica == nullptr) return {};
    menu.SetHint(projeto.string());
    FormularioLigacao f = (*fabrica)(&menu);
    menu.SetHint("");
    return f->UnidadesDasEntradas();
  }
};

TEST_P(Propriedades, CargaMaiorEUnidadesDeForca) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const fs::path familia = kConexoes / GetParam();
  std::vector<fs::path> projetos;
  for (const auto& entrada : fs::recursive_directory_iterator(familia))
    if (entrada.path().extension() == ".kxn") projetos.push_back(entrada.path());
  std::sort(projetos.begin(), projetos.end());
  ASSERT_FALSE(projetos.empty());

  // The forms first: each opens its project once and names its force inputs.
  struct Caso {
    fs::path projeto;
    std::vector<std::string> linhas;
    std::map<std::string, std::string, std::less<>> forcas;
    int unidade = kUnidadePadrao;
  };
  std::vector<Caso> casos;
  for (const fs::path& p : projetos) {
    Caso c{p, Linhas(p), {}, kUnidadePadrao};
    const int tipo = TipoDoProjeto(c.linhas);
    c.unidade = UnidadeDoProjeto(c.linhas);
    if (tipo < 0 || !registro.Registrado(tipo)) continue;
    c.forcas = Forcas(registro, tipo, p);
    if (!c.forcas.empty()) casos.push_back(std::move(c));
  }
  ASSERT_FALSE(casos.empty()) << "no project of " << GetParam() << " with force inputs";

  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "propriedades" / GetParam();
  fs::create_directories(saida);
  for (const Caso& c : casos) {
    const std::string nome = fs::relative(c.projeto, kConexoes).string();
    SCOPED_TRACE(nome);
    const fs::path base = saida / c.projeto.stem();
    fs::create_directories(base);

    std::vector<Resultado> porEscala;
    for (double escala : kEscalas) {
      const fs::path variante = base / ("escala_" + Numero(escala) + ".kxn");
      EscreverVariante(c.linhas, c.forcas, escala, c.unidade, variante);
      porEscala.push_back(VerificarLote(variante, base / ("escala_" + Numero(escala))));
    }
    for (std::size_t i = 1; i < porEscala.size(); ++i) {
      const Resultado& menor = porEscala[i - 1];
      const Resultado& maior = porEscala[i];
      SCOPED_TRACE(testing::Message() << "x " << kEscalas[i - 1] << " -> x " << kEscalas[i]);
      if (menor.TemVeredito() && menor.codigo != lote::kSaidaAprovada)
        EXPECT_NE(maior.codigo, lote::kSaidaAprovada) << "passes at a larger load after failing";
      if (menor.TemVeredito() && maior.TemVeredito() && !EhExcecao(nome))
        EXPECT_GE(maior.Governante(), menor.Governante() - kArredondamentoPorcento) << "the governing usage fell";
    }

    const Resultado& original = porEscala.front();
    for (int unidade = 0; unidade < static_cast<int>(std::size(kUnidadesDeForca)); ++unidade) {
      if (unidade == c.unidade) continue;
      SCOPED_TRACE(kUnidadesDeForca[unidade]);
      const double fator =
          ConverterUnidade(kUnidadesDeForca[c.unidade], "", kUnidadesDeForca[unidade], "", 1.0);
      const fs::path variante = base / (std::string("unidade_") + kUnidadesDeForca[unidade] + ".kxn");
      EscreverVariante(c.linhas, c.forcas, fator, unidade, variante);
      const Resultado r = VerificarLote(variante, base / (std::string("unidade_") + kUnidadesDeForca[unidade]));
      EXPECT_EQ(r.codigo, original.codigo) << r.erros;
      ASSERT_EQ(r.usos.size(), original.usos.size());
      for (std::size_t i = 0; i < r.usos.size(); ++i)
        EXPECT_TRUE(QuatroDigitosIguais(r.usos[i], original.usos[i]))
            << "usage " << i << ": " << r.usos[i] << " % against " << original.usos[i] << " %";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Familias, Propriedades,
                         ::testing::Values("web_cleat", "end_plate", "beam_column", "truss_welded", "truss_bolted",
                                           "base_pinned", "base_rigid", "base_fixed", "splice_iu", "splice_angle",
                                           "splice_tension", "splice_tube_endplate", "tubular", "composite"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace pelvarn::teste
