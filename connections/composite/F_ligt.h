#pragma once
// Tfligt: the form of connection type 9, the composite connection. A composite beam (steel beam,
// concrete slab with negative-moment reinforcement, shear connectors) joins its support in one of
// five variants:
//   1 a supporting column, full-height end plate;
//   2 a supporting column, bolted angles on the beam web (two per beam) and on the bottom flange;
//   3 a supporting column, a bolted angle on the bottom flange only;
//   4 a supporting beam, angles on the web and on the bottom flange;
//   5 a supporting beam, an angle on the bottom flange only.
// The form owns the composite-beam record and the connector record, which the composite-beam
// forms of libKalvora edit in place ("Viga Mista").
//
// Inputs (lengths in mm, stresses in MPa, the two design forces in the settings' units):
//   Edit8 VSd, Edit10 MSd, Edit35..38 first profile d bf tf tw, Edit39..42 second profile,
//   Edit17/18/19 bottom-flange angle d b t, Edit22/23 web angle d t, Edit11 flange bolts Ø with
//   Edit3/4 fy fu, Edit46 web or plate bolts Ø with Edit47/48, Edit51 tch, Edit54/53 stiffener
//   ben ten, Edit12 e1, Edit13 e2, Edit21 e3, Edit32 e4, Edit59 e5, Edit31 e6, Edit58 s2,
//   Edit16 g3, Edit20 a, Edit5 fw, Edit6 bwf, Edit55 bww.

#include <array>
#include <memory>
#include <string_view>

#include "app/framework/Tfpai.h"
#include "kalvora/Registros.h"

namespace pelvarn::kalvora {
class Tfkalvora;
}

namespace pelvarn::composite {

class Tfligt : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 9;

  explicit Tfligt(vcl::TComponent* owner);
  ~Tfligt() override;

  // ----- Virtual operations of Tfpai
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
  void AtualizarOpcoes(int modo) override;

  // ----- Handlers
  void FormCreate(vcl::TObject* Sender);
  void rb1Click(vcl::TObject* Sender);
  void cb_npChange(vcl::TObject* Sender);
  void cbx_recorteiClick(vcl::TObject* Sender);
  void BitBtn7Click(vcl::TObject* Sender);
  void BitBtn6Click(vcl::TObject* Sender);
  void BitBtn9Click(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

  // ----- Methods of the form
  // The variant: the first checked of rb1..rb5 (1..5), 0 when none is checked.
  int Variante() const;
  // The selected bolt count of cb_np.
  int NumeroParafusos() const;
  // Whether the bottom-flange angle has two bolt lines (cbx_recortei checked and enabled).
  bool DuasLinhas() const;
  // The steel grid with the elements of the variant.
  void MostrarAcos();
  // Opens the composite-beam form on the two records, modally.
  void MostrarVigaMista();

  // The records; null after the form has really closed.
  kalvora::EST_kalvora* Viga() const { return viga_.get(); }
  kalvora::EST_conector* Conector() const { return conector_.get(); }
  kalvora::Tfkalvora* FormularioVigaMista() const { return fkalvora_; }

  // ----- Controls of Tfligt.form
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TImage* im_3 = nullptr;
  vcl::TImage* im_4 = nullptr;
  vcl::TImage* im_parafuso = nullptr;
  vcl::TRadioButton* rb1 = nullptr;
  vcl::TRadioButton* rb2 = nullptr;
  vcl::TRadioButton* rb3 = nullptr;
  vcl::TRadioButton* rb4 = nullptr;
  vcl::TRadioButton* rb5 = nullptr;
  vcl::TComboBox* cb_np = nullptr;
  vcl::TCheckBox* CheckBox1 = nullptr;
  vcl::TLabel* lb1 = nullptr;
  vcl::TLabel* lb2 = nullptr;
  vcl::TLabel* Label1 = nullptr;
  vcl::TLabel* Label2 = nullptr;
  vcl::TLabel* Label8 = nullptr;
  vcl::TLabel* Label10 = nullptr;
  vcl::TLabel* Label12 = nullptr;
  vcl::TLabel* Label37 = nullptr;
  vcl::TLabel* Label66 = nullptr;
  vcl::TLabel* Label127 = nullptr;  // "Cantoneira-Mesa Inferior"
  vcl::TLabel* Label129 = nullptr;  // "Cantoneira-Alma Viga"
  vcl::TBitBtn* BitBtn7 = nullptr;
  vcl::TBitBtn* BitBtn8 = nullptr;
  vcl::TBitBtn* BitBtn9 = nullptr;
  vcl::TBitBtn* BitBtn10 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  // The detail picture of variants 2 to 4 with the spacing labels written on it.
  void AtualizarDetalhe(int variante);
  // The enabled inputs of the variant.
  void HabilitarPorVariante(int variante);
  // The dimension captions and locks of the four profiles.
  void AtualizarDimensoes();
  bool CodigoCantoneira27() const;
  // The bolt counts of one variant put in cb_np; whether it shows those of the web angles.
  void PreencherParafusos(const std::array<std::string_view, 4>& itens);
  bool ParafusosDasCantoneiras() const;

  std::unique_ptr<kalvora::EST_kalvora> viga_;
  std::unique_ptr<kalvora::EST_conector> conector_;
  kalvora::Tfkalvora* fkalvora_ = nullptr;
};

}  // namespace pelvarn::composite
