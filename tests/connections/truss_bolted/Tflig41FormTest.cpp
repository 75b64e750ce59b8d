// The bolted truss-node form driven as a person would: options and what they enable, the hole
// distances completed from the bolt diameters with e4 and Lg chained, the shear planes, the input
// test before a verification and the project keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "connections/truss_bolted/F_zuz41.h"
#include "app/report/Tfrtf.h"
#include "platform/ini/IniFile.h"
#include "platform/richdoc/TextDump.h"
#include "host3d/CV_Pelvarn3D.h"
#include "tests/support/AmbienteFormulario.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::truss_bolted {
namespace {

namespace fs = std::filesystem;

fs::path Projeto(const std::string& nome) {
  return fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_bolted" / "fixtures" / nome;
}

class Tflig41Form : public teste::AmbienteFormulario {};

TEST_F(Tflig41Form, OpcoesEFiguras) {
  auto f = Abrir<Tflig41>();
  EXPECT_TRUE(f->rb_parafusada->Checked());
  EXPECT_TRUE(f->im_gp->Visible());
  EXPECT_FALSE(f->im_gs->Visible());
  EXPECT_EQ(GradeAco(*f), (std::vector<std::string>{"Banzo", "Gousset"}));
  EXPECT_TRUE(f->Entrada(kEntradaN2)->Enabled());
  EXPECT_FALSE(f->Entrada(kEntradaBw)->Enabled());
  EXPECT_FALSE(f->Entrada(37)->Enabled());

  f->rb_soldada->SetChecked(true);
  EXPECT_TRUE(f->im_gs->Visible() && !f->im_gp->Visible());
  EXPECT_TRUE(f->Entrada(kEntradaBw)->Enabled() && f->Entrada(kEntradaFw)->Enabled());
  EXPECT_FALSE(f->Entrada(kEntradaN2)->Enabled() || f->Entrada(kEntradaDp)->Enabled());

  f->cbx_montante->SetChecked(true);
  EXPECT_TRUE(f->im_3->Visible());
  EXPECT_TRUE(f->Entrada(9)->Enabled() && f->Entrada(16)->Enabled() && f->Entrada(57)->Enabled());
  EXPECT_EQ(GradeAco(*f), (std::vector<std::string>{"Banzo", "Montante", "Gousset"}));
}

// A chord bolt diameter of 16 mm with the default factors: e2 = e3 = 24, s2 = 48; with n2 = 3 the
// width Lg becomes 2·24 + 2·48 = 144; Hg − e3 gives e4.
TEST_F(Tflig41Form, DistanciasDosFurosEncadeadas) {
  auto f = Abrir<Tflig41>();
  f->Entrada(kEntradaHg)->SetText("200");
  f->Entrada(kEntradaN2)->SetText("3");
  f->Entrada(kEntradaDp)->SetText("16");
  EXPECT_EQ(f->Entrada(kEntradaE2)->Text(), "24.0");
  EXPECT_EQ(f->Entrada(kEntradaE3)->Text(), "24.0");
  EXPECT_EQ(f->Entrada(kEntradaS2)->Text(), "48.0");
  EXPECT_EQ(f->Entrada(kEntradaLg)->Text(), "144.0");
  EXPECT_EQ(f->Entrada(kEntradaE4)->Text(), "176.0");
  f->cbx_d1->SetChecked(true);
  f->Entrada(58)->SetText("12.7");
  EXPECT_EQ(f->Entrada(20)->Text(), "19.05");
  EXPECT_EQ(f->Entrada(22)->Text(), "38.1");
  f->rb_soldada->SetChecked(true);
  f->Entrada(kEntradaTg)->SetText("12.5");
  EXPECT_EQ(f->Entrada(kEntradaBw)->Text(), "12.5");
}

TEST_F(Tflig41Form, PlanosDeCorte) {
  auto f = Abrir<Tflig41>();
  EXPECT_EQ(f->PlanosDeCorte(4, 4), 2);
  f->rb_pos1->SetChecked(false);
  f->rb_pos2->SetChecked(true);
  EXPECT_EQ(f->PlanosDeCorte(4, 4), 2);
  EXPECT_EQ(f->PlanosDeCorte(5, 4), 1);
  f->rb_pos1->SetChecked(true);
  EXPECT_EQ(f->PlanosDeCorte(5, 4), 2);
  EXPECT_EQ(f->PlanosDeCorte(0, 0), 1);
}

TEST_F(Tflig41Form, TesteDeEntrada) {
  struct Caso {
    std::string nome;
    std::function<void(Tflig41&)> editar;
    std::string mensagem;
    vcl::TModalResult resposta = vcl::mrNone;
  };
  const Caso casos[] = {
      {"diagonal com menos de um parafuso", [](Tflig41& f) { f.Entrada(15)->SetText("0.5"); },
       "O número de parafusos na diagonal 1 (n11) deve ser um número inteiro maior ou igual a 1."},
      {"montante com menos de um parafuso", [](Tflig41& f) { f.Entrada(16)->SetText("0.5"); },
       "O número de parafusos no montante (n1m) deve ser um número inteiro maior ou igual a 1."},
      // No bolt at all: the member hangs loose, each by its own message (the count's input lets 0
      // through its sign rule for it).
      {"diagonal 1 solta", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.parafusos)->SetText("0"); },
       "A diagonal 1 está solta, declare ao menos um parafuso."},
      {"diagonal 2 solta", [](Tflig41& f) { f.Entrada(kEntradasDiagonal2.parafusos)->SetText("0"); },
       "A diagonal 2 está solta, declare ao menos um parafuso."},
      {"montante solto", [](Tflig41& f) { f.Entrada(kEntradasMontante.parafusos)->SetText("0"); },
       "O montante está solto, declare ao menos um parafuso."},
      {"diagonal 2 antes do montante",
       [](Tflig41& f) {
         f.Entrada(kEntradasMontante.parafusos)->SetText("0");
         f.Entrada(kEntradasDiagonal2.parafusos)->SetText("0");
       },
       "A diagonal 2 está solta, declare ao menos um parafuso."},
      {"nenhum membro",
       [](Tflig41& f) {
         f.cbx_d1->SetChecked(false);
         f.cbx_d2->SetChecked(false);
         f.cbx_montante->SetChecked(false);
       },
       "Selecione ao menos um elemento entre diagonal 1, diagonal 2 e montante!"},
      {"tipos diferentes", [](Tflig41& f) { f.lbl_perfil2->SetCaption("2L 76 x 6.35"); },
       "Os perfis das diagonais e montantes deverão ser do mesmo tipo( mesmo perfil"},
      {"força mínima recusada", [](Tflig41& f) { f.Entrada(kEntradaNoA)->SetText("40"); },
       "solicitação mínima de 45 KN", vcl::mrNo},
      {"força mínima aceita uma vez",
       [](Tflig41& f) {
         f.Entrada(kEntradaNoA)->SetText("40");
         f.Entrada(9)->SetText("-30");
       },
       "solicitação mínima de 45 KN", vcl::mrYes},
      // The bolt holes (16 mm bolts of the members, 20 mm to the chord): holes that overlap or
      // leave the plate are refused; distances below NBR 8800:2008, 6.3.9 (2.7·db) and 6.3.11
      // (Tabela 14) are asked about.
      {"furos sobrepostos", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.espacamento)->SetText("17"); },
       "O valor de s11 é menor que o diâmetro do furo: os furos se sobrepõem."},
      {"furo fora da chapa de gousset", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.distancia)->SetText("8"); },
       "O valor de l1 é menor que o raio do furo: o furo sai da chapa."},
      {"espaçamento abaixo de 2.7 db recusado", [](Tflig41& f) { f.Entrada(kEntradasMontante.espacamento)->SetText("40"); },
       "O valor de s1m está abaixo do recomendado pela NBR 8800:2008.", vcl::mrNo},
      {"borda abaixo da tabela aceita", [](Tflig41& f) { f.Entrada(kEntradaE3)->SetText("25"); },
       "O valor de e3 está abaixo do recomendado pela NBR 8800:2008.", vcl::mrYes},
      // The holes of different rows, where the drawing has them: the diagonals' axes moved to
      // ex = 60 from the vertical (x = -+60 on the edge at 45 and 135 degrees), l = 40 from the edge,
      // cross 60 above it and put their second holes, 88 along the axes, at (+-2.225, -87.775):
      // 4.45 mm apart, refused.
      // The montante from l = 120 on the plate 520 x 300: its fourth hole at (0, -150 + 120 + 3·48)
      // = (0, 114), the chord's second at (-30, 150 - 40) = (-30, 110), sqrt(30² + 4²) = 30.27 mm,
      // over (17.5 + 21.5)/2 but below 2.7·20 = 54 (6.3.9, the larger bolt): asked, "No" refuses.
      {"furos de duas diagonais sobrepostos",
       [](Tflig41& f) {
         f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("60");
         f.Entrada(kEntradasDiagonal2.excentricidade)->SetText("60");
       },
       "O furo 2 da diagonal 1 e o furo 2 da diagonal 2 ficam a 4.45 mm entre centros"},
      {"furos de montante e diagonal próximos", [](Tflig41& f) { f.Entrada(kEntradasMontante.distancia)->SetText("120"); },
       "O furo 4 do montante e o furo 2 do banzo ficam a 30.27 mm entre centros, abaixo do mínimo da NBR "
       "8800:2008 (6.3.9: 2.7·db = 54 mm, de preferência 3·db = 60 mm)",
       vcl::mrNo},
      // Counts: a whole number, and a row the plate holds (at most 200 holes, the drawing's line),
      // refused before anything runs through the bolts: 40 + (2147483520 - 1)·48 mm against the
      // plate's diagonal of sqrt(520² + 300²) = 600.33 mm; the chord's count completes
      // Lg = 2·e2 + (n2 - 1)·s2 by itself, and is refused by the 200 holes.
      {"contagem perto de 2^31", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.parafusos)->SetText("2147483520"); },
       "A diagonal 1 não cabe na chapa de gousset com"},
      {"contagem do banzo perto de 2^31", [](Tflig41& f) { f.Entrada(kEntradaN2)->SetText("2147483647"); },
       "Os 2147483648 parafusos do banzo, 60 mm entre furos, não cabem no comprimento da chapa de gousset"},
      {"contagem fracionária", [](Tflig41& f) { f.Entrada(kEntradasMontante.parafusos)->SetText("2.5"); },
       "O número de parafusos no montante (n1m) deve ser um número inteiro maior ou igual a 1."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig41>(Projeto("no41_2llm_parafusada.kxn"));
    c.editar(*f);
    servicos.ClearLog();
    if (c.resposta != vcl::mrNone) servicos.QueueAnswer(c.resposta, c.mensagem);
    const int resultado = Verificar(*f);
    EXPECT_EQ(resultado == kVerificacaoRecusada, c.resposta != vcl::mrYes) << resultado;
    ASSERT_FALSE(servicos.Log().empty());
    EXPECT_NE(servicos.Log().front().text.find(c.mensagem), std::string::npos) << servicos.Log().front().text;
    if (c.resposta == vcl::mrYes) {
      EXPECT_EQ(resultado, kVerificacaoConcluida);
      int perguntas = 0;
      for (const auto& entrada : servicos.Log()) perguntas += entrada.question ? 1 : 0;
      EXPECT_EQ(perguntas, 1);
    }
  }
}

// Members one over another in the gusset, on no41_2l_parafusada (2L 76 members, 76 mm wide in the
// node's plane as the sheet draws them, each ending 160 mm along its axis from the gusset's lower
// edge, 130 mm below the node; the diagonals' axes cross that edge 200 mm either side): at
// ex1 = 200 diagonal 1's inner corner stands at x = −60, 22 mm clear of the montante's side at
// −38. At ex1 = 179 it is 1 mm clear and builds; at ex1 = 170 the bodies overlap by 8 mm and are
// refused, although no two holes come near each other (the nearest 74 mm apart).
TEST_F(Tflig41Form, MembrosSobrepostosNoGousset) {
  struct Caso {
    std::string nome;
    std::function<void(Tflig41&)> editar;
    std::string mensagem;  // empty: it builds
  };
  const Caso casos[] = {
      {"diagonal 1 sobre o montante", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("170"); },
       "A diagonal 1 e o montante ficam um sobre o outro no nó (ex1 = 170 mm, teta1 = 45°, l1 = 40 mm; teta3 = 90°, "
       "lm = 40 mm): afaste-os pelas excentricidades ou pelos ângulos."},
      {"diagonal 1 a 1 mm do montante", [](Tflig41& f) { f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("179"); },
       ""},
      {"montante sob a diagonal 2", [](Tflig41& f) { f.Entrada(kEntradasDiagonal2.excentricidade)->SetText("170"); },
       "O montante e a diagonal 2 ficam um sobre o outro no nó (teta3 = 90°, lm = 40 mm; ex2 = 170 mm, teta2 = 135°, "
       "l2 = 40 mm): afaste-os pelas excentricidades ou pelos ângulos."},
      {"sem montante, as diagonais ficam afastadas",
       [](Tflig41& f) {
         f.cbx_montante->SetChecked(false);
         f.Entrada(kEntradasDiagonal1.excentricidade)->SetText("170");
       },
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig41>(Projeto("no41_2l_parafusada.kxn"));
    c.editar(*f);
    servicos.ClearLog();
    const int resultado = Verificar(*f);
    if (c.mensagem.empty()) {
      EXPECT_EQ(resultado, kVerificacaoConcluida);
      for (const auto& e : servicos.Log()) EXPECT_EQ(e.text.find("um sobre o outro"), std::string::npos) << e.text;
      continue;
    }
    EXPECT_EQ(resultado, kVerificacaoRecusada);
    ASSERT_EQ(servicos.Log().size(), 1u);
    EXPECT_FALSE(servicos.Log()[0].question);
    EXPECT_EQ(servicos.Log()[0].text, c.mensagem);
  }
}

TEST_F(Tflig41Form, ProjetoGuardaPerfisEOpcoes) {
  const fs::path arquivo = pasta.parent_path() / "no.kxn";
  {
    auto f = Abrir<Tflig41>(Projeto("no41_ulam_soldada.kxn"));
    f->cbx_montante->SetChecked(true);
    f->DefinirArquivoAtual(arquivo.string());
    ASSERT_TRUE(f->Salvar());
  }
  auto f = Abrir<Tflig41>(arquivo);
  EXPECT_EQ(f->lbl_perfil1->Caption(), "ULAM 152 x 12.2");
  EXPECT_EQ(f->Label77->Caption(), "ULAM 152 x 12.2");
  EXPECT_EQ(f->Label128->Caption(), "ULAM 203 x 17.1");
  EXPECT_TRUE(f->rb_soldada->Checked());
  EXPECT_TRUE(f->cbx_d1->Checked() && f->cbx_d2->Checked() && f->cbx_montante->Checked());
  ini::TIniFile projeto(arquivo);
  EXPECT_TRUE(projeto.ReadBool("KXN41", "rb_soldada", false));
  EXPECT_FALSE(projeto.ReadBool("KXN41", "rb_parafusada", true));
}

// A member's profile chosen before the chord's: the message, and no chooser.
TEST_F(Tflig41Form, PerfilDoMembroAntesDoBanzo) {
  auto f = Abrir<Tflig41>();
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

// Only diagonal 2, of "ULAM": it decides (the rolled family), its connected thickness is its flange;
// the bolt table lists its bolts, and the chord's only with the gusset bolted.
TEST_F(Tflig41Form, SoDiagonal2Laminada) {
  auto f = Abrir<Tflig41>(Projeto("no41_ulam_soldada.kxn"));
  f->cbx_d1->SetChecked(false);
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  std::string relatorio = richdoc::DumpText(f->Relatorio()->rv->Document());
  EXPECT_NE(relatorio.find("Verificação do cisalhamento nos parafusos das diagonais e montante"), std::string::npos);
  EXPECT_NE(relatorio.find("Nº parafusos na diagonal 2"), std::string::npos);
  EXPECT_EQ(relatorio.find("Nº parafusos na diagonal 1"), std::string::npos);
  EXPECT_EQ(relatorio.find("Nº parafusos no banzo"), std::string::npos);
  EXPECT_EQ(relatorio.find("Contribuição da diagonal 1"), std::string::npos);
  EXPECT_NE(relatorio.find("Solda de Topo(bw)"), std::string::npos);
  // Bearing on the flange, tf = 8.7 mm, at e12 = 24 mm from its edge: lf = 2.4 − 1.75/2 = 1.525 cm,
  // 1.5·1.525·0.87·4000 / 1.35 = 5897 kgf against 3.0·1.6·0.87·4000 / 1.35 = 12373 kgf; the first
  // governs: 58.967 kN.
  EXPECT_NE(relatorio.find("= 58.967 kN"), std::string::npos);

  // Bolted to the chord by two 20 mm bolts 60 apart, e3 = 30 (the completion from the count), on
  // the plate 340 long: clear of diagonal 2's holes.
  f->rb_parafusada->SetChecked(true);
  f->Entrada(kEntradaN2)->SetText("2");
  f->Entrada(kEntradaLg)->SetText("340");
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  relatorio = richdoc::DumpText(f->Relatorio()->rv->Document());
  EXPECT_NE(relatorio.find("Nº parafusos no banzo"), std::string::npos);
  EXPECT_EQ(relatorio.find("Solda de Topo(bw)"), std::string::npos);
}

// The form in each build: the host library's own form resource disables the members' check boxes
// and profile buttons, which its refresh then leaves alone, as it leaves the electrode button; the
// host's inputs are read-only, no dimension hint follows the shape, the steel dialog offers the
// gusset plate alone and the profile library gets that build's family numbers.

TEST_F(Tflig41Form, FormularioDaBibliotecaHost) {
  struct Caso {
    Construcao construcao;
    bool membrosEBotoes;  // the check boxes and profile buttons enabled
    bool eletrodoParafusada;  // BitBtn2 with the gusset bolted to the chord
    bool forcasSomenteLeitura;
    std::string dicaBanzo;  // Edit39 with an angle chord
    std::vector<int> familiasBanzo;
    std::vector<std::string> acos;
  };
  const Caso casos[] = {
      {Construcao::Programa, true, false, false, "Largura da aba", {0, 32, 10, 26, 11, 27, 16, 49},
       {"Banzo", "Montante", "Diagonal 1", "Diagonal 2", "Gousset"}},
      {Construcao::BibliotecaHost, false, true, true, "Dimensão do banzo", {0, 31, 10, 25, 11, 26, 16, 48}, {"Gousset"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    std::vector<fs::path> pastas = {Fonte() / "resources" / "forms", Fonte() / "app" / "report" / "forms"};
    if (c.construcao == Construcao::BibliotecaHost) pastas.insert(pastas.begin(), Fonte() / "host3d" / "forms");
    vcl::SetFormResourceFolders(pastas);
    auto f = Abrir<Tflig41>();
    ::EST_ligacao registro{};
    if (c.construcao == Construcao::BibliotecaHost) f->AnexarRegistroHost(&registro);
    for (vcl::TCheckBox* membro : {f->cbx_d1, f->cbx_d2, f->cbx_montante}) membro->SetChecked(true);
    f->rb_parafusada->SetChecked(true);
    f->LiberarEntradas();

    for (vcl::TControl* controle : std::initializer_list<vcl::TControl*>{
             f->cbx_d1, f->cbx_d2, f->cbx_montante, f->BitBtn4, f->BitBtn5, f->BitBtn6, f->BitBtn7})
      EXPECT_EQ(controle->Enabled(), c.membrosEBotoes) << controle->Name();
    EXPECT_EQ(f->BitBtn2->Enabled(), c.eletrodoParafusada);
    for (int n : {7, 29, 37, 9, 38, 33}) EXPECT_EQ(f->Entrada(n)->ReadOnly(), c.forcasSomenteLeitura) << n;

    f->Label128->SetCaption("L 76 x 6.35");
    f->AtualizaDarozo();
    EXPECT_EQ(f->Entrada(39)->Hint(), c.dicaBanzo);

    f->SelecionarPerfil(0);  // no profile library here: nothing chosen, the families handed over
    EXPECT_EQ(std::vector<int>(f->familias.begin(), f->familias.begin() + 8), c.familiasBanzo);
    EXPECT_EQ(ElementosDialogoAco(*f), c.acos);
  }
}

}  // namespace
}  // namespace pelvarn::truss_bolted
