// Properties of every family's verification over the fixture projects of its test folder, each
// project verified by bin/pelvarn-batch as the program verifies it:
//   - the applied forces and moments scaled by 1, 1.5 and 3: the governing usage never falls
//     (beyond the rounding of the summary) and a project that failed never passes at a larger load;
//   - the same project with its forces in kgf, kN and tf: the same verdict and the same usages to
//     four significant digits.
//   - the report and the summary of a verification agree: every usage of the summary is a ratio of
//     the report with the same digits, no usage is negative, a line with a usage above 100 % has
//     the fail mark, and no heading passes over a failing sub-item;
//   - strengthening one part (a stronger steel, thicker fillet legs) never turns a passed check
//     into a failed one, unless a named clause says why (listed below);
//   - the two beams of type 13 exchanged give the same usages.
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
  static const std::regex uso(R"((-?[0-9]+(\.[0-9]+)?(E-?[0-9]+)?) %)");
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

// ----- The report and its summary

// The report's ratio lines (" = 0.30517 < 1.0", " = 1.258 > 1.0"), in order.
std::vector<double> RazoesDoRelatorio(const std::vector<std::string>& relatorio) {
  static const std::regex razao(R"(= (-?[0-9]+(\.[0-9]+)?(E-?[0-9]+)?) [<>] 1\.0)");
  std::vector<double> razoes;
  for (const std::string& linha : relatorio)
    for (auto it = std::sregex_iterator(linha.begin(), linha.end(), razao); it != std::sregex_iterator(); ++it)
      razoes.push_back(std::stod((*it)[1].str()));
  return razoes;
}

// A heading line of the summary: its mark and its item number ("8.2.").
struct TituloResumo {
  bool passou = false;
  std::string numero;
  std::string texto;
};
std::vector<TituloResumo> TitulosDoResumo(const std::vector<std::string>& resumo) {
  static const std::regex titulo(R"(^\[picture (certo|errado)\.bmp\](([0-9]+\.)+)(.*)$)");
  std::vector<TituloResumo> titulos;
  for (const std::string& linha : resumo) {
    std::smatch m;
    if (std::regex_match(linha, m, titulo)) titulos.push_back({m[1].str() == "certo", m[2].str(), m[4].str()});
  }
  return titulos;
}

// What contradicts itself between a verification's report and its summary; empty when nothing.
std::vector<std::string> Contradicoes(const Resultado& r) {
  std::vector<std::string> erros;
  // Each usage of the summary, in order, is a ratio of the report, in order, times 100, digit for
  // digit (the report prints the ratio with the summary's digits).
  const std::vector<double> razoes = RazoesDoRelatorio(r.relatorio);
  std::size_t proxima = 0;
  for (double uso : r.usos) {
    const auto igual = [uso](double razao) {
      return std::fabs(razao * 100.0 - uso) <= 1e-9 * std::max(1.0, std::fabs(uso));
    };
    while (proxima < razoes.size() && !igual(razoes[proxima])) ++proxima;
    if (proxima == razoes.size()) {
      erros.push_back("the summary's usage " + Numero(uso) + " % is no ratio of the report (in order)");
      break;
    }
    ++proxima;
  }
  for (double uso : r.usos)
    if (uso < 0.0) erros.push_back("a negative usage: " + Numero(uso) + " %");
  static const std::regex uso(R"((-?[0-9]+(\.[0-9]+)?(E-?[0-9]+)?) %)");
  for (const std::string& linha : r.resumo) {
    if (linha.find("[picture certo.bmp]") == std::string::npos) continue;
    for (auto it = std::sregex_iterator(linha.begin(), linha.end(), uso); it != std::sregex_iterator(); ++it)
      if (std::stod((*it)[1].str()) > 100.0) erros.push_back("passed with a usage above 100 %: " + linha);
  }
  // A heading's mark is its worst sub-item's: a failed heading has no passed heading above it.
  std::map<std::string, bool> marcas;
  for (const TituloResumo& t : TitulosDoResumo(r.resumo)) {
    marcas[t.numero] = t.passou;
    if (t.passou) continue;
    for (std::size_t ponto = t.numero.find('.'); ponto + 1 < t.numero.size(); ponto = t.numero.find('.', ponto + 1)) {
      const std::string acima = t.numero.substr(0, ponto + 1);
      if (const auto m = marcas.find(acima); m != marcas.end() && m->second)
        erros.push_back("heading " + acima + " passes over the failing " + t.numero + t.texto);
    }
  }
  return erros;
}

std::vector<fs::path> ProjetosDaFamilia(const std::string& familia) {
  std::vector<fs::path> projetos;
  for (const auto& entrada : fs::recursive_directory_iterator(kConexoes / familia))
    if (entrada.path().extension() == ".kxn") projetos.push_back(entrada.path());
  std::sort(projetos.begin(), projetos.end());
  return projetos;
}

// Every fixture, verified with the settings' decimals and with five: the report and the summary
// say the same.
TEST_P(Propriedades, RelatorioEResumoConcordam) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "concordancia" / GetParam();
  int verificados = 0;
  for (const fs::path& projeto : ProjetosDaFamilia(GetParam())) {
    const int tipo = TipoDoProjeto(Linhas(projeto));
    if (tipo < 0 || !registro.Registrado(tipo)) continue;
    const std::string nome = fs::relative(projeto, kConexoes).string();
    for (const char* casas : {"casas=3", "casas=5"}) {
      SCOPED_TRACE(nome + ", " + casas);
      const Resultado r = VerificarLote(projeto, saida / projeto.stem() / casas, {casas});
      if (!r.TemVeredito()) continue;
      ++verificados;
      for (const std::string& e : Contradicoes(r)) ADD_FAILURE() << e;
    }
  }
  EXPECT_GT(verificados, 0) << "no project of " << GetParam() << " verified";
}

// ----- Strengthening one part

// A part made stronger, and how the project's lines change.
enum class Reforco { Aco, PernaDaSolda };
constexpr const char* kNomesReforco[] = {"aco", "perna_da_solda"};
// fy and fu of every steel, and the fillet legs, 10 % up.
constexpr double kFatorReforco = 1.10;

// A check that may fail where it passed once one part is stronger, by a named rule: the heading of
// the summary (its text after the number) for the strengthening.
struct ReprovacaoPermitida {
  Reforco reforco;
  const char* titulo;  // the summary heading's text, as the report numbers it
  const char* razao;
};
const std::vector<ReprovacaoPermitida> kReprovacoesPermitidas = {
    // A thicker leg may exceed the largest leg along the edge of the thinner part.
    {Reforco::PernaDaSolda, "Dimensões das soldas de filete",
     "NBR 8800:2008, 6.2.6.2 b): along the edge of a part at most its thickness below 6.35 mm, else the "
     "thickness less 1.5 mm"},
    {Reforco::PernaDaSolda, "Verificação das dimensões das soldas",
     "NBR 8800:2008, 6.2.6.2 b): the largest leg along the edge of the thinner part"},
    // The tube node's weld must develop the brace's wall: a stronger wall asks more of the weld.
    {Reforco::Aco, "Estado limite último de ruptura da solda",
     "the tube node's rule: the weld's rupture reaches the base metal's, whose resistance grows with its fy"},
    // A plate's width-to-thickness limit falls as its fy rises.
    {Reforco::Aco, "Verificação da flambagem local",
     "NBR 8800:2008, Anexo F, Tabela F.1: b/t at most 0.56·sqrt(E/fy) (the gusset plate's local buckling)"},
    // A leg bent to its limit pries with Q = δ·M'/a', M' = 0.1875·p·t²·fy: a stronger leg pries harder on
    // its bolts (the double cleats' support bolts in tension with shear).
    {Reforco::Aco, "Verificação da interação Tração mais Cisalhamento",
     "NBR 8800:2008, 6.3.5: where the leg bends to its limit the prying force grows with the leg's fy"},
};



bool ReprovacaoEhPermitida(Reforco reforco, const std::string& titulo) {
  return std::any_of(kReprovacoesPermitidas.begin(), kReprovacoesPermitidas.end(), [&](const ReprovacaoPermitida& p) {
    return p.reforco == reforco && titulo.find(p.titulo) != std::string::npos;
  });
}

// The inputs of the fillet legs: those whose hint names a weld leg ("Espessura da perna da solda").
std::set<std::string> PernasDeSolda(const RegistroFormularios& registro, int tipo, const fs::path& projeto,
                                   vcl::TForm& dono) {
  std::set<std::string> pernas;
  const FabricaFormulario* fabrica = registro.Fabrica(tipo);
  if (fabrica == nullptr) return pernas;
  dono.SetHint(projeto.string());
  FormularioLigacao f = (*fabrica)(&dono);
  dono.SetHint("");
  for (const vcl::TControl* c : f->ListaEntradas())
    if (c->Visible() && c->Enabled() && c->Hint().starts_with("Espessura da perna da solda")) pernas.insert(c->Name());
  return pernas;
}

std::string Vezes(const std::string& valor, double fator) {
  try {
    return Numero(std::stod(valor) * fator);
  } catch (const std::exception&) {
    return valor;
  }
}

TEST_P(Propriedades, ReforcoNaoReprova) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "reforco" / GetParam();
  for (const fs::path& projeto : ProjetosDaFamilia(GetParam())) {
    const std::vector<std::string> linhas = Linhas(projeto);
    const int tipo = TipoDoProjeto(linhas);
    if (tipo < 0 || !registro.Registrado(tipo)) continue;
    const std::string nome = fs::relative(projeto, kConexoes).string();
    SCOPED_TRACE(nome);
    const fs::path base = saida / projeto.stem();
    const Resultado antes = VerificarLote(projeto, base / "original");
    if (!antes.TemVeredito()) continue;
    std::map<std::string, bool> passouAntes;
    for (const TituloResumo& t : TitulosDoResumo(antes.resumo)) passouAntes[t.numero + t.texto] = t.passou;

    const std::set<std::string> pernas = PernasDeSolda(registro, tipo, projeto, menu);
    for (Reforco reforco : {Reforco::Aco, Reforco::PernaDaSolda}) {
      SCOPED_TRACE(kNomesReforco[static_cast<int>(reforco)]);
      std::map<std::string, std::function<std::string(const std::string&)>, std::less<>> novos;
      if (reforco == Reforco::Aco) {
        for (const std::string& l : linhas) {
          static const std::regex aco(R"(^(Aco[0-9]+_f[yu])=)");
          std::smatch m;
          if (std::regex_search(l, m, aco)) novos[m[1].str()] = [](const std::string& v) { return Vezes(v, kFatorReforco); };
        }
      } else {
        for (const std::string& perna : pernas)
          novos[perna] = [](const std::string& v) { return Vezes(v, kFatorReforco); };
      }
      if (novos.empty()) continue;
      const fs::path variante = base / (std::string(kNomesReforco[static_cast<int>(reforco)]) + ".kxn");
      EscreverProjeto(linhas, {}, novos, variante);
      const Resultado depois = VerificarLote(variante, base / kNomesReforco[static_cast<int>(reforco)]);
      if (antes.codigo == lote::kSaidaAprovada && depois.codigo != lote::kSaidaAprovada && !depois.TemVeredito())
        ADD_FAILURE() << "a passed verification stopped once strengthened: " << depois.erros;
      // The checks themselves: headings with no heading below them (a heading above fails with them).
      const std::vector<TituloResumo> titulos = TitulosDoResumo(depois.resumo);
      for (const TituloResumo& t : titulos) {
        if (t.passou) continue;
        const bool temSubitens = std::any_of(titulos.begin(), titulos.end(), [&t](const TituloResumo& u) {
          return u.numero.size() > t.numero.size() && u.numero.starts_with(t.numero);
        });
        if (temSubitens) continue;
        const auto a = passouAntes.find(t.numero + t.texto);
        if (a == passouAntes.end() || !a->second) continue;
        if (!ReprovacaoEhPermitida(reforco, t.texto))
          ADD_FAILURE() << "passed, fails once strengthened: " << t.numero << t.texto;
      }
    }
  }
}

// ----- The two beams of type 13 exchanged

// The inputs of beam 1 and beam 2 of type 13, pair by pair: profile dimensions, design forces,
// angle, the profile's name, the welds on each beam.
constexpr std::pair<const char*, const char*> kVigasTipo13[] = {
    {"Edit46", "Edit16"}, {"Edit47", "Edit17"}, {"Edit48", "Edit18"}, {"Edit49", "Edit19"},
    {"Edit50", "Edit7"},  {"Edit51", "Edit8"},  {"Edit52", "Edit9"},  {"Edit62", "Edit68"},
    {"Edit6", "Edit23"},  {"Edit20", "Edit24"},  // fillet legs on the web and on the flanges
    {"Label109", "lbl_perfil1"},
};

// The project with the keys of each pair (and the steels of Viga1 and Viga2) exchanged.
std::vector<std::string> VigasTrocadas(const std::vector<std::string>& linhas,
                                       const std::vector<std::pair<std::string, std::string>>& pares) {
  std::map<std::string, std::string> valores;
  for (std::string l : linhas) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (const std::size_t igual = l.find('='); igual != std::string::npos) valores[l.substr(0, igual)] = l.substr(igual + 1);
  }
  std::map<std::string, std::string> par;
  for (const auto& [a, b] : pares) par[a] = b, par[b] = a;
  // The steels: the rows named Viga1 and Viga2 exchange their type and strengths.
  std::string viga1, viga2;
  for (const auto& [chave, valor] : valores) {
    if (!chave.ends_with("_Componente")) continue;
    const std::string prefixo = chave.substr(0, chave.size() - std::string("Componente").size());
    if (valor == "Viga1") viga1 = prefixo;
    if (valor == "Viga2") viga2 = prefixo;
  }
  if (!viga1.empty() && !viga2.empty())
    for (const char* campo : {"Tipo", "fy", "fu"}) par[viga1 + campo] = viga2 + campo, par[viga2 + campo] = viga1 + campo;
  // The sense of the two moments on the panel rides on the second beam's moment (MSd2 < 0: they
  // oppose): exchanged, the pair keeps its sense, the magnitudes change places and the sign stays
  // on the second.
  const auto comSinal = [](const std::string& texto, bool negativo) {
    const std::string modulo = !texto.empty() && texto[0] == '-' ? texto.substr(1) : texto;
    return negativo ? "-" + modulo : modulo;
  };
  const bool opostos = valores.count("Edit9") != 0 && valores["Edit9"].starts_with("-");
  std::vector<std::string> trocadas;
  for (std::string l : linhas) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (const std::size_t igual = l.find('='); igual != std::string::npos) {
      const std::string chave = l.substr(0, igual);
      const auto p = par.find(chave);
      if (p != par.end() && valores.count(p->second) != 0) {
        std::string valor = valores[p->second];
        if (chave == "Edit52" || chave == "Edit9") valor = comSinal(valor, opostos && chave == "Edit9");
        l = l.substr(0, igual + 1) + valor;
      }
    }
    trocadas.push_back(l);
  }
  return trocadas;
}

TEST(PropriedadesTipo13, VigasTrocadasDaoOsMesmosUsos) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(13)) GTEST_SKIP() << "type 13 is not registered";
  std::vector<std::pair<std::string, std::string>> pares(std::begin(kVigasTipo13), std::end(kVigasTipo13));
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vigas_trocadas";
  int verificados = 0;
  for (const fs::path& projeto : ProjetosDaFamilia("beam_column")) {
    const std::vector<std::string> linhas = Linhas(projeto);
    if (TipoDoProjeto(linhas) != 13) continue;
    // Two beams: the second beam's profile is typed.
    const bool duasVigas = std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {
      return l.starts_with("Edit16=") && l != "Edit16=" && l != "Edit16=0" && l != "Edit16=0\r";
    });
    if (!duasVigas) continue;
    SCOPED_TRACE(fs::relative(projeto, kConexoes).string());
    const fs::path base = saida / projeto.stem();
    const Resultado original = VerificarLote(projeto, base / "original");
    if (!original.TemVeredito()) continue;
    const fs::path trocado = base / "trocado.kxn";
    {
      fs::create_directories(base);
      std::ofstream arquivo(trocado, std::ios::binary);
      for (const std::string& l : VigasTrocadas(linhas, pares)) arquivo << l << "\r\n";
    }
    const Resultado r = VerificarLote(trocado, base / "trocado");
    ++verificados;
    EXPECT_EQ(r.codigo, original.codigo) << r.erros;
    std::vector<double> a = original.usos, b = r.usos;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_TRUE(QuatroDigitosIguais(a[i], b[i])) << "usage " << b[i] << " % against " << a[i] << " %";
  }
  EXPECT_GT(verificados, 0) << "no project of type 13 with two beams";
}

INSTANTIATE_TEST_SUITE_P(Familias, Propriedades,
                         ::testing::Values("web_cleat", "end_plate", "beam_column", "truss_welded", "truss_bolted",
                                           "base_pinned", "base_rigid", "base_fixed", "splice_iu", "splice_angle",
                                           "splice_tension", "splice_tube_endplate", "tubular", "composite"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace pelvarn::teste
