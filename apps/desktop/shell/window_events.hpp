#pragma once
// What the shell does with the events of its one window and with the items
// chosen in the application menu: it quits or lets the window close itself,
// passes the other items on to the front end, and asks first whenever the
// open project has unsaved changes. Called on the main thread by the window;
// nothing here waits for the user.

#include <string_view>

#include "apps/desktop/shell/command_context.hpp"

namespace sorvelt::shell {

// What the shell asks of the desktop application. Both may be asked from any
// thread and take effect on the main thread's event loop.
class DesktopControl {
public:
    virtual ~DesktopControl() = default;
    // Ends the event loop; the program then ends with status.
    virtual void exit(int status) = 0;
    // Destroys the window without another close request; the program ends.
    virtual void destroy_window() = 0;
};

class WindowEvents {
public:
    // Both are borrowed for the handler's life.
    WindowEvents(const Context& ctx, DesktopControl& desktop) : ctx_(ctx), desktop_(desktop) {}

    // A request to close the window (its close button, the Close Window
    // items): with nothing unsaved the recovery files go and the answer is
    // true, letting the window close; with unsaved changes the close is
    // refused and the user asked, the window being destroyed only once the
    // changes are given up.
    bool close_requested() const;

    // A chosen item of the application menu: "quit-asking-first" quits;
    // every other id goes to the menu channel, "project-new" only once the
    // user gives up unsaved changes; ids the channel does not forward are
    // ignored.
    void menu_chosen(std::string_view id) const;

    // Ends the program with status 0, asking first while there are unsaved
    // changes; the recovery files go in either case.
    void quit() const;

private:
    Context ctx_;
    DesktopControl& desktop_;
};

}  // namespace sorvelt::shell
