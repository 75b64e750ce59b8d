// The connection detailing engine: the choice of the drawing by the form's name, the shared
// drawing helpers (plate with bolt marks, view title, angle piece detail, registered holes), the
// cope clearances of vuzarod.ini and the reading of the caller form.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "DxfChecker.h"
#include "FixturasDeDesenho.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

using teste::MotorDeLigacaoTest;

// ---- the dispatcher

TEST(ChaveDoFormulario, TextBeforeTheFirstUnderscore) {
  const std::pair<const char*, const char*> casos[] = {
      {"flig5vv", "flig5vv"}, {"flig5_2", "flig5"}, {"fbflex_1_b", "fbflex"}, {"_x", ""}, {"", ""}};
  for (const auto& [nome, chave] : casos) EXPECT_EQ(CZuzVuzarodmento::ChaveDoFormulario(nome), chave) << nome;
  EXPECT_TRUE(CZuzVuzarodmento::TemDesenho("flig3"));
  EXPECT_FALSE(CZuzVuzarodmento::TemDesenho("FLIG3"));
}

TEST_F(MotorDeLigacaoTest, FormNamesChooseTheDrawingExactly) {
  struct Caso {
    const char* nome;
    const char* mensagem;  // null: the routine runs (and stops at its first missing control)
  };
  const Caso casos[] = {
      {"FLIG3", kMensagemLigacaoNaoReconhecida},
      {"FBFLEX", kMensagemLigacaoNaoReconhecida},
      {"lig3", kMensagemLigacaoNaoReconhecida},
      {"fbflex_1", nullptr},
      {"fbeng_2", nullptr},
      {"flig3", nullptr},
      {"flig3_2", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    vcl::TForm form(nullptr);
    form.SetName(c.nome);
    CZuzVuzarodmento m;
    m.FormChamador = &form;
    m.Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-nada.dxf").string();
    fs::remove(m.Nome);
    const std::size_t antes = servicos.Log().size();
    if (c.mensagem == nullptr) {
      // A form without the drawing's controls: the routine stops at the first it reads directly.
      EXPECT_THROW(
          {
            try {
              m.Vuzarodr();
            } catch (const FalhaNoDesenho& f) {
              EXPECT_NE(std::string(f.what()).find("não tem o controle"), std::string::npos) << f.what();
              throw;
            }
          },
          FalhaNoDesenho);
      EXPECT_EQ(servicos.Log().size(), antes);
    } else {
      m.Vuzarodr();
      ASSERT_EQ(servicos.Log().size(), antes + 1);
      EXPECT_EQ(servicos.Log().back().text, c.mensagem);
      EXPECT_EQ(servicos.Log().back().title, "Corvane :: Vuzarodmento");
    }
    EXPECT_FALSE(m.Salvo);
    EXPECT_FALSE(fs::exists(m.Nome));
  }
  // Every connection form of the table has its drawing.
  for (const char* chave : {"fbflex", "fbeng", "fbrig", "flig11", "flig41", "flig3", "flig5", "flig5vv", "flig7",
                            "fligt", "flignt", "fvprig", "lvps", "lfce", "lvpt", "femuu", "femt", "femvv", "femCC",
                            "femtc", "femvvct"})
    EXPECT_TRUE(CZuzVuzarodmento::TemDesenho(chave)) << chave;
}

// ---- reading the caller form

// A choice list read by its chosen item and that item's text; nothing chosen reads -1 and an empty
// text; a control of that name that is no choice list ends the drawing.
TEST_F(MotorDeLigacaoTest, ChosenItemOfAChoiceList) {
  Form().SetName("lvpt");
  vcl::TComboBox* lista = Lista("cbx_pT", {"4", "6", "oito"});
  Rotulo("cbx_np", "6");
  motor->FormChamador = &Form();
  const struct {
    int escolhido;
    int item;
    const char* texto;
  } casos[] = {{-1, -1, ""}, {1, 1, "6"}, {2, 2, "oito"}, {7, -1, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escolhido);
    lista->SetItemIndex(c.escolhido);
    EXPECT_EQ(motor->ItemEscolhido("cbx_pT"), c.item);
    EXPECT_EQ(motor->TextoEscolhido("cbx_pT"), c.texto);
  }
  EXPECT_THROW(motor->TextoEscolhido("cbx_np"), FalhaNoDesenho);
  EXPECT_THROW(motor->ItemEscolhido("cbx_ausente"), FalhaNoDesenho);
}

TEST_F(MotorDeLigacaoTest, FormReadsAndTheirFields) {
  Form().SetName("flig3");
  Rotulo("Label73", std::string(60, 'W'));
  Grade({{"", ""}, {"Pilar", "ASTM A572 GR 50"}}, 3);
  Botao("cbx_alma", true)->SetEnabled(false);
  Celulas({{10, 310.5f}, {100, 7.0f}});
  motor->FormChamador = &Form();
  motor->Valores = &valores;

  EXPECT_EQ(motor->Rotulo("Label73").size(), 60u);
  EXPECT_THROW(motor->Rotulo("Label79"), FalhaNoDesenho);
  EXPECT_EQ(motor->AcoDaLinha(1), "ASTM A572 GR 50");
  EXPECT_EQ(motor->AcoDaLinha(7), "");
  EXPECT_EQ(motor->AcoDoElemento("Pilar"), "ASTM A572 GR 50");
  EXPECT_FALSE(motor->Marcado("cbx_alma"));  // a disabled radio button reads as not checked
  EXPECT_FALSE(motor->Marcado("cbx_vp"));    // and so does a missing one
  EXPECT_DOUBLE_EQ(motor->Valor(10), 310.5);
  EXPECT_EQ(motor->Valor(100), 0.0);  // the engine reads cells 0..99 only
  EXPECT_EQ(motor->Valor(-1), 0.0);

  motor->PreenchePerfil(*motor->Perfil, motor->Rotulo("Label73"), motor->AcoDaLinha(1), 310, 165, 9.7, 5.8);
  EXPECT_EQ(motor->Perfil->Designacao.size(), CZuzVuzarodmento::kCampoDoPerfil);

  vcl::TForm semGrade(nullptr);
  motor->FormChamador = &semGrade;
  EXPECT_THROW(motor->AcoDaLinha(0), FalhaNoDesenho);
}

TEST(CortaTexto, CutsToTheFieldNeverInsideACharacter) {
  const struct {
    std::string texto;
    std::size_t campo;
    std::string esperado;
  } casos[] = {
      {"ASTM A36", 31, "ASTM A36"},
      {std::string(40, 'a'), 31, std::string(31, 'a')},
      {std::string(30, 'a') + "ção", 31, std::string(30, 'a')},  // "ç" would be split at byte 31
      {std::string(29, 'a') + "ção", 31, std::string(29, 'a') + "ç"},
  };
  for (const auto& c : casos) EXPECT_EQ(CortaTexto(c.texto, c.campo), c.esperado) << c.texto;
}

// ---- the rules of the beam drawings

TEST(RegrasDasVigas, BeamAngleClampedAndHoleCountBounded) {
  constexpr double kGrau = 0.017453292519943295;
  const struct {
    double graus;
    bool edicao2008;
    double radianos;
  } angulos[] = {
      {90, false, 90 * kGrau}, {75, false, 75 * kGrau}, {45, false, 60 * kGrau}, {150, false, 120 * kGrau},
      {0, false, 60 * kGrau},  {75, true, std::numbers::pi / 2}, {std::nan(""), false, 60 * kGrau},
  };
  for (const auto& a : angulos) EXPECT_DOUBLE_EQ(AnguloDaViga(a.graus, a.edicao2008), a.radianos) << a.graus;
  const std::pair<double, int> furos[] = {{3.0, 3}, {3.9, 3}, {0.99, 0}, {0, 0}, {-2, 0}, {1e9, kMaximoDeFurosPorLinha},
                                          {std::nan(""), 0}};
  for (const auto& [valor, n] : furos) EXPECT_EQ(NumeroDeFuros(valor), n) << valor;
}

// The diagonal's search: a start inside both targets comes back unchanged; one too long ends
// inside them; targets that no plate fits end at a length no longer positive instead of looping.
TEST(AjustaGiro, FitsInsideBothTargets) {
  float L = 0, a = 0;
  CZuzVuzarodmento::AjustaGiro(400, 400, 300, 0.6f, 10, L, a);
  EXPECT_EQ(L, 300.0f);
  EXPECT_EQ(a, 0.6f);
  const float H = 360, B = 220, t = 9.5f;
  const float a0 = std::atan(H / B);
  CZuzVuzarodmento::AjustaGiro(H, B, B / std::cos(a0), a0, t, L, a);
  EXPECT_GT(L, 0.0f);
  EXPECT_LT(L * std::sin(a) + t * std::cos(a), H);
  EXPECT_LT(L * std::cos(a) + t * std::sin(a), B);
  CZuzVuzarodmento::AjustaGiro(0, 0, 500, 0.7f, 10, L, a);
  EXPECT_LE(L, 0.0f);
}

// ---- the drawing helpers

TEST(Ponto3D, DefineSumAndTurn) {
  CPonto3D p;
  EXPECT_EQ(p.x + p.y + p.z, 0.0);
  p.Define(1, 0, 5);
  p.Gira(std::numbers::pi / 2);
  EXPECT_NEAR(p.x, 0.0, 1e-12);
  EXPECT_NEAR(p.y, 1.0, 1e-12);
  EXPECT_EQ(p.z, 5.0);
  EXPECT_EQ(&p.Soma(1, 2, 3), &p);
  EXPECT_NEAR(p.x, 1.0, 1e-12);
  EXPECT_NEAR(p.y, 3.0, 1e-12);
  EXPECT_EQ(p.z, 8.0);
}

TEST_F(MotorDeLigacaoTest, TitleOfTwoOrThreeLines) {
  motor->EscreveTitulo(100, 50, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");
  ASSERT_EQ(Objetos("vxDbMText").size(), 2u);
  motor->EscreveTitulo(100, 50, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "EMENDA PARA TRANSPORTE");
  const auto textos = Objetos("vxDbMText");
  ASSERT_EQ(textos.size(), 5u);
  const auto* titulo = static_cast<vxDbMText*>(textos[2]);
  const auto* linha3 = static_cast<vxDbMText*>(textos[4]);
  EXPECT_EQ(titulo->layer, "REGUA120");
  EXPECT_NEAR(titulo->insertionPoint.y, 50 + 89.9194, 1e-9);
  EXPECT_EQ(titulo->height, 38.0);
  EXPECT_EQ(linha3->layer, "REGUA80");
  EXPECT_NEAR(linha3->insertionPoint.x, 100.2465, 1e-9);
  EXPECT_EQ(motor->Desenho->CurrentLayer(), "REGUA80");
}

// A 200 x 300 x 12.5 plate with holes of 22 at y = 100, 25, -50 (x = 50) and, when asked, a hole
// of 18 at y = -100: its bolt marks stand at x = 100 (the right edge) + 120 and + 270.
struct CasoDeChapa {
  const char* nome;
  int vista;
  bool doisDiametros;
  double diametroParafuso;
  std::size_t linhasDeEixo, marcasDeDiametro, notasDeParafuso;
};

TEST_F(MotorDeLigacaoTest, PlateBoltMarksByViewAndDiameter) {
  const CasoDeChapa casos[] = {
      {"face, one diameter, no bolt note", 0, false, 0.0, 3, 1, 0},
      {"face, one diameter, bolt note", 0, false, 20.0, 3, 1, 1},
      {"face, two diameters", 0, true, 20.0, 4, 2, 2},
      {"edge view 2: no marks", 2, true, 20.0, 0, 0, 0},
      {"bolt diameter at the threshold", 0, false, 0.00001, 3, 1, 0},
  };
  for (const CasoDeChapa& c : casos) {
    SCOPED_TRACE(c.nome);
    SetUp();
    CDChapa chapa;
    chapa.Largura = 200;
    chapa.Altura = 300;
    chapa.SetEspessura(12.5);
    chapa.Aco = "ASTM A36";
    chapa.Parafuso = "ASTM A325";
    for (double y : {100.0, 25.0, -50.0}) chapa.AdicionaFuro(50, y, 22, 8);
    if (c.doisDiametros) chapa.AdicionaFuro(-50, -100, 18, 8);
    motor->DesenhaChapa(1000, 2000, chapa, "A", c.vista, c.diametroParafuso);

    const auto eixos = Objetos("vxDbLine", "EIXO");
    std::size_t marcas = 0;
    for (vxDbObject* l : eixos) {
      const auto* linha = static_cast<vxDbLine*>(l);
      if (std::abs(linha->start.x - 1100) < 1e-9 &&
          (std::abs(linha->end.x - 1220) < 1e-9 || std::abs(linha->end.x - 1370) < 1e-9))
        ++marcas;
    }
    EXPECT_EQ(marcas, c.linhasDeEixo);
    EXPECT_EQ(Textos("%%c").size(), c.marcasDeDiametro);
    const auto notas = Textos("PARAFUSO %%c");
    EXPECT_EQ(notas.size(), c.notasDeParafuso);
    if (!notas.empty()) {
      EXPECT_EQ(notas[0]->contents, "PARAFUSO %%c20");
      // E = 110, C = 70: the note line stands at 2000 + 150 + 110 + 70.
      EXPECT_NEAR(notas[0]->insertionPoint.y, 2330 + 5, 1e-9);
      EXPECT_NEAR(notas[0]->insertionPoint.x, 1100 + 216.1312, 1e-9);
    }
    const auto titulo = Textos("CHAPA \"A\"");
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_NEAR(titulo[0]->insertionPoint.y, 2000 + 150 + 110 + 2.5 * 70, 1e-9);
    EXPECT_EQ(titulo[0]->styleName, "REGUA100");
    EXPECT_EQ(motor->Desenho->CurrentLayer(), "REGUA120");
  }
  SalvaEVerifica("ligacoes-chapa.dxf");
}

// An L 76 x 6.3 piece 230 long with three holes of 17.5 at 60 from the top end and 75 apart:
// the piece's top is lowered by 200, so the holes stand at y = 1000 - 200 - 60 = 740, 665, 590.
TEST_F(MotorDeLigacaoTest, AnglePieceByLegFlags) {
  struct Caso {
    int abas;
    bool cotas, nota, rotulo;
    std::size_t circulos;
  };
  const Caso casos[] = {
      {DetalheDePeca::kAbaPrimeira, false, false, false, 3},
      {DetalheDePeca::kAbaSegunda, true, true, true, 3},
      {DetalheDePeca::kAbaPrimeira | DetalheDePeca::kAbaSegunda, true, true, true, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.abas);
    SetUp();
    CDPerfil cantoneira;
    cantoneira.Tipo = TipoDoPerfil("L");
    cantoneira.d = 76;
    cantoneira.tw = 6.3;
    cantoneira.Designacao = "L 76 x 6.3";
    cantoneira.Aco = "ASTM A36";
    DetalheDePeca p;
    p.x = 500;
    p.y = 1000;
    p.L = 230;
    p.perfil = &cantoneira;
    p.marca = "B";
    p.g = 35;
    p.e = 60;
    p.s = 75;
    p.phi = 17.5;
    p.n = 3;
    p.abas = c.abas;
    p.parafuso = "ASTM A325";
    p.diametroParafuso = 16;
    motor->DesenhaPeca(p);
    EXPECT_EQ(Cotas() > 0, c.cotas);
    EXPECT_EQ(Textos("PARAFUSO %%c16").size(), c.nota ? 1u : 0u);
    EXPECT_EQ(Textos("L=230mm").size(), c.rotulo ? 2u : 1u);  // the title's third line, the label
    EXPECT_EQ(Textos("PEÇA-B").size(), 1u);
    std::vector<double> alturas;
    // The hole dots: polylines as wide as half the hole.
    for (vxDbObject* o : Objetos("vxDbPolyline", "PERFIL")) {
      const auto* ponto = static_cast<vxDbPolyline*>(o);
      if (ponto->constantWidth == 17.5 / 2 && !ponto->vertices.empty()) alturas.push_back(ponto->vertices[0].y);
    }
    ASSERT_EQ(alturas.size(), c.circulos);
    for (std::size_t i = 0; i < alturas.size(); ++i) EXPECT_NEAR(alturas[i], 740 - 75.0 * (i % 3), 1e-9);
  }
  SalvaEVerifica("ligacoes-peca.dxf");
}

TEST_F(MotorDeLigacaoTest, RegisteredHolesDrawByGroup) {
  motor->RegistraFuro(1, 10, 20, 12, 22, 4, "PERFIL");
  motor->RegistraFuro(2, 30, 40, 12, 18, 4, "FAB-CHAPA");
  motor->RegistraFuro(1, 50, 60, 12, 22, 4, "PERFIL");
  motor->DesenhaFurosDoGrupo(7, 0, 0);
  EXPECT_TRUE(Objetos("vxDbCircle").empty());
  motor->DesenhaFurosDoGrupo(1, 100, 200);
  const auto circulos = Objetos("vxDbCircle", "PERFIL");
  ASSERT_FALSE(circulos.empty());
  EXPECT_NEAR(static_cast<vxDbCircle*>(circulos.front())->centre.x, 110, 1e-9);
  EXPECT_NEAR(static_cast<vxDbCircle*>(circulos.back())->centre.y, 260, 1e-9);
  EXPECT_TRUE(Objetos("vxDbCircle", "FAB-CHAPA").empty());
  EXPECT_EQ(motor->FurosRegistrados.size(), 3u);
}

TEST_F(MotorDeLigacaoTest, CopeClearancesFromVuzarodIni) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-ini";
  fs::create_directories(pasta);
  const struct {
    const char* conteudo;  // null: no file
    double rh, rv;
  } casos[] = {
      {nullptr, 20, 20},
      {"[CONFIGURACOES]\nrh=35.5\n", 35.5, 20},
      {"[configuracoes]\nRH=12\nrv=abc\n", 12, 20},
      {"[OUTRA]\nrh=1\nrv=2\n", 20, 20},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.conteudo ? c.conteudo : "(no file)");
    fs::remove(pasta / "vuzarod.ini");
    if (c.conteudo != nullptr) std::ofstream(pasta / "vuzarod.ini") << c.conteudo;
    CZuzVuzarodmento m;
    m.PastaDaBiblioteca = pasta;
    m.LeConfiguracoes();
    EXPECT_EQ(m.rh, c.rh);
    EXPECT_EQ(m.rv, c.rv);
  }
}

// ---- drawings that cannot be made

// A size the views are laid out from that is zero, negative or no number, or a bolt count that
// is no number, ends the drawing with a message naming it: no file, nothing non-finite drawn.
TEST_F(MotorDeLigacaoTest, BadSizesEndTheDrawingWithAMessage) {
  const float kNaoNumero = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* formulario;
    std::vector<std::pair<int, float>> celulas;  // over the sound values below
    const char* itemDoT;                         // the selected item of cbx_pT
    const char* mensagem;
  };
  const Caso casos[] = {
      {"lvps", {{12, 0.0f}}, "6", "a altura do pilar"},
      {"lvps", {{46, -404.0f}}, "6", "a altura da viga 1"},
      {"lvps", {{12, kNaoNumero}}, "6", "a altura do pilar"},
      {"lvpt", {}, "seis", "o número de parafusos do T"},
      {"lvpt", {{48, 0.0f}}, "6", "a aba da cantoneira"},
      {"lvpt", {{16, 0.0f}}, "6", "a altura da viga"},
      {"fligt", {{35, 0.0f}}, "6", "a altura da viga"},
      {"fligt", {{53, -10.0f}}, "6", "a espessura do enrijecedor"},
  };
  // Sound values: a welded connection of a W 410 beam on a W 250 column, a T-stub connection of a
  // W 530 beam, TW 205 stubs and L 102 angles on a W 310 column, and a composite connection.
  const std::pair<int, float> sadios[] = {
      {1, 3},     {10, 20},    {12, 254},  {13, 254}, {14, 14.2f}, {15, 8.64f}, {16, 526}, {17, 165},
      {18, 11.4f}, {19, 8.89f}, {23, 9.91f}, {24, 307}, {25, 305},   {26, 68.89f}, {28, 60}, {29, 60.4f},
      {30, 40},   {31, 30},    {44, 20},   {46, 404}, {47, 140},   {48, 102},   {49, 9.53f}, {51, 121},
      {54, 105},  {55, 30},    {62, 90},   {63, 58.2f}, {68, 90},
      // a composite connection, variant 1: beam 400 x 180, column 300 x 300, 10 mm stiffeners 270 high
      {35, 400},  {36, 180},   {37, 12.5f}, {38, 8},  {39, 300},   {40, 300},   {41, 15},  {42, 10},
      {53, 10},   {54, 270}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.formulario) + " " + c.mensagem);
    motor = std::make_unique<CZuzVuzarodmento>();
    NovoFormulario(c.formulario);
    for (const char* nome : {"lbl_perfil1", "lbl_perfil2", "Label109", "Label118", "Label125", "Label36", "lb1", "lb2"})
      Rotulo(nome, "W 410 x 46.1");
    Grade({}, 4);
    Lista("cbx_pT", {c.itemDoT})->SetItemIndex(0);
    Lista("cb_np", {});
    for (const auto& [celula, valor] : sadios) valores.DefinirReal(celula, valor);
    for (const auto& [celula, valor] : c.celulas) valores.DefinirReal(celula, valor);
    motor->FormChamador = &Form();
    motor->Valores = &valores;
    motor->Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-recusada.dxf").string();
    fs::remove(motor->Nome);
    try {
      motor->Vuzarodr();
      ADD_FAILURE() << "the drawing was made";
    } catch (const FalhaNoDesenho& f) {
      EXPECT_NE(std::string(f.what()).find(c.mensagem), std::string::npos) << f.what();
    }
    EXPECT_FALSE(motor->Salvo);
    EXPECT_FALSE(fs::exists(motor->Nome));
  }
}

}  // namespace
}  // namespace pelvarn
