#include "app/checks/Emenda.h"

#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"

namespace pelvarn::checks {

namespace {
constexpr int kAlinhamentoFigura = 4;
constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;
constexpr int kColunas = 2;
}  // namespace

void AtualizarDimensoesPerfil(const vcl::TLabel& perfil, const std::array<vcl::TLabel*, 4>& simbolos,
                              const std::array<vcl::TControl*, 4>& dimensoes) {
  const int secao = TipoSecao(perfil.Caption());
  for (std::size_t i = 0; i < simbolos.size(); ++i) simbolos[i]->SetCaption(SimboloDimensao(static_cast<int>(i), secao));
  DicasDimensoes(&perfil, dimensoes[0], dimensoes[1], dimensoes[2], dimensoes[3], nullptr);
  BloquearDimensoes(secao, dimensoes[0], dimensoes[1], dimensoes[2], dimensoes[3], nullptr);
}

void AbrirRelatorioEmenda(Tfpai& formulario, Escrita& w, std::string_view titulo, int paragrafoTitulo,
                          std::string_view figura) {
  w.Vazia();
  formulario.CabecalhoRelatorio();
  w.Vazia();
  formulario.Relatorio()->AdicionarLinha(std::string(titulo), kEstiloTitulo, paragrafoTitulo, false);
  w.Vazia();
  w.FiguraAlinhada(figura, kAlinhamentoFigura);
  w.Vazia();
}

std::vector<LinhaTabela> LinhasAco(Tfpai& formulario, const Escrita& w, std::string_view elemento,
                                   const std::string& aco) {
  Tfaco& acos = *formulario.DialogoAco();
  return {{"Aço", aco},
          {"Tensão de escoamento(fy)", w.MPa(acos.ValorAco(elemento, "fy"))},
          {"Tensão de ruptura(fu)", w.MPa(acos.ValorAco(elemento, "fu"))}};
}

void ResumoEntradaEmenda(Tfpai& formulario, int linhas, const std::vector<LinhaTabela>& conteudo) {
  Tfres& res = *formulario.Resumo();
  res.IniciarTabela(linhas, kColunas, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  for (const LinhaTabela& linha : conteudo) res.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  res.InserirTabela();
  res.AdicionarLinha("", 0, 0);
}

}  // namespace pelvarn::checks
