/*
 * Builds the sidedness, variance and continuity choices, turns a chosen option id back into a
 * bool, checks proportions and words the sidedness of a reported design. Each spec and its reader
 * are tied only by the option ids, written out as literals in both. Refusals come back as values
 * that name the parameter at fault, so a caller passes them on before it computes anything.
 */
#include "methods/shared/z_approximation.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::z_approx {

// The two ids here must stay the ones one_sided compares with: an option added to this list alone
// could be chosen and would then be refused by the reader.
ParamSpec tails_spec(std::string_view help) {
    return params::choice(
        "tails", "Sidedness of the equality test", help,
        {ChoiceOption::make("two_sided", "Two-sided", "Either direction rejects."),
         ChoiceOption::make(
             "one_sided", "One-sided",
             "Only the anticipated direction rejects; alpha is spent on that tail.")},
        "two_sided");
}

ParamSpec variance_spec(std::string_view null_help, std::string_view alternative_help) {
    return params::choice(
        "variance", "Variance under the null hypothesis",
        "A proportion's variance depends on the proportion, so the standard error the critical "
        "value "
        "is set against can be taken at the null value (the score form, which Machin, Fleiss and "
        "PASS "
        "use) or at the anticipated proportions (the Wald form, which Ruda's chapter 4 uses). The "
        "two "
        "differ by a few participants; the score form is the default because it is the test most "
        "software runs.",
        {ChoiceOption::make("null", "At the null value (score)", null_help),
         ChoiceOption::make("alternative", "At the anticipated proportions (Wald)",
                            alternative_help)},
        "null");
}

ParamSpec continuity_spec(std::string_view help) {
    return params::choice(
        "continuity_correction", "Continuity correction", help,
        {ChoiceOption::make("none", "None", "The plain z-test or chi-square test."),
         ChoiceOption::make(
             "yates", "Yates's correction",
             "The corrected test, which approximates the exact test and asks for more "
             "participants.")},
        "none");
}

// Has no default of its own: an empty or misspelt id is refused, not read as two-sided, so a
// caller with an absent choice has to supply the default first.
std::expected<bool, ComputeError> one_sided(std::string_view option) {
    if (option == "one_sided") return true;
    if (option == "two_sided") return false;
    return std::unexpected(ComputeError::invalid_parameter(
        "tails", i18n::render("methods.proportions.one_sided.refusal",
                              "`{other}` is not one of the sidedness options",
                              {{"other", i18n::Arg::from(option)}})));
}

std::expected<bool, ComputeError> variance_of(std::string_view option) {
    if (option == "null") return true;
    if (option == "alternative") return false;
    return std::unexpected(ComputeError::invalid_parameter(
        "variance", i18n::render("methods.proportions.variance_of.refusal",
                                 "`{other}` is not one of the variance forms",
                                 {{"other", i18n::Arg::from(option)}})));
}

std::expected<bool, ComputeError> corrected(std::string_view option) {
    if (option == "yates") return true;
    if (option == "none") return false;
    return std::unexpected(ComputeError::invalid_parameter(
        "continuity_correction",
        i18n::render("methods.proportions.corrected.refusal",
                     "`{other}` is not one of the continuity-correction options",
                     {{"other", i18n::Arg::from(option)}})));
}

std::expected<void, ComputeError> check_proportion(std::string_view param_id, double p) {
    // Both ends are excluded, so exactly 0 and exactly 1 are refused. A NaN fails both comparisons
    // and is refused with them.
    if (p > 0 && p < 1) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(param_id),
        i18n::render("methods.proportions.check_proportion.refusal",
                     "a proportion must lie strictly between 0 and 1, got {p}",
                     {{"p", i18n::Arg::real(p)}})));
}

std::expected<double, ComputeError> treated_proportion_under(const std::string& prefix,
                                                             double p_control, double difference) {
    // The control proportion is checked on its own because the sum can hide a bad one: -0.1 plus
    // 0.5 is 0.4, which would pass the test below. It also keeps the blame on the parameter that
    // is wrong.
    if (auto checked = check_proportion("p_control", p_control); !checked)
        return std::unexpected(checked.error());
    // A control rate of 0.3 with a difference of 0.15 gives 0.45 and is answered; 0.9 with 0.2
    // gives 1.1 and is refused on the difference, with all three numbers quoted.
    const double p_t = p_control + difference;
    // Written so that a value that is not a number is refused too.
    if (p_t > 0 && p_t < 1) return p_t;
    return std::unexpected(ComputeError::invalid_parameter(
        "difference", i18n::render(prefix + ".refusal.difference",
                                   "the control rate {p_c} plus the difference {delta} is {p_t}, "
                                   "which is not a proportion",
                                   {{"p_c", i18n::Arg::real(p_control)},
                                    {"delta", i18n::Arg::real(difference)},
                                    {"p_t", i18n::Arg::real(p_t)}})));
}

std::string sidedness(const Reported& reported) {
    // Both conditions are needed: a design in another frame may still carry tails set to
    // two_sided, yet the power formulas read the tails under equality only. Such a design is
    // therefore worded as one-sided.
    const bool two_sided = reported.choice("frame", "equality_two_sided") == "equality_two_sided" &&
                           reported.choice("tails", "two_sided") == "two_sided";
    return two_sided ? i18n::render("methods.proportions.sidedness.two_sided", "two-sided")
                     : i18n::render("methods.proportions.sidedness.one_sided", "one-sided");
}

}  // namespace sorvelt::z_approx
