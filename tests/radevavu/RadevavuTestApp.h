#pragma once
// The one Qt application of a test program that shows windows (off screen in the tests).

#include <QApplication>

namespace pelvarn::radevavu::test {

QApplication& App();

}  // namespace pelvarn::radevavu::test
