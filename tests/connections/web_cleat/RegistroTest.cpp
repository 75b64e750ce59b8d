// The main menu opens the forms of the family by their connection type numbers.

#include "connections/web_cleat/Registro.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/connections/web_cleat/AmbienteFormulario.h"

namespace pelvarn::web_cleat {
namespace {

using WebCleatRegistro = teste::AmbienteFormulario;

TEST_F(WebCleatRegistro, EachTypeNumberBuildsItsForm) {
  const std::map<int, std::string> esperados = {{3, "Tflig3"}, {50, "Tflig5"}, {51, "Tflig5vv"}};
  ASSERT_EQ(FormulariosTalaAlma().size(), esperados.size());
  for (const FormularioLigacao& registro : FormulariosTalaAlma()) {
    SCOPED_TRACE(registro.classe);
    ASSERT_TRUE(esperados.count(registro.tipoLigacao));
    EXPECT_EQ(registro.classe, esperados.at(registro.tipoLigacao));
    const std::unique_ptr<Tfpai> f = CriarFormularioTalaAlma(registro.tipoLigacao, &menu);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ClassName(), registro.classe);
    EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), registro.tipoLigacao);
    EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), registro.tipoLigacao);
    EXPECT_TRUE(f->Carregado());
    // A form just opened is not modified: "Voltar" closes it without the save question and leaves
    // no pending file for the menu.
    EXPECT_FALSE(f->Modificado());
    f->bit_sairClick(nullptr);
    EXPECT_TRUE(servicos.Log().empty());
    EXPECT_TRUE(f->ArquivoPendente().empty());
  }
  EXPECT_EQ(CriarFormularioTalaAlma(7, &menu), nullptr);
}

// A project of another type handed to a form closes it and leaves the project for the menu, which
// opens it in the form of its type.
TEST_F(WebCleatRegistro, AProjectOfAnotherTypeIsHandedToTheMenu) {
  const std::string projeto = Projeto("tflig5vv_recorte_inferior.kxn").string();
  menu.SetHint(projeto);
  const std::unique_ptr<Tfpai> f = CriarFormularioTalaAlma(3, &menu);
  menu.SetHint("");
  EXPECT_EQ(f->ArquivoPendente(), projeto);
  EXPECT_EQ(f->Run(), vcl::mrCancel);  // it closed while opening

  menu.SetHint(f->ArquivoPendente());
  const std::unique_ptr<Tfpai> g = CriarFormularioTalaAlma(51, &menu);
  menu.SetHint("");
  EXPECT_EQ(g->ArquivoAtual(), projeto);
  EXPECT_EQ(g->lbl_perfil1->Caption(), "W 310 x 28.3");
}

}  // namespace
}  // namespace pelvarn::web_cleat
