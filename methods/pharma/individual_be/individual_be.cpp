/*
 * Tests whether a replicated crossover can show individual bioequivalence, and finds the smallest
 * size that does. design(), power() and derived_extras() each read their own Ibe from the entries,
 * so no state is shared between calls. The first two need a negative γ before anything else is
 * computed from it, because the √U terms they add can only raise the bound. design() fixes β and
 * tries sizes, while power() fixes the size and looks for β, both over the same sum of gamma() and
 * two roots of u(). derived_extras() answers a refused reading with no rows instead of an error.
 */
#include "methods/pharma/individual_be/individual_be.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/aggregate.hpp"
#include "methods/pharma/criterion_culprit.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::individual_be {

std::expected<Ibe, ComputeError> Ibe::read(const IdMap<double>& nums, std::string_view design) {
    // The structured binding below takes these by position, so a change of order here needs the
    // same change there; all six are doubles and a mix-up would still compile.
    constexpr std::array<std::string_view, 6> order = {"sd_interaction",      "sd_within_test",
                                                       "sd_within_reference", "mean_difference",
                                                       "theta_ibe",           "sigma_0"};
    const auto read = inputs::required_in_order(nums, order);
    if (!read) return std::unexpected(read.error());
    const auto [sd, swt, swr, delta, theta, s0] = *read;
    // Only the exact id extra_reference_2x3 clears four_period; any other text counts as the 2×4
    // design.
    const Ibe ibe{delta, sd * sd, swt * swt, swr * swr, theta, s0, design != "extra_reference_2x3"};
    // An SD of 1e200 squares to infinity, and an infinite σ²_WR would make γ −∞, which passes the
    // γ < 0 tests in design() and power(), so it has to stop here. isfinite also turns away the
    // NaN of ∞ − ∞ when σ²_WT and σ²_WR both overflow. σ²_ab is tested apart because it adds the
    // σ²_WR that γ subtracts.
    if (!std::isfinite(ibe.gamma()) || !std::isfinite(ibe.var_contrast())) {
        const double scale = std::max(swr * swr, s0 * s0);
        const std::string_view culprit = !std::isfinite(scale)           ? "sigma_0"
                                         : !std::isfinite(theta * scale) ? "theta_ibe"
                                                                         : "mean_difference";
        return std::unexpected(inputs::refused(
            culprit, i18n::render("kernel.pharma-individual-be.refusal.overflow",
                                  "the criterion overflows at these values: the difference of "
                                  "means, a standard deviation, the limit θ_IBE or the constant σ₀ "
                                  "is far too large")));
    }
    return ibe;
}

// With δ and σ_D at 0, both within-subject SDs at 0.2, θ 2.4948 and σ₀ 0.2, the two variances
// cancel and γ = −2.4948 · 0.04 ≈ −0.0998.
double Ibe::gamma() const {
    return mean_difference * mean_difference + var_interaction + var_within_test -
           var_within_reference - theta * std::max(var_within_reference, sigma_0 * sigma_0);
}

// With σ_D 0 and both within-subject SDs 0.2 this is 0.02 + 0.02 = 0.04 for the 2×4 design and
// 0.04 + 0.02 = 0.06 for the 2×3. The weights are tied to u(), whose other terms are what remains
// of γ once δ² and this contrast are taken out.
double Ibe::var_contrast() const {
    return var_interaction + (four_period ? 0.5 : 1.0) * var_within_test +
           0.5 * var_within_reference;
}

double Ibe::u(double n, double beta) const {
    // Two sequences of n subjects, less one for each sequence: n = 13 gives 24. At n = 1 nothing
    // is left, which is why both callers start at 2.
    const double df = 2 * n - 2;
    const double t = dist::t_upper_quantile(beta, df);
    const double q = dist::chi2_quantile(beta, df);
    // The reference's within-subject term enters with a negative coefficient,
    // so its bound takes the upper quantile.
    const double g = reference_scaled() ? -(theta + 1.5) : -1.5;
    // The schema keeps θ above zero, so g is negative and the upper quantile applies. At a small β
    // that puts r below 1, and g · (r − 1) comes out positive, a move of the bound upwards. While
    // σ_WR is below σ₀, θ·σ₀² is a constant with nothing to estimate, so θ stays out of g.
    const double r = df / (g < 0 ? dist::chi2_upper_quantile(beta, df) : q);
    const double ab = var_contrast();
    const double delta = std::abs(mean_difference);
    // Upper limit of |δ|, squared on the next line because γ holds δ². For n = 13, σ²_ab 0.04, δ 0
    // and level 0.05, t is about 1.711 and the reach 1.711 · 0.1 · 0.392 ≈ 0.067, so h_delta ≈
    // 0.0045.
    const double reach = delta + t * (std::sqrt(ab) / 2) * std::sqrt(2 / n);
    const double h_delta = reach * reach - mean_difference * mean_difference;
    // The lower quantile makes df / q exceed 1 and so widens the positive variance terms: 24 /
    // 13.85 − 1 ≈ 0.733 at level 0.05.
    const double stretch = df / q - 1;
    const double h_ab = stretch * ab;
    const double h_wr = g * var_within_reference * (r - 1);
    double sum = h_delta * h_delta + h_ab * h_ab + h_wr * h_wr;
    // The 2×4 design estimates half of σ²_WT apart from the contrast, so it gets its own square.
    // In the 2×3 design var_contrast() already carries all of σ²_WT, and one larger square gives a
    // larger U than two split ones.
    if (four_period) {
        const double h_wt = stretch * 0.5 * var_within_test;
        sum += h_wt * h_wt;
    }
    return sum;
}

// γ is the sum of the three terms less the room. At both within-subject SDs 0.2 and the default
// limits the room is 0.04 + 0.0998 ≈ 0.14, which a δ of 0.5 exceeds alone with δ² = 0.25.
ComputeError Ibe::refuse_not_equivalent() const {
    // The reference's variance sets the room γ leaves, σ²_WR + θ·max(σ²_WR,
    // σ₀²).
    const double room =
        var_within_reference + theta * std::max(var_within_reference, sigma_0 * sigma_0);
    const CriterionTerm terms[] = {{"mean_difference", mean_difference * mean_difference},
                                   {"sd_interaction", var_interaction},
                                   {"sd_within_test", var_within_test}};
    return inputs::refused(
        criterion_culprit("sd_within_reference", room, terms),
        i18n::render("kernel.pharma-individual-be.refusal.not-equivalent",
                     "the values entered do not meet the individual bioequivalence criterion (the "
                     "linearised criterion γ is {gamma}, and only a negative γ is bioequivalent), "
                     "so no number of subjects can show it. Check the difference of means, the "
                     "variances and the limit θ_IBE",
                     {{"gamma", i18n::Arg::num(gamma())}}));
}

}  // namespace sorvelt::pharma::individual_be

namespace sorvelt::pharma {

using i18n::Arg;
using individual_be::Ibe;
using individual_be::size_axis;

namespace {

std::expected<Ibe, ComputeError> inputs_of(const PowerContext& ctx) {
    return Ibe::read(ctx.nums, ctx.choice("design", "crossover_2x4"));
}

}  // namespace

std::string_view IndividualBioequivalence::id() const {
    return "pharma-individual-be";
}

MethodMeta IndividualBioequivalence::metadata() const {
    return MethodMeta{
        "pharma-individual-be",
        "M18",
        "Individual bioequivalence — replicated crossover",
        "Sizes a two-sequence replicated crossover — the 2×4 TRTR/RTRT design or the 2×3 "
        "extra-reference TRR/RTR design — to show individual bioequivalence: the aggregate "
        "criterion that weighs the mean difference, the subject-by-formulation interaction and "
        "the within-subject variances against the reference's, tested by Hyslop, Hsuan and "
        "Holder's 95% upper confidence bound. Ruda, Vodi and Vazu's Equation 10.18, with the "
        "recommended floor of ten per sequence reported beside the size.",
        {"individual bioequivalence", "IBE", "switchability", "replicate design",
         "replicated crossover", "subject-by-formulation interaction", "Hyslop", "bioequivalence",
         "TRTR", "extra-reference design"},
        {"pharma", "bioequivalence", "crossover", "log-scale", "variance"},
        Maturity::beta,
    };
}

std::span<const std::string_view> IndividualBioequivalence::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch IndividualBioequivalence::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

std::expected<Design, ComputeError> IndividualBioequivalence::design(const PowerContext& ctx,
                                                                     double goal) const {
    const auto ibe = inputs_of(ctx);
    if (!ibe) return std::unexpected(ibe.error());
    const double beta = 1 - goal;
    // The negated form refuses a NaN goal as well. A goal of 0.8 leaves β = 0.2; from one half
    // upwards the t quantile in u() would be zero or negative and stop extending the limit beyond
    // |δ|.
    if (!(beta > 0 && beta < 0.5)) {
        return std::unexpected(inputs::refused(
            "power_target", i18n::render("kernel.pharma-individual-be.refusal.power_target",
                                         "the criterion sizes a design for a power above 50% "
                                         "and below 100%")));
    }
    const double gamma = ibe->gamma();
    if (!(gamma < 0)) return std::unexpected(ibe->refuse_not_equivalent());
    const double alpha = ctx.analysis.alpha;
    // The α part of the bound does not depend on b, so it is formed once per size. For γ ≈ −0.0998
    // in the 2×4 design, n = 13 gives √U ≈ 0.0637 at α 0.05 and 0.0334 at β 0.2; the sum is about
    // −0.003, so 13 meets the equation.
    const auto n = aggregate::smallest_whole(2, individual_be::size_cap, [&](std::uint64_t whole) {
        const auto at = static_cast<double>(whole);
        const double bound = gamma + std::sqrt(ibe->u(at, alpha));
        return aggregate::certifies([&](double b) { return bound + std::sqrt(ibe->u(at, b)); },
                                    beta);
    });
    if (!n) {
        return std::unexpected(ComputeError::no_solution(
            "sample_size",
            i18n::render(
                "kernel.pharma-individual-be.refusal.cap",
                "no design of up to {cap} subject{cap||s} per sequence meets Equation 10.18: "
                "the criterion γ = {gamma} is too close to zero for the variances "
                "entered",
                {{"cap", Arg::integer(static_cast<std::int64_t>(individual_be::size_cap))},
                 {"gamma", Arg::num(gamma)}})));
    }
    Design out;
    out.sizes.emplace(std::string(size_axis), static_cast<double>(*n));
    return out;
}

std::string_view IndividualBioequivalence::effect_param() const {
    return "mean_difference";
}

std::expected<double, ComputeError> IndividualBioequivalence::power(const PowerContext& ctx) const {
    const auto ibe = inputs_of(ctx);
    if (!ibe) return std::unexpected(ibe.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Unlike the search, this accepts a fractional size, and the negated test refuses NaN too.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-individual-be.refusal.participants_per_sequence",
                                    "the variance estimators need at least two subjects per "
                                    "sequence")));
    }
    if (!(ibe->gamma() < 0)) return std::unexpected(ibe->refuse_not_equivalent());
    const double bound = ibe->gamma() + std::sqrt(ibe->u(*n, ctx.analysis.alpha));
    // The result has two layers: an error when the computation fails, and an empty value when not
    // even one half is certified. Both are checked before the double dereference at the end.
    const auto power = aggregate::certified_power(
        [&](double beta) { return bound + std::sqrt(ibe->u(*n, beta)); });
    if (!power) return std::unexpected(power.error());
    if (!*power) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render(
                "kernel.pharma-individual-be.refusal.below-half",
                "at {n} subject{n||s} per sequence the criterion of Equation 10.18 does not "
                "certify even a 50% power, and the power it reports starts there: the "
                "design is far too small for these values",
                {{"n", Arg::num(*n)}})));
    }
    return **power;
}

std::vector<DerivedExtra> IndividualBioequivalence::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto ibe = Ibe::read(values.nums, values.choice("design", "crossover_2x4"));
    if (!ibe) return {};
    std::vector<DerivedExtra> rows{
        {"gamma",
         i18n::render(
             "kernel.pharma-individual-be.derived.gamma",
             "Linearised criterion γ at the assumed values (negative means bioequivalent)"),
         ibe->gamma()},
        {"var_contrast",
         i18n::render("kernel.pharma-individual-be.derived.var_contrast",
                      "Variance of a subject's test-minus-reference contrast in this design "
                      "(Ruda's σ²_ab)"),
         ibe->var_contrast()},
    };
    if (const auto n = sizes.find(size_axis); n != sizes.end()) {
        // The 1e-9 keeps rounding noise from adding a subject: 13.0000000001 stays 13, while 12.4
        // becomes 13 and 4 is lifted to 10.
        rows.push_back({"recommended_per_sequence",
                        i18n::render("kernel.pharma-individual-be.derived.recommended_per_sequence",
                                     "Subjects per sequence Ruda recommends for the asymptotic "
                                     "test, n* = max(n, 10)"),
                        std::max(std::ceil(n->second - 1e-9), 10.0)});
        // The total is built from the size as given, not from the rounded and floored
        // recommendation above.
        rows.push_back(aggregate::total_row(n->second));
    }
    return rows;
}

std::vector<Reference> IndividualBioequivalence::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §10.4, Equations 10.13-10.18 and Table "
         "10.3."},
        aggregate::fda2026_reference(),
        {"hyslop2000",
         "Hyslop T, Hsuan F, Holder DJ. A small sample confidence interval approach to assess "
         "individual bioequivalence. Stat Med. 2000;19(20):2885-2897."},
    };
}

}  // namespace sorvelt::pharma
