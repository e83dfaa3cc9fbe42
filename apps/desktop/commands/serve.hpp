#pragma once
// `ulvarn serve`: the loopback preview server, the embedded front end and
// every command over HTTP on 127.0.0.1, until the process is interrupted
// (SIGINT or SIGTERM). The page's address, with this run's token, is the one
// line written to standard output.
//
// With a test folder (--sandbox), every file a command touches stays inside
// it and the dialogs are a scripted double (/__test/dialogs); without one,
// file dialogs close without a choice, since a browser cannot show them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

struct ServeOptions {
    // 0: a free port the system picks.
    std::uint16_t port = 0;
    std::optional<std::filesystem::path> sandbox;
    // The interface language the server starts in, when --lang names one:
    // its own texts, the commands' answers and the page's language, for
    // which the page stands in for the browser's languages. English, and
    // the browser's languages for the page, otherwise.
    std::optional<i18n::Lang> language;
};

// Serves until interrupted: 0 after an interruption, 101 when the server
// cannot start (the failure on err).
int serve(const ServeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace sorvelt::shell
