#include "platform/qt/Widgets.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cstdint>

#include "platform/qt/Convert.h"

namespace pelvarn::qtview {

QPixmap LoadPixmap(const std::filesystem::path& file, bool transparent) {
  if (file.empty()) return {};
  const QString key = QString::fromStdString(file.string()) + (transparent ? "|t" : "|o");
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  QImage image(QString::fromStdString(file.string()));
  if (image.isNull()) return {};
  if (transparent) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == key) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  pixmap = QPixmap::fromImage(image);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

namespace {

// The picture at `size`, each pixel the mean of the picture's pixels it covers (at least the one
// under its corner), alpha-weighted: thin lines stay as shades instead of dropping out. Done here
// pixel by pixel because Qt's smooth scaling and format conversions hand large pictures to Qt's
// thread pool, whose threads outlive a host library that is unloaded.
QImage MeanScaled(const QImage& picture, QSize size) {
  QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
  const int sw = picture.width(), sh = picture.height(), dw = size.width(), dh = size.height();
  for (int y = 0; y < dh; ++y) {
    const int y0 = y * sh / dh, y1 = std::max(y0 + 1, (y + 1) * sh / dh);
    auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    for (int x = 0; x < dw; ++x) {
      const int x0 = x * sw / dw, x1 = std::max(x0 + 1, (x + 1) * sw / dw);
      std::uint64_t alpha = 0, red = 0, green = 0, blue = 0, count = 0;
      for (int v = y0; v < y1; ++v)
        for (int u = x0; u < x1; ++u, ++count) {
          const QRgb p = picture.pixel(u, v);
          alpha += qAlpha(p);
          red += static_cast<std::uint64_t>(qRed(p)) * qAlpha(p);
          green += static_cast<std::uint64_t>(qGreen(p)) * qAlpha(p);
          blue += static_cast<std::uint64_t>(qBlue(p)) * qAlpha(p);
        }
      // Premultiplied: each colour's alpha-weighted sum over the count.
      line[x] = qRgba(static_cast<int>(red / 255 / count), static_cast<int>(green / 255 / count),
                      static_cast<int>(blue / 255 / count), static_cast<int>(alpha / count));
    }
  }
  return scaled;
}

}  // namespace

QPixmap LoadScaledPixmap(const std::filesystem::path& file, bool transparent, QSize size, const QRect& area) {
  const QPixmap picture = area.isNull() ? LoadPixmap(file, transparent) : LoadPixmap(file, transparent).copy(area);
  if (picture.isNull() || size.isEmpty() || picture.size() == size) return picture;
  const QString key = QString::fromStdString(file.string()) + (transparent ? "|t|" : "|o|") +
                      QString::number(size.width()) + "x" + QString::number(size.height()) +
                      (area.isNull() ? QString() : QString("|%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(MeanScaled(picture.toImage(), size));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

// ---------------------------------------------------------------------------------------------
void PanelWidget::SetCaption(const QString& caption, Qt::Alignment alignment) {
  if (caption == caption_ && alignment == alignment_) return;
  caption_ = caption;
  alignment_ = alignment;
  update();
}

void PanelWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect().adjusted(2, 0, -2, 0), static_cast<int>(alignment_ | Qt::AlignVCenter), caption_);
}

// ---------------------------------------------------------------------------------------------
void PictureWidget::SetLook(Look look) {
  look_ = std::move(look);
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPixmap pixmap = LoadPixmap(look_.file, look_.transparent);
  if (!pixmap.isNull() && !look_.area.isNull()) pixmap = pixmap.copy(look_.area);
  if (!pixmap.isNull()) {
    QRect target(QPoint(0, 0), pixmap.size());
    if (look_.stretch) {
      target = rect();
      if (look_.proportional) {
        QSize fitted = pixmap.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), fitted);
        if (look_.center) target.moveCenter(rect().center());
      }
      // A picture scaled to its frame keeps its thin lines and small texts.
      pixmap = LoadScaledPixmap(look_.file, look_.transparent, target.size(), look_.area);
    } else if (look_.center) {
      target.moveCenter(rect().center());
    }
    painter.drawPixmap(target, pixmap);
  }
  for (const vcl::TCanvasOperation& op : look_.operations) {
    switch (op.kind) {
      case vcl::TCanvasOperation::Kind::Text: {
        QFont font = ToQFont(op.font);
        painter.setFont(font);
        QFontMetrics metrics(font);
        QRect box(op.x, op.y, metrics.horizontalAdvance(Qs(op.text)), metrics.height());
        if (op.opaque) painter.fillRect(box, ToQColor(op.brushColor));
        painter.setPen(ToQColor(op.font.Color()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, Qs(op.text));
        break;
      }
      case vcl::TCanvasOperation::Kind::Picture:
        painter.drawPixmap(op.x, op.y, LoadPixmap(op.pictureFile, false));
        break;
      case vcl::TCanvasOperation::Kind::FillRect:
        painter.fillRect(QRect(op.rect.Left, op.rect.Top, op.rect.Width(), op.rect.Height()), ToQColor(op.brushColor));
        break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
void ShapeWidget::SetShape(vcl::TShapeType shape, const vcl::TBrush& brush, const vcl::TPen& pen) {
  shape_ = shape;
  brushColor_ = brush.Color();
  brushClear_ = brush.Style() == vcl::TBrushStyle::bsClear;
  penColor_ = pen.Color();
  penStyle_ = pen.Style();
  penWidth_ = pen.Width();
  penMode_ = pen.Mode();
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, shape_ == vcl::stEllipse || shape_ == vcl::stCircle);
  if (penMode_ == vcl::pmMask) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  Qt::PenStyle style = Qt::SolidLine;
  switch (penStyle_) {
    case vcl::psDash: style = Qt::DashLine; break;
    case vcl::psDot: style = Qt::DotLine; break;
    case vcl::psDashDot: style = Qt::DashDotLine; break;
    case vcl::psDashDotDot: style = Qt::DashDotDotLine; break;
    case vcl::psClear: style = Qt::NoPen; break;
    case vcl::psSolid: break;
  }
  QPen pen(ToQColor(penColor_), std::max(1, penWidth_), style);
  painter.setPen(pen);
  painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor_)));
  int inset = style == Qt::NoPen ? 0 : std::max(1, penWidth_) / 2;
  QRect r = rect().adjusted(inset, inset, -inset - (style == Qt::NoPen ? 0 : 1), -inset - (style == Qt::NoPen ? 0 : 1));
  if (shape_ == vcl::stSquare || shape_ == vcl::stRoundSquare || shape_ == vcl::stCircle) {
    int side = std::min(r.width(), r.height());
    QRect square(0, 0, side, side);
    square.moveCenter(r.center());
    r = square;
  }
  switch (shape_) {
    case vcl::stRectangle:
    case vcl::stSquare: painter.drawRect(r); break;
    case vcl::stRoundRect:
    case vcl::stRoundSquare: painter.drawRoundedRect(r, r.width() / 4.0, r.height() / 4.0); break;
    case vcl::stEllipse:
    case vcl::stCircle: painter.drawEllipse(r); break;
  }
}

// ---------------------------------------------------------------------------------------------
void BevelWidget::SetBevel(vcl::TBevelShape shape, vcl::TBevelStyle style) {
  shape_ = shape;
  style_ = style;
  update();
}

void BevelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor dark = ToQColor(vcl::clBtnShadow), light = ToQColor(vcl::clBtnHighlight);
  const QColor first = style_ == vcl::TBevelStyle::bsLowered ? dark : light;
  const QColor second = style_ == vcl::TBevelStyle::bsLowered ? light : dark;
  const int w = width() - 1, h = height() - 1;
  auto line = [&](int x1, int y1, int x2, int y2, const QColor& c) {
    painter.setPen(c);
    painter.drawLine(x1, y1, x2, y2);
  };
  switch (shape_) {
    case vcl::TBevelShape::bsBox:
      line(0, 0, w, 0, first);
      line(0, 0, 0, h, first);
      line(0, h, w, h, second);
      line(w, 0, w, h, second);
      break;
    case vcl::TBevelShape::bsFrame:
      painter.setPen(first);
      painter.drawRect(0, 0, w - 1, h - 1);
      painter.setPen(second);
      painter.drawRect(1, 1, w - 1, h - 1);
      break;
    case vcl::TBevelShape::bsTopLine:
      line(0, 0, w, 0, first);
      line(0, 1, w, 1, second);
      break;
    case vcl::TBevelShape::bsBottomLine:
      line(0, h - 1, w, h - 1, first);
      line(0, h, w, h, second);
      break;
    case vcl::TBevelShape::bsLeftLine:
      line(0, 0, 0, h, first);
      line(1, 0, 1, h, second);
      break;
    case vcl::TBevelShape::bsRightLine:
      line(w - 1, 0, w - 1, h, first);
      line(w, 0, w, h, second);
      break;
    case vcl::TBevelShape::bsSpacer: break;
  }
}

// ---------------------------------------------------------------------------------------------
void StatusBarWidget::SetPanels(std::vector<Panel> panels, bool simple, const QString& simpleText) {
  panels_ = std::move(panels);
  simple_ = simple;
  simpleText_ = simpleText;
  update();
}

QString StatusBarWidget::Text(int index) const {
  if (index < 0) return simpleText_;
  return index < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(index)].text : QString();
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const QColor dark = ToQColor(vcl::clBtnShadow), light = ToQColor(vcl::clBtnHighlight);
  auto cell = [&](QRect r, const QString& text, Qt::Alignment alignment) {
    painter.setPen(dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r.adjusted(3, 1, -3, -1), static_cast<int>(alignment | Qt::AlignVCenter), text);
  };
  if (simple_) {
    cell(rect().adjusted(0, 2, -1, -1), simpleText_, Qt::AlignLeft);
    return;
  }
  int x = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    int w = i + 1 == panels_.size() ? std::max(panels_[i].width, width() - x) : panels_[i].width;
    cell(QRect(x, 2, w - 2, height() - 3), panels_[i].text, panels_[i].alignment);
    x += w;
  }
}

// ---------------------------------------------------------------------------------------------
UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), next_(new QToolButton(this)), prev_(new QToolButton(this)) {
  for (QToolButton* b : {next_, prev_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  connect(next_, &QToolButton::clicked, this, &UpDownWidget::clickedNext);
  connect(prev_, &QToolButton::clicked, this, &UpDownWidget::clickedPrev);
  SetOrientation(false);
}

void UpDownWidget::SetOrientation(bool horizontal) {
  horizontal_ = horizontal;
  next_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
  prev_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
  Layout();
}

void UpDownWidget::resizeEvent(QResizeEvent*) { Layout(); }

void UpDownWidget::Layout() {
  if (horizontal_) {
    prev_->setGeometry(0, 0, width() / 2, height());
    next_->setGeometry(width() / 2, 0, width() - width() / 2, height());
  } else {
    next_->setGeometry(0, 0, width(), height() / 2);
    prev_->setGeometry(0, height() / 2, width(), height() - height() / 2);
  }
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  const QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  const QPalette::ColorGroup group = opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  const QPalette::ColorRole role = opt.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
  const int top = opt.displayAlignment.testFlag(Qt::AlignTop) ? kGridTextMargin : 0;
  painter->save();
  painter->setClipRect(opt.rect);
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(group, role));
  painter->drawText(opt.rect.adjusted(kGridTextMargin, top, 0, 0), static_cast<int>(opt.displayAlignment) | Qt::TextSingleLine,
                    text);
  painter->restore();
}

}  // namespace pelvarn::qtview
