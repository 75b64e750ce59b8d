// The welded beam-column form Tlvps (type 13) as the program runs it: its options, the completion
// of the stiffener sizes, the question on the minimum design force and the stiffener flag word
// that the verification leaves for the detailing drawing.

#include <gtest/gtest.h>

#include <string>

#include "connections/beam_column/F_lvps.h"
#include "tests/connections/beam_column/Ambiente.h"

namespace pelvarn::beam_column {
namespace {

class LvpsFormulario : public test::Ambiente {
 protected:
  Tlvps& Abrir(const std::string& projeto = {}) {
    formulario_.reset();
    formulario_ = Ambiente::Abrir(Tlvps::kTipoLigacao, projeto.empty() ? std::filesystem::path() : test::Projeto(projeto));
    return dynamic_cast<Tlvps&>(*formulario_);
  }

 private:
  FormularioLigacao formulario_;
};

bool TemLinhaAco(const Tlvps& f, const std::string& elemento) {
  for (int linha = 0; linha < f.sg_aco->RowCount(); ++linha) {
    if (f.sg_aco->Cells(0, linha) == elemento) return true;
  }
  return false;
}

TEST_F(LvpsFormulario, OpcoesHabilitamSuasEntradas) {
  Tlvps& f = Abrir("lvps_1viga_tracao.kxn");
  EXPECT_FALSE(f.cbx_recortei->Enabled());
  struct Caso {
    bool viga2, enrijecedores;
  };
  for (const Caso caso : {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
    SCOPED_TRACE(std::to_string(caso.viga2) + std::to_string(caso.enrijecedores));
    f.cbx_recorte->SetChecked(caso.viga2);
    f.CB_ENR->SetChecked(caso.enrijecedores);
    for (int n : {7, 8, 9, 16, 17, 18, 19, 23, 24, 68}) EXPECT_EQ(f.Entrada(n)->Enabled(), caso.viga2) << n;
    for (int n : {63, 65, 66, 67, 25}) EXPECT_EQ(f.Entrada(n)->Enabled(), caso.enrijecedores) << n;
    EXPECT_EQ(f.BitBtn5->Enabled(), caso.viga2);
    EXPECT_EQ(f.im_s2->Visible(), caso.viga2);
    EXPECT_EQ(f.im_enr->Visible(), caso.enrijecedores);
    EXPECT_EQ(TemLinhaAco(f, "Viga2"), caso.viga2);
    EXPECT_EQ(TemLinhaAco(f, "Enrijecedor"), caso.enrijecedores);
    EXPECT_TRUE(TemLinhaAco(f, "Viga1") && TemLinhaAco(f, "Pilar"));
  }
}

// Ticking the stiffeners completes their width from the column, (bf − tw)/2, and their thickness
// from the thinner beam flange; typing them afterwards changes nothing else.
TEST_F(LvpsFormulario, EnrijecedoresCompletamLarguraEEspessura) {
  Tlvps& f = Abrir("lvps_2vigas_sem_enrijecedores.kxn");
  f.Entrada(13)->SetText("200");
  f.Entrada(15)->SetText("8");
  f.CB_ENR->SetChecked(true);
  EXPECT_EQ(f.Entrada(67)->Text(), "96");
  EXPECT_EQ(f.Entrada(63)->Text(), "9.14");
  f.Entrada(63)->SetText("12");
  f.Entrada(67)->SetText("80");
  EXPECT_EQ(f.Entrada(13)->Text(), "200");
  EXPECT_EQ(f.Entrada(48)->Text(), "9.78");
}

// The copes: a blank one becomes 15 mm at the next option change, a typed 0 stays.
TEST_F(LvpsFormulario, RecorteEmBrancoVolta15) {
  Tlvps& f = Abrir("lvps_1viga_enrijecedores_compressao.kxn");
  f.Entrada(64)->SetText("");
  f.Entrada(65)->SetText("0");
  f.cbx_recorte->SetChecked(true);
  EXPECT_EQ(f.Entrada(64)->Text(), "15");
  EXPECT_EQ(f.Entrada(65)->Text(), "0");
}

// Small forces of beam 1 are questioned once; those of an absent beam 2 never.
TEST_F(LvpsFormulario, SolicitacaoMinimaPerguntadaUmaVez) {
  Tlvps& f = Abrir("lvps_1viga_tracao.kxn");
  f.Entrada(50)->SetText("30");
  f.Entrada(51)->SetText("20");
  f.Entrada(7)->SetText("1");
  servicos.QueueAnswer(vcl::mrYes, "45 KN");
  EXPECT_EQ(Verificar(f), kVerificacaoConcluida);

  servicos.QueueAnswer(vcl::mrNo, "45 KN");
  EXPECT_EQ(Verificar(f), kVerificacaoRecusada);
}

// The verification leaves the stiffener flag word in cell 1 and Edit1: 6 with stiffeners, even
// when they are not needed, 0 without.
TEST_F(LvpsFormulario, PalavraDosEnrijecedoresFicaNaCelula1) {
  Tlvps& f = Abrir("lvps_1viga_tracao.kxn");
  ASSERT_EQ(Verificar(f), kVerificacaoConcluida);
  EXPECT_EQ(f.Valores().Real(1), 0.0f);
  EXPECT_EQ(f.Entrada(1)->Text(), "0");
  f.CB_ENR->SetChecked(true);
  f.Entrada(66)->SetText("8");
  f.Entrada(25)->SetText("6");
  ASSERT_EQ(Verificar(f), kVerificacaoConcluida);
  EXPECT_EQ(f.Valores().Real(1), 6.0f);
  EXPECT_EQ(f.Entrada(1)->Text(), "6");
}

}  // namespace
}  // namespace pelvarn::beam_column
