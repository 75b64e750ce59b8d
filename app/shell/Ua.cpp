/*
 * Drives a three-category accordion menu and the modal connection forms started from it. Loaded
 * binds the controls; ConstruirMenu then loads the pictures, saves the panel heights and opens the
 * first category. Tags carry the state: a bar's Tag selects its category, a panel's tells open
 * from closed, and an item's is the connection type that picks both preview and form.
 * FormMouseMove and im2aMouseMove relay mouse moves to each other, so underline, preview and
 * bevels stay in step. caminhoProjeto_ takes a project from AbrirArquivo to Label4Click, through
 * Hint into the form, and brings back a pending one.
 */
#include "app/shell/Ua.h"

#include <filesystem>
#include <limits>
#include <span>
#include <system_error>

#include "app/shell/Excecao.h"
#include "app/shell/TiposLigacao.h"
#include "platform/ini/IniFile.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

TForm1* Form1 = nullptr;

namespace {

// The coordinates with which FormMouseMove and im2aMouseMove relay an event to each other, so
// that each relays at most once per event.
constexpr int kRepasse = std::numeric_limits<int>::min();

// Tags of the category panels: closed, open (categories 1 and 2), open (category 3).
constexpr int kPainelFechado = 555;
constexpr int kPainelAberto = 556;
constexpr int kPainelAberto3 = 557;

// Tags of the bars and their arrows.
constexpr int kBarraCategoria1 = 5551;
constexpr int kBarraAbrirArquivo = 5554;

// Senders from this Tag up (the form, a panel, an empty preview slot, a bar) show the default
// picture.
constexpr int kSemPrevia = 555;

// The preview pictures of each category, in slot order from slot 1.
constexpr int kPreviasCategoria1[] = {21, 22, 23};
// The longest list sets the slot count: 13 pictures fill slots 1 to 13, the end mark takes slot 14
// and slot 0 keeps the default picture, 15 in all. A 14th picture needs a larger kNumeroSlots and
// one more control in the form.
constexpr int kPreviasCategoria2[] = {11, 41, 3, 51, 50, 7, 8, 9, 2, 6, 10, 12, 13};
constexpr int kPreviasCategoria3[] = {31, 32, 33, 34, 35, 36};
// Shares its category index (bar Tag minus kBarraCategoria1) with kTextosCategorias, Categorias()
// and alturasPaineis_; all four must keep the same order.
constexpr std::span<const int> kPreviasCategorias[] = {kPreviasCategoria1, kPreviasCategoria2, kPreviasCategoria3};

// The caption of each bar.
constexpr const char* kTextoAbrirArquivo = "ABRIR ARQUIVO";
constexpr const char* kTextosCategorias[] = {"BASES DE PILAR", "LIGAÇÕES", "EMENDAS"};

// The client area of the menu.
constexpr int kLarguraCliente = 832;
constexpr int kAlturaCliente = 508;

// The bars' blue, under the white captions of the bars and of the exit picture.
constexpr vcl::TColor kCorBarra = 0x0092302E;

template <class T>
void Vincular(const vcl::TForm& formulario, T*& campo, std::string_view nome) {
  campo = formulario.Find<T>(nome);
  // Failing here, with the control's name, lets the rest of the class use the controls without
  // null checks.
  if (campo == nullptr)
    throw vcl::EFormResourceError("TForm1.form", 0, "the main menu has no control '" + std::string(nome) +
                                                        "' of the expected class");
}

bool ArquivoExiste(const std::string& caminho) {
  std::error_code erro;
  return !caminho.empty() && std::filesystem::is_regular_file(caminho, erro);
}

}  // namespace

TForm1::TForm1(vcl::TComponent* owner, const RegistroFormularios& registro)
    : vcl::TForm(owner, "TForm1"), registro_(registro) {
  // Set before the load, so that code run by the load already finds the menu through Form1.
  Form1 = this;
  LoadFromResource("TForm1");
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormCreate", this, &TForm1::FormCreate);
  table.Add("Label4Click", this, &TForm1::Label4Click);
  table.Add("im_3Click", this, &TForm1::im_3Click);
  table.Add("im_4Click", this, &TForm1::im_4Click);
  table.Add("FormMouseMove", this, &TForm1::FormMouseMove);
  table.Add("im2aMouseMove", this, &TForm1::im2aMouseMove);
  table.Add("eMouseUp", this, &TForm1::eMouseUp);
  table.Add("FormKeyPress", this, &TForm1::FormKeyPress);
}

void TForm1::Loaded() {
  vcl::TForm::Loaded();
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, im_3, "im_3");
  Vincular(*this, im_4, "im_4");
  Vincular(*this, p1, "p1");
  Vincular(*this, p2, "p2");
  Vincular(*this, p3, "p3");
  Vincular(*this, Panel1, "Panel1");
  Vincular(*this, Panel2, "Panel2");
  Vincular(*this, Panel3, "Panel3");
  Vincular(*this, Panel4, "Panel4");
  Vincular(*this, im1a, "im1a");
  Vincular(*this, im1b, "im1b");
  Vincular(*this, im2a, "im2a");
  Vincular(*this, im2b, "im2b");
  Vincular(*this, im3a, "im3a");
  Vincular(*this, im3b, "im3b");
  Vincular(*this, im4a, "im4a");
  Vincular(*this, e, "e");
  Vincular(*this, Button1, "Button1");
  Vincular(*this, odl, "odl");
  for (int i = 0; i < kNumeroSlots; ++i)
    Vincular(*this, slots_[static_cast<std::size_t>(i)], "de" + std::to_string(i + 1));
}

std::array<TForm1::Categoria, 3> TForm1::Categorias() const {
  return {{{im_1, p1, Panel1, im1a, im1b, kPainelAberto},
           {im_2, p2, Panel2, im2a, im2b, kPainelAberto},
           {im_3, p3, Panel3, im3a, im3b, kPainelAberto3}}};
}

bool TForm1::Aberta(const vcl::TPanel* painel) const { return painel->Tag() != kPainelFechado; }

// ----- Building the menu

void TForm1::FormCreate(vcl::TObject* /*Sender*/) {
  // As the class library does for a creation handler: a failure is shown and the form is made
  // with what was built up to it.
  try {
    ConstruirMenu();
  } catch (const vcl::Exception& erro) {
    MostrarExcecao(erro);
  }
}

void TForm1::ConstruirMenu() {
  destacado_ = nullptr;
  ultimaBarra_ = -1;

  for (vcl::TImage* slot : slots_) {
    slot->SetTransparent(false);
    slot->Show();
    slot->SetLeft(kEsquerdaEstacionado);
  }
  // Slot 0 gets the default picture here and is not reloaded afterwards; MostrarPrevia and the
  // mouse relay rely on its Tag 0.
  CarregarPrevia(0, 0);

  ocupado_ = false;
  previaMostrada_ = -1;
  carregando_ = true;
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);

  for (vcl::TImage* seta : {im1a, im2a, im3a}) CarregarFiguraMenu(seta, "desce");
  for (vcl::TImage* seta : {im4a, im1b, im2b, im3b}) CarregarFiguraMenu(seta, "sobe");

  CarregarFiguraMenu(im_4, "bt_background");
  EscreverNaBarra(im_4, kTextoAbrirArquivo);
  const auto categorias = Categorias();
  for (std::size_t i = 0; i < categorias.size(); ++i) {
    CarregarFiguraMenu(categorias[i].barra, "bt_background");
    EscreverNaBarra(categorias[i].barra, kTextosCategorias[i]);
  }
  DesenharSaida();

  carregando_ = false;
  SetColor(vcl::clWhite);
  for (vcl::TPanel* painel : {p1, p2, p3}) painel->SetColor(vcl::clWhite);
  if (const std::optional<vcl::TColor> fundo = slots_[0]->Picture().Pixel(1, 1)) SetColor(*fundo);

  // FecharCategorias sets the heights to 0, so the loaded heights must be saved first; im_3Click
  // restores them when a category opens.
  alturasPaineis_ = {p1->Height(), p2->Height(), p3->Height()};
  p2->SetLeft(p1->Left());
  p3->SetLeft(p1->Left());
  p1->SetLeft(im_1->Left());

  FecharCategorias();
  // All categories are closed at this point, so the simulated click opens the first one instead of
  // toggling it shut.
  im_3Click(im_1);
  // The default preview is already chosen; what this adds is the relay through slot 0, which sets
  // ultimaBarra_ to 0 and lowers the bevels of the closed categories.
  FormMouseMove(this, {}, 0, 0);
}

void TForm1::DesenharSaida() {
  vcl::TCanvas& canvas = e->Canvas();
  canvas.Clear();
  canvas.Brush().SetStyle(vcl::TBrushStyle::bsSolid);
  canvas.Brush().SetColor(kCorBarra);
  canvas.FillRect(vcl::Bounds(0, 0, e->Width(), e->Height()));
  canvas.Brush().SetStyle(vcl::TBrushStyle::bsClear);
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(12);
  canvas.Font().SetColor(vcl::clWhite);
  canvas.Font().SetStyle({vcl::fsBold});
  canvas.TextOut(7, 5, "SAIR");
}

void TForm1::CarregarFiguraMenu(vcl::TImage* imagem, std::string_view nome) {
  const std::optional<std::filesystem::path> arquivo = vcl::FindPicture(std::string(nome) + ".bmp");
  // A missing menu picture is tolerated and the image keeps what it has, unlike a missing preview
  // in CarregarPrevia.
  if (!arquivo) return;
  imagem->Picture().LoadFromFile(*arquivo);
  if (carregando_)
    imagem->SetBounds(imagem->Left(), imagem->Top(), imagem->Picture().Width(), imagem->Picture().Height());
}

void TForm1::EscreverNaBarra(vcl::TImage* imagem, const std::string& texto) {
  vcl::TCanvas& canvas = imagem->Canvas();
  canvas.Brush().SetStyle(vcl::TBrushStyle::bsClear);
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(14);
  canvas.Font().SetColor(vcl::clWhite);
  canvas.TextOut(imagem->Left() + 5, 3, texto);
}

// ----- Preview pictures

vcl::TImage* TForm1::CarregarPrevia(int slot, int numero) {
  vcl::TImage* imagem = slots_.at(static_cast<std::size_t>(slot));
  const std::string nome = "fini_" + (numero == 0 ? std::string("st") : std::to_string(numero)) + ".bmp";
  // A missing picture raises the file error of the class library, as reading it would.
  imagem->Picture().LoadFromFile(vcl::FindPicture(nome).value_or(vcl::PictureFolder() / nome));
  const int largura = imagem->Picture().Width();
  const int altura = imagem->Picture().Height();
  // Centred vertically, then 9 pixels lower: a picture 400 high in a client area of 508 gets Top
  // (508 - 400) / 2 + 9 = 63. Horizontally it stays parked until MostrarPrevia moves it in.
  imagem->SetBounds(kEsquerdaEstacionado, (ClientHeight() - altura) / 2 + 9, largura, altura);
  imagem->SetTag(numero);
  return imagem;
}

bool TForm1::MostrarPrevia(int numero) {
  // Mouse moves ask for the same number again and again; the slots are touched only when it
  // changes.
  if (numero == previaMostrada_ && previaMostrada_ != -1) return false;
  previaMostrada_ = numero;
  // Moving the images can bring new mouse events; FormMouseMove drops them while this is set.
  ocupado_ = true;
  // Slot 0 holds the default picture; the next slot with Tag 0 ends the list.
  std::size_t fim = slots_.size();
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    if (slots_[i]->Tag() == 0) {
      fim = i;
      break;
    }
  }
  for (std::size_t i = 0; i < fim; ++i) {
    if (slots_[i]->Tag() == numero) {
      // Centred in the picture area: a width of 400 gives Left 350 + (480 - 400) / 2 = 390.
      slots_[i]->SetLeft(kEsquerdaAreaPrevia + (kLarguraAreaPrevia - slots_[i]->Width()) / 2);
      break;
    }
  }
  // A number without a slot in the open category parks the whole list, the default picture
  // included, and shows no preview.
  for (std::size_t i = 0; i < fim; ++i)
    if (slots_[i]->Tag() != numero && slots_[i]->Left() != kEsquerdaEstacionado) slots_[i]->SetLeft(kEsquerdaEstacionado);
  ocupado_ = false;
  return true;
}

// ----- Categories

void TForm1::FecharCategorias() {
  for (vcl::TPanel* painel : {p1, p2, p3}) {
    painel->SetHeight(0);
    painel->SetTag(kPainelFechado);
  }
  ArrumarMenu();
}

void TForm1::ArrumarMenu() {
  const auto categorias = Categorias();
  vcl::TControl* acima = im_4;
  for (const Categoria& c : categorias) {
    // Each bar starts 10 pixels below the control above it, and each panel 3 pixels below its bar.
    // A closed panel has height 0, so after a bar at Top 50 with height 30 the next bar sits at 50
    // + 30 + 3 + 0 + 10 = 93.
    c.barra->SetTop(acima->Top() + acima->Height() + 10);
    c.painel->SetTop(c.barra->Top() + c.barra->Height() + 3);
    acima = c.painel;
  }
  Panel4->SetBounds(im_4->Left() + 2, im_4->Top() + 2, Panel4->Width(), Panel4->Height());
  for (const Categoria& c : categorias) {
    c.painelSeta->SetBounds(c.barra->Left() + 2, c.barra->Top() + 2, c.painelSeta->Width(), c.painelSeta->Height());
    c.setaAberta->SetVisible(Aberta(c.painel));
    c.setaFechada->SetVisible(!Aberta(c.painel));
  }
}

void TForm1::im_3Click(vcl::TObject* Sender) {
  const auto* origem = dynamic_cast<const vcl::TComponent*>(Sender);
  if (origem == nullptr) return;
  // Tag 5552 gives index 1, the second category; 5554, the file bar, gives 3 and is refused.
  const int indice = origem->Tag() - kBarraCategoria1;
  if (indice < 0 || indice > 2) return;
  const Categoria c = Categorias()[static_cast<std::size_t>(indice)];
  if (Aberta(c.painel)) {
    FecharCategorias();
    return;
  }
  FecharCategorias();
  RemoverDestaque();
  c.painel->SetHeight(alturasPaineis_[static_cast<std::size_t>(indice)]);
  c.painel->SetTag(c.tagAberta);

  const std::span<const int> previas = kPreviasCategorias[indice];
  int slot = 1;
  for (int numero : previas) CarregarPrevia(slot++, numero);
  // The end mark for MostrarPrevia. Without it, opening the first category after the second would
  // fill slots 1 to 3 and leave 51 in slot 4, still counted as part of the list.
  CarregarPrevia(slot, 0);

  RemoverDestaque();
  MostrarPrevia(0);
  ArrumarMenu();
}

void TForm1::im_4Click(vcl::TObject* /*Sender*/) { AbrirArquivo(0); }

// ----- Hover effects

void TForm1::Destacar(vcl::TControl* controle) {
  destacado_ = controle;
  vcl::TFontStyles estilo = controle->Font().Style();
  controle->Font().SetStyle(estilo << vcl::fsUnderline);
}

void TForm1::RemoverDestaque() {
  if (destacado_ != nullptr) {
    vcl::TFontStyles estilo = destacado_->Font().Style();
    destacado_->Font().SetStyle(estilo >> vcl::fsUnderline);
  }
  destacado_ = nullptr;
}

void TForm1::FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
  if (ocupado_ || Sender == nullptr) return;
  auto* controle = dynamic_cast<vcl::TControl*>(Sender);
  if (controle == nullptr) return;
  const int tag = controle->Tag();
  if (tag >= kSemPrevia) {
    RemoverDestaque();
    MostrarPrevia(0);
  } else if (destacado_ == nullptr) {
    Destacar(controle);
    MostrarPrevia(tag);
  } else if (destacado_->Tag() != tag) {
    RemoverDestaque();
    Destacar(controle);
    MostrarPrevia(tag);
  }
  // The mouse may have just left a bar. Slot 0 has Tag 0, which is no bar, so the relay lowers the
  // bevels of the closed categories; the kRepasse coordinates stop im2aMouseMove from relaying
  // back.
  if (X != kRepasse || Y != kRepasse) im2aMouseMove(slots_[0], Shift, kRepasse, kRepasse);
}

void TForm1::im2aMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
  const auto* origem = dynamic_cast<const vcl::TComponent*>(Sender);
  if (origem == nullptr || origem->Tag() == ultimaBarra_) return;
  ultimaBarra_ = origem->Tag();
  const auto categorias = Categorias();
  const int tag = origem->Tag();
  if (tag >= kBarraCategoria1 && tag <= kBarraAbrirArquivo) {
    vcl::TPanel* paineis[] = {Panel1, Panel2, Panel3, Panel4};
    for (int i = 0; i < 4; ++i)
      paineis[i]->SetBevelOuter(tag - kBarraCategoria1 == i ? vcl::bvRaised : vcl::bvNone);
  } else {
    // The panel of an open category keeps its bevel after the mouse has left the bar.
    for (const Categoria& c : categorias)
      if (c.painel->Height() == 0) c.painelSeta->SetBevelOuter(vcl::bvNone);
    Panel4->SetBevelOuter(vcl::bvNone);
  }
  if (X != kRepasse || Y != kRepasse) FormMouseMove(Sender, Shift, kRepasse, kRepasse);
}

// ----- Closing the menu

void TForm1::eMouseUp(vcl::TObject* /*Sender*/, vcl::TMouseButton /*Button*/, vcl::TShiftState /*Shift*/, int /*X*/,
                      int /*Y*/) {
  Close();
}

void TForm1::FormKeyPress(vcl::TObject* /*Sender*/, vcl::Char& Key) {
  // By VCL convention a Key of 0 is a keystroke already consumed.
  if (Key != 0) Close();
}

// ----- Opening connection forms and projects

std::string TForm1::TextoDoItem(int numero) const {
  // The first label with the Tag wins; other controls with the same Tag, such as Button1 after
  // AbrirArquivo, are passed over.
  for (int i = 0; i < ComponentCount(); ++i)
    if (const auto* rotulo = dynamic_cast<const vcl::TLabel*>(Components(i)); rotulo && rotulo->Tag() == numero)
      return rotulo->Caption();
  return {};
}

void TForm1::Label4Click(vcl::TObject* Sender) {
  auto* origem = dynamic_cast<vcl::TControl*>(Sender);
  if (origem == nullptr) return;
  tipoEscolhido_ = origem->Tag();
  const FabricaFormulario* fabrica = registro_.Fabrica(tipoEscolhido_);

  // A connection type whose form this build does not have yet: the menu says so and stays.
  if (fabrica == nullptr && TemFormulario(tipoEscolhido_)) {
    std::string texto = kMensagemLigacaoIndisponivel + TextoDoItem(tipoEscolhido_);
    if (!caminhoProjeto_.empty()) texto += "\n\nCaminho:: " + caminhoProjeto_;
    vcl::ShowMessage(texto);
    caminhoProjeto_.clear();
    SetHint("");
    return;
  }

  Hide();
  SetCaption(origem->Caption());
  SetHint(caminhoProjeto_);
  try {
    if (fabrica != nullptr) {
      ExecutarFormulario(*fabrica);
    } else {
      // Reached only for a type with no factory and no entry in kTiposComFormulario. Type 8 with
      // an existing project file gets this message; without a file the menu just comes back.
      if (ArquivoExiste(caminhoProjeto_)) vcl::ShowMessage(kMensagemArquivoOutraVersao + caminhoProjeto_);
      caminhoProjeto_.clear();
    }
    SetHint("");
    // A pending project of type 31, say, goes through AbrirArquivo(1) back into Label4Click with
    // 31 in Button1's Tag. The calls nest one level per project, and the menu stays hidden until
    // the chain ends.
    if (!caminhoProjeto_.empty()) AbrirArquivo(1);
  } catch (...) {
    // The menu must not stay hidden behind a form that failed: it comes back without a project
    // before the failure is shown.
    caminhoProjeto_.clear();
    SetHint("");
    Show();
    SetCaption(kTituloMenu);
    throw;
  }
  Show();
  SetCaption(kTituloMenu);
}

void TForm1::ExecutarFormulario(const FabricaFormulario& fabrica) {
  // The menu is passed as owner, but the smart pointer frees the form on return, so the form of a
  // pending project is created only after this one is gone.
  FormularioLigacao formulario = fabrica(this);
  if (!formulario) {
    caminhoProjeto_.clear();
    return;
  }
  formulario->Run();
  // Must be read before formulario is freed; an empty path ends the chain in Label4Click.
  caminhoProjeto_ = formulario->ArquivoPendente();
}

void TForm1::AbrirArquivo(int ask) {
  if (ask == 0) {
    if (!odl->Execute()) return;
    caminhoProjeto_ = odl->FileName();
  }
  if (!ArquivoExiste(caminhoProjeto_)) {
    caminhoProjeto_.clear();
    return;
  }
  std::int32_t numero = -1;
  {
    // The inner block ends the life of the TIniFile before the form is given the same file.
    const ini::TIniFile projeto(caminhoProjeto_);
    numero = projeto.ReadInteger("IDENT", "ZuzNumber", -1);
  }
  // A missing ZuzNumber reads as -1 and gets the message, as do 0 and negative numbers. A positive
  // one is put in Button1's Tag, and Label4Click treats it like a chosen menu item.
  if (numero > 0) {
    Button1->SetTag(numero);
    Label4Click(Button1);
  } else {
    vcl::ShowMessage(kMensagemArquivoInvalido + caminhoProjeto_);
    caminhoProjeto_.clear();
  }
}

}  // namespace pelvarn
