// The variant chooser in-process: its options placed one below the other in their group boxes,
// and the form's height fitted to them when shown, per connection type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host3d/U_tiposligacao.h"
#include "host3d/Ua.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::host3d {
namespace {

class Host3dTiposLigacao : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::SetFormResourceFolders({std::filesystem::path(PELVARN_PROGRAM_DIR) / "CV_Pelvarn3D" / "forms"});
    vcl::SetPictureFolder(std::filesystem::path(PELVARN_PROGRAM_DIR) / "imagens");
  }
  void TearDown() override {
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
  }
  vcl::ScriptedServices services_;
};

// Options 17 high with 5 between them, from 24 below the box's top; each box ends 10 below its
// last option; the buttons go below the boxes.
TEST_F(Host3dTiposLigacao, FormFitsItsOptionsWhenShown) {
  struct Caso {
    int tipo;
    std::vector<std::pair<std::string, int>> opcoes;  // text, group (0: GroupBox3)
    std::vector<int> topos;                            // of the options, in order
    int alturaCliente;
    int topoBotoes;
  };
  const Caso casos[] = {
      // 16 + (68 + 17 + 10) + 15 = 126, then 25 + 10 for the buttons.
      {11, {{"Montante", 0}, {"Diagonal 1", 0}, {"Diagonal 2", 0}}, {24, 46, 68}, 161, 126},
      // 16 + 73 + 73 + 30 = 192.
      {3,
       {{"Viga chegando em pilar", 1}, {"Viga chegando em viga", 1}, {"Viga chegando na alma do pilar", 2},
        {"Viga chegando na mesa do pilar", 2}},
       {24, 46, 24, 46},
       227,
       192},
      {13, {{"Duas vigas (uma em cada lado do pilar)", 0}}, {24}, 117, 82},
  };
  for (const Caso& c : casos) {
    Tftiposligacao escolha(nullptr);
    escolha.TipoLigacao = c.tipo;
    std::vector<vcl::TControl*> criadas;
    for (const auto& [texto, grupo] : c.opcoes) {
      if (grupo > 0) escolha.AdicionarOpcaoGrupo(texto, grupo);
      else escolha.AdicionarOpcao(texto, false);
      vcl::TGroupBox* caixa = grupo == 1 ? escolha.GroupBox1 : grupo == 2 ? escolha.GroupBox2 : escolha.GroupBox3;
      criadas.push_back(caixa->Controls(caixa->ControlCount() - 1));
    }
    for (std::size_t i = 0; i < criadas.size(); ++i) {
      EXPECT_EQ(criadas[i]->Top(), c.topos[i]) << c.tipo << " option " << i;
      EXPECT_EQ(criadas[i]->Tag(), static_cast<int>(i) + 1) << c.tipo;
    }
    escolha.FormShow(&escolha);
    EXPECT_EQ(escolha.ClientHeight(), c.alturaCliente) << c.tipo;
    EXPECT_EQ(escolha.B_ok->Top(), c.topoBotoes) << c.tipo;
    EXPECT_EQ(escolha.B_cancel->Top(), c.topoBotoes) << c.tipo;
  }
}

// The menu's tiles: each picture shows its preview's sketch without the preview's title band (the
// title the 120 x 100 tile shrank to a few pixels), and beneath it the caption label names the type,
// shown, wrapped and in the tile; a click on the caption chooses the type as one on the picture.
TEST_F(Host3dTiposLigacao, MenuTilesShowTheSketchAndTheCaptionBeneath) {
  constexpr int kFaixaDoTitulo = 56;  // title and rule of the 480 x 450 previews
  TForm1 menu(nullptr);
  int blocos = 0;
  for (int i = 0; i < menu.ComponentCount(); ++i) {
    auto* figura = dynamic_cast<vcl::TImage*>(menu.Components(i));
    if (figura == nullptr || figura->Tag() <= 0 || !figura->Parent()->Visible()) continue;
    SCOPED_TRACE(figura->Name());
    ++blocos;
    ASSERT_FALSE(figura->Picture().Empty());
    EXPECT_EQ(figura->PictureArea(),
              (vcl::TRect{0, kFaixaDoTitulo, figura->Picture().Width(), figura->Picture().Height()}));
    const vcl::TWinControl& painel = *figura->Parent();
    vcl::TLabel* legenda = nullptr;
    for (int k = 0; k < painel.ControlCount(); ++k)
      if (auto* l = dynamic_cast<vcl::TLabel*>(painel.Controls(k))) legenda = l;
    ASSERT_NE(legenda, nullptr);
    EXPECT_TRUE(legenda->Visible());
    EXPECT_TRUE(legenda->WordWrap());
    EXPECT_EQ(legenda->Caption(), figura->Hint());
    EXPECT_EQ(legenda->Tag(), figura->Tag());
    EXPECT_GE(legenda->Top(), figura->Top() + figura->Height());
    EXPECT_LE(legenda->Top() + legenda->Height(), painel.Height());
  }
  EXPECT_EQ(blocos, 13) << "the served types";
  // A caption of a type without variants chooses it and closes the menu.
  auto* base = menu.Find<vcl::TLabel>("L_bflex");
  ASSERT_NE(base, nullptr);
  vcl::UserClick(*base);
  EXPECT_EQ(menu.TipoEscolhido(), 21);
}

// The single web cleat: before any click the code is 3, the first option of each group checked,
// and no click handler ran while the options were added.
TEST_F(Host3dTiposLigacao, SingleWebCleatStartsOnTheColumnWeb) {
  Tftiposligacao escolha(nullptr);
  escolha.TipoLigacao = 3;
  escolha.AdicionarOpcaoGrupo("Viga chegando em pilar", 1);
  escolha.AdicionarOpcaoGrupo("Viga chegando em viga", 1);
  escolha.AdicionarOpcaoGrupo("Viga chegando na alma do pilar", 2);
  escolha.AdicionarOpcaoGrupo("Viga chegando na mesa do pilar", 2);
  EXPECT_EQ(escolha.LerVariante(), 3);
  EXPECT_FALSE(escolha.GroupBox3->Visible());
  EXPECT_TRUE(dynamic_cast<vcl::TRadioButton*>(escolha.GroupBox1->Controls(0))->Checked());
  EXPECT_TRUE(dynamic_cast<vcl::TRadioButton*>(escolha.GroupBox2->Controls(0))->Checked());
  EXPECT_FALSE(dynamic_cast<vcl::TRadioButton*>(escolha.GroupBox2->Controls(1))->Checked());
}

}  // namespace
}  // namespace pelvarn::host3d
