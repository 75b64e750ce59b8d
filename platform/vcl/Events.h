#pragma once
// Event types of the component model. An event is a public member of its control
// (`Edit1->OnChange = ...`); an empty function is a detached handler and fires nothing. A form
// binds its handler methods to events by name through its form resource (FormResource.h).

#include <functional>
#include <string>

#include "platform/vcl/Types.h"

namespace pelvarn::vcl {

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character; the handler may change it, or set it to 0 to swallow it.
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
// Key is the virtual-key code; setting it to 0 stops the key from going further.
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Action starts as caHide; caNone refuses the close.
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

}  // namespace pelvarn::vcl
