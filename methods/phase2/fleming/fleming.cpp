/*
 * Sizes and evaluates a multi-stage single-arm design whose stopping boundaries follow by formula
 * from p₀, alpha and the total. Everything numerical goes through fleming::evaluate, which splits
 * the total into cumulative stage sizes, puts the boundaries on them and asks the resulting plan
 * for its characteristics at both rates. The design search calls it for one total after another,
 * while power and the derived rows call it once for a given total. The methods share no state and
 * recompute from their inputs, so the rows agree with the power only as long as both keep using
 * evaluate.
 */
#include "methods/phase2/fleming/fleming.hpp"
#include "methods/phase2/realised_level.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {
namespace {

using fleming::size_axis;
using i18n::Arg;

// The span returned is a view into the map's own vector and must not outlive it. An empty vector
// counts as missing, so callers can rely on at least one weight and use the number of weights as
// the number of stages.
std::expected<std::span<const double>, ComputeError> weights_of(
    const IdMap<std::vector<double>>& vectors) {
    const auto it = vectors.find("stage_weights");
    if (it == vectors.end() || it->second.empty())
        return std::unexpected(ComputeError::missing_parameter("stage_weights"));
    return std::span<const double>(it->second);
}

}  // namespace

namespace fleming {

std::expected<std::vector<std::uint64_t>, ComputeError> cumulative_sizes(
    std::uint64_t total, std::span<const double> weights) {
    // Finiteness is tested as well as sign because an infinite weight is greater than 0 yet would
    // make the shares below meaningless.
    const bool positive =
        std::ranges::all_of(weights, [](double w) { return std::isfinite(w) && w > 0; });
    // all_of is true for an empty range, so the empty case needs its own test; without it the
    // function would return no sizes and boundaries would call back() on an empty vector.
    if (weights.empty() || !positive) {
        return std::unexpected(inputs::refused(
            "stage_weights", i18n::render("kernel.phase2-fleming-multistage.refusal.stage_weights",
                                          "every stage needs a positive weight")));
    }
    double sum = 0.0;
    for (const double w : weights)
        sum += w;
    std::vector<std::uint64_t> sizes;
    double running = 0.0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        running += weights[k];
        // The last look takes the total itself, so rounding in the running sum cannot move it.
        // Earlier looks round their share half up: 25 participants under weights 1, 1 give 12.5,
        // hence 13, and the cumulative sizes 13 and 25, that is stages of 13 and 12.
        const std::uint64_t n = k + 1 == weights.size()
                                    ? total
                                    : rounded_size(running * static_cast<double>(total) / sum);
        // Keeps the cumulative sizes positive and strictly increasing. A total of at least one
        // participant per stage is not enough for that: 4 under weights 1, 9 gives a first share
        // of 0.4, which rounds to 0, and under weights 9, 1 the first look already takes all 4 and
        // leaves stage 2 empty.
        if (n == 0 || (!sizes.empty() && n <= sizes.back())) {
            return std::unexpected(inputs::refused(
                size_axis,
                i18n::render("kernel.phase2-fleming-multistage.refusal.participants.empty-stage",
                             "a total of {n} leaves stage {stage} empty under the stage weights",
                             {{"n", Arg::integer(static_cast<std::int64_t>(total))},
                              {"stage", Arg::integer(static_cast<std::int64_t>(k + 1))}})));
        }
        sizes.push_back(n);
    }
    return sizes;
}

Boundaries boundaries(std::vector<std::uint64_t> sizes, double p0, double alpha) {
    const double z = dist::norm_upper_quantile(alpha);
    const auto total = static_cast<double>(sizes.back());
    const double root = std::sqrt(total * p0) + z * std::sqrt(1 - p0);
    const double p_a = root * root / (total + z * z);
    std::vector<std::int64_t> futility;
    std::vector<std::optional<std::uint64_t>> efficacy;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const auto n = static_cast<double>(sizes[k]);
        // The spread uses the total at each look, not the size n reached so far, so before
        // rounding the critical value rises in a straight line with slope p₀. Replacing total by n
        // here would give different, lower early boundaries.
        const std::int64_t critical = rounded_count(n * p0 + z * std::sqrt(total * p0 * (1 - p0)));
        // At the last look the acceptance point is the critical value and the rejection point is
        // one above it, so every count leads to a decision. Earlier looks take the acceptance
        // point from p_a, which leaves a gap in which the trial continues; it can be negative at a
        // small first look.
        futility.push_back(k + 1 == sizes.size()
                               ? critical
                               : rounded_count(n * p_a - z * std::sqrt(total * p_a * (1 - p_a))));
        // The rejection point is unsigned, so a negative value is raised to 0 before the cast,
        // which would otherwise wrap it to an enormous count. The critical value can be negative
        // when alpha is above one half, since z is then negative.
        efficacy.emplace_back(critical + 1 < 0 ? 0 : static_cast<std::uint64_t>(critical + 1));
    }
    // The sizes are moved only here, after the loop has finished reading them.
    return {StagePlan{std::move(sizes), std::move(futility), std::move(efficacy)}, p_a};
}

std::expected<Evaluated, ComputeError> evaluate(std::uint64_t total,
                                                std::span<const double> weights, Rates rates,
                                                double alpha) {
    auto sizes = cumulative_sizes(total, weights);
    if (!sizes) return std::unexpected(sizes.error());
    Boundaries b = boundaries(std::move(*sizes), rates.poor, alpha);
    Evaluated out{std::move(b.plan), {}, {}, b.p_a};
    out.null = out.plan.operating(rates.poor);
    out.alternative = out.plan.operating(rates.good);
    return out;
}

}  // namespace fleming

std::string_view Fleming::id() const {
    return fleming::method_id;
}

MethodMeta Fleming::metadata() const {
    return MethodMeta{
        std::string(fleming::method_id),
        "M12",
        "Fleming's group-sequential single-arm design (one to five stages)",
        "Sizes or evaluates Fleming's multiple testing procedure for a single-arm response rate: "
        "at each stage the cumulative count stops the trial for futility or for efficacy at "
        "boundaries his rule fixes from p₀ and α, the last stage being the ordinary single-stage "
        "test; the power, the realised size and the average sample numbers are exact (Schultz "
        "et al.).",
        {"Fleming", "group-sequential", "multiple testing procedure", "phase II", "Schultz",
         "single-arm", "two-stage", "three-stage", "acceptance point"},
        {"phase II", "single-arm", "binary", "exact", "multi-stage", "group-sequential"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Fleming::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored: the answer is the same for every input, because a search that assumes
// power grows with the size would not be valid for these designs.
SizeSearch Fleming::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

// Totals are tried upwards and the first that meets both limits is returned, which is what makes
// it the smallest. The start is the number of stages, since fewer participants must leave a stage
// empty. With p₀ 0.05, p₁ 0.15, two equal stages, alpha 0.05 and goal 0.8, a total of 50 keeps the
// level at 0.0391 but reaches a power of only 0.7806; 52 gives 0.046 and 0.8116 and is returned.
std::expected<Design, ComputeError> Fleming::design(const PowerContext& ctx, double goal) const {
    const auto r = rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    const auto weights = weights_of(ctx.vectors);
    if (!weights) return std::unexpected(weights.error());
    const double alpha = ctx.analysis.alpha;
    // Neither the realised level nor the power is monotone in N: every total
    // is tried in turn, those that leave a stage empty skipped.
    for (std::uint64_t n = weights->size(); n <= enumeration_cap; ++n) {
        const auto at = fleming::evaluate(n, *weights, *r, alpha);
        // A refusal here concerns this total only, for instance weights that round a stage away,
        // and a larger total may still work, so it does not end the search.
        if (!at) continue;
        // The same small allowance widens both limits, so that a probability equal to its limit
        // apart from floating-point error still counts as meeting it.
        if (at->null.reject <= alpha + realised_level::tie &&
            at->alternative.reject >= goal - realised_level::tie) {
            Design out;
            // The key must be size_axis, the one under which power and derived_extras read the
            // total back.
            out.sizes.emplace(std::string(size_axis), static_cast<double>(n));
            return out;
        }
    }
    return std::unexpected(ComputeError::no_solution(
        "sample_size",
        i18n::render("kernel.phase2-fleming-multistage.refusal.no-design",
                     "no total up to {cap} gives a Fleming design with a realised type I error "
                     "within {alpha} and power {goal} at p₁ {p1} against p₀ {p0}",
                     {{"cap", Arg::integer(static_cast<std::int64_t>(enumeration_cap))},
                      {"alpha", Arg::real(alpha)},
                      {"goal", Arg::real(goal)},
                      {"p1", Arg::real(r->good)},
                      {"p0", Arg::real(r->poor)}})));
}

std::string_view Fleming::effect_param() const {
    return "p_good";
}

std::expected<double, ComputeError> Fleming::power(const PowerContext& ctx) const {
    const auto r = rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    const auto weights = weights_of(ctx.vectors);
    if (!weights) return std::unexpected(weights.error());
    const auto n = whole_size(ctx.sizes, size_axis, weights->size());
    if (!n) return std::unexpected(n.error());
    const auto at = fleming::evaluate(*n, *weights, *r, ctx.analysis.alpha);
    if (!at) return std::unexpected(at.error());
    return at->alternative.reject;
}

std::vector<Warning> Fleming::warnings(const PowerContext& ctx) const {
    return realised_level::warnings(*this, ctx);
}

std::vector<DerivedExtra> Fleming::derived_extras(const Values& values,
                                                  const IdMap<double>& sizes) const {
    const auto r = rates(values.nums);
    const auto weights = weights_of(values.vectors);
    const auto alpha = values.nums.find("alpha");
    // Unusable inputs give no rows instead of an error, here and at the two returns below, since
    // this function has no way to report one; power returns those errors for the same inputs.
    if (!r || !weights || alpha == values.nums.end()) return {};
    const auto n = whole_size(sizes, size_axis, weights->size());
    if (!n) return {};
    const auto at = fleming::evaluate(*n, *weights, *r, alpha->second);
    if (!at) return {};
    std::vector<DerivedExtra> rows;
    const StagePlan& plan = at->plan;
    for (std::size_t k = 0; k < plan.sizes.size(); ++k) {
        // The stage number, counted from 1, completes the row keys, such as accept_stage_1. The
        // published examples look rows up by these keys, so renaming one breaks them.
        const std::string stage = std::to_string(k + 1);
        const std::vector<i18n::NamedArg> args = {
            {"stage", Arg::integer(static_cast<std::int64_t>(k + 1))}};
        // The plan holds cumulative sizes, so each stage's own size is a difference: 10, 15, 20
        // gives 10, 5, 5. The subtraction is unsigned and relies on the strict increase that
        // cumulative_sizes enforces.
        rows.push_back({"stage_size_" + stage,
                        i18n::render("kernel.phase2-fleming-multistage.derived.stage_size",
                                     "Participants added in stage {stage}", args),
                        static_cast<double>(plan.sizes[k] - (k == 0 ? 0 : plan.sizes[k - 1]))});
        // A negative acceptance point is no futility stop at that look, and
        // gets no row, as a look without an efficacy stop gets no rejection
        // point: a count no trial can reach is not shown.
        if (plan.futility[k] >= 0) {
            rows.push_back({"accept_stage_" + stage,
                            i18n::render("kernel.phase2-fleming-multistage.derived.accept_stage",
                                         "Stage {stage} acceptance point: stop and reject the "
                                         "treatment if the cumulative responses are at most",
                                         args),
                            static_cast<double>(plan.futility[k])});
        }
        if (const std::optional<std::uint64_t> s = plan.efficacy[k]) {
            rows.push_back({"reject_stage_" + stage,
                            i18n::render("kernel.phase2-fleming-multistage.derived.reject_stage",
                                         "Stage {stage} rejection point: stop and accept the "
                                         "treatment if the cumulative responses are at least",
                                         args),
                            static_cast<double>(*s)});
        }
    }
    rows.push_back({"alternative_reference",
                    i18n::render("kernel.phase2-fleming-multistage.derived.alternative_reference",
                                 "Fleming's p̃_A, the alternative at which the single-stage test "
                                 "of size α has power 1 − α, which the acceptance points are "
                                 "built around"),
                    at->p_a});
    rows.push_back({"actual_alpha",
                    i18n::render("kernel.phase2-fleming-multistage.derived.actual_alpha",
                                 "Realised type I error: probability of accepting a treatment "
                                 "whose rate is p₀"),
                    at->null.reject});
    rows.push_back({"asn_null",
                    i18n::render("kernel.phase2-fleming-multistage.derived.asn_null",
                                 "Average sample number if the treatment is poor, ASN(p₀)"),
                    at->null.expected_size});
    rows.push_back({"asn_alternative",
                    i18n::render("kernel.phase2-fleming-multistage.derived.asn_alternative",
                                 "Average sample number if the treatment is good, ASN(p₁)"),
                    at->alternative.expected_size});
    rows.push_back({"pet_null",
                    i18n::render("kernel.phase2-fleming-multistage.derived.pet_null",
                                 "Probability of stopping before the last stage if the treatment "
                                 "is poor"),
                    at->null.early_stop});
    rows.push_back({"pet_alternative",
                    i18n::render("kernel.phase2-fleming-multistage.derived.pet_alternative",
                                 "Probability of stopping before the last stage if the treatment "
                                 "is good"),
                    at->alternative.early_stop});
    return rows;
}

std::vector<Reference> Fleming::references() const {
    return {
        {"fleming1982",
         "Fleming TR. One-sample multiple testing procedure for phase II clinical trials. "
         "Biometrics 1982;38:143–151."},
        {"schultz1973",
         "Schultz JR, Nichol FR, Elfring GL, Weed SD. Multiple stage procedures for drug "
         "screening. Biometrics 1973;29:293–300."},
        {"pass126",
         "PASS Sample Size Software, chapter 126: Group-Sequential Tests for One Proportion in a "
         "Fleming Design. NCSS."},
    };
}

}  // namespace sorvelt::phase2
