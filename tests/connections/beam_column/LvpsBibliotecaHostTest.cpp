// The welded beam-column form Tlvps in the host library next to the program's: the same form
// source, the host's own form resource, the differences read from the build variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/Construcao.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/ListaEntradas.h"
#include "app/report/Tfrtf.h"
#include "connections/beam_column/F_lvps.h"
#include "host3d/CV_Pelvarn3D.h"
#include "platform/richdoc/TextDump.h"
#include "platform/vcl/FormResource.h"
#include "tests/connections/beam_column/Ambiente.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/TextoDeArquivo.h"

namespace pelvarn::beam_column {
namespace {

namespace fs = std::filesystem;
using pelvarn::test::ConstrucaoEmTeste;

const fs::path kFonte = PELVARN_SOURCE_DIR;

// The host library searches its own form resources before the program's.
void PastasDaVariante(Construcao construcao) {
  std::vector<fs::path> pastas = {kFonte / "resources" / "forms", kFonte / "app" / "report" / "forms"};
  if (construcao == Construcao::BibliotecaHost) pastas.insert(pastas.begin(), kFonte / "host3d" / "forms");
  vcl::SetFormResourceFolders(pastas);
}

// The element rows the steel dialog shows.
std::vector<std::string> LinhasGrade(const vcl::TStringGrid& grade) {
  std::vector<std::string> linhas;
  for (int linha = 0; linha < grade.RowCount(); ++linha)
    if (!grade.Cells(0, linha).empty()) linhas.push_back(grade.Cells(0, linha));
  return linhas;
}

bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
  return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

class LvpsBibliotecaHost : public test::Ambiente {
 protected:
  Tlvps& Abrir(Construcao construcao, const std::string& projeto = {}) {
    PastasDaVariante(construcao);
    formulario_.reset();
    formulario_ = Ambiente::Abrir(Tlvps::kTipoLigacao, projeto.empty() ? fs::path() : test::Projeto(projeto));
    return dynamic_cast<Tlvps&>(*formulario_);
  }

 private:
  FormularioLigacao formulario_;
};

// The form each build makes: the host's resource hides the beam-2 box (the record decides),
// disables beam 1's profile button and makes MSd2 a positive input; the host supplies the angles
// and the six forces, which its LiberarEntradas leaves read-only; its profile library gets its
// own family numbers; beam 2's profile button stays off and the column's dimension symbols stay.
TEST_F(LvpsBibliotecaHost, FormularioDeCadaConstrucao) {
  struct Caso {
    Construcao construcao;
    bool caixaViga2Visivel;
    std::string legendaCaixaViga2;
    bool botaoViga1;
    bool tituloViga2;  // Label102 "Viga 2"
    int tagMSd2;
    bool forcasSomenteLeitura;
    bool botaoViga2;
    std::string simboloPilar;  // Label45 with a tube named for the column
    std::vector<int> familias;
    bool combinacoes;  // the "Combinações" button Button1, inside the form at left 547, top 277
  };
  const Caso casos[] = {
      // The program lets MSd2 be negative: its sign tells that the two moments oppose on the column
      // panel; the host's records carry magnitudes.
      {Construcao::Programa, true, "Viga2", true, false, -1, false, true, "", {38, 40, 41, 42, 43, 49}, false},
      {Construcao::BibliotecaHost, false, "", false, true, 100, true, false, "bf", {37, 39, 40, 41, 42, 48}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const ConstrucaoEmTeste variante(c.construcao);
    Tlvps& f = Abrir(c.construcao);
    ::EST_ligacao registro{};
    registro.tipo = Tlvps::kTipoLigacao;
    if (c.construcao == Construcao::BibliotecaHost) f.AnexarRegistroHost(&registro);
    f.LiberarEntradas();

    EXPECT_EQ(f.cbx_recorte->Visible(), c.caixaViga2Visivel);
    EXPECT_EQ(f.cbx_recorte->Caption(), c.legendaCaixaViga2);
    EXPECT_EQ(f.BitBtn7->Enabled(), c.botaoViga1);
    const auto* titulo = f.Find<vcl::TLabel>("Label102");
    EXPECT_EQ(titulo != nullptr && titulo->Caption() == "Viga 2", c.tituloViga2);
    EXPECT_EQ(f.Edit9->Tag(), c.tagMSd2);
    const auto* combinacoes = f.Find<vcl::TControl>("Button1");
    ASSERT_EQ(combinacoes != nullptr, c.combinacoes);
    if (combinacoes != nullptr) {
      EXPECT_EQ(combinacoes->Parent(), &f);
      EXPECT_EQ(combinacoes->Left(), 547);
      EXPECT_EQ(combinacoes->Top(), 277);
      EXPECT_EQ(combinacoes->Caption(), "Combinações");
    }
    for (const char* nome : {"Edit62", "Edit68", "Edit50", "Edit51", "Edit52", "Edit7", "Edit8", "Edit9"})
      EXPECT_EQ(f.Find<vcl::TEdit>(nome)->ReadOnly(), c.forcasSomenteLeitura) << nome;
    for (int n : {6, 20}) {
      EXPECT_TRUE(f.Entrada(n)->Enabled()) << n;
      EXPECT_FALSE(f.Entrada(n)->ReadOnly()) << n;
    }

    f.cbx_recorte->SetChecked(true);
    EXPECT_EQ(f.BitBtn5->Enabled(), c.botaoViga2);
    // A tube named for the column: the program shows its symbols, the host keeps the form's.
    f.lbl_perfil2->SetCaption("TUBO 219 x 6");
    f.AtualizarOpcoes(0);
    EXPECT_EQ(f.simbolosPilar[1]->Caption(), c.simboloPilar);

    // No profile library is bound here: the choice offers nothing, the families stay handed over.
    f.SelecionarPerfil(2);
    EXPECT_EQ(std::vector<int>(f.familias.begin(), f.familias.begin() + 6), c.familias);
  }
}

// The same connection verified in both builds: the host asks nothing about the 45 kN minimum,
// titles the forces table with the load combination, and offers only the stiffener's steel.
TEST_F(LvpsBibliotecaHost, VerificacaoDeCadaConstrucao) {
  struct Caso {
    Construcao construcao;
    bool pergunta;
    std::string titulo;
    std::vector<std::string> acosComEnrijecedor;
    std::vector<std::string> acosSemEnrijecedor;
  };
  const Caso casos[] = {
      {Construcao::Programa, true, "Solicitações de cálculo", {"Viga1", "Pilar", "Enrijecedor"}, {"Viga1", "Pilar"}},
      {Construcao::BibliotecaHost, false, "Solicitações de cálculo: Combinação 1", {"Enrijecedor"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    Tlvps& f = Abrir(Construcao::Programa, "lvps_1viga_tracao.kxn");
    const ConstrucaoEmTeste variante(c.construcao);
    f.Entrada(50)->SetText("30");
    f.Entrada(51)->SetText("20");
    if (c.pergunta) servicos.QueueAnswer(vcl::mrYes, "45 KN");
    ASSERT_EQ(Verificar(f), kVerificacaoConcluida);
    servicos.ExpectAllConsumed();
    const std::vector<std::string> relatorio = teste::LinhasDoTexto(richdoc::DumpText(f.Relatorio()->rv->Document()));
    EXPECT_TRUE(Contem(relatorio, c.titulo)) << c.titulo;
    EXPECT_EQ(Contem(relatorio, "Combinação"), c.construcao == Construcao::BibliotecaHost);

    for (bool enrijecedores : {true, false}) {
      f.CB_ENR->SetChecked(enrijecedores);
      std::vector<std::string> linhas;
      servicos.QueueModal("Tfaco", [&linhas](vcl::TForm& dialogo) {
        linhas = LinhasGrade(*dynamic_cast<Tfaco&>(dialogo).sg_aco);
        dialogo.SetModalResult(vcl::mrOk);
      });
      EXPECT_EQ(f.SelecionarAcos(), 1);
      EXPECT_EQ(linhas, enrijecedores ? c.acosComEnrijecedor : c.acosSemEnrijecedor) << enrijecedores;
    }
  }
}

}  // namespace
}  // namespace pelvarn::beam_column
