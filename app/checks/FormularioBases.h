#pragma once
// What the forms of the column bases share: the reading of an input's text, the question on the
// minimum design force, the column profile choice, the anchorage method that moves with the
// anchor's shape (NBR 6118 with a hooked bolt, AISC-LRFD with a straight one), and the form
// between the base form and the three column-base forms, which holds the controls every
// column-base resource has and the handlers bound to them by name.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "app/checks/RegrasFormulario.h"
#include "app/core/Perfis.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

using formulario::kMensagemSolicitacaoMinima;
using formulario::kSolicitacaoMinima;

// The number of an input's text; 0 for a text that is no number.
float ValorDoTexto(const vcl::TControl* entrada);

// Asks about the first enabled force input, in the order given, whose magnitude (the value
// block's cell, from the display force unit to kgf) is below the minimum: No refuses (false);
// Yes accepts it and asks about no other. True when nothing was asked.
bool ConfirmarSolicitacaoMinima(Tfpai& formulario, std::initializer_list<int> entradas);

// One profile choice through the profile library: the designation of the label goes in, the unit
// text is "cm", the families are the given list (ended by 49). When the user chooses a profile,
// the label shows its designation and the returned dimensions go into the inputs in order
// (Tfpai's MostrarValor); true then.
bool EscolherPerfilColuna(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                          std::initializer_list<vcl::TControl*> dimensoes);

using formulario::HabilitarEntradas;

// The form's steel grid: cleared, then one row for each element, in order.
void ListarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos);

// The steel dialog on the form's elements, one row each, shown modally.
void EscolherAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos);

// The form's elements added to the steel dialog in order, each becoming the current steel as it
// is added.
void AdicionarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos);

// Geometry a shop cannot build, refused without a question (the message shown and the input
// `aviso` blinking), lengths in mm as typed. Each answers true when nothing is refused; a plate
// not given yet (0) is judged by the input rules, as a layout of holes is.
//
// The column stands within its plate: its depth d along H and its width bf along B, named in the
// message by `nomeD` and `nomeBf` (a built-up column's depth may be its B or its D).
// "O pilar não cabe na placa de base: d = 310 mm excede H = 300 mm. Aumente H ou escolha outro perfil!"
bool ValidarPilarNaPlaca(Tfpai& formulario, float d, float H, float bf, float B, int avisoH, int avisoB,
                         std::string_view nomeD = "d", std::string_view nomeBf = "bf");
// The symbols of a column's depth along H and width along B in those messages: d and bf; a "CA"
// column's two flanges side by side 2·bf, along H upright (rb_p1), along B turned.
struct NomesDoPilar {
  std::string_view d = "d", bf = "bf";
};
NomesDoPilar NomesDoPilarNaPlaca(bool caixa, bool p1);
// The anchor a from the plate's edge and b from the column's face stand within the plate's
// overhang (H − d)/2 beside the column (its depth named `nomeD`); `consequencia` says what the
// excess builds.
bool ValidarChumbadorNoBalanco(Tfpai& formulario, float a, float b, float H, float d, std::string_view consequencia,
                               int aviso, std::string_view nomeD = "d");

// The largest anchor diameter a column base takes (mm).
inline constexpr float kDiametroMaximoChumbador = 100.0f;
inline constexpr std::string_view kMensagemDiametroMaximoChumbador =
    "O diâmetro dos chumbadores não pode exceder 100 mm!";

// The inputs of a column-base form that the anchorage lengths read and write (their numbers).
struct EntradasAncoragem {
  int dch, fy, fu, fck, Nsd;  // anchor diameter (mm), anchor steel (MPa), concrete (MPa), normal force
  int lbNbr, lbAisc;          // the two minimum anchorage lengths (mm)
};

// The normal force of the input, from the display force unit to kgf.
float ForcaNormalKgf(const Tfpai& formulario, int entrada);

// The AISC-LRFD anchorage length (mm, not rounded) for the tension T (kgf) of one anchor: the
// larger of the cone radius √|T / (0.055·fck) / π| and 12 diameters; 0 for an fck of 0.
float ComprimentoAiscMm(const Tfpai& formulario, const EntradasAncoragem& entradas, float T);

// Writes both anchorage lengths, rounded up to whole millimetres: NBR 6118 by the bond, AISC for
// the tension T (kgf) of one anchor ("0" for an fck of 0).
void CompletarAncoragens(Tfpai& formulario, const EntradasAncoragem& entradas, float T, bool boaAderencia);

// The four radio buttons of the anchorage method and the anchor's shape, each pair on its own
// panel. Choosing a method checks its shape and locks the other shape; choosing a shape checks
// its method (a straight bolt cannot take the NBR length).
struct MetodoAncoragem {
  vcl::TRadioButton* nbr;
  vcl::TRadioButton* aisc;
  vcl::TRadioButton* gancho;
  vcl::TRadioButton* hasteReta;

  void EscolherNbr() const;        // RadioButton1 clicked
  void EscolherAisc() const;       // RadioButton2 clicked
  void EscolherGancho() const;     // RB_chumbGancho clicked
  void EscolherHasteReta() const;  // RB_chumbHasteReta clicked
  // The enabled states that the clicks on the checked method and shape leave, whatever the form
  // showed before: a project or last-values file read sets its choices, and a choice already
  // checked is not clicked again. Nothing is checked or unchecked.
  void HabilitarPelaEscolha() const;
};

// The form of a column base: what the resources of the pinned, the rigid and the fixed base
// have under the same names (the drawings of the column and of the anchor layout, the anchor's
// picture, the force units, the rolled or welded column, the two positions of a "CA" column, the
// bond and the anchorage method with the anchor's shape), the handlers those controls are bound
// to, and the anchorage lengths of the form's inputs.
class FormularioBasePilar : public Tfpai {
 public:
  // The units of the normal and the shear force.
  void AtualizarUnidades() override;
  void Fechar() override;

  // The column's shape code (255 while no profile is chosen).
  int Secao() const { return secao_; }
  // The key of the column designation in the form's section: the host library keeps it under its
  // label's name, the program under "p_coluna".
  static std::string_view ChaveDesignacaoColuna();
  // The host library on a host record: the sense of the normal force is the sign of the current
  // combination's force, not a choice; checks the tension or the compression button by it.
  // Nothing in the program.
  void SentidoDaNormalDoHost(std::string_view botaoCompressao, std::string_view botaoTracao);
  // Shows or hides the two anchor-shape buttons.
  void MostrarTipoChumbador(bool visivel);

  // The tension of one anchor (kgf) the AISC length is taken for.
  virtual float TracaoPorChumbador() const = 0;
  // The AISC and NBR anchorage lengths of the inputs, rounded up to whole millimetres.
  void CompletarAncoragens();

  // ----- handlers
  // The bond changes the NBR length: the completion runs as for a new fck.
  void rb_adbClick(vcl::TObject* Sender);
  // A method chosen: its anchor shape follows, then the options.
  void RadioButton1Click(vcl::TObject* Sender);
  void RadioButton2Click(vcl::TObject* Sender);
  // A hooked anchor checks the NBR method; a form whose hooked anchor leaves the method free
  // overrides it.
  virtual void RB_chumbGanchoClick(vcl::TObject* Sender);
  // A straight anchor checks the AISC method and locks the NBR one.
  void RB_chumbHasteRetaClick(vcl::TObject* Sender);
  // The anchor-bolt table (the base form's, opened on the anchor bolts for a column base).
  void BitBtn3Click(vcl::TObject* Sender);

  // ----- controls of every column-base resource
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;  // anchor layout, over the column drawing
  vcl::TImage* im_2 = nullptr;  // column drawing
  vcl::TImage* im_chum = nullptr;
  vcl::TImage* im_homo = nullptr;
  vcl::TImage* icaixav = nullptr;
  vcl::TImage* icaixah = nullptr;
  vcl::TLabel* Label9 = nullptr;   // force unit of NSd
  vcl::TLabel* Label10 = nullptr;  // force unit of VSd
  vcl::TRadioButton* cbx_cor = nullptr;
  vcl::TRadioButton* cbx_lam = nullptr;
  vcl::TRadioButton* rb_p1 = nullptr;
  vcl::TRadioButton* rb_p2 = nullptr;
  vcl::TRadioButton* rb_adb = nullptr;
  vcl::TRadioButton* rb_adm = nullptr;
  vcl::TRadioButton* RadioButton1 = nullptr;  // NBR 6118
  vcl::TRadioButton* RadioButton2 = nullptr;  // AISC-LRFD
  vcl::TRadioButton* RB_chumbGancho = nullptr;
  vcl::TRadioButton* RB_chumbHasteReta = nullptr;

 protected:
  // `ancoragem`: the form's inputs of the anchorage lengths.
  FormularioBasePilar(vcl::TComponent* owner, const EntradasAncoragem& ancoragem);
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

  // The anchorage method and the anchor's shape, moving together.
  MetodoAncoragem MetodoDeAncoragem() const { return {RadioButton1, RadioButton2, RB_chumbGancho, RB_chumbHasteReta}; }
  // The AISC anchorage length of the inputs for TracaoPorChumbador, unrounded (mm).
  float ComprimentoAiscSemArredondar() const;
  // A new form's empty AISC length takes the given one (mm, unrounded).
  void PreencherAiscVazio(float comprimento);
  // The anchors' diameter, when `verificar`, at most kDiametroMaximoChumbador: above it the
  // message is shown, the diameter gets the focus and the answer is false.
  bool DiametroChumbadorAceito(bool verificar);

  // The column's shape, kept as its designation: read as a code, it is the code of the build that
  // runs, whichever build the designation was read under.
  class SecaoColuna {
   public:
    SecaoColuna& operator=(std::string_view designacao) {
      designacao_ = designacao;
      return *this;
    }
    operator int() const { return TipoSecaoAtual(designacao_); }

   private:
    std::string designacao_;
  };
  SecaoColuna secao_;
  // The designation read by CarregarDados, shown once the framework has read its own keys.
  std::string designacaoLida_;

 private:
  EntradasAncoragem ancoragem_;
};

}  // namespace pelvarn::checks
