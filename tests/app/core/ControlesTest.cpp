// Helpers on the controls of a connection form: inputs, colours, combo boxes, profile dimensions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/Controles.h"
#include "app/core/PerfisControles.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Exceptions.h"

namespace pelvarn {
namespace {

// A container with inputs named Edit1.. in creation order; the container owns them.
class AppCoreControles : public ::testing::Test {
 protected:
  vcl::TEdit* NovoEdit(const std::string& nome, int tabOrder = -1) {
    auto* e = new vcl::TEdit(&painel_);
    e->SetName(nome);
    e->SetParent(&painel_);
    if (tabOrder >= 0) e->SetTabOrder(tabOrder);
    return e;
  }

  vcl::TWinControl painel_{nullptr};
};

std::vector<std::string> Nomes(const std::vector<vcl::TControl*>& lista) {
  std::vector<std::string> nomes;
  for (const auto* c : lista) nomes.push_back(c->Name());
  return nomes;
}

TEST_F(AppCoreControles, TabOrderSortIsStable) {
  auto* a = NovoEdit("Edit1");
  auto* b = NovoEdit("Edit2");
  auto* c = NovoEdit("Edit3");
  auto* d = NovoEdit("Edit4");
  c->SetTabOrder(0);
  a->SetTabOrder(3);
  // Tab orders now: c 0, b 1, d 2, a 3.
  std::vector<vcl::TControl*> lista = {a, b, c, d};
  OrdenarPorTabOrder(lista);
  EXPECT_EQ(Nomes(lista), (std::vector<std::string>{"Edit3", "Edit2", "Edit4", "Edit1"}));

  // Controls without a tab place (-1, absolute 1) keep their order beside tab order 1.
  auto* semPai = new vcl::TEdit(&painel_);
  semPai->SetName("Edit5");
  auto* rotulo = new vcl::TLabel(&painel_);
  rotulo->SetName("Label1");
  std::vector<vcl::TControl*> outra = {semPai, a, b, rotulo, c};
  OrdenarPorTabOrder(outra);
  EXPECT_EQ(Nomes(outra), (std::vector<std::string>{"Edit3", "Edit5", "Edit2", "Label1", "Edit1"}));
}

TEST_F(AppCoreControles, RestoresColourOnlyOfListedInputs) {
  auto* a = NovoEdit("Edit1");
  auto* b = NovoEdit("Edit2");
  a->SetColor(vcl::clRed);
  b->SetColor(vcl::clRed);
  const std::vector<vcl::TControl*> lista = {a};
  RestaurarCorEntrada(lista, a);
  RestaurarCorEntrada(lista, b);
  EXPECT_EQ(a->Color(), vcl::clWindow);
  EXPECT_EQ(b->Color(), vcl::clRed);
}

TEST_F(AppCoreControles, ReadsInputValues) {
  auto* e = NovoEdit("Edit1");
  struct Caso {
    const char* texto;
    bool temValor;
    float valor;
  };
  const Caso casos[] = {{"4.76", true, 4.76f}, {"0", false, 0.0f}, {"", false, 0.0f},
                        {"12a", false, 0.0f},  {"-3", true, -3.0f}};
  for (const auto& c : casos) {
    e->SetText(c.texto);
    EXPECT_EQ(EditTemValor(e), c.temValor) << c.texto;
    EXPECT_EQ(ValorDoEdit(e), c.valor) << c.texto;
    float v = 99.0f;
    LerValorEdit(e, v);
    EXPECT_EQ(v, c.valor) << c.texto;
  }
  e->SetText("1.2.3");
  EXPECT_THROW(ValorDoEdit(e), text::ConvertError);
}

TEST_F(AppCoreControles, ComboIntegerSelectsFirstItemWhenNoneIsChosen) {
  vcl::TComboBox combo(nullptr);
  combo.Items().Add("16");
  combo.Items().Add("20");
  combo.Items().Add("M22");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(InteiroDoCombo(&combo), 16);
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.SetItemIndex(1);
  EXPECT_EQ(InteiroDoCombo(&combo), 20);
  combo.SetItemIndex(2);
  EXPECT_THROW(InteiroDoCombo(&combo), vcl::EConvertError);

  vcl::TComboBox textos(nullptr);
  for (const char* t : {" 7", "+8", "-9", "1.5", "", "+-1", "99999999999"}) textos.Items().Add(t);
  const struct {
    int indice;
    bool valido;
    int valor;
  } casos[] = {{0, true, 7}, {1, true, 8}, {2, true, -9}, {3, false, 0}, {4, false, 0}, {5, false, 0}, {6, false, 0}};
  for (const auto& c : casos) {
    textos.SetItemIndex(c.indice);
    if (c.valido) {
      EXPECT_EQ(InteiroDoCombo(&textos), c.valor) << c.indice;
    } else {
      EXPECT_THROW(InteiroDoCombo(&textos), vcl::EConvertError) << c.indice;
    }
  }

  vcl::TComboBox vazio(nullptr);
  EXPECT_THROW(InteiroDoCombo(&vazio), vcl::EConvertError);
}

TEST_F(AppCoreControles, EnablingColoursWhiteAndGrey) {
  auto* e = NovoEdit("Edit1");
  HabilitarEdit(e, false);
  EXPECT_FALSE(e->Enabled());
  EXPECT_EQ(e->Color(), kCorEntradaDesabilitada);
  HabilitarEdit(e, true);
  EXPECT_TRUE(e->Enabled());
  EXPECT_EQ(e->Color(), vcl::clWhite);
}

TEST_F(AppCoreControles, ExactClassOnly) {
  auto* e = NovoEdit("Edit1");
  vcl::TMemo memo(nullptr);
  EXPECT_TRUE(EhDaClasse(e, "TEdit"));
  EXPECT_TRUE(EhDaClasse(e, "tedit"));
  EXPECT_FALSE(EhDaClasse(e, "TCustomEdit"));
  EXPECT_FALSE(EhDaClasse(&memo, "TEdit"));
  EXPECT_FALSE(EhDaClasse(nullptr, "TEdit"));
}

TEST_F(AppCoreControles, ShowsProfileDimensions) {
  auto* e = NovoEdit("Edit10");
  struct Caso {
    float valor;
    const char* texto;
    bool habilitado;
  };
  const Caso casos[] = {
      {12.345f, "12.35", true}, {-1.0f, "0", true}, {-2.0f, "0", false},  // text unchanged
      {0.5f, ".5", true},       {0.0f, "0", true},  {-1.5f, "0", false},
  };
  for (const auto& c : casos) {
    MostrarValor(c.valor, e);
    EXPECT_EQ(e->Text(), c.texto) << c.valor;
    EXPECT_EQ(e->Enabled(), c.habilitado) << c.valor;
    EXPECT_EQ(e->Color(), c.habilitado ? vcl::clWhite : kCorEntradaDesabilitada) << c.valor;
  }
}

TEST_F(AppCoreControles, LocksDimensionInputsByShape) {
  vcl::TEdit* e[5] = {NovoEdit("Edit10"), NovoEdit("Edit11"), NovoEdit("Edit12"), NovoEdit("Edit13"),
                      NovoEdit("Edit49")};
  BloquearDimensoes(22, e[0], e[1], e[2], e[3], e[4]);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(e[i]->ReadOnly());
    EXPECT_EQ(e[i]->Enabled(), i == 0) << i;
  }
  BloquearDimensoes(28, e[0], e[1], e[2], e[3], e[4]);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(e[i]->Enabled()) << i;
  // Absent inputs are skipped.
  BloquearDimensoes(3, e[0], nullptr, e[2], nullptr, e[4]);
  EXPECT_TRUE(e[0]->Enabled());
  EXPECT_FALSE(e[2]->Enabled());
  EXPECT_FALSE(e[4]->Enabled());
  EXPECT_TRUE(e[1]->Enabled());
}

TEST_F(AppCoreControles, HintsFollowTheProfileLabel) {
  vcl::TEdit* e[5] = {NovoEdit("Edit10"), NovoEdit("Edit11"), NovoEdit("Edit12"), NovoEdit("Edit13"),
                      NovoEdit("Edit49")};
  vcl::TLabel rotulo(nullptr);
  rotulo.SetCaption("CART 100 x 50 x 3");
  DicasDimensoes(&rotulo, e[0], e[1], e[2], e[3], e[4]);
  EXPECT_EQ(e[1]->Hint(), "Largura da mesa superior");
  EXPECT_EQ(e[4]->Hint(), "");
  rotulo.SetCaption("Selecionar perfil");
  DicasDimensoes(&rotulo, e[0], e[1], e[2], e[3], e[4]);
  for (auto* x : e) EXPECT_EQ(x->Hint(), "");
  rotulo.SetCaption("[ 100 x 50");
  DicasDimensoes(&rotulo, e[0], nullptr, e[2], e[3], e[4]);
  EXPECT_EQ(e[0]->Hint(), "Altura");
  EXPECT_EQ(e[4]->Hint(), "Distância interna entre a composição dos perfis");
  DefinirDica(nullptr, "nada");  // no control: nothing happens
}

}  // namespace
}  // namespace pelvarn
