// The justification sentence of "survival-logrank-stratified": the strata,
// the participants and the events expected among them, the test, the hazard
// ratio, the power and level, each stratum's control survival and share,
// the allocation, the accrual and the follow-up, and the source.

#include <cmath>
#include <limits>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The clause brings its own leading and trailing commas, because the template joins it directly to
// "in total" and any recruitment clause. An empty string therefore leaves a sentence that still
// reads correctly.
std::string events_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("expected_events");
    // The row may be absent, or present without a value; both drop the clause. The pointer must be
    // tested first.
    if (row == nullptr || !row->value) return {};
    // Rounding comes before the plural is chosen, so 0.6 expected events reads "about 1 event".
    return i18n::render("kernel.survival-logrank-stratified.clause.events",
                        ", about {events} event{events||s} in all,",
                        {{"events", Arg::num(std::round(*row->value))}});
}

// Equal allocation goes unsaid. The margin of 1e-12 keeps a ratio that misses 1 by rounding error
// from printing as "1:1". The text starts with a space because the template puts {allocation}
// straight after "participants".
std::string allocation_clause(double r) {
    if (std::fabs(r - 1) <= 1e-12) return {};
    return i18n::render("kernel.survival-logrank-stratified.clause.allocation",
                        " allocated {ratio}:1 to treatment within every stratum",
                        {{"ratio", Arg::num(r)}});
}

// Prefers the follow-up as reported for display, then the solved size. It takes the component's
// exact value and not its rounded one: a component holding 1 and 0.25 prints 0.25. Without a
// component it formats NaN.
std::string follow_up_text(const DesignSize& size, const Reported& reported) {
    if (const auto shown = reported.display("follow_up_duration")) return std::string(*shown);
    const SizeComponent* component = size.get("follow_up_duration", SizeStage::analysed);
    return engine::format_num(component != nullptr ? component->exact
                                                    : std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

// Builds each optional or variable clause first, then fills one template. A clause that does not
// apply is an empty string, so the template is the same for every design. Each text is rendered
// under a key with its English beside it, and the key selects the translation, so keys and
// placeholder names must match the translated texts.
std::string LogrankStratified::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    const auto recruited = size.recruited("participants_total");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.survival-logrank-stratified", recruited);
    // Without a recorded choice the test is the log-rank, the schema's default. This one flag
    // picks both the test's name and the source, so the sentence cannot name one test and cite the
    // other.
    const bool exponential = reported.choice("test", "logrank") == "exponential";
    const std::string test =
        exponential ? i18n::render("kernel.survival-logrank-stratified.clause.test_exponential",
                                   "the stratified exponential test of Bernstein and Lagakos "
                                   "(1978)")
                    : i18n::render("kernel.survival-logrank-stratified.clause.test_logrank",
                                   "the stratified log-rank test");
    const std::string source =
        exponential ? i18n::render("kernel.survival-logrank-stratified.clause.source_exponential",
                                   "Bernstein and Lagakos 1978, Section 2")
                    : i18n::render("kernel.survival-logrank-stratified.clause.source_logrank",
                                   "Palta and Amini 1985, Equation 2, after Schoenfeld 1983");
    // The vectors are quoted as reported; when there is no display text, a general phrase takes
    // their place, and likewise for the shares below.
    const auto survivals_shown = reported.display("stratum_survival_control");
    const std::string survivals =
        survivals_shown ? std::string(*survivals_shown)
                        : i18n::render("kernel.survival-logrank-stratified.clause.entered_proportions",
                                       "the entered proportions");
    const auto shares_shown = reported.display("stratum_share");
    const std::string shares =
        shares_shown ? std::string(*shares_shown)
                     : i18n::render("kernel.survival-logrank-stratified.clause.entered_shares",
                                    "the entered shares");
    // The canonical effect is −ln HR, so exp(−theta) recovers the ratio: ln 2 gives 0.5. A missing
    // value becomes NaN and carries through to the text.
    const double theta = num_or_nan(values.nums, "log_hazard_reduction");
    // {recruited}, {events} and {allocation} have no space before them, since each clause supplies
    // its own. The participants are the analysed whole number, printed as 0 if the size has none.
    // The hazard ratio, time and accrual pass a computed value for use when nothing was reported.
    return i18n::render(
        "kernel.survival-logrank-stratified.sentence",
        "A two-arm time-to-event trial stratified into {strata} {strata|stratum|strata} requires "
        "{n} participant{n||s} "
        "in total{recruited}{events} for {test} to detect a hazard ratio of {hr} with {power}% "
        "power at a {sided} significance level of {alpha}, with control survival at time {time} "
        "of {survivals} in strata holding {shares} of the participants{allocation}, accrual over "
        "{accrual} and a follow-up of {follow_up} after it ({source}).",
        {{"strata", Arg::num(num_or_nan(values.nums, "strata"))},
         {"n", Arg::integer(size.analysed("participants_total").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause(reported))},
         {"test", Arg::from(test)},
         {"hr", Arg::from(reported.quote("hazard_ratio", std::exp(-theta)))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.survival-logrank-stratified", reported),
         sentence::alpha_arg(values),
         {"time",
          Arg::from(reported.quote("survival_time", num_or_nan(values.nums, "survival_time")))},
         {"survivals", Arg::from(survivals)},
         {"shares", Arg::from(shares)},
         {"allocation", Arg::from(allocation_clause(reads::allocation_ratio(values.nums)))},
         {"accrual", Arg::from(reported.quote("accrual_duration",
                                              num_or_nan(values.nums, "accrual_duration")))},
         {"follow_up", Arg::from(follow_up_text(size, reported))},
         {"source", Arg::from(source)}});
}

}  // namespace sorvelt::survival
