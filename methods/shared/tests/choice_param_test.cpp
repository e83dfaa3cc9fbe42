/*
 * Pins the parameter specs that params::choice and params::tails_spec build, mostly by comparing
 * their compact JSON with a complete expected string, so that a change in a field's name, order or
 * default fails the test. The expected text joins the part a case varies to the two shared tails,
 * with the default written between them. Unusual input is checked mainly on the spec's own fields.
 */
#include <gtest/gtest.h>

#include "methods/shared/choice_param.hpp"

namespace sorvelt {
namespace {

using json::to_compact;

// Everything after the options: what every choice built here writes.
constexpr std::string_view fixed_tail =
    R"("scale":"fixed","dimension":"dimensionless","unit_choices":[],"default_unit":null,)";
// Starts after the default, which differs between choices and so cannot be part of a shared tail;
// the last brace closes the whole object.
constexpr std::string_view plain_tail =
    R"("typical":null,"source":{"source":"kernel"},"group":null,"variant":null,)"
    R"("initial_role":"entered","required":true,"advanced":false})";

TEST(RankChoice, WritesARequiredEnteredChoiceWithoutUnitsOrExpertLabel) {
    const ParamSpec spec = params::choice(
        "continuity", "Continuity correction", "Yates's correction of the z statistic.",
        {ChoiceOption::make("none", "None", "Uncorrected."),
         ChoiceOption::make("yates", "Yates", "Half a unit off each count.")},
        "none");
    // The options must appear in the order they were passed, each with its id, label and help.
    EXPECT_EQ(
        to_compact(spec),
        std::string(R"({"id":"continuity","label":"Continuity correction",)"
                    R"("help":"Yates's correction of the z statistic.","type":"choice",)"
                    R"("options":[{"id":"none","label":"None","help":"Uncorrected."},)"
                    R"({"id":"yates","label":"Yates","help":"Half a unit off each count."}],)") +
            std::string(fixed_tail) + R"("default":{"kind":"choice","value":"none"},)" +
            std::string(plain_tail));
}

TEST(RankChoice, BuildsWhateverItIsGiven) {
    // A default that names no option, and no options at all, are built as given.
    const ParamSpec stray = params::choice("route", "Route", "",
                                         {ChoiceOption::make("exact", "Exact", "")}, "simulation");
    EXPECT_EQ(stray.default_value, ParamValue::choice("simulation"));
    // ASSERT ends the test on a null pointer, before the next line dereferences it.
    ASSERT_NE(stray.param_type.if_choice(), nullptr);
    EXPECT_EQ(stray.param_type.if_choice()->options.size(), 1u);

    const ParamSpec empty = params::choice("shape", "Shape", "", {}, "normal");
    ASSERT_NE(empty.param_type.if_choice(), nullptr);
    EXPECT_TRUE(empty.param_type.if_choice()->options.empty());
    // An empty list must still be written as [], not left out or null.
    EXPECT_NE(to_compact(empty).find(R"("type":"choice","options":[],)"), std::string::npos);
}

TEST(TailsSpec, TwoSidedFirstAndByDefaultWhateverTheHelp) {
    // The help is pasted into the expected JSON unescaped, so a text added here must hold no
    // quotes, backslashes or control characters. The empty one checks that the member stays, as an
    // empty string.
    for (std::string_view help : {"", "Two-sided is the usual choice for an accuracy study."}) {
        const ParamSpec tails = params::tails_spec(help);
        EXPECT_EQ(
            to_compact(tails),
            std::string(R"({"id":"tails","label":"Sidedness of the test","help":")") +
                std::string(help) +
                R"(","type":"choice","options":[)"
                R"({"id":"two_sided","label":"Two-sided","help":"Alpha split over both tails."},)"
                R"({"id":"one_sided","label":"One-sided",)"
                R"("help":"Alpha in the tail of the anticipated direction."}],)" +
                std::string(fixed_tail) + R"("default":{"kind":"choice","value":"two_sided"},)" +
                std::string(plain_tail));
    }
}

}  // namespace
}  // namespace sorvelt
