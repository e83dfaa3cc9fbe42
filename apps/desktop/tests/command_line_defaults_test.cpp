// What `ulvarn compute` says on standard error of a request that leaves
// inputs to the program, as a user meets it: each input taken from the
// schema's default, and each entered value that the variant read of its
// group does not use, with the variant that reads it and the way to choose
// it; the answer itself is the one the request asks for. In English and
// French.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

std::string request(const std::string& method, const std::string& target, const std::string& values,
                    const std::string& variants = "{}") {
    return R"({"method_id":")" + method + R"(","modifiers":[],"target":")" + target +
           R"(","values":{"values":{)" + values + R"(},"variants":)" + variants + "}}";
}

std::string real(const std::string& id, double value) {
    return "\"" + id + R"(":{"kind":"real","value":)" + std::to_string(value) + "}";
}

// The size of the answer's first component, as the JSON writes it.
std::string size_of(const std::string& answer) {
    const std::size_t at = answer.find(R"("value":)");
    return at == std::string::npos ? "" : answer.substr(at + 8, answer.find(',', at) - at - 8);
}

// The choices of the analysis of two proportions, each named when left to
// its default: they move the answer as much as any number does.
const std::string choices_of_two_proportions =
    "ulvarn compute: warning: `variance` (Variance under the null hypothesis) was not entered: the schema's default, "
    "`pooled`, was used\n"
    "ulvarn compute: warning: `continuity_correction` (Continuity correction) was not entered: the schema's default, "
    "`none`, was used\n"
    "ulvarn compute: warning: `interval` (Interval for the difference) was not entered: the schema's default, `wald`, "
    "was used\n";

TEST(CommandLineDefaults, WhatARequestLeavesToTheProgramIsNamed) {
    const std::string two_proportions = real("p_control", 0.4) + "," + real("p_treatment", 0.7);
    const std::string one_mean = real("sd", 10) + "," + real("mean_reference", 100) + "," + real("mean_anticipated", 105);
    const std::string warning = "ulvarn compute: warning: ";
    const struct {
        std::string input;
        std::vector<std::string> args;
        std::string size;
        std::string err;
    } cases[] = {
        // The treated group's proportion is read only in its own variant:
        // without it, the default difference is.
        {request("proportions-two-sample-z", "sample_size", two_proportions), {"compute"}, "97",
         choices_of_two_proportions +
             warning + "`difference` (Difference to detect (p_T − p_C)) was not entered: the schema's default, 0.2, was used\n" +
             warning + "`p_treatment` (Treatment-group proportion (p_T)) was entered but is not used: `effect` is read "
                       "as `difference`, its default variant; `p_treatment` is read by the variant `proportion`, chosen "
                       "with `\"variants\":{\"effect\":\"proportion\"}`\n"},
        {request("proportions-two-sample-z", "sample_size", two_proportions, R"({"effect":"proportion"})"), {"compute"},
         "42", choices_of_two_proportions},
        {request("proportions-two-sample-z", "sample_size", two_proportions), {"compute", "--lang", "fr"}, "97",
         "ulvarn compute: avertissement\u202F: `variance` (Variance sous l’hypothèse nulle) n’a pas été saisi\u202F: la "
         "valeur par défaut du schéma, `pooled`, a été retenue\n"
         "ulvarn compute: avertissement\u202F: `continuity_correction` (Correction de continuité) n’a pas été saisi\u202F: "
         "la valeur par défaut du schéma, `none`, a été retenue\n"
         "ulvarn compute: avertissement\u202F: `interval` (Intervalle pour la différence) n’a pas été saisi\u202F: la "
         "valeur par défaut du schéma, `wald`, a été retenue\n"
         "ulvarn compute: avertissement\u202F: `difference` (Différence à détecter (p_T − p_C)) n’a pas été saisi\u202F: "
         "la valeur par défaut du schéma, 0,2, a été retenue\n"
         "ulvarn compute: avertissement\u202F: `p_treatment` (Proportion dans le groupe traité (p_T)) a été saisi mais "
         "n’est pas utilisé\u202F: `effect` est lu dans sa variante par défaut, `difference`\u202F; `p_treatment` relève "
         "de la variante `proportion`, que l’on choisit par `\"variants\":{\"effect\":\"proportion\"}`\n"},
        {request("means-one-sample", "sample_size", one_mean), {"compute"}, "313957",
         warning + "`difference` (Difference to detect) was not entered: the schema's default, 0.05, was used\n" +
             warning + "`mean_reference` (Reference value) was entered but is not used: `effect` is read as "
                       "`difference`, its default variant; `mean_reference` is read by the variant `means`, chosen with "
                       "`\"variants\":{\"effect\":\"means\"}`\n" +
             warning + "`mean_anticipated` (Anticipated mean) was entered but is not used: `effect` is read as "
                       "`difference`, its default variant; `mean_anticipated` is read by the variant `means`, chosen "
                       "with `\"variants\":{\"effect\":\"means\"}`\n"},
        {request("means-one-sample", "sample_size", one_mean, R"({"effect":"means"})"), {"compute"}, "34", ""},
        // A variant chosen, and a value of the default one entered beside it.
        {request("diagnostic-two-sensitivities", "sample_size", real("difference", 0.1) + "," + real("value_2", 0.9),
                 R"({"effect":"value_2"})"),
         {"compute"}, "",
         warning + "`value_1` (Sensitivity of test 1 (group 1)) was not entered: the schema's default, 0.7, was used\n" +
             warning + "`method` (Power calculation) was not entered: the schema's default, `enumeration`, was used\n" +
             warning + "`variance` (Variance of the z statistic) was not entered: the schema's default, `pooled`, was used\n" +
             warning + "`tails` (Sidedness of the test) was not entered: the schema's default, `two_sided`, was used\n" +
             warning + "`difference` (Difference in sensitivity to detect (test 2 − test 1)) was entered but is not "
                       "used: `effect` is read as `value_2`, the variant the request chose; `difference` is read by the "
                       "variant `difference`, chosen with `\"variants\":{\"effect\":\"difference\"}`\n"},
        // The half-width of a difference of means does not depend on the
        // difference: its default is not named.
        {request("means-two-sample-pooled", "precision", real("sd", 10) + "," + real("half_width_target", 2)),
         {"compute"}, "194", ""},
        // Both sides of a comparison, and a list.
        {request("correlation-pearson-two-independent", "sample_size", ""), {"compute"}, "",
         warning + "`correlation_1` (Correlation in group 1 (ρ₁)) was not entered: the schema's default, 0.3, was used\n" +
             warning + "`tails` (Sidedness of the equality test) was not entered: the schema's default, `two_sided`, was used\n" +
             warning + "`correlation_2` (Correlation in group 2 (ρ₂)) was not entered: the schema's default, 0.5, was used\n"},
        {request("means-co-primary-endpoints", "sample_size", R"("endpoints":{"kind":"integer","value":2})"),
         {"compute"}, "",
         warning + "`standardised_effect` (Standardised effect at each endpoint) was not entered: the schema's "
                   "default, [0.3, 0.3], was used\n" +
             warning + "`endpoint_correlation` (Correlation between the endpoints) was not entered: the schema's "
                       "default, 0, was used\n" +
             warning + "`tails` (Sidedness of the equality test) was not entered: the schema's default, `two_sided`, was "
                       "used\n"},
    };
    for (const auto& c : cases) {
        const ChildOutcome o = run_ulvarn(c.args, c.input);
        EXPECT_EQ(o.status, 0) << c.input << "\n" << o.err;
        if (!c.size.empty()) {
            EXPECT_EQ(size_of(o.out), c.size) << c.input;
        }
        EXPECT_EQ(o.err, c.err) << c.input;
    }
}

// Under the precision target the target itself goes unnamed in whatever form
// it is entered (a capability index's full width, a likelihood ratio's
// limit, a vaccine efficacy's width), as the target power does, while each
// input of a criterion that does not set the size at the defaults is named:
// moved far enough, it does (an O/E ratio of 1 gives 2,208 and 1.2 gives
// 2,218). In English and French.
TEST(CommandLineDefaults, UnderThePrecisionTargetTheTargetGoesUnnamedAndEveryCriterionIsNamed) {
    const struct {
        std::string method;
        std::string size;
        std::vector<std::string> named;
        std::vector<std::string> unnamed;
    } cases[] = {
        {"capability-cp-interval", "769", {"cp"}, {"interval_width"}},
        {"capability-cpk-interval", "940", {"cpk"}, {"interval_width"}},
        {"diagnostic-likelihood-ratio", "74", {"sensitivity", "specificity"}, {"threshold"}},
        {"proportions-vaccine-efficacy-case-control", "2579", {"vaccine_efficacy"}, {"efficacy_interval_width"}},
        {"prediction-validation-binary", "2208", {"oe_ratio", "outcome_proportion", "oe_ci_width", "cstat_ci_width"},
         {"half_width_target"}},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"compute"},
                                                    std::vector<std::string>{"compute", "--lang", "fr"}}) {
            const ChildOutcome o = run_ulvarn(args, request(c.method, "precision", ""));
            EXPECT_EQ(o.status, 0) << c.method << "\n" << o.err;
            EXPECT_EQ(size_of(o.out), c.size) << c.method;
            for (const std::string& id : c.named)
                EXPECT_NE(o.err.find("`" + id + "` ("), std::string::npos) << c.method << " " << id << "\n" << o.err;
            for (const std::string& id : c.unnamed)
                EXPECT_EQ(o.err.find("`" + id + "`"), std::string::npos) << c.method << " " << id << "\n" << o.err;
        }
    }
}

// A refused option is followed by the options of its parameter, a refused
// unit by its units (or by the word that it has none); a misspelt modifier,
// group or unit key by the id meant.
TEST(CommandLineDefaults, WhatNamesNothingIsToldTheIdsItMayHaveMeant) {
    const struct {
        std::string input;
        int status;
        std::string err;
    } cases[] = {
        {request("proportions-two-sample-z", "sample_size", R"("variance":{"kind":"choice","value":"both"})"), 1,
         "ulvarn compute: parameter `variance` is invalid: `both` is not one of the options\n"
         "ulvarn compute: the options of `variance` (Variance under the null hypothesis) are `pooled`, `unpooled`, `score`\n"},
        {R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{"values":{)" +
             real("alpha", 5) + R"(},"units":{"alpha":"percnt"}}})",
         1,
         "ulvarn compute: parameter `alpha` is invalid: unknown unit `percnt`\n"
         "ulvarn compute: the units of `alpha` (Significance level (alpha)) are `proportion`, `percent`\n"},
        {R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{"values":{)" +
             real("sd", 10) + R"(},"units":{"sd":"percent"}}})",
         1,
         "ulvarn compute: parameter `sd` is invalid: unknown unit `percent`\n"
         "ulvarn compute: `sd` (Standard deviation) offers no choice of unit: its value is read as entered, with no "
         "entry in `units`\n"},
        {R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{"values":{)" +
             real("sd", 10) + "," + real("difference", 5) + "," + real("alpha", 5) +
             R"(},"units":{"alpah":"percent"}}})",
         1,
         "ulvarn compute: parameter `alpha` is invalid: value 5 is outside the legal range (above 0 and below 1); the "
         "unit `percent` was given under `alpah`, which names no parameter, and was not applied\n"},
        {R"({"method_id":"means-two-sample-pooled","modifiers":[{"id":"dropouts"}],"target":"sample_size","values":{}})",
         1, "ulvarn compute: unknown modifier `dropouts`; did you mean `dropout`?\n"},
        {request("proportions-two-sample-z", "sample_size",
                 real("p_control", 0.4) + "," + real("p_treatment", 0.7) + "," + real("difference", 0.3),
                 R"({"efect":"proportion"})"),
         0,
         "ulvarn compute: warning: the variant chosen for `efect` names no parameterisation group of this design and "
         "is not used; did you mean `effect`?\n" +
             choices_of_two_proportions +
             "ulvarn compute: warning: `p_treatment` (Treatment-group proportion (p_T)) was entered but is not used: "
         "`effect` is read as `difference`, its default variant; `p_treatment` is read by the variant `proportion`, "
         "chosen with `\"variants\":{\"effect\":\"proportion\"}`\n"},
    };
    for (const auto& c : cases) {
        const ChildOutcome o = run_ulvarn({"compute"}, c.input);
        EXPECT_EQ(o.status, c.status) << c.input << "\n" << o.err;
        EXPECT_EQ(o.err, c.err) << c.input;
    }
}

}  // namespace
}  // namespace sorvelt::shell::testing
