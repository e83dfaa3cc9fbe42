// The justification sentence of "phase2-predictive-probability": the prior,
// the looks, the futility rule with its boundary in responses/patients, the
// final rule, the power at p₁ and the level at p₀ with the realised error,
// and the early stop and expected size under p₀ as the result shows them.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/predictive_probability/predictive_probability.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The part of a row id after this prefix is the bound itself, so the id carries data and its form
// must stay in step with the rows that are reported.
constexpr std::string_view boundary_prefix = "futility_bound_";

// "0/10, 1/17, …": each reported futility row's bound and earliest look.
std::string boundary_text(const Reported& reported) {
    // Rows with other ids are skipped and the order of the rows is kept. An id ending in 0
    // displayed as 10, then one ending in 1 displayed as 17, give the text above. Without any
    // futility row the result is empty.
    std::string out;
    for (const AssumptionRow& row : reported.rows) {
        if (!row.param_id.starts_with(boundary_prefix)) continue;
        if (!out.empty()) out += ", ";
        out += row.param_id.substr(boundary_prefix.size()) + "/" + row.display;
    }
    return out;
}

// "looking first after 10 and then every 9"; a cohort that reaches the
// maximum size from the first look leaves that look the only interim one.
std::string looks_clause(const CanonicalSet& values, std::int64_t n_max,
                         const i18n::Arg& first_look, const i18n::Arg& cohort) {
    const double first = num_or_nan(values.nums, "first_look");
    const double step = std::max(num_or_nan(values.nums, "cohort"), 1.0);
    // Mirrors looks(): the second look falls at first + cohort and is an interim one only if that
    // is below the maximum. With 10 and 9, a maximum of 19 has one interim look, while 20 has two,
    // at 10 and 19.
    if (first + step >= static_cast<double>(n_max)) {
        return i18n::render("kernel.phase2-predictive-probability.clause.looks.once",
                            "looking once before the end, after {first_look} "
                            "patient{first_look||s}",
                            {{"first_look", first_look}});
    }
    return i18n::render("kernel.phase2-predictive-probability.clause.looks.every",
                        "looking first after {first_look} and then every {cohort}",
                        {{"first_look", first_look}, {"cohort", cohort}});
}

}  // namespace

// Computes no statistics: the clauses are prepared first and then placed in one template, with the
// thresholds, boundary, final count and null-rate figures taken from what was reported, so the
// sentence agrees with the result shown beside it.
std::string PredictiveProbability::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    // Hands the canonical number to quote() along with the id, so each quoted input is looked up
    // under one id in both places.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // A size without an analysed count on this axis gives 0, which looks_clause then receives as
    // the maximum.
    const std::int64_t n = size.analysed(predictive_probability::axis).value_or(0);
    const std::string recruited = sentence::recruited_under(
        "kernel.phase2-predictive-probability", size.recruited(predictive_probability::axis));
    std::string expected;
    const auto e = reported.display("expected_size_null");
    const auto p = reported.display("pet_null");
    // Needs both figures, since the clause names both; with either one absent it stays empty.
    if (e && p) {
        // The clause brings its own leading semicolon because {en} follows the word before it
        // directly. When it is empty the sentence simply runs on to the next semicolon.
        expected = i18n::render("kernel.phase2-predictive-probability.clause.expected",
                                "; if the treatment is poor the trial stops early with "
                                "probability {p} and treats {e} patient{e||s} on average",
                                {{"p", Arg::from(*p)}, {"e", Arg::from(*e)}});
    }
    // Each name in braces must have an entry of the same name in the list below, and translations
    // of this key depend on those names too. The forms with bars choose the plural from the same
    // argument, so {n} serves both the number and the ending of "participant". A final count that
    // was not reported appears as a question mark.
    return i18n::render(
        "kernel.phase2-predictive-probability.sentence",
        "A single-arm phase II design monitored on the predictive probability of a positive "
        "conclusion (Viz & Zov 2008), with a beta({prior_a}, {prior_b}) prior on the response "
        "rate, treats at most {n} participant{n||s}{recruited}, {looks}: the trial stops for "
        "futility when the predictive probability that "
        "the posterior probability P(p > {p0}) will exceed {theta_t} at the end falls below "
        "{theta_l} — the boundary in responses/patients is {boundary} — and at the end the "
        "treatment is accepted if more than {final_count} of the {n} respond. It accepts a "
        "treatment whose true response rate is {p1} with {power}% power and one whose rate is "
        "{p0} {level}, the one-sided type I error{en}; every "
        "probability is exact.",
        {{"prior_a", quoted("prior_responses")},
         {"prior_b", quoted("prior_nonresponses")},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"looks", Arg::from(looks_clause(values, n, quoted("first_look"), quoted("cohort")))},
         {"p0", quoted("p_poor")},
         {"theta_t", quoted("theta_target")},
         {"theta_l", quoted("theta_lower")},
         {"boundary", Arg::from(boundary_text(reported))},
         {"final_count", Arg::from(std::string(reported.display("final_count").value_or("?")))},
         {"p1", quoted("p_good")},
         sentence::power_arg(achieved),
         {"level", Arg::from(realised_level::clause("kernel.phase2-predictive-probability", values,
                                                    reported))},
         {"en", Arg::from(expected)}});
}

}  // namespace sorvelt::phase2
