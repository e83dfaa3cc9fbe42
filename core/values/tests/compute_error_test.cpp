/*
 * Checks the text and the JSON of ComputeError for each kind of error listed in one shared table.
 * Three tests walk that table: one compares the English text, one the JSON and the kind's name,
 * and one asks for the same errors under a French scope. The errors hold their arguments and build
 * the sentence when text() is called, which is why one stored object can answer in both languages.
 * Further tests fix how arguments are inserted and a few French sentences word for word.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/i18n/render.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt {
namespace {

using json::to_compact;

// One error with the two forms expected of it. The views point at string literals, which last as
// long as the program.
struct Case {
    ComputeError error;
    std::string_view text;
    std::string_view json;
};

// Both unknown_group and unknown_variant write the kind unknown_parameterisation; a null variant
// is what marks the group itself as unknown. A new row must have a French text that differs from
// its English one, or the French test below fails.
const Case cases[] = {
    {ComputeError::unknown_method("means-x"), "unknown method `means-x`",
     R"({"kind":"unknown_method","method_id":"means-x"})"},
    {ComputeError::unknown_modifier("drop"), "unknown modifier `drop`",
     R"({"kind":"unknown_modifier","modifier_id":"drop"})"},
    {ComputeError::modifier_not_admitted("m", "assurance"),
     "method `m` does not admit modifier `assurance`",
     R"({"kind":"modifier_not_admitted","method_id":"m","modifier_id":"assurance"})"},
    {ComputeError::missing_parameter("alpha"), "missing required parameter `alpha`",
     R"({"kind":"missing_parameter","param_id":"alpha"})"},
    {ComputeError::invalid_parameter("alpha", "must lie above 0 and below 1"),
     "parameter `alpha` is invalid: must lie above 0 and below 1",
     R"({"kind":"invalid_parameter","param_id":"alpha","reason":"must lie above 0 and below 1"})"},
    {ComputeError::unsupported_target("m", "duration", "no calendar axis"),
     "target `duration` is unavailable: no calendar axis",
     R"({"kind":"unsupported_target","method_id":"m","target":"duration","reason":"no calendar axis"})"},
    {ComputeError::unknown_group("effect"), "unknown parameterisation group `effect`",
     R"({"kind":"unknown_parameterisation","group":"effect","variant":null})"},
    {ComputeError::unknown_variant("effect", "ratio"),
     "unknown variant `ratio` of parameterisation `effect`",
     R"({"kind":"unknown_parameterisation","group":"effect","variant":"ratio"})"},
    // The one meant is said in the text; the JSON keeps the kind's own fields.
    {ComputeError{ComputeError::MissingParameter{"sd", "sdd"}},
     "missing required parameter `sd`; the value entered as `sdd` names no parameter of this "
     "design: did you mean `sd`?",
     R"({"kind":"missing_parameter","param_id":"sd"})"},
    {ComputeError::unknown_method("means-two-sample-pooles", "means-two-sample-pooled"),
     "unknown method `means-two-sample-pooles`; did you mean `means-two-sample-pooled`?",
     R"({"kind":"unknown_method","method_id":"means-two-sample-pooles"})"},
    {ComputeError::unknown_modifier("dropouts", "dropout"), "unknown modifier `dropouts`; did you mean `dropout`?",
     R"({"kind":"unknown_modifier","modifier_id":"dropouts"})"},
    {ComputeError::unknown_variant("effect", "standardized", "standardised"),
     "unknown variant `standardized` of parameterisation `effect`; did you mean `standardised`?",
     R"({"kind":"unknown_parameterisation","group":"effect","variant":"standardized"})"},
    // A sentence ends with one full stop, the detail's own or the text's.
    {ComputeError::no_solution("sample_size", "power never reaches 0.9"),
     "no solution for `sample_size`: power never reaches 0.9.",
     R"({"kind":"no_solution","target":"sample_size","detail":"power never reaches 0.9"})"},
    {ComputeError::no_solution("sample_size", "The power never rises. Enter a larger effect."),
     "no solution for `sample_size`: The power never rises. Enter a larger effect.",
     R"({"kind":"no_solution","target":"sample_size","detail":"The power never rises. Enter a larger effect."})"},
    // A reason is quoted as it stands, unless it holds sentences of its own:
    // then it ends as they do.
    {ComputeError::invalid_parameter("width", "it is still 0.3 there. Enter a larger “Width”"),
     "parameter `width` is invalid: it is still 0.3 there. Enter a larger “Width”.",
     R"({"kind":"invalid_parameter","param_id":"width","reason":"it is still 0.3 there. Enter a larger “Width”"})"},
    {ComputeError::unsupported_target("m", "power", "no size is entered. Enter one."),
     "target `power` is unavailable: no size is entered. Enter one.",
     R"({"kind":"unsupported_target","method_id":"m","target":"power","reason":"no size is entered. Enter one."})"},
    {ComputeError::cancelled(), "the calculation was cancelled", R"({"kind":"cancelled"})"},
};

TEST(ComputeError, EnglishTextOfEveryKind) {
    for (const Case& c : cases)
        EXPECT_EQ(c.error.text(), c.text);
}

TEST(ComputeError, CompactJsonOfEveryKind) {
    for (const Case& c : cases) {
        EXPECT_EQ(to_compact(c.error), c.json);
        // The JSON opens with {"kind":" which is 9 characters long, so the name starts at index 9.
        // For unknown_method the 14 characters from there are compared with kind_name(), which
        // ties the name used in code to the one written out.
        EXPECT_EQ(c.error.kind_name(),
                  std::string_view(c.json).substr(9, c.error.kind_name().size()));
    }
}

TEST(ComputeError, ArgumentsAreTakenAsTheyStand) {
    // Braces and numbers inside a field are text: never placeholders, never
    // regrouped in French.
    const auto e = ComputeError::invalid_parameter("{reason}", "1234.5 {x}");
    // The first argument looks like the placeholder for the second. If the fields were filled in
    // one after the other over the growing text, {reason} would be replaced by the reason; here it
    // comes out unchanged.
    EXPECT_EQ(e.text(), "parameter `{reason}` is invalid: 1234.5 {x}");
    // The id is a"b\c, and the quote and the backslash are each escaped in the JSON.
    EXPECT_EQ(to_compact(ComputeError::unknown_method("a\"b\\c")),
              R"({"kind":"unknown_method","method_id":"a\"b\\c"})");
}

TEST(ComputeError, FrenchTextOfEveryKindComesFromTheCatalogue) {
    // Stays in force to the end of the test, so the exact sentences after the loop are French as
    // well.
    auto french = i18n::scope(i18n::Lang::Fr);
    for (const Case& c : cases)
        EXPECT_NE(c.error.text(), c.text);
    // rfind with position 0 can match at the start alone, so this is a prefix test: no missing key
    // may begin with core.error. while gaps elsewhere in the catalogue are let through. It runs
    // after the loop has asked for the text of each case.
    for (const std::string& key : i18n::missing_keys())
        EXPECT_NE(key.rfind("core.error.", 0), 0u) << key;
    EXPECT_EQ(ComputeError::unknown_variant("effect", "ratio").text(),
              "variante `ratio` inconnue pour le paramétrage `effect`");
    // The reason arrives already in French: the error translates the sentence around it, not the
    // argument. U+202F is the narrow no-break space that French sets before a colon, a semicolon
    // or a question mark.
    EXPECT_EQ(ComputeError::invalid_parameter("alpha", "au moins 0").text(),
              "le paramètre `alpha` n’est pas valide\u202F: au moins 0");
    EXPECT_EQ(ComputeError::cancelled().text(), "le calcul a été annulé");
    // The closing full stop is added in French too, as the detail has none. The decimal comma in
    // 0,9 comes from the argument.
    EXPECT_EQ(ComputeError::no_solution("sample_size", "la puissance n’atteint jamais 0,9").text(),
              "aucune solution pour `sample_size`\u202F: la puissance n’atteint jamais 0,9.");
    EXPECT_EQ(ComputeError::unknown_variant("effect", "standardized", "standardised").text(),
              "variante `standardized` inconnue pour le paramétrage `effect`\u202F; vouliez-vous "
              "dire `standardised`\u202F?");
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ((ComputeError{ComputeError::MissingParameter{"sd", "sdd"}}).text(),
              "paramètre obligatoire `sd` manquant\u202F; la valeur saisie sous `sdd` ne "
              "correspond à aucun paramètre de ce plan\u202F: vouliez-vous dire `sd`\u202F?");
}

}  // namespace
}  // namespace sorvelt
