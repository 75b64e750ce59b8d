#pragma once
// The profile chooser window.
//
// Two pages: "Tabela" lists the profiles of the allowed families that come from the rolled-shape
// table, with a family filter and a search box that narrows the list at each keystroke; the
// families of two rolled elements take their spacing B in a box under the list. "Dimensões" takes
// the dimensions of a typed family and shows the designation and the area as they are typed. OK
// takes the profile of the page shown; a choice that cannot be made (no row selected, a dimension
// missing or inconsistent, a designation too long for the caller's field) is explained in the
// window and the window stays open. Without the rolled-shape table the window says so and offers
// only the typed families.
//
// Child widgets have object names, so tests and the caller can drive the window: "procurar",
// "lista", "familiaTabela", "espacamento", "detalhes", "familiaDigitada", "dim0".."dim4",
// "designacao", "area", "mensagem", "nota", "abas", "ok", "cancelar".

#include <QDialog>

#include <optional>
#include <string_view>
#include <vector>

#include "radevavu/Catalogue.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeView;

namespace pelvarn::radevavu {

class ListModel;

class ChooserDialog : public QDialog {
 public:
  // `current` is the caller's designation; a profile it names is selected when the window opens.
  ChooserDialog(const Catalogue& catalogue, std::string_view current, QWidget* parent = nullptr);
  ~ChooserDialog() override;

  // The profile taken by OK; nullopt until then and after Cancel.
  const std::optional<ProfileChoice>& choice() const { return choice_; }

  // OK: takes the profile of the page shown, or explains why it cannot and stays open.
  void TryAccept();

  // The listed profiles shown now, as indices into the catalogue's listed().
  const std::vector<int>& shownRows() const { return shown_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildTablePage();
  void BuildTypedPage();
  void Refilter();
  void SelectListed(int listedIndex);
  int SelectedListed() const;
  void ShowSelected();
  void ShowTypedFamily();
  void ShowTypedPreview();
  const Family* TableFamily() const;
  const Family* TypedFamily() const;
  std::optional<ProfileChoice> ChoiceFromTable(std::string& error) const;
  std::optional<ProfileChoice> ChoiceFromTyped(std::string& error) const;
  void Preselect(std::string_view current);

  const Catalogue& catalogue_;
  std::vector<const Family*> tableFamilies_;
  std::vector<const Family*> typedFamilies_;
  std::vector<int> shown_;
  std::optional<ProfileChoice> choice_;

  QTabWidget* tabs_ = nullptr;
  QWidget* tablePage_ = nullptr;
  QWidget* typedPage_ = nullptr;
  QComboBox* tableFamily_ = nullptr;
  QLineEdit* search_ = nullptr;
  QTreeView* list_ = nullptr;
  ListModel* model_ = nullptr;
  QLabel* details_ = nullptr;
  QLabel* spacingLabel_ = nullptr;
  QLineEdit* spacing_ = nullptr;
  QComboBox* typedFamily_ = nullptr;
  QLabel* dimLabels_[5] = {};
  QLineEdit* dims_[5] = {};
  QLabel* designation_ = nullptr;
  QLabel* area_ = nullptr;
  QLabel* message_ = nullptr;
};

}  // namespace pelvarn::radevavu
