// The menu channel against a fake menu: the order of the depth-first find,
// the menu state applied to the managed items, the inspector's label in the
// interface language, and what reaches the front end's channel.

#include <gtest/gtest.h>

#include <memory>

#include "apps/desktop/shell/menu_channel.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/i18n/catalogue.hpp"

namespace sorvelt::shell::testing {
namespace {

// Runs the menu code against an in-memory tree: the helpers below build the items, the fake menu
// owns them, and each item records the last state, check mark and label it accepted. Two tests
// send commands through a CommandHandler whose services hold that menu, then read the results back
// from the items and the shell state. The last test leaves the menu out and drives a channel store
// directly. The answer callbacks write to local strings that are read as soon as the handler
// returns, so the tests count on these commands answering before then.
class FakeItem final : public MenuItem {
public:
    FakeItem(std::string id, Kind kind, std::vector<std::unique_ptr<FakeItem>> children = {})
        : id_(std::move(id)), kind_(kind), children_(std::move(children)) {}

    std::string_view id() const override { return id_; }
    Kind kind() const override { return kind_; }
    // Hands out pointers that the item still owns, in the order of its children; they stay valid
    // as long as the tree does. The list itself is built anew on each call.
    std::vector<MenuItem*> items() override {
        std::vector<MenuItem*> out;
        for (auto& child : children_)
            out.push_back(child.get());
        return out;
    }
    // The comma expression stores the value and then yields true. With `refuse_` set nothing is
    // stored and false comes back, so a test can tell a refused change from one that was applied.
    bool set_enabled(bool on) override { return refuse_ ? false : (enabled = on, true); }
    bool set_checked(bool on) override { return refuse_ ? false : (checked = on, true); }
    bool set_label(const std::string& text) override {
        return refuse_ ? false : (label = text, true);
    }

    bool enabled = true;
    bool checked = false;
    std::string label;
    bool refuse_ = false;

private:
    std::string id_;
    Kind kind_;
    std::vector<std::unique_ptr<FakeItem>> children_;
};

using Kind = MenuItem::Kind;

std::unique_ptr<FakeItem> item(std::string id, Kind kind = Kind::plain) {
    return std::make_unique<FakeItem>(std::move(id), kind);
}

// Takes the items by value and moves each one into the vector, because a unique_ptr can't be
// copied out of an initializer list. The fold over the comma runs left to right, so the children
// keep the order of the arguments, which the find test depends on.
template <class... Items>
std::unique_ptr<FakeItem> submenu(std::string id, Items... items) {
    std::vector<std::unique_ptr<FakeItem>> children;
    (children.push_back(std::move(items)), ...);
    return std::make_unique<FakeItem>(std::move(id), Kind::submenu, std::move(children));
}

class FakeMenu final : public ApplicationMenu {
public:
    FakeMenu() {
        top.push_back(submenu("file", item("project-new"), item("project-save"), item("quit"),
                              item("about", Kind::predefined)));
        top.push_back(submenu(
            "view", item("go-home"), item("go-catalogue"), item("inspector"),
            submenu("appearance", item("appearance-system", Kind::check),
                    item("appearance-light", Kind::check), item("appearance-dark", Kind::check)),
            item("calculate"), item("report")));
        // A second item with a managed id after the first one: never reached.
        top.push_back(submenu("later", item("go-home")));
    }
    std::vector<MenuItem*> items() override {
        std::vector<MenuItem*> out;
        for (auto& entry : top)
            out.push_back(entry.get());
        return out;
    }
    void rebuild() override { ++rebuilt; }

    // The id must be in the tree, as the result of the find is dereferenced unchecked. The cast
    // holds because this menu is built from FakeItem alone. The list passed in is a temporary, but
    // the item it points to belongs to `top`, so the reference outlives the call.
    FakeItem& at(std::string_view id) {
        return static_cast<FakeItem&>(*menu_channel::find(items(), id));
    }

    std::vector<std::unique_ptr<FakeItem>> top;
    int rebuilt = 0;
};

TEST(MenuChannel, FindWalksEachLevelInOrderWithASubmenusItemsRightAfterIt) {
    FakeMenu menu;
    const auto items = menu.items();
    EXPECT_EQ(menu_channel::find(items, "view"), menu.top[1].get());
    // The first "go-home" of the walk is the one in "view", not in "later".
    EXPECT_EQ(menu_channel::find(items, "go-home"), menu.top[1]->items()[0]);
    // This item lies two levels down, inside "appearance" within "view", so finding it takes more
    // than one step of descent.
    EXPECT_EQ(menu_channel::find(items, "appearance-dark")->id(), "appearance-dark");
    EXPECT_EQ(menu_channel::find(items, "nowhere"), nullptr);
}

TEST(MenuChannel, TheStateSwitchesTheManagedItemsOnlyAndNeverFails) {
    struct Case {
        std::string state;
        std::vector<std::string> enabled;  // of the managed items the fake menu has
        std::string checked;               // the appearance item checked, if any
        std::string inspector_label;
    };
    // The first case turns off items that start enabled. The second lists an id that is not
    // managed, which must be passed over without an error. The third names an appearance that none
    // of the items stands for, so no appearance item may end up checked.
    const std::vector<Case> cases = {
        {R"({"enabled":[],"appearance":"system","inspector_shown":false})",
         {},
         "appearance-system",
         "Show Inspector"},
        {R"({"enabled":["go-home","appearance-dark","report","not-managed"],"appearance":"dark","inspector_shown":true})",
         {"go-home", "appearance-dark", "report"},
         "appearance-dark",
         "Hide Inspector"},
        {R"({"enabled":["inspector"],"appearance":"sepia","inspector_shown":false})",
         {"inspector"},
         "",
         "Show Inspector"},
    };
    const std::vector<std::string> managed = {
        "go-home",          "go-catalogue",    "inspector", "appearance-system",
        "appearance-light", "appearance-dark", "calculate", "report"};
    for (const Case& c : cases) {
        // A new menu and state for each case, so that nothing set by one case can satisfy the
        // next.
        FakeMenu menu;
        menu.at("appearance-light").refuse_ = true;  // a change the menu refuses is passed over
        ShellState state;
        const Services services{test_catalogue, nullptr, &menu, nullptr, nullptr};
        const CommandHandler handler(state, services);
        std::string answer;
        handler.handle(
            Call{"menu_state", *json::parse(R"({"state":)" + c.state + "}"), {}, [&](Answer a) {
                     answer = described(a);
                 }});
        EXPECT_EQ(answer, answered("null")) << c.state;
        for (const std::string& id : managed) {
            // This item refused its change above and is still enabled, although no case lists it,
            // so the check below would fail for it.
            if (id == "appearance-light") continue;
            const bool on = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(menu.at(id).enabled, on) << id << " in " << c.state;
            if (id.starts_with("appearance-")) {
                // An empty `checked` equals no id, so in the third case each appearance item
                // looked at here must be unchecked.
                EXPECT_EQ(menu.at(id).checked, id == c.checked) << id;
            }
        }
        EXPECT_EQ(menu.at("inspector").label, c.inspector_label);
        // Items that are not managed keep their state.
        EXPECT_TRUE(menu.at("project-new").enabled);
        EXPECT_TRUE(menu.at("about").enabled);
        EXPECT_EQ(state.menu.state().appearance, json::from_text<MenuState>(c.state)->appearance);
    }
}

TEST(MenuChannel, TheInspectorLabelFollowsTheInterfaceLanguage) {
    // Has to live until the end of the test: the French label expected below comes from this text,
    // which is in force only while the object exists.
    const i18n::ScopedCatalogue french(
        "# EN: Hide Inspector\nshell--menu--inspector--hide = Masquer l’inspecteur\n");
    FakeMenu menu;
    ShellState state;
    const Services services{test_catalogue, nullptr, &menu, nullptr, nullptr};
    const CommandHandler handler(state, services);
    const auto run = [&](std::string command, std::string args) {
        std::string answer;
        handler.handle(Call{
            std::move(command), *json::parse(args), {}, [&](Answer a) { answer = described(a); }});
        return answer;
    };
    // The tag is written with an underscore and a region, and is still taken as French. The
    // language is set before the menu state is sent, so the label is written in French.
    EXPECT_EQ(run("set_language", R"({"language":"fr_FR"})"), answered("null"));
    EXPECT_EQ(menu.rebuilt, 1);
    run("menu_state", R"({"state":{"enabled":[],"appearance":"light","inspector_shown":true}})");
    EXPECT_EQ(menu.at("inspector").label, "Masquer l’inspecteur");
    // A refused tag changes neither the language nor the menu.
    EXPECT_EQ(run("set_language", R"({"language":"-fr"})"),
              failed("`-fr` is not a language of this build"));
    EXPECT_EQ(menu.rebuilt, 1);
    EXPECT_EQ(state.language.get(), i18n::Lang::Fr);
}

TEST(MenuChannel, ChosenItemsReachTheRegisteredChannelAsJsonStrings) {
    menu_channel::Store store;
    // Before the front end registers its channel, chosen items are dropped.
    EXPECT_TRUE(menu_channel::handle(store, "go-home", false, {}));
    auto first = std::make_shared<FakeChannel>();
    store.register_channel(first);
    int asked = 0;
    const auto ask = [&] { ++asked; };
    EXPECT_TRUE(menu_channel::handle(store, "project-save", false, ask));
    EXPECT_FALSE(menu_channel::handle(store, "quit-asking-first", false, ask));
    EXPECT_FALSE(menu_channel::handle(store, "unknown-item", false, ask));
    // A new project while unsaved is the prompt's to send, once the user discards.
    EXPECT_TRUE(menu_channel::handle(store, "project-new", true, ask));
    // Only the unsaved "project-new" has asked so far; "project-save" and the two ids that were
    // not handled left the count alone.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(menu_channel::handle(store, "project-new", false, ask));
    EXPECT_EQ(first->messages(),
              (std::vector<std::string>{R"("project-save")", R"("project-new")"}));

    // A second channel replaces the first.
    auto second = std::make_shared<FakeChannel>(FakeChannel::Mode::throw_on_send);
    store.register_channel(second);
    store.send("validate");
    EXPECT_EQ(first->messages().size(), 2u);
    // This channel throws when sent to, yet it has noted the message and `send` returned normally,
    // so a failing front end doesn't break the caller.
    EXPECT_EQ(second->messages(), (std::vector<std::string>{R"("validate")"}));
    EXPECT_EQ(store.state(), MenuState::initial());
}

}  // namespace
}  // namespace sorvelt::shell::testing
