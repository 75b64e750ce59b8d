#include "tools/pelvarn-batch/Lote.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/framework/ListaEntradas.h"
#include "app/framework/Tfpai.h"
#include "app/framework/Vuzarodmento.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "app/shell/Excecao.h"
#include "app/shell/TiposLigacao.h"
#include "app/shell/Ua.h"
#include "platform/ini/IniFile.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Observer.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/SerieDeTercas.h"
#include "vuzarod/engines/TercaVuzarod.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"
#include "vuzarod/parts/DPerfil.h"

namespace pelvarn::lote {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUso =
    "usage: pelvarn-batch PROJECT.kxn [--settings FILE.ini] [--answer yes|no|cancel]... [--rtf OUT.rtf] "
    "[--report-text OUT.txt] [--summary-text OUT.txt] [--dxf OUT.dxf]\n"
    "       pelvarn-batch --terca PARAMS.txt --dxf OUT.dxf\n"
    "       pelvarn-batch --ac PARAMS.txt [--det-config FILE] --dxf OUT.dxf\n"
    "       pelvarn-batch --help";

constexpr const char* kTituloAplicacao = "Pelvarn";

// The verification driver's verdicts in the summary, and its closing line of a calculation that
// did not reach its end.
constexpr std::string_view kVeredictoAprovado = "A ligação foi dimensionada com êxito!";
constexpr std::string_view kVeredictoReprovado =
    "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.";
// An input refused before the verification, named in a message box of its own.
constexpr std::string_view kEntradaRecusada = "an input was refused (named in the message above)";
constexpr std::string_view kCalculoInterrompido = "Verificação foi finalizada, pois alguma condição não foi aceita!";

void Erro(std::ostream& erros, const std::string& texto) {
  erros << "pelvarn-batch: " << texto << '\n';
  erros.flush();
}

// The shortage of memory that ended the run, on the error stream without asking for memory: what
// a run had taken is given back as the exception leaves it, but a shortage may last.
constexpr const char* kSemMemoria = "memória insuficiente";

// `onde` names the file the shortage left unwritten, when there is one.
void ErroSemMemoria(std::ostream& erros, const char* oQue, std::string_view onde = {}) {
  erros << "pelvarn-batch: ";
  if (!onde.empty()) erros << onde << ": ";
  erros << kSemMemoria << ": " << oQue << '\n';
  erros.flush();
}

// ----- The command line

// The options that take one file name, and where it goes.
struct OpcaoArquivo {
  std::string_view nome;
  std::optional<std::string> OpcoesLote::*campo;
};

constexpr OpcaoArquivo kOpcoesArquivo[] = {
    {"--settings", &OpcoesLote::configuracoes}, {"--rtf", &OpcoesLote::rtf},
    {"--report-text", &OpcoesLote::textoRelatorio}, {"--summary-text", &OpcoesLote::textoResumo},
    {"--dxf", &OpcoesLote::dxf}, {"--terca", &OpcoesLote::terca},
    {"--ac", &OpcoesLote::ac}, {"--det-config", &OpcoesLote::detConfig},
};

struct NomeResposta {
  std::string_view nome;
  Resposta resposta;
};

constexpr NomeResposta kRespostas[] = {
    {"yes", Resposta::Sim}, {"no", Resposta::Nao}, {"cancel", Resposta::Cancelar}};

// ----- Files

std::optional<std::string> ProblemaEntrada(const std::string& caminho) {
  std::error_code erro;
  const fs::file_status estado = fs::status(caminho, erro);
  if (!fs::exists(estado)) return "no such file";
  if (!fs::is_regular_file(estado)) return "not a file";
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) return "cannot be read";
  return std::nullopt;
}

std::optional<std::string> ProblemaSaida(const std::string& caminho) {
  const fs::path arquivo(caminho);
  std::error_code erro;
  if (fs::is_directory(arquivo, erro)) return "is a folder";
  fs::path pasta = arquivo.parent_path();
  if (pasta.empty()) pasta = ".";
  if (!fs::is_directory(pasta, erro)) return "its folder " + pasta.string() + " does not exist";
  if (::access(pasta.c_str(), W_OK) != 0) return "its folder " + pasta.string() + " cannot be written";
  if (fs::exists(arquivo, erro) && ::access(arquivo.c_str(), W_OK) != 0) return "cannot be written";
  return std::nullopt;
}

// "cannot be written: " and the system's reason.
std::string NaoGravado(int erro) { return "cannot be written: " + std::generic_category().message(erro); }

std::optional<std::string> EscreverArquivo(const std::string& caminho, const std::string& conteudo) {
  // A file that cannot be written whole leaves the old one as it was; a device or a FIFO is
  // written in place, never replaced.
  int erro = 0;
  if (!sys::WriteFileAtomically(caminho, conteudo, &erro)) return NaoGravado(erro);
  return std::nullopt;
}

std::optional<std::string> LerArquivo(const fs::path& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::ostringstream texto;
  texto << entrada.rdbuf();
  if (entrada.bad()) return std::nullopt;
  return texto.str();
}

// An output made complete in the run's private folder replaces the file asked for in one step. It
// is copied piece by piece (never held whole: a shortage of memory cannot cut it), every read and
// write checked and its size compared; the file asked for is untouched when any of it fails.
std::optional<std::string> EntregarArquivo(const fs::path& pronto, const std::string& caminho) {
  std::error_code existe;
  if (!fs::is_regular_file(pronto, existe)) return "was not made";
  int erro = 0;
  if (!sys::CopyFileAtomically(pronto, caminho, &erro)) return NaoGravado(erro);
  return std::nullopt;
}

// ----- Outputs that would land on the run's own files

// What a name stands for: the device and inode of the file it reaches, or, for a file not yet
// made, the absolute path it would be made at (links and "." or ".." resolved as far as they go).
struct IdentidadeArquivo {
  bool existe = false;
  dev_t dispositivo = 0;
  ino_t inode = 0;
  bool dispositivoDeCaracteres = false;
  fs::path caminho;

  bool operator==(const IdentidadeArquivo& outra) const {
    if (existe != outra.existe) return false;
    return existe ? dispositivo == outra.dispositivo && inode == outra.inode : caminho == outra.caminho;
  }
};

IdentidadeArquivo IdentidadeDe(const std::string& nome) {
  IdentidadeArquivo identidade;
  struct stat estado {};
  if (::stat(nome.c_str(), &estado) == 0) {
    identidade.existe = true;
    identidade.dispositivo = estado.st_dev;
    identidade.inode = estado.st_ino;
    identidade.dispositivoDeCaracteres = S_ISCHR(estado.st_mode);
    return identidade;
  }
  std::error_code erro;
  const fs::path absoluto = fs::absolute(sys::WriteTarget(nome), erro);
  identidade.caminho = fs::weakly_canonical(absoluto, erro);
  if (erro) identidade.caminho = absoluto.lexically_normal();
  return identidade;
}

struct ArquivoDoLote {
  std::string papel;  // what the file is to the run, for the message
  std::string nome;
  IdentidadeArquivo identidade;
};

ArquivoDoLote Arquivo(std::string papel, const std::string& nome) { return {std::move(papel), nome, IdentidadeDe(nome)}; }

// The first output that is the same file as an input of the run or as an output named before it:
// writing it would destroy that file (or one output would replace the other). A character device
// (/dev/null, a terminal) holds nothing to lose, and may take several outputs.
std::optional<std::string> SaidaSobreArquivoDoLote(const std::vector<ArquivoDoLote>& entradas,
                                                   const std::vector<ArquivoDoLote>& saidas) {
  for (std::size_t i = 0; i < saidas.size(); ++i) {
    const ArquivoDoLote& saida = saidas[i];
    for (const ArquivoDoLote& entrada : entradas) {
      if (saida.identidade == entrada.identidade)
        return saida.nome + ": the output of " + saida.papel + " is " + entrada.papel + " " + entrada.nome;
    }
    if (saida.identidade.dispositivoDeCaracteres) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (saida.identidade == saidas[j].identidade)
        return saida.nome + ": the output of " + saida.papel + " is also the output of " + saidas[j].papel;
    }
  }
  return std::nullopt;
}

std::vector<ArquivoDoLote> EntradasDoLote(const OpcoesLote& opcoes) {
  std::vector<ArquivoDoLote> entradas;
  if (!opcoes.projeto.empty()) entradas.push_back(Arquivo("the project file", opcoes.projeto));
  if (opcoes.configuracoes) entradas.push_back(Arquivo("the settings file", *opcoes.configuracoes));
  if (opcoes.terca) entradas.push_back(Arquivo("the parameter file", *opcoes.terca));
  return entradas;
}

// The outputs of a verification, in the order of the options' table.
std::vector<ArquivoDoLote> SaidasDaVerificacao(const OpcoesLote& opcoes) {
  std::vector<ArquivoDoLote> saidas;
  const std::pair<const char*, const std::optional<std::string>*> pedidas[] = {
      {"--rtf", &opcoes.rtf}, {"--report-text", &opcoes.textoRelatorio},
      {"--summary-text", &opcoes.textoResumo}, {"--dxf", &opcoes.dxf}};
  for (const auto& [opcao, caminho] : pedidas) {
    if (*caminho) saidas.push_back(Arquivo(opcao, **caminho));
  }
  return saidas;
}

// The last line of a text dump (the summary's verdict when the calculation reached its end).
std::string UltimaLinha(const std::string& texto) {
  std::string_view t = texto;
  if (t.ends_with('\n')) t.remove_suffix(1);
  const std::size_t quebra = t.rfind('\n');
  return std::string(quebra == std::string_view::npos ? t : t.substr(quebra + 1));
}

// ----- The run

// An environment variable set for a scope, and put back as it was.
class VariavelDeAmbiente {
 public:
  VariavelDeAmbiente(const char* nome, const std::string& valor) : nome_(nome) {
    if (const char* antes = std::getenv(nome)) anterior_ = antes;
    ::setenv(nome, valor.c_str(), 1);
  }
  ~VariavelDeAmbiente() {
    if (anterior_) ::setenv(nome_, anterior_->c_str(), 1);
    else ::unsetenv(nome_);
  }
  VariavelDeAmbiente(const VariavelDeAmbiente&) = delete;
  VariavelDeAmbiente& operator=(const VariavelDeAmbiente&) = delete;

 private:
  const char* nome_;
  std::optional<std::string> anterior_;
};

// The process as the program would have it, in a private program folder: the services, the
// program folder, where forms and pictures are found, the application's title. Everything goes
// back when it ends; the folder is removed.
class Ambiente {
 public:
  Ambiente(ServicosLote& servicos, sys::PrivateTempDir pasta, const RecursosPrograma& recursos)
      : pasta_(std::move(pasta)), servicosAnteriores_(&vcl::Services()), tituloAnterior_(vcl::Application().Title()) {
    vcl::SetServices(&servicos);
    sys::SetProgramDirOverride(pasta_.path());
    vcl::SetFormResourceFolders(recursos.pastasFormularios);
    vcl::SetPictureFolder(recursos.pastaFiguras);
    vcl::Application().SetTitle(kTituloAplicacao);
    vcl::Application().ResetTerminated();
  }
  ~Ambiente() {
    vcl::Application().SetTitle(tituloAnterior_);
    vcl::SetPictureFolder({});
    vcl::SetFormResourceFolders({});
    sys::SetProgramDirOverride({});
    vcl::SetServices(servicosAnteriores_);
  }
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;

  const fs::path& Pasta() const { return pasta_.path(); }

 private:
  sys::PrivateTempDir pasta_;
  vcl::TServices* servicosAnteriores_;
  std::string tituloAnterior_;
};

// The private program folder: the report style file, and the settings file when one is given.
std::optional<std::string> PrepararPasta(const fs::path& pasta, const RecursosPrograma& recursos,
                                         const std::optional<std::string>& configuracoes) {
  std::error_code erro;
  if (fs::is_regular_file(recursos.arquivoEstilos, erro)) {
    fs::create_directories(pasta / "Fonts", erro);
    if (!erro) fs::copy_file(recursos.arquivoEstilos, pasta / "Fonts" / "Pelvarn.fnt", erro);
    if (erro) return "the report style file cannot be copied: " + erro.message();
  }
  if (configuracoes) {
    fs::copy_file(*configuracoes, pasta / (sys::ProgramName() + ".ini"), erro);
    if (erro) return "the settings file " + *configuracoes + " cannot be copied: " + erro.message();
  }
  return std::nullopt;
}

// The warnings that the form writes in red into its status line (they never go through a message
// box): each one that appears is a line of the services.
class ObservadorStatus : public vcl::TFormObserver {
 public:
  ObservadorStatus(Tfpai& formulario, ServicosLote& servicos)
      : formulario_(formulario), servicos_(servicos), vermelho_(Vermelho()) {
    formulario_.AddObserver(this);
  }
  ~ObservadorStatus() override {
    if (!esquecido_) formulario_.RemoveObserver(this);
  }
  ObservadorStatus(const ObservadorStatus&) = delete;
  ObservadorStatus& operator=(const ObservadorStatus&) = delete;

  void PropertyChanged(vcl::TComponent& componente, vcl::TProperty propriedade) override {
    if (formulario_.lb_text == nullptr || &componente != formulario_.lb_text) return;
    if (propriedade != vcl::TProperty::Text && propriedade != vcl::TProperty::Font) return;
    // A warning turns the line red and then keeps it red (the blink timer never runs here): a new
    // text while it is red is the next warning.
    const bool vermelho = Vermelho();
    if (vermelho && (!vermelho_ || propriedade == vcl::TProperty::Text))
      servicos_.AvisoStatus(formulario_.lb_text->Caption());
    vermelho_ = vermelho;
  }
  void FormDestroying(vcl::TForm& /*form*/) override { esquecido_ = true; }

 private:
  bool Vermelho() const { return formulario_.lb_text != nullptr && formulario_.lb_text->Font().Color() == vcl::clRed; }

  Tfpai& formulario_;
  ServicosLote& servicos_;
  bool vermelho_;
  bool esquecido_ = false;
};

// The connection drawing in the library's place while it lives: the form's request draws the
// project with the connection engine into a file of the run's private folder (Provisorio), with
// the connection mode's default settings (the user configuration folder is the run's private
// folder while it draws); the file asked for is replaced by it once the run is over.
class Detalhamento {
 public:
  Detalhamento(std::string arquivo, const fs::path& pastaPrivada, fs::path pastaDaBiblioteca)
      : arquivo_(std::move(arquivo)),
        pastaPrivada_(pastaPrivada),
        provisorio_(pastaPrivada / "desenho.dxf"),
        pastaDaBiblioteca_(std::move(pastaDaBiblioteca)) {
    DefineDetalhamentoSubstituto(
        [this](const std::string&, vcl::TComponent& formulario, ValoresEntrada& valores) { Desenha(formulario, valores); });
  }
  ~Detalhamento() { DefineDetalhamentoSubstituto({}); }
  Detalhamento(const Detalhamento&) = delete;
  Detalhamento& operator=(const Detalhamento&) = delete;

  // True when the drawing was written; otherwise tells why on the error stream.
  bool Concluido(std::ostream& erros) const {
    for (const std::string& nota : omissoes_) Erro(erros, arquivo_ + ": " + nota);
    if (escrito_) return true;
    if (!pedido_) Erro(erros, arquivo_ + ": no drawing was asked for (the question was not answered yes)");
    else if (!falha_.empty()) Erro(erros, arquivo_ + ": the drawing failed: " + falha_);
    else Erro(erros, arquivo_ + ": the drawing was not written");
    return false;
  }

  const fs::path& Provisorio() const { return provisorio_; }

 private:
  void Desenha(vcl::TComponent& formulario, const ValoresEntrada& valores) {
    pedido_ = true;
    VariavelDeAmbiente configuracao("XDG_CONFIG_HOME", pastaPrivada_.string());
    DefineModoVuzarodmento(kModoKXN);
    try {
      std::unique_ptr<CZuzVuzarodmento> motor = CriaMotorDeLigacao(&formulario, &valores, false, pastaDaBiblioteca_);
      motor->Nome = provisorio_.string();
      motor->Vuzarodr();
      escrito_ = motor->Salvo;
      omissoes_ = motor->Desenho->omissionNotes;
    } catch (const std::bad_alloc&) {
      throw;  // ends the run: ExecutarLote names it
    } catch (const std::exception& erro) {
      falha_ = erro.what();
    }
  }

  std::string arquivo_;
  fs::path pastaPrivada_, provisorio_, pastaDaBiblioteca_;
  bool pedido_ = false, escrito_ = false;
  std::string falha_;
  std::vector<std::string> omissoes_;  // what the drawing left out (a hole off its plate)
};

struct Veredicto {
  int codigo;
  std::string texto;
};

// The driver's modes: "Verificar", and "Visualizar", which draws once the verification is done.
constexpr int kModoVerificar = 0;
constexpr int kModoVisualizar = 1;

// "Verificar" (or "Visualizar") as its button runs it: the sign rules of the inputs, then the driver.
// An input refused by its rule is named as the window's status line names it (its caption or
// hint), and that warning reaches the error stream as the status line's.
Veredicto Verificar(Tfpai& formulario, int modo) {
  if (!formulario.EntradasProntas()) {
    const vcl::TLabel* status = formulario.lb_text;
    if (status != nullptr && status->Font().Color() == vcl::clRed && !status->Caption().empty())
      return {kSaidaInterrompida, status->Caption()};
    // A read-only input or a text that is no number was named in a message box instead.
    return {kSaidaInterrompida, std::string(kEntradaRecusada)};
  }
  const int resultado = formulario.Verificar(modo);
  if (resultado > 0) formulario.DefinirModificado(true);
  switch (resultado) {
    case kVerificacaoConcluida: break;
    case kVerificacaoSemAngulo: return {kSaidaInterrompida, "an angle input is missing"};
    case kVerificacaoFalha: return {kSaidaInterrompida, "calculation fault"};
    case kVerificacaoRecusada: return {kSaidaInterrompida, "inputs refused by the form's validation"};
    default: return {kSaidaInterrompida, "verification ended with code " + std::to_string(resultado)};
  }
  const int desfecho = DesfechoDaVerificacao(formulario);
  if (desfecho == kSaidaInterrompida) return {desfecho, std::string(kCalculoInterrompido)};
  return {desfecho, UltimaLinha(richdoc::DumpText(formulario.Resumo()->rv->Document()))};
}

// Writes what was asked; false after reporting the first output that could not be written.
// Each output is made whole in memory first and then replaces its file in one step: a shortage of
// memory while one is made leaves its file, and those after it, as they were.
bool EscreverSaidas(Tfpai& formulario, const OpcoesLote& opcoes, std::ostream& erros) {
  const auto semMemoria = [&erros](const std::string& caminho) {
    ErroSemMemoria(erros, "not written (it and the outputs after it are as they were)", caminho);
  };
  if (opcoes.rtf) {
    // The report window's rule of never replacing a file (it takes the next free numbered name)
    // is the window's: the report goes straight into a temporary file beside the file asked for,
    // which then replaces it.
    try {
      if (int falha = 0; !formulario.Relatorio()->GravarRelatorio(*opcoes.rtf, &falha)) {
        Erro(erros, *opcoes.rtf + ": the report could not be saved: " + NaoGravado(falha));
        return false;
      }
    } catch (const std::bad_alloc&) {
      semMemoria(*opcoes.rtf);
      return false;
    }
  }
  const std::pair<const std::optional<std::string>*, const qtdoc::TRichView*> textos[] = {
      {&opcoes.textoRelatorio, formulario.Relatorio()->rv}, {&opcoes.textoResumo, formulario.Resumo()->rv}};
  for (const auto& [caminho, documento] : textos) {
    if (!*caminho) continue;
    try {
      if (const auto problema = EscreverArquivo(**caminho, richdoc::DumpText(documento->Document()))) {
        Erro(erros, **caminho + ": " + *problema);
        return false;
      }
    } catch (const std::bad_alloc&) {
      semMemoria(**caminho);
      return false;
    }
  }
  return true;
}

int Executar(const OpcoesLote& opcoes, const RegistroFormularios& registro, const RecursosPrograma& recursos,
             std::ostream& saida, std::ostream& erros) {
  if (const auto problema = ProblemaEntrada(opcoes.projeto)) {
    Erro(erros, opcoes.projeto + ": " + *problema);
    return kSaidaErro;
  }
  if (opcoes.configuracoes) {
    if (const auto problema = ProblemaEntrada(*opcoes.configuracoes)) {
      Erro(erros, *opcoes.configuracoes + ": " + *problema);
      return kSaidaErro;
    }
  }
  const std::vector<ArquivoDoLote> saidas = SaidasDaVerificacao(opcoes);
  for (const ArquivoDoLote& saidaPedida : saidas) {
    if (const auto problema = ProblemaSaida(saidaPedida.nome)) {
      Erro(erros, saidaPedida.nome + ": " + *problema);
      return kSaidaErro;
    }
  }
  if (const auto problema = SaidaSobreArquivoDoLote(EntradasDoLote(opcoes), saidas)) {
    Erro(erros, *problema);
    return kSaidaErro;
  }

  ServicosLote servicos(erros, opcoes.respostas);

  // The main menu's choice of the form: the project's connection type.
  const int tipo = ini::TIniFile(opcoes.projeto).ReadInteger("IDENT", "ZuzNumber", -1);
  if (tipo <= 0) {
    servicos.ShowMessage(vcl::TMessageKind::Plain, kTituloAplicacao, kMensagemArquivoInvalido + opcoes.projeto);
    Erro(erros, opcoes.projeto + ": not a KXN project file ([IDENT] ZuzNumber is missing or not above 0)");
    return kSaidaErro;
  }
  const FabricaFormulario* fabrica = registro.Fabrica(tipo);
  if (fabrica == nullptr) {
    if (!TemFormulario(tipo))
      servicos.ShowMessage(vcl::TMessageKind::Plain, kTituloAplicacao, kMensagemArquivoOutraVersao + opcoes.projeto);
    Erro(erros, opcoes.projeto + ": connection type " + std::to_string(tipo) + " has no form in this program");
    return kSaidaErro;
  }

  std::string motivo;
  std::optional<sys::PrivateTempDir> pasta = sys::PrivateTempDir::Create("pelvarn-batch", &motivo);
  if (!pasta) {
    Erro(erros, "no private program folder can be made: " + motivo);
    return kSaidaErro;
  }
  Ambiente ambiente(servicos, std::move(*pasta), recursos);
  if (const auto problema = PrepararPasta(ambiente.Pasta(), recursos, opcoes.configuracoes)) {
    Erro(erros, *problema);
    return kSaidaErro;
  }

  // The form is built as the main menu builds it: the project in the owner's Hint, which the
  // form's construction opens.
  vcl::TForm dono(nullptr);
  dono.SetHint(opcoes.projeto);
  FormularioLigacao formulario;
  try {
    formulario = (*fabrica)(&dono);
  } catch (const std::bad_alloc&) {
    throw;  // ExecutarLote names it
  } catch (const std::exception& erro) {
    MostrarExcecao(erro);
    Erro(erros, opcoes.projeto + ": the form of connection type " + std::to_string(tipo) + " could not be built");
    return kSaidaErro;
  }
  dono.SetHint("");
  servicos.ProcessMessages();
  if (!formulario || formulario->ArquivoAtual().empty() || !formulario->ArquivoPendente().empty()) {
    Erro(erros, opcoes.projeto + ": the form of connection type " + std::to_string(tipo) + " did not open the project");
    return kSaidaErro;
  }

  Veredicto veredicto{kSaidaInterrompida, {}};
  std::optional<Detalhamento> detalhamento;
  if (opcoes.dxf) detalhamento.emplace(*opcoes.dxf, ambiente.Pasta(), recursos.pastaPrograma);
  {
    ObservadorStatus status(*formulario, servicos);
    try {
      veredicto = Verificar(*formulario, opcoes.dxf ? kModoVisualizar : kModoVerificar);
    } catch (const std::bad_alloc&) {
      throw;  // no verdict and no outputs: ExecutarLote names it
    } catch (const std::exception& erro) {
      // What the application's exception box would have shown; the verification is over.
      MostrarExcecao(erro);
      veredicto = {kSaidaInterrompida, std::string("error: ") + erro.what()};
    }
    servicos.ProcessMessages();
  }

  // A verification that stopped has no report: the files of an earlier run stay as they were.
  if (veredicto.codigo == kSaidaInterrompida) {
    if (!saidas.empty()) Erro(erros, "the verification stopped: no output written");
  } else {
    if (!EscreverSaidas(*formulario, opcoes, erros)) return kSaidaErro;
    if (detalhamento) {
      if (!detalhamento->Concluido(erros)) return kSaidaErro;
      if (const auto problema = EntregarArquivo(detalhamento->Provisorio(), *opcoes.dxf)) {
        Erro(erros, *opcoes.dxf + ": " + *problema);
        return kSaidaErro;
      }
    }
  }

  static constexpr const char* kPalavras[] = {"passed", "failed", "stopped"};
  saida << kPalavras[veredicto.codigo] << '\t' << EscaparLinha(veredicto.texto) << '\n';
  saida.flush();
  return veredicto.codigo;
}

// The purlin series of the parameter lines, each drawing into OUT-<n>.dxf.
int ExecutarTercas(const OpcoesLote& opcoes, const RecursosPrograma& recursos, std::ostream& saida,
                   std::ostream& erros) {
  if (const auto problema = ProblemaEntrada(*opcoes.terca)) {
    Erro(erros, *opcoes.terca + ": " + *problema);
    return kSaidaErro;
  }
  if (const auto problema = ProblemaSaida(*opcoes.dxf)) {
    Erro(erros, *opcoes.dxf + ": " + *problema);
    return kSaidaErro;
  }
  vcl::TStrings parametros;
  parametros.SetText(LerArquivo(*opcoes.terca).value_or(""));

  ServicosLote servicos(erros, opcoes.respostas);
  std::string motivo;
  std::optional<sys::PrivateTempDir> pasta = sys::PrivateTempDir::Create("pelvarn-batch", &motivo);
  if (!pasta) {
    Erro(erros, "no private folder can be made: " + motivo);
    return kSaidaErro;
  }
  Ambiente ambiente(servicos, std::move(*pasta), recursos);
  VariavelDeAmbiente configuracao("XDG_CONFIG_HOME", ambiente.Pasta().string());
  DefinePastaDoModulo(recursos.pastaPrograma);
  DefineModoVuzarodmento(kModoTerca);
  struct ModoDeLigacoes {
    ~ModoDeLigacoes() { DefineModoVuzarodmento(kModoKXN); }
  } volta;

  const fs::path alvo(*opcoes.dxf);
  const auto nomeDoDesenho = [&](std::size_t n) {
    return (alvo.parent_path() / (alvo.stem().string() + "-" + std::to_string(n) + alvo.extension().string())).string();
  };
  int escritos = 0;
  try {
    const int numeracao = CCvDXF().config.numerarBarras;
    const SerieDeTercas serie = PlanejaSerieDeTercas(parametros, numeracao);
    std::vector<ArquivoDoLote> saidas;
    for (std::size_t n = 1; n <= serie.desenhos.size(); ++n) saidas.push_back(Arquivo("--dxf", nomeDoDesenho(n)));
    if (const auto problema = SaidaSobreArquivoDoLote(EntradasDoLote(opcoes), saidas)) {
      Erro(erros, *problema);
      return kSaidaErro;
    }
    // Each drawing is made whole in the private folder and then replaces its file: a drawing
    // that fails leaves the file of an earlier run as it was.
    const fs::path provisorio = ambiente.Pasta() / "desenho.dxf";
    const BibliotecaDePerfisAberta perfis;
    LinhasDaSerie linhas;
    for (const DesenhoDaSerie& d : serie.desenhos) {
      CTercaVuzarod motor;
      linhas.Empresta(d, motor.Parametros);
      motor.ValoresAgua1 = d.valoresAgua1;
      motor.Indice = d.indice;
      motor.Nome = provisorio.string();
      std::error_code erro;
      fs::remove(provisorio, erro);
      motor.Vuzarodr();
      linhas.Devolve(motor.Parametros);
      const std::string nome = nomeDoDesenho(static_cast<std::size_t>(escritos) + 1);
      if (const auto problema = EntregarArquivo(provisorio, nome)) {
        Erro(erros, nome + ": the drawing \"" + d.titulo + "\" was not written: " + *problema);
        return kSaidaErro;
      }
      ++escritos;
    }
  } catch (const std::bad_alloc&) {
    ErroSemMemoria(erros, "the drawing was not made; the files of an earlier run are as they were");
    return kSaidaErro;
  } catch (const std::exception& erro) {
    Erro(erros, *opcoes.terca + ": the drawing failed: " + erro.what());
    return kSaidaErro;
  }
  if (escritos == 0) {
    Erro(erros, *opcoes.terca + ": the parameter lines make no drawing");
    return kSaidaErro;
  }
  saida << "drawn\t" << escritos << '\n';
  saida.flush();
  return kSaidaAprovada;
}

// The composite beam of the parameter lines, drawn whole in a private folder and then put in
// OUT.dxf itself: a drawing that fails leaves the file of an earlier run as it was.
int ExecutarVigaMista(const OpcoesLote& opcoes, const RecursosPrograma& recursos, std::ostream& saida,
                      std::ostream& erros) {
  for (const std::optional<std::string>* entrada : {&opcoes.ac, &opcoes.detConfig}) {
    if (!*entrada) continue;
    if (const auto problema = ProblemaEntrada(**entrada)) {
      Erro(erros, **entrada + ": " + *problema);
      return kSaidaErro;
    }
  }
  if (const auto problema = ProblemaSaida(*opcoes.dxf)) {
    Erro(erros, *opcoes.dxf + ": " + *problema);
    return kSaidaErro;
  }
  ServicosLote servicos(erros, opcoes.respostas);
  DefinePastaDoModulo(recursos.pastaPrograma);
  DefineModoVuzarodmento(kModoAC);
  struct ModoDeLigacoes {
    ~ModoDeLigacoes() { DefineModoVuzarodmento(kModoKXN); }
  } volta;
  CAcVuzarodmento motor;
  if (opcoes.detConfig) motor.ArquivoDeConfiguracao = *opcoes.detConfig;
  // The settings file beside the tool is an input of the run as much as one given by name.
  const std::vector<ArquivoDoLote> entradas = {Arquivo("the parameter file", *opcoes.ac),
                                               Arquivo("the settings file", motor.CaminhoDaConfiguracao().string())};
  if (const auto problema = SaidaSobreArquivoDoLote(entradas, {Arquivo("--dxf", *opcoes.dxf)})) {
    Erro(erros, *problema);
    return kSaidaErro;
  }
  std::string motivo;
  const std::optional<sys::PrivateTempDir> pasta = sys::PrivateTempDir::Create("pelvarn-batch", &motivo);
  if (!pasta) {
    Erro(erros, "no private folder can be made: " + motivo);
    return kSaidaErro;
  }
  motor.Parametros.SetText(LerArquivo(*opcoes.ac).value_or(""));
  const fs::path provisorio = pasta->path() / "desenho.dxf";
  motor.Nome = provisorio.string();
  try {
    motor.Vuzarodr();
  } catch (const std::bad_alloc&) {
    ErroSemMemoria(erros, "the drawing was not made; the file of an earlier run is as it was");
    return kSaidaErro;
  } catch (const std::exception& falha) {
    Erro(erros, *opcoes.ac + ": the drawing failed: " + falha.what());
    return kSaidaErro;
  }
  if (const auto problema = EntregarArquivo(provisorio, *opcoes.dxf)) {
    Erro(erros, *opcoes.dxf + ": the drawing was not written: " + *problema);
    return kSaidaErro;
  }
  saida << "drawn\t1\n";
  saida.flush();
  return kSaidaAprovada;
}

}  // namespace

std::optional<OpcoesLote> LerLinhaDeComando(std::span<const std::string> argumentos, std::string& erro) {
  OpcoesLote opcoes;
  bool temProjeto = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& argumento = argumentos[i];
    if (argumento.size() < 2 || argumento.front() != '-') {
      if (temProjeto) {
        erro = "more than one project file: " + opcoes.projeto + ", " + argumento;
        return std::nullopt;
      }
      if (argumento.empty()) {
        erro = "the project file name is empty";
        return std::nullopt;
      }
      opcoes.projeto = argumento;
      temProjeto = true;
      continue;
    }
    if (argumento == "--help" || argumento == "-h") {
      opcoes.ajuda = true;
      return opcoes;
    }
    if (i + 1 >= argumentos.size() || argumentos[i + 1].empty()) {
      const bool conhecida = argumento == "--answer" ||
                             std::any_of(std::begin(kOpcoesArquivo), std::end(kOpcoesArquivo),
                                         [&](const OpcaoArquivo& o) { return o.nome == argumento; });
      erro = conhecida ? argumento + " needs a value" : "unknown option " + argumento;
      return std::nullopt;
    }
    const std::string& valor = argumentos[++i];
    if (argumento == "--answer") {
      const auto* r = std::find_if(std::begin(kRespostas), std::end(kRespostas),
                                   [&](const NomeResposta& n) { return n.nome == valor; });
      if (r == std::end(kRespostas)) {
        erro = "--answer takes yes, no or cancel, not " + valor;
        return std::nullopt;
      }
      opcoes.respostas.push_back(r->resposta);
      continue;
    }
    const auto* opcao = std::find_if(std::begin(kOpcoesArquivo), std::end(kOpcoesArquivo),
                                     [&](const OpcaoArquivo& o) { return o.nome == argumento; });
    if (opcao == std::end(kOpcoesArquivo)) {
      erro = "unknown option " + argumento;
      return std::nullopt;
    }
    std::optional<std::string>& campo = opcoes.*(opcao->campo);
    if (campo) {
      erro = argumento + " given twice";
      return std::nullopt;
    }
    campo = valor;
  }
  if (opcoes.detConfig && !opcoes.ac) {
    erro = "--det-config goes with --ac";
    return std::nullopt;
  }
  if (opcoes.ac) {
    if (temProjeto || opcoes.terca) {
      erro = "--ac takes no project file and no --terca";
      return std::nullopt;
    }
    if (!opcoes.dxf) {
      erro = "--ac needs --dxf OUT.dxf";
      return std::nullopt;
    }
    return opcoes;
  }
  if (opcoes.terca) {
    if (temProjeto) {
      erro = "--terca takes no project file: " + opcoes.projeto;
      return std::nullopt;
    }
    if (!opcoes.dxf) {
      erro = "--terca needs --dxf OUT.dxf";
      return std::nullopt;
    }
    return opcoes;
  }
  if (!temProjeto) {
    erro = "no project file given";
    return std::nullopt;
  }
  // The report window saves under the extension .rtf whatever name it is given.
  if (opcoes.rtf && fs::path(*opcoes.rtf).extension() != ".rtf") {
    erro = "--rtf needs a file name ending in .rtf, not " + *opcoes.rtf;
    return std::nullopt;
  }
  return opcoes;
}

RecursosPrograma RecursosDaPasta(const fs::path& pastaPrograma) {
  return {{pastaPrograma / "forms"}, pastaPrograma / "imagens", pastaPrograma / "Fonts" / "Pelvarn.fnt", pastaPrograma};
}

int ExecutarLote(std::span<const std::string> argumentos, const RegistroFormularios& registro,
                 const RecursosPrograma& recursos, std::ostream& saida, std::ostream& erros) {
  std::string erro;
  const std::optional<OpcoesLote> opcoes = LerLinhaDeComando(argumentos, erro);
  if (!opcoes) {
    Erro(erros, erro);
    erros << kUso << '\n';
    return kSaidaErro;
  }
  if (opcoes->ajuda) {
    saida << kUso << '\n';
    saida.flush();
    return kSaidaAprovada;
  }
  // A shortage of memory anywhere in a run ends it with the tool's errors: every output is made
  // whole before it replaces its file, so each file is the new one or the old one.
  try {
    if (opcoes->terca) return ExecutarTercas(*opcoes, recursos, saida, erros);
    if (opcoes->ac) return ExecutarVigaMista(*opcoes, recursos, saida, erros);
    return Executar(*opcoes, registro, recursos, saida, erros);
  } catch (const std::bad_alloc&) {
    ErroSemMemoria(erros, "the run was ended; no output is half written");
    return kSaidaErro;
  }
}

int DesfechoDaVerificacao(const Tfpai& formulario) {
  const std::string veredicto = UltimaLinha(richdoc::DumpText(formulario.Resumo()->rv->Document()));
  if (veredicto == kVeredictoAprovado && formulario.TodosPassaram()) return kSaidaAprovada;
  if (veredicto == kVeredictoReprovado) return kSaidaReprovada;
  return kSaidaInterrompida;
}

}  // namespace pelvarn::lote
