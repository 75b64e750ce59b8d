// The tubular lattice node form (type 2) as the program runs it: the node types and what they
// enable, the project keys and the validation (whole verifications: OuroTest.cpp).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/framework/Tfpai.h"
#include "host3d/CV_Pelvarn3D.h"
#include "connections/tubular/F_lignt.h"
#include "connections/tubular/Registro.h"
#include "platform/ini/IniFile.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/FormularioFamilia.h"

namespace pelvarn::tubular {
namespace {

class LigntFormulario : public teste::FormularioFamilia {
 protected:
  LigntFormulario() : FormularioFamilia("tubular", &CriarFormularioTubular) {}

  std::unique_ptr<Tfpai> Abrir(const std::string& projeto = {}) {
    return AbrirTipo(Tflignt::kTipoLigacao, projeto.empty() ? std::filesystem::path() : Projeto(projeto));
  }
};

TEST_F(LigntFormulario, NovoFormulario) {
  std::unique_ptr<Tfpai> f = Abrir();
  ASSERT_TRUE(f);
  auto& l = dynamic_cast<Tflignt&>(*f);
  EXPECT_EQ(f->ClassName(), "Tflignt");
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), 2);
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), 2);
  EXPECT_TRUE(l.rb_md->Checked());
  for (vcl::TLabel* r : {l.lbl_perfil1, l.lbl_perfil2, l.Label129, l.Label133}) EXPECT_EQ(r->Caption(), "Selecionar perfil");
  EXPECT_FLOAT_EQ(l.Ag_b, 1.0f);
  // Diagonal-Diagonal: no montante, no gaps, no second angle.
  for (int n : {12, 24, 13, 28, 30, 49, 32}) EXPECT_FALSE(f->Entrada(n)->Enabled()) << n;
  for (int n : {7, 23, 8, 21, 11, 25, 26, 27, 31}) EXPECT_TRUE(f->Entrada(n)->Enabled()) << n;
  EXPECT_EQ(f->sg_aco->RowCount(), 3);
}

// Each node type enables its members, gaps and second angle; the steel grid lists its members.
TEST_F(LigntFormulario, TiposDeNo) {
  std::unique_ptr<Tfpai> f = Abrir();
  auto& l = dynamic_cast<Tflignt&>(*f);
  struct Caso {
    vcl::TRadioButton* botao;
    bool montante, g1, g2, teta2, forcasD2, banzo;
    int linhasAco;
  };
  const Caso casos[] = {
      {l.rb_dmd, true, true, true, true, true, true, 4}, {l.rb_ddg, false, true, false, true, true, true, 3},
      {l.rb_ddo, false, true, false, true, true, true, 3}, {l.rb_dd, false, false, false, false, true, false, 2},
      {l.rb_db, false, false, false, false, false, true, 2}, {l.rb_md, false, false, false, false, true, true, 3},
  };
  for (const Caso& c : casos) {
    c.botao->SetChecked(true);
    const std::string nome = c.botao->Name();
    EXPECT_EQ(f->Entrada(12)->Enabled(), c.montante) << nome;
    EXPECT_EQ(l.BitBtn7->Enabled(), c.montante) << nome;
    EXPECT_EQ(f->Entrada(30)->Enabled(), c.g1) << nome;
    EXPECT_EQ(f->Entrada(49)->Enabled(), c.g2) << nome;
    EXPECT_EQ(f->Entrada(32)->Enabled(), c.teta2) << nome;
    EXPECT_EQ(f->Entrada(8)->Enabled(), c.forcasD2) << nome;
    EXPECT_EQ(f->Entrada(25)->Enabled(), c.banzo) << nome;
    EXPECT_EQ(f->sg_aco->RowCount(), c.linhasAco) << nome;
    // Every row names its member's steel; a member the choice adds (the vertical, first case)
    // keeps the chord's steel on the grid, last.
    for (int linha = 0; linha < f->sg_aco->RowCount(); ++linha)
      EXPECT_FALSE(f->sg_aco->Cells(0, linha).empty()) << nome << ", row " << linha;
    if (c.banzo) EXPECT_EQ(f->sg_aco->Cells(0, c.linhasAco - 1), "Banzo") << nome;
  }
  EXPECT_FALSE(l.cbx_m->Checked());
}

// The form's own keys go to KXNNT; the framework keeps the two profile captions in
// KXN2_CONFIGURACOES as well, and both agree when the project is read again.
TEST_F(LigntFormulario, ChavesDoProjeto) {
  std::unique_ptr<Tfpai> f = Abrir("db_tubos.kxn");
  auto& l = dynamic_cast<Tflignt&>(*f);
  EXPECT_TRUE(l.rb_db->Checked());
  EXPECT_EQ(l.lbl_perfil1->Caption(), "TUBO 88.9 x 5.5");
  EXPECT_EQ(l.lbl_perfil2->Caption(), "TUBO 168.3 x 7.1");
  EXPECT_FLOAT_EQ(l.Ag_b, 33.5f);
  const std::filesystem::path salvo = pasta.parent_path() / "salvo.kxn";
  {
    ini::TIniFile arquivo(salvo.string());
    l.SalvarDados(arquivo);
    arquivo.UpdateFile();
  }
  ini::TIniFile lido(salvo.string());
  EXPECT_EQ(lido.ReadString("KXNNT", "lbl_perfil2", ""), "TUBO 168.3 x 7.1");
  EXPECT_TRUE(lido.ReadBool("KXNNT", "rb_db", false));
  EXPECT_FALSE(lido.ReadBool("KXNNT", "rb_md", true));
  EXPECT_NEAR(lido.ReadFloat("KXNNT", "Ag_b", 0), 33.5, 1e-5);
  EXPECT_FALSE(lido.ValueExists("KXN2", "rb_db"));
}

// Saved as a project, the two profile captions stand in the form's section and in the framework's
// KXN2_CONFIGURACOES alike (the framework reads them again after the form's keys): a turned box keeps
// its turned designation in both, and the project opens with it.
TEST_F(LigntFormulario, PerfisConcordamNasDuasSecoes) {
  std::unique_ptr<Tfpai> f = Abrir("dd_caixa_girada.kxn");
  auto& l = dynamic_cast<Tflignt&>(*f);
  EXPECT_EQ(l.lbl_perfil1->Caption(), "BOX 102 x 152 x 5.92");
  const std::filesystem::path salvo = pasta.parent_path() / "girada.kxn";
  f->DefinirArquivoAtual(salvo.string());
  ASSERT_TRUE(f->Salvar());
  {
    ini::TIniFile lido(salvo.string());
    EXPECT_EQ(lido.ReadString("KXNNT", "lbl_perfil1", ""), "BOX 102 x 152 x 5.92");
    EXPECT_EQ(lido.ReadString("KXN2_CONFIGURACOES", "lbl_perfil1", ""), "BOX 102 x 152 x 5.92");
  }
  f.reset();
  std::unique_ptr<Tfpai> g = AbrirTipo(Tflignt::kTipoLigacao, salvo);
  auto& m = dynamic_cast<Tflignt&>(*g);
  EXPECT_TRUE(m.cbx_d1->Checked());
  EXPECT_EQ(m.lbl_perfil1->Caption(), "BOX 102 x 152 x 5.92");
}

// A box of 100 x 100.5 mm is rectangular with lengths shown in mm or cm, square in m (0.0005 m is
// within 0.001); turning it exchanges d and b but not its shape; a tube is round whatever b holds.
TEST_F(LigntFormulario, FormaDosMembros) {
  std::unique_ptr<Tfpai> f = Abrir("db_tubos.kxn");
  auto& l = dynamic_cast<Tflignt&>(*f);
  l.lbl_perfil2->SetCaption("BOX 100 x 100.5 x 5");
  f->Entrada(17)->SetText("100");
  f->Entrada(18)->SetText("100.5");
  struct Caso {
    int comprimento;
    Forma forma;
  };
  for (const Caso c : {Caso{0, Forma::Retangular}, Caso{1, Forma::Retangular}, Caso{2, Forma::Quadrada}}) {
    f->Zuz().comprimento = c.comprimento;
    EXPECT_EQ(l.SecaoMembro(kBanzo).forma, c.forma) << f->TextoUnidade(false, true);
    l.cbx_b->SetChecked(true);
    EXPECT_EQ(l.SecaoMembro(kBanzo).forma, c.forma) << "girado";
    l.cbx_b->SetChecked(false);
  }
  l.lbl_perfil2->SetCaption("TUBO 168.3 x 7.1");
  EXPECT_EQ(l.SecaoMembro(kBanzo).forma, Forma::Circular);
}

// The minimum design force: 40 kN is asked about once, and after Yes a low force of diagonal 2 in
// the same run is not; 45 kN and a compressed 50 kN are not asked about; a low force of a member
// the node type leaves out is not asked about.
TEST_F(LigntFormulario, SolicitacaoMinima) {
  EscreverConfiguracoes({"auto_teste=1"});
  struct Caso {
    const char* nome;
    const char* NSd1;
    const char* NSd2;
    int perguntas;
  };
  const Caso casos[] = {{"40 e 10 kN", "40", "10", 1}, {"45 kN", "45", "80", 0}, {"-50 kN", "-50", "80", 0}};
  for (const Caso& c : casos) {
    std::unique_ptr<Tfpai> f = Abrir("gap_tubos.kxn");
    f->Entrada(7)->SetText(c.NSd1);
    f->Entrada(8)->SetText(c.NSd2);
    f->Entrada(12)->SetText("1");  // the montante's force: not in this node type
    servicos.ClearLog();
    for (int i = 0; i < c.perguntas; ++i) servicos.QueueAnswer(vcl::mrYes, "solicitação mínima de 45 KN");
    Verificar(*f);
    int perguntas = 0;
    for (const auto& e : servicos.Log()) perguntas += e.question ? 1 : 0;
    EXPECT_EQ(perguntas, c.perguntas) << c.nome;
  }
}

// Turning a box diagonal exchanges its captions and writes its designation b x d; turning it back
// restores d x b. A tube's orientation box stays disabled and unchecked.
TEST_F(LigntFormulario, OrientacaoDaCaixa) {
  std::unique_ptr<Tfpai> f = Abrir("dd_caixa.kxn");
  auto& l = dynamic_cast<Tflignt&>(*f);
  const ControlesMembro& d1 = l.Membro(kDiagonal1);
  ASSERT_TRUE(l.cbx_d1->Enabled());
  l.cbx_d1->SetChecked(true);
  EXPECT_EQ(l.lbl_perfil1->Caption(), "BOX 102 x 152 x 5.92");
  EXPECT_EQ(d1.rotulos[0]->Caption(), "b");
  EXPECT_EQ(d1.rotulos[1]->Caption(), "d");
  l.cbx_d1->SetChecked(false);
  EXPECT_EQ(l.lbl_perfil1->Caption(), "BOX 152 x 102 x 5.92");
  EXPECT_EQ(d1.rotulos[0]->Caption(), "d");
  f.reset();

  std::unique_ptr<Tfpai> g = Abrir("gap_tubos.kxn");
  auto& t = dynamic_cast<Tflignt&>(*g);
  EXPECT_FALSE(t.cbx_d1->Enabled());
  EXPECT_FALSE(t.cbx_d1->Checked());
  EXPECT_FALSE(g->Entrada(20)->Enabled());
}

// The gaps of the input report in the length unit: typed in mm, shown "#.##" with a decimal comma
// in cm (no leading zero), as typed in mm.
TEST_F(LigntFormulario, AfastamentoNoRelatorio) {
  struct Caso {
    int comprimento;
    const char* g1;
    const char* linha;
  };
  for (const Caso c : {Caso{1, "45", "g1 |   4,5 cm"}, Caso{1, "5", "g1 |   ,5 cm"}, Caso{0, "45", "g1 |   45 mm"}}) {
    std::unique_ptr<Tfpai> f = Abrir("gap_tubos.kxn");
    f->Zuz().comprimento = c.comprimento;
    f->Entrada(30)->SetText(c.g1);
    Verificar(*f);
    EXPECT_GE(teste::Procurar(LinhasRelatorio(*f), c.linha), 0) << c.linha;
  }
}

// The same node verified by the program and by the host library: the host's report is titled
// "NÓS DE TRELIÇA" and its forces table names the load combination.
TEST_F(LigntFormulario, DiferencasDaBibliotecaHost) {
  struct Caso {
    Construcao construcao;
    const char* titulo;
    const char* outroTitulo;
    bool combinacao;
  };
  for (const Caso c : {Caso{Construcao::Programa, "RETICULADA TUBULAR", "NÓS DE TRELIÇA", false},
                       Caso{Construcao::BibliotecaHost, "NÓS DE TRELIÇA", "RETICULADA TUBULAR", true}}) {
    std::unique_ptr<Tfpai> f = Abrir("gap_tubos.kxn");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    Verificar(*f);
    const auto linhas = LinhasRelatorio(*f);
    EXPECT_GE(teste::Procurar(linhas, c.titulo), 0) << c.titulo;
    EXPECT_LT(teste::Procurar(linhas, c.outroTitulo), 0) << c.outroTitulo;
    EXPECT_GE(teste::Procurar(linhas, "Solicitações de cálculo"), 0);
    EXPECT_EQ(teste::Procurar(linhas, "Solicitações de cálculo: Combinação 1") >= 0, c.combinacao);
  }
}

// The form in each build: the host supplies the node type, the members' dimensions, the angles
// and the forces. The host's own form resource disables the node-type buttons; the form leaves
// the host's inputs read-only and opens the others, neither locks nor opens the dimensions of
// diagonal 1 and of the montante by node type or section, captions each member's dimensions by
// its own section whatever its orientation, and lists no member in the steel dialog; the
// circular-tube check takes θ2 as typed even from a disabled input.
TEST_F(LigntFormulario, FormularioDaBibliotecaHost) {
  struct Caso {
    Construcao construcao;
    bool tiposHabilitados;           // the six node-type buttons
    bool hostSomenteLeitura;         // forces and angles
    bool montanteAbertoSemMontante;  // Edit13 after the node type drops the montante
    std::vector<std::string> rotulosGirada;  // diagonal 1's d, b captions, a box turned
    std::vector<std::string> acos;
    std::string teta2;  // Edit32 typed while disabled, after a verification
  };
  const Caso casos[] = {
      {Construcao::Programa, true, false, false, {"b", "d"}, {"Diagonal 1", "Diagonal 2", "Banzo"}, "90"},
      {Construcao::BibliotecaHost, false, true, true, {"d", "b"}, {}, "60"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    const std::filesystem::path fonte = PELVARN_SOURCE_DIR;
    std::vector<std::filesystem::path> pastas = {fonte / "resources" / "forms", fonte / "app" / "report" / "forms"};
    if (c.construcao == Construcao::BibliotecaHost) pastas.insert(pastas.begin(), fonte / "host3d" / "forms");
    vcl::SetFormResourceFolders(pastas);
    std::unique_ptr<Tfpai> formulario = Abrir();
    auto& f = dynamic_cast<Tflignt&>(*formulario);
    for (vcl::TRadioButton* tipo : {f.rb_md, f.rb_ddg, f.rb_ddo, f.rb_dmd, f.rb_dd, f.rb_db})
      EXPECT_EQ(tipo->Enabled(), c.tiposHabilitados) << tipo->Name();
    ::EST_ligacao registro{};
    if (c.construcao == Construcao::BibliotecaHost) f.AnexarRegistroHost(&registro);
    f.rb_dmd->SetChecked(true);
    f.LiberarEntradas();
    for (int n : {7, 31, 32, 27}) EXPECT_EQ(f.Entrada(n)->ReadOnly(), c.hostSomenteLeitura) << n;
    EXPECT_FALSE(f.Entrada(6)->ReadOnly());

    f.HabilitarCampo(f.Entrada(13), true);
    f.rb_md->SetChecked(true);
    EXPECT_EQ(f.Entrada(13)->Enabled(), c.montanteAbertoSemMontante);

    const ControlesMembro& d1 = f.Membro(kDiagonal1);
    d1.perfil->SetCaption("BOX 100 x 60 x 5");
    d1.d->SetText("100");
    d1.b->SetText("60");
    d1.t->SetText("5");
    f.AtualizaDarozo();
    d1.orientacao->SetChecked(true);
    EXPECT_EQ((std::vector<std::string>{d1.rotulos[0]->Caption(), d1.rotulos[1]->Caption()}), c.rotulosGirada);

    std::vector<std::string> acos;
    servicos.QueueModal("Tfaco", [&acos](vcl::TForm& dialogo) {
      const vcl::TStringGrid& grade = *dynamic_cast<Tfaco&>(dialogo).sg_aco;
      for (int linha = 0; linha < grade.RowCount(); ++linha)
        if (!grade.Cells(0, linha).empty()) acos.push_back(grade.Cells(0, linha));
      dialogo.SetModalResult(vcl::mrOk);
    });
    f.SelecionarAcos();
    EXPECT_EQ(acos, c.acos);
  }
  // θ2 of a circular-tube node without a second angle, the same project in both builds.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    std::unique_ptr<Tfpai> f = Abrir("md_tubos.kxn");
    const pelvarn::test::ConstrucaoEmTeste variante(c.construcao);
    ASSERT_FALSE(f->Entrada(32)->Enabled());
    f->Entrada(32)->SetText("60");
    Verificar(*f);
    EXPECT_EQ(f->Entrada(32)->Text(), c.teta2);
  }
}

// The chord wall is a dimension like the others: 0 stops the verification at the input test.
TEST_F(LigntFormulario, ParedeDoBanzoPositiva) {
  std::unique_ptr<Tfpai> f = Abrir("db_tubos.kxn");
  f->Entrada(10)->SetText("0");
  EXPECT_EQ(Verificar(*f), 0);
  f->Entrada(10)->SetText("-6.6");
  EXPECT_EQ(Verificar(*f), 0);
}

struct CasoRecusa {
  std::string nome;
  int entrada;
  std::string valor;
  std::string mensagem;
};

// Refusals of the validation, plain messages.
TEST_F(LigntFormulario, Recusas) {
  EscreverConfiguracoes({"auto_teste=1"});
  const CasoRecusa casos[] = {
      {"diagonal maior que o banzo", 19, "168.01", "As dimensões da Diagonal 1 não podem exceder as do Banzo!"},
      {"teta abaixo de 5", 31, "4.9", "Valor incorreto para teta 1!"},
      {"teta acima de 90", 31, "90.1", "Valor incorreto para teta 1!"},
  };
  for (const CasoRecusa& c : casos) {
    std::unique_ptr<Tfpai> f = Abrir("db_tubos.kxn");
    f->Entrada(c.entrada)->SetText(c.valor);
    servicos.ClearLog();
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada) << c.nome;
    EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{c.mensagem}) << c.nome;
  }
  for (const std::string& aceito : {std::string("168"), std::string("88.9")}) {
    std::unique_ptr<Tfpai> f = Abrir("db_tubos.kxn");
    f->Entrada(19)->SetText(aceito);
    f->Entrada(31)->SetText("90");
    EXPECT_EQ(Verificar(*f), kVerificacaoConcluida) << aceito;
  }
}

}  // namespace
}  // namespace pelvarn::tubular
