#include "connections/beam_column/Comum.h"

#include <algorithm>
#include <cmath>

#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EscolhaPerfil.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::beam_column {

namespace {
constexpr int kLarguraTabela = 550;
}  // namespace

double Cm(float mm) { return ConverterUnidade("", "mm", "", "cm", mm); }

double KgfPorCm2(float mpa) { return ConverterUnidade("MPA", "", "kgf", "cm2", mpa); }

double Kgf(float valor, const Unidades& unidades) { return ConverterUnidade(unidades.forca, "", "kgf", "", valor); }

double KgfCm(float valor, const Unidades& unidades) {
  return ConverterUnidade(unidades.forca, "." + unidades.comprimento, "kgf", ".cm", valor);
}

void Progresso::Marcar(std::int32_t codigo) {
  codigo_ = codigo;
  if (valores_ != nullptr) valores_->DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo);
}

Verificacao Verificar(double S, double R) {
  Verificacao v;
  v.S = S;
  v.R = R;
  v.passou = R >= S;
  v.razao = S / R;
  return v;
}

// ----- Escrita

Escrita::Escrita(Tfpai& formulario)
    : f_(formulario), unidades_{formulario.TextoUnidade(true, false), formulario.TextoUnidade(false, true)} {}

void Escrita::Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }

void Escrita::Linha(const std::string& texto) { f_.Relatorio()->NovoParagrafo(texto, kEstiloNormal, kParagrafoNormal); }

void Escrita::Acrescentar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloNormal); }

void Escrita::Figura(std::string_view nome) { f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / nome); }

void Escrita::Titulo(const std::string& texto, bool caixa) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloTitulo, kParagrafoNormal, caixa);
}

void Escrita::Titulo1(std::string_view titulo) { Titulo(f_.NumeroItem2(true, false) + std::string(titulo), true); }

void Escrita::Titulo2(std::string_view titulo) { Titulo(f_.NumeroItem2(false, true) + std::string(titulo), false); }

void Escrita::Titulo3(std::string_view titulo) {
  Titulo(f_.NumeroItem3(false, false, true) + std::string(titulo), false);
}

std::string Escrita::Forca(double kgf) const {
  return f_.TextoValorUnidade("kgf", "", unidades_.forca, "", static_cast<float>(kgf));
}

std::string Escrita::Comprimento(double cm) const {
  return f_.TextoValorUnidade("", "cm", "", unidades_.comprimento, static_cast<float>(cm));
}

std::string Escrita::Area(double cm2) const {
  return f_.TextoValorUnidade("", "cm2", "", unidades_.comprimento + "2", static_cast<float>(cm2));
}

std::string Escrita::Tensao(double kgfcm2) const {
  return f_.TextoValorUnidade("kgf", "cm2", unidades_.forca, unidades_.comprimento + "2", static_cast<float>(kgfcm2));
}

std::string Escrita::Momento(double kgfcm) const {
  return f_.TextoValorUnidade("kgf", ".cm", unidades_.forca, "." + unidades_.comprimento, static_cast<float>(kgfcm));
}

std::string Escrita::Numero(double x) const { return f_.FormatarValor(static_cast<float>(x)); }

void Escrita::Formula(std::string_view figura, const std::string& valor, std::string_view comentario) {
  Figura(figura);
  Acrescentar(" = " + valor + std::string(comentario));
}

void Escrita::Comparacao(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou,
                         std::string_view conselho, Conselho ordem) {
  if (passou) {
    Figura(figuraPassou);
    f_.RelatorioSucesso();
    return;
  }
  Figura(figuraFalhou);
  if (ordem == Conselho::AntesDaMarca && !conselho.empty()) Acrescentar(std::string(conselho));
  f_.RelatorioFalha();
  if (ordem == Conselho::DepoisDaMarca && !conselho.empty()) Acrescentar(std::string(conselho));
}

void Escrita::MarcaEFigura(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou) {
  if (passou) {
    f_.RelatorioSucesso();
    Figura(figuraPassou);
  } else {
    f_.RelatorioFalha();
    Figura(figuraFalhou);
  }
}

void Escrita::Razao(std::string_view figura, double razao) {
  f_.RelatorioVerificacao(figura, static_cast<float>(razao), {}, true);
}

void Escrita::TabelaRelatorio(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo,
                              bool linhaDepois) {
  Tfrtf& rtf = *f_.Relatorio();
  rtf.IniciarTabela(linhas, 2, kLarguraTabela);
  if (!titulo.empty()) rtf.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) rtf.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  rtf.InserirTabela();
  if (linhaDepois) Vazia();
}

void Escrita::TabelaResumo(std::string_view titulo, int linhas, const std::vector<LinhaTabela>& conteudo) {
  Tfres& res = *f_.Resumo();
  res.IniciarTabela(linhas, 2, kLarguraTabela);
  res.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) res.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  res.InserirTabela();
}

void Escrita::ResumoVazio() { f_.Resumo()->AdicionarLinha("", kEstiloNormal, kParagrafoNormal); }

void Escrita::Abertura(std::string_view titulo, int paragrafoTitulo, bool linhaAposTitulo, const vcl::TImage& im_1,
                       const vcl::TImage& im_2, std::initializer_list<const vcl::TImage*> sobrepostas) {
  Vazia();
  f_.CabecalhoRelatorio();
  Vazia();
  f_.Relatorio()->AdicionarLinha(std::string(titulo), kEstiloTitulo, paragrafoTitulo, false);
  if (linhaAposTitulo) Vazia();
  const vcl::TImage& visivel = im_2.Visible() ? im_2 : im_1;
  std::vector<Tfpai::FiguraSobreposta> figuras;
  for (const vcl::TImage* imagem : sobrepostas) {
    if (imagem != nullptr) figuras.push_back({imagem, imagem->Left(), imagem->Top()});
  }
  f_.AdicionarFiguraComposta(visivel, visivel.Width(), visivel.Height(), figuras);
  Vazia();
}

// ----- Form helpers

void AbrirProjetoDoMenu(Tfpai& formulario, vcl::TComponent* owner) {
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  formulario.AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
}

void LargurasGradeAco(Tfpai& formulario) {
  constexpr int kLarguras[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) formulario.sg_aco->SetColWidths(c, kLarguras[c]);
}

bool EscolherPerfil(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                    const std::array<vcl::TControl*, 5>& dimensoes) {
  return EscolherPerfilBiblioteca(formulario, rotulo, familias, dimensoes);
}

void SimbolosEBloqueio(Tfpai& /*formulario*/, const vcl::TLabel* rotulo, const std::array<vcl::TLabel*, 4>& simbolos,
                       const std::array<vcl::TControl*, 4>& entradas) {
  const int secao = rotulo != nullptr ? TipoSecaoAtual(rotulo->Caption()) : -1;
  for (int i = 0; i < 4; ++i) simbolos[static_cast<std::size_t>(i)]->SetCaption(SimboloDimensao(i, secao, ConstrucaoAtual()));
  if (rotulo != nullptr) BloquearDimensoes(secao, entradas[0], entradas[1], entradas[2], entradas[3], nullptr, ConstrucaoAtual());
}


Aco AcoDoElemento(Tfpai& formulario, std::string_view elemento) {
  Tfaco& dialogo = *formulario.DialogoAco();
  return Aco{dialogo.ValorAco(elemento, "fy"), dialogo.ValorAco(elemento, "fu")};
}

}  // namespace pelvarn::beam_column
