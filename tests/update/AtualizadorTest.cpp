// The whole update run against a local HTTPS server on 127.0.0.1: manifest, versions, transport,
// setup checks and outcome, the wait for the program, Cancel, the start and the relaunch. After
// every run the private temporary folders are gone.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "MaterialTeste.h"
#include "ServidorHttps.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/ScriptedServices.h"
#include "update/Assinatura.h"
#include "update/Atualizador.h"
#include "update/C_crypt.h"
#include "update/F_main.h"

namespace pelvarn::update {
namespace {

namespace fs = std::filesystem;
using teste::Assinar;
using teste::Conteudo;
using teste::GravarTudo;
using teste::Material;
using teste::RespostaHttp;
using teste::ServidorHttps;
using Textos = std::vector<std::string>;

constexpr const char* kBase = "/base";
constexpr const char* kSetup = "AtualizacaoAutomatica/Pelvarn4/update.exe";
constexpr const char* kInfo = "AtualizacaoAutomatica/Pelvarn4/info.dat";
constexpr int kIntervalo = 500;

constexpr const char* kPergunta = "Existe uma nova versão. Deseja realizar o download?";
constexpr const char* kSemInformacoes =
    "Não existem informações sobre atualizações para esta versão.\nQualquer dúvida contate o suporte.";
constexpr const char* kErroDecodificacao =
    "Ocorreu erro durante decodificação do arquivo.\n\nQualquer dúvida contate o suporte.";
constexpr const char* kAviso =
    "Para prosseguir com a atualização é necessário que salve seu trabalho e feche o programa Pelvarn.";
constexpr const char* kSucesso = "Atualização realizada com sucesso.";
constexpr const char* kAntes = "Feche os arquivos abertos.";
constexpr const char* kDepois = "Pronto.";

std::string Hex(const Sha256& resumo) {
  static constexpr char kDigitos[] = "0123456789abcdef";
  std::string texto;
  for (unsigned char b : resumo) {
    texto += kDigitos[b >> 4];
    texto += kDigitos[b & 15];
  }
  return texto;
}

Sha256 ResumoDe(const std::string& dados) {
  ResumoSha256 resumo;
  resumo.Acrescentar(dados);
  return resumo.Final();
}

Textos Argumentos(const std::string& versao, const std::string& quieto = "0") {
  Textos args = {kSetup, kInfo, "Pelvarn.exe"};
  std::size_t inicio = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t ponto = versao.find('.', inicio);
    args.push_back(versao.substr(inicio, ponto - inicio));
    inicio = ponto + 1;
  }
  args.push_back(quieto);
  args.push_back("Pelvarn.exe");
  return args;
}

class Atualizador : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char nome[] = "update_tests";
    static char* argv[] = {nome, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
    servidor_ = new ServidorHttps(Material().certificado, Material().chaveCertificado);
    vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
    vcl::SetFormResourceFolders({});
  }

  void SetUp() override {
    pasta_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "update" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "tmp");
    servicos_.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    servidor_->Limpar();
  }

  AjustesAtualizacao Ajustes() const {
    AjustesAtualizacao a;
    a.url = servidor_->Url() + kBase;
    a.chaves = {Material().publica};
    a.certificadosCa = teste::LerTudo(Material().certificado);
    a.atualizador = pasta_ / "update";
    a.programa = pasta_ / "Pelvarn";
    a.baseTemporaria = pasta_ / "tmp";
    a.arquivoLog = pasta_ / "estado" / "update.log";
    return a;
  }

  static std::string Manifesto(const std::string& versao, const std::string& setup, const std::string& antes = kAntes,
                               const std::string& depois = kDepois) {
    return "produto=Pelvarn\nversao=" + versao + "\ntamanho=" + std::to_string(setup.size()) +
           "\nsha256=" + Hex(ResumoDe(setup)) + "\nmensagem_antes=" + antes + "\nmensagem_depois=" + depois + "\n";
  }
  void Publicar(const std::string& manifesto, const fs::path& assinante) {
    servidor_->Definir(std::string(kBase) + "/" + kInfo, {200, manifesto, {}});
    servidor_->Definir(std::string(kBase) + "/" + kInfo + ".sig", {200, Assinar(assinante, manifesto), {}});
  }
  void Publicar(const std::string& versao, const std::string& setup, const std::string& servido) {
    Publicar(Manifesto(versao, setup), Material().assinante);
    servidor_->Definir(std::string(kBase) + "/" + kSetup, {200, servido, {}});
  }
  // A setup that leaves a mark and then ends as `fim` says.
  std::string Setup(const std::string& fim) const {
    return "#!/bin/sh\necho ran > '" + (pasta_ / "setup-ran").string() + "'\n" + fim + "\n";
  }
  bool SetupRodou() const { return fs::exists(pasta_ / "setup-ran"); }
  bool SetupPedido() const {
    for (const std::string& p : servidor_->Pedidos())
      if (p.ends_with(kSetup)) return true;
    return false;
  }

  struct Fim {
    int codigo;
    Textos mensagens;
    Textos log;
  };
  Fim Encerrar(TFUpdate* janela) {
    Fim fim{janela->CodigoSaida(), servicos_.LogTexts(), {}};
    for (const std::string& linha : janela->Log()) fim.log.push_back(linha.substr(linha.find("::") + 2));
    EXPECT_EQ(Conteudo(pasta_ / "tmp"), Textos{}) << "files left behind";
    EXPECT_EQ(servicos_.ActiveTimerCount(), 0);
    vcl::TObject::Free(janela);
    servicos_.ExpectAllConsumed();
    servicos_.ClearLog();
    return fim;
  }
  // The window as the program's start makes it: the run starts with Timer2.
  TFUpdate* Janela(const Textos& argumentos, const AjustesAtualizacao& ajustes) {
    auto* janela = new TFUpdate(nullptr, argumentos, ajustes);
    EXPECT_TRUE(janela->IniciarExecucao());
    janela->Timer2->SetEnabled(true);
    return janela;
  }
  Fim Rodar(const Textos& argumentos, const AjustesAtualizacao& ajustes) {
    TFUpdate* janela = Janela(argumentos, ajustes);
    servicos_.Advance(kIntervalo);
    return Encerrar(janela);
  }
  Fim Rodar(const Textos& argumentos) { return Rodar(argumentos, Ajustes()); }

  static ServidorHttps* servidor_;
  fs::path pasta_;
  vcl::ScriptedServices servicos_;
};

ServidorHttps* Atualizador::servidor_ = nullptr;

TEST_F(Atualizador, VersionsDecideWhatIsOffered) {
  const struct {
    const char* nome;
    Textos argumentos;
    std::string site;
    bool pergunta;
    Textos mensagens;
    int codigo;
  } casos[] = {
      {"older on the server", Argumentos("4.0.2.0"), "4.0.1.9", false, {"A versão instalada já é a mais recente."}, 1},
      {"older on the server, quiet", Argumentos("4.0.2.0", "1"), "4.0.1.9", false, {}, 1},
      {"the same", Argumentos("4.0.2.0"), "4.0.2.0", false, {"A versão instalada já é a mais recente."}, 1},
      {"newer on the server", Argumentos("4.0.2.0"), "4.0.3.0", true, {kPergunta}, 1},
      {"newer on the server, quiet", Argumentos("4.0.2.0", "1"), "4.0.3.0", true, {kPergunta}, 1},
      {"another major", Argumentos("4.0.2.0"), "5.0.0.0", false, {"Você esta tentando atualizar versões diferentes."}, 0},
      {"another major, quiet", Argumentos("4.0.2.0", "1"), "5.0.0.0", false, {}, 0},
      {"no registration (999)", Argumentos("999.999.999.999"), "4.0.3.0", false,
       {"Você esta tentando atualizar versões diferentes."}, 0},
      {"three values (-1)", {kSetup, kInfo, "Pelvarn.exe"}, "4.0.3.0", false,
       {"Você esta tentando atualizar versões diferentes."}, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Publicar(caso.site, "setup", "setup");
    if (caso.pergunta) servicos_.QueueAnswer(vcl::mrNo, kPergunta);
    const Fim fim = Rodar(caso.argumentos);
    EXPECT_EQ(fim.mensagens, caso.mensagens);
    EXPECT_EQ(fim.codigo, caso.codigo);
    EXPECT_FALSE(SetupPedido());
  }
}

TEST_F(Atualizador, AManifestThatFailsItsChecksEndsTheRun) {
  const std::string bom = Manifesto("4.0.3.0", "setup");
  std::string trocado = bom;
  trocado[bom.find("4.0.3.0")] = '5';
  const struct {
    const char* nome;
    std::string manifesto;
    std::string assinatura;  // empty: none on the server
    Textos mensagens;
  } casos[] = {
      {"a changed byte", trocado, Assinar(Material().assinante, bom), {kErroDecodificacao}},
      {"another key", bom, Assinar(Material().assinanteEstranho, bom), {kErroDecodificacao}},
      {"another product", "produto=Outro\nversao=4.0.3.0\n", Assinar(Material().assinante, "produto=Outro\nversao=4.0.3.0\n"),
       {kErroDecodificacao}},
      {"no version", "produto=Pelvarn\n", Assinar(Material().assinante, "produto=Pelvarn\n"),
       {"Problemas na execução da comparação de versões."}},
      {"no signature", bom, "", {kSemInformacoes}},
      {"a signature too long", bom, Assinar(Material().assinante, bom) + "x", {kErroDecodificacao}},
      {"64 KiB and one byte", bom + std::string(kManifestoTamanhoMaximo + 1 - bom.size(), '\n'),
       Assinar(Material().assinante, bom + std::string(kManifestoTamanhoMaximo + 1 - bom.size(), '\n')),
       {kErroDecodificacao}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    servidor_->Limpar();
    servidor_->Definir(std::string(kBase) + "/" + kInfo, {200, caso.manifesto, {}});
    if (!caso.assinatura.empty())
      servidor_->Definir(std::string(kBase) + "/" + kInfo + ".sig", {200, caso.assinatura, {}});
    const Fim fim = Rodar(Argumentos("4.0.2.0"));
    EXPECT_EQ(fim.mensagens, caso.mensagens);
    EXPECT_EQ(fim.codigo, 0);
  }
}

TEST_F(Atualizador, TransportRefusesUntrustedServersAndRedirectsOffTheOrigin) {
  ServidorHttps estranho(Material().certificadoEstranho, Material().chaveEstranha);
  const std::string manifesto = Manifesto("4.0.1.0", "setup");
  for (ServidorHttps* s : {servidor_, &estranho}) {
    s->Definir(std::string(kBase) + "/" + kInfo, {200, manifesto, {}});
    s->Definir(std::string(kBase) + "/" + kInfo + ".sig", {200, Assinar(Material().assinante, manifesto), {}});
    s->Definir("/outro/info.dat", {200, manifesto, {}});
  }
  AjustesAtualizacao paraEstranho = Ajustes();
  paraEstranho.url = estranho.Url() + kBase;
  AjustesAtualizacao semCa = Ajustes();
  semCa.certificadosCa.clear();
  AjustesAtualizacao redirecionado = Ajustes();
  redirecionado.url = servidor_->Url() + "/desvio";
  const std::string paraHttp = "http://127.0.0.1:" + std::to_string(servidor_->Porta()) + kBase + "/" + kInfo;
  servidor_->Definir(std::string("/desvio/") + kInfo, {302, "", paraHttp});
  AjustesAtualizacao mesmaOrigem = Ajustes();
  mesmaOrigem.url = servidor_->Url() + "/mesma";
  servidor_->Definir(std::string("/mesma/") + kInfo, {302, "", servidor_->Url() + kBase + "/" + kInfo});
  servidor_->Definir(std::string("/mesma/") + kInfo + ".sig",
                     {200, Assinar(Material().assinante, manifesto), {}});
  AjustesAtualizacao ausente = Ajustes();
  ausente.url = servidor_->Url() + "/nada";
  const struct {
    const char* nome;
    AjustesAtualizacao ajustes;
    Textos argumentos;
    Textos mensagens;
    int codigo;
  } casos[] = {
      {"trusted server", Ajustes(), Argumentos("4.0.2.0"), {"A versão instalada já é a mais recente."}, 1},
      {"a certificate nobody trusts", paraEstranho, Argumentos("4.0.2.0"), {kSemInformacoes}, 0},
      {"the server's certificate without the build's authority", semCa, Argumentos("4.0.2.0"), {kSemInformacoes}, 0},
      {"a redirect to http", redirecionado, Argumentos("4.0.2.0"), {kSemInformacoes}, 0},
      {"a redirect within the origin", mesmaOrigem, Argumentos("4.0.2.0"), {"A versão instalada já é a mais recente."}, 1},
      {"404", ausente, Argumentos("4.0.2.0"), {kSemInformacoes}, 0},
      {"a server path that climbs out", Ajustes(), {kSetup, "../outro/info.dat", "Pelvarn.exe", "4", "0", "2", "0"},
       {kSemInformacoes}, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Fim fim = Rodar(caso.argumentos, caso.ajustes);
    EXPECT_EQ(fim.mensagens, caso.mensagens);
    EXPECT_EQ(fim.codigo, caso.codigo);
  }
  for (const std::string& pedido : servidor_->Pedidos()) EXPECT_EQ(pedido.find(".."), std::string::npos) << pedido;
}

// A server that drips its answer: Qt's transfer timeout restarts with each byte, so only the
// updater's own bounds end the download, and the log names the one that did. The bounds here:
// 1.5 s in all, at least 20 bytes/s over each 0.5 s. One byte every 200 ms is 5 bytes/s; one
// every 5 ms is fast enough, but the padded manifest of 2,000 bytes needs 10 s.
TEST_F(Atualizador, ADownloadThatDripsEndsAtItsDeadlineOrItsMinimumRate) {
  AjustesAtualizacao ajustes = Ajustes();
  ajustes.limites = {1500, 500, 20};
  const std::string manifesto = Manifesto("4.0.2.0", "setup", std::string(2000, 'x'));
  const struct {
    const char* nome;
    int intervaloMs;
    const char* causa;  // what the log says ended it; "" for a download that ends well
    Textos mensagens;
    int codigo;
  } casos[] = {
      {"too slow", 200, "minimum rate: fewer than 20 bytes/s over 0.5 s", {kSemInformacoes}, 0},
      {"never ends", 5, "overall deadline: the download ran 1.5 s without ending", {kSemInformacoes}, 0},
      {"at once", 0, "", {"A versão instalada já é a mais recente."}, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Publicar(manifesto, Material().assinante);
    servidor_->Definir(std::string(kBase) + "/" + kInfo, {200, manifesto, {}, caso.intervaloMs});
    const auto inicio = std::chrono::steady_clock::now();
    const Fim fim = Rodar(Argumentos("4.0.2.0"), ajustes);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(8));
    EXPECT_EQ(fim.mensagens, caso.mensagens);
    EXPECT_EQ(fim.codigo, caso.codigo);
    Textos falhas;
    for (const std::string& linha : fim.log)
      if (linha.find(" falhou: ") != std::string::npos) falhas.push_back(linha);
    if (*caso.causa == '\0') {
      EXPECT_EQ(falhas, Textos{});
    } else {
      ASSERT_EQ(falhas.size(), 1u) << ::testing::PrintToString(fim.log);
      EXPECT_TRUE(falhas[0].ends_with(caso.causa)) << falhas[0];
    }
  }
}

TEST_F(Atualizador, TheSetupRunsOnlyWhenItsSizeAndDigestHold) {
  const std::string bom = Setup("exit 0");
  std::string outroConteudo = bom;
  outroConteudo[outroConteudo.size() - 2] = '1';  // "exit 1", same size
  const std::string erro11 = "Houve um erro com o download do arquivo. Erro 11";
  const struct {
    const char* nome;
    std::string publicado;  // what the manifest describes
    std::string servido;    // what the server sends
    Textos mensagens;       // after the question
    bool rodou;
    int codigo;
  } casos[] = {
      {"good", bom, bom, {kAntes, kSucesso, kDepois}, true, 1},
      {"wrong digest", bom, outroConteudo, {erro11}, false, 0},
      {"longer", bom, bom + "echo more\n", {erro11}, false, 0},
      {"shorter", bom, bom.substr(0, bom.size() - 1), {erro11}, false, 0},
      {"missing on the server", bom, "", {erro11}, false, 0},
      {"exit code 3", Setup("exit 3"), Setup("exit 3"), {kAntes, "Houve um erro com o download do arquivo. Erro 12", kDepois}, true, 0},
      {"killed", Setup("kill -KILL $$"), Setup("kill -KILL $$"),
       {kAntes, "Houve um erro com o download do arquivo. Erro 14", kDepois}, true, 0},
      {"not a program", "no program here\n", "no program here\n",
       {kAntes, "Não foi possível localizar o arquivo de setup. Erro: 10 ", kDepois}, false, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::remove(pasta_ / "setup-ran");
    servidor_->Limpar();
    Publicar("4.0.3.0", caso.publicado, caso.servido);
    if (caso.servido.empty()) servidor_->Definir(std::string(kBase) + "/" + kSetup, {404, "", {}});
    servicos_.QueueAnswer(vcl::mrYes, kPergunta);
    const Fim fim = Rodar(Argumentos("4.0.2.0"));
    Textos esperadas = {kPergunta};
    esperadas.insert(esperadas.end(), caso.mensagens.begin(), caso.mensagens.end());
    EXPECT_EQ(fim.mensagens, esperadas);
    EXPECT_EQ(SetupRodou(), caso.rodou);
    EXPECT_EQ(fim.codigo, caso.codigo);
  }
}

TEST_F(Atualizador, MessagesOfOneCharacterAreNotShown) {
  const std::string setup = Setup("exit 0");
  Publicar(Manifesto("4.0.3.0", setup, "x", ""), Material().assinante);
  servidor_->Definir(std::string(kBase) + "/" + kSetup, {200, setup, {}});
  servicos_.QueueAnswer(vcl::mrYes, kPergunta);
  const Fim fim = Rodar(Argumentos("4.0.2.0"));
  EXPECT_EQ(fim.mensagens, (Textos{kPergunta, kSucesso}));
  EXPECT_EQ(fim.codigo, 1);
}

TEST_F(Atualizador, LogOfARunIsReplacedPrivately) {
  const std::string setup = Setup("exit 0");
  Publicar("4.0.3.0", setup, setup);
  fs::create_directories(pasta_ / "estado");
  GravarTudo(pasta_ / "alvo", "intacto");
  fs::create_symlink(pasta_ / "alvo", pasta_ / "estado" / "update.log");
  servicos_.QueueAnswer(vcl::mrYes, kPergunta);
  const Fim fim = Rodar(Argumentos("4.0.2.0"));
  const Textos inicio(fim.log.begin(), fim.log.begin() + 8);
  EXPECT_EQ(inicio, (Textos{"Iniciando...", "Executar", std::string("Caminho Servidor=") + kSetup,
                            std::string("Caminho info=") + kInfo, "Nome programa=Pelvarn.exe",
                            "Versão instalada=4.0.2.0", fim.log[6], "Iniciando download..."}));
  EXPECT_EQ(fim.log.at(8), std::string("Caminho server=") + kInfo);
  const Textos resto(fim.log.begin() + 10, fim.log.end());
  EXPECT_EQ(resto, (Textos{"Download com sucesso.", "Decodificando...", "Decodificação com sucesso.",
                           "Versão site=4.0.3.0", "Fazer download do programa=-1", "Executar 2 ...", "Baixando...",
                           std::string("De=") + kSetup, fim.log.at(18), "Download com sucesso",
                           "Iniciando a execução do programa", "Fim da execução do programa"}));

  EXPECT_EQ(teste::LerTudo(pasta_ / "alvo"), "intacto");  // the link was replaced, not followed
  struct stat estado {};
  ASSERT_EQ(::lstat((pasta_ / "estado" / "update.log").c_str(), &estado), 0);
  EXPECT_TRUE(S_ISREG(estado.st_mode));
  EXPECT_EQ(estado.st_mode & 07777, 0600u);
  const std::string texto = teste::LerTudo(pasta_ / "estado" / "update.log");
  EXPECT_NE(texto.find("::Iniciando...\n"), std::string::npos);
  EXPECT_NE(texto.find("::Decodificação com sucesso.\n"), std::string::npos);
}

// A stand-in for the running program: a copy of sleep named Pelvarn.
class ProgramaAberto {
 public:
  ProgramaAberto(const ProgramaAberto&) = delete;
  ProgramaAberto& operator=(const ProgramaAberto&) = delete;
  explicit ProgramaAberto(const fs::path& programa) {
    fs::copy_file("/bin/sleep", programa, fs::copy_options::overwrite_existing);
    pid_ = fork();
    if (pid_ == 0) {
      execl(programa.c_str(), programa.c_str(), "60", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Until exec has happened the process still shows the test's own executable.
    for (int i = 0; i < 200 && fs::read_symlink("/proc/" + std::to_string(pid_) + "/exe") != programa; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~ProgramaAberto() { Fechar(); }
  void Fechar() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

TEST_F(Atualizador, WaitsForTheProgramOnTheClockAndThenInstalls) {
  const std::string setup = Setup("exit 0");
  Publicar("4.0.3.0", setup, setup);
  ProgramaAberto programa(pasta_ / "Pelvarn");
  servicos_.QueueAnswer(vcl::mrYes, kPergunta);
  servicos_.QueueAnswer(vcl::mrOk, kAviso);
  TFUpdate* janela = Janela(Argumentos("4.0.2.0"), Ajustes());
  servicos_.Advance(kIntervalo);
  EXPECT_EQ(janela->Image1->Top(), janela->lb_aguardando->Top());
  EXPECT_EQ(janela->lb_aguardando->Caption(), "Aguardando fechar Pelvarn");
  servicos_.Advance(10 * kIntervalo);
  EXPECT_FALSE(SetupPedido());
  EXPECT_EQ(servicos_.ActiveTimerCount(), 1);

  programa.Fechar();
  servicos_.Advance(kIntervalo);
  EXPECT_TRUE(SetupRodou());
  const Fim fim = Encerrar(janela);
  EXPECT_EQ(fim.mensagens, (Textos{kPergunta, kAviso, kAntes, kSucesso, kDepois}));
  EXPECT_EQ(fim.codigo, 1);
}

TEST_F(Atualizador, CancelEndsTheWaitAndCancelOnTheWarningEndsTheRun) {
  const std::string setup = Setup("exit 0");
  Publicar("4.0.3.0", setup, setup);
  for (const bool cancelarAviso : {false, true}) {
    SCOPED_TRACE(cancelarAviso ? "Cancel on the warning" : "Cancelar while waiting");
    ProgramaAberto programa(pasta_ / "Pelvarn");
    servicos_.QueueAnswer(vcl::mrYes, kPergunta);
    servicos_.QueueAnswer(cancelarAviso ? vcl::mrCancel : vcl::mrOk, kAviso);
    TFUpdate* janela = Janela(Argumentos("4.0.2.0"), Ajustes());
    servicos_.Advance(kIntervalo);
    if (!cancelarAviso) {
      servicos_.Advance(2 * kIntervalo);
      EXPECT_EQ(servicos_.ActiveTimerCount(), 1);
      vcl::UserClick(*janela->Button1);
    }
    programa.Fechar();
    servicos_.Advance(4 * kIntervalo);
    EXPECT_FALSE(SetupPedido());
    EXPECT_FALSE(SetupRodou());
    const Fim fim = Encerrar(janela);
    EXPECT_EQ(fim.mensagens, (Textos{kPergunta, kAviso}));
    EXPECT_EQ(fim.codigo, 1);
  }
}

int PortaFechada() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  ::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
  ::close(s);
  return ntohs(endereco.sin_port);
}

// A run that was killed leaves its private folder with the manifest it was reading; the next run
// removes it at its start, whatever it goes on to do, and leaves a live run's folder alone.
TEST_F(Atualizador, TheFolderOfAKilledRunIsRemovedByTheNextRun) {
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
  const fs::path morta = pasta_ / "tmp" / ("update-" + std::to_string(filho) + "-Ab12Cd");
  const fs::path viva = pasta_ / "tmp" / ("update-" + std::to_string(::getppid()) + "-Ef34Gh");
  for (const fs::path& pasta : {morta, viva}) {
    fs::create_directories(pasta);
    fs::permissions(pasta, fs::perms::owner_all, fs::perm_options::replace);
    GravarTudo(pasta / "1234.dat", "produto=Pelvarn\n");
  }
  AjustesAtualizacao semChave = Ajustes();
  semChave.chaves.clear();
  EXPECT_EQ(ExecutarAtualizador({Argumentos("4.0.2.0", "1"), semChave, [] { FAIL() << "no run expected"; }}), 0);
  EXPECT_FALSE(fs::exists(morta));
  EXPECT_TRUE(fs::exists(viva / "1234.dat"));
  fs::remove_all(viva);
}

TEST_F(Atualizador, StartSaysWhenNotConfiguredAndIsSilentWhenTheServerIsUnreachable) {
  AjustesAtualizacao semUrl = Ajustes();
  semUrl.url.clear();
  AjustesAtualizacao semChave = Ajustes();
  semChave.chaves.clear();
  AjustesAtualizacao inalcancavel = Ajustes();
  inalcancavel.url = "https://127.0.0.1:" + std::to_string(PortaFechada()) + kBase;
  const struct {
    const char* nome;
    AjustesAtualizacao ajustes;
    Textos argumentos;
    Textos mensagens;
  } casos[] = {
      {"no address", semUrl, Argumentos("4.0.2.0"), {kMensagemNaoConfigurada}},
      {"no key", semChave, Argumentos("4.0.2.0"), {kMensagemNaoConfigurada}},
      {"no key, quiet", semChave, Argumentos("4.0.2.0", "1"), {}},
      {"no key, no values", semChave, {}, {kMensagemNaoConfigurada}},
      {"server unreachable", inalcancavel, Argumentos("4.0.2.0"), {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int codigo = ExecutarAtualizador({caso.argumentos, caso.ajustes, [] { FAIL() << "no run expected"; }});
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(servicos_.LogTexts(), caso.mensagens);
    EXPECT_FALSE(fs::exists(pasta_ / "estado" / "update.log"));
    servicos_.ClearLog();
  }
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_F(Atualizador, StartRunsTheWindowUntilItCloses) {
  Publicar("4.0.1.0", "setup", "setup");
  int voltas = 0;
  const int codigo = ExecutarAtualizador({Argumentos("4.0.2.0"), Ajustes(), [&] {
                                            while (!vcl::Application().Terminated() && ++voltas < 10)
                                              servicos_.Advance(kIntervalo);
                                          }});
  EXPECT_TRUE(vcl::Application().Terminated());
  vcl::Application().ResetTerminated();
  EXPECT_EQ(voltas, 1);
  EXPECT_EQ(codigo, 1);
  EXPECT_EQ(servicos_.LogTexts(), Textos{"A versão instalada já é a mais recente."});
  EXPECT_EQ(servicos_.BroughtToFront(), Textos{"FUpdate"}) << "the window comes first when its run starts";
  EXPECT_TRUE(fs::exists(pasta_ / "estado" / "update.log"));
  EXPECT_EQ(Conteudo(pasta_ / "tmp"), Textos{});
}

TEST_F(Atualizador, WithoutValuesItStartsItselfWithTheEightValuesOfTheParameterFile) {
  fs::copy_file(UPDATE_RELAUNCH_STAND_IN, pasta_ / "update");
  GravarTudo(pasta_ / "update.bin", teste::Codificar("s/u.exe\ns/i.dat\nPelvarn.exe\n4\n5\n6\n7\n1\nNome Exibido.exe\n",
                                                     {kCryptTipoSoma}));
  auto* janela = new TFUpdate(nullptr, {}, Ajustes());
  EXPECT_FALSE(janela->IniciarExecucao());
  for (int i = 0; i < 500 && !fs::exists(pasta_ / "update-args"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string args = teste::LerTudo(pasta_ / "update-args");
  std::replace(args.begin(), args.end(), '\0', '|');
  EXPECT_EQ(args, "s/u.exe|s/i.dat|Pelvarn.exe|999|999|999|999|0|");
  const Fim fim = Encerrar(janela);
  EXPECT_EQ(fim.codigo, 1);
  EXPECT_EQ(fim.log, (Textos{"Iniciando...", "Iniciando ExecutarComParametros", "Executavel:" + (pasta_ / "update").string(),
                             "Arg:\"s/u.exe\" \"s/i.dat\" \"Pelvarn.exe\" \"999\" \"999\" \"999\" \"999\" \"0\"",
                             "Saindo..."}));

  fs::remove(pasta_ / "update.bin");
  fs::remove(pasta_ / "update-args");
  auto* semArquivo = new TFUpdate(nullptr, {}, Ajustes());
  EXPECT_FALSE(semArquivo->IniciarExecucao());
  const Fim semParametros = Encerrar(semArquivo);
  EXPECT_EQ(semParametros.mensagens, Textos{"Cannot open file \"" + (pasta_ / "update.bin").string() + "\""});
  EXPECT_EQ(semParametros.codigo, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(pasta_ / "update-args"));
}

}  // namespace
}  // namespace pelvarn::update
