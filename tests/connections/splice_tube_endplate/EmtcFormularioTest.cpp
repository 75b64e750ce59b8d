// The tube-to-plate splice form (type 34) as the program runs it: its registration, the
// automatic completion, the validation questions and refusals, its project keys, and whole
// verifications against golden dumps of the report and the summary.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/framework/Tfpai.h"
#include "connections/splice_tube_endplate/F_emtc.h"
#include "connections/splice_tube_endplate/Registro.h"
#include "platform/ini/IniFile.h"
#include "tests/support/FormularioFamilia.h"

namespace pelvarn::splice_tube_endplate {
namespace {

class EmtcFormulario : public teste::FormularioFamilia {
 protected:
  EmtcFormulario() : FormularioFamilia("splice_tube_endplate", &CriarFormularioEmendaTuboChapaTopo) {}

  std::unique_ptr<Tfpai> Abrir(const std::string& projeto = {}) {
    return AbrirTipo(Tfemtc::kTipoLigacao, projeto.empty() ? std::filesystem::path() : Projeto(projeto));
  }
};

TEST_F(EmtcFormulario, TipoAbreSeuFormulario) {
  std::unique_ptr<Tfpai> f = Abrir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->ClassName(), "Tfemtc");
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kTipoLigacao), 34);
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kNumeroLigacao), 34);
  EXPECT_EQ(CriarFormularioEmendaTuboChapaTopo(7, &menu), nullptr);
  // The inputs of the form, in tab order; every other input is out of the list.
  std::vector<std::string> nomes;
  for (vcl::TControl* c : f->ListaEntradas()) nomes.push_back(c->Name());
  const std::vector<std::string> esperado = {"Edit31", "Edit32", "Edit7",  "Edit16", "Edit17", "Edit18", "Edit19",
                                             "Edit20", "Edit11", "Edit12", "Edit14", "Edit3",  "Edit4",  "Edit29"};
  EXPECT_EQ(nomes, esperado);
}

// d = 16 mm fills e1, e2, eh with 24 and g, s with 48; one line disables its spacing.
TEST_F(EmtcFormulario, CompletarAutomatico) {
  std::unique_ptr<Tfpai> f = Abrir();
  f->Entrada(11)->SetText("16");
  for (int n : {16, 17, 18}) EXPECT_EQ(f->Entrada(n)->Text(), "24") << n;
  for (int n : {19, 20}) EXPECT_EQ(f->Entrada(n)->Text(), "48") << n;

  auto& emtc = dynamic_cast<Tfemtc&>(*f);
  struct Caso {
    int contagem, espacamento;
    vcl::TLabel* simbolo;
  };
  for (const Caso& c : {Caso{12, 19, emtc.Label21}, Caso{14, 20, emtc.Label22}}) {
    f->Entrada(c.contagem)->SetText("1");
    EXPECT_FALSE(f->Entrada(c.espacamento)->Enabled()) << c.contagem;
    EXPECT_FALSE(c.simbolo->Enabled());
    f->Entrada(c.contagem)->SetText("2");
    EXPECT_TRUE(f->Entrada(c.espacamento)->Enabled()) << c.contagem;
    EXPECT_TRUE(c.simbolo->Enabled());
  }
}

// The questions of the validation: 44 kN asks, 45 kN does not; a plate wider than the flattened
// tube asks; No stops the verification (-3).
TEST_F(EmtcFormulario, PerguntasDaValidacao) {
  struct Caso {
    std::string nome;
    std::function<void(Tfpai&)> editar;
    std::string pergunta;  // empty: none
  };
  const Caso casos[] = {
      {"44 kN", [](Tfpai& f) { f.Entrada(7)->SetText("44"); }, "solicitação mínima de 45 KN"},
      {"45 kN", [](Tfpai& f) { f.Entrada(7)->SetText("45"); }, ""},
      // (100 − 10)·π/2 − 2·10 = 121.4 mm against 24 + 24 + 2·48 = 144 mm
      {"chapa larga",
       [](Tfpai& f) {
         f.Entrada(31)->SetText("100");
         f.Entrada(32)->SetText("5");
         f.Entrada(29)->SetText("10");
       },
       "A largura da chapa excede a dimensão do tubo"},
      {"e1 abaixo", [](Tfpai& f) { f.Entrada(17)->SetText("20"); }, "O valor de e1 está abaixo"},
      {"s acima", [](Tfpai& f) { f.Entrada(20)->SetText("301"); }, "O valor de s está acima"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::unique_ptr<Tfpai> f = Abrir("emtc_1x1.kxn");
    caso.editar(*f);
    if (caso.pergunta.empty()) {
      EXPECT_EQ(Verificar(*f), kVerificacaoConcluida);
    } else {
      servicos.QueueAnswer(vcl::mrNo, caso.pergunta);
      EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
    }
    servicos.ExpectAllConsumed();
  }
}

// Counts of bolt lines that are no whole number of at least one are refused before calculating,
// with the form's validation switched off as on: the report is not written.
TEST_F(EmtcFormulario, LinhasFracionariasRecusadas) {
  const struct {
    const char* configuracao;
    int entrada;
    const char* texto;
  } casos[] = {{"auto_teste=1", 12, "1.5"}, {"auto_teste=0", 14, "2.5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.configuracao);
    EscreverConfiguracoes({c.configuracao});
    std::unique_ptr<Tfpai> f = Abrir("emtc_1x1.kxn");
    f->Entrada(c.entrada)->SetText(c.texto);
    servicos.ClearLog();
    EXPECT_EQ(Verificar(*f), kVerificacaoRecusada);
    ASSERT_FALSE(servicos.Log().empty());
    EXPECT_EQ(servicos.Log().back().text,
              "O número de linhas de parafusos (nLn e nLp) deve ser um número inteiro maior ou igual a 1.");
    EXPECT_EQ(teste::Procurar(LinhasRelatorio(*f), "Força cortante no parafuso"), -1);
  }
}

// The tube's designation and area are kept under p_tubo and Ag_; without them the form shows
// "Selecionar perfil" and an area of 0.
TEST_F(EmtcFormulario, ChavesDoProjeto) {
  std::unique_ptr<Tfpai> f = Abrir("emtc_1x1.kxn");
  auto& emtc = dynamic_cast<Tfemtc&>(*f);
  EXPECT_EQ(emtc.lbl_perfil1->Caption(), "TUBO 168.3 x 7.9");
  EXPECT_FLOAT_EQ(emtc.AreaTubo, 37.4f);
  const std::filesystem::path salvo = pasta.parent_path() / "salvo.kxn";
  {
    ini::TIniFile arquivo(salvo.string());
    emtc.SalvarDados(arquivo);
    arquivo.UpdateFile();
  }
  ini::TIniFile lido(salvo.string());
  EXPECT_EQ(lido.ReadString("KXN34", "p_tubo", ""), "TUBO 168.3 x 7.9");
  EXPECT_NEAR(lido.ReadFloat("KXN34", "Ag_", 0), 37.4, 1e-5);

  f.reset();
  std::unique_ptr<Tfpai> vazio = Abrir();
  EXPECT_EQ(vazio->lbl_perfil1->Caption(), "Selecionar perfil");
  EXPECT_EQ(dynamic_cast<Tfemtc&>(*vazio).AreaTubo, 0.0f);
}

struct CasoOuro {
  std::string nome;
  std::string projeto;
  std::vector<std::string> perguntas;  // answered Yes
};

// Plate rupture of the one-bolt case, by hand: Ct = 2.5·16/48 = 0.8333; An = 0.9·(6.0 − 1.75·1.25)
// = 3.431 cm²; Rr = 0.8333·3.431·400/1.35 = 847.2 kN against Nsd = 60 kN (ratio 0.0708).
// The 2 x 2 case: the plate (B = 48 + 48 = 96 mm, A = 12 cm², An = 0.9·(12 − 2·1.75·1.25) = 6.863
// cm², Ct = 1.25·16/48 + 0.5 = 0.9167) breaks at 0.9167·6.863·400/1.35 = 186.4 kN below Nsd = 300 kN
// and fails (161 %); the bolts carry 75 kN each.
const CasoOuro kCasos[] = {
    {"emtc_1x1", "emtc_1x1.kxn", {}},
    {"emtc_2x2", "emtc_2x2.kxn", {}},
};

class EmtcOuro : public EmtcFormulario, public ::testing::WithParamInterface<CasoOuro> {};

TEST_P(EmtcOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  std::unique_ptr<Tfpai> f = Abrir(caso.projeto);
  for (const std::string& p : caso.perguntas) servicos.QueueAnswer(vcl::mrYes, p);
  ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
  CompararComOuro(caso.nome + ".relatorio.txt", LinhasRelatorio(*f));
  CompararComOuro(caso.nome + ".resumo.txt", LinhasResumo(*f));
}

INSTANTIATE_TEST_SUITE_P(Emtc, EmtcOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::splice_tube_endplate
