#pragma once
// File dialogs as components, and the plain message box. Both go through the service interface.

#include <string>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Services.h"

namespace pelvarn::vcl {

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner) : TOpenDialog(owner, "TOpenDialog") {}

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // "Arquivos KXN|*.kxn|Todos Arquivos|*.*": pairs of description and pattern.
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  // 1 is the first filter; the dialog leaves the chosen one here.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
  // The proposed name before Execute, the chosen one after a confirmed Execute.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  // Without the dot; added to a typed name without extension. Empty: the name stays as typed.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  // ofOverwritePrompt makes a save dialog ask before choosing an existing file.
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions options) { options_ = options; }

  // Runs the dialog; true when a file was chosen (FileName and FilterIndex are then set).
  bool Execute();

 protected:
  TOpenDialog(TComponent* owner, std::string className) : TComponent(owner, std::move(className)) {}
  virtual bool IsSave() const { return false; }

 private:
  std::string title_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string initialDir_;
  std::string fileName_;
  std::string defaultExt_;
  TOpenOptions options_;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner, "TSaveDialog") {}

 protected:
  bool IsSave() const override { return true; }
};

// A plain message box (no icon, an OK button) with the application's title as its caption.
void ShowMessage(const std::string& text);

}  // namespace pelvarn::vcl
