// The base form on a host's connection record: the state list's rules, the load and the store,
// the verification over the load combinations, the input locks and the message gate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/framework/BloqueiosHost.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/TextosHost.h"
#include "app/report/Tfrtf.h"
#include "platform/text/NumberText.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/app/framework/TesteFormulario.h"
#include "tests/platform/vcl/TestBitmap.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn::testing {
namespace {

using Linhas_ = std::vector<std::string>;

TEST(TextosHost, SegueAsRegrasDeTStrings) {
  struct Caso {
    const char* nome;
    std::initializer_list<std::string> antes;
    const char* chave;
    const char* valor;
    Linhas_ depois;
  };
  const Caso casos[] = {
      {"nome sem caixa, primeira linha vale", {"Edit1=a", "EDIT1=b"}, "edit1", "c", {"edit1=c", "EDIT1=b"}},
      {"valor vazio remove", {"x=1", "Edit1=a", "y=2"}, "EDIT1", "", {"x=1", "y=2"}},
      {"nome ausente acrescenta", {"x=1"}, "Edit1", "7", {"x=1", "Edit1=7"}},
      {"ausente e vazio nada faz", {"x=1"}, "Edit1", "", {"x=1"}},
  };
  for (const Caso& caso : casos) {
    CvTextos textos{};
    EncherTextos(textos, caso.antes);
    TextosHost host(&textos);
    host.DefinirValor(caso.chave, caso.valor);
    EXPECT_EQ(Linhas(textos), caso.depois) << caso.nome;
    EXPECT_EQ(host.Linhas().Lines(), caso.depois) << caso.nome;
    CvTextosLiberar(&textos);
  }
}

// A host list whose count is negative, above its room, or without lines is never read or
// written: the adapter refuses it before it touches a line, and the list stays as it was.
TEST(TextosHost, ListaQuebradaRecusadaSemEscrever) {
  char linha[] = "Edit1=1";
  char* linhas[] = {linha};
  struct Caso {
    const char* nome;
    CvTextos textos;
  };
  const Caso casos[] = {
      {"quantidade negativa", {nullptr, -1, 0}},
      {"quantidade acima da capacidade", {linhas, 3, 1}},
      {"linhas nulas com quantidade", {nullptr, 3, 3}},
      {"espaco sem linhas", {nullptr, 0, 8}},
  };
  for (const Caso& caso : casos) {
    CvTextos textos = caso.textos;
    EXPECT_THROW(TextosHost{&textos}, std::invalid_argument) << caso.nome;
    EXPECT_EQ(std::memcmp(&textos, &caso.textos, sizeof textos), 0) << caso.nome;
  }
  EXPECT_STREQ(linha, "Edit1=1");
}

TEST(FormatoCasasEIndiceDoItem, Limites) {
  EXPECT_EQ(FormatoCasas(3), "0.###");
  EXPECT_EQ(FormatoCasas(0), "0.");
  EXPECT_EQ(FormatoCasas(-2), "0.");
  vcl::TComboBox combo(nullptr);
  combo.Items().Add("");
  combo.Items().Add("8");
  combo.Items().Add("Dezesseis");
  EXPECT_EQ(IndiceDoItem(&combo, ""), -1);
  EXPECT_EQ(IndiceDoItem(&combo, "dezesseis"), 2);
  EXPECT_EQ(IndiceDoItem(&combo, "9"), -1);
  EXPECT_EQ(IndiceDoItem(nullptr, "8"), -1);
}

TEST(BloqueiosHost, TabelaPorTipo) {
  CAccessDeniedEdits bloqueios;
  EXPECT_FALSE(bloqueios.IsDenied("Edit7")) << "before a type is set";
  EXPECT_EQ(bloqueios.SetType(1), 0);
  EXPECT_EQ(bloqueios.SetType(52), 0);
  EXPECT_EQ(bloqueios.Type(), -1);
  EXPECT_EQ(bloqueios.SetType(3), 1);
  EXPECT_TRUE(bloqueios.IsDenied("edit7"));
  EXPECT_FALSE(bloqueios.IsDenied("Edit9"));
  EXPECT_FALSE(bloqueios.IsDenied(""));
  EXPECT_EQ(bloqueios.SetType(51), 1);
  EXPECT_TRUE(bloqueios.IsDenied("Edit8"));
  EXPECT_FALSE(bloqueios.IsDenied("Edit62"));
  for (int tipo : {9, 12}) {
    bloqueios.SetType(tipo);
    EXPECT_FALSE(bloqueios.IsDenied("Edit7")) << tipo;
  }
  CAccessDeniedAcos acos;
  EXPECT_EQ(acos.SetType(2), 1);
  EXPECT_EQ(acos.SetType(52), 0);
  EXPECT_EQ(acos.Type(), 2);
}

class FrameworkHospedeiro : public FormularioTeste {
 protected:
  // A form of type 3 on the record, loaded.
  std::unique_ptr<TfTeste> NoRegistro(RegistroHostTeste& r, int tipo = 3) {
    auto f = NovoFormulario(tipo);
    f->AnexarRegistroHost(&r.registro);
    f->CarregarDoRegistro();
    return f;
  }
  // Inputs that pass ValidarEdits; the calculation reports one check with the ratio that
  // `razoes` gives for the current combination (negative: a failure mark).
  static void Pronto(TfTeste& f, std::vector<float> razoes) {
    f.Entrada(1)->SetText("50");
    f.Entrada(2)->SetText("80");
    f.Entrada(12)->SetText("1");
    f.Entrada(13)->SetText("-1");
    f.Entrada(62)->SetText("90");
    f.calcular = [razoes](TfTeste& t) {
      const float r = razoes.at(static_cast<std::size_t>(t.Host()->combinacaoAtual));
      if (r < 0.0f) t.RelatorioFalha();
      else t.RelatorioVerificacao("formula_solda.bmp", r, "Aumentar a solda", false);
      return true;
    };
  }
};

TEST_F(FrameworkHospedeiro, CarregaEntradasUnidadesCabecalhoEGuardaDeVolta) {
  RegistroHostTeste r(3, {"edit1=12.5", "Edit2=", "UF=257", "UC=2", "CasasDecimais=2", "obra=Galpão",
                          "responsavel=Ana"});
  auto f = NovoFormulario();
  f->Entrada(12)->SetText("4");
  f->AnexarRegistroHost(&r.registro);
  f->CarregarDoRegistro();

  EXPECT_EQ(f->Entrada(1)->Text(), "12.5");
  EXPECT_EQ(f->Entrada(2)->Text(), "") << "a key present with an empty value empties the input";
  EXPECT_EQ(f->Entrada(12)->Text(), "4") << "an absent key leaves the input";
  EXPECT_EQ(f->Zuz().forca, 1) << "kN";
  EXPECT_EQ(f->Zuz().comprimento, 0) << "mm";
  EXPECT_EQ(f->Zuz().casas, 2);
  EXPECT_EQ(f->FormatoNumero(), "0.##");
  EXPECT_EQ(f->Zuz().obr, "Galpão");
  EXPECT_EQ(f->Zuz().res, "Ana");
  EXPECT_EQ(f->Zuz().cli, "");

  f->Entrada(1)->SetText("");
  f->Entrada(13)->SetText("");
  f->SalvarNoHost();
  const Linhas_ linhas = Linhas(r.valores);
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "edit1=12.5"), 0) << "an emptied input's line goes";
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Edit13="), linhas.end()) << "a new empty input is stored";
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Edit12=4"), linhas.end());
  EXPECT_EQ(r.registro.estado, kRegistroGravado);
}

TEST_F(FrameworkHospedeiro, UnidadesAusentesOuInvalidas) {
  RegistroHostTeste r(3, {"UF=kN", "CasasDecimais=2.5"});
  auto f = NoRegistro(r);
  EXPECT_EQ(f->Zuz().forca, 0) << "kgf";
  EXPECT_EQ(f->Zuz().comprimento, 1) << "cm";
  EXPECT_EQ(f->Zuz().casas, 3);
}

// The host's CasasDecimais is held to what the settings file's "casas" may say (0 to 5): two
// billion decimals would build a number format of two billion characters.
TEST_F(FrameworkHospedeiro, CasasDecimaisDoHostLimitadasComoAsDasConfiguracoes) {
  struct Caso {
    const char* valor;
    int casas;
    const char* formato;
  };
  const Caso casos[] = {{"2000000000", 5, "0.#####"}, {"-7", 0, "0."}, {"5", 5, "0.#####"}, {"0", 0, "0."}};
  for (const Caso& caso : casos) {
    RegistroHostTeste r(3, {std::string("CasasDecimais=") + caso.valor});
    auto f = NoRegistro(r);
    EXPECT_EQ(f->Zuz().casas, caso.casas) << caso.valor;
    EXPECT_EQ(f->FormatoNumero(), caso.formato) << caso.valor;
  }
}

// The host's zero forces stay in its lists; a run gets "1" for them.
TEST_F(FrameworkHospedeiro, ForcaNulaChegaComoUmSemMudarOHost) {
  RegistroHostTeste r(3);
  r.Combinar({"NSd1=0", "VSd1=-0.005"});
  r.Combinar({"NSd1=0.01", "VSd1=0.011"});
  auto f = NoRegistro(r);
  EXPECT_EQ(Linhas(*r.Combinacao(0).esforcos), (Linhas_{"NSd1=0", "VSd1=-0.005"}));
  EXPECT_EQ(Linhas(*r.Combinacao(1).esforcos), (Linhas_{"NSd1=0.01", "VSd1=0.011"}));
  f->PreencherForcas(0);
  EXPECT_EQ(f->Find<vcl::TEdit>("Edit7")->Text(), "1");
  EXPECT_EQ(f->Find<vcl::TEdit>("Edit8")->Text(), "1");
  f->PreencherForcas(1);
  EXPECT_EQ(f->Find<vcl::TEdit>("Edit7")->Text(), "1");
  EXPECT_EQ(f->Find<vcl::TEdit>("Edit8")->Text(), "0.011");
  EXPECT_EQ(f->ForcaDoHost("NSd1", 0), "1");
  EXPECT_EQ(Linhas(*r.Combinacao(0).esforcos), (Linhas_{"NSd1=0", "VSd1=-0.005"}));
}

// A force that is no number stops the load naming its combination and key, and the inputs keep
// their change handlers.
TEST_F(FrameworkHospedeiro, CargaInterrompidaDevolveOsEventos) {
  RegistroHostTeste r(3, {"Edit1=3"});
  r.Combinar({"NSd1=1", "VSd1=2"});
  r.Combinar({"NSd1=5", "VSd1=nan"});
  auto f = NovoFormulario();
  ASSERT_TRUE(static_cast<bool>(f->Entrada(1)->OnChange));
  f->AnexarRegistroHost(&r.registro);
  try {
    f->CarregarDoRegistro();
    ADD_FAILURE() << "the load went through";
  } catch (const std::invalid_argument& erro) {
    EXPECT_STREQ(erro.what(), "O esforço \"VSd1\" da combinação 2 não é um número: 'nan'.");
  }
  for (vcl::TControl* entrada : f->ListaEntradas())
    EXPECT_TRUE(static_cast<bool>(dynamic_cast<vcl::TEdit*>(entrada)->OnChange)) << entrada->Name();
}

TEST_F(FrameworkHospedeiro, LogicosDoHost) {
  RegistroHostTeste r(3, {"cbx_rosca=TRUE", "cbx_exc=sim"});
  auto f = NoRegistro(r);
  EXPECT_TRUE(f->LogicoDoHost("CBX_ROSCA", false));
  EXPECT_FALSE(f->LogicoDoHost("cbx_exc", true));
  EXPECT_TRUE(f->LogicoDoHost("cbx_np", true));
  f->GravarLogicoNoHost("cbx_np", false);
  f->GravarLogicoNoHost("cbx_rosca", false);
  EXPECT_EQ(Linhas(r.valores), (Linhas_{"cbx_rosca=false", "cbx_exc=sim", "cbx_np=false"}));
  EXPECT_EQ(f->TextoDoHostPadrao("nada", false, 0, "x"), "x");
  EXPECT_EQ(f->TextoDoHostPadrao("nada", true, 5, "x"), "") << "an index outside the list";
}

// A host row takes over a known element's steel only when it names one; an element the dialog
// does not know is mirrored, and the steel chosen for it goes back into the host's row.
TEST_F(FrameworkHospedeiro, AcosDoHost) {
  RegistroHostTeste r(3);
  ::EST_aco& viga = r.Aco("Viga", "", 1.0f, 1.0f);
  ::EST_aco& chapa = r.Aco("Chapa", "A36", 250.0f, 400.0f);
  auto f = NovoFormulario();
  pelvarn::EST_aco* propriaViga = f->DialogoAco()->ProcurarElemento("VIGA");
  if (propriaViga == nullptr) propriaViga = f->DialogoAco()->AdicionarElemento("VIGA");
  propriaViga->tipo = "A572";
  f->AnexarRegistroHost(&r.registro);
  f->CarregarDoRegistro();
  EXPECT_EQ(f->DialogoAco()->ProcurarElemento("viga")->tipo, "A572");
  pelvarn::EST_aco* propria = f->DialogoAco()->ProcurarElemento("chapa");
  ASSERT_NE(propria, nullptr);
  EXPECT_EQ(propria->fy, 250.0f);
  propria->tipo = "A588";
  propria->fy = 345.0f;
  f->SalvarNoHost();
  EXPECT_STREQ(chapa.aco, "A588");
  EXPECT_EQ(chapa.fy, 345.0f);
  EXPECT_STREQ(viga.aco, "A572");
}

TEST_F(FrameworkHospedeiro, MensagensDesligadasNadaMostram) {
  RegistroHostTeste r(3);
  auto f = NoRegistro(r);
  f->Host()->mensagensAtivas = false;
  EXPECT_EQ(f->Mensagem(vcl::TMessageKind::Warning, "t", "pergunta", vcl::TQuestionButtons::YesNo), vcl::mrNone);
  f->Mensagem(vcl::TMessageKind::Plain, "t", "texto");
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(FrameworkHospedeiro, LimparMantemAsEntradasDoHost) {
  RegistroHostTeste r(3);
  auto f = NoRegistro(r);
  f->Entrada(1)->SetText("5");
  f->Entrada(12)->SetText("10");
  f->Entrada(62)->SetText("90");
  f->LimpaCamposLivres();
  EXPECT_EQ(f->Entrada(1)->Text(), "");
  EXPECT_EQ(f->Entrada(12)->Text(), "10");
  EXPECT_EQ(f->Entrada(62)->Text(), "90");
  EXPECT_TRUE(static_cast<bool>(f->Entrada(1)->OnChange));
}

struct CasoCombinacoes {
  const char* nome;
  std::vector<float> razoes;       // per combination, negative: a failure mark
  float sdrd;                      // the record's ratio afterwards
  int governante;
  std::vector<float> porCombinacao;  // each host combination's ratio afterwards
};

// 120 combinations, no cap at 100: the last one, 0.9, governs; the others carry 0.5.
CasoCombinacoes MaisDeCem() {
  constexpr int n = 120;
  CasoCombinacoes caso{"more than 100 combinations", std::vector<float>(n, 0.5f), 0.9f, n - 1, {}};
  caso.razoes.back() = 0.9f;
  caso.porCombinacao = caso.razoes;
  return caso;
}

TEST_F(FrameworkHospedeiro, VerificacaoSobreAsCombinacoes) {
  const CasoCombinacoes casos[] = {
      MaisDeCem(),
      {"the largest governs", {0.5f, 0.8f, 0.3f}, 0.8f, 1, {0.5f, 0.8f, 0.3f}},
      {"of equal ratios the first", {0.8f, 0.8f}, 0.8f, 0, {0.8f, 0.8f}},
      {"a failed second combination governs", {0.5f, -1.0f}, -1.0f, 1, {0.5f, -1.0f}},
      {"all failed: the first", {-1.0f, -1.0f}, -1.0f, 0, {-1.0f, -1.0f}},
  };
  for (const CasoCombinacoes& caso : casos) {
    RegistroHostTeste r(3);
    for (std::size_t i = 0; i < caso.razoes.size(); ++i) r.Combinar({"NSd1=10", "VSd1=20"});
    auto f = NoRegistro(r);
    Pronto(*f, caso.razoes);
    f->bit_verificarClick(f->bit_verificar);
    EXPECT_FLOAT_EQ(r.registro.sdrd, caso.sdrd) << caso.nome;
    EXPECT_EQ(f->Host()->combinacaoGovernante, caso.governante) << caso.nome;
    EXPECT_EQ(f->Host()->combinacaoAtual, caso.governante) << caso.nome;
    for (std::size_t i = 0; i < caso.porCombinacao.size(); ++i)
      EXPECT_FLOAT_EQ(r.Combinacao(static_cast<int>(i)).sdrd, caso.porCombinacao[i]) << caso.nome << " " << i;
    EXPECT_EQ(r.registro.verificada, 1) << caso.nome;
    EXPECT_EQ(r.registro.estado, kRegistroGravado) << caso.nome;
    EXPECT_EQ(f->Host()->validarEntradas, 0) << caso.nome;
    EXPECT_TRUE(servicos.ModalRuns().empty()) << caso.nome << ": no window opens by itself";
  }
}

// A run that raises is a failed run: its message goes out, the loop goes on, it governs.
TEST_F(FrameworkHospedeiro, ExecucaoQueLancaFalha) {
  RegistroHostTeste r(3);
  r.Combinar({"NSd1=10"});
  r.Combinar({"NSd1=11"});
  r.Combinar({"NSd1=12"});
  auto f = NoRegistro(r);
  Pronto(*f, {0.2f, 0.0f, 0.4f});
  auto normal = f->calcular;
  f->calcular = [normal](TfTeste& t) -> bool {
    if (t.Host()->combinacaoAtual == 1) throw std::runtime_error("falha simulada");
    return normal(t);
  };
  f->bit_verificarClick(f->bit_verificar);
  EXPECT_FLOAT_EQ(r.Combinacao(0).sdrd, 0.2f);
  EXPECT_FLOAT_EQ(r.Combinacao(1).sdrd, -1.0f);
  EXPECT_FLOAT_EQ(r.Combinacao(2).sdrd, 0.4f);
  EXPECT_FLOAT_EQ(r.registro.sdrd, -1.0f);
  EXPECT_EQ(f->Host()->combinacaoGovernante, 1);
  EXPECT_FALSE(servicos.Log().empty());
}

// A combination whose calculation stopped at a condition it did not accept was never checked to
// its end: it counts as failed and governs; a last one that stops leaves its report and no
// passing ratio in the record.
TEST_F(FrameworkHospedeiro, CombinacaoInterrompidaNaoPassa) {
  struct Caso {
    const char* nome;
    int interrompida;
    float sdrd;
    int governante;
  };
  const Caso casos[] = {{"the second of three stops", 1, -1.0f, 1}, {"the last stops", 2, -1.0f, -1}};
  for (const Caso& caso : casos) {
    test::ConstrucaoEmTeste construcao(Construcao::BibliotecaHost);
    RegistroHostTeste r(3);
    for (int i = 0; i < 3; ++i) r.Combinar({"NSd1=10"});
    r.registro.sdrd = 0.5f;
    auto f = NoRegistro(r);
    Pronto(*f, {0.2f, 0.3f, 0.4f});
    auto normal = f->calcular;
    f->calcular = [normal, &caso](TfTeste& t) {
      return t.Host()->combinacaoAtual == caso.interrompida ? false : normal(t);
    };
    f->bit_verificarClick(f->bit_verificar);
    EXPECT_FLOAT_EQ(r.Combinacao(caso.interrompida).sdrd, -1.0f) << caso.nome;
    EXPECT_FLOAT_EQ(r.registro.sdrd, caso.sdrd) << caso.nome;
    EXPECT_EQ(f->Host()->combinacaoGovernante, caso.governante) << caso.nome;
  }
}

// The windows keep the report of the governing run, or of a last run that stopped: only those
// runs write their pictures and values; every other combination writes a report nobody keeps,
// whose ratio still counts.
TEST_F(FrameworkHospedeiro, SoORelatorioMantidoTemFigurasEValores) {
  struct Caso {
    const char* nome;
    std::vector<float> razoes;
    int interrompida;                 // -1: none
    std::vector<int> mantidas;        // the runs whose report was kept, in order
    std::string combinacaoMostrada;   // the run the report shows
    float sdrd;
  };
  const Caso casos[] = {
      {"the governing one after the last", {0.5f, 0.8f, 0.3f}, -1, {2, 1}, "combinacao 1", 0.8f},
      {"one combination: it and its run again", {0.4f}, -1, {0, 0}, "combinacao 0", 0.4f},
      {"a last one that stops", {0.5f, 0.8f, 0.3f}, 2, {2}, "combinacao 2", -1.0f},
  };
  vcl::testing::WriteBitmap(pasta / "imagens" / "formula_solda.bmp", 8, 6, std::vector<vcl::TColor>(8 * 6, vcl::clWhite));
  for (const Caso& caso : casos) {
    RegistroHostTeste r(3);
    for (std::size_t i = 0; i < caso.razoes.size(); ++i) r.Combinar({"NSd1=10", "VSd1=20"});
    auto f = NoRegistro(r);
    Pronto(*f, caso.razoes);
    std::vector<int> mantidas;
    f->calcular = [&caso, &mantidas](TfTeste& t) {
      const int i = t.Host()->combinacaoAtual;
      if (!t.Relatorio()->Descartado()) mantidas.push_back(i);
      t.Relatorio()->AdicionarLinha("combinacao " + std::to_string(i), 0, 0, false);
      if (i == caso.interrompida) return false;
      t.RelatorioVerificacao("formula_solda.bmp", caso.razoes.at(static_cast<std::size_t>(i)), "", true);
      return true;
    };
    f->bit_verificarClick(f->bit_verificar);
    EXPECT_EQ(mantidas, caso.mantidas) << caso.nome;
    EXPECT_FLOAT_EQ(r.registro.sdrd, caso.sdrd) << caso.nome;
    for (std::size_t i = 0; i < caso.razoes.size(); ++i) {
      const float esperada = static_cast<int>(i) == caso.interrompida ? -1.0f : caso.razoes[i];
      EXPECT_FLOAT_EQ(r.Combinacao(static_cast<int>(i)).sdrd, esperada) << caso.nome << " " << i;
    }
    const std::vector<std::string> relatorio = LinhasRelatorio(*f);
    const auto tem = [&relatorio](std::string_view texto) {
      return std::any_of(relatorio.begin(), relatorio.end(),
                         [texto](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    EXPECT_TRUE(tem(caso.combinacaoMostrada)) << caso.nome;
    EXPECT_EQ(std::count_if(relatorio.begin(), relatorio.end(),
                            [](const std::string& l) { return l.starts_with("combinacao"); }),
              1)
        << caso.nome;
    if (caso.interrompida < 0) {
      EXPECT_TRUE(tem("[picture formula_solda.bmp] = " + text::FormatFloat(caso.sdrd, "0.###"))) << caso.nome;
      EXPECT_FALSE(f->Relatorio()->Descartado()) << caso.nome << ": later writes are kept";
    }
  }
}

TEST_F(FrameworkHospedeiro, SemCombinacaoSoGuarda) {
  RegistroHostTeste r(3);
  auto f = NoRegistro(r);
  Pronto(*f, {});
  r.registro.sdrd = -1.0f;
  f->bit_verificarClick(f->bit_verificar);
  EXPECT_EQ(r.registro.estado, kRegistroGravado);
  EXPECT_FLOAT_EQ(r.registro.sdrd, -1.0f);
  EXPECT_EQ(r.registro.verificada, 0);
}

// "Sair" of the tool bar stores the record and closes; the application goes on.
TEST_F(FrameworkHospedeiro, SairDaBarraNaoEncerraOHospedeiro) {
  RegistroHostTeste r(3);
  auto f = NoRegistro(r);
  f->Entrada(1)->SetText("42");
  f->voltClick(f->volt);
  EXPECT_FALSE(servicos.TerminateCalled());
  EXPECT_TRUE(f->Fechado());
  const Linhas_ linhas = Linhas(r.valores);
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Edit1=42"), linhas.end());
  EXPECT_EQ(r.registro.estado, kRegistroGravado);
}

// The verification driver of either build on the same inputs: what runs before the calculation,
// the progress code the validation sees, the closing message and the result of a calculation
// that stops early.
TEST_F(FrameworkHospedeiro, DriverDeCadaConstrucao) {
  struct Caso {
    Construcao construcao;
    bool calculoCompleto;
    bool opcoesAntes;      // AtualizarOpcoes(0) is the first call of the run
    int codigoNaValidacao;
    bool mensagemFinal;    // "Verificação finalizada com sucesso!"
    int resultado;
  };
  const Caso casos[] = {
      {Construcao::Programa, true, false, 0, true, kVerificacaoConcluida},
      {Construcao::Programa, false, false, 0, false, kVerificacaoConcluida},
      {Construcao::BibliotecaHost, true, true, 9930, false, kVerificacaoConcluida},
      {Construcao::BibliotecaHost, false, true, 9930, false, kVerificacaoInterrompida},
  };
  for (const Caso& caso : casos) {
    test::ConstrucaoEmTeste construcao(caso.construcao);
    const std::string nome = std::string(caso.construcao == Construcao::Programa ? "program" : "host") +
                             (caso.calculoCompleto ? ", complete" : ", stopped");
    auto f = NovoFormulario();
    Pronto(*f, {});
    f->Zuz().view_rel = false;
    f->Zuz().view_res = false;
    f->Zuz().auto_teste = true;
    int codigoNaValidacao = -1;
    f->validar = [&codigoNaValidacao](TfTeste& t) {
      codigoNaValidacao = t.Valores().Inteiro(ValoresEntrada::kCodigoProgresso);
      return true;
    };
    f->calcular = [&caso](TfTeste&) { return caso.calculoCompleto; };
    f->chamadas.clear();
    servicos.ClearLog();
    EXPECT_EQ(f->Verificar(0), caso.resultado) << nome;
    ASSERT_FALSE(f->chamadas.empty()) << nome;
    EXPECT_EQ(f->chamadas.front() == "AtualizarOpcoes 0", caso.opcoesAntes) << nome;
    if (caso.codigoNaValidacao != 0) {
      EXPECT_EQ(codigoNaValidacao, caso.codigoNaValidacao) << nome;
    }
    const Linhas_ mensagens = servicos.LogTexts();
    EXPECT_EQ(std::find(mensagens.begin(), mensagens.end(), "Verificação finalizada com sucesso!") != mensagens.end(),
              caso.mensagemFinal)
        << nome;
    EXPECT_TRUE(servicos.ModalRuns().empty()) << nome;
  }
}

// Input editing of either build: the read-only warning spares the inputs the host supplies, an
// error of the completion goes up to the host's caller, and the table of design forces names
// the load combination whose forces are in the inputs.
TEST_F(FrameworkHospedeiro, EdicaoETitulosDeCadaConstrucao) {
  for (const bool noHost : {false, true}) {
    test::ConstrucaoEmTeste construcao(noHost ? Construcao::BibliotecaHost : Construcao::Programa);
    const char* nome = noHost ? "host" : "program";
    RegistroHostTeste r(3);
    r.Combinar({"NSd1=10"});
    r.Combinar({"NSd1=20"});
    auto f = noHost ? NoRegistro(r) : NovoFormulario();

    // Edit12 is supplied by the host for type 3, Edit2 is not.
    for (const char* entrada : {"Edit12", "Edit2"}) {
      auto* edit = f->Find<vcl::TEdit>(entrada);
      ASSERT_NE(edit, nullptr) << entrada;
      edit->SetReadOnly(true);
      f->lb_text->SetCaption("");
      vcl::Char tecla = u'5';
      f->Edit21KeyPress(edit, tecla);
      const bool avisou = f->lb_text->Caption() == "Use o botão abaixo desta caixa de texto para editar seu valor.";
      EXPECT_EQ(avisou, !(noHost && std::string(entrada) == "Edit12")) << nome << " " << entrada;
    }

    f->Zuz().auto_completar = true;
    f->completar = [](TfTeste&, int, int) { throw std::runtime_error("falha da forma"); };
    servicos.ClearLog();
    if (noHost) {
      EXPECT_THROW(f->TratarAlteracao(f->Entrada(1), kTeclaAlteracao), std::runtime_error) << nome;
      EXPECT_TRUE(servicos.LogTexts().empty()) << nome;
    } else {
      EXPECT_NO_THROW(f->TratarAlteracao(f->Entrada(1), kTeclaAlteracao)) << nome;
      EXPECT_EQ(servicos.LogTexts(), Linhas_{"Exception on 'tfpai' presskey"}) << nome;
    }

    if (noHost) f->Host()->combinacaoAtual = 1;
    EXPECT_EQ(f->TituloSolicitacoes(),
              noHost ? "Solicitações de cálculo: Combinação 2" : "Solicitações de cálculo")
        << nome;
  }
}

// Closing a modified form: the program asks whether to save, the host library's form (with or
// without its record) asks nothing and closes.
TEST_F(FrameworkHospedeiro, FecharSemPerguntaNaBiblioteca) {
  for (const bool noHost : {false, true}) {
    test::ConstrucaoEmTeste construcao(noHost ? Construcao::BibliotecaHost : Construcao::Programa);
    auto f = NovoFormulario();
    f->DefinirModificado(true);
    if (!noHost) servicos.QueueAnswer(vcl::mrNo, "Deseja salvar o seu trabalho?");
    f->Close();
    EXPECT_TRUE(f->Fechado()) << (noHost ? "host" : "program");
    servicos.ExpectAllConsumed();
  }
}

}  // namespace
}  // namespace pelvarn::testing
