// The welded truss-node form driven as a person would: defaults, the options and what they
// enable, the node pictures, the weld sizes filled from the thicknesses, the input test before a
// verification and the project keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/dialogs/F_aco.h"
#include "connections/truss_welded/F_zuz11.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/ini/IniFile.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/CalcFault.h"
#include "host3d/CV_Pelvarn3D.h"
#include "tests/support/AmbienteFormulario.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::truss_welded {
namespace {

namespace fs = std::filesystem;

fs::path Projeto(const std::string& nome) {
  return fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_welded" / "fixtures" / nome;
}

class Tflig11Form : public teste::AmbienteFormulario {};

TEST_F(Tflig11Form, FormularioNovo) {
  auto f = Abrir<Tflig11>();
  EXPECT_FALSE(f->cbx_d1->Checked() || f->cbx_d2->Checked() || f->cbx_montante->Checked());
  EXPECT_TRUE(f->rb_nobanzo->Checked());
  EXPECT_TRUE(f->rb_3f->Checked());
  EXPECT_TRUE(f->rb_pos1->Checked());
  for (int numero : {1, 2, 3}) {
    for (vcl::TCheckBox* caixa : f->Membro(numero).filetes) EXPECT_FALSE(caixa->Checked());
    EXPECT_EQ(f->Membro(numero).perfil->Caption(), "Selecionar perfil");
  }
  EXPECT_EQ(f->Label128->Caption(), "Selecionar perfil");
  EXPECT_EQ(GradeAco(*f), std::vector<std::string>{"Banzo"});
  EXPECT_FALSE(f->Entrada(kEntradaLg)->Enabled());
}

TEST_F(Tflig11Form, ChapaDeGoussetHabilitaSuasEntradas) {
  auto f = Abrir<Tflig11>();
  f->rb_gentalhe->SetChecked(true);
  EXPECT_EQ(GradeAco(*f), (std::vector<std::string>{"Banzo", "Gousset"}));
  for (int n : {kEntradaLg, kEntradaHg, kEntradaTg, kEntradaBwg}) EXPECT_TRUE(f->Entrada(n)->Enabled()) << n;
  EXPECT_EQ(f->im_1->Top(), 66);
  EXPECT_EQ(f->im_2->Top(), 75);
  EXPECT_EQ(f->im_3->Top(), 66);
  EXPECT_FALSE(f->Entrada(kEntradaHgFilete)->Enabled());
  EXPECT_FALSE(f->rb_3f->Enabled());
  f->rb_gfilete->SetChecked(true);
  EXPECT_TRUE(f->Entrada(kEntradaHgFilete)->Enabled());
  EXPECT_TRUE(f->rb_3f->Enabled() && f->rb_4f->Enabled());
  f->rb_nobanzo->SetChecked(true);
  EXPECT_EQ(f->im_1->Top(), 2);
  EXPECT_EQ(f->im_2->Top(), 11);
  EXPECT_FALSE(f->Entrada(kEntradaLg)->Enabled());
}

TEST_F(Tflig11Form, MembroAusenteLimpaSeusFiletes) {
  auto f = Abrir<Tflig11>();
  f->cbx_d2->SetChecked(true);
  EXPECT_TRUE(f->im_2->Visible());
  EXPECT_EQ(GradeAco(*f), (std::vector<std::string>{"Banzo", "Diagonal 2"}));
  f->cbx_d2_l[0]->SetChecked(true);
  f->cbx_d2_l[3]->SetChecked(true);
  EXPECT_TRUE(f->Entrada(50)->Enabled());
  f->cbx_d2->SetChecked(false);
  for (vcl::TCheckBox* caixa : f->cbx_d2_l) EXPECT_FALSE(caixa->Checked() || caixa->Enabled());
  EXPECT_FALSE(f->Entrada(50)->Enabled());
  EXPECT_FALSE(f->Entrada(40)->Enabled());
  f->cbx_d2->SetChecked(true);
  for (vcl::TCheckBox* caixa : f->cbx_d2_l) EXPECT_FALSE(caixa->Checked());
}

// The variant picture is named by the folded chord and member codes; it follows diagonal 2 when
// diagonal 1 is absent, and keeps its state with no member.
TEST_F(Tflig11Form, FiguraDaVariante) {
  auto f = Abrir<Tflig11>();
  f->Label128->SetCaption("CART 200 x 100 x 6");
  f->Label77->SetCaption("[ 100 x 50 x 3");
  f->cbx_d2->SetChecked(true);
  // No picture for 7_0: both positions hidden, position 1.
  EXPECT_FALSE(f->Image1->Visible());
  EXPECT_FALSE(f->rb_pos1->Enabled() || f->rb_pos2->Enabled());
  EXPECT_FALSE(f->rb_pos1->Visible());
  EXPECT_TRUE(f->rb_pos1->Checked());

  EscreverFigura("zuz11_7_0_1.bmp");
  EscreverFigura("zuz11_7_0_2.bmp");
  f->rb_pos2->SetChecked(true);
  f->cbx_d1Click(nullptr);
  EXPECT_TRUE(f->Image1->Visible() && f->Image2->Visible());
  EXPECT_TRUE(f->rb_pos1->Enabled() && f->rb_pos2->Enabled());
  EXPECT_TRUE(f->rb_pos2->Checked());

  EscreverFigura("zuz11_7_0.bmp");
  f->cbx_d1Click(nullptr);
  EXPECT_TRUE(f->Image1->Visible());
  EXPECT_FALSE(f->Image2->Visible());
  EXPECT_TRUE(f->rb_pos1->Checked());
  EXPECT_FALSE(f->rb_pos2->Visible());

  f->cbx_d2->SetChecked(false);  // no member: the picture stays
  EXPECT_TRUE(f->Image1->Visible());

  // "2LLM" and "2L" both fold to 4: the double-angle pictures of the program, then zuz11_4_4.bmp.
  f->Label128->SetCaption("2LLM 102 x 9.5");
  f->Label77->SetCaption("2L 76 x 6.35");
  f->cbx_d2->SetChecked(true);
  EXPECT_TRUE(f->Image2->Visible() && f->rb_pos2->Enabled());
  EscreverFigura("zuz11_4_4.bmp");
  f->cbx_d1Click(nullptr);
  EXPECT_FALSE(f->Image2->Visible() || f->rb_pos2->Enabled());
}

TEST_F(Tflig11Form, EspessuraDoFileteSegueAEspessuraDoPerfil) {
  auto f = Abrir<Tflig11>();
  f->cbx_montante->SetChecked(true);
  f->Entrada(24)->SetText("6.35");
  EXPECT_EQ(f->Entrada(23)->Text(), "6.35");
  f->Entrada(29)->SetText("4.75");  // diagonal 1 absent: its bw is disabled and stays
  EXPECT_EQ(f->Entrada(20)->Text(), "");
  f->Zuz().auto_completar = false;
  f->Entrada(24)->SetText("8");
  EXPECT_EQ(f->Entrada(23)->Text(), "6.35");
}

// The input test before a verification, rule by rule, on a project that passes it.
TEST_F(Tflig11Form, TesteDeEntrada) {
  struct Caso {
    std::string nome;
    std::function<void(Tflig11&)> editar;
    std::string mensagem;  // the message shown; empty: none, the verification runs
    vcl::TModalResult resposta = vcl::mrNone;  // the answer to the minimum-force question
  };
  const Caso casos[] = {
      {"dois filetes", [](Tflig11& f) { f.cbx_d1_l[1]->SetChecked(false); },
       "Ligação instável na diagonal 1, utilizar ao menos 2 filetes de solda!"},
      {"montante instável", [](Tflig11& f) { for (auto* c : f.cbx_m_l) c->SetChecked(false); },
       "Ligação instável no montante, utilizar ao menos 2 filetes de solda!"},
      // ey = 150: a plate 150 high holds the diagonals' ends (80 mm fillets at 45°); 75 does not.
      {"Hg igual a ey",
       [](Tflig11& f) {
         f.rb_gentalhe->SetChecked(true);
         f.Entrada(kEntradaEy)->SetText("150");
         f.Entrada(kEntradaHg)->SetText("150");
       },
       ""},
      {"Hg acima de ey",
       [](Tflig11& f) {
         f.rb_gentalhe->SetChecked(true);
         f.Entrada(kEntradaEy)->SetText("150");
         f.Entrada(kEntradaHg)->SetText("151");
       },
       "O valor de Hg não pode ser maior que ey!"},
      {"diagonal além do gousset",
       [](Tflig11& f) {
         f.rb_gentalhe->SetChecked(true);
         f.Entrada(kEntradaHg)->SetText("75");
       },
       "A diagonal 1 passa da chapa de gousset (ex1 = 140 mm, teta1 = 45°; Lg = 300 mm, Hg = 75 mm)"},
      {"nenhum membro",
       [](Tflig11& f) {
         f.cbx_d1->SetChecked(false);
         f.cbx_d2->SetChecked(false);
         f.cbx_montante->SetChecked(false);
       },
       "Selecione ao menos um elemento entre diagonal 1, diagonal 2 e montante!"},
      {"força mínima recusada", [](Tflig11& f) { f.Entrada(42)->SetText("-44.99"); },
       "As ligações devem ser verificadas a uma solicitação mínima de 45 KN", vcl::mrNo},
      {"força mínima aceita", [](Tflig11& f) { f.Entrada(42)->SetText("44.99"); },
       "As ligações devem ser verificadas a uma solicitação mínima de 45 KN", vcl::mrYes},
      {"45 kN exatos", [](Tflig11& f) { f.Entrada(42)->SetText("45"); }, ""},
      {"tipos diferentes", [](Tflig11& f) { f.Label77->SetCaption("2L 76 x 6.35"); },
       "Os perfis das diagonais e montantes deverão ser do mesmo tipo( mesmo perfil, podendo variar apenas as "
       "dimensões)."},
      {"mesmo tipo, outras dimensões", [](Tflig11& f) { f.Label77->SetCaption("[ 120 x 50 x 3"); }, ""},
      // The members as the sheet draws them: "[ 100 x 50 x 3", 50 wide in the node's plane, on the
      // chord's face. Diagonal 1 at 45° entering 50 mm left of the montante's axis, its fillets
      // running 80 mm along it, lies over the montante; at ex = 140 (the project) they stand apart.
      {"diagonal sobre o montante", [](Tflig11& f) { f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("50"); },
       "A diagonal 1 e o montante ficam um sobre o outro no nó (ex1 = 50 mm, teta1 = 45°; teta3 = 90°)"},
      {"diagonais uma sobre a outra",
       [](Tflig11& f) {
         f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("50");
         f.Entrada(kEntradasDiagonal2.excentricidade)->SetText("50");
         f.cbx_montante->SetChecked(false);
       },
       "A diagonal 1 e a diagonal 2 ficam um sobre o outro no nó (ex1 = 50 mm, teta1 = 45°; ex2 = 50 mm, "
       "teta2 = 45°)"},
      {"montante sob a diagonal 2",
       [](Tflig11& f) {
         f.Entrada(kEntradasDiagonal2.excentricidade)->SetText("50");
         f.cbx_d1->SetChecked(false);
       },
       "O montante e a diagonal 2 ficam um sobre o outro no nó (teta3 = 90°; ex2 = 50 mm, teta2 = 45°)"},
      {"diagonal 2 ausente não conta",
       [](Tflig11& f) {
         f.Entrada(kEntradasDiagonal2.excentricidade)->SetText("50");
         f.cbx_d2->SetChecked(false);
       },
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig11>(Projeto("no11_u_direto.kxn"));
    c.editar(*f);
    servicos.ClearLog();
    if (c.resposta != vcl::mrNone) servicos.QueueAnswer(c.resposta, c.mensagem);
    const int resultado = Verificar(*f);
    const bool recusada = resultado == kVerificacaoRecusada;
    EXPECT_EQ(recusada, !c.mensagem.empty() && c.resposta != vcl::mrYes) << resultado;
    if (c.mensagem.empty()) {
      EXPECT_EQ(resultado, kVerificacaoConcluida);
    } else {
      ASSERT_FALSE(servicos.Log().empty());
      EXPECT_NE(servicos.Log().front().text.find(c.mensagem), std::string::npos) << servicos.Log().front().text;
    }
  }
}

// Three "2L 76 x 6.35" on the gusset with ex1 = ex2 = 55 mm: both diagonals and the montante drawn
// over each other inside the plate; refused, the pair and its inputs named. Apart at 155 mm.
TEST_F(Tflig11Form, MembrosSobrepostosNoGousset) {
  auto f = Abrir<Tflig11>(Projeto("no11_2l_filete4.kxn"));
  f->Entrada(kEntradasDiagonal1.excentricidade)->SetText("55");
  f->Entrada(kEntradasDiagonal2.excentricidade)->SetText("55");
  servicos.ClearLog();
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
  ASSERT_FALSE(servicos.Log().empty());
  EXPECT_NE(servicos.Log().front().text.find(
                "A diagonal 1 e o montante ficam um sobre o outro no nó (ex1 = 55 mm, teta1 = 45°; teta3 = 90°)"),
            std::string::npos)
      << servicos.Log().front().text;
}

// The member's end inside the gusset Lg × Hg. "2L 76 x 6.35" diagonal 1 at ex1 = 155 mm, 45°, fillet
// L1 = 80 mm ending on the plate's near edge: its end runs 80 + (76 − cg)·cot 45° past that edge, its
// corners at about x = −21 and −75 mm, y = 57 and 110 mm (the montante's at y = 90). On 350 × 150 it
// stands on the plate; Lg = 140 puts the outer corner 5 mm past the side at −70, Hg = 100 the upper
// one 10 mm past the far edge: refused, the member and the inputs named.
TEST_F(Tflig11Form, MembroAlemDoGousset) {
  struct Caso {
    const char* lg;
    const char* hg;
    std::string mensagem;  // empty: accepted
  };
  const Caso casos[] = {
      {"350", "150", ""},
      {"140", "150", "A diagonal 1 passa da chapa de gousset (ex1 = 155 mm, teta1 = 45°; Lg = 140 mm, Hg = 150 mm)"},
      {"350", "100", "A diagonal 1 passa da chapa de gousset (ex1 = 155 mm, teta1 = 45°; Lg = 350 mm, Hg = 100 mm)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.lg) + " x " + c.hg);
    auto f = Abrir<Tflig11>(Projeto("no11_2l_filete4.kxn"));
    f->Entrada(kEntradaLg)->SetText(c.lg);
    f->Entrada(kEntradaHg)->SetText(c.hg);
    servicos.ClearLog();
    const int resultado = Verificar(*f);
    if (c.mensagem.empty()) {
      EXPECT_EQ(resultado, kVerificacaoConcluida);
      continue;
    }
    EXPECT_EQ(resultado, kVerificacaoRecusada);
    ASSERT_FALSE(servicos.Log().empty());
    EXPECT_NE(servicos.Log().front().text.find(c.mensagem), std::string::npos) << servicos.Log().front().text;
  }
}

TEST_F(Tflig11Form, ProjetoGuardaPerfisOpcoesEFiletes) {
  const fs::path arquivo = pasta.parent_path() / "no.kxn";
  {
    auto f = Abrir<Tflig11>(Projeto("no11_2l_filete4.kxn"));
    f->rb_pos2->SetChecked(true);
    f->DefinirArquivoAtual(arquivo.string());
    ASSERT_TRUE(f->Salvar());
  }
  auto f = Abrir<Tflig11>(arquivo);
  EXPECT_EQ(f->lbl_perfil1->Caption(), "2L 76 x 6.35");
  EXPECT_EQ(f->Label77->Caption(), "2L 76 x 6.35");
  EXPECT_EQ(f->Label128->Caption(), "2L 102 x 7.94");
  EXPECT_TRUE(f->rb_gfilete->Checked());
  EXPECT_TRUE(f->rb_4f->Checked());
  EXPECT_TRUE(f->cbx_d1_l[0]->Checked() && !f->cbx_d1_l[1]->Checked() && f->cbx_d1_l[2]->Checked());
  EXPECT_TRUE(f->cbx_m_l[1]->Checked() && !f->cbx_m_l[3]->Checked());
  ini::TIniFile projeto(arquivo);
  EXPECT_EQ(projeto.ReadString("KXN11", "p_montante", ""), "2L 76 x 6.35");
  EXPECT_TRUE(projeto.ReadBool("KXN11", "rb_pos2", false));
}

// A member's profile chosen before the chord's: the message, and no chooser.
TEST_F(Tflig11Form, PerfilDoMembroAntesDoBanzo) {
  auto f = Abrir<Tflig11>();
  f->cbx_d1->SetChecked(true);
  f->SelecionarPerfil(1);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log().front().text, "Antes de selecionar os perfis das diagonais selecione um perfil para o banzo.");
  EXPECT_EQ(f->lbl_perfil1->Caption(), "Selecionar perfil");
  servicos.ClearLog();
  f->Label128->SetCaption("CART 200 x 100 x 6");
  f->SelecionarPerfil(1);  // a chord with a family list: the library is asked (none bound here)
  EXPECT_TRUE(servicos.Log().empty());
}

std::string Texto(const richdoc::Document& documento) { return richdoc::DumpText(documento); }

// Only the montante, of "UENR": case 8, the member is item 2 and its slope is π/2 whatever Edit56
// holds; without a gusset plate no gusset row and no gusset check.
TEST_F(Tflig11Form, SoMontanteDiretoNoBanzo) {
  auto f = Abrir<Tflig11>(Projeto("no11_uenr_direto.kxn"));
  f->cbx_d1->SetChecked(false);
  f->cbx_d2->SetChecked(false);
  f->Entrada(56)->SetText("30");
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  const std::string relatorio = Texto(f->Relatorio()->rv->Document());
  const std::string resumo = Texto(f->Resumo()->rv->Document());
  EXPECT_NE(relatorio.find("2.Verificação do montante"), std::string::npos);
  EXPECT_EQ(relatorio.find("Verificação da diagonal"), std::string::npos);
  EXPECT_EQ(relatorio.find("Ângulo Diagonais"), std::string::npos);
  EXPECT_EQ(relatorio.find("Gousset"), std::string::npos);
  EXPECT_EQ(relatorio.find("chapa de gousset"), std::string::npos);
  EXPECT_EQ(resumo.find("Gousset"), std::string::npos);
  EXPECT_EQ(relatorio.find("N1 |"), std::string::npos);
  EXPECT_NE(relatorio.find("Nm |"), std::string::npos);
  // Fillet 4 of the montante: its horizontal stress vanishes at π/2 (the montante's own slope).
  EXPECT_NE(relatorio.find("= 0 kN/cm2       Tensão na direção horizontal"), std::string::npos);
}

// With the input test switched off, a member with fillet 4 alone: fillet 4 takes the member's whole
// force, not the force an earlier member left on fillet 3 (diagonal 1 has fillets 1, 3 and 4 here).
TEST_F(Tflig11Form, SoFilete4LevaAForcaToda) {
  EscreverConfiguracoes({"auto_teste=0"});
  auto f = Abrir<Tflig11>(Projeto("no11_2l_filete4.kxn"));
  f->cbx_d2_l[1]->SetChecked(false);
  f->cbx_d2_l[2]->SetChecked(false);
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  const std::string relatorio = Texto(f->Relatorio()->rv->Document());
  const std::size_t diagonal2 = relatorio.find("Verificação da diagonal 2");
  ASSERT_NE(diagonal2, std::string::npos);
  EXPECT_NE(relatorio.find("F4 = 110 kN", diagonal2), std::string::npos);
}

// A fillet 4 of no length on diagonal 1 (past the input rules) divides by zero in the stresses of
// that fillet: the message names the code of the case that diagonal 1's shape chooses.
// A gusset plate of no width, or a gusset weld of no size, names the code of its gusset step.
TEST_F(Tflig11Form, FalhaDeCalculoNomeiaOCodigoDoCaso) {
  {
    sys::calc::Scope escopo;
    if (!escopo.TrapsEnabled()) GTEST_SKIP() << "no floating-point traps in this build";
  }
  EscreverConfiguracoes({"auto_teste=0"});
  struct Caso {
    const char* perfil;  // of diagonal 1
    int entrada;         // set to 0
    bool entalhe;        // the gusset welded by a groove weld
    int codigo;
  };
  const Caso casos[] = {
      {"[ 76 x 40 x 6.35", 16, false, 6016},     {"[] 76 x 40 x 6.35", 16, false, 7011},
      {"][ 76 x 40 x 6.35", 16, false, 8012},    {"2L 76 x 6.35", 16, false, 9016},
      {"UENR 76 x 40 x 15 x 6.35", 16, false, 10022}, {"CA 76 x 40 x 15 x 6.35", 16, false, 11020},
      {"2LLM 76 x 6.35", 16, false, 12035},      {"2L 76 x 6.35", kEntradaLg, false, 1031},
      {"2L 76 x 6.35", kEntradaBwg, false, 1044}, {"2L 76 x 6.35", kEntradaBwg, true, 1036},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.perfil) + ", Edit" + std::to_string(c.entrada));
    auto f = Abrir<Tflig11>(Projeto("no11_2l_filete4.kxn"));
    f->lbl_perfil1->SetCaption(c.perfil);
    if (c.entalhe) f->rb_gentalhe->SetChecked(true);
    f->Entrada(c.entrada)->SetText("0");
    servicos.ClearLog();
    // Past the inputs' sign rules, which refuse a zero length before any verification.
    EXPECT_EQ(f->Verificar(0), kVerificacaoFalha);
    const std::vector<std::string> mensagens = servicos.LogTexts();
    ASSERT_FALSE(mensagens.empty());
    EXPECT_NE(mensagens.back().find("Código do erro 11-" + std::to_string(c.codigo)), std::string::npos)
        << mensagens.back();
  }
}


// The form in each build: the host supplies the members, their dimensions, angles and forces, so
// its form leaves those inputs read-only, sets no dimension hints or locks by shape, offers the
// gusset plate's steel alone and hands the profile library that build's family numbers.
TEST_F(Tflig11Form, FormularioDaBibliotecaHost) {
  struct Caso {
    Construcao construcao;
    bool forcasSomenteLeitura;
    std::string dicaBanzo;  // Edit39 with an angle chord
    std::vector<int> familiasBanzo;
    std::vector<std::string> acosGousset, acosDireto;
  };
  const Caso casos[] = {
      {Construcao::Programa, false, "Largura da aba", {0, 32, 10, 26, 11, 27, 16, 3, 49},
       {"Banzo", "Montante", "Diagonal 1", "Diagonal 2", "Gousset"}, {"Banzo", "Montante", "Diagonal 1", "Diagonal 2"}},
      {Construcao::BibliotecaHost, true, "Dimensão do banzo", {0, 31, 10, 25, 11, 26, 16, 3, 48}, {"Gousset"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    auto f = Abrir<Tflig11>();
    ::EST_ligacao registro{};
    if (c.construcao == Construcao::BibliotecaHost) f->AnexarRegistroHost(&registro);
    for (vcl::TCheckBox* membro : {f->cbx_d1, f->cbx_d2, f->cbx_montante}) membro->SetChecked(true);
    f->LiberarEntradas();
    for (int n : {7, 43, 42, 41, 40, 21}) EXPECT_EQ(f->Entrada(n)->ReadOnly(), c.forcasSomenteLeitura) << n;

    f->Label128->SetCaption("L 76 x 6.35");
    f->AtualizaDarozo();
    EXPECT_EQ(f->Entrada(39)->Hint(), c.dicaBanzo);

    f->SelecionarPerfil(0);  // no profile library here: nothing chosen, the families handed over
    EXPECT_EQ(std::vector<int>(f->familias.begin(), f->familias.begin() + 9), c.familiasBanzo);

    f->rb_gentalhe->SetChecked(true);
    EXPECT_EQ(ElementosDialogoAco(*f), c.acosGousset);
    f->rb_nobanzo->SetChecked(true);
    EXPECT_EQ(ElementosDialogoAco(*f), c.acosDireto);
  }
}

// The same nodes verified by the program and by the host library. The host writes the verdicts of
// fillets 1, 2 and 4 of a channel node, and the initial verdict of fillet 1 of a box-channel node,
// as check lines with their usage ratio, which also reaches the host's governing ratio.
TEST_F(Tflig11Form, LinhasDeRazaoDaBibliotecaHost) {
  EscreverConfiguracoes({"auto_teste=0"});
  // The initial verification of fillet 1 (the montante's, the only member with fillet 4).
  constexpr std::string_view kInicialFilete1 = "Verificação do filete 1";
  constexpr std::string_view kInicialFilete2 = "Verificação do filete 2";
  struct Caso {
    Construcao construcao;
    const char* perfis;          // of every member; empty: the project's channels (case 0)
    std::string_view de, ate;    // the part of the report looked at (empty: all of it)
    std::vector<std::string> presentes, ausentes;
    bool razaoDoHospedeiro;  // a nonzero governing ratio reaches the host
  };
  const Caso casos[] = {
      {Construcao::Programa, "", {}, {}, {"fig25_KXN1A.bmp", "fig14_KXN1A.bmp]    OK!", "fig18_KXN1A.bmp]    OK!"},
       {"fig11_f"}},
      // F1 / FRd1 of diagonal 1, 30 / 80 kN; of diagonal 2 (N = −60 kN below FRd3 = 72.727 kN,
      // which takes it all), 0 / 60 kN; fillet 4 unloaded.
      {Construcao::BibliotecaHost, "", {}, {},
       {"fig11_f1.bmp] = 0.375 < 1.0    OK!", "fig11_f2.bmp] = 0.375 < 1.0    OK!",
        "fig11_f1.bmp] = 0 < 1.0    OK!", "fig11_f4.bmp] = 0 < 1.0    OK!"},
       {"fig25_KXN1A", "fig24_KXN1A", "fig14_KXN1A.bmp]    OK!", "fig18_KXN1A.bmp]    OK!"}, true},
      {Construcao::Programa, "[] 100 x 50 x 3", kInicialFilete1, kInicialFilete2, {"fig14_KXN1A.bmp", "fig15_KXN1A.bmp"},
       {"fig11_f1"}, false},
      {Construcao::BibliotecaHost, "[] 100 x 50 x 3", kInicialFilete1, kInicialFilete2,
       // F1 / FRd1 = 0 / 50 kN: fillet 3 takes the whole of the montante's |N| below FRd3, nothing
       // is left for fillets 1 and 2 (the signed 0.5·(|N| − FRd3) gave −4.091 kN), so no nonzero
       // ratio reaches the host.
       {"fig15_KXN1A.bmp]= 0 kN", "fig11_f1.bmp] = 0 < 1.0    OK!"}, {"fig14_KXN1A", "fig11_f1.bmp] = -"}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.construcao == Construcao::Programa ? "program " : "host library ") + c.perfis);
    auto f = Abrir<Tflig11>(Projeto("no11_u_direto.kxn"));
    if (*c.perfis != '\0') {
      for (vcl::TLabel* perfil : {f->lbl_perfil1, f->lbl_perfil2, f->Label77}) perfil->SetCaption(c.perfis);
    }
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
    std::string relatorio = Texto(f->Relatorio()->rv->Document());
    if (!c.de.empty()) {
      const std::size_t de = relatorio.find(c.de);
      ASSERT_NE(de, std::string::npos);
      relatorio = relatorio.substr(de, relatorio.find(c.ate, de) - de);
    }
    for (const std::string& texto : c.presentes) EXPECT_NE(relatorio.find(texto), std::string::npos) << texto;
    for (const std::string& texto : c.ausentes) EXPECT_EQ(relatorio.find(texto), std::string::npos) << texto;
    EXPECT_EQ(f->MaiorRazao() != 0.0f, c.razaoDoHospedeiro);
  }
}

// Of this node's checks only the gusset plate's local buckling takes E, in its limit
// λg,lim = 0.55·√(E/fy), and it writes the two slendernesses and a verdict, no ratio. A plate of
// Hg = 166, tg = 12.5 mm (λg = 13.28) of fy 345 MPa: 0.55·√(2 000 000/3450) = 13.242 in the program
// (buckles), 0.55·√(2 050 000/3450) = 13.407 in the host library (passes).
TEST_F(Tflig11Form, LimiteDeEsbeltezDoGoussetNoRelatorioDeCadaConstrucao) {
  struct Caso {
    Construcao construcao;
    std::string limite, marca;
  };
  const Caso casos[] = {
      {Construcao::Programa, "NO_TREL16.bmp]= 13.242 ", "NO_TREL18.bmp]    NÃO PASSOU!"},
      {Construcao::BibliotecaHost, "NO_TREL16.bmp]= 13.407 ", "NO_TREL17.bmp]    OK!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    auto f = Abrir<Tflig11>(Projeto("no11_caixa_entalhe.kxn"));
    f->Entrada(kEntradaHg)->SetText("166");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
    const std::string relatorio = Texto(f->Relatorio()->rv->Document());
    const std::size_t flambagem = relatorio.find("Verificação da flambagem local");
    ASSERT_NE(flambagem, std::string::npos);
    EXPECT_NE(relatorio.find("NO_TREL15.bmp]= 13.28 ", flambagem), std::string::npos);
    EXPECT_NE(relatorio.find(c.limite, flambagem), std::string::npos) << c.limite;
    EXPECT_NE(relatorio.find(c.marca, flambagem), std::string::npos) << c.marca;
  }
}

}  // namespace
}  // namespace pelvarn::truss_welded
