// The form resource reader on any text: a form is built, or the reader's error names file and
// line; nothing crashes and no handler runs while loading.
#include "platform/vcl/Vcl.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pelvarn::vcl;
  const auto& path = pelvarn::fuzz::WriteInput(data, size, ".form");
  TForm form(nullptr);
  THandlerTable handlers;
  try {
    LoadFormResourceFile(form, path, handlers);
  } catch (const Exception&) {
    // refused with the reader's message
  }
  return 0;
}
