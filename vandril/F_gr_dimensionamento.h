#pragma once
// The wizard window "KXN Wizard / Perfil": the user picks one of the 28 profile types, types or
// picks its dimensions and sees the designation being built, the area and (hidden) the moment
// of inertia; each type keeps a list of favourites. OK hands the designation, the area text and
// the inertia text back; Cancel and closing the window hand back nothing.
//
//   TFrm_GR_Dim* form = new TFrm_GR_Dim(nullptr);
//   form->tipos = registros;            // the caller's 40 records
//   form->PreencherTipos();
//   if (form->Executar(designacao, area, inercia, unidade)) { ... form->TipoAtual() ... }
//   delete form;
//
// Every change of type or dimension rebuilds the designation from the profile data
// (DadosPerfil.h) and computes area and inertia (Secoes.h) at once. Writing the fields from code
// fires their change handler; the refresh guard keeps that from starting the refresh again.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "vandril/DadosPerfil.h"
#include "vandril/Vandril.h"

namespace pelvarn::vandril {

class TFrm_GR_Dim : public vcl::TForm {
 public:
  explicit TFrm_GR_Dim(vcl::TComponent* owner);

  // The caller's VANDRIL_REGISTROS records (null pointers count as disabled types).
  EST_tipo_perfil** tipos = nullptr;

  // Opens, runs and closes the window. On OK: the three texts go into the caller's fields
  // (at most 99 characters and a NUL each) and valor of the records 0 to 7 is written.
  bool Executar(char* designacao, char* area, char* inercia, const char* unidade);
  // The same without the caller's memory, for the library's own use and tests: the texts are
  // read from and written back into the strings.
  bool Executar(std::string& designacao, std::string& area, std::string& inercia, const std::string& unidade);

  void PreencherTipos();
  void SelecionarTipo(int tipo);
  int TipoAtual() const;
  void SelecionarPosicao(int posicao);
  void SincronizarIcone(int tipo);
  void Atualizar(int modo);
  void HabilitarDimensao(bool habilitar, vcl::TLabel* rotulo, vcl::TLabel* unidade, vcl::TEdit* campo);
  static double TextoParaNumero(const std::string& texto, double padrao);

  // Favourites. MarcarFavorito selects the first line whose designation holds the one shown as
  // whole words.
  void MarcarFavorito();
  void CarregarFavoritos(int tipo);
  void GravarFavoritos();

  const DadosPerfil& Dados() const { return dados_; }
  float ValorArea() const { return valorArea_; }
  bool Confirmado() const { return confirmado_; }
  // A profile its caller can use: area and moment of inertia positive and finite, and every
  // dimension of its type positive and finite as the float handed back (B, the gap between two
  // angles, may be 0 or not given). OK and "Aplicar" confirm nothing else.
  bool PerfilValido() const;

  // Controls.
  vcl::TComboBoxEx* cb_desvia = nullptr;
  vcl::TImageList* imlist = nullptr;
  vcl::TComboBox* CmbBx_Perfil = nullptr;
  vcl::TImage* Img_Perfil = nullptr;
  vcl::TEdit* Edt_d = nullptr;
  vcl::TEdit* Edt_b = nullptr;
  vcl::TEdit* Edt_c = nullptr;
  vcl::TEdit* Edt_t = nullptr;
  vcl::TEdit* Edt_bb = nullptr;
  vcl::TLabel* Lbl_d = nullptr;
  vcl::TLabel* Lbl_b = nullptr;
  vcl::TLabel* Lbl_c = nullptr;
  vcl::TLabel* Lbl_t = nullptr;
  vcl::TLabel* Lbl_bb = nullptr;
  vcl::TLabel* Lbl_mm_d = nullptr;
  vcl::TLabel* Lbl_mm_b = nullptr;
  vcl::TLabel* Lbl_mm_c = nullptr;
  vcl::TLabel* Lbl_mm_t = nullptr;
  vcl::TLabel* Lbl_mm_bb = nullptr;
  vcl::TStaticText* Lbl_Dimen = nullptr;
  vcl::TStaticText* Lbl_Area = nullptr;
  vcl::TLabel* Lbl_UniComp = nullptr;
  vcl::TLabel* Lbl_Inercia = nullptr;
  vcl::TListBox* LstBx_Favoritos = nullptr;
  vcl::TLabel* Lbl_Dim = nullptr;
  vcl::TButton* Btn_Adiciona = nullptr;
  vcl::TButton* Btn_Remove = nullptr;
  vcl::TButton* Button1 = nullptr;
  vcl::TButton* But_Organizar = nullptr;
  vcl::TBitBtn* B_Ok = nullptr;
  vcl::TBitBtn* B_Cancel = nullptr;
  vcl::TBitBtn* B_Aplic = nullptr;

  // Handlers.
  void FormCreate(vcl::TObject* Sender);
  void cb_desviaChange(vcl::TObject* Sender);
  void CmbBx_PerfilChange(vcl::TObject* Sender);
  void Img_PerfilMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void Edt_dChange(vcl::TObject* Sender);
  void Edt_bbKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void B_OkClick(vcl::TObject* Sender);
  void B_AplicClick(vcl::TObject* Sender);
  void B_CancelClick(vcl::TObject* Sender);
  void Btn_AdicionaClick(vcl::TObject* Sender);
  void Btn_RemoveClick(vcl::TObject* Sender);
  void Button1Click(vcl::TObject* Sender);
  void LstBx_FavoritosDblClick(vcl::TObject* Sender);
  void LstBx_FavoritosKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void But_OrganizarClick(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  struct Valores {
    double d, b, c, t, B, bf, tf, tw;
  };
  EST_tipo_perfil* Registro(int i) const;
  bool Habilitado(int i) const;
  Valores LerValoresPorNome() const;
  // b, c, t, or bf, tf, tw where the template lacks the first.
  static double Alternativo(double valor, double alternativo) { return valor == kSemDimensao ? alternativo : valor; }
  void EscreverCampo(vcl::TEdit* campo, double valor, const char* formato);
  void CalcularResultados(const Valores& v, bool comFlanges);
  void EscolherFavorito();
  // The mass of the selected catalogue line of a rolled channel (0 when no line is selected).
  float MassaSelecionada() const;
  std::vector<vcl::TEdit*> Campos() const;

  bool guarda_ = false;
  bool confirmado_ = false;
  std::string designacao_, area_, inercia_, unidade_;
  float valorArea_ = 0.0f;
  float valorInercia_ = 0.0f;
  DadosPerfil dados_;
  // Lines of the list file that are not offered (too long for a designation); written back after
  // the offered ones, so that no change of the list loses them.
  std::vector<std::string> ocultas_;
};

// The wizard while a call of Execute runs (exported as _Frm_GR_Dim).
extern TFrm_GR_Dim* Frm_GR_Dim __asm__("_Frm_GR_Dim");

// The prefix of a type in the designation label ("[" for a code outside 0..27).
std::string PrefixoDoTipo(int tipo);
// The prefix a favourite line of a type takes to become a designation ("" for the catalogues
// whose lines carry the family word).
std::string PrefixoDoFavorito(int tipo);
// The caption of a type in the type lists.
extern const std::array<std::string_view, kNumeroTipos> kLegendasTipos;
// The picture of a type: "NN_perfil.bmp"; its icon: "NN_icone.bmp".
std::string FiguraDoTipo(int tipo);
std::string IconeDoTipo(int tipo);

}  // namespace pelvarn::vandril
