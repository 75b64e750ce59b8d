// The composite connection form Tfligt: variants, records and their project keys, validation and
// automatic completion.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Controles.h"
#include "connections/composite/F_ligt.h"
#include "connections/composite/Persistencia.h"
#include "kalvora/Conector.h"
#include "kalvora/Kalvora.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::composite {
namespace {

namespace fs = std::filesystem;
using kalvora::EST_conector;
using kalvora::EST_kalvora;

class FormularioMisto : public ::testing::Test {
 protected:
  FormularioMisto() {
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "composite" / info->name() / "bin";
    fs::remove_all(pasta);
    fs::create_directories(pasta / "Fonts");
    fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
    // The profile library of the build, which chooses by RADEVAVU_AUTOCHOOSE in the tests.
    const fs::path zavizu = fs::path(PELVARN_PROGRAM_DIR) / "Zavizu";
    if (fs::exists(zavizu)) fs::create_directory_symlink(zavizu, pasta / "Zavizu");
    sys::SetProgramDirOverride(pasta);
    const fs::path fonte(PELVARN_SOURCE_DIR);
    vcl::SetFormResourceFolders({fonte / "resources" / "forms", fonte / "app" / "report" / "forms"});
    vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
    vcl::Application().SetTitle("Pelvarn");
    std::ofstream(pasta / (sys::ProgramName() + ".ini"), std::ios::binary)
        << "[CONFIGURACOES]\r\nview_rel=0\r\nview_res=0\r\n";
    formulario = std::make_unique<Tfligt>(&menu);
  }
  ~FormularioMisto() override {
    formulario.reset();
    sys::SetProgramDirOverride({});
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
  }
  void TearDown() override { servicos.ExpectAllConsumed(); }

  void Digitar(int n, const std::string& texto) {
    vcl::TEdit* entrada = formulario->Entrada(n);
    vcl::UserFocus(*entrada);
    entrada->SetText(texto);
  }
  std::string Texto(int n) const { return formulario->Entrada(n)->Text(); }
  bool Habilitada(int n) const { return formulario->Entrada(n)->Enabled(); }
  std::vector<std::string> Itens() const { return formulario->cb_np->Items().Lines(); }
  // The picture shown in the main place or the detail place (empty: none).
  static std::string Figura(const vcl::TImage* a, const vcl::TImage* b) {
    for (const vcl::TImage* i : {a, b})
      if (i->Visible()) return i->Picture().FileName().filename().string();
    return {};
  }
  std::vector<std::string> TextosDetalhe() const {
    std::vector<std::string> textos;
    for (const vcl::TImage* i : {formulario->im_3, formulario->im_4})
      if (i->Visible())
        for (const vcl::TCanvasOperation& op : i->Canvas().Operations()) textos.push_back(op.text + "@" + std::to_string(op.x));
    return textos;
  }

  vcl::ScriptedServices servicos;
  fs::path pasta;
  vcl::TForm menu{nullptr};
  std::unique_ptr<Tfligt> formulario;
};

TEST_F(FormularioMisto, FormularioNovoNaVariante1) {
  Tfligt& f = *formulario;
  EXPECT_EQ(f.ClientWidth(), 977);
  EXPECT_EQ(f.ClientHeight(), 647);
  EXPECT_EQ(f.Variante(), 1);
  EXPECT_EQ(Itens(), (std::vector<std::string>{"6", "8", "10", "12"}));
  EXPECT_EQ(f.cb_np->Text(), "6");
  EXPECT_EQ(Figura(f.im_1, f.im_2), "KXNT1_6.bmp");
  EXPECT_EQ(Figura(f.im_3, f.im_4), "");
  EXPECT_EQ(f.Label8->Caption(), "Viga");
  EXPECT_EQ(f.Label66->Caption(), "Pilar");
  EXPECT_EQ(f.Label2->Caption(), "Parafusos Pilar-Chapa");
  for (int n : {5, 6, 55, 51, 46, 12, 13, 58, 20, 54, 53}) EXPECT_TRUE(Habilitada(n)) << n;
  for (int n : {11, 3, 4, 17, 18, 19, 22, 23, 21, 32, 59, 31, 16}) EXPECT_FALSE(Habilitada(n)) << n;
  EXPECT_EQ(f.sg_aco->Cells(0, 3), "Enrijecedor");

  // The records of a form without saved data take the stored defaults.
  const EST_kalvora& v = *f.Viga();
  EXPECT_FALSE(v.m_intermediaria);
  EXPECT_FALSE(v.m_completa);
  EXPECT_FALSE(v.m_perpendicular);
  EXPECT_TRUE(v.escorada);
  EXPECT_FALSE(v.arm_fys);
  EXPECT_EQ(v.m_laje, kalvora::kLajeMacica);
  EXPECT_EQ(f.Conector()->c_tipo, kalvora::kConectorUFormado);
  EXPECT_EQ(kalvora::LerRotulo(*f.Conector()), "Conector");
  EXPECT_EQ(kalvora::_fkalvora, f.FormularioVigaMista());
  EXPECT_EQ(f.FormularioVigaMista()->viga, f.Viga());
  EXPECT_EQ(f.FormularioVigaMista()->conector, f.Conector());
}

TEST_F(FormularioMisto, VariantesTrocamParafusosFigurasERotulos) {
  Tfligt& f = *formulario;
  f.rb2->SetChecked(true);
  EXPECT_EQ(Itens(), (std::vector<std::string>{"4", "6", "8", "10"}));
  EXPECT_GE(f.cb_np->ItemIndex(), 0);
  EXPECT_EQ(Figura(f.im_1, f.im_2), "KXNT2_" + f.cb_np->Text() + ".bmp");
  EXPECT_EQ(Figura(f.im_3, f.im_4), "KXNT2__1.bmp");
  EXPECT_EQ(TextosDetalhe(), (std::vector<std::string>{"e3@139", "e4@156"}));
  EXPECT_EQ(f.Label1->Caption(), "Parafusos da Mesa inferior");
  EXPECT_EQ(f.Label2->Caption(), "Parafusos da Alma");

  f.cbx_recortei->SetChecked(true);
  EXPECT_EQ(Figura(f.im_3, f.im_4), "KXNT2__2.bmp");
  EXPECT_EQ(TextosDetalhe(), (std::vector<std::string>{"e5@135", "g3@18", "e6@4"}));
  for (int n : {59, 31, 16}) EXPECT_TRUE(Habilitada(n)) << n;

  f.rb3->SetChecked(true);
  EXPECT_FALSE(f.cb_np->Enabled());
  EXPECT_EQ(Itens(), (std::vector<std::string>{"4", "6", "8", "10"}));
  EXPECT_EQ(Figura(f.im_1, f.im_2), "KXNT3_2.bmp");
  f.cbx_recortei->SetChecked(false);
  EXPECT_EQ(Figura(f.im_1, f.im_2), "KXNT3_1.bmp");
  for (int n : {59, 31, 16}) EXPECT_FALSE(Habilitada(n)) << n;

  f.rb4->SetChecked(true);
  EXPECT_EQ(f.Label8->Caption(), "Viga1");
  EXPECT_EQ(f.Label66->Caption(), "Viga2");
  EXPECT_EQ(Figura(f.im_3, f.im_4), "KXNT4__1.bmp");
  EXPECT_EQ(TextosDetalhe(), (std::vector<std::string>{"e3@12", "e4@52"}));
  EXPECT_EQ(f.sg_aco->Cells(0, 0), "Viga1");

  f.rb5->SetChecked(true);
  EXPECT_EQ(Figura(f.im_1, f.im_2), "KXNT5_1.bmp");
  EXPECT_EQ(Figura(f.im_3, f.im_4), "");
  EXPECT_FALSE(Habilitada(54));
}

TEST_F(FormularioMisto, PerfisDaBibliotecaDePerfis) {
  if (!fs::exists(pasta / "Zavizu")) GTEST_SKIP() << "the profile library was not built";
  Tfligt& f = *formulario;
  f.rb2->SetChecked(true);
  ::setenv("RADEVAVU_AUTOCHOOSE", "LLM 76 x 6.4", 1);
  f.BitBtn4Click(f.BitBtn4);
  ::setenv("RADEVAVU_AUTOCHOOSE", "W 310 x 38.7", 1);
  f.BitBtn7Click(f.BitBtn7);
  ::unsetenv("RADEVAVU_AUTOCHOOSE");
  EXPECT_EQ(f.lbl_perfil2->Caption(), "LLM 76 x 6.4");
  EXPECT_EQ(Texto(17), "76.2");
  EXPECT_EQ(Texto(19), "6.35");
  EXPECT_FALSE(Habilitada(18));
  EXPECT_EQ(f.lb1->Caption(), "W 310 x 38.7");
  EXPECT_EQ(Texto(35), "310");
  EXPECT_EQ(Texto(36), "165");
  EXPECT_EQ(Texto(37), "9.65");
  EXPECT_EQ(Texto(38), "5.84");
  EXPECT_EQ(f.Find<vcl::TLabel>("Label67")->Caption(), "d");
  EXPECT_EQ(f.Find<vcl::TLabel>("Label28")->Caption(), "tw");
}

TEST_F(FormularioMisto, AcosEParafusosDaVariante) {
  Tfligt& f = *formulario;
  f.rb5->SetChecked(true);
  servicos.QueueModal("Tfaco", vcl::mrCancel);
  f.SelecionarAcos();
  std::vector<std::string> elementos;
  for (int linha = 0; linha < f.sg_aco->RowCount(); ++linha)
    if (!f.sg_aco->Cells(0, linha).empty()) elementos.push_back(f.sg_aco->Cells(0, linha));
  EXPECT_EQ(elementos, (std::vector<std::string>{"Viga1", "Viga2", "Cant. da mesa"}));
  EXPECT_EQ(f.btn_aco3->Top(), f.sg_aco->Top() + f.sg_aco->Height() + 4);

  // Cancelling the bolt table leaves both bolt labels as they were.
  f.rb2->SetChecked(true);
  const std::string mesa = f.Label36->Caption();
  servicos.QueueModal("Tftab", vcl::mrCancel);
  f.BitBtn10->Click();
  servicos.QueueModal("Tftab", vcl::mrCancel);
  f.BitBtn3->Click();
  EXPECT_EQ(f.Label12->Caption(), "Selecionar");
  EXPECT_EQ(f.Label36->Caption(), mesa);
}

TEST_F(FormularioMisto, RegistrosEChavesVoltamDoArquivo) {
  Tfligt& f = *formulario;
  f.Viga()->m_d2 = 1.25f;
  f.Viga()->arm_fys = true;
  f.Viga()->m_laje = kalvora::kLajePreMoldada;
  kalvora::GravarRotulo(*f.Conector(), "STB 100x19");
  f.Conector()->c_d = 75.0f;
  f.rb4->SetChecked(true);
  f.cb_np->SetItemIndex(2);
  f.CheckBox1->SetChecked(true);
  const fs::path arquivo = pasta / "projeto.kxn";
  {
    ini::TIniFile ini(arquivo);
    f.SalvarDados(ini);
  }
  // c_d is written naming the section "Mix" and read from "mix": one section.
  const std::string texto = [&] {
    std::ifstream e(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(e), {});
  }();
  EXPECT_NE(texto.find("cAAAd=75"), std::string::npos);

  vcl::TForm outroMenu{nullptr};
  auto outro = std::make_unique<Tfligt>(&outroMenu);
  {
    ini::TIniFile ini(arquivo);
    outro->CarregarDados(ini);
  }
  EXPECT_FLOAT_EQ(outro->Viga()->m_d2, 1.25f);
  EXPECT_TRUE(outro->Viga()->arm_fys);
  EXPECT_EQ(outro->Viga()->m_laje, kalvora::kLajePreMoldada);
  EXPECT_FLOAT_EQ(outro->Conector()->c_d, 75.0f);
  EXPECT_EQ(kalvora::LerRotulo(*outro->Conector()), "STB 100x19");
  EXPECT_EQ(outro->Variante(), 4);
  EXPECT_EQ(outro->cb_np->ItemIndex(), 2);
  EXPECT_EQ(outro->NumeroParafusos(), 8);
  EXPECT_TRUE(outro->CheckBox1->Checked());
  outro.reset();

  // A stored designation longer than the record holds comes back as its first 51 characters.
  {
    ini::TIniFile ini(arquivo);
    ini.WriteString(kSecaoMix, "c_label", std::string(60, 'L'));
    ini.WriteBool(kSecaoVariante, "rb1", false);
    ini.WriteBool(kSecaoVariante, "rb4", false);
  }
  outro = std::make_unique<Tfligt>(&outroMenu);
  ini::TIniFile ini(arquivo);
  outro->CarregarDados(ini);
  EXPECT_EQ(kalvora::LerRotulo(*outro->Conector()), std::string(51, 'L'));
  // No variant stored: the option update checks rb1.
  EXPECT_EQ(outro->Variante(), 1);
}

TEST_F(FormularioMisto, ProjetoAbertoPassaPelaValidacao) {
  vcl::TForm dono{nullptr};
  dono.SetHint((fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "composite" / "ligt_variante1_stud.kxn").string());
  auto f = std::make_unique<Tfligt>(&dono);
  EXPECT_EQ(f->Variante(), 1);
  EXPECT_EQ(f->NumeroParafusos(), 6);
  EXPECT_EQ(f->Entrada(35)->Text(), "400");
  EXPECT_EQ(f->Conector()->c_tipo, kalvora::kConectorStudBolt);
  EXPECT_EQ(kalvora::LerRotulo(*f->Conector()), "STB 100x19");
  EXPECT_FLOAT_EQ(f->Viga()->m_fck, 25.0f);
  EXPECT_TRUE(f->Viga()->m_intermediaria);
  // Every test of the validation passes without a question; the calculation is the next step.
  f->Valores().DefinirReal(8, static_cast<float>(ValorDoEdit(f->Entrada(8))));
  EXPECT_TRUE(f->ValidarDados());
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(FormularioMisto, FecharCanceladoMantemOsRegistros) {
  Tfligt& f = *formulario;
  f.Viga()->m_vao = 7.5f;
  f.DefinirModificado(true);
  servicos.QueueAnswer(vcl::mrCancel, "Deseja salvar o seu trabalho?");
  vcl::TCloseAction acao = vcl::caHide;
  f.FormClose(&f, acao);
  EXPECT_EQ(acao, vcl::caNone);
  ASSERT_NE(f.Viga(), nullptr);
  EXPECT_EQ(f.FormularioVigaMista()->viga, f.Viga());
  // "Viga Mista" still shows the same beam.
  servicos.QueueModal("Tfkalvora", [](vcl::TForm& form) {
    EXPECT_EQ(dynamic_cast<kalvora::Tfkalvora&>(form).Edit1->Text(), "7.5");
    form.SetModalResult(vcl::mrCancel);
  });
  f.BitBtn9->Click();
}

TEST_F(FormularioMisto, FecharLiberaOsRegistros) {
  Tfligt& f = *formulario;
  vcl::TCloseAction acao = vcl::caHide;
  f.FormClose(&f, acao);
  EXPECT_EQ(f.Viga(), nullptr);
  EXPECT_EQ(f.Conector(), nullptr);
  EXPECT_EQ(f.FormularioVigaMista()->viga, nullptr);
  formulario.reset();
  EXPECT_EQ(kalvora::_fkalvora, nullptr);
  EXPECT_EQ(kalvora::_fcon, nullptr);
}

// A connector and a beam that pass the validation's own tests.
void PrepararValido(Tfligt& f) {
  EST_conector& c = *f.Conector();
  c.c_tipo = kalvora::kConectorStudBolt;
  c.c_H = 100.0f;
  c.c_D = 19.0f;
  c.c_fu = 415.0f;
  f.Viga()->arm_diametro = 12.5f;
}

TEST_F(FormularioMisto, ValidacaoCortanteMinimo) {
  Tfligt& f = *formulario;
  PrepararValido(f);
  f.Valores().DefinirReal(8, 4500.0f);
  EXPECT_TRUE(f.ValidarDados());
  f.Valores().DefinirReal(8, -4499.0f);
  servicos.QueueAnswer(vcl::mrNo, "solicitação mínima de 45 KN");
  EXPECT_FALSE(f.ValidarDados());
  servicos.QueueAnswer(vcl::mrYes, "solicitação mínima de 45 KN");
  EXPECT_TRUE(f.ValidarDados());
}

TEST_F(FormularioMisto, ValidacaoAlturaDaCantoneira) {
  Tfligt& f = *formulario;
  PrepararValido(f);
  f.Valores().DefinirReal(8, 5000.0f);
  f.rb2->SetChecked(true);
  f.cb_np->SetItemIndex(1);  // 6 bolts
  f.Entrada(46)->SetText("16");
  f.Entrada(13)->SetText("40");
  f.Entrada(58)->SetText("70");
  f.Entrada(12)->SetText("30");
  f.Entrada(35)->SetText("250");
  f.Entrada(37)->SetText("16");
  EXPECT_FALSE(f.ValidarDados());
  ASSERT_FALSE(servicos.Log().empty());
  EXPECT_EQ(servicos.Log().back().title, "Atenção!");
  EXPECT_EQ(servicos.Log().back().text,
            "A altura da cantoneira excede o limite da altura entre as mesa da viga!\n"
            "Reveja a furação ou escolha uma viga de alma maior.");
  f.Entrada(37)->SetText("15");
  servicos.ClearLog();
  // The flange-bolt spacings are not enabled in this variant's one-line state but e3 and e4 are.
  f.Entrada(11)->SetText("16");
  f.Entrada(21)->SetText("24");
  f.Entrada(32)->SetText("24");
  EXPECT_TRUE(f.ValidarDados());
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(FormularioMisto, ValidacaoDistanciaAoConectorEFuracao) {
  Tfligt& f = *formulario;
  PrepararValido(f);
  f.Valores().DefinirReal(8, 5000.0f);
  f.Entrada(35)->SetText("500");
  f.Entrada(37)->SetText("10");
  f.Entrada(46)->SetText("16");
  f.Entrada(12)->SetText("24");
  f.Entrada(13)->SetText("24");
  f.Entrada(58)->SetText("48");
  f.Entrada(20)->SetText("100");
  EXPECT_TRUE(f.ValidarDados());
  f.Entrada(20)->SetText("100.5");
  servicos.QueueAnswer(vcl::mrNo, "primeiro conector de cisalhamento");
  EXPECT_FALSE(f.ValidarDados());
  f.Entrada(20)->SetText("50");
  // Variant 1: the web or plate bolts are tested, the flange bolts' inputs are disabled.
  f.Entrada(13)->SetText("23.9");
  servicos.QueueAnswer(vcl::mrNo, "O valor de 'e2'");
  EXPECT_FALSE(f.ValidarDados());
}

// Holes no shop can drill, refused at once without a question and the input named with its value:
// the web bolts of 16 mm (hole 17.5 mm) at s2 = 17.5 overlap, at e2 = 8.75 run off the profile;
// the flange bolts of 16 mm on the angle (variant 2) at e3 = 8.7 run off the angle. Just beyond,
// the holes can be drilled and the minimums of NBR 8800:2008 are asked about.
TEST_F(FormularioMisto, ValidacaoFurosQueNaoSePodemFurar) {
  struct Caso {
    const char* nome;
    bool cantoneira;  // variant 2, the flange bolts on an angle
    int entrada;
    const char* valor;
    const char* recusa;    // nullptr: drilled, and asked about
    const char* pergunta;  // the minimum asked about then
  };
  const Caso casos[] = {
      {"furos da alma sobrepostos", false, 58, "17.5",
       "Os furos se sobrepõem: s2 = 17.5 mm não passa do diâmetro do furo (17.5 mm). Aumente s2!", nullptr},
      {"furos da alma afastados", false, 58, "17.6", nullptr, "O valor de 's2'"},
      {"furo fora do perfil", false, 13, "8.75",
       "O furo sai do perfil: e2 = 8.75 mm não passa do raio do furo (8.75 mm). Aumente e2!", nullptr},
      {"furo na borda do perfil", false, 13, "8.8", nullptr, "O valor de 'e2'"},
      {"furo fora da cantoneira", true, 21, "8.7",
       "O furo sai da cantoneira: e3 = 8.7 mm não passa do raio do furo (8.75 mm). Aumente e3!", nullptr},
      {"furo na borda da cantoneira", true, 21, "8.8", nullptr, "O valor de 'e3'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Tfligt& f = *formulario;
    PrepararValido(f);
    f.Valores().DefinirReal(8, 5000.0f);
    f.rb1->SetChecked(!c.cantoneira);
    f.rb2->SetChecked(c.cantoneira);
    for (auto [n, t] : {std::pair{35, "500"}, {37, "10"}, {46, "16"}, {11, "16"}, {12, "24"}, {13, "24"}, {58, "48"},
                        {20, "50"}, {21, "24"}, {32, "24"}})
      f.Entrada(n)->SetText(t);
    f.Entrada(c.entrada)->SetText(c.valor);
    // e3 completes e4 through the angle's chain: e4 back as typed.
    if (c.cantoneira) f.Entrada(32)->SetText("24");
    ASSERT_EQ(f.Entrada(c.entrada)->Text(), c.valor);
    servicos.ClearLog();
    if (c.pergunta != nullptr) servicos.QueueAnswer(vcl::mrNo, c.pergunta);
    EXPECT_FALSE(f.ValidarDados());
    ASSERT_EQ(servicos.Log().size(), 1u);
    if (c.recusa == nullptr) continue;
    EXPECT_FALSE(servicos.Log()[0].question);
    EXPECT_EQ(servicos.Log()[0].text, c.recusa);
  }
}

TEST_F(FormularioMisto, ValidacaoConectorEArmadura) {
  Tfligt& f = *formulario;
  f.Valores().DefinirReal(8, 5000.0f);
  for (auto [n, t] : {std::pair{46, "16"}, {12, "24"}, {13, "24"}, {58, "48"}, {20, "50"}}) f.Entrada(n)->SetText(t);
  // A new form's connector is kind 0 with every dimension 0: the composite-beam form opens.
  servicos.QueueModal("Tfkalvora", vcl::mrCancel);
  EXPECT_FALSE(f.ValidarDados());
  EXPECT_EQ(servicos.Log().back().text, "Defina o conector de cisalhamento no botão Viga Mista.");

  PrepararValido(f);
  f.Viga()->arm_diametro = 10.0f;
  servicos.QueueAnswer(vcl::mrNo, "O diâmetro mínimo de armadura é 12,5mm");
  servicos.QueueModal("Tfkalvora", vcl::mrCancel);
  EXPECT_FALSE(f.ValidarDados());
  servicos.QueueAnswer(vcl::mrYes, "O diâmetro mínimo de armadura é 12,5mm");
  EXPECT_TRUE(f.ValidarDados());
}

TEST_F(FormularioMisto, CompletarChapaDeExtremidade) {
  Tfligt& f = *formulario;
  f.cb_np->SetItemIndex(1);  // 8
  Digitar(35, "400");
  Digitar(37, "12.5");
  Digitar(13, "35");
  EXPECT_EQ(Texto(58), "152.5");
  f.cb_np->SetItemIndex(3);  // 12
  Digitar(13, "35.0");
  EXPECT_EQ(Texto(58), "76.25");
  // The weld legs copy the beam's thicknesses as typed.
  EXPECT_EQ(Texto(6), "12.5");
  Digitar(39, "300");
  Digitar(41, "10");
  EXPECT_EQ(Texto(54), "280");
}

TEST_F(FormularioMisto, CompletarCantoneiras) {
  Tfligt& f = *formulario;
  f.rb2->SetChecked(true);
  f.Entrada(22)->SetText("100");
  f.Entrada(23)->SetText("8");
  Digitar(46, "16");
  EXPECT_EQ(Texto(13), "24");
  EXPECT_EQ(Texto(58), "48");
  EXPECT_EQ(Texto(12), "68");  // 100 − 24 − 8

  // Two bolt lines on the bottom-flange angle: e3, e5, g3, then e4 and e6 through the chain.
  f.rb3->SetChecked(true);
  f.cbx_recortei->SetChecked(true);
  f.Entrada(17)->SetText("150");
  f.Entrada(19)->SetText("12.7");
  Digitar(11, "20");
  EXPECT_EQ(Texto(21), "42.7");
  EXPECT_EQ(Texto(59), "42.7");
  EXPECT_EQ(Texto(16), "60");
  EXPECT_EQ(Texto(32), "107.3");
  EXPECT_EQ(Texto(31), "47.3");

  // One line, an angle of another section: e3 recomputes e4 and is not copied into e5.
  f.cbx_recortei->SetChecked(false);
  Digitar(59, "1");
  Digitar(21, "40");
  EXPECT_EQ(Texto(32), "110");
  EXPECT_EQ(Texto(59), "1");
}

}  // namespace
}  // namespace pelvarn::composite
