#include "platform/qtdoc/QtDocumentServices.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "platform/qt/FormView.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Observer.h"

namespace pelvarn::qtdoc {

// The document widgets of one form's window.
class DocumentAttachment : public QObject, private vcl::TFormObserver {
 public:
  DocumentAttachment(vcl::TForm& form, qtview::FormView& view) : form_(&form), view_(&view) {
    form.AddObserver(this);
    AttachAll();
  }

  ~DocumentAttachment() override {
    if (form_) form_->RemoveObserver(this);
    for (Entry& entry : entries_) delete entry.widget.data();
  }

  QWidget* WidgetOf(const vcl::TControl& control) const {
    for (const Entry& entry : entries_)
      if (entry.control == &control) return entry.widget.data();
    return nullptr;
  }

  bool Dead() const { return form_ == nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      for (Entry& entry : entries_)
        if (entry.host == watched && entry.widget) entry.widget->setGeometry(entry.host->rect());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Entry {
    vcl::TControl* control = nullptr;
    QPointer<QWidget> widget;
    QPointer<QWidget> host;  // the form view's own widget of the control, when it made one
  };

  void AttachAll() {
    for (int i = 0; form_ && i < form_->ComponentCount(); ++i) {
      if (auto* control = dynamic_cast<vcl::TControl*>(form_->Components(i))) Attach(*control);
    }
  }

  void Attach(vcl::TControl& control) {
    auto* richView = dynamic_cast<TRichView*>(&control);
    auto* preview = dynamic_cast<TRVPrintPreview*>(&control);
    if ((!richView && !preview) || !view_) return;
    for (const Entry& entry : entries_)
      if (entry.control == &control && entry.widget) return;
    std::erase_if(entries_, [&](const Entry& e) { return e.control == &control; });

    Entry entry;
    entry.control = &control;
    QWidget* host = view_->WidgetOf(control);
    QWidget* parent = host;
    if (!parent) {
      parent = control.Parent() && control.Parent() != form_ ? view_->WidgetOf(*control.Parent()) : nullptr;
      if (!parent) parent = view_->ClientArea();
    }
    if (!parent) return;
    QWidget* widget = richView ? static_cast<QWidget*>(new RichViewWidget(*richView, parent))
                               : static_cast<QWidget*>(new PreviewWidget(*preview, parent));
    entry.widget = widget;
    entry.host = host;
    if (host) host->installEventFilter(this);
    entries_.push_back(entry);
    Place(entries_.back());
  }

  void Place(Entry& entry) {
    if (!entry.widget || !entry.control) return;
    if (entry.host) {
      entry.widget->setGeometry(entry.host->rect());
      entry.widget->setVisible(true);
    } else {
      const vcl::TRect r = entry.control->BoundsRect();
      entry.widget->setGeometry(r.Left, r.Top, r.Width(), r.Height());
      entry.widget->setVisible(entry.control->Visible());
    }
    entry.widget->raise();
  }

  Entry* Find(const vcl::TComponent& component) {
    for (Entry& entry : entries_)
      if (entry.control == &component) return &entry;
    return nullptr;
  }

  // vcl::TFormObserver
  void ComponentInserted(vcl::TComponent& component) override {
    if (auto* control = dynamic_cast<vcl::TControl*>(&component)) Attach(*control);
  }

  void ComponentRemoved(vcl::TComponent& component) override {
    Entry* entry = Find(component);
    if (!entry) return;
    if (auto* w = qobject_cast<RichViewWidget*>(entry->widget.data())) w->Forget();
    if (auto* w = qobject_cast<PreviewWidget*>(entry->widget.data())) w->Forget();
    delete entry->widget.data();
    std::erase_if(entries_, [&](const Entry& e) { return e.control == &component; });
  }

  void PropertyChanged(vcl::TComponent& component, vcl::TProperty property) override {
    Entry* entry = Find(component);
    if (!entry || !entry->widget) return;
    switch (property) {
      case vcl::TProperty::Bounds:
      case vcl::TProperty::Visible:
        Place(*entry);
        [[fallthrough]];
      case vcl::TProperty::Picture:
      case vcl::TProperty::Appearance:
        if (auto* w = qobject_cast<RichViewWidget*>(entry->widget.data())) w->Refresh();
        if (auto* w = qobject_cast<PreviewWidget*>(entry->widget.data())) w->Refresh();
        break;
      case vcl::TProperty::Position:
        if (auto* w = qobject_cast<PreviewWidget*>(entry->widget.data())) w->RefreshPosition();
        break;
      default:
        break;
    }
  }

  void FormLoaded(vcl::TForm&) override {
    std::erase_if(entries_, [](const Entry& e) { return !e.widget; });
    AttachAll();
  }

  void FormDestroying(vcl::TForm&) override {
    for (Entry& entry : entries_) {
      if (auto* w = qobject_cast<RichViewWidget*>(entry.widget.data())) w->Forget();
      if (auto* w = qobject_cast<PreviewWidget*>(entry.widget.data())) w->Forget();
      entry.control = nullptr;
    }
    if (form_) form_->RemoveObserver(this);
    form_ = nullptr;
  }

  vcl::TForm* form_;
  QPointer<qtview::FormView> view_;
  std::vector<Entry> entries_;
};

QtDocumentServices::QtDocumentServices(bool install) : qtview::QtServices(install), printer_(install) {}

QtDocumentServices::~QtDocumentServices() { attachments_.clear(); }

QWidget* QtDocumentServices::DocumentWidgetOf(const vcl::TControl& control) const {
  for (const auto& [form, attachment] : attachments_) {
    if (attachment->Dead()) continue;
    if (QWidget* widget = attachment->WidgetOf(control)) return widget;
  }
  return nullptr;
}

void QtDocumentServices::FormVisibilityChanged(vcl::TForm& form) {
  qtview::QtServices::FormVisibilityChanged(form);
  std::erase_if(attachments_, [](const auto& entry) { return entry.second->Dead(); });
  if (!form.Visible() || attachments_.count(&form) > 0) return;
  if (qtview::FormView* view = ViewOf(form)) attachments_[&form] = std::make_unique<DocumentAttachment>(form, *view);
}

}  // namespace pelvarn::qtdoc
