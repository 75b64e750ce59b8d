// The lifecycle of a connection form: construction, initialisation, the modal run, the close with
// its save question, the markers and arrows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::testing {
namespace {

using FrameworkFormulario = FormularioTeste;

std::vector<std::string> Nomes(const std::vector<vcl::TControl*>& lista) {
  std::vector<std::string> nomes;
  for (const vcl::TControl* c : lista) nomes.push_back(c->Name());
  return nomes;
}

TEST_F(FrameworkFormulario, ConstrucaoSegueASequenciaDeTodoFormulario) {
  auto f = NovoFormulario();
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), 3);
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), 3);
  EXPECT_EQ(Nomes(f->ListaEntradas()), (std::vector<std::string>{"Edit1", "Edit2", "Edit12", "Edit13", "Edit62"}));
  EXPECT_FALSE(f->Entrada(3)->Visible());
  EXPECT_FALSE(f->Entrada(3)->Enabled());
  EXPECT_TRUE(f->Carregado());
  EXPECT_FALSE(f->Modificado());
  EXPECT_EQ(f->FormatoNumero(), "0.###");
  ASSERT_NE(f->Relatorio(), nullptr);
  ASSERT_NE(f->Resumo(), nullptr);
  ASSERT_NE(f->DialogoAco(), nullptr);
  EXPECT_FALSE(f->Relatorio()->Visible());
  EXPECT_EQ(f->DialogoAco()->ContarElementos(), 2);
  EXPECT_TRUE(f->lb_text->Visible());
  EXPECT_EQ(f->Caption(), "Pelvarn :: Ligação Viga-Pilar ou Viga-Viga com Simples Tala de Alma");
  EXPECT_EQ(f->chamadas, (std::vector<std::string>{"CarregarDados", "CriarFlechas", "LiberarEntradas"}));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(f->sg_aco->ColWidths(c), (std::vector<int>{82, 107, 50, 50})[c]);
  // Centred in the work area of 1280 x 800.
  EXPECT_EQ(f->Left(), (1280 - f->Width()) / 2);
  EXPECT_EQ(f->Top(), (800 - f->Height()) / 2);
}

TEST_F(FrameworkFormulario, FormularioMaisAltoQueAAreaDeTrabalhoFicaNoTopo5) {
  servicos.SetWorkArea(vcl::TRect{0, 0, 1024, 60});
  auto f = NovoFormulario();
  EXPECT_EQ(f->Top(), 5);
  EXPECT_EQ(f->Left(), (1024 - f->Width()) / 2);
}

TEST_F(FrameworkFormulario, SemConfiguracoesUsaOsPadroes) {
  auto f = NovoFormulario();
  const EST_zuz& z = f->Zuz();
  EXPECT_EQ(z.casas, 3);
  EXPECT_TRUE(z.view_rel);
  EXPECT_TRUE(z.view_res);
  EXPECT_TRUE(z.save_val);
  EXPECT_TRUE(z.auto_completar);
  EXPECT_TRUE(z.auto_teste);
  EXPECT_FALSE(z.ila);
  EXPECT_EQ(z.comprimento, 1);
  EXPECT_EQ(z.forca, 0);
  EXPECT_EQ(z.filepath, (pasta / "").string());
}

// A settings file whose values have no meaning: the form takes the defaults and says which keys.
TEST_F(FrameworkFormulario, ConfiguracoesSemSentidoNomeadasEPadroes) {
  EscreverConfiguracoes({"distCentroFuroChapa=1e38", "rh=-1e38", "fontsize=2000000000", "rv=25"});
  auto f = NovoFormulario();
  EXPECT_EQ(servicos.LogTexts(),
            std::vector<std::string>{"O arquivo de configurações tem valores sem sentido, substituídos pelo padrão: "
                                     "rh, distCentroFuroChapa, fontsize."});
  EXPECT_EQ(f->Zuz().distCentroFuroChapa, 1.5f);
  EXPECT_EQ(f->Zuz().rh, 20.0f);
  EXPECT_EQ(f->Zuz().fontsize, 10);
  EXPECT_EQ(f->Zuz().rv, 25.0f);
}

TEST_F(FrameworkFormulario, RunMostraOFormularioModalmente) {
  auto f = NovoFormulario();
  servicos.QueueModal("TfTeste", [](vcl::TForm& form) { form.Close(); });
  EXPECT_EQ(f->Run(), vcl::mrCancel);
  EXPECT_EQ(servicos.ModalRuns(), std::vector<std::string>{"TfTeste"});
  EXPECT_EQ(f->Relatorio(), nullptr);  // released by the close
  EXPECT_TRUE(std::filesystem::exists(ArquivoUltimosValores()));
}

// The save question when the form closes, by the answer given.
TEST_F(FrameworkFormulario, FecharPerguntaSalvarSomenteQuandoModificado) {
  struct Caso {
    const char* nome;
    bool modificar;
    std::vector<vcl::TModalResult> respostas;  // the save question, then the replace question
    bool arquivoEscolhido;                     // a name in the save dialog after Yes
    bool fecha;
  };
  const Caso casos[] = {
      {"sem alteracoes", false, {}, false, true},
      {"nao", true, {vcl::mrNo}, false, true},
      {"cancelar", true, {vcl::mrCancel}, false, false},
      {"sim e dialogo cancelado", true, {vcl::mrYes}, false, false},
      {"sim e salvo", true, {vcl::mrYes}, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto f = NovoFormulario();
    // Every close writes the last values, which the next form reads: each case types another value.
    if (caso.modificar) f->Entrada(1)->SetText(std::to_string(250 + (&caso - casos)));
    EXPECT_EQ(f->Modificado(), caso.modificar);
    for (vcl::TModalResult r : caso.respostas) servicos.QueueAnswer(r, "Deseja salvar o seu trabalho?");
    const std::filesystem::path projeto = pasta.parent_path() / (std::string("p_") + std::to_string(&caso - casos));
    if (caso.respostas == std::vector<vcl::TModalResult>{vcl::mrYes}) {
      if (caso.arquivoEscolhido)
        servicos.QueueFile(projeto.string());
      else
        servicos.QueueFileCancel();
    }
    servicos.ClearLog();
    f->Close();
    EXPECT_EQ(f->Relatorio() == nullptr, caso.fecha);
    EXPECT_EQ(servicos.Log().size(), caso.respostas.size());
    if (caso.arquivoEscolhido) {
      EXPECT_TRUE(std::filesystem::exists(projeto.string() + ".kxn"));
      EXPECT_EQ(servicos.FileDialogs().back().title, "Salvar como");
    }
    if (!caso.fecha) {
      // Everything stays as it was: the form can still verify.
      EXPECT_TRUE(f->Modificado());
      EXPECT_NE(f->Resumo(), nullptr);
    }
    servicos.ExpectAllConsumed();
  }
}

TEST_F(FrameworkFormulario, PerguntaDeSalvarPropoeOArquivoAtual) {
  const std::filesystem::path projeto = EscreverProjeto("viga.kxn", 3);
  auto f = NovoFormulario(3, projeto.string());
  f->Entrada(1)->SetText("300");
  servicos.QueueAnswer(vcl::mrYes);
  servicos.QueueFileCancel();
  EXPECT_FALSE(f->PerguntarSalvar());
  ASSERT_EQ(servicos.FileDialogs().size(), 1u);
  EXPECT_EQ(servicos.FileDialogs()[0].fileName, projeto.string());
  EXPECT_EQ(servicos.Log()[0].title, "Pelvarn");
  EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Warning);
  EXPECT_EQ(servicos.Log()[0].buttons, vcl::TQuestionButtons::YesNoCancel);
}

// The "cad.bmp" markers of the read-only inputs (InicializarForm makes them for the inputs that a
// form's resource makes read-only; here the test makes two read-only and asks again).
TEST_F(FrameworkFormulario, MarcadoresCadAoLadoDasEntradasSomenteLeitura) {
  auto f = NovoFormulario();
  auto imagens = [&] {
    std::vector<vcl::TImage*> lista;
    for (int i = 0; i < f->ComponentCount(); ++i) {
      auto* im = dynamic_cast<vcl::TImage*>(f->Components(i));
      if (im != nullptr && std::find(f->ListaFlechas().begin(), f->ListaFlechas().end(), im) == f->ListaFlechas().end())
        lista.push_back(im);
    }
    return lista;
  };
  ASSERT_TRUE(imagens().empty());

  f->Entrada(12)->SetReadOnly(true);
  f->CriarMarcadoresCad();
  ASSERT_EQ(imagens().size(), 1u);
  const vcl::TImage* marcador = imagens()[0];
  const vcl::TEdit* e12 = f->Entrada(12);
  EXPECT_EQ(marcador->Tag(), 1);
  EXPECT_EQ(marcador->Top(), e12->Top() + 3);
  EXPECT_EQ(marcador->Left(), e12->Left() + e12->Width() + 28);
  EXPECT_EQ(marcador->Width(), 16);
  EXPECT_TRUE(marcador->Transparent());

  // A missing picture leaves the control empty with Tag 0; nothing is reported.
  std::filesystem::remove(pasta / "imagens" / "cad.bmp");
  f->Entrada(12)->SetReadOnly(false);
  f->Entrada(13)->SetReadOnly(true);
  f->CriarMarcadoresCad();
  ASSERT_EQ(imagens().size(), 2u);
  EXPECT_EQ(imagens()[1]->Tag(), 0);
  EXPECT_TRUE(imagens()[1]->Picture().Empty());
  EXPECT_TRUE(servicos.Log().empty());
}

// The arrow of an input that the automatic completion fills: vertically centred on the input,
// its right edge `folga` pixels left of it.
TEST_F(FrameworkFormulario, FlechaCentradaAEsquerdaDaEntrada) {
  auto f = NovoFormulario();  // its CriarFlechas makes one arrow beside Edit12, 4 pixels away
  ASSERT_EQ(f->ListaFlechas().size(), 1u);
  const vcl::TImage* flecha = f->ListaFlechas()[0];
  const vcl::TEdit* e12 = f->Entrada(12);
  EXPECT_EQ(flecha->Tag(), 1);
  EXPECT_EQ(flecha->Left(), e12->Left() - 10 - 4);
  EXPECT_EQ(flecha->Top(), static_cast<int>(e12->Top() + e12->Height() * 0.5 - 8 * 0.5));
}

TEST_F(FrameworkFormulario, SemAutoCompletarNaoHaFlechas) {
  EscreverConfiguracoes({"auto_completar=0"});
  auto f = NovoFormulario();
  EXPECT_TRUE(f->ListaFlechas().empty());
  EXPECT_EQ(f->chamadas, (std::vector<std::string>{"CarregarDados", "LiberarEntradas"}));
}

}  // namespace
}  // namespace pelvarn::testing
