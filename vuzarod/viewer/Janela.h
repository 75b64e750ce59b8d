#pragma once
// The drawing window of the detailing library, without its toolkit: the drawings of the call,
// the "Desenhos" menu, the view transform (pan, zoom, fit), the keys and pointer rules that feed
// the command line, the console, and the file commands. The Qt view (JanelaQt.h) shows this
// model and feeds what the person types and clicks back into it; tests drive the same model.
//
// Threads: everything here runs on the window's thread except what the command line's worker
// calls through IJanelaDoControlador, which goes to the window's thread as a queued call
// (IVistaDaJanela::Posta) and never waits for it. The model mutex (MutexDoModelo) is held by every
// edit of the shown drawing (commands, import, drop) and by painting, printing and thumbnails.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/core/ValoresEntrada.h"
#include "platform/vcl/Classes.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/StrokeFont.h"
#include "vuzarod/engines/Vuzarodmento.h"
#include "vuzarod/viewer/Controlador.h"

namespace pelvarn::vuzarod {

// The caption of the library's own message boxes.
inline constexpr const char* kTituloVuzarodmento = "Corvane :: Vuzarodmento";
inline constexpr const char* kMensagemIndisponivel = "O vuzarodmento ainda não está disponível nesta versão.";
inline constexpr const char* kMensagemLimiteDeZoom = "Limite de Zoom alcançado";
// In the status when a paint or a print left blocks out: their contents, nested references
// multiplied out, exceed what one paint draws.
inline constexpr const char* kMensagemDesenhoIncompleto = "Desenho grande demais: parte dos blocos não foi desenhada";

// What the window is given by the entry point that opens it.
struct PedidoVuzarodmento {
  int modo = 0;                              // ModoVuzarodmento of the call
  vcl::TComponent* formChamador = nullptr;   // mode KXN: the caller's connection form (FormChamador)
  const ValoresEntrada* dados = nullptr;     // mode KXN: the caller's value block (Dados)
  const vcl::TStrings* parametros = nullptr; // modes TERCA and AC: the name=value parameter lines
  std::string arquivoProposto;               // mode KXN: the DXF file the save dialog proposes; empty: none
};

// Runs the drawing window for the request until the user closes it; true when a drawing was
// made. May throw: the entry points report any failure. Without a registered view (a host with
// no window system, or this library linked without its view) it tells the user that the
// detailing is not available.
bool ExecutarJanelaVuzarodmento(const PedidoVuzarodmento& pedido);

// The view's runner, registered by the library's Qt view when the library starts.
using ExecutorDaJanela = std::function<bool(const PedidoVuzarodmento&)>;
void RegistraExecutorDaJanela(ExecutorDaJanela executor);

// The engine of a connection drawing (mode KXN), registered by the connection detailing engine;
// without one the window shows an empty drawing for the connection.
using FabricaDeMotor = std::function<std::unique_ptr<CVuzarodmento>(vcl::TComponent* form, const ValoresEntrada*)>;
void RegistraMotorDeLigacoes(FabricaDeMotor fabrica);
// The engine of the column setting-out plan (the connection engine with its setting-out flag),
// registered with the column-base drawings; without one the plan is an empty drawing.
using FabricaDeLocacao = std::function<std::unique_ptr<CVuzarodmento>(vcl::TComponent* form, const ValoresEntrada*)>;
void RegistraMotorDeLocacao(FabricaDeLocacao fabrica);

// What the model asks of its view.
class IVistaDaJanela {
 public:
  virtual ~IVistaDaJanela() = default;
  // Runs the call on the window's thread later; from any thread; dropped when the view is gone.
  virtual void Posta(std::function<void()> chamada) = 0;
  // Repaints the drawing (window's thread).
  virtual void Redesenha() = 0;
  // The model changed what the view shows beside the drawing (menu, console, captions).
  virtual void Atualiza() = 0;
  // The wait panel changed (TfrmVuzarod::aguarde): shown, hidden or advanced; the view paints it
  // at once, because the work it waits for runs on the window's thread.
  virtual void MostraAguarde() = 0;
};

inline constexpr const char* kAguardeGerando = "Aguarde: Gerando Desenhos...";
inline constexpr const char* kAguardeImprimindo = "Aguarde: Imprimindo Desenhos...";
inline constexpr const char* kAguardeMiniaturas = "Aguarde: Gerando miniaturas...";
inline constexpr int kMaximoAguardeDaConstrucao = 1000;

// The wait panel "panAguarde": its text and its progress bar.
struct PainelAguarde {
  bool visivel = false;
  std::string texto;
  int maximo = 100;
  int posicao = 0;
};

// The printer as the print loop sees it: one page at a time, drawn through a canvas renderer in
// device pixels.
class IImpressora {
 public:
  virtual ~IImpressora() = default;
  virtual int LarguraPx() const = 0;
  virtual int AlturaPx() const = 0;
  virtual double PixelsPorPolegada() const = 0;
  virtual vxRenderer& Canvas() = 0;
  virtual void NovaPagina() = 0;
};

inline constexpr const char* kMensagemErroDeImpressao = "Ocorreu um erro durante a impressão.";
inline constexpr const char* kTituloErroDeImpressao = "Vuzarodmento - Erro";

// A top-level item of the "Desenhos" menu.
struct ItemDeDesenho {
  std::string titulo;
  int tag = 0;           // the drawing's index in Desenhos
  std::string atalho;    // "Alt+1" .. "Alt+9", "Alt+0", then none
  bool marcado = false;
  std::string submenu;   // the "Desenhos" submenu that holds the item; empty: the menu itself
};

class TfrmVuzarod : public IJanelaDoControlador {
 public:
  TfrmVuzarod();
  ~TfrmVuzarod() override;
  TfrmVuzarod(const TfrmVuzarod&) = delete;
  TfrmVuzarod& operator=(const TfrmVuzarod&) = delete;

  void DefineVista(IVistaDaJanela* vista) { vista_ = vista; }

  // ---- the drawings ----
  // Builds every drawing of the mode (the window's first activation, a rebuild after the
  // settings); `mostraPrimeiro` shows drawing 0 afterwards. A failure leaves the drawings made.
  void Constroi(bool mostraPrimeiro = true);
  // Mode TERCA: the purlin series planned from Parametros, one engine per drawing, the roof's and
  // walls' items in their panel submenus.
  void ConstroiSerieDeTercas();
  // Mode AC: one composite-beam engine for the parameter lines, "DETALHE1", the edit menu hidden;
  // a failed run is told and keeps what it drew.
  void ConstroiVigaMista();
  // Stops the command, deletes every drawing and empties the menu (close, rebuild).
  void Limpa();
  // The window is being shown: the input data go into the hidden memo (the file named by
  // "caminho", else the parameter lines) and the wait panel shows that the drawings are made.
  void AoMostrar();
  // The wait panel with the text, the progress maximum and position 0; `mostra` false hides it.
  void MostraAguarde(bool mostra, const std::string& texto = {}, int maximo = 0);
  void AvancaAguarde(int posicao);
  // The About box closed: with the right Shift and the right Ctrl both held the memo with the
  // input data shows or hides ("Dados" does the same).
  void SobreFechado(bool shiftDireito, bool ctrlDireito);
  void AlternaDados() { dadosVisiveis = !dadosVisiveis; }
  void MostraDesenho(int indice);
  void DesenhoAnterior();
  void ProximoDesenho();
  // The setting-out command after its dialog: the drawings again, then the plan "LOCAÇÃO DE
  // PILARES" from the dialog's parameter lines; shows the drawing with tag 1 when there are two.
  void AdicionaLocacao(const vcl::TStrings& parametros);
  // "Novo": an empty drawing NOVO<n>.
  void Novo();
  // Writes the shown drawing, or every drawing as <name>-<k>.dxf.
  bool SalvaDesenho(const std::string& caminho);
  bool SalvaTodos(const std::string& caminho);
  // Reads a DXF file's entities into the shown drawing; on a failure whatever the file added is
  // removed and the message is shown. True when the file was read.
  bool Importa(const std::string& caminho);

  // Prints drawings de - 1 .. ate - 1 (pages de .. ate), one a page: a drawing that is not an A4
  // sheet (its width differs from 297 by 10 or more) inside the page frame with its title block,
  // an A4 sheet on the whole page. The shown drawing comes back afterwards. A failure shows its
  // message; false then.
  bool Imprime(IImpressora& impressora, int de, int ate);

  // ---- the view ----
  // The view's size in pixels (resize).
  void DefineTamanho(int largura, int altura);
  void ZoomExtents(double x1, double y1, double x2, double y2) override;
  // A wheel step: positive zooms in by 1.2, negative out, about the pixel (px, py) of the view
  // (origin top left): the drawing point under it stays under it; about the view's centre when
  // none is given. At the limits the status shows "Limite de Zoom alcançado" and nothing changes.
  void Roda(int passo);
  void Roda(int passo, double px, double py);
  // Drawing coordinates of a pixel of the view (origin top left).
  void TelaParaMundo(double px, double py, double& x, double& y) const;
  // Paints the shown drawing and the rubber band through the renderer (window's thread).
  void Pinta(vxRenderer& renderer);
  // The shown drawing's entities through a canvas renderer at the view's zoom and pan (the view
  // without OpenGL): no grips, rubber bands or selection highlight.
  void PintaNoCanvas(vxRenderer& canvas);

  // ---- input ----
  void MouseDown(int botao, double px, double py, bool shift);  // botao: 1 left, 2 right, 4 middle
  void MouseMove(int botoes, double px, double py);
  void MouseUp(int botao, double px, double py);
  void SoltaBloco(const std::string& bloco, double px, double py);
  // A key at form level, before the focused control: Escape, or a character (`editTemFoco` when
  // the command edit has the focus). True when the key was taken.
  bool TeclaDoFormulario(char32_t tecla, bool escape, bool editTemFoco);
  // Enter or blank in the command edit: its text goes as a command and the edit empties.
  void EnviaLinhaDeComando();
  void Comando(const std::string& texto) { controlador_->Comando(0, texto, nullptr, false); }

  // ---- IJanelaDoControlador (any thread) ----
  void RecebeMensagem(const std::string& texto) override;
  void MostraLinhaComando() override;
  void DefinePontoElastico(int indice, const PontoCursor& ponto) override;
  PontoCursor PontoElastico(int indice) const override;
  void DefineTipoElastico(int tipo) override;
  void DefineDeslocamento(double x, double y) override;
  void Deslocamento(double& x, double& y) const override;
  void Redesenha() override;
  void AbreArquivo(const std::string& caminho) override;
  std::mutex& MutexDoModelo() override { return mutexDoModelo_; }

  // ---- state the view shows ----
  std::vector<std::unique_ptr<CVuzarodmento>> Desenhos;
  CCvDXFEditor* ModeloAtual = nullptr;
  std::unique_ptr<CDXFHelper> Contexto;
  int DesenhoAtual = 0;
  double FatorZoom = 1.0;
  uint32_t CorFundo = 0;
  std::string NomeHospedeiro;
  int ContadorNovos = 0;
  bool Ocupado = false;
  CCvCadFont Fontes[2];
  vcl::TStrings Parametros;
  const ValoresEntrada* Dados = nullptr;
  vcl::TComponent* FormChamador = nullptr;
  // The DXF file the caller named (its project's name and folder): the save dialog proposes it.
  std::string ArquivoProposto;
  int Modo = 1;

  std::vector<ItemDeDesenho> itensDeDesenho;  // the "Desenhos" menu
  bool ferramentasVisivel = false;            // "Ferramentas" (column bases only)
  bool edicaoVisivel = true;                  // "Editar" (hidden for composite beams)
  std::string nomeDoDesenho;                  // the drawing-name text of the tool bar
  std::vector<std::string> console;           // console lines
  std::string linhaDeComando;                 // the command edit's text
  bool linhaSelecionada = false;              // the edit's text is a selected proposal
  bool linhaDeComandoVisivel = true;
  std::string status[3];                      // x, y, messages
  PainelAguarde aguarde;                      // the wait panel
  std::string memoDados;                      // the input data, for the person who checks them
  bool dadosVisiveis = false;                 // the memo is shown
  int largura = 0, altura = 0;                // the view in pixels

  CController& Controlador() { return *controlador_; }

  static constexpr double kZoomMaximo = 1000000.0;
  static constexpr double kZoomMinimo = 0.000001;
  static constexpr double kPassoDaRoda = 1.2;
  static constexpr double kMargemDoAjuste = 0.95;

 private:
  bool NaThreadDaJanela() const;
  // Runs the call at once on the window's thread, else queues it there.
  void NaJanela(std::function<void()> chamada);
  void AdicionaItem(const std::string& titulo, int tag);
  // The page frame of a print job on the canvas; the area left for the drawing in pixels.
  void ImprimeMoldura(IImpressora& impressora, double& esquerda, double& topo, double& direita, double& base);
  void ImprimePagina(IImpressora& impressora, CvxDXFExport& modelo);
  void DesenhaEntidades(CvxDXFExport& modelo, vxRenderer& canvas, const CMath& matriz);
  void MostraMensagemNoConsole(const std::string& texto);
  PontoCursor Cursor(double px, double py) const;

  IVistaDaJanela* vista_ = nullptr;
  std::mutex mutexDoModelo_;
  mutable std::mutex mutexDaVista_;  // pan and rubber band, set from either thread
  double deslocX_ = 0.0, deslocY_ = 0.0;
  PontoCursor pontosElasticos_[3];
  int tipoElastico_ = 0;
  int objetosNoContexto_ = -1;  // the model's object count when the render context was filled
  std::thread::id threadDaJanela_;
  std::unique_ptr<CController> controlador_;
};

}  // namespace pelvarn::vuzarod
