#pragma once
// Tfemuu: the form of the splice of two U profiles with plates bolted to the flanges and the
// web (connection type 32). Its window is the form resource Tfemuu.form; its calculation is
// Emuu.h, written into the report by Calcular (RelatorioEmuu.cpp).

#include <string>

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_iu {

class Tfemuu : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 32;

  explicit Tfemuu(vcl::TComponent* owner);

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
  void cbx_npChange(vcl::TObject* Sender);
  void cbx_npKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void cbx_taClick(vcl::TObject* Sender);

  // The picture of the layout and the plates, and the enabling that the options decide.
  void AtualizarFigura();
  // The form's steel grid: Talas, Perfil.
  void MostrarAcos();
  // The picture the options choose: "emuu_" + "AM", "A", "M" or nothing + the bolt count.
  std::string NomeFigura() const;

  // The profile's gross area as the profile library gave it (cm²); 0 until chosen.
  float Ag = 0.0f;

  // ----- controls of Tfemuu.form
  vcl::TComboBox* cbx_np = nullptr;
  vcl::TCheckBox* cbx_ta = nullptr;
  vcl::TCheckBox* cbx_tm = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TLabel* Label9 = nullptr;  // force unit of Nsd
  vcl::TLabel* Label13 = nullptr;  // symbols of d, bf, tf, tw
  vcl::TLabel* Label14 = nullptr;
  vcl::TLabel* Label15 = nullptr;
  vcl::TLabel* Label16 = nullptr;
  vcl::TLabel* lb_gm = nullptr;
  vcl::TLabel* lb_mm32 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::splice_iu
