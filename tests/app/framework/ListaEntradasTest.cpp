// The input lists of a connection form: which controls are its numeric inputs and selection
// labels, how their values reach the value block, and the sign rules of ValidarEdits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/Controles.h"
#include "app/framework/ListaEntradas.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::testing {
namespace {

// A form of 400 x 300 client pixels with controls made by the test.
class FrameworkListaEntradas : public ::testing::Test {
 protected:
  FrameworkListaEntradas() {
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    formulario.SetClientWidth(400);
    formulario.SetClientHeight(300);
  }

  template <class T = vcl::TEdit>
  T* Novo(const std::string& nome, int left, int top, vcl::TWinControl* pai = nullptr) {
    auto* controle = new T(&formulario);
    controle->SetName(nome);
    controle->SetParent(pai != nullptr ? pai : &formulario);
    controle->SetBounds(left, top, 60, 21);
    return controle;
  }

  static std::vector<std::string> Nomes(const std::vector<vcl::TControl*>& lista) {
    std::vector<std::string> nomes;
    for (const vcl::TControl* c : lista) nomes.push_back(c->Name());
    return nomes;
  }

  vcl::ScriptedServices servicos;
  vcl::TForm formulario{nullptr};
};

TEST_F(FrameworkListaEntradas, NumeroDoEditLeNomesCurtosComEditENumero) {
  struct Caso {
    const char* nome;
    int numero;
  };
  const Caso casos[] = {
      {"Edit12", 12}, {"Edit1", 1},     {"Edit99", 99},    {"Edit", 0},     {"Edit123", 123},
      {"Edit1234", 0},  // eight characters
      {"Edt1", 0},    {"xEdit1", 0},    {"EditA", 0},      {"Edit1e", 0},   {"edit3", 0},
  };
  for (const Caso& caso : casos) {
    vcl::TEdit controle(nullptr);
    controle.SetName(caso.nome);
    EXPECT_EQ(NumeroDoEdit(&controle), caso.numero) << caso.nome;
  }
  EXPECT_EQ(NumeroDoEdit(nullptr), 0);
}

TEST_F(FrameworkListaEntradas, ColetarEditsEscondeEntradasForaDaAreaCliente) {
  vcl::TEdit* dentro = Novo("Edit1", 10, 10);
  vcl::TEdit* fora = Novo("Edit40", 401, 10);  // beyond the client width
  vcl::TEdit* abaixo = Novo("Edit41", 10, 301);
  vcl::TEdit* naBorda = Novo("Edit42", 400, 300);  // on the edge still counts as inside
  dentro->SetVisible(false);
  dentro->SetEnabled(false);

  std::vector<vcl::TControl*> lista;
  ColetarEdits(formulario, lista);

  EXPECT_EQ(Nomes(lista), (std::vector<std::string>{"Edit1", "Edit42"}));
  EXPECT_TRUE(dentro->Visible());
  EXPECT_TRUE(dentro->Enabled());
  for (vcl::TEdit* e : {fora, abaixo}) {
    EXPECT_FALSE(e->Visible()) << e->Name();
    EXPECT_FALSE(e->Enabled()) << e->Name();
  }
  EXPECT_TRUE(naBorda->Visible());
}

TEST_F(FrameworkListaEntradas, ColetarEditsTomaSomenteEditsComNumero) {
  Novo("Edit3", 10, 10);
  Novo("Edit", 10, 40);         // no number
  Novo("EditX", 10, 70);        // no number
  Novo("ed_Edit5", 10, 100);    // "Edit" inside, but no number after the fourth character
  Novo("Edit1234", 10, 130);    // a number, but too long a name for NumeroDoEdit
  Novo<vcl::TMemo>("Edit7", 10, 160);  // not exactly an edit
  auto* fora = Novo("Edit1234x", 500, 10);

  std::vector<vcl::TControl*> lista;
  ColetarEdits(formulario, lista);

  EXPECT_EQ(Nomes(lista), std::vector<std::string>{"Edit3"});
  EXPECT_TRUE(formulario.Find<vcl::TEdit>("Edit1234")->Visible());
  EXPECT_TRUE(fora->Visible());  // no number: not an input, left alone
}

TEST_F(FrameworkListaEntradas, ColetarEditsOrdenaPorTabOrderMantendoEmpatesNaOrdemDeCriacao) {
  auto* painelA = Novo<vcl::TPanel>("PainelA", 0, 0);
  painelA->SetBounds(0, 0, 200, 100);
  auto* painelB = Novo<vcl::TPanel>("PainelB", 0, 100);
  painelB->SetBounds(0, 100, 200, 100);
  Novo("Edit9", 10, 10, painelB);   // tab order 0 in B
  Novo("Edit8", 10, 10, painelA);   // tab order 0 in A
  Novo("Edit7", 10, 40, painelA);   // tab order 1 in A
  auto* primeiro = Novo("Edit6", 10, 40, painelB);
  primeiro->SetTabOrder(0);         // now 0 in B, Edit9 becomes 1

  std::vector<vcl::TControl*> lista;
  ColetarEdits(formulario, lista);

  // Edit6 and Edit8 share tab order 0 and keep their creation order; so do Edit9 and Edit7.
  EXPECT_EQ(Nomes(lista), (std::vector<std::string>{"Edit8", "Edit6", "Edit9", "Edit7"}));
}

TEST_F(FrameworkListaEntradas, ColetarRotulosUnidadeMostraOsDeDentroEEscondeOsDeFora) {
  auto* escondido = Novo<vcl::TLabel>("lbl_perfil1", 10, 10);
  escondido->SetTag(kTagRotuloUnidade);
  escondido->SetVisible(false);
  escondido->SetEnabled(false);
  auto* fora = Novo<vcl::TLabel>("Label36", 10, 301);
  fora->SetTag(kTagRotuloUnidade);
  auto* outro = Novo<vcl::TLabel>("Label1", 10, 40);
  auto* segundo = Novo<vcl::TLabel>("lbl_solda", 20, 20);
  segundo->SetTag(kTagRotuloUnidade);

  std::vector<vcl::TControl*> lista;
  ColetarRotulosUnidade(formulario, lista);

  EXPECT_EQ(Nomes(lista), (std::vector<std::string>{"lbl_perfil1", "lbl_solda"}));
  EXPECT_TRUE(escondido->Visible());
  EXPECT_TRUE(escondido->Enabled());
  EXPECT_FALSE(fora->Visible());
  EXPECT_FALSE(fora->Enabled());
  EXPECT_TRUE(outro->Visible());
}

TEST_F(FrameworkListaEntradas, LerEditsPreencheAsCelulasDasEntradasVisiveis) {
  vcl::TEdit* e1 = Novo("Edit1", 10, 10);
  vcl::TEdit* e2 = Novo("Edit2", 10, 40);
  vcl::TEdit* e3 = Novo("Edit3", 10, 70);
  e1->SetText("4.76");
  e2->SetText("abc");
  e3->SetText("7");
  std::vector<vcl::TControl*> lista{e1, e2, e3};
  ValoresEntrada valores;
  valores.DefinirReal(3, 99.0f);
  e3->SetVisible(false);

  LerEdits(lista, valores);

  EXPECT_EQ(valores.Real(1), 4.76f);
  EXPECT_EQ(valores.Real(2), 0.0f);
  EXPECT_EQ(valores.Real(3), 99.0f);  // invisible: left as it was
  EXPECT_EQ(valores.Inteiro(0), 0);

  e1->SetText("1.2.3");
  EXPECT_THROW(LerEdits(lista, valores), text::ConvertError);
}

TEST_F(FrameworkListaEntradas, ValidarEditsSegueARegraDeSinalDoTag) {
  struct Caso {
    int tag;
    const char* texto;
    bool valido;
  };
  const Caso casos[] = {
      {1, "0", false},   {1, "0.001", true}, {1, "-2", false}, {1, "abc", false},  // letters count as 0
      {0, "0", true},    {0, "-0.5", false}, {0, "abc", true}, {0, "", false},
      {-1, "-5", true},  {-1, "0", true},    {-1, "", false},
  };
  vcl::TEdit* vizinho = Novo("Edit1", 10, 10);
  vizinho->SetText("1");
  vcl::TEdit* entrada = Novo("Edit2", 10, 40);
  for (const Caso& caso : casos) {
    entrada->SetTag(caso.tag);
    entrada->SetText(caso.texto);
    vizinho->SetFocus();
    const bool valido = ValidarEdits({vizinho, entrada});
    EXPECT_EQ(valido, caso.valido) << "Tag " << caso.tag << " '" << caso.texto << "'";
    EXPECT_EQ(formulario.ActiveControl(), caso.valido ? static_cast<vcl::TWinControl*>(vizinho) : entrada)
        << "Tag " << caso.tag << " '" << caso.texto << "'";
  }
}

TEST_F(FrameworkListaEntradas, ValidarEditsPassaPorEntradasDesabilitadasOuInvisiveis) {
  vcl::TEdit* desabilitada = Novo("Edit1", 10, 10);
  desabilitada->SetEnabled(false);
  vcl::TEdit* invisivel = Novo("Edit2", 10, 40);
  invisivel->SetVisible(false);
  vcl::TEdit* boa = Novo("Edit3", 10, 70);
  boa->SetText("3");

  EXPECT_TRUE(ValidarEdits({desabilitada, invisivel, boa}));
  EXPECT_FALSE(ValidarEdits({}));
}

// A text that is no number is named in Portuguese by the input's label, and the focus goes to it
// when the user can type there; an input the user cannot type into (read-only, disabled, inside a
// disabled panel) never gets the focus: a message names it.
TEST_F(FrameworkListaEntradas, ValidarEditsNomeiaOQueNaoPodeFocar) {
  struct Caso {
    const char* caso;
    const char* texto;
    bool somenteLeitura;
    bool habilitada;
    bool painelHabilitado;
    const char* mensagem;  // empty: none
    bool focada;
  };
  const Caso casos[] = {
      {"no number", "45-50", false, true, true, "\"45-50\" não é um número válido para \"bf\".", true},
      {"no number, disabled", "45-50", false, false, true, "\"45-50\" não é um número válido para \"bf\".", false},
      {"no number, locked", "1.2.3", true, true, true, "\"1.2.3\" não é um número válido para \"bf\".", false},
      {"empty", "", false, true, true, "", true},
      {"empty, locked", "", true, true, true,
       "O valor de \"bf\" não é válido. Use o botão abaixo desta caixa de texto para editar seu valor.", false},
      {"zero, locked", "0", true, true, true,
       "O valor de \"bf\" não é válido. Use o botão abaixo desta caixa de texto para editar seu valor.", false},
      {"empty, in a disabled panel", "", false, true, false, "O valor de \"bf\" não é válido.", false},
  };
  vcl::TEdit* vizinho = Novo("Edit1", 10, 10);
  vizinho->SetText("1");
  auto* painel = Novo<vcl::TPanel>("Panel1", 0, 100);
  painel->SetBounds(0, 100, 300, 50);
  auto* rotulo = Novo<vcl::TLabel>("lbl_bf", 10, 14, painel);
  rotulo->SetCaption("b&f");
  vcl::TEdit* entrada = Novo("Edit2", 60, 10, painel);
  entrada->SetTag(1);
  for (const Caso& caso : casos) {
    entrada->SetReadOnly(caso.somenteLeitura);
    entrada->SetEnabled(caso.habilitada);
    painel->SetEnabled(caso.painelHabilitado);
    entrada->SetText(caso.texto);
    vizinho->SetFocus();
    servicos.ClearLog();
    EXPECT_FALSE(ValidarEdits({vizinho, entrada})) << caso.caso;
    const std::vector<std::string> esperadas =
        *caso.mensagem ? std::vector<std::string>{caso.mensagem} : std::vector<std::string>{};
    EXPECT_EQ(servicos.LogTexts(), esperadas) << caso.caso;
    EXPECT_EQ(formulario.ActiveControl(), caso.focada ? static_cast<vcl::TWinControl*>(entrada) : vizinho) << caso.caso;
  }
}

TEST_F(FrameworkListaEntradas, RotuloDaEntradaEhORotuloMaisProximoAEsquerdaNaLinha) {
  vcl::TEdit* entrada = Novo("Edit5", 200, 50);
  EXPECT_EQ(RotuloDaEntrada(*entrada), "Edit5") << "no label, no hint";
  entrada->SetHint("Tensão de ruptura da solda");
  EXPECT_EQ(RotuloDaEntrada(*entrada), "Tensão de ruptura da solda") << "no label";
  auto rotulo = [&](const char* nome, int left, int top, const char* texto) {
    auto* r = Novo<vcl::TLabel>(nome, left, top);
    r->SetCaption(texto);
    return r;
  };
  rotulo("lbl_acima", 150, 20, "acima");
  rotulo("lbl_unidade", 265, 54, "mm");
  EXPECT_EQ(RotuloDaEntrada(*entrada), "Tensão de ruptura da solda") << "labels of other rows and to the right";
  rotulo("lbl_longe", 10, 54, "Nsd");
  rotulo("lbl_unidade_vizinha", 120, 54, "kN");
  auto* simbolo = rotulo("lbl_fw", 150, 54, "fw");
  EXPECT_EQ(RotuloDaEntrada(*entrada), "fw");
  // The placeholder a symbol shows before there is one (no profile chosen) names nothing: the
  // hint does, and no other label of the row; an accented symbol still names the input.
  for (const auto& [legenda, nome] : {std::pair{"--", "Tensão de ruptura da solda"}, std::pair{"φ", "φ"}}) {
    simbolo->SetCaption(legenda);
    EXPECT_EQ(RotuloDaEntrada(*entrada), nome) << legenda;
  }
}

}  // namespace
}  // namespace pelvarn::testing
