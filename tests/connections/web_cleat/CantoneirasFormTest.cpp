// The double web cleat forms, beam to column (Tflig5) and beam to beam (Tflig5vv): options and
// pictures, the automatic bottom cope and completion, the validation of the inputs, the forms' own
// keys in project files, the profile choice, the friction gates of the report, the summary, and a
// calculation fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/Input.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/connections/web_cleat/AmbienteFormulario.h"
#include "tests/connections/web_cleat/TestesComuns.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::web_cleat {
namespace {

namespace fs = std::filesystem;

class WebCleatCantoneirasForm : public teste::AmbienteFormulario {
 protected:
  // The double cleats' form of a beam on a beam (Tflig5vv) or on a column (Tflig5).
  std::unique_ptr<TfligCantoneiras> AbrirCantoneiras(bool vigaViga) {
    if (vigaViga) return Abrir<Tflig5vv>();
    return Abrir<Tflig5>();
  }
};

bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
  return std::any_of(linhas.begin(), linhas.end(),
                     [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

std::string Figura(const vcl::TImage* imagem) { return imagem->Picture().FileName().filename().string(); }

// Valid double cleats: a W 310 x 38.7 on the support, two LLM 76 x 6.4 with three 3/4" bolts in
// each leg; forces in kN.
void PreencherValido(TfligCantoneiras& f) {
  f.Zuz().forca = 1;
  vcl::UserClick(*f.cbx_parafusada);
  const std::pair<int, const char*> comuns[] = {
      {3, "635"}, {4, "825"},  {5, "485"},  {6, "6.35"}, {7, "45"},   {8, "150"},  {10, "310"}, {13, "165"},
      {11, "9.65"}, {12, "5.84"}, {17, "76.2"}, {16, "6.35"}, {18, "3"}, {19, "19.05"}, {20, "32.2"},
      {21, "30"}, {22, "60"}, {23, "15"}};
  for (const auto& [n, texto] : comuns) f.Entrada(n)->SetText(texto);
  if (f.Variante().forma == FormaCantoneiras::VigaPilar) {
    for (const auto& [n, texto] : std::initializer_list<std::pair<int, const char*>>{
             {14, "254"}, {27, "254"}, {15, "14.2"}, {26, "8.64"}, {62, "90"}})
      f.Entrada(n)->SetText(texto);
  } else {
    for (const auto& [n, texto] : std::initializer_list<std::pair<int, const char*>>{
             {26, "450"}, {28, "152"}, {27, "10.8"}, {44, "7.62"}})
      f.Entrada(n)->SetText(texto);
  }
  // Every change put L1 back to 75; the last word is the user's.
  f.Entrada(61)->SetText("75");
  const std::tuple<std::string, float, float> acos[] = {
      {"Viga", 345.0f, 450.0f}, {std::string(f.Variante().apoio), 345.0f, 450.0f}, {"Cantoneiras", 250.0f, 400.0f}};
  for (const auto& [elemento, fy, fu] : acos) {
    auto aco = std::make_unique<EST_aco>();
    aco->elemento = elemento;
    aco->tipo = "ASTM A36";
    aco->fy = fy;
    aco->fu = fu;
    f.DialogoAco()->DefinirElemento(std::move(aco));
  }
}

// ----- Options and pictures

TEST_F(WebCleatCantoneirasForm, FaceAndJointChooseThePicturesOfTheBeamToColumnForm) {
  struct Caso {
    bool alma, soldada;
    const char* base;
    const char* overlay;
    int bwLeft, bwTop;
  };
  const Caso casos[] = {{false, false, "zuz5_mesa.bmp", "im_12", 284, 25},
                        {false, true, "zuz5_mesa.bmp", "im_11", 284, 25},
                        {true, false, "zuz5_alma.bmp", "im_22", 301, 26},
                        {true, true, "zuz5_alma.bmp", "im_21", 301, 26}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.base) + c.overlay);
    auto f = Abrir<Tflig5>();
    vcl::UserClick(c.alma ? *f->cbx_alma : *f->cbx_mesa);
    vcl::UserClick(c.soldada ? *f->cbx_soldada : *f->cbx_parafusada);
    const vcl::TImage* base = f->im_1->Visible() ? f->im_1 : f->im_2;
    EXPECT_NE(f->im_1->Visible(), f->im_2->Visible());
    EXPECT_EQ(Figura(base), c.base);
    for (const vcl::TImage* overlay : {f->im_11, f->im_12, f->im_21, f->im_22})
      EXPECT_EQ(overlay->Visible(), overlay->Name() == c.overlay) << overlay->Name();
    EXPECT_EQ(f->im_bw->Visible(), c.soldada);
    EXPECT_EQ(f->im_bw->Left(), c.bwLeft);
    EXPECT_EQ(f->im_bw->Top(), c.bwTop);
    EXPECT_EQ(f->BitBtn2->Enabled(), c.soldada);
    EXPECT_EQ(f->Entrada(5)->Enabled(), c.soldada);
    EXPECT_EQ(f->Entrada(6)->Enabled(), c.soldada);
    EXPECT_EQ(f->im_parafuso->Enabled(), !c.soldada);
  }
}

TEST_F(WebCleatCantoneirasForm, JointChoosesTheOverlayOfTheBeamToBeamForm) {
  auto f = Abrir<Tflig5vv>();
  vcl::UserClick(*f->cbx_soldada);
  EXPECT_TRUE(f->im_s->Visible());
  EXPECT_FALSE(f->im_p->Visible());
  EXPECT_TRUE(f->im_bw->Visible());
  EXPECT_TRUE(f->Entrada(6)->Enabled());
  vcl::UserClick(*f->cbx_parafusada);
  EXPECT_FALSE(f->im_s->Visible());
  EXPECT_TRUE(f->im_p->Visible());
  EXPECT_EQ(Figura(f->im_p), "zuz5vv_parafusos.bmp");
  EXPECT_FALSE(f->im_bw->Visible());
  EXPECT_FALSE(f->Entrada(6)->Enabled());
  EXPECT_FALSE(f->BitBtn2->Enabled());
}

// Supporting beam d = 300, tf = 12 with rv = 20: a beam of 270 gets the bottom cope (268 is not
// above 270); one of 260 fits.
TEST_F(WebCleatCantoneirasForm, BeamToBeamCopeFollowsTheDepths) {
  auto f = Abrir<Tflig5vv>();
  Digitar(*f, 26, "300");
  Digitar(*f, 27, "12");
  Digitar(*f, 10, "270");
  EXPECT_TRUE(f->cbx_recortei->Checked());
  EXPECT_TRUE(f->im_2->Visible());
  EXPECT_FALSE(f->im_1->Visible());
  EXPECT_EQ(Figura(f->im_2), "zuz5vv_cri.bmp");
  Digitar(*f, 10, "260");
  EXPECT_FALSE(f->cbx_recortei->Checked());
  EXPECT_TRUE(f->im_1->Visible());
  EXPECT_EQ(Figura(f->im_1), "zuz5vv_sri.bmp");
}

// ----- Completion

TEST_F(WebCleatCantoneirasForm, CompletionOfBoltsAndGauges) {
  for (int forma = 0; forma < 2; ++forma) {
    SCOPED_TRACE(forma == 0 ? "Tflig5" : "Tflig5vv");
    std::unique_ptr<TfligCantoneiras> f = AbrirCantoneiras(forma == 1);
    Digitar(*f, 61, "60");
    EXPECT_EQ(f->Entrada(61)->Text(), "60");
    // A new bolt diameter: L1 back to 75, e2 and s from the factors of the settings.
    Digitar(*f, 19, "19");
    EXPECT_EQ(f->Entrada(61)->Text(), "75");
    EXPECT_EQ(f->Entrada(21)->Text(), "28.5");
    EXPECT_EQ(f->Entrada(22)->Text(), "57.0");
    // The drilling gauge of a 76.2 mm leg (32.2) exceeds 1.5 · 19.
    Digitar(*f, 17, "76.2");
    EXPECT_EQ(f->Entrada(20)->Text(), "32.2");
    // A 50.8 mm leg with a 22 mm bolt: gauge 22.8 against 1.5 · 22 = 33.
    Digitar(*f, 19, "22");
    Digitar(*f, 17, "50.8");
    EXPECT_EQ(f->Entrada(20)->Text(), "33.0");
    // The weld leg takes the angle thickness.
    Digitar(*f, 16, "6.35");
    EXPECT_EQ(f->Entrada(6)->Text(), "6.35");
  }
}

// ----- Validation

struct CasoRecusa {
  const char* nome;
  bool vigaViga;
  std::vector<std::pair<int, const char*>> entradas;
  bool alma;
  const char* mensagem;
  const char* controle;
};

TEST_F(WebCleatCantoneirasForm, ValidationAsksAboutEachRuleAndNoStopsTheVerification) {
  const char* kForca =
      "As ligações devem ser verificadas a uma solicitação mínima de 45 KN, segundo a NBR 8800:2008.";
  const CasoRecusa casos[] = {
      {"axial force, beam to column", false, {{7, "0"}}, false, kForca, "Edit7"},
      {"shear, beam to beam", true, {{8, "40"}}, false, kForca, "Edit8"},
      {"L1 inside the flange", false, {{61, "9"}}, false,
       "O valor de L1 deve ser maior que a espessura da mesa da viga.", "Edit61"},
      // The angles' edge past the flange (75 + 50 + 2·100 − rv = 305 mm) while their last holes stay
      // on the web (75 + 2·100 + 10.27 = 285.27 mm within d − tf = 300.35 mm): asked.
      {"angles past the bottom flange", false, {{21, "50"}, {22, "100"}, {61, "75"}}, false,
       "Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.", "Edit61"},
      {"e1 below the edge distance", false, {{20, "25"}}, false,
       "O valor de e1 esta abaixo do recomendado pela NBR 8800:2008.", "Edit20"},
      {"e2 below the edge distance", true, {{21, "25"}}, false,
       "O valor de e2 esta abaixo do recomendado pela NBR 8800:2008.", "Edit21"},
      {"e2 above 12 t", false, {{21, "77"}}, false, "O valor de e2 esta acima de 12*tch ou 150 mm.", "Edit21"},
      {"s above 24 t", true, {{16, "3"}, {22, "75"}, {61, "75"}}, false, "O valor de s esta acima de 24*tch ou 300 mm.",
       "Edit22"},
      {"e1 off the drilling gauge", false, {{20, "35"}}, false,
       "O valor de e1 é fornecido por gabaritos de furação. Não é recomendado selecionar valores diferentes.",
       "Edit20"},
      {"beam flange wider than the column web", false, {{13, "210"}}, true,
       "A largura da mesa da viga é maior que a altura da alma do pilar.", "BitBtn5"},
  };
  for (const CasoRecusa& c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TfligCantoneiras> f = AbrirCantoneiras(c.vigaViga);
    PreencherValido(*f);
    if (c.alma) vcl::UserClick(*static_cast<Tflig5&>(*f).cbx_alma);
    for (const auto& [n, texto] : c.entradas) f->Entrada(n)->SetText(texto);
    servicos.ClearLog();
    servicos.QueueAnswer(vcl::mrNo, c.mensagem);
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
    ASSERT_FALSE(servicos.Log().empty());
    EXPECT_EQ(servicos.Log().back().text, std::string(c.mensagem) + "\n\nDeseja prosseguir com o valor declarado?");
    ASSERT_NE(f->ControleAviso(), nullptr);
    EXPECT_EQ(f->ControleAviso()->Name(), c.controle);
  }
}

// Holes no shop can drill, on the valid angles (L 76.2 x 6.35, three bolts of 19.05 mm, hole
// 20.55 mm, e1 = 32.2, e2 = 30, s = 60, e = 15, L1 = 75 on a beam d = 310, tf = 9.65): refused at
// once, without a question, the inputs named with their values; the nearest geometry that can be
// drilled goes on (to the verification, or to the next rule's question, answered No).
struct CasoFuros {
  const char* nome;
  bool vigaViga, soldada;
  std::vector<std::pair<int, const char*>> entradas;
  const char* recusa;    // the refusal; nullptr: the holes can be drilled
  const char* pergunta;  // for a sound case: the next rule's question; nullptr: it is verified
  const char* controle;  // the input pointed at by the refusal
};

TEST_F(WebCleatCantoneirasForm, HolesNoShopCanDrillAreRefusedNamingTheirInputs) {
  const char* kGabarito =
      "O valor de e1 é fornecido por gabaritos de furação. Não é recomendado selecionar valores diferentes.";
  const char* kAbaixoDaMesa = "Rever o valor de L1 para que a tala não ultrapasse a mesa inferior da viga.";
  const CasoFuros casos[] = {
      {"holes of a line overlap", false, false, {{22, "20.5"}},
       "Os furos se sobrepõem: s = 20.5 mm não passa do diâmetro do furo (20.55 mm). Aumente s!", nullptr, "Edit22"},
      {"holes of a line just apart", true, false, {{22, "20.6"}}, nullptr, nullptr, nullptr},
      {"a hole leaves the angle's top edge", true, false, {{21, "10.2"}},
       "O furo sai da cantoneira: e2 = 10.2 mm não passa do raio do furo (10.27 mm). Aumente e2!", nullptr,
       "Edit21"},
      {"a hole just on the angle", true, false, {{21, "10.3"}}, nullptr,
       "O valor de e2 esta abaixo do recomendado pela NBR 8800:2008.", nullptr},
      // Bolted to the beam: the beam leg's hole 76.2 − 52 − 10.275 = 13.925 mm from the support's
      // face (13.92 in float), before the beam's end at 15 mm.
      {"the beam leg's holes off the beam's end", false, false, {{20, "52"}},
       "Os furos da aba na alma da viga ficam fora da viga: d − e1 − raio do furo = 13.92 mm da face do apoio, "
       "antes da extremidade da viga, a e = 15 mm. Reduza e1 ou e, ou escolha outra cantoneira!",
       nullptr, "Edit20"},
      {"the beam leg's holes on the beam", false, false, {{20, "50.9"}}, nullptr, kGabarito, nullptr},
      // Welded to the beam the holes are in the support leg only: 76.2 − 60 − 10.275 = 5.925 mm
      // from the heel (5.92 in float), inside the other leg's t = 6.35.
      {"a hole into the other leg", true, true, {{20, "60"}},
       "O furo encosta na outra aba da cantoneira: d − e1 − raio do furo = 76.2 − 60 − 10.27 = 5.92 mm, menos "
       "que t = 6.35 mm. Reduza e1 ou escolha outra cantoneira!",
       nullptr, "Edit20"},
      {"a hole beside the other leg", true, true, {{20, "59.5"}}, nullptr, kGabarito, nullptr},
      // 171 + 2·60 + 10.275 = 301.275 mm below the top of the beam, past d − tf = 300.35 mm.
      {"the last row below the web", false, false, {{61, "171"}},
       "A última fila de parafusos passa da alma da viga: L1 + (n − 1)·s + raio do furo = 171 + 2·60 + 10.27 = "
       "301.27 mm excede d − tf = 300.35 mm. Reveja L1, n ou s!",
       nullptr, "Edit61"},
      {"the last row on the web", false, false, {{61, "170"}}, nullptr, nullptr, nullptr},
      {"the last row of angles welded to the beam", false, true, {{61, "171"}}, nullptr, kAbaixoDaMesa, nullptr},
      // A supporting beam of 330 mm copes the beam's bottom (330 − 10.8 − 20 < 310).
      {"the last row of a bottom-coped beam", true, false, {{26, "330"}, {61, "171"}}, nullptr, kAbaixoDaMesa,
       nullptr},
  };
  for (const CasoFuros& c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TfligCantoneiras> f = AbrirCantoneiras(c.vigaViga);
    PreencherValido(*f);
    if (c.soldada) vcl::UserClick(*f->cbx_soldada);
    for (const auto& [n, texto] : c.entradas) f->Entrada(n)->SetText(texto);
    VerificarGeometria(*f, c.pergunta, c.recusa, c.controle);
  }
}

// With the bottom cope the beam-to-beam angles are tested against the cope instead of the flange.
TEST_F(WebCleatCantoneirasForm, WithTheBottomCopeL1IsTestedAgainstTheCope) {
  auto f = Abrir<Tflig5vv>();
  PreencherValido(*f);
  Digitar(*f, 26, "330");  // 330 - 10.8 - 20 is not above 310: bottom cope
  ASSERT_TRUE(f->cbx_recortei->Checked());
  f->Entrada(61)->SetText("15");  // above tf but below rv
  servicos.QueueAnswer(vcl::mrNo, "O valor de L1 deve ser maior que a altura do recorte.");
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
}

TEST_F(WebCleatCantoneirasForm, FewerThanTwoBoltsAreRefusedWithoutAQuestion) {
  auto f = Abrir<Tflig5>();
  PreencherValido(*f);
  f->Entrada(18)->SetText("1");
  EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_FALSE(servicos.Log()[0].question);
  EXPECT_EQ(servicos.Log()[0].text, "Não é permitido usar menos que dois parafuros!");
}

// Bolt counts the connection cannot hold are refused at once, with no question, as fewer than two
// bolts are: a count beyond the largest int, and a row of bolts longer than the beam is deep (type 50
// with 2147483520 bolts ran 9 s and passed); d = 310 mm, s = 60 mm, so 1000 bolts take
// 999 x 60 = 59940 mm.
TEST_F(WebCleatCantoneirasForm, BoltCountsTheConnectionCannotHoldAreRefusedWithoutAQuestion) {
  for (const teste::ContagemRecusada& c : teste::kContagensQueNaoCabem) {
    auto f = Abrir<Tflig5>();
    PreencherValido(*f);
    f->Entrada(18)->SetText(c.n);
    servicos.ClearLog();
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada) << c.n;
    ASSERT_EQ(servicos.Log().size(), 1u) << c.n;
    EXPECT_FALSE(servicos.Log()[0].question) << c.n;
    EXPECT_EQ(servicos.Log()[0].text, c.mensagem) << c.n;
  }
}

// Nsd = 0 with a shear above 45 kN: the beam-to-column form asks at every verification; the
// beam-to-beam form asks once for the pair of forces.
TEST_F(WebCleatCantoneirasForm, MinimumForceWarnings) {
  auto contarPerguntas = [this] {
    return std::count_if(servicos.Log().begin(), servicos.Log().end(), [](const auto& e) { return e.question; });
  };
  auto f = Abrir<Tflig5>();
  PreencherValido(*f);
  f->Entrada(7)->SetText("0");
  for (int vez = 0; vez < 2; ++vez) {
    servicos.ClearLog();
    servicos.QueueAnswer(vcl::mrYes, "45 KN");
    EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
    EXPECT_EQ(contarPerguntas(), 1);
  }

  auto g = Abrir<Tflig5vv>();
  PreencherValido(*g);
  g->Entrada(7)->SetText("0");
  g->Entrada(8)->SetText("30");
  servicos.ClearLog();
  servicos.QueueAnswer(vcl::mrYes, "45 KN");
  EXPECT_EQ(Verificar(*g), kVerificacaoConcluida);
  EXPECT_EQ(contarPerguntas(), 1);
}

// ----- Project keys

TEST_F(WebCleatCantoneirasForm, ProjectKeysAreWrittenAndReadBack) {
  const fs::path arquivo = pasta.parent_path() / "cantoneiras.kxn";
  {
    auto f = Abrir<Tflig5>();
    PreencherValido(*f);
    vcl::UserClick(*f->cbx_alma);
    f->cbx_exc->SetChecked(true);
    f->lbl_perfil1->SetCaption("W 310 x 38.7");
    f->lbl_perfil2->SetCaption("W 250 x 73");
    f->Label56->SetCaption("LLM 76 x 6.4");
    f->DefinirArquivoAtual(arquivo.string());
    ASSERT_TRUE(f->Salvar());
  }
  const ini::TIniFile ini(arquivo);
  EXPECT_EQ(ini.ReadString("KXN50", "p_viga", ""), "W 310 x 38.7");
  EXPECT_EQ(ini.ReadString("KXN50", "p_pilar", ""), "W 250 x 73");
  EXPECT_EQ(ini.ReadString("KXN50", "p_cant", ""), "LLM 76 x 6.4");
  EXPECT_TRUE(ini.ReadBool("KXN50", "cbx_exc", false));

  auto g = Abrir<Tflig5>(arquivo);
  EXPECT_EQ(g->Label56->Caption(), "LLM 76 x 6.4");
  EXPECT_TRUE(g->cbx_exc->Checked());
  EXPECT_TRUE(g->cbx_parafusada->Checked());
  // The column face comes back with the project.
  EXPECT_TRUE(g->cbx_alma->Checked());
  EXPECT_TRUE(g->im_2->Visible());
}

TEST_F(WebCleatCantoneirasForm, BeamToBeamProjectWithoutJointKeysOpensWelded) {
  const fs::path arquivo = pasta.parent_path() / "sem_chaves.kxn";
  {
    std::ofstream saida(arquivo, std::ios::binary);
    saida << "[IDENT]\r\nZuzNumber=51\r\nnEdit=100\r\n[KXN51]\r\np_canto=LLM 76 x 6.4\r\n";
  }
  auto f = Abrir<Tflig5vv>(arquivo);
  EXPECT_TRUE(f->cbx_soldada->Checked());
  EXPECT_FALSE(f->cbx_parafusada->Checked());
  EXPECT_EQ(f->Label70->Caption(), "LLM 76 x 6.4");

  const fs::path salvo = pasta.parent_path() / "salvo.kxn";
  vcl::UserClick(*f->cbx_parafusada);
  f->DefinirArquivoAtual(salvo.string());
  ASSERT_TRUE(f->Salvar());
  const ini::TIniFile ini(salvo);
  EXPECT_TRUE(ini.ReadBool("KXN51", "cbx_pa", false));
  EXPECT_FALSE(ini.ReadBool("KXN51", "cbx_so", true));
  EXPECT_EQ(ini.ReadString("KXN51", "p_canto", ""), "LLM 76 x 6.4");
}

// A project written by another tool, with the form's own profile keys and without the caption keys
// of the configuration section: the profiles stay, and saving writes them.
TEST_F(WebCleatCantoneirasForm, AProjectWithoutCaptionKeysKeepsItsProfiles) {
  const fs::path arquivo = pasta.parent_path() / "sem_rotulos.kxn";
  {
    std::ofstream saida(arquivo, std::ios::binary);
    saida << "[IDENT]\r\nZuzNumber=50\r\nnEdit=100\r\n[KXN50]\r\np_viga=W 310 x 38.7\r\np_pilar=W 250 x 73\r\n"
             "[KXN50_CONFIGURACOES]\r\nPARAFUSO=ASTM A325\r\n";
  }
  auto f = Abrir<Tflig5>(arquivo);
  EXPECT_EQ(f->lbl_perfil1->Caption(), "W 310 x 38.7");
  EXPECT_EQ(f->lbl_perfil2->Caption(), "W 250 x 73");

  const fs::path salvo = pasta.parent_path() / "salvo_com_rotulos.kxn";
  f->DefinirArquivoAtual(salvo.string());
  ASSERT_TRUE(f->Salvar());
  const ini::TIniFile ini(salvo);
  EXPECT_EQ(ini.ReadString("KXN50_CONFIGURACOES", "lbl_perfil1", ""), "W 310 x 38.7");
  EXPECT_EQ(ini.ReadString("KXN50", "p_pilar", ""), "W 250 x 73");
}

// ----- Profile choice

TEST_F(WebCleatCantoneirasForm, AChosenAngleFillsItsLegAndThicknessAndTheGauge) {
  if (!fs::exists(pasta / "Zavizu")) GTEST_SKIP() << "the profile library was not built";
  auto f = Abrir<Tflig5vv>();
  Digitar(*f, 19, "19.05");
  ::setenv("RADEVAVU_AUTOCHOOSE", "LLM 76 x 6.4", 1);
  f->BitBtn4Click(f->BitBtn6);
  ::setenv("RADEVAVU_AUTOCHOOSE", "W 310 x 38.7", 1);
  f->BitBtn4Click(f->BitBtn5);
  ::unsetenv("RADEVAVU_AUTOCHOOSE");
  EXPECT_EQ(f->Label70->Caption(), "LLM 76 x 6.4");
  EXPECT_EQ(f->Entrada(17)->Text(), "76.2");
  EXPECT_EQ(f->Entrada(16)->Text(), "6.35");
  EXPECT_EQ(f->Entrada(20)->Text(), "32.2");
  EXPECT_EQ(f->Entrada(6)->Text(), "6.35");
  // The supporting beam's inputs of this form.
  EXPECT_EQ(f->lbl_perfil2->Caption(), "W 310 x 38.7");
  EXPECT_EQ(f->Entrada(26)->Text(), "310");
  EXPECT_EQ(f->Entrada(28)->Text(), "165");
  EXPECT_EQ(f->Entrada(27)->Text(), "9.65");
  EXPECT_EQ(f->Entrada(44)->Text(), "5.84");
  EXPECT_EQ(f->Find<vcl::TLabel>("Label109")->Caption(), "tw");
}

// ----- The friction gates and the summary

struct CasoAtrito {
  const char* nome;
  bool vigaViga;
  const char* parafuso;
  const char* fu;
  bool ila;
  int atritoApoio;  // headings "Verificação da resistência total da conexão ao deslizamento"
  int atrito;       // headings "Verificação da ligação por atrito"
};

// Slip checks apply to high-strength bolts only (fub at least 725 MPa) in both bolt groups; at the
// support of a beam on a beam the bolt's name must not be A307 either.
TEST_F(WebCleatCantoneirasForm, FrictionChecksOfEveryBoltGroupHaveAGate) {
  const CasoAtrito casos[] = {
      {"beam to column, 825 MPa, friction off", false, "ASTM A325", "825", false, 0, 0},
      {"beam to column, 825 MPa, friction on", false, "ASTM A325", "825", true, 1, 2},
      {"beam to column, 415 MPa, friction on", false, "ASTM A325", "415", true, 0, 0},
      {"beam to beam, named A307, 825 MPa, friction on", true, "ASTM A307", "825", true, 0, 1},
      {"beam to beam, A325, 415 MPa, friction on", true, "ASTM A325", "415", true, 0, 0},
      {"beam to beam, A325, 725 MPa, friction on", true, "ASTM A325", "725", true, 1, 2},
  };
  for (const CasoAtrito& c : casos) {
    SCOPED_TRACE(c.nome);
    EscreverConfiguracoes({c.ila ? "ila=1" : "ila=0"});
    std::unique_ptr<TfligCantoneiras> f = AbrirCantoneiras(c.vigaViga);
    PreencherValido(*f);
    f->textoParafuso = c.parafuso;
    f->Label36->SetCaption(c.parafuso);
    f->Entrada(4)->SetText(c.fu);
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
    const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
    const auto contar = [&](const std::string& texto) {
      return std::count_if(linhas.begin(), linhas.end(),
                           [&](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    EXPECT_EQ(contar("Verificação da resistência total da conexão ao deslizamento"), c.atritoApoio);
    EXPECT_EQ(contar("Verificação da ligação por atrito"), c.atrito);
  }
}

TEST_F(WebCleatCantoneirasForm, SummaryOfAWeldedConnectionNamesTheElectrode) {
  for (bool soldada : {false, true}) {
    auto f = Abrir<Tflig5>();
    PreencherValido(*f);
    vcl::UserClick(soldada ? *f->cbx_soldada : *f->cbx_parafusada);
    f->Entrada(61)->SetText("75");
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
    const std::vector<std::string> resumo = teste::LinhasResumo(*f);
    const auto dados = std::find(resumo.begin(), resumo.end(), "  Dados de entrada");
    ASSERT_NE(dados, resumo.end());
    EXPECT_EQ(std::find(dados, resumo.end(), "") - dados, soldada ? 8 : 7);
    EXPECT_EQ(Contem(resumo, "  Solda |"), soldada);
    // The welded angles: the weld check and the stress in the beam web, no bolts in the web.
    const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
    EXPECT_EQ(Contem(linhas, "Verificação das soldas nas cantoneiras"), soldada);
    EXPECT_EQ(Contem(linhas, "Verificação do rasgamento da alma da viga"), soldada);
    EXPECT_EQ(Contem(linhas, "Verificação dos Parafusos na ligação entre a alma da viga"), !soldada);
  }
}

// ----- A calculation fault

// One bolt in each leg: the sum of squares of the line is zero and the moment divides by it.
TEST_F(WebCleatCantoneirasForm, ASingleBoltPerLegEndsAtCode31) {
  EscreverConfiguracoes({"auto_teste=0"});
  struct Caso {
    bool vigaViga;
    const char* codigo;
  };
  for (const Caso& c : {Caso{false, "Código do erro 50-31"}, Caso{true, "Código do erro 51-31"}}) {
    SCOPED_TRACE(c.codigo);
    std::unique_ptr<TfligCantoneiras> f = AbrirCantoneiras(c.vigaViga);
    PreencherValido(*f);
    f->Entrada(18)->SetText("1");
    f->Entrada(61)->SetText("75");
    servicos.ClearLog();
    EXPECT_EQ(Verificar(*f), kVerificacaoFalha);
    ASSERT_EQ(servicos.Log().size(), 1u);
    EXPECT_TRUE(servicos.Log()[0].text.ends_with(c.codigo));
    const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
    EXPECT_TRUE(Contem(linhas, "2.Verificação da altura das cantoneiras"));
    EXPECT_FALSE(Contem(linhas, "Verificação dos Parafusos"));
    EXPECT_EQ(linhas.end()[-3], "Pelvarn - www.corvane.com.br");
  }
}

// Two holes of 20.55 mm in an angle 40 mm high: no net section is left. The net section checks
// fail and ask to review the holes; they show no stress and no ratio, and the verification goes
// on to its end.
TEST_F(WebCleatCantoneirasForm, HolesThatTakeTheWholeAngleAskToReviewTheHoles) {
  EscreverConfiguracoes({"auto_teste=0"});
  auto f = Abrir<Tflig5>();
  PreencherValido(*f);
  f->Entrada(18)->SetText("2");
  f->Entrada(21)->SetText("10");
  f->Entrada(22)->SetText("20");
  f->Entrada(61)->SetText("75");
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  const std::vector<std::string> linhas = teste::LinhasRelatorio(*f);
  const auto titulo = std::find(linhas.begin(), linhas.end(),
                                "6.3.Verificação da tensão provocada pela força cortante na seção líquida");
  ASSERT_NE(titulo, linhas.end());
  const std::vector<std::string> trecho(titulo, titulo + 7);
  EXPECT_EQ(trecho, (std::vector<std::string>{
                        "6.3.Verificação da tensão provocada pela força cortante na seção líquida",
                        "",
                        "    ",
                        "[picture fig55_zuz5a.bmp] = 17.778 kN/cm2 ",
                        "    ",
                        "[picture fig57_zuz5a.bmp]    Rever a furação.    NÃO PASSOU!",
                        "",
                    }));
  EXPECT_FALSE(Contem(linhas, "fig58_zuz5a.bmp"));
  EXPECT_TRUE(Contem(linhas, "Verificação finalizada"));
  EXPECT_FALSE(f->TodosPassaram());
}

// ----- The host library

// Both double-cleat forms in either build: in the host library the release of either keeps the
// force the combinations supply read-only, in the program it enables every input; the profile
// refresh is the forms' AtualizarOpcoes.
TEST_F(WebCleatCantoneirasForm, LiberacaoEAtualizacaoDeCadaConstrucao) {
  struct Caso {
    bool vigaViga;
    bool host;
    bool forcaSomenteLeitura;  // Edit7 read-only after the release
  };
  const Caso casos[] = {{false, false, false}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.vigaViga ? "Tflig5vv" : "Tflig5") + (caso.host ? ", host library" : ", program"));
    std::unique_ptr<TfligCantoneiras> f;
    if (caso.vigaViga) f = Abrir<Tflig5vv>();
    else f = Abrir<Tflig5>();
    testing::RegistroHostTeste r(caso.vigaViga ? Tflig5vv::kTipoLigacao : Tflig5::kTipoLigacao);
    const pelvarn::test::ConstrucaoEmTeste variante(caso.host ? Construcao::BibliotecaHost : Construcao::Programa);
    if (caso.host) f->AnexarRegistroHost(&r.registro);
    f->Entrada(7)->SetReadOnly(false);
    f->HabilitarCampo(f->Entrada(7), false);
    f->LiberarEntradas();
    EXPECT_EQ(f->Entrada(7)->ReadOnly(), caso.forcaSomenteLeitura);
    EXPECT_EQ(f->Entrada(7)->Enabled(), !caso.forcaSomenteLeitura);

    f->lbl_perfil1->SetCaption("");
    f->AtualizarOpcoes(0);
    EXPECT_EQ(f->Find<vcl::TLabel>("Label14")->Caption(), "--") << "an unknown shape: no symbols";
    EXPECT_TRUE(f->Entrada(10)->ReadOnly()) << "the beam's dimensions come from the profile";
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
