#include "app/checks/EscritaVerificacao.h"

#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::checks {

namespace {
constexpr int kParagrafoNormal = 0;
constexpr int kLarguraTabela = 550;
constexpr int kColunas = 2;
}  // namespace

Escrita::Escrita(Tfpai& formulario)
    : f_(formulario), unidades_{formulario.TextoUnidade(true, false), formulario.TextoUnidade(false, true)} {}

void Escrita::Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }

void Escrita::Linha(const std::string& texto) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false);
}

void Escrita::Acrescentar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloNormal); }

void Escrita::Figura(std::string_view nome, const std::string& depois) {
  f_.Relatorio()->AdicionarFiguraDaPasta(nome);
  if (!depois.empty()) Acrescentar(depois);
}

void Escrita::FiguraAlinhada(std::string_view nome, int alinhamento) {
  f_.Relatorio()->AdicionarFiguraAlinhada(vcl::PictureFolder() / nome, alinhamento);
}

void Escrita::Titulo1(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 true);
}

void Escrita::Titulo2(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 false);
}

void Escrita::Abrir(std::string_view titulo2, std::string_view titulo1) {
  Vazia();
  if (!titulo1.empty()) Titulo1(titulo1);
  if (!titulo2.empty()) Titulo2(titulo2);
  Vazia();
}

std::string Escrita::Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", unidades_.forca, "", kgf); }

std::string Escrita::Comprimento(float cm) const {
  return f_.TextoValorUnidade("", "cm", "", unidades_.comprimento, cm);
}

std::string Escrita::Area(float cm2) const {
  return f_.TextoValorUnidade("", "cm2", "", unidades_.comprimento + "2", cm2);
}

std::string Escrita::Tensao(float kgfcm2) const {
  return f_.TextoValorUnidade("kgf", "cm2", unidades_.forca, unidades_.comprimento + "2", kgfcm2);
}

std::string Escrita::Momento(float kgfcm) const {
  return f_.TextoValorUnidade("kgf", ".cm", unidades_.forca, "." + unidades_.comprimento, kgfcm);
}

std::string Escrita::SemUnidade(float x) const { return f_.TextoValorUnidade("", "", "", "", x); }

std::string Escrita::Numero(float x) const { return f_.FormatarValor(x); }

std::string Escrita::Milimetros(float mm) const { return f_.FormatarValor(mm) + " mm"; }

std::string Escrita::MPa(float mpa) const { return f_.FormatarValor(mpa) + " MPa"; }

void Escrita::Fim(const Veredito& v, const FimVerificacao& fim) {
  if (v.passa) {
    Figura(fim.passou);
    f_.RelatorioSucesso();
  } else {
    Figura(fim.falhou);
    if (!fim.conselho.empty()) Acrescentar(std::string(fim.conselho));
    f_.RelatorioFalha();
  }
  if (v.razao) {
    f_.RelatorioVerificacao(fim.razao, *v.razao, "", true);
    return;
  }
  // No resistance or no net section: nothing to divide by, and the ratio line fails.
  RazaoAusente(fim.razao, fim.conselho);
}

void Escrita::RazaoAusente(std::string_view figura, std::string_view conselho) {
  Figura(figura, " > 1.0");
  f_.RelatorioFalha();
  if (!conselho.empty()) Acrescentar(std::string(conselho));
  Vazia();
}

void Escrita::Tabela(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo) {
  Tfrtf& rtf = *f_.Relatorio();
  rtf.IniciarTabela(linhas, kColunas, kLarguraTabela);
  rtf.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) rtf.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  rtf.InserirTabela();
  Vazia();
}

std::string AcoDaGrade(const vcl::TStringGrid& grade, std::string_view elemento) {
  for (int linha = 0; linha < grade.RowCount(); ++linha) {
    if (grade.Cells(0, linha) == elemento) return grade.Cells(1, linha);
  }
  return {};
}

}  // namespace pelvarn::checks
