// The MaxCombo design: its weights read from the choices or the user's own
// exponents, and the formula route's power from the period model's
// weighted log-rank moments.

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"

namespace sorvelt::survival::maxcombo {
namespace {

using i18n::Arg;
using inputs::refused;

// Reads one of the two exponent lists of a custom set. The length must equal the number of weights
// exactly, because custom_set indexes both lists by weight position; a longer list is refused, not
// cut short. Zero is allowed and switches that factor of the weight off.
std::expected<std::vector<double>, ComputeError> exponents(
    const IdMap<std::vector<double>>& vectors, std::string_view id, unsigned count) {
    auto list = nph::vector(vectors, id);
    if (!list) return list;
    if (list->size() != count) {
        return std::unexpected(
            refused(id, i18n::render("kernel.survival-maxcombo.refusal.exponent.length",
                                     "one exponent per weight is needed, {count} in all",
                                     {{"count", Arg::integer(count)}})));
    }
    for (const double x : *list) {
        if (!(std::isfinite(x) && x >= 0)) {
            return std::unexpected(refused(
                id, i18n::render("kernel.survival-maxcombo.refusal.exponent.negative",
                                 "a Fleming–Harrington exponent is a finite, non-negative number")));
        }
    }
    return list;
}

// Builds the user's own set by pairing the k-th entry of fh_rho with the k-th of fh_gamma. The
// count is settled first, since both lists are measured against it.
std::expected<WeightSet, ComputeError> custom_set(const IdMap<double>& nums,
                                                  const IdMap<std::vector<double>>& vectors) {
    const auto count = nph::need(nums, "test_count");
    if (!count) return std::unexpected(count.error());
    // Saturating keeps a count outside the range of unsigned from wrapping round to a number that
    // would pass the check below.
    const auto w = saturate_cast<unsigned>(*count);
    if (w < 1 || w > max_weights) {
        return std::unexpected(refused(
            "test_count", i18n::render("kernel.survival-maxcombo.refusal.test_count",
                                       "a custom set holds between 1 and {max} weight{max||s}",
                                       {{"max", Arg::integer(max_weights)}})));
    }
    const auto rho = exponents(vectors, "fh_rho", w);
    if (!rho) return std::unexpected(rho.error());
    const auto gamma = exponents(vectors, "fh_gamma", w);
    if (!gamma) return std::unexpected(gamma.error());
    WeightSet set;
    for (unsigned k = 0; k < w; ++k) {
        for (unsigned h = 0; h < k; ++h) {
            // Two weights are the same only when both exponents agree, to within 1e-12. G(0, 0)
            // and G(0, 0.5) share ρ and pass. A repeated weight would give two statistics with
            // correlation 1 and so a singular correlation matrix. The message counts weights from
            // 1.
            if (std::fabs((*rho)[k] - (*rho)[h]) < 1e-12 &&
                std::fabs((*gamma)[k] - (*gamma)[h]) < 1e-12) {
                return std::unexpected(refused(
                    "fh_rho", i18n::render("kernel.survival-maxcombo.refusal.rho.duplicate",
                                           "weights {first} and {second} are the same",
                                           {{"first", Arg::integer(h + 1)},
                                            {"second", Arg::integer(k + 1)}})));
            }
        }
        set.pairs.push_back({(*rho)[k], (*gamma)[k]});
    }
    return set;
}

}  // namespace

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices) {
    auto model = nph::model_from(nums, vectors, choices, reads::allocation_ratio(nums));
    if (!model) return std::unexpected(std::move(model.error()));
    const std::string_view set_id = nph::choice(choices, "weight_set", "dod_four");
    WeightSet set;
    if (set_id == "dod_four") {
        // With S the pooled survival, G(1, 0) + G(0, 1) weighs by S + (1 − S) = 1, which is G(0,
        // 0). The log-rank statistic is therefore a combination of two others here and in
        // Karrison's set, and it is the one WeightSet::reduce drops.
        set.pairs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    } else if (set_id == "karrison_three") {
        // The order numbers the correlation rows, so weight 2 is G(1, 0) here but G(0, 1) in Dod's
        // set.
        set.pairs = {{0, 0}, {1, 0}, {0, 1}};
    } else if (set_id == "logrank_and_late") {
        set.pairs = {{0, 0}, {0, 0.5}};
    } else if (set_id == "custom") {
        auto custom = custom_set(nums, vectors);
        if (!custom) return std::unexpected(std::move(custom.error()));
        set = std::move(*custom);
    } else {
        return std::unexpected(refused(
            "weight_set", i18n::render("kernel.survival-maxcombo.refusal.weight_set.unknown",
                                       "`{set_id}` is not one of the weight sets",
                                       {{"set_id", Arg::from(set_id)}})));
    }
    // Checked against both names, so that the comparison with "simulation" at the end can take
    // anything else to be the formula.
    const std::string_view route = nph::choice(choices, "route", "formula");
    if (route != "formula" && route != "simulation") {
        return std::unexpected(
            refused("route", i18n::render("kernel.survival-maxcombo.refusal.route.unknown",
                                          "`{other}` is not one of the routes",
                                          {{"other", Arg::from(route)}})));
    }
    const auto one_sided = z_approx::one_sided(nph::choice(choices, "tails", "one_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The last two members are both bool, so their order here must follow the struct: sidedness,
    // then route.
    return Design{std::move(*model), std::move(set), *one_sided, route == "simulation"};
}

// Standardises the model's weighted log-rank means and covariance. Variances sit on the diagonal
// of the row-major w × w covariance, at j · w + j. Nothing here depends on the sample size, which
// formula_power brings in.
std::expected<Moments, ComputeError> Design::moments() const {
    const nph::Wlr wlr = model.wlr(weights.pairs);
    const std::size_t w = weights.pairs.size();
    Moments out;
    for (std::size_t j = 0; j < w; ++j) {
        const double sd = std::sqrt(wlr.covariance[j * w + j]);
        // Written as a negation so that a NaN is refused as well as a zero; either would spoil the
        // division below.
        if (!(sd > 0)) {
            return std::unexpected(refused(
                "weight_set", i18n::render("kernel.survival-maxcombo.refusal.weight_set.no_variance",
                                           "a weight in the set gives the statistic no variance: "
                                           "no events fall where it is non-zero")));
        }
        out.sd.push_back(sd);
        // The sign is turned so that a negative mean becomes a positive drift, towards the upper
        // tail where the one-sided test rejects.
        out.drift.push_back(-wlr.means[j] / sd);
    }
    out.correlation = wlr.correlation();
    return out;
}

std::expected<double, ComputeError> Design::formula_power(double participants,
                                                          double alpha) const {
    const auto m = moments();
    if (!m) return std::unexpected(m.error());
    const auto reduced = weights.reduce(m->sd, m->correlation);
    if (!reduced) return std::unexpected(reduced.error());
    const double c = reduced->critical(alpha, !one_sided);
    // Holds a drift for every weight, including one that reduce has dropped, because accept still
    // needs it for the cut.
    std::vector<double> mu(m->drift.size());
    for (std::size_t j = 0; j < mu.size(); ++j)
        mu[j] = std::sqrt(participants) * m->drift[j];
    // The acceptance probability comes from numerical integration, so the difference can stray
    // slightly outside [0, 1].
    return std::clamp(1 - reduced->accept(c, mu, !one_sided), 0.0, 1.0);
}

}  // namespace sorvelt::survival::maxcombo
