// Whole projects with nonsense in their keys, verified and drawn as pelvarn-batch does it, in this
// process. A project file can set any key to anything; whatever it holds, a verification ends in a
// verdict, a validation message or the coded fault message, and a drawing in a file or a message:
// never a crash (the sanitizer build stops on one), a hang (an alarm ends the run), an escaped
// exception, or an infinite or undefined number in the report, the summary or the DXF file.
//
//   fuzz_projetos [--runs N] [--seconds S] [--seed S] [--found DIR] [--keep] SEEDS...
//   fuzz_projetos --replay SEEDS...
//   fuzz_projetos --ac [--runs N] [--seconds S] [--seed S] [--found DIR] [--keep] CASES...
//   fuzz_projetos --ac --replay FOLDERS...
//
// SEEDS are project files or folders searched for *.kxn. Each run takes one seed (in a fixed
// order of names, so that a seed and a run count always make the same projects), changes one to
// four of its values or lines and runs it. A project that breaks a rule is kept in the found
// folder (finding-<run>.kxn) with a line on standard error; the program then exits 1. Before each
// run the project is written to <found>/current.kxn, so a hang or a crash leaves it there.
// With --replay each seed runs once as it stands, verified and drawn: the findings kept as fixtures.
//
// With --ac the seeds are the composite-beam drawings: the "ac:" lines of drawing case lists
// (CASES, "name | ac:PARAMS;DET_CONFIG | ..." with paths under the list's tests folder), each a
// parameter list and its settings file. A run changes values or lines of either or both and draws
// them as pelvarn-batch --ac does; the drawing ends in a DXF file free of infinite and undefined
// numbers, or in the conversion message that names the key (exit 3), and in nothing else. A
// finding is kept as finding-<run>.params.txt with finding-<run>.det_config.txt; with --replay the
// FOLDERS hold such pairs (NAME.params.txt beside NAME.det_config.txt), each drawn as it stands.
//
// The calculation faults are floating-point traps turned into exceptions, which needs a compiler
// that unwinds from the signal handler: this driver is built with the tree's own compiler, not with
// the fuzzing build's.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "tools/pelvarn-batch/Lote.h"
#include "tests/support/TextoDeArquivo.h"

namespace {

namespace fs = std::filesystem;
using pelvarn::teste::LerArquivo;
using pelvarn::teste::LinhasDoTexto;

// Values an engineer's typing, a damaged file or a hostile one can put into a key.
const char* const kValoresHostis[] = {
    "0",          "-0",          "-1",          "1e20",     "-1e20",   "1e-30",  "3.4e38", "1e39",
    "-3.4e38",    "nan",         "inf",         "-inf",     "",        "abc",    "1,5",    "0.0001",
    "10000000000", "2147483647", "-2147483648", "9999999", "0x10",    " ",      "1e308",  "-1e-45",
    "4294967296", "00000000000000000001", "1.#INF", "-1.#IND", "1e",   "--1",    "+",      "."};

// Factors that keep a value's shape but not its sense.
const double kFatores[] = {0.0, -1.0, 10.0, 1000.0, 1e-3, 1e6, 0.5, 2.0};

constexpr int kSegundosPorExecucao = 120;  // a run longer than this is a hang (sanitizer build included)

fs::path pastaAchados;

void Escrever(const fs::path& arquivo, const std::vector<std::string>& linhas) {
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  for (const std::string& linha : linhas) saida << linha << "\r\n";
}

// "inf", "nan" (any case, a sign before) standing as a word; "Informações" and "nanômetro" are not.
// A plain scan of the whole text: a line break, like a sign, is no letter, so a word at the start
// or end of a line is found as one between blanks (a regular expression over every line of a
// drawing took nearly all the time of the composite-beam fuzzing).
bool TemNaoFinito(std::string_view texto) {
  const auto letra = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; };
  const auto minuscula = [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  for (std::size_t i = 0; i + 3 <= texto.size(); ++i) {
    const char a = minuscula(texto[i]), b = minuscula(texto[i + 1]), c = minuscula(texto[i + 2]);
    if (!((a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n'))) continue;
    const bool antes = i == 0 || !letra(static_cast<unsigned char>(texto[i - 1]));
    const bool depois = i + 3 == texto.size() || !letra(static_cast<unsigned char>(texto[i + 3]));
    if (antes && depois) return true;
  }
  return false;
}

struct Mutador {
  std::mt19937 gerador;
  // The keys whose value in the seed is text: they stay text through every change of a run.
  std::set<std::string> chavesDeTexto;

  std::size_t Sorteio(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gerador); }

  // The lines of the file that hold a key and its value.
  static std::vector<std::size_t> LinhasComValor(const std::vector<std::string>& linhas) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < linhas.size(); ++i)
      if (linhas[i].find('=') != std::string::npos && linhas[i][0] != '[') indices.push_back(i);
    return indices;
  }

  void Mudar(std::vector<std::string>& linhas) {
    const std::vector<std::size_t> comValor = LinhasComValor(linhas);
    if (comValor.empty()) return;
    std::string& linha = linhas[comValor[Sorteio(comValor.size())]];
    const std::size_t igual = linha.find('=');
    const std::string chave = linha.substr(0, igual + 1);
    const std::string antes = linha.substr(igual + 1);
    std::string valor = antes;
    // A text field (a title, a designation) may show any text it holds, "inf" included: the
    // non-finite spellings go into numbers only, never into a key the seed holds as text (an
    // earlier change of the run may have put a number there).
    const bool numero = EhNumero(antes) && chavesDeTexto.count(chave) == 0;
    switch (Sorteio(5)) {
      case 0:
      case 1: valor = kValoresHostis[Sorteio(std::size(kValoresHostis))]; break;
      case 2: {
        char* fim = nullptr;
        const double lido = std::strtod(valor.c_str(), &fim);
        std::ostringstream novo;
        novo << lido * kFatores[Sorteio(std::size(kFatores))];
        if (fim != valor.c_str()) valor = novo.str();
        break;
      }
      case 3:
        if (!valor.empty()) valor[Sorteio(valor.size())] = static_cast<char>(Sorteio(256));
        break;
      default: {  // another key's value
        const std::string& outra = linhas[comValor[Sorteio(comValor.size())]];
        valor = outra.substr(outra.find('=') + 1);
        break;
      }
    }
    if (!numero && TemNaoFinito(valor)) return;
    linha = chave + valor;
  }

  void Remover(std::vector<std::string>& linhas) {
    const std::vector<std::size_t> comValor = LinhasComValor(linhas);
    if (!comValor.empty()) linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(comValor[Sorteio(comValor.size())]));
  }

  static bool EhNumero(const std::string& valor) {
    char* fim = nullptr;
    std::strtod(valor.c_str(), &fim);
    return !valor.empty() && *fim == '\0';
  }

  std::vector<std::string> Projeto(std::vector<std::string> linhas) {
    chavesDeTexto.clear();
    for (const std::size_t i : LinhasComValor(linhas)) {
      const std::size_t igual = linhas[i].find('=');
      if (!EhNumero(linhas[i].substr(igual + 1))) chavesDeTexto.insert(linhas[i].substr(0, igual + 1));
    }
    const std::size_t mudancas = 1 + Sorteio(4);
    for (std::size_t i = 0; i < mudancas; ++i) {
      if (Sorteio(8) == 0) Remover(linhas);
      else Mudar(linhas);
    }
    return linhas;
  }
};

std::vector<fs::path> Sementes(const std::vector<std::string>& nomes) {
  std::vector<fs::path> sementes;
  for (const std::string& nome : nomes) {
    if (fs::is_directory(nome)) {
      for (const auto& entrada : fs::recursive_directory_iterator(nome))
        if (entrada.is_regular_file() && entrada.path().extension() == ".kxn") sementes.push_back(entrada.path());
    } else if (fs::is_regular_file(nome)) {
      sementes.push_back(nome);
    }
  }
  std::sort(sementes.begin(), sementes.end());
  return sementes;
}

// A composite-beam drawing's input: its parameter list and its settings file.
struct DesenhoAc {
  fs::path parametros, configuracao;
  bool operator<(const DesenhoAc& outro) const {
    return std::tie(parametros, configuracao) < std::tie(outro.parametros, outro.configuracao);
  }
  bool operator==(const DesenhoAc& outro) const = default;
};

std::string SemBrancos(const std::string& texto) {
  const std::size_t inicio = texto.find_first_not_of(" \t");
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

constexpr std::string_view kPrefixoAc = "ac:";
constexpr std::string_view kSufixoParametros = ".params.txt";
constexpr std::string_view kSufixoConfiguracao = ".det_config.txt";

// The "ac:" drawings of case lists (their paths under the tests folder two levels above the list),
// or with `achados` the pairs NAME.params.txt / NAME.det_config.txt of folders; each once, in order.
std::vector<DesenhoAc> SementesAc(const std::vector<std::string>& nomes, bool achados) {
  std::vector<DesenhoAc> sementes;
  for (const std::string& nome : nomes) {
    if (achados) {
      if (!fs::is_directory(nome)) continue;
      for (const auto& entrada : fs::directory_iterator(nome)) {
        const std::string arquivo = entrada.path().filename().string();
        if (!arquivo.ends_with(kSufixoParametros)) continue;
        const std::string raiz = arquivo.substr(0, arquivo.size() - kSufixoParametros.size());
        sementes.push_back({entrada.path(), entrada.path().parent_path() / (raiz + std::string(kSufixoConfiguracao))});
      }
      continue;
    }
    const fs::path pastaDosTestes = fs::path(nome).parent_path().parent_path().parent_path();
    for (const std::string& linha : LinhasDoTexto(LerArquivo(nome))) {
      if (linha.empty() || linha[0] == '#') continue;
      const std::size_t barra = linha.find('|');
      if (barra == std::string::npos) continue;
      const std::string projeto = SemBrancos(linha.substr(barra + 1, linha.find('|', barra + 1) - barra - 1));
      if (!projeto.starts_with(kPrefixoAc)) continue;
      const std::size_t ponto = projeto.find(';');
      if (ponto == std::string::npos) continue;
      sementes.push_back({pastaDosTestes / projeto.substr(kPrefixoAc.size(), ponto - kPrefixoAc.size()),
                          pastaDosTestes / projeto.substr(ponto + 1)});
    }
  }
  std::sort(sementes.begin(), sementes.end());
  sementes.erase(std::unique(sementes.begin(), sementes.end()), sementes.end());
  return sementes;
}

// The ends of a composite-beam drawing that are sound: a DXF file with finite numbers, or the
// conversion message naming the key (exit 3). Empty when the outcome is one of them.
std::string FalhaDoDesenhoAc(int codigo, const std::string& erros, const fs::path& desenho) {
  static const char* const kMensagensDeConversao[] = {"is not a value the drawing knows (", "is not a valid ",
                                                      "is not above zero (", "is beyond the longest span of ",
                                                      " mm from the cope's cut edge, less than the ",
                                                      " beyond the connector zone of ",
                                                      " mm of web between the chords, its members stopping "};
  if (codigo == pelvarn::lote::kSaidaAprovada) {
    if (!fs::is_regular_file(desenho)) return "the drawing passed but wrote no DXF file";
    if (TemNaoFinito(LerArquivo(desenho))) return "an infinite or undefined number in the DXF file";
    return {};
  }
  if (codigo == pelvarn::lote::kSaidaErro) {
    for (const char* mensagem : kMensagensDeConversao)
      if (erros.find(mensagem) != std::string::npos) return {};
  }
  return "exit " + std::to_string(codigo) + " without the conversion message: " + erros;
}

extern "C" void AoPassarDoTempo(int) {
  static const char kMensagem[] = "fuzz_projetos: a run did not end; its input is current.* in the found folder\n";
  [[maybe_unused]] const ssize_t escrito = ::write(STDERR_FILENO, kMensagem, sizeof kMensagem - 1);
  ::_exit(4);
}

}  // namespace

// The composite-beam drawings of the seeds, changed (or as they stand with `repetir`); the number
// of findings.
int FuzzAc(const std::vector<DesenhoAc>& sementes, Mutador& mutador, long execucoes, double segundos, bool repetir,
           const pelvarn::lote::RecursosPrograma& recursos, const pelvarn::RegistroFormularios& registro,
           long& feitas, std::vector<long>& porSaida) {
  using namespace pelvarn;
  const fs::path parametros = pastaAchados / ("current" + std::string(kSufixoParametros));
  const fs::path configuracao = pastaAchados / ("current" + std::string(kSufixoConfiguracao));
  const fs::path desenho = pastaAchados / "desenho.dxf";
  const auto inicio = std::chrono::steady_clock::now();
  int achados = 0;
  if (repetir) execucoes = static_cast<long>(sementes.size());
  for (long n = 0; segundos > 0 ? true : n < execucoes; ++n) {
    if (segundos > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() > segundos) break;
    const DesenhoAc& origem = repetir ? sementes[static_cast<std::size_t>(n)] : sementes[mutador.Sorteio(sementes.size())];
    std::vector<std::string> linhasParametros = LinhasDoTexto(LerArquivo(origem.parametros));
    std::vector<std::string> linhasConfiguracao = LinhasDoTexto(LerArquivo(origem.configuracao));
    if (!repetir) {
      // The parameter list, the settings file or both.
      const std::size_t quais = mutador.Sorteio(4);
      if (quais != 0) linhasParametros = mutador.Projeto(linhasParametros);
      if (quais != 1) linhasConfiguracao = mutador.Projeto(linhasConfiguracao);
    }
    Escrever(parametros, linhasParametros);
    Escrever(configuracao, linhasConfiguracao);
    fs::remove(desenho);
    const std::vector<std::string> argumentos = {"--ac", parametros.string(), "--det-config", configuracao.string(),
                                                 "--dxf", desenho.string()};
    std::ostringstream saida, erros;
    std::string falha;
    ::alarm(kSegundosPorExecucao);
    try {
      const int codigo = lote::ExecutarLote(argumentos, registro, recursos, saida, erros);
      if (codigo >= 0 && codigo < 5) ++porSaida[static_cast<std::size_t>(codigo)];
      falha = FalhaDoDesenhoAc(codigo, erros.str(), desenho);
    } catch (const std::exception& e) {
      falha = std::string("an exception escaped: ") + e.what();
    } catch (...) {
      falha = "an exception escaped";
    }
    ::alarm(0);
    ++feitas;
    if (!falha.empty()) {
      const std::string raiz = "finding-" + std::to_string(n);
      fs::copy_file(parametros, pastaAchados / (raiz + std::string(kSufixoParametros)), fs::copy_options::overwrite_existing);
      fs::copy_file(configuracao, pastaAchados / (raiz + std::string(kSufixoConfiguracao)),
                    fs::copy_options::overwrite_existing);
      std::cerr << "fuzz_projetos: " << (pastaAchados / raiz).string() << " (from "
                << origem.parametros.filename().string() << ", " << origem.configuracao.filename().string()
                << "): " << falha << '\n';
      ++achados;
    }
  }
  return achados;
}

int main(int argc, char** argv) {
  using namespace pelvarn;
  long execucoes = 200;
  double segundos = 0.0;
  unsigned semente = 1;
  bool guardar = false;
  bool repetir = false;
  bool ac = false;
  std::vector<std::string> nomes;
  pastaAchados = fs::path(PELVARN_TEST_OUTPUT_DIR) / "fuzz-projetos";
  for (int i = 1; i < argc; ++i) {
    const std::string argumento = argv[i];
    const bool comValor = i + 1 < argc;
    if (argumento == "--runs" && comValor) execucoes = std::atol(argv[++i]);
    else if (argumento == "--seconds" && comValor) segundos = std::atof(argv[++i]);
    else if (argumento == "--seed" && comValor) semente = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (argumento == "--found" && comValor) pastaAchados = argv[++i];
    else if (argumento == "--keep") guardar = true;
    else if (argumento == "--replay") repetir = true;
    else if (argumento == "--ac") ac = true;
    else nomes.push_back(argumento);
  }
  const std::vector<fs::path> sementes = ac ? std::vector<fs::path>{} : Sementes(nomes);
  const std::vector<DesenhoAc> sementesAc = ac ? SementesAc(nomes, repetir) : std::vector<DesenhoAc>{};
  if (ac ? sementesAc.empty() : sementes.empty()) {
    std::cerr << (ac ? "fuzz_projetos: no composite-beam drawing in the arguments\n"
                     : "fuzz_projetos: no seed project (*.kxn) in the arguments\n");
    return 2;
  }
  fs::create_directories(pastaAchados);
  std::signal(SIGALRM, AoPassarDoTempo);

  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const lote::RecursosPrograma recursos = lote::RecursosDaPasta(PELVARN_PROGRAM_DIR);
  Mutador mutador{std::mt19937(semente), {}};
  int achados = 0;
  long feitas = 0;
  std::vector<long> porSaida(5, 0);
  if (ac) {
    achados = FuzzAc(sementesAc, mutador, execucoes, segundos, repetir, recursos, registro, feitas, porSaida);
    if (!guardar)
      for (const std::string_view sufixo : {kSufixoParametros, kSufixoConfiguracao})
        fs::remove(pastaAchados / ("current" + std::string(sufixo)));
    std::cout << "fuzz_projetos: " << feitas << " drawings from " << sementesAc.size() << " seeds; drawn "
              << porSaida[0] << ", ended by a message " << porSaida[3] << "; " << achados << " findings\n";
    return achados == 0 ? 0 : 1;
  }
  const fs::path atual = pastaAchados / "current.kxn";
  const fs::path relatorio = pastaAchados / "relatorio.txt", resumo = pastaAchados / "resumo.txt";
  const fs::path desenho = pastaAchados / "desenho.dxf";
  const auto inicio = std::chrono::steady_clock::now();
  if (repetir) execucoes = 2 * static_cast<long>(sementes.size());
  for (long n = 0; segundos > 0 ? true : n < execucoes; ++n) {
    if (segundos > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() > segundos) break;
    const fs::path& origem = repetir ? sementes[static_cast<std::size_t>(n / 2)] : sementes[mutador.Sorteio(sementes.size())];
    const std::vector<std::string> lido = LinhasDoTexto(LerArquivo(origem));
    Escrever(atual, repetir ? lido : mutador.Projeto(lido));
    const bool desenhar = repetir ? n % 2 == 1 : mutador.Sorteio(2) == 0;
    std::vector<std::string> argumentos = {atual.string(), "--report-text", relatorio.string(), "--summary-text",
                                           resumo.string()};
    if (desenhar) argumentos.insert(argumentos.end(), {"--dxf", desenho.string()});
    for (const fs::path& f : {relatorio, resumo, desenho}) fs::remove(f);

    std::ostringstream saida, erros;
    std::string falha;
    ::alarm(kSegundosPorExecucao);
    try {
      const int codigo = lote::ExecutarLote(argumentos, registro, recursos, saida, erros);
      if (codigo >= 0 && codigo < 5) ++porSaida[static_cast<std::size_t>(codigo)];
      if (TemNaoFinito(LerArquivo(relatorio))) falha = "an infinite or undefined number in the report";
      else if (TemNaoFinito(LerArquivo(resumo))) falha = "an infinite or undefined number in the summary";
      else if (saida.str().find("\terror: ") != std::string::npos) falha = "the verification ended by an error: " + saida.str();
      else if (desenhar && TemNaoFinito(LerArquivo(desenho))) falha = "an infinite or undefined number in the DXF file";
    } catch (const std::exception& e) {
      falha = std::string("an exception escaped: ") + e.what();
    } catch (...) {
      falha = "an exception escaped";
    }
    ::alarm(0);
    ++feitas;
    if (!falha.empty()) {
      const fs::path achado = pastaAchados / ("finding-" + std::to_string(n) + ".kxn");
      fs::copy_file(atual, achado, fs::copy_options::overwrite_existing);
      std::cerr << "fuzz_projetos: " << achado.string() << " (from " << origem.filename().string()
                << (desenhar ? ", drawn" : "") << "): " << falha << '\n';
      ++achados;
    }
  }
  if (!guardar) fs::remove(atual);
  std::cout << "fuzz_projetos: " << feitas << " projects from " << sementes.size() << " seeds; passed "
            << porSaida[0] << ", failed " << porSaida[1] << ", stopped " << porSaida[2] << ", not run "
            << porSaida[3] << "; " << achados << " findings\n";
  return achados == 0 ? 0 : 1;
}
