// The angle-splice form (type 33): the options and the picture by the section code, completion,
// validation (the bolt count a whole number) and the project keys.

#include <gtest/gtest.h>

#include <memory>

#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "connections/splice_angle/F_emcc.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::splice_angle {
namespace {

class FormularioEmcc : public testing::FormularioTeste {
 protected:
  std::unique_ptr<TfemCC> Abrir(const std::string& projeto = {}) {
    menu.SetHint(projeto);
    auto f = std::make_unique<TfemCC>(&menu);
    menu.SetHint("");
    return f;
  }
  static float Valor(TfemCC& f, int n) { return TextoParaReal(f.Entrada(n)->Text()); }
};

TEST_F(FormularioEmcc, OpcoesEFiguraPelaSecao) {
  auto f = Abrir();
  EXPECT_EQ(f->NomeFigura(), "emCC_simples.bmp");
  EXPECT_EQ(f->cbx_dt->Caption(), "Com dupla tala na alma");
  EXPECT_FALSE(f->Entrada(17)->Enabled());
  struct Caso {
    const char* perfil;
    bool dt, tm;
    const char* figura;
    bool tmHabilitado, superiores;
  } casos[] = {
      {"LL 50 x 3", true, true, "emCC_OA_TAM.bmp", true, true},
      {"L 50 x 3", true, true, "emCC_simples_dt.bmp", false, false},
      {"LL 50 x 3", true, true, "emCC_OA_TAM.bmp", true, true},
      {"LLLM 76 x 76 x 6.4", false, true, "emCC_OA_TM.bmp", true, true},
      {"2LLM 76 x 76 x 6.4", true, false, "emCC_dupla_dt.bmp", false, true},
      {"LLM 76 x 76 x 6.4", false, false, "emCC_simples.bmp", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.perfil);
    f->lbl_perfil1->SetCaption(c.perfil);
    f->cbx_dt->SetChecked(c.dt);
    f->cbx_tm->SetChecked(c.tm);
    f->AtualizarFigura();
    EXPECT_EQ(f->NomeFigura(), c.figura);
    EXPECT_EQ(f->cbx_tm->Enabled(), c.tmHabilitado);
    EXPECT_EQ(f->Entrada(17)->Enabled(), c.superiores);
    EXPECT_EQ(f->Entrada(18)->Enabled(), c.superiores);
  }
}

TEST_F(FormularioEmcc, CompletaDistancias) {
  auto f = Abrir();
  f->Entrada(31)->SetText("6.35");
  f->Entrada(32)->SetText("152.4");
  f->Entrada(10)->SetText("16");
  EXPECT_FLOAT_EQ(Valor(*f, 13), 48.0f);
  EXPECT_FLOAT_EQ(Valor(*f, 14), 24.0f);
  EXPECT_FLOAT_EQ(Valor(*f, 15), 48.0f);
  EXPECT_FLOAT_EQ(Valor(*f, 16), 24.0f);
  EXPECT_FLOAT_EQ(Valor(*f, 17), 24.0f);
  // g2 = 4·t + B + 2·ev, renewed by the new ev.
  EXPECT_NEAR(Valor(*f, 18), 4 * 6.35 + 152.4 + 48.0, 0.01);
}

TEST_F(FormularioEmcc, Validacao) {
  struct Celula {
    int n;
    float valor;
  };
  const Celula validas[] = {{7, 10000}, {10, 16}, {11, 3}, {13, 48}, {14, 24}, {15, 48}, {16, 24},
                            {17, 24},   {18, 226}, {19, 8}, {30, 76.2f}, {31, 6.35f}, {32, 152.4f}};
  struct Caso {
    const char* nome;
    int n;
    float valor;
    const char* mensagem;  // empty: accepted; "!" + text: refused without a question
  } casos[] = {
      {"valido", 0, 0, ""},
      {"Nsd baixo", 7, 4490, "solicitação mínima de 45 KN"},
      {"talas largas", 16, 58, "A largura das talas excede o valor máximo"},
      {"diametro grande", 10, 22, "A largura da aba é insuficiente"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir();
    f->lbl_perfil1->SetCaption("LLM 76 x 76 x 6.4");
    f->AtualizarFigura();
    for (const Celula& v : validas) f->Valores().DefinirReal(v.n, v.valor);
    if (c.n != 0) f->Valores().DefinirReal(c.n, c.valor);
    const std::string mensagem = c.mensagem;
    if (mensagem.empty()) {
      EXPECT_TRUE(f->ValidarDados());
    } else if (mensagem[0] == '!') {
      EXPECT_FALSE(f->ValidarDados());
      EXPECT_NE(f->lb_text->Caption().find(mensagem.substr(1)), std::string::npos) << f->lb_text->Caption();
    } else {
      servicos.QueueAnswer(vcl::mrNo, mensagem);
      EXPECT_FALSE(f->ValidarDados());
    }
  }
}

TEST_F(FormularioEmcc, ChavesDoProjeto) {
  const auto projeto = EscreverProjeto("emenda.kxn", 33,
                                       {"[KXN33]", "p_banzo=LL 50 x 3", "Ag_=5.82", "cbx_dt=1", "cbx_tm=0",
                                        "[KXN33_CONFIGURACOES]", "lbl_perfil1=LL 50 x 3"});
  auto f = Abrir(projeto.string());
  EXPECT_FLOAT_EQ(f->Ag, 5.82f);
  EXPECT_TRUE(f->cbx_dt->Checked());
  EXPECT_EQ(f->NomeFigura(), "emCC_OA_TA.bmp");
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kFamiliaPerfil2), CodigoFamiliaPerfil("LL 50 x 3"));
  ini::TIniFile arquivo(pasta / "salvo.ini");
  f->SalvarDados(arquivo);
  EXPECT_EQ(arquivo.ReadString("KXN33", "p_banzo", ""), "LL 50 x 3");
  EXPECT_NEAR(arquivo.ReadFloat("KXN33", "Ag_", 0.0), 5.82, 1e-5);
  EXPECT_TRUE(arquivo.ReadBool("KXN33", "cbx_dt", false));
  EXPECT_FALSE(arquivo.ReadBool("KXN33", "cbx_tm", true));
}

}  // namespace
}  // namespace pelvarn::splice_angle
