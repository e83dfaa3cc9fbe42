/*
 * Finds the probability that the best of G treatments is selected by having the most responses,
 * and offers it to the engine as a sizing method. `power` and `derived_extras` take the same path:
 * `inputs` checks the values and forms the best rate, the size is checked against the axis, and
 * `correct_selection` sums over the best treatment's count in one pass. They differ on failure, as
 * `power` returns the error and `derived_extras` an empty list. Conversions between the difference
 * and the best rate are left to the shared `effect` constant. The class itself holds no state.
 */
#include "methods/phase2/selection_binary/selection_binary.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/selection_effect.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2::selection {
namespace {

using i18n::Arg;

// Needs static storage, because `admitted_modifiers` returns a span that points into it.
constexpr std::array<std::string_view, 1> admitted = {"dropout"};
constexpr SelectionEffect effect{"p_worst", "p_best"};
// `power`, `size_limit` and `derived_extras` all use this id, so the size that is read and the
// axis that is capped stay the same one.
constexpr std::string_view axis_id = "participants_per_group";

}  // namespace

// Stops at the first failure, so the caller sees one refusal at a time.
std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums) {
    const auto p0 = sorvelt::inputs::required(nums, "p_worst");
    if (!p0) return std::unexpected(p0.error());
    const auto d = sorvelt::inputs::required(nums, "difference");
    if (!d) return std::unexpected(d.error());
    // Written as the negation of the valid range so that NaN, for which every comparison is false,
    // is refused too. The next two range checks rely on the same form.
    if (!(*p0 > 0 && *p0 < 1)) {
        return std::unexpected(sorvelt::inputs::refused(
            "p_worst", i18n::render("kernel.phase2-selection-binary.refusal.p_worst",
                                    "{p0} is not a proportion strictly between 0 and 1",
                                    {{"p0", Arg::real(*p0)}})));
    }
    const double p1 = *p0 + *d;
    // A best rate of exactly 1 is refused as well: 0.9 with a difference of 0.1 does not pass.
    if (!(*d > 0 && p1 < 1)) {
        return std::unexpected(sorvelt::inputs::refused(
            "difference",
            i18n::render("kernel.phase2-selection-binary.refusal.difference",
                         "the best treatment's rate {p1} must exceed the worst's {p0} and stay "
                         "below 1",
                         {{"p1", Arg::real(p1)}, {"p0", Arg::real(*p0)}})));
    }
    const auto g = sorvelt::inputs::required(nums, "groups");
    if (!g) return std::unexpected(g.error());
    // Infinity would satisfy the lower bound, so finiteness is tested separately before the value
    // is rounded to an integer. The bound applies before rounding: 1.6 is refused although it
    // would round to 2, while 2.4 passes and becomes 2.
    if (!(std::isfinite(*g) && *g >= 2)) {
        return std::unexpected(sorvelt::inputs::refused(
            "groups", i18n::render("kernel.phase2-selection-binary.refusal.groups",
                                   "at least two treatments are needed to select among")));
    }
    return Inputs{*p0, p1, rounded_size(*g)};
}

// For each count x of the best treatment, either all others have fewer responses or i of them tie
// at x and the rest have fewer. With n 1, two groups and rates 0.2 and 0.5, the outright win is
// 0.5 × 0.8 = 0.4 and half of the tie probability 0.5 adds 0.25, so the result is 0.65 with ties
// and 0.4 strict. `groups` must be at least 1, since `groups - 1` is unsigned; `inputs` guarantees
// 2.
CorrectSelection correct_selection(std::uint64_t n, std::uint64_t groups, double p0, double p1) {
    const std::vector<double> best = binom_row_from_mode(n, p1);
    const std::vector<double> other = binom_row_from_mode(n, p0);
    const std::uint64_t others = groups - 1;
    // C(G − 1, i)/(i + 1): i others tie with the best, which the draw among
    // the i + 1 picks with probability 1/(i + 1).
    std::vector<double> tie_weight(others + 1, 0.0);
    // With three groups there are two others: the weight for one tie is 2/2 = 1 and for two ties
    // 1/3. Entry 0 is not read, as no tie is the strict case.
    for (std::uint64_t i = 1; i <= others; ++i)
        tie_weight[i] = std::exp(dist::ln_binom_coeff(others, i)) / static_cast<double>(i + 1);
    // Powers of F, the probability that one other treatment has fewer
    // responses: F^0 = 1 also when F = 0.
    std::vector<double> below_powers(others + 1, 1.0);
    double below = 0;
    double strict = 0;
    double tied = 0;
    for (std::uint64_t x = 0; x <= n; ++x) {
        // Rebuilt for each x because `below` has grown since; each power needs the one before it,
        // so k must run upwards.
        for (std::uint64_t k = 1; k <= others; ++k)
            below_powers[k] = below_powers[k - 1] * below;
        strict += best[x] * below_powers[others];
        double ties = 0;
        double tie_power = 1;
        for (std::uint64_t i = 1; i <= others; ++i) {
            // After i steps this is the probability that i given treatments all have exactly x
            // responses; the remaining `others - i` are covered by the power of F.
            tie_power *= other[x];
            ties += tie_weight[i] * tie_power * below_powers[others - i];
        }
        tied += best[x] * ties;
        // Must stay the last step of the pass. Added earlier, the mass at x would count as "fewer
        // than x" and ties would be taken for outright wins.
        below += other[x];
    }
    // Rounding in the long sums can carry a probability slightly above 1, so each result is
    // capped.
    return {std::min(1.0, strict + tied), std::min(1.0, strict)};
}

std::string_view Selection::id() const {
    return "phase2-selection-binary";
}

MethodMeta Selection::metadata() const {
    return MethodMeta{
        "phase2-selection-binary",
        "M12",
        "Randomised phase II selection design, binary response (Simon, Wittes & Ellenberg)",
        "Sizes a pick-the-winner trial of several treatments on a response rate: the group size "
        "at which the treatment whose rate is higher by the stated difference is selected — as "
        "the one with the most responses, ties broken at random — with the target probability. "
        "No significance test is run.",
        {"pick the winner", "selection design", "randomised phase II", "Simon Wittes Ellenberg",
         "probability of correct selection", "multi-arm"},
        {"phase II", "selection", "binary", "exact", "multi-arm"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Selection::admitted_modifiers() const {
    return admitted;
}

SizeSearch Selection::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view Selection::effect_param() const {
    return "difference";
}

// A difference of 0 means equal rates. It only marks the null value; `inputs` refuses it, so no
// power is computed there.
std::optional<EffectNull> Selection::effect_null() const {
    return EffectNull{0.0};
}

// The target is the chance of a correct selection, not the power of a test.
TargetStatement Selection::target_statement() const {
    return TargetStatement::probability;
}

// The inputs are checked before the size, so a bad rate is reported even when the size is bad as
// well.
std::expected<double, ComputeError> Selection::power(const PowerContext& ctx) const {
    const auto in = inputs(ctx.nums);
    if (!in) return std::unexpected(in.error());
    const auto n = whole_size_selection(ctx.sizes, axis_id, 1);
    if (!n) return std::unexpected(n.error());
    return correct_selection(*n, in->groups, in->p0, in->p1).with_ties;
}

std::optional<SizeNote> Selection::size_limit(const PowerContext&, std::string_view axis) const {
    return selection_size_limit(axis, axis_id);
}

std::expected<std::optional<double>, ComputeError> Selection::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return effect.to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> Selection::from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values) const {
    return effect.from_canonical(group, variant, values);
}

// An empty list hides the reason for a failure; the same checks in `power` are where the error is
// given.
std::vector<DerivedExtra> Selection::derived_extras(const Values& values,
                                                    const IdMap<double>& sizes) const {
    const auto in = inputs(values.nums);
    if (!in) return {};
    const auto n = whole_size_selection(sizes, axis_id, 1);
    if (!n) return {};
    const CorrectSelection p = correct_selection(*n, in->groups, in->p0, in->p1);
    // One call supplies both probabilities, so the strict part and the part won from ties add up
    // to the value `power` returns. Their difference cannot be negative, because the strict sum is
    // contained in the other. The total is multiplied as doubles, which avoids integer overflow: 3
    // groups of 50 give 150.
    return {
        {"p_select_strict",
         i18n::render("kernel.phase2-selection-binary.derived.p_select_strict",
                      "Probability the best treatment has strictly the most responses"),
         p.strict},
        {"p_select_by_tie",
         i18n::render("kernel.phase2-selection-binary.derived.p_select_by_tie",
                      "Probability the best treatment is selected out of a tie"),
         p.with_ties - p.strict},
        {"participants_total",
         i18n::render("kernel.phase2-selection-binary.derived.participants_total",
                      "Participants in all treatments"),
         static_cast<double>(in->groups) * static_cast<double>(*n)},
    };
}

std::vector<Reference> Selection::references() const {
    return {
        {"swe1985",
         "Simon R, Wittes RE, Ellenberg SS. Randomized phase II clinical trials. Cancer Treatment "
         "Reports 1985;69:1375–1381."},
        {"pass357",
         "PASS Sample Size Software, chapter 357: Randomized Phase II Selection Designs for Binary "
         "Data (Simon). NCSS."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §18.3, Table 18.4."},
    };
}

}  // namespace sorvelt::phase2::selection
