// The U-profile splice form (type 32): completion of the hole distances, the picture the options
// choose, the validation rules of a rolled and of a cold-formed profile, and the project keys.

#include <gtest/gtest.h>

#include <memory>

#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "connections/splice_iu/F_emuu.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::splice_iu {
namespace {

class FormularioEmuu : public testing::FormularioTeste {
 protected:
  std::unique_ptr<Tfemuu> Abrir(const std::string& projeto = {}) {
    menu.SetHint(projeto);
    auto f = std::make_unique<Tfemuu>(&menu);
    menu.SetHint("");
    return f;
  }
  static float Valor(Tfemuu& f, int n) { return TextoParaReal(f.Entrada(n)->Text()); }
};

TEST_F(FormularioEmuu, CompletaDistanciasDosDoisDiametros) {
  struct Caso {
    int item;
    bool gmCompletado;
  } casos[] = {{1, true}, {0, false}};
  for (const Caso& c : casos) {
    auto f = Abrir();
    f->cbx_np->SetItemIndex(c.item);
    f->cbx_npChange(f->cbx_np);
    f->Entrada(32)->SetText("1");
    f->Entrada(14)->SetText("16");
    for (int n : {24, 23}) EXPECT_FLOAT_EQ(Valor(*f, n), 24.0f) << n;
    for (int n : {16, 17, 54}) EXPECT_FLOAT_EQ(Valor(*f, n), 48.0f) << n;
    f->Entrada(15)->SetText("20");
    for (int n : {20, 21}) EXPECT_FLOAT_EQ(Valor(*f, n), 30.0f) << n;
    EXPECT_FLOAT_EQ(Valor(*f, 19), 60.0f);
    EXPECT_FLOAT_EQ(Valor(*f, 32), c.gmCompletado ? 60.0f : 1.0f);
    EXPECT_EQ(f->Entrada(32)->Enabled(), c.gmCompletado);
  }
}

TEST_F(FormularioEmuu, FiguraDasOpcoes) {
  struct Caso {
    bool ta, tm;
    int item;
    const char* figura;
  } casos[] = {{true, true, 2, "emuu_AM10.bmp"}, {false, false, 0, "emuu_6.bmp"}, {true, false, 3, "emuu_A12.bmp"},
               {false, true, 4, "emuu_M14.bmp"}};
  auto f = Abrir();
  for (const Caso& c : casos) {
    f->cbx_ta->SetChecked(c.ta);
    f->cbx_tm->SetChecked(c.tm);
    f->cbx_np->SetItemIndex(c.item);
    f->cbx_npChange(f->cbx_np);
    EXPECT_EQ(f->NomeFigura(), c.figura);
  }
}

TEST_F(FormularioEmuu, ValidacaoLaminadoEFormado) {
  struct Celula {
    int n;
    float valor;
  };
  // A rolled profile: d 305, bf 74.7; web bolts 16 with ttw 8; flange bolts 16 with ttm 16.
  const Celula laminado[] = {{7, 10000}, {10, 305}, {11, 74.7f}, {14, 16}, {18, 8}, {24, 24}, {23, 24}, {16, 48},
                             {17, 48},   {54, 48},  {15, 16},    {22, 16}, {20, 24}, {21, 24}, {19, 48}, {32, 48}};
  // A cold-formed one: bolts of 12.7 mm, distances of one and three diameters.
  const Celula formado[] = {{7, 10000}, {10, 150}, {11, 60},   {14, 12.7f}, {18, 4},    {24, 12.7f},
                            {23, 12.7f}, {16, 38.1f}, {17, 38.1f}, {54, 38.1f}, {15, 12.7f}, {22, 4},
                            {20, 12.7f}, {21, 12.7f}, {19, 38.1f}, {32, 38.1f}};
  struct Caso {
    const char* nome;
    const char* perfil;
    bool laminado;
    int n;
    float valor;
    const char* mensagem;
    int disposicao = 1;  // item of cbx_np
  } casos[] = {
      {"laminado valido", "ULAM 305 x 30.8", true, 0, 0, ""},
      {"gm acima de 300 com 8 parafusos", "ULAM 305 x 30.8", true, 32, 400, "O valor de gm está acima"},
      // Six bolts have no gm: its tests are skipped whatever it holds.
      {"gm sem uso com 6 parafusos", "ULAM 305 x 30.8", true, 32, 400, "", 0},
      {"ewv no limite de 12 ttw", "ULAM 305 x 30.8", true, 23, 96, ""},
      {"ewv acima de 12 ttw", "ULAM 305 x 30.8", true, 23, 97, "O valor de ewv está acima"},
      {"em limitado a 150", "ULAM 305 x 30.8", true, 20, 151, "O valor de em está acima"},
      {"tala da mesa larga", "ULAM 305 x 30.8", true, 21, 38, "A largura da tala da mesa é maior"},
      {"formado valido", "UENR 150 x 60 x 3", false, 0, 0, ""},
      {"sw abaixo de 3 db", "UENR 150 x 60 x 3", false, 16, 38.0f, "O valor de sw está abaixo do recomendado pela NBR 14762"},
      {"em abaixo de db", "UENR 150 x 60 x 3", false, 20, 12.0f, "O valor de em  está abaixo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir();
    f->lbl_perfil1->SetCaption(c.perfil);
    f->cbx_np->SetItemIndex(c.disposicao);
    f->cbx_npChange(f->cbx_np);
    f->Valores().DefinirInteiro(ValoresEntrada::kFamiliaPerfil2, CodigoFamiliaPerfil(c.perfil));
    for (const Celula& v : c.laminado ? std::span<const Celula>(laminado) : std::span<const Celula>(formado))
      f->Valores().DefinirReal(v.n, v.valor);
    if (c.n != 0) f->Valores().DefinirReal(c.n, c.valor);
    if (std::string(c.mensagem).empty()) {
      EXPECT_TRUE(f->ValidarDados());
    } else {
      servicos.QueueAnswer(vcl::mrNo, c.mensagem);
      EXPECT_FALSE(f->ValidarDados());
    }
  }
}

TEST_F(FormularioEmuu, ChavesDoProjeto) {
  {
    auto f = Abrir();  // a new form: 6 bolts, both double plates, no area
    EXPECT_EQ(f->cbx_np->ItemIndex(), 0);
    EXPECT_TRUE(f->cbx_ta->Checked());
    EXPECT_TRUE(f->cbx_tm->Checked());
    EXPECT_EQ(f->Ag, 0.0f);
  }
  const auto projeto = EscreverProjeto("emenda.kxn", 32,
                                       {"[KXN32]", "p_banzo=ULAM 305 x 30.8", "np=3", "Ag_=39.2", "cbx_ta=0",
                                        "cbx_tm=1", "[KXN32_CONFIGURACOES]", "lbl_perfil1=ULAM 305 x 30.8"});
  auto f = Abrir(projeto.string());
  EXPECT_EQ(f->cbx_np->ItemIndex(), 3);
  EXPECT_FLOAT_EQ(f->Ag, 39.2f);
  EXPECT_FALSE(f->cbx_ta->Checked());
  EXPECT_TRUE(f->cbx_tm->Checked());
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kFamiliaPerfil2), 23);
  EXPECT_EQ(f->NomeFigura(), "emuu_M12.bmp");
  ini::TIniFile arquivo(pasta / "salvo.ini");
  f->SalvarDados(arquivo);
  EXPECT_EQ(arquivo.ReadString("KXN32", "p_banzo", ""), "ULAM 305 x 30.8");
  EXPECT_EQ(arquivo.ReadInteger("KXN32", "np", -1), 3);
  EXPECT_NEAR(arquivo.ReadFloat("KXN32", "Ag_", 0.0), 39.2, 1e-5);
  EXPECT_FALSE(arquivo.ReadBool("KXN32", "cbx_ta", true));
}

}  // namespace
}  // namespace pelvarn::splice_iu
