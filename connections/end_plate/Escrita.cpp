#include "connections/end_plate/Escrita.h"

#include "app/checks/EscritaVerificacao.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::end_plate {

namespace {

constexpr int kParagrafoNormal = 0;

}  // namespace

Escrita::Escrita(Tfpai& formulario)
    : f_(formulario), forca_(formulario.TextoUnidade(true, false)), comprimento_(formulario.TextoUnidade(false, true)) {}

void Escrita::Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }

void Escrita::Paragrafo(const std::string& texto) { f_.Relatorio()->NovoParagrafo(texto, kEstiloNormal, kParagrafoNormal); }

void Escrita::Linha(const std::string& texto) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false);
}

void Escrita::Acrescentar(const std::string& texto, int estilo) { f_.Relatorio()->Acrescentar(texto, estilo); }

std::filesystem::path Escrita::CaminhoFigura(std::string_view nome) { return vcl::PictureFolder() / nome; }

void Escrita::Figura(std::string_view nome) { f_.Relatorio()->AdicionarFiguraDaPasta(nome); }

void Escrita::Titulo1(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 true);
}

void Escrita::Titulo2(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo, kParagrafoNormal,
                                 false);
}

void Escrita::Titulo3(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem3(false, false, true) + std::string(titulo), kEstiloTitulo,
                                 kParagrafoNormal, false);
}

std::string Escrita::Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", forca_, "", kgf); }

std::string Escrita::Comprimento(float cm) const { return f_.TextoValorUnidade("", "cm", "", comprimento_, cm); }

std::string Escrita::Milimetros(float cm) const { return f_.TextoValorUnidade("", "cm", "", "mm", cm); }

std::string Escrita::Area(float cm2) const { return f_.TextoValorUnidade("", "cm2", "", comprimento_ + "2", cm2); }

std::string Escrita::Modulo(float cm3) const { return f_.TextoValorUnidade("", "cm3", "", comprimento_ + "3", cm3); }

std::string Escrita::Tensao(float kgfcm2) const {
  return f_.TextoValorUnidade("kgf", "cm2", forca_, comprimento_ + "2", kgfcm2);
}

std::string Escrita::Momento(float kgfcm) const {
  return f_.TextoValorUnidade("kgf", ".cm", forca_, "." + comprimento_, kgfcm);
}

std::string Escrita::MPa(float kgfcm2) const { return f_.TextoValorUnidade("kgf", "cm2", "MPa", "", kgfcm2); }

std::string Escrita::Numero(float x) const { return f_.FormatarValor(x); }

void Escrita::Formula(std::string_view figura, const std::string& valor, std::string_view descricao) {
  Figura(figura);
  Acrescentar(" = " + valor + std::string(descricao));
}

void Escrita::Comparacao(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou,
                         std::string_view conselho) {
  if (passou) {
    Figura(figuraPassou);
    f_.RelatorioSucesso();
    return;
  }
  Figura(figuraFalhou);
  if (!conselho.empty()) Acrescentar(std::string(conselho));
  f_.RelatorioFalha();
}

void Escrita::Razao(std::string_view figura, std::optional<float> razao, std::string_view texto) {
  if (razao) {
    f_.RelatorioVerificacao(figura, *razao, texto, true);
    return;
  }
  const std::string conselho = texto.empty() ? std::string() : "    " + std::string(texto);
  checks::Escrita(f_).RazaoAusente(figura, conselho);
}

void Escrita::Fim(const Verificacao& v, const FimVerificacao& fim) {
  if (!fim.formula.empty()) Formula(fim.formula, fim.valor, fim.descricao);
  checks::Escrita(f_).Fim(checks::Veredito{v.passou, v.razao},
                          checks::FimVerificacao{fim.passou, fim.falhou, fim.conselho, fim.razao});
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

Aco AcoDoElemento(Tfpai& formulario, std::string_view elemento) {
  Tfaco& dialogo = *formulario.DialogoAco();
  return Aco{dialogo.ValorAco(elemento, "fy"), dialogo.ValorAco(elemento, "fu")};
}

}  // namespace pelvarn::end_plate
