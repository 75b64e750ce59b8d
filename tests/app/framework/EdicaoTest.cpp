// What happens while the user works on a connection form: colours, completion, keys, hints,
// clearing, the material and profile choices, the settings dialog and leaving the form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dialogs/F_config.h"
#include "app/dialogs/F_tab.h"
#include "app/report/Tfrtf.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/Input.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

using FrameworkEdicao = FormularioTeste;

TEST_F(FrameworkEdicao, TeclasSaoFiltradas) {
  auto f = NovoFormulario();
  vcl::TypeKeys(*f->Entrada(1), "12a;");
  EXPECT_EQ(f->Entrada(1)->Text(), "12");
  f->Entrada(1)->SetText("");
  vcl::TypeKeys(*f->Entrada(1), "45,5");
  EXPECT_EQ(f->Entrada(1)->Text(), "45.5") << "a decimal comma is the decimal point";
  vcl::TypeKeys(*f->Entrada(12), "-3.5e");
  EXPECT_EQ(f->Entrada(12)->Text(), "-3.5");
}

// The value the completion writes into an input without the focus is blue; the user's typing is
// black.
TEST_F(FrameworkEdicao, CoresDoQueODigitouEDoQueOProgramaPreencheu) {
  auto f = NovoFormulario();
  f->completar = [](TfTeste& t, int n, int) {
    if (n == 1) t.Entrada(12)->SetText(t.Entrada(1)->Text() + "0");
  };
  vcl::TypeKeys(*f->Entrada(1), "7");
  EXPECT_EQ(f->Entrada(1)->Font().Color(), vcl::clWindowText);
  EXPECT_EQ(f->Entrada(12)->Text(), "70");
  EXPECT_EQ(f->Entrada(12)->Font().Color(), vcl::clBlue);
  EXPECT_TRUE(f->Modificado());
  vcl::TypeKeys(*f->Entrada(12), "1");
  EXPECT_EQ(f->Entrada(12)->Font().Color(), vcl::clWindowText);

  // A read-only input filled by the program stays black.
  f->Entrada(13)->SetReadOnly(true);
  f->Entrada(13)->SetText("5");
  EXPECT_EQ(f->Entrada(13)->Font().Color(), vcl::clWindowText);
}

TEST_F(FrameworkEdicao, SemAutoCompletarSomenteColoreEMarcaModificado) {
  EscreverConfiguracoes({"auto_completar=0"});
  auto f = NovoFormulario();
  f->chamadas.clear();
  f->Entrada(12)->SetText("3");
  EXPECT_EQ(f->Entrada(12)->Font().Color(), vcl::clBlue);
  EXPECT_TRUE(f->Modificado());
  EXPECT_TRUE(f->chamadas.empty());
}

TEST_F(FrameworkEdicao, TratarAlteracaoPassaOsCodigosPositivos) {
  struct Caso {
    int tecla;
    bool chama;
  };
  const Caso casos[] = {{1, true}, {32, true}, {0, false}, {-1, false}, {200, false}, {127, true}};
  auto f = NovoFormulario();
  for (const Caso& caso : casos) {
    f->chamadas.clear();
    f->TratarAlteracao(f->Entrada(13), caso.tecla);
    EXPECT_EQ(f->chamadas.size(), caso.chama ? 1u : 0u) << caso.tecla;
  }
  EXPECT_EQ(f->chamadas, std::vector<std::string>{"EditAlterado 13 127"});
}

TEST_F(FrameworkEdicao, ErroNaCompletacaoEhMostradoEIgnorado) {
  auto f = NovoFormulario();
  f->TratarAlteracao(f->lb_text, 1);  // no "Edit" + number
  f->completar = [](TfTeste&, int, int) { throw std::runtime_error("falha da forma"); };
  f->Entrada(1)->SetText("9");
  EXPECT_EQ(servicos.LogTexts(),
            (std::vector<std::string>{"Exception on 'tfpai' presskey", "Exception on 'tfpai' presskey"}));
  EXPECT_EQ(f->Entrada(1)->Text(), "9");
}

TEST_F(FrameworkEdicao, LimparEsvaziaTudoSemCompletarNemColorir) {
  auto f = NovoFormulario();
  f->Entrada(1)->SetText("250");  // blue
  vcl::TypeKeys(*f->Entrada(12), "4");  // black
  f->lbl_perfil1->SetCaption("W 310 x 21.0");
  f->Entrada(2)->SetFocus();
  f->chamadas.clear();
  f->bit_limpClick(f->bit_limp);

  for (int n : {1, 2, 12, 13, 62}) EXPECT_EQ(f->Entrada(n)->Text(), "") << n;
  EXPECT_EQ(f->Entrada(1)->Font().Color(), vcl::clBlue);
  EXPECT_EQ(f->Entrada(12)->Font().Color(), vcl::clWindowText);
  EXPECT_FALSE(f->cbx_rosca->Checked());
  EXPECT_FALSE(f->Zuz().rosca_inclusa);  // its click handler ran
  EXPECT_FALSE(f->cbx_recorte->Checked());
  EXPECT_TRUE(f->cbx_soldada->Checked());  // radio buttons are no check boxes
  EXPECT_EQ(f->chamadas, std::vector<std::string>{"AtualizarOpcoes 0"});
  EXPECT_EQ(f->ActiveControl(), f->Entrada(1));
  // The selection labels of the form lie outside its client area, so none is listed.
  EXPECT_TRUE(f->ListaRotulosUnidade().empty());
  EXPECT_EQ(f->lbl_perfil1->Caption(), "W 310 x 21.0");
}

TEST_F(FrameworkEdicao, EnterTestaAsEntradasEscFecha) {
  auto f = NovoFormulario();
  f->Entrada(1)->SetText("1");
  f->Entrada(2)->SetText("");
  vcl::PressKey(*f->Entrada(1), vcl::VK_RETURN);
  EXPECT_EQ(f->ActiveControl(), f->Entrada(2));
  EXPECT_EQ(f->Entrada(1)->Text(), "1");  // Enter is swallowed by the key filter

  for (int n : {2, 12, 13}) f->Entrada(n)->SetText("1");
  f->Entrada(62)->SetText("90");
  vcl::PressKey(*f->Entrada(13), vcl::VK_RETURN);
  EXPECT_EQ(f->ActiveControl(), f->Entrada(13));
  EXPECT_TRUE(servicos.Log().empty());

  f->DefinirModificado(false);
  vcl::PressKey(*f->Entrada(13), vcl::VK_ESCAPE);
  EXPECT_EQ(f->chamadas.back(), "Fechar");
  EXPECT_EQ(f->Relatorio(), nullptr);  // closed without a question
}

TEST_F(FrameworkEdicao, EntradaSomenteLeituraAvisaComoEditar) {
  auto f = NovoFormulario();
  f->Entrada(12)->SetReadOnly(true);
  vcl::TypeKeys(*f->Entrada(12), "5");
  EXPECT_EQ(f->lb_text->Caption(), "Use o botão abaixo desta caixa de texto para editar seu valor.");
  EXPECT_EQ(f->lb_text->Font().Color(), vcl::clRed);
  EXPECT_TRUE(f->Timer1->Enabled());
  EXPECT_EQ(f->ControleAviso(), nullptr);
  EXPECT_EQ(f->Entrada(12)->Text(), "");
}

TEST_F(FrameworkEdicao, TeclaDevolveACorDeUmaEntradaMarcadaPeloAviso) {
  auto f = NovoFormulario();
  f->Entrada(1)->SetColor(vcl::clRed);
  vcl::TypeKeys(*f->Entrada(1), "1");
  EXPECT_EQ(f->Entrada(1)->Color(), vcl::clWindow);
}

TEST_F(FrameworkEdicao, DicaNaLinhaDeEstado) {
  auto f = NovoFormulario();
  vcl::UserFocus(*f->Entrada(1));
  EXPECT_EQ(f->lb_text->Caption(), "Tensão de escoamento");
  vcl::UserFocus(*f->Entrada(12));
  EXPECT_EQ(f->lb_text->Caption(), "Pelvarn");  // no hint: the application's title
  f->MostrarAviso("Aviso em curso", nullptr);
  vcl::UserFocus(*f->Entrada(62));
  EXPECT_EQ(f->lb_text->Caption(), "Aviso em curso");
}

// "Sair" ends the program after the same save question as the form's close.
TEST_F(FrameworkEdicao, SairPerguntaSalvarEEncerraOPrograma) {
  struct Caso {
    const char* nome;
    bool modificar;
    bool entregando;             // a project of another type is being handed to the menu
    vcl::TModalResult resposta;  // mrNone: no question
    bool encerra;
  };
  const Caso casos[] = {
      {"sem alteracoes", false, false, vcl::mrNone, true},
      {"cancelar", true, false, vcl::mrCancel, false},
      {"nao", true, false, vcl::mrNo, true},
      {"entregando projeto", true, true, vcl::mrNone, true},
  };
  const fs::path outro = EscreverProjeto("outro.kxn", 11);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    vcl::Application().ResetTerminated();
    fs::remove_all(pasta / "Config");
    auto f = NovoFormulario();
    if (caso.entregando) {
      servicos.QueueFile(outro.string());
      f->Abrir1Click(f->Abrir1);  // unmodified yet: handed over without a question
    }
    if (caso.modificar) f->Entrada(12)->SetText(std::to_string(&caso - casos));
    if (caso.resposta != vcl::mrNone) servicos.QueueAnswer(caso.resposta, "Deseja salvar o seu trabalho?");
    f->voltClick(f->volt);
    EXPECT_EQ(servicos.TerminateCalled() && vcl::Application().Terminated(), caso.encerra);
    EXPECT_EQ(fs::exists(ArquivoUltimosValores()), caso.encerra);
    servicos.ExpectAllConsumed();
  }
}

TEST_F(FrameworkEdicao, VoltarERelatorio) {
  auto f = NovoFormulario();
  servicos.QueueModal("Tfrtf", vcl::mrOk);
  f->bit_menClick(f->bit_men);
  EXPECT_EQ(servicos.ModalRuns(), std::vector<std::string>{"Tfrtf"});
  f->BitBtn1Click(f->btn_aco2);
  EXPECT_EQ(f->chamadas.back(), "SelecionarAcos");
  f->bit_sairClick(f->bit_sair);
  EXPECT_EQ(f->chamadas.back(), "Fechar");
}

// The bolt button opens the bolt table, or the anchor-bolt table for a column-base form.
TEST_F(FrameworkEdicao, BotaoDeParafuso) {
  // A sender whose class is exactly one of the column-base forms.
  class Tfbflex : public vcl::TForm {
   public:
    Tfbflex() : vcl::TForm(nullptr, "Tfbflex") {}
  };
  struct Caso {
    const char* nome;
    bool chumbador;
    bool ok;
  };
  const Caso casos[] = {{"parafuso", false, true}, {"chumbador", true, true}, {"cancelado", false, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto f = NovoFormulario();
    f->Entrada(3)->SetText("635");
    f->Entrada(4)->SetText("825");
    f->textoParafuso = "ISO 898 Classe 8.8";
    servicos.QueueModal("Tftab", [&](vcl::TForm& janela) {
      auto& tabela = dynamic_cast<Tftab&>(janela);
      EXPECT_EQ(tabela.tipoTabela, caso.chumbador ? TipoTabela::Chumbadores : TipoTabela::Parafusos);
      EXPECT_TRUE(tabela.editavel);
      EXPECT_EQ(tabela.fy, 635.0f);
      EXPECT_EQ(tabela.fu, 825.0f);
      tabela.fy = 560.0f;
      tabela.fu = 725.5f;
      tabela.nomeEscolhido = "ASTM A325";
      janela.SetModalResult(caso.ok ? vcl::mrOk : vcl::mrCancel);
    });
    Tfbflex base;
    if (caso.chumbador)
      f->BitBtn3Click(&base);
    else
      f->BitBtn3Click(f->BitBtn3);
    EXPECT_EQ(f->Entrada(3)->Text(), caso.ok ? "560" : "635");
    EXPECT_EQ(f->Entrada(4)->Text(), caso.ok ? "725.5" : "825");
    EXPECT_EQ(f->Label36->Caption(), caso.ok ? "ASTM A325" : "ISO 898 Classe 8.8");
    EXPECT_EQ(ftab, nullptr);
  }
}

TEST_F(FrameworkEdicao, SelecionarParafusoParaQualquerParDeEntradas) {
  auto f = NovoFormulario();
  vcl::TLabel rotulo(nullptr);
  rotulo.SetCaption("antes");
  for (bool ok : {false, true}) {
    servicos.QueueModal("Tftab", [ok](vcl::TForm& janela) {
      auto& tabela = dynamic_cast<Tftab&>(janela);
      EXPECT_EQ(tabela.tipoTabela, TipoTabela::Chumbadores);
      tabela.fy = 240.0f;
      tabela.fu = 400.0f;
      tabela.nomeEscolhido = "SAE 1020";
      janela.SetModalResult(ok ? vcl::mrOk : vcl::mrCancel);
    });
    f->SelecionarParafuso(false, f->Entrada(12), f->Entrada(13), &rotulo);
    EXPECT_EQ(rotulo.Caption(), ok ? "SAE 1020" : "antes");
    EXPECT_EQ(f->Entrada(12)->Text(), ok ? "240" : "");
  }
  EXPECT_EQ(f->textoParafuso, "Selecionar parafuso");
}

// The electrode button opens the electrode table only for a sender with Tag 1.
TEST_F(FrameworkEdicao, BotaoDeEletrodo) {
  auto f = NovoFormulario();
  f->Entrada(5)->SetText("485");
  servicos.QueueModal("Tftab", [](vcl::TForm& janela) {
    auto& tabela = dynamic_cast<Tftab&>(janela);
    EXPECT_EQ(tabela.tipoTabela, TipoTabela::Eletrodos);
    EXPECT_FALSE(tabela.editavel);
    EXPECT_EQ(tabela.fy, 485.0f);
    tabela.fy = 550.0f;
    tabela.nomeEscolhido = "8 ou E 80XX";
    janela.SetModalResult(vcl::mrOk);
  });
  f->BitBtn2Click(f->BitBtn2);
  EXPECT_EQ(f->Entrada(5)->Text(), "550");
  EXPECT_EQ(f->textoEletrodo, "8 ou E 80XX");
  EXPECT_EQ(f->lbl_solda->Caption(), "8 ou E 80XX");

  f->BitBtn2Click(f->BitBtn3);  // Tag 0: nothing is shown
  EXPECT_EQ(servicos.ModalRuns().size(), 1u);
}

TEST_F(FrameworkEdicao, BotaoDePerfilLigaABibliotecaDuranteOClique) {
  {
    auto f = NovoFormulario();
    f->BitBtn4Click(f->BitBtn5);
    EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{"DLL não encontrada: RADEVAVU.DLL"});
    EXPECT_EQ(f->chamadas.back(), "LiberarEntradas");
  }
  fs::create_directories(pasta / "Zavizu");
  {
    // A library without Execute.
    fs::copy_file(FRAMEWORK_VUZAROD_FALSO, pasta / "Zavizu" / "libradevavu.so");
    auto f = NovoFormulario();
    servicos.ClearLog();
    f->BitBtn4Click(f->BitBtn5);
    EXPECT_EQ(servicos.Log().size(), 1u);
    EXPECT_EQ(f->chamadas.back(), "LiberarEntradas");
  }
  fs::copy_file(FRAMEWORK_RADEVAVU_FALSO, pasta / "Zavizu" / "libradevavu.so", fs::copy_options::overwrite_existing);
  auto f = NovoFormulario();
  servicos.ClearLog();
  f->BitBtn4Click(f->BitBtn5);
  EXPECT_EQ(f->chamadas.back(), "SelecionarPerfil 2");
  EXPECT_EQ(f->lbl_perfil1->Caption(), "W 310 x 21.0");
  EXPECT_EQ(f->dimensoesPerfil[0], 30.3f);
  EXPECT_TRUE(servicos.Log().empty());
  // Outside the click the library is not bound.
  char designacao[100] = "";
  char area[100] = "";
  EXPECT_EQ(f->Execute(designacao, area, "cm", f->dimensoesPerfil.data(), f->familias.data(), "PADRAO"), 0);
}

TEST_F(FrameworkEdicao, ConfiguracoesAplicamESalvam) {
  auto f = NovoFormulario();
  ASSERT_EQ(f->ListaFlechas().size(), 1u);
  f->DefinirFlagTipo3(1);
  servicos.QueueModal("Tfconfig", [](vcl::TForm& janela) {
    auto& dialogo = dynamic_cast<Tfconfig&>(janela);
    EXPECT_TRUE(dialogo.ed_rv->Enabled());  // type 3 with its beam arriving at a beam
    dialogo.cbx_ac->SetChecked(false);
    dialogo.UpDown1->SetPosition(2);
    dialogo.bit_ok->Click();
  });
  f->bit_configClick(f->bit_config);
  EXPECT_FALSE(f->Zuz().auto_completar);
  EXPECT_TRUE(f->ListaFlechas().empty());
  EXPECT_EQ(f->FormatoNumero(), "0.##");
  EXPECT_EQ(ini::TIniFile(ArquivoConfiguracoes()).ReadInteger("CONFIGURACOES", "casas", 0), 2);
  EXPECT_EQ(fconfig, nullptr);

  // Switched on again, the arrows come back once.
  f->DefinirFlagTipo3(0);
  servicos.QueueModal("Tfconfig", [](vcl::TForm& janela) {
    auto& dialogo = dynamic_cast<Tfconfig&>(janela);
    EXPECT_FALSE(dialogo.ed_rv->Enabled());
    dialogo.cbx_ac->SetChecked(true);
    dialogo.bit_ok->Click();
  });
  f->bit_configClick(f->bit_config);
  EXPECT_EQ(f->ListaFlechas().size(), 1u);
}

TEST_F(FrameworkEdicao, AjudaSobreEAtualizacoes) {
  auto f = NovoFormulario();
  f->SpeedButton1Click(f->bit_ajuda);
  EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{"Não foi possível encontrar o arquivo de ajuda!"});
  fs::create_directories(pasta / "help");
  std::ofstream(pasta / "help" / "KXN_HELP.HTM") << "<html></html>";
  f->SpeedButton1Click(f->bit_ajuda);
  EXPECT_EQ(servicos.ShellOpened().size(), 1u);

  servicos.QueueModal("Tfabout", vcl::mrOk);
  f->SobreoPelvarn1Click(f->SobreoPelvarn1);
  EXPECT_EQ(servicos.ModalRuns(), std::vector<std::string>{"Tfabout"});

  int iniciado = 0;
  IniciadorAtualizacao() = [&iniciado] { ++iniciado; };
  f->Verificaratualizaes1Click(f->Verificaratualizaes1);
  IniciadorAtualizacao() = nullptr;
  f->Verificaratualizaes1Click(f->Verificaratualizaes1);
  EXPECT_EQ(iniciado, 1);
}

TEST_F(FrameworkEdicao, DesenharImagemPintaAOrigemNoDestino) {
  auto f = NovoFormulario();
  vcl::TImage origem(nullptr);
  CarregarImagem(&origem, 3, 4, "FLECHA.BMP");  // found without regard to case
  EXPECT_EQ(origem.Tag(), 1);
  EXPECT_EQ(origem.Left(), 3);
  vcl::TImage destino(nullptr);
  f->DesenharImagem(7, 9, &destino, &origem);
  ASSERT_EQ(destino.Canvas().Operations().size(), 1u);
  EXPECT_EQ(destino.Canvas().Operations()[0].x, 7);
  EXPECT_EQ(destino.Canvas().Operations()[0].y, 9);
  EXPECT_EQ(destino.Canvas().Operations()[0].pictureFile.filename(), "flecha.bmp");

  CarregarImagem(&origem, 5, 6, "nao_existe.bmp");
  EXPECT_EQ(origem.Tag(), 0);
  EXPECT_EQ(origem.Top(), 6);
  EXPECT_FALSE(origem.Picture().Empty());  // the picture stays as it was
}

}  // namespace
}  // namespace pelvarn::testing
