// What happens while the user works on a connection form: the colours of the inputs, the hand-over
// of every change to the form's automatic completion, the key handling, the hints in the status
// line, clearing the form, the steel, electrode, bolt and profile choices, the markers beside the
// inputs, and the commands "Relatório", "Configurações", "Voltar" and "Sair".

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <string>
#include <system_error>
#include <iterator>
#include <new>
#include <vector>

#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "platform/text/NumberText.h"
#include "app/dialogs/F_about.h"
#include "app/dialogs/F_aco.h"
#include "app/dialogs/F_config.h"
#include "app/dialogs/F_tab.h"
#include "app/report/Tfrtf.h"
#include "app/framework/Tfpai.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/NomeDoRegistroHost.h"
#include "platform/sys/CalcFault.h"
#include "platform/sys/Library.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "radevavu/Shortage.h"

namespace pelvarn {

namespace {

constexpr const char* kFiguraMarcadorCad = "cad.bmp";
constexpr const char* kFiguraFlecha = "flecha.bmp";
// The report's file, named after the project.
constexpr std::string_view kExtensaoRelatorio = ".rtf";
// Place of a "cad.bmp" marker beside its input.
constexpr int kMarcadorAbaixo = 3;
constexpr int kMarcadorAfastamento = 28;

constexpr const char* kAvisoSomenteLeitura = "Use o botão abaixo desta caixa de texto para editar seu valor.";
constexpr const char* kErroTratarAlteracao = "Exception on 'tfpai' presskey";

// The column-base forms, whose bolt button chooses anchor bolts.
constexpr std::string_view kFormulariosChumbadores[] = {"Tfbflex", "Tfbeng", "Tfbrig"};

// The number after "Edit" in an input's name, as the class library's integer conversion reads it.
std::optional<int> NumeroNoNome(const std::string& nome) {
  if (nome.size() <= 4) return std::nullopt;
  const char* inicio = nome.data() + 4;
  const char* fim = nome.data() + nome.size();
  int numero = 0;
  const auto [ultimo, erro] = std::from_chars(inicio, fim, numero);
  if (erro != std::errc() || ultimo != fim) return std::nullopt;
  return numero;
}

// A new picture control beside an input: on the input's container, owned by the form.
vcl::TImage* NovaImagemAoLado(vcl::TForm& formulario, const vcl::TControl& entrada, std::string_view arquivo) {
  auto* imagem = new vcl::TImage(&formulario);
  imagem->SetParent(entrada.Parent() != nullptr ? entrada.Parent() : &formulario);
  imagem->SetAutoSize(true);
  imagem->SetTransparent(true);
  CarregarImagem(imagem, imagem->Left(), imagem->Top(), arquivo);
  return imagem;
}

}  // namespace

void CarregarImagem(vcl::TImage* imagem, int left, int top, std::string_view arquivo) {
  if (imagem == nullptr) return;
  if (const std::optional<std::filesystem::path> figura = vcl::FindPicture(arquivo)) {
    imagem->Picture().LoadFromFile(*figura);
    imagem->SetTag(1);
  } else {
    imagem->SetTag(0);
  }
  imagem->SetLeft(left);
  imagem->SetTop(top);
}

// ----- Changes, keys and hints

void Tfpai::Edit8Change(vcl::TObject* Sender) {
  auto* entrada = dynamic_cast<vcl::TWinControl*>(Sender);
  if (entrada == nullptr) return;
  if (!lendo_) {
    const auto* edit = dynamic_cast<const vcl::TCustomEdit*>(entrada);
    const bool digitado = entrada->Focused() || (edit != nullptr && edit->ReadOnly());
    entrada->Font().SetColor(digitado ? vcl::clWindowText : vcl::clBlue);
  }
  modificado_ = carregado_;
  TratarAlteracao(entrada, kTeclaAlteracao);
}

void Tfpai::TratarAlteracao(vcl::TControl* controle, int tecla) {
  if (!carregado_ || !zuz_.auto_completar || static_cast<std::int8_t>(tecla) <= 0) return;
  try {
    const std::optional<int> n = controle != nullptr ? NumeroNoNome(controle->Name()) : std::nullopt;
    if (!n) throw vcl::EConvertError("'" + (controle ? controle->Name() : std::string()) + "' names no input");
    EditAlterado(*n, tecla);
  } catch (const std::exception&) {
    // The host library leaves the error to the host's caller.
    if (NaConstrucaoHost()) throw;
    MostrarMensagem(vcl::TMessageKind::Plain, kErroTratarAlteracao);
  }
}

void Tfpai::Edit21KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  auto* entrada = dynamic_cast<vcl::TControl*>(Sender);
  // An input the host supplies is read-only without a warning: it is edited in the host.
  if (const auto* edit = dynamic_cast<const vcl::TCustomEdit*>(entrada);
      edit != nullptr && edit->ReadOnly() && !EntradaBloqueada(edit->Name()))
    MostrarAviso(kAvisoSomenteLeitura, nullptr);
  Key = FiltrarTecla(Key);
  RestaurarCorEntrada(entradas_, entrada);
}

void Tfpai::Edit21KeyUp(vcl::TObject* /*Sender*/, vcl::Word& Key, vcl::TShiftState /*Shift*/) {
  if (Key == vcl::VK_RETURN)
    ValidarEdits(entradas_);
  else if (Key == vcl::VK_ESCAPE)
    Fechar();
}

void Tfpai::cEnter(vcl::TObject* Sender) {
  if (Timer1->Enabled()) return;
  const auto* controle = dynamic_cast<const vcl::TControl*>(Sender);
  if (controle == nullptr) return;
  lb_text->SetCaption(controle->Hint().empty() ? vcl::Application().Title() : controle->Hint());
}

void Tfpai::cbx_roscaClick(vcl::TObject* /*Sender*/) { zuz_.rosca_inclusa = cbx_rosca->Checked(); }

// ----- Leaving the form or the program

void Tfpai::bit_sairClick(vcl::TObject* /*Sender*/) { Fechar(); }

void Tfpai::voltClick(vcl::TObject* /*Sender*/) {
  // On a host record the application is the host's: the form stores itself and closes with the
  // window it is embedded in, and the host runs on.
  if (host_ != nullptr) {
    SalvarNoHost();
    if (auto* janela = dynamic_cast<vcl::TForm*>(Parent())) janela->Close();
    else Close();
    return;
  }
  std::error_code erro;
  const bool entregando = !arquivoPendente_.empty() && std::filesystem::is_regular_file(arquivoPendente_, erro);
  if (!entregando && !PerguntarSalvar()) return;
  SalvarEstado();
  vcl::Application().Terminate();
}

void Tfpai::bit_menClick(vcl::TObject* /*Sender*/) { MostrarRelatorio(); }

void Tfpai::MostrarRelatorio() {
  if (frtf_ == nullptr) return;
  frtf_->sd->SetInitialDir(PastaDoProjeto());
  frtf_->sd->SetFileName(NomeDoProjetoCom(kExtensaoRelatorio));
  frtf_->ShowModal();
}

// A host record has no project: its files are named after the record (NomeDoRegistroHost.h).
std::string Tfpai::PastaDoProjeto() const {
  if (host_ != nullptr) {
    const std::string nome = NomeDoRegistroHost(host_->registro);
    return nome.empty() ? std::string() : std::filesystem::path(nome).parent_path().string();
  }
  return arquivoAtual_.empty() ? std::string() : std::filesystem::path(arquivoAtual_).parent_path().string();
}

std::string Tfpai::NomeDoProjetoCom(std::string_view extensao) const {
  if (host_ != nullptr) {
    const std::string nome = NomeDoRegistroHost(host_->registro);
    return nome.empty() ? std::string() : nome + std::string(extensao);
  }
  if (arquivoAtual_.empty()) return {};
  return std::filesystem::path(arquivoAtual_).replace_extension(extensao).string();
}

// ----- Clearing

void Tfpai::LimparEntradas() {
  for (vcl::TControl* controle : entradas_) {
    auto* edit = dynamic_cast<vcl::TCustomEdit*>(controle);
    if (edit == nullptr) {
      controle->SetText("");
      continue;
    }
    vcl::TNotifyEvent alteracao = std::move(edit->OnChange);
    edit->OnChange = nullptr;
    edit->SetText("");
    edit->OnChange = std::move(alteracao);
  }
}

void Tfpai::LimparRotulos() {
  for (vcl::TControl* rotulo : rotulosUnidade_) rotulo->SetCaption("");
  AtualizarOpcoes(0);
}

void Tfpai::DesmarcarCaixas() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* caixa = dynamic_cast<vcl::TCheckBox*>(Components(i))) caixa->SetChecked(false);
  }
}

void Tfpai::bit_limpClick(vcl::TObject* /*Sender*/) {
  // On a host record the inputs the host supplies keep their values.
  if (host_ != nullptr) LimpaCamposLivres();
  else LimparEntradas();
  LimparRotulos();
  DesmarcarCaixas();
  ValidarEdits(entradas_);
}

// ----- Steels, electrodes and bolts

void Tfpai::BitBtn1Click(vcl::TObject* /*Sender*/) { SelecionarAcos(); }

void Tfpai::BitBtn2Click(vcl::TObject* Sender) {
  auto* tabela = new Tftab(this);
  tabela->tipoTabela = TipoTabela::Eletrodos;
  tabela->editavel = false;
  const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender);
  if (botao != nullptr && botao->Tag() == 1) {
    tabela->fy = ValorDoEdit(Entrada(5));
    if (tabela->ShowModal() == vcl::mrOk) {
      Entrada(5)->SetText(FormatarValor(tabela->fy));
      textoEletrodo = tabela->nomeEscolhido;
      lbl_solda->SetCaption(textoEletrodo);
    }
  }
  vcl::TObject::Free(tabela);
}

void Tfpai::BitBtn3Click(vcl::TObject* Sender) {
  bool chumbadores = false;
  for (std::string_view classe : kFormulariosChumbadores)
    chumbadores = chumbadores || EhDaClasse(dynamic_cast<const vcl::TObject*>(Sender), classe);
  auto* tabela = new Tftab(this);
  tabela->tipoTabela = chumbadores ? TipoTabela::Chumbadores : TipoTabela::Parafusos;
  tabela->editavel = true;
  tabela->fy = ValorDoEdit(Entrada(3));
  tabela->fu = ValorDoEdit(Entrada(4));
  if (tabela->ShowModal() == vcl::mrOk) {
    Entrada(3)->SetText(FormatarValor(tabela->fy));
    Entrada(4)->SetText(FormatarValor(tabela->fu));
    textoParafuso = tabela->nomeEscolhido;
  }
  vcl::TObject::Free(tabela);
  Label36->SetCaption(textoParafuso);
}

void Tfpai::SelecionarParafuso(bool tabelaParafusos, vcl::TControl* entradaFy, vcl::TControl* entradaFu,
                               vcl::TControl* rotulo) {
  auto* tabela = new Tftab(this);
  tabela->tipoTabela = tabelaParafusos ? TipoTabela::Parafusos : TipoTabela::Chumbadores;
  tabela->editavel = true;
  tabela->fy = ValorDoEdit(entradaFy);
  tabela->fu = ValorDoEdit(entradaFu);
  if (tabela->ShowModal() == vcl::mrOk) {
    entradaFy->SetText(FormatarValor(tabela->fy));
    entradaFu->SetText(FormatarValor(tabela->fu));
    if (rotulo != nullptr) rotulo->SetCaption(tabela->nomeEscolhido);
  }
  vcl::TObject::Free(tabela);
}

// ----- The form's steel grid

void Tfpai::MostrarAco(std::string_view nome) {
  if (faco_ == nullptr) return;
  if (EST_aco* mostrado = pelvarn::MostrarAco(*sg_aco, *faco_, nome)) acoAtual_ = mostrado;
}

void Tfpai::AjustarGradeAco() { pelvarn::AjustarGradeAco(*sg_aco); }

void Tfpai::RecarregarElementos() {
  if (faco_ != nullptr) pelvarn::RecarregarElementos(*sg_aco, *faco_);
}

// ----- Markers and arrows

void Tfpai::CriarMarcadoresCad() {
  for (vcl::TControl* entrada : entradas_) {
    const auto* edit = dynamic_cast<const vcl::TCustomEdit*>(entrada);
    if (edit == nullptr || !edit->ReadOnly()) continue;
    vcl::TImage* marcador = NovaImagemAoLado(*this, *entrada, kFiguraMarcadorCad);
    marcador->SetTop(entrada->Top() + kMarcadorAbaixo);
    marcador->SetLeft(entrada->Left() + entrada->Width() + kMarcadorAfastamento);
  }
}

void Tfpai::CriarFlecha(vcl::TControl* entrada, int folga) {
  if (entrada == nullptr) return;
  vcl::TImage* flecha = NovaImagemAoLado(*this, *entrada, kFiguraFlecha);
  flecha->SetTop(static_cast<int>(std::trunc(entrada->Top() + entrada->Height() * 0.5 - flecha->Height() * 0.5)));
  flecha->SetLeft(entrada->Left() - flecha->Width() - folga);
  flechas_.push_back(flecha);
}

void Tfpai::RemoverFlechas() {
  for (vcl::TImage* flecha : flechas_) vcl::TObject::Free(flecha);
  flechas_.clear();
}

void Tfpai::DesenharImagem(int x, int y, vcl::TImage* destino, const vcl::TImage* origem) {
  if (destino == nullptr || origem == nullptr) return;
  destino->Canvas().Draw(x, y, origem->Picture());
}

Tfpai::FiguraSobreposta Tfpai::ComoMostrada(const vcl::TImage* imagem) {
  if (imagem == nullptr || !imagem->Visible()) return {};
  return {imagem, imagem->Left(), imagem->Top()};
}

void Tfpai::AdicionarFiguraComposta(const vcl::TImage& base, int largura, int altura,
                                    const std::vector<FiguraSobreposta>& sobrepostas) {
  vcl::TImage figura(nullptr);
  figura.SetName("im_rel");
  figura.SetWidth(largura);
  figura.SetHeight(altura);
  DesenharImagem(0, 0, &figura, &base);
  for (const FiguraSobreposta& s : sobrepostas) DesenharImagem(s.x, s.y, &figura, s.imagem);
  Relatorio()->AdicionarImagem(figura);
}

// ----- Dialogs of the menu

namespace {

// The force units of the settings, by their code (EST_zuz::forca).
constexpr std::string_view kUnidadesDeForca[] = {"kgf", "kN", "tf"};
// The farthest a unit label stands from its input's right edge, and how much of the input's
// height the label must share to stand on its row.
constexpr int kAfastamentoMaximoDoRotulo = 24;

std::string_view UnidadeDeForca(std::int32_t codigo) {
  return codigo >= 0 && codigo < static_cast<std::int32_t>(std::size(kUnidadesDeForca)) ? kUnidadesDeForca[codigo]
                                                                                        : kUnidadesDeForca[0];
}

// A caption that names the force unit: alone ("kN"), or as the force of a moment or of a force per
// length ("kN.cm", "kN/m").
bool NomeiaForca(std::string_view legenda, std::string_view forca) {
  if (!legenda.starts_with(forca)) return false;
  const std::string_view resto = legenda.substr(forca.size());
  return resto.empty() || resto.front() == '.' || resto.front() == '/';
}

// The force of a unit label's caption ("kN" of "kN.cm"), and the length that multiplies it, with
// its leading '.' (".cm"), or divides it ("m" of "kN/m"); empty for a force alone.
std::string_view UnidadeDeForcaDaLegenda(std::string_view legenda) {
  return legenda.substr(0, legenda.find_first_of("./"));
}
std::string_view ComprimentoDaLegenda(std::string_view legenda) {
  const std::size_t separador = legenda.find_first_of("./");
  if (separador == std::string_view::npos) return {};
  return legenda[separador] == '.' ? legenda.substr(separador) : legenda.substr(separador + 1);
}

// The input a unit label stands beside: the edit of the label's parent that ends left of it on
// its row, the nearest one; null when none stands close enough.
vcl::TEdit* EntradaDoRotulo(const vcl::TLabel& rotulo) {
  const vcl::TWinControl* pai = rotulo.Parent();
  if (pai == nullptr) return nullptr;
  vcl::TEdit* melhor = nullptr;
  int menor = kAfastamentoMaximoDoRotulo + 1;
  for (int i = 0; i < pai->ControlCount(); ++i) {
    auto* edit = dynamic_cast<vcl::TEdit*>(pai->Controls(i));
    if (edit == nullptr) continue;
    const int meio = rotulo.Top() + rotulo.Height() / 2;
    const int afastamento = rotulo.Left() - (edit->Left() + edit->Width());
    if (meio < edit->Top() || meio > edit->Top() + edit->Height() || afastamento < 0 || afastamento >= menor) continue;
    menor = afastamento;
    melhor = edit;
  }
  return melhor;
}

// The shortest fixed text that reads back as the same single-precision value.
std::string TextoMaisCurto(float valor) {
  char texto[64];
  const std::to_chars_result r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(texto, r.ptr) : text::FloatToStr(valor);
}

}  // namespace

std::vector<vcl::TLabel*> Tfpai::RotulosDeForca() const {
  std::vector<vcl::TLabel*> rotulos;
  const std::string_view forca = UnidadeDeForca(zuz_.forca);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* rotulo = dynamic_cast<vcl::TLabel*>(Components(i)); rotulo != nullptr && NomeiaForca(rotulo->Caption(), forca))
      rotulos.push_back(rotulo);
  return rotulos;
}

std::map<std::string, std::string, std::less<>> Tfpai::UnidadesDasEntradas() const {
  std::map<std::string, std::string, std::less<>> unidades;
  for (vcl::TLabel* rotulo : RotulosDeForca())
    if (const vcl::TEdit* entrada = EntradaDoRotulo(*rotulo)) unidades[entrada->Name()] = rotulo->Caption();
  return unidades;
}

std::vector<std::pair<vcl::TLabel*, std::string>> Tfpai::LegendasDasUnidades() const {
  std::vector<std::pair<vcl::TLabel*, std::string>> legendas;
  for (vcl::TLabel* rotulo : RotulosDeForca()) legendas.emplace_back(rotulo, rotulo->Caption());
  return legendas;
}

void Tfpai::ConverterUnidades(const std::vector<std::pair<vcl::TLabel*, std::string>>& antes) {
  // The connection stays as it was: neither a change nor an automatic completion.
  const bool modificado = modificado_;
  const bool carregado = carregado_;
  carregado_ = false;
  for (const auto& [rotulo, unidadeAntes] : antes) {
    const std::string& unidade = rotulo->Caption();
    // Only the labels the form relabelled with the new units are unit labels of inputs.
    if (unidade == unidadeAntes || !NomeiaForca(unidade, UnidadeDeForca(zuz_.forca))) continue;
    vcl::TEdit* entrada = EntradaDoRotulo(*rotulo);
    if (entrada == nullptr || entrada->Text().empty()) continue;
    EntradaConvertida& digitado = valoresDigitados_[entrada->Name()];
    // Typed into (or read from a project) since the last conversion: the text as it stands.
    if (entrada->Text() != digitado.escrito || unidadeAntes != digitado.unidadeEscrita)
      digitado = {entrada->Text(), unidadeAntes, {}, {}};
    std::string texto = digitado.texto;
    if (unidade != digitado.unidade) {
      double valor = 0.0;
      try {
        valor = StrParaReal(digitado.texto);
      } catch (const text::ConvertError&) {
        continue;  // no number: it stays as typed, for "Verificar" to name
      }
      texto = TextoMaisCurto(static_cast<float>(ConverterUnidade(UnidadeDeForcaDaLegenda(digitado.unidade),
                                                                 ComprimentoDaLegenda(digitado.unidade),
                                                                 UnidadeDeForcaDaLegenda(unidade),
                                                                 ComprimentoDaLegenda(unidade), valor)));
    }
    entrada->SetText(texto);
    digitado.escrito = texto;
    digitado.unidadeEscrita = unidade;
  }
  carregado_ = carregado;
  modificado_ = modificado;
}

void Tfpai::bit_configClick(vcl::TObject* /*Sender*/) {
  auto* dialogo = new Tfconfig(this);
  dialogo->zuz = &zuz_;
  dialogo->MostrarConfiguracoes();
  dialogo->HabilitarFolgas(FolgasHabilitadas(valores_.Inteiro(ValoresEntrada::kTipoLigacao), flagTipo3_ != 0));
  if (dialogo->CB_atualizacoes != nullptr) dialogo->CB_atualizacoes->SetChecked(zuz_.atualizacaoAutomatica);
  if (host_ != nullptr) {
    dialogo->corSelecaoCombinacao = host_->corSelecaoCombinacao;
    dialogo->corFonteCombinacao = host_->corFonteCombinacao;
  }
  // The force and moment inputs of the form, by the unit labels beside them, before the units
  // can change.
  const auto unidadesAntes = LegendasDasUnidades();
  dialogo->ShowModal();
  if (host_ != nullptr) {
    host_->corSelecaoCombinacao = dialogo->corSelecaoCombinacao;
    host_->corFonteCombinacao = dialogo->corFonteCombinacao;
  }
  vcl::TObject::Free(dialogo);

  AtualizarUnidades();
  // On a host record the forces come from the host's combinations at each run.
  if (host_ == nullptr) ConverterUnidades(unidadesAntes);
  AtualizarFormatoNumero();
  if (zuz_.auto_completar && flechas_.empty())
    CriarFlechas();
  else if (!zuz_.auto_completar && !flechas_.empty())
    RemoverFlechas();
  SalvarEstado();
}

void Tfpai::SobreoPelvarn1Click(vcl::TObject* /*Sender*/) { MostrarSobre(this); }

void Tfpai::SpeedButton1Click(vcl::TObject* /*Sender*/) { AbrirAjuda(sys::ProgramDir()); }

void Tfpai::Verificaratualizaes1Click(vcl::TObject* /*Sender*/) {
  // The update launcher belongs to the program's shell; the connection forms only ask for it.
  if (auto& iniciar = IniciadorAtualizacao()) iniciar();
}

// ----- The profile library

void Tfpai::BitBtn4Click(vcl::TObject* Sender) {
  executePerfil_ = nullptr;
  // On a host record the choice is the profile library the host has loaded (Execute).
  if (host_ != nullptr) {
    const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender);
    SelecionarPerfil(botao != nullptr ? botao->Tag() : 0);
    return;
  }
  sys::Library biblioteca;
  if (!biblioteca.Load(sys::ProgramDir() / "Zavizu" / "libradevavu.so")) {
    MostrarMensagem(vcl::TMessageKind::Plain, "DLL não encontrada: RADEVAVU.DLL");
    return;
  }
  executePerfil_ = biblioteca.Function<FuncaoExecutePerfil>("Execute");
  if (executePerfil_ == nullptr) {
    MostrarMensagem(vcl::TMessageKind::Plain, "Não foi possível carregar a função Execute da biblioteca RADEVAVU.DLL!");
    return;
  }
  struct Desvincular {
    FuncaoExecutePerfil*& funcao;
    ~Desvincular() { funcao = nullptr; }
  } desvincular{executePerfil_};
  const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender);
  SelecionarPerfil(botao != nullptr ? botao->Tag() : 0);
}

int Tfpai::Execute(char* designacao, char* area, const char* unidade, float* dimensoes, const int* familias,
                   const char* tabela) {
  if (host_ != nullptr) {
    // The designation and area fields hold kTamanhoCampoPerfil bytes each.
    std::string escolhida(designacao, strnlen(designacao, kTamanhoCampoPerfil));
    std::string textoArea;
    const int r = DimensionaPerfil(escolhida, FamiliaDaEscolhaHost(familias), textoArea);
    if (r != 0) {
      std::snprintf(designacao, kTamanhoCampoPerfil, "%s", escolhida.c_str());
      std::snprintf(area, kTamanhoCampoPerfil, "%s", textoArea.c_str());
      std::copy_n(dimensoesPerfil.begin(), 5, dimensoes);
    }
    return r;
  }
  if (executePerfil_ == nullptr) return 0;
  sys::calc::SuspendTraps fora;
  const int r = executePerfil_(designacao, area, unidade, dimensoes, familias, tabela);
  // No profile chosen and nothing changed, for want of memory: said as such, not as a cancel.
  if (r == radevavu::kShortage) throw std::bad_alloc();
  return r;
}

}  // namespace pelvarn
