#pragma once
// The answers of the commands that read what does not change while the
// program runs: the catalogue's rows, its modules, the navigator's questions
// and the acknowledgements. Each is written the first time a language asks
// for it and handed out again after, so that a page asking for them again
// and again, or many pages at once, costs the main thread a copy of the text
// instead of its rendering (30 to 110 ms for the catalogue's rows), and the
// commands queued behind them are answered in turn without waiting for it.
//
// An answer depends on the command, the calling thread's language and the
// French catalogue in force (a test may install its own), never on the
// arguments beyond the language: a new French catalogue replaces the
// answers written under the old one. The lock is held only to look up and to
// store, never while an answer is written.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "apps/desktop/shell/answer.hpp"

namespace sorvelt::shell {

class FixedAnswers {
public:
    // The answer kept for the command in the calling thread's language, or
    // what written() answers, kept for the next time when it succeeds.
    Answer answer(std::string_view command, const std::function<Answer()>& written);

private:
    struct Kept {
        std::uint64_t generation;
        std::string text;
    };
    std::mutex lock_;
    // (command, language) to the answer and the French catalogue it was
    // written under.
    std::map<std::pair<std::string, std::uint8_t>, Kept, std::less<>> kept_;
};

}  // namespace sorvelt::shell
