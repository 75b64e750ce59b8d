#include "app/dialogs/F_tab.h"

#include <string>

#include "app/core/Numeros.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

Tftab* ftab = nullptr;

namespace {

// Space between the panels, the buttons and the window's edge.
constexpr int kBorda = 5;
// The table pictures end 10 pixels below their last row; without its picture a table keeps
// that size, so that rows are still picked by their geometry.
constexpr int kLarguraSemFigura = 400;
constexpr int kMargemInferior = 10;
// Gap between the two buttons and the window's middle.
constexpr int kAfastamentoBotoes = 10;

// One row of any kind: its name and values (fu 0 for electrodes, which have fw alone).
struct Linha {
  std::string_view nome;
  float fy;
  float fu;
};

Linha LinhaDaTabela(TipoTabela tipo, int indice) {
  switch (tipo) {
    case TipoTabela::Eletrodos:
      return {kTabelaEletrodos[indice].nome, kTabelaEletrodos[indice].fw, 0.0f};
    case TipoTabela::Parafusos:
      return {kTabelaParafusos[indice].nome, kTabelaParafusos[indice].fy, kTabelaParafusos[indice].fu};
    case TipoTabela::Chumbadores:
      return {kTabelaChumbadores[indice].nome, kTabelaChumbadores[indice].fy, kTabelaChumbadores[indice].fu};
    case TipoTabela::Acos:
      break;
  }
  return {kTabelaAcos[indice].nome, kTabelaAcos[indice].fy, kTabelaAcos[indice].fu};
}

std::string TextoInteiro(float valor) { return text::FormatFloat(valor, "0"); }

}  // namespace

const DescricaoTabela& Descricao(TipoTabela tipo) {
  for (const DescricaoTabela& d : kTabelas)
    if (d.tipo == tipo) return d;
  return kTabelas[0];
}

int NumeroLinhas(TipoTabela tipo) {
  switch (Descricao(tipo).tipo) {
    case TipoTabela::Eletrodos:
      return static_cast<int>(std::size(kTabelaEletrodos));
    case TipoTabela::Parafusos:
      return static_cast<int>(std::size(kTabelaParafusos));
    case TipoTabela::Chumbadores:
      return static_cast<int>(std::size(kTabelaChumbadores));
    case TipoTabela::Acos:
      break;
  }
  return static_cast<int>(std::size(kTabelaAcos));
}

Tftab::Tftab(vcl::TComponent* owner) : vcl::TForm(owner, "Tftab") {
  LoadFromResource("Tftab");
  pnl_externo = Find<vcl::TPanel>("pnl_externo");
  pnl_tabela = Find<vcl::TPanel>("pnl_tabela");
  im = Find<vcl::TImage>("im");
  sel = Find<vcl::TShape>("sel");
  pnl_e = Find<vcl::TPanel>("pnl_e");
  lbl_fy = Find<vcl::TLabel>("lbl_fy");
  lbl_fu = Find<vcl::TLabel>("lbl_fu");
  lbl_mpa_fy = Find<vcl::TLabel>("lbl_mpa_fy");
  lbl_mpa_fu = Find<vcl::TLabel>("lbl_mpa_fu");
  ed_fy = Find<vcl::TEdit>("ed_fy");
  ed_fu = Find<vcl::TEdit>("ed_fu");
  bit_ok = Find<vcl::TBitBtn>("bit_ok");
  bit_voltar = Find<vcl::TBitBtn>("bit_voltar");
  if (!pnl_externo || !pnl_tabela || !im || !sel || !pnl_e || !lbl_fy || !lbl_fu || !lbl_mpa_fy ||
      !lbl_mpa_fu || !ed_fy || !ed_fu || !bit_ok || !bit_voltar)
    throw vcl::EFormResourceError("Tftab.form", 0, "a control of the material tables dialog is missing");
  Hide();
  ftab = this;
}

Tftab::~Tftab() {
  if (ftab == this) ftab = nullptr;
}

void Tftab::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormShow", this, &Tftab::FormShow);
  table.Add("FormResize", this, &Tftab::FormResize);
  table.Add("imMouseUp", this, &Tftab::imMouseUp);
  table.Add("imDblClick", this, &Tftab::imDblClick);
  table.Add("selMouseUp", this, &Tftab::selMouseUp);
  table.Add("ed_fyKeyPress", this, &Tftab::ed_fyKeyPress);
  table.Add("bit_okClick", this, &Tftab::bit_okClick);
  table.Add("bit_voltarClick", this, &Tftab::bit_voltarClick);
}

void Tftab::EscolherLinha(int y) {
  const DescricaoTabela& tabela = Descricao(tipoTabela);
  if (y < tabela.topoPrimeiraLinha) return;
  const int indice = (y - tabela.topoPrimeiraLinha) / kAlturaLinhaTabela;
  if (indice >= NumeroLinhas(tipoTabela)) return;

  const Linha linha = LinhaDaTabela(tabela.tipo, indice);
  fy = linha.fy;
  if (tabela.tipo != TipoTabela::Eletrodos) fu = linha.fu;
  nomeEscolhido = std::string(linha.nome);
  linhaEscolhida_ = indice;
  sel->SetTop(indice * kAlturaLinhaTabela + tabela.topoPrimeiraLinha);
  SetCaption("Tabela de " + std::string(tabela.titulo));
  ed_fy->SetText(TextoInteiro(fy));
  if (tabela.tipo != TipoTabela::Eletrodos) ed_fu->SetText(TextoInteiro(fu));
}

void Tftab::ProcurarLinha() {
  const DescricaoTabela& tabela = Descricao(tipoTabela);
  const bool eletrodos = tabela.tipo == TipoTabela::Eletrodos;
  for (int indice = 0; indice < NumeroLinhas(tabela.tipo); ++indice) {
    const Linha linha = LinhaDaTabela(tabela.tipo, indice);
    if (linha.fy == fy && (eletrodos || linha.fu == fu)) {
      EscolherLinha(indice * kAlturaLinhaTabela + tabela.topoPrimeiraLinha + kAlturaLinhaTabela / 2);
      return;
    }
  }
  // Below the window's bottom edge: out of sight.
  linhaEscolhida_ = -1;
  sel->SetTop(ClientHeight() + 1);
}

void Tftab::FormShow(vcl::TObject*) {
  const DescricaoTabela& tabela = Descricao(tipoTabela);
  const bool eletrodos = tabela.tipo == TipoTabela::Eletrodos;
  SetCaption(tabela.tipo == TipoTabela::Acos ? std::string("Tabela de  aços")
                                             : "Tabela de " + std::string(tabela.titulo));

  im->Picture().Clear();
  if (auto figura = vcl::FindPicture(tabela.figura)) {
    try {
      im->Picture().LoadFromFile(*figura);
    } catch (const vcl::Exception&) {
      // An unreadable picture leaves it empty; rows are still picked by their geometry.
    }
  }
  int largura = kLarguraSemFigura;
  int altura = tabela.topoPrimeiraLinha + NumeroLinhas(tabela.tipo) * kAlturaLinhaTabela + kMargemInferior;
  if (!im->Picture().Empty()) {
    largura = im->Picture().Width();
    altura = im->Picture().Height();
  }
  im->SetBounds(0, 0, largura, altura);
  pnl_tabela->SetBounds(0, 0, largura, altura);
  pnl_e->SetBounds(0, altura, largura, pnl_e->Height());
  pnl_e->SetVisible(editavel);
  pnl_externo->SetBounds(kBorda, kBorda, largura, editavel ? altura + pnl_e->Height() : altura);
  const int topoBotoes = pnl_externo->Top() + pnl_externo->Height() + kBorda;
  bit_ok->SetTop(topoBotoes);
  bit_voltar->SetTop(topoBotoes);
  ed_fy->SetEnabled(editavel);
  ed_fu->SetEnabled(editavel);

  lbl_fy->SetCaption(eletrodos ? "fw" : "fy");
  lbl_fu->SetVisible(!eletrodos);
  lbl_mpa_fu->SetVisible(!eletrodos);
  ed_fu->SetVisible(!eletrodos);

  sel->SetWidth(largura - 3);
  SetClientWidth(largura + 2 * kBorda);
  SetClientHeight(topoBotoes + bit_ok->Height() + kBorda);
  FormResize(this);

  ProcurarLinha();
}

void Tftab::FormResize(vcl::TObject*) {
  const int meio = ClientWidth() / 2;
  bit_ok->SetLeft(meio - kAfastamentoBotoes - bit_ok->Width());
  bit_voltar->SetLeft(meio + kAfastamentoBotoes);
}

void Tftab::imMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int Y) { EscolherLinha(Y); }

void Tftab::selMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int Y) {
  EscolherLinha(sel->Top() + Y);
}

void Tftab::imDblClick(vcl::TObject*) { SetModalResult(vcl::mrOk); }

void Tftab::ed_fyKeyPress(vcl::TObject*, vcl::Char& Key) { Key = FiltrarTecla(Key); }

bool Tftab::AceitarValor(vcl::TEdit* edit, float& valor) {
  float digitado = 0.0f;
  try {
    digitado = TextoParaReal(edit->Text());
  } catch (const text::ConvertError&) {
    digitado = 0.0f;  // no number: refused as an empty input is
  }
  if (digitado == 0.0f) {
    edit->SetFocus();
    return false;
  }
  if (!Igual(digitado, valor, 0.0001f)) nomeEscolhido = kDefinidoPeloUsuario;
  valor = digitado;
  return true;
}

void Tftab::bit_okClick(vcl::TObject*) {
  if (ed_fy->Enabled() && ed_fy->Visible() && !AceitarValor(ed_fy, fy)) {
    SetModalResult(vcl::mrNone);
    return;
  }
  if (ed_fu->Enabled() && ed_fu->Visible() && !AceitarValor(ed_fu, fu)) {
    SetModalResult(vcl::mrNone);
    return;
  }
  SetModalResult(vcl::mrOk);
}

void Tftab::bit_voltarClick(vcl::TObject*) { SetModalResult(vcl::mrCancel); }

}  // namespace pelvarn
