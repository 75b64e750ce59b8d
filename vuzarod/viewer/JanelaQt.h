#pragma once
// The Qt view of the detailing window: a modal dialog with the menus, tool bar, OpenGL view,
// command line, block panel and status bar of the window, over the Qt-free model TfrmVuzarod.
// No exception leaves a Qt handler: a failure is shown with the library's texts.

namespace pelvarn::vuzarod {

// Registers the Qt view as the window's runner (the library's start does it). The runner needs a
// running QApplication; without one it raises, and the entry point shows its error message.
void RegistraVistaQt();

}  // namespace pelvarn::vuzarod
