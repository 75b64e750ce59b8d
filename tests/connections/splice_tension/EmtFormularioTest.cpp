// The tension splice form (type 36) as the program runs it: the variant of the profile with its
// layouts and enabled distances, the project keys, and whole verifications against golden dumps
// of the report and the summary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "connections/splice_tension/F_emt.h"
#include "platform/ini/IniFile.h"
#include "tests/support/EstadoFormulario.h"
#include "tests/support/FormularioFamilia.h"
#include "tests/support/ProcessoLote.h"

namespace pelvarn::splice_tension {
namespace {

std::unique_ptr<Tfpai> CriarEmt(int tipo, vcl::TComponent* dono) {
  if (tipo != Tfemt::kTipoLigacao) return nullptr;
  return std::make_unique<Tfemt>(dono);
}

class EmtFormulario : public teste::FormularioFamilia {
 protected:
  EmtFormulario() : FormularioFamilia("splice_tension", &CriarEmt) {}
  std::unique_ptr<Tfpai> Abrir(const std::string& projeto = {}) {
    return AbrirTipo(Tfemt::kTipoLigacao, projeto.empty() ? std::filesystem::path() : Projeto(projeto));
  }
  static Tfemt& Form(Tfpai& f) { return dynamic_cast<Tfemt&>(f); }
};

// A "W" without the extended plate is variant 15 ("4", "6", "8", "10"); checking the extended
// plate gives variant 14 with the same item index; the layout enables its distances.
TEST_F(EmtFormulario, VarianteDoPerfil) {
  std::unique_ptr<Tfpai> f = Abrir("emt_w_4_parafusos.kxn");
  Tfemt& e = Form(*f);
  EXPECT_EQ(e.Variante, 15);
  EXPECT_TRUE(e.PerfilI);
  ASSERT_EQ(e.cbx_np->Items().Count(), 4);
  EXPECT_EQ(e.cbx_np->Items().Strings(3), "10");
  EXPECT_TRUE(e.cb_extendida->Enabled());
  EXPECT_FALSE(f->Entrada(51)->Enabled());  // g: only with 8 or 10 bolts
  e.cbx_np->SetItemIndex(3);
  e.cbx_npChange(nullptr);
  EXPECT_EQ(e.NumeroParafusos(), 10);
  EXPECT_TRUE(f->Entrada(51)->Enabled());
  e.cb_extendida->SetChecked(true);
  EXPECT_EQ(e.Variante, 14);
  EXPECT_EQ(e.cbx_np->Items().Strings(3), "8");
  EXPECT_FALSE(e.cbx_recorte->Enabled());
}

// A cancelled profile choice (no library bound here: the choice ends as cancelled) leaves the
// profile, its area and every input, option and caption as they were.
TEST_F(EmtFormulario, PerfilCanceladoNaoMudaNada) {
  std::unique_ptr<Tfpai> f = Abrir("emt_w_4_parafusos.kxn");
  Tfemt& e = Form(*f);
  const float Ag = e.Ag;
  const auto antes = teste::EstadoDoFormulario(e);
  e.SelecionarPerfil(0);
  EXPECT_EQ(teste::DiferencasDeEstado(antes, teste::EstadoDoFormulario(e)), "");
  EXPECT_EQ(e.Ag, Ag);
}

TEST_F(EmtFormulario, ChavesDoProjeto) {
  std::unique_ptr<Tfpai> f = Abrir("emt_tubo_4_parafusos.kxn");
  Tfemt& e = Form(*f);
  EXPECT_EQ(e.Variante, 13);
  EXPECT_FLOAT_EQ(e.Ag, 37.4f);
  const std::filesystem::path salvo = pasta.parent_path() / "salvo.kxn";
  {
    ini::TIniFile arquivo(salvo.string());
    e.SalvarDados(arquivo);
    arquivo.UpdateFile();
  }
  ini::TIniFile lido(salvo.string());
  EXPECT_EQ(lido.ReadString("KXN36", "perfil", ""), "TUBO 168.3 x 7.9");
  EXPECT_EQ(lido.ReadInteger("KXN36", "n", -1), 0);
  EXPECT_FALSE(lido.ReadBool("KXN36", "cb_extendida", true));
}

// "Utilizar nervuras" as saved is what a project reopens with, in the form and in a new process
// (bin/pelvarn-batch): the box splice saved without ribs, its rib inputs still typed, is verified
// without them; saved with them, with them. The hidden cope box, which the other connections use,
// is disabled: its key never decides the ribs.
TEST_F(EmtFormulario, NervurasComoSalvas) {
  for (const bool nervuras : {false, true}) {
    SCOPED_TRACE(nervuras ? "com nervuras" : "sem nervuras");
    const std::filesystem::path salvo = pasta.parent_path() / (nervuras ? "com_nervuras.kxn" : "sem_nervuras.kxn");
    {
      std::unique_ptr<Tfpai> f = Abrir("emt_box_nervuras.kxn");
      Tfemt& e = Form(*f);
      ASSERT_TRUE(e.cbx_recorte->Checked());
      EXPECT_FALSE(e.cbx_recortei->Enabled());
      e.cbx_recorte->SetChecked(nervuras);
      e.cbx_recorteClick(nullptr);
      e.DefinirArquivoAtual(salvo.string());
      ASSERT_TRUE(e.Salvar());
    }
    EXPECT_EQ(ini::TIniFile(salvo.string()).ReadBool("KXN36_CONFIGURACOES", "cbx_recorte", !nervuras), nervuras);
    std::unique_ptr<Tfpai> g = AbrirTipo(Tfemt::kTipoLigacao, salvo);
    EXPECT_EQ(Form(*g).cbx_recorte->Checked(), nervuras);
    EXPECT_EQ(g->Entrada(15)->Enabled(), nervuras) << "the rib height follows the box";

    const std::filesystem::path saida = pasta.parent_path() / (nervuras ? "lote_com" : "lote_sem");
    std::filesystem::create_directories(saida);
    const teste::Processo p = teste::ExecutarPrograma(
        PELVARN_BATCH_EXE, saida,
        {salvo.string(), "--report-text", (saida / "relatorio.txt").string(), "--summary-text",
         (saida / "resumo.txt").string()});
    ASSERT_NE(p.codigo, 2) << p.saida << p.erros;
    const std::string resumo = teste::LerArquivo(saida / "resumo.txt");
    const std::string relatorio = teste::LerArquivo(saida / "relatorio.txt");
    EXPECT_EQ(resumo.find("Nervura") != std::string::npos, nervuras) << resumo;
    EXPECT_EQ(relatorio.find("Nervuras") != std::string::npos, nervuras);
  }
}

struct CasoOuro {
  std::string nome;
  std::string projeto;
};

// The W case by hand: yielding 49.4·3450/1.10 = 154900 kgf against rupture 49.4·4500/1.35 = 164700:
// NtRd = 1549 kN ≥ NSd = 300 kN (ratio 0.194).
const CasoOuro kCasos[] = {
    {"emt_w_4_parafusos", "emt_w_4_parafusos.kxn"},
    {"emt_tubo_4_parafusos", "emt_tubo_4_parafusos.kxn"},
    {"emt_w_estendida_8_parafusos", "emt_w_estendida_8_parafusos.kxn"},
    {"emt_box_nervuras", "emt_box_nervuras.kxn"},
};

class EmtOuro : public EmtFormulario, public ::testing::WithParamInterface<CasoOuro> {};

TEST_P(EmtOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  std::unique_ptr<Tfpai> f = Abrir(caso.projeto);
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  CompararComOuro(caso.nome + ".relatorio.txt", LinhasRelatorio(*f));
  CompararComOuro(caso.nome + ".resumo.txt", LinhasResumo(*f));
}

INSTANTIATE_TEST_SUITE_P(Emt, EmtOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::splice_tension
