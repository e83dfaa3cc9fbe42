// The window started in a language (`ulvarn --lang fr`): the shell's
// interface language is French from the first command, and the page, served
// as read in French, takes French for the browser's languages, so that its
// views and the application menu read in French without a setting.

#include <gtest/gtest.h>

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

class StartingLanguageTest : public WindowTest {
protected:
    std::optional<i18n::Lang> starting_language() const override { return i18n::Lang::Fr; }
};

TEST_F(StartingLanguageTest, TheWindowStartedInFrenchReadsInFrench) {
    EXPECT_EQ(page("return document.documentElement.lang"), R"("fr")");
    EXPECT_EQ(page(R"(return document.querySelector('meta[name="ulvarn-language"]')?.content)"), R"("fr")");
    // The sidebar's first section, and the shell's own language.
    EXPECT_TRUE(spin_until([&] { return page("return document.body.innerText.includes('Démarrer')") == "true"; }))
        << page("return document.body.innerText.slice(0, 400)");
    EXPECT_EQ(program->state().language.get(), i18n::Lang::Fr);
    screenshot("started-in-french");
}

}  // namespace
}  // namespace sorvelt::window::testing
