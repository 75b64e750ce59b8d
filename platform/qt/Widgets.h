#pragma once
// Widgets of the view for controls that Qt has no widget for: panels with a caption, pictures
// with what was drawn over them, shapes, bevels, status bars and up-down buttons, and the cells
// of a grid. They paint what the view hands them and keep nothing else.

#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>

#include <filesystem>
#include <vector>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"

class QToolButton;

namespace pelvarn::qtview {

// The picture of a file as the program shows it; an empty pixmap when the file is missing or no
// picture. With `transparent` the colour of the bottom-left pixel becomes transparent, as the
// class library did for transparent images and button glyphs.
QPixmap LoadPixmap(const std::filesystem::path& file, bool transparent);
// The same picture scaled to `size` smoothly (each pixel the mean of those it covers), for a
// picture stretched to its frame (only `area` of it, when given); the picture itself when it has
// that size or none.
QPixmap LoadScaledPixmap(const std::filesystem::path& file, bool transparent, QSize size, const QRect& area = QRect());

class PanelWidget : public QFrame {
 public:
  using QFrame::QFrame;
  void SetCaption(const QString& caption, Qt::Alignment alignment);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignCenter;
};

class PictureWidget : public QWidget {
 public:
  using QWidget::QWidget;
  struct Look {
    std::filesystem::path file;
    bool stretch = false;
    bool proportional = false;
    bool center = false;
    bool transparent = false;
    QRect area;  // the part of the picture shown; null: the whole picture
    std::vector<vcl::TCanvasOperation> operations;
  };
  void SetLook(Look look);
  const Look& GetLook() const { return look_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look look_;
};

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetShape(vcl::TShapeType shape, const vcl::TBrush& brush, const vcl::TPen& pen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  vcl::TShapeType shape_ = vcl::stRectangle;
  vcl::TColor brushColor_ = vcl::clWhite;
  bool brushClear_ = false;
  vcl::TColor penColor_ = vcl::clBlack;
  vcl::TPenStyle penStyle_ = vcl::psSolid;
  int penWidth_ = 1;
  vcl::TPenMode penMode_ = vcl::pmCopy;
};

class BevelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  void SetBevel(vcl::TBevelShape shape, vcl::TBevelStyle style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  vcl::TBevelShape shape_ = vcl::TBevelShape::bsBox;
  vcl::TBevelStyle style_ = vcl::TBevelStyle::bsLowered;
};

class StatusBarWidget : public QWidget {
 public:
  using QWidget::QWidget;
  struct Panel {
    QString text;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
  };
  void SetPanels(std::vector<Panel> panels, bool simple, const QString& simpleText);
  // The text shown in panel i (the simple text with index -1).
  QString Text(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Panel> panels_;
  bool simple_ = false;
  QString simpleText_;
};

// The cells of a grid as the class library draws them: the text from kGridTextMargin pixels
// inside the cell's left edge (and its top, for top-aligned cells), cut by the cell's right edge
// and never shortened with an ellipsis; background, selection and editing as Qt's own.
inline constexpr int kGridTextMargin = 2;

class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class UpDownWidget : public QWidget {
  Q_OBJECT

 public:
  explicit UpDownWidget(QWidget* parent);
  void SetOrientation(bool horizontal);
  QToolButton* NextButton() const { return next_; }
  QToolButton* PrevButton() const { return prev_; }

 signals:
  void clickedNext();
  void clickedPrev();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout();
  QToolButton* next_;
  QToolButton* prev_;
  bool horizontal_ = false;
};

}  // namespace pelvarn::qtview
