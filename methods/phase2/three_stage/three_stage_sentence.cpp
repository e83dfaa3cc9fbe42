// The justification sentence of "phase2-three-stage": the design with the
// criterion and first-stage rule it was found by (or as entered), its three stopping rules, the power at p₁
// and the level at p₀ with the realised error, the expected size and the
// stopping probabilities as the result shows them.

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using three_stage::first_axis;
using three_stage::second_axis;
using three_stage::total_axis;

// All or nothing: if any of the three recruited counts is absent, the result is an empty string
// and the sentence runs straight on to its colon. The text opens with its own space because the
// template writes "{n} in all{recruited}" without one.
std::string recruited_clause(const DesignSize& size) {
    const std::optional<std::int64_t> first = size.recruited(first_axis);
    const std::optional<std::int64_t> second = size.recruited(second_axis);
    const std::optional<std::int64_t> total = size.recruited(total_axis);
    if (!first || !second || !total) return {};
    return i18n::render(
        "kernel.phase2-three-stage.clause.recruited",
        " ({a}, {b} and {c} recruited after dropout inflation)",
        {{"a", Arg::integer(*first)}, {"b", Arg::integer(*second)}, {"c", Arg::integer(*total)}});
}

// Turns a missing display value into "?", so a stopping rule that was not reported shows as
// unknown and cannot be mistaken for a count of zero.
std::string shown_or_unknown(const Reported& reported, std::string_view id) {
    return std::string(reported.display(id).value_or("?"));
}

}  // namespace

// Prepares the optional clauses first, then fills one template with them. Each optional clause
// carries its own leading space or punctuation, so an empty one leaves no gap or stray comma; a
// new clause has to follow the same convention.
std::string ThreeStage::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    // A design entered was found by no criterion and no first-stage rule.
    const bool searched = reported.target == InferenceTarget::sample_size;
    // Only "minimax" selects the minimax wording; any other choice in a searched design reads as
    // optimal.
    const std::string criterion =
        !searched ? entered_design_clause()
        : reported.choice("criterion", "optimal") == "minimax"
            ? i18n::render("kernel.phase2-three-stage.clause.criterion-minimax",
                           "the minimax design (the smallest maximum size)")
            : i18n::render("kernel.phase2-three-stage.clause.criterion-optimal",
                           "the optimal design (the smallest expected size under p₀)");
    // The sentence's own comma follows the clause.
    std::string first;
    // Chen's own first stage gets no clause, since the sentence already cites Chen 1997; only the
    // departure from it is spelled out.
    if (searched && reported.choice("first_stage", "chen") == "ensign") {
        first = i18n::render("kernel.phase2-three-stage.clause.first-ensign",
                             " with Ensign et al.'s first stage, which stops only on no "
                             "responses");
    }
    std::string expected;
    if (const auto e = reported.display("expected_size_null")) {
        expected = i18n::render("kernel.phase2-three-stage.clause.expected",
                                "; the expected size under p₀ is {e}", {{"e", Arg::from(*e)}});
    }
    std::string stopping;
    const auto after_first = reported.display("pet_stage_1_null");
    const auto by_second = reported.display("pet_null");
    // Both probabilities or neither, as one phrase names the two. The clause has no verb of its
    // own and leans on the "is" of the expected-size clause, so {pet} has to stay after {en} in
    // the template.
    if (after_first && by_second) {
        stopping = i18n::render("kernel.phase2-three-stage.clause.pet",
                                ", the probability of stopping after the first stage {a} and by "
                                "the end of the second {b}",
                                {{"a", Arg::from(*after_first)}, {"b", Arg::from(*by_second)}});
    }
    // The sizes are worded as running totals, not as additions per stage: 10, 20 and 30 read as 10
    // in the first stage, 20 in all by the second and 30 in all. The second and final stopping
    // rules likewise count responses among everyone treated so far. An absent size prints as 0,
    // whereas an absent stopping rule prints as "?".
    return i18n::render(
        "kernel.phase2-three-stage.sentence",
        "A three-stage single-arm phase II design (Chen 1997), {criterion}{first}, treats {n1} "
        "participant{n1||s}"
        " in the first stage, {n2} in all by the second and {n} in all{recruited}: "
        "the treatment is rejected after the first stage if {r1} or fewer respond, after the "
        "second if {r2} or fewer of the {n2} respond, and at the end if {r3} or fewer of the {n} "
        "respond. It accepts a treatment whose true response rate is {p1} with {power}% power "
        "and one whose rate is {p0} {level}, the one-sided type "
        "I error{en}{pet}; every probability is an exact binomial calculation.",
        {{"criterion", Arg::from(criterion)},
         {"first", Arg::from(first)},
         {"n1", Arg::integer(size.analysed(first_axis).value_or(0))},
         {"n2", Arg::integer(size.analysed(second_axis).value_or(0))},
         {"n", Arg::integer(size.analysed(total_axis).value_or(0))},
         {"recruited", Arg::from(recruited_clause(size))},
         {"r1", Arg::from(shown_or_unknown(reported, "critical_count_1"))},
         {"r2", Arg::from(shown_or_unknown(reported, "critical_count_2"))},
         {"r3", Arg::from(shown_or_unknown(reported, "critical_count"))},
         {"p1", Arg::from(reported.quote("p_good", num_or_nan(values.nums, "p_good")))},
         {"p0", Arg::from(reported.quote("p_poor", num_or_nan(values.nums, "p_poor")))},
         sentence::power_arg(achieved),
         {"level",
          Arg::from(realised_level::clause("kernel.phase2-three-stage", values, reported))},
         {"en", Arg::from(expected)},
         {"pet", Arg::from(stopping)}});
}

}  // namespace sorvelt::phase2
