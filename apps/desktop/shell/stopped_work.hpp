#pragma once
// The boundary of every command's work: a programming error (or any other
// exception) that stops the work becomes the command's failure text instead
// of ending the program.
//
//   command `{command}` stopped: {message}
//
// is the bridge's own text, like its argument refusals, the same in every
// language; the message is the one the work stopped with.

#include <string>
#include <string_view>
#include <utility>

#include "apps/desktop/shell/answer.hpp"

namespace sorvelt::shell {

std::string stopped_text(std::string_view command, std::string_view message);

// work's answer, or the stopped text of what it threw.
template <class Work>
Answer guarded(std::string_view command, Work&& work) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        return failure(stopped_text(command, error.what()));
    } catch (...) {
        return failure(stopped_text(command, "an unknown failure"));
    }
}

}  // namespace sorvelt::shell
