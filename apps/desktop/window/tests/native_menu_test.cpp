// The native menu bar as a user works it: accelerators pressed through the
// X server reach the page as item ids on its menu channel; a disabled item's
// accelerator sends nothing until the menu state enables it; check marks
// set from the menu state are not reported back as choices; after a change
// of language the menu reads in French and its accelerators still work; the
// Edit items and their keys act on the page's field; the About window shows what the
// program is; and the quit item ends the program.

#include <functional>
#include <initializer_list>

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

// One step of editing the page's project name: what the user does (a menu
// item's label, or keys) and the field after it, as [text, selection start,
// selection end].
struct EditStep {
    const char* act;
    const char* field;
};

class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The page registers its own channel once, in an effect after its
        // first drawing, which a busy machine runs late: the test's channel
        // must come after it, or the page's replaces it and every item goes
        // to the page alone.
        ASSERT_TRUE(spin_until([&] { return program->state().menu.has_channel(); }))
            << "the page never registered its menu channel";
        // The page collects the menu channel's messages; the test opens the
        // channel from the shell's world.
        page(R"(
            window.__menu = [];
            const earlier = window.__ulvarn_deliver;
            window.__ulvarn_deliver = (id, text) =>
                id === 1002 ? window.__menu.push(JSON.parse(text)) : earlier?.(id, text);
        )");
        ASSERT_EQ(in_shell_world(R"(
            return await shell.postMessage(
                {command: 'menu_events', args: JSON.stringify({channel: {channel: 1002}})});
        )"),
                  R"("null")");
    }

    std::string chosen() { return page("return window.__menu"); }

    void edit_the_project_name(std::initializer_list<EditStep> steps,
                               const std::function<void(const char*)>& act);

    // Presses keys on the window and waits for the page to hold chosen.
    void press_for(const std::string& keys, const std::string& expected) {
        press(program->window(), keys);
        EXPECT_TRUE(spin_until([&] { return chosen() == expected; }))
            << keys << ": " << chosen();
    }

    // Opens the menu under the label with the pointer, for a screenshot.
    void open_menu(std::string_view label) {
        GtkMenuItem* item = menu_item(program->window(), label);
        ASSERT_NE(item, nullptr) << label;
        // A menu bar rebuilt by a change of language is laid out at the next
        // frame; until then its items have no place on the screen, and a
        // click sent sooner can land where no menu is yet.
        GtkWidget* widget = GTK_WIDGET(item);
        ASSERT_TRUE(spin_until([&] { return gtk_widget_get_allocated_width(widget) > 1; }))
            << "the " << label << " item was never laid out";
        int x = 0, y = 0;
        ASSERT_TRUE(gtk_widget_translate_coordinates(widget, GTK_WIDGET(program->window()), 10, 5,
                                                     &x, &y));
        // Not --sync: it waits for the pointer to move, forever when it is
        // already there. The X server takes the move before the click.
        xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
        // Keys sent before the menu is up would go to the page; under load
        // that takes longer than any fixed pause.
        GtkWidget* submenu = gtk_menu_item_get_submenu(item);
        ASSERT_NE(submenu, nullptr) << label;
        ASSERT_TRUE(spin_until([&] { return gtk_widget_get_mapped(submenu) != FALSE; }))
            << "the " << label << " menu did not open";
        spin_for(300ms);
    }

    void post(const std::string& command, const std::string& args) {
        EXPECT_EQ(in_shell_world("return await shell.postMessage({command: '" + command +
                                 "', args: " + json_text(args) + "})"),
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
    // Calculate is disabled until the front end enables it. Keys are handled
    // in the order pressed, so once the next item has arrived the disabled
    // one has been refused for good.
    press(program->window(), "ctrl+Return");
    press_for("ctrl+2", R"(["go-catalogue","go-catalogue"])");
    post("menu_state",
         R"({"state":{"enabled":["calculate","appearance-dark","inspector","search"],"appearance":"dark","inspector_shown":true}})");
    press_for("ctrl+Return", R"(["go-catalogue","go-catalogue","calculate"])");
    press_for("ctrl+alt+i", R"(["go-catalogue","go-catalogue","calculate","inspector"])");
    // Catalogue is disabled now.
    press(program->window(), "ctrl+2");
    press_for("ctrl+k", R"(["go-catalogue","go-catalogue","calculate","inspector","search"])");

    // The state's check mark and label are on the widgets, and setting the
    // mark was not taken for a choice.
    GtkWindow* window = program->window();
    GtkMenuItem* dark = menu_item(window, "Dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(dark)));
    EXPECT_TRUE(gtk_widget_get_sensitive(GTK_WIDGET(dark)));
    GtkMenuItem* light = menu_item(window, "Light");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(gtk_widget_get_sensitive(GTK_WIDGET(light)));
    EXPECT_NE(menu_item(window, "Hide Inspector"), nullptr);
    EXPECT_EQ(menu_item(window, "Show Inspector"), nullptr);
    EXPECT_EQ(chosen(), R"(["go-catalogue","go-catalogue","calculate","inspector","search"])");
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
        EXPECT_NE(menu_item(window, label), nullptr) << label;
    // What Linux has no use for is left out.
    for (const char* label : {"Services", "Masquer Sorvelt Ulvarn", "Masquer les autres", "Aide"})
        EXPECT_EQ(menu_item(window, label), nullptr) << label;
    GtkMenuItem* light = menu_item(window, "Clair");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(light)));

    press_for("ctrl+2", R"(["go-catalogue"])");
    // Start is still disabled: of the next two presses only Catalogue's
    // arrives.
    press(window, "ctrl+1");
    press_for("ctrl+2", R"(["go-catalogue","go-catalogue"])");
    open_menu("Présentation");
    screenshot("menu-view-in-french");
    xdotool({"key", "Escape"});
}

// The project name focused and "Trial A" typed into it, then each step
// done by act and awaited; the editing items and keys are the window's own,
// so the page hears of none of them on its menu channel.
void MenuTest::edit_the_project_name(std::initializer_list<EditStep> steps,
                                     const std::function<void(const char*)>& act) {
    ASSERT_EQ(page("const name = document.querySelector('[data-testid=project-name]');"
                   "name.focus(); return document.activeElement === name"),
              "true");
    type(program->window(), "Trial A");
    const auto field = [&] {
        return page("const name = document.querySelector('[data-testid=project-name]');"
                    "return [name.value, name.selectionStart, name.selectionEnd]");
    };
    // The keys reach the page one by one; the field holds the text once the
    // last has arrived.
    ASSERT_TRUE(spin_until([&] { return field() == R"(["Trial A",7,7])"; })) << field();
    for (const EditStep& step : steps) {
        act(step.act);
        EXPECT_TRUE(spin_until([&] { return field() == step.field; })) << step.act << ": " << field();
    }
    EXPECT_EQ(chosen(), "[]") << "the editing items and keys are the window's own";
}

// The Edit menu's items act on the page's focused field, as the user chooses
// them one after the other.
TEST_F(MenuTest, TheEditItemsActOnThePagesFocusedField) {
    edit_the_project_name({{"Select All", R"(["Trial A",0,7])"},
                           {"Cut", R"(["",0,0])"},
                           {"Paste", R"(["Trial A",7,7])"},
                           {"Paste", R"(["Trial ATrial A",14,14])"},
                           {"Undo", R"(["Trial A",7,7])"},
                           {"Redo", R"(["Trial ATrial A",14,14])"},
                           {"Select All", R"(["Trial ATrial A",0,14])"},
                           {"Copy", R"(["Trial ATrial A",0,14])"},
                           {"Paste", R"(["Trial ATrial A",14,14])"}},
                          [&](const char* label) {
                              GtkMenuItem* item = menu_item(program->window(), label);
                              ASSERT_NE(item, nullptr) << label;
                              gtk_menu_item_activate(item);
                          });
}

// The keys the Edit menu shows beside its items do what the items do, on the
// page's focused field, as the user presses them one after the other.
TEST_F(MenuTest, TheEditKeysActOnThePagesFocusedField) {
    edit_the_project_name({{"ctrl+a", R"(["Trial A",0,7])"},
                           {"ctrl+x", R"(["",0,0])"},
                           {"ctrl+v", R"(["Trial A",7,7])"},
                           {"ctrl+v", R"(["Trial ATrial A",14,14])"},
                           {"ctrl+z", R"(["Trial A",7,7])"},
                           {"ctrl+shift+z", R"(["Trial ATrial A",14,14])"},
                           {"ctrl+z", R"(["Trial A",7,7])"},
                           {"ctrl+z", R"(["",0,0])"},
                           {"ctrl+shift+z", R"(["Trial A",7,7])"}},
                          [&](const char* keys) { press(program->window(), keys); });
}

// The About window chosen from the application menu with the pointer and the
// keyboard, as the user opens it: the name, the version and the notice that
// the program is no medical device, and nothing else (this build names no
// author and no copyright); in French once the language changes.
TEST_F(MenuTest, TheAboutWindowShowsTheNameVersionAndNoticeOnly) {
    struct Case {
        const char* language;
        const char* about;
        const char* notice;
    };
    for (const Case& c : {
             Case{"en", "About Sorvelt Ulvarn",
                  "Ulvarn is not a medical device: it informs the design of studies, not the "
                  "care of an identified patient."},
             Case{"fr", "À propos de Sorvelt Ulvarn",
                  "Ulvarn n’est pas un dispositif médical\u202F: il éclaire la conception "
                  "d’études, et non la prise en charge d’un patient identifié."},
         }) {
        SCOPED_TRACE(c.language);
        post("set_language", std::string(R"({"language":")") + c.language + R"("})");
        ASSERT_NE(menu_item(program->window(), c.about), nullptr);
        open_menu("Sorvelt Ulvarn");
        xdotool({"key", "Down", "Return"});
        ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no About window";
        GtkWindow* about = dialog();
        ASSERT_TRUE(GTK_IS_ABOUT_DIALOG(about));
        GObject* panel = G_OBJECT(about);
        EXPECT_EQ(text_property(panel, "program-name"), "Sorvelt Ulvarn");
        EXPECT_EQ(text_property(panel, "version"), "2.0.1");
        EXPECT_EQ(text_property(panel, "comments"), c.notice);
        for (const char* absent : {"copyright", "website", "license", "logo-icon-name"})
            EXPECT_EQ(text_property(panel, absent), "(none)") << absent;
        char** authors = nullptr;
        g_object_get(panel, "authors", &authors, nullptr);
        EXPECT_TRUE(authors == nullptr || authors[0] == nullptr);
        g_strfreev(authors);
        EXPECT_EQ(gtk_window_get_transient_for(about), program->window());
        screenshot(std::string("about-") + c.language);
        press(about, "Escape");
        EXPECT_TRUE(spin_until([] { return dialog() == nullptr; }));
    }
    EXPECT_EQ(chosen(), "[]") << "the About item is the window's own";
}

TEST_F(MenuTest, TheQuitItemEndsTheProgramAndItsRecoveryFiles) {
    plant_recovery_files();
    press(program->window(), "ctrl+q");
    EXPECT_TRUE(spin_until([&] { return program->ended().has_value(); }));
    EXPECT_EQ(program->ended(), 0);
    EXPECT_EQ(recovery_files(), "none");
}

}  // namespace
}  // namespace sorvelt::window::testing
