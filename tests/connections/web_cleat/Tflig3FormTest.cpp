// The single web cleat form: options and the inputs they enable, the automatic bottom cope and
// completion, the validation of the inputs, the form's own keys in project files, the profile
// choice, the report frame, and a calculation fault.

#include "connections/web_cleat/Tflig3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/Document.h"
#include "platform/text/NumberText.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/Input.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/connections/web_cleat/AmbienteFormulario.h"
#include "tests/connections/web_cleat/TestesComuns.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::web_cleat {
namespace {

namespace fs = std::filesystem;

using WebCleatTflig3Form = teste::AmbienteFormulario;

// The picture file that the shown connection picture holds.
std::string FiguraLigacao(const Tflig3& f) {
  const vcl::TImage* imagem = f.im_1->Visible() ? f.im_1 : f.im_2;
  return imagem->Picture().FileName().filename().string();
}

bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
  return std::any_of(linhas.begin(), linhas.end(),
                     [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

// ----- Options

struct CasoOpcoes {
  const char* nome;
  bool vigaViga, soldada, duasLinhas, mesa;
  // Enabled: bolt count, distance between the lines, supporting beam, column, angle, weld on the
  // beam web, bottom cope option, column face options.
  bool n, g, apoio, pilar, angulo, bw, recorte, face;
  const char* grupoSolda;  // caption of Label14
  const char* figura;
  bool linha1, linha2;     // the bolt line overlays
};

TEST_F(WebCleatTflig3Form, OptionsEnableTheirInputsAndChooseThePicture) {
  const CasoOpcoes casos[] = {
      {"beam on beam, bolted, one line", true, false, false, false, true, false, true, false, false, false, true,
       false, "Tala - Alma da Viga de apoio", "zuz3vv_Sri_par.bmp", true, false},
      {"beam on beam, bolted, two lines", true, false, true, false, true, true, true, false, false, false, true,
       false, "Tala - Alma da Viga de apoio", "zuz3vv_Sri_par.bmp", false, true},
      {"beam on beam, welded", true, true, false, false, false, false, true, false, false, true, true, false,
       "Tala - Alma da Viga de apoio", "zuz3vv_Sri_sol.bmp", false, false},
      {"column web, bolted", false, false, false, false, true, false, false, true, true, false, false, true,
       "Tala - Alma do Pilar", "zuz3vp_alma_par.bmp", true, false},
      {"column flange, welded", false, true, true, true, false, false, false, true, true, true, false, true,
       "Tala - Mesa do Pilar", "zuz3vp_mesa_sol.bmp", false, false},
  };
  for (const CasoOpcoes& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig3>();
    f->Entrada(10)->SetText("310");
    f->Entrada(14)->SetText("450");
    f->Entrada(16)->SetText("10.8");
    ASSERT_TRUE(vcl::UserClick(c.vigaViga ? *f->cbx_vv : *f->cbx_vp));
    if (!c.vigaViga) {
      ASSERT_TRUE(vcl::UserClick(c.mesa ? *f->cbx_mesa : *f->cbx_alma));
    }
    ASSERT_TRUE(vcl::UserClick(c.soldada ? *f->cbx_soldada : *f->cbx_parafusada));
    if (!c.soldada) {
      ASSERT_TRUE(vcl::UserClick(c.duasLinhas ? *f->cbx_2l : *f->cbx_1l));
    }
    // Typing a depth sets the cope option only; the picture follows at the next refresh.
    f->AtualizaOpcoes();
    EXPECT_EQ(f->Entrada(27)->Enabled(), c.n);
    EXPECT_EQ(f->Entrada(30)->Enabled(), c.n);
    EXPECT_EQ(f->cbx_rosca->Enabled(), c.n);
    EXPECT_EQ(f->Entrada(29)->Enabled(), c.g);
    EXPECT_EQ(f->Entrada(14)->Enabled(), c.apoio);
    EXPECT_EQ(f->BitBtn4->Enabled(), c.apoio);
    EXPECT_EQ(f->Entrada(24)->Enabled(), c.pilar);
    EXPECT_EQ(f->BitBtn8->Enabled(), c.pilar);
    EXPECT_EQ(f->Entrada(62)->Enabled(), c.angulo);
    EXPECT_EQ(f->Entrada(6)->Enabled(), c.bw);
    EXPECT_TRUE(f->Entrada(18)->Enabled());
    EXPECT_TRUE(f->Entrada(20)->Enabled());
    EXPECT_EQ(f->cbx_recorte->Enabled(), c.recorte);
    EXPECT_EQ(f->cbx_alma->Enabled(), c.face);
    EXPECT_EQ(f->Label14->Caption(), c.grupoSolda);
    EXPECT_EQ(f->Label111->Caption(), c.vigaViga ? "Espaçamento Viga-Viga" : "Espaçamento Viga-Pilar");
    EXPECT_EQ(FiguraLigacao(*f), c.figura);
    EXPECT_NE(f->im_1->Visible(), f->im_2->Visible());
    EXPECT_EQ(f->im_3->Visible(), c.linha1);
    EXPECT_EQ(f->im_4->Visible(), c.linha2);
    // The settings dialog offers the cope clearances only for a beam on a beam.
    EXPECT_EQ(f->FlagTipo3(), c.vigaViga ? 1 : 0);
  }
}

// The bolt line overlays stand over the cleat of each connection picture.
TEST_F(WebCleatTflig3Form, BoltLinesAreDrawnOverTheCleatOfThePicture) {
  struct Caso {
    bool vigaViga, mesa;
    const char* dApoio;  // 450: no bottom cope for a 310 mm beam; 330: bottom cope
    int left, top;
  };
  const Caso casos[] = {{true, false, "450", 65, 61}, {true, false, "330", 65, 53},
                        {false, false, "450", 261, 59}, {false, true, "450", 277, 57}};
  for (const Caso& c : casos) {
    auto f = Abrir<Tflig3>();
    f->Entrada(10)->SetText("310");
    f->Entrada(16)->SetText("10.8");
    f->Entrada(14)->SetText(c.dApoio);
    vcl::UserClick(*f->cbx_parafusada);
    vcl::UserClick(c.vigaViga ? *f->cbx_vv : *f->cbx_vp);
    vcl::UserClick(c.mesa ? *f->cbx_mesa : *f->cbx_alma);
    f->cbx_vpClick(nullptr);
    EXPECT_EQ(f->im_3->Left(), c.left) << c.dApoio << c.mesa;
    EXPECT_EQ(f->im_3->Top(), c.top) << c.dApoio << c.mesa;
    EXPECT_EQ(f->im_4->Left(), c.left);
    EXPECT_EQ(f->im_4->Top(), c.top);
  }
}

// 450 - 16 - 20 = 414 > 400: the beam fits under the supporting beam's flange; 420 does not.
TEST_F(WebCleatTflig3Form, BottomCopeFollowsTheDepths) {
  auto f = Abrir<Tflig3>();
  vcl::UserClick(*f->cbx_vv);
  vcl::UserClick(*f->cbx_parafusada);
  Digitar(*f, 14, "450");
  Digitar(*f, 16, "16");
  Digitar(*f, 10, "400");
  EXPECT_FALSE(f->cbx_recorte->Checked());
  Digitar(*f, 10, "414");
  EXPECT_TRUE(f->cbx_recorte->Checked());
  Digitar(*f, 10, "420");
  EXPECT_TRUE(f->cbx_recorte->Checked());
  f->AtualizaOpcoes();
  EXPECT_EQ(FiguraLigacao(*f), "zuz3vv_Cri_par.bmp");
  Digitar(*f, 10, "400");
  f->AtualizaOpcoes();
  EXPECT_EQ(FiguraLigacao(*f), "zuz3vv_Sri_par.bmp");
}

// ----- Automatic completion

TEST_F(WebCleatTflig3Form, CompletionFillsTheDependentInputs) {
  auto f = Abrir<Tflig3>();
  vcl::UserClick(*f->cbx_vv);
  vcl::UserClick(*f->cbx_parafusada);
  vcl::UserClick(*f->cbx_1l);
  f->Entrada(61)->SetText("");
  Digitar(*f, 18, "16");
  EXPECT_EQ(f->Entrada(61)->Text(), "75");  // L1 takes its default
  Digitar(*f, 18, "15");

  Digitar(*f, 23, "8");
  EXPECT_EQ(f->Entrada(6)->Text(), "8.0");
  EXPECT_EQ(f->Entrada(20)->Text(), "8.0");
  EXPECT_EQ(f->Entrada(6)->Font().Color(), vcl::clBlue);

  Digitar(*f, 27, "4");
  Digitar(*f, 30, "20");
  EXPECT_EQ(f->Entrada(31)->Text(), "30.0");
  EXPECT_EQ(f->Entrada(32)->Text(), "30.0");
  EXPECT_EQ(f->Entrada(28)->Text(), "60.0");
  EXPECT_EQ(f->Entrada(21)->Text(), "240.0");  // 2·30 + 3·60
  EXPECT_EQ(f->Entrada(22)->Text(), "85.0");   // 2·20 + 30 + 15

  // Two lines: g = 3·db, and the cleat is g wider.
  vcl::UserClick(*f->cbx_2l);
  Digitar(*f, 30, "22");
  EXPECT_EQ(f->Entrada(29)->Text(), "66.0");
  EXPECT_EQ(f->Entrada(31)->Text(), "33.0");
  EXPECT_EQ(f->Entrada(22)->Text(), "158.0");  // 2·22 + 33 + 15 + 66

  // Welded: the cleat fills the web between the copes and the welds; Lt is half of ht.
  vcl::UserClick(*f->cbx_soldada);
  Digitar(*f, 12, "9.65");
  Digitar(*f, 6, "8");
  Digitar(*f, 10, "310");
  EXPECT_EQ(f->Entrada(21)->Text(), "234.7");  // 310 − 2·9.65 − 2·20 − 2·8
  Digitar(*f, 21, "230");
  EXPECT_EQ(f->Entrada(22)->Text(), "115.0");
  // Typing L1 itself keeps it.
  Digitar(*f, 61, "60");
  Digitar(*f, 23, "9.5");
  EXPECT_EQ(f->Entrada(61)->Text(), "60");
}

TEST_F(WebCleatTflig3Form, WithoutAutomaticCompletionNothingIsFilled) {
  EscreverConfiguracoes({"auto_completar=0"});
  auto f = Abrir<Tflig3>();
  vcl::UserClick(*f->cbx_parafusada);
  f->Entrada(31)->SetText("");
  Digitar(*f, 30, "20");
  Digitar(*f, 23, "8");
  EXPECT_EQ(f->Entrada(31)->Text(), "");
  EXPECT_NE(f->Entrada(6)->Text(), "8.0");
}

// ----- Validation

// A valid bolted cleat on a beam: W 310 x 38.7 on W 460 x 52, four bolts of 20 mm; forces in kN.
void PreencherValido(Tflig3& f) {
  f.Zuz().forca = 1;
  vcl::UserClick(*f.cbx_vv);
  vcl::UserClick(*f.cbx_parafusada);
  vcl::UserClick(*f.cbx_1l);
  const std::pair<int, const char*> valores[] = {
      {3, "635"},  {4, "825"},  {5, "485"},  {6, "8"},    {7, "45"},   {8, "100"},  {10, "310"}, {11, "165"},
      {12, "9.65"}, {13, "5.84"}, {14, "450"}, {15, "152"}, {16, "10.8"}, {17, "7.62"}, {18, "15"},
      {20, "8"},   {21, "240"}, {22, "85"},  {23, "8"},   {27, "4"},   {28, "60"},  {29, "60"},  {30, "20"},
      {31, "30"},  {32, "30"},  {61, "50"},  {62, "90"},  {24, "254"}, {44, "254"}, {25, "14.2"}, {26, "8.64"}};
  for (const auto& [n, texto] : valores) f.Entrada(n)->SetText(texto);
}

struct CasoRecusa {
  const char* nome;
  std::vector<std::pair<int, const char*>> entradas;
  bool pilarAlma;  // beam on the column web
  const char* mensagem;
  const char* controle;
};

TEST_F(WebCleatTflig3Form, ValidationAsksAboutEachRuleAndNoStopsTheVerification) {
  const CasoRecusa casos[] = {
      {"axial force below 45 kN", {{7, "40"}}, false,
       "As ligações devem ser verificadas a uma solicitação mínima de 45 KN, segundo a NBR 8800:2008.", "Edit7"},
      {"shear below 45 kN", {{8, "-44"}}, false,
       "As ligações devem ser verificadas a uma solicitação mínima de 45 KN, segundo a NBR 8800:2008.", "Edit8"},
      {"beam flange wider than the column web", {{11, "210"}}, true,
       "A largura da mesa da viga é maior que a altura da alma do pilar.", "BitBtn5"},
      {"e1 below the minimum edge distance", {{31, "26"}}, false,
       "O valor de e1 esta abaixo do recomendado pela NBR 8800:2008.", "Edit31"},
      {"e2 below the minimum edge distance", {{32, "26"}}, false,
       "O valor de e2 esta abaixo do recomendado pela NBR 8800:2008.", "Edit32"},
      {"L1 inside the top flange", {{61, "9"}}, false,
       "O valor de L1 deve ser maior que a espessura da mesa superior da viga.", "Edit61"},
      {"the cleat passes the bottom flange", {{61, "100"}}, false,
       "Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", "Edit61"},
      {"e1 above 12 tt", {{31, "97"}}, false, "O valor de e1 esta acima de 12*tch ou 150 mm.", "Edit31"},
      {"e2 above 12 tt", {{32, "97"}, {28, "50"}}, false, "O valor de e2 esta acima de 12*tch ou 150 mm.",
       "Edit32"},
      {"s above 24 tt", {{30, "16"}, {23, "2"}, {31, "24"}, {32, "24"}, {28, "60"}}, false,
       "O valor de s esta acima de 24*tch ou 300 mm.", "Edit28"},
  };
  for (const CasoRecusa& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig3>();
    PreencherValido(*f);
    if (c.pilarAlma) {
      vcl::UserClick(*f->cbx_vp);
      vcl::UserClick(*f->cbx_alma);
    }
    for (const auto& [n, texto] : c.entradas) f->Entrada(n)->SetText(texto);
    servicos.ClearLog();
    servicos.QueueAnswer(vcl::mrNo, c.mensagem);
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
    ASSERT_FALSE(servicos.Log().empty());
    EXPECT_EQ(servicos.Log().back().text,
              std::string(c.mensagem) + "\n\nDeseja prosseguir com o valor declarado?");
    // The refused value blinks in the status line.
    EXPECT_EQ(f->lb_text->Caption(), c.mensagem);
    ASSERT_NE(f->ControleAviso(), nullptr);
    EXPECT_EQ(f->ControleAviso()->Name(), c.controle);
    // Nothing was calculated: the report holds no check.
    EXPECT_FALSE(Contem(teste::LinhasRelatorio(*f), "DADOS DE ENTRADA"));
  }
}

// Holes no shop can drill, on the valid cleat (4 bolts of 20 mm, hole 21.5 mm, s = 60, e1 = e2 =
// 30, ht = 240, Lt = 85, e = 15, L1 = 50 on a beam d = 310, tf = 9.65 with no bottom cope): refused
// at once, without a question, the inputs named with their values; the nearest geometry that can
// be drilled goes on (to the verification, or to the next rule's question, answered No).
struct CasoFuros {
  const char* nome;
  std::vector<std::pair<int, const char*>> entradas;
  bool duasLinhas;
  const char* recusa;    // the refusal; nullptr: the holes can be drilled
  const char* pergunta;  // for a sound case: the next rule's question; nullptr: it is verified
  const char* controle;  // the input pointed at by the refusal
};

TEST_F(WebCleatTflig3Form, HolesNoShopCanDrillAreRefusedNamingTheirInputs) {
  const CasoFuros casos[] = {
      {"holes of a line overlap", {{28, "21"}}, false,
       "Os furos se sobrepõem: s = 21 mm não passa do diâmetro do furo (21.5 mm). Aumente s!", nullptr, "Edit28"},
      {"holes of a line just apart", {{28, "22"}}, false, nullptr, nullptr, nullptr},
      {"the two lines overlap", {{29, "21"}}, true,
       "Os furos se sobrepõem: g = 21 mm não passa do diâmetro do furo (21.5 mm). Aumente g!", nullptr, "Edit29"},
      {"the two lines just apart", {{29, "22"}}, true, nullptr, nullptr, nullptr},
      {"a hole leaves the cleat's free edge", {{31, "10.7"}}, false,
       "O furo sai da tala: e1 = 10.7 mm não passa do raio do furo (10.75 mm). Aumente e1!", nullptr, "Edit31"},
      {"a hole just on the cleat", {{31, "10.8"}}, false, nullptr,
       "O valor de e1 esta abaixo do recomendado pela NBR 8800:2008.", nullptr},
      {"a hole leaves the cleat's top edge", {{32, "10.75"}}, false,
       "O furo sai da tala: e2 = 10.75 mm não passa do raio do furo (10.75 mm). Aumente e2!", nullptr, "Edit32"},
      // 30 + 3·60 + 10.75 = 220.75 mm of holes down the cleat.
      {"the holes pass the cleat's height", {{21, "220"}}, false,
       "Os furos não cabem na altura da tala: e2 + (n − 1)·s + raio do furo = 220.75 mm excede ht = 220 mm. "
       "Aumente ht ou reveja n, s e e2!",
       nullptr, "Edit21"},
      {"the holes within the cleat's height", {{21, "221"}}, false, nullptr, nullptr, nullptr},
      // The line 55 − 30 = 25 mm from the support's face, its hole 10.75 mm round it, the beam's end
      // 15 mm from the face.
      {"the holes off the beam's end", {{22, "55"}}, false,
       "Os furos ficam fora da viga: a linha de furos mais próxima do apoio está a Lt − e1 = 25 mm da face do "
       "apoio, e o furo (raio 10.75 mm) passa da extremidade da viga, a e = 15 mm. Aumente Lt ou reduza e1!",
       nullptr, "Edit22"},
      {"the holes on the beam's end", {{22, "56"}}, false, nullptr, nullptr, nullptr},
      {"two lines, the inner one off the beam's end", {{29, "60"}, {22, "115"}}, true,
       "Os furos ficam fora da viga: a linha de furos mais próxima do apoio está a Lt − e1 − g = 25 mm da face do "
       "apoio, e o furo (raio 10.75 mm) passa da extremidade da viga, a e = 15 mm. Aumente Lt ou reduza e1 ou g!",
       nullptr, "Edit22"},
      // 110 + 3·60 + 10.75 = 300.75 mm below the top of the beam, past d − tf = 300.35 mm.
      {"the last row below the web", {{61, "110"}}, false,
       "A última fila de parafusos passa da alma da viga: L1 + (n − 1)·s + raio do furo = 110 + 3·60 + 10.75 = "
       "300.75 mm excede d − tf = 300.35 mm. Reveja L1, n ou s!",
       nullptr, "Edit61"},
      {"the last row on the web", {{61, "109"}}, false, nullptr,
       "Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", nullptr},
      // A supporting beam of 320 mm copes the beam's bottom (320 − 10.8 − 20 < 310): its web has no
      // flange to pass there.
      {"the last row of a bottom-coped beam", {{14, "320"}, {61, "110"}}, false, nullptr,
       "Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", nullptr},
  };
  for (const CasoFuros& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig3>();
    PreencherValido(*f);
    if (c.duasLinhas) vcl::UserClick(*f->cbx_2l);
    for (const auto& [n, texto] : c.entradas) f->Entrada(n)->SetText(texto);
    VerificarGeometria(*f, c.pergunta, c.recusa, c.controle);
  }
}

TEST_F(WebCleatTflig3Form, TwoLinesFarApartAreQuestioned) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  vcl::UserClick(*f->cbx_2l);
  f->Entrada(29)->SetText("200");
  servicos.QueueAnswer(vcl::mrNo, "O valor de g esta acima de 24*tch ou 300 mm.");
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
}

TEST_F(WebCleatTflig3Form, FewerThanTwoBoltsAreRefusedWithoutAQuestion) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  f->Entrada(27)->SetText("1");
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_FALSE(servicos.Log()[0].question);
  EXPECT_EQ(servicos.Log()[0].text, "Não é permitido usar menos que dois parafuros!");
}

// A bolt count beyond the largest int is refused at once, and so is the largest float below 2^31,
// held by an int but by no beam (it ran the checks over two billion bolts and passed): the row,
// (n - 1)·s with s = 60 mm, is far longer than the beam is deep (d = 310 mm). The message names the
// count and the row. The longest row that fits goes on to the rules.
TEST_F(WebCleatTflig3Form, ABoltCountNoIntHoldsIsRefusedWithoutAQuestion) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  for (const teste::ContagemRecusada& c : teste::kContagensQueNaoCabem) {
    f->Entrada(27)->SetText(c.n);
    servicos.ClearLog();
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada) << c.n;
    ASSERT_EQ(servicos.Log().size(), 1u) << c.n;
    EXPECT_FALSE(servicos.Log()[0].question) << c.n;
    EXPECT_EQ(servicos.Log()[0].text, c.mensagem) << c.n;
  }
  // (n - 1)·s = d: the count is whole and the row fits the count's rule, but its last holes stand
  // below the beam's web: refused by the holes' rule, without a question.
  const float d = f->Valores().Real(10), s = f->Valores().Real(28);
  f->Entrada(27)->SetText(text::FloatToStr(std::floor(d / s) + 1.0f));
  servicos.ClearLog();
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_FALSE(servicos.Log()[0].question);
  EXPECT_EQ(servicos.Log()[0].text.rfind("A última fila de parafusos passa da alma da viga", 0), 0u)
      << servicos.Log()[0].text;
}

// Nsd = 0 and Vsd = 30 kN: the axial force is asked about; after Yes the shear is not.
TEST_F(WebCleatTflig3Form, AnAcceptedForceWarningIsNotAskedAgain) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  f->Entrada(7)->SetText("0");
  f->Entrada(8)->SetText("30");
  servicos.QueueAnswer(vcl::mrYes, "45 KN");
  EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
  EXPECT_EQ(std::count_if(servicos.Log().begin(), servicos.Log().end(), [](const auto& e) { return e.question; }),
            1);
  // The next verification asks nothing about the forces.
  servicos.ClearLog();
  EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
  EXPECT_TRUE(std::none_of(servicos.Log().begin(), servicos.Log().end(), [](const auto& e) { return e.question; }));
}

// A welded cleat still has its edge distances and L1 tested, but none of the bolt rules.
TEST_F(WebCleatTflig3Form, AWeldedCleatSkipsTheBoltRules) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  vcl::UserClick(*f->cbx_soldada);
  f->Entrada(61)->SetText("200");  // the cleat would pass the bottom flange if bolted
  f->Entrada(31)->SetText("97");   // above 12 tt
  EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
  EXPECT_TRUE(std::none_of(servicos.Log().begin(), servicos.Log().end(), [](const auto& e) { return e.question; }));

  f->Entrada(31)->SetText("20");   // below the minimum edge distance
  servicos.QueueAnswer(vcl::mrNo, "O valor de e1 esta abaixo do recomendado pela NBR 8800:2008.");
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
}

// ----- The angle input

TEST_F(WebCleatTflig3Form, TheAngleIsTestedOnlyForABeamOnAColumn) {
  auto f = Abrir<Tflig3>();
  PreencherValido(*f);
  f->Entrada(62)->SetText("59");
  EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
  EXPECT_NE(f->lb_text->Caption(), "O valor do ângulo não pode ser menor que 60°!");

  vcl::UserClick(*f->cbx_vp);
  vcl::UserClick(*f->cbx_mesa);
  EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
  EXPECT_EQ(f->lb_text->Caption(), "O valor do ângulo não pode ser menor que 60°!");
}

// ----- Project keys

TEST_F(WebCleatTflig3Form, ProjectKeysAreWrittenAndReadBack) {
  const fs::path arquivo = pasta.parent_path() / "tala.kxn";
  {
    auto f = Abrir<Tflig3>();
    PreencherValido(*f);
    vcl::UserClick(*f->cbx_vp);
    vcl::UserClick(*f->cbx_mesa);
    vcl::UserClick(*f->cbx_2l);
    f->Label73->SetCaption("W 310 x 38.7");
    f->Label74->SetCaption("W 460 x 52");
    f->Label79->SetCaption("W 250 x 73");
    f->Entrada(62)->SetText("75.5");
    f->DefinirArquivoAtual(arquivo.string());
    ASSERT_TRUE(f->Salvar());
  }
  const ini::TIniFile ini(arquivo);
  EXPECT_EQ(ini.ReadString("KXN3", "p_viga", ""), "W 310 x 38.7");
  EXPECT_EQ(ini.ReadString("KXN3", "p_apoio", ""), "W 460 x 52");
  EXPECT_EQ(ini.ReadString("KXN3", "p_pilar", ""), "W 250 x 73");
  EXPECT_FALSE(ini.ReadBool("KXN3", "cbx_vv", true));
  EXPECT_FALSE(ini.ReadBool("KXN3", "cbx_alma", true));
  EXPECT_FALSE(ini.ReadBool("KXN3", "cbx_1l", true));
  EXPECT_EQ(ini.ReadString("KXN3", "Edit62", ""), "75.5");

  auto g = Abrir<Tflig3>(arquivo);
  EXPECT_EQ(g->Label73->Caption(), "W 310 x 38.7");
  EXPECT_EQ(g->Label79->Caption(), "W 250 x 73");
  EXPECT_TRUE(g->cbx_vp->Checked());
  EXPECT_FALSE(g->cbx_vv->Checked());
  EXPECT_TRUE(g->cbx_mesa->Checked());
  EXPECT_TRUE(g->cbx_2l->Checked());
  EXPECT_TRUE(g->cbx_parafusada->Checked());
  EXPECT_EQ(g->Entrada(62)->Text(), "75.5");
  EXPECT_EQ(FiguraLigacao(*g), "zuz3vp_mesa_par.bmp");
}

TEST_F(WebCleatTflig3Form, MissingKeysReadAsTheirDefaults) {
  const fs::path arquivo = pasta.parent_path() / "vazio.kxn";
  {
    std::ofstream saida(arquivo, std::ios::binary);
    saida << "[IDENT]\r\nZuzNumber=3\r\nnEdit=100\r\n";
  }
  auto f = Abrir<Tflig3>(arquivo);
  EXPECT_EQ(f->Label73->Caption(), "Selecionar perfil");
  EXPECT_TRUE(f->cbx_vv->Checked());
  EXPECT_TRUE(f->cbx_alma->Checked());
  EXPECT_TRUE(f->cbx_1l->Checked());
  // The steel dialog knows the elements of the form.
  for (const char* elemento : {"Coluna", "Viga", "Viga de apoio", "Pilar", "Tala"})
    EXPECT_NE(f->DialogoAco()->ProcurarElemento(elemento), nullptr) << elemento;
}

// ----- Profile choice

TEST_F(WebCleatTflig3Form, AChosenProfileFillsItsLabelAndDimensions) {
  if (!fs::exists(pasta / "Zavizu")) GTEST_SKIP() << "the profile library was not built";
  auto f = Abrir<Tflig3>();
  vcl::UserClick(*f->cbx_vp);
  ::setenv("RADEVAVU_AUTOCHOOSE", "W 250 x 73", 1);
  f->BitBtn4Click(f->BitBtn8);
  ::setenv("RADEVAVU_AUTOCHOOSE", "W 310 x 38.7", 1);
  f->BitBtn4Click(f->BitBtn5);
  ::unsetenv("RADEVAVU_AUTOCHOOSE");
  EXPECT_EQ(f->Label79->Caption(), "W 250 x 73");
  EXPECT_EQ(f->Entrada(24)->Text(), "254");
  EXPECT_EQ(f->Entrada(44)->Text(), "254");
  EXPECT_EQ(f->Entrada(25)->Text(), "14.2");
  EXPECT_EQ(f->Entrada(26)->Text(), "8.64");
  EXPECT_EQ(f->Label73->Caption(), "W 310 x 38.7");
  EXPECT_EQ(f->Entrada(10)->Text(), "310");
  EXPECT_EQ(f->Entrada(13)->Text(), "5.84");
  // The captions and hints follow the shape of the profile.
  EXPECT_EQ(f->Find<vcl::TLabel>("lbl_viga_tw")->Caption(), "tw");
  EXPECT_EQ(f->Entrada(13)->Hint(), "Espessura da alma");

  // A choice that names no allowed profile is a cancel: nothing changes.
  ::setenv("RADEVAVU_AUTOCHOOSE", "LLM 76 x 6.4", 1);
  f->BitBtn4Click(f->BitBtn5);
  ::unsetenv("RADEVAVU_AUTOCHOOSE");
  EXPECT_EQ(f->Label73->Caption(), "W 310 x 38.7");
  EXPECT_EQ(f->Entrada(10)->Text(), "310");
}

// ----- Report frame

struct CasoFrame {
  const char* nome;
  bool vigaViga, soldada, duasLinhas, mesa;
  const char* titulo;
  int paragrafo;
};

TEST_F(WebCleatTflig3Form, TitleTablesAndSummaryFollowTheOptions) {
  const CasoFrame casos[] = {
      {"column flange, welded", false, true, false, true,
       "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA SOLDADA CHEGANDO NA MESA DO PILAR.", 0},
      {"column web, welded", false, true, false, false,
       "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA SOLDADA CHEGANDO NA ALMA DO PILAR.", 4},
      {"column flange, bolted, two lines", false, false, true, true,
       "LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA PARAFUSADA CHEGANDO NA MESA DO PILAR.", 0},
      {"beam, welded", true, true, false, false,
       "LIGAÇÃO VIGA-VIGA COM UMA TALA DE ALMA SOLDADA COM RECORTE SUPERIOR.", 4},
  };
  for (const CasoFrame& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<Tflig3>();
    PreencherValido(*f);
    vcl::UserClick(c.vigaViga ? *f->cbx_vv : *f->cbx_vp);
    vcl::UserClick(c.mesa ? *f->cbx_mesa : *f->cbx_alma);
    vcl::UserClick(c.soldada ? *f->cbx_soldada : *f->cbx_parafusada);
    if (!c.soldada) vcl::UserClick(c.duasLinhas ? *f->cbx_2l : *f->cbx_1l);
    f->Entrada(22)->SetText("145");
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);

    const richdoc::Document& doc = f->Relatorio()->rv->Document();
    const auto titulo = std::find_if(doc.Blocks().begin(), doc.Blocks().end(), [&](const richdoc::Block& b) {
      const auto* p = std::get_if<richdoc::Paragraph>(&b);
      return p != nullptr && !p->items.empty() && std::holds_alternative<richdoc::TextItem>(p->items[0]) &&
             std::get<richdoc::TextItem>(p->items[0]).text == c.titulo;
    });
    ASSERT_NE(titulo, doc.Blocks().end());
    EXPECT_EQ(std::get<richdoc::Paragraph>(*titulo).style, c.paragrafo);

    const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
    const auto tabela = [&](const std::string& nome) {
      // The rows of a data table: its title row and the rows up to the next empty line.
      const auto inicio = std::find(linhas.begin(), linhas.end(), "  " + nome);
      if (inicio == linhas.end()) return std::vector<std::string>{};
      return std::vector<std::string>(inicio, std::find(inicio, linhas.end(), ""));
    };
    const std::vector<std::string> parafusos = tabela("Parafusos");
    const std::vector<std::string> solda = tabela("Solda");
    if (c.soldada) {
      EXPECT_TRUE(parafusos.empty());
      EXPECT_EQ(solda.size(), 5u);
    } else {
      EXPECT_EQ(solda.size(), 4u);
      ASSERT_EQ(parafusos.size(), c.duasLinhas ? 12u : 11u);
      EXPECT_EQ(parafusos.back(),
                std::string("  Linhas de parafusos |   ") + (c.duasLinhas ? "2" : "1") + " linha de parafusos");
    }
    // The support comes as a table of its own: the column before the beam, the supporting beam
    // after it.
    const auto pilar = std::find(linhas.begin(), linhas.end(), "  Pilar");
    const auto viga = std::find(linhas.begin(), linhas.end(), "  Viga");
    const auto apoio = std::find(linhas.begin(), linhas.end(), "  Viga de apoio");
    if (c.vigaViga) {
      EXPECT_EQ(pilar, linhas.end());
      EXPECT_LT(viga, apoio);
    } else {
      EXPECT_EQ(apoio, linhas.end());
      EXPECT_LT(pilar, viga);
    }
    // The first check is numbered 2: the data section is 1.
    EXPECT_TRUE(Contem(linhas, "  2.Verificação da altura da tala"));
    // The summary's input table: 7 rows welded, 8 bolted (with "Parafusos").
    const std::vector<std::string> resumo = teste::LinhasResumo(*f);
    const auto dados = std::find(resumo.begin(), resumo.end(), "  Dados de entrada");
    ASSERT_NE(dados, resumo.end());
    EXPECT_EQ(std::find(dados, resumo.end(), "") - dados, c.soldada ? 7 : 8);
  }
}

// ----- The host library

// The same beam-on-beam cleat, bolted, with Nsd = 40 kN and e1 = 26 mm, verified by the program and
// by the host library: the host asks no 45 kN question and cites the code's revision for e1; its
// report titles the forces with the combination, writes which weld resistance to take, names
// the support weld's stress as the column's, and ends the two bending checks with their own
// ratio pictures.
TEST_F(WebCleatTflig3Form, HostLibraryDifferences) {
  struct Caso {
    Construcao construcao;
    std::vector<std::string> perguntas;
    std::vector<std::string> presentes, ausentes;
  };
  const Caso casos[] = {
      {Construcao::Programa,
       {"45 KN", "O valor de e1 esta abaixo do recomendado pela NBR 8800:2008."},
       {"Solicitações de cálculo", "Tensão resultante na solda na viga de apoio.",
        "[picture fig51_zuz3_fbd.bmp]"},
       {"Combinação", "Pegar o menor valor entre os dois.", "fig55_zuz3.bmp", "fig63_zuz3.bmp"}},
      {Construcao::BibliotecaHost,
       {"O valor de e1 esta abaixo do recomendado pela Revisão da NBR 8800:2008."},
       {"Solicitações de cálculo: Combinação 1",
        "[picture fig7_zuz3.bmp] = 0.077 kN/cm2     Pegar o menor valor entre os dois.",
        "Tensão resultante na solda no pilar.", "[picture fig55_zuz3.bmp]", "[picture fig63_zuz3.bmp]"},
       {"na viga de apoio.", "fig51_zuz3_fbd.bmp"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    auto f = Abrir<Tflig3>();
    PreencherValido(*f);
    f->Entrada(7)->SetText("40");
    f->Entrada(31)->SetText("26");
    servicos.ClearLog();
    for (const std::string& pergunta : c.perguntas) servicos.QueueAnswer(vcl::mrYes, pergunta);
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
    servicos.ExpectAllConsumed();
    const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
    for (const std::string& texto : c.presentes) EXPECT_TRUE(Contem(linhas, texto)) << texto;
    for (const std::string& texto : c.ausentes) EXPECT_FALSE(Contem(linhas, texto)) << texto;
  }
}

// The release of either build: on a host record an input the host supplies (the axial force)
// becomes read-only and keeps its enabled state; the program enables it.
TEST_F(WebCleatTflig3Form, HostLibraryReleaseKeepsHostInputsReadOnly) {
  for (const bool host : {false, true}) {
    SCOPED_TRACE(host ? "host library" : "program");
    testing::RegistroHostTeste r(Tflig3::kTipoLigacao);
    auto f = Abrir<Tflig3>();
    const pelvarn::test::ConstrucaoEmTeste variante(host ? Construcao::BibliotecaHost : Construcao::Programa);
    if (host) f->AnexarRegistroHost(&r.registro);
    f->Entrada(7)->SetReadOnly(false);
    f->HabilitarCampo(f->Entrada(7), false);
    f->LiberarEntradas();
    EXPECT_EQ(f->Entrada(7)->ReadOnly(), host);
    EXPECT_EQ(f->Entrada(7)->Enabled(), !host);
  }
}

// ----- A calculation fault

// One bolt in one line: the polar moment of the group is zero and the bolt force divides by it.
// The verification ends with the fault's message at progress code 6; the report ends with the
// check before it.
TEST_F(WebCleatTflig3Form, ADivisionByZeroEndsTheReportAtItsProgressCode) {
  EscreverConfiguracoes({"auto_teste=0", "auto_completar=0"});
  auto f = Abrir<Tflig3>(Projeto("tflig3_viga_viga_parafusada.kxn"));
  f->Entrada(27)->SetText("1");
  EXPECT_EQ(Verificar(*f), kVerificacaoFalha);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log()[0].title, "KXN");
  EXPECT_NE(servicos.Log()[0].text.find("Ocorreu uma divisão por zero"), std::string::npos);
  EXPECT_TRUE(servicos.Log()[0].text.ends_with("Código do erro 3-6"));
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kCodigoProgresso), 6);

  const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
  const auto ultimoCheck = std::find_if(linhas.rbegin(), linhas.rend(), [](const std::string& l) {
    return l.find("[picture") != std::string::npos;
  });
  ASSERT_NE(ultimoCheck, linhas.rend());
  // The last check before the bolts: the legs of the welds on the support (after the support
  // weld's 0.471).
  EXPECT_EQ(*ultimoCheck, "[picture solda_dwMaiorIgualMin.bmp]    OK!");
  // The ratio with the digits of the summary's usage (47.1xx %).
  // 0.471 to three places, printed with the digits of the summary's 47.067 %.
  EXPECT_TRUE(Contem(linhas, "[picture fig10_zuz3.bmp] = 0.47067 < 1.0    OK!"));
  EXPECT_FALSE(Contem(linhas, "Verificação dos Parafusos"));
  // After the last check line only the closing lines of the driver.
  const std::vector<std::string> fim(ultimoCheck.base(), linhas.end());
  EXPECT_EQ(fim, (std::vector<std::string>{"", "", "", "", "", "Pelvarn - www.corvane.com.br", "", ""}));
  EXPECT_FALSE(Contem(teste::LinhasResumo(*f), "A ligação foi dimensionada"));
}

// A welded cleat whose gap to the support is as long as half its height leaves the weld group on
// the beam web without length (2·(Lt − e) + ht = 0): the fault names the weld check's code.
TEST_F(WebCleatTflig3Form, AWeldGroupWithoutLengthEndsAtCode202) {
  EscreverConfiguracoes({"auto_teste=0", "auto_completar=0"});
  auto f = Abrir<Tflig3>(Projeto("tflig3_viga_alma_pilar_soldada.kxn"));
  f->Entrada(21)->SetText("240");
  f->Entrada(22)->SetText("10");
  f->Entrada(18)->SetText("130");
  EXPECT_EQ(Verificar(*f), kVerificacaoFalha);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_TRUE(servicos.Log()[0].text.ends_with("Código do erro 3-202"));
  const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
  EXPECT_TRUE(Contem(linhas, "  2.Verificação da altura da tala"));
  EXPECT_TRUE(Contem(linhas, "  3.Verificação das soldas da tala na alma da viga"));
  EXPECT_FALSE(Contem(linhas, "fr = "));
}

}  // namespace
}  // namespace pelvarn::web_cleat
