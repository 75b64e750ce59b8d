// The served forms on host records, opened and closed through the connection manager: what each
// form loads from a stored record and stores back, a record stored, closed and reopened showing
// the form as it was, and each table naming controls its form has.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/Construcao.h"
#include "app/framework/CargaHost.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/TextosHost.h"
#include "connections/base_fixed/F_beng.h"
#include "connections/base_pinned/F_bflex.h"
#include "connections/base_rigid/F_brig.h"
#include "connections/beam_column/F_lvps.h"
#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"
#include "connections/truss_bolted/F_zuz41.h"
#include "connections/truss_welded/F_zuz11.h"
#include "connections/tubular/F_lignt.h"
#include "connections/web_cleat/Tflig3.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"
#include "host3d/F_gerente.h"
#include "platform/sys/Library.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/support/AmbienteFormulario.h"

namespace pelvarn::host3d {
namespace {

using pelvarn::testing::Linhas;
using pelvarn::testing::RegistroHostTeste;

// Welded I profiles the profile library makes from their typed dimensions (d, bf, tf, tw).
constexpr const char* kPerfil500 = "PS 500 x 250 x 12.5 x 6.3";
constexpr const char* kPerfil400 = "PS 400 x 200 x 9.5 x 6.3";
constexpr const char* kPerfil300 = "PS 300 x 150 x 9.5 x 6.3";
constexpr const char* kPerfil200 = "PS 200 x 100 x 6.3 x 4.75";
// A circular tube of the shape table: a diameter and a wall, no flanges.
constexpr const char* kTubo = "TUBO 508 x 12.7";

std::string Chave(const std::string& nome, const std::string& valor) { return nome + "=" + valor; }

// What a control shows: "x" or "-" for a check box or radio button, the text of a combo box or
// input (an input disabled marked "(off)"), the caption of a label.
std::string Mostrado(const vcl::TComponent* c) {
  if (const auto* caixa = dynamic_cast<const vcl::TCheckBox*>(c)) return caixa->Checked() ? "x" : "-";
  if (const auto* botao = dynamic_cast<const vcl::TRadioButton*>(c)) return botao->Checked() ? "x" : "-";
  if (const auto* edit = dynamic_cast<const vcl::TEdit*>(c)) return edit->Text() + (edit->Enabled() ? "" : " (off)");
  if (const auto* controle = dynamic_cast<const vcl::TControl*>(c)) return controle->Text();
  return {};
}

// What the form shows of its options, profiles, dimensions and forces: every check box, radio
// button, combo box and input, and the labels of the profile designations.
std::map<std::string, std::string> Retrato(const Tfpai& f, const TabelaCargaHost& tabela) {
  std::vector<std::string_view> rotulos;
  for (const TextoHost& t : tabela.textos) rotulos.push_back(t.controle);
  for (const MembroHost& m : tabela.membros) rotulos.push_back(m.rotulo);
  std::map<std::string, std::string> retrato;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    const vcl::TComponent* c = f.Components(i);
    const bool rotulo = std::find(rotulos.begin(), rotulos.end(), c->Name()) != rotulos.end();
    if (rotulo || dynamic_cast<const vcl::TCheckBox*>(c) != nullptr || dynamic_cast<const vcl::TRadioButton*>(c) != nullptr ||
        dynamic_cast<const vcl::TComboBox*>(c) != nullptr || dynamic_cast<const vcl::TEdit*>(c) != nullptr)
      retrato[c->Name()] = Mostrado(c);
  }
  return retrato;
}

// What a stored record shows when it is opened again: the form as it was, except the texts the
// host supplies, which every load takes from the host and no store writes: they show the host's
// text again (empty when the record lacks the key), whatever an option made of them before the
// store. The end plate, for one, fixes its angle at 90 while its ribs are checked and keeps that
// text when they are unchecked; the next load shows the host's angle.
std::map<std::string, std::string> RetratoAoReabrir(std::map<std::string, std::string> antes,
                                                    const TabelaCargaHost& tabela, CvTextos& valores) {
  constexpr std::string_view kDesligado = " (off)";
  const TextosHost host(&valores);
  for (const TextoHost& t : tabela.textos) {
    if (t.somentePresente) continue;  // an absent key leaves the control's text: "as it was" holds
    const auto mostrado = antes.find(std::string(t.controle));
    if (mostrado == antes.end()) continue;
    const bool desligado = mostrado->second.ends_with(kDesligado);
    mostrado->second = host.Valor(t.chave) + (desligado ? std::string(kDesligado) : "");
  }
  return antes;
}

struct FormularioServido {
  int tipo;
  const TabelaCargaHost& (*tabela)();
};
const FormularioServido kServidos[] = {
    {2, tubular::Tflignt::TabelaHost},        {3, web_cleat::Tflig3::TabelaHost},
    {6, end_plate::Tfvprig::TabelaHost},      {7, end_plate::Tflig7::TabelaHost},
    {10, end_plate::Tlfce::TabelaHost},       {11, truss_welded::Tflig11::TabelaHost},
    {13, beam_column::Tlvps::TabelaHost},     {21, base_pinned::Tfbflex::TabelaHost},
    {22, base_rigid::Tfbrig::TabelaHost},     {23, base_fixed::Tfbeng::TabelaHost},
    {41, truss_bolted::Tflig41::TabelaHost},  {50, web_cleat::Tflig5::TabelaHost},
    {51, web_cleat::Tflig5vv::TabelaHost},
};

const TabelaCargaHost& TabelaDo(int tipo) {
  return std::find_if(std::begin(kServidos), std::end(kServidos), [tipo](const FormularioServido& s) {
           return s.tipo == tipo;
         })->tabela();
}

// One record per served form: its state lines (the options away from their defaults), the first
// combination, what the form shows after loading it as a stored record, and the lines its store
// writes.
struct CasoForm {
  int tipo;
  int variante;
  std::vector<std::string> valores;
  std::vector<std::string> forcas;
  std::vector<std::pair<std::string, std::string>> mostra;
  std::vector<std::string> grava;
  // What the form shows after its store.
  std::vector<std::pair<std::string, std::string>> aposGravar = {};
};

const std::vector<CasoForm>& Casos() {
  static const std::vector<CasoForm> casos = {
      {3, 7,
       {"cbx_vv=false", "cbx_alma=FALSE", "cbx_rosca=true", "cbx_parafusada=false", "cbx_1l=false", "alfa=75",
        Chave("perfil_pilar", kPerfil500), Chave("perfil_viga", kPerfil300)},
       {"NSd1=12.5", "VSd1=0.004"},
       {{"cbx_vp", "x"}, {"cbx_mesa", "x"}, {"cbx_rosca", "x"}, {"cbx_soldada", "x"}, {"cbx_2l", "x"},
        {"Edit62", "75"}, {"Label79", kPerfil500}, {"Label73", kPerfil300}, {"Label74", ""},
        {"Edit24", "500"}, {"Edit26", "6.3"}, {"Edit10", "300"}, {"Edit12", "9.5"},
        {"Edit7", "12.5"}, {"Edit8", "1"}},
       {"cbx_rosca=true", "cbx_parafusada=false", "cbx_1l=false"}},
      {50, 0,
       {"cbx_rosca=true", "cbx_exc=true", "alfa=80", Chave("perfil_viga", kPerfil300), Chave("perfil_pilar", kPerfil500)},
       {"NSd1=3", "VSd1=40"},
       {{"cbx_rosca", "x"}, {"cbx_exc", "x"}, {"Edit62", "80"}, {"lbl_perfil1", kPerfil300},
        {"lbl_perfil2", kPerfil500}, {"Edit10", "300"}, {"Edit13", "150"}, {"Edit14", "500"}, {"Edit26", "6.3"},
        {"Edit7", "3"}, {"Edit8", "40"}},
       {"cbx_exc=true", "cbx_rosca=true"}},
      {51, 0,
       {"cbx_rosca=true", "cbx_exc=true", "alfa=85", Chave("perfil_viga", kPerfil300),
        Chave("perfil_viga_apoio", kPerfil500)},
       {"VSd1=40"},
       {{"cbx_rosca", "x"}, {"cbx_exc", "x"}, {"lbl_perfil2", kPerfil500}, {"Edit10", "300"}, {"Edit26", "500"},
        {"Edit44", "6.3"}, {"Edit7", ""}, {"Edit8", "40"}},
       {"cbx_rosca=true", "cbx_exc=true"}},
      // A beam profile without "tf": the enabled-only fill keeps the disabled input's text, the
      // full fill empties it.
      {50, 0,
       {"Edit11=7.5", Chave("perfil_viga", kTubo), Chave("perfil_pilar", kPerfil500)},
       {},
       {{"Edit10", "508"}, {"Edit11", "7.5 (off)"}, {"Edit14", "500"}},
       {}},
      {7, 0,
       {"Edit26=7.5", Chave("perfil_viga", kTubo), Chave("perfil_pilar", kPerfil500)},
       {},
       {{"Edit25", "508"}, {"Edit26", " (off)"}, {"Edit32", "500"}},
       {}},
      {7, 0,
       {"cbx_enr=true", "cbx_rosca=true", "cbx_enri=true", "cbx_np=16", "alfa=90", Chave("perfil_viga", kPerfil300),
        Chave("perfil_pilar", kPerfil500)},
       {"NSd1=1", "MSd2=300", "MSd3=7"},
       {{"cbx_enr", "x"}, {"cbx_rosca", "x"}, {"cbx_enri", "x"}, {"cbx_np", "16"}, {"Label70", kPerfil300},
        {"Label71", kPerfil500}, {"Edit32", "500"}, {"Edit25", "300"}, {"Edit27", "6.3"}, {"Edit13", "300"},
        {"Edit16", "7"}, {"Edit8", ""}},
       {"cbx_enr=true", "cbx_rosca=true", "cbx_enri=true", "cbx_np=16"}},
      {6, 0,
       {"cbx_rosca=true", "alfa=75", Chave("perfil_viga", kPerfil300), Chave("perfil_pilar", kPerfil500)},
       {"NSd1=5"},
       {{"cbx_rosca", "x"}, {"lbl_perfil1", kPerfil300}, {"lbl_perfil2", kPerfil500}, {"Edit21", "300"},
        {"Edit25", "500"}, {"Edit7", "5"}, {"Edit62", "90"}},
       {"cbx_rosca=true"},
       // The angle follows the host at the store, not at the load.
       {{"Edit62", "75"}}},
      {10, 0,
       {"cbx_rosca=true", "cbx_np=10", "alfa=70", Chave("perfil_viga", kPerfil300), Chave("perfil_pilar", kPerfil500)},
       {"NSd1=2", "VSd1=30"},
       {{"cbx_rosca", "x"}, {"cbx_np", "10"}, {"Edit62", "70"}, {"Edit12", "500"}, {"Edit16", "300"},
        {"Edit19", "6.3"}, {"Edit7", "2"}, {"Edit8", "30"}},
       {"cbx_rosca=true", "cbx_np=10"}},
      {13, 3,
       {"viga2=true", "cbx_rosca=true", "cbx_np=8", "alfa=90", Chave("perfil_pilar", kPerfil500),
        Chave("perfil_viga1", kPerfil300), Chave("perfil_viga2", kPerfil400)},
       {"NSd1=4", "MSd1=50", "NSd2=3"},
       {{"cbx_rosca", "x"}, {"cbx_np", "8"}, {"cbx_recorte", "x"}, {"lbl_perfil1", kPerfil400},
        {"Label109", kPerfil300}, {"lbl_perfil2", kPerfil500}, {"Edit12", "500"}, {"Edit46", "300"},
        {"Edit16", "400"}, {"Edit50", "4"}, {"Edit52", "50"}, {"Edit7", "3"}, {"Edit8", ""}},
       {"cbx_rosca=true", "cbx_np=8"}},
      {11, 15,
       {"nelementos=4", Chave("perfil_banzo", kPerfil500), Chave("perfil_montante", kPerfil400),
        Chave("perfil_diag1", kPerfil300), Chave("perfil_diag2", kPerfil200), "teta1=45", "teta3=90", "rb_3f=false",
        "cbx_d1_l2=true", "cbx_m_l4=TRUE", "rb_pos1=false"},
       {"NOA=5", "N2=-6"},
       {{"cbx_montante", "x"}, {"cbx_d1", "x"}, {"cbx_d2", "x"}, {"Label77", kPerfil200},
        {"Label128", kPerfil500}, {"Edit45", "200"}, {"Edit26", "300"}, {"Edit31", "400"}, {"Edit39", "500"},
        {"Edit21", "45"}, {"Edit44", ""}, {"Edit56", "90"}, {"rb_4f", "x"}, {"cbx_d1_l2", "x"},
        {"cbx_m_l4", "x"}, {"cbx_d1_l1", "-"}, {"rb_pos1", "x"}, {"Edit7", "5"}, {"Edit43", "1"},
        {"Edit40", "-6"}},
       {"rb_3f=false", "cbx_d1_l2=true", "cbx_m_l4=true", "rb_pos1=true"}},
      // Chord and diagonal 1 only: diagonal 1 takes group 0, the chord group 1; the absent
      // members' inputs keep their texts.
      {11, 5,
       {"nelementos=2", Chave("perfil_banzo", kPerfil500), Chave("perfil_diag1", kPerfil300), "Edit45=77",
        "Edit31=66"},
       {},
       {{"cbx_d1", "x"}, {"cbx_d2", "-"}, {"cbx_montante", "-"}, {"Edit26", "300"}, {"Edit39", "500"},
        {"Edit45", "77 (off)"}, {"Edit31", "66 (off)"}},
       {}},
      {41, 11,
       {"nelementos=3", Chave("perfil_banzo", kPerfil500), Chave("perfil_montante", kPerfil400),
        Chave("perfil_diag2", kPerfil200), "teta2=60", "rb_soldada=false", "rb_pos1=false"},
       {"NSd2=4"},
       {{"cbx_montante", "x"}, {"cbx_d1", "-"}, {"cbx_d2", "x"}, {"rb_parafusada", "x"}, {"rb_pos1", "x"},
        {"Edit52", "200"}, {"Edit27", "400"}, {"Edit39", "500"}, {"Edit34", "60"}, {"Edit38", "4"},
        {"Edit7", "1"}, {"Edit37", "1 (off)"}},
       {"rb_pos1=true", "rb_soldada=false"}},
      {2, 5,
       {"nelementos=2", Chave("perfil_banzo", kPerfil500), Chave("perfil_diag1", kPerfil300), "teta1=40"},
       {"NSd1=2", "MipopB=8"},
       {{"rb_db", "x"}, {"Edit15", "* (off)"}, {"lbl_perfil1", kPerfil300}, {"lbl_perfil2", kPerfil500},
        {"Edit19", "300"}, {"Edit47", "6.3"}, {"Edit17", "500"}, {"Edit31", "40"}, {"Edit7", "2"},
        {"Edit12", " (off)"}, {"Edit11", "1"}, {"Edit27", "8"}},
       {}},
      {21, 0,
       {"CasasDecimais=3", "cbx_cor=false", "cbx_com=true", "rb_asc=false", "cbx_recorte=true", "rb_p1=false",
        Chave("perfil_pilar", kPerfil500)},
       {"NSd1=-150.5", "VSd1=5"},
       {{"cbx_lam", "x"}, {"cbx_tra", "x"}, {"rb_velho", "x"}, {"rb_p2", "x"}, {"cbx_recorte", "x"},
        {"lbl_perfil1", kPerfil500}, {"Edit14", "500"}, {"Edit17", "6.3"}, {"Edit7", "150.5"}, {"Edit8", "5"}},
       {"cbx_cor=false", "cbx_com=false", "rb_p1=false", "rb_asc=false", "cbx_recorte=true"}},
      {22, 0,
       // The anchorage rule and the anchor's shape go together (AISC with a straight rod).
       {"cb_nch=8", "RadioButton1=false", "RB_chumbGancho=false", "rb_adb=false", Chave("perfil_pilar", kPerfil500)},
       {"VSd1=5", "MSd1=70"},
       {{"cb_nch", "8"}, {"RadioButton2", "x"}, {"RB_chumbHasteReta", "x"}, {"rb_adm", "x"}, {"rb_com", "x"},
        {"lbl_perfil2", kPerfil500}, {"Edit23", "500"}, {"Edit7", "0"}, {"Edit10", "70"}},
       {"cb_nch=8", "RadioButton1=false", "RB_chumbGancho=false", "rb_adb=false", "rb_com=true"}},
      {23, 0,
       {"cb_nch=10", "RadioButton3=false", "RB_chumbGancho=false", "RadioButton1=false", Chave("perfil_pilar", kPerfil500)},
       {"NSd1=20", "MSd1=9"},
       {{"cb_nch", "4"}, {"RadioButton4", "x"}, {"RB_chumbHasteReta", "x"}, {"cbx_com", "x"},
        {"lbl_perfil1", kPerfil500}, {"Edit10", "500"}, {"Edit11", "6.3"}, {"Edit7", "20"}, {"Edit20", "9"}},
       {"cb_nch=4", "RadioButton3=false", "RB_chumbGancho=false", "RadioButton1=false"}},
  };
  return casos;
}

class Host3dCarga : public teste::AmbienteFormulario {
 protected:
  Host3dCarga() {
    DefinirConstrucao(Construcao::BibliotecaHost);
    vcl::SetFormResourceFolders(
        {Fonte() / "host3d" / "forms", Fonte() / "resources" / "forms", Fonte() / "app" / "report" / "forms"});
    // The host has the profile library loaded; the forms find it by its module name.
    EXPECT_TRUE(perfis_.Load(std::filesystem::path(PELVARN_PROGRAM_DIR) / "Zavizu" / "libradevavu.so"));
  }
  ~Host3dCarga() override { DefinirConstrucao(Construcao::Programa); }

  static std::unique_ptr<RegistroHostTeste> Registro(const CasoForm& caso, int estado) {
    auto r = std::make_unique<RegistroHostTeste>(caso.tipo);
    for (const std::string& linha : caso.valores) CvTextosAcrescentar(&r->valores, linha.c_str());
    r->registro.variante = caso.variante;
    r->registro.estado = estado;
    EST_combinacao& c = r->Combinar({});
    for (const std::string& linha : caso.forcas) CvTextosAcrescentar(c.esforcos, linha.c_str());
    return r;
  }

 private:
  sys::Library perfis_;
};

// Each table names controls of its form, of the kind it uses them as.
TEST_F(Host3dCarga, TabelasNomeiamControlesDoFormulario) {
  for (const FormularioServido& servido : kServidos) {
    RegistroHostTeste r(servido.tipo);
    CvLista lista{};
    CvListaAcrescentar(&lista, &r.registro);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      ASSERT_NE(gerente.FormAtual(), nullptr) << servido.tipo;
      EXPECT_EQ(ControlesAusentes(*gerente.FormAtual(), servido.tabela()), std::vector<std::string>{})
          << servido.tipo;
    }
    CvListaLiberar(&lista);
  }
}

// A stored record: each form shows its options, profiles, dimensions and forces from it, and its
// store writes its options back, one line per key also when it stores twice.
TEST_F(Host3dCarga, CargaEGravacaoDeRegistroGravado) {
  for (const CasoForm& caso : Casos()) {
    auto r = Registro(caso, kRegistroGravado);
    CvLista lista{};
    CvListaAcrescentar(&lista, &r->registro);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      Tfpai* f = gerente.FormAtual();
      ASSERT_NE(f, nullptr) << caso.tipo;
      const auto retrato = Retrato(*f, TabelaDo(caso.tipo));
      for (const auto& [controle, esperado] : caso.mostra) {
        const auto achado = retrato.find(controle);
        ASSERT_NE(achado, retrato.end()) << caso.tipo << " " << controle;
        // "*": only the end of what the control shows.
        if (esperado.starts_with("*")) EXPECT_TRUE(achado->second.ends_with(esperado.substr(1))) << caso.tipo << " " << controle << ": " << achado->second;
        else EXPECT_EQ(achado->second, esperado) << caso.tipo << " " << controle;
      }
      f->SalvarNoHost();
      for (const auto& [controle, esperado] : caso.aposGravar)
        EXPECT_EQ(Mostrado(f->FindComponent(controle)), esperado) << caso.tipo << " " << controle;
      gerente.BitBtn2Click(nullptr);
    }
    CvListaLiberar(&lista);
    EXPECT_EQ(r->registro.estado, kRegistroGravado);
    const std::vector<std::string> linhas = Linhas(r->valores);
    for (const std::string& linha : caso.grava)
      EXPECT_EQ(std::count(linhas.begin(), linhas.end(), linha), 1) << caso.tipo << " " << linha;
    // The store writes no host-supplied value and no force.
    for (const std::string& linha : linhas)
      EXPECT_FALSE(linha.starts_with("NSd1=") || linha.starts_with("VSd1=")) << caso.tipo << " " << linha;
  }
}

// A new record, its options changed by the user, stored as the form closes and reopened: the
// form shows every control as it was, and the texts the host supplies as the host holds them.
TEST_F(Host3dCarga, RegistroReabertoMostraOFormularioComoEstava) {
  for (const CasoForm& caso : Casos()) {
    auto r = Registro(caso, kRegistroNovo);
    CvLista lista{};
    CvListaAcrescentar(&lista, &r->registro);
    std::map<std::string, std::string> antes;
    const TabelaCargaHost& tabela = TabelaDo(caso.tipo);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      Tfpai* f = gerente.FormAtual();
      ASSERT_NE(f, nullptr) << caso.tipo;
      for (const OpcaoHost& opcao : tabela.opcoes) {
        if (opcao.controle == tabela.botaoCompressao) continue;  // the axial force's sign decides it
        const auto gravada = std::find(tabela.gravar.begin(), tabela.gravar.end(), opcao.controle);
        if (gravada == tabela.gravar.end()) continue;  // a host-supplied option
        // As a person would: only what is enabled.
        if (auto* combo = f->Find<vcl::TComboBox>(opcao.controle); combo != nullptr && combo->Enabled())
          combo->UserSelect(combo->Items().Count() - 1);
        else if (auto* caixa = f->Find<vcl::TCheckBox>(opcao.controle); caixa != nullptr && caixa->Enabled())
          caixa->Toggle();
        else if (auto* outro = f->Find<vcl::TRadioButton>(opcao.parceiro); outro != nullptr && outro->Enabled())
          outro->SetChecked(true);
      }
      antes = Retrato(*f, tabela);
      gerente.BitBtn2Click(nullptr);
    }
    EXPECT_EQ(r->registro.estado, kRegistroGravado) << caso.tipo;
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      ASSERT_NE(gerente.FormAtual(), nullptr) << caso.tipo;
      const auto depois = Retrato(*gerente.FormAtual(), tabela);
      for (const auto& [controle, mostrado] : RetratoAoReabrir(antes, tabela, r->valores))
        EXPECT_EQ(depois.at(controle), mostrado) << caso.tipo << " " << controle;
    }
    CvListaLiberar(&lista);
  }
}

// A force that is no number stops the load of every form: the message names the combination and
// the key, the manager keeps no form that was loaded in part, and the record keeps every value it
// was given (nothing is stored back).
TEST_F(Host3dCarga, CargaInterrompidaNaoGuardaOFormulario) {
  auto comEvento = [](const Tfpai& f) {
    std::vector<std::string> nomes;
    for (vcl::TControl* entrada : f.ListaEntradas()) {
      const auto* edit = dynamic_cast<vcl::TEdit*>(entrada);
      if (edit != nullptr && edit->OnChange) nomes.push_back(entrada->Name());
    }
    return nomes;
  };
  for (const FormularioServido& servido : kServidos) {
    std::vector<std::string> esperados;
    for (const char* forca : {"NSd1=1", "NSd1=abc"}) {
      RegistroHostTeste r(servido.tipo);
      r.Combinar({forca, std::string("NOA=") + (forca[5] == 'a' ? "abc" : "1")});
      CvLista lista{};
      CvListaAcrescentar(&lista, &r.registro);
      {
        TFGerente gerente(nullptr);
        if (esperados.empty()) {
          gerente.Iniciar(&lista);
          esperados = comEvento(*gerente.FormAtual());
          EXPECT_FALSE(esperados.empty()) << servido.tipo;
        } else {
          std::vector<std::string> antes;
          for (int32_t i = 0; i < r.valores.quantidade; ++i) antes.emplace_back(r.valores.linhas[i]);
          try {
            gerente.Iniciar(&lista);
            ADD_FAILURE() << servido.tipo << ": the load went through";
          } catch (const std::invalid_argument& erro) {
            EXPECT_STREQ(erro.what(), "O esforço \"NSd1\" da combinação 1 não é um número: 'abc'.") << servido.tipo;
          }
          EXPECT_EQ(gerente.FormAtual(), nullptr) << servido.tipo;
          std::vector<std::string> depois;
          for (int32_t i = 0; i < r.valores.quantidade; ++i) depois.emplace_back(r.valores.linhas[i]);
          EXPECT_EQ(depois, antes) << servido.tipo;
          EXPECT_EQ(r.registro.estado, 1) << servido.tipo;
        }
      }
      CvListaLiberar(&lista);
    }
  }
}

// Each column base, automatic completion off: every run sets compression or tension from the
// sign of its combination's NSd1, and the input shows the magnitude.
TEST_F(Host3dCarga, BasesSeguemOSinalDaNormalComCompletarDesligado) {
  {
    std::ofstream configuracoes(pasta / "pelvarn.ini", std::ios::binary);
    configuracoes << "[CONFIGURACOES]\r\nauto_completar=0\r\n";
  }
  struct Base {
    int tipo;
    const char* compressao;
    const char* tracao;
  };
  const Base bases[] = {{21, "cbx_com", "cbx_tra"}, {22, "rb_com", "rb_tra"}, {23, "cbx_com", "cbx_tra"}};
  for (const Base& base : bases) {
    RegistroHostTeste r(base.tipo);
    r.Combinar({"NSd1=100"});
    r.Combinar({"NSd1=-250"});
    r.Combinar({"NSd1=300"});
    CvLista lista{};
    CvListaAcrescentar(&lista, &r.registro);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      Tfpai* f = gerente.FormAtual();
      ASSERT_NE(f, nullptr) << base.tipo;
      ASSERT_FALSE(f->Zuz().auto_completar);
      const char* normais[] = {"100", "250", "300"};
      for (int i = 0; i < 3; ++i) {
        f->PreencherForcas(i);
        const bool tracao = i == 1;
        EXPECT_EQ(f->Entrada(7)->Text(), normais[i]) << base.tipo << " " << i;
        EXPECT_EQ(f->Host()->normalTracao, tracao) << base.tipo << " " << i;
        EXPECT_EQ(f->Find<vcl::TRadioButton>(base.tracao)->Checked(), tracao) << base.tipo << " " << i;
        EXPECT_EQ(f->Find<vcl::TRadioButton>(base.compressao)->Checked(), !tracao) << base.tipo << " " << i;
      }
    }
    CvListaLiberar(&lista);
  }
}

// The tubular node's member areas: a present member's from its key ("1" when absent), an absent
// member's 1.0; a decimal comma is no number (0).
TEST_F(Host3dCarga, AreasDosMembrosDoNoTubular) {
  RegistroHostTeste r(2, {"nelementos=2", Chave("perfil_banzo", kPerfil500), Chave("perfil_diag1", kPerfil300),
                          "area_banzo=12,5", "area_diag2=40"});
  r.registro.variante = 5;  // diagonal and chord
  CvLista lista{};
  CvListaAcrescentar(&lista, &r.registro);
  {
    TFGerente gerente(nullptr);
    gerente.Iniciar(&lista);
    const auto* no = dynamic_cast<const tubular::Tflignt*>(gerente.FormAtual());
    ASSERT_NE(no, nullptr);
    EXPECT_FLOAT_EQ(no->Ag_d1, 1.0f);
    EXPECT_FLOAT_EQ(no->Ag_b, 0.0f);
    EXPECT_FLOAT_EQ(no->Ag_d2, 1.0f) << "an absent member's key is not read";
    EXPECT_FLOAT_EQ(no->Ag_m, 1.0f);
  }
  CvListaLiberar(&lista);
}

}  // namespace
}  // namespace pelvarn::host3d
