#pragma once
// The command line of the detailing window: a small CAD command interpreter. The window hands it
// every typed command, tool button, pointer press, move and release over the drawing, and block
// drops. Each command (pan, move, scale, distance, list, erase, line, zoom window, drop) runs in
// one worker thread that asks the user for points, values and selections through prompts and
// waits until the window's thread delivers the answer.
//
// Threads: the window's thread calls Comando, Cancela, SetDesenho and the destructor; the worker
// runs one command at a time. The answer fields are guarded by the controller's mutex and the
// worker waits on its condition variable with a predicate, so neither an early answer nor a
// cancel can be lost; every prompt checks the cancel flag. The worker reaches the window only
// through IJanelaDoControlador, whose implementation queues the calls to the window's thread and
// never makes the worker wait for it. The drawing is edited only under the window's model mutex,
// which the window also holds while it paints, prints or makes thumbnails. The worker is joined
// before a drawing, the window or the controller goes (Cancela, SetDesenho, destructor).
//
// No Qt here: the window's view and the tests drive the same code.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/Classes.h"

namespace pelvarn {
class CCvDXFBase;
}

namespace pelvarn::vuzarod {

// What the window hands over with every pointer event: drawing x, y, z (0), window x, y (pixels).
struct PontoCursor {
  double x = 0.0, y = 0.0, z = 0.0;
  double telaX = 0.0, telaY = 0.0;
};

// The window as the command line sees it. Calls from the worker thread are queued by the
// implementation to the window's thread; none of them waits for the window.
class IJanelaDoControlador {
 public:
  virtual ~IJanelaDoControlador() = default;
  // A console message; "prompt|proposal" shows the proposal in the command edit.
  virtual void RecebeMensagem(const std::string& texto) = 0;
  virtual void MostraLinhaComando() = 0;
  // Rubber band: point 0 (which also sets points 1 and 2), 1 the current point; kind 0 none,
  // 1 line, 2 window.
  virtual void DefinePontoElastico(int indice, const PontoCursor& ponto) = 0;
  virtual PontoCursor PontoElastico(int indice) const = 0;
  virtual void DefineTipoElastico(int tipo) = 0;
  // The pan in pixels; read from either thread.
  virtual void DefineDeslocamento(double x, double y) = 0;
  virtual void Deslocamento(double& x, double& y) const = 0;
  // Fits the view to the rectangle, or to the shown model's extents when x1 is NaN.
  virtual void ZoomExtents(double x1, double y1, double x2, double y2) = 0;
  virtual void Redesenha() = 0;
  // Opens a file with the desktop's viewer.
  virtual void AbreArquivo(const std::string& caminho) = 0;
  // The mutex held by every edit of the shown model and by painting, printing and thumbnails.
  virtual std::mutex& MutexDoModelo() = 0;
};

class CController {
 public:
  // Input kinds a prompt waits for, as bits.
  static constexpr uint8_t kEsperaReal = 0x08;
  static constexpr uint8_t kEsperaPonto = 0x10;
  static constexpr uint8_t kEsperaSoltura = 0x20;
  static constexpr uint8_t kEsperaMovimento = 0x40;
  // What a prompt returns.
  static constexpr int kRespondido = 0;
  static constexpr int kCancelado = 1;
  static constexpr int kEnter = 3;

  CController(CCvDXFBase* desenho, IJanelaDoControlador* janela);
  ~CController();
  CController(const CController&) = delete;
  CController& operator=(const CController&) = delete;

  // Kind 0: a typed command, a tool button's "_NAME" or "ESC"; kind 1: "DOWN<d>", "UP<d>",
  // "MOVE<d>" (d: '0' + 1 left, 2 right, 4 middle) or "DROP$<block>". Returns 3 for an empty text
  // while a command waits, else 0.
  int Comando(int tipo, const std::string& texto, const PontoCursor* ponto, bool shift);
  // Stops the running command and waits for its thread to end; the rubber band goes off.
  void Cancela(bool comMensagem);
  // Takes another drawing (null: none), stopping the running command first.
  void SetDesenho(CCvDXFBase* desenho);
  void DefinePastaDeBlocos(const std::string& pasta) { pastaDeBlocos_ = pasta; }
  const std::string& PastaDeBlocos() const { return pastaDeBlocos_; }
  bool ComandoRodando() const;
  std::string UltimoComando() const;

  // ---- prompts, run by the commands in the worker thread ----
  int GetPoint(const std::string& prompt, double* saida, int quantos);
  int GetReal(const std::string& prompt, double& saida, const std::string& proposta);
  int GetUpPoint(const std::string& prompt, double* saida, int quantos,
                 const std::function<void(const PontoCursor&)>& arrasto);
  int SelectObjects(const std::string& nomeDoComando);

 private:
  using Manipulador = int (CController::*)();
  struct SCommandEntry {
    std::string nome;
    Manipulador manipulador;
  };

  void RegistraComando(const char* nome, Manipulador m) { comandos_.push_back({nome, m}); }
  void IniciaComando(const std::string& nome, Manipulador m);
  void Entrega(uint8_t entregue);  // under the lock: delivers an answer and wakes the worker
  void Mensagem(const std::string& texto);
  // Arms the input kinds, shows the prompt (and the command line) and waits: kRespondido with the
  // answer in the fields, kCancelado, kEnter.
  int WaitForInput(uint8_t esperado, const std::string& prompt, bool mostraLinha);
  void CopiaPonto(double* saida, int quantos);
  bool InterpretaPonto(const std::string& texto, PontoCursor& ponto) const;

  int CmdPan();
  int CmdMove();
  int CmdScale();
  int CmdDist();
  int CmdList();
  int CmdErase();
  int CmdLine();
  int CmdZoom();
  int CmdDrop();

  mutable std::mutex mutex_;
  std::condition_variable condicao_;
  uint8_t esperado_ = 0;
  uint8_t entregue_ = 0;
  bool cancelar_ = false;
  double valor_ = 0.0;
  PontoCursor ponto_;
  bool shift_ = false;
  bool todosPermitidos_ = false;
  std::string ultimoComando_;
  std::vector<SCommandEntry> comandos_;
  vcl::TStrings parametrosDoDrop_;
  std::thread trabalhador_;
  bool rodando_ = false;
  IJanelaDoControlador* janela_;
  CCvDXFBase* desenho_;
  std::string pastaDeBlocos_;
};

}  // namespace pelvarn::vuzarod
