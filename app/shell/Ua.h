#pragma once
// TForm1: the main menu of the program.
//
// An accordion of three categories of connection types (column bases, connections, splices)
// under the bar "ABRIR ARQUIVO", with the preview picture of the connection under the mouse and
// an exit picture. Choosing a connection type hides the menu and runs that type's connection
// form modally (the form opens the project handed over in the menu's Hint); when the form closes
// with a project of another type pending, the menu opens that type's form with it, and so on,
// before the menu shows again. The menu owns no connection data: it chooses the form through the
// registry of connection forms and passes the project path on.

#include <array>
#include <string>
#include <string_view>

#include "app/shell/RegistroFormularios.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

// Texts of the menu.
inline constexpr const char* kTituloMenu = "Pelvarn:: Selecione um item nos menus abaixo";
inline constexpr const char* kMensagemArquivoOutraVersao =
    "O caminho do arquivo solicitado esta incorreto ou contem dados correspondentes a outra versão do "
    "Pelvarn.\nReveja as ultimas ações realizadas e se o problema persistir entre em contato com "
    "suporte.\n\nCaminho:: ";
inline constexpr const char* kMensagemArquivoInvalido = "Não foi possível abrir o arquivo indicado.\n\n";
// A connection type whose form this build does not have yet.
inline constexpr const char* kMensagemLigacaoIndisponivel =
    "Esta ligação ainda não está disponível nesta versão do Pelvarn:\n\n";

class TForm1 : public vcl::TForm {
 public:
  // Creates the menu with an empty project path; its creation builds the menu (FormCreate).
  // The registry must outlive the menu.
  TForm1(vcl::TComponent* owner, const RegistroFormularios& registro);
  ~TForm1() override;

  // ----- Handlers
  void FormCreate(vcl::TObject* Sender);
  // Opens the form of the sender's Tag (a connection type number).
  void Label4Click(vcl::TObject* Sender);
  // Opens or closes the category of the sender's Tag (5551, 5552, 5553).
  void im_3Click(vcl::TObject* Sender);
  // "ABRIR ARQUIVO": AbrirArquivo(0).
  void im_4Click(vcl::TObject* Sender);
  void FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void im2aMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void eMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);

  // ----- Operations
  // ask 0 runs the open dialog first; 1 uses the stored project path. Opens the project's
  // connection form by its ZuzNumber.
  void AbrirArquivo(int ask);
  // Collapses the three categories, then ArrumarMenu.
  void FecharCategorias();
  // Lays the bars and panels out from the top.
  void ArrumarMenu();
  // Shows the preview picture of a connection type (0: the default picture); false when it is
  // shown already.
  bool MostrarPrevia(int numero);
  // Loads fini_<numero>.bmp (fini_st.bmp for 0) into a preview slot and parks the slot; the
  // picture file must exist (vcl::EFOpenError otherwise).
  vcl::TImage* CarregarPrevia(int slot, int numero);
  // Loads imagens/<nome>.bmp into the image when the file exists.
  void CarregarFiguraMenu(vcl::TImage* imagem, std::string_view nome);
  // Writes a bar's caption over its picture.
  void EscreverNaBarra(vcl::TImage* imagem, const std::string& texto);

  // ----- State
  const std::string& CaminhoProjeto() const { return caminhoProjeto_; }
  void DefinirCaminhoProjeto(const std::string& caminho) { caminhoProjeto_ = caminho; }
  int TipoEscolhido() const { return tipoEscolhido_; }
  int PreviaMostrada() const { return previaMostrada_; }
  vcl::TControl* Destacado() const { return destacado_; }
  int UltimaBarra() const { return ultimaBarra_; }
  vcl::TImage* Slot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }
  static constexpr int kNumeroSlots = 15;
  // Where the preview slots wait, outside the client area, and where the picture area begins.
  static constexpr int kEsquerdaEstacionado = 850;
  static constexpr int kEsquerdaAreaPrevia = 350;
  static constexpr int kLarguraAreaPrevia = 480;

  // ----- Controls
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TImage* im_3 = nullptr;
  vcl::TImage* im_4 = nullptr;
  vcl::TPanel* p1 = nullptr;
  vcl::TPanel* p2 = nullptr;
  vcl::TPanel* p3 = nullptr;
  vcl::TPanel* Panel1 = nullptr;
  vcl::TPanel* Panel2 = nullptr;
  vcl::TPanel* Panel3 = nullptr;
  vcl::TPanel* Panel4 = nullptr;
  vcl::TImage* im1a = nullptr;
  vcl::TImage* im1b = nullptr;
  vcl::TImage* im2a = nullptr;
  vcl::TImage* im2b = nullptr;
  vcl::TImage* im3a = nullptr;
  vcl::TImage* im3b = nullptr;
  vcl::TImage* im4a = nullptr;
  vcl::TImage* e = nullptr;
  vcl::TButton* Button1 = nullptr;
  vcl::TOpenDialog* odl = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  struct Categoria {
    vcl::TImage* barra;
    vcl::TPanel* painel;
    vcl::TPanel* painelSeta;
    vcl::TImage* setaAberta;   // shown while the category is open
    vcl::TImage* setaFechada;  // shown while it is closed
    int tagAberta;
  };
  std::array<Categoria, 3> Categorias() const;
  bool Aberta(const vcl::TPanel* painel) const;
  // Builds the menu; FormCreate shows a failure as the application does and leaves the rest.
  void ConstruirMenu();
  // The exit picture: its caption on the bars' colour.
  void DesenharSaida();
  // The caption of the menu item of a connection type (empty when the menu has none).
  std::string TextoDoItem(int numero) const;
  // The form of the chosen type, run modally; the pending project of another type, if any.
  void ExecutarFormulario(const FabricaFormulario& fabrica);
  void Destacar(vcl::TControl* controle);
  void RemoverDestaque();

  const RegistroFormularios& registro_;
  std::string caminhoProjeto_;
  int tipoEscolhido_ = 0;
  vcl::TControl* destacado_ = nullptr;
  int previaMostrada_ = -1;
  int ultimaBarra_ = -1;
  bool ocupado_ = false;
  bool carregando_ = false;
  std::array<int, 3> alturasPaineis_{};
  std::array<vcl::TImage*, kNumeroSlots> slots_{};
};

// The main menu while it exists.
extern TForm1* Form1;

}  // namespace pelvarn
