#pragma once
// The dialog "Organizar Favoritos": a copy of the current type's favourite lines that the user
// moves up or down, sorts by their numbers or rids of repeated lines; OK hands the new order back
// to the wizard's list, Cancelar and closing the window leave it untouched.
//
//   TFrm_DimSort* dialogo = new TFrm_DimSort(owner);
//   if (dialogo->Organizar(lista, cabecalho)) { ... write the list ... }

#include <string>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vandril {

class TFrm_DimSort : public vcl::TForm {
 public:
  // The dialog's Tag after its modal run.
  static constexpr int kAberto = 0;
  static constexpr int kConfirmado = 1;
  static constexpr int kCancelado = 2;

  explicit TFrm_DimSort(vcl::TComponent* owner);

  // Runs the dialog on a copy of the list's lines; true (and the list replaced) after OK.
  bool Organizar(vcl::TListBox* lista, const std::string& cabecalho);

  vcl::TListBox* Fav = nullptr;
  vcl::TLabel* Lbl_Dim = nullptr;
  vcl::TSpeedButton* SpeedButton1 = nullptr;
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  vcl::TSpeedButton* SpeedButton4 = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TBitBtn* BitBtn2 = nullptr;

  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void SpeedButton4Click(vcl::TObject* Sender);
  void BitBtn1Click(vcl::TObject* Sender);
  void BitBtn2Click(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  void Trocar(int de, int para);
};

// The organiser while it is open (exported as _Frm_DimSort).
extern TFrm_DimSort* Frm_DimSort __asm__("_Frm_DimSort");

}  // namespace pelvarn::vandril
