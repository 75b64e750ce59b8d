// The export of bin/libVandril.so. Execute opens the wizard for one profile choice and hands the
// caller's memory back as Vandril.h describes; no exception leaves it.

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/qt/QtServices.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/ScriptedServices.h"
#include "vandril/Arquivos.h"
#include "vandril/F_gr_dimensionamento.h"
#include "vandril/U_dim_sort.h"
#include "vandril/Vandril.h"

namespace pelvarn::vandril {

namespace {

constexpr const char* kVariavelAutomatica = "VANDRIL_AUTO";
constexpr const char* kNomePrograma = "Vandril";

// The wizard without a person: the opening runs as in the window, then OK or Cancel is pressed;
// message boxes go to standard error.
class ServicosAutomaticos : public vcl::ScriptedServices {
 public:
  explicit ServicosAutomaticos(bool confirmar) {
    SetFailureHandler([](const std::string& falha) { std::fprintf(stderr, "Vandril: %s\n", falha.c_str()); });
    QueueModal("TFrm_GR_Dim", [confirmar](vcl::TForm& form) {
      auto& wizard = dynamic_cast<TFrm_GR_Dim&>(form);
      (confirmar ? wizard.B_Ok : wizard.B_Cancel)->Click();
      // A profile OK refuses (its message on standard error) is cancelled, as a person would.
      if (wizard.ModalResult() == vcl::mrNone) wizard.B_Cancel->Click();
    });
  }
  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "Vandril: %s\n", text.c_str());
    vcl::ScriptedServices::ShowMessage(kind, title, text);
  }
};

// The dimensions handed back: d, bf, tf, tw for the I and channel types, d, b, c, t, B for the
// others (records 0 to 7 hold d, b, c, t, B, bf, tf, tw); -2 where the type has no such dimension.
constexpr int kRegistrosFlanges[] = {0, 5, 6, 7};
constexpr int kRegistrosPlanos[] = {0, 1, 2, 3, 4};
constexpr int kTiposComFlanges[] = {kULaminado, kILaminado, kW, kPS, kCS, kVS};

void PreencherDimensoes(int tipo, EST_tipo_perfil** tipos, float* dimensoes) {
  bool flanges = false;
  for (int t : kTiposComFlanges) flanges = flanges || t == tipo;
  for (int i = 0; i < VANDRIL_DIMENSOES; ++i) dimensoes[i] = static_cast<float>(kSemDimensao);
  auto valor = [tipos](int registro) {
    return tipos[registro] != nullptr ? tipos[registro]->valor : static_cast<float>(kSemDimensao);
  };
  if (flanges) {
    for (int i = 0; i < 4; ++i) dimensoes[i] = valor(kRegistrosFlanges[i]);
  } else {
    for (int i = 0; i < 5; ++i) dimensoes[i] = valor(kRegistrosPlanos[i]);
  }
}

// The wizard shows forms without report documents: the form services of the screen, which leave
// the program's document printer alone.
struct ServicosDoAssistente : qtview::QtServices {
  ServicosDoAssistente() : QtServices(true) {}
};

// One call's services and wizard. Whatever way the call ends, the wizard and the windows of the
// forms go before it returns: the caller frees the library right after, and a window whose
// deletion still waited in the event queue would then run code that is gone.
struct Chamada {
  std::unique_ptr<vcl::TServices> servicos;
  TFrm_GR_Dim* form = nullptr;
  ~Chamada() {
    Frm_GR_Dim = nullptr;
    Frm_DimSort = nullptr;
    vcl::TObject::Free(form);
    servicos.reset();
    if (QCoreApplication::instance() != nullptr) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

void PrepararPastas() {
  const std::filesystem::path pasta = sys::OwnModuleDir();
  DefinirPastas({pasta, sys::UserConfigDir(kNomePrograma)});
  vcl::SetFormResourceFolders({pasta / "forms"});
  vcl::SetPictureFolder(pasta / "imagens");
}

unsigned char Executar(char* designacao, char* area, char* inercia, const char* unidade, float* dimensoes,
                       EST_tipo_perfil** tipos) {
  Chamada chamada;
  if (const char* automatico = std::getenv(kVariavelAutomatica)) {
    chamada.servicos = std::make_unique<ServicosAutomaticos>(std::strcmp(automatico, "ok") == 0);
  } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    chamada.servicos = std::make_unique<ServicosDoAssistente>();
  } else {
    std::fputs("Vandril: no Qt application is running; the profile wizard cannot open\n", stderr);
    return 0;
  }
  PrepararPastas();

  chamada.form = new TFrm_GR_Dim(nullptr);
  Frm_GR_Dim = chamada.form;
  chamada.form->tipos = tipos;
  chamada.form->PreencherTipos();
  const bool confirmado = chamada.form->Executar(designacao, area, inercia, unidade);
  if (confirmado) PreencherDimensoes(chamada.form->TipoAtual(), tipos, dimensoes);
  return confirmado ? 1 : 0;
}

}  // namespace

}  // namespace pelvarn::vandril

extern "C" __attribute__((visibility("default"))) unsigned char Execute(char* designacao, char* area,
                                                                        char* inercia, const char* unidade,
                                                                        float* dimensoes,
                                                                        EST_tipo_perfil** tipos) {
  if (designacao == nullptr || area == nullptr || inercia == nullptr || unidade == nullptr || dimensoes == nullptr ||
      tipos == nullptr)
    return 0;
  try {
    return pelvarn::vandril::Executar(designacao, area, inercia, unidade, dimensoes, tipos);
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "Vandril: %s\n", erro.what());
  } catch (...) {
    std::fputs("Vandril: unexpected failure\n", stderr);
  }
  return 0;
}
