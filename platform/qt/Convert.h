#pragma once
// Conversions between the component model's values and Qt's, for the view and the services.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <string>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"

class QKeyEvent;
class QWidget;

namespace pelvarn::qtview {

inline QString Qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string Ss(const QString& text) { return text.toStdString(); }

QColor ToQColor(vcl::TColor color);
// The font as the Windows program showed it: the size in points at 96 pixels per inch, given to
// Qt in pixels so that layouts keep their sizes whatever the screen's resolution, in the family
// that ScreenFamily gives for the font's name.
QFont ToQFont(const vcl::TFont& font);
// The family that shows a font of the forms. The Windows interface fonts the resources were drawn
// for (Tahoma, MS Sans Serif, Arial, Segoe UI) are not on a Linux desktop, and a fallback as wide
// as DejaVu Sans cuts captions that fitted there: they are shown in the program's font, DejaVu Sans
// Condensed, whose letters are as wide as theirs; Courier New in DejaVu Sans Mono. Any other name
// is passed on as it is.
QString ScreenFamily(const std::string& name);
// The program's font for its windows' controls, at the class library's default size (8 points).
QFont ProgramFont();
// A caption with its accelerator marks taken out ("&Verificar" gives "Verificar", "&&" gives
// "&"), for widgets that would show them.
QString WithoutAccelerator(const std::string& caption);
// The virtual-key code of a key event (0 for keys without one).
vcl::Word VirtualKey(const QKeyEvent& event);
vcl::TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
vcl::TMouseButton MouseButton(Qt::MouseButton button);
Qt::CursorShape CursorShape(vcl::TCursor cursor);

// A click of the left mouse button in the middle of the widget, as the window system delivers it
// (the self-test modes and the on-screen scripts use the windows as a person does).
void ClickLikeMouse(QWidget& widget);
// The same click at the point `onde` of the widget.
void ClickLikeMouse(QWidget& widget, QPointF onde);
// The texts the window's shown buttons, labels and inputs show, one per line (what a person reads
// on it; the self-test modes and the on-screen scripts write them beside their grabs).
std::string TextosVisiveis(const QWidget& janela);
// A turn of the mouse wheel by `passos` notches (positive away from the user) with the cursor at
// the point `onde` of the widget.
void WheelLikeMouse(QWidget& widget, QPointF onde, int passos);

}  // namespace pelvarn::qtview
