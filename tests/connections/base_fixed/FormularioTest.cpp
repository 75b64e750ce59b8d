// The fixed-base form driven as a person would: its options, pictures and enabling, the
// dependent inputs (the completion cascade, each case with the inputs its rules write), the
// validation and the project keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/Numeros.h"
#include "connections/base_fixed/F_beng.h"
#include "platform/ini/IniFile.h"
#include "tests/app/framework/TesteFormulario.h"
#include "tests/support/EstadoFormulario.h"
#include "tests/support/FormulariosDaConstrucao.h"

namespace pelvarn::base_fixed {
namespace {

namespace fs = std::filesystem;

using Acao = std::function<void(Tfbeng&)>;
using Textos = std::vector<std::pair<int, std::string>>;

class BengFormulario : public testing::FormularioTeste {
 protected:
  BengFormulario() {
    vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
    Configurar(true);
  }

  void Configurar(bool autoCompletar) {
    EscreverConfiguracoes({"view_res=0", "view_rel=0", autoCompletar ? "auto_completar=1" : "auto_completar=0",
                           "auto_teste=1"});
  }

  std::unique_ptr<Tfbeng> Abrir(const fs::path& projeto = {}) {
    menu.SetHint(projeto.string());
    auto f = std::make_unique<Tfbeng>(&menu);
    menu.SetHint("");
    return f;
  }

  // A project of the fixed base; forces in kN unless the keys say otherwise.
  fs::path Projeto(const std::vector<std::string>& chaves, const std::string& forca = "forca=1") {
    std::vector<std::string> linhas = {"[CONFIGURACOES]", forca, "comprimento=1", "[KXN23]"};
    linhas.insert(linhas.end(), chaves.begin(), chaves.end());
    return EscreverProjeto("base.kxn", kLigacaoBaseEngastada, linhas);
  }

  static std::string Figura(const vcl::TImage* imagem) { return imagem->Picture().FileName().filename().string(); }
};

constexpr const char* kW = "p_coluna=W 250 x 73";
constexpr const char* kCA = "p_coluna=CA 250 x 22.8";
constexpr const char* kBox = "p_coluna=BOX 200 x 200 x 10";
constexpr const char* kTubo = "p_coluna=TUBO 219.1 x 8.2";

TEST_F(BengFormulario, NewFormDefaults) {
  auto f = Abrir();
  EXPECT_EQ(f->lbl_perfil1->Caption(), "Selecionar perfil");
  EXPECT_EQ(f->Secao(), 255);
  EXPECT_EQ(f->NumeroChumbadores(), 4);
  EXPECT_TRUE(f->cbx_cor->Checked());
  EXPECT_TRUE(f->cbx_com->Checked());
  EXPECT_TRUE(f->rb_adb->Checked());
  // Neither anchorage key: the AISC rule.
  EXPECT_TRUE(f->RadioButton2->Checked());
  EXPECT_TRUE(f->Entrada(63)->Enabled());
  EXPECT_FALSE(f->Entrada(33)->Enabled());
  EXPECT_EQ(f->Entrada(40)->Text(), "15");
  EXPECT_TRUE(f->RB_chumbGancho->Checked());
  EXPECT_FALSE(f->Panel8->Visible());
  EXPECT_EQ(Figura(f->im_2), "bengI.bmp");
  EXPECT_EQ(Figura(f->im_1), "beng4sci.bmp");
  EXPECT_EQ(f->Label48->Caption(), "kgf.cm");
  EXPECT_EQ(f->Caption(), "Pelvarn :: Base de Pilar Engastada");
}

// The default of an empty lb (AISC): 12·dch in compression (no anchor pulls); in tension the cone
// of N / n. dch 20 mm, fck 25 MPa = 250 kgf/cm², 4 anchors.
TEST_F(BengFormulario, DefaultAiscAnchorageLength) {
  struct Caso {
    const char* nome;
    std::vector<std::string> chaves;
    float esperado;  // mm
  };
  // Tension, Nsd 2000 kN = 200000 kgf: Tu = 50000 kgf, A = 50000 / (0.055·250) = 3636.36 cm²,
  // L = √(A / π) = 34.0219 cm > 12·2 cm: 340.219 mm.
  const Caso casos[] = {
      {"compression", {"Edit18=20", "Edit32=25", "Edit7=2000"}, 240.0f},
      {"tension", {"Edit18=20", "Edit32=25", "Edit7=2000", "cbx_com=0", "cbx_tra=1"}, 340.219f},
      {"fck 0", {"Edit18=20", "Edit32=0", "Edit7=2000", "cbx_com=0", "cbx_tra=1"}, 0.0f},
      {"a typed text stays", {"Edit18=20", "Edit32=25", "Edit63=0"}, 0.0f},
  };
  for (const Caso& c : casos) {
    auto f = Abrir(Projeto(c.chaves));
    EXPECT_NEAR(TextoParaReal(f->Entrada(63)->Text()), c.esperado, 0.002f) << c.nome;
  }
}

// The column picture, the anchor layout and the enabling by column and options.
TEST_F(BengFormulario, PicturesAndEnablingByColumn) {
  struct Caso {
    const char* nome;
    std::vector<std::string> chaves;
    Acao acao;
    std::string coluna, chumbadores;  // im_2, im_1 ("" when im_1 is hidden)
    std::string H, Hc;                // captions of Edit14 and Edit44
    std::vector<int> habilitadas, desabilitadas;
  };
  auto internos = [](Tfbeng& f) { f.cbx_ci->SetChecked(true); };
  const Caso casos[] = {
      {"W", {kW}, nullptr, "bengI.bmp", "beng4sci.bmp", "H", "Hc", {6, 15, 22, 23, 26, 28, 40, 45}, {64}},
      {"[]", {"p_coluna=[] 200 x 100"}, nullptr, "bengUFF.bmp", "beng4sci.bmp", "H", "Hc", {6}, {64}},
      {"LL", {"p_coluna=LL 102 x 6.4"}, nullptr, "bengcant.bmp", "beng4sci.bmp", "H", "Hc", {6}, {64}},
      {"CA position 1", {kCA}, nullptr, "bengcaixav.bmp", "beng4sci.bmp", "H", "Hc", {6}, {64}},
      {"CA position 2, 8 anchors", {kCA, "rb_p1=0", "cb_nch=2"}, nullptr, "bengcaixah.bmp", "beng8sci.bmp", "H", "Hc",
       {6}, {64}},
      {"W, 10 anchors kept from a tube base", {kW, "cb_nch=3"}, nullptr, "bengI.bmp", "beng10sci.bmp", "H", "Hc", {6},
       {64}},
      {"BOX", {kBox}, nullptr, "bengbox.bmp", "beng4sci.bmp", "H", "Hc", {28}, {6, 64}},
      {"BOX, 6 internal anchors", {kBox, "cb_nch=1"}, internos, "bengboxe.bmp", "beng6cci.bmp", "H", "Hc", {64}, {6}},
      {"TUBO on a circular plate", {kTubo, "cb_nch=1"}, nullptr, "bengTubo6.bmp", "", "Da", "Dc", {6, 24, 25},
       {15, 22, 23, 26, 28, 40, 45, 64}},
      {"TUBO on a rectangular plate, 10 internal anchors", {kTubo, "TipoBasePilar=1", "cb_nch=3"}, internos,
       "bengTuboRet10cci.bmp", "", "H", "Hc", {15, 22, 23, 26, 45, 64}, {28, 40}},
  };
  auto verificar = [](Tfbeng& f, const Caso& c) {
    EXPECT_EQ(Figura(f.im_2), c.coluna) << c.nome;
    EXPECT_EQ(f.im_1->Visible(), !c.chumbadores.empty()) << c.nome;
    if (!c.chumbadores.empty()) {
      EXPECT_EQ(Figura(f.im_1), c.chumbadores) << c.nome;
    }
    const bool tubo = f.Secao() == secao::Tubo();
    EXPECT_EQ(f.Panel8->Visible(), tubo) << c.nome;
    EXPECT_EQ(f.Label17->Caption(), c.H) << c.nome;
    EXPECT_EQ(f.Label129->Caption(), c.Hc) << c.nome;
    EXPECT_EQ(f.Label56->Caption(), tubo ? "Perfil" : "Mesas do perfil") << c.nome;
    EXPECT_EQ(f.rb_p1->Enabled(), f.Secao() == secao::Caixa()) << c.nome;
    for (int n : c.habilitadas) EXPECT_TRUE(f.Entrada(n)->Enabled()) << c.nome << ": Edit" << n;
    for (int n : c.desabilitadas) EXPECT_FALSE(f.Entrada(n)->Enabled()) << c.nome << ": Edit" << n;
  };
  for (const Caso& c : casos) {
    auto f = Abrir(Projeto(c.chaves));
    if (c.acao) c.acao(*f);
    verificar(*f, c);
    // The host library numbers the shapes its own way ("TUBO" 18, "BOX" 7, "CA" 6): the same
    // designation gives the same pictures and inputs.
    const int codigoPrograma = f->Secao();
    const test::ConstrucaoEmTeste host(Construcao::BibliotecaHost);
    EXPECT_TRUE(f->Secao() != codigoPrograma || c.coluna == "bengUFF.bmp") << c.nome;  // "[]" is 1 in both
    f->AtualizarOpcoes(0);
    verificar(*f, c);
  }
}

// A cancelled profile choice (no library bound here: the choice ends as cancelled) leaves every
// input, option and caption as it was.
TEST_F(BengFormulario, CancelledProfileChoiceChangesNothing) {
  auto f = Abrir(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_fixed" / "fixtures" / "beng_I_compressao.kxn");
  const auto antes = teste::EstadoDoFormulario(*f);
  f->SelecionarPerfil(0);
  EXPECT_EQ(teste::DiferencasDeEstado(antes, teste::EstadoDoFormulario(*f)), "");
}

TEST_F(BengFormulario, InternalAnchorsNeedMoreThanFourAnchors) {
  auto f = Abrir(Projeto({kW}));
  EXPECT_FALSE(f->cbx_ci->Enabled());
  f->cb_nch->UserSelect(1);
  EXPECT_TRUE(f->cbx_ci->Enabled());
  EXPECT_FALSE(f->cbx_ci->Checked());
  f->cbx_ci->SetChecked(true);
  EXPECT_EQ(Figura(f->im_1), "beng6cci.bmp");
  f->cb_nch->UserSelect(0);
  EXPECT_FALSE(f->cbx_ci->Checked());
  EXPECT_FALSE(f->cbx_ci->Enabled());
  EXPECT_EQ(Figura(f->im_1), "beng4sci.bmp");
}

// Ten anchors only on a rectangular plate under a tube: the circular plate takes the entry away.
TEST_F(BengFormulario, TenAnchorsOnARectangularTubeBase) {
  auto f = Abrir(Projeto({kTubo}));
  EXPECT_EQ(f->cb_nch->Items().Count(), 3);
  f->RadioButton4->SetChecked(true);
  ASSERT_EQ(f->cb_nch->Items().Count(), 4);
  EXPECT_EQ(f->cb_nch->Items()[3], "10");
  f->cb_nch->UserSelect(3);
  EXPECT_EQ(f->NumeroChumbadores(), 10);
  EXPECT_EQ(Figura(f->im_2), "bengTuboRet10sci.bmp");
  f->RadioButton3->SetChecked(true);
  EXPECT_EQ(f->cb_nch->Items().IndexOf("10"), -1);
  EXPECT_EQ(f->NumeroChumbadores(), 4);  // nothing chosen reads as the first entry
}

// NBR 6118 goes with the hooked anchor, AISC-LRFD with the straight rod; the lengths' inputs follow.
TEST_F(BengFormulario, AnchorageMethodMovesWithTheAnchorShape) {
  auto f = Abrir(Projeto({kW, "RadioButton1=1", "RadioButton2=0"}));
  ASSERT_TRUE(f->RadioButton1->Checked());
  EXPECT_TRUE(f->Entrada(33)->Enabled());
  EXPECT_FALSE(f->Entrada(63)->Enabled());
  f->RadioButton2->SetChecked(true);
  EXPECT_TRUE(f->RB_chumbHasteReta->Checked());
  EXPECT_FALSE(f->RB_chumbGancho->Enabled());
  EXPECT_FALSE(f->Entrada(33)->Enabled());
  EXPECT_TRUE(f->Entrada(63)->Enabled());
  EXPECT_EQ(Figura(f->im_chum), "chumbador_hasteReta.bmp");
  f->RadioButton1->SetChecked(true);
  EXPECT_TRUE(f->RB_chumbGancho->Checked());
  EXPECT_FALSE(f->RB_chumbHasteReta->Enabled());
  EXPECT_EQ(Figura(f->im_chum), "chumbador_gancho.bmp");
}

// A project's anchorage choice leaves the same enabled states however the form came to read it:
// a new form, a form that showed the other choice, and one that showed the same choice (where
// setting a choice already checked runs no click). NBR 6118 locks the straight rod, AISC-LRFD the
// hooked anchor.
TEST_F(BengFormulario, AnchorageChoiceEnablesTheSameAfterEveryLoad) {
  auto projeto = [this](const char* nome, bool nbr) {
    return EscreverProjeto(nome, kLigacaoBaseEngastada,
                           {"[CONFIGURACOES]", "forca=1", "comprimento=1", "[KXN23]", kW,
                            nbr ? "RadioButton1=1" : "RadioButton1=0", nbr ? "RadioButton2=0" : "RadioButton2=1",
                            nbr ? "RB_chumbGancho=1" : "RB_chumbGancho=0"});
  };
  const fs::path porNbr = projeto("nbr.kxn", true);
  const fs::path porAisc = projeto("aisc.kxn", false);
  for (const auto& [lido, outro, nbr] : {std::tuple{porNbr, porAisc, true}, std::tuple{porAisc, porNbr, false}}) {
    SCOPED_TRACE(lido.filename().string());
    for (const fs::path& antes : {fs::path{}, outro, lido}) {
      SCOPED_TRACE("before: " + antes.filename().string());
      auto f = Abrir(antes.empty() ? lido : antes);
      if (!antes.empty()) f->AbrirArquivoPendente(lido.string());
      EXPECT_EQ(f->RadioButton1->Checked(), nbr);
      EXPECT_EQ(f->RB_chumbGancho->Checked(), nbr);
      EXPECT_TRUE(f->RadioButton1->Enabled());
      EXPECT_TRUE(f->RadioButton2->Enabled());
      EXPECT_EQ(f->RB_chumbGancho->Enabled(), nbr);
      EXPECT_EQ(f->RB_chumbHasteReta->Enabled(), !nbr);
    }
  }
}

TEST_F(BengFormulario, FamilyCodeOfTheColumn) {
  const std::pair<const char*, int> casos[] = {
      {"W 250 x 73", 31}, {"ILAM 200", 30}, {"ILAM W", 30}, {"PS 300 x 50", 32},
      {"CS 300 x 62", 33}, {"VS 400 x 49", 34},  {"TUBO 219.1 x 8.2", -1}, {"w 250 x 73", -1},
  };
  for (const auto& [designacao, codigo] : casos) EXPECT_EQ(Tfbeng::CodigoFamiliaPilar(designacao), codigo) << designacao;
}

// The profile library fills d, bf, tf and tw; the shape code, the family, the dimension symbols
// and the column picture follow, and the web weld takes the larger of tw and tp.
TEST_F(BengFormulario, ProfileChoice) {
  const fs::path zavizu = fs::path(PELVARN_PROGRAM_DIR) / "Zavizu";
  if (!fs::exists(zavizu / "libradevavu.so")) GTEST_SKIP() << "the profile library is not built";
  fs::create_directory_symlink(zavizu, pasta / "Zavizu");
  auto f = Abrir(Projeto({kTubo, "Edit16=16"}));
  setenv("RADEVAVU_AUTOCHOOSE", "W 410 x 60", 1);
  f->BitBtn5->Click();
  unsetenv("RADEVAVU_AUTOCHOOSE");
  EXPECT_EQ(f->lbl_perfil1->Caption(), "W 410 x 60");
  EXPECT_EQ(f->Secao(), 23);
  EXPECT_EQ(f->FamiliaPilar(), 31);
  const Textos esperados = {{10, "406"}, {12, "178"}, {13, "12.8"}, {11, "7.75"}, {28, "16"}};
  for (const auto& [n, texto] : esperados) EXPECT_EQ(f->Entrada(n)->Text(), texto) << "Edit" << n;
  EXPECT_EQ(f->Label13->Caption(), "d");
  EXPECT_EQ(f->Label14->Caption(), "tw");
  EXPECT_FALSE(f->Panel8->Visible());
  EXPECT_EQ(Figura(f->im_2), "bengI.bmp");
}

// ----- The completion cascade: each case changes one input (or option) and lists the inputs the
// rules and the rules they trigger write. Settings: a hole centre 1.5 diameters from an edge, 3
// diameters between holes.

struct CasoCompletar {
  const char* nome;
  std::vector<std::string> chaves;
  Acao acao;
  Textos esperados;
};

Acao Digitar(int n, std::string texto) {
  return [n, texto](Tfbeng& f) { f.Entrada(n)->SetText(texto); };
}

// W 250 x 73: d = bf = 254 mm; anchors in ASTM A36 (fy 250, fu 400), fck 25 MPa. A key given
// twice reads as its first line: the normal force is added by each case.
const std::vector<std::string> kPilarW = {kW, "Edit10=254", "Edit12=254", "Edit11=8.6", "Edit13=14.2",
                                          "Edit3=250", "Edit4=400", "Edit32=25"};

std::vector<std::string> Com(std::vector<std::string> base, std::initializer_list<std::string> mais) {
  base.insert(base.end(), mais);
  return base;
}

const std::vector<std::string> kColunaW = Com(kPilarW, {"Edit7=500"});

TEST_F(BengFormulario, CompletionCascade) {
  const CasoCompletar casos[] = {
      // Rule 3 writes a = c = b = 1.5·20 = 30 and e = 2·20; a, c, b run rules 6, 4 and 10 in turn;
      // rule 5: B = 8·20 + bf = 414 (rules 2 and 4: Bc = 614, s = 414 − 60); rule 10:
      // H = 2·(30 + 30) + 254 = 374 (rules 1 and 6: Hc = 574, g = 314); rule 11: lb (NBR) =
      // ⌈20·132 / (4·1.28248)⌉ = ⌈514.6⌉ and lb (AISC) = 12·2 cm (Nsd 500 kN in compression).
      {"I column: the anchor diameter",
       kColunaW,
       Digitar(18, "20"),
       {{25, "30"}, {26, "30"}, {24, "30"}, {64, "40"}, {15, "414"}, {45, "614"}, {23, "354"},
        {14, "374"}, {44, "574"}, {22, "314"}, {33, "515"}, {63, "240"}}},
      {"I column, 6 anchors: the plate width",
       Com(kColunaW, {"cb_nch=1", "Edit26=30"}),
       Digitar(15, "400"),
       {{45, "600"}, {23, "170"}}},
      {"I column, 8 anchors: the plate height",
       Com(kColunaW, {"cb_nch=2", "Edit25=30"}),
       Digitar(14, "400"),
       {{44, "600"}, {22, "340"}}},
      // The anchor count runs the rules of the hidden input Edit17: s = (400 − 60)/2, g = 400 − 60.
      {"I column: the anchor count",
       Com(kColunaW, {"Edit14=400", "Edit15=400", "Edit25=30", "Edit26=30"}),
       [](Tfbeng& f) { f.cb_nch->UserSelect(1); },
       {{23, "170"}, {22, "340"}}},
      {"I column, 10 anchors: s quartered",
       Com(kColunaW, {"cb_nch=3", "Edit26=30"}),
       Digitar(15, "400"),
       {{23, "85"}}},
      {"I column, 6 internal anchors: g halved",
       Com(kColunaW, {"cb_nch=1", "Edit14=400", "Edit25=30"}),
       [](Tfbeng& f) { f.cbx_ci->SetChecked(true); },
       {{22, "170"}}},
      {"I column, 8 internal anchors: s halved",
       Com(kColunaW, {"cb_nch=2", "Edit26=30"}),
       [](Tfbeng& f) {
         f.cbx_ci->SetChecked(true);
         f.Entrada(15)->SetText("400");
       },
       {{23, "170"}, {45, "600"}}},
      {"I column: the web thickness sets the web weld", Com(kColunaW, {"Edit16=12"}), Digitar(11, "10"),
       {{28, "12"}}},
      {"I column: the cut-out sets the flange weld", kColunaW, Digitar(40, "20"), {{6, "20"}}},
      {"BOX: the web thickness sets the flange weld", {kBox, "Edit16=25"}, Digitar(11, "10"), {{6, "10"}}},
      {"CA: the larger of tw and tp", {kCA, "Edit11=6"}, Digitar(16, "12"), {{6, "12"}}},
      // A "CA" column in position 1 doubles bf along H (2·66) and takes d along B; position 2 the
      // other way round.
      {"CA turned to position 2",
       {kCA, "Edit10=250", "Edit12=66", "Edit24=30", "Edit25=30", "Edit18=20"},
       [](Tfbeng& f) { f.rb_p2->SetChecked(true); },
       {{14, "370"}, {15, "292"}, {44, "570"}}},
      {"CA turned to position 1",
       {kCA, "rb_p1=0", "Edit10=250", "Edit12=66", "Edit24=30", "Edit25=30", "Edit18=20"},
       [](Tfbeng& f) { f.rb_p1->SetChecked(true); },
       {{14, "252"}, {15, "410"}}},
      // Rule 12 after rule 3: b and c copy a, s = 200 + 3·20; g = d + 2b = 260 (rule 14), then
      // H = g + 2a = 320 (rule 15) and B = s + 2c = 320 (rule 16); the block copies the plate.
      {"tube on a circular plate: the anchor diameter",
       {kTubo, "Edit10=200"},
       Digitar(18, "20"),
       {{25, "30"}, {24, "30"}, {26, "30"}, {64, "40"}, {23, "260"}, {22, "260"}, {14, "320"},
        {44, "320"}, {15, "320"}, {45, "320"}}},
      {"tube on a rectangular plate: the diameter sets H and the block",
       {kTubo, "TipoBasePilar=1", "Edit24=30", "Edit25=30"},
       Digitar(10, "200"),
       {{14, "320"}, {44, "320"}}},
      {"tube on a rectangular plate: the width sets the block alone",
       {kTubo, "TipoBasePilar=1", "Edit23=99", "Edit26=30"},
       Digitar(15, "400"),
       {{45, "400"}, {23, "99"}}},
      // Poor bond: fbd = 0.7·1.28248, lb = ⌈735.2⌉; dch 40 > 32 mm: η3 = 0.92, lb = ⌈1118.8⌉.
      {"poor bond lengthens lb (NBR)",
       Com(kColunaW, {"Edit18=20"}),
       [](Tfbeng& f) { f.rb_adm->SetChecked(true); },
       {{33, "736"}}},
      {"a thick anchor: eta3", kColunaW, Digitar(18, "40"), {{33, "1119"}}},
      {"an anchor of 132 mm: eta3 = 0", kColunaW, Digitar(18, "132"), {{33, "0"}}},
      {"fck 0", Com(kColunaW, {"Edit18=20"}), Digitar(32, "0"), {{33, "0"}, {63, "0"}}},
      // Nsd 2000 kN: in tension T = 200000 / 4, r = √(50000 / 13.75 / π) = 34.02 cm; in
      // compression half of it, r = 24.06 cm; both above 12·2 cm.
      {"AISC in tension", Com(kPilarW, {"Edit7=2000", "cbx_com=0", "cbx_tra=1"}), Digitar(18, "20"), {{63, "341"}}},
      {"AISC in compression", Com(kPilarW, {"Edit7=2000"}), Digitar(18, "20"), {{63, "241"}}},
  };
  for (const CasoCompletar& c : casos) {
    auto f = Abrir(Projeto(c.chaves));
    c.acao(*f);
    for (const auto& [n, texto] : c.esperados) EXPECT_EQ(f->Entrada(n)->Text(), texto) << c.nome << ": Edit" << n;
  }
}

// Without automatic completion only the orientation handler applies its rules, one level deep.
TEST_F(BengFormulario, OrientationAppliesItsRulesWithoutAutomaticCompletion) {
  Configurar(false);
  auto f = Abrir(Projeto({kCA, "Edit10=250", "Edit12=66", "Edit24=30", "Edit25=30", "Edit18=20", "Edit44=999"}));
  f->rb_p2->SetChecked(true);
  EXPECT_EQ(f->Entrada(14)->Text(), "370");
  EXPECT_EQ(f->Entrada(44)->Text(), "999");
  f->Entrada(18)->SetText("25");
  EXPECT_EQ(f->Entrada(25)->Text(), "30");
}

// ----- Validation: forces in kgf; a base that passes every test unless the case changes it.

struct CasoValidacao {
  const char* nome;
  std::vector<std::string> chaves;
  std::vector<std::pair<int, float>> valores;
  std::vector<std::pair<vcl::TModalResult, std::string>> respostas;
  bool resultado;
  int aviso;  // the input warned when the run stops on a question (0: none)
  const char* parada = nullptr;  // the message that stops the run without a question
};

TEST_F(BengFormulario, Validation) {
  const CasoValidacao casos[] = {
      {"a sound base", {kW}, {}, {}, true, 0},
      {"both forces small: one question", {kW}, {{7, 4499}, {8, 100}}, {{vcl::mrYes, "solicitação mínima"}}, true, 0},
      {"a small normal force refused", {kW}, {{7, 4499}}, {{vcl::mrNo, "solicitação mínima"}}, false, 7},
      {"a pulling force counts by its size", {kW}, {{7, -4499}}, {{vcl::mrNo, "solicitação mínima"}}, false, 7},
      {"the shear force asked", {kW}, {{7, 4500}, {8, 100}}, {{vcl::mrNo, "solicitação mínima"}}, false, 8},
      {"g below 3 diameters", {kW}, {{22, 59}}, {{vcl::mrNo, "O valor de g deve ser maior"}}, false, 22},
      {"g of 3 diameters", {kW}, {{22, 60}}, {}, true, 0},
      {"s accepted, then incompatible",
       {kW},
       {{23, 38}},
       {{vcl::mrYes, "O valor de s deve ser maior"}, {vcl::mrNo, "A dimensão de s"}},
       false,
       23},
      {"a beyond 150 mm, a < c", {kW}, {{25, 160}, {26, 170}}, {{vcl::mrNo, "O menor valor entre 'a' e 'c'"}}, false, 25},
      {"a = c beyond 150 mm warns c", {kW}, {{25, 160}, {26, 160}}, {{vcl::mrNo, "O menor valor"}}, false, 26},
      {"12·tp exactly 150", {kW}, {{16, 12.5f}, {25, 150}, {26, 150}}, {}, true, 0},
      {"12·tp below 150", {kW}, {{16, 10}, {25, 121}, {26, 130}}, {{vcl::mrNo, "O menor valor"}}, false, 25},
      {"an anchor of 101 mm stops after every question accepted",
       {kW},
       {{18, 101}, {25, 60}, {26, 60}},
       {{vcl::mrYes, "O valor de g"}, {vcl::mrYes, "O valor de s"}, {vcl::mrYes, "A dimensão de s"},
        {vcl::mrYes, "A dimensão de g"}},
       false,
       0,
       "O diâmetro dos chumbadores não pode exceder 100 mm!"},
      {"a tube on a circular plate skips g, s and c", {kTubo}, {{22, 0}, {23, 0}, {26, 900}}, {}, true, 0},
  };
  // A plate of 1000 × 1000 mm holds the column and its anchors whatever the case.
  const std::pair<int, float> base[] = {{7, 5000}, {8, 5000}, {14, 1000}, {15, 1000}, {16, 16}, {18, 20},
                                        {22, 100}, {23, 100}, {25, 30}, {26, 30}};
  for (const CasoValidacao& c : casos) {
    auto f = Abrir(Projeto(c.chaves, "forca=0"));
    ValoresEntrada& v = f->Valores();
    for (const auto& [n, x] : base) v.DefinirReal(n, x);
    for (const auto& [n, x] : c.valores) v.DefinirReal(n, x);
    for (const auto& [resposta, texto] : c.respostas) servicos.QueueAnswer(resposta, texto);
    servicos.ClearLog();
    EXPECT_EQ(f->ValidarDados(), c.resultado) << c.nome;
    EXPECT_EQ(servicos.Log().size(), c.respostas.size() + (c.parada != nullptr ? 1u : 0u)) << c.nome;
    if (c.parada != nullptr) {
      EXPECT_EQ(servicos.LogTexts().back(), c.parada) << c.nome;
    }
    if (c.aviso != 0) {
      EXPECT_EQ(f->ControleAviso(), f->Entrada(c.aviso)) << c.nome;
    }
  }
}

// A tube whose anchor-count list has no selection reads its text as 0.
TEST_F(BengFormulario, TubeWithoutAnchorCountStops) {
  auto f = Abrir(Projeto({kTubo}, "forca=0"));
  f->cb_nch->SetItemIndex(-1);
  ValoresEntrada& v = f->Valores();
  v.DefinirReal(7, 5000), v.DefinirReal(8, 5000);
  servicos.ClearLog();
  EXPECT_FALSE(f->ValidarDados());
  ASSERT_EQ(servicos.LogTexts().size(), 1u);
  EXPECT_EQ(servicos.LogTexts()[0], "O número de chumbadores deve der maior ou igual a 4!");
}

// ----- Project keys

TEST_F(BengFormulario, ProjectKeysRoundTrip) {
  const fs::path projeto = Projeto({kTubo, "TipoBasePilar=1", "cb_nch=3", "Perfil1=23", "cbx_com=0", "cbx_tra=1",
                                    "rb_adb=0", "RB_chumbGancho=0", "RadioButton1=0", "RadioButton2=1", "cbx_ci=1"});
  {
    auto f = Abrir(projeto);
    EXPECT_EQ(f->Secao(), secao::Tubo());  // the designation wins over a stored Perfil1
    EXPECT_TRUE(f->RadioButton4->Checked());
    EXPECT_EQ(f->NumeroChumbadores(), 10);  // a base of 10 anchors reopens with 10
    EXPECT_TRUE(f->cbx_tra->Checked());
    EXPECT_TRUE(f->rb_adm->Checked());
    EXPECT_TRUE(f->RB_chumbHasteReta->Checked());
    EXPECT_TRUE(f->RadioButton2->Checked());
    EXPECT_TRUE(f->cbx_ci->Checked());  // the internal anchors come back with the project
    f->Salvar1Click(nullptr);
    f->Close();
  }
  const std::string texto = LerArquivo(projeto);
  for (const char* chave : {"p_coluna=TUBO 219.1 x 8.2", "TipoBasePilar=1", "cb_nch=3", "Perfil1=12", "cbx_tra=1",
                            "rb_adm=1", "RB_chumbGancho=0", "RadioButton2=1", "cbx_ci=1"})
    EXPECT_NE(texto.find(chave), std::string::npos) << chave;

  const fs::path outro = Projeto({kW});
  {
    auto f = Abrir(outro);
    f->Salvar1Click(nullptr);
    f->Close();
  }
  EXPECT_EQ(LerArquivo(outro).find("TipoBasePilar"), std::string::npos);
}

// The same form in the program and in the host library: the library's own resource (the
// support-type panel disabled), the steel dialog with the plate only, the designation's key, the
// AISC length a new compressed base starts with (the host takes Tu = N / (2·nch)), and the sense
// of the normal force that each change gives back to the host's combination.
// Host (forces in kgf until a record gives its units): Nsd 400 000 kgf over 2·4 anchors:
// Tu = 50 000 kgf; A = Tu / (0.055·250) = 3636 cm², L = √(A / π) = 34.02 cm > 12·2 cm: 340.2 mm.
TEST_F(BengFormulario, HostLibraryForm) {
  struct Caso {
    Construcao construcao;
    bool apoioLivre;
    std::vector<std::string> dialogo;
    const char* chave;
    float aisc;  // mm
    bool sentidoDoHost;
  };
  const Caso casos[] = {
      {Construcao::Programa, true, {"Pilar", "Placa de base"}, "p_coluna", 240.0f, false},
      {Construcao::BibliotecaHost, false, {"Placa de base"}, "lbl_perfil1", 340.2f, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    const test::ConstrucaoEmTeste variante(c.construcao);
    test::UsarFormulariosDa(c.construcao);
    {
      // The last values of the form in each build (the host library opens no project).
      fs::create_directories(pasta / "Config");
      ini::TIniFile ultimos(pasta / "Config" / (c.construcao == Construcao::Programa ? "KXN_23.ini" : "KXN_23_3d.ini"));
      for (const auto& [chave, valor] : {std::pair{"Edit18", "20"}, {"Edit32", "25"}, {"Edit7", "400000"}})
        ultimos.WriteString("KXN23", chave, valor);
      ultimos.UpdateFile();
    }
    testing::RegistroHostTeste registro(kLigacaoBaseEngastada);
    auto f = Abrir();
    EXPECT_EQ(f->cbx_com->Parent()->Enabled(), c.apoioLivre);
    EXPECT_NEAR(TextoParaReal(f->Entrada(63)->Text()), c.aisc, 0.05f);
    servicos.QueueModal("Tfaco", vcl::mrCancel);
    f->SelecionarAcos();
    EXPECT_EQ(test::ElementosDoDialogoAco(*f), c.dialogo);
    if (c.construcao == Construcao::BibliotecaHost) test::NaCombinacaoTracionada(*f, registro);
    f->cbx_com->SetChecked(true);
    f->EditAlterado(32, 0);
    EXPECT_EQ(f->cbx_tra->Checked(), c.sentidoDoHost);
    f->lbl_perfil1->SetCaption("W 250 x 73");
    ini::TIniFile arquivo(pasta / "chaves.ini");
    f->SalvarDados(arquivo);
    arquivo.UpdateFile();
    EXPECT_EQ(arquivo.ReadString("KXN23", c.chave, ""), "W 250 x 73");
    if (c.construcao == Construcao::Programa) servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
  }
}

// Projects verified by the program and by the host library. The host titles the forces with the
// combination ("calculo" as that build writes it), goes on past a broken hole rule of an open
// section, and follows case 5's interaction of a BOX column with the ratio FRdlim / FRdint.
TEST_F(BengFormulario, HostLibraryReports) {
  struct Caso {
    const char* projeto;
    const char* texto;    // a line the host writes and the program does not
    const char* programa; // a line the program writes and the host does not
    const char* pergunta; // the form's question on the inputs, answered Yes in both builds
  };
  const Caso casos[] = {
      {"beng_I_furos_borda.kxn", "Verificação da placa de base",
       "A distância do cento do chumbador à borda mais próxima não pode exceder 12 vezes",
       "O menor valor entre 'a' e 'c' não deve exceder 12*'tp' ou 150 mm!"},
      {"beng_box_compressao.kxn", "[picture fig25_base1.bmp] = ", nullptr, nullptr},
      {"beng_I_compressao.kxn", "Solicitações de calculo: Combinação 1", nullptr, nullptr},
  };
  auto contem = [](const std::vector<std::string>& linhas, const char* texto) {
    return std::any_of(linhas.begin(), linhas.end(),
                       [&](const std::string& linha) { return linha.find(texto) != std::string::npos; });
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.projeto);
    for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
      auto f = Abrir(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_fixed" / "fixtures" / c.projeto);
      const bool host = construcao == Construcao::BibliotecaHost;
      const test::ConstrucaoEmTeste variante(construcao);
      ASSERT_TRUE(ValidarEdits(f->ListaEntradas()));
      if (c.pergunta != nullptr) servicos.QueueAnswer(vcl::mrYes, c.pergunta);
      EXPECT_GE(f->Verificar(0), 0);
      const auto relatorio = testing::LinhasRelatorio(*f);
      EXPECT_EQ(contem(relatorio, c.texto), host) << c.texto;
      if (c.programa != nullptr) EXPECT_EQ(contem(relatorio, c.programa), !host) << c.programa;
      f->Close();
    }
  }
}

}  // namespace
}  // namespace pelvarn::base_fixed
