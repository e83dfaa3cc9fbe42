#pragma once
// What the command handler borrows from the program that runs it: the
// catalogue, the pool for blocking work, and the platform's menu, dialogs
// and file rules. The program owns each for longer than the handler.

#include <functional>

#include "apps/desktop/shell/blocking_pool.hpp"
#include "apps/desktop/shell/dialogs.hpp"
#include "apps/desktop/shell/file_policy.hpp"
#include "apps/desktop/shell/menu.hpp"
#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

struct Services {
    // The catalogue facade, built on first use; any thread may ask, several
    // at once. The program's is the process's one-time cell.
    std::function<const Ulvarn&()> catalogue;
    BlockingPool* pool = nullptr;
    // The application menu; null where no window runs.
    ApplicationMenu* menu = nullptr;
    Dialogs* dialogs = nullptr;
    const FilePolicy* files = nullptr;
};

}  // namespace sorvelt::shell
