#include "host3d/Roteiro.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "app/framework/Tfpai.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/TextDump.h"
#include "platform/text/Encoding.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::host3d {

namespace {

std::string SemBrancos(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(" \t\r");
  if (inicio == std::string_view::npos) return {};
  const auto fim = texto.find_last_not_of(" \t\r");
  return std::string(texto.substr(inicio, fim - inicio + 1));
}

struct RespostaDoRoteiro {
  std::string_view palavra;
  vcl::TModalResult resposta;
};
constexpr RespostaDoRoteiro kRespostas[] = {
    {"yes", vcl::mrYes}, {"no", vcl::mrNo}, {"ok", vcl::mrOk}, {"cancel", vcl::mrCancel}};

// The forms embedded in a modal form (a form owned by it).
std::vector<vcl::TForm*> Embutidos(const vcl::TForm& formulario) {
  std::vector<vcl::TForm*> formularios;
  for (int i = 0; i < formulario.ComponentCount(); ++i)
    if (auto* f = dynamic_cast<vcl::TForm*>(formulario.Components(i))) formularios.push_back(f);
  return formularios;
}

template <class T>
T* Achar(const vcl::TForm& formulario, const std::string& nome) {
  if (T* c = formulario.Find<T>(nome)) return c;
  for (vcl::TForm* f : Embutidos(formulario))
    if (T* c = f->Find<T>(nome)) return c;
  return nullptr;
}

}  // namespace

vcl::TControl* AcharControle(const vcl::TForm& formulario, const std::string& nome) {
  return Achar<vcl::TControl>(formulario, nome);
}

vcl::TWinControl* AcharOpcao(const vcl::TForm& formulario, const std::string& nomeOuLegenda) {
  auto opcao = [](vcl::TComponent* c) {
    return dynamic_cast<vcl::TCheckBox*>(c) != nullptr || dynamic_cast<vcl::TRadioButton*>(c) != nullptr;
  };
  if (auto* c = Achar<vcl::TWinControl>(formulario, nomeOuLegenda); c != nullptr && opcao(c)) return c;
  std::vector<const vcl::TForm*> onde{&formulario};
  for (vcl::TForm* f : Embutidos(formulario)) onde.push_back(f);
  for (const vcl::TForm* f : onde)
    for (int i = 0; i < f->ComponentCount(); ++i)
      if (auto* c = dynamic_cast<vcl::TWinControl*>(f->Components(i)); c && opcao(c) && c->Caption() == nomeOuLegenda)
        return c;
  return nullptr;
}

bool Marcada(const vcl::TWinControl& opcao) {
  if (const auto* caixa = dynamic_cast<const vcl::TCheckBox*>(&opcao)) return caixa->Checked();
  return dynamic_cast<const vcl::TRadioButton&>(opcao).Checked();
}

std::pair<std::string, std::string> DividirAcao(const std::string& acao) {
  const auto espaco = acao.find(' ');
  if (espaco == std::string::npos) return {acao, {}};
  return {acao.substr(0, espaco), SemBrancos(acao.substr(espaco + 1))};
}

namespace {

// The connection form of a modal run: the form itself or one embedded in it.
Tfpai* FormularioDeLigacao(vcl::TForm& formulario) {
  if (auto* f = dynamic_cast<Tfpai*>(&formulario)) return f;
  for (vcl::TForm* e : Embutidos(formulario))
    if (auto* f = dynamic_cast<Tfpai*>(e)) return f;
  return nullptr;
}

bool GravarTexto(const std::string& caminho, const std::string& texto, std::string& motivo) {
  std::ofstream arquivo(caminho, std::ios::binary);
  arquivo << texto;
  if (arquivo) return true;
  motivo = "cannot write " + caminho;
  return false;
}

// The most of a refused line that its report shows.
constexpr std::size_t kMaiorTrechoRelatado = 80;

// A script line is text: UTF-8 without control characters (a tab is a blank).
bool TextoDeRoteiro(std::string_view linha) {
  for (const char c : linha) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t') || b == 0x7F) return false;
  }
  return text::IsValidUtf8(linha);
}

// A refused line as its report shows it: its first kMaiorTrechoRelatado bytes, each control
// character (and, in a line of no UTF-8, each byte above ASCII) written as \xNN.
std::string LinhaLegivel(std::string_view linha) {
  const bool utf8 = text::IsValidUtf8(linha);
  std::string texto;
  for (const char c : linha.substr(0, kMaiorTrechoRelatado)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || (b >= 0x80 && !utf8)) {
      char hexa[5];
      std::snprintf(hexa, sizeof hexa, "\\x%02X", b);
      texto += hexa;
    } else {
      texto += c;
    }
  }
  if (linha.size() > kMaiorTrechoRelatado) texto += "...";
  return texto;
}

// The whole text of the script's file; RoteiroIlegivel when it cannot be read (missing, a folder).
std::string TextoDoArquivo(const char* arquivo) {
  try {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (entrada) {
      std::string texto{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
      if (!entrada.bad()) return texto;
    }
  } catch (const std::exception&) {
    // A folder fails its first read with an exception of the stream library.
  }
  throw RoteiroIlegivel("cannot be read");
}

std::string UmaLinha(std::string texto) {
  for (std::size_t i = 0; (i = texto.find('\n', i)) != std::string::npos;) texto.replace(i, 1, "\\n");
  return texto;
}

}  // namespace

void Relatar(const char* tipo, const std::string& texto) {
  std::fprintf(stderr, "pelvarn-host-%s %s\n", tipo, UmaLinha(texto).c_str());
  std::fflush(stderr);
}

Roteiro Roteiro::Ler(const std::string& texto) {
  Roteiro roteiro;
  std::istringstream linhas(texto);
  std::string linha;
  for (int numero = 1; std::getline(linhas, linha); ++numero) {
    const auto recusar = [&](const std::string& porque) {
      throw RoteiroIlegivel("line " + std::to_string(numero) + ": " + porque + " '" + LinhaLegivel(linha) + "'");
    };
    linha = SemBrancos(linha);
    if (linha.empty() || linha.front() == '#') continue;
    if (!TextoDeRoteiro(linha)) recusar("bytes that are no text");
    if (const auto [palavra, resto] = DividirAcao(linha); palavra == "answer") {
      bool conhecida = false;
      for (const RespostaDoRoteiro& r : kRespostas)
        if (r.palavra == resto) {
          roteiro.respostas_.push_back(r.resposta);
          conhecida = true;
        }
      if (!conhecida) recusar("unknown answer");
      continue;
    }
    const auto doisPontos = linha.find(':');
    if (doisPontos == std::string::npos || doisPontos == 0) recusar("neither an answer nor 'Form: actions'");
    LinhaModal modal{SemBrancos(linha.substr(0, doisPontos)), {}};
    std::istringstream acoes(linha.substr(doisPontos + 1));
    for (std::string acao; std::getline(acoes, acao, ';');)
      if (std::string a = SemBrancos(acao); !a.empty()) modal.acoes.push_back(std::move(a));
    roteiro.modais_.push_back(std::move(modal));
  }
  return roteiro;
}

Roteiro* Roteiro::DoAmbiente() {
  // Not yet read while a reading throws: the next call reads (and reports) again.
  static Roteiro* roteiro = []() -> Roteiro* {
    const char* arquivo = std::getenv(kVariavelRoteiro);
    if (arquivo == nullptr || arquivo[0] == '\0') return nullptr;
    try {
      static Roteiro lido = Ler(TextoDoArquivo(arquivo));
      return &lido;
    } catch (const RoteiroIlegivel& erro) {
      const std::string falha = std::string("script ") + arquivo + ": " + erro.what();
      Relatar("unexpected", falha);
      throw RoteiroIlegivel(falha);
    }
  }();
  return roteiro;
}

std::optional<LinhaModal> Roteiro::ProximaModal() {
  if (modais_.empty()) return std::nullopt;
  LinhaModal linha = std::move(modais_.front());
  modais_.pop_front();
  return linha;
}

std::optional<vcl::TModalResult> Roteiro::ProximaResposta() {
  if (respostas_.empty()) return std::nullopt;
  const vcl::TModalResult r = respostas_.front();
  respostas_.pop_front();
  return r;
}

bool ExecutarAcao(vcl::TForm& formulario, const std::string& acao, std::string& motivo) {
  const auto [verbo, argumento] = DividirAcao(acao);
  if (verbo == "close") {
    formulario.Close();
    return true;
  }
  if (verbo == "click") {
    auto* controle = Achar<vcl::TControl>(formulario, argumento);
    if (controle == nullptr) motivo = "no control " + argumento;
    else if (!vcl::UserClick(*controle)) motivo = "cannot reach " + argumento;
    return motivo.empty();
  }
  if (verbo == "check" || verbo == "uncheck") {
    vcl::TWinControl* opcao = AcharOpcao(formulario, argumento);
    if (opcao == nullptr) {
      motivo = "no option " + argumento;
      return false;
    }
    const bool marcar = verbo == "check";
    if (Marcada(*opcao) == marcar) return true;
    if (auto* radio = dynamic_cast<vcl::TRadioButton*>(opcao); radio != nullptr && !marcar) {
      radio->SetChecked(false);
      return true;
    }
    if (!vcl::UserClick(*opcao)) motivo = "cannot reach " + argumento;
    return motivo.empty();
  }
  if (verbo == "key") {
    // Into the focused control; a form without one (the menu of pictures) takes the key itself.
    if (vcl::TWinControl* alvo = formulario.ActiveControl()) {
      if (!vcl::TypeKeys(*alvo, argumento)) motivo = "cannot type into " + alvo->Name();
      return motivo.empty();
    }
    for (const unsigned char c : argumento) {
      vcl::Char tecla = c;
      formulario.DispatchKeyPress(tecla);
    }
    return true;
  }
  if (verbo == "text") {
    const auto [nome, texto] = DividirAcao(argumento);
    auto* controle = Achar<vcl::TControl>(formulario, nome);
    if (controle == nullptr) {
      motivo = "no control " + nome;
      return false;
    }
    controle->SetText(texto);
    return true;
  }
  if (verbo == "report-text" || verbo == "summary-text") {
    Tfpai* ligacao = FormularioDeLigacao(formulario);
    if (ligacao == nullptr) {
      motivo = "no connection form in " + formulario.ClassName();
      return false;
    }
    const qtdoc::TRichView* documento =
        verbo == "report-text" ? ligacao->Relatorio()->rv : ligacao->Resumo()->rv;
    return GravarTexto(argumento, richdoc::DumpText(documento->Document()), motivo);
  }
  motivo = "unknown action '" + acao + "'";
  return false;
}

ServicosRoteiro::ServicosRoteiro(Roteiro& roteiro) : roteiro_(roteiro) {
  SetFailureHandler([this](const std::string& falha) {
    if (!calando_) Relatar("unexpected", falha);
  });
}

void ServicosRoteiro::ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) {
  Relatar("message", text);
  vcl::ScriptedServices::ShowMessage(kind, title, text);
}

vcl::TModalResult ServicosRoteiro::Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                                       vcl::TQuestionButtons buttons) {
  if (const std::optional<vcl::TModalResult> resposta = roteiro_.ProximaResposta()) {
    Relatar("message", text);
    QueueAnswer(*resposta);
    return vcl::ScriptedServices::Ask(kind, title, text, buttons);
  }
  // Unscripted: the safe answer.
  Relatar("unexpected", text);
  calando_ = true;
  const vcl::TModalResult resposta = vcl::ScriptedServices::Ask(kind, title, text, buttons);
  calando_ = false;
  return resposta;
}

std::optional<vcl::TFileDialogResult> ServicosRoteiro::FileDialog(const vcl::TFileDialogRequest& request) {
  Relatar("file-dialog", request.fileName + " in " + request.initialDir);
  return std::nullopt;
}

// The application is the host's: nothing the library does may end it.
void ServicosRoteiro::Terminate() {
  Relatar("unexpected", "the library ended the host's application");
  vcl::ScriptedServices::Terminate();
}

void ServicosRoteiro::RunModal(vcl::TForm& form) {
  if (std::optional<LinhaModal> linha = roteiro_.ProximaModal()) {
    QueueModal(linha->formulario, [acoes = std::move(linha->acoes)](vcl::TForm& f) {
      for (const std::string& acao : acoes) {
        if (std::string motivo; !ExecutarAcao(f, acao, motivo)) Relatar("unexpected", f.ClassName() + ": " + motivo);
        if (f.ModalEnded() || f.ModalResult() != vcl::mrNone) break;
      }
    });
  }
  vcl::ScriptedServices::RunModal(form);
}

}  // namespace pelvarn::host3d
