#include "app/report/Tfres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/sys/Paths.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

namespace fs = std::filesystem;

namespace {

struct FaixaUso {
  float limite;  // the largest floor of the percentage in the band
  vcl::TColor cor;
  int estilo;
};

constexpr std::array<FaixaUso, 5> kFaixas{{
    {20.0f, vcl::RGB(0, 255, 255), 11},
    {40.0f, vcl::RGB(0, 0, 255), 12},
    {60.0f, vcl::RGB(0, 128, 0), 13},
    {80.0f, vcl::RGB(128, 128, 0), 14},
    {100.0f, vcl::RGB(255, 190, 0), 15},
}};
constexpr FaixaUso kAcimaDe100{0.0f, vcl::RGB(255, 0, 0), 16};

const FaixaUso& FaixaDe(float porcentagem) {
  const float piso = std::floor(porcentagem);
  for (const FaixaUso& faixa : kFaixas) {
    if (piso <= faixa.limite) return faixa;
  }
  return kAcimaDe100;
}

// The usage whose colour paints each band of the legend.
constexpr std::array<float, 6> kUsoDaFaixaLegenda{19, 39, 59, 79, 99, 101};

constexpr richdoc::Color kPreto{0, 0, 0};
constexpr int kEstiloTitulo = 2;
constexpr int kLarguraRegua = 2;

}  // namespace

Tfres::Tfres(vcl::TComponent* Owner, fs::path pastaPrograma)
    : vcl::TForm(Owner, "Tfres"), pastaPrograma_(pastaPrograma.empty() ? sys::ProgramDir() : std::move(pastaPrograma)) {
  qtdoc::RegisterRichViewClasses();
  LoadFromResource("Tfres");
  ProcurarControles();
  RVStyle1->SetStyles(richdoc::SummaryStyles());
  rv->SetStyle(RVStyle1);
  rv->SetLeftMargin(20);
  rv->SetRightMargin(20);
}

void Tfres::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("FormShow", this, &Tfres::FormShow);
  t.Add("FormResize", this, &Tfres::FormResize);
  t.Add("imPaint", this, &Tfres::imPaint);
  t.Add("pleftResize", this, &Tfres::pleftResize);
}

void Tfres::ProcurarControles() {
  rv = Find<qtdoc::TRichView>("rv");
  RVStyle1 = Find<qtdoc::TRVStyle>("RVStyle1");
  p_baixo = Find<vcl::TPanel>("p_baixo");
  bit_voltar = Find<vcl::TBitBtn>("bit_voltar");
  bit_continuar = Find<vcl::TBitBtn>("bit_continuar");
  pleft = Find<vcl::TPanel>("pleft");
  im = Find<vcl::TImage>("im");
  bool completo = rv && RVStyle1 && p_baixo && bit_voltar && bit_continuar && pleft && im;
  for (int k = 0; k < 6; ++k) {
    imp[k] = Find<vcl::TImage>("imp" + std::to_string(k + 1));
    completo = completo && imp[k];
  }
  if (!completo) throw std::logic_error("the form resource Tfres lacks one of the summary window's controls");
}

// ---------------------------------------------------------------------------------------------
// Writing

void Tfres::AdicionarLinha(std::string texto, int estiloTexto, int estiloParagrafo) {
  if (descartado_) return;
  // A section title (a style-2 line while no level-2 heading is open) stands between two rules.
  const bool tituloSecao = estiloTexto == 2 && !texto.empty() && nivel2.Valor() == 0;
  if (tituloSecao) {
    rv->Document().AddRule(kLarguraRegua, kPreto);
    estiloParagrafo = 2;
  }
  rv->AddNL(std::move(texto), estiloTexto, estiloParagrafo);
  if (tituloSecao) rv->Document().AddRule(kLarguraRegua, kPreto);
}

void Tfres::AdicionarFigura(const fs::path& arquivo) {
  if (descartado_) return;
  AdicionarFiguraDocumento(rv->Document(), arquivo, richdoc::VerticalAlign::Baseline);
}

void Tfres::AdicionarTitulo(const fs::path& marca, std::string titulo, int nivel) {
  if (rv->Revision() != revisaoTitulos_) titulosAtuais_.clear();
  revisaoTitulos_ = rv->Revision();
  const bool comMarca =
      !descartado_ && AdicionarFiguraDocumento(rv->Document(), marca, richdoc::VerticalAlign::Baseline);
  // A sub-heading without a number is as deep as a level-2 one.
  const int profundidade = nivel == 1 ? 1 : std::max(2, ProfundidadeTitulo(titulo));
  rv->Add(std::move(titulo), kEstiloTitulo);
  std::erase_if(titulosAtuais_, [profundidade](const TituloAtual& t) { return t.profundidade >= profundidade; });
  TituloAtual atual{profundidade, std::nullopt};
  if (comMarca) atual.bloco = rv->Document().LastBlock();
  titulosAtuais_.push_back(atual);
}

void Tfres::ReprovarTitulos(const fs::path& marcaFalha) {
  if (descartado_ || rv->Revision() != revisaoTitulos_) return;
  std::shared_ptr<const richdoc::Picture> falha = CarregarFigura(marcaFalha);
  if (!falha) return;
  for (const TituloAtual& titulo : titulosAtuais_) {
    if (titulo.bloco) rv->Document().ReplaceFirstPicture(*titulo.bloco, falha);
  }
}

richdoc::Table& Tfres::Tabela() {
  if (!tabelaAtual_) throw std::logic_error("summary table written before IniciarTabela");
  return *tabelaAtual_;
}

void Tfres::IniciarTabela(int linhas, int colunas, int larguraIdeal) {
  larguraTabela = 420;
  larguraValor = 180;
  // The summary of a report nobody keeps builds no table: its cells are never written.
  if (descartado_)
    tabelaAtual_.reset();
  else
    tabelaAtual_ = NovaTabela(linhas, colunas, larguraIdeal);
  linhaTabela = 0;
}

void Tfres::EscreverCelula(std::string texto, int linha, int coluna, int estiloTexto, int estiloParagrafo,
                           int larguraIdeal) {
  if (descartado_) return;
  EscreverCelulaTabela(Tabela(), texto, linha, coluna, estiloTexto, estiloParagrafo, larguraIdeal);
}

void Tfres::AdicionarLinhaTabela(std::string rotulo, std::string valor) {
  if (!rotulo.empty() && !descartado_) {
    EscreverCelula(rotulo, linhaTabela, 0, 2, 3, 0);
    EscreverCelula(valor, linhaTabela, 1, 0, 3, larguraValor);
    Tabela().MergeCells(0, 0, 2);
  }
  ++linhaTabela;
}

void Tfres::AdicionarTituloTabela(std::string titulo) {
  if (!titulo.empty() && !descartado_) {
    EscreverCelula(titulo, 0, 0, 2, 1, 0);
    Tabela().MergeCells(0, 0, 2);
  }
  ++linhaTabela;
}

void Tfres::InserirTabela() {
  if (!descartado_) rv->Document().AddTable(std::move(Tabela()));
  tabelaAtual_.reset();
}

vcl::TColor Tfres::CorPorcentagem(float porcentagem) { return FaixaDe(porcentagem).cor; }

int Tfres::EstiloPorcentagem(float porcentagem) { return FaixaDe(porcentagem).estilo; }

// ---------------------------------------------------------------------------------------------
// Window

std::array<FaixaLegenda, 6> FaixasLegenda(int altura) {
  const float b = static_cast<float>(altura * (1.0 / 6.0));
  std::array<FaixaLegenda, 6> faixas{};
  for (int k = 1; k <= 6; ++k) {
    faixas[static_cast<std::size_t>(k - 1)] = FaixaLegenda{static_cast<int>(std::trunc(static_cast<double>(b) * (k - 1))),
                                                           static_cast<int>(std::trunc(static_cast<double>(b) * k))};
  }
  return faixas;
}

void Tfres::imPaint(vcl::TObject* /*Sender*/) {
  const float b = static_cast<float>(pleft->Height() * (1.0 / 6.0));
  const std::array<FaixaLegenda, 6> faixas = FaixasLegenda(pleft->Height());
  vcl::TCanvas& tela = im->Canvas();
  tela.Clear();
  for (int k = 1; k <= 6; ++k) {
    const vcl::TColor cor = CorPorcentagem(kUsoDaFaixaLegenda[static_cast<std::size_t>(k - 1)]);
    tela.Pen().SetColor(cor);
    tela.Brush().SetColor(cor);
    tela.Brush().SetStyle(vcl::TBrushStyle::bsSolid);
    const FaixaLegenda& faixa = faixas[static_cast<std::size_t>(k - 1)];
    tela.FillRect(vcl::TRect{0, faixa.topo, im->Width(), faixa.base});
    vcl::TImage* figura = imp[k - 1];
    figura->SetTop(static_cast<int>(std::trunc(static_cast<double>(b) * (k - 0.5) - figura->Height() / 2)));
    figura->SetLeft(4);
  }
}

void Tfres::FormShow(vcl::TObject* Sender) {
  for (int k = 0; k < 6; ++k) {
    const std::string nome = "por" + std::to_string(k + 1) + ".bmp";
    const std::optional<fs::path> arquivo = LocalizarArquivo(pastaPrograma_ / "imagens" / nome);
    if (!arquivo) continue;
    try {
      imp[k]->Picture().LoadFromFile(*arquivo);
    } catch (const vcl::Exception&) {
      // A picture that cannot be read leaves its control empty.
    }
  }
  imPaint(Sender);
  rv->Format();
}

void Tfres::FormResize(vcl::TObject* Sender) {
  const int h = p_baixo->Width() / 2;
  const int w = bit_continuar->Width();
  bit_voltar->SetLeft(static_cast<int>(std::trunc(h - 1.5 * w)));
  bit_continuar->SetLeft(static_cast<int>(std::trunc(h + 0.5 * w)));
  imPaint(Sender);
}

void Tfres::pleftResize(vcl::TObject* /*Sender*/) {}

}  // namespace pelvarn
