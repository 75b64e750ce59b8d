#include "connections/splice_tube_endplate/Escrita.h"

#include "app/checks/EscritaVerificacao.h"
#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::splice_tube_endplate {

namespace {
constexpr int kParagrafoNormal = 0;
const std::string kRecuo = "      ";
const std::string kRecuoMarca = "    ";
}  // namespace

Escrita::Escrita(Tfpai& formulario)
    : f_(formulario),
      forca_(formulario.TextoUnidade(true, false)),
      comprimento_(formulario.TextoUnidade(false, true)) {}

void Escrita::Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }

void Escrita::Valor(std::string_view simbolo, const std::string& valor, std::string_view descricao) {
  f_.Relatorio()->NovoParagrafo(kRecuo + std::string(simbolo) + valor + std::string(descricao), kEstiloNormal,
                            kParagrafoNormal);
}

void Escrita::Linha(std::string_view simbolo, const std::string& valor, std::string_view descricao) {
  Texto(kRecuo + std::string(simbolo) + valor + std::string(descricao));
}

void Escrita::Texto(const std::string& texto) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false);
}

void Escrita::Acrescentar(const std::string& texto, int estilo) { f_.Relatorio()->Acrescentar(texto, estilo); }

void Escrita::Figura(std::string_view nome) { f_.Relatorio()->AdicionarFiguraDaPasta(nome); }

void Escrita::Nivel1(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 true);
}

void Escrita::Nivel2(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 false);
}

void Escrita::Titulo1(std::string_view titulo) {
  Vazia();
  Nivel1(titulo);
  Vazia();
}

void Escrita::Titulo2(std::string_view titulo) {
  Nivel2(titulo);
  Vazia();
}

void Escrita::TituloRelatorio(std::string_view titulo, std::string_view figura) {
  f_.Relatorio()->AdicionarLinha(std::string(titulo), kEstiloTitulo, kParagrafoTituloRelatorio, false);
  f_.Relatorio()->AdicionarFiguraAlinhada(vcl::PictureFolder() / figura, kAlinhamentoFigura);
}

std::string Escrita::Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", forca_, "", kgf); }

std::string Escrita::Comprimento(float cm) const { return f_.TextoValorUnidade("", "cm", "", comprimento_, cm); }

std::string Escrita::Area(float cm2) const { return f_.TextoValorUnidade("", "cm2", "", comprimento_ + "2", cm2); }

std::string Escrita::Numero(float x) const { return f_.FormatarValor(x); }

std::string Escrita::Tensao(float kgfcm2) const {
  return f_.TextoValorUnidade("kgf", "cm2", forca_, comprimento_ + "2", kgfcm2);
}

std::string Escrita::Momento(float kgfcm) const {
  return f_.TextoValorUnidade("kgf", ".cm", forca_, "." + comprimento_, kgfcm);
}

std::string Escrita::Milimetros(float mm) const { return f_.TextoValorUnidade("", "mm", "", "mm", mm); }

std::string Escrita::MPa(float mpa) const { return f_.FormatarValor(mpa) + " MPa"; }

void Escrita::Formula(std::string_view figura, const std::string& valor) {
  Figura(figura);
  Acrescentar(" = " + valor);
}

void Escrita::Fim(const checks::Veredito& v, const FimVerificacao& fim) {
  if (v.passa) {
    Figura(fim.passou);
    f_.RelatorioSucesso();
  } else {
    Figura(fim.falhou);
    if (!fim.conselho.empty()) Acrescentar(std::string(fim.conselho));
    if (fim.vaziaAposFalha) Vazia();
    if (v.reverFuracao) Acrescentar(kRecuoMarca + std::string(checks::kReverFuracao));
    f_.RelatorioFalha();
  }
  if (v.razao && !fim.razao.empty()) f_.RelatorioVerificacao(fim.razao, *v.razao, "", true);
}

// The input tables are those of every check family's report.
void Escrita::Tabela(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo) {
  std::vector<checks::LinhaTabela> tabela;
  for (const LinhaTabela& linha : conteudo) tabela.push_back({linha.rotulo, linha.valor});
  checks::Escrita(f_).Tabela(titulo, linhas, tabela);
}

std::string AcoDaGrade(const vcl::TStringGrid& grade, std::string_view elemento) {
  return checks::AcoDaGrade(grade, elemento);
}

}  // namespace pelvarn::splice_tube_endplate
