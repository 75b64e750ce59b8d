// The T-stub beam-column form Tlvpt (type 12) as the program runs it: its project keys, the chain
// of completions after the T-bolt diameter is typed, and the spacing questions of its validation.

#include <gtest/gtest.h>

#include <string>

#include "connections/beam_column/F_lvpt.h"
#include "tests/connections/beam_column/Ambiente.h"

namespace pelvarn::beam_column {
namespace {

class LvptFormulario : public test::Ambiente {
 protected:
  Tlvpt& Abrir(const std::string& projeto) {
    formulario_.reset();
    formulario_ = Ambiente::Abrir(Tlvpt::kTipoLigacao, test::Projeto(projeto));
    return dynamic_cast<Tlvpt&>(*formulario_);
  }

  FormularioLigacao formulario_;
};

// The main menu opens each type of the family in its own form, numbered by its type.
TEST_F(LvptFormulario, CadaTipoAbreSeuFormulario) {
  const std::pair<int, std::string> casos[] = {{12, "Tlvpt"}, {13, "Tlvps"}};
  for (const auto& [tipo, classe] : casos) {
    formulario_.reset();
    formulario_ = Ambiente::Abrir(tipo);
    ASSERT_TRUE(formulario_) << tipo;
    EXPECT_EQ(formulario_->ClassName(), classe);
    EXPECT_EQ(formulario_->Valores().Inteiro(ValoresEntrada::kTipoLigacao), tipo);
    EXPECT_EQ(formulario_->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), tipo);
  }
}

// A new form: the distance from the T flange to the first web hole starts at 15 mm.
TEST_F(LvptFormulario, FormularioNovo) {
  formulario_ = Ambiente::Abrir(Tlvpt::kTipoLigacao);
  EXPECT_EQ(formulario_->Entrada(63)->Text(), "15");
}

TEST_F(LvptFormulario, ChavesDoProjeto) {
  Tlvpt& f = Abrir("lvpt_6_parafusos_rosca.kxn");
  EXPECT_EQ(f.cbx_pT->ItemIndex(), 1);
  EXPECT_EQ(f.ParafusosPerfilT(), 6);
  EXPECT_EQ(f.Label56->Caption(), "ASTM A325");
  EXPECT_EQ(f.Label118->Caption(), "W 310 x 97");
  EXPECT_EQ(f.Label125->Caption(), "L 102 x 102 x 9.5");
  EXPECT_TRUE(f.cbx_rosca->Checked());
  for (int linha = 0; linha < 4; ++linha) {
    const char* elementos[] = {"Viga", "Pilar", "Perfil T", "Cantoneira"};
    EXPECT_EQ(f.sg_aco->Cells(0, linha), elementos[linha]);
  }
}

// Typing the T-bolt diameter runs its rules and, through each input it writes, that input's own
// rules: the final distances are those of the new diameter (k = 1.5).
TEST_F(LvptFormulario, DiametroDoParafusoDoTCompletaAsDistancias) {
  struct Caso {
    int itemPT;
    std::string g;
  };
  for (const Caso& caso : {Caso{0, "108.8"}, Caso{1, "54.4"}}) {
    SCOPED_TRACE(caso.itemPT);
    Tlvpt& f = Abrir("lvpt_4_parafusos.kxn");
    f.cbx_pT->SetItemIndex(caso.itemPT);
    f.Entrada(44)->SetText("24");
    EXPECT_EQ(f.Entrada(55)->Text(), "36");      // e4
    EXPECT_EQ(f.Entrada(32)->Text(), "36");      // e3
    EXPECT_EQ(f.Entrada(63)->Text(), "64.2");    // A = 1.5·24 + 18.2 + 10
    EXPECT_EQ(f.Entrada(29)->Text(), caso.g);    // g = (209 − 64.2 − 36) [/2 with 6 bolts]
    EXPECT_EQ(f.Entrada(51)->Text(), "109");     // gT = 181 − 3·24
    EXPECT_EQ(f.Entrada(26)->Text(), "80.89");   // Y = 3·24 + 8.89
    EXPECT_EQ(f.Entrada(52)->Text(), "152.89");  // Lt = 2·36 + 80.89
  }
}

// gT and Y lie between the T-profile bolts: they are held to 3·d2, here 72 mm, not to three
// angle-bolt diameters (48 mm).
TEST_F(LvptFormulario, EspacamentosDoTComODiametroDoParafusoDoT) {
  struct Caso {
    int entrada;
    std::string valor, pergunta;
  };
  const Caso casos[] = {
      {51, "60", "O valor de gT deve ser maior que 3 vezes"},
      {26, "60", "O valor de Y deve ser maior que 3 vezes"},
      {51, "100", ""},
      {30, "24", ""},    // e1 = 1.5·d1 exactly passes
      {64, "18.2", ""},  // e5 = tf of the T profile passes
      {64, "18", "A distância entre a viga e o pilar deve ser maior ou igual"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.entrada);
    Tlvpt& f = Abrir("lvpt_4_parafusos.kxn");
    f.Entrada(10)->SetText("16");
    f.Entrada(44)->SetText("24");
    f.Entrada(caso.entrada)->SetText(caso.valor);
    if (caso.pergunta.empty()) {
      EXPECT_EQ(Verificar(f), kVerificacaoConcluida);
    } else {
      servicos.QueueAnswer(vcl::mrNo, caso.pergunta);
      EXPECT_EQ(Verificar(f), kVerificacaoRecusada);
    }
  }
}

}  // namespace
}  // namespace pelvarn::beam_column
