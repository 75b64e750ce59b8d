#pragma once
// What a person does, for tests without a screen: typing, pressing keys, clicking, choosing
// menu items. Each helper goes through the same model functions the Qt view calls, so the
// events fire as they would for a person. A control that a person could not reach (hidden or
// disabled, itself or a parent) refuses: the helper does nothing and gives false.

#include <string_view>

#include "platform/vcl/Types.h"

namespace pelvarn::vcl {

class TControl;
class TWinControl;
class TMenuItem;

// Whether a person could reach the control now: it shows (with every parent) and it and every
// parent are enabled.
bool CanReach(const TControl& control);

// Gives the control the focus as a click on it would.
bool UserFocus(TWinControl& control);

// Focuses the control, then for each character of the UTF-8 text: key down, key press, the
// character into the text when no handler swallowed it (an edit, memo or editable combo box),
// key up.
bool TypeKeys(TWinControl& control, std::string_view text);

// One key on the focused control: VK_RETURN, VK_ESCAPE and VK_BACK also type their character
// (13, 27, 8) between key down and key up; other keys only go down and up. The control is
// focused first.
bool PressKey(TWinControl& control, Word key, TShiftState shift = {});

// A click with the left button: a check box flips, a radio button becomes checked, a combo box,
// list box, grid or page control only takes the focus (use their User... functions to choose),
// any other control gets mouse down, click and mouse up. Controls that take the focus get it
// first.
bool UserClick(TControl& control);
bool UserDblClick(TControl& control);

// Chooses a menu item: fires its OnClick when it and its parent items are visible and enabled.
bool UserClick(TMenuItem& item);

}  // namespace pelvarn::vcl
