#pragma once
// TfemCC: the form of the splice of angle members (connection type 33). Its window is the form
// resource TfemCC.form; its calculation is Emcc.h, written into the report by Calcular
// (RelatorioEmcc.cpp).

#include <string>

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_angle {

class TfemCC : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 33;

  explicit TfemCC(vcl::TComponent* owner);

  void AtualizarUnidades() override;
  void CriarFlechas() override;
  bool Calcular() override;
  void SelecionarPerfil(int tag) override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  bool ValidarDados() override;
  int EditAlterado(int n, int tecla) override;
  void Fechar() override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;

  void FormCreate(vcl::TObject* Sender);
  void cbx_dtClick(vcl::TObject* Sender);

  // The options, the picture and the inputs that the section code of the profile decides.
  void AtualizarFigura();
  // The form's steel grid: Cantoneiras, Talas internas, Talas externas.
  void MostrarAcos();
  // "emCC_" + the part of the section code and the options + ".bmp".
  std::string NomeFigura() const;
  // The section code of the profile designation.
  int Secao() const;

  // The profile's gross area as the profile library gave it (cm²); 0 until chosen.
  float Ag = 0.0f;

  // ----- controls of TfemCC.form
  vcl::TCheckBox* cbx_dt = nullptr;
  vcl::TCheckBox* cbx_tm = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TLabel* Label9 = nullptr;   // force unit of Nsd
  vcl::TLabel* Label30 = nullptr;  // symbols of b, t and the width of two legs
  vcl::TLabel* Label31 = nullptr;
  vcl::TLabel* Label32 = nullptr;
  vcl::TLabel* lb_e2 = nullptr;
  vcl::TLabel* lb_g2 = nullptr;
  vcl::TLabel* lb_mm17 = nullptr;
  vcl::TLabel* lb_mm18 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::splice_angle
