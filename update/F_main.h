#pragma once
// The updater's window TFUpdate (resource TFUpdate.form) and its run: the manifest is fetched and
// its signature checked, the versions compared, the user asked; the updater then waits until the
// program has been closed, fetches the setup, checks its size and SHA-256, and runs it.
//
// Every file of a run lives in one private folder (sys::PrivateTempDir) that is removed in every
// way the run can end. Every step is logged; the log replaces the previous one when the window is
// destroyed. Message boxes, questions and the two 500 ms timers go through the services.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/TempDir.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "update/Ajustes.h"
#include "update/Manifesto.h"
#include "update/Parametros.h"

namespace pelvarn::update {

class ArquivoNovo;
class Transferencia;

// Exit codes of the updater.
inline constexpr int kSaidaSemAtualizacao = 0;  // nothing to install, or a failure
inline constexpr int kSaidaConcluida = 1;       // up to date, declined, cancelled, or installed

inline constexpr const char* kTituloAtualizador = "Auto-Update";
// The private folder of a run: "update-<pid>-XXXXXX" (platform/sys/TempDir.h).
inline constexpr const char* kPrefixoTemporaria = "update";
inline constexpr const char* kMensagemNaoConfigurada =
    "A atualização automática não está configurada nesta instalação.";

// A decimal integer ([+-]digits within 32 bits); throws vcl::EConvertError for any other text.
int LerInteiro(const std::string& texto);

class TFUpdate : public vcl::TForm {
 public:
  // `argumentos`: the command line without the program's own name.
  TFUpdate(vcl::TComponent* owner, std::vector<std::string> argumentos, AjustesAtualizacao ajustes);
  ~TFUpdate() override;

  // Controls.
  vcl::TImage* Image1 = nullptr;
  vcl::TLabel* SearchLabel = nullptr;
  vcl::TLabel* lb_aguardando = nullptr;
  vcl::TLabel* DownloadLabel = nullptr;
  vcl::TLabel* InstallLabel = nullptr;
  vcl::TStaticText* StaticText3 = nullptr;  // installed version
  vcl::TStaticText* StaticText4 = nullptr;  // server version
  vcl::TProgressBar* ProgressBar1 = nullptr;
  vcl::TStatusBar* StatusBar1 = nullptr;
  vcl::TButton* Button1 = nullptr;
  vcl::TTimer* Timer1 = nullptr;  // polls whether the program still runs
  vcl::TTimer* Timer2 = nullptr;  // starts the run once the window exists

  // Whether FormCreate decided that the run starts (the values came on the command line).
  bool IniciarExecucao() const { return iniciar_; }
  int CodigoSaida() const { return codigoSaida_; }
  const std::vector<std::string>& Log() const { return log_; }

  std::string Parametro(int i) const { return parametros_.Parametro(i); }
  // Starts the updater again with the eight values on its command line.
  void ExecutarComParametros();
  // The run, started by Timer2.
  void Executar();
  // Whether the program runs (a process of this user whose executable is the program).
  bool ProgramaAberto() const;
  // Fetches, checks and runs the setup, then closes the window.
  void BaixarEExecutarSetup();
  // Runs the checked setup and waits for it; reports its outcome.
  void ExecutarSetup(ArquivoNovo& setup);
  // Appends "<time>::<message>" to the log.
  void Registrar(const std::string& mensagem);

  // Handlers.
  void FormCreate(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void FormDestroy(vcl::TObject* Sender);
  void Timer1Timer(vcl::TObject* Sender);
  void Timer2Timer(vcl::TObject* Sender);
  void Button1Click(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  std::optional<std::filesystem::path> NovoArquivoTemporario(const std::string& extensao);
  // Parameters 4 to 7, shown and logged.
  Versao VersaoInstalada();
  // The manifest, fetched and checked; nothing when the run has ended (the reason shown).
  std::optional<Manifesto> ObterManifesto();
  // Compares the versions, asks, and installs now or once the program has been closed.
  void OferecerVersao(const Versao& instalada);
  // Fetches the manifest and its signature; nothing when either fails.
  std::optional<std::pair<std::string, std::string>> BaixarManifesto(const std::filesystem::path& local);
  // A small file fetched whole, or one the server sent longer than `limite` (not kept).
  struct ArquivoPequeno {
    bool baixado = false;
    bool longoDemais = false;
    std::string conteudo;
  };
  ArquivoPequeno BaixarPequeno(const std::string& caminho, const std::filesystem::path& local, std::uint64_t limite);
  void MostrarProgresso(std::int64_t recebidos, std::int64_t total);
  void MoverMarcador(const vcl::TLabel& rotulo);
  void Mensagem(vcl::TMessageKind tipo, const std::string& texto);
  void MostrarErro(const std::exception& erro);
  // Removes the run's files and closes the window (which ends the program).
  void Encerrar(int codigo);
  void Encerrar() { Encerrar(codigoSaida_); }
  void LiberarTemporaria();

  ParametrosAtualizador parametros_;
  AjustesAtualizacao ajustes_;
  std::unique_ptr<Transferencia> transferencia_;
  std::optional<sys::PrivateTempDir> temporaria_;
  std::vector<std::string> log_;
  std::string caminhoSetup_;
  std::string nomeExibido_;
  Manifesto manifesto_;
  int codigoSaida_ = kSaidaConcluida;
  int silencio_ = 0;
  bool iniciar_ = false;
  bool cancelado_ = false;
  bool ocupado_ = false;  // a run step is using the private folder
};

}  // namespace pelvarn::update
