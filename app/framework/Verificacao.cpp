// The verification driver of a connection form and what every form's validation and calculation
// use to talk to the user: the out-of-range confirmation, the blinking warning in the status
// line, the math-error hook, and the enabling of single inputs.

#include <algorithm>
#include <iterator>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/Controles.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "app/framework/CombinacoesHost.h"
#include "app/framework/Tfpai.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/Vuzarodmento.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/CalcFault.h"
#include "platform/text/NumberText.h"

namespace pelvarn {

namespace {

// Which connection types test their angle inputs (60° to 120°) before a verification, and
// whether only while Edit62 is enabled.
struct RegraAngulo {
  int tipoLigacao;
  bool somenteComEdit62Habilitado;
  int entradas[2];  // 0: none
};

constexpr RegraAngulo kRegrasAngulo[] = {
    {3, true, {62, 0}},   {7, true, {62, 0}},   {50, true, {62, 0}},
    {6, false, {62, 0}},  {10, false, {62, 0}}, {13, false, {62, 68}},
};

constexpr float kAnguloMinimo = 60.0f;
constexpr float kAnguloMaximo = 120.0f;

// The blinking warning: 300 ms per tick, eleven ticks.
constexpr int kUltimoTique = 10;

const std::string kRecuoLinhaFinal(18, ' ');
constexpr const char* kTextoFinalizada = "Verificação finalizada";
constexpr const char* kTextoInterrompida = "Verificação foi finalizada, pois alguma condição não foi aceita!";
constexpr const char* kTextoSucesso = "Verificação finalizada com sucesso!";
constexpr const char* kVeredictoAprovado = "A ligação foi dimensionada com êxito!";
constexpr const char* kVeredictoReprovado =
    "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.";
// Progress codes of the host library's driver on its way to the calculation.
constexpr int kPassoOpcoesAtualizadas = 9928;
constexpr int kPassoAngulosTestados = 9929;
constexpr int kPassoValidacao = 9930;

constexpr const char* kPerguntaDetalhamento = "Algumas verificações não passaram!\n\nDeseja prosseguir?";

// The summary's note of report drawings that print from their screen pixels, before their number.
constexpr const char* kImagensComResolucaoDaTela =
    "Figuras do relatório impressas com a resolução da tela (a imagem de impressão não pôde ser lida ou "
    "preparada): ";

// Text styles of the report and summary documents.
constexpr int kEstiloNormal = 0;
constexpr int kEstiloTitulo = 1;
constexpr int kEstiloSubTitulo = 2;
constexpr int kEstiloOk = 4;
constexpr int kEstiloErrado = 5;
constexpr int kEstiloFim = 7;
// Paragraph styles.
constexpr int kParagrafoNormal = 0;
constexpr int kParagrafoCentrado = 1;

std::string LinhaDeFecho() { return std::string("Pelvarn - ") + kEnderecoSite; }

// Why a calculation stopped: the last line it wrote into the report, the condition it did not
// accept; empty where that line is a row of the input tables or a picture (it wrote none).
std::string MotivoDaInterrupcao(const std::string& relatorio) {
  constexpr std::string_view kEspacos = " \t\r";
  std::string_view resto = relatorio;
  while (!resto.empty()) {
    const std::size_t quebra = resto.rfind('\n');
    std::string_view linha = quebra == std::string_view::npos ? resto : resto.substr(quebra + 1);
    resto = quebra == std::string_view::npos ? std::string_view{} : resto.substr(0, quebra);
    const std::size_t inicio = linha.find_first_not_of(kEspacos);
    if (inicio == std::string_view::npos) continue;
    linha = linha.substr(inicio, linha.find_last_not_of(kEspacos) - inicio + 1);
    constexpr std::string_view kColunaTabela = " | ";
    constexpr std::string_view kFigura = "[picture";
    if (linha.find(kColunaTabela) != std::string_view::npos || linha.starts_with(kFigura)) return {};
    return std::string(linha);
  }
  return {};
}

// The form whose verification is running, for the math-error hook.
Tfpai* formularioVerificando = nullptr;

std::string TextoNumero(double valor) {
  try {
    return text::FloatToStr(valor);
  } catch (const text::NonFiniteNumber&) {
    return "?";
  }
}

// The first element of the form's steel grid whose steel the checks cannot use (a project file
// can hold any strength); none when every one is sound.
std::optional<std::string> ElementoComAcoInvalido(const vcl::TStringGrid* grade, Tfaco& faco) {
  if (grade == nullptr) return std::nullopt;
  for (int linha = 0; linha < grade->RowCount(); ++linha) {
    const std::string& nome = grade->Cells(0, linha);
    if (nome.empty()) continue;
    const EST_aco* aco = faco.ProcurarElemento(nome);
    if (aco != nullptr && !Tfaco::AcoValido(aco->fy, aco->fu)) return nome;
  }
  return std::nullopt;
}

}  // namespace

// The calculation of one form is running (the math-error hook reports to it meanwhile).
class VerificacaoEmCurso {
 public:
  explicit VerificacaoEmCurso(Tfpai& formulario) : anterior_(formularioVerificando) {
    formularioVerificando = &formulario;
    formulario.errosMatematicos_.clear();
  }
  ~VerificacaoEmCurso() { formularioVerificando = anterior_; }
  VerificacaoEmCurso(const VerificacaoEmCurso&) = delete;
  VerificacaoEmCurso& operator=(const VerificacaoEmCurso&) = delete;

 private:
  Tfpai* anterior_;
};

// ----- The math-error hook

void TratarErroMatematico(const sys::calc::MathError& erro) {
  std::string mensagem = sys::calc::kMathErrorMessage;
  if (formularioVerificando != nullptr) {
    mensagem += "\n\nOrigem: " + formularioVerificando->OrigemDoErroMatematico() + ".";
    formularioVerificando->AnotarErroMatematico(erro);
  }
  vcl::Services().ShowMessage(vcl::TMessageKind::Warning, sys::calc::kMathErrorCaption, mensagem);
}

void InstalarTratarErroMatematico() {
  static std::once_flag instalado;
  std::call_once(instalado, [] { sys::calc::SetMathErrorHook(&TratarErroMatematico); });
}

// The check a math error came from: the heading of the report the calculation wrote last, or the
// validation of the inputs, which runs before the first heading.
std::string Tfpai::OrigemDoErroMatematico() const {
  if (frtf_ != nullptr && !frtf_->ultimoTitulo.empty()) return "item \"" + frtf_->ultimoTitulo + "\"";
  return calculando_ ? "cálculo, antes do primeiro item do relatório" : "validação dos dados de entrada";
}

void Tfpai::AnotarErroMatematico(const sys::calc::MathError& erro) {
  std::string chamada = std::string(erro.function) + "(" + TextoNumero(erro.arg1);
  const std::string_view funcao = erro.function;
  if (funcao.starts_with("pow") || funcao.starts_with("atan2") || funcao.starts_with("fmod"))
    chamada += "; " + TextoNumero(erro.arg2);
  chamada += ")";
  errosMatematicos_.push_back(chamada + " (origem: " + OrigemDoErroMatematico() + ")");
}

// The result of a function replaced by 1.0 makes every check that used it meaningless: the
// report names the function and the check, and the verdict is the failed one.
bool Tfpai::RelatarErrosMatematicos() {
  for (const std::string& chamada : errosMatematicos_) {
    const std::string linha = "Erro matemático em " + chamada +
                              ": o resultado foi substituído por 1.0 e a verificação não é válida.";
    frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
    frtf_->AdicionarLinha(linha, kEstiloErrado, kParagrafoNormal, false);
    fres_->AdicionarLinha("", kEstiloTitulo, kParagrafoNormal);
    fres_->AdicionarLinha(linha, kEstiloErrado, kParagrafoNormal);
  }
  const bool houveErro = !errosMatematicos_.empty();
  if (houveErro) todosPassaram_ = false;
  errosMatematicos_.clear();
  return houveErro;
}

// ----- The driver

bool Tfpai::EntradasProntas() {
  // No message box, as the class library's program: the focus stays on the input, and the status
  // line says why the run did not start while the input blinks.
  const auto avisar = [this](vcl::TControl& entrada, const std::string& regra) {
    MostrarAviso(AvisoEntradaInvalida(entrada, regra), &entrada);
  };
  if (host_ == nullptr) return ValidarEdits(entradas_, avisar);
  // On a host record the forces are not the user's: each run writes its combination's into their
  // inputs, which are read-only.
  std::vector<vcl::TControl*> digitadas;
  const int tipo = valores_.Inteiro(ValoresEntrada::kTipoLigacao);
  std::ranges::copy_if(entradas_, std::back_inserter(digitadas),
                       [tipo](const vcl::TControl* entrada) { return !EntradaDeForca(tipo, entrada->Name()); });
  return ValidarEdits(digitadas, avisar, [this](const std::string& mensagem) {
    Mensagem(vcl::TMessageKind::Plain, vcl::Application().Title(), mensagem);
  });
}

void Tfpai::bit_verificarClick(vcl::TObject* /*Sender*/) {
  if (host_ != nullptr) {
    VerificarCombinacoes();
    return;
  }
  if (!EntradasProntas()) return;
  if (Verificar(0) > 0) modificado_ = true;
}

void Tfpai::FecharRelatorio() {
  for (int i = 0; i < 3; ++i) frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
  frtf_->AdicionarLinha(LinhaDeFecho(), kEstiloFim, kParagrafoNormal, false);
  for (int i = 0; i < 2; ++i) frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
}

void Tfpai::FalhaVerificacao(const std::string& mensagem) {
  MostrarMensagem(vcl::TMessageKind::Warning, mensagem, sys::calc::kFaultCaption);
  if (frtf_ == nullptr) return;
  for (int i = 0; i < 2; ++i) frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoCentrado, false);
  FecharRelatorio();
  frtf_->rv->Format();
}

int Tfpai::Verificar(int modo) {
  const bool hospedeira = NaConstrucaoHost();
  // The host library's inputs come from the host record: the options follow them instead of
  // the state being saved.
  if (hospedeira)
    AtualizarOpcoes(0);
  else
    SalvarEstado();
  cbx_roscaClick(cbx_rosca);

  const int tipo = valores_.Inteiro(ValoresEntrada::kTipoLigacao);
  const auto passo = [this, hospedeira](int codigo) {
    if (hospedeira) valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo);
  };
  try {
    passo(kPassoOpcoesAtualizadas);
    LerEdits(entradas_, valores_);

    for (const RegraAngulo& regra : kRegrasAngulo) {
      if (regra.tipoLigacao != tipo) continue;
      if (regra.somenteComEdit62Habilitado) {
        const vcl::TEdit* edit62 = Entrada(62);
        if (edit62 == nullptr || !edit62->Enabled()) break;
      }
      for (int n : regra.entradas) {
        if (n != 0 && !TestarAngulo(n)) return kVerificacaoSemAngulo;
      }
      break;
    }
    passo(kPassoAngulosTestados);

    if (faco_ != nullptr) {
      if (const std::optional<std::string> elemento = ElementoComAcoInvalido(sg_aco, *faco_)) {
        vcl::ShowMessage(Tfaco::MensagemAcoInvalido(*elemento));
        return kVerificacaoRecusada;
      }
    }
    // What cannot exist (a count of bolts that is no whole number of at least one, a row of bolts
    // its part cannot hold) is refused as the steels are, whatever auto_teste: the form's own
    // validation below is what the setting switches off.
    if (validacaoObrigatoria_ && !validacaoObrigatoria_()) return kVerificacaoRecusada;

    passo(kPassoValidacao);
    // A math error of the validation, as one of the calculation, is the verification's: it is
    // named in the report that follows.
    frtf_->EsquecerTitulos();
    std::optional<VerificacaoEmCurso> emCurso(std::in_place, *this);
    // On a host record the inputs are validated with the first combination only.
    if (zuz_.auto_teste && (host_ == nullptr || host_->validarEntradas != 0)) {
      LerEdits(entradas_, valores_);
      if (!ValidarDados()) return kVerificacaoRecusada;
      LerEdits(entradas_, valores_);
    }

    valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, 0);
    AtualizarFormatoNumero();

    // A host record's combination whose ratio alone is needed writes a report nobody keeps.
    const bool descartado = host_ != nullptr && !host_->relatorioMantido;
    struct Descarte {
      Tfrtf& frtf;
      Tfres& fres;
      Descarte(Tfrtf& r, Tfres& s, bool descartado) : frtf(r), fres(s) {
        frtf.DefinirDescartado(descartado);
        fres.DefinirDescartado(descartado);
      }
      ~Descarte() {
        frtf.DefinirDescartado(false);
        fres.DefinirDescartado(false);
      }
    } descarte(*frtf_, *fres_, descartado);

    frtf_->rv->Clear();
    frtf_->EsquecerTitulos();
    frtf_->TomarImagensSemImpressao();  // the drawings of an earlier report are not this one's
    frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
    frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
    fres_->rv->Clear();
    fres_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal);

    valores_.DefinirInteiro(ValoresEntrada::kContadorTitulo1, 0);
    valores_.DefinirInteiro(ValoresEntrada::kContadorTitulo2, 0);
    valores_.DefinirInteiro(ValoresEntrada::kContadorTitulo3, 0);
    todosPassaram_ = true;

    bool calculou = false;
    {
      sys::calc::Scope escopo;
      calculando_ = true;
      struct FimDoCalculo {
        bool& calculando;
        ~FimDoCalculo() { calculando = false; }
      } fimDoCalculo{calculando_};
      calculou = Calcular();
    }
    emCurso.reset();
    const bool erroMatematico = RelatarErrosMatematicos();
    // A drawing whose print form is missing prints blurred: the summary says so (no check
    // depends on it).
    if (const int semImpressao = frtf_->TomarImagensSemImpressao(); semImpressao > 0) {
      fres_->AdicionarLinha("", kEstiloTitulo, kParagrafoNormal);
      fres_->AdicionarLinha(kImagensComResolucaoDaTela + std::to_string(semImpressao), kEstiloNormal, kParagrafoNormal);
    }

    if (calculou) {
      // A result replaced by 1.0 is no result: the report does not close as a finished check.
      frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
      frtf_->AdicionarLinha(kRecuoLinhaFinal + (erroMatematico ? kTextoInterrompida : kTextoFinalizada),
                            kEstiloSubTitulo, kParagrafoNormal, false);
      if (!zuz_.view_rel && !hospedeira) {
        // The message tells the verdict: success only when every check passed.
        if (todosPassaram_)
          MostrarMensagem(vcl::TMessageKind::Plain, kTextoSucesso);
        else
          MostrarMensagem(vcl::TMessageKind::Warning, kVeredictoReprovado);
      }
      fres_->AdicionarLinha("", kEstiloTitulo, kParagrafoNormal);
      fres_->AdicionarLinha("", kEstiloTitulo, kParagrafoNormal);
      if (todosPassaram_)
        fres_->AdicionarLinha(kVeredictoAprovado, kEstiloOk, kParagrafoNormal);
      else
        fres_->AdicionarLinha(kVeredictoReprovado, kEstiloErrado, kParagrafoNormal);
    } else {
      const std::string motivo = MotivoDaInterrupcao(richdoc::DumpText(frtf_->rv->Document()));
      frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
      frtf_->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false);
      frtf_->AdicionarLinha(kRecuoLinhaFinal + kTextoInterrompida, kEstiloSubTitulo, kParagrafoNormal, false);
      // The message names the condition, which the report alone showed.
      if (!hospedeira) {
        MostrarMensagem(vcl::TMessageKind::Warning,
                        motivo.empty() ? std::string(kTextoInterrompida) : std::string(kTextoInterrompida) + "\n\n" + motivo);
      }
    }

    FecharRelatorio();
    if (!descartado) {
      frtf_->rv->Format();
      fres_->rv->Format();
    }

    if (modo == 1 || modo == 2) {
      if (todosPassaram_) {
        ChamarVuzarodmento(Name(), valores_, modo == 1);
        return kVerificacaoConcluida;
      }
      if (PerguntarSimNao(vcl::TMessageKind::Warning, vcl::Application().Title(), kPerguntaDetalhamento) ==
          vcl::mrYes) {
        ChamarVuzarodmento(Name(), valores_, modo == 1);
      }
    }

    // In the host library the windows open only from the report button.
    if (hospedeira) return calculou ? kVerificacaoConcluida : kVerificacaoInterrompida;
    vcl::TModalResult r = vcl::mrOk;
    if (zuz_.view_res) r = fres_->ShowModal();
    if (zuz_.view_rel && r == vcl::mrOk) MostrarRelatorio();
    return kVerificacaoConcluida;
  } catch (const std::bad_alloc&) {
    // A shortage of memory says nothing of the inputs: the caller names it (and ends what it was
    // doing), rather than the message of an invalid combination of values.
    throw;
  } catch (const sys::calc::Fault& falha) {
    FalhaVerificacao(sys::calc::FaultMessage(falha.kind(), tipo, valores_.Inteiro(ValoresEntrada::kCodigoProgresso)));
  } catch (...) {
    FalhaVerificacao(sys::calc::FaultMessage(sys::calc::FaultKind::Other, tipo,
                                             valores_.Inteiro(ValoresEntrada::kCodigoProgresso)));
  }
  return kVerificacaoFalha;
}

bool Tfpai::TestarAngulo(int n) {
  const std::string nome = "Edit" + std::to_string(n);
  vcl::TControl* controle = nullptr;
  for (vcl::TControl* entrada : entradas_) {
    if (entrada->Name() == nome) {
      controle = entrada;
      break;
    }
  }
  if (controle == nullptr) return false;
  const float valor = TextoParaReal(controle->Text());
  if (!(valor >= 0.0f))
    MostrarAviso("O valor do ângulo não pode ser negativo!", controle);
  else if (valor < kAnguloMinimo)
    MostrarAviso("O valor do ângulo não pode ser menor que 60°!", controle);
  else if (valor > kAnguloMaximo)
    MostrarAviso("O valor do ângulo não pode ser maior que 120°!", controle);
  return true;
}

void Tfpai::DefinirValidacaoObrigatoria(std::function<bool()> validar) { validacaoObrigatoria_ = std::move(validar); }

// ----- Talking to the user

bool Tfpai::ConfirmarValor(const std::string& mensagem, vcl::TControl* controle) {
  if (controle == nullptr) {
    MostrarMensagem(vcl::TMessageKind::Plain, mensagem);
    return false;
  }
  const vcl::TModalResult resposta =
      PerguntarSimNao(vcl::TMessageKind::Warning, vcl::Application().Title(),
                      mensagem + "\n\nDeseja prosseguir com o valor declarado?");
  if (resposta == vcl::mrNo) {
    MostrarAviso(mensagem, controle);
    return false;
  }
  return true;
}

void Tfpai::MostrarAviso(const std::string& mensagem, vcl::TControl* controle) {
  lb_text->SetCaption(mensagem);
  lb_text->Font().SetColor(vcl::clRed);
  controleAviso_ = controle;
  Timer1->SetEnabled(true);
  // A disabled input cannot take the focus: the red status line and its blinking point at it.
  if (auto* janela = dynamic_cast<vcl::TWinControl*>(controle); janela && janela->CanFocus()) janela->SetFocus();
}

namespace {

// The look of the warning control in one phase of the blink.
void PintarControleAviso(vcl::TControl* controle, bool vermelho) {
  if (controle == nullptr) return;
  if (dynamic_cast<vcl::TCustomEdit*>(controle) != nullptr)
    controle->SetColor(vermelho ? vcl::clRed : vcl::clWhite);
  else
    controle->Font().SetColor(vermelho ? vcl::clRed : vcl::clBlack);
}

}  // namespace

void Tfpai::Timer1Timer(vcl::TObject* /*Sender*/) {
  const bool vermelho = Timer1->Tag() == 0;
  Timer1->SetTag(vermelho ? 1 : 0);
  lb_text->Font().SetColor(vermelho ? vcl::clRed : vcl::clNavy);
  PintarControleAviso(controleAviso_, vermelho);

  const int tiques = valores_.Inteiro(ValoresEntrada::kContadorAviso) + 1;
  valores_.DefinirInteiro(ValoresEntrada::kContadorAviso, tiques);
  if (tiques > kUltimoTique) {
    Timer1->SetEnabled(false);
    valores_.DefinirInteiro(ValoresEntrada::kContadorAviso, 0);
    lb_text->Font().SetColor(vcl::clNavy);
    PintarControleAviso(controleAviso_, false);
    controleAviso_ = nullptr;
  }
}

void Tfpai::HabilitarCampo(vcl::TControl* controle, bool habilitar) {
  HabilitarEdit(controle, habilitar);
  // A host record's force input only shows its combination's force: it keeps that look.
  if (host_ != nullptr && controle != nullptr && EntradaDeForca(valores_.Inteiro(ValoresEntrada::kTipoLigacao), controle->Name()))
    controle->SetColor(kCorEntradaDesabilitada);
}

void Tfpai::HabilitarSolda(bool habilitar) {
  HabilitarCampo(Entrada(5), habilitar);
  HabilitarCampo(Entrada(6), habilitar);
}

void Tfpai::MostrarMensagem(vcl::TMessageKind tipo, const std::string& texto, const std::string& titulo) {
  sys::calc::SuspendTraps fora;
  Mensagem(tipo, titulo.empty() ? vcl::Application().Title() : titulo, texto);
}

vcl::TModalResult Tfpai::PerguntarSimNao(vcl::TMessageKind tipo, const std::string& titulo, const std::string& texto) {
  sys::calc::SuspendTraps fora;
  return Mensagem(tipo, titulo, texto, vcl::TQuestionButtons::YesNo);
}

// ----- The detailing library

bool Tfpai::TestarVuzarodmento() {
  sb_dxfview->SetEnabled(false);
  sb_dxfview->SetVisible(false);
  sb_dxf->SetEnabled(false);
  sb_dxf->SetVisible(false);
  const std::optional<int> resposta = PingVuzarodmento(valores_.Inteiro(ValoresEntrada::kTipoLigacao));
  if (!resposta) return false;
  if (*resposta != 0) {
    sb_dxfview->SetEnabled(true);
    sb_dxfview->SetVisible(true);
  }
  return true;
}

// The drawing is made from a verification: an input that stops "Verificar" stops it first, named
// the same way, before any question of the calculation.
bool Tfpai::EntradasProntasParaDesenho() { return host_ != nullptr || EntradasProntas(); }

void Tfpai::sb_dxfviewClick(vcl::TObject* /*Sender*/) {
  if (!EntradasProntasParaDesenho()) return;
  if (Verificar(1) > 0) modificado_ = true;
}

void Tfpai::sb_dxfClick(vcl::TObject* /*Sender*/) {
  if (!EntradasProntasParaDesenho()) return;
  Verificar(2);
}

void Tfpai::ChamarVuzarodmento(const std::string& /*nome*/, ValoresEntrada& valores, bool visualizar) {
  const std::string nomeAntes = sdl->FileName();
  const std::string pastaAntes = sdl->InitialDir();
  bool dialogoPreparado = false;
  ChamarGoKXN(*this, valores, [&]() -> std::optional<std::string> {
    // The drawing window's own save dialog proposes the drawing named after the project.
    if (visualizar) return NomeDoProjetoCom(".dxf").empty() ? std::string("TEMP") : NomeDoProjetoCom(".dxf");
    sdl->SetFileName(NomeDoProjetoCom(".dxf"));
    sdl->SetInitialDir(PastaDoProjeto());
    sdl->SetDefaultExt("dxf");
    sdl->SetFilter("Arquivos DXF|*.dxf|Todos Arquivos|*.*");
    sdl->SetFilterIndex(1);
    dialogoPreparado = true;
    if (!sdl->Execute()) return std::nullopt;
    return sdl->FileName();
  });
  if (dialogoPreparado) {
    sdl->SetFilter("Arquivos KXN|*.kxn|Todos Arquivos|*.*");
    sdl->SetDefaultExt("");
    sdl->SetFileName(nomeAntes);
    sdl->SetInitialDir(pastaAntes);
  }
}

}  // namespace pelvarn
