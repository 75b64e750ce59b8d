// The profile library as the program uses it: loaded by absolute path from the program folder's
// Zavizu folder, Execute called with the text area of four fields of 100 characters, the block of
// ten dimensions, the family list ended by 49 and "PADRAO", then closed again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/Library.h"
#include "radevavu/Execute.h"

namespace pelvarn::radevavu {
namespace {

const std::filesystem::path kLibrary = PELVARN_PROGRAM_DIR "/Zavizu/libradevavu.so";
constexpr std::size_t kField = 100;
constexpr float L = -2.0f;
constexpr float kUntouched = 777.0f;

// The caller's memory as a connection form holds it.
struct CallerArea {
  char text[4 * kField];
  float dims[10];
  std::vector<int> families;

  CallerArea(const char* designation, std::vector<int> codes) : families(std::move(codes)) {
    std::memset(text, '#', sizeof text);
    std::strcpy(text, designation);
    std::strcpy(text + kField, "area");
    std::strcpy(text + 2 * kField, "inercia");
    std::strcpy(text + 3 * kField, "cm");
    for (float& d : dims) d = kUntouched;
    families.push_back(49);
    families.resize(49, 0);
  }
  char* designation() { return text; }
  char* area() { return text + kField; }
};

class RadevavuExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kLibrary.is_absolute());
    ASSERT_TRUE(library_.Load(kLibrary)) << library_.Error();
    execute_ = library_.Function<ExecuteFunction>("Execute");
    ASSERT_NE(execute_, nullptr) << library_.Error();
  }
  void TearDown() override {
    ::unsetenv("RADEVAVU_AUTOCHOOSE");
    library_.Close();
  }

  int Call(CallerArea& caller) {
    return execute_(caller.designation(), caller.area(), caller.text + 3 * kField, caller.dims,
                    caller.families.data(), "PADRAO");
  }

  static void ExpectUnchanged(const CallerArea& after, const CallerArea& before) {
    EXPECT_EQ(std::memcmp(after.text, before.text, sizeof after.text), 0);
    EXPECT_EQ(std::memcmp(after.dims, before.dims, sizeof after.dims), 0);
  }

  sys::Library library_;
  ExecuteFunction* execute_ = nullptr;
};

// What a form does with the area text: the first ',' becomes '.', then the leading number.
double AreaAsTheFormsReadIt(char* field) {
  if (char* comma = std::strchr(field, ',')) *comma = '.';
  return std::strtod(field, nullptr);
}

struct ChoiceCase {
  const char* chosen;
  std::vector<int> families;
  const char* designation;
  const char* area;
  float dims[5];
};

TEST_F(RadevavuExecute, ChoosesAProfileAndFillsTheCallersFields) {
  const ChoiceCase cases[] = {
      {"W 310 x 38.7", {38, 40, 41, 42, 43}, "W 310 x 38.7", "49.4", {310, 165, 9.65f, 5.84f, L}},
      {"LLM 76 x 6.4", {24}, "LLM 76 x 6.4", "9.29", {76.2f, L, L, 6.35f, L}},
      {"ULAM 250 x 30", {32, 0}, "ULAM 250 x 30", "37.9", {254, 69.6f, 11.1f, 9.63f, L}},
      {"box 203.2 x 101.6 x 6.4", {7, 18}, "BOX 203.2 x 101.6 x 6.4", "33.8", {203, 102, L, 5.92f, L}},
      {"2LLM 76 x 6.4 x 10", {8, 10, 11, 24, 26, 27}, "2LLM 76 x 6.4 x 10", "18.58", {76.2f, L, L, 6.35f, 10}},
      {"PS 500 x 250 x 12.5 x 6.3", {38, 40, 41, 42, 43}, "PS 500 x 250 x 12.5 x 6.3", "92.425",
       {500, 250, 12.5f, 6.3f, L}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    ::setenv("RADEVAVU_AUTOCHOOSE", c.chosen, 1);
    CallerArea caller("Selecionar perfil", c.families);
    const CallerArea before = caller;
    ASSERT_NE(Call(caller), 0);
    EXPECT_STREQ(caller.designation(), c.designation);
    EXPECT_STREQ(caller.area(), c.area);
    EXPECT_DOUBLE_EQ(AreaAsTheFormsReadIt(caller.area()), std::strtod(c.area, nullptr));
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(caller.dims[i], c.dims[i]) << "dimension " << i;
    // Only the first five dimensions, only the designation and area fields are written.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(caller.dims[i], kUntouched) << "dimension " << i;
    EXPECT_EQ(std::memcmp(caller.text + 2 * kField, before.text + 2 * kField, 2 * kField), 0);
  }
}

// Cancel, a profile of a family the element does not allow, a designation that would not fit its
// field: zero, and the caller's memory is as it was, byte for byte.
TEST_F(RadevavuExecute, ANonChoiceChangesNothing) {
  const struct {
    const char* chosen;
    std::vector<int> families;
  } cases[] = {
      {"", {38, 40, 41, 42, 43}},
      {"no such profile", {38, 40, 41, 42, 43}},
      {"W 310 x 38.7", {24}},
      {"LLM 76 x 6.4", {}},
      {"IENR 500000000000000000 x 500000000000000000 x 200000000000000000 x "
       "100000000000000000 x 400000000000000000",
       {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    ::setenv("RADEVAVU_AUTOCHOOSE", c.chosen, 1);
    CallerArea caller("LLM 76 x 6.4", c.families);
    const CallerArea before = caller;
    EXPECT_EQ(Call(caller), 0);
    ExpectUnchanged(caller, before);
  }
}

// A designation field filled to its last character without a terminating zero is read no
// further than its 100 characters (the address sanitizer watches the read).
TEST_F(RadevavuExecute, ReadsTheDesignationFieldNoFurtherThanItsSize) {
  ::setenv("RADEVAVU_AUTOCHOOSE", "W 310 x 38.7", 1);
  CallerArea caller("", {38, 40});
  auto* field = new char[kField];
  std::memset(field, 'A', kField);
  EXPECT_NE(execute_(field, caller.area(), "cm", caller.dims, caller.families.data(), "PADRAO"), 0);
  EXPECT_STREQ(field, "W 310 x 38.7");
  delete[] field;
}

TEST_F(RadevavuExecute, WithoutAQtApplicationNoWindowOpensAndNothingIsChosen) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "a Qt application already runs here";
  CallerArea caller("W 310 x 38.7", {38, 40});
  const CallerArea before = caller;
  EXPECT_EQ(Call(caller), 0);
  ExpectUnchanged(caller, before);
}

// The window itself, inside the running application: a person types into the search box and
// presses OK, or presses Cancel.
class RadevavuExecuteWindow : public RadevavuExecute {
 protected:
  static QApplication& App() {
    static int argc = 1;
    static char name[] = "radevavu-execute-tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
  }

  // Acts on the chooser as soon as it is shown modally.
  static void WhenShown(std::function<void(QWidget&)> act) {
    auto* timer = new QTimer(&App());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr) return;
      timer->stop();
      timer->deleteLater();
      act(*window);
    });
    timer->start(10);
  }

  // The chooser's control of that name; a window without it (a message in the chooser's place,
  // e.g. when the shape list is missing) fails the test and is closed, so the call returns.
  template <typename T>
  static T* Controle(QWidget& window, const char* nome) {
    T* controle = window.findChild<T*>(nome);
    if (controle == nullptr) {
      ADD_FAILURE() << "\"" << window.windowTitle().toStdString() << "\" has no control " << nome;
      window.close();
    }
    return controle;
  }
};

TEST_F(RadevavuExecuteWindow, TheUserSearchesPicksAndConfirms) {
  App();
  CallerArea caller("Selecionar perfil", {38, 40, 41, 42, 43});
  std::string title;
  WhenShown([&title](QWidget& window) {
    title = window.windowTitle().toStdString();
    auto* procurar = Controle<QLineEdit>(window, "procurar");
    auto* ok = procurar != nullptr ? Controle<QPushButton>(window, "ok") : nullptr;
    if (ok == nullptr) return;
    procurar->setText("w310x38.7");
    ok->click();
  });
  ASSERT_NE(Call(caller), 0);
  EXPECT_EQ(title, "Seleção de perfil");
  EXPECT_STREQ(caller.designation(), "W 310 x 38.7");
  EXPECT_STREQ(caller.area(), "49.4");
  EXPECT_FLOAT_EQ(caller.dims[2], 9.65f);
}

TEST_F(RadevavuExecuteWindow, CancelReturnsZeroAndChangesNothing) {
  App();
  CallerArea caller("W 310 x 38.7", {38, 40, 41, 42, 43});
  const CallerArea before = caller;
  WhenShown([](QWidget& window) {
    if (auto* cancelar = Controle<QPushButton>(window, "cancelar")) cancelar->click();
  });
  EXPECT_EQ(Call(caller), 0);
  ExpectUnchanged(caller, before);
}

}  // namespace
}  // namespace pelvarn::radevavu
