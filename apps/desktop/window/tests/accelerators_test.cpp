// The menu's accelerators as GTK reads them.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "apps/desktop/window/accelerators.hpp"

namespace sorvelt::window {
namespace {

// Runs a table of menu notations through gtk_accelerator and checks the outcome twice: the text it
// returns, then the key and modifiers GTK parses from that text. The second check catches a string
// that matches the table yet means another shortcut to GTK.
TEST(Accelerators, EveryMenuNotationBecomesAShortcutGtkReads) {
    // GTK maps its Primary modifier through the display's keymap.
    if (!gtk_init_check(nullptr, nullptr))
        GTEST_SKIP() << "no X display: run under apps/desktop/window/tests/under_xvfb";
    // Modifiers keep the order they were given in and letters turn lower case, so
    // "Alt+CmdOrCtrl+I" gives "<Alt><Primary>i", which parses to Control and Mod1 with i. In rows
    // expecting nullopt, key and modifiers are never compared.
    const struct {
        const char* given;
        std::optional<std::string> gtk;
        guint key;
        GdkModifierType modifiers;
    } cases[] = {
        {"CmdOrCtrl+Q", "<Primary>q", GDK_KEY_q, GDK_CONTROL_MASK},
        {"CmdOrCtrl+,", "<Primary>comma", GDK_KEY_comma, GDK_CONTROL_MASK},
        {"CmdOrCtrl+Shift+S", "<Primary><Shift>s", GDK_KEY_s,
         GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK)},
        {"Alt+CmdOrCtrl+I", "<Alt><Primary>i", GDK_KEY_i,
         GdkModifierType(GDK_CONTROL_MASK | GDK_MOD1_MASK)},
        {"Shift+CmdOrCtrl+E", "<Shift><Primary>e", GDK_KEY_e,
         GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK)},
        {"CmdOrCtrl+Enter", "<Primary>Return", GDK_KEY_Return, GDK_CONTROL_MASK},
        {"CmdOrCtrl+1", "<Primary>1", GDK_KEY_1, GDK_CONTROL_MASK},
        {"F11", "F11", GDK_KEY_F11, GdkModifierType(0)},
        {"", std::nullopt, 0, GdkModifierType(0)},
        {"CmdOrCtrl+", std::nullopt, 0, GdkModifierType(0)},
        {"Hyper+Q", std::nullopt, 0, GdkModifierType(0)},
        {"CmdOrCtrl+?", std::nullopt, 0, GdkModifierType(0)},
    };
    for (const auto& c : cases) {
        const auto gtk = gtk_accelerator(c.given);
        EXPECT_EQ(gtk, c.gtk) << c.given;
        // A refused notation has no text to parse, and dereferencing the empty optional would be
        // undefined; the comparison above has already judged it.
        if (!gtk) continue;
        guint key = 0;
        GdkModifierType modifiers{};
        // GTK reports a failed parse by setting both outputs to zero, so unreadable text fails the
        // key comparison.
        gtk_accelerator_parse(gtk->c_str(), &key, &modifiers);
        EXPECT_EQ(key, c.key) << c.given;
        EXPECT_EQ(modifiers, c.modifiers) << c.given;
    }
}

}  // namespace
}  // namespace sorvelt::window
