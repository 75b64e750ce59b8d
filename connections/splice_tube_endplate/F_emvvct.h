#pragma once
// Tfemvvct: the form of the beam-to-beam splice with end plates (connection type 35): one I
// profile chosen from the profile library, 8, 10 or 16 bolts with their distances, the end plate,
// the web cope, optional ribs, four fillet welds and the forces Nsd, Vsd, Msd. Its window is the
// form resource Tfemvvct.form; the detailing library reads cbx_np, cbx_nerv and lbl_perfil1 by
// name. Its calculation is Emvvct.h, written into the report by Calcular (RelatorioEmvvct.cpp).

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_tube_endplate {

class Tfemvvct : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 35;

  explicit Tfemvvct(vcl::TComponent* owner);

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
  void cbx_nervClick(vcl::TObject* Sender);

  // The prying caption, the rib inputs and the beam's dimension inputs by the options and the
  // profile.
  void AtualizaDarozo();
  // A cope that is empty, zero or no number becomes the standard 15 mm (the inputs restored from
  // the last values may leave it empty).
  void RecortePadrao();
  // The steel grid: Viga, Nervuras, Chapa de topo.
  void ListaElementos();

  // ----- controls of Tfemvvct.form
  vcl::TComboBox* cbx_np = nullptr;
  vcl::TCheckBox* cbx_nerv = nullptr;
  vcl::TLabel* Label126 = nullptr;  // whether prying is evaluated
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TImage* im_3 = nullptr;
  vcl::TLabel* Label9 = nullptr;   // force unit of Nsd
  vcl::TLabel* Label10 = nullptr;  // force unit of Vsd
  vcl::TLabel* Label60 = nullptr;  // moment unit of Msd
  vcl::TLabel* Label30 = nullptr;  // dimension symbols of the beam
  vcl::TLabel* Label31 = nullptr;
  vcl::TLabel* Label32 = nullptr;
  vcl::TLabel* Label33 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::splice_tube_endplate
