#pragma once
// Tfpai: the base form of every connection form.
//
// It gives each connection form the common window (the general inputs, the buttons, the menu, the
// tool bar, the status line and the steel grid, from the form resource Tfpai.form), owns what
// every form needs (settings record, report and summary windows, steel dialog, input lists, value
// block), keeps the state and project files, runs the verification and carries the input editing
// behaviour. The connection types differ only through the fourteen virtual operations, which
// each form implements.
//
// Every connection form is built in one sequence, which the main menu relies on:
//
//   Tflig3::Tflig3(vcl::TComponent* owner) : Tfpai(owner) {
//     LoadFromResource("Tflig3");            // its creation handler sets cell 108
//     SetClientWidth(957); SetClientHeight(616);
//     Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, 3);
//     InicializarForm();
//     ...                                    // the form's own pictures, lists, grid columns
//     AbrirArquivoPendente(owner's Hint);    // the project handed over by the menu
//     LiberarEntradas();                     // every form but the rigid end plate (type 6)
//   }
//
// and then, instead of a modal loop inside the constructor, the menu runs it:
//
//   auto form = std::make_unique<Tflig3>(menu);
//   form->Run();                             // shows it modally until it closes
//   next = form->ArquivoPendente();          // a project of another type, or empty
//
// Tests build, drive and close a form without a loop (Close() runs FormClose all the same).
//
// The controls of Tfpai.form are bound to the public pointers below once the resource has been
// read (Loaded), so the forms reach them by name as the class library's published fields.

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/CabecalhoDoProjeto.h"
#include "app/core/Configuracoes.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/core/ValoresEntrada.h"
#include "app/framework/ListaEntradas.h"
#include "app/report/LinhasRelatorio.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/CalcMath.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

struct EST_ligacao;

namespace pelvarn {

class Tfrtf;
class Tfres;
class Tfaco;
struct EST_aco;
struct EstadoHost;

// Texts of the base form that other parts of the program compare with.
inline constexpr const char* kTextoSelecionarAco = "Selecionar Aço";
inline constexpr const char* kTextoSelecionarEletrodo = "Selecionar eletrodo";
inline constexpr const char* kTextoSelecionarParafuso = "Selecionar parafuso";
inline constexpr const char* kTextoSelecionarPerfil = "Selecionar perfil";

// The maker's web address, written after "Pelvarn - " at the end of every report.
inline constexpr const char* kEnderecoSite = "www.corvane.com.br";

// Result codes of Tfpai::Verificar.
inline constexpr int kVerificacaoConcluida = 1;
inline constexpr int kVerificacaoSemAngulo = -1;
inline constexpr int kVerificacaoFalha = -2;
inline constexpr int kVerificacaoRecusada = -3;
// The host library's driver gives Calcular's answer: 0 when the calculation stopped early.
inline constexpr int kVerificacaoInterrompida = 0;

// The key codes Tfpai::TratarAlteracao hands to EditAlterado.
inline constexpr int kTeclaAlteracao = 1;   // the input's text changed
inline constexpr int kTeclaCompletar = 32;  // an option handler asks for the completion of an input

// The entry point Execute of the profile library bin/Zavizu/libradevavu.so (see
// Tfpai::BitBtn4Click).
using FuncaoExecutePerfil = int(char* designacao, char* area, const char* unidade, float* dimensoes,
                                const int* familias, const char* tabela);

// Loads the picture imagens/<arquivo> (found without case) into the image: its Tag becomes 1 when
// the file exists and was loaded, else 0 (the picture stays as it was). The image is placed at
// left, top in either case.
void CarregarImagem(vcl::TImage* imagem, int left, int top, std::string_view arquivo);

// The math-error hook of the program: shows the math-error warning (caption "Atenção"); the
// failing function gives 1.0 and the calculation goes on. While a verification runs, the form
// also writes a line that names the function into its report and summary, and the verdict of
// the run becomes the failed one.
void TratarErroMatematico(const sys::calc::MathError& erro);
// Installs TratarErroMatematico as the process's math-error hook (once; further calls do nothing).
void InstalarTratarErroMatematico();

// What "Verificar atualizações" of every connection form runs: the update launcher, installed by
// the program at its start (empty: the menu item does nothing).
std::function<void()>& IniciadorAtualizacao();

class Tfpai : public vcl::TForm, public CabecalhoDoProjeto {
 public:
  ~Tfpai() override;

  // Shows the form modally until it is closed and gives its modal result. A form that closed
  // before it was shown (it handed a project of another type to the menu while opening its own)
  // is not shown: mrCancel.
  vcl::TModalResult Run();

  // ----- The virtual operations, in slot order. Tfpai's are empty (Calcular and ValidarDados
  // answer false, EditAlterado and SelecionarAcos 0).
  virtual void AtualizarUnidades();
  virtual void CriarFlechas();
  virtual bool Calcular();
  virtual void AposInicializar();
  virtual void SelecionarPerfil(int tag);
  virtual void CarregarDados(ini::TIniFile& arquivo);
  virtual void SalvarDados(ini::TIniFile& arquivo);
  virtual bool ValidarDados();
  virtual void Reservado();
  virtual int EditAlterado(int n, int tecla);
  // Every form implements it as closing the form (Close()).
  virtual void Fechar();
  virtual int SelecionarAcos();
  virtual void LiberarEntradas();
  virtual void AtualizarOpcoes(int modo);
  // Host library build only (the record attached with AnexarRegistroHost). The forms override
  // both and call the base part first.
  // Stores the form into the record: every input and unit label under its Name, state 2.
  virtual void SalvarNoHost();
  // Loads the form from the record: inputs, unit labels, units, decimals, report header, steel
  // rows, combinations. The input change handlers stay detached; the override ends with
  // RestaurarEventos.
  virtual void CarregarDoHost();

  // ----- Host library build (see EstadoHost.h); the forms of the program have no host state.
  // Attaches the record the form edits (before its CarregarDoHost).
  void AnexarRegistroHost(::EST_ligacao* registro);
  // The "Combinações" button where the form's resource has none (AnexarRegistroHost).
  void CriarBotaoCombinacoes(int tipoLigacao);
  EstadoHost* Host() const { return host_.get(); }
  // CarregarDoHost with the change handlers given back on every path, also when the load stops
  // on a force that is no number (the error then goes on to the caller); the inputs the
  // combinations' forces fill are read-only afterwards.
  void CarregarDoRegistro();
  // The value of the name in the record's state list, or in the force list of combination
  // `indice`; empty when absent or when the index is outside the list.
  std::string TextoDoHost(std::string_view nome, bool daCombinacao = false, int indice = 0) const;
  // As TextoDoHost, an absent name giving the default (an index outside the list still "").
  std::string TextoDoHostPadrao(std::string_view nome, bool daCombinacao, int indice,
                                std::string_view padrao) const;
  // The force of combination `indice` as the input takes it: a magnitude of kForcaNulaHost or
  // less gives "1" (the checks divide by the design forces); the host's list is not changed.
  // A text that is no number raises text::ConvertError.
  std::string ForcaDoHost(std::string_view nome, int indice) const;
  // "true" without case is true, any other value false, an absent name the default.
  bool LogicoDoHost(std::string_view nome, bool padrao) const;
  // Writes "true" or "false" under the name (appended when absent).
  void GravarLogicoNoHost(std::string_view nome, bool valor);
  // Gives every input the change handler kept by the load, and empties the save area.
  void RestaurarEventos();
  // A message box (with buttons: a question) while the host state's messages are on; without a
  // record, always. mrNone, showing nothing, while they are off.
  vcl::TModalResult Mensagem(vcl::TMessageKind tipo, const std::string& titulo, const std::string& texto,
                             std::optional<vcl::TQuestionButtons> botoes = std::nullopt);
  // The form runs as the host library's: the library's build, or a host record attached.
  bool NaConstrucaoHost() const;
  // The host supplies the input of that name (host library build; false in the program).
  bool EntradaBloqueada(std::string_view nome) const;
  // "Verificar" on a host record: the form stored into the record, then one run per load
  // combination; the first failed combination governs (its ratio -1.0), otherwise the largest
  // ratio (the first of equal ones); the governing one is run again at the end so that the
  // report shows it, and its ratio goes into the record.
  void VerificarCombinacoes();
  // One run with the forces of combination `indice`: Verificar's result. A completed run's
  // ratio goes into RazoesCombinacao and into the host's combination.
  int VerificarCombinacao(int indice);
  // The forces of combination `indice` into the form's force inputs.
  void PreencherForcas(int indice);
  // The axial force of a column base is tension (or compression): NormalTracao and the form's
  // option button of that sense.
  void DefinirNormalTracao(bool tracao, std::string_view botaoCompressao, std::string_view botaoTracao);
  // The profiles the record names ("perfil" + element suffix): their dimensions from the profile
  // library the host has loaded (found by its module name; nothing when it is not there) into
  // DimensoesDarozo, and their bits into DimensoesPresentes.
  void CarregarDarozoHost();
  // Marks the dimensions named in the text (words "d", "bf", "tf", "tw", "B", without case) in
  // the lowest group of DimensoesPresentes; `acrescentar` first shifts the groups up by 5 bits.
  void MarcarDimensoes(std::string_view nomes, bool acrescentar);
  // The element's profile: the label shows its designation; each given input (d, bf, tf, tw, B)
  // is enabled with its dimension when its bit is set, disabled and empty otherwise.
  void CarregarPerfilElemento(std::string_view elemento, std::uint32_t bits, vcl::TLabel* rotulo,
                              const std::array<vcl::TEdit*, 5>& dimensoes);
  // The profile library's choice, starting at `designacao`: on a choice the designation and the
  // area text ("%f" of cm²) are replaced and the ten profile dimensions filled; the result is
  // the library's. A designation longer than the record holds is refused with the chooser's
  // message (0).
  int DimensionaPerfil(std::string& designacao, std::string_view familias, std::string& area);
  // The family text of a host choice for the form's family list (ended by kFimFamilias): empty,
  // every family, but where the connection type names the family of a one-family list.
  std::string_view FamiliaDaEscolhaHost(const int* familias) const;
  // Empties every input the host does not supply, its change handler detached meanwhile.
  void LimpaCamposLivres();
  // The input release of the host library: in list order, an input the host supplies becomes
  // read-only (its text, enabled state and colour stay), every other one enabled and white.
  void LiberarEntradasDoHost();

  // ----- Lifecycle
  // The common initialisation, also the re-initialisation from a project of the form's own type
  // (project mode): settings, the state file, the form's CarregarDados, the windows and lists.
  void InicializarForm();
  // Opens the project handed over by the main menu (empty: none); then the caption.
  void AbrirArquivoPendente(const std::string& caminho);
  // The close handling (the form's OnClose): the save question unless a project of another type
  // is being handed over, the state saved, the form's windows and lists released.
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  // "Deseja salvar o seu trabalho?" when modified; false keeps the form open.
  bool PerguntarSalvar();

  // ----- State and project files
  // Writes the settings file, then the state file (the project file in project mode, else the
  // last-values file Config/KXN_<n>.ini of the writable folder) with the form's SalvarDados.
  // A state file that cannot be written is reported (the last-values file once per form) and
  // the answer is false; the action that saved goes on.
  bool SalvarEstado();
  // Saves the project to the current file (its extension made ".kxn"); false when it could not
  // be written.
  bool Salvar();
  // Asks for a file name and saves; false when cancelled or when the user declines to replace a
  // file.
  bool SalvarComo();
  // Opens the current file: re-initialises the form from a project of its own type, or hands a
  // project of another type to the menu and closes.
  void Abrir();
  // The recent-file list of the settings file: kLerRecentes reads, kGravarRecentes writes.
  void ArquivosRecentes(std::vector<std::string>& lista, int modo);
  void AdicionarRecente(const std::string& caminho);
  void AtualizarMenuRecentes();
  // The caption (the connection's title and the project's path) and the state of "Salvar".
  void AtualizarTitulo();
  // The last-values file of the form's type in the writable folder; its folder is created when
  // missing (ini::IniFileError when that is impossible).
  std::filesystem::path ArquivoUltimosValores() const;

  // ----- Verification driver
  // mode 0 "Verificar", 1 "Visualizar" (the drawing), 2 "Salvar DXF": one of the result codes
  // kVerificacao... above. In the host library the options are refreshed instead of the state
  // being saved, no closing message and no window is shown, and a run that reached its end
  // gives Calcular's answer (kVerificacaoConcluida or kVerificacaoInterrompida).
  int Verificar(int modo);
  // False when no input named "Edit<n>" is in the input list; otherwise true, after warning about
  // an angle outside 60° to 120°.
  bool TestarAngulo(int n);
  // A value out of range: Yes keeps it (true); No marks the input with the blinking warning
  // (false). Without an input the message is shown and the answer is false.
  bool ConfirmarValor(const std::string& mensagem, vcl::TControl* controle);
  // What every verification of the form refuses before its ValidarDados and its calculation,
  // whatever the setting auto_teste: inputs that cannot exist (2.5 bolts, a row of bolts its part
  // cannot hold), not a consistency the user may switch off. The test shows its own message and
  // answers false, which ends the run with kVerificacaoRecusada.
  void DefinirValidacaoObrigatoria(std::function<bool()> validar);
  // The message in red in the status line, blinking for eleven ticks; the input, when given,
  // blinks with it and gets the focus.
  void MostrarAviso(const std::string& mensagem, vcl::TControl* controle);
  // The inputs tested before a run (ValidarEdits): the first one that stops it gets the focus and
  // the status line's warning ("Valor inválido em Nsd: o campo está vazio"), no message box.
  bool EntradasProntas();
  // The same before a drawing ("Visualizar", "Salvar DXF"); on a host record the drawing is of the
  // combination its verification left in the form.
  bool EntradasProntasParaDesenho();
  void HabilitarCampo(vcl::TControl* controle, bool habilitar);
  // Edit5 (weld strength) and Edit6 (weld leg).
  void HabilitarSolda(bool habilitar);

  // ----- Input editing
  void TratarAlteracao(vcl::TControl* controle, int tecla);
  void SelecionarParafuso(bool tabelaParafusos, vcl::TControl* entradaFy, vcl::TControl* entradaFu,
                          vcl::TControl* rotulo);
  // The "cad.bmp" markers beside the read-only inputs.
  void CriarMarcadoresCad();
  // One "flecha.bmp" arrow left of the input, `folga` pixels away; kept in the arrow list.
  void CriarFlecha(vcl::TControl* entrada, int folga);
  // Removes and frees every arrow (automatic completion switched off).
  void RemoverFlechas();
  void DesenharImagem(int x, int y, vcl::TImage* destino, const vcl::TImage* origem);
  // A picture drawn over the connection's picture with its top left corner at (x, y) of it; a
  // null picture is left out.
  struct FiguraSobreposta {
    const vcl::TImage* imagem = nullptr;
    int x = 0;
    int y = 0;
  };
  // The picture where the form shows it over the base picture (its Left, Top), when it is shown.
  static FiguraSobreposta ComoMostrada(const vcl::TImage* imagem);
  // The connection's picture in the report: `base` at 0, 0 and each overlay over it, in order,
  // composed in a picture of largura x altura pixels.
  void AdicionarFiguraComposta(const vcl::TImage& base, int largura, int altura,
                               const std::vector<FiguraSobreposta>& sobrepostas = {});
  void LimparEntradas();
  void LimparRotulos();
  void DesmarcarCaixas();

  // ----- Detailing library
  bool TestarVuzarodmento();
  void ChamarVuzarodmento(const std::string& nome, ValoresEntrada& valores, bool visualizar);

  // ----- Profile library (bound only while a profile button's click lasts)
  // Execute of the profile library with the given fields; 0 when the library is not bound.
  int Execute(char* designacao, char* area, const char* unidade, float* dimensoes, const int* familias,
              const char* tabela);
  // The profile text area: field 0 the designation (in and out), 1 the area text, 2 not used,
  // 3 the unit text.
  static constexpr int kTamanhoCampoPerfil = 100;
  std::array<std::array<char, kTamanhoCampoPerfil>, 4> areaPerfil{};
  // Out: the chosen profile's dimensions, the first five used.
  std::array<float, 10> dimensoesPerfil{};
  // In: the family codes allowed for the element, ended by 49.
  static constexpr int kFimFamilias = 49;
  std::array<std::int32_t, 49> familias{};

  // ----- The report's check lines (they write into the form's report and summary windows and
  // keep the all-passed flag)
  std::string TextoUnidade(bool comForca, bool comComprimento, char32_t extra = 0) const;
  std::string TituloDaLigacao(int modo) const;
  // The title of the report's table of design forces (relatorio::TituloSolicitacoes).
  std::string TituloSolicitacoes(std::string_view titulo = relatorio::kTituloSolicitacoes) const;
  std::string FormatarValor(float x) const;
  std::string TextoValorUnidade(std::string_view deForca, std::string_view deComprimento, std::string_view paraForca,
                                std::string_view paraComprimento, float x) const;
  // A typed input's float in its display unit, echoed as typed (relatorio::FormatarDigitado).
  std::string FormatarDigitado(float x) const;
  // A design force (kgf) or moment (kgf.cm) that was typed, echoed in the report's and the
  // summary's input tables in the display units as it was typed (relatorio::TextoValorDigitado);
  // nothing for a report nobody keeps (Tfrtf::DefinirDescartado), whose tables hold no text.
  std::string ForcaDigitada(float kgf) const;
  std::string MomentoDigitado(float kgfcm) const;
  // The same for a value that only the report or the summary shows: nothing for a report
  // nobody keeps (Tfrtf::DefinirDescartado).
  std::string FormatarValorDoRelatorio(float x) const;
  std::string ValorDoRelatorio(std::string_view deForca, std::string_view deComprimento, std::string_view paraForca,
                               std::string_view paraComprimento, float x) const;
  std::string NumeroItem2(bool novoNivel1, bool novoNivel2);
  std::string NumeroItem3(bool novoNivel1, bool novoNivel2, bool novoNivel3);
  void CabecalhoRelatorio();
  void RelatorioVerificacao(std::string_view figura, float razao, std::string_view texto, bool comFigura);
  void RelatorioFalha();
  void RelatorioSucesso();

  // ----- The form's steel grid sg_aco, kept with the steel dialog
  void MostrarAco(std::string_view nome);
  void AjustarGradeAco();
  void RecarregarElementos();

  // ----- Access to what the form owns
  ValoresEntrada& Valores() { return valores_; }
  const ValoresEntrada& Valores() const { return valores_; }
  // The client, the work and the person responsible of the report's header, for the drawing's
  // title block.
  std::string ClienteDoProjeto() const override { return zuz_.cli; }
  std::string ObraDoProjeto() const override { return zuz_.obr; }
  std::string ResponsavelDoProjeto() const override { return zuz_.res; }
  EST_zuz& Zuz() { return zuz_; }
  const EST_zuz& Zuz() const { return zuz_; }
  // Null outside the time between InicializarForm and the close.
  Tfrtf* Relatorio() const { return frtf_; }
  Tfres* Resumo() const { return fres_; }
  Tfaco* DialogoAco() const { return faco_; }
  // The steel record last shown in the grid.
  EST_aco* AcoAtual() const { return acoAtual_; }
  void DefinirAcoAtual(EST_aco* aco) { acoAtual_ = aco; }
  const std::vector<vcl::TControl*>& ListaEntradas() const { return entradas_; }
  const std::vector<vcl::TImage*>& ListaFlechas() const { return flechas_; }
  const std::vector<vcl::TControl*>& ListaRotulosUnidade() const { return rotulosUnidade_; }
  // The force and moment inputs by name, each with the caption of its unit label ("kN", "kN.cm").
  std::map<std::string, std::string, std::less<>> UnidadesDasEntradas() const;
  // Input Edit<n> of the form; null when it has none.
  vcl::TEdit* Entrada(int n) const;

  bool Carregado() const { return carregado_; }
  // A host load switches it off while it sets options whose handlers would complete inputs.
  void DefinirCarregado(bool carregado) { carregado_ = carregado; }
  // The close handling has run (the form stored itself and released its windows).
  bool Fechado() const { return fechado_; }
  bool Lendo() const { return lendo_; }
  bool Modificado() const { return modificado_; }
  void DefinirModificado(bool modificado) { modificado_ = modificado; }
  bool ModoProjeto() const { return modoProjeto_; }
  bool TodosPassaram() const { return todosPassaram_; }
  void DefinirTodosPassaram(bool todos) { todosPassaram_ = todos; }
  // The host library's largest absolute ratio of the checks written since it was last set
  // (-1 once a check failed); the program keeps none.
  float MaiorRazao() const { return maiorRazao_; }
  void DefinirMaiorRazao(float razao) { maiorRazao_ = razao; }
  const std::string& ArquivoAtual() const { return arquivoAtual_; }
  void DefinirArquivoAtual(const std::string& caminho) { arquivoAtual_ = caminho; }
  const std::string& ArquivoPendente() const { return arquivoPendente_; }
  // "0." and one '#' per decimal of the settings.
  const std::string& FormatoNumero() const { return formatoNumero_; }
  void AtualizarFormatoNumero();
  std::uint8_t FlagTipo3() const { return flagTipo3_; }
  void DefinirFlagTipo3(std::uint8_t flag) { flagTipo3_ = flag; }
  vcl::TControl* ControleAviso() const { return controleAviso_; }

  // The chosen material and profile texts, kept with the state.
  std::string textoAco = kTextoSelecionarAco;
  std::string textoEletrodo = kTextoSelecionarEletrodo;
  std::string textoParafuso = kTextoSelecionarParafuso;
  std::array<std::string, 3> textoPerfil{kTextoSelecionarPerfil, kTextoSelecionarPerfil,
                                         kTextoSelecionarPerfil};
  // The parameter table of the profile wizard: 40 records of 20 bytes.
  std::array<std::array<std::uint8_t, 20>, 40> tiposPerfil{};

  // ----- Handlers (bound by name from the form resources)
  void bit_verificarClick(vcl::TObject* Sender);
  void sb_dxfviewClick(vcl::TObject* Sender);
  void sb_dxfClick(vcl::TObject* Sender);
  void bit_menClick(vcl::TObject* Sender);
  void bit_configClick(vcl::TObject* Sender);
  // "Combinações" (host library build): the record's combinations with their ratios, modally.
  void Button1Click(vcl::TObject* Sender);
  void bit_sairClick(vcl::TObject* Sender);
  void voltClick(vcl::TObject* Sender);
  void Abrir1Click(vcl::TObject* Sender);
  void Salvar1Click(vcl::TObject* Sender);
  void Salvarcomo1Click(vcl::TObject* Sender);
  void r0Click(vcl::TObject* Sender);
  void bit_limpClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SobreoPelvarn1Click(vcl::TObject* Sender);
  void Verificaratualizaes1Click(vcl::TObject* Sender);
  void BitBtn1Click(vcl::TObject* Sender);
  void BitBtn2Click(vcl::TObject* Sender);
  void BitBtn3Click(vcl::TObject* Sender);
  void BitBtn4Click(vcl::TObject* Sender);
  void Edit8Change(vcl::TObject* Sender);
  void cEnter(vcl::TObject* Sender);
  void Edit21KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void Edit21KeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void cbx_roscaClick(vcl::TObject* Sender);
  void Timer1Timer(vcl::TObject* Sender);

  // ----- Controls of Tfpai.form
  vcl::TMainMenu* pai_menu = nullptr;
  vcl::TMenuItem* Abrir1 = nullptr;
  vcl::TMenuItem* Salvar1 = nullptr;
  vcl::TMenuItem* Salvarcomo1 = nullptr;
  vcl::TMenuItem* Arquivosrecentes1 = nullptr;
  vcl::TMenuItem* r0 = nullptr;
  vcl::TMenuItem* r1 = nullptr;
  vcl::TMenuItem* r2 = nullptr;
  vcl::TMenuItem* Voltar1 = nullptr;
  vcl::TMenuItem* Verificar1 = nullptr;
  vcl::TMenuItem* relatrio1 = nullptr;
  vcl::TMenuItem* Configuraes1 = nullptr;
  vcl::TMenuItem* Limparcampos1 = nullptr;
  vcl::TMenuItem* AjudadoPelvarn1 = nullptr;
  vcl::TMenuItem* SobreoPelvarn1 = nullptr;
  vcl::TMenuItem* Verificaratualizaes1 = nullptr;
  vcl::TToolButton* verifica = nullptr;
  vcl::TToolButton* rel = nullptr;
  vcl::TToolButton* fechar = nullptr;
  vcl::TToolButton* cfg = nullptr;
  vcl::TToolButton* volt = nullptr;
  vcl::TToolButton* open = nullptr;
  vcl::TToolButton* save = nullptr;
  vcl::TToolButton* bit_ajuda = nullptr;
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  vcl::TSpeedButton* sb_dxfview = nullptr;
  vcl::TSpeedButton* sb_dxf = nullptr;
  vcl::TBitBtn* bit_verificar = nullptr;
  vcl::TBitBtn* bit_men = nullptr;
  vcl::TBitBtn* bit_config = nullptr;
  vcl::TBitBtn* bit_sair = nullptr;
  vcl::TBitBtn* bit_limp = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TBitBtn* btn_aco1 = nullptr;
  vcl::TBitBtn* btn_aco2 = nullptr;
  vcl::TBitBtn* btn_aco3 = nullptr;
  vcl::TBitBtn* BitBtn2 = nullptr;
  vcl::TBitBtn* BitBtn3 = nullptr;
  vcl::TBitBtn* BitBtn4 = nullptr;
  vcl::TBitBtn* BitBtn5 = nullptr;
  vcl::TBitBtn* BitBtn6 = nullptr;
  vcl::TCheckBox* cbx_rosca = nullptr;
  vcl::TCheckBox* cbx_recorte = nullptr;
  vcl::TCheckBox* cbx_recortei = nullptr;
  vcl::TRadioButton* cbx_parafusada = nullptr;
  vcl::TRadioButton* cbx_soldada = nullptr;
  vcl::TLabel* lbl_perfil1 = nullptr;
  vcl::TLabel* lbl_perfil2 = nullptr;
  vcl::TLabel* lbl_solda = nullptr;
  vcl::TLabel* Label36 = nullptr;
  vcl::TLabel* lbl_aco = nullptr;
  vcl::TLabel* lbl_aco1 = nullptr;
  vcl::TLabel* lbl_aco2 = nullptr;
  vcl::TLabel* lbl_aco3 = nullptr;
  vcl::TStringGrid* sg_aco = nullptr;
  vcl::TLabel* lb_text = nullptr;
  vcl::TTimer* Timer1 = nullptr;
  vcl::TOpenDialog* odl = nullptr;
  vcl::TSaveDialog* sdl = nullptr;

 protected:
  // The form resource of the concrete form class (which inherits Tfpai.form) is read by the
  // concrete form's constructor with LoadFromResource.
  explicit Tfpai(vcl::TComponent* owner);
  void RegisterHandlers(vcl::THandlerTable& table) override;
  // Binds the controls of Tfpai.form; a missing one is an error of the form's resource.
  void Loaded() override;

 private:
  friend class VerificacaoEmCurso;
  friend void TratarErroMatematico(const sys::calc::MathError& erro);

  // What the report's check lines read and write of this form.
  relatorio::ContextoRelatorio Contexto() const;
  void LerEstado(ini::TIniFile& arquivo);
  // The last-values file, for reading: nothing is created (an empty path when no folder can be
  // written, which reads as an empty file).
  std::filesystem::path CaminhoUltimosValores() const;
  void GravarEstado(ini::TIniFile& arquivo);
  std::string SecaoEntradas() const;
  // Opens `caminho` as Abrir does; on a refusal the file shown before comes back.
  void AbrirCaminho(const std::string& caminho);
  // A state file that could not be written: reported once per form, the action goes on.
  void RelatarFalhaGravacao(const std::exception& erro);
  // After a project save: the inputs (by the keys written) whose characters became "?".
  void AvisarCaracteresPerdidos(const std::vector<std::string>& chaves);
  // A math error inside this form's calculation (see TratarErroMatematico).
  void AnotarErroMatematico(const sys::calc::MathError& erro);
  // Where a math error came from: "item \"<heading>\"" of the check being written; before the
  // first heading, the calculation's start or the validation of the inputs.
  std::string OrigemDoErroMatematico() const;
  // Writes the names of the functions whose result the math-error hook replaced, with the check
  // each came from; the verdict is then the failed one. True when there was one.
  bool RelatarErrosMatematicos();
  // The closing lines of the report.
  void FecharRelatorio();
  // The report window, shown modally; its save dialog proposes the project's name with ".rtf" in
  // the project's folder.
  void MostrarRelatorio();
  // The folder of the current project; empty without one (a file dialog then opens where the
  // last one was left).
  std::string PastaDoProjeto() const;
  // The unit labels that name the settings' force unit, alone or in a moment's unit ("kN",
  // "kN.cm").
  std::vector<vcl::TLabel*> RotulosDeForca() const;
  // The unit labels of the force and moment inputs with the captions they show now, taken before
  // the settings may change the units.
  std::vector<std::pair<vcl::TLabel*, std::string>> LegendasDasUnidades() const;
  // After the settings changed the force or the length unit: each input beside a unit label of
  // `antes` that the form relabelled converted from the caption it had into the new one, so that
  // the connection stays the same (a force by the force unit, a moment by both); the modified
  // state kept. An input converted before and not typed into since converts from the value as it
  // was typed, so that a value taken there and back reads as typed.
  void ConverterUnidades(const std::vector<std::pair<vcl::TLabel*, std::string>>& antes);
  // The current project's path with its extension replaced by `extensao` (".rtf"), the name a
  // save dialog proposes; empty without a project.
  std::string NomeDoProjetoCom(std::string_view extensao) const;
  // A fault ended the verification: its message, and the report closed.
  void FalhaVerificacao(const std::string& mensagem);
  void CentralizarNaAreaDeTrabalho();
  // Message boxes and questions, with the floating-point traps of a calculation suspended. The
  // caption is the application's title unless another is given.
  void MostrarMensagem(vcl::TMessageKind tipo, const std::string& texto, const std::string& titulo = {});
  vcl::TModalResult PerguntarSimNao(vcl::TMessageKind tipo, const std::string& titulo, const std::string& texto);

  // Field order of the class library's form.
  vcl::TControl* controleAviso_ = nullptr;
  bool lendo_ = false;
  bool modificado_ = false;
  // The value an input was typed with, in the unit it was typed in, and the text and unit the
  // last conversion wrote there, by the input's name.
  struct EntradaConvertida {
    std::string texto, unidade;
    std::string escrito, unidadeEscrita;
  };
  std::map<std::string, EntradaConvertida, std::less<>> valoresDigitados_;
  std::string arquivoPendente_;
  bool modoProjeto_ = false;
  std::string arquivoAtual_;
  std::string formatoNumero_;
  ValoresEntrada valores_;
  std::uint8_t flagTipo3_ = 0;
  bool carregado_ = false;
  EST_zuz zuz_;
  Tfrtf* frtf_ = nullptr;
  Tfres* fres_ = nullptr;
  std::vector<vcl::TControl*> entradas_;
  std::vector<vcl::TImage*> flechas_;
  std::vector<vcl::TControl*> rotulosUnidade_;
  Tfaco* faco_ = nullptr;
  EST_aco* acoAtual_ = nullptr;
  bool todosPassaram_ = false;
  float maiorRazao_ = 0.0f;

  // Bookkeeping of this build.
  std::optional<std::string> arquivoAntesDeAbrir_;
  bool falhaGravacaoRelatada_ = false;
  bool arquivoNovo_ = false;
  bool fechado_ = false;
  std::vector<std::string> errosMatematicos_;
  bool calculando_ = false;  // Calcular is running (a math error before its first heading is its)
  std::function<bool()> validacaoObrigatoria_;  // DefinirValidacaoObrigatoria; none: nothing refused
  FuncaoExecutePerfil* executePerfil_ = nullptr;
  // Host library build: the record and what the form keeps of it.
  std::unique_ptr<EstadoHost> host_;
};

// Host library build: design forces of this magnitude or less reach the inputs as "1".
inline constexpr double kForcaNulaHost = 0.01;

// "0." followed by n characters '#' ("0." for n of 0 or less).
std::string FormatoCasas(int n);
// The first item equal to the text without case; -1 when none, without a combo box or for an
// empty text.
int IndiceDoItem(const vcl::TComboBox* combo, std::string_view texto);

}  // namespace pelvarn
