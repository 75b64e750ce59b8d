// Construction, initialisation, closing and the save question of the base form.

#include "app/framework/Tfpai.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "app/core/Construcao.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/ListaEntradas.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

namespace {

// Column widths of the form's steel grid.
constexpr int kLargurasGradeAco[] = {82, 107, 50, 50};

// Top of a form whose height does not fit into the work area.
constexpr int kTopoMinimo = 5;

template <class T>
void Vincular(const vcl::TForm& formulario, T*& campo, std::string_view nome) {
  campo = formulario.Find<T>(nome);
  if (campo == nullptr) {
    throw vcl::EFormResourceError("Tfpai.form", 0,
                                  "the base form has no control '" + std::string(nome) + "' of the expected class");
  }
}

}  // namespace

std::function<void()>& IniciadorAtualizacao() {
  static std::function<void()> iniciador;
  return iniciador;
}

Tfpai::Tfpai(vcl::TComponent* owner) : vcl::TForm(owner, "Tfpai") { InstalarTratarErroMatematico(); }

Tfpai::~Tfpai() = default;

void Tfpai::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("FormClose", this, &Tfpai::FormClose);
  t.Add("bit_verificarClick", this, &Tfpai::bit_verificarClick);
  t.Add("sb_dxfviewClick", this, &Tfpai::sb_dxfviewClick);
  t.Add("sb_dxfClick", this, &Tfpai::sb_dxfClick);
  t.Add("bit_menClick", this, &Tfpai::bit_menClick);
  t.Add("bit_configClick", this, &Tfpai::bit_configClick);
  t.Add("Button1Click", this, &Tfpai::Button1Click);
  t.Add("bit_sairClick", this, &Tfpai::bit_sairClick);
  t.Add("voltClick", this, &Tfpai::voltClick);
  t.Add("Abrir1Click", this, &Tfpai::Abrir1Click);
  t.Add("Salvar1Click", this, &Tfpai::Salvar1Click);
  t.Add("Salvarcomo1Click", this, &Tfpai::Salvarcomo1Click);
  t.Add("r0Click", this, &Tfpai::r0Click);
  t.Add("bit_limpClick", this, &Tfpai::bit_limpClick);
  t.Add("SpeedButton1Click", this, &Tfpai::SpeedButton1Click);
  t.Add("SobreoPelvarn1Click", this, &Tfpai::SobreoPelvarn1Click);
  t.Add("Verificaratualizaes1Click", this, &Tfpai::Verificaratualizaes1Click);
  t.Add("BitBtn1Click", this, &Tfpai::BitBtn1Click);
  t.Add("BitBtn2Click", this, &Tfpai::BitBtn2Click);
  t.Add("BitBtn3Click", this, &Tfpai::BitBtn3Click);
  t.Add("BitBtn4Click", this, &Tfpai::BitBtn4Click);
  t.Add("Edit8Change", this, &Tfpai::Edit8Change);
  t.Add("cEnter", this, &Tfpai::cEnter);
  t.Add("Edit21KeyPress", this, &Tfpai::Edit21KeyPress);
  t.Add("Edit21KeyUp", this, &Tfpai::Edit21KeyUp);
  t.Add("cbx_roscaClick", this, &Tfpai::cbx_roscaClick);
  t.Add("Timer1Timer", this, &Tfpai::Timer1Timer);
}

void Tfpai::Loaded() {
  vcl::TForm::Loaded();
  Vincular(*this, pai_menu, "pai_menu");
  Vincular(*this, Abrir1, "Abrir1");
  Vincular(*this, Salvar1, "Salvar1");
  Vincular(*this, Salvarcomo1, "Salvarcomo1");
  Vincular(*this, Arquivosrecentes1, "Arquivosrecentes1");
  Vincular(*this, r0, "r0");
  Vincular(*this, r1, "r1");
  Vincular(*this, r2, "r2");
  Vincular(*this, Voltar1, "Voltar1");
  Vincular(*this, Verificar1, "Verificar1");
  Vincular(*this, relatrio1, "relatrio1");
  Vincular(*this, Configuraes1, "Configuraes1");
  Vincular(*this, Limparcampos1, "Limparcampos1");
  Vincular(*this, AjudadoPelvarn1, "AjudadoPelvarn1");
  Vincular(*this, SobreoPelvarn1, "SobreoPelvarn1");
  Vincular(*this, Verificaratualizaes1, "Verificaratualizaes1");
  Vincular(*this, verifica, "verifica");
  Vincular(*this, rel, "rel");
  Vincular(*this, fechar, "fechar");
  Vincular(*this, cfg, "cfg");
  Vincular(*this, volt, "volt");
  Vincular(*this, open, "open");
  Vincular(*this, save, "save");
  Vincular(*this, bit_ajuda, "bit_ajuda");
  Vincular(*this, SpeedButton2, "SpeedButton2");
  Vincular(*this, sb_dxfview, "sb_dxfview");
  Vincular(*this, sb_dxf, "sb_dxf");
  Vincular(*this, bit_verificar, "bit_verificar");
  Vincular(*this, bit_men, "bit_men");
  Vincular(*this, bit_config, "bit_config");
  Vincular(*this, bit_sair, "bit_sair");
  Vincular(*this, bit_limp, "bit_limp");
  Vincular(*this, BitBtn1, "BitBtn1");
  Vincular(*this, btn_aco1, "btn_aco1");
  Vincular(*this, btn_aco2, "btn_aco2");
  Vincular(*this, btn_aco3, "btn_aco3");
  Vincular(*this, BitBtn2, "BitBtn2");
  Vincular(*this, BitBtn3, "BitBtn3");
  Vincular(*this, BitBtn4, "BitBtn4");
  Vincular(*this, BitBtn5, "BitBtn5");
  Vincular(*this, BitBtn6, "BitBtn6");
  Vincular(*this, cbx_rosca, "cbx_rosca");
  Vincular(*this, cbx_recorte, "cbx_recorte");
  Vincular(*this, cbx_recortei, "cbx_recortei");
  Vincular(*this, cbx_parafusada, "cbx_parafusada");
  Vincular(*this, cbx_soldada, "cbx_soldada");
  Vincular(*this, lbl_perfil1, "lbl_perfil1");
  Vincular(*this, lbl_perfil2, "lbl_perfil2");
  Vincular(*this, lbl_solda, "lbl_solda");
  Vincular(*this, Label36, "Label36");
  Vincular(*this, lbl_aco, "lbl_aco");
  Vincular(*this, lbl_aco1, "lbl_aco1");
  Vincular(*this, lbl_aco2, "lbl_aco2");
  Vincular(*this, lbl_aco3, "lbl_aco3");
  Vincular(*this, sg_aco, "sg_aco");
  Vincular(*this, lb_text, "lb_text");
  Vincular(*this, Timer1, "Timer1");
  Vincular(*this, odl, "odl");
  Vincular(*this, sdl, "sdl");
}

namespace {

// The first input, in the tab order, that the user can type into: padlocked inputs (read-only,
// edited through their buttons) and disabled ones are passed over.
vcl::TWinControl* PrimeiraEntradaDigitavel(const vcl::TWinControl& pai) {
  std::vector<vcl::TWinControl*> filhos;
  for (int i = 0; i < pai.ControlCount(); ++i)
    if (auto* filho = dynamic_cast<vcl::TWinControl*>(pai.Controls(i)); filho && filho->Visible() && filho->Enabled())
      filhos.push_back(filho);
  std::stable_sort(filhos.begin(), filhos.end(),
                   [](const vcl::TWinControl* a, const vcl::TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (vcl::TWinControl* filho : filhos) {
    if (dynamic_cast<vcl::TCustomEdit*>(filho) != nullptr) {
      if (PodeEditar(*filho)) return filho;
      continue;
    }
    if (vcl::TWinControl* entrada = PrimeiraEntradaDigitavel(*filho)) return entrada;
  }
  return nullptr;
}

}  // namespace

vcl::TModalResult Tfpai::Run() {
  if (fechado_) return vcl::mrCancel;
  // What the form filled in while it was built and read its project or its last values is the
  // program's own work, not the engineer's: the form shows itself unmodified, and closed at once
  // it asks nothing.
  modificado_ = false;
  // The keyboard starts in an input that takes typing.
  if (ActiveControl() == nullptr || !PodeEditar(*ActiveControl()))
    if (vcl::TWinControl* entrada = PrimeiraEntradaDigitavel(*this)) entrada->SetFocus();
  return ShowModal();
}

// ----- Virtual operations: the base form's are empty.
void Tfpai::AtualizarUnidades() {}
void Tfpai::CriarFlechas() {}
bool Tfpai::Calcular() { return false; }
void Tfpai::AposInicializar() {}
void Tfpai::SelecionarPerfil(int /*tag*/) {}
void Tfpai::CarregarDados(ini::TIniFile& /*arquivo*/) {}
void Tfpai::SalvarDados(ini::TIniFile& /*arquivo*/) {}
bool Tfpai::ValidarDados() { return false; }
void Tfpai::Reservado() {}
int Tfpai::EditAlterado(int /*n*/, int /*tecla*/) { return 0; }
void Tfpai::Fechar() {}
int Tfpai::SelecionarAcos() { return 0; }
void Tfpai::LiberarEntradas() {}
void Tfpai::AtualizarOpcoes(int /*modo*/) {}

// ----- The report's check lines

namespace {
// The report being written is one nobody keeps (Tfrtf::DefinirDescartado).
bool RelatorioDescartado(const Tfrtf* relatorio) { return relatorio != nullptr && relatorio->Descartado(); }
}  // namespace

relatorio::ContextoRelatorio Tfpai::Contexto() const {
  relatorio::ContextoRelatorio ctx;
  auto* eu = const_cast<Tfpai*>(this);
  ctx.zuz = &zuz_;
  ctx.frtf = frtf_;
  ctx.fres = fres_;
  ctx.valores = &eu->valores_;
  ctx.todosPassaram = &eu->todosPassaram_;
  ctx.formatoNumero = &formatoNumero_;
  // A report nobody keeps shows no picture.
  if (!RelatorioDescartado(frtf_)) ctx.pastaImagens = vcl::PictureFolder();
  ctx.construcao = ConstrucaoAtual();
  ctx.maiorRazao = ctx.construcao == Construcao::BibliotecaHost ? &eu->maiorRazao_ : nullptr;
  if (host_ != nullptr) {
    ctx.construcao = Construcao::BibliotecaHost;
    ctx.maiorRazao = &host_->razaoExecucao;
    ctx.combinacao = host_->combinacaoAtual;
  }
  return ctx;
}

std::string Tfpai::TextoUnidade(bool comForca, bool comComprimento, char32_t extra) const {
  return relatorio::TextoUnidade(Contexto(), comForca, comComprimento, extra);
}
std::string Tfpai::TituloDaLigacao(int modo) const { return relatorio::TituloDaLigacao(Contexto(), modo); }
std::string Tfpai::TituloSolicitacoes(std::string_view titulo) const {
  return relatorio::TituloSolicitacoes(Contexto(), titulo);
}
std::string Tfpai::FormatarValor(float x) const { return relatorio::FormatarValor(Contexto(), x); }
std::string Tfpai::TextoValorUnidade(std::string_view deForca, std::string_view deComprimento,
                                     std::string_view paraForca, std::string_view paraComprimento, float x) const {
  return relatorio::TextoValorUnidade(Contexto(), deForca, deComprimento, paraForca, paraComprimento, x);
}
std::string Tfpai::FormatarDigitado(float x) const { return relatorio::FormatarDigitado(Contexto(), x); }
std::string Tfpai::ForcaDigitada(float kgf) const {
  if (RelatorioDescartado(frtf_)) return {};
  return relatorio::TextoValorDigitado(Contexto(), "kgf", "", TextoUnidade(true, false), "", kgf);
}
std::string Tfpai::MomentoDigitado(float kgfcm) const {
  if (RelatorioDescartado(frtf_)) return {};
  return relatorio::TextoValorDigitado(Contexto(), "kgf", ".cm", TextoUnidade(true, false),
                                       "." + TextoUnidade(false, true), kgfcm);
}
std::string Tfpai::FormatarValorDoRelatorio(float x) const {
  return RelatorioDescartado(frtf_) ? std::string() : FormatarValor(x);
}
std::string Tfpai::ValorDoRelatorio(std::string_view deForca, std::string_view deComprimento,
                                    std::string_view paraForca, std::string_view paraComprimento, float x) const {
  if (RelatorioDescartado(frtf_)) return {};
  return TextoValorUnidade(deForca, deComprimento, paraForca, paraComprimento, x);
}
std::string Tfpai::NumeroItem2(bool novoNivel1, bool novoNivel2) {
  return relatorio::NumeroItem2(Contexto(), novoNivel1, novoNivel2);
}
std::string Tfpai::NumeroItem3(bool novoNivel1, bool novoNivel2, bool novoNivel3) {
  return relatorio::NumeroItem3(Contexto(), novoNivel1, novoNivel2, novoNivel3);
}
void Tfpai::CabecalhoRelatorio() { relatorio::CabecalhoRelatorio(Contexto()); }
void Tfpai::RelatorioVerificacao(std::string_view figura, float razao, std::string_view texto, bool comFigura) {
  relatorio::RelatorioVerificacao(Contexto(), figura, razao, texto, comFigura);
}
void Tfpai::RelatorioFalha() { relatorio::RelatorioFalha(Contexto()); }
void Tfpai::RelatorioSucesso() { relatorio::RelatorioSucesso(Contexto()); }

bool Tfpai::NaConstrucaoHost() const { return host_ != nullptr || NaBibliotecaHost(); }

vcl::TEdit* Tfpai::Entrada(int n) const { return Find<vcl::TEdit>("Edit" + std::to_string(n)); }

void Tfpai::AtualizarFormatoNumero() {
  formatoNumero_ = "0.";
  for (int i = 0; i < zuz_.casas; ++i) formatoNumero_ += '#';
}

void Tfpai::CentralizarNaAreaDeTrabalho() {
  const std::optional<vcl::TRect> area = vcl::ScreenWorkArea();
  if (!area) return;
  int topo = (area->Bottom - Height()) / 2;
  if (topo < 0) topo = kTopoMinimo;
  SetBounds((area->Right - Width()) / 2, topo, Width(), Height());
}

void Tfpai::InicializarForm() {
  sg_aco->SetColCount(static_cast<int>(std::size(kLargurasGradeAco)));
  for (int c = 0; c < static_cast<int>(std::size(kLargurasGradeAco)); ++c)
    sg_aco->SetColWidths(c, kLargurasGradeAco[c]);

  // In project mode the summary, the lists, the profile-type table and the steel dialog are made
  // anew; the report window is kept and cleared.
  vcl::TObject::Free(fres_);
  fres_ = new Tfres(this);
  carregado_ = false;

  CentralizarNaAreaDeTrabalho();
  tiposPerfil = {};

  entradas_.clear();
  rotulosUnidade_.clear();
  if (!modoProjeto_) flechas_.clear();
  vcl::TObject::Free(faco_);
  faco_ = new Tfaco(this);
  acoAtual_ = nullptr;
  ColetarEdits(*this, entradas_);
  ColetarRotulosUnidade(*this, rotulosUnidade_);

  {
    const ini::TIniFile configuracoes(ArquivoConfiguracoes());
    std::vector<std::string> semSentido;
    configuracoes.ReadBatch([&] { semSentido = LerConfiguracoes(zuz_, configuracoes, Name(), sys::ProgramDir()); });
    if (!semSentido.empty()) {
      std::string chaves;
      for (const std::string& chave : semSentido) chaves += (chaves.empty() ? "" : ", ") + chave;
      vcl::ShowMessage("O arquivo de configurações tem valores sem sentido, substituídos pelo padrão: " + chaves + ".");
    }
  }
  {
    ini::TIniFile estado(modoProjeto_ ? std::filesystem::path(arquivoAtual_) : CaminhoUltimosValores());
    estado.ReadBatch([&] { LerEstado(estado); });
  }

  if (modoProjeto_ && frtf_ != nullptr) {
    frtf_->rv->Clear();
  } else {
    vcl::TObject::Free(frtf_);
    frtf_ = new Tfrtf(this);
    frtf_->Hide();
  }
  frtf_->DefinirContadores(&valores_);
  fres_->DefinirContadores(&valores_);

  AtualizarUnidades();
  AposInicializar();
  carregado_ = true;
  AtualizarFormatoNumero();

  if (!modoProjeto_) {
    CriarMarcadoresCad();
    if (zuz_.auto_completar) CriarFlechas();
  }
  AtualizarMenuRecentes();
  lb_text->Show();
  TestarVuzarodmento();
}

void Tfpai::AbrirArquivoPendente(const std::string& caminho) {
  // The host library's forms edit a host record, never a project file.
  if (caminho.empty() || ConstrucaoAtual() == Construcao::BibliotecaHost) {
    arquivoAtual_.clear();
  } else {
    AbrirCaminho(caminho);
    LiberarEntradas();
  }
  AtualizarTitulo();
}

void Tfpai::FormClose(vcl::TObject* /*Sender*/, vcl::TCloseAction& Action) {
  std::error_code erro;
  const bool entregando = !arquivoPendente_.empty() && std::filesystem::is_regular_file(arquivoPendente_, erro);
  // The host library's form stores itself into its record and asks nothing.
  if (host_ != nullptr) SalvarNoHost();
  if (!NaConstrucaoHost() && !entregando && !PerguntarSalvar()) {
    Action = vcl::caNone;
    return;
  }
  SalvarEstado();
  arquivoAtual_.clear();
  tiposPerfil = {};
  entradas_.clear();
  flechas_.clear();
  if (frtf_ != nullptr) frtf_->rv->Clear();
  vcl::TObject::Free(frtf_);
  frtf_ = nullptr;
  vcl::TObject::Free(fres_);
  fres_ = nullptr;
  vcl::TObject::Free(faco_);
  faco_ = nullptr;
  acoAtual_ = nullptr;
  rotulosUnidade_.clear();
  fechado_ = true;
}

bool Tfpai::PerguntarSalvar() {
  if (!modificado_) return true;
  const vcl::TModalResult resposta =
      vcl::Services().Ask(vcl::TMessageKind::Warning, "Pelvarn", "Deseja salvar o seu trabalho?",
                          vcl::TQuestionButtons::YesNoCancel);
  if (resposta == vcl::mrNo) return true;
  if (resposta != vcl::mrYes) return false;
  return SalvarComo();
}

}  // namespace pelvarn
