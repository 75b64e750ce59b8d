#include "vandril/DadosPerfil.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/text/AsciiCase.h"
#include "platform/text/NumberText.h"
#include "vandril/Arquivos.h"
#include "vandril/Favoritos.h"

namespace pelvarn::vandril {

const std::array<ModeloTipo, kNumeroTipos> kModelos = {{
    {"[ d b t", "", ""},
    {"[] d b t B TR ", "", ""},
    {"][ d b t B TR ", "", ""},
    {"L d t ", "", ""},
    {"2L d t B TR", "", ""},
    {"LL d t B TR", "", ""},
    {">< d t B TR", "", ""},
    {"CART d b c t ", "", ""},
    {"UENR d b c t", "", ""},
    {"CA d b c t", "", ""},
    {"IENR d b c t B TR", "", ""},
    {"BOX d b t ", "", ""},
    {"TUBO d t ", "", ""},
    {"LLM d t Padrao ", "", ""},
    {"2LLM d t B TR Padrao", "", ""},
    {"LLLM d t B TR Padrao", "", ""},
    {"VVLM d t B TR Padrao", "", ""},
    {"LXLM d t B TR Padrao", "", ""},
    {"LZLM d t B TR Padrao", "", ""},
    {"TEE d t TR Padrao", "", ""},
    {"ULAM d bf tf tw Padrao", "listas\\Perfil_20.txt", "listas\\ULAM.lst"},
    {"ILAM d  bf tf tw Padrao", "listas\\Perfil_21.txt", "listas\\ILAM.lst"},
    {"RED d", "", ""},
    {"W d bf tf tw Padrao", "listas\\Perfil_23.txt", "listas\\w_hp.lst"},
    {"PS d bf tf tw", "", ""},
    {"CS d  bf tf tw Padrao", "listas\\Perfil_25.txt", "listas\\cs.lst"},
    {"VS d  bf tf tw Padrao", "listas\\Perfil_26.txt", "listas\\vs.lst"},
    {"LLMD d b t Padrao", "", ""},
}};

namespace {

struct PalavraFamilia {
  std::string_view palavra;
  int tipo;
  bool soNaLeitura;  // read in designations, but not a family of the wizard's type list
};

constexpr PalavraFamilia kPalavrasFamilia[] = {
    {"[", 0, false},     {"[]", 1, false},    {"][", 2, false},    {"L", 3, false},
    {"2L", 4, false},    {"LL", 5, false},    {"><", 6, false},    {"CART", 7, false},
    {"UENR", 8, false},  {"CA", 9, false},    {"IENR", 10, false}, {"BOX", 11, false},
    {"TUBO", 12, false}, {"LLM", 13, false},  {"2LLM", 14, false}, {"LLLM", 15, false},
    {"VVLM", 16, false}, {"LXLM", 17, false}, {"LZLM", 18, false}, {"TEE", 19, false},
    {"ULAM", 20, false}, {"ILAM", 21, false}, {"RED", 22, false},  {"FRED", 22, true},
    {"W", 23, false},    {"HP", 23, false},   {"PS", 24, false},   {"CS", 25, false},
    {"VS", 26, false},   {"LLMD", 27, false},
};

constexpr std::string_view kPalavraPadrao = "Padrao";
constexpr std::string_view kPalavraTR = "TR";
constexpr double kToleranciaLinha = 0.4001;  // mm, kg/m
constexpr int kDimensoesLinha = 4;            // d, bf, tf, tw
constexpr int kChavesCatalogo = 3;            // family word, two numbers

bool Separador(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\b' || c == 'x';
}

// Every 'X' that is not the first character and not preceded by 'L' or 'O' becomes 'x', so that
// "LXLM" and "BOX" keep their letter while '100X50' is split.
std::string SepararX(std::string_view texto) {
  std::string saida(texto);
  for (std::size_t i = 1; i < saida.size(); ++i) {
    if (saida[i] == 'X' && saida[i - 1] != 'L' && saida[i - 1] != 'O') saida[i] = 'x';
  }
  return saida;
}

// C strtod of a word, 0 for no number; never an infinity or NaN.
double NumeroDaPalavra(std::string_view palavra) { return text::ParseLeadingNumber(palavra).value; }

std::string PrimeiraPalavra(std::string_view texto) {
  const std::vector<std::string> palavras = PalavrasDoPerfil(texto);
  return palavras.empty() ? std::string() : palavras.front();
}

// The value as "%.5g" writes it.
std::string TextoValor(double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.5g", valor);
  return texto;
}

// A TR count as a whole number.
std::string TextoInteiro(double valor) {
  constexpr double kMaiorContagem = 1e9;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%ld", static_cast<long>(std::min(valor, kMaiorContagem)));
  return texto;
}

bool FamiliaDiferente(std::string_view linha, std::string_view familia) {
  if (familia.empty()) return false;
  const std::string primeira = PrimeiraPalavra(linha);
  if (TipoDaPalavra(text::AsciiUpperCase(primeira)) < 0) return false;
  return !text::EqualsIgnoringAsciiCase(primeira, familia);
}

void TodosNaoDados(std::array<double, kMaxValores>& valores) { valores.fill(kNaoDado); }

}  // namespace

std::vector<std::string> PalavrasDoPerfil(std::string_view texto) {
  std::vector<std::string> palavras;
  std::string palavra;
  for (char c : texto) {
    if (Separador(c)) {
      if (!palavra.empty()) palavras.push_back(std::move(palavra));
      palavra.clear();
    } else {
      palavra += c;
    }
  }
  if (!palavra.empty()) palavras.push_back(std::move(palavra));
  return palavras;
}

int TipoDaPalavra(std::string_view palavra) {
  for (const PalavraFamilia& f : kPalavrasFamilia) {
    if (f.palavra == palavra) return f.tipo;
  }
  return -1;
}

int TipoDaDesignacao(std::string_view designacao) {
  const std::string_view palavra = designacao.substr(0, designacao.find(' '));
  if (palavra.empty()) return -1;
  for (const PalavraFamilia& f : kPalavrasFamilia) {
    if (!f.soNaLeitura && text::EqualsIgnoringAsciiCase(f.palavra, palavra)) return f.tipo;
  }
  return -1;
}

void DadosPerfil_Modelo(DadosPerfil& dados, int tipo) {
  if (tipo < 0 || tipo >= kNumeroTipos) {
    dados.tipo = -1;
    return;
  }
  const ModeloTipo& m = kModelos[static_cast<std::size_t>(tipo)];
  DadosPerfil_Definir(dados, m.modelo, m.arquivoLista, m.arquivoDimensoes, tipo);
}

void DadosPerfil_Definir(DadosPerfil& dados, std::string_view modelo, std::string_view arquivoLista,
                         std::string_view arquivoDimensoes, int tipo) {
  dados.arquivoLista.clear();
  dados.arquivoDimensoes.clear();
  dados.tipo = tipo;
  DadosPerfil_LerModelo(dados, modelo);
  dados.arquivoLista = arquivoLista.substr(0, kLinhaProcurada);
  dados.arquivoDimensoes = arquivoDimensoes.substr(0, kLinhaProcurada);
}

void DadosPerfil_LerModelo(DadosPerfil& dados, std::string_view modelo) {
  dados.padrao = false;
  if (modelo.empty()) return;
  TodosNaoDados(dados.valores);
  for (std::string& nome : dados.nomes) nome.clear();
  std::size_t proximo = 0;
  for (const std::string& palavra : PalavrasDoPerfil(modelo)) {
    if (palavra == kPalavraPadrao) {
      dados.padrao = true;
    } else if (proximo < dados.nomes.size()) {
      dados.nomes[proximo++] = palavra.substr(0, kMaxNome);
    }
  }
}

int DadosPerfil_IndiceDimensao(const DadosPerfil& dados, std::string_view nome) {
  for (int i = 1; i < kMaxValores; ++i) {
    if (dados.nomes[static_cast<std::size_t>(i)] == nome && !nome.empty()) return i;
  }
  return static_cast<int>(kSemDimensao);
}

double DadosPerfil_Valor(const DadosPerfil& dados, std::string_view nome) {
  const int i = DadosPerfil_IndiceDimensao(dados, nome);
  if (i < 1) return kSemDimensao;
  return dados.valores[static_cast<std::size_t>(i - 1)];
}

bool DadosPerfil_Padrao(const DadosPerfil& dados) { return dados.padrao; }

int DadosPerfil_Tipo(const DadosPerfil& dados) { return dados.tipo; }

std::string DadosPerfil_Designacao(const DadosPerfil& dados) {
  if (dados.tipo == kW || dados.tipo == kCS || dados.tipo == kVS) {
    int linha = DadosPerfil_ProcurarLinha(dados.arquivoDimensoes, dados.valores.data(), kDimensoesLinha);
    if (linha < 0) linha = 0;
    std::string catalogo;
    if (!ArquivoParaLer(dados.arquivoLista)) return {};
    DadosPerfil_LerLinha(dados.arquivoLista, linha, catalogo);
    bool primeiraTab = true;
    for (char& c : catalogo) {
      if (c == '\t') {
        c = primeiraTab ? ' ' : 'x';
        primeiraTab = false;
      } else if (c == '\n') {
        c = ' ';
      }
    }
    // The designation form a picked catalogue line takes ('W 150 13' -> 'W 150 x 13'), so that
    // opening, picking and marking the line agree.
    catalogo = FormatarFavorito(catalogo);
    return catalogo.size() <= kMaxDesignacao ? catalogo : std::string();
  }
  std::string designacao = dados.nomes[0] + " ";
  bool primeiro = true;
  for (std::size_t i = 0; i < dados.valores.size(); ++i) {
    const double valor = dados.valores[i];
    if (!(valor >= 0.0)) continue;
    const bool contagem = i + 1 < dados.nomes.size() && dados.nomes[i + 1] == kPalavraTR;
    std::string parte = primeiro ? "" : (contagem ? " TR " : " x ");
    parte += contagem ? TextoInteiro(valor) : TextoValor(valor);
    if (designacao.size() + parte.size() > kMaxDesignacao) break;
    designacao += parte;
    primeiro = false;
  }
  return designacao;
}

void DadosPerfil_LerDesignacao(DadosPerfil& dados, std::string_view texto) {
  if (!texto.empty() && texto.front() == '*') texto.remove_prefix(1);
  const std::string maiusculas = text::AsciiUpperCase(texto);
  DadosPerfil_LerValores(dados, maiusculas, dados.valores, false);
  if (dados.arquivoDimensoes.empty()) return;

  // A catalogue designation such as 'W 150 x 13': the catalogue line begins with the family word
  // (read as 0), then the two numbers.
  auto& v = dados.valores;
  v[2] = v[1];
  v[1] = v[0];
  v[0] = 0.0;
  const int linha = DadosPerfil_ProcurarLinha(dados.arquivoLista, v.data(), kChavesCatalogo,
                                              PrimeiraPalavra(maiusculas));
  std::string dimensoes;
  if (linha < 0 || DadosPerfil_LerLinha(dados.arquivoDimensoes, linha, dimensoes) < 0) {
    TodosNaoDados(v);
    return;
  }
  const std::string arquivoDimensoes = dados.arquivoDimensoes;
  DadosPerfil_LerValores(dados, dimensoes, v, false);
  // A family word inside a dimension line would reload the template; the pair stays.
  dados.arquivoDimensoes = arquivoDimensoes;
}

void DadosPerfil_LerTexto(DadosPerfil& dados, std::string_view texto) {
  if (!texto.empty() && texto.front() == '*') texto.remove_prefix(1);
  DadosPerfil_LerValores(dados, text::AsciiUpperCase(texto), dados.valores, false);
}

void DadosPerfil_LerValores(DadosPerfil& dados, std::string_view texto,
                            std::array<double, kMaxValores>& valores, bool soNumeros) {
  TodosNaoDados(valores);
  std::size_t proximo = 0;
  for (const std::string& palavra : PalavrasDoPerfil(SepararX(texto))) {
    double valor = 0.0;
    if (soNumeros) {
      valor = NumeroDaPalavra(palavra);
    } else {
      const int tipoAntes = dados.tipo;
      valor = DadosPerfil_LerPalavra(dados, palavra);
      // A family word loaded its template: the numbers read before it are lost.
      if (TipoDaPalavra(palavra) >= 0 || dados.tipo != tipoAntes) {
        TodosNaoDados(valores);
        proximo = 0;
      }
      if (valor < 0.0) continue;
    }
    if (proximo < valores.size()) valores[proximo++] = valor;
  }
}

double DadosPerfil_LerPalavra(DadosPerfil& dados, std::string_view palavra) {
  if (palavra == "x" || palavra == kPalavraTR) return kSemDimensao;
  if (const int tipo = TipoDaPalavra(palavra); tipo >= 0) {
    DadosPerfil_Modelo(dados, tipo);
    return kNaoDado;
  }
  return NumeroDaPalavra(palavra);
}

int DadosPerfil_ProcurarLinha(std::string_view arquivo, const double* valores, int n,
                              std::string_view familia) {
  const std::optional<std::filesystem::path> caminho = ArquivoParaLer(arquivo);
  if (!caminho) return -1;
  std::ifstream entrada(*caminho, std::ios::binary);
  if (!entrada) return -1;
  DadosPerfil rascunho;
  std::array<double, kMaxValores> daLinha{};
  std::string linha;
  n = std::min(n, kMaxValores);
  for (int numero = 0; std::getline(entrada, linha); ++numero) {
    const std::string_view lida = std::string_view(linha).substr(0, kLinhaProcurada);
    DadosPerfil_LerValores(rascunho, lida, daLinha, true);
    bool iguais = !FamiliaDiferente(lida, familia);
    for (int i = 0; iguais && i < n; ++i) iguais = DadosPerfil_Proximo(daLinha[static_cast<std::size_t>(i)], valores[i]);
    if (iguais) return numero;
  }
  return -1;
}

int DadosPerfil_LerLinha(std::string_view arquivo, int linha, std::string& saida) {
  if (linha < 0) return -1;
  const std::optional<std::filesystem::path> caminho = ArquivoParaLer(arquivo);
  if (!caminho) return -1;
  std::ifstream entrada(*caminho, std::ios::binary);
  if (!entrada) return -1;
  std::string lida;
  for (int numero = 0; std::getline(entrada, lida); ++numero) {
    if (!lida.empty() && lida.back() == '\r') lida.pop_back();
    saida = lida.substr(0, kLinhaLida);
    if (numero == linha) return numero;
  }
  return -1;
}

bool DadosPerfil_Proximo(double a, double b) { return std::fabs(a - b) < kToleranciaLinha; }

}  // namespace pelvarn::vandril
