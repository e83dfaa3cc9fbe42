// The justification sentence of "phase2-simon-two-stage": the design with
// the criterion it was found by (or as entered), its two stopping rules, the power at p₁ and the level at p₀
// with the realised error, the expected size and the early-stopping
// probability as the result shows them.

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using simon_two_stage::first_axis;
using simon_two_stage::total_axis;

std::string criterion_clause(const CanonicalSet& values, const Reported& reported) {
    // Only a solved sample size was found by a criterion. For every other target the choice is not
    // even read, so a criterion left in the request cannot claim an entered design.
    if (reported.target != InferenceTarget::sample_size) return entered_design_clause();
    const std::string_view criterion = reported.choice("criterion", "optimal");
    if (criterion == "minimax") {
        return i18n::render("kernel.phase2-simon-two-stage.clause.criterion-minimax",
                            "Simon's minimax design (the smallest maximum size)");
    }
    if (criterion == "admissible") {
        // The weight is quoted only here because the other two criteria do not use it.
        return i18n::render(
            "kernel.phase2-simon-two-stage.clause.criterion-admissible",
            "an admissible design in Vare et al.'s sense at a weight of {q} on the maximum size",
            {{"q", Arg::from(reported.quote("q_weight", num_or_nan(values.nums, "q_weight")))}});
    }
    // This is the fall-through: "optimal", a missing choice and any unknown name all end here, in
    // step with the search, which also treats an unknown criterion as optimal.
    return i18n::render("kernel.phase2-simon-two-stage.clause.criterion-optimal",
                        "Simon's optimal design (the smallest expected size under p₀)");
}

std::string recruited_clause(const DesignSize& size) {
    const std::optional<std::int64_t> first = size.recruited(first_axis);
    const std::optional<std::int64_t> total = size.recruited(total_axis);
    // Both counts or nothing: with one of them absent the clause is empty and the sentence runs
    // straight on from "in all" to the colon. The text brings its own leading space for that
    // reason.
    if (!first || !total) return {};
    return i18n::render("kernel.phase2-simon-two-stage.clause.recruited",
                        " ({a} and {b} recruited after dropout inflation)",
                        {{"a", Arg::integer(*first)}, {"b", Arg::integer(*total)}});
}

// A critical count with no displayed value becomes "?", so the stopping rule stays readable and
// shows no invented number.
std::string shown_or_unknown(const Reported& reported, std::string_view id) {
    return std::string(reported.display(id).value_or("?"));
}

}  // namespace

std::string SimonTwoStage::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // Stays empty when the result shows no such row. The semicolon belongs to the clause, so
    // nothing dangles when it is left out.
    std::string expected;
    if (const auto e = reported.display("expected_size_null")) {
        expected = i18n::render("kernel.phase2-simon-two-stage.clause.expected",
                                "; the expected size under p₀ is {e}", {{"e", Arg::from(*e)}});
    }
    // Opens with " and" because it continues the expected-size clause, which is why {en} stands
    // directly before {pet} in the sentence.
    std::string early;
    if (const auto p = reported.display("pet_null")) {
        early = i18n::render("kernel.phase2-simon-two-stage.clause.pet",
                             " and the probability of stopping after the first stage {p}",
                             {{"p", Arg::from(*p)}});
    }
    // The optional clauses sit against their neighbours without spaces in the template, since each
    // carries its own punctuation. {n1||s} adds the plural ending by the count, and n1 and n
    // appear twice but are passed once. A size that is absent is written as 0. An achieved power
    // of 0.80319 reads 80.3%.
    return i18n::render(
        "kernel.phase2-simon-two-stage.sentence",
        "A two-stage single-arm phase II design, {criterion}, treats {n1} participant{n1||s} in "
        "the "
        "first stage and {n} in all{recruited}: the treatment is rejected after the first stage "
        "if {r1} or fewer of the {n1} respond, and at the end if {r} or fewer of the {n} respond. "
        "It accepts a treatment whose true response rate is {p1} with {power}% power and one "
        "whose rate is {p0} {level}, the one-sided type I "
        "error{en}{pet}; every probability is an exact binomial calculation (Simon 1989).",
        {{"criterion", Arg::from(criterion_clause(values, reported))},
         {"n1", Arg::integer(size.analysed(first_axis).value_or(0))},
         {"n", Arg::integer(size.analysed(total_axis).value_or(0))},
         {"recruited", Arg::from(recruited_clause(size))},
         {"r1", Arg::from(shown_or_unknown(reported, "critical_count_1"))},
         {"r", Arg::from(shown_or_unknown(reported, "critical_count"))},
         {"p1", Arg::from(reported.quote("p_good", num_or_nan(values.nums, "p_good")))},
         {"p0", Arg::from(reported.quote("p_poor", num_or_nan(values.nums, "p_poor")))},
         sentence::power_arg(achieved),
         {"level",
          Arg::from(realised_level::clause("kernel.phase2-simon-two-stage", values, reported))},
         {"en", Arg::from(expected)},
         {"pet", Arg::from(early)}});
}

}  // namespace sorvelt::phase2
