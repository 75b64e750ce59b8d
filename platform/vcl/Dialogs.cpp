#include "platform/vcl/Dialogs.h"

#include "platform/vcl/Forms.h"

namespace pelvarn::vcl {

bool TOpenDialog::Execute() {
  TFileDialogRequest request;
  request.save = IsSave();
  request.title = title_;
  request.filter = filter_;
  request.filterIndex = filterIndex_;
  request.initialDir = initialDir_;
  request.fileName = fileName_;
  request.defaultExt = defaultExt_;
  request.overwritePrompt = options_.Contains(ofOverwritePrompt);
  std::optional<TFileDialogResult> result = Services().FileDialog(request);
  if (!result) return false;
  fileName_ = result->fileName;
  if (result->filterIndex > 0) filterIndex_ = result->filterIndex;
  return true;
}

void ShowMessage(const std::string& text) {
  Services().ShowMessage(TMessageKind::Plain, Application().Title(), text);
}

}  // namespace pelvarn::vcl
