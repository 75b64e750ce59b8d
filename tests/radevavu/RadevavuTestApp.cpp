#include "tests/radevavu/RadevavuTestApp.h"

namespace pelvarn::radevavu::test {

QApplication& App() {
  static int argc = 1;
  static char name[] = "radevavu-tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace pelvarn::radevavu::test
