// The justification sentence of the single-arm entries by Wu: the
// participants and the events expected, the test, the hazard ratio (and
// the cured fractions), the level, the historical control's Weibull and the
// two durations, with the entry's source.

#include <cmath>
#include <limits>
#include <numbers>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The count comes from the "expected_events" row made in derived_extras, so the sentence and the
// assumption table share one figure, here rounded to a whole event (41.6 reads as 42). The clause
// brings its own commas, so an empty string leaves the sentence well formed.
std::string events_clause(const Reported& reported) {
    const AssumptionRow* row = reported.row("expected_events");
    // The row is missing when there is less than one participant or no usable follow-up, and a row
    // may also exist without a value; both drop the clause.
    if (row == nullptr || !row->value) return {};
    return i18n::render("methods.survival.wu_one_sample.clause.events",
                        ", about {events} event{events||s},",
                        {{"events", Arg::num(std::round(*row->value))}});
}

// The follow-up is a size axis and not a canonical number, so it is not in values.nums. The text
// already displayed for it comes first, then the figure in the size components, and last a
// formatted NaN, so that the caller gets a string in each case.
std::string follow_up_text(const DesignSize& size, const Reported& reported) {
    if (const auto shown = reported.display("follow_up_duration")) return std::string(*shown);
    for (const SizeComponent& c : size.components) {
        // The recruited stage is passed over, so that the follow-up quoted belongs to the
        // analysis. The exact figure is used because a duration need not be a whole number.
        if (c.axis_id == "follow_up_duration" && c.stage != SizeStage::recruited)
            return engine::format_num(c.exact);
    }
    return engine::format_num(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

// Works from canonical values, so the text is built the same way whichever variant the control and
// the effect were entered in. The clauses are rendered first and then slotted into one sentence
// shared by the two entries; cure_model() picks the wording that differs.
std::string OneSampleWu::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    const IdMap<double>& nums = values.nums;
    // Shape and scale are held here because the median argument below is computed from them and
    // not looked up; a missing one turns into NaN instead of stopping the sentence.
    const double shape = num_or_nan(nums, "weibull_shape");
    const double scale = num_or_nan(nums, "hazard_control");
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        sentence::recruited_under("methods.survival.wu_one_sample", recruited);
    const std::string test =
        cure_model() ? i18n::render("kernel.survival-one-sample-cure.clause.test",
                                    "Wu's one-sample cure-model test")
                     : i18n::render("kernel.survival-one-sample-weibull.clause.test",
                                    "the one-sample log-rank test");
    // The leading space belongs to the clause: {cure} follows {hr} directly in the template, so
    // the Weibull entry's empty string leaves no double space.
    const std::string cure =
        cure_model()
            ? i18n::render(
                  "kernel.survival-one-sample-cure.clause.cure",
                  " and a cured fraction of {cure_treatment} against the control's {cure_control}",
                  {{"cure_treatment",
                    Arg::from(reported.quote("cure_rate_treatment",
                                             num_or_nan(nums, "cure_rate_treatment")))},
                   {"cure_control",
                    Arg::from(reported.quote("cure_rate_control",
                                             num_or_nan(nums, "cure_rate_control")))}})
            : std::string();
    // The median quoted is that of the latency survival. With cured participants the whole
    // population reaches 50% later, and not at all once the cured fraction is 0.5 or more, hence
    // the qualifier.
    const std::string median_of =
        cure_model() ? i18n::render("kernel.survival-one-sample-cure.clause.median_of",
                                    "of the uncured")
                     : i18n::render("kernel.survival-one-sample-weibull.clause.median_of",
                                    "scale as entered");
    const std::string source =
        cure_model() ? i18n::render("kernel.survival-one-sample-cure.clause.source",
                                    "Wu 2015, Pharm Stat 14:226")
                     : i18n::render("kernel.survival-one-sample-weibull.clause.source",
                                    "Wu 2015, Pharm Stat 14:26");
    // The hazard ratio is rebuilt from η, as e^(−0.5108) ≈ 0.6, and the median from S = 1/2, as
    // (ln 2 / λ₀)^(1/κ): a scale of 0.1733 with shape 2 gives √4 = 2. A missing analysed count
    // prints as 0. The argument names must match the placeholders in the template, and
    // translations of it depend on them too.
    return i18n::render(
        "methods.survival.wu_one_sample.sentence",
        "A single-arm survival trial requires {n} participant{n||s}{recruited}{events} for {test} "
        "to "
        "detect a hazard ratio of {hr}{cure} with {power}% power at a {sided} significance level "
        "of {alpha}, against a historical control whose survival is Weibull with shape {shape} "
        "and median {median} ({median_of}), with {accrual} of accrual and {follow_up} of further "
        "follow-up ({source}).",
        {{"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"events", Arg::from(events_clause(reported))},
         {"test", Arg::from(test)},
         {"hr", Arg::from(reported.quote("hazard_ratio",
                                         std::exp(-num_or_nan(nums, "log_hazard_reduction"))))},
         {"cure", Arg::from(cure)},
         sentence::power_arg(achieved),
         sentence::sided_under("methods.survival.wu_one_sample", reported),
         sentence::alpha_arg(values),
         {"shape", Arg::from(reported.quote("weibull_shape", shape))},
         {"median", Arg::num(std::pow(std::numbers::ln2 / scale, 1 / shape))},
         {"median_of", Arg::from(median_of)},
         {"accrual",
          Arg::from(reported.quote("accrual_duration", num_or_nan(nums, "accrual_duration")))},
         {"follow_up", Arg::from(follow_up_text(size, reported))},
         {"source", Arg::from(source)}});
}

}  // namespace sorvelt::survival
