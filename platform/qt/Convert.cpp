#include "platform/qt/Convert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pelvarn::qtview {

QColor ToQColor(vcl::TColor color) {
  vcl::TColor rgb = vcl::ColorToRGB(color);
  return QColor(vcl::GetRValue(rgb), vcl::GetGValue(rgb), vcl::GetBValue(rgb));
}

namespace {

constexpr const char* kProgramFamily = "DejaVu Sans Condensed";
constexpr const char* kFixedPitchFamily = "DejaVu Sans Mono";

struct FamilySubstitute {
  const char* windowsName;
  const char* family;
};

constexpr FamilySubstitute kFamilySubstitutes[] = {
    {"Tahoma", kProgramFamily},        {"MS Sans Serif", kProgramFamily}, {"Microsoft Sans Serif", kProgramFamily},
    {"Arial", kProgramFamily},         {"Segoe UI", kProgramFamily},      {"Verdana", kProgramFamily},
    {"Courier New", kFixedPitchFamily}, {"Courier", kFixedPitchFamily},
};

// The class library's default font size, in points.
constexpr int kDefaultPointSize = 8;

int PixelSize(int points) { return std::max(1, static_cast<int>(std::lround(std::abs(points) * 96.0 / 72.0))); }

}  // namespace

QString ScreenFamily(const std::string& name) {
  const QString asked = Qs(name);
  for (const FamilySubstitute& s : kFamilySubstitutes)
    if (asked.compare(QLatin1String(s.windowsName), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.family);
  return asked;
}

QFont ProgramFont() {
  QFont f{QString::fromLatin1(kProgramFamily)};
  f.setPixelSize(PixelSize(kDefaultPointSize));
  return f;
}

QFont ToQFont(const vcl::TFont& font) {
  QFont f(ScreenFamily(font.Name()));
  f.setPixelSize(PixelSize(font.Size()));
  f.setBold(font.Style().Contains(vcl::fsBold));
  f.setItalic(font.Style().Contains(vcl::fsItalic));
  f.setUnderline(font.Style().Contains(vcl::fsUnderline));
  f.setStrikeOut(font.Style().Contains(vcl::fsStrikeOut));
  return f;
}

QString WithoutAccelerator(const std::string& caption) {
  const QString in = Qs(caption);
  QString out;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] != '&') {
      out += in[i];
    } else if (i + 1 < in.size() && in[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

vcl::Word VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  if ((key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return keypad ? static_cast<vcl::Word>(vcl::VK_NUMPAD0 + (key - Qt::Key_0)) : static_cast<vcl::Word>(key);
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<vcl::Word>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<vcl::Word>(vcl::VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vcl::VK_RETURN;
    case Qt::Key_Escape: return vcl::VK_ESCAPE;
    case Qt::Key_Backspace: return vcl::VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vcl::VK_TAB;
    case Qt::Key_Space: return vcl::VK_SPACE;
    case Qt::Key_Delete: return vcl::VK_DELETE;
    case Qt::Key_Insert: return vcl::VK_INSERT;
    case Qt::Key_Home: return vcl::VK_HOME;
    case Qt::Key_End: return vcl::VK_END;
    case Qt::Key_PageUp: return vcl::VK_PRIOR;
    case Qt::Key_PageDown: return vcl::VK_NEXT;
    case Qt::Key_Left: return vcl::VK_LEFT;
    case Qt::Key_Right: return vcl::VK_RIGHT;
    case Qt::Key_Up: return vcl::VK_UP;
    case Qt::Key_Down: return vcl::VK_DOWN;
    case Qt::Key_Shift: return vcl::VK_SHIFT;
    case Qt::Key_Control: return vcl::VK_CONTROL;
    case Qt::Key_Alt: return vcl::VK_MENU;
    case Qt::Key_Period: return keypad ? vcl::VK_DECIMAL : vcl::VK_OEM_PERIOD;
    case Qt::Key_Comma: return keypad ? vcl::VK_DECIMAL : vcl::VK_OEM_COMMA;
    case Qt::Key_Minus: return keypad ? vcl::VK_SUBTRACT : vcl::VK_OEM_MINUS;
    case Qt::Key_Plus: return keypad ? vcl::VK_ADD : vcl::VK_OEM_PLUS;
    case Qt::Key_Equal: return vcl::VK_OEM_PLUS;
    case Qt::Key_Asterisk: return vcl::VK_MULTIPLY;
    case Qt::Key_Slash: return keypad ? vcl::VK_DIVIDE : 0;
    default: return 0;
  }
}

vcl::TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  vcl::TShiftState s;
  if (modifiers.testFlag(Qt::ShiftModifier)) s << vcl::ssShift;
  if (modifiers.testFlag(Qt::AltModifier)) s << vcl::ssAlt;
  if (modifiers.testFlag(Qt::ControlModifier)) s << vcl::ssCtrl;
  if (buttons.testFlag(Qt::LeftButton)) s << vcl::ssLeft;
  if (buttons.testFlag(Qt::RightButton)) s << vcl::ssRight;
  if (buttons.testFlag(Qt::MiddleButton)) s << vcl::ssMiddle;
  return s;
}

vcl::TMouseButton MouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return vcl::mbRight;
    case Qt::MiddleButton: return vcl::mbMiddle;
    default: return vcl::mbLeft;
  }
}

Qt::CursorShape CursorShape(vcl::TCursor cursor) {
  switch (cursor) {
    case vcl::crNone: return Qt::BlankCursor;
    case vcl::crCross: return Qt::CrossCursor;
    case vcl::crIBeam: return Qt::IBeamCursor;
    case vcl::crSizeNESW: return Qt::SizeBDiagCursor;
    case vcl::crSizeNS:
    case vcl::crVSplit: return Qt::SizeVerCursor;
    case vcl::crSizeNWSE: return Qt::SizeFDiagCursor;
    case vcl::crSizeWE:
    case vcl::crHSplit: return Qt::SizeHorCursor;
    case vcl::crUpArrow: return Qt::UpArrowCursor;
    case vcl::crHourGlass: return Qt::WaitCursor;
    case vcl::crDrag: return Qt::DragCopyCursor;
    case vcl::crNoDrop:
    case vcl::crNo: return Qt::ForbiddenCursor;
    case vcl::crAppStart: return Qt::BusyCursor;
    case vcl::crHelp: return Qt::WhatsThisCursor;
    case vcl::crHandPoint: return Qt::PointingHandCursor;
    case vcl::crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

void ClickLikeMouse(QWidget& widget) { ClickLikeMouse(widget, QRectF(widget.rect()).center()); }

void ClickLikeMouse(QWidget& widget, QPointF onde) {
  const QPointF global = widget.mapToGlobal(onde);
  QMouseEvent aperto(QEvent::MouseButtonPress, onde, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &aperto);
  QMouseEvent soltura(QEvent::MouseButtonRelease, onde, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &soltura);
}

void WheelLikeMouse(QWidget& widget, QPointF onde, int passos) {
  const QPointF global = widget.mapToGlobal(onde);
  QWheelEvent roda(onde, global, QPoint(), QPoint(0, passos * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &roda);
}

std::string TextosVisiveis(const QWidget& janela) {
  std::string textos;
  for (const QWidget* widget : janela.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    QString texto;
    if (const auto* botao = qobject_cast<const QAbstractButton*>(widget)) texto = botao->text();
    else if (const auto* rotulo = qobject_cast<const QLabel*>(widget)) texto = rotulo->text();
    else if (const auto* linha = qobject_cast<const QLineEdit*>(widget)) texto = linha->text();
    if (!texto.isEmpty()) textos += texto.toStdString() + '\n';
  }
  return textos;
}

}  // namespace pelvarn::qtview
