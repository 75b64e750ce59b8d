#include "radevavu/Execute.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "radevavu/AutoChoose.h"
#include "radevavu/Catalogue.h"
#include "radevavu/ChooserDialog.h"
#include "radevavu/RolledTable.h"
#include "radevavu/Shortage.h"

namespace pelvarn::radevavu {

namespace {

std::optional<ProfileChoice> ChooseInWindow(const Catalogue& catalogue, std::string_view current) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::fputs("radevavu: no Qt application is running; the profile chooser cannot open\n", stderr);
    return std::nullopt;
  }
  ChooserDialog dialog(catalogue, current, QApplication::activeWindow());
  dialog.exec();
  return dialog.choice();
}

}  // namespace

std::optional<ProfileChoice> ChooseProfile(const Catalogue& catalogue, std::string_view current) {
  if (const std::optional<std::string> automatic = AutoChooseDesignation()) return catalogue.Resolve(*automatic);
  return ChooseInWindow(catalogue, current);
}

}  // namespace pelvarn::radevavu

extern "C" __attribute__((visibility("default"))) int Execute(char* designation, char* area,
                                                              const char* /*unit*/, float* dims,
                                                              const int* families,
                                                              const char* /*table*/) {
  using namespace pelvarn::radevavu;
  if (designation == nullptr || area == nullptr || dims == nullptr) return 0;
  try {
    const std::string current(designation, strnlen(designation, kFieldSize));
    const Catalogue catalogue(ReadFamilyList(families), RolledRows(), RolledTableAvailable());
    const std::optional<ProfileChoice> choice = ChooseProfile(catalogue, current);
    return choice && WriteChoice(*choice, designation, area, dims) ? 1 : 0;
  } catch (const std::bad_alloc&) {
    return kShortage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "radevavu: %s\n", error.what());
    return 0;
  }
}
