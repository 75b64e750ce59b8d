// The rigid-base form driven as a person would: the layouts and their enabling, automatic
// completion, validation and the project keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/EstadoHost.h"
#include "app/framework/ListaEntradas.h"
#include "connections/base_rigid/F_brig.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/app/framework/TesteFormulario.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/EstadoFormulario.h"
#include "tests/support/FormulariosDaConstrucao.h"
#include "tests/support/ProjetoComValor.h"

namespace pelvarn::base_rigid {
namespace {

namespace fs = std::filesystem;

class BrigFormulario : public testing::FormularioTeste {
 protected:
  BrigFormulario() {
    vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
    EscreverConfiguracoes({"view_res=0", "view_rel=0", "auto_completar=1", "auto_teste=1"});
  }

  std::unique_ptr<Tfbrig> Abrir(const fs::path& projeto = {}) {
    menu.SetHint(projeto.string());
    auto f = std::make_unique<Tfbrig>(&menu);
    menu.SetHint("");
    return f;
  }

  fs::path Projeto(const std::vector<std::string>& chaves) {
    std::vector<std::string> linhas = {"[CONFIGURACOES]", "forca=1", "comprimento=1", "[KXN22]"};
    linhas.insert(linhas.end(), chaves.begin(), chaves.end());
    return EscreverProjeto("base.kxn", 22, linhas);
  }

  static std::string Figura(const vcl::TImage* imagem) { return imagem->Picture().FileName().filename().string(); }
};

TEST_F(BrigFormulario, NewFormDefaults) {
  auto f = Abrir();
  EXPECT_TRUE(f->rb_com->Checked());
  EXPECT_EQ(f->NumeroChumbadores(), 4);
  EXPECT_FALSE(f->cbx_aba->Checked());
  EXPECT_TRUE(f->RB_chumbGancho->Checked());  // read last: the hook and NBR 6118 govern
  EXPECT_TRUE(f->RadioButton1->Checked());
  EXPECT_TRUE(f->Entrada(36)->Enabled());
  EXPECT_FALSE(f->Entrada(63)->Enabled());
  EXPECT_EQ(Figura(f->im_2), "brigI.bmp");
  EXPECT_EQ(Figura(f->im_1), "brig4.bmp");
  EXPECT_EQ(f->Label48->Caption(), "kgf.cm");
}

// Not extended: 4 anchors force the inner anchors off, 6 on; the pictures follow.
TEST_F(BrigFormulario, NotExtendedLayoutOfAnIColumn) {
  auto f = Abrir(Projeto({"p_coluna=W 250 x 73", "cbx_aba=1", "cb_nch=1"}));
  ASSERT_TRUE(f->cbx_aba->Enabled());
  EXPECT_TRUE(f->cbx_ci->Checked());
  EXPECT_FALSE(f->cbx_ci->Enabled());
  EXPECT_EQ(Figura(f->im_2), "brigISL.bmp");
  EXPECT_EQ(Figura(f->im_1), "brig6SLCCI.bmp");
  EXPECT_TRUE(f->Entrada(52)->Enabled());
  EXPECT_FALSE(f->Entrada(13)->Enabled());
  f->cb_nch->SetItemIndex(0);
  f->cb_nchChange(nullptr);
  EXPECT_FALSE(f->cbx_ci->Checked());
  EXPECT_EQ(Figura(f->im_1), "brig4SLSCI.bmp");
}

TEST_F(BrigFormulario, NotExtendedOnlyForAnIColumn) {
  auto f = Abrir(Projeto({"p_coluna=BOX 200 x 200 x 10", "cbx_aba=1"}));
  EXPECT_FALSE(f->cbx_aba->Enabled());
  EXPECT_FALSE(f->cbx_aba->Checked());
  EXPECT_EQ(Figura(f->im_2), "brigbox.bmp");
}

// φ = 20 in the extended layout: c = 30, a = b = 40, Hen = a + b = 80; H = 2·(a + b) + d for a W.
TEST_F(BrigFormulario, AnchorDiameterFillsTheExtendedLayout) {
  auto f = Abrir(Projeto({"p_coluna=W 250 x 73", "Edit23=254", "Edit25=254", "Edit24=14.2", "Edit26=8.64",
                          "Edit29=25", "Edit3=250", "Edit4=400", "Edit7=100", "rb_com=0"}));
  f->Entrada(16)->SetText("20");
  const std::pair<int, std::string> esperados[] = {{13, "30"}, {14, "40"}, {15, "40"}, {27, "80"},
                                                   {20, "414"}, {22, "394"}, {44, "614"}, {45, "594"}};
  for (const auto& [n, texto] : esperados) EXPECT_EQ(f->Entrada(n)->Text(), texto) << "Edit" << n;
  // lb (AISC) in tension: T = 10000 / 4, √(2500 / 13.75 / π) = 7.61 < 12·2: 240 mm.
  EXPECT_EQ(f->Entrada(63)->Text(), "240");
}

// The plate H = 654 leaves (654 − 254)/2 = 200 mm beside the column for a + b (b = 0 here).
TEST_F(BrigFormulario, ValidationOfTheExtendedLayout) {
  auto f = Abrir(Projeto({"p_coluna=W 250 x 73", "Edit23=254", "Edit25=254", "Edit24=14.2", "Edit26=8.64"}));
  ValoresEntrada& v = f->Valores();
  auto valores = [&](float a, float c, float tp) {
    v.DefinirReal(7, 100), v.DefinirReal(8, 100), v.DefinirReal(16, 20), v.DefinirReal(20, 654), v.DefinirReal(22, 429);
    v.DefinirReal(12, 200), v.DefinirReal(14, a), v.DefinirReal(13, c), v.DefinirReal(21, tp);
  };
  valores(40, 30, 16);
  EXPECT_TRUE(f->ValidarDados());
  // a = 200, c = 180 with tp = 16: the limit is the smaller of 12·tp = 192 and 150, so it asks.
  valores(200, 180, 16);
  servicos.QueueAnswer(vcl::mrNo, "O menor valor entre 'a' e 'c'");
  EXPECT_FALSE(f->ValidarDados());
  valores(150, 150, 16);
  EXPECT_TRUE(f->ValidarDados());
}

TEST_F(BrigFormulario, ValidationOfTheNotExtendedLayoutStopsOnTheWebHeight) {
  auto f = Abrir(Projeto({"p_coluna=W 300 x 20", "cbx_aba=1", "cb_nch=0", "Edit23=300", "Edit25=300",
                          "Edit24=20", "Edit26=10"}));
  ValoresEntrada& v = f->Valores();
  v.DefinirReal(7, 100), v.DefinirReal(8, 100), v.DefinirReal(16, 20), v.DefinirReal(20, 330), v.DefinirReal(22, 380);
  v.DefinirReal(13, 40);
  v.DefinirReal(14, 40), v.DefinirReal(52, 40), v.DefinirReal(11, 120);
  EXPECT_TRUE(f->ValidarDados());  // 2·a + g = 200 within 260
  v.DefinirReal(11, 190);
  servicos.ClearLog();
  EXPECT_FALSE(f->ValidarDados());
  ASSERT_EQ(servicos.LogTexts().size(), 1u);
  EXPECT_NE(servicos.LogTexts()[0].find("altura da alma do perfil"), std::string::npos);
}

// φ = 20 in the not-extended layout: Af1 = a = 40, H = d + 30, Hen = 2·φ = 40, c = 30; with 4
// anchors g = H − 2·(a + tf + 15) = 284 − 2·69.2 = 145.6 (g is enabled in this layout).
TEST_F(BrigFormulario, AnchorDiameterFillsTheNotExtendedLayout) {
  auto f = Abrir(Projeto({"p_coluna=W 250 x 73", "cbx_aba=1", "Edit23=254", "Edit25=254", "Edit24=14.2",
                          "Edit26=8.64", "Edit53=85"}));
  ASSERT_TRUE(f->NaoEstendida());
  f->Entrada(16)->SetText("20");
  const std::pair<int, std::string> esperados[] = {{52, "40"}, {14, "40"}, {20, "284"}, {27, "40"},
                                                   {13, "30"}, {44, "484"}, {11, "145.6"}};
  for (const auto& [n, texto] : esperados) EXPECT_EQ(f->Entrada(n)->Text(), texto) << "Edit" << n;
}

// Eight inner anchors: b = 3·φ passes the question on b; one millimetre less asks.
TEST_F(BrigFormulario, InnerAnchorsAskAboutB) {
  auto f = Abrir(Projeto({"p_coluna=W 250 x 73", "cbx_aba=1", "cb_nch=2", "cbx_ci=1", "Edit23=254", "Edit25=254",
                          "Edit24=14.2", "Edit26=8.64"}));
  ASSERT_TRUE(f->cbx_ci->Checked());
  ValoresEntrada& v = f->Valores();
  v.DefinirReal(7, 100), v.DefinirReal(8, 100), v.DefinirReal(16, 16), v.DefinirReal(20, 284), v.DefinirReal(22, 334);
  v.DefinirReal(13, 40);
  v.DefinirReal(14, 24), v.DefinirReal(52, 40), v.DefinirReal(11, 48), v.DefinirReal(15, 48);
  EXPECT_TRUE(f->ValidarDados());
  v.DefinirReal(15, 47);
  servicos.QueueAnswer(vcl::mrNo, "O valor de b deve ser maior que 3 vezes");
  EXPECT_FALSE(f->ValidarDados());
}

// A cancelled profile choice (no library bound here: the choice ends as cancelled) leaves every
// input, option and caption as it was, whatever the completion rules would fill from the profile.
TEST_F(BrigFormulario, CancelledProfileChoiceChangesNothing) {
  auto f = Abrir(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_rigid" / "fixtures" /
                 "brig_I_compressao_estendida.kxn");
  const auto antes = teste::EstadoDoFormulario(*f);
  f->SelecionarPerfil(0);
  EXPECT_EQ(teste::DiferencasDeEstado(antes, teste::EstadoDoFormulario(*f)), "");
}

TEST_F(BrigFormulario, ProjectKeysRoundTrip) {
  const fs::path projeto = Projeto({"p_coluna=CA 250 x 22.8", "rb_p1=0", "rb_com=0", "cb_nch=3", "RB_chumbGancho=0"});
  {
    auto f = Abrir(projeto);
    EXPECT_EQ(f->Secao(), secao::Caixa());
    EXPECT_TRUE(f->rb_p2->Checked());
    EXPECT_TRUE(f->rb_p1->Enabled());
    EXPECT_EQ(Figura(f->im_2), "brigcaixah.bmp");
    EXPECT_TRUE(f->RadioButton2->Checked());  // the straight anchor goes with AISC-LRFD
    EXPECT_EQ(f->NumeroChumbadores(), 10);
    f->Salvar1Click(nullptr);  // "Salvar": the project file it was opened from
    f->Close();
  }
  const std::string texto = LerArquivo(projeto);
  for (const char* chave : {"p_coluna=CA 250 x 22.8", "rb_com=0", "cb_nch=3", "rb_p1=0", "RB_chumbGancho=0"})
    EXPECT_NE(texto.find(chave), std::string::npos) << chave;
}

// The same form in the program and in the host library: the library's own resource (taller, the
// profile button and the support-type panel disabled), the steel dialog without the column, and
// the sense of the normal force that each change gives back to the host's combination.
TEST_F(BrigFormulario, HostLibraryForm) {
  struct Caso {
    Construcao construcao;
    int altura;
    bool livres;  // BitBtn5 and the panel of rb_com / rb_tra enabled
    std::vector<std::string> dialogo;
    bool sentidoDoHost;
  };
  const Caso casos[] = {
      {Construcao::Programa, 617, true, {"Coluna", "Placa de base", "Enrijecedor"}, false},
      {Construcao::BibliotecaHost, 620, false, {"Placa de base", "Enrijecedor"}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.altura);
    const test::ConstrucaoEmTeste variante(c.construcao);
    test::UsarFormulariosDa(c.construcao);
    testing::RegistroHostTeste registro(kLigacaoBaseRigida);
    auto f = Abrir();
    EXPECT_EQ(f->ClientWidth(), 989);
    EXPECT_EQ(f->ClientHeight(), c.altura);
    EXPECT_EQ(f->BitBtn5->Enabled(), c.livres);
    EXPECT_EQ(f->rb_com->Parent()->Enabled(), c.livres);
    servicos.QueueModal("Tfaco", vcl::mrCancel);
    f->SelecionarAcos();
    EXPECT_EQ(test::ElementosDoDialogoAco(*f), c.dialogo);
    if (c.construcao == Construcao::BibliotecaHost) test::NaCombinacaoTracionada(*f, registro);
    f->rb_com->SetChecked(true);
    f->EditAlterado(29, 0);
    EXPECT_EQ(f->rb_tra->Checked(), c.sentidoDoHost);
    if (c.construcao == Construcao::Programa) servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
  }
}

// The fully compressed I column on an extended plate (case 7, sector form) verified by both
// builds: the host library writes an empty paragraph before the sector 4 heading, the program
// none; the welds are split in both.
TEST_F(BrigFormulario, HostLibraryReportOfCaseSeven) {
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    auto f = Abrir(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_rigid" / "fixtures" /
                   "brig_I_compressao_total_estendida.kxn");
    const auto relatorio = test::RelatorioNaConstrucao(*f, construcao);
    ASSERT_FALSE(relatorio.empty());
    const auto setor4 = std::find_if(relatorio.begin(), relatorio.end(), [](const std::string& linha) {
      return linha.find("Cálculo do Momento Fletor Máximo no Setor 4") != std::string::npos;
    });
    ASSERT_NE(setor4, relatorio.end());
    ASSERT_NE(setor4, relatorio.begin());
    EXPECT_EQ((setor4 - 1)->empty(), construcao == Construcao::BibliotecaHost);
    EXPECT_NE(std::find_if(relatorio.begin(), relatorio.end(),
                           [](const std::string& linha) { return linha.find("Verificação das soldas das mesas") != std::string::npos; }),
              relatorio.end());
    f->Close();
  }
}

// A fully compressed plate sends the whole shear through the anchors, fu 400 MPa, Vrd = 0.252·Ach·fu
// each. The BOX column (case 2), four anchors of 20 mm: Vrd = 0.252·3.1416·40 = 31.667 kN; Vsd = 60
// kN gives Vo = 15 kN, 0.474; 150 kN gives 37.5 kN and fails the connection. The W column (case 7),
// four anchors of 25 mm: Vrd = 0.252·4.9087·40 = 49.48 kN; 250 kN gives 62.5 kN and fails it.
// Every column kind stands on its plate by its own depth along H and width along B, as the
// calculation reads them and the completion sizes the plate: two channels "[]" B deep and d wide,
// four angles "LL" D deep and B wide, the box "CA" 2·bf along H upright (rb_p1) and along B turned.
// The anchor a from the edge and b from the column's face stand within the overhang
// (H − depth)/2. Each fixture as it stands builds, and the value just beyond is refused, naming
// the inputs.
TEST_F(BrigFormulario, EveryColumnKindStandsWithinItsPlate) {
  struct Caso {
    const char* projeto;
    int entrada;
    const char* valor;
    const char* mensagem;  // nullptr: it builds
  };
  const Caso casos[] = {
      // "[]" 250 x 22.8: B = 200 along H = 500, d = 254 along B = 400; a = b = 50 beside it, so
      // B = 300 still leaves them their 100 mm.
      {"brig_UFF_compressao_parcial.kxn", 18, "300", nullptr},
      {"brig_UFF_compressao_parcial.kxn", 18, "301",
       "A soma de a e b (100 mm) excede o balanço da placa de base além do pilar, (H − B)/2 = 99.5 mm"},
      {"brig_UFF_compressao_parcial.kxn", 18, "501",
       "O pilar não cabe na placa de base: B = 501 mm excede H = 500 mm. Aumente H ou escolha outro perfil!"},
      {"brig_UFF_compressao_parcial.kxn", 23, "401",
       "O pilar não cabe na placa de base: d = 401 mm excede B = 400 mm. Aumente B ou escolha outro perfil!"},
      // Overhang (500 − 200)/2 = 150 = a 50 + b 100.
      {"brig_UFF_compressao_parcial.kxn", 15, "100", nullptr},
      {"brig_UFF_compressao_parcial.kxn", 15, "101",
       "A soma de a e b (151 mm) excede o balanço da placa de base além do pilar, (H − B)/2 = 150 mm: o enrijecedor "
       "(a + b + tz/2) ficaria mais longo que a placa. Reveja a, b ou H!"},
      // "LL" 102 x 9.5: D = 200 along H = 400, B = 204 along B = 400; overhang 100 = a 50 + b 50.
      {"brig_LL_compressao.kxn", 51, "401",
       "O pilar não cabe na placa de base: D = 401 mm excede H = 400 mm. Aumente H ou escolha outro perfil!"},
      {"brig_LL_compressao.kxn", 18, "401",
       "O pilar não cabe na placa de base: B = 401 mm excede B = 400 mm. Aumente B ou escolha outro perfil!"},
      {"brig_LL_compressao.kxn", 15, "51",
       "A soma de a e b (101 mm) excede o balanço da placa de base além do pilar, (H − D)/2 = 100 mm"},
      // "CA" 250 x 22.8 upright: 2·66 = 132 along H = 400, d = 254 along B = 400; overhang 134.
      {"brig_CA_p1_tracao_sem_compressao.kxn", 25, "201",
       "O pilar não cabe na placa de base: 2·bf = 402 mm excede H = 400 mm. Aumente H ou escolha outro perfil!"},
      {"brig_CA_p1_tracao_sem_compressao.kxn", 15, "84", nullptr},
      {"brig_CA_p1_tracao_sem_compressao.kxn", 15, "85",
       "A soma de a e b (135 mm) excede o balanço da placa de base além do pilar, (H − 2·bf)/2 = 134 mm"},
      // "CA" turned: d = 254 along H = 500, 2·66 = 132 along B = 450.
      {"brig_CA_p2_compressao_10.kxn", 25, "225", nullptr},
      {"brig_CA_p2_compressao_10.kxn", 25, "226",
       "O pilar não cabe na placa de base: 2·bf = 452 mm excede B = 450 mm. Aumente B ou escolha outro perfil!"},
  };
  // As the project stands: no completion sizes the plate anew from the changed column.
  EscreverConfiguracoes({"view_res=0", "view_rel=0", "auto_completar=0", "auto_teste=1"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.projeto) + " Edit" + std::to_string(c.entrada) + " = " + c.valor);
    const fs::path projeto = teste::ProjetoComValor(std::string("base_rigid/fixtures/") + c.projeto,
                                                    "Edit" + std::to_string(c.entrada), c.valor, pasta);
    auto f = Abrir(projeto);
    // Forces well above the minimum design force, whatever the settings' unit: only the geometry
    // is in question here.
    for (int forca : {7, 8}) f->Entrada(forca)->SetText("100000");
    ASSERT_TRUE(ValidarEdits(f->ListaEntradas()));
    servicos.ClearLog();
    const bool aceito = f->Verificar(0) != kVerificacaoRecusada;
    if (c.mensagem == nullptr) {
      EXPECT_TRUE(aceito);
      for (const auto& e : servicos.Log()) EXPECT_EQ(e.text.find("placa de base"), std::string::npos) << e.text;
    } else {
      EXPECT_FALSE(aceito);
      ASSERT_EQ(servicos.Log().size(), 1u);
      EXPECT_FALSE(servicos.Log()[0].question);
      EXPECT_EQ(servicos.Log()[0].text.rfind(c.mensagem, 0), 0u) << servicos.Log()[0].text;
    }
    servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
  }
}

TEST_F(BrigFormulario, FullyCompressedPlateChecksTheAnchorsInShear) {
  struct Caso {
    const char* projeto;
    const char* Vsd;
    const char* Vrd;
    bool passa;
  };
  const Caso casos[] = {
      {"brig_box_compressao_total.kxn", "60", "= 31.667 kN", true},
      {"brig_box_compressao_total.kxn", "150", "= 31.667 kN", false},
      {"brig_I_compressao_total_estendida.kxn", "250", "= 49.48 kN", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.projeto) + " Vsd " + c.Vsd);
    auto f = Abrir(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_rigid" / "fixtures" / c.projeto);
    f->Entrada(8)->SetText(c.Vsd);
    const auto relatorio = test::RelatorioNaConstrucao(*f, Construcao::Programa);
    // The first line from `de` on that holds `texto`.
    auto linha = [&relatorio](std::vector<std::string>::const_iterator de, std::string_view texto) {
      return std::find_if(de, relatorio.end(), [texto](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    const auto item = linha(relatorio.begin(), "Resistência de cálculo ao cisalhamento");
    ASSERT_NE(item, relatorio.end());
    const auto resistencia = linha(item, "fig18_base1.bmp");
    ASSERT_NE(resistencia, relatorio.end());
    EXPECT_NE(resistencia->find(c.Vrd), std::string::npos) << *resistencia;
    const auto veredito = linha(resistencia, c.passa ? "fig41_base2.bmp" : "fig42_base2.bmp");
    ASSERT_NE(veredito, relatorio.end());
    const auto razao = linha(resistencia, "fig43_base2.bmp");
    ASSERT_NE(razao, relatorio.end());
    EXPECT_LT(veredito, razao);
    // 0.474 to three places, printed with the digits of the summary's 47.368 %.
    if (c.passa) EXPECT_NE(razao->find("= 0.47368"), std::string::npos) << *razao;
    EXPECT_EQ(f->TodosPassaram(), c.passa);
    servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
  }
}

}  // namespace
}  // namespace pelvarn::base_rigid
