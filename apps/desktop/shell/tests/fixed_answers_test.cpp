// The commands whose answers are kept (the catalogue's rows and modules, the
// navigator's questions, the acknowledgements) answer what they would
// render afresh, in the language each call renders in, however the calls of
// the two languages follow each other, and anew once the French texts in
// force change.

#include <gtest/gtest.h>

#include <functional>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/shell/acknowledgements.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/json/parse.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::shell::testing {
namespace {

struct Kept {
    const char* command;
    std::function<Answer()> fresh;  // in the calling thread's language
};

std::vector<Kept> kept_commands() {
    return {
        {"catalogue", [] { return json_answer(shell::catalogue().catalogue()); }},
        {"modules", [] { return json_answer(shell::catalogue().modules()); }},
        {"navigator_questions", [] { return json_answer(navigator::questions()); }},
        {"acknowledgements", [] { return json_answer(*json::parse(acknowledgements_document())); }},
    };
}

std::string fresh_in(const Kept& kept, i18n::Lang lang) {
    const auto guard = i18n::scope(lang);
    return described(kept.fresh());
}

// Asked in the interface language, so that the navigator's questions, which
// take no language argument, follow too.
std::string asked_in(ShellHarness& shell, const Kept& kept, i18n::Lang lang) {
    shell.state().language.set(lang);
    return shell.answer(kept.command, "{}");
}

TEST(FixedAnswers, EachLanguageGetsItsOwnAnswerWhicheverWasAskedFirst) {
    ShellHarness shell(shell::catalogue());
    for (const Kept& kept : kept_commands()) {
        const std::string english = fresh_in(kept, i18n::Lang::En);
        const std::string french = fresh_in(kept, i18n::Lang::Fr);
        ASSERT_TRUE(english.starts_with("answer ")) << kept.command;
        for (const i18n::Lang lang :
             {i18n::Lang::Fr, i18n::Lang::En, i18n::Lang::Fr, i18n::Lang::En})
            EXPECT_EQ(asked_in(shell, kept, lang), lang == i18n::Lang::Fr ? french : english)
                << kept.command;
    }
    // A language argument chooses as it would without the kept answers.
    const Kept catalogue = kept_commands()[0];
    shell.state().language.set(i18n::Lang::En);
    EXPECT_EQ(shell.answer("catalogue", R"({"language":"fr-CA"})"),
              fresh_in(catalogue, i18n::Lang::Fr));
    EXPECT_NE(fresh_in(catalogue, i18n::Lang::Fr), fresh_in(catalogue, i18n::Lang::En));
}

TEST(FixedAnswers, OtherFrenchTextsInForceAreAnsweredAnewAndTheCompiledOnesAfter) {
    ShellHarness shell(shell::catalogue());
    const Kept modules = kept_commands()[1];
    const std::string compiled = fresh_in(modules, i18n::Lang::Fr);
    EXPECT_EQ(asked_in(shell, modules, i18n::Lang::Fr), compiled);
    {
        const i18n::ScopedCatalogue other(
            "# EN: Means & continuous\nmodule--M1--title = Autre titre\n");
        const std::string answer = asked_in(shell, modules, i18n::Lang::Fr);
        EXPECT_NE(answer.find(R"("title":"Autre titre")"), std::string::npos) << answer;
        EXPECT_EQ(answer, fresh_in(modules, i18n::Lang::Fr));
    }
    EXPECT_EQ(asked_in(shell, modules, i18n::Lang::Fr), compiled);
}

}  // namespace
}  // namespace sorvelt::shell::testing
