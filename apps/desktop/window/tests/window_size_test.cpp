// The window as it opens: its title, its inner size of 1280 × 860 with the
// menu bar above the page, the page drawn on the screen (not left blank by a
// renderer the X server cannot show), and a minimum of 980 × 640 that the
// window keeps when the X server is asked to make it smaller.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, OpensAt1280By860AndNeverShrinksBelow980By640) {
    GtkWindow* window = program->window();
    EXPECT_EQ(xdotool({"getwindowname", xid(window)}), "Sorvelt Ulvarn\n");
    EXPECT_EQ(geometry(window), "1280x860");
    // The page takes the whole width and what the menu bar leaves.
    GtkWidget* view = GTK_WIDGET(program->web_view());
    const int menu_bar = 860 - gtk_widget_get_allocated_height(view);
    EXPECT_GT(menu_bar, 10);
    EXPECT_LT(menu_bar, 60);
    EXPECT_EQ(page("return [innerWidth, innerHeight]"),
              "[1280," + std::to_string(860 - menu_bar) + "]");
    // What the page paints reaches the screen, at first and after each
    // change of size.
    EXPECT_TRUE(page_shows_square_at(1200, 740));
    screenshot("window-1280x860");

    xdotool({"windowsize", xid(window), "800", "500"});
    EXPECT_TRUE(spin_until([&] { return geometry(window) == "980x640"; }))
        << geometry(window);
    EXPECT_TRUE(page_shows_square_at(900, 520));
    screenshot("window-at-its-minimum");

    // Within the screen it grows again as asked.
    xdotool({"windowsize", xid(window), "1200", "880"});
    EXPECT_TRUE(spin_until([&] { return geometry(window) == "1200x880"; }))
        << geometry(window);
    EXPECT_EQ(page("return innerWidth"), "1200");
}

}  // namespace
}  // namespace sorvelt::window::testing
