// The settings dialog: filling the controls from the settings record, the friction classes, the
// checks of "&Ok" and what stays stored in the record.

#include "app/dialogs/F_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/Input.h"
#include "tests/app/dialogs/DialogsFixture.h"

namespace pelvarn {
namespace {

using testing::DialogsTest;

class DialogsConfig : public DialogsTest {
 protected:
  // The dialog as the form's handler opens it: owned by the form, given its record and filled.
  std::unique_ptr<Tfconfig> Abrir(const std::string& nomeFormulario = "flig3", bool folgas = false) {
    formulario = std::make_unique<vcl::TComponent>(nullptr);
    formulario->SetName(nomeFormulario);
    auto dialogo = std::make_unique<Tfconfig>(formulario.get());
    dialogo->zuz = &zuz;
    dialogo->MostrarConfiguracoes();
    dialogo->HabilitarFolgas(folgas);
    return dialogo;
  }

  EST_zuz zuz;
  std::unique_ptr<vcl::TComponent> formulario;
};

TEST_F(DialogsConfig, TheControlsShowTheRecord) {
  zuz.forca = 2;
  zuz.comprimento = 0;
  zuz.view_res = false;
  zuz.view_rel = true;
  zuz.save_val = false;
  zuz.auto_completar = true;
  zuz.auto_teste = false;
  zuz.atualizacaoAutomatica = true;
  zuz.rv = 20.0f;
  zuz.rh = 12.5f;
  zuz.MSG_OK = "Passou";
  zuz.MSG_ERRADO = "Falhou";
  zuz.tra = "T";
  zuz.cli = "C";
  zuz.obr = "O";
  zuz.res = "R";
  zuz.casas = 4;
  zuz.distCentroFuroChapa = 1.7f;
  zuz.distEntreFuros = 3.0f;
  auto dialogo = Abrir();
  EXPECT_EQ(dialogo->Caption(), "Configurações");
  EXPECT_EQ(dialogo->PageControl1->ActivePage(), dialogo->ts_geral);
  EXPECT_EQ(dialogo->cbx_forc->Text(), "tf");
  EXPECT_EQ(dialogo->cbx_comp->Text(), "mm");
  EXPECT_FALSE(dialogo->cbx_res->Checked());
  EXPECT_TRUE(dialogo->CheckBox1->Checked());
  EXPECT_FALSE(dialogo->CheckBox2->Checked());
  EXPECT_TRUE(dialogo->cbx_ac->Checked());
  EXPECT_FALSE(dialogo->cbx_at->Checked());
  EXPECT_TRUE(dialogo->CB_atualizacoes->Checked());
  EXPECT_EQ(dialogo->ed_rv->Text(), "20.0");
  EXPECT_EQ(dialogo->ed_rh->Text(), "12.5");
  EXPECT_EQ(dialogo->Edit2->Text(), "Passou");
  EXPECT_EQ(dialogo->Edit3->Text(), "Falhou");
  EXPECT_EQ(dialogo->ed_tra->Text(), "T");
  EXPECT_EQ(dialogo->ed_cli->Text(), "C");
  EXPECT_EQ(dialogo->ed_obr->Text(), "O");
  EXPECT_EQ(dialogo->ed_res->Text(), "R");
  EXPECT_EQ(dialogo->UpDown1->Position(), 4);
  EXPECT_EQ(dialogo->Edit1->Text(), "4");
  EXPECT_EQ(dialogo->Edit4->Text(), "1.7");
  EXPECT_EQ(dialogo->Edit5->Text(), "3");
}

// The class whose coefficient equals the record's within 0.001, tried in the order A, B, C; none
// gives class A.
TEST_F(DialogsConfig, TheFrictionClassFollowsTheCoefficient) {
  struct Caso {
    float ca;
    const char* botao;
    const char* texto;
    float guardado;
  };
  const Caso casos[] = {
      {0.33f, "rb_a", "0.33", 0.33f}, {0.34f, "rb_a", "0.33", 0.33f}, {0.5f, "rb_b", "0.5", 0.5f},
      {0.35f, "rb_c", "0.35", 0.35f}, {0.3495f, "rb_c", "0.35", 0.35f}, {0.2f, "rb_a", "0.33", 0.33f},
      {0.0f, "rb_a", "0.33", 0.33f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ca));
    zuz.ca = c.ca;
    zuz.ila = true;
    auto dialogo = Abrir();
    auto* botao = dialogo->Find<vcl::TRadioButton>(c.botao);
    EXPECT_TRUE(botao->Checked());
    EXPECT_EQ(dialogo->Label16->Caption(), c.texto);
    services.QueueModal("Tfconfig", [&](vcl::TForm&) { dialogo->bit_ok->Click(); });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
    EXPECT_EQ(zuz.ca, c.guardado);
  }
}

TEST_F(DialogsConfig, FormsWithoutSlipCriticalBoltsDisableTheFrictionChoice) {
  struct Caso {
    const char* formulario;
    bool habilitado;
  };
  const Caso casos[] = {{"fbeng", false}, {"fbflex", false}, {"fbrig", false}, {"femt", false},
                        {"flig11", false}, {"flig1", false}, {"flig3", true},  {"lfce", true},
                        {"flig50", true},  {"Fbeng", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formulario);
    EXPECT_EQ(SemLigacaoPorAtrito(c.formulario), !c.habilitado);
    zuz.ila = false;
    auto dialogo = Abrir(c.formulario);
    EXPECT_EQ(dialogo->cbx_atrito->Enabled(), c.habilitado);
    for (auto* botao : {dialogo->rb_a, dialogo->rb_b, dialogo->rb_c}) {
      EXPECT_EQ(botao->Enabled(), c.habilitado) << botao->Name();
      EXPECT_EQ(botao->Font().Color(), dialogo->cbx_atrito->Font().Color());
    }
  }
}

TEST_F(DialogsConfig, TheFrictionCheckBoxTurnsTheClassesOnAndOff) {
  zuz.ila = false;
  auto dialogo = Abrir();
  const auto rotulos = {dialogo->lbl_coeficiente, dialogo->Label16, dialogo->lbl_classe_a1, dialogo->lbl_classe_a2,
                        dialogo->lbl_classe_b, dialogo->lbl_classe_c1, dialogo->lbl_classe_c2};
  for (auto* rotulo : rotulos) EXPECT_EQ(rotulo->Font().Color(), vcl::clGray) << rotulo->Name();
  EXPECT_FALSE(dialogo->im_mi1->Visible());
  EXPECT_TRUE(dialogo->im_mi2->Visible());

  dialogo->PageControl1->SetActivePage(dialogo->ts_verificacao);
  ASSERT_TRUE(vcl::UserClick(*dialogo->cbx_atrito));
  for (auto* rotulo : rotulos) EXPECT_EQ(rotulo->Font().Color(), vcl::clBlack) << rotulo->Name();
  for (auto* botao : {dialogo->rb_a, dialogo->rb_b, dialogo->rb_c}) EXPECT_TRUE(botao->Enabled());
  EXPECT_TRUE(dialogo->im_mi1->Visible());
  EXPECT_FALSE(dialogo->im_mi2->Visible());

  ASSERT_TRUE(vcl::UserClick(*dialogo->cbx_atrito));
  for (auto* botao : {dialogo->rb_a, dialogo->rb_b, dialogo->rb_c}) EXPECT_FALSE(botao->Enabled());
  EXPECT_EQ(dialogo->lbl_classe_b->Font().Color(), vcl::clGray);
}

// A description label selects its class only while the friction checks are on.
TEST_F(DialogsConfig, ClickingAClassDescriptionSelectsItsClass) {
  struct Caso {
    bool atrito;
    const char* rotulo;
    const char* botao;  // checked afterwards
    const char* coeficiente;
  };
  const Caso casos[] = {
      {false, "lbl_classe_b", "rb_a", "0.33"}, {true, "lbl_classe_b", "rb_b", "0.5"},
      {true, "lbl_classe_c2", "rb_c", "0.35"}, {true, "lbl_classe_c1", "rb_c", "0.35"},
      {false, "lbl_classe_c1", "rb_a", "0.33"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.rotulo) + (c.atrito ? " with friction" : " without friction"));
    zuz.ila = c.atrito;
    zuz.ca = 0.33f;
    auto dialogo = Abrir();
    dialogo->PageControl1->SetActivePage(dialogo->ts_verificacao);
    services.QueueModal("Tfconfig", [&](vcl::TForm&) {
      ASSERT_TRUE(vcl::UserClick(*dialogo->Find<vcl::TLabel>(c.rotulo)));
      EXPECT_TRUE(dialogo->Find<vcl::TRadioButton>(c.botao)->Checked());
      EXPECT_EQ(dialogo->Label16->Caption(), c.coeficiente);
      dialogo->bit_ok->Click();
    });
    dialogo->ShowModal();
    EXPECT_EQ(zuz.ca, std::stof(c.coeficiente));
  }
  // Class A is picked again through its second label.
  zuz.ila = true;
  zuz.ca = 0.5f;
  auto dialogo = Abrir();
  dialogo->PageControl1->SetActivePage(dialogo->ts_verificacao);
  services.QueueModal("Tfconfig", [&](vcl::TForm&) {
    ASSERT_TRUE(vcl::UserClick(*dialogo->lbl_classe_a2));
    EXPECT_TRUE(dialogo->rb_a->Checked());
    EXPECT_EQ(dialogo->Label16->Caption(), "0.33");
    dialogo->bit_ok->Click();
  });
  dialogo->ShowModal();
}

TEST_F(DialogsConfig, TheCopeClearancesApplyToBeamOnBeamCleats) {
  struct Caso {
    int tipo;
    bool vigaEmViga;
    bool habilitadas;
  };
  const Caso casos[] = {{51, false, true}, {51, true, true}, {3, true, true},   {3, false, false},
                        {50, false, false}, {50, true, false}, {7, true, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(FolgasHabilitadas(c.tipo, c.vigaEmViga), c.habilitadas) << c.tipo << " " << c.vigaEmViga;
}

// An enabled clearance of 0 (or no number) keeps the dialog open on "Verificação" with nothing
// stored; a disabled one is not looked at.
TEST_F(DialogsConfig, AZeroClearanceKeepsTheDialogOpen) {
  struct Caso {
    bool habilitadas;
    const char* rv;
    const char* rh;
    const char* foco;  // empty: the dialog closes with OK
  };
  const Caso casos[] = {
      {true, "0", "20", "ed_rv"},      {true, "", "20", "ed_rv"},     {true, "1.2.3", "20", "ed_rv"},
      {true, "15", "0.0", "ed_rh"},    {true, "15", "1e50", "ed_rh"}, {true, "15", "25", ""},
      // Outside the clearance's meaning, as the settings file is read.
      {true, "-20", "20", "ed_rv"},    {true, "15", "1e38", "ed_rh"}, {true, "1001", "20", "ed_rv"},
      {false, "0", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.rv) + " / " + c.rh);
    zuz = EST_zuz{};
    auto dialogo = Abrir("flig51", c.habilitadas);
    services.QueueModal("Tfconfig", [&](vcl::TForm&) {
      dialogo->CheckBox2->SetChecked(!zuz.save_val);
      dialogo->ed_rv->SetText(c.rv);
      dialogo->ed_rh->SetText(c.rh);
      dialogo->bit_ok->Click();
      if (std::string(c.foco).empty()) return;
      EXPECT_FALSE(dialogo->ModalEnded());
      EXPECT_EQ(dialogo->PageControl1->ActivePage(), dialogo->ts_verificacao);
      ASSERT_NE(dialogo->ActiveControl(), nullptr);
      EXPECT_EQ(dialogo->ActiveControl()->Name(), c.foco);
      EXPECT_EQ(zuz.save_val, EST_zuz{}.save_val);  // nothing stored
      dialogo->bit_cancel->Click();
    });
    const auto resultado = dialogo->ShowModal();
    if (std::string(c.foco).empty()) {
      EXPECT_EQ(resultado, vcl::mrOk);
      EXPECT_EQ(zuz.save_val, !EST_zuz{}.save_val);
    } else {
      EXPECT_EQ(resultado, vcl::mrCancel);
    }
    EXPECT_TRUE(services.Log().empty());
  }
  // The clearances stored as numbers.
  zuz = EST_zuz{};
  auto dialogo = Abrir("flig51", true);
  services.QueueModal("Tfconfig", [&](vcl::TForm&) {
    dialogo->ed_rv->SetText("15.5");
    dialogo->ed_rh->SetText("25");
    dialogo->bit_ok->Click();
  });
  dialogo->ShowModal();
  EXPECT_EQ(zuz.rv, 15.5f);
  EXPECT_EQ(zuz.rh, 25.0f);
}

// An empty pass or fail text keeps the dialog open on "Relatório"; what "&Ok" stored before it
// stays in the record, also after "&Cancel".
TEST_F(DialogsConfig, AnEmptyPassTextKeepsTheDialogOpenWithTheOtherValuesStored) {
  for (const char* vazio : {"Edit2", "Edit3"}) {
    SCOPED_TRACE(vazio);
    zuz = EST_zuz{};
    auto dialogo = Abrir();
    services.QueueModal("Tfconfig", [&](vcl::TForm&) {
      dialogo->cbx_forc->UserSelect(1);
      dialogo->UpDown1->UserClick(vcl::btNext);
      dialogo->ed_obr->SetText("Galpão");
      dialogo->Find<vcl::TEdit>(vazio)->Clear();
      dialogo->bit_ok->Click();
      EXPECT_FALSE(dialogo->ModalEnded());
      EXPECT_EQ(dialogo->PageControl1->ActivePage(), dialogo->ts_relatorio);
      ASSERT_NE(dialogo->ActiveControl(), nullptr);
      EXPECT_EQ(dialogo->ActiveControl()->Name(), vazio);
      dialogo->bit_cancel->Click();
    });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
    EXPECT_EQ(zuz.forca, 1);
    EXPECT_EQ(zuz.casas, 4);
    EXPECT_EQ(zuz.obr, "Galpão");
    EXPECT_EQ(std::string(vazio) == "Edit2" ? zuz.MSG_OK : zuz.MSG_ERRADO, "");
  }
}

TEST_F(DialogsConfig, OkStoresEveryControlInTheRecord) {
  auto dialogo = Abrir("flig3", true);
  services.QueueModal("Tfconfig", [&](vcl::TForm&) {
    dialogo->cbx_forc->UserSelect(2);
    dialogo->cbx_comp->UserSelect(0);
    vcl::UserClick(*dialogo->cbx_res);
    vcl::UserClick(*dialogo->CheckBox1);
    vcl::UserClick(*dialogo->CheckBox2);
    vcl::UserClick(*dialogo->cbx_ac);
    vcl::UserClick(*dialogo->cbx_at);
    vcl::UserClick(*dialogo->CB_atualizacoes);
    dialogo->PageControl1->UserSelectPage(1);
    vcl::UserClick(*dialogo->cbx_atrito);
    vcl::UserClick(*dialogo->rb_b);
    dialogo->ed_rv->Clear();
    vcl::TypeKeys(*dialogo->ed_rv, "3x0");
    dialogo->PageControl1->UserSelectPage(2);
    for (int i = 0; i < 5; ++i) dialogo->UpDown1->UserClick(vcl::btPrev);
    dialogo->Edit2->SetText("Sim");
    dialogo->Edit3->SetText("Não");
    dialogo->ed_tra->SetText("Trabalho 1");
    dialogo->ed_cli->SetText("Cliente 1");
    dialogo->ed_obr->SetText("Obra 1");
    dialogo->ed_res->SetText("Eng. 1");
    dialogo->PageControl1->UserSelectPage(3);
    dialogo->Edit4->Clear();
    vcl::TypeKeys(*dialogo->Edit4, "1,75");
    dialogo->Edit5->SetText("2.5");
    dialogo->bit_ok->Click();
  });
  ASSERT_EQ(dialogo->ShowModal(), vcl::mrOk);
  const EST_zuz padrao;
  EXPECT_EQ(zuz.forca, 2);
  EXPECT_EQ(zuz.comprimento, 0);
  EXPECT_EQ(zuz.view_res, !padrao.view_res);
  EXPECT_EQ(zuz.view_rel, !padrao.view_rel);
  EXPECT_EQ(zuz.save_val, !padrao.save_val);
  EXPECT_EQ(zuz.auto_completar, !padrao.auto_completar);
  EXPECT_EQ(zuz.auto_teste, !padrao.auto_teste);
  EXPECT_EQ(zuz.atualizacaoAutomatica, !padrao.atualizacaoAutomatica);
  EXPECT_EQ(zuz.ila, !padrao.ila);
  EXPECT_EQ(zuz.ca, 0.5f);
  EXPECT_EQ(zuz.rv, 30.0f);
  EXPECT_EQ(zuz.rh, padrao.rh);
  EXPECT_EQ(zuz.casas, 1);
  EXPECT_EQ(zuz.MSG_OK, "Sim");
  EXPECT_EQ(zuz.MSG_ERRADO, "Não");
  EXPECT_EQ(zuz.tra, "Trabalho 1");
  EXPECT_EQ(zuz.cli, "Cliente 1");
  EXPECT_EQ(zuz.obr, "Obra 1");
  EXPECT_EQ(zuz.res, "Eng. 1");
  EXPECT_EQ(zuz.distCentroFuroChapa, 1.75f);  // a typed decimal comma is the decimal point
  EXPECT_EQ(zuz.distEntreFuros, 2.5f);
}

TEST_F(DialogsConfig, TheDecimalsRunFromOneToFive) {
  struct Caso {
    int casas;
    int cliquesAcima;
    int esperado;
  };
  const Caso casos[] = {{3, 0, 3}, {3, 5, 5}, {1, 0, 1}, {5, -9, 1}, {0, 0, 1}, {9, 0, 5}};
  for (const Caso& c : casos) {
    zuz = EST_zuz{};
    zuz.casas = c.casas;
    auto dialogo = Abrir();
    services.QueueModal("Tfconfig", [&](vcl::TForm&) {
      for (int i = 0; i < std::abs(c.cliquesAcima); ++i)
        dialogo->UpDown1->UserClick(c.cliquesAcima > 0 ? vcl::btNext : vcl::btPrev);
      EXPECT_EQ(dialogo->Edit1->Text(), std::to_string(c.esperado));
      dialogo->bit_ok->Click();
    });
    dialogo->ShowModal();
    EXPECT_EQ(zuz.casas, c.esperado) << c.casas << " " << c.cliquesAcima;
  }
}

// A hole distance that is no number keeps the dialog open on "Furação" before anything is stored.
// A hole distance that is no number, or none a plate can have (not above zero, or beyond the
// largest edge distance or spacing of NBR 8800:2008, 6.3.5 and 6.3.6, for the smallest bolt).
TEST_F(DialogsConfig, AHoleDistanceThatIsNoNumberKeepsTheDialogOpen) {
  const std::pair<const char*, const char*> casos[] = {{"Edit4", "1.5.2"}, {"Edit5", "1.5.2"}, {"Edit4", "1e38"},
                                                       {"Edit4", "0"},     {"Edit5", "-3"},    {"Edit5", "24"}};
  for (const auto& [entrada, texto] : casos) {
    SCOPED_TRACE(std::string(entrada) + " " + texto);
    zuz = EST_zuz{};
    auto dialogo = Abrir();
    services.QueueModal("Tfconfig", [&](vcl::TForm&) {
      dialogo->cbx_forc->UserSelect(1);
      dialogo->Find<vcl::TEdit>(entrada)->SetText(texto);
      dialogo->bit_ok->Click();
      EXPECT_FALSE(dialogo->ModalEnded());
      EXPECT_EQ(dialogo->PageControl1->ActivePage(), dialogo->ts_furacao);
      ASSERT_NE(dialogo->ActiveControl(), nullptr);
      EXPECT_EQ(dialogo->ActiveControl()->Name(), entrada);
      dialogo->bit_cancel->Click();
    });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
    EXPECT_EQ(zuz.forca, EST_zuz{}.forca);
  }
}

TEST_F(DialogsConfig, EscapeReleasedCancels) {
  auto dialogo = Abrir();
  services.QueueModal("Tfconfig", [&](vcl::TForm&) {
    dialogo->cbx_forc->UserSelect(1);
    ASSERT_TRUE(vcl::PressKey(*dialogo->cbx_forc, vcl::VK_ESCAPE));
  });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
  EXPECT_EQ(zuz.forca, EST_zuz{}.forca);
}

TEST_F(DialogsConfig, TheGlobalPointerNamesTheDialogWhileItLives) {
  EXPECT_EQ(fconfig, nullptr);
  {
    auto dialogo = Abrir();
    EXPECT_EQ(fconfig, dialogo.get());
  }
  EXPECT_EQ(fconfig, nullptr);
}

}  // namespace
}  // namespace pelvarn
