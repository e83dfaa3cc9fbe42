/*
 * Offers the two choices that shape a rank test's power, the population shape and the sizing
 * route, and turns the chosen ids back into typed values. The ids appear twice, once as options
 * and once in the lookups, and both places must agree or a selectable option would be refused. The
 * numeric helpers at the end serve one route each: the efficiency factor rescales sizes for a t
 * test, and the two-sided normal power serves Noether's formula.
 */
#include "methods/means/rank_routes.hpp"

#include <numbers>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::rank {

// The W figures in these texts are written by hand and repeat what efficiency_factor returns, so a
// change there must be made here as well. The percentages follow from them: W = 9/π² ≈ 0.912 is
// 8.8% fewer participants than the t-test needs.
ParamSpec family_spec() {
    return params::choice(
        "family", "Assumed shape of the population",
        "The distribution the observations are assumed to follow, standardised to the standard "
        "deviation entered. It sets two things: the efficiency factor W of the efficiency route "
        "— 1 for the uniform, 1.047 for the normal, 0.912 for the logistic, 0.667 for the double "
        "exponential — and the translation between a shift in outcome units and the probability "
        "that one observation exceeds another. If the shape is unknown, the normal is the "
        "conventional assumption and the one PASS's examples use.",
        {ChoiceOption::make("normal", "Normal",
                            "The rank test needs 4.7% more participants than the t-test (W = "
                            "π/3)."),
         ChoiceOption::make("uniform", "Uniform",
                            "Short tails; the rank test and the t-test need the same size (W = "
                            "1)."),
         ChoiceOption::make("logistic", "Logistic",
                            "Slightly heavy tails; the rank test needs 8.8% fewer (W = 9/π²)."),
         ChoiceOption::make("double_exponential", "Double exponential (Laplace)",
                            "Heavy tails; the rank test needs a third fewer (W = 2/3).")},
        "normal");
}

// Both arguments have the same type and come in the opposite order to the options below, so
// swapping them at a call compiles and puts each help text under the wrong route.
ParamSpec method_spec(std::string_view efficiency_help, std::string_view noether_help) {
    return params::choice(
        "method", "Route",
        "Which published sizing method to use. Both are approximations — there is no exact "
        "closed form for a rank test's power at a finite size — and the cross-check log records "
        "how far each sits from a simulation of the actual test. Noether's "
        "formula, the default, was never optimistic in that simulation: it sat within 0.02 of "
        "the true power at the sizes trials run and up to 0.09 below it under fifty "
        "participants. The efficiency adjustment is what PASS computes; it is accurate under the "
        "normal and optimistic under the other shapes — by up to 0.17 in power for the "
        "signed-rank test under the double exponential at small sizes.",
        {ChoiceOption::make("noether", "Noether's formula", noether_help),
         ChoiceOption::make("efficiency", "Efficiency adjustment", efficiency_help)},
        "noether");
}

// The lookup itself belongs to RankFamily; this wrapper turns an empty result into a refusal tied
// to the "family" parameter, with the id as it was given.
std::expected<dist::RankFamily, ComputeError> family_of(std::string_view id) {
    if (const auto family = dist::RankFamily::from_id(id)) return *family;
    return std::unexpected(ComputeError::invalid_parameter(
        "family", i18n::render("methods.means.rank.refusal.family",
                               "`{id}` is not one of the assumed population shapes",
                               {{"id", i18n::Arg::from(id)}})));
}

std::expected<Route, ComputeError> route_of(std::string_view id) {
    if (id == "noether") return Route::noether;
    if (id == "efficiency") return Route::efficiency;
    return std::unexpected(ComputeError::invalid_parameter(
        "method",
        i18n::render("methods.means.rank.refusal.method", "`{other}` is not one of the routes",
                     {{"other", i18n::Arg::from(id)}})));
}

// W is the rank test's size over the t test's. Under the normal, 67 participants in a rank test
// count as 67 / 1.047 ≈ 64 in a t test; under the double exponential, 67 count as about 100.
double efficiency_factor(dist::RankFamily family) {
    using std::numbers::pi;
    switch (family) {
        case dist::RankFamily::Uniform:
            return 1.0;
        case dist::RankFamily::Normal:
            return pi / 3;
        case dist::RankFamily::Logistic:
            return 9 / (pi * pi);
        case dist::RankFamily::DoubleExponential:
            return 2.0 / 3;
    }
    // Reached when the value matches none of the four cases; it then gets the uniform's factor,
    // which leaves sizes unchanged.
    return 1.0;
}

double two_sided_normal_power(double x, double alpha) {
    const double z = dist::norm_upper_quantile(alpha / 2);
    // The second term is the chance of rejecting in the wrong direction. With alpha = 0.05, z ≈
    // 1.96 and x = 2.8, the first term is about 0.80 and the second about one in a million. At x =
    // 0 each is alpha/2, and because both are added the sign of x does not matter.
    return dist::norm_cdf(x - z) + dist::norm_cdf(-x - z);
}

}  // namespace sorvelt::rank
