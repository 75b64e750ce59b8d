#include "app/report/LinhasRelatorio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "app/core/Numeros.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/text/Encoding.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::relatorio {

namespace {

struct TituloTipo {
  int tipo;
  std::string_view texto;  // after " :: " (the host library puts one blank in front instead)
};

constexpr std::array<TituloTipo, 21> kTitulos{{
    {2, "Ligação Reticulada Tubular"},
    {3, "Ligação Viga-Pilar ou Viga-Viga com Simples Tala de Alma"},
    {6, "Ligação Viga-Pilar Rígida com Chapa de Topo"},
    {7, "Ligação Viga-Pilar com Chapa de Topo"},
    {9, "Ligações Mistas"},
    {10, "Ligação flexível com chapa de extremidade"},
    {11, "Ligação de Nós de Treliça Soldada"},
    {12, "Ligação Viga-Pilar Rígida com perfis T e cantoneiras"},
    {13, "Ligação Viga-Pilar Soldada"},
    {21, "Base de Pilar Flexível-Articulada"},
    {22, "Base de Pilar Rígida com Chapas de Enrijecimento"},
    {23, "Base de Pilar Engastada"},
    {31, "Emenda Viga-Viga de Zavizu I"},
    {32, "Emenda Viga-Viga de Zavizu U"},
    {33, "Emenda de Cantoneiras"},
    {34, "Emenda Tubo-Chapa"},
    {35, "Emenda Viga-Viga com Chapa de Topo"},
    {36, "Emendas a Tração"},
    {41, "Ligação Parafusada em Nós de Treliça"},
    {50, "Ligação Viga-Pilar com Dupla Tala de Alma"},
    {51, "Ligação Viga-Viga com Dupla Tala de Alma"},
}};
// The host library names the tubular lattice differently.
constexpr std::string_view kTituloTubularHospedeiro = "Ligação de nós de Treliça Tubular";

constexpr std::array<std::string_view, 3> kUnidadesForca{"kgf", "kN", "tf"};
constexpr std::array<std::string_view, 3> kUnidadesComprimento{"mm", "cm", "m"};

std::string_view Unidade(const std::array<std::string_view, 3>& unidades, std::int32_t codigo) {
  return codigo >= 0 && codigo < 3 ? unidades[static_cast<std::size_t>(codigo)] : std::string_view{};
}

std::int32_t Contador(const ContextoRelatorio& ctx, int celula) { return ctx.valores->Inteiro(celula); }
void DefinirContador(const ContextoRelatorio& ctx, int celula, std::int32_t valor) {
  ctx.valores->DefinirInteiro(celula, valor);
}

// A picture of the folder; a report nobody keeps adds none (Tfrtf and Tfres leave it out) and
// builds no path for it.
std::filesystem::path Figura(const ContextoRelatorio& ctx, std::string_view nome) {
  return ctx.frtf->Descartado() ? std::filesystem::path() : ctx.pastaImagens / nome;
}

// The usage in percent, as the summary shows and colours it.
float Porcentagem(float razao) { return razao * 100.0f; }

// The summary's line of a heading the report wrote last (the window's tituloSecao at level 1 or
// subTitulo at level 2): an empty line before a section, the mark, the heading; then the heading
// is no longer pending.
void ArquivarTitulo(const ContextoRelatorio& ctx, std::string_view marca, std::string& titulo, int nivel) {
  if (nivel == 1) ctx.fres->AdicionarLinha("", 1, 0);
  ctx.fres->AdicionarTitulo(Figura(ctx, marca), titulo, nivel);
  titulo.clear();
}

// The pending sub-heading filed with its mark, after the pending headings above it (each with the
// same mark: their first check is this one).
void ArquivarSubtitulos(const ContextoRelatorio& ctx, std::string_view marca) {
  for (std::string& acima : ctx.frtf->titulosAcima) ArquivarTitulo(ctx, marca, acima, 2);
  ctx.frtf->titulosAcima.clear();
  ArquivarTitulo(ctx, marca, ctx.frtf->subTitulo, 2);
}

// A check's headings still pending, filed in the summary with its mark: the section title while
// no level-2 heading is open, or else the pending sub-heading, with the section title before it
// when that is pending too; `fimDaLinha` ends the heading's line. False when nothing was filed.
bool ArquivarTitulosPendentes(const ContextoRelatorio& ctx, std::string_view marca,
                              const std::function<void()>& fimDaLinha) {
  std::string& titulo = ctx.frtf->tituloSecao;
  std::string& subTitulo = ctx.frtf->subTitulo;
  const std::int32_t nivel2 = Contador(ctx, ValoresEntrada::kContadorTitulo2);
  if (!titulo.empty() && nivel2 == 0) {
    ArquivarTitulo(ctx, marca, titulo, 1);
  } else if (nivel2 > 0 && !subTitulo.empty()) {
    if (!titulo.empty()) ArquivarTitulo(ctx, marca, titulo, 1);
    ArquivarSubtitulos(ctx, marca);
  } else {
    return false;
  }
  fimDaLinha();
  return true;
}

// No heading of the report waits for its first check: a check belongs to the headings the
// summary shows last.
bool SemTituloPendente(const ContextoRelatorio& ctx) {
  return ctx.frtf->tituloSecao.empty() && ctx.frtf->subTitulo.empty();
}

// A failed check under the summary's current headings: they take the fail mark.
void ReprovarTitulosAtuais(const ContextoRelatorio& ctx) {
  if (SemTituloPendente(ctx)) ctx.fres->ReprovarTitulos(Figura(ctx, kFiguraErrado));
}

}  // namespace

std::string TextoUnidade(const ContextoRelatorio& ctx, bool comForca, bool comComprimento, char32_t extra) {
  std::string texto;
  if (comForca) texto += Unidade(kUnidadesForca, ctx.zuz->forca);
  if (comForca && comComprimento) texto += "/";
  if (comComprimento) texto += Unidade(kUnidadesComprimento, ctx.zuz->comprimento);
  if (extra != 0) text::AppendUtf8(texto, extra);
  return texto;
}

std::string TituloDaLigacao(const ContextoRelatorio& ctx, int modo) {
  if (modo != 1) return " ";
  const std::int32_t tipo = ctx.valores->Inteiro(ValoresEntrada::kTipoLigacao);
  for (const TituloTipo& titulo : kTitulos) {
    if (titulo.tipo != tipo) continue;
    if (ctx.construcao == Construcao::BibliotecaHost) {
      return " " + std::string(tipo == 2 ? kTituloTubularHospedeiro : titulo.texto);
    }
    return vcl::Application().Title() + " :: " + std::string(titulo.texto);
  }
  return " ";
}

std::string TituloSolicitacoes(const ContextoRelatorio& ctx, std::string_view titulo) {
  if (ctx.construcao != Construcao::BibliotecaHost) return std::string(titulo);
  return std::string(titulo) + ": Combinação " + std::to_string(ctx.combinacao + 1);
}

namespace {

// FormatarValor of a value held in double precision.
std::string FormatarEmPrecisaoDupla(const ContextoRelatorio& ctx, double x) {
  try {
    if (Igual(static_cast<float>(x), 0.0f, 0.001f)) return "0";
  } catch (...) {
    return "0";
  }
  const std::string texto = text::FormatFloat(x, *ctx.formatoNumero);
  const std::optional<double> lido = text::TryStrToFloat(texto);
  if (lido && *lido == 0.0) return text::FormatFloat(x, "#.##E-0");
  return texto;
}

// The most significant digits a float needs to be written and read back as itself.
constexpr int kAlgarismosDoFloat = std::numeric_limits<float>::max_digits10;

// The decimal digits a float holds whatever its value.
constexpr int kPrecisaoDoFloat = 7;

// The shortest decimal near `aproximado` (rounded to 1, 2, ... significant digits) that `paraFloat`
// takes to the float `alvo`: the value as typed, of which `alvo` is the float the program holds.
// When no decimal gives it, `aproximado` rounded to a float's own precision.
template <class ParaFloat>
double DecimalMaisCurto(double aproximado, float alvo, ParaFloat paraFloat) {
  for (int algarismos = 1; algarismos <= kAlgarismosDoFloat; ++algarismos) {
    const double candidato = ArredondarAlgarismos(aproximado, algarismos);
    if (paraFloat(candidato) == alvo) return candidato;
  }
  return ArredondarAlgarismos(aproximado, kPrecisaoDoFloat);
}

// The number text with its unit and a closing blank, as TextoValorUnidade writes it.
std::string ComUnidade(const std::string& n, std::string_view paraForca, std::string_view paraComprimento) {
  const std::string tf(paraForca);
  const std::string tl(paraComprimento);
  if (!tl.empty() && tl.front() == '.') return n + " " + tf + tl + " ";
  if (!tf.empty() && !tl.empty()) return n + " " + tf + "/" + tl + " ";
  if (!tf.empty()) return n + " " + tf + " ";
  return n + " " + tl + " ";
}

// A decimal text divided by 100: its point moved two places to the left ("30.517" gives
// "0.30517", "100" gives "1", "6.291E-2" gives "6.291E-4"), so that the digits stay those of the
// text, with no rounding of their own.
std::string CentesimoDoTexto(const std::string& texto) {
  if (const std::size_t e = texto.find_first_of("eE"); e != std::string::npos) {
    return texto.substr(0, e + 1) + std::to_string(std::stoi(texto.substr(e + 1)) - 2);
  }
  const bool negativo = !texto.empty() && texto.front() == '-';
  const std::string semSinal = negativo ? texto.substr(1) : texto;
  const std::size_t ponto = semSinal.find('.');
  std::string inteira = ponto == std::string::npos ? semSinal : semSinal.substr(0, ponto);
  const std::string fracao = ponto == std::string::npos ? std::string() : semSinal.substr(ponto + 1);
  inteira.erase(0, std::min(inteira.find_first_not_of('0'), inteira.size()));
  std::string algarismos = inteira + fracao;
  // The new point stands after the first inteira.size() - 2 digits.
  const long posicao = static_cast<long>(inteira.size()) - 2;
  std::string novaInteira;
  std::string novaFracao;
  if (posicao <= 0) {
    novaFracao = std::string(static_cast<std::size_t>(-posicao), '0') + algarismos;
  } else {
    novaInteira = algarismos.substr(0, static_cast<std::size_t>(posicao));
    novaFracao = algarismos.substr(static_cast<std::size_t>(posicao));
  }
  while (!novaFracao.empty() && novaFracao.back() == '0') novaFracao.pop_back();
  if (novaInteira.empty()) novaInteira = "0";
  if (novaInteira == "0" && novaFracao.empty()) return "0";
  return (negativo ? "-" : "") + novaInteira + (novaFracao.empty() ? "" : "." + novaFracao);
}

}  // namespace

std::string FormatarValor(const ContextoRelatorio& ctx, float x) { return FormatarEmPrecisaoDupla(ctx, x); }

std::string FormatarUso(const ContextoRelatorio& ctx, float razao) {
  return FormatarEmPrecisaoDupla(ctx, Porcentagem(razao));
}

std::string FormatarRazao(const ContextoRelatorio& ctx, float razao) {
  return CentesimoDoTexto(FormatarUso(ctx, razao));
}

std::string FormatarDigitado(const ContextoRelatorio& ctx, float x) {
  return FormatarEmPrecisaoDupla(ctx, DecimalMaisCurto(x, x, [](double d) { return static_cast<float>(d); }));
}

std::string TextoValorUnidade(const ContextoRelatorio& ctx, std::string_view deForca, std::string_view deComprimento,
                              std::string_view paraForca, std::string_view paraComprimento, float x) {
  x = DesprezarResiduo(x);
  const float v = static_cast<float>(ConverterUnidade(deForca, deComprimento, paraForca, paraComprimento, x));
  return ComUnidade(FormatarValor(ctx, v), paraForca, paraComprimento);
}

std::string TextoValorDigitado(const ContextoRelatorio& ctx, std::string_view deForca, std::string_view deComprimento,
                               std::string_view paraForca, std::string_view paraComprimento, float x) {
  x = DesprezarResiduo(x);
  // The typed value is a float in the to-units that the verification converted into x.
  const auto convertido = [&](double digitado) {
    return static_cast<float>(
        ConverterUnidade(paraForca, paraComprimento, deForca, deComprimento, static_cast<float>(digitado)));
  };
  const double exibido = ConverterUnidade(deForca, deComprimento, paraForca, paraComprimento, x);
  return ComUnidade(FormatarEmPrecisaoDupla(ctx, DecimalMaisCurto(exibido, x, convertido)), paraForca, paraComprimento);
}

std::string NumeroItem2(const ContextoRelatorio& ctx, bool novoNivel1, bool novoNivel2) {
  constexpr int c1 = ValoresEntrada::kContadorTitulo1;
  constexpr int c2 = ValoresEntrada::kContadorTitulo2;
  if (novoNivel1) {
    DefinirContador(ctx, c2, 0);
    DefinirContador(ctx, c1, Contador(ctx, c1) + 1);
    return std::to_string(Contador(ctx, c1)) + ".";
  }
  if (novoNivel2) DefinirContador(ctx, c2, Contador(ctx, c2) + 1);
  return std::to_string(Contador(ctx, c1)) + "." + std::to_string(Contador(ctx, c2)) + ".";
}

std::string NumeroItem3(const ContextoRelatorio& ctx, bool novoNivel1, bool novoNivel2, bool novoNivel3) {
  constexpr int c1 = ValoresEntrada::kContadorTitulo1;
  constexpr int c2 = ValoresEntrada::kContadorTitulo2;
  constexpr int c3 = ValoresEntrada::kContadorTitulo3;
  if (novoNivel1) {
    DefinirContador(ctx, c2, 0);
    DefinirContador(ctx, c3, 0);
    DefinirContador(ctx, c1, Contador(ctx, c1) + 1);
    return std::to_string(Contador(ctx, c1)) + ".";
  }
  if (novoNivel2) {
    DefinirContador(ctx, c3, 0);
    DefinirContador(ctx, c2, Contador(ctx, c2) + 1);
    return std::to_string(Contador(ctx, c1)) + "." + std::to_string(Contador(ctx, c2)) + ".";
  }
  if (novoNivel3) DefinirContador(ctx, c3, Contador(ctx, c3) + 1);
  return std::to_string(Contador(ctx, c1)) + "." + std::to_string(Contador(ctx, c2)) + "." +
         std::to_string(Contador(ctx, c3)) + ".";
}

void CabecalhoRelatorio(const ContextoRelatorio& ctx) {
  ctx.frtf->Cabecalho(ctx.zuz->tra, ctx.zuz->cli, ctx.zuz->obr, ctx.zuz->res, "", "");
}

void RelatorioVerificacao(const ContextoRelatorio& ctx, std::string_view figura, float razao, std::string_view texto,
                          bool comFigura) {
  const bool falhou = razao > 1.0f;
  if (ctx.maiorRazao && *ctx.maiorRazao != -1.0f) *ctx.maiorRazao = std::max(*ctx.maiorRazao, std::fabs(razao));

  Tfrtf& relatorio = *ctx.frtf;
  // A report nobody keeps formats no value and writes no text (Tfrtf::DefinirDescartado).
  const bool descartado = relatorio.Descartado();
  const std::string textoUso = descartado ? std::string() : FormatarUso(ctx, razao);
  if (comFigura) {
    relatorio.AdicionarFigura(Figura(ctx, figura));
    // The ratio with the digits of the usage the summary shows.
    if (!descartado) relatorio.Acrescentar(" = " + CentesimoDoTexto(textoUso) + " ", 0);
    if (falhou) {
      relatorio.Acrescentar("> 1.0", 0);
      RelatorioFalha(ctx);
      if (!descartado) relatorio.Acrescentar("    " + std::string(texto), 0);
      relatorio.NovoParagrafo("", 0, 0);
    } else {
      relatorio.Acrescentar("<", 6);
      relatorio.Acrescentar(" 1.0", 0);
      RelatorioSucesso(ctx);
    }
  }

  // The summary entry.
  std::string uso;
  std::string_view marca;
  if (comFigura) {
    uso = "  " + textoUso + " %";
    marca = falhou ? kFiguraErrado : kFiguraCerto;
    if (falhou) *ctx.todosPassaram = false;
  } else {
    marca = vcl::SameText(texto, "NAO") ? kFiguraErrado : kFiguraCerto;
  }
  const int estiloUso = Tfres::EstiloPorcentagem(Porcentagem(razao));
  const auto acrescentarUso = [&] {
    if (!uso.empty()) ctx.fres->rv->Add(uso, estiloUso);
  };
  if (!ArquivarTitulosPendentes(ctx, marca, acrescentarUso) && SemTituloPendente(ctx)) acrescentarUso();
  if (marca == kFiguraErrado) ReprovarTitulosAtuais(ctx);
}

void RelatorioFalha(const ContextoRelatorio& ctx) {
  if (!ctx.frtf->Descartado()) ctx.frtf->Acrescentar("    " + ctx.zuz->MSG_ERRADO, 5);
  *ctx.todosPassaram = false;
  if (ctx.maiorRazao) *ctx.maiorRazao = -1.0f;

  ArquivarTitulosPendentes(ctx, kFiguraErrado, [&ctx] { ctx.fres->rv->Add("    " + ctx.zuz->MSG_ERRADO, 5); });
  ReprovarTitulosAtuais(ctx);
}

void RelatorioSucesso(const ContextoRelatorio& ctx) {
  if (!ctx.frtf->Descartado()) ctx.frtf->Acrescentar("    " + ctx.zuz->MSG_OK, 4);

  std::string& titulo = ctx.frtf->tituloSecao;
  std::string& subTitulo = ctx.frtf->subTitulo;
  if (!titulo.empty()) ArquivarTitulo(ctx, kFiguraCerto, titulo, 1);
  if (Contador(ctx, ValoresEntrada::kContadorTitulo2) > 0 && !subTitulo.empty()) ArquivarSubtitulos(ctx, kFiguraCerto);
}

}  // namespace pelvarn::relatorio
