// The composite-beam form and its embedded connector form, built through the library's export as
// the composite connection form builds them, filled from the two records and driven by their
// control names inside their modal run.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kalvora/Conector.h"
#include "kalvora/Kalvora.h"
#include "kalvora/Viga.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::kalvora {
namespace {

namespace fs = std::filesystem;

void EscreverArquivo(const fs::path& arquivo, const std::string& texto) {
  fs::create_directories(arquivo.parent_path());
  std::ofstream(arquivo, std::ios::binary) << texto;
}

std::string LerArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

// A beam record that every input of the form accepts, with modular ratios that agree with its
// fck and K.
EST_kalvora VigaValida() {
  EST_kalvora v{};
  v.m_vao = 8.0f;
  v.m_d1 = 2.5f;
  v.m_d2 = 1.0f;
  v.m_bef = 2.0f;
  v.m_k = 3.0f;
  v.m_tc = 120.0f;
  v.m_fck = 25.0f;
  const RelacoesModulares r = RelacoesModularesDe(v.m_fck, v.m_k);
  v.m_neta = r.curtaDuracao;
  v.m_rmt = r.longaDuracao;
  v.m_intermediaria = true;
  v.m_completa = true;
  v.m_perpendicular = true;
  v.escorada = true;
  v.arm_diametro = 12.5f;
  v.arm_num = 6.0f;
  v.m_laje = kLajeMacica;
  return v;
}

EST_conector ConectorValido() {
  EST_conector c{};
  c.c_d = 75.0f;
  c.c_b = 40.0f;
  c.c_t = 4.75f;
  c.c_Lcs = 50.0f;
  c.c_fu = 415.0f;
  c.c_tipo = kConectorUFormado;
  GravarRotulo(c, "[ 75x40x4.75 Lcs=50");
  return c;
}

class FormulariosKalvora : public ::testing::Test {
 protected:
  FormulariosKalvora() {
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "kalvora" / info->name() / "bin";
    fs::remove_all(pasta);
    EscreverArquivo(pasta / "Listas" / "perfil_0.txt", "75 40 4.75\r\n100 50 3\r\n");
    EscreverArquivo(pasta / "Listas" / "perfil_28.txt", "");
    EscreverArquivo(pasta / "Listas" / "Perfil_20.txt", "ULAM 76.2 6.11\r\nULAM 101.6 7.95\r\n");
    EscreverArquivo(pasta / "Listas" / "ULAM.lst", "76.2 35.8 6.9 4.32\r\n101.6 40.1 7.5 4.67\r\n");
    sys::SetProgramDirOverride(pasta);
    vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
    vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");

    formulario = static_cast<Tfkalvora*>(NEW_KV(&dono));
    _fkalvora = formulario;
    formulario->Hide();
    formulario->viga = &viga;
    formulario->conector = &conector;
  }
  ~FormulariosKalvora() override {
    _fkalvora = nullptr;
    sys::SetProgramDirOverride({});
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
  }
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // Exibir, then the modal run with the script acting on the two forms.
  vcl::TModalResult Mostrar(const std::function<void(Tfkalvora&, Tfcon&)>& script) {
    formulario->Exibir();
    servicos.QueueModal("Tfkalvora", [&script](vcl::TForm& form) {
      auto& f = dynamic_cast<Tfkalvora&>(form);
      script(f, *f.Conector());
      if (f.ModalResult() == vcl::mrNone) f.bit_cancel->Click();
    });
    return formulario->ShowModal();
  }

  vcl::ScriptedServices servicos;
  fs::path pasta;
  vcl::TForm dono{nullptr};
  EST_kalvora viga = VigaValida();
  EST_conector conector = ConectorValido();
  Tfkalvora* formulario = nullptr;
};

TEST_F(FormulariosKalvora, ExportaOsDoisFormularios) {
  EXPECT_EQ(formulario->Owner(), &dono);
  ASSERT_NE(_fcon, nullptr);
  EXPECT_EQ(_fcon, formulario->Conector());
  EXPECT_EQ(_fcon->Owner(), formulario);
  EXPECT_EQ(formulario->Caption(), "Pelvarn:: Viga Mista");
  // Exibir embeds the connector form in the panel, filling it, without its own buttons.
  servicos.SetWorkArea(vcl::TRect{0, 0, 1920, 1080});
  formulario->Exibir();
  Tfcon& c = *formulario->Conector();
  EXPECT_EQ(c.Parent(), formulario->pconec);
  EXPECT_EQ(c.Left(), 0);
  EXPECT_EQ(c.Top(), 0);
  EXPECT_EQ(c.Width(), formulario->pconec->ClientWidth());
  EXPECT_TRUE(c.Visible());
  EXPECT_FALSE(c.Button1->Visible());
  EXPECT_FALSE(c.Button2->Visible());
  EXPECT_EQ(formulario->ClientWidth(), 815);
  EXPECT_EQ(formulario->ClientHeight(), 668);
}

TEST_F(FormulariosKalvora, RelacoesModularesSeguemFckEK) {
  viga.m_fck = 0.0f;
  viga.m_k = 0.0f;
  Mostrar([](Tfkalvora& f, Tfcon&) {
    f.Edit16->SetText("25");
    f.Edit3->SetText("3");
    EXPECT_EQ(f.Label20->Caption(), "8.613  Ações de curta duração");
    EXPECT_EQ(f.Label21->Caption(), "25.84  Ações de longa duração");
  });
  // Written as they change, kept after Cancel; the other fields are not.
  EXPECT_FLOAT_EQ(viga.m_neta, 8.613445f);
  EXPECT_FLOAT_EQ(viga.m_rmt, 25.84034f);
  EXPECT_EQ(viga.m_fck, 0.0f);
}

TEST_F(FormulariosKalvora, LarguraEfetivaAoDigitar) {
  Mostrar([](Tfkalvora& f, Tfcon&) {
    // The form opens with the computed width, not the stored one.
    EXPECT_EQ(f.Edit5->Text(), "2");
    f.Edit2->SetText("1.5");
    vcl::TypeKeys(*f.Edit1, "");
    vcl::Word tecla = '8';
    f.Edit1->DispatchKeyUp(tecla, {});
    EXPECT_EQ(f.Edit5->Text(), "1.5");
    f.rb_extr->SetChecked(true);
    EXPECT_TRUE(f.Edit4->Enabled());
    f.Edit2->SetText("2");
    f.Edit4->SetText("0.5");
    f.Edit1->DispatchKeyUp(tecla, {});
    EXPECT_EQ(f.Edit5->Text(), "1.5");
  });
}

TEST_F(FormulariosKalvora, OkGravaOsDoisRegistros) {
  conector = EST_conector{};
  conector.c_tipo = kConectorNenhum;
  const vcl::TModalResult resultado = Mostrar([](Tfkalvora& f, Tfcon& c) {
    // A new connector opens as a cold-formed U, the first list line highlighted and its dimensions
    // the selected ones; a single click on another line selects that one.
    EXPECT_TRUE(c.rb1->Checked());
    EXPECT_EQ(c.lb_per->ItemIndex(), 0);
    EXPECT_EQ(c.lb_per->Items()[0], "75    40    4.75  ");
    EXPECT_EQ(c.Edit1->Text() + " " + c.Edit2->Text() + " " + c.Edit3->Text(), "75 40 4.75");
    ASSERT_GT(c.lb_per->Items().Count(), 1);
    c.lb_per->UserSelect(1);
    const std::string segunda = c.lb_per->Items()[1];
    EXPECT_EQ(segunda.substr(0, segunda.find(' ')), c.Edit1->Text());
    c.lb_per->UserSelect(0);
    c.Edit7->SetText("50");
    c.Edit6->SetText("415");
    EXPECT_EQ(c.Lperfil->Caption(), "[ 75x40x4.75 Lcs=50");
    f.rb_parc->SetChecked(true);
    f.Edit14->SetText("0.8");
    f.cbx_parafusada->SetChecked(true);
    f.bit_ok->Click();
  });
  EXPECT_EQ(resultado, vcl::mrOk);
  EXPECT_EQ(LerRotulo(conector), "[ 75x40x4.75 Lcs=50");
  EXPECT_EQ(conector.c_tipo, kConectorUFormado);
  EXPECT_FLOAT_EQ(conector.c_area, 6.91125f);
  EXPECT_FLOAT_EQ(conector.c_fu, 415.0f);
  EXPECT_FALSE(viga.m_completa);
  EXPECT_FLOAT_EQ(viga.m_porcen, 0.8f);
  EXPECT_TRUE(viga.arm_fys);
  EXPECT_FLOAT_EQ(viga.m_bef, 2.0f);
  // A solid slab stores the disabled deck width as it stands.
  EXPECT_EQ(viga.m_bf, 0.0f);
}

TEST_F(FormulariosKalvora, RecusaNaoGravaNenhumRegistro) {
  struct Caso {
    const char* nome;
    std::function<vcl::TEdit*(Tfkalvora&, Tfcon&)> entrada;
    const char* texto;
  };
  const Caso casos[] = {
      {"vão vazio", [](Tfkalvora& f, Tfcon&) { return f.Edit1; }, ""},
      {"fck negativo", [](Tfkalvora& f, Tfcon&) { return f.Edit16; }, "-25"},
      {"letra no diâmetro", [](Tfkalvora& f, Tfcon&) { return f.Edit49; }, "a"},
      {"fu do conector nulo", [](Tfkalvora&, Tfcon& c) { return c.Edit6; }, "0"},
      {"espessura negativa", [](Tfkalvora&, Tfcon& c) { return c.Edit3; }, "-4.75"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    viga = VigaValida();
    conector = ConectorValido();
    const EST_kalvora vigaAntes = viga;
    const EST_conector conectorAntes = conector;
    Mostrar([&caso](Tfkalvora& f, Tfcon& c) {
      // Touch every input before the refused one, so that a write-as-you-go would show.
      f.Edit2->SetText("3");
      c.Edit7->SetText("60");
      vcl::TEdit* recusada = caso.entrada(f, c);
      recusada->SetText(caso.texto);
      f.bit_ok->Click();
      EXPECT_EQ(f.ModalResult(), vcl::mrNone);
      EXPECT_EQ(f.ActiveControl(), recusada);
    });
    if (std::string(caso.nome) == "fck negativo") {
      // Only the modular ratios follow fck as it is typed.
      viga.m_neta = vigaAntes.m_neta;
      viga.m_rmt = vigaAntes.m_rmt;
    }
    EXPECT_EQ(std::memcmp(&viga, &vigaAntes, sizeof viga), 0);
    EXPECT_EQ(std::memcmp(&conector, &conectorAntes, sizeof conector), 0);
  }
}

TEST_F(FormulariosKalvora, StudBoltAbreComSeusCampos) {
  conector = EST_conector{};
  conector.c_tipo = kConectorStudBolt;
  conector.c_H = 100.0f;
  conector.c_D = 19.0f;
  conector.c_cpn = 2;
  conector.c_nl = 3;
  conector.c_fu = 415.0f;
  GravarRotulo(conector, "STB 100x19");
  Mostrar([](Tfkalvora&, Tfcon& c) {
    EXPECT_TRUE(c.rb3->Checked());
    EXPECT_EQ(c.Edit1->Text(), "100");
    EXPECT_EQ(c.Edit2->Text(), "19");
    for (vcl::TEdit* e : {c.Edit3, c.Edit8, c.Edit7}) {
      EXPECT_EQ(e->Text(), "0");
      EXPECT_FALSE(e->Enabled());
    }
    EXPECT_TRUE(c.UpDown2->Enabled());
    EXPECT_TRUE(c.UpDown1->Enabled());
    EXPECT_EQ(c.Edit5->Text(), "2");
    EXPECT_EQ(c.Edit4->Text(), "3");
    EXPECT_EQ(c.Lperfil->Caption(), "STB 100x19");
    // "Adicionar" keeps the stud in its list file and picks it.
    c.BitBtn1->Click();
    EXPECT_EQ(c.lb_per->ItemIndex(), c.lb_per->Items().Count() - 1);
    EXPECT_EQ(c.Edit1->Text(), "100");
    // A right click on the picture goes back one kind.
    c.Image1MouseUp(c.Image1, vcl::TMouseButton::mbRight, {}, 0, 0);
    EXPECT_TRUE(c.rb2->Checked());
  });
  EXPECT_EQ(LerArquivo(pasta / "Listas" / "perfil_28.txt"), "100   19    \r\n");
}

TEST_F(FormulariosKalvora, ULaminadoDaListaDeDimensoes) {
  Mostrar([](Tfkalvora&, Tfcon& c) {
    c.rb2->SetChecked(true);
    EXPECT_EQ(c.Label9->Caption(), " ULAM");
    EXPECT_FALSE(c.BitBtn1->Enabled());
    EXPECT_TRUE(c.Edit1->ReadOnly());
    EXPECT_FALSE(c.Edit7->ReadOnly());
    // The highlighted first line's d, tf, tw are the selected ones; a single click selects another.
    EXPECT_EQ(c.lb_per->ItemIndex(), 0);
    EXPECT_EQ(c.Edit1->Text() + " " + c.Edit8->Text() + " " + c.Edit2->Text() + " " + c.Edit3->Text(),
              "76.2 35.8 6.9 4.32");
    c.lb_per->UserSelect(1);
    EXPECT_EQ(c.Edit1->Text(), "101.6");
    EXPECT_EQ(c.Edit8->Text(), "40.1");
    EXPECT_EQ(c.Edit2->Text(), "7.5");
    EXPECT_EQ(c.Edit3->Text(), "4.67");
    c.Edit7->SetText("50");
    EXPECT_EQ(c.Lperfil->Caption(), "ULAM  101.6 7.95  Lcs=50");
    // Leaving the kind saves the catalogue shown under vis_ulam.lst, never over its source.
    c.rb3->SetChecked(true);
    // Without a selected line "Remover" removes nothing.
    c.lb_per->Items().Add("100   19    ");
    c.lb_per->SetItemIndex(-1);
    c.BitBtn2->Click();
    EXPECT_EQ(c.lb_per->Items().Count(), 1);
  });
  EXPECT_EQ(LerArquivo(pasta / "Listas" / "vis_ulam.lst"), "ULAM  76.2  6.11  \r\nULAM  101.6 7.95  \r\n");
  EXPECT_EQ(LerArquivo(pasta / "Listas" / "Perfil_20.txt"), "ULAM 76.2 6.11\r\nULAM 101.6 7.95\r\n");
  // The cold-formed list the form opened with was saved as it was shown.
  EXPECT_EQ(LerArquivo(pasta / "Listas" / "perfil_0.txt"), "75    40    4.75  \r\n100   50    3     \r\n");
}

TEST_F(FormulariosKalvora, PerfisDaFormaMetalica) {
  viga.m_laje = kLajeSteelDeck;
  viga.m_hf = 75.0005f;
  viga.m_bf = 119.0f;
  Mostrar([](Tfkalvora& f, Tfcon&) {
    EXPECT_TRUE(f.Image5->Visible());
    EXPECT_FALSE(f.Image4->Visible());
    EXPECT_TRUE(f.mf75->Visible());
    EXPECT_FALSE(f.mf50->Visible());
    f.pd59Click(f.pd59);
    EXPECT_TRUE(f.pd59->Visible());
    EXPECT_EQ(f.Edit6->Text(), "59");
    EXPECT_EQ(f.Edit15->Text(), "58");
    f.pd59Click(f.pd59);
    EXPECT_TRUE(f.mf50->Visible());
    // Three clicks go round once.
    for (int i = 0; i < 3; ++i) f.pd59Click(f.pd59);
    EXPECT_TRUE(f.mf50->Visible());
    EXPECT_FALSE(f.mf75->Visible());
    EXPECT_FALSE(f.pd59->Visible());
    EXPECT_EQ(f.Edit6->Text(), "50");
    EXPECT_EQ(f.Edit15->Text(), "130");
  });
}

// The kind the connector form edits is the kind it shows checked, also on a record whose
// designation names another kind than its c_tipo (the button follows the designation) and when
// the form was shown before: OK writes the kind that was checked.
TEST_F(FormulariosKalvora, ConectorGravadoNoTipoMostrado) {
  struct Caso {
    const char* nome;
    std::int32_t tipo;
    const char* rotulo;
    std::int32_t tipoGravado;
  };
  const Caso casos[] = {
      {"stud designado num registro de U laminado", kConectorULaminado, "STB 100x19", kConectorStudBolt},
      {"U formado designado num registro de stud", kConectorStudBolt, "[ 75x40x4.75 Lcs=50", kConectorUFormado},
      {"designação sem tipo num registro de stud", kConectorStudBolt, "Conector", kConectorUFormado},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    conector = ConectorValido();
    conector.c_H = 100.0f;
    conector.c_D = 19.0f;
    conector.c_tipo = caso.tipo;
    GravarRotulo(conector, caso.rotulo);
    // Twice: the second showing starts with the first one's button checked.
    for (int vez = 0; vez < 2; ++vez) {
      EXPECT_EQ(Mostrar([&caso](Tfkalvora& f, Tfcon& c) {
                  EXPECT_EQ(c.tipo, caso.tipoGravado);
                  EXPECT_EQ(c.rb3->Checked(), caso.tipoGravado == kConectorStudBolt);
                  EXPECT_EQ(c.rb1->Checked(), caso.tipoGravado == kConectorUFormado);
                  // A designation that names no kind shows no dimensions: the person types Lcs.
                  if (caso.tipoGravado == kConectorUFormado) c.Edit7->SetText("50");
                  f.bit_ok->Click();
                }),
                vcl::mrOk);
      EXPECT_EQ(conector.c_tipo, caso.tipoGravado);
    }
  }
}

// What the record keeps shows in the inputs the options disable, greyed, as the window showed it
// when the project was saved; the rows a connector kind does not use show 0, as that kind's
// record shows them when opened again.
TEST_F(FormulariosKalvora, EntradasDesabilitadasMostramORegistro) {
  viga.m_completa = true;
  viga.m_porcen = 0.7f;
  viga.m_laje = kLajeMacica;
  viga.m_hf = 75.0f;
  viga.m_bf = 119.0f;
  Mostrar([](Tfkalvora& f, Tfcon& c) {
    EXPECT_EQ(f.Edit14->Text(), ".7");
    EXPECT_FALSE(f.Edit14->Enabled());
    EXPECT_EQ(f.Edit6->Text(), "75");
    EXPECT_EQ(f.Edit15->Text(), "119");
    f.rb_parc->SetChecked(true);
    EXPECT_TRUE(f.Edit14->Enabled());
    EXPECT_EQ(f.Edit14->Text(), ".7");
    // A cold-formed U with its Lcs, switched to a stud.
    EXPECT_EQ(c.Edit7->Text(), "50");
    c.rb3->SetChecked(true);
    for (vcl::TEdit* e : {c.Edit3, c.Edit8, c.Edit7}) {
      EXPECT_EQ(e->Text(), "0") << e->Name();
      EXPECT_FALSE(e->Enabled()) << e->Name();
    }
  });
}

}  // namespace
}  // namespace pelvarn::kalvora
