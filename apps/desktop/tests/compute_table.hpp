#pragma once
// A table of cases asked through `ulvarn compute` in English and in French:
// the opening every such table shares, the loop over its cases and the two
// languages, the trace that names the case and the language, the command
// run, its exit status checked and its answer read as JSON.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"

namespace sorvelt::shell::compute_command {

// What one case answered in one language: the command's outcome, the
// language asked ("en" or "fr"), and the standard output read as JSON (the
// result, or the refusal).
struct Asked : Outcome {
    std::string_view lang;
    nlohmann::json json;

    // The text of the language asked.
    const std::string& in_its_language(const std::string& english,
                                       const std::string& french) const {
        return lang == "en" ? english : french;
    }
};

// Each case, which holds a `name` and a `request`, asked in English and then
// in French, under a trace naming the case and the language. The exit status
// must be `status` (0 answered, 1 refused), or what `status` gives for the
// case; the other stream is shown when it is not. `check` then reads the case
// and what it answered.
template <class Cases, class Status, class Check>
void each_in_both_languages(const Cases& cases, const Status& status, Check&& check) {
    for (const auto& c : cases) {
        int expected = 0;
        if constexpr (std::is_invocable_v<const Status&, decltype(c)>) {
            expected = status(c);
        } else {
            expected = status;
        }
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            Asked answer{compute(c.request, lang), lang, {}};
            ASSERT_EQ(answer.status, expected) << (expected == 0 ? answer.err : answer.out);
            answer.json = nlohmann::json::parse(answer.out);
            check(c, std::as_const(answer));
        }
    }
}

}  // namespace sorvelt::shell::compute_command
