#pragma once
// Tfemtc: the form of the tube-to-plate splice (connection type 34). A tube chosen from the
// profile library, a plate, one bolt group laid out in lines with its spacings, and the axial
// design force. Its window is the form resource Tfemtc.form; its calculation is Emtc.h, written
// into the report by Calcular (RelatorioEmtc.cpp).

#include "app/framework/Tfpai.h"

namespace pelvarn::splice_tube_endplate {

class Tfemtc : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 34;

  explicit Tfemtc(vcl::TComponent* owner);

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
  // The steel grid: Tubo, Chapa.
  void MostrarAcos();

  // Gross area of the chosen tube, cm² (0 until a tube is chosen or read).
  float AreaTubo = 0.0f;

  // ----- controls of Tfemtc.form
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TLabel* Label9 = nullptr;   // force unit of Nsd
  vcl::TLabel* Label21 = nullptr;  // "g" and its "mm"
  vcl::TLabel* Label45 = nullptr;
  vcl::TLabel* Label22 = nullptr;  // "s" and its "mm"
  vcl::TLabel* Label46 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::splice_tube_endplate
