#pragma once
// Conversions between the component model's values and Qt's, for the view and the services.

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"

class QKeyEvent;

namespace pelvarn::qtview {

inline QString Qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string Ss(const QString& text) { return text.toStdString(); }

QColor ToQColor(vcl::TColor color);
// The font as the Windows program showed it: the size in points at 96 pixels per inch, given to
// Qt in pixels so that layouts keep their sizes whatever the screen's resolution.
QFont ToQFont(const vcl::TFont& font);
// A caption with its accelerator marks taken out ("&Verificar" gives "Verificar", "&&" gives
// "&"), for widgets that would show them.
QString WithoutAccelerator(const std::string& caption);
// The virtual-key code of a key event (0 for keys without one).
vcl::Word VirtualKey(const QKeyEvent& event);
vcl::TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
vcl::TMouseButton MouseButton(Qt::MouseButton button);
Qt::CursorShape CursorShape(vcl::TCursor cursor);

}  // namespace pelvarn::qtview
