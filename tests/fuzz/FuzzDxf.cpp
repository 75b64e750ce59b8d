// The DXF reader on any bytes: a file is read, or refused with a message or the reader's
// exception; the drawing stays writable (the writer refuses a non-finite number by its exception).
#include <string>

#include "tests/fuzz/FuzzInput.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DXFReader.h"

namespace {
void Quiet(const std::string&, const std::string&, pelvarn::vxMessageIcon) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pelvarn;
  SetDrawingMessageHook(Quiet);
  const auto& path = fuzz::WriteInput(data, size, ".dxf");
  for (bool asBlock : {false, true}) {
    CCvDXFBase drafting;
    try {
      ImportDXF(drafting, path, asBlock, "FUZZ");
    } catch (const vxDbException&) {
      continue;  // refused with the reader's message
    }
    try {
      (void)drafting.Model()->WriteToString();
    } catch (const vxDbException&) {
      // an object that cannot be written (a non-finite number read from the file) stops the save
    }
  }
  return 0;
}
