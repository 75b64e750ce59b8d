#include "vandril/U_dim_sort.h"

#include "platform/vcl/FormResource.h"
#include "vandril/Favoritos.h"

namespace pelvarn::vandril {

__attribute__((visibility("default"))) TFrm_DimSort* Frm_DimSort = nullptr;

TFrm_DimSort::TFrm_DimSort(vcl::TComponent* owner) : vcl::TForm(owner, "TFrm_DimSort") {
  LoadFromResource("TFrm_DimSort");
  Fav = Find<vcl::TListBox>("Fav");
  Lbl_Dim = Find<vcl::TLabel>("Lbl_Dim");
  SpeedButton1 = Find<vcl::TSpeedButton>("SpeedButton1");
  SpeedButton2 = Find<vcl::TSpeedButton>("SpeedButton2");
  SpeedButton3 = Find<vcl::TSpeedButton>("SpeedButton3");
  SpeedButton4 = Find<vcl::TSpeedButton>("SpeedButton4");
  BitBtn1 = Find<vcl::TBitBtn>("BitBtn1");
  BitBtn2 = Find<vcl::TBitBtn>("BitBtn2");
}

void TFrm_DimSort::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("SpeedButton1Click", this, &TFrm_DimSort::SpeedButton1Click);
  t.Add("SpeedButton2Click", this, &TFrm_DimSort::SpeedButton2Click);
  t.Add("SpeedButton3Click", this, &TFrm_DimSort::SpeedButton3Click);
  t.Add("SpeedButton4Click", this, &TFrm_DimSort::SpeedButton4Click);
  t.Add("BitBtn1Click", this, &TFrm_DimSort::BitBtn1Click);
  t.Add("BitBtn2Click", this, &TFrm_DimSort::BitBtn2Click);
}

bool TFrm_DimSort::Organizar(vcl::TListBox* lista, const std::string& cabecalho) {
  Fav->Items().Assign(lista->Items());
  Lbl_Dim->SetCaption(cabecalho);
  SetTag(kAberto);
  ShowModal();
  if (Tag() != kConfirmado) return false;
  lista->Items().Assign(Fav->Items());
  return true;
}

void TFrm_DimSort::Trocar(int de, int para) {
  Fav->Items().Exchange(de, para);
  Fav->SetItemIndex(para);
}

// Mover para Cima
void TFrm_DimSort::SpeedButton1Click(vcl::TObject*) {
  const int i = Fav->ItemIndex();
  if (i > 0) Trocar(i, i - 1);
}

// Mover para Baixo
void TFrm_DimSort::SpeedButton2Click(vcl::TObject*) {
  const int i = Fav->ItemIndex();
  if (i >= 0 && i < Fav->Items().Count() - 1) Trocar(i, i + 1);
}

// Ordenar os perfis
void TFrm_DimSort::SpeedButton3Click(vcl::TObject*) {
  std::vector<std::string> linhas = Fav->Items().Lines();
  OrdenarFavoritos(linhas, static_cast<int>(linhas.size()) - 1);
  vcl::TStrings ordenadas;
  for (std::string& linha : linhas) ordenadas.Add(std::move(linha));
  Fav->Items().Assign(ordenadas);
}

// Remover Repetidos
void TFrm_DimSort::SpeedButton4Click(vcl::TObject*) {
  std::vector<std::string> linhas = Fav->Items().Lines();
  RemoverRepetidos(linhas);
  vcl::TStrings restantes;
  for (std::string& linha : linhas) restantes.Add(std::move(linha));
  Fav->Items().Assign(restantes);
}

void TFrm_DimSort::BitBtn1Click(vcl::TObject*) {
  SetTag(kCancelado);
  SetModalResult(vcl::mrCancel);
}

void TFrm_DimSort::BitBtn2Click(vcl::TObject*) {
  SetTag(kConfirmado);
  SetModalResult(vcl::mrOk);
}

}  // namespace pelvarn::vandril
