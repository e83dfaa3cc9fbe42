// The native menu bar as a user works it: accelerators pressed through the
// X server reach the page as item ids on its menu channel; a disabled item's
// accelerator sends nothing until the menu state enables it; check marks
// set from the menu state are not reported back as choices; after a change
// of language the menu reads in French and its accelerators still work; and
// the quit item ends the program.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

// The menu items under widget, depth first, by their labels.
void collect_items(GtkWidget* widget, std::vector<GtkMenuItem*>& out) {
    if (GTK_IS_MENU_ITEM(widget)) {
        out.push_back(GTK_MENU_ITEM(widget));
        if (GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)))
            collect_items(menu, out);
        return;
    }
    if (!GTK_IS_CONTAINER(widget)) return;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at != nullptr; at = at->next)
        collect_items(GTK_WIDGET(at->data), out);
    g_list_free(children);
}

GtkMenuItem* item_labelled(GtkWindow* window, std::string_view label) {
    std::vector<GtkMenuItem*> items;
    collect_items(GTK_WIDGET(window), items);
    for (GtkMenuItem* item : items) {
        const char* text = gtk_menu_item_get_label(item);
        if (text != nullptr && text == label) return item;
    }
    return nullptr;
}

class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(page(R"(
            window.__menu = [];
            const earlier = window.__ulvarn_deliver;
            window.__ulvarn_deliver = (id, text) =>
                id === 1002 ? window.__menu.push(JSON.parse(text)) : earlier?.(id, text);
            return await window.webkit.messageHandlers.ulvarn.postMessage(
                {command: 'menu_events', args: JSON.stringify({channel: {channel: 1002}})});
        )"),
                  R"("null")");
    }

    std::string chosen() { return page("return window.__menu"); }

    // Presses keys on the window and waits for the page to hold chosen.
    void press_for(const std::string& keys, const std::string& expected) {
        press(program->window(), keys);
        EXPECT_TRUE(spin_until([&] { return chosen() == expected; }, 5s))
            << keys << ": " << chosen();
    }

    // Opens the menu under the label with the pointer, for a screenshot.
    void open_menu(std::string_view label) {
        GtkMenuItem* item = item_labelled(program->window(), label);
        ASSERT_NE(item, nullptr) << label;
        int x = 0, y = 0;
        gtk_widget_translate_coordinates(GTK_WIDGET(item), GTK_WIDGET(program->window()), 10, 5,
                                         &x, &y);
        xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
        spin_for(300ms);
    }

    void post(const std::string& command, const std::string& args) {
        EXPECT_EQ(page("return await window.webkit.messageHandlers.ulvarn.postMessage({command: '" +
                       command + "', args: " + json_text(args) + "})"),
                  R"("null")")
            << command;
    }

    static std::string json_text(const std::string& text) {
        std::string out = "'";
        for (const char c : text) {
            if (c == '\'' || c == '\\') out += '\\';
            out += c;
        }
        return out + "'";
    }
};

TEST_F(MenuTest, AcceleratorsReachThePageOnlyForEnabledItems) {
    press_for("ctrl+2", R"(["go-catalogue"])");
    // Calculate is disabled until the front end enables it.
    press(program->window(), "ctrl+Return");
    spin_for(300ms);
    EXPECT_EQ(chosen(), R"(["go-catalogue"])");
    post("menu_state",
         R"({"state":{"enabled":["calculate","appearance-dark","inspector","search"],"appearance":"dark","inspector_shown":true}})");
    press_for("ctrl+Return", R"(["go-catalogue","calculate"])");
    press_for("ctrl+alt+i", R"(["go-catalogue","calculate","inspector"])");
    press_for("ctrl+2", R"(["go-catalogue","calculate","inspector"])");

    // The state's check mark and label are on the widgets, and setting the
    // mark was not taken for a choice.
    GtkWindow* window = program->window();
    GtkMenuItem* dark = item_labelled(window, "Dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(dark)));
    EXPECT_TRUE(gtk_widget_get_sensitive(GTK_WIDGET(dark)));
    GtkMenuItem* light = item_labelled(window, "Light");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(gtk_widget_get_sensitive(GTK_WIDGET(light)));
    EXPECT_NE(item_labelled(window, "Hide Inspector"), nullptr);
    EXPECT_EQ(item_labelled(window, "Show Inspector"), nullptr);
    EXPECT_EQ(chosen(), R"(["go-catalogue","calculate","inspector"])");
    open_menu("View");
    screenshot("menu-view");
    xdotool({"key", "Escape"});
}

TEST_F(MenuTest, AfterAChangeOfLanguageTheMenuReadsInFrenchAndStillWorks) {
    post("menu_state",
         R"({"state":{"enabled":["go-catalogue","inspector"],"appearance":"light","inspector_shown":true}})");
    post("set_language", R"({"language":"fr"})");
    GtkWindow* window = program->window();
    for (const char* label : {"Fichier", "Édition", "Présentation", "Calcul", "Fenêtre",
                              "Nouveau projet", "Enregistrer sous…", "Masquer l’inspecteur",
                              "Comme le système", "Réduire", "Maximiser", "Quitter Sorvelt Ulvarn",
                              "À propos de Sorvelt Ulvarn", "Tout sélectionner"})
        EXPECT_NE(item_labelled(window, label), nullptr) << label;
    // What Linux has no use for is left out.
    for (const char* label : {"Services", "Masquer Sorvelt Ulvarn", "Masquer les autres", "Aide"})
        EXPECT_EQ(item_labelled(window, label), nullptr) << label;
    GtkMenuItem* light = item_labelled(window, "Clair");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(light)));

    press_for("ctrl+2", R"(["go-catalogue"])");
    press(window, "ctrl+1");
    spin_for(300ms);
    EXPECT_EQ(chosen(), R"(["go-catalogue"])") << "Start is still disabled";
    open_menu("Présentation");
    screenshot("menu-view-in-french");
    xdotool({"key", "Escape"});
}

TEST_F(MenuTest, TheQuitItemEndsTheProgramAndItsRecoveryFiles) {
    plant_recovery_files();
    press(program->window(), "ctrl+q");
    EXPECT_TRUE(spin_until([&] { return program->ended().has_value(); }, 5s));
    EXPECT_EQ(program->ended(), 0);
    EXPECT_EQ(recovery_files(), "none");
}

}  // namespace
}  // namespace sorvelt::window::testing
