#include "tools/pelvarn-batch/ServicosLote.h"

#include <utility>

#include "platform/vcl/Forms.h"

namespace pelvarn::lote {

namespace {

const char* NomeTipo(vcl::TMessageKind tipo) {
  switch (tipo) {
    case vcl::TMessageKind::Plain: return "plain";
    case vcl::TMessageKind::Information: return "information";
    case vcl::TMessageKind::Warning: return "warning";
    case vcl::TMessageKind::Error: return "error";
    case vcl::TMessageKind::Question: return "question";
  }
  return "plain";
}

// The button that gives an answer, among those the question offers. A Yes/No box has no Cancel
// (its close button is off): cancel answers No there. An OK/Cancel box takes yes as OK.
vcl::TModalResult Botao(Resposta resposta, vcl::TQuestionButtons botoes) {
  switch (botoes) {
    case vcl::TQuestionButtons::YesNo:
      return resposta == Resposta::Sim ? vcl::mrYes : vcl::mrNo;
    case vcl::TQuestionButtons::YesNoCancel:
      if (resposta == Resposta::Sim) return vcl::mrYes;
      return resposta == Resposta::Nao ? vcl::mrNo : vcl::mrCancel;
    case vcl::TQuestionButtons::OkCancel:
      return resposta == Resposta::Sim ? vcl::mrOk : vcl::mrCancel;
  }
  return vcl::mrCancel;
}

const char* NomeBotao(vcl::TModalResult botao) {
  switch (botao) {
    case vcl::mrYes: return "yes";
    case vcl::mrNo: return "no";
    case vcl::mrOk: return "ok";
    default: return "cancel";
  }
}

}  // namespace

std::string EscaparLinha(std::string_view texto) {
  std::string linha;
  linha.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '\\': linha += "\\\\"; break;
      case '\n': linha += "\\n"; break;
      case '\r': linha += "\\r"; break;
      case '\t': linha += "\\t"; break;
      default: linha += c;
    }
  }
  return linha;
}

ServicosLote::ServicosLote(std::ostream& saida, std::vector<Resposta> respostas)
    : saida_(saida), respostas_(std::move(respostas)) {}

void ServicosLote::Escrever(std::string linha) {
  saida_ << linha << '\n';
  saida_.flush();
  linhas_.push_back(std::move(linha));
}

void ServicosLote::AvisoStatus(const std::string& texto) { Escrever("status\t\t" + EscaparLinha(texto)); }

void ServicosLote::ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) {
  Escrever(std::string(NomeTipo(kind)) + '\t' + EscaparLinha(title) + '\t' + EscaparLinha(text));
}

vcl::TModalResult ServicosLote::Ask(vcl::TMessageKind /*kind*/, const std::string& title, const std::string& text,
                                    vcl::TQuestionButtons buttons) {
  Resposta resposta = Resposta::Sim;
  if (proximaResposta_ < respostas_.size()) resposta = respostas_[proximaResposta_++];
  const vcl::TModalResult botao = Botao(resposta, buttons);
  Escrever("question\t" + EscaparLinha(title) + '\t' + EscaparLinha(text) + '\t' + NomeBotao(botao));
  return botao;
}

std::optional<vcl::TFileDialogResult> ServicosLote::FileDialog(const vcl::TFileDialogRequest& request) {
  Escrever("dialog\t" + EscaparLinha(request.title) + "\t\tcancelled");
  return std::nullopt;
}

void ServicosLote::RunModal(vcl::TForm& form) {
  for (const vcl::TModalResult resultado : {vcl::mrOk, vcl::mrCancel}) {
    if (form.ModalEnded() || vcl::Application().Terminated()) return;
    form.SetModalResult(resultado);
    ProcessMessages();
    if (form.ModalEnded() || form.TryCloseModal()) return;
  }
  // A window that refuses both closes is left: ShowModal answers Cancel for it.
}

void ServicosLote::FormVisibilityChanged(vcl::TForm& /*form*/) {}

void ServicosLote::TimerChanged(vcl::TTimer& /*timer*/) {}

void ServicosLote::TimerDestroyed(vcl::TTimer& /*timer*/) {}

bool ServicosLote::ShellOpen(const std::string& /*target*/) { return false; }

void ServicosLote::ProcessMessages() {
  while (!postadas_.empty()) {
    std::function<void()> chamada = std::move(postadas_.front());
    postadas_.pop_front();
    if (chamada) chamada();
  }
}

void ServicosLote::Post(std::function<void()> call) { postadas_.push_back(std::move(call)); }

void ServicosLote::Terminate() {}

std::optional<vcl::TRect> ServicosLote::WorkArea() { return std::nullopt; }

}  // namespace pelvarn::lote
