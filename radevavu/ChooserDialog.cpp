#include "radevavu/ChooserDialog.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace pelvarn::radevavu {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "d = 310 mm   bf = 165 mm ..." for the named dimensions of a profile, then its area.
QString DetailsText(const ProfileChoice& profile) {
  QStringList parts;
  for (std::size_t i = 0; i < profile.dims.size(); ++i) {
    const std::string_view symbol = profile.family->symbols[i];
    if (symbol.empty()) continue;
    const float value = profile.dims[i];
    parts << Text(symbol) + " = " +
                 (value < 0 ? QString("?") : Text(DimensionText(value)) + " mm");
  }
  parts << "A = " + Text(AreaText(profile.areaCm2)) + " cm²";
  return parts.join("   ");
}

}  // namespace

// The list of the table page: the catalogue's listed profiles that the filter lets through.
class ListModel : public QAbstractTableModel {
 public:
  explicit ListModel(const Catalogue& catalogue, QObject* parent)
      : QAbstractTableModel(parent), catalogue_(catalogue) {}

  void SetRows(const std::vector<int>& rows) {
    beginResetModel();
    rows_ = &rows;
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || rows_ == nullptr ? 0 : static_cast<int>(rows_->size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const ProfileChoice& profile = catalogue_.listed()[static_cast<std::size_t>((*rows_)[static_cast<std::size_t>(index.row())])];
    if (index.column() == 0) return Text(profile.designation);
    return Text(AreaText(profile.areaCm2));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QString("Perfil") : QString("Área (cm²)");
  }

 private:
  const Catalogue& catalogue_;
  const std::vector<int>* rows_ = nullptr;
};

ChooserDialog::ChooserDialog(const Catalogue& catalogue, std::string_view current, QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      tableFamilies_(catalogue.tableAvailable() ? catalogue.listedFamilies() : std::vector<const Family*>{}),
      typedFamilies_(catalogue.typedFamilies()) {
  setWindowTitle("Seleção de perfil");
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* note = new QLabel(this);
  note->setObjectName("nota");
  note->setWordWrap(true);
  note->setText("A tabela de perfis laminados não está disponível nesta instalação: "
                "só os perfis de dimensões digitadas podem ser escolhidos.");
  note->setVisible(!catalogue.tableAvailable());
  layout->addWidget(note);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("abas");
  layout->addWidget(tabs_);
  BuildTablePage();
  BuildTypedPage();
  if (tableFamilies_.empty() && typedFamilies_.empty()) {
    note->setText(note->isVisible()
                      ? note->text() + "\nNenhuma família permitida para este elemento pode ser escolhida."
                      : "Nenhuma família permitida para este elemento pode ser escolhida.");
    note->setVisible(true);
  }

  message_ = new QLabel(this);
  message_->setObjectName("mensagem");
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #c00000;");
  layout->addWidget(message_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("ok");
  ok->setDefault(true);
  ok->setEnabled(!tableFamilies_.empty() || !typedFamilies_.empty());
  QPushButton* cancel = buttons->addButton("Cancelar", QDialogButtonBox::RejectRole);
  cancel->setObjectName("cancelar");
  connect(ok, &QPushButton::clicked, this, [this] { TryAccept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  layout->addWidget(buttons);

  connect(tabs_, &QTabWidget::currentChanged, this, [this] { message_->clear(); });
  Preselect(current);
  resize(520, 560);
}

ChooserDialog::~ChooserDialog() = default;

void ChooserDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The profile chosen before stands in the middle of the list once the list has its size.
  if (list_ != nullptr && list_->currentIndex().isValid()) {
    list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
  }
}

void ChooserDialog::BuildTablePage() {
  if (tableFamilies_.empty()) return;
  tablePage_ = new QWidget(tabs_);
  tablePage_->setObjectName("tabela");
  auto* layout = new QVBoxLayout(tablePage_);
  auto* form = new QFormLayout;
  tableFamily_ = new QComboBox(tablePage_);
  tableFamily_->setObjectName("familiaTabela");
  tableFamily_->addItem("Todas as famílias");
  for (const Family* family : tableFamilies_) tableFamily_->addItem(Text(family->caption));
  form->addRow("Família:", tableFamily_);
  search_ = new QLineEdit(tablePage_);
  search_->setObjectName("procurar");
  search_->setPlaceholderText("Designação, por exemplo W 310 x 38.7");
  search_->setClearButtonEnabled(true);
  form->addRow("Procurar:", search_);
  layout->addLayout(form);

  list_ = new QTreeView(tablePage_);
  list_->setObjectName("lista");
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setItemsExpandable(false);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new ListModel(catalogue_, list_);
  model_->SetRows(shown_);
  list_->setModel(model_);
  // Fixed widths: a column sized to its contents would measure every row at each keystroke.
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  list_->header()->resizeSection(
      1, std::max(list_->fontMetrics().horizontalAdvance("00000.0000"),
                  list_->header()->fontMetrics().horizontalAdvance("Área (cm²)")) + 24);
  layout->addWidget(list_, 1);

  details_ = new QLabel(tablePage_);
  details_->setObjectName("detalhes");
  details_->setWordWrap(true);
  layout->addWidget(details_);
  auto* spacingRow = new QHBoxLayout;
  spacingLabel_ = new QLabel("B (mm):", tablePage_);
  spacing_ = new QLineEdit(tablePage_);
  spacing_->setObjectName("espacamento");
  spacing_->setToolTip("Espaçamento entre os dois perfis");
  spacingRow->addWidget(spacingLabel_);
  spacingRow->addWidget(spacing_);
  spacingRow->addStretch();
  layout->addLayout(spacingRow);

  tabs_->addTab(tablePage_, "Tabela");

  connect(search_, &QLineEdit::textChanged, this, [this] { Refilter(); });
  connect(tableFamily_, &QComboBox::currentIndexChanged, this, [this] { Refilter(); });
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { ShowSelected(); });
  connect(list_, &QTreeView::doubleClicked, this, [this] { TryAccept(); });
  Refilter();
}

void ChooserDialog::BuildTypedPage() {
  if (typedFamilies_.empty()) return;
  typedPage_ = new QWidget(tabs_);
  typedPage_->setObjectName("dimensoes");
  auto* layout = new QVBoxLayout(typedPage_);
  auto* grid = new QGridLayout;
  typedFamily_ = new QComboBox(typedPage_);
  typedFamily_->setObjectName("familiaDigitada");
  for (const Family* family : typedFamilies_) typedFamily_->addItem(Text(family->caption));
  grid->addWidget(new QLabel("Família:", typedPage_), 0, 0);
  grid->addWidget(typedFamily_, 0, 1);
  for (int i = 0; i < 5; ++i) {
    dimLabels_[i] = new QLabel(typedPage_);
    dims_[i] = new QLineEdit(typedPage_);
    dims_[i]->setObjectName(QString("dim%1").arg(i));
    grid->addWidget(dimLabels_[i], i + 1, 0);
    grid->addWidget(dims_[i], i + 1, 1);
    connect(dims_[i], &QLineEdit::textChanged, this, [this] { ShowTypedPreview(); });
  }
  layout->addLayout(grid);
  designation_ = new QLabel(typedPage_);
  designation_->setObjectName("designacao");
  area_ = new QLabel(typedPage_);
  area_->setObjectName("area");
  layout->addWidget(designation_);
  layout->addWidget(area_);
  layout->addStretch();
  tabs_->addTab(typedPage_, "Dimensões");
  connect(typedFamily_, &QComboBox::currentIndexChanged, this, [this] { ShowTypedFamily(); });
  ShowTypedFamily();
}

const Family* ChooserDialog::TableFamily() const {
  const int index = tableFamily_->currentIndex();
  return index <= 0 ? nullptr : tableFamilies_[static_cast<std::size_t>(index - 1)];
}

const Family* ChooserDialog::TypedFamily() const {
  const int index = typedFamily_->currentIndex();
  return index < 0 ? nullptr : typedFamilies_[static_cast<std::size_t>(index)];
}

void ChooserDialog::Refilter() {
  const int selected = SelectedListed();
  catalogue_.Filter(search_->text().toStdString(), TableFamily(), shown_);
  model_->SetRows(shown_);
  const auto kept = std::find(shown_.begin(), shown_.end(), selected);
  if (kept != shown_.end()) {
    SelectListed(selected);
  } else if (!shown_.empty()) {
    list_->setCurrentIndex(model_->index(0, 0));
  }
  ShowSelected();
}

void ChooserDialog::SelectListed(int listedIndex) {
  const auto found = std::find(shown_.begin(), shown_.end(), listedIndex);
  if (found == shown_.end()) return;
  const QModelIndex index = model_->index(static_cast<int>(found - shown_.begin()), 0);
  list_->setCurrentIndex(index);
  list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int ChooserDialog::SelectedListed() const {
  if (list_ == nullptr) return -1;
  const QModelIndex index = list_->currentIndex();
  if (!index.isValid() || index.row() >= static_cast<int>(shown_.size())) return -1;
  return shown_[static_cast<std::size_t>(index.row())];
}

void ChooserDialog::ShowSelected() {
  const int selected = SelectedListed();
  const bool pair = selected >= 0 &&
                    catalogue_.listed()[static_cast<std::size_t>(selected)].family->source == Source::TablePair;
  details_->setText(selected < 0 ? QString() : DetailsText(catalogue_.listed()[static_cast<std::size_t>(selected)]));
  spacingLabel_->setVisible(pair);
  spacing_->setVisible(pair);
}

void ChooserDialog::ShowTypedFamily() {
  const Family* family = TypedFamily();
  const std::vector<int> positions = family ? TypedPositions(*family) : std::vector<int>{};
  for (int i = 0; i < 5; ++i) {
    const bool typed = std::find(positions.begin(), positions.end(), i) != positions.end();
    dimLabels_[i]->setText(family ? Text(family->symbols[static_cast<std::size_t>(i)]) + " (mm):" : QString());
    dimLabels_[i]->setVisible(typed);
    dims_[i]->setVisible(typed);
  }
  ShowTypedPreview();
}

void ChooserDialog::ShowTypedPreview() {
  std::string error;
  const std::optional<ProfileChoice> profile = ChoiceFromTyped(error);
  designation_->setText("Designação: " + (profile ? Text(profile->designation) : QString("—")));
  area_->setText("Área: " + (profile ? Text(AreaText(profile->areaCm2)) + " cm²" : QString("—")));
}

std::optional<ProfileChoice> ChooserDialog::ChoiceFromTable(std::string& error) const {
  const int selected = SelectedListed();
  if (selected < 0) {
    error = "Escolha um perfil da lista.";
    return std::nullopt;
  }
  const ProfileChoice& listed = catalogue_.listed()[static_cast<std::size_t>(selected)];
  Composed composed{listed, {}};
  if (listed.family->source == Source::TablePair) {
    const std::optional<double> spacing = ReadTypedValue(spacing_->text().toStdString());
    if (!spacing) {
      error = "Digite para B um valor que não seja negativo.";
      return std::nullopt;
    }
    composed = ComposePair(listed, *spacing);
  } else if (!FitsField(listed.designation)) {
    composed = Composed{std::nullopt, "A designação \"" + listed.designation + "\" é longa demais."};
  }
  error = composed.error;
  return composed.choice;
}

std::optional<ProfileChoice> ChooserDialog::ChoiceFromTyped(std::string& error) const {
  const Family* family = TypedFamily();
  if (family == nullptr) return std::nullopt;
  std::array<double, 5> values{};
  for (int position : TypedPositions(*family)) {
    const std::optional<double> value = ReadTypedValue(dims_[position]->text().toStdString());
    if (!value) {
      error = "Digite para " + std::string(family->symbols[static_cast<std::size_t>(position)]) +
              " um valor positivo.";
      return std::nullopt;
    }
    values[static_cast<std::size_t>(position)] = *value;
  }
  Composed composed = ComposeTyped(*family, values);
  error = composed.error;
  return composed.choice;
}

void ChooserDialog::TryAccept() {
  std::string error;
  std::optional<ProfileChoice> profile;
  if (tabs_->currentWidget() != nullptr && tabs_->currentWidget() == tablePage_) {
    profile = ChoiceFromTable(error);
  } else if (tabs_->currentWidget() != nullptr && tabs_->currentWidget() == typedPage_) {
    profile = ChoiceFromTyped(error);
  }
  if (!profile) {
    message_->setText(Text(error));
    return;
  }
  choice_ = std::move(profile);
  accept();
}

void ChooserDialog::Preselect(std::string_view current) {
  const std::optional<ProfileChoice> named = catalogue_.Resolve(current);
  if (named && tablePage_ != nullptr &&
      (named->family->source == Source::Table || named->family->source == Source::TablePair ||
       catalogue_.FindListed(current) >= 0)) {
    int listedIndex = catalogue_.FindListed(current);
    if (named->family->source == Source::TablePair) {
      // The listed element is the designation without its spacing.
      const std::size_t cut = named->designation.rfind(" x ");
      listedIndex = catalogue_.FindListed(named->designation.substr(0, cut));
      spacing_->setText(Text(DimensionText(named->dims[4])));
    }
    tabs_->setCurrentWidget(tablePage_);
    SelectListed(listedIndex);
    ShowSelected();
    return;
  }
  if (typedPage_ == nullptr) return;
  const std::string word = SearchKey(FirstWord(current));
  for (std::size_t i = 0; i < typedFamilies_.size(); ++i) {
    if (SearchKey(typedFamilies_[i]->word) != word) continue;
    tabs_->setCurrentWidget(typedPage_);
    typedFamily_->setCurrentIndex(static_cast<int>(i));
    if (named && named->family == typedFamilies_[i]) {
      for (int position : TypedPositions(*named->family)) {
        dims_[position]->setText(Text(DimensionText(named->dims[static_cast<std::size_t>(position)])));
      }
    }
    return;
  }
}

}  // namespace pelvarn::radevavu
