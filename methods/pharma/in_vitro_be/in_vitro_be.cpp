/*
 * Sizes a population bioequivalence study from a linearised criterion ζ, negative when the
 * products are equivalent. InVitro turns the inputs into variances and computes ζ and the squared
 * width U of its confidence bound. A design of m canisters with n measurements each is judged on ζ
 * + √U(α) + √U(β). The search fixes β and raises m or n, while the power calculation fixes m and n
 * and looks for β. Both refuse a ζ that is not negative before doing so, since the widths can only
 * add to it.
 */
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/aggregate.hpp"
#include "methods/pharma/criterion_culprit.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::in_vitro_be {
namespace {

// ν/χ² − 1, the quantile in the tail the coefficient's sign asks for: the
// upper one for a negative coefficient (a reference term), the lower one
// otherwise.
double stretch(double coefficient, double df, double p) {
    // For p below one half both tails push the criterion up. With 29 degrees of freedom and p =
    // 0.05, the lower quantile 17.71 gives a stretch of about +0.64. The upper quantile 42.56
    // gives about −0.32, which becomes positive once multiplied by the negative coefficient. df
    // must be above zero.
    return df / (coefficient < 0 ? dist::chi2_upper_quantile(p, df) : dist::chi2_quantile(p, df)) - 1;
}

double squared(double x) {
    return x * x;
}

}  // namespace

// Reads the inputs in a fixed order and squares the four standard deviations into variances. The
// names, the binding below and the fields of InVitro are matched by position only, so a change of
// order has to be made in all three.
std::expected<InVitro, ComputeError> InVitro::read(const IdMap<double>& nums) {
    constexpr std::array<std::string_view, 7> order = {
        "mean_difference", "sd_between_test",     "sd_between_reference",
        "sd_within_test",  "sd_within_reference", "theta_be",
        "sigma_0"};
    const auto read = inputs::required_in_order(nums, order);
    if (!read) return std::unexpected(read.error());
    const auto [delta, sbt, sbr, swt, swr, theta, s0] = *read;
    // σ₀ is kept as a standard deviation, unlike the four before it; the methods square it where
    // they compare it with a variance.
    return InVitro{delta, sbt * sbt, sbr * sbr, swt * swt, swr * swr, theta, s0};
}

// The limit is scaled by the larger of the reference variance and σ₀², so a very uniform reference
// does not shrink the allowance to nothing. With a difference of 0.1, both total variances 0.04,
// σ₀ = 0.1 and θ = 1, ζ = 0.01 + 0.04 − 0.04 − 0.04 = −0.03.
double InVitro::zeta() const {
    return mean_difference * mean_difference + var_total_test() - var_total_reference() -
           theta * std::max(var_total_reference(), sigma_0 * sigma_0);
}

// The same comparison as a ratio: with a positive denominator it lies below the limit θ exactly
// when ζ is negative. The values of the example above give 0.01 / 0.04 = 0.25 against a limit of
// 1.
double InVitro::theta_at_values() const {
    return (mean_difference * mean_difference + var_total_test() - var_total_reference()) /
           std::max(var_total_reference(), sigma_0 * sigma_0);
}

// Sums the squared gaps between each component's confidence limit and its estimate; callers take
// the root. The same function serves both error rates, with p = α for the confidence bound and p =
// β for the power. It needs m of at least 2, because the between-canister terms have m − 1 degrees
// of freedom.
double InVitro::u(double m, double n, double p) const {
    // Under reference scaling the reference variance enters ζ twice, once by itself and once times
    // θ, hence −(1 + θ). Under constant scaling the θ term holds σ₀² and is not estimated, which
    // leaves −1.
    const double c_r = reference_scaled() ? -(1 + theta) : -1.0;
    // The variance of one canister's mean: averaging n measurements divides the within part by n
    // and leaves the between part whole.
    const double v_t = var_between_test + var_within_test / n;
    const double v_r = var_between_reference + var_within_reference / n;
    const double z = dist::norm_upper_quantile(p);
    // The absolute value makes the limit move away from zero whatever the sign of the difference.
    // For a difference of 0.1, z = 1.645 and a standard error of 0.02, reach is 0.1329 and the gap
    // 0.0177 − 0.01 = 0.0077, which is then squared.
    const double delta = std::abs(mean_difference);
    const double reach = delta + z * std::sqrt((v_t + v_r) / m);
    double sum = squared(reach * reach - mean_difference * mean_difference) +
                 squared(v_t * stretch(1, m - 1, p)) + squared(c_r * v_r * stretch(c_r, m - 1, p));
    // With one measurement per canister there is nothing to estimate the within variance from: f
    // and df would both be 0. No variance is lost by the skip, because v_t and v_r then hold the
    // whole total.
    if (n > 1) {
        // f restores the share of the within variance that the canister mean averaged away: 1/n +
        // (1 − 1/n) = 1. For 30 canisters measured twice, f is 0.5 and df is 30.
        const double f = 1 - 1 / n;
        const double df = m * (n - 1);
        sum += squared(f * var_within_test * stretch(f, df, p)) +
               squared(c_r * f * var_within_reference * stretch(c_r * f, df, p));
    }
    return sum;
}

bool InVitro::meets(double m, double n, double alpha, double beta) const {
    // The part that depends on α is the same for each p tried, so it is computed once outside the
    // lambda.
    const double bound = zeta() + std::sqrt(u(m, n, alpha));
    return aggregate::certifies([&](double p) { return bound + std::sqrt(u(m, n, p)); }, beta);
}

ComputeError InVitro::refuse_not_equivalent() const {
    // The reference's total variance sets the room ζ leaves, σ²_TR +
    // θ·max(σ²_TR, σ₀²); of its two components the larger stands for it.
    const double room =
        var_total_reference() + theta * std::max(var_total_reference(), sigma_0 * sigma_0);
    // The terms that raise ζ, each under the id of the input it comes from, so that the refusal
    // can point at a field the user can change.
    const CriterionTerm terms[] = {{"mean_difference", mean_difference * mean_difference},
                                   {"sd_between_test", var_between_test},
                                   {"sd_within_test", var_within_test}};
    const std::string_view reference = var_between_reference > var_within_reference
                                           ? "sd_between_reference"
                                           : "sd_within_reference";
    return inputs::refused(
        criterion_culprit(reference, room, terms),
        i18n::render("kernel.pharma-in-vitro-be.refusal.not-equivalent",
                     "the values entered do not meet the in vitro bioequivalence criterion (the "
                     "linearised criterion ζ is {zeta}, and only a negative ζ is bioequivalent), "
                     "so no number of canisters or replicates can show it. Check the difference "
                     "of means, the variances and the limit θ_BE",
                     {{"zeta", i18n::Arg::num(zeta())}}));
}

}  // namespace sorvelt::pharma::in_vitro_be

namespace sorvelt::pharma {

using i18n::Arg;
using in_vitro_be::canisters_axis;
using in_vitro_be::InVitro;
using in_vitro_be::replicates_axis;

namespace {

// A count entered as a real: rounded half away from zero, negative as 0.
std::uint64_t rounded_count(double x) {
    return saturate_cast<std::uint64_t>(std::round(x));
}

Design design_of(std::uint64_t m, std::uint64_t n) {
    Design out;
    out.sizes.emplace(std::string(canisters_axis), static_cast<double>(m));
    out.sizes.emplace(std::string(replicates_axis), static_cast<double>(n));
    return out;
}

// m is the canister count at which the replicate search gave up: the minimum under the
// more_replicates procedure, otherwise the maximum entered. More replicates cannot help past a
// point, because v_t and v_r level off at the between-canister variances.
ComputeError no_replicates(std::uint64_t m) {
    return ComputeError::no_solution(
        "sample_size",
        i18n::render(
            "kernel.pharma-in-vitro-be.refusal.replicates",
            "replicate measurements from {m} canister{m||s} cannot meet Equation 10.23 at any "
            "number up to {cap}: replicates shrink only the within-canister variability, "
            "and the between-canister variability left at {m} canister{m||s} is too large. "
            "Test more canisters",
            {{"m", Arg::integer(static_cast<std::int64_t>(m))},
             {"cap", Arg::integer(static_cast<std::int64_t>(in_vitro_be::replicate_cap))}}));
}

}  // namespace

std::string_view InVitroBioequivalence::id() const {
    return "pharma-in-vitro-be";
}

MethodMeta InVitroBioequivalence::metadata() const {
    return MethodMeta{
        "pharma-in-vitro-be",
        "M18",
        "In vitro bioequivalence — canisters and replicates",
        "Sizes an in vitro bioequivalence study of a nasal aerosol or spray in the nonprofile "
        "analysis: how many canisters of each product, and how many measurements from each, for "
        "the population bioequivalence criterion's upper confidence bound to fall below zero "
        "with the target power. Ruda, Vodi and Vazu's procedure (Equation 10.23): the FDA's 30 "
        "canisters first, then more canisters or more replicates; the limit defaults to FDA "
        "2026's.",
        {"in vitro bioequivalence", "in-vitro bioequivalence", "nasal spray", "nasal aerosol",
         "metered-dose inhaler", "canisters", "nonprofile analysis", "spray content uniformity",
         "population bioequivalence", "PBE"},
        {"pharma", "bioequivalence", "in vitro", "variance"},
        Maturity::beta,
    };
}

std::span<const std::string_view> InVitroBioequivalence::admitted_modifiers() const {
    return {};
}

// The answer is a pair of counts, canisters and replicates, which design() finds together by its
// own steps instead of a search along one axis.
SizeSearch InVitroBioequivalence::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

// Tries the cheapest change first and returns at the first design that meets the criterion. One
// measurement from the minimum of canisters comes first, then more canisters or more replicates
// according to the procedure. Replicates at the entered maximum are the last resort.
std::expected<Design, ComputeError> InVitroBioequivalence::design(const PowerContext& ctx,
                                                                  double goal) const {
    const auto iv = InVitro::read(ctx.nums);
    if (!iv) return std::unexpected(iv.error());
    const double beta = 1 - goal;
    // Written as a negation so that a NaN goal is refused too. A goal of 0.8 gives β = 0.2; at β =
    // 0.5 the normal quantile in U is 0, and beyond it negative.
    if (!(beta > 0 && beta < 0.5)) {
        return std::unexpected(inputs::refused(
            "power_target", i18n::render("kernel.pharma-in-vitro-be.refusal.power_target",
                                         "the criterion sizes a design for a power above 50% "
                                         "and below 100%")));
    }
    // This must come before the searches: with ζ at or above zero, adding the two widths can never
    // bring the sum below zero, and each search would run to its cap in vain.
    if (!(iv->zeta() < 0)) return std::unexpected(iv->refuse_not_equivalent());
    const auto minimum = inputs::required(ctx.nums, "minimum_canisters");
    if (!minimum) return std::unexpected(minimum.error());
    // Two canisters are the floor because U uses m − 1 degrees of freedom. An entered 1 becomes 2,
    // and 29.5 becomes 30.
    const std::uint64_t m0 = std::max<std::uint64_t>(2, rounded_count(*minimum));
    // The maximum is optional, and its presence matters twice: it replaces the built-in cap of the
    // canister search and it permits the final step with replicates.
    const std::optional<double> maximum = reads::find_num(ctx.nums, "maximum_canisters");
    std::uint64_t cap = in_vitro_be::canister_cap;
    if (maximum) {
        cap = rounded_count(*maximum);
        // A maximum equal to the minimum is accepted. The canister search then has a single count
        // to try, and the replicates follow from that same count.
        if (cap < m0) {
            return std::unexpected(inputs::refused(
                "maximum_canisters",
                i18n::render("kernel.pharma-in-vitro-be.refusal.maximum_canisters",
                             "the most canisters available ({mp}) is below the minimum the "
                             "design starts from ({m0})",
                             {{"mp", Arg::integer(static_cast<std::int64_t>(cap))},
                              {"m0", Arg::integer(static_cast<std::int64_t>(m0))}})));
        }
    }
    const double alpha = ctx.analysis.alpha;
    // Finds the fewest replicates for a fixed number of canisters. It starts at 2 because both
    // callers get here only after one measurement per canister has failed.
    const auto replicates_from = [&](std::uint64_t m) -> std::expected<Design, ComputeError> {
        const auto n =
            aggregate::smallest_whole(2, in_vitro_be::replicate_cap, [&](std::uint64_t k) {
                return iv->meets(static_cast<double>(m), static_cast<double>(k), alpha, beta);
            });
        if (!n) return std::unexpected(no_replicates(m));
        return design_of(m, *n);
    };
    // Step 1: the minimum of canisters, one measurement each.
    if (iv->meets(static_cast<double>(m0), 1, alpha, beta)) return design_of(m0, 1);
    // Step 2′: replicates from the minimum of canisters.
    if (ctx.choice("procedure", "more_canisters") == "more_replicates") return replicates_from(m0);
    // Step 2: more canisters, one measurement each.
    const auto m = aggregate::smallest_whole(m0, cap, [&](std::uint64_t k) {
        return iv->meets(static_cast<double>(k), 1, alpha, beta);
    });
    if (m) return design_of(*m, 1);
    // Step 3: replicates from the most canisters available.
    if (maximum) return replicates_from(cap);
    // Reached only when no maximum was entered, so the cap quoted in the message is the one the
    // search really used.
    return std::unexpected(ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.pharma-in-vitro-be.refusal.canisters",
                     "no number of canisters up to {cap} meets Equation 10.23: the criterion ζ = "
                     "{zeta} is too close to zero for the variances entered",
                     {{"cap", Arg::integer(static_cast<std::int64_t>(in_vitro_be::canister_cap))},
                      {"zeta", Arg::num(iv->zeta())}})));
}

std::string_view InVitroBioequivalence::effect_param() const {
    return "mean_difference";
}

// The reverse of design(): m and n are given, and the smallest β the criterion still certifies
// gives the power. Sizes are used as entered, without rounding, which is why the message below
// prints them as reals.
std::expected<double, ComputeError> InVitroBioequivalence::power(const PowerContext& ctx) const {
    const auto iv = InVitro::read(ctx.nums);
    if (!iv) return std::unexpected(iv.error());
    const auto m = inputs::required(ctx.sizes, canisters_axis);
    if (!m) return std::unexpected(m.error());
    const auto n = inputs::required(ctx.sizes, replicates_axis);
    if (!n) return std::unexpected(n.error());
    // Both size checks are negated comparisons, so a NaN is refused along with counts that are too
    // small. They have to precede U, which divides by n and needs m − 1 above zero.
    if (!(*m >= 2)) {
        return std::unexpected(inputs::refused(
            canisters_axis,
            i18n::render("kernel.pharma-in-vitro-be.refusal.canisters_per_product",
                         "a between-canister variance needs at least two canisters of each "
                         "product")));
    }
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            replicates_axis,
            i18n::render("kernel.pharma-in-vitro-be.refusal.replicates_per_canister",
                         "each canister is measured at least once")));
    }
    if (!(iv->zeta() < 0)) return std::unexpected(iv->refuse_not_equivalent());
    // ζ and the α width do not depend on β, so they are fixed here and only the second width is
    // recomputed while the power is sought.
    const double bound = iv->zeta() + std::sqrt(iv->u(*m, *n, ctx.analysis.alpha));
    const auto power = aggregate::certified_power(
        [&](double beta) { return bound + std::sqrt(iv->u(*m, *n, beta)); });
    if (!power) return std::unexpected(power.error());
    // Two kinds of failure are kept apart: an error was returned above, while an empty result
    // means that the calculation worked but the design falls short of 50% power.
    if (!*power) {
        return std::unexpected(inputs::refused(
            canisters_axis,
            i18n::render(
                "kernel.pharma-in-vitro-be.refusal.below-half",
                "with {m} canister{m||s} and {n} measurement{n||s} from each the criterion of "
                "Equation 10.23 does not certify even a 50% power, and the power it "
                "reports starts there: the design is far too small for these values",
                {{"m", Arg::num(*m)}, {"n", Arg::num(*n)}})));
    }
    // The first dereference opens the expected, the second the optional; both have been checked by
    // now.
    return **power;
}

// There is no way to report an error from here, so unreadable inputs give no rows at all. Values
// that are not bioequivalent still get their rows, with a positive ζ to show why.
std::vector<DerivedExtra> InVitroBioequivalence::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto iv = InVitro::read(values.nums);
    if (!iv) return {};
    const auto row = [](std::string id, std::string label, double value) {
        return DerivedExtra{std::move(id), std::move(label), value};
    };
    std::vector<DerivedExtra> rows{
        row("zeta",
            i18n::render("kernel.pharma-in-vitro-be.derived.zeta",
                         "Linearised criterion ζ at the assumed values (negative means "
                         "bioequivalent)"),
            iv->zeta()),
        row("theta_at_values",
            i18n::render("kernel.pharma-in-vitro-be.derived.theta_at_values",
                         "Criterion θ at the assumed values, to compare with the limit θ_BE"),
            iv->theta_at_values()),
        row("var_total_test",
            i18n::render("kernel.pharma-in-vitro-be.derived.var_total_test",
                         "Total variance of the test product, σ²_BT + σ²_WT"),
            iv->var_total_test()),
        row("var_total_reference",
            i18n::render("kernel.pharma-in-vitro-be.derived.var_total_reference",
                         "Total variance of the reference product, σ²_BR + σ²_WR"),
            iv->var_total_reference()),
    };
    const auto m = sizes.find(canisters_axis);
    const auto n = sizes.find(replicates_axis);
    // The four rows above depend on the values alone and appear even before a size is known. This
    // one needs both counts.
    if (m != sizes.end() && n != sizes.end()) {
        rows.push_back(
            row("measurements_per_product",
                i18n::render("kernel.pharma-in-vitro-be.derived.measurements_per_product",
                             "Measurements of each product (m × n)"),
                std::round(m->second) * std::round(n->second)));
    }
    return rows;
}

std::vector<Reference> InVitroBioequivalence::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §10.5, Equations 10.19-10.23 and Table "
         "10.4."},
        aggregate::fda2026_reference(),
    };
}

}  // namespace sorvelt::pharma
