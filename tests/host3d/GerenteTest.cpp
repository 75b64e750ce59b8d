// The connection manager and the served forms on host records, in-process: the bar's text, the
// start over a list, storing a record when moving on, a type without a form, "Sair", the column
// bases' axial force per combination, and the profiles a record names.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/core/Construcao.h"
#include "app/framework/EstadoHost.h"
#include "connections/base_pinned/F_bflex.h"
#include "host3d/Biblioteca.h"
#include "host3d/F_gerente.h"
#include "platform/sys/Library.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/host3d/AmbienteHost.h"

namespace pelvarn::host3d {
namespace {

using pelvarn::testing::RegistroHostTeste;

TEST(Host3dGerenteIndice, TextoDaBarra) {
  struct Caso {
    int k;
    float razao;
    bool falhou;
    int n;
    const char* texto;
  };
  const Caso casos[] = {
      {1, 0.87416f, false, 1, "Ligação 1[0.874] de 1"}, {1, 1.5f, false, 1, "Ligação 1[1.5] de 1"},
      {2, 0.874f, false, 5, "Ligação 2[0.874] de 5"},   {1, 1e-11f, false, 1, "Ligação 1[?] de 1"},
      {1, 0.0f, false, 1, "Ligação 1[?] de 1"},         {1, -1.0f, false, 1, "Ligação 1[?] de 1"},
      // A failed verification leaves the record without a ratio: the bar says it failed.
      {3, -1.0f, true, 4, "Ligação 3[falhou] de 4"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(TextoIndice(caso.k, caso.razao, caso.falhou, caso.n), caso.texto);
}

using Host3dGerenteBase = AmbienteHost;

class Host3dGerente : public Host3dGerenteBase {};

TEST_F(Host3dGerente, IniciarAbreOPrimeiroEApagaAsRazoes) {
  RegistroHostTeste a(50), b(51);
  a.registro.sdrd = 0.7f;
  b.registro.sdrd = 0.9f;
  CvLista lista{};
  Listar(lista, {&a, &b});
  {
    TFGerente gerente(nullptr);
    gerente.Iniciar(&lista);
    ASSERT_NE(gerente.FormAtual(), nullptr);
    EXPECT_EQ(gerente.IndiceAtual(), 0);
    EXPECT_FLOAT_EQ(a.registro.sdrd, -1.0f);
    EXPECT_FLOAT_EQ(b.registro.sdrd, -1.0f);
    EXPECT_EQ(gerente.lbl_zuzIndex->Caption(), "Ligação 1[?] de 2");
    EXPECT_EQ(TipoLigacaoAtual, 50);
    EXPECT_TRUE(LigacaoNova);
    // The combinations' forces only show in the form: read-only, and the status line of each
    // says where they are edited.
    for (const char* forca : {"Edit7", "Edit8"}) {
      const auto* entrada = gerente.FormAtual()->Find<vcl::TEdit>(forca);
      ASSERT_NE(entrada, nullptr) << forca;
      EXPECT_TRUE(entrada->ReadOnly()) << forca;
      EXPECT_NE(entrada->Hint().find("altere-o no modelo"), std::string::npos) << forca;
    }

    gerente.bit_voltarClick(nullptr);
    EXPECT_EQ(gerente.IndiceAtual(), 0) << "the first record stays";
    EXPECT_EQ(a.registro.estado, 1) << "nothing moved, nothing stored";

    gerente.bit_proximaClick(nullptr);
    EXPECT_EQ(gerente.IndiceAtual(), 1);
    EXPECT_EQ(a.registro.estado, kRegistroGravado) << "record 1 stored when record 2 is shown";
    EXPECT_EQ(TipoLigacaoAtual, 51);
    gerente.bit_proximaClick(nullptr);
    EXPECT_EQ(gerente.IndiceAtual(), 1) << "the last record stays";

    gerente.BitBtn2Click(nullptr);
    EXPECT_EQ(gerente.FormAtual(), nullptr);
    EXPECT_EQ(b.registro.estado, kRegistroGravado);
  }
  CvListaLiberar(&lista);
}

TEST_F(Host3dGerente, TipoSemFormularioDaAMensagem) {
  RegistroHostTeste mista(9), tala(3);
  CvLista lista{};
  Listar(lista, {&mista, &tala});
  {
    TFGerente gerente(nullptr);
    gerente.Iniciar(&lista);
    EXPECT_EQ(gerente.FormAtual(), nullptr);
    EXPECT_EQ(servicos.LogTexts(), (std::vector<std::string>{kMensagemNaoImplementada}));
    EXPECT_EQ(TipoLigacaoAtual, 9);
    gerente.bit_proximaClick(nullptr);
    EXPECT_NE(gerente.FormAtual(), nullptr) << "the arrows reach the other records";
  }
  CvListaLiberar(&lista);
  for (std::int32_t tipo : {9, 12, 31, 36}) EXPECT_FALSE(TipoServido(tipo)) << tipo;
  for (std::int32_t tipo : {2, 3, 6, 7, 10, 11, 13, 21, 22, 23, 41, 50, 51}) EXPECT_TRUE(TipoServido(tipo)) << tipo;
}

// "Sair" of a form's tool bar stores the record and closes the form with the manager; the host
// goes on and can call again.
TEST_F(Host3dGerente, SairDaBarraFechaFormularioEGerente) {
  RegistroHostTeste r(50);
  CvLista lista{};
  Listar(lista, {&r});
  {
    TFGerente gerente(nullptr);
    gerente.Iniciar(&lista);
    ASSERT_NE(gerente.FormAtual(), nullptr);
    gerente.FormAtual()->voltClick(gerente.FormAtual()->volt);
    EXPECT_EQ(gerente.FormAtual(), nullptr);
    EXPECT_FALSE(servicos.TerminateCalled());
    EXPECT_EQ(r.registro.estado, kRegistroGravado);
  }
  CvListaLiberar(&lista);
}

// Every run sets the column base's compression or tension option from the sign of NSd1, also
// with automatic completion off; the input shows the magnitude.
TEST_F(Host3dGerente, BaseDePilarSegueOSinalDeCadaCombinacao) {
  {
    std::ofstream configuracoes(pasta / "pelvarn.ini", std::ios::binary);
    configuracoes << "[CONFIGURACOES]\r\nauto_completar=0\r\n";
  }
  RegistroHostTeste r(21, {"CasasDecimais=2"});
  r.Combinar({"NSd1=100", "VSd1=5"});
  r.Combinar({"NSd1=-1500", "VSd1=5"});
  r.Combinar({"NSd1=1500.456", "VSd1=5"});
  r.Combinar({"NSd1=-0.000004", "VSd1=5"});
  auto f = Abrir<base_pinned::Tfbflex>();
  f->AnexarRegistroHost(&r.registro);
  f->CarregarDoRegistro();
  ASSERT_FALSE(f->Zuz().auto_completar);
  auto* tracao = f->Find<vcl::TRadioButton>("cbx_tra");
  auto* compressao = f->Find<vcl::TRadioButton>("cbx_com");
  struct Esperado {
    const char* edit7;
    bool tracao;
  };
  const Esperado esperados[] = {{"100", false}, {"1500", true}, {"1500.46", false}, {"1", false}};
  for (int i = 0; i < 4; ++i) {
    f->PreencherForcas(i);
    EXPECT_EQ(f->Entrada(7)->Text(), esperados[i].edit7) << i;
    EXPECT_EQ(f->Host()->normalTracao, esperados[i].tracao) << i;
    EXPECT_EQ(tracao->Checked(), esperados[i].tracao) << i;
    EXPECT_EQ(compressao->Checked(), !esperados[i].tracao) << i;
  }
}

}  // namespace
}  // namespace pelvarn::host3d

namespace pelvarn::host3d {
namespace {

class Host3dPerfis : public Host3dGerenteBase {};

TEST_F(Host3dPerfis, DimensoesMarcadasPorPerfil) {
  RegistroHostTeste r(3);
  auto f = Abrir<base_pinned::Tfbflex>();
  f->AnexarRegistroHost(&r.registro);
  f->MarcarDimensoes("d bf tf tw ", false);
  EXPECT_EQ(f->Host()->dimensoesPresentes, 0b1111u);
  f->MarcarDimensoes("D BF b x", true);
  EXPECT_EQ(f->Host()->dimensoesPresentes, (0b1111u << 5) | 0b10011u);
  f->MarcarDimensoes("tw d", false);
  EXPECT_EQ(f->Host()->dimensoesPresentes, 1u) << "the first profile's d starts anew";
}

// The chosen designation goes into the host's 284-byte profile record from byte 80 up to the
// area at 176: a longer one is refused before the profile library is asked.
TEST_F(Host3dPerfis, DesignacaoLongaDemaisRecusada) {
  RegistroHostTeste r(50);
  auto f = Abrir<base_pinned::Tfbflex>();
  f->AnexarRegistroHost(&r.registro);
  std::string designacao(96, 'W');
  std::string area = "7";
  EXPECT_EQ(f->DimensionaPerfil(designacao, "", area), 0);
  EXPECT_EQ(designacao, std::string(96, 'W'));
  EXPECT_EQ(area, "7");
  ASSERT_EQ(servicos.LogTexts().size(), 1u);
  EXPECT_EQ(servicos.LogTexts()[0], "A designação \"" + std::string(96, 'W') + "\" não cabe em 95 caracteres.");
}

}  // namespace
}  // namespace pelvarn::host3d


namespace pelvarn::host3d {
namespace {

// Type 3 with "cbx_vv" true in capitals reads the beam and the supported-on beam; each profile's
// dimension names set its group of bits, the later one shifting the earlier up by 5.
TEST_F(Host3dPerfis, PerfisDoRegistroPelaBibliotecaCarregada) {
  sys::Library perfis;
  ASSERT_TRUE(perfis.Load(std::filesystem::path(PELVARN_PROGRAM_DIR) / "Zavizu" / "libradevavu.so"));
  RegistroHostTeste r(3, {"cbx_vv=TRUE", "perfil_viga=  W 200 x 46.1 ", "perfil_viga_apoio=W 200 x 46.1",
                          "perfil_pilar=W 999 x 1"});
  auto f = Abrir<base_pinned::Tfbflex>();
  f->Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, 3);
  f->AnexarRegistroHost(&r.registro);
  f->CarregarDarozoHost();
  const vcl::TStrings& linhas = f->Host()->dimensoesDarozo;
  EXPECT_EQ(linhas.Values("d_viga"), "203");
  EXPECT_EQ(linhas.Values("d_viga_apoio"), "203");
  EXPECT_EQ(linhas.Values("d_pilar"), "");
  EXPECT_EQ(f->Host()->dimensoesPresentes, (0b1111u << 5) | 0b1111u);
}

}  // namespace
}  // namespace pelvarn::host3d

namespace pelvarn::host3d {
namespace {

// "Ver. todos" over a list with a type-9 record between two others: the message once, every
// served record stored, and the record shown before comes back.
TEST_F(Host3dGerente, VerTodosPulaOTipoSemFormulario) {
  RegistroHostTeste a(50), mista(9), b(51);
  CvLista lista{};
  Listar(lista, {&a, &mista, &b});
  {
    TFGerente gerente(nullptr);
    gerente.Iniciar(&lista);
    gerente.MostrarLigacao(2);
    gerente.BitBtn1Click(nullptr);
    EXPECT_EQ(servicos.LogTexts(), (std::vector<std::string>{kMensagemNaoImplementada}));
    EXPECT_EQ(a.registro.estado, kRegistroGravado);
    EXPECT_EQ(b.registro.estado, kRegistroGravado);
    EXPECT_EQ(mista.registro.estado, 1);
    EXPECT_EQ(gerente.IndiceAtual(), 2);
  }
  CvListaLiberar(&lista);
}

}  // namespace
}  // namespace pelvarn::host3d

namespace pelvarn::host3d {
namespace {

class Host3dEscolhaPerfil : public AmbienteHost {};

// A choice of the host library offers the profile library the families of the form's list: the
// double web cleats' cleat angle the rolled angles ("LLM"), every other choice every family. With
// the choice made by name (RADEVAVU_AUTOCHOOSE), a profile outside the offered families is refused.
TEST_F(Host3dEscolhaPerfil, FamiliasOferecidasPeloFormulario) {
  sys::Library perfis;
  ASSERT_TRUE(perfis.Load(std::filesystem::path(PELVARN_PROGRAM_DIR) / "Zavizu" / "libradevavu.so"));
  struct Caso {
    int tipo;
    int tag;  // 1: the beam, 3: the cleat angle
    const char* escolhido;
    bool aceito;
  };
  const Caso casos[] = {
      {50, 3, "LLM 76 x 6.4", true},  {50, 3, "W 310 x 38.7", false}, {51, 3, "W 310 x 38.7", false},
      {50, 1, "W 310 x 38.7", true},  {50, 1, "LLM 76 x 6.4", true},  // the beam: every family
  };
  for (const Caso& caso : casos) {
    ::setenv("RADEVAVU_AUTOCHOOSE", caso.escolhido, 1);
    RegistroHostTeste r(caso.tipo);
    CvLista lista{};
    CvListaAcrescentar(&lista, &r.registro);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      Tfpai* f = gerente.FormAtual();
      ASSERT_NE(f, nullptr);
      const char* cantoneira = caso.tipo == 50 ? "Label56" : "Label70";
      auto* rotulo = f->Find<vcl::TLabel>(caso.tag == 3 ? cantoneira : "lbl_perfil1");
      ASSERT_NE(rotulo, nullptr) << caso.tipo;
      const std::string antes = rotulo->Caption();
      f->SelecionarPerfil(caso.tag);
      EXPECT_EQ(rotulo->Caption(), caso.aceito ? caso.escolhido : antes) << caso.tipo << " " << caso.escolhido;
      gerente.BitBtn2Click(nullptr);
    }
    CvListaLiberar(&lista);
  }
  ::unsetenv("RADEVAVU_AUTOCHOOSE");
}

}  // namespace
}  // namespace pelvarn::host3d
