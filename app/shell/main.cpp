// The program Pelvarn. For now it opens its main window, the form Form1, and ends when that
// window is closed.
//
// With the argument --self-test-exit, or PELVARN_SELF_TEST_EXIT=1 in the environment, the
// program closes its main window by itself once the window has been painted for the first time,
// so that tests can start the whole program and see it end cleanly.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace {

bool SelfTestExitWanted(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--self-test-exit") == 0) return true;
  const char* env = std::getenv("PELVARN_SELF_TEST_EXIT");
  return env && *env && std::strcmp(env, "0") != 0;
}

// Closes the main form after the first paint of its window.
class CloseAfterFirstPaint : public QObject {
 public:
  explicit CloseAfterFirstPaint(pelvarn::vcl::TForm& form) : form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [this] { form_.Close(); });
    }
    return false;
  }

 private:
  pelvarn::vcl::TForm& form_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace pelvarn;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pelvarn");
  QApplication::setStyle("Fusion");
  qtview::QtServices services;
  vcl::Application().SetTitle("Pelvarn");
  const bool selfTestExit = SelfTestExitWanted(argc, argv);
  try {
    vcl::TForm form1(nullptr);
    form1.SetName("Form1");
    form1.SetCaption("Pelvarn:: Selecione um item nos menus abaixo");
    form1.SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    form1.SetPosition(vcl::poScreenCenter);
    form1.SetClientWidth(832);
    form1.SetClientHeight(508);
    vcl::Application().SetMainForm(&form1);
    CloseAfterFirstPaint closer(form1);
    form1.Show();
    if (selfTestExit)
      if (qtview::FormView* view = services.ViewOf(form1)) view->ClientArea()->installEventFilter(&closer);
    if (!vcl::Application().Terminated()) app.exec();
  } catch (const vcl::Exception& e) {
    services.ShowMessage(vcl::TMessageKind::Error, vcl::Application().Title(), e.Message());
  }
  return 0;
}
