#pragma once
// Tfkalvora: the composite-beam form ("Pelvarn:: Viga Mista"). It edits the composite-beam record
// EST_kalvora in place: span, distances, effective width, interaction, slab type and deck, slab
// thickness, concrete, reinforcement and construction; the modular ratios follow fck and K as the
// user types. The shear-connector form Tfcon lives in its panel pconec and edits EST_conector.
// OK writes both records only when every input of both forms is accepted; Cancel writes nothing.

#include "kalvora/Frm_conec.h"
#include "kalvora/Registros.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::kalvora {

class Tfkalvora : public vcl::TForm {
 public:
  explicit Tfkalvora(vcl::TComponent* owner);
  ~Tfkalvora() override;

  // Written by the owner after creation, before the first Exibir.
  EST_kalvora* viga = nullptr;
  EST_conector* conector = nullptr;

  // Fills this form and the embedded connector form from the two records; the owner then shows
  // the form modally.
  void Exibir();
  // Kept for the library's export table; does nothing.
  void END();

  // The modular ratios from fck and K, written into the record at once.
  void CalcularRelacaoModular();
  // Slab pictures, deck picture and the inputs enabled by the options.
  void AtualizarLaje();
  // The effective width from L, d1 and d2 into Edit5.
  void CalcularLarguraEfetiva();

  // ----- Handlers
  void FormShow(vcl::TObject* Sender);
  void Edit1KeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void Edit2KeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void Edit3Change(vcl::TObject* Sender);
  void Edit1KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void Edit1Enter(vcl::TObject* Sender);
  void rb_maClick(vcl::TObject* Sender);
  void rb_inteClick(vcl::TObject* Sender);
  void rb_compClick(vcl::TObject* Sender);
  void pd59Click(vcl::TObject* Sender);
  void bit_okClick(vcl::TObject* Sender);
  void bit_cancelClick(vcl::TObject* Sender);

  // ----- Controls of Tfkalvora.form
  vcl::TEdit* Edit1 = nullptr;   // span, m
  vcl::TEdit* Edit2 = nullptr;   // d1, m
  vcl::TEdit* Edit4 = nullptr;   // d2, m
  vcl::TEdit* Edit5 = nullptr;   // bef, m
  vcl::TEdit* Edit14 = nullptr;  // degree of interaction
  vcl::TEdit* Edit3 = nullptr;   // K
  vcl::TEdit* Edit6 = nullptr;   // hF, mm
  vcl::TEdit* Edit15 = nullptr;  // bF, mm
  vcl::TEdit* Edit7 = nullptr;   // tc, mm
  vcl::TEdit* Edit16 = nullptr;  // fck, MPa
  vcl::TEdit* Edit49 = nullptr;  // bar diameter, mm
  vcl::TEdit* Edit50 = nullptr;  // number of bars
  vcl::TRadioButton* rb_ma = nullptr;
  vcl::TRadioButton* rb_st = nullptr;
  vcl::TRadioButton* rb_pr = nullptr;
  vcl::TRadioButton* rb_pe = nullptr;
  vcl::TRadioButton* rb_pa = nullptr;
  vcl::TRadioButton* rb_inte = nullptr;
  vcl::TRadioButton* rb_extr = nullptr;
  vcl::TRadioButton* rb_comp = nullptr;
  vcl::TRadioButton* rb_parc = nullptr;
  vcl::TRadioButton* cbx_parafusada = nullptr;  // CA 60
  vcl::TRadioButton* cbx_soldada = nullptr;     // CA 50
  vcl::TCheckBox* cbx_esco = nullptr;
  vcl::TImage* Image4 = nullptr;
  vcl::TImage* Image5 = nullptr;
  vcl::TImage* Image6 = nullptr;
  vcl::TPanel* Panel5 = nullptr;
  vcl::TImage* mf50 = nullptr;
  vcl::TImage* mf75 = nullptr;
  vcl::TImage* pd59 = nullptr;
  vcl::TLabel* Label20 = nullptr;
  vcl::TLabel* Label21 = nullptr;
  vcl::TLabel* lbl_forma = nullptr;  // "Fôrma metálica"
  vcl::TLabel* lbl_hf = nullptr;
  vcl::TLabel* lbl_hf_mm = nullptr;
  vcl::TLabel* lbl_bf = nullptr;
  vcl::TLabel* lbl_bf_mm = nullptr;
  vcl::TLabel* lb_text = nullptr;
  vcl::TPanel* pconec = nullptr;
  vcl::TBitBtn* bit_ok = nullptr;
  vcl::TBitBtn* bit_cancel = nullptr;

  Tfcon* Conector() const { return fcon_; }

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  Tfcon* fcon_ = nullptr;
};

}  // namespace pelvarn::kalvora
