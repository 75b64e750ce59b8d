#pragma once
// Tfemvv: the form of the splice of two I profiles with bolted cover plates (connection type
// 31). Its window is the form resource Tfemvv.form; its calculation is Emvv.h, written into the
// report by Calcular (RelatorioEmvv.cpp).

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_iu {

class Tfemvv : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 31;

  explicit Tfemvv(vcl::TComponent* owner);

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
  void cbx_recorteClick(vcl::TObject* Sender);
  void cbx_nLpmChange(vcl::TObject* Sender);

  // The profile captions and the enabling that the options decide.
  void AtualizarCampos();
  // The form's steel grid: Vigas, Talas das mesas, Talas da alma.
  void MostrarAcos();
  // nLpm: 2, 4 or 6 bolt lines in each flange connection.
  int LinhasParafusosMesa() const;

  // ----- controls of Tfemvv.form
  vcl::TComboBox* cbx_nLpm = nullptr;
  vcl::TImage* im_1 = nullptr;  // emvv_1.bmp: without inner flange plates
  vcl::TImage* im_2 = nullptr;  // emvv_2.bmp: with them
  vcl::TLabel* Label9 = nullptr;   // force unit of Nsd
  vcl::TLabel* Label10 = nullptr;  // force unit of Vsd
  vcl::TLabel* Label48 = nullptr;  // moment unit of Msd
  vcl::TLabel* Label13 = nullptr;  // symbols of d, bf, tf, tw
  vcl::TLabel* Label14 = nullptr;
  vcl::TLabel* Label15 = nullptr;
  vcl::TLabel* Label16 = nullptr;
  vcl::TLabel* lb_btm2 = nullptr;
  vcl::TLabel* lb_mm23 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::splice_iu
