#pragma once
// Tfcon: the shear-connector form. It edits the connector record EST_conector of the composite
// connection in place: the kind (cold-formed U, rolled U, stud bolt), the dimensions, typed or
// picked from the connector lists of Listas/, the designation, the steel's tensile strength and,
// for studs, the connectors per rib and the number of lines. The composite-beam form embeds it
// and runs its OK; its own OK and Cancel are then hidden.

#include <array>
#include <string>
#include <string_view>

#include "kalvora/Registros.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::kalvora {

// The form's Tag after OK: the composite-beam form sets kTagPedido before it runs OK, OK sets
// kTagAceito when the record was written.
inline constexpr int kTagAceito = 21;
inline constexpr int kTagPedido = 22;

class Tfcon : public vcl::TForm {
 public:
  explicit Tfcon(vcl::TComponent* owner);

  // The record being edited; set before the form is filled.
  EST_conector* conector = nullptr;
  // The kind shown: 0 U formado a frio, 1 U laminado, 2 stud bolt.
  int tipo = kConectorUFormado;
  // The first five numbers of the last list line read.
  std::array<float, 5> valores{};

  // Switches the form to a kind: its list, captions, hints, enabled and read-only rows. A kind
  // outside 0..2 runs only the steps common to every kind. `manter` keeps the strength inputs.
  void SelecionarConector(int kind, bool manter);
  // Checks the kind button named by the designation and shows the record's dimensions.
  void MostrarConector(const std::string& rotulo);
  // Saves the list shown under the name of the kind being left, then loads Listas/<nome>.
  void CarregarLista(std::string_view nome);
  // A list line from the dimension inputs, in columns.
  std::string MontarLinha() const;
  // Selects the first list line whose numbers equal the dimension inputs.
  void SelecionarNaLista();
  void AtualizarSomenteLeitura();
  void HabilitarCampo(vcl::TControl* controle, bool habilitar);
  // The section area of the U connector of the checked kind, cm² (0 for a stud).
  float AreaConector(float d, float b, float t) const;

  // The first enabled input whose value is not above zero gets the focus and is given back; null
  // when every input is accepted. Nothing is written.
  vcl::TWinControl* EntradaRecusada();
  // Writes the inputs into the record (they must have been accepted).
  void GravarConector();

  // ----- Handlers
  void FormShow(vcl::TObject* Sender);
  void rb1Click(vcl::TObject* Sender);
  void Image1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void Edit1Change(vcl::TObject* Sender);
  void BitBtn4Click(vcl::TObject* Sender);
  void Button2Click(vcl::TObject* Sender);
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void BitBtn1Click(vcl::TObject* Sender);
  void BitBtn2Click(vcl::TObject* Sender);
  void BitBtn3Click(vcl::TObject* Sender);
  // The highlighted line's dimensions into the inputs: a click on a line, as a double click.
  void lb_perDblClick(vcl::TObject* Sender);
  void lb_perClick(vcl::TObject* Sender);
  void cbx_eaClick(vcl::TObject* Sender);
  void cb_furoClick(vcl::TObject* Sender);

  // ----- Controls of Tfcon.form
  vcl::TRadioButton* rb1 = nullptr;
  vcl::TRadioButton* rb2 = nullptr;
  vcl::TRadioButton* rb3 = nullptr;
  vcl::TRadioButton* rb4_ = nullptr;
  vcl::TImage* Image1 = nullptr;
  vcl::TListBox* lb_per = nullptr;
  vcl::TLabel* Label9 = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TBitBtn* BitBtn2 = nullptr;
  vcl::TBitBtn* BitBtn3 = nullptr;
  vcl::TLabel* Lperfil = nullptr;
  vcl::TEdit* Edit1 = nullptr;
  vcl::TEdit* Edit2 = nullptr;
  vcl::TEdit* Edit3 = nullptr;
  vcl::TEdit* Edit8 = nullptr;
  vcl::TEdit* Edit7 = nullptr;
  vcl::TLabel* Label6 = nullptr;
  vcl::TLabel* Label7 = nullptr;
  vcl::TLabel* Label8 = nullptr;
  vcl::TLabel* Label16 = nullptr;
  vcl::TLabel* Label14 = nullptr;
  vcl::TLabel* Label15 = nullptr;  // "mm" of row 5
  vcl::TEdit* Edit5 = nullptr;
  vcl::TUpDown* UpDown2 = nullptr;
  vcl::TEdit* Edit4 = nullptr;
  vcl::TUpDown* UpDown1 = nullptr;
  vcl::TEdit* Edit6 = nullptr;
  vcl::TEdit* Edit9 = nullptr;
  vcl::TCheckBox* cbx_ea = nullptr;
  vcl::TCheckBox* cb_furo = nullptr;
  vcl::TButton* Button1 = nullptr;
  vcl::TButton* Button2 = nullptr;
  vcl::TBevel* Bevel1 = nullptr;

  // The dimension inputs, rows 1 to 5.
  std::array<vcl::TEdit*, 5> Linhas() const { return {Edit1, Edit2, Edit3, Edit8, Edit7}; }

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  vcl::TRadioButton* BotaoDoTipo(int kind) const;
};

}  // namespace pelvarn::kalvora
