#pragma once
// What the group-sequential modifier reads from a request: the looks with
// their information fractions, the error-spending families for efficacy and
// futility and the futility rule, and the pieces of its form and sentence
// that depend on them.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/sequential/boundaries.hpp"
#include "core/numeric/sequential/spending.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_type.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::group_sequential {

struct Config {
    // One per look, in look order; the checks of their values belong to
    // sequential::boundaries.
    std::vector<double> fractions;
    sequential::Spending alpha_spending;
    // Present exactly when the futility rule is not none.
    std::optional<sequential::Spending> beta_spending;
    sequential::FutilityRule futility = sequential::FutilityRule::none;
};

// The five spending families as options of a choice, the help texts worded
// for the error they spend ("alpha" or "beta").
std::vector<ChoiceOption> spending_options(std::string_view word);

// The family named by the choice choice_id (default_name when absent): γ is
// read from gamma_id, ρ from rho_id and the cumulative fractions of a custom
// family from fractions_id, each missing_parameter when the family needs it
// and it is absent. A ρ not above 0 and an unknown family name are refused as
// invalid_parameter on rho_id and on choice_id.
std::expected<sequential::Spending, ComputeError> spending_of(
    const CanonicalSet& values, std::string_view choice_id, std::string_view gamma_id,
    std::string_view rho_id, std::string_view fractions_id, std::string_view default_name);

// The configuration, or the first refusal in the order: no
// "information_fractions", the alpha spending, an unknown "futility", the
// beta spending (read only when futility is on).
std::expected<Config, ComputeError> config(const CanonicalSet& values);

// A family's label as a sentence names it: "the O'Brien–Fleming", while a
// custom family's label ("a user-specified") carries its own article.
std::string article(const std::string& label);

}  // namespace sorvelt::group_sequential
