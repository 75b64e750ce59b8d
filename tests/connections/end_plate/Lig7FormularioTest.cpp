// The end-plate form (type 7): its options, automatic completion, input test, own keys, profile
// choice and what its calculation leaves for the drawing (the result code), with the report
// facts that follow the options.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/framework/ListaEntradas.h"
#include "connections/end_plate/F_zuz7.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/CalcFault.h"
#include "platform/sys/Paths.h"
#include "app/framework/EstadoHost.h"
#include "platform/vcl/FormResource.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/connections/end_plate/FormularioTeste.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::end_plate {
namespace {

using test::Contar;
using test::FormularioTeste;
using test::Procurar;

const std::string kContraChapa = "contra-chapas";
const std::string kProjetoNervuras = "lig7_8_parafusos_nervuras_enrijecedores_contrachapa.kxn";
const std::string kProjetoSemNervuras = "lig7_16_parafusos_sem_nervuras_sem_enrijecedores.kxn";
const std::string kProjetoDiagonais = "lig7_8_parafusos_sem_nervuras_enrijecedores_diagonais.kxn";

class EndPlateLig7Form : public FormularioTeste {
 protected:
  static void Escrever(Tfpai& f, int n, const std::string& texto) { f.Entrada(n)->SetText(texto); }
  static std::string Texto(Tfpai& f, int n) { return f.Entrada(n)->Text(); }
  static std::vector<std::string> Grade(const Tflig7& f) {
    std::vector<std::string> linhas;
    for (int r = 0; r < f.sg_aco->RowCount(); ++r) linhas.push_back(f.sg_aco->Cells(0, r));
    return linhas;
  }
};

// A form opened without a last-values file: 8 bolts, ribs and stiffeners, the three captions, the
// cope and the angle filled, the picture of 8 bolts.
TEST_F(EndPlateLig7Form, AbreSemValoresGuardados) {
  // Without save_val the base form keeps the form's own captions (with it, the base form's own
  // bolt text "Selecionar parafuso" of the state file would follow).
  EscreverConfiguracoes({"save_val=0"});
  auto f = Abrir<Tflig7>();
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), 7);
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), 7);
  EXPECT_EQ(f->Caption(), "Pelvarn :: Ligação Viga-Pilar com Chapa de Topo");
  EXPECT_EQ(f->cbx_np->ItemIndex(), 0);
  EXPECT_TRUE(f->cbx_enr->Checked());
  EXPECT_TRUE(f->cbx_enri->Checked());
  EXPECT_EQ(f->Label70->Caption(), "Selecionar perfil");
  EXPECT_EQ(f->Label71->Caption(), "Selecionar perfil");
  EXPECT_EQ(f->Label36->Caption(), "Selecionar Parafuso");
  EXPECT_EQ(Texto(*f, 36), "15");
  EXPECT_EQ(Texto(*f, 62), "90");
  EXPECT_TRUE(f->im_1->Visible());
  EXPECT_FALSE(f->im_2->Visible());
  EXPECT_FALSE(f->im_3->Visible());
  EXPECT_EQ(f->Label48->Caption(), "Efeito Alavanca não será avaliado");
  // The base inputs the form does not use are hidden; its own take part in the value block.
  EXPECT_FALSE(f->Entrada(1)->Visible());
  EXPECT_FALSE(f->Entrada(44)->Visible());
  for (int n : {9, 17, 18, 38, 62, 63}) EXPECT_TRUE(f->Entrada(n)->Visible()) << "Edit" << n;
}

// The number of bolts swaps the picture; the ribs decide the prying note, the rib inputs, the
// angle lock and the steel grid; the stiffeners their three inputs.
TEST_F(EndPlateLig7Form, OpcoesSeguemAsCaixas) {
  auto f = Abrir<Tflig7>();
  f->cbx_np->UserSelect(1);
  EXPECT_TRUE(f->im_3->Visible());
  EXPECT_FALSE(f->im_1->Visible());
  EXPECT_FALSE(f->im_2->Visible());

  EXPECT_EQ(Grade(*f), (std::vector<std::string>{"Pilar", "Viga", "Nervuras", "Enrijecedores", "Chapa de topo"}));
  EXPECT_TRUE(f->Edit62->ReadOnly());
  f->cbx_enr->SetChecked(false);
  EXPECT_EQ(f->Label48->Caption(), "Efeito Alavanca será avaliado");
  for (int n : {52, 48, 21, 53}) EXPECT_FALSE(f->Entrada(n)->Enabled()) << "Edit" << n;
  EXPECT_FALSE(f->Edit62->ReadOnly());
  EXPECT_EQ(Texto(*f, 62), "90");
  EXPECT_EQ(Grade(*f), (std::vector<std::string>{"Pilar", "Viga", "Enrijecedores", "Chapa de topo", ""}));

  Escrever(*f, 62, "75");
  f->cbx_enr->SetChecked(true);
  EXPECT_EQ(Texto(*f, 62), "90");
  EXPECT_TRUE(f->Edit62->ReadOnly());

  f->cbx_enri->SetChecked(false);
  for (int n : {38, 9, 63}) EXPECT_FALSE(f->Entrada(n)->Enabled()) << "Edit" << n;
  f->cbx_enri->SetChecked(true);
  for (int n : {38, 9, 63}) EXPECT_TRUE(f->Entrada(n)->Enabled()) << "Edit" << n;
}

struct CasoCompletar {
  std::string oque;
  std::vector<std::pair<int, std::string>> antes;  // written with automatic completion off
  int itemParafusos;
  std::pair<int, std::string> digitado;             // then this input changes
  std::vector<std::pair<int, std::string>> depois;  // expected texts
};

TEST_F(EndPlateLig7Form, CompletarAutomaticamente) {
  const CasoCompletar casos[] = {
      {"16 bolts: four bolt columns share the plate width", {{39, "300"}}, 1, {40, "30"}, {{43, "80.0"}}},
      {"8 bolts: two bolt columns", {{39, "300"}}, 0, {40, "30"}, {{43, "240.0"}}},
      {"the bolt diameter sets e1, which e2 and g copy, and e2 sets s",
       {{39, "178"}, {27, "7.75"}},
       0,
       {17, "20"},
       {{41, "30.0"}, {40, "30.0"}, {42, "30.0"}, {43, "118.0"}, {48, "7.75"}}},
      {"the plate thickness sets the flange and web welds, the stiffener and through it bw3; the rib weld takes "
       "the larger thickness",
       {{26, "12.8"}, {27, "7.75"}, {48, "7.75"}},
       0,
       {18, "22.4"},
       {{6, "12.8"}, {9, "6.4"}, {22, "6.4"}, {20, "7.75"}, {21, "22.4"}}},
      {"the column web and flange set bw1, tsd, bs and bn",
       {{31, "300"}},
       0,
       {30, "10"},
       {{23, "10.0"}, {63, "10.0"}, {38, "145.0"}}},
      {"the column flange width sets bn", {{30, "10"}}, 0, {31, "300"}, {{52, "75.0"}, {38, "145.0"}}},
      {"the beam flange width is the plate width", {}, 0, {28, "178"}, {{39, "178"}}},
      {"the rib thickness: the larger of the plate and rib, and of the flange and rib",
       {{18, "9.5"}, {26, "12.8"}},
       0,
       {48, "10"},
       {{21, "10.0"}, {53, "12.8"}}},
  };
  for (const CasoCompletar& caso : casos) {
    auto f = Abrir<Tflig7>();
    f->Zuz().auto_completar = false;
    f->cbx_np->SetItemIndex(caso.itemParafusos);
    for (const auto& [n, texto] : caso.antes) Escrever(*f, n, texto);
    f->Zuz().auto_completar = true;
    Escrever(*f, caso.digitado.first, caso.digitado.second);
    for (const auto& [n, texto] : caso.depois) EXPECT_EQ(Texto(*f, n), texto) << caso.oque << ": Edit" << n;
  }
}

TEST_F(EndPlateLig7Form, SemCompletarNadaMuda) {
  EscreverConfiguracoes({"auto_completar=0"});
  auto f = Abrir<Tflig7>();
  Escrever(*f, 41, "");
  Escrever(*f, 17, "20");
  EXPECT_EQ(Texto(*f, 41), "");
}

// Results are written in the completion's number format "0.0#" (80 reads "80.0"); copied inputs
// keep their text.

// ----- The input test

struct CasoValidacao {
  std::string oque;
  std::vector<std::pair<int, std::string>> entradas;
  std::vector<int> desabilitadas;
  std::vector<vcl::TModalResult> respostas;
  bool resultado;
  std::vector<std::string> perguntas;  // a part of each question asked, in order
  Construcao construcao = Construcao::Programa;
};

// A connection that passes every rule (kN; lengths in mm).
const std::pair<int, std::string> kEntradasValidas[] = {
    {7, "500"}, {8, "60"},   {10, "5000"}, {11, "50"},  {12, "150"}, {13, "15000"}, {14, "520"}, {15, "50"},
    {16, "4000"}, {17, "20"}, {18, "22.4"}, {6, "12.8"}, {26, "12.8"}, {23, "9.91"}, {30, "9.91"}, {20, "7.75"},
    {27, "7.75"}, {22, "6.4"}, {9, "6.4"},  {41, "30"},  {40, "30"},   {43, "118"},
};

TEST_F(EndPlateLig7Form, ValidarDados) {
  const std::string forca = "solicitação mínima de 45 KN";
  const std::string perna = "A perna da solda deve ser menor ou igual";
  const CasoValidacao casos[] = {
      {"everything within the rules", {}, {}, {}, true, {}},
      {"a force of 4499.9 kgf asks once; after Yes no other small force is asked about",
       {{7, "44.999"}, {12, "10"}},
       {},
       {vcl::mrYes},
       true,
       {forca}},
      {"No to a small force refuses", {{11, "20"}}, {}, {vcl::mrNo}, false, {forca}},
      {"the moments are never tested", {{10, "1"}, {13, "1"}, {16, "1"}}, {}, {}, true, {}},
      {"a disabled force input is never asked about", {{8, "1"}}, {8}, {}, true, {}},
      {"a weld leg equal to the thickness passes", {{6, "12.8"}, {26, "12.8"}}, {}, {}, true, {}},
      {"a weld leg 0.01 mm larger asks", {{20, "7.76"}}, {}, {vcl::mrNo}, false, {perna}},
      {"every leg is asked about in turn", {{6, "13"}, {23, "10"}, {22, "7"}}, {}, {vcl::mrYes, vcl::mrYes, vcl::mrYes},
       true, {perna, perna, perna}},
      {"e1 below the minimum edge distance of the bolt (27 mm for 20 mm)", {{41, "26.9"}}, {}, {vcl::mrNo}, false,
       {"O valor de e1 esta abaixo do recomendado pela NBR 8800:2008."}},
      {"e2 below the minimum edge distance", {{40, "20"}}, {}, {vcl::mrYes}, true,
       {"O valor de e2 esta abaixo do recomendado pela NBR 8800:2008."}},
      {"12 tch of exactly 150 mm caps e1, and e1 at the cap passes", {{18, "12.5"}, {41, "150"}, {40, "150"}}, {}, {},
       true, {}},
      {"e1 above the cap asks", {{18, "12.5"}, {41, "150.01"}}, {}, {vcl::mrNo}, false,
       {"O valor de e1 esta acima de 12*tch ou 150 mm."}},
      {"e2 above 12 tch asks", {{18, "8"}, {40, "97"}}, {}, {vcl::mrNo}, false,
       {"O valor de e2 esta acima de 12*tch ou 150 mm."}},
      {"s above 24 tch asks", {{18, "4"}, {41, "30"}, {40, "30"}, {43, "97"}}, {}, {vcl::mrNo}, false,
       {"O valor de s esta acima de 24*tch ou 300 mm."}},
      // The host library asks about no small force and cites the code's revision.
      {"host library: a small force asks nothing", {{7, "44.999"}}, {}, {}, true, {}, Construcao::BibliotecaHost},
      {"host library: e1 below the minimum edge distance", {{41, "26.9"}}, {}, {vcl::mrNo}, false,
       {"O valor de e1 esta abaixo do recomendado pela Revisão da NBR 8800:2008."}, Construcao::BibliotecaHost},
  };
  for (const CasoValidacao& caso : casos) {
    auto f = Abrir<Tflig7>();
    f->Zuz().auto_completar = false;
    f->Zuz().forca = 1;  // kN
    for (const auto& [n, texto] : kEntradasValidas) Escrever(*f, n, texto);
    for (const auto& [n, texto] : caso.entradas) Escrever(*f, n, texto);
    for (int n : caso.desabilitadas) f->HabilitarCampo(f->Entrada(n), false);
    for (vcl::TModalResult r : caso.respostas) servicos.QueueAnswer(r);
    servicos.ClearLog();
    LerEdits(f->ListaEntradas(), f->Valores());
    const pelvarn::test::ConstrucaoEmTeste variante(caso.construcao);
    EXPECT_EQ(f->ValidarDados(), caso.resultado) << caso.oque;
    const std::vector<std::string> perguntas = servicos.LogTexts();
    ASSERT_EQ(perguntas.size(), caso.perguntas.size()) << caso.oque;
    for (std::size_t i = 0; i < perguntas.size(); ++i)
      EXPECT_NE(perguntas[i].find(caso.perguntas[i]), std::string::npos) << caso.oque << ": " << perguntas[i];
    servicos.ExpectAllConsumed();
  }
}

// ----- The form's own keys

TEST_F(EndPlateLig7Form, ChavesDoProjeto) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoSemNervuras));
  EXPECT_EQ(f->Label70->Caption(), "W 530 x 92");
  EXPECT_EQ(f->Label71->Caption(), "W 360 x 147");
  EXPECT_EQ(f->Label36->Caption(), "ASTM A325");
  EXPECT_EQ(f->cbx_np->ItemIndex(), 1);
  EXPECT_FALSE(f->cbx_enr->Checked());
  EXPECT_FALSE(f->cbx_enri->Checked());
  EXPECT_EQ(f->Label32->Caption(), "d");
  EXPECT_EQ(f->Label35->Caption(), "bf");
  EXPECT_EQ(f->Entrada(28)->Hint(), "Largura da mesa");

  // Saved with the project and read back.
  f->cbx_np->SetItemIndex(0);
  f->cbx_enri->SetChecked(true);
  f->Label70->SetCaption("W 410 x 60");
  const std::filesystem::path copia = pasta.parent_path() / "copia.kxn";
  f->DefinirArquivoAtual(copia.string());
  ASSERT_TRUE(f->Salvar());
  const ini::TIniFile salvo(copia);
  EXPECT_EQ(salvo.ReadString("KXN7", "p_viga", ""), "W 410 x 60");
  EXPECT_EQ(salvo.ReadString("KXN7", "p_pilar", ""), "W 360 x 147");
  EXPECT_EQ(salvo.ReadString("KXN7", "parafuso", ""), "ASTM A325");
  EXPECT_EQ(salvo.ReadInteger("KXN7", "np", -1), 0);
  EXPECT_FALSE(salvo.ReadBool("KXN7", "enr", true));
  EXPECT_TRUE(salvo.ReadBool("KXN7", "cbx_enri", false));

  f.reset();
  auto outro = Abrir<Tflig7>(copia);
  EXPECT_EQ(outro->Label70->Caption(), "W 410 x 60");
  EXPECT_EQ(outro->cbx_np->ItemIndex(), 0);
  EXPECT_TRUE(outro->cbx_enri->Checked());
  EXPECT_EQ(Grade(*outro), (std::vector<std::string>{"Pilar", "Viga", "Enrijecedores", "Chapa de topo", ""}));
}

// ----- The profile library

TEST_F(EndPlateLig7Form, EscolherPerfis) {
  const std::filesystem::path zavizu = std::filesystem::path(PELVARN_PROGRAM_DIR) / "Zavizu";
  if (!std::filesystem::exists(zavizu / "libradevavu.so")) GTEST_SKIP() << "the profile library is not built";
  std::filesystem::create_directory_symlink(zavizu, pasta / "Zavizu");
  auto f = Abrir<Tflig7>();

  setenv("RADEVAVU_AUTOCHOOSE", "W 410 x 60", 1);
  f->BitBtn5->Click();
  setenv("RADEVAVU_AUTOCHOOSE", "W 310 x 97", 1);
  f->BitBtn4->Click();
  // A cancelled choice changes nothing.
  setenv("RADEVAVU_AUTOCHOOSE", "", 1);
  f->BitBtn4->Click();
  unsetenv("RADEVAVU_AUTOCHOOSE");

  EXPECT_EQ(f->Label70->Caption(), "W 410 x 60");
  EXPECT_EQ(f->Label71->Caption(), "W 310 x 97");
  const std::pair<int, std::string> dimensoes[] = {{25, "406"}, {28, "178"}, {26, "12.8"}, {27, "7.75"},
                                                   {32, "307"}, {31, "305"}, {29, "15.4"}, {30, "9.91"}};
  for (const auto& [n, texto] : dimensoes) EXPECT_EQ(Texto(*f, n), texto) << "Edit" << n;
  EXPECT_TRUE(f->Entrada(25)->ReadOnly());
  // The dimensions fill what derives from them: the plate width, half the flange as the stiffener
  // thickness and with it bw3, the column web's welds.
  EXPECT_EQ(Texto(*f, 39), "178");
  EXPECT_EQ(Texto(*f, 9), "6.4");
  EXPECT_EQ(Texto(*f, 22), "6.4");
  EXPECT_EQ(Texto(*f, 23), "9.91");
  EXPECT_EQ(Texto(*f, 63), "9.91");
  EXPECT_EQ(f->Label46->Caption(), "d");
  EXPECT_EQ(f->Label64->Caption(), "tw");
}

// ----- The calculation: result code, prying flag, backing-plate question

struct CasoCodigo {
  std::string oque;
  std::string projeto;
  std::vector<std::pair<int, std::string>> entradas;
  int enrijecedores;  // -1: as in the project
  std::vector<vcl::TModalResult> respostas;
  int codigo;
};

TEST_F(EndPlateLig7Form, CodigoDeResultado) {
  const CasoCodigo casos[] = {
      {"stiffeners chosen: 16 + 4 + 2", kProjetoNervuras, {}, -1, {vcl::mrNo}, 22},
      {"backing plates adopted add 1", kProjetoNervuras, {}, -1, {vcl::mrYes}, 23},
      {"no stiffeners chosen: 16 alone, although the column needs them", kProjetoNervuras, {}, 0, {vcl::mrNo}, 16},
      {"stiffeners chosen and none needed: still 22", kProjetoNervuras, {{13, "5000"}}, -1, {vcl::mrNo}, 22},
      {"a plate as thick as the column flange asks nothing", kProjetoNervuras, {{18, "15.4"}}, -1, {}, 22},
      {"the column web fails in shear: 8 more", kProjetoDiagonais, {}, -1, {}, 30},
      {"no stiffeners, no backing plates, the web passes", kProjetoSemNervuras, {}, -1, {vcl::mrNo}, 16},
  };
  for (const CasoCodigo& caso : casos) {
    auto f = Abrir<Tflig7>(Projeto(caso.projeto));
    f->Zuz().auto_completar = false;
    for (const auto& [n, texto] : caso.entradas) Escrever(*f, n, texto);
    if (caso.enrijecedores >= 0) f->cbx_enri->SetChecked(caso.enrijecedores == 1);
    for (vcl::TModalResult r : caso.respostas) servicos.QueueAnswer(r, kContraChapa);
    ASSERT_EQ(Verificar(*f), 1) << caso.oque;
    EXPECT_EQ(Texto(*f, 1), std::to_string(caso.codigo)) << caso.oque;
    EXPECT_EQ(f->Valores().Real(1), static_cast<float>(caso.codigo)) << caso.oque;
    servicos.ExpectAllConsumed();
  }
}

TEST_F(EndPlateLig7Form, PerguntaDaContraChapaACadaVerificacao) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  servicos.QueueAnswer(vcl::mrYes, kContraChapa);
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada com espessura igual a da chapa de topo"), 1);
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada"), 0);
  const auto& registro = servicos.Log();
  ASSERT_FALSE(registro.empty());
  const auto& pergunta = registro[registro.size() - 2];
  EXPECT_TRUE(pergunta.question);
  EXPECT_EQ(pergunta.title, "Pelvarn");
  EXPECT_EQ(pergunta.kind, vcl::TMessageKind::Question);
  EXPECT_EQ(pergunta.text, std::string(lig7::kPerguntaContraChapa));
}

// The units changed in "Configurações" as the engineer changes them, a force or moment typed in
// the new units, then "Verificar": every design force and moment the report's table and the
// summary echo reads as the form shows it, the converted ones and the typed ones alike (15000
// kN.m read 14999.999 kN.m in both, 21500 tf.m read 21500.002, 15000 tf.cm read 15000.001), and a
// value with decimals of its own keeps them.
TEST_F(EndPlateLig7Form, SolicitacoesEcoadasComoOFormularioMostra) {
  constexpr const char* kForcas[] = {"kgf", "kN", "tf"};
  constexpr const char* kComprimentos[] = {"mm", "cm", "m"};
  struct Entrada {
    int n;
    const char* relatorio;  // the symbol of its report row, "(MSd1)"
    const char* resumo;     // and of its summary row, "(Msd1)"
    bool momento;
  };
  const Entrada entradas[] = {
      {7, "(NSd1)", "(Nsd1)", false},  {8, "(VSd1)", "(Vsd1)", false},  {10, "(MSd1)", "(Msd1)", true},
      {11, "(NSd2)", "(Nsd2)", false}, {12, "(VSd2)", "(Vsd2)", false}, {13, "(MSd2)", "(Msd2)", true},
      {14, "(NSd3)", "(Nsd3)", false}, {15, "(VSd3)", "(Vsd3)", false}, {16, "(MSd3)", "(Msd3)", true},
  };
  struct Passo {
    int forca, comprimento;  // the settings' codes
    int entrada;             // the input typed into in the new units, and its text
    const char* digitado;
  };
  const Passo passos[] = {
      {1, 2, 10, "15000"}, {2, 2, 16, "21500"}, {2, 1, 13, "15000"}, {1, 2, 10, "1234.567"}, {1, 2, 7, "512.345"},
  };
  // The value of the row of `simbolo` in the lines, without the closing blank.
  const auto valor = [](const std::vector<std::string>& linhas, const std::string& simbolo) {
    for (const std::string& l : linhas) {
      const std::size_t barra = l.find(" |   ");
      if (barra == std::string::npos || l.find(simbolo) == std::string::npos) continue;
      std::string v = l.substr(barra + 5);
      while (!v.empty() && v.back() == ' ') v.pop_back();
      return v;
    }
    return std::string("(no row)");
  };

  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  for (const Passo& p : passos) {
    SCOPED_TRACE(::testing::Message() << kForcas[p.forca] << ", " << kComprimentos[p.comprimento] << ": "
                                    << p.digitado << " in Edit" << p.entrada);
    servicos.QueueModal("Tfconfig", [&p](vcl::TForm& dialogo) {
      dialogo.Find<vcl::TComboBox>("cbx_forc")->SetItemIndex(p.forca);
      dialogo.Find<vcl::TComboBox>("cbx_comp")->SetItemIndex(p.comprimento);
      dialogo.Find<vcl::TBitBtn>("bit_ok")->Click();
    });
    f->bit_configClick(f->bit_config);
    Escrever(*f, p.entrada, p.digitado);
    servicos.QueueAnswer(vcl::mrNo, kContraChapa);
    ASSERT_EQ(Verificar(*f), 1);
    const std::vector<std::string> relatorio = test::LinhasRelatorio(*f);
    const std::vector<std::string> resumo = test::LinhasResumo(*f);
    const std::string forca = kForcas[p.forca];
    for (const Entrada& e : entradas) {
      const std::string unidade = e.momento ? forca + "." + kComprimentos[p.comprimento] : forca;
      const std::string mostrado = Texto(*f, e.n) + " " + unidade;
      EXPECT_EQ(valor(relatorio, e.relatorio), mostrado) << "report, Edit" << e.n;
      EXPECT_EQ(valor(resumo, e.resumo), mostrado) << "summary, Edit" << e.n;
    }
    EXPECT_EQ(Texto(*f, p.entrada), p.digitado);
  }
}

// The prying flag of the settings follows the ribs and is written to the settings file.
TEST_F(EndPlateLig7Form, AlavancaSoSemNervuras) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_FALSE(f->Zuz().iea);
  std::vector<std::string> linhas = test::LinhasRelatorio(*f);
  EXPECT_EQ(Procurar(linhas, "[picture alfa1.bmp]"), -1);

  f->cbx_enr->SetChecked(false);
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_TRUE(f->Zuz().iea);
  linhas = test::LinhasRelatorio(*f);
  EXPECT_NE(Procurar(linhas, "[picture alfa1.bmp]"), -1);
  f->SalvarEstado();
  const ini::TIniFile configuracoes(pasta / (sys::ProgramName() + ".ini"));
  EXPECT_TRUE(configuracoes.ReadBool("CONFIGURACOES", "iea", false));
}

// A plate thick enough that T·b' − M' < 0: no prying, written as the rigid end plate writes it,
// with no ratio and no summary line.
TEST_F(EndPlateLig7Form, SemEfeitoAlavancaNaoHaRazaoNemLinhaNoResumo) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoSemNervuras));
  f->Entrada(18)->SetText("60");
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  const std::vector<std::string> relatorio = test::LinhasRelatorio(*f);
  EXPECT_NE(Procurar(relatorio, "[picture alavanca0_zuz7.bmp]  Não existe efeito alavanca"), -1);
  EXPECT_EQ(Procurar(relatorio, "[picture alfa1.bmp]"), -1);
  EXPECT_EQ(Contar(relatorio, "Acréscimo de força nos parafusos devido ao efeito alavanca"), 0);
  EXPECT_EQ(Contar(test::LinhasResumo(*f), "efeito alavanca"), 0);
}

// What the report's input section and the stiffener sections show, by the options.
TEST_F(EndPlateLig7Form, SecoesDoRelatorioSeguemAsOpcoes) {
  {
    SCOPED_TRACE("no ribs: seven rows of welds, sixteen rows in the summary");
    auto f = Abrir<Tflig7>(Projeto(kProjetoSemNervuras));
    servicos.QueueAnswer(vcl::mrNo, kContraChapa);
    ASSERT_EQ(Verificar(*f), 1);
    const auto relatorio = test::LinhasRelatorio(*f);
    const int solda = Procurar(relatorio, "  Solda");
    ASSERT_NE(solda, -1);
    EXPECT_EQ(test::ProcurarVazia(relatorio, solda) - solda, 7);
    EXPECT_EQ(Procurar(relatorio, "Nervura-Chapa de topo(bw4)"), -1);
    const auto resumo = test::LinhasResumo(*f);
    const int dados = Procurar(resumo, "Dados de entrada");
    EXPECT_EQ(test::ProcurarVazia(resumo, dados) - dados, 16);
    EXPECT_EQ(Procurar(resumo, "Nervuras |"), -1);
    // The steel rows name the plate's and the stiffeners' steels without ribs too.
    const int chapa = Procurar(relatorio, "  Chapa de topo");
    EXPECT_NE(Procurar(relatorio, "  Aço |   ASTM A36", chapa), -1);
    // The need follows the column's 5.7 checks: F = 798.1 kN passes 5.7.3 (1133.4 kN) and 5.7.4
    // (1313.2 kN) at the compression flange and fails 5.7.2 (768.5 kN) at the tension flange. The
    // needed stiffeners without the option: one failure with its summary paragraph, and neither
    // stiffener checks nor their dimensions.
    EXPECT_EQ(Contar(relatorio, "Há necessidade de enrijecedor  para a mesa comprimida.    NÃO PASSOU!"), 0);
    EXPECT_NE(Procurar(relatorio, "[picture fig58_zuz7.bmp]    Não há necessidade de enrijecedor  para a mesa comprimida."),
              -1);
    EXPECT_EQ(Contar(relatorio, "Há necessidade de enrijecedor  para a mesa tracionada.    NÃO PASSOU!"), 1);
    EXPECT_EQ(Contar(resumo, "        Há necessidade de enrijecedor  para a mesa comprimida."), 0);
    EXPECT_EQ(Contar(resumo, "        Há necessidade de enrijecedor  para a mesa tracionada."), 1);
    EXPECT_EQ(Procurar(relatorio, "Verificação do esmagamento local"), -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação das dimensões dos enrijecedores"), -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação da solda dos enrijecedores horizontais"), -1);
    EXPECT_NE(Procurar(relatorio, "Incluir rosca no plano de corte |   SIM"), -1);
  }
  {
    SCOPED_TRACE("stiffeners chosen and none needed: both not-needed texts and the dimensions");
    auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
    f->Zuz().auto_completar = false;
    Escrever(*f, 13, "5000");
    servicos.QueueAnswer(vcl::mrNo, kContraChapa);
    ASSERT_EQ(Verificar(*f), 1);
    const auto relatorio = test::LinhasRelatorio(*f);
    EXPECT_NE(Procurar(relatorio, "[picture fig58_zuz7.bmp]    Não há necessidade de enrijecedor  para a mesa comprimida."),
              -1);
    EXPECT_NE(Procurar(relatorio, "[picture fig60_zuz7.bmp]    Não há necessidade de enrijecedor  para a mesa tracionada."),
              -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação do esmagamento local"), -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação da tração"), -1);
    EXPECT_NE(Procurar(relatorio, "Verificação das dimensões dos enrijecedores"), -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação da solda dos enrijecedores horizontais"), -1);
    EXPECT_EQ(Procurar(relatorio, "Verificação dos enrijecedores diagonais"), -1);
    EXPECT_NE(Procurar(relatorio, "Incluir rosca no plano de corte |   NÃO"), -1);
  }
}

// Stiffeners too thin for the compressed flange: the crushing check fails with a paragraph of its
// own in the summary, and the thickness falls below half the beam flange. MSd2 = 36 000 kN·cm puts the
// flange force well above the column's 5.7.3 resistance (805.8 kN): the compressed flange needs them,
// and the excess passes the 1.5 mm pair's 100.6 kN.
TEST_F(EndPlateLig7Form, EnrijecedoresFinos) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  f->Zuz().auto_completar = false;
  Escrever(*f, 13, "36000");
  Escrever(*f, 9, "1.5");
  Escrever(*f, 22, "1.5");
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  const auto relatorio = test::LinhasRelatorio(*f);
  EXPECT_NE(Procurar(relatorio, "[picture fig69_zuz7.bmp]    Rever as dimensões dos enrijecedores.    NÃO PASSOU!"), -1);
  EXPECT_NE(Procurar(relatorio, "[picture fig64_zuz7.bmp]    NÃO PASSOU!"), -1);
  const auto resumo = test::LinhasResumo(*f);
  const int esmagamento = Procurar(resumo, "Verificação do esmagamento local    NÃO PASSOU!");
  ASSERT_NE(esmagamento, -1);
  EXPECT_EQ(resumo[static_cast<std::size_t>(esmagamento + 1)],
            "        Os enrijecedores da mesa comprimida não resistem ao esmagamento local.");
}

// The steel dialog lists the elements of the connection (ribs only with ribs); the form's grid
// follows it when the dialog closes.
TEST_F(EndPlateLig7Form, DialogoDeAcos) {
  for (bool nervuras : {true, false}) {
    auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
    f->cbx_enr->SetChecked(nervuras);
    servicos.QueueModal("Tfaco", [nervuras](vcl::TForm& janela) {
      auto& dialogo = dynamic_cast<Tfaco&>(janela);
      const std::vector<std::string> esperadas =
          nervuras ? std::vector<std::string>{"Pilar", "Viga", "Nervuras", "Enrijecedores", "Chapa de topo"}
                   : std::vector<std::string>{"Pilar", "Viga", "Enrijecedores", "Chapa de topo"};
      EXPECT_EQ(dialogo.sg_aco->RowCount(), static_cast<int>(esperadas.size()));
      for (std::size_t i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(dialogo.sg_aco->Cells(0, static_cast<int>(i)), esperadas[i]);
      dialogo.ProcurarElemento("Chapa de topo")->tipo = "ASTM A572 GR 50";
      dialogo.SetModalResult(vcl::mrOk);
    });
    f->BitBtn1->Click();
    const int linha = nervuras ? 4 : 3;
    EXPECT_EQ(f->sg_aco->Cells(0, linha), "Chapa de topo");
    EXPECT_EQ(f->sg_aco->Cells(1, linha), "ASTM A572 GR 50");
    f.reset();
  }
}

// A beam and a column of different shapes: each table shows its own symbols and hints.
TEST_F(EndPlateLig7Form, SimbolosDeCadaPerfil) {
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  f->Zuz().auto_completar = false;
  // A square hollow section of 254 x 254 x 12.7 (design thickness 11.8 mm) as the column.
  f->Label71->SetCaption("BOX 254 x 254 x 12.7");
  f->AtualizaDarozo();
  for (const auto& [n, texto] : {std::pair<int, std::string>{32, "254"}, {31, "254"}, {29, "11.8"}, {30, "11.8"}})
    Escrever(*f, n, texto);
  servicos.QueueAnswer(vcl::mrNo, kContraChapa);
  ASSERT_EQ(Verificar(*f), 1);
  const auto relatorio = test::LinhasRelatorio(*f);
  const int pilar = Procurar(relatorio, "  Pilar");
  const int viga = Procurar(relatorio, "  Viga");
  ASSERT_NE(pilar, -1);
  ASSERT_NE(viga, -1);
  EXPECT_EQ(relatorio[static_cast<std::size_t>(pilar + 3)], "  b(Largura da mesa) |   254 mm ");
  EXPECT_EQ(relatorio[static_cast<std::size_t>(pilar + 5)], "  t(Espessura) |   11.8 mm ");
  EXPECT_EQ(relatorio[static_cast<std::size_t>(viga + 3)], "  bf(Largura da mesa) |   178 mm ");
  EXPECT_EQ(relatorio[static_cast<std::size_t>(viga + 5)], "  tw(Espessura da alma) |   7.75 mm ");
}

// A beam as deep as its flange is thick divides by zero at once: the driver names type 7 and the
// progress code of the input conversion.
TEST_F(EndPlateLig7Form, FalhaDeCalculoNomeiaOProgresso) {
  {
    sys::calc::Scope escopo;
    if (!escopo.TrapsEnabled()) GTEST_SKIP() << "no floating-point traps in this build";
  }
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  f->Zuz().auto_completar = false;
  Escrever(*f, 25, "12.8");
  servicos.ClearLog();
  EXPECT_EQ(Verificar(*f), kVerificacaoFalha);
  const std::vector<std::string> mensagens = servicos.LogTexts();
  ASSERT_FALSE(mensagens.empty());
  EXPECT_NE(mensagens.back().find("Código do erro 7-101"), std::string::npos) << mensagens.back();
}

// ----- The host library's form

// The same project in either build: the element order of the grid, the picture of a bolt item
// that is neither 8 nor 16, the stiffener welds and the optional elements of the steel dialog
// following their boxes, and the elements its steel dialog lists.
TEST_F(EndPlateLig7Form, DiferencasDaBibliotecaHost) {
  struct Caso {
    Construcao construcao;
    std::vector<std::string> grade;
    bool oitoSemItem;                    // im_1 shown with no bolt item chosen
    bool soldasComEnrijecedores;         // Edit22, Edit23 disabled with the stiffener box
    bool enrijecedoresSaemDoDialogo;
    std::vector<std::string> dialogo;    // the steel dialog's rows
  };
  const Caso casos[] = {
      {Construcao::Programa,
       {"Pilar", "Viga", "Nervuras", "Enrijecedores", "Chapa de topo"},
       false,
       false,
       false,
       {"Pilar", "Viga", "Nervuras", "Enrijecedores", "Chapa de topo"}},
      {Construcao::BibliotecaHost,
       {"Viga", "Pilar", "Nervuras", "Enrijecedores", "Chapa de topo"},
       true,
       true,
       true,
       {"Nervuras", "Chapa de topo"}},
  };
  for (const Caso& caso : casos) {
    auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
    const pelvarn::test::ConstrucaoEmTeste variante(caso.construcao);
    const char* nome = caso.construcao == Construcao::Programa ? "program" : "host";
    f->ListaElementos();
    EXPECT_EQ(Grade(*f), caso.grade) << nome;

    f->cbx_np->SetItemIndex(1);
    f->cbx_npChange(f->cbx_np);
    f->cbx_np->SetItemIndex(-1);
    f->cbx_npChange(f->cbx_np);
    EXPECT_EQ(f->im_1->Visible(), caso.oitoSemItem) << nome;
    EXPECT_EQ(f->im_3->Visible(), !caso.oitoSemItem) << nome;

    f->cbx_enri->SetChecked(false);
    for (int n : {22, 23}) EXPECT_EQ(f->Entrada(n)->Enabled(), !caso.soldasComEnrijecedores) << nome << " Edit" << n;
    EXPECT_EQ(f->DialogoAco()->ProcurarElemento("Enrijecedores") == nullptr, caso.enrijecedoresSaemDoDialogo)
        << nome;

    servicos.QueueModal("Tfaco", [&caso, nome](vcl::TForm& janela) {
      auto& dialogo = dynamic_cast<Tfaco&>(janela);
      std::vector<std::string> linhas;
      for (int r = 0; r < dialogo.sg_aco->RowCount(); ++r) linhas.push_back(dialogo.sg_aco->Cells(0, r));
      EXPECT_EQ(linhas, caso.dialogo) << nome;
      dialogo.SetModalResult(vcl::mrCancel);
    });
    f->BitBtn1->Click();
    f.reset();
  }
}

// A rib box checked again brings the element back as a new one; the release keeps the inputs
// the host supplies read-only and enables the others.
TEST_F(EndPlateLig7Form, NervurasELiberacaoNoHost) {
  testing::RegistroHostTeste r(kLigacaoChapaTopo);
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));
  const pelvarn::test::ConstrucaoEmTeste variante(Construcao::BibliotecaHost);
  f->AnexarRegistroHost(&r.registro);
  f->DialogoAco()->ProcurarElemento("Nervuras")->fy = 345.0f;
  f->cbx_enr->SetChecked(false);
  EXPECT_EQ(f->DialogoAco()->ProcurarElemento("Nervuras"), nullptr);
  f->cbx_enr->SetChecked(true);
  const EST_aco* nervuras = f->DialogoAco()->ProcurarElemento("Nervuras");
  ASSERT_NE(nervuras, nullptr);
  EXPECT_EQ(nervuras->fy, 1.0f);
  EXPECT_EQ(nervuras->fu, 1.0f);

  f->HabilitarCampo(f->Entrada(7), false);
  f->HabilitarCampo(f->Entrada(17), false);
  f->LiberarEntradas();
  EXPECT_TRUE(f->Entrada(7)->ReadOnly()) << "the force comes from the host";
  EXPECT_FALSE(f->Entrada(7)->Enabled()) << "its enabled state stays";
  EXPECT_FALSE(f->Entrada(17)->ReadOnly());
  EXPECT_TRUE(f->Entrada(17)->Enabled());
}

// The host library asks about backing plates on the first load combination only; the later
// combinations and the re-run of the governing one keep that answer, in the library's text.
TEST_F(EndPlateLig7Form, ContraChapaNaPrimeiraCombinacao) {
  testing::RegistroHostTeste r(kLigacaoChapaTopo);
  auto f = Abrir<Tflig7>(Projeto(kProjetoNervuras));  // the library opens no project: its inputs
  const pelvarn::test::ConstrucaoEmTeste variante(Construcao::BibliotecaHost);
  f->AnexarRegistroHost(&r.registro);
  EstadoHost& host = *f->Host();
  servicos.QueueAnswer(vcl::mrYes, std::string(lig7::kPerguntaContraChapa));
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_TRUE(host.adotarContraChapas);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada com espessura igual a da chapa de topo"), 1);

  host.validarEntradas = 0;
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada com espessura igual a da chapa de topo"), 1)
      << "a later combination keeps the answer without asking";

  host.validarEntradas = 1;
  host.mensagensAtivas = false;
  host.adotarContraChapas = false;
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada"), 0) << "messages off: the answer last given";
  EXPECT_EQ(servicos.LogTexts().size(), 1u);

  // A kept Yes never adds backing plates to a plate no thicker than the column flange.
  host.adotarContraChapas = true;
  host.validarEntradas = 0;
  Escrever(*f, 18, Texto(*f, 29));
  ASSERT_EQ(Verificar(*f), 1);
  EXPECT_EQ(Contar(test::LinhasRelatorio(*f), "Contra-Chapa adotada"), 0);
}

// The library's own resource of the form: the rib box without a caption.
TEST_F(EndPlateLig7Form, RecursoDaBibliotecaHost) {
  const std::filesystem::path fonte = PELVARN_SOURCE_DIR;
  for (const bool biblioteca : {false, true}) {
    std::vector<std::filesystem::path> pastas{fonte / "resources" / "forms", fonte / "app" / "report" / "forms"};
    if (biblioteca) pastas.insert(pastas.begin(), fonte / "host3d" / "forms");
    vcl::SetFormResourceFolders(pastas);
    auto f = Abrir<Tflig7>();
    EXPECT_EQ(f->cbx_enr->Caption(), biblioteca ? "" : "Utilizar nervuras");
  }
  // The library's copy follows the program's resource in everything else.
  const auto linhas = [](const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo);
    std::vector<std::string> resultado;
    for (std::string linha; std::getline(entrada, linha);)
      if (!linha.starts_with("#")) resultado.push_back(linha);
    return resultado;
  };
  std::vector<std::string> programa = linhas(fonte / "resources" / "forms" / "Tflig7.form");
  std::replace(programa.begin(), programa.end(), std::string("  Caption = \"Utilizar nervuras\""),
               std::string("  Caption = \"\""));
  EXPECT_EQ(linhas(fonte / "host3d" / "forms" / "Tflig7.form"), programa);
}

}  // namespace
}  // namespace pelvarn::end_plate
