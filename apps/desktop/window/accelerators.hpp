#pragma once
// The menu's accelerators in GTK's notation. The menu writes them as
// modifiers and a key joined by "+" ("CmdOrCtrl+Shift+S", "Alt+CmdOrCtrl+I",
// "CmdOrCtrl+,", "CmdOrCtrl+Enter"); GTK reads "<Primary><Shift>s".

#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::window {

// "CmdOrCtrl" (also "Ctrl", "Control") is the Primary modifier, "Shift" and
// "Alt" are themselves; the key is a letter or digit, "," or "Enter", or a
// key name GTK knows ("F11"). None for an empty text, an unknown modifier or
// a missing key.
std::optional<std::string> gtk_accelerator(std::string_view accelerator);

}  // namespace sorvelt::window
