// The state of a connection form in its files: the project file (.kxn) and the last-values file
// Config/KXN_<n>.ini, opening and saving projects, the recent files and the window caption.
//
// Both files share one layout. Sections, n being the connection type of cell 108:
//   IDENT                ZuzNumber, nEdit (project file only)
//   the form's own       written by SalvarDados, read by CarregarDados
//   SISTEMA              arquivo = 1
//   VERSAO               1 .. 4: the program file's version
//   CONFIGURACOES        comprimento, forca (the unit codes)
//   KXN<n>               one key per input (its text), then Aco_Count and the steel keys
//   KXN<n>_TextColor     clBlue (filled in by the program) or clWindowText, per input
//   KXN<n>_Enabled       1 or 0, per input
//   KXN<n>_Tag           the sign rule, per input (never read)
//   KXN<n>_CONFIGURACOES the common options, the chosen names and the report header
// The inputs, steels and options are written and read only with save_val set, or always in a
// project file.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "app/core/Construcao.h"
#include "app/core/VersaoArquivo.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/Tfpai.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/text/AsciiCase.h"

namespace pelvarn {

namespace {

constexpr std::string_view kSecaoIdent = "IDENT";
constexpr std::string_view kChaveZuzNumber = "ZuzNumber";
constexpr int kNumeroEdits = 100;

constexpr std::string_view kCorPrograma = "clBlue";
constexpr std::string_view kCorNormal = "clWindowText";

// A state file written whole: the new text is made in a scratch file beside it and then replaces
// the old one only once complete (through a symbolic link, the file it names), so a failed write
// leaves the previous state as it was and no file of the user's is touched on the way.
void SubstituirArquivo(const std::filesystem::path& rascunho, const std::filesystem::path& arquivo) {
  std::string bytes;
  {
    // A scratch file that is gone (removed by a sweep of another process) replaces nothing.
    std::ifstream entrada(rascunho, std::ios::binary);
    if (!entrada) throw ini::IniFileError(arquivo, std::generic_category().message(ENOENT));
    bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    if (entrada.bad()) throw ini::IniFileError(arquivo, std::generic_category().message(EIO));
  }
  std::error_code erro;
  std::filesystem::remove(rascunho, erro);
  int falha = 0;
  if (!sys::WriteFileAtomically(arquivo, bytes, &falha)) {
    throw ini::IniFileError(arquivo, std::generic_category().message(falha));
  }
}

// The project file's name: its extension made ".kxn" (added when it has none). An extension
// that already reads ".kxn" in other letter case is kept, so the file is saved in place.
std::string ComExtensaoKxn(const std::string& caminho) {
  std::filesystem::path p(caminho);
  if (text::EqualsIgnoringAsciiCase(p.extension().string(), ".kxn")) return caminho;
  p.replace_extension(".kxn");
  return p.string();
}

bool ArquivoExiste(const std::string& caminho) {
  std::error_code erro;
  return !caminho.empty() && std::filesystem::is_regular_file(caminho, erro);
}

// Restores a flag when the scope ends, also through an exception.
class Sinalizador {
 public:
  explicit Sinalizador(bool& flag) : flag_(flag) { flag_ = true; }
  ~Sinalizador() { flag_ = false; }
  Sinalizador(const Sinalizador&) = delete;
  Sinalizador& operator=(const Sinalizador&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::string Tfpai::SecaoEntradas() const {
  return "KXN" + std::to_string(valores_.Inteiro(ValoresEntrada::kTipoLigacao));
}

namespace {

// Config/KXN_<n>.ini; the host library keeps its own, Config/KXN_<n>_3d.ini.
std::string RelativoUltimosValores(int tipoLigacao) {
  return "Config/KXN_" + std::to_string(tipoLigacao) + (NaBibliotecaHost() ? "_3d.ini" : ".ini");
}

}  // namespace

std::filesystem::path Tfpai::CaminhoUltimosValores() const {
  const std::filesystem::path pasta = sys::WritableDir();
  if (pasta.empty()) return {};
  const std::string relativo = RelativoUltimosValores(valores_.Inteiro(ValoresEntrada::kTipoLigacao));
  return sys::ResolvePathNoCase(pasta, relativo).value_or(pasta / relativo);
}

std::filesystem::path Tfpai::ArquivoUltimosValores() const {
  std::string motivo;
  const std::filesystem::path pasta = sys::WritableDir(&motivo);
  const std::string relativo = RelativoUltimosValores(valores_.Inteiro(ValoresEntrada::kTipoLigacao));
  if (pasta.empty()) throw ini::IniFileError(sys::ProgramDir() / relativo, motivo);
  const std::filesystem::path arquivo = sys::ResolvePathNoCase(pasta, relativo).value_or(pasta / relativo);
  std::error_code erro;
  std::filesystem::create_directories(arquivo.parent_path(), erro);
  if (erro) throw ini::IniFileError(arquivo, erro.message());
  return arquivo;
}

// ----- Reading (the state part of InicializarForm)

void Tfpai::LerEstado(ini::TIniFile& f) {
  LerUnidades(zuz_, f);
  GarantirPastaArquivos(zuz_, sys::ProgramDir());
  // The profile captions as they stand before the form reads its own keys.
  const std::string perfisAntes[] = {lbl_perfil1->Caption(), lbl_perfil2->Caption()};
  CarregarDados(f);
  if (!zuz_.save_val && !modoProjeto_) return;

  Sinalizador lendo(lendo_);
  const std::string s = SecaoEntradas();
  const std::string cores = s + "_TextColor";
  const std::string habilitadas = s + "_Enabled";
  for (vcl::TControl* entrada : entradas_) {
    const bool doPrograma = vcl::SameText(f.ReadString(cores, entrada->Name(), kCorNormal), kCorPrograma);
    entrada->Font().SetColor(doPrograma ? vcl::clBlue : vcl::clWindowText);
    entrada->SetText(TextoDeEntradaLido(f.ReadString(s, entrada->Name(), "")));
    HabilitarCampo(entrada, f.ReadBool(habilitadas, entrada->Name(), true));
  }

  // The count comes from the file: the steels read are those the file holds, up to the first
  // missing one, whatever the count says.
  const std::int32_t numeroAcos = f.ReadInteger(s, "Aco_Count", 0);
  for (std::int32_t i = 0; i < numeroAcos; ++i) {
    const std::string chave = "Aco" + std::to_string(i);
    if (!f.ValueExists(s, chave + "_Componente")) break;
    auto aco = std::make_unique<EST_aco>();
    aco->elemento = f.ReadString(s, chave + "_Componente", "");
    aco->tipo = f.ReadString(s, chave + "_Tipo", "");
    aco->fy = f.ReadSingle(s, chave + "_fy", 0.0f);
    aco->fu = f.ReadSingle(s, chave + "_fu", 0.0f);
    faco_->DefinirElemento(std::move(aco));
  }

  const std::string c = s + "_CONFIGURACOES";
  textoEletrodo = f.ReadString(c, "ELETRODO", kTextoSelecionarEletrodo);
  textoAco = f.ReadString(c, "ACO", kTextoSelecionarAco);
  // Files of other tools may lack these keys: the designation the form's own keys gave stays.
  const std::pair<vcl::TLabel*, const char*> legendasPerfil[] = {{lbl_perfil1, "lbl_perfil1"}, {lbl_perfil2, "lbl_perfil2"}};
  for (std::size_t i = 0; i < std::size(legendasPerfil); ++i) {
    auto [rotulo, chave] = legendasPerfil[i];
    const bool lidaPeloFormulario = rotulo->Caption() != perfisAntes[i];
    rotulo->SetCaption(f.ReadString(c, chave, lidaPeloFormulario ? rotulo->Caption() : kTextoSelecionarPerfil));
  }
  if (textoEletrodo.empty()) textoEletrodo = kTextoSelecionarEletrodo;
  lbl_solda->SetCaption(textoEletrodo);
  textoParafuso = f.ReadString(c, "PARAFUSO", kTextoSelecionarParafuso);
  if (textoParafuso.empty()) textoParafuso = kTextoSelecionarParafuso;
  Label36->SetCaption(textoParafuso);
  textoPerfil[0] = f.ReadString(c, "PERFIL1", kTextoSelecionarPerfil);
  textoPerfil[1] = f.ReadString(c, "PERFIL2", kTextoSelecionarPerfil);
  textoPerfil[2] = f.ReadString(c, "PERFIL3", kTextoSelecionarPerfil);
  zuz_.rosca_inclusa = f.ReadBool(c, "rosca_inclusa", true);
  zuz_.parafuso_alta = f.ReadBool(c, "parafuso_alta", true);
  cbx_rosca->SetChecked(zuz_.rosca_inclusa);
  cbx_soldada->SetChecked(f.ReadBool(c, "cbx_soldada", true));
  cbx_parafusada->SetChecked(f.ReadBool(c, "cbx_parafusada", false));
  cbx_soldada->SetChecked(!cbx_parafusada->Checked());
  cbx_recorte->SetChecked(f.ReadBool(c, "cbx_recorte", true));
  cbx_recortei->SetChecked(f.ReadBool(c, "cbx_recortei", false));
  if (cbx_recortei->Enabled()) cbx_recorte->SetChecked(!cbx_recortei->Checked());
  zuz_.cli = f.ReadString(c, "cli", "");
  zuz_.obr = f.ReadString(c, "obr", "");
  zuz_.tra = f.ReadString(c, "tra", "");
  zuz_.res = f.ReadString(c, "res", "");
}

// ----- Writing (SalvarEstado)

void Tfpai::GravarEstado(ini::TIniFile& f) {
  if (modoProjeto_) {
    f.WriteInteger(kSecaoIdent, kChaveZuzNumber, valores_.Inteiro(ValoresEntrada::kNumeroLigacao));
    f.WriteInteger(kSecaoIdent, "nEdit", kNumeroEdits);
  }
  SalvarDados(f);

  f.WriteInteger("SISTEMA", "arquivo", 1);
  int versao[4] = {0, 0, 0, 0};
  VersaoArquivo(sys::ExecutablePath(), versao[0], versao[1], versao[2], versao[3]);
  for (int i = 0; i < 4; ++i) f.WriteInteger("VERSAO", std::to_string(i + 1), versao[i]);
  SalvarUnidades(zuz_, f);
  if (!zuz_.save_val && !modoProjeto_) return;

  const std::string s = SecaoEntradas();
  for (vcl::TControl* entrada : entradas_) {
    const std::string& nome = entrada->Name();
    f.WriteString(s, nome, entrada->Text());
    f.WriteString(s + "_TextColor", nome, entrada->Font().Color() == vcl::clBlue ? kCorPrograma : kCorNormal);
    f.WriteBool(s + "_Enabled", nome, entrada->Enabled());
    f.WriteInteger(s + "_Tag", nome, entrada->Tag());
  }

  const int numeroAcos = faco_ != nullptr ? faco_->ContarElementos() : 0;
  f.WriteInteger(s, "Aco_Count", numeroAcos);
  for (int i = 0; i < numeroAcos; ++i) {
    const EST_aco& aco = faco_->Elemento(i);
    const std::string chave = "Aco" + std::to_string(i);
    f.WriteString(s, chave + "_Componente", aco.elemento);
    f.WriteString(s, chave + "_Tipo", aco.tipo);
    f.WriteFloat(s, chave + "_fy", aco.fy);
    f.WriteFloat(s, chave + "_fu", aco.fu);
  }

  const std::string c = s + "_CONFIGURACOES";
  f.WriteBool(c, "rosca_inclusa", zuz_.rosca_inclusa);
  f.WriteBool(c, "parafuso_alta", zuz_.parafuso_alta);
  f.WriteBool(c, "cbx_soldada", cbx_soldada->Checked());
  f.WriteBool(c, "cbx_parafusada", cbx_parafusada->Checked());
  f.WriteBool(c, "cbx_recorte", cbx_recorte->Checked());
  f.WriteBool(c, "cbx_recortei", cbx_recortei->Checked());
  f.WriteBool(c, "cbx_rosca", cbx_rosca->Checked());
  f.WriteString(c, "ACO", textoAco);
  f.WriteString(c, "lbl_perfil1", lbl_perfil1->Caption());
  f.WriteString(c, "lbl_perfil2", lbl_perfil2->Caption());
  f.WriteString(c, "PARAFUSO", textoParafuso);
  f.WriteString(c, "ELETRODO", textoEletrodo);
  f.WriteString(c, "PERFIL1", textoPerfil[0]);
  f.WriteString(c, "PERFIL2", textoPerfil[1]);
  f.WriteString(c, "PERFIL3", textoPerfil[2]);
  f.WriteString(c, "obr", zuz_.obr);
  f.WriteString(c, "cli", zuz_.cli);
  f.WriteString(c, "tra", zuz_.tra);
  f.WriteString(c, "res", zuz_.res);
  f.WriteFloat(c, "distCentroFuroChapa", zuz_.distCentroFuroChapa);
  f.WriteFloat(c, "distEntreFuros", zuz_.distEntreFuros);
}

bool Tfpai::SalvarEstado() {
  // The settings file: a failure to write it is not reported.
  try {
    ini::TIniFile configuracoes(ArquivoConfiguracoes());
    configuracoes.WriteBatch([&] { SalvarConfiguracoes(zuz_, configuracoes); });
  } catch (const ini::IniFileError&) {
  }

  try {
    // A project file is updated in place (keys this save does not write stay in it) unless it is
    // a new one; the last-values file holds nothing but what this save writes.
    const bool emLugar = modoProjeto_ && !arquivoNovo_;
    const std::filesystem::path arquivo = modoProjeto_ ? std::filesystem::path(arquivoAtual_) : ArquivoUltimosValores();
    std::vector<std::string> comPerda;
    if (emLugar) {
      ini::TIniFile f(arquivo);
      f.WriteBatch([&] { GravarEstado(f); });
      comPerda = f.KeysWithLostCharacters();
    } else {
      const std::filesystem::path rascunho = sys::ScratchFileFor(arquivo);
      try {
        ini::TIniFile f(rascunho);
        f.WriteBatch([&] { GravarEstado(f); });
        comPerda = f.KeysWithLostCharacters();
      } catch (...) {
        std::error_code erro;
        std::filesystem::remove(rascunho, erro);
        throw;
      }
      SubstituirArquivo(rascunho, arquivo);
    }
    if (modoProjeto_ && !comPerda.empty()) AvisarCaracteresPerdidos(comPerda);
    return true;
  } catch (const ini::IniFileError& erro) {
    RelatarFalhaGravacao(erro);
    return false;
  }
}

namespace {

// The project's texts by their keys, as the settings dialog names them.
struct TextoDoProjeto {
  std::string_view chave;
  std::string_view rotulo;
};
constexpr TextoDoProjeto kTextosDoProjeto[] = {
    {"tra", "Trabalho"}, {"cli", "Cliente"}, {"obr", "Obra"}, {"res", "Responsável"}};

std::string RotuloDaChave(const std::string& chave) {
  for (const TextoDoProjeto& t : kTextosDoProjeto) {
    if (text::EqualsIgnoringAsciiCase(chave, t.chave)) return std::string(t.rotulo);
  }
  return chave;
}

}  // namespace

// A project file holds Windows-1252: a character it has no form for was written as '?'. The save
// says so and names the inputs, once per save.
void Tfpai::AvisarCaracteresPerdidos(const std::vector<std::string>& chaves) {
  std::string lista;
  for (const std::string& chave : chaves) lista += (lista.empty() ? "" : ", ") + RotuloDaChave(chave);
  MostrarMensagem(vcl::TMessageKind::Warning,
                  "Alguns caracteres não podem ser gravados no arquivo do projeto (Windows-1252) e foram "
                  "substituídos por \"?\" em: " + lista + ".");
}

void Tfpai::RelatarFalhaGravacao(const std::exception& erro) {
  // A project the user saves reports every failure; the automatic saves of the last values
  // report the first one only, so that a folder that cannot be written does not stop every
  // verification and every close with the same message.
  if (!modoProjeto_) {
    if (falhaGravacaoRelatada_) return;
    falhaGravacaoRelatada_ = true;
  }
  MostrarMensagem(vcl::TMessageKind::Error, erro.what());
}

// ----- Projects

// The project goes into the current file under its own name: a project opened as obra.txt is
// saved as obra.txt, never into an obra.kxn beside it (another project, replaced without a
// question). A new name, with its extension, comes only from "Salvar como", which asks before
// replacing a file.
bool Tfpai::Salvar() {
  bool salvo = false;
  {
    Sinalizador projeto(modoProjeto_);
    salvo = SalvarEstado();
  }
  AtualizarTitulo();
  if (salvo) AdicionarRecente(arquivoAtual_);
  return salvo;
}

bool Tfpai::SalvarComo() {
  sdl->SetTitle("Salvar como");
  sdl->SetFileName(arquivoAtual_);
  sdl->SetInitialDir(PastaDoProjeto());
  if (!sdl->Execute()) return false;
  // The name the project is written under is asked about, not the name as typed.
  const std::string nome = ComExtensaoKxn(sdl->FileName());
  if (ArquivoExiste(nome) &&
      PerguntarSimNao(vcl::TMessageKind::Warning, "Pelvarn", "Já existe um arquivo com este nome, deseja substituí-lo?") !=
          vcl::mrYes) {
    return false;
  }
  arquivoAtual_ = nome;
  Sinalizador novo(arquivoNovo_);
  return Salvar();
}

void Tfpai::Salvar1Click(vcl::TObject* /*Sender*/) {
  const bool salvo = ArquivoExiste(arquivoAtual_) ? Salvar() : SalvarComo();
  if (salvo) modificado_ = false;
}

void Tfpai::Salvarcomo1Click(vcl::TObject* /*Sender*/) {
  if (SalvarComo()) modificado_ = false;
}

void Tfpai::Abrir1Click(vcl::TObject* /*Sender*/) {
  odl->SetInitialDir(PastaDoProjeto());
  if (odl->Execute()) AbrirCaminho(odl->FileName());
}

void Tfpai::r0Click(vcl::TObject* Sender) {
  if (const auto* item = dynamic_cast<const vcl::TMenuItem*>(Sender)) AbrirCaminho(item->Caption());
}

void Tfpai::AbrirCaminho(const std::string& caminho) {
  arquivoAntesDeAbrir_ = arquivoAtual_;
  arquivoAtual_ = caminho;
  Abrir();
}

void Tfpai::Abrir() {
  const std::string anterior = arquivoAntesDeAbrir_.value_or(arquivoAtual_);
  arquivoAntesDeAbrir_.reset();
  const std::string caminho = arquivoAtual_;

  if (!ArquivoExiste(caminho)) {
    arquivoAtual_ = anterior;
    MostrarMensagem(vcl::TMessageKind::Plain, "Não é possível abrir arquivo!");
    return;
  }
  std::int32_t numero = -1;
  {
    const ini::TIniFile projeto(caminho);
    numero = projeto.ReadInteger(kSecaoIdent, kChaveZuzNumber, -1);
  }
  if (numero <= 0) {
    arquivoAtual_ = anterior;
    MostrarMensagem(vcl::TMessageKind::Plain, "O arquivo indicado não é um arquivo KXN válido!");
    return;
  }

  arquivoPendente_.clear();
  if (numero == valores_.Inteiro(ValoresEntrada::kNumeroLigacao)) {
    {
      Sinalizador projeto(modoProjeto_);
      InicializarForm();
    }
    AdicionarRecente(arquivoAtual_);
    AtualizarTitulo();
    LiberarEntradas();
  } else {
    // The project belongs to another connection type: the menu opens it in that type's form once
    // this one has closed. The work shown so far is offered for saving first, under its own name.
    arquivoAtual_ = anterior;
    if (!PerguntarSalvar()) return;
    arquivoPendente_ = caminho;
    arquivoAtual_.clear();
    Fechar();
  }
  modificado_ = false;
}

// ----- Recent files

void Tfpai::ArquivosRecentes(std::vector<std::string>& lista, int modo) {
  ini::TIniFile configuracoes(ArquivoConfiguracoes());
  if (modo == kGravarRecentes) {
    try {
      configuracoes.WriteBatch([&] { pelvarn::ArquivosRecentes(lista, modo, configuracoes); });
    } catch (const ini::IniFileError&) {
      // The settings file: a failure to write it is not reported.
    }
  } else {
    pelvarn::ArquivosRecentes(lista, modo, configuracoes);
  }
}

void Tfpai::AdicionarRecente(const std::string& caminho) {
  // A line of the settings file holds no line break: such a path would come back as another one
  // (its break a blank), and the menu would show it on two lines. It is not listed.
  if (caminho.find_first_of("\r\n") != std::string::npos) return;
  std::vector<std::string> lista;
  ArquivosRecentes(lista, kLerRecentes);
  AdicionarArquivoRecente(lista, caminho);
  ArquivosRecentes(lista, kGravarRecentes);
  AtualizarMenuRecentes();
}

void Tfpai::AtualizarMenuRecentes() {
  std::vector<std::string> lista;
  ArquivosRecentes(lista, kLerRecentes);
  Arquivosrecentes1->SetEnabled(!lista.empty());
  if (lista.empty()) return;
  vcl::TMenuItem* const itens[] = {r0, r1, r2};
  for (vcl::TMenuItem* item : itens) item->SetEnabled(false);
  for (std::size_t i = 0; i < std::size(itens) && i < lista.size(); ++i) {
    itens[i]->SetEnabled(true);
    itens[i]->SetCaption(lista[i]);
  }
}

void Tfpai::AtualizarTitulo() {
  Salvar1->SetEnabled(ArquivoExiste(arquivoAtual_));
  std::string titulo = TituloDaLigacao(1);
  if (arquivoAtual_.size() >= 3) titulo += "[" + arquivoAtual_ + "]";
  SetCaption(titulo);
}

}  // namespace pelvarn
