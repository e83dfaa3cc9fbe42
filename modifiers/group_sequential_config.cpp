/*
 * Reads the group-sequential settings out of the canonical values into one Config, or returns the
 * first refusal met. config() calls spending_of() for alpha and, only if futility is on, again for
 * beta with the other set of ids. spending_options() supplies the family ids that spending_of()
 * matches by literal, so a family has to be added to both. article() prepares the label of a
 * spending function for use in a sentence.
 */
#include "modifiers/group_sequential_config.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::group_sequential {

using i18n::Arg;
using sequential::FutilityRule;
using sequential::Spending;

// Serves both alpha and beta: the ids and labels are the same, and the word only goes into some of
// the help texts.
std::vector<ChoiceOption> spending_options(std::string_view word) {
    // Copied into a string because a literal and a string_view cannot be joined with +.
    const std::string w(word);
    return {
        ChoiceOption::make("obrien_fleming", "O'Brien–Fleming",
                           "Lan & DeMets's O'Brien–Fleming analogue: almost no " + w +
                               " is spent early, so early stopping needs an extreme result and "
                               "the final look is close to the fixed design's."),
        ChoiceOption::make("pocock", "Pocock",
                           "Lan & DeMets's Pocock analogue: the " + w +
                               " is spent in roughly equal shares at equally spaced looks, so "
                               "the boundaries are nearly flat and the maximum size is inflated "
                               "most."),
        ChoiceOption::make("hwang_shih_decani", "Hwang–Shih–DeCani (γ)",
                           "The gamma family: γ = −4 is close to O'Brien–Fleming, γ = 1 close "
                           "to Pocock, γ = 0 spends in proportion to the information."),
        ChoiceOption::make("kim_demets", "Kim–DeMets power (ρ)",
                           "The power family t^ρ: ρ = 1 spends in proportion to the "
                           "information, ρ = 3 is close to O'Brien–Fleming."),
        ChoiceOption::make("custom", "Custom cumulative spend",
                           "Enter the cumulative fraction of the " + w +
                               " spent through each look yourself; an unchanged fraction is a "
                               "look with no test on that boundary."),
    };
}

std::expected<Spending, ComputeError> spending_of(
    const CanonicalSet& values, std::string_view choice_id, std::string_view gamma_id,
    std::string_view rho_id, std::string_view fractions_id, std::string_view default_name) {
    // The default applies when no choice was made. The ids come from the caller, so a refusal
    // names the parameter the user sees, such as beta_spending_gamma. Just the parameter of the
    // chosen family is read, and a leftover ρ or γ of another family does no harm.
    const std::string_view name = modifiers::choice(values, choice_id, default_name);
    if (name == "obrien_fleming") return Spending::obrien_fleming();
    if (name == "pocock") return Spending::pocock();
    if (name == "hwang_shih_decani") {
        const std::optional<double> gamma = modifiers::number(values, gamma_id);
        if (!gamma) return std::unexpected(ComputeError::missing_parameter(std::string(gamma_id)));
        return Spending::hwang_shih_decani(*gamma);
    }
    if (name == "kim_demets") {
        // The family spends t^ρ of the total by information t. With ρ = 0 that is 1 at the first
        // look, so nothing would be left for later ones, and with ρ = -1 it is 2 at t = 0.5, more
        // than there is to spend.
        const std::optional<double> rho = modifiers::number(values, rho_id);
        if (!rho) return std::unexpected(ComputeError::missing_parameter(std::string(rho_id)));
        // Written so that not-a-number is refused too.
        if (!(*rho > 0)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(rho_id), i18n::render("modifier.group_sequential.refusal.spending.rho",
                                                  "the power family's exponent must be positive")));
        }
        return Spending::kim_demets(*rho);
    }
    if (name == "custom") {
        const auto fractions = values.vectors.find(fractions_id);
        if (fractions == values.vectors.end())
            return std::unexpected(ComputeError::missing_parameter(std::string(fractions_id)));
        // The list goes on as entered; neither its length nor its order is examined at this point.
        return Spending::custom(fractions->second);
    }
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(choice_id),
        i18n::render("modifier.group_sequential.refusal.spending.unknown",
                     "`{other}` is not a spending function", {{"other", Arg::from(name)}})));
}

std::expected<Config, ComputeError> config(const CanonicalSet& values) {
    const auto fractions = values.vectors.find("information_fractions");
    if (fractions == values.vectors.end())
        return std::unexpected(ComputeError::missing_parameter("information_fractions"));

    // The fallback name has to equal the default in the modifier's fragment(), here and in the
    // beta call below.
    auto alpha = spending_of(values, "alpha_spending", "alpha_spending_gamma", "alpha_spending_rho",
                             "alpha_spend_fractions", "obrien_fleming");
    if (!alpha) return std::unexpected(std::move(alpha).error());

    const std::string_view rule = modifiers::choice(values, "futility", "none");
    FutilityRule futility = FutilityRule::none;
    if (rule == "non_binding") {
        futility = FutilityRule::non_binding;
    } else if (rule == "binding") {
        futility = FutilityRule::binding;
    } else if (rule != "none") {
        // An unknown rule is refused instead of being read as none, which would drop the futility
        // boundaries without a word.
        return std::unexpected(ComputeError::invalid_parameter(
            "futility",
            i18n::render("modifier.group_sequential.refusal.futility.unknown",
                         "`{other}` is not a futility rule", {{"other", Arg::from(rule)}})));
    }

    // Holds a value exactly when futility is not none. wrap() and justification_clause() both test
    // it in place of the rule, so the two must stay in step. With futility off the beta settings
    // are not read, and a faulty one left among them causes no refusal.
    std::optional<Spending> beta;
    if (futility != FutilityRule::none) {
        auto read = spending_of(values, "beta_spending", "beta_spending_gamma", "beta_spending_rho",
                                "beta_spend_fractions", "hwang_shih_decani");
        if (!read) return std::unexpected(std::move(read).error());
        beta = std::move(*read);
    }
    return Config{fractions->second, std::move(*alpha), std::move(beta), futility};
}

std::string article(const std::string& label) {
    // A custom function's label is recognised by its beginning, taken from a custom function made
    // with an empty list, and is returned without "the". Other labels get the article through the
    // translated text.
    if (label.starts_with(Spending::custom({}).label())) return label;
    return i18n::render("modifier.group_sequential.clause.article", "the {label}",
                        {{"label", Arg::from(label)}});
}

}  // namespace sorvelt::group_sequential
