/*
 * Turns the raw number and size maps of a single-arm design into checked values, and builds the
 * parameter specs, target list and clause that describe such a design to the user. Each reader
 * first asks inputs::required for its entry, so an absent value comes back as that call's error,
 * and a present one is tested before it is rounded. The two size readers share rounded_axis and
 * differ only in their cap and its message. Failures travel as a ComputeError tied to the id or
 * axis at fault, and nothing here keeps state between calls.
 */
#include "methods/phase2/design_inputs.hpp"

#include <cmath>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/shared_params.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;

// Both ends are excluded, the same range that strictly_inside tests; the two have to change
// together, or the form and the computation would disagree about 0 and 1.
constexpr Bounds open_unit{0.0, 1.0, true, true};

ComputeError not_a_proportion(std::string_view id, double p) {
    return inputs::refused(id, i18n::render("methods.phase2.rates.refusal.proportion",
                                            "{p} is not a proportion strictly between 0 and 1",
                                            {{"p", Arg::real(p)}}));
}

// Not-a-number fails both comparisons, so it is refused as well and needs no separate finiteness
// test.
bool strictly_inside(double p) {
    return p > 0.0 && p < 1.0;
}

// The minimum check and the rounding both sizes share, the cap left to the caller.
std::expected<std::uint64_t, ComputeError> rounded_axis(const IdMap<double>& sizes,
                                                        std::string_view axis,
                                                        std::uint64_t minimum) {
    const auto size = inputs::required(sizes, axis);
    if (!size) return std::unexpected(size.error());
    // The minimum is tested on the value as entered, before rounding: with a minimum of 2, an
    // entry of 1.6 is refused although it would round to 2. Since the minimum is whole, a value
    // that passes cannot round to below it. The finiteness test has to stand beside the comparison
    // because not-a-number < minimum is false and would slip through.
    if (!std::isfinite(*size) || *size < static_cast<double>(minimum)) {
        return std::unexpected(inputs::refused(
            axis, i18n::render("methods.phase2.whole-size.refusal.min",
                               "at least {min} participant{min||s} {min|is|are} required",
                               {{"min", Arg::integer(static_cast<std::int64_t>(minimum))}})));
    }
    return rounded_size(*size);
}

}  // namespace

std::expected<Rates, ComputeError> rates(const IdMap<double>& nums) {
    const auto poor = inputs::required(nums, "p_poor");
    if (!poor) return std::unexpected(poor.error());
    const auto good = inputs::required(nums, "p_good");
    if (!good) return std::unexpected(good.error());
    if (!strictly_inside(*poor)) return std::unexpected(not_a_proportion("p_poor", *poor));
    if (!strictly_inside(*good)) return std::unexpected(not_a_proportion("p_good", *good));
    // Equal rates are refused too. Both values are known to lie inside (0, 1) by now, so the
    // comparison never meets not-a-number, and the refusal is attached to p_good even when p_poor
    // is the value the user would rather change.
    if (*good <= *poor) {
        return std::unexpected(inputs::refused(
            "p_good", i18n::render("methods.phase2.rates.refusal.order",
                                   "the good treatment's rate {p1} must exceed the poor "
                                   "treatment's {p0}; the designs test H₀: p ≤ p₀ against p ≥ p₁",
                                   {{"p1", Arg::real(*good)}, {"p0", Arg::real(*poor)}})));
    }
    return Rates{*poor, *good};
}

// The bounds limit each rate on its own; that p_good exceeds p_poor is a rule across two
// parameters, which rates() enforces. The defaults 0.1 and 0.3 satisfy it, so a change to either
// default must keep them in that order.
std::vector<ParamSpec> rate_specs() {
    return {
        ParamSpec::real("p_poor", "Response rate of a poor treatment (p₀)",
                        "The largest response proportion that, if true, clearly means the "
                        "treatment does not warrant further study — the null hypothesis H₀: p ≤ "
                        "p₀. Often the rate of the standard treatment or of no treatment.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.1)),
        ParamSpec::real("p_good", "Response rate of a good treatment (p₁)",
                        "The smallest response proportion that, if true, clearly means the "
                        "treatment does warrant further study — the alternative H₁: p ≥ p₁, at "
                        "which the power is computed. Must exceed p₀.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.3)),
    };
}

// Only the label and the help of the shared parameter are replaced, on a local copy. Its id,
// default and bounds stay those of engine::alpha_param, so a change there reaches these designs
// too.
ParamSpec one_sided_alpha(std::string_view source) {
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The type I error of the design: the probability of accepting a treatment whose true "
        "response rate is p₀. It is one-sided by construction — the design tests H₀: p ≤ p₀ "
        "against p ≥ p₁ and accepts the treatment only on a high count, so there is no second "
        "tail to divide the level over. Enter it as " +
        std::string(source) +
        " print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. The design "
        "found keeps its realised type I error within this value, and the realised error is "
        "printed as a row.";
    return alpha;
}

ParamSpec critical_count_spec(std::string_view id, std::string_view label, std::string_view help) {
    ParamSpec spec = ParamSpec::integer(id, label, help, Dimension::count,
                                        Bounds{0.0, std::nullopt, false, false});
    // Being optional here means the schema cannot vouch for the count's presence: a computation
    // that needs it reads it through whole_count, which returns the missing-value error when it is
    // absent.
    spec.required = false;
    return spec;
}

// The flag in each entry says whether the target is offered, and the text is the reason given when
// it is not. The kind goes in after a fixed "a ", so it has to be a phrase without an article that
// starts with a consonant sound: "two-stage design" gives "a two-stage design is found by …".
std::vector<TargetAvailability> design_targets(std::string_view kind) {
    const std::string named = "a " + std::string(kind);
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         named +
             " is found by an enumeration over stage sizes and stopping rules under the type I "
             "and type II error constraints, not by inverting a power along one axis"
             "; enter the two rates and solve for the design, or enter a design and solve "
             "for its power"},
        {InferenceTarget::precision, false,
         named +
             " is a test of a response rate, not an interval; the exact interval for a single "
             "proportion is on “One proportion against a reference value (exact binomial "
             "test)”"},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once, so "
         "calendar time does not enter the operating characteristics."},
    };
}

std::string entered_design_clause() {
    return i18n::render("methods.phase2.design.clause.as-entered", "as entered");
}

std::uint64_t rounded_size(double x) {
    return saturate_cast<std::uint64_t>(std::round(x));
}

std::int64_t rounded_count(double x) {
    return saturate_cast<std::int64_t>(std::round(x));
}

std::expected<std::uint64_t, ComputeError> whole_size(const IdMap<double>& sizes,
                                                      std::string_view axis,
                                                      std::uint64_t minimum) {
    const auto n = rounded_axis(sizes, axis, minimum);
    // The cap applies to the rounded size, so 500.4 becomes 500 and passes while 500.5 becomes 501
    // and is refused. An error from rounded_axis fails the first half of the condition and is
    // returned unchanged below.
    if (n && *n > enumeration_cap) {
        return std::unexpected(inputs::refused(
            axis,
            i18n::render("methods.phase2.whole-size.refusal.cap",
                         "the exact enumeration is carried to {cap} participant{cap||s}; a phase "
                         "II design of that order is not what these designs are for",
                         {{"cap", Arg::integer(enumeration_cap)}})));
    }
    return n;
}

std::expected<std::uint64_t, ComputeError> whole_size_selection(const IdMap<double>& sizes,
                                                                std::string_view axis,
                                                                std::uint64_t minimum) {
    const auto n = rounded_axis(sizes, axis, minimum);
    // Compared after rounding as in whole_size, but against 20000: 20000.4 passes as 20000 and
    // 20000.5 is refused as 20001.
    if (n && *n > selection_cap) {
        return std::unexpected(inputs::refused(
            axis, i18n::render("methods.phase2.whole-size-selection.refusal.cap",
                               "the selection probabilities are summed up to {cap} per group; a "
                               "selection design of that order is not what the procedure is for",
                               {{"cap", Arg::integer(selection_cap)}})));
    }
    return n;
}

std::expected<std::int64_t, ComputeError> whole_count(const IdMap<double>& nums,
                                                      std::string_view id) {
    const auto count = inputs::required(nums, id);
    if (!count) return std::unexpected(count.error());
    // This test has to come before the rounding, which saturates: an infinite entry would
    // otherwise turn into a huge but ordinary-looking count. A finite fraction is rounded instead
    // of refused, so 3.4 is read as 3, and −1 stays −1.
    if (!std::isfinite(*count)) {
        return std::unexpected(
            inputs::refused(id, i18n::render("methods.phase2.whole-count.refusal.whole",
                                             "a critical count must be a whole number")));
    }
    return rounded_count(*count);
}

}  // namespace sorvelt::phase2
