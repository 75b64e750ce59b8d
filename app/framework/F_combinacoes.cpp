#include "app/framework/F_combinacoes.h"

#include <cmath>

#include "app/framework/CombinacoesHost.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/TextosHost.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

TFCombinacoes* FCombinacoes = nullptr;

namespace {

// A combination whose ratio exceeds this is drawn in red, and so is one whose run failed (its
// ratio is kSemRazao): a failed combination never looks like a passed one.
constexpr double kRazaoLimite = 0.9999999999;
constexpr std::string_view kFormatoRazao = "0.###";
constexpr std::string_view kTituloRazao = "Sd/Rd";
constexpr std::string_view kTituloCombinacao = "Combinação ";
// The first column names the combination, the last holds its ratio.
constexpr int kColunasFixas = 2;

bool EmVermelho(double razao) { return razao > kRazaoLimite || static_cast<float>(razao) == kSemRazao; }

int Quantidade(const CvLista* combinacoes) { return combinacoes != nullptr ? std::max(combinacoes->quantidade, 0) : 0; }

}  // namespace

TFCombinacoes::TFCombinacoes(vcl::TComponent* owner, int tipoLigacao, const CvLista* combinacoes)
    : vcl::TForm(owner, "TFCombinacoes"), tipoLigacao_(tipoLigacao), combinacoes_(combinacoes) {
  LoadFromResource("TFCombinacoes");
  SG_combinacoes = Find<vcl::TStringGrid>("SG_combinacoes");
  BitBtn3 = Find<vcl::TBitBtn>("BitBtn3");
  if (!SG_combinacoes || !BitBtn3)
    throw vcl::EFormResourceError("TFCombinacoes.form", 0, "a control of the combinations window is missing");
  SG_combinacoes->OnDrawCell = [this](vcl::TObject* sender, int col, int row, vcl::TGridDrawState state,
                                      vcl::TCellLook& look) { SG_combinacoesDrawCell(sender, col, row, state, look); };
  SG_combinacoes->SetRowCount(Quantidade(combinacoes_) + 1);
  SG_combinacoes->SetColCount(DefinirForcas() ? static_cast<int>(forcas_.size()) + kColunasFixas : 1);
  FCombinacoes = this;
}

TFCombinacoes::~TFCombinacoes() {
  if (FCombinacoes == this) FCombinacoes = nullptr;
}

void TFCombinacoes::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormShow", this, &TFCombinacoes::FormShow);
  table.Add("BitBtn3Click", this, &TFCombinacoes::BitBtn3Click);
}

bool TFCombinacoes::DefinirForcas() {
  forcas_.clear();
  entradas_.clear();
  const ForcasLigacao* forcas = ForcasDaLigacao(tipoLigacao_);
  if (forcas == nullptr) return false;
  for (const ForcaCombinacao& forca : forcas->forcas) {
    forcas_.emplace_back(forca.nome);
    entradas_.emplace_back(forca.entrada);
  }
  return true;
}

double TFCombinacoes::RazaoDaLinha(int linha) const {
  const auto i = static_cast<std::size_t>(linha - 1);
  return linha >= 1 && i < razoes_.size() ? razoes_[i] : 0.0;
}

void TFCombinacoes::PreencherGrade() {
  const int n = Quantidade(combinacoes_);
  const int ultima = static_cast<int>(forcas_.size()) + 1;
  for (int r = 1; r <= n; ++r) {
    SG_combinacoes->SetCells(0, r, std::string(kTituloCombinacao) + std::to_string(r));
    const ::EST_combinacao* combinacao = Combinacao(combinacoes_, r - 1);
    const TextosHost esforcos(combinacao != nullptr ? combinacao->esforcos : nullptr);
    for (std::size_t k = 0; k < forcas_.size(); ++k)
      SG_combinacoes->SetCells(static_cast<int>(k) + 1, r, esforcos.Valor(forcas_[k]));
    if (!forcas_.empty()) SG_combinacoes->SetCells(ultima, r, text::FormatFloat(RazaoDaLinha(r), kFormatoRazao));
  }

  // The row of the largest ratio the host's combination records hold (the first of equals).
  float maior = 0.0f;
  for (int r = 1; r <= n; ++r) {
    const ::EST_combinacao* combinacao = Combinacao(combinacoes_, r - 1);
    if (combinacao != nullptr && combinacao->sdrd > maior) {
      maior = combinacao->sdrd;
      SG_combinacoes->SetRow(r);
    }
  }

  for (std::size_t k = 0; k < forcas_.size(); ++k) {
    const auto unidade = unidades_.find(entradas_[k]);
    SG_combinacoes->SetCells(static_cast<int>(k) + 1, 0,
                             unidade == unidades_.end() || unidade->second.empty()
                                 ? forcas_[k]
                                 : forcas_[k] + " (" + unidade->second + ")");
  }
  if (!forcas_.empty()) SG_combinacoes->SetCells(ultima, 0, std::string(kTituloRazao));

  // The window fits the grid with the same margin on both sides; "Sair" in the middle.
  SetClientWidth(2 * SG_combinacoes->Left() + SG_combinacoes->Width());
  BitBtn3->SetLeft(static_cast<int>(std::lround(ClientWidth() * 0.5 - BitBtn3->Width() * 0.5)));
}

void TFCombinacoes::FormShow(vcl::TObject* /*Sender*/) { PreencherGrade(); }

void TFCombinacoes::SG_combinacoesDrawCell(vcl::TObject* /*Sender*/, int /*ACol*/, int ARow, vcl::TGridDrawState State,
                                           vcl::TCellLook& Look) {
  if (State.selected) Look.brushColor = vcl::clMenuHighlight;
  if (ARow < 1) return;
  // Every combination row takes the colour of its ratio, the governing one too; it is bold.
  Look.fontStyle = ARow == governante_ + 1 ? vcl::TFontStyles{vcl::fsBold} : vcl::TFontStyles{};
  Look.fontColor = EmVermelho(RazaoDaLinha(ARow)) ? vcl::clRed : State.selected ? vcl::clMenuText : vcl::clBlack;
}

void TFCombinacoes::BitBtn3Click(vcl::TObject* /*Sender*/) { SetModalResult(vcl::mrCancel); }

}  // namespace pelvarn
