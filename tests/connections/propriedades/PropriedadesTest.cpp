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
#include <functional>
#include <map>
#include <regex>
#include <set>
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

// The project with the units of its section CONFIGURACOES set as `unidades` gives them ("forca",
// "comprimento": the settings' codes) and each input of `novos` given its new text from the text
// it had (an input the project leaves empty stays empty).
void EscreverProjeto(const std::vector<std::string>& linhas, const std::map<std::string, int>& unidades,
                     const std::map<std::string, std::function<std::string(const std::string&)>, std::less<>>& novos,
                     const fs::path& arquivo) {
  std::ofstream saida(arquivo, std::ios::binary);
  std::set<std::string> escritas;
  for (std::string l : linhas) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const std::size_t igual = l.find('=');
    if (igual != std::string::npos) {
      const std::string chave = l.substr(0, igual);
      const std::string valor = l.substr(igual + 1);
      if (const auto unidade = unidades.find(chave); unidade != unidades.end()) {
        l = chave + "=" + std::to_string(unidade->second);
        escritas.insert(chave);
      } else if (const auto novo = novos.find(chave); novo != novos.end() && !valor.empty()) {
        l = chave + "=" + novo->second(valor);
      }
    }
    saida << l << "\r\n";
  }
  if (escritas.size() == unidades.size()) return;
  saida << "[CONFIGURACOES]\r\n";
  for (const auto& [chave, codigo] : unidades)
    if (escritas.count(chave) == 0) saida << chave << "=" << codigo << "\r\n";
}

// The project with every force input multiplied by `fator` and its force unit set to `unidade`.
void EscreverVariante(const std::vector<std::string>& linhas, const std::map<std::string, std::string, std::less<>>& forcas,
                      double fator, int unidade, const fs::path& arquivo) {
  std::map<std::string, std::function<std::string(const std::string&)>, std::less<>> novos;
  for (const auto& entrada : forcas) {
    novos[entrada.first] = [fator](const std::string& valor) {
      try {
        return Numero(std::stod(valor) * fator);
      } catch (const std::exception&) {
        return valor;
      }
    };
  }
  EscreverProjeto(linhas, {{"forca", unidade}}, novos, arquivo);
}

struct Resultado {
  int codigo = -1;
  std::vector<double> usos;  // the summary's usages, %, in order
  std::string erros;          // the messages the user would have seen
  std::vector<std::string> relatorio, resumo;  // the report's and the summary's text
  double Governante() const { return usos.empty() ? 0.0 : *std::max_element(usos.begin(), usos.end()); }
  bool TemVeredito() const { return codigo == lote::kSaidaAprovada || codigo == lote::kSaidaReprovada; }
};

// The project verified by bin/pelvarn-batch, as a person or a script runs it, with the settings'
// section CONFIGURACOES holding `configuracoes` ("casas=5"), or every setting at its default.
Resultado VerificarLote(const fs::path& projeto, const fs::path& pasta, const std::vector<std::string>& configuracoes = {}) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  std::vector<std::string> argumentos = {projeto.string(), "--summary-text", (pasta / "resumo.txt").string(),
                                         "--report-text", (pasta / "relatorio.txt").string()};
  if (!configuracoes.empty()) {
    std::ofstream arquivo(pasta / "configuracoes.ini", std::ios::binary);
    arquivo << "[CONFIGURACOES]\r\n";
    for (const std::string& linha : configuracoes) arquivo << linha << "\r\n";
    argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
  }
  const Processo p = ExecutarPrograma(PELVARN_BATCH_EXE, pasta, argumentos);
  Resultado r;
  r.codigo = p.codigo;
  r.erros = p.erros;
  r.relatorio = Linhas(pasta / "relatorio.txt");
  r.resumo = Linhas(pasta / "resumo.txt");
  static const std::regex uso(R"((-?[0-9]+(\.[0-9]+)?) %)");
  for (const std::string& linha : r.resumo) {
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

// ----- The design forces and moments echoed as typed

// A force or moment typed in the settings' units, as the engineer types it, and the number of
// report decimals ("casas"). Each case has a value that single precision does not take there and
// back through the internal kgf and kgf.cm (15000 kN.m came back as 14999.999, 250 kN.m at five
// decimals as 249.99998, the float of 123.456 shows 123.45601 at five, and the float of 1234.567
// itself 1234.56702), and values with decimals of their own (1234.567, 12.345, 2500.125), which
// the echo keeps.
struct Digitacao {
  int forca;        // the settings' codes: 0 kgf, 1 kN, 2 tf
  int comprimento;  // 0 mm, 1 cm, 2 m
  int casas;
  const char* forcaDigitada;
  const char* momentoDigitado;
};
constexpr Digitacao kDigitacoes[] = {
    {1, 2, 3, "15000", "15000"},    {1, 1, 3, "250", "15000"},       {2, 1, 3, "150", "15000"},
    {2, 2, 3, "25", "21500"},       {0, 2, 3, "1500", "1234.567"},   {1, 2, 5, "123.456", "250"},
    {2, 0, 5, "2500.125", "800"},   {1, 2, 3, "12.345", "1234.567"}, {1, 1, 5, "1234.567", "1234.567"},
};
constexpr const char* kComprimentos[] = {"mm", "cm", "m"};

// What an input's unit label names: a force ("kN"), a moment ("kN.cm"), or neither ("kN/cm").
enum class Grandeza { Forca, Momento, Outra };
Grandeza GrandezaDaUnidade(const std::string& unidade) {
  if (unidade.find('/') != std::string::npos) return Grandeza::Outra;
  return unidade.find('.') != std::string::npos ? Grandeza::Momento : Grandeza::Forca;
}

// The numbers of the input tables' rows ("Momento fletor(Msd) |   15000 kN.m") that lie within the
// last places of single precision of `digitado` without reading as it: an echo that came back
// from the float of another unit, or that shows the float's own tail.
std::vector<std::string> EcosQuaseDigitados(const std::vector<std::string>& linhas, const std::string& digitado) {
  static const std::regex numero(R"(-?[0-9]+(\.[0-9]+)?)");
  const double valor = std::stod(digitado);
  std::vector<std::string> quase;
  for (const std::string& linha : linhas) {
    const std::size_t barra = linha.find(" |");
    if (barra == std::string::npos) continue;
    const std::string celula = linha.substr(barra + 2);
    for (auto it = std::sregex_iterator(celula.begin(), celula.end(), numero); it != std::sregex_iterator(); ++it) {
      const std::string texto = it->str();
      if (texto != digitado && std::fabs(std::stod(texto) - valor) <= 1e-5 * std::fabs(valor)) quase.push_back(linha);
    }
  }
  return quase;
}

// A row of an input table that ends in the value with its unit, of either sign ("|   15000 kN.m").
bool Ecoa(const std::vector<std::string>& linhas, const std::string& valorComUnidade) {
  const auto terminaEm = [](const std::string& l, const std::string& fim) {
    return l.size() >= fim.size() && l.compare(l.size() - fim.size(), fim.size(), fim) == 0;
  };
  return std::any_of(linhas.begin(), linhas.end(), [&](std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return terminaEm(l, "|   " + valorComUnidade) || terminaEm(l, "|   -" + valorComUnidade);
  });
}

// Every fixture project with its forces and moments typed in the table's units, verified by
// bin/pelvarn-batch: each force and moment the report's and the summary's input tables echo reads
// as it was typed, and the report's design forces hold the typed values with their units.
TEST_P(Propriedades, SolicitacoesEcoadasComoDigitadas) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  std::vector<fs::path> projetos;
  for (const auto& entrada : fs::recursive_directory_iterator(kConexoes / GetParam()))
    if (entrada.path().extension() == ".kxn") projetos.push_back(entrada.path());
  std::sort(projetos.begin(), projetos.end());
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "eco" / GetParam();
  int verificados = 0;
  for (const fs::path& projeto : projetos) {
    const std::vector<std::string> linhas = Linhas(projeto);
    const int tipo = TipoDoProjeto(linhas);
    if (tipo < 0 || !registro.Registrado(tipo)) continue;
    const auto unidades = Forcas(registro, tipo, projeto);
    if (unidades.empty()) continue;
    SCOPED_TRACE(fs::relative(projeto, kConexoes).string());
    for (std::size_t i = 0; i < std::size(kDigitacoes); ++i) {
      const Digitacao& d = kDigitacoes[i];
      const std::string forca = kUnidadesDeForca[d.forca];
      const std::string momento = forca + "." + kComprimentos[d.comprimento];
      SCOPED_TRACE(testing::Message() << d.forcaDigitada << " " << forca << ", " << d.momentoDigitado << " "
                                      << momento << ", casas=" << d.casas);
      std::map<std::string, std::function<std::string(const std::string&)>, std::less<>> novos;
      bool comForca = false, comMomento = false;
      for (const auto& [nome, unidade] : unidades) {
        const Grandeza g = GrandezaDaUnidade(unidade);
        if (g == Grandeza::Outra) continue;
        const std::string texto = g == Grandeza::Momento ? d.momentoDigitado : d.forcaDigitada;
        novos[nome] = [texto](const std::string& valor) { return valor.front() == '-' ? "-" + texto : texto; };
        (g == Grandeza::Momento ? comMomento : comForca) = true;
      }
      const fs::path base = saida / projeto.stem() / std::to_string(i);
      fs::create_directories(base);
      EscreverProjeto(linhas, {{"forca", d.forca}, {"comprimento", d.comprimento}}, novos, base / "projeto.kxn");
      const Resultado r = VerificarLote(base / "projeto.kxn", base / "lote", {"casas=" + std::to_string(d.casas)});
      if (!r.TemVeredito()) continue;  // stopped before the report (a refused geometry under this load)
      ++verificados;
      for (const auto& [digitado, presente] : {std::pair{std::string(d.forcaDigitada), comForca},
                                               std::pair{std::string(d.momentoDigitado), comMomento}}) {
        if (!presente) continue;
        for (const std::string& l : EcosQuaseDigitados(r.relatorio, digitado)) ADD_FAILURE() << "report: " << l;
        for (const std::string& l : EcosQuaseDigitados(r.resumo, digitado)) ADD_FAILURE() << "summary: " << l;
      }
      if (comMomento) {
        EXPECT_TRUE(Ecoa(r.relatorio, std::string(d.momentoDigitado) + " " + momento)) << "no echo of the moment";
      }
      if (comForca) {
        EXPECT_TRUE(Ecoa(r.relatorio, std::string(d.forcaDigitada) + " " + forca)) << "no echo of the force";
      }
    }
  }
  EXPECT_GT(verificados, 0) << "no project of " << GetParam() << " verified with typed forces";
}

INSTANTIATE_TEST_SUITE_P(Familias, Propriedades,
                         ::testing::Values("web_cleat", "end_plate", "beam_column", "truss_welded", "truss_bolted",
                                           "base_pinned", "base_rigid", "base_fixed", "splice_iu", "splice_angle",
                                           "splice_tension", "splice_tube_endplate", "tubular", "composite"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace pelvarn::teste
