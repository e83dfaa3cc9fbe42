// The application menu as it is built: every menu and item in order with its
// id, label and accelerator, in English and in French; the managed items
// under the menu states the front end may send; the depth-first find over
// the built menu; and a rebuild after a change of language keeping what the
// last state switched.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "apps/desktop/shell/application_menu.hpp"
#include "apps/desktop/shell/command_handler.hpp"
#include "apps/desktop/shell/menu_channel.hpp"
#include "apps/desktop/shell/menu_entries.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::shell::testing {
namespace {

using Kind = MenuItem::Kind;

// The name and version that the menus in these tests are built with. The outlines expect the name
// as the first menu's title and inside its quit label; the About panel expects both.
const MenuIdentity identity{"Sorvelt Ulvarn", "2.0.1", std::nullopt, std::nullopt};

// The short names that the expected outlines show in angle brackets, so a separator reads <--->.
// The switch has no default, which lets a compiler that warns about unhandled enumerators point at
// a newly added action.
const char* action_name(StandardAction action) {
    switch (action) {
        case StandardAction::separator:
            return "---";
        case StandardAction::about:
            return "about";
        case StandardAction::services:
            return "services";
        case StandardAction::hide:
            return "hide";
        case StandardAction::hide_others:
            return "hide-others";
        case StandardAction::close_window:
            return "close-window";
        case StandardAction::undo:
            return "undo";
        case StandardAction::redo:
            return "redo";
        case StandardAction::cut:
            return "cut";
        case StandardAction::copy:
            return "copy";
        case StandardAction::paste:
            return "paste";
        case StandardAction::select_all:
            return "select-all";
        case StandardAction::full_screen:
            return "full-screen";
        case StandardAction::minimize:
            return "minimize";
        case StandardAction::zoom:
            return "zoom";
    }
    // Reached only by a value that none of the cases names; it would show up in an outline as <?>.
    return "?";
}

// One line per entry, indented by depth: a menu's title; an item's id,
// label, accelerator and "off" when disabled, "[x]" or "[ ]" for a check
// item; a standard item's action and the label it carries, if any.
void outline(std::ostringstream& out, const std::vector<MenuEntry>& entries, int depth) {
    for (const MenuEntry& e : entries) {
        // Two spaces per level: the View menu is at depth 0, Appearance at depth 1 with two
        // spaces, and its check items at depth 2 with four.
        out << std::string(2 * depth, ' ');
        switch (e.kind) {
            case Kind::submenu:
                // A menu's id is written only when it has one. The expected outlines hold no # at
                // all, so giving a menu an id makes them differ.
                out << e.label << (e.id.empty() ? "" : " #" + e.id);
                break;
            case Kind::predefined:
                // The label is empty in the English menu and filled in the French one, so the same
                // entry reads <undo> in one outline and <undo> "Annuler" in the other.
                out << "<" << action_name(e.action) << ">"
                    << (e.label.empty() ? "" : " \"" + e.label + "\"");
                break;
            case Kind::check:
                out << (e.checked ? "[x] " : "[ ] ");
                // A check item writes its mark first and then goes on exactly like a plain one,
                // for instance [x] appearance-dark "Sombre".
                [[fallthrough]];
            case Kind::plain:
                out << e.id << " \"" << e.label << "\""
                    << (e.accelerator.empty() ? "" : " " + e.accelerator)
                    << (e.enabled ? "" : " off");
                break;
        }
        out << '\n';
        // Done for every kind of entry: one without entries of its own adds nothing, which is also
        // what ends the recursion. The line break comes before it, so the entries stand below
        // their menu's title.
        outline(out, e.entries, depth + 1);
    }
}

// Starts the walk at depth 0. Each entry ends with a line break, the last included, so an expected
// text must end with one too.
std::string outline(const std::vector<MenuEntry>& bar) {
    std::ostringstream out;
    outline(out, bar, 0);
    return out.str();
}

// Reads a state from the JSON form that the menu_state command also takes. ASSERT macros need a
// function returning void, so a text that cannot be read is recorded by EXPECT and a default state
// is returned, rather than dereferencing an empty result.
MenuState state_of(std::string_view json_text) {
    auto state = json::from_text<MenuState>(json_text);
    EXPECT_TRUE(state.has_value()) << json_text;
    return state ? *state : MenuState{};
}

// In the initial state nine of the thirteen managed items are enabled; inspector, calculate,
// add-scenario and report are off, and the appearance follows the system.
TEST(ApplicationMenu, TheDefaultMenuInEnglish) {
    const auto bar = build_application_menu(identity, i18n::Lang::En, MenuState::initial());
    // The menu is compared as one text, so a moved item, a lost separator or a changed accelerator
    // each fail here. The literal starts right after its opening parenthesis, since a line break
    // there would count as part of it.
    EXPECT_EQ(outline(bar), R"(Sorvelt Ulvarn
  <about>
  <--->
  settings "Settings…" CmdOrCtrl+,
  <--->
  <services>
  <--->
  <hide>
  <hide-others>
  <--->
  quit-asking-first "Quit Sorvelt Ulvarn" CmdOrCtrl+Q
File
  project-new "New Project" CmdOrCtrl+N
  project-open "Open…" CmdOrCtrl+O
  <--->
  project-save "Save" CmdOrCtrl+S
  project-save-as "Save As…" CmdOrCtrl+Shift+S
  <--->
  <close-window>
Edit
  <undo>
  <redo>
  <--->
  <cut>
  <copy>
  <paste>
  <select-all>
View
  go-home "Start" CmdOrCtrl+1
  go-catalogue "Catalogue" CmdOrCtrl+2
  go-scenarios "Scenarios" CmdOrCtrl+3
  go-validation "Validation" CmdOrCtrl+4
  <--->
  search "Search…" CmdOrCtrl+K
  <--->
  inspector "Show Inspector" Alt+CmdOrCtrl+I off
  Appearance
    [x] appearance-system "Same as system"
    <--->
    [ ] appearance-light "Light"
    [ ] appearance-dark "Dark"
  <--->
  <full-screen>
Calculation
  calculate "Calculate" CmdOrCtrl+Enter off
  add-scenario "Add Scenario" CmdOrCtrl+D off
  <--->
  report "Generate Report…" Shift+CmdOrCtrl+E off
  <--->
  validate "Run Every Published Example" Shift+CmdOrCtrl+R
Window
  <minimize>
  <zoom>
  <--->
  <close-window>
Help
)");
    // The About window names the program and says what it is not.
    const MenuEntry& about = bar[0].entries[0];
    // ASSERT rather than EXPECT, because the next check dereferences the panel.
    ASSERT_TRUE(about.about.has_value());
    EXPECT_EQ(*about.about,
              (AboutPanel{"Sorvelt Ulvarn", "2.0.1", {}, std::nullopt,
                          "Ulvarn is not a medical device: it informs the design of studies, not "
                          "the care of an identified patient."}));
    // In English the standard items show the window's own labels.
    EXPECT_EQ(standard_label(StandardAction::about, identity.name), "About Sorvelt Ulvarn");
    // The outline cannot check these labels, as the English entries carry none; standard_label is
    // asked directly. The About label ends with the name passed in.
    EXPECT_EQ(standard_label(StandardAction::zoom, identity.name), "Maximize");
}

// The state lists three managed items, so the other ten must be off, while the six items outside
// the state's reach stay on. With inspector_shown true the inspector's label offers to hide it.
// The accelerators are those of the English menu.
TEST(ApplicationMenu, InFrenchEveryLabelIsTheCataloguesAndTheStandardItemsCarryTheirs) {
    const MenuState state = state_of(
        R"({"enabled":["go-home","inspector","appearance-dark"],"appearance":"dark","inspector_shown":true})");
    const auto bar = build_application_menu(identity, i18n::Lang::Fr, state);
    EXPECT_EQ(outline(bar), R"(Sorvelt Ulvarn
  <about> "À propos de Sorvelt Ulvarn"
  <--->
  settings "Réglages…" CmdOrCtrl+,
  <--->
  <services> "Services"
  <--->
  <hide> "Masquer Sorvelt Ulvarn"
  <hide-others> "Masquer les autres"
  <--->
  quit-asking-first "Quitter Sorvelt Ulvarn" CmdOrCtrl+Q
Fichier
  project-new "Nouveau projet" CmdOrCtrl+N
  project-open "Ouvrir…" CmdOrCtrl+O
  <--->
  project-save "Enregistrer" CmdOrCtrl+S
  project-save-as "Enregistrer sous…" CmdOrCtrl+Shift+S
  <--->
  <close-window> "Fermer la fenêtre"
Édition
  <undo> "Annuler"
  <redo> "Rétablir"
  <--->
  <cut> "Couper"
  <copy> "Copier"
  <paste> "Coller"
  <select-all> "Tout sélectionner"
Présentation
  go-home "Démarrer" CmdOrCtrl+1
  go-catalogue "Catalogue" CmdOrCtrl+2 off
  go-scenarios "Scénarios" CmdOrCtrl+3 off
  go-validation "Validation" CmdOrCtrl+4 off
  <--->
  search "Rechercher…" CmdOrCtrl+K off
  <--->
  inspector "Masquer l’inspecteur" Alt+CmdOrCtrl+I
  Apparence
    [ ] appearance-system "Comme le système" off
    <--->
    [ ] appearance-light "Clair" off
    [x] appearance-dark "Sombre"
  <--->
  <full-screen> "Passer en mode plein écran"
Calcul
  calculate "Calculer" CmdOrCtrl+Enter off
  add-scenario "Ajouter un scénario" CmdOrCtrl+D off
  <--->
  report "Générer le rapport…" Shift+CmdOrCtrl+E off
  <--->
  validate "Exécuter tous les exemples publiés" Shift+CmdOrCtrl+R off
Fenêtre
  <minimize> "Réduire"
  <zoom> "Maximiser"
  <--->
  <close-window> "Fermer la fenêtre"
Aide
)");
    // The escape is a narrow no-break space before the colon; an ordinary space in its place would
    // fail the comparison.
    EXPECT_EQ(bar[0].entries[0].about->credits,
              "Ulvarn n’est pas un dispositif médical\u202F: il éclaire la conception d’études, "
              "et non la prise en charge d’un patient identifié.");
}

// The enabled state of every item with an id, and the ids checked, in menu
// order.
struct Switches {
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
    std::vector<std::string> checked;
    // The inspector item's label, which changes with inspector_shown; it stays empty if the menu
    // has no such item.
    std::string inspector;
};

void collect(const std::vector<MenuEntry>& entries, Switches& out) {
    for (const MenuEntry& e : entries) {
        // Separators, standard items and the menus built here have no id and are left out. That
        // leaves 19 entries to sort: the thirteen managed items and the six in always.
        if (!e.id.empty()) (e.enabled ? out.enabled : out.disabled).push_back(e.id);
        // Taken whether or not the item is enabled, so one id can be in both disabled and checked.
        if (e.checked) out.checked.push_back(e.id);
        if (e.id == "inspector") out.inspector = e.label;
        // Going down right after the entry itself keeps menu order: the three appearance ids come
        // after inspector and before calculate.
        collect(e.entries, out);
    }
}

Switches switches(const std::vector<MenuEntry>& bar) {
    Switches out;
    collect(bar, out);
    return out;
}

// Enabled whatever a state lists: the first case below sends an empty list and still expects these
// six.
const std::vector<std::string> always = {"settings",     "quit-asking-first", "project-new",
                                         "project-open", "project-save",      "project-save-as"};

// Each case is checked along both ways a state can reach the menu, at building and by a later
// apply, so that the two cannot drift apart.
TEST(ApplicationMenu, TheMenuStateSwitchesOnlyTheThirteenManagedItems) {
    struct Case {
        std::string state;
        std::vector<std::string> enabled_managed;  // in menu order
        std::vector<std::string> checked;
        // The label expected on the inspector item.
        std::string inspector;
    };
    const std::vector<Case> cases = {
        // Nothing listed: all thirteen off, the six others on.
        {R"({"enabled":[],"appearance":"system","inspector_shown":false})",
         {},
         {"appearance-system"},
         "Show Inspector"},
        // Unknown ids change nothing; an id must match whole and in case.
        {R"({"enabled":["calculate","Report","report ","quit-asking-first","nowhere"],"appearance":"light","inspector_shown":true})",
         {"calculate"},
         {"appearance-light"},
         "Hide Inspector"},
        // A check mark can sit on a disabled item; an unknown appearance
        // checks none.
        {R"({"enabled":["appearance-light"],"appearance":"dark","inspector_shown":false})",
         {"appearance-light"},
         {"appearance-dark"},
         "Show Inspector"},
        {R"({"enabled":["appearance-system"],"appearance":"","inspector_shown":false})",
         {"appearance-system"},
         {},
         "Show Inspector"},
        {R"({"enabled":["go-home","go-catalogue","go-scenarios","go-validation","search","inspector","appearance-system","appearance-light","appearance-dark","calculate","add-scenario","report","validate"],"appearance":"sepia","inspector_shown":false})",
         {"go-home", "go-catalogue", "go-scenarios", "go-validation", "search", "inspector",
          "appearance-system", "appearance-light", "appearance-dark", "calculate", "add-scenario",
          "report", "validate"},
         {},
         "Show Inspector"},
    };
    for (const Case& c : cases) {
        const MenuState state = state_of(c.state);
        // The six that are always enabled come first in menu order.
        std::vector<std::string> expected_enabled = always;
        // For the second case this gives the six and then calculate: seven enabled, which leaves
        // twelve disabled.
        expected_enabled.insert(expected_enabled.end(), c.enabled_managed.begin(),
                                c.enabled_managed.end());

        // Built from the state, and applied by the menu channel to a menu
        // built from the opposite state: the two agree.
        const Switches built = switches(build_application_menu(identity, i18n::Lang::En, state));
        // The starting menu differs from the wanted one, so that an apply which changes nothing,
        // or which only switches items on, fails. In the first case all five items enabled here
        // must go off.
        MenuState opposite = MenuState::initial();
        opposite.enabled = {"go-home", "calculate", "appearance-dark", "inspector", "report"};
        opposite.appearance = "dark";
        // Inverted from the case's own value, so the inspector's label has to change in every
        // case.
        opposite.inspector_shown = !state.inspector_shown;
        // The second argument is where BuiltMenu passes its recording callback. It is left empty
        // here, as only the resulting entries are compared.
        MenuEntries menu(build_application_menu(identity, i18n::Lang::En, opposite), {});
        // The change is made through the item pointers and then read back through bar(), so the
        // two must describe the same entries.
        menu_channel::apply(menu.items(), state);
        const Switches applied = switches(menu.bar());

        for (const Switches& s : {built, applied}) {
            EXPECT_EQ(s.enabled, expected_enabled) << c.state;
            // Together with the list of enabled ids this accounts for every managed item: 13 - 0 =
            // 13 off in the first case, 13 - 13 = 0 in the last.
            EXPECT_EQ(s.disabled.size(), 13 - c.enabled_managed.size()) << c.state;
            EXPECT_EQ(s.checked, c.checked) << c.state;
            EXPECT_EQ(s.inspector, c.inspector) << c.state;
        }
    }
}

TEST(ApplicationMenu, FindTakesTheFirstMatchInMenuOrderASubmenuBeforeItsEntries) {
    MenuEntries menu(build_application_menu(identity, i18n::Lang::En, MenuState::initial()), {});
    const auto items = menu.items();
    // The result is a pointer to the item itself, or null when no id matches, so it is checked
    // before its kind is read.
    MenuItem* dark = menu_channel::find(items, "appearance-dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->kind(), Kind::check);
    // Separators count as entries. In View, the fourth menu, Appearance has index 8 after four
    // places, a separator, search, a separator and inspector; Dark has index 3 after system, a
    // separator and light.
    EXPECT_EQ(dark, items[3]->items()[8]->items()[3]) << "View › Appearance › Dark";
    // The Help menu has a label but no id, and find compares ids only.
    EXPECT_EQ(menu_channel::find(items, "help"), nullptr);

    // An id on a menu and inside it: the menu.
    MenuEntry inner;
    inner.id = "twice";
    MenuEntry outer;
    outer.kind = Kind::submenu;
    outer.id = "twice";
    outer.entries = {inner};
    MenuEntry first;
    first.kind = Kind::submenu;
    // This menu stands before the one searched for and holds no match, so finding "twice" means
    // going into it, coming out again and moving on to the next.
    first.entries = {MenuEntry{}};
    first.entries[0].id = "other";
    MenuEntries nested({first, outer}, {});
    EXPECT_EQ(menu_channel::find(nested.items(), "twice"), nested.items()[1]);
    // The id sits one level down in a menu without an id of its own, so find must look inside
    // menus that do not match.
    EXPECT_EQ(menu_channel::find(nested.items(), "other"), nested.items()[0]->items()[0]);
}

// The window's part of a menu: built from the interface language and the
// last state, rebuilt whole on request, each change shown (recorded here).
class BuiltMenu final : public ApplicationMenu {
public:
    // Building at once means entries_ is never null when items() or bar() is called. All members
    // are initialized before the body runs, so rebuild can use them.
    explicit BuiltMenu(const ShellState& state) : state_(state) { rebuild(); }

    // The pointers belong to the present entries_. A rebuild puts another set in its place, so
    // items must be fetched again after it.
    std::vector<MenuItem*> items() override { return entries_->items(); }
    void rebuild() override {
        // Language and state are read afresh on each call, so both must already hold their new
        // values when a rebuild is asked for.
        entries_ = std::make_unique<MenuEntries>(
            build_application_menu(identity, state_.language.get(), state_.menu.state()),
            [this](const MenuEntry& entry) {
                shown.push_back(entry.id);
                return true;
            });
    }
    // Refers into the present entries_, so the reference must not be kept across a rebuild.
    const std::vector<MenuEntry>& bar() const { return entries_->bar(); }

    // One id per change shown, and no rebuild clears it. An id may repeat: the list expected below
    // has 17 entries for 13 items, with inspector and the three appearance items twice.
    std::vector<std::string> shown;

private:
    // Held by reference, so the state must outlive the menu.
    const ShellState& state_;
    std::unique_ptr<MenuEntries> entries_;
};

// The state is declared first, then the menu, the services and the handler, each of which refers
// to something before it; destruction runs the other way round.
TEST(ApplicationMenu, ARebuildInAnotherLanguageKeepsWhatTheLastStateSwitched) {
    ShellState state;
    BuiltMenu menu(state);
    // The pool, the dialogs and the file rules are null, so this handler can run only commands
    // that need none of them; the test keeps to menu_state and set_language.
    const Services services{test_catalogue, nullptr, &menu, nullptr, nullptr};
    const CommandHandler handler(state, services);
    const auto run = [&](std::string command, std::string_view args) {
        std::string answer;
        // The callback writes to a local that is returned right after, so the command must answer
        // before handle returns. The arguments are dereferenced unchecked and must be valid JSON.
        handler.handle(Call{std::move(command), *json::parse(args), {},
                            [&](Answer a) { answer = described(a); }});
        return answer;
    };
    ASSERT_EQ(
        run("menu_state",
            R"({"state":{"enabled":["calculate","appearance-light"],"appearance":"light","inspector_shown":true}})"),
        answered("null"));
    // Each managed item the menu holds was shown once, in the managed order.
    EXPECT_EQ(menu.shown,
              (std::vector<std::string>{"go-home", "go-catalogue", "go-scenarios", "go-validation",
                                        "search", "inspector", "inspector", "appearance-system",
                                        "appearance-system", "appearance-light",
                                        "appearance-light", "appearance-dark", "appearance-dark",
                                        "calculate", "add-scenario", "report", "validate"}));
    // Copied out before the language changes, because the rebuild replaces the entries that bar()
    // refers to.
    const Switches english = switches(menu.bar());

    ASSERT_EQ(run("set_language", R"({"language":"fr"})"), answered("null"));
    const Switches french = switches(menu.bar());
    // Ids do not depend on the language, so the lists compare directly: the six, then
    // appearance-light and calculate.
    EXPECT_EQ(french.enabled, english.enabled);
    EXPECT_EQ(french.checked, (std::vector<std::string>{"appearance-light"}));
    // Had the rebuild started from the initial state, the label would offer to show the inspector
    // instead.
    EXPECT_EQ(french.inspector, "Masquer l’inspecteur");
    // A menu's title is not a managed item, so a French title here comes from the rebuild and not
    // from an apply.
    EXPECT_EQ(menu.bar()[1].label, "Fichier");
}

}  // namespace
}  // namespace sorvelt::shell::testing
