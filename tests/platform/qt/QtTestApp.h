#pragma once
// The one QApplication of the Qt tests, made on first use (the platform is offscreen).

#include <QApplication>

namespace pelvarn::qtview::testing {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "pelvarn_qtview_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    QApplication::setStyle("Fusion");
    return a;
  }();
  return *app;
}

}  // namespace pelvarn::qtview::testing
