// The family's table of forms, by which the main menu opens them.

#include <gtest/gtest.h>

#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"
#include "connections/end_plate/Registro.h"
#include "tests/connections/end_plate/FormularioTeste.h"

namespace pelvarn::end_plate {
namespace {

class EndPlateRegistro : public test::FormularioTeste {};

TEST_F(EndPlateRegistro, CadaTipoAbreSeuFormulario) {
  struct Caso {
    int tipo;
    std::string classe;
  };
  const Caso casos[] = {{6, "Tfvprig"}, {7, "Tflig7"}, {10, "Tlfce"}};
  ASSERT_EQ(FormulariosChapaTopo().size(), std::size(casos));
  for (const Caso& caso : casos) {
    std::unique_ptr<Tfpai> f = AbrirTipo(caso.tipo);
    ASSERT_TRUE(f) << caso.tipo;
    EXPECT_EQ(f->ClassName(), caso.classe);
    EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), caso.tipo);
    EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), caso.tipo);
  }
  EXPECT_EQ(CriarFormularioChapaTopo(3, &menu), nullptr);
  EXPECT_EQ(CriarFormularioChapaTopo(8, &menu), nullptr);
}

// A project of another connection type is handed back to the menu: the form closes at once and
// names it as its pending file (the defaults the form filled in at its opening are not kept).
TEST_F(EndPlateRegistro, ProjetoDeOutroTipoVoltaAoMenu) {
  const std::filesystem::path projeto = Projeto("vprig_alavanca_rosca.kxn");
  servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
  auto f = Abrir<Tflig7>(projeto);
  EXPECT_EQ(f->ArquivoPendente(), projeto.string());
  EXPECT_EQ(f->Run(), vcl::mrCancel);
  auto certo = AbrirTipo(6, f->ArquivoPendente());
  EXPECT_EQ(certo->ArquivoAtual(), projeto.string());
}

}  // namespace
}  // namespace pelvarn::end_plate
