// Every choice a person can make on a connection form, saved and opened again by another process:
// for each form, each check box, radio button and list a person can reach (enabled and shown),
// in each state it can take, and then each choice that state changes (offers, sets) in each of its states,
// is set as a person sets it, the project saved with "Salvar como", and
//   - a second process of this test program opens the saved projects as the menu opens them and
//     writes what each form shows: every control reads back as it was saved;
//   - bin/pelvarn-batch verifies each saved project: the same outcome and the same report as the
//     form's own "Verificar" before saving.
// The windows a form opens by a button to edit what its project keeps beside the inputs (the
// composite beam and its connector) are taken the same way: each choice made in the window and
// confirmed with its OK, the project saved, reopened by the second process, which opens the
// window again, and verified by the batch.
// The second process runs once per form with the list of its projects (PELVARN_REABERTURA_LISTA).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Input.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/TextDump.h"
#include "tests/support/AmbienteFormulario.h"
#include "tests/support/EstadoFormulario.h"
#include "tests/support/ProcessoLote.h"
#include "tests/support/TextoDeArquivo.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVariavelLista = "PELVARN_REABERTURA_LISTA";

// Choices the test found lost or verified otherwise after reopening, left out until mended, each
// with what goes wrong: the type, the fixture project the choice starts from (empty: the form's
// own values) and the control chosen.
struct Conhecido {
  int tipo;
  const char* origem;
  const char* controle;
  const char* razao;
};
const std::vector<Conhecido> kConhecidos = {
#include "Conhecidos.inc"
};

bool Conhecida(int tipo, const std::string& origem, const std::string& controle) {
  return std::any_of(kConhecidos.begin(), kConhecidos.end(), [&](const Conhecido& c) {
    return c.tipo == tipo && origem == c.origem && controle == c.controle;
  });
}

// Where the forms park a control they do not use: beyond the right edge of the window.
constexpr int kFora = 2000;

// A person can reach the control: it and every parent up to the form are shown, enabled and
// inside the window.
bool Alcancavel(const vcl::TControl& controle) {
  for (const vcl::TControl* c = &controle; c != nullptr; c = c->Parent()) {
    if (dynamic_cast<const vcl::TForm*>(c) != nullptr) return true;
    if (!c->Visible() || !c->Enabled() || c->Left() >= kFora) return false;
  }
  return true;
}

// A choice: a control of the form and one state of it.
struct Escolha {
  std::string controle;
  int estado;  // check box: 0/1; radio button: 1 (checked); list: the item
  std::string Nome() const { return controle + "=" + std::to_string(estado); }
};

vcl::TControl* Controle(vcl::TForm& f, const std::string& nome) {
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(f.Components(i));
    if (c != nullptr && c->Name() == nome) return c;
  }
  return nullptr;
}

// The states of every reachable choice control of the form, other than the one it shows now.
std::vector<Escolha> EscolhasAlcancaveis(vcl::TForm& f) {
  std::vector<Escolha> escolhas;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(f.Components(i));
    if (c == nullptr || c->Name().empty() || !Alcancavel(*c)) continue;
    if (auto* caixa = dynamic_cast<vcl::TCheckBox*>(c)) {
      escolhas.push_back({c->Name(), caixa->Checked() ? 0 : 1});
    } else if (auto* botao = dynamic_cast<vcl::TRadioButton*>(c)) {
      if (!botao->Checked()) escolhas.push_back({c->Name(), 1});
    } else if (auto* lista = dynamic_cast<vcl::TComboBox*>(c)) {
      for (int item = 0; item < lista->Items().Count(); ++item)
        if (item != lista->ItemIndex()) escolhas.push_back({c->Name(), item});
    } else if (auto* lista = dynamic_cast<vcl::TListBox*>(c)) {
      for (int item = 0; item < lista->Items().Count(); ++item)
        if (item != lista->ItemIndex()) escolhas.push_back({c->Name(), item});
    }
  }
  return escolhas;
}

// Sets the choice as a person does: a click on the box or the button, an item chosen from the list.
void Escolher(vcl::TForm& f, const Escolha& e) {
  vcl::TControl* c = Controle(f, e.controle);
  ASSERT_NE(c, nullptr) << e.controle;
  if (auto* caixa = dynamic_cast<vcl::TCheckBox*>(c)) {
    caixa->SetChecked(e.estado != 0);
  } else if (auto* botao = dynamic_cast<vcl::TRadioButton*>(c)) {
    botao->SetChecked(true);
  } else if (auto* lista = dynamic_cast<vcl::TComboBox*>(c)) {
    lista->UserSelect(e.estado);
  } else if (auto* lista = dynamic_cast<vcl::TListBox*>(c)) {
    lista->UserSelect(e.estado);
  }
}

// Shown: it and every parent up to the form are visible.
bool Mostrado(const vcl::TControl& controle) {
  for (const vcl::TControl* c = &controle; c != nullptr; c = c->Parent()) {
    if (dynamic_cast<const vcl::TForm*>(c) != nullptr) return true;
    if (!c->Visible()) return false;
  }
  return true;
}

// What the form shows of its inputs: every named input, check box, radio button and list shown.
std::vector<EstadoControle> EstadoDasEntradas(const vcl::TForm& f) {
  std::vector<EstadoControle> estado;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    const auto* c = dynamic_cast<const vcl::TControl*>(f.Components(i));
    if (c == nullptr || c->Name().empty() || !Mostrado(*c)) continue;
    if (dynamic_cast<const vcl::TCustomEdit*>(c) != nullptr || dynamic_cast<const vcl::TCheckBox*>(c) != nullptr ||
        dynamic_cast<const vcl::TRadioButton*>(c) != nullptr || dynamic_cast<const vcl::TComboBox*>(c) != nullptr ||
        dynamic_cast<const vcl::TListBox*>(c) != nullptr)
      estado.push_back({c->Name(), DescreverControle(*c)});
  }
  return estado;
}

// The first line where the batch's report differs from the form's ("line 12: ... | ..."); empty
// when they are the same.
// The report names a picture by the image that holds it ("[picture im_2]"); the forms that load a
// new picture into the hidden one of two images and then swap them name either for the same
// picture, so the name is left out.
std::string PrimeiraDiferenca(const std::string& lote, const std::string& formulario) {
  static const std::regex figura(R"(^\[picture im_[12]\]$)");
  std::istringstream a(lote), b(formulario);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool temA = static_cast<bool>(std::getline(a, la));
    const bool temB = static_cast<bool>(std::getline(b, lb));
    if (temA && temB && std::regex_match(la, figura) && std::regex_match(lb, figura)) continue;
    if (!temA && !temB) return "";
    if (temA != temB || la != lb)
      return "line " + std::to_string(n) + ": batch \"" + (temA ? la : "(end)") + "\", form \"" + (temB ? lb : "(end)") + "\"";
  }
}

std::string EstadoComoTexto(const std::vector<EstadoControle>& estado) {
  std::string texto;
  for (const EstadoControle& c : estado) texto += c.nome + "\t" + c.estado + "\n";
  return texto;
}

std::vector<EstadoControle> EstadoDeTexto(const std::string& texto) {
  std::vector<EstadoControle> estado;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string linha = texto.substr(inicio, fim - inicio);
    const std::size_t tab = linha.find('\t');
    estado.push_back({linha.substr(0, tab), tab == std::string::npos ? "" : linha.substr(tab + 1)});
    inicio = fim + 1;
  }
  return estado;
}

// Where the choices start (a fixture project, or none: the form's own values) and the choices.
struct Combinacao {
  fs::path origem;
  std::vector<Escolha> escolhas;
};

// More than any verification asks.
constexpr int kPerguntas = 16;

const fs::path kConexoes = fs::path(PELVARN_TEST_DATA_DIR) / "connections";

// The form's own values (no project) and every fixture project of the type.
std::vector<fs::path> PontosDePartida(int tipo) {
  std::vector<fs::path> pontos;
  const std::string marca = "ZuzNumber=" + std::to_string(tipo);
  for (const auto& entrada : fs::recursive_directory_iterator(kConexoes)) {
    if (entrada.path().extension() != ".kxn") continue;
    const std::string texto = LerArquivo(entrada.path());
    const std::size_t zuz = texto.find("ZuzNumber=");
    const std::size_t fim = zuz + marca.size();
    if (zuz != std::string::npos && texto.compare(zuz, marca.size(), marca) == 0 &&
        (fim == texto.size() || !std::isdigit(static_cast<unsigned char>(texto[fim]))))
      pontos.push_back(entrada.path());
  }
  std::sort(pontos.begin(), pontos.end());
  pontos.insert(pontos.begin(), fs::path());
  return pontos;
}

// One saved project: the choices that made it, the form's state as saved, its verification.
struct Caso {
  std::string nome;
  fs::path projeto;
  std::vector<EstadoControle> estado;
  int desfecho = lote::kSaidaInterrompida;  // the form's Verificar, judged as the batch judges it
  std::string relatorio;                    // the report's text when it was not stopped
};

// The windows a connection form opens by a button of its own to edit what the project keeps
// beside its inputs: the form's type, the button, the window (its class; it is shown modally) and
// its OK. The windows it holds (embeds) go with it.
struct JanelaDoFormulario {
  int tipo;
  const char* botao;
  const char* janela;
  const char* ok;
};
void PrintTo(const JanelaDoFormulario& j, std::ostream* saida) { *saida << "type " << j.tipo << ", " << j.janela; }

const JanelaDoFormulario kJanelas[] = {
    {9, "BitBtn9", "Tfkalvora", "bit_ok"},  // the composite beam, with its connector window
};

// The window and each window it owns, in creation order.
std::vector<vcl::TForm*> FormulariosDaJanela(vcl::TForm& janela) {
  std::vector<vcl::TForm*> formularios = {&janela};
  for (int i = 0; i < janela.ComponentCount(); ++i)
    if (auto* embutido = dynamic_cast<vcl::TForm*>(janela.Components(i))) formularios.push_back(embutido);
  return formularios;
}

// What the window and the windows it holds show of their inputs, each control named after its
// window ("Tfcon.rb2").
std::vector<EstadoControle> EstadoDaJanela(vcl::TForm& janela) {
  std::vector<EstadoControle> estado;
  for (vcl::TForm* formulario : FormulariosDaJanela(janela))
    for (EstadoControle c : EstadoDasEntradas(*formulario)) {
      c.nome = formulario->ClassName() + "." + c.nome;
      estado.push_back(std::move(c));
    }
  return estado;
}

// A choice in one of the window's forms.
struct EscolhaNaJanela {
  std::string formulario;  // its class
  Escolha escolha;
  std::string Nome() const { return formulario + "." + escolha.Nome(); }
};

// The states of every reachable choice of the window and of the windows it holds.
std::vector<EscolhaNaJanela> EscolhasDaJanela(vcl::TForm& janela) {
  std::vector<EscolhaNaJanela> escolhas;
  for (vcl::TForm* formulario : FormulariosDaJanela(janela))
    for (const Escolha& e : EscolhasAlcancaveis(*formulario)) escolhas.push_back({formulario->ClassName(), e});
  return escolhas;
}

void EscolherNaJanela(vcl::TForm& janela, const EscolhaNaJanela& e) {
  for (vcl::TForm* formulario : FormulariosDaJanela(janela))
    if (formulario->ClassName() == e.formulario) return Escolher(*formulario, e.escolha);
  ADD_FAILURE() << "no window " << e.formulario;
}

class BaseReabertura : public AmbienteFormulario {
 protected:
  // The form as the menu builds it; with no project, on the values it has before any was kept.
  FormularioLigacao AbrirFormulario(int tipo, const fs::path& projeto) {
    if (projeto.empty()) fs::remove_all(sys::WritableDir() / "Config");
    RegistroFormularios registro;
    RegistrarLigacoes(registro);
    const FabricaFormulario* fabrica = registro.Fabrica(tipo);
    if (fabrica == nullptr) return nullptr;
    menu.SetHint(projeto.string());
    FormularioLigacao f = (*fabrica)(&menu);
    menu.SetHint("");
    return f;
  }

  static std::string NomeDaOrigem(const fs::path& origem) {
    return origem.empty() ? "no project:" : fs::relative(origem, kConexoes).string() + ":";
  }

  // The form saved as the case's project with "Salvar como", what it shows kept, then verified.
  void SalvarEVerificar(Tfpai& f, Caso& caso) {
    servicos.QueueFile(caso.projeto.string());
    EXPECT_TRUE(f.SalvarComo()) << caso.nome;
    const std::vector<EstadoControle> estado = EstadoDasEntradas(f);
    caso.estado.insert(caso.estado.begin(), estado.begin(), estado.end());
    // Every question of the verification answered "Sim", as the batch answers it; a
    // verification that stops tells its reason, and the batch must stop too.
    for (int i = 0; i < kPerguntas; ++i) servicos.QueueAnswer(vcl::mrYes);
    // A condition not accepted still runs the driver to its end (Verificar gives 1) and writes
    // its stop into the report: the outcome is the summary's verdict, read by the batch's rule.
    if (Verificar(f) == 1) caso.desfecho = lote::DesfechoDaVerificacao(f);
    servicos.ExpectAllConsumed();
    if (caso.desfecho != lote::kSaidaInterrompida) caso.relatorio = richdoc::DumpText(f.Relatorio()->rv->Document());
    f.DefinirModificado(false);
  }

  // The second process (this test program, `filtro` its test) opens every case's project and
  // writes what it shows beside it; then each case's reopened state is compared with the saved
  // one, and bin/pelvarn-batch verifies each project as the form verified it.
  void ReabrirEComparar(const std::vector<Caso>& casos, const fs::path& projetos, const std::string& filtro) {
    const fs::path lista = projetos / "lista.txt";
    {
      std::ofstream saida(lista, std::ios::binary);
      for (const Caso& c : casos) saida << c.projeto.string() << "\n";
    }
    ::setenv(kVariavelLista, lista.c_str(), 1);
    const Processo segundo =
        ExecutarPrograma(fs::read_symlink("/proc/self/exe"), projetos / "segundo", {"--gtest_filter=" + filtro});
    ::unsetenv(kVariavelLista);
    ASSERT_EQ(segundo.codigo, 0) << segundo.saida << segundo.erros;

    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome + " (" + c.projeto.filename().string() + ")");
      const std::vector<EstadoControle> reaberto = EstadoDeTexto(LerArquivo(c.projeto.string() + ".estado"));
      EXPECT_EQ(DiferencasDeEstado(c.estado, reaberto), "");

      const fs::path pastaLote = projetos / ("lote-" + c.projeto.stem().string());
      const Processo lote = ExecutarPrograma(PELVARN_BATCH_EXE, pastaLote,
                                             {c.projeto.string(), "--report-text", (pastaLote / "relatorio.txt").string()});
      if (c.desfecho == lote::kSaidaInterrompida) {
        EXPECT_NE(lote.codigo, lote::kSaidaAprovada) << "the form stopped; the batch passed it";
        EXPECT_NE(lote.codigo, lote::kSaidaReprovada) << "the form stopped; the batch gave a verdict";
      } else {
        EXPECT_EQ(lote.codigo, c.desfecho) << "the batch's verdict is not the form's\n" << lote.saida << lote.erros;
        EXPECT_EQ(PrimeiraDiferenca(LerArquivo(pastaLote / "relatorio.txt"), c.relatorio), "") << lote.saida << lote.erros;
      }
    }
  }

  // The projects of the second process's list, one by one: the form opened on each and what
  // `estado` reads of it written beside it (<project>.estado).
  void SegundoProcesso(int tipo, const std::function<std::vector<EstadoControle>(Tfpai&)>& estado) {
    const char* lista = std::getenv(kVariavelLista);
    if (lista == nullptr) GTEST_SKIP() << "run by the reopening test as its second process";
    servicos.SetFailureHandler([](const std::string&) {});
    std::ifstream entrada(lista);
    std::string projeto;
    while (std::getline(entrada, projeto)) {
      FormularioLigacao f = AbrirFormulario(tipo, projeto);
      ASSERT_NE(f, nullptr) << tipo;
      std::ofstream(projeto + ".estado", std::ios::binary) << EstadoComoTexto(estado(*f));
      f->DefinirModificado(false);
    }
  }
};

class Reabertura : public BaseReabertura, public ::testing::WithParamInterface<int> {
 protected:
  // The form opened on the combination's project (or on none), its choices made, saved as
  // `projeto`, then verified.
  Caso Salvar(int tipo, const Combinacao& combinacao, const fs::path& projeto) {
    Caso caso;
    caso.projeto = projeto;
    caso.nome = "type " + std::to_string(tipo) + ", " + NomeDaOrigem(combinacao.origem);
    for (const Escolha& e : combinacao.escolhas) caso.nome += " " + e.Nome();
    FormularioLigacao f = AbrirFormulario(tipo, combinacao.origem);
    for (const Escolha& e : combinacao.escolhas) Escolher(*f, e);
    SalvarEVerificar(*f, caso);
    return caso;
  }
};

// The second process of a form: what the form shows.
TEST_P(Reabertura, SegundoProcesso) {
  BaseReabertura::SegundoProcesso(GetParam(), [](Tfpai& f) { return EstadoDasEntradas(f); });
}

TEST_P(Reabertura, CadaEscolhaVoltaComoFoiSalva) {
  const int tipo = GetParam();
  std::vector<std::string> perguntas;
  servicos.SetFailureHandler([&perguntas](const std::string& m) { perguntas.push_back(m); });
  const fs::path projetos = pasta.parent_path() / "projetos";
  fs::create_directories(projetos);

  // On the form as it opens, each choice and after it each choice it changed; on each fixture
  // project of the type, each choice.
  std::vector<Combinacao> combinacoes;
  for (const fs::path& origem : PontosDePartida(tipo)) {
    std::vector<Escolha> primeiras;
    {
      FormularioLigacao f = AbrirFormulario(tipo, origem);
      ASSERT_NE(f, nullptr);
      primeiras = EscolhasAlcancaveis(*f);
      f->DefinirModificado(false);
    }
    for (const Escolha& primeira : primeiras) {
      const std::string nomeOrigem = origem.empty() ? "" : origem.filename().string();
      if (Conhecida(tipo, nomeOrigem, primeira.controle)) continue;
      combinacoes.push_back({origem, {primeira}});
      if (!origem.empty()) continue;
      FormularioLigacao g = AbrirFormulario(tipo, origem);
      const std::vector<EstadoControle> antes = EstadoDasEntradas(*g);
      Escolher(*g, primeira);
      // The choices the first one changed: newly offered, taken away and given back, or set.
      std::set<std::string> mudadas;
      const std::vector<EstadoControle> depois = EstadoDasEntradas(*g);
      for (std::size_t i = 0; i < antes.size() && i < depois.size(); ++i)
        if (antes[i] != depois[i]) mudadas.insert(antes[i].nome);
      for (const Escolha& segunda : EscolhasAlcancaveis(*g))
        if (segunda.controle != primeira.controle && mudadas.count(segunda.controle) != 0 &&
            !Conhecida(tipo, nomeOrigem, segunda.controle))
          combinacoes.push_back({origem, {primeira, segunda}});
      g->DefinirModificado(false);
    }
  }
  ASSERT_FALSE(combinacoes.empty()) << "type " << tipo << " offers no choice";

  std::vector<Caso> casos;
  for (std::size_t i = 0; i < combinacoes.size(); ++i)
    casos.push_back(Salvar(tipo, combinacoes[i], projetos / ("p" + std::to_string(i) + ".kxn")));
  ReabrirEComparar(casos, projetos, "Formularios/Reabertura.SegundoProcesso/Tipo" + std::to_string(tipo));
}

std::vector<int> TiposDeLigacao() {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  return registro.Tipos();
}

INSTANTIATE_TEST_SUITE_P(Formularios, Reabertura, ::testing::ValuesIn(TiposDeLigacao()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Tipo" + std::to_string(info.param); });

// The value typed into an input a window refuses at its OK (every input of these windows must be
// above zero), and at most how many inputs of one window take it.
constexpr const char* kValorDigitado = "1";
constexpr int kEntradasRecusadas = 8;

// The connector lists of the program folder the connector window offers (the rolled-U catalogue
// and its dimensions made from the shape file, the user's cold-formed U and stud lists).
constexpr const char* kListasDaJanela[] = {"Perfil_0.txt", "Perfil_20.txt", "ULAM.lst", "perfil_28.txt"};

// A window's choices: on the form opened on each fixture project of its type, each choice of the
// window and of the windows it holds, and after it each choice it changed, made in the window and
// confirmed with its OK; the project saved, reopened by a second process, which opens the window
// again, and verified by the batch.
class ReaberturaJanela : public BaseReabertura, public ::testing::WithParamInterface<JanelaDoFormulario> {
 protected:
  ReaberturaJanela() {
    for (const char* nome : kListasDaJanela) {
      const fs::path lista = fs::path(PELVARN_PROGRAM_DIR) / "Listas" / nome;
      fs::create_directories(pasta / "Listas");
      if (fs::exists(lista)) fs::copy_file(lista, pasta / "Listas" / nome, fs::copy_options::overwrite_existing);
    }
  }

  // The window opened by its button; `script` acts on it inside its modal run, and a window the
  // script leaves open is closed with Cancel.
  void NaJanela(Tfpai& f, const std::function<void(vcl::TForm&)>& script) {
    const JanelaDoFormulario& j = GetParam();
    servicos.QueueModal(j.janela, [&script](vcl::TForm& janela) {
      script(janela);
      if (janela.ModalResult() == vcl::mrNone) janela.SetModalResult(vcl::mrCancel);
    });
    vcl::TControl* botao = Controle(f, j.botao);
    ASSERT_NE(botao, nullptr) << j.botao;
    botao->Click();
  }

  // The form opened on `origem`, the choices made in the window and confirmed with its OK, then
  // saved as `projeto` and verified. An input the window refuses at its OK (a choice that enables
  // an empty one, a project that left one at zero) takes the value a person types there,
  // kValorDigitado, and OK is clicked again; nothing when the window still refuses.
  std::optional<Caso> Salvar(const fs::path& origem, const std::vector<EscolhaNaJanela>& escolhas, const fs::path& projeto) {
    Caso caso;
    caso.projeto = projeto;
    caso.nome = "type " + std::to_string(GetParam().tipo) + " window " + GetParam().janela + ", " + NomeDaOrigem(origem);
    for (const EscolhaNaJanela& e : escolhas) caso.nome += " " + e.Nome();
    FormularioLigacao f = AbrirFormulario(GetParam().tipo, origem);
    bool aceita = false;
    NaJanela(*f, [&](vcl::TForm& janela) {
      for (const EscolhaNaJanela& e : escolhas) EscolherNaJanela(janela, e);
      vcl::TControl* ok = Controle(janela, GetParam().ok);
      ASSERT_NE(ok, nullptr);
      for (int tentativa = 0; tentativa < kEntradasRecusadas && !aceita; ++tentativa) {
        caso.estado = EstadoDaJanela(janela);
        ok->Click();
        aceita = janela.ModalResult() == vcl::mrOk;
        auto* recusada = dynamic_cast<vcl::TCustomEdit*>(janela.ActiveControl());
        if (aceita || recusada == nullptr) break;
        recusada->SetText("");
        vcl::TypeKeys(*recusada, kValorDigitado);
      }
    });
    if (!aceita) {
      f->DefinirModificado(false);
      return std::nullopt;
    }
    SalvarEVerificar(*f, caso);
    return caso;
  }
};

// The second process of a window: what the form shows, then what the window opened by its
// button shows.
TEST_P(ReaberturaJanela, SegundoProcesso) {
  SegundoProcesso(GetParam().tipo, [this](Tfpai& f) {
    std::vector<EstadoControle> estado = EstadoDasEntradas(f);
    NaJanela(f, [&estado](vcl::TForm& janela) {
      const std::vector<EstadoControle> daJanela = EstadoDaJanela(janela);
      estado.insert(estado.end(), daJanela.begin(), daJanela.end());
    });
    return estado;
  });
}

TEST_P(ReaberturaJanela, CadaEscolhaDaJanelaVoltaComoFoiSalva) {
  const JanelaDoFormulario& j = GetParam();
  std::vector<std::string> perguntas;
  servicos.SetFailureHandler([&perguntas](const std::string& m) { perguntas.push_back(m); });
  const fs::path projetos = pasta.parent_path() / "projetos";
  fs::create_directories(projetos);

  std::vector<std::pair<fs::path, std::vector<EscolhaNaJanela>>> combinacoes;
  for (const fs::path& origem : PontosDePartida(j.tipo)) {
    std::vector<EscolhaNaJanela> primeiras;
    {
      FormularioLigacao f = AbrirFormulario(j.tipo, origem);
      ASSERT_NE(f, nullptr);
      NaJanela(*f, [&primeiras](vcl::TForm& janela) { primeiras = EscolhasDaJanela(janela); });
      f->DefinirModificado(false);
    }
    for (const EscolhaNaJanela& primeira : primeiras) {
      combinacoes.push_back({origem, {primeira}});
      // The choices the first one changed: newly offered, taken away and given back, or set.
      FormularioLigacao g = AbrirFormulario(j.tipo, origem);
      NaJanela(*g, [&](vcl::TForm& janela) {
        const std::vector<EstadoControle> antes = EstadoDaJanela(janela);
        EscolherNaJanela(janela, primeira);
        const std::vector<EstadoControle> depois = EstadoDaJanela(janela);
        std::set<std::string> mudadas;
        for (std::size_t i = 0; i < antes.size() && i < depois.size(); ++i)
          if (antes[i] != depois[i]) mudadas.insert(antes[i].nome);
        for (const EscolhaNaJanela& segunda : EscolhasDaJanela(janela)) {
          const std::string nome = segunda.formulario + "." + segunda.escolha.controle;
          if (nome != primeira.formulario + "." + primeira.escolha.controle && mudadas.count(nome) != 0)
            combinacoes.push_back({origem, {primeira, segunda}});
        }
      });
      g->DefinirModificado(false);
    }
  }

  std::vector<Caso> casos;
  for (std::size_t i = 0; i < combinacoes.size(); ++i)
    if (std::optional<Caso> caso = Salvar(combinacoes[i].first, combinacoes[i].second,
                                          projetos / ("p" + std::to_string(i) + ".kxn")))
      casos.push_back(std::move(*caso));
  ASSERT_FALSE(casos.empty()) << "no choice of the window was accepted";
  ReabrirEComparar(casos, projetos,
                   "Janelas/ReaberturaJanela.SegundoProcesso/Tipo" + std::to_string(j.tipo));
}

INSTANTIATE_TEST_SUITE_P(Janelas, ReaberturaJanela, ::testing::ValuesIn(kJanelas),
                         [](const ::testing::TestParamInfo<JanelaDoFormulario>& info) {
                           return "Tipo" + std::to_string(info.param.tipo);
                         });

}  // namespace
}  // namespace pelvarn::teste
