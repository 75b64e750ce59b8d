#include "update/F_main.h"

#include <time.h>

#include <charconv>
#include <climits>
#include <system_error>

#include "platform/sys/Process.h"
#include "platform/vcl/FormResource.h"
#include "update/Arquivos.h"
#include "update/Transferencia.h"

namespace pelvarn::update {

namespace fs = std::filesystem;

namespace {

constexpr int kExibeTudo = 0;      // quiet flag: window and every message
constexpr int kExibeAoAceitar = 1;  // quiet flag: window once the user has said yes

constexpr std::size_t kMensagemMinima = 2;  // a message of the manifest is shown from two characters
constexpr unsigned kModoSetup = 0700;
constexpr std::int64_t kBytesPorKByte = 1024;
constexpr const char* kSufixoAssinatura = ".sig";

constexpr const char* kSemInformacoes =
    "Não existem informações sobre atualizações para esta versão.\nQualquer dúvida contate o suporte.";
constexpr const char* kErroDecodificacao =
    "Ocorreu erro durante decodificação do arquivo.\n\nQualquer dúvida contate o suporte.";
constexpr const char* kErroComparacao = "Problemas na execução da comparação de versões.";
constexpr const char* kVersoesDiferentes = "Você esta tentando atualizar versões diferentes.";
constexpr const char* kJaMaisRecente = "A versão instalada já é a mais recente.";
constexpr const char* kPerguntaDownload = "Existe uma nova versão. Deseja realizar o download?";
constexpr const char* kAvisoFechar =
    "Para prosseguir com a atualização é necessário que salve seu trabalho e feche o programa ";
constexpr const char* kTituloAtencao = "Atenção";
constexpr const char* kSetupNaoEncontrado = "Não foi possível localizar o arquivo de setup. Erro: 10 ";
constexpr const char* kErroDownload = "Houve um erro com o download do arquivo. Erro ";
constexpr int kErroSetupBaixado = 11;     // the setup could not be fetched or failed its checks
constexpr int kErroSetupFalhou = 12;      // the setup ended with an exit code other than 0
constexpr int kErroSetupInterrompido = 14;  // the setup was ended by a signal
constexpr const char* kSucesso = "Atualização realizada com sucesso.";

// Milliseconds since the system started, which names the run's files.
std::string MilissegundosDesdeInicio() {
  timespec agora{};
  clock_gettime(CLOCK_BOOTTIME, &agora);
  return std::to_string(static_cast<long long>(agora.tv_sec) * 1000 + agora.tv_nsec / 1000000);
}

// The time of day as "hh:mm:ss".
std::string HoraDoDia() {
  const time_t agora = time(nullptr);
  tm local{};
  localtime_r(&agora, &local);
  char texto[16];
  strftime(texto, sizeof texto, "%H:%M:%S", &local);
  return texto;
}

std::string Entre(const std::string& texto) { return "\"" + texto + "\""; }

}  // namespace

int LerInteiro(const std::string& texto) {
  std::string_view numero = texto;
  if (numero.starts_with('+')) numero.remove_prefix(1);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (numero.empty() || erro != std::errc() || fim != numero.data() + numero.size())
    throw vcl::EConvertError("'" + texto + "' is not a valid integer value");
  return valor;
}

TFUpdate::TFUpdate(vcl::TComponent* owner, std::vector<std::string> argumentos, AjustesAtualizacao ajustes)
    : vcl::TForm(owner, "TFUpdate"),
      parametros_(std::move(argumentos), ajustes.atualizador.parent_path()),
      ajustes_(std::move(ajustes)),
      transferencia_(std::make_unique<Transferencia>(ajustes_)) {
  LoadFromResource("TFUpdate");
}

TFUpdate::~TFUpdate() {
  LiberarTemporaria();
}

void TFUpdate::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormCreate", this, &TFUpdate::FormCreate);
  table.Add("FormClose", this, &TFUpdate::FormClose);
  table.Add("FormDestroy", this, &TFUpdate::FormDestroy);
  table.Add("Timer1Timer", this, &TFUpdate::Timer1Timer);
  table.Add("Timer2Timer", this, &TFUpdate::Timer2Timer);
  table.Add("Button1Click", this, &TFUpdate::Button1Click);
}

void TFUpdate::Registrar(const std::string& mensagem) { log_.push_back(HoraDoDia() + "::" + mensagem); }

void TFUpdate::Mensagem(vcl::TMessageKind tipo, const std::string& texto) {
  vcl::Services().ShowMessage(tipo, Caption(), texto);
}

void TFUpdate::MostrarErro(const std::exception& erro) {
  vcl::Services().ShowMessage(vcl::TMessageKind::Error, vcl::Application().Title(), erro.what());
}

void TFUpdate::MoverMarcador(const vcl::TLabel& rotulo) { Image1->SetTop(rotulo.Top()); }

void TFUpdate::LiberarTemporaria() { temporaria_.reset(); }

void TFUpdate::Encerrar(int codigo) {
  codigoSaida_ = codigo;
  ocupado_ = false;
  LiberarTemporaria();
  Close();
}

void TFUpdate::FormCreate(vcl::TObject*) {
  Image1 = Find<vcl::TImage>("Image1");
  SearchLabel = Find<vcl::TLabel>("SearchLabel");
  lb_aguardando = Find<vcl::TLabel>("lb_aguardando");
  DownloadLabel = Find<vcl::TLabel>("DownloadLabel");
  InstallLabel = Find<vcl::TLabel>("InstallLabel");
  StaticText3 = Find<vcl::TStaticText>("StaticText3");
  StaticText4 = Find<vcl::TStaticText>("StaticText4");
  ProgressBar1 = Find<vcl::TProgressBar>("ProgressBar1");
  StatusBar1 = Find<vcl::TStatusBar>("StatusBar1");
  Button1 = Find<vcl::TButton>("Button1");
  Timer1 = Find<vcl::TTimer>("Timer1");
  Timer2 = Find<vcl::TTimer>("Timer2");
  if (!Image1 || !SearchLabel || !lb_aguardando || !DownloadLabel || !InstallLabel || !StaticText3 || !StaticText4 ||
      !ProgressBar1 || !StatusBar1 || !Button1 || !Timer1 || !Timer2)
    throw vcl::EFormResourceError("TFUpdate.form", 0, "a control of the updater's window is missing");

  Registrar("Iniciando...");
  codigoSaida_ = kSaidaConcluida;
  try {
    silencio_ = LerInteiro(Parametro(kParametroQuietude));
    if (silencio_ == kExibeTudo) Show();
    if (parametros_.Quantidade() >= kMinimoLinhaDeComando) {
      iniciar_ = true;
      MoverMarcador(*SearchLabel);
      return;
    }
    Registrar("Iniciando ExecutarComParametros");
    ExecutarComParametros();
    iniciar_ = false;
    Registrar("Saindo...");
  } catch (const std::exception& erro) {
    MostrarErro(erro);
  }
}

void TFUpdate::ExecutarComParametros() {
  std::vector<std::string> valores = {Parametro(kParametroSetup), Parametro(kParametroManifesto),
                                      Parametro(kParametroPrograma)};
  for (int parte = kParametroVersaoMaior; parte <= kParametroVersaoCompilacao; ++parte)
    valores.push_back(std::to_string(LerInteiro(Parametro(parte))));
  valores.push_back(Parametro(kParametroQuietude));
  std::string texto;
  for (const std::string& valor : valores) texto += (texto.empty() ? "" : " ") + Entre(valor);
  Registrar("Executavel:" + ajustes_.atualizador.string());
  Registrar("Arg:" + texto);
  sys::StartDetached(ajustes_.atualizador, valores);
}

void TFUpdate::Timer2Timer(vcl::TObject*) {
  if (silencio_ == kExibeAoAceitar) Hide();
  Timer2->SetEnabled(false);
  if (Visible()) vcl::Services().BringFormToFront(*this);
  try {
    Executar();
  } catch (const std::exception& erro) {
    MostrarErro(erro);
    Encerrar();
  }
}

std::optional<fs::path> TFUpdate::NovoArquivoTemporario(const std::string& extensao) {
  if (!temporaria_) {
    temporaria_ = ajustes_.baseTemporaria.empty() ? sys::PrivateTempDir::Create(kPrefixoTemporaria)
                                                  : sys::PrivateTempDir::CreateIn(ajustes_.baseTemporaria, kPrefixoTemporaria);
    if (!temporaria_) return std::nullopt;
  }
  return temporaria_->path() / (MilissegundosDesdeInicio() + extensao);
}

void TFUpdate::MostrarProgresso(std::int64_t recebidos, std::int64_t total) {
  if (total > 0) ProgressBar1->SetMax(static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
  ProgressBar1->SetPosition(static_cast<int>(std::min<std::int64_t>(recebidos, INT_MAX)));
  StatusBar1->SetSimpleText(std::to_string(recebidos / kBytesPorKByte) + " KBytes out of " +
                            std::to_string(std::max<std::int64_t>(total, 0) / kBytesPorKByte) +
                            " KBytes transferred");
}

TFUpdate::ArquivoPequeno TFUpdate::BaixarPequeno(const std::string& caminho, const fs::path& local,
                                                 std::uint64_t limite) {
  ArquivoPequeno baixado;
  auto arquivo = ArquivoNovo::Criar(local);
  if (!arquivo) return baixado;
  const ResultadoTransferencia resultado = transferencia_->Baixar(
      caminho, *arquivo, limite, [this](std::int64_t recebidos, std::int64_t total) { MostrarProgresso(recebidos, total); });
  ProgressBar1->SetPosition(0);
  if (!resultado.sucesso && !cancelado_) Registrar("Transferência de " + caminho + " falhou: " + resultado.erro);
  if (cancelado_ || !arquivo->Fechar()) return baixado;
  baixado.longoDemais = resultado.excedeu;
  if (resultado.sucesso) {
    auto conteudo = LerArquivoPequeno(local, limite);
    baixado.baixado = conteudo.has_value();
    baixado.conteudo = std::move(conteudo).value_or(std::string());
  }
  return baixado;
}

std::optional<std::pair<std::string, std::string>> TFUpdate::BaixarManifesto(const fs::path& local) {
  const std::string caminho = Parametro(kParametroManifesto);
  ArquivoPequeno texto = BaixarPequeno(caminho, local, kManifestoTamanhoMaximo);
  if (!texto.baixado && !texto.longoDemais) return std::nullopt;
  ArquivoPequeno assinatura =
      BaixarPequeno(caminho + kSufixoAssinatura, local.string() + kSufixoAssinatura, kTamanhoAssinatura);
  if (!assinatura.baixado && !assinatura.longoDemais) return std::nullopt;
  // The server answered with a file longer than it may be: nothing of it is read, and the empty
  // signature that stands for it fails the check.
  if (texto.longoDemais || assinatura.longoDemais) return std::pair{std::string(), std::string()};
  return std::pair{std::move(texto.conteudo), std::move(assinatura.conteudo)};
}

void TFUpdate::Executar() {
  ocupado_ = true;
  Registrar("Executar");
  caminhoSetup_ = Parametro(kParametroSetup);
  nomeExibido_ = Parametro(kParametroNomeExibido);
  Registrar("Caminho Servidor=" + caminhoSetup_);
  Registrar("Caminho info=" + Parametro(kParametroManifesto));
  Registrar("Nome programa=" + Parametro(kParametroPrograma));
  const Versao instalada = VersaoInstalada();
  const auto manifesto = ObterManifesto();
  if (!manifesto) return;
  manifesto_ = *manifesto;
  StaticText4->SetCaption(manifesto_.versao.Texto());
  Registrar("Versão site=" + manifesto_.versao.Texto());
  OferecerVersao(instalada);
}

Versao TFUpdate::VersaoInstalada() {
  Versao instalada;
  for (std::size_t i = 0; i < instalada.partes.size(); ++i)
    instalada.partes[i] = LerInteiro(Parametro(kParametroVersaoMaior + static_cast<int>(i)));
  StaticText3->SetCaption(instalada.Texto());
  Registrar("Versão instalada=" + instalada.Texto());
  return instalada;
}

std::optional<Manifesto> TFUpdate::ObterManifesto() {
  const std::string caminho = Parametro(kParametroManifesto);
  const auto local = NovoArquivoTemporario(".dat");
  const std::string textoLocal = local ? local->string() : std::string();
  Registrar("Caminho info temp=" + textoLocal);
  lb_aguardando->SetCaption(lb_aguardando->Hint() + SemExtensao(nomeExibido_));

  Registrar("Iniciando download...");
  Registrar("Caminho server=" + caminho);
  Registrar("Caminho local=" + textoLocal);
  const auto baixado = local ? BaixarManifesto(*local) : std::nullopt;
  if (cancelado_) {
    Encerrar();
    return std::nullopt;
  }
  if (!baixado) {
    Registrar("Download falhou.");
    Mensagem(vcl::TMessageKind::Warning, kSemInformacoes);
    Encerrar(kSaidaSemAtualizacao);
    return std::nullopt;
  }
  Registrar("Download com sucesso.");
  Registrar("Decodificando...");
  const LeituraManifesto leitura = LerManifesto(baixado->first, baixado->second, ajustes_.chaves);
  std::error_code erro;
  fs::remove(*local, erro);
  fs::remove(textoLocal + kSufixoAssinatura, erro);
  if (leitura.estado == EstadoManifesto::Recusado) {
    Registrar("Decodificação falhou.");
    Mensagem(vcl::TMessageKind::Warning, kErroDecodificacao);
    Encerrar(kSaidaSemAtualizacao);
    return std::nullopt;
  }
  Registrar("Decodificação com sucesso.");
  if (leitura.estado == EstadoManifesto::SemVersao) {
    Mensagem(vcl::TMessageKind::Plain, kErroComparacao);
    Encerrar(kSaidaSemAtualizacao);
    return std::nullopt;
  }
  return leitura.manifesto;
}

void TFUpdate::OferecerVersao(const Versao& instalada) {
  if (manifesto_.versao.Maior() != instalada.Maior()) {
    if (silencio_ == kExibeTudo) Mensagem(vcl::TMessageKind::Plain, kVersoesDiferentes);
    return Encerrar(kSaidaSemAtualizacao);
  }
  const bool maisNova = VersaoMaisNova(manifesto_.versao, instalada);
  Registrar(std::string("Fazer download do programa=") + (maisNova ? "-1" : "0"));
  if (!maisNova) {
    if (silencio_ == kExibeTudo) Mensagem(vcl::TMessageKind::Plain, kJaMaisRecente);
    return Encerrar(kSaidaConcluida);
  }
  if (vcl::Services().Ask(vcl::TMessageKind::Question, Caption(), kPerguntaDownload, vcl::TQuestionButtons::YesNo) !=
      vcl::mrYes)
    return Encerrar(kSaidaConcluida);
  if (silencio_ == kExibeAoAceitar) Show();
  MoverMarcador(*lb_aguardando);
  if (!ProgramaAberto()) return BaixarEExecutarSetup();
  const vcl::TModalResult resposta =
      vcl::Services().Ask(vcl::TMessageKind::Warning, kTituloAtencao,
                          kAvisoFechar + SemExtensao(nomeExibido_) + ".", vcl::TQuestionButtons::OkCancel);
  if (resposta != vcl::mrOk) return Encerrar(kSaidaConcluida);
  ocupado_ = false;
  Timer1->SetEnabled(true);
}

void TFUpdate::Timer1Timer(vcl::TObject*) {
  if (ProgramaAberto()) return;
  Timer1->SetEnabled(false);
  try {
    BaixarEExecutarSetup();
  } catch (const std::exception& erro) {
    MostrarErro(erro);
    Encerrar();
  }
}

bool TFUpdate::ProgramaAberto() const { return !sys::FindProcessesOfUser(ajustes_.programa).empty(); }

void TFUpdate::BaixarEExecutarSetup() {
  ocupado_ = true;
  MoverMarcador(*DownloadLabel);
  Registrar("Executar 2 ...");
  const auto local = NovoArquivoTemporario(".setup");
  Registrar("Baixando...");
  Registrar("De=" + caminhoSetup_);
  Registrar("Para=" + (local ? local->string() : std::string()));
  auto setup = local ? ArquivoNovo::Criar(*local) : std::nullopt;
  bool conferido = false;
  if (setup) {
    const ResultadoTransferencia resultado =
        transferencia_->Baixar(caminhoSetup_, *setup, manifesto_.tamanho,
                               [this](std::int64_t recebidos, std::int64_t total) { MostrarProgresso(recebidos, total); });
    ProgressBar1->SetPosition(0);
    if (!resultado.sucesso && !cancelado_) Registrar("Transferência de " + caminhoSetup_ + " falhou: " + resultado.erro);
    conferido = resultado.sucesso && resultado.bytes == manifesto_.tamanho && resultado.sha256 == manifesto_.sha256;
  }
  if (cancelado_) return Encerrar();
  if (!conferido) {
    Registrar("Download falhou.");
    Mensagem(vcl::TMessageKind::Warning, kErroDownload + std::to_string(kErroSetupBaixado));
    return Encerrar(kSaidaSemAtualizacao);
  }
  Registrar("Download com sucesso");
  if (manifesto_.mensagemAntes.size() >= kMensagemMinima) Mensagem(vcl::TMessageKind::Information, manifesto_.mensagemAntes);
  Registrar("Iniciando a execução do programa");
  ExecutarSetup(*setup);
  Registrar("Fim da execução do programa");
  if (manifesto_.mensagemDepois.size() >= kMensagemMinima) Mensagem(vcl::TMessageKind::Information, manifesto_.mensagemDepois);
  Encerrar();
}

void TFUpdate::ExecutarSetup(ArquivoNovo& setup) {
  // Closed first: a file still open for writing cannot be run.
  const bool pronto = setup.MudarModo(kModoSetup) && setup.Fechar();
  const sys::ProcessResult resultado = pronto ? sys::RunAndWait(setup.Caminho(), {}) : sys::ProcessResult{};
  if (!resultado.started) {
    Mensagem(vcl::TMessageKind::Warning, kSetupNaoEncontrado);
    codigoSaida_ = kSaidaSemAtualizacao;
  } else if (!resultado.exited) {
    Mensagem(vcl::TMessageKind::Warning, kErroDownload + std::to_string(kErroSetupInterrompido));
    codigoSaida_ = kSaidaSemAtualizacao;
  } else if (resultado.exitCode != 0) {
    Mensagem(vcl::TMessageKind::Warning, kErroDownload + std::to_string(kErroSetupFalhou));
    codigoSaida_ = kSaidaSemAtualizacao;
  } else {
    Mensagem(vcl::TMessageKind::Information, kSucesso);
  }
}

void TFUpdate::Button1Click(vcl::TObject*) { Close(); }

void TFUpdate::FormClose(vcl::TObject*, vcl::TCloseAction&) {
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  if (transferencia_->Ativa()) {
    cancelado_ = true;
    transferencia_->Cancelar();
  }
  if (!ocupado_) LiberarTemporaria();
}

void TFUpdate::FormDestroy(vcl::TObject*) {
  LiberarTemporaria();
  std::string texto;
  for (const std::string& linha : log_) texto += linha + "\n";
  if (!ajustes_.arquivoLog.empty()) SubstituirArquivo(ajustes_.arquivoLog, texto);
}

}  // namespace pelvarn::update
