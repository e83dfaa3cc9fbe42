// The justification sentence of "survival-logrank-exponential": the arms,
// the events expected, the hazards and medians behind the hazard ratio, the
// power and level, the route or null-variance form, and the two durations.

#include <cmath>
#include <limits>
#include <numbers>

#include "core/base/exact_count.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Stands for a value that is absent. It spreads through the arithmetic below, so a missing
// follow-up makes the event count NaN and its clause is dropped, with no separate check.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The tolerance keeps a ratio that is 1 apart from rounding error, such as 1 + 2e-16, from being
// worded as unequal allocation.
bool unequal_arms(double r) {
    return std::fabs(r - 1) > 1e-12;
}

// n is the control arm, so r scales it to the treatment arm: 40 on control at r = 2 gives 80.
std::int64_t treatment_count(double r, std::int64_t n) {
    return counts::whole(r * static_cast<double>(n));
}

// With unequal arms the clause must name each arm's count and the total; with equal arms one count
// per arm is enough. The recruited figure is optional and adds a note in either wording when
// present.
std::string arms(const DesignSize& size, std::int64_t n, double r) {
    const auto recruited = size.recruited("participants_per_arm");
    if (unequal_arms(r)) {
        const std::int64_t treatment = treatment_count(r, n);
        const std::string part =
            sentence::recruited_under("kernel.survival-logrank-exponential", recruited);
        return i18n::render("kernel.survival-logrank-exponential.clause.arms_unequal",
                            "{n} participant{n||s} on control{recruited} and {treatment} on treatment "
                            "({total} in all)",
                            {{"n", Arg::integer(n)},
                             {"recruited", Arg::from(part)},
                             {"treatment", Arg::integer(treatment)},
                             {"total", Arg::integer(counts::sum(n, treatment))}});
    }
    // The pair holds recruitment per arm and over both arms, so 55 recruited per arm becomes 55
    // and 110. It stays empty when no recruited count exists.
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    if (recruited) pair.emplace(*recruited, counts::sum(*recruited, *recruited));
    return i18n::render("kernel.survival-logrank-exponential.clause.arms_equal",
                        "{n} participant{n||s} per arm{recruited}",
                        {{"n", Arg::integer(n)},
                         {"recruited", Arg::from(sentence::note(std::to_string(counts::sum(n, n)), pair,
                                                                sentence::Per::arm))}});
}

// Returns nothing under a margin frame, where the tails choice is ignored. The words end in a
// space because the template joins {sided} straight to "significance"; without it the two would
// run together.
std::string sided(const Reported& reported) {
    if (reported.choice("frame", "equality_two_sided") != "equality_two_sided") return {};
    if (reported.choice("tails", "two_sided") == "two_sided")
        return i18n::render("kernel.survival-logrank-exponential.clause.two_sided", "two-sided ");
    return i18n::render("kernel.survival-logrank-exponential.clause.one_sided", "one-sided ");
}

// The route is tested first because a simulated result does not use the variance choice, which may
// still be reported. Each phrase ends in "of" or "on" so that it reads on into "the test of two
// exponential hazard rates".
std::string form(const Reported& reported) {
    if (reported.choice("route", "formula") == "simulation") {
        return i18n::render("kernel.survival-logrank-exponential.clause.form_simulation",
                            "simulation of the log-rank test on");
    }
    const std::string_view variance = reported.choice("variance", "conditional_own_losses");
    if (variance == "conditional") {
        return i18n::render("kernel.survival-logrank-exponential.clause.form_conditional",
                            "the conditional form, with the two arms' loss hazards pooled, of");
    }
    if (variance == "unconditional") {
        return i18n::render("kernel.survival-logrank-exponential.clause.form_unconditional",
                            "Ruda's unconditional form of");
    }
    return i18n::render("kernel.survival-logrank-exponential.clause.form_conditional_own_losses",
                        "Lachin and Foulkes' form of");
}

}  // namespace

std::string LogrankExponential::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    using std::numbers::ln2;
    const IdMap<double>& nums = values.nums;
    const double lambda_c = num_or_nan(nums, "hazard_control");
    // The treatment hazard is rebuilt from the canonical difference, so the sentence reads the
    // same whichever effect variant was entered.
    const double lambda_t = lambda_c - num_or_nan(nums, "hazard_difference");
    const double accrual = num_or_nan(nums, "accrual_duration");
    const double shape = num_or_nan(nums, "accrual_shape");
    const double r = reads::allocation_ratio(nums);
    const SizeComponent* follow_up_size = size.get("follow_up_duration", SizeStage::analysed);
    const double follow_up = follow_up_size != nullptr ? follow_up_size->exact : nan;
    const std::int64_t n = size.analysed("participants_per_arm").value_or(0);

    const double total = accrual + follow_up;
    // Expected events are each arm's event probability times its size, with treatment rounded up
    // as in simulated_arms. If the probabilities were 0.6 and 0.45, 50 on control at r = 1.5 would
    // give 30 + 0.45 × 75 = 63.75, reported as 64.
    const double events = std::round(
        logrank_exponential::event_probability(lambda_c, num_or_nan(nums, "loss_hazard_control"),
                                               shape, accrual, total) *
            static_cast<double>(n) +
        logrank_exponential::event_probability(lambda_t, num_or_nan(nums, "loss_hazard_treatment"),
                                               shape, accrual, total) *
            std::ceil(r * static_cast<double>(n) - 1e-9));
    // The clause brings its own commas, so an empty string leaves the sentence correctly
    // punctuated when the count is not finite.
    const std::string events_clause =
        std::isfinite(events) ? i18n::render("kernel.survival-logrank-exponential.clause.events",
                                             ", about {events} event{events||s} in all,",
                                             {{"events", Arg::num(events)}})
                              : std::string();
    // The size's own display text is preferred; the numeric value is formatted when there is none.
    const std::string follow_up_text =
        size.shown("follow_up_duration").value_or(engine::format_num(follow_up));

    // The ratio and medians are worked out from the two hazards, so they cannot disagree with
    // them: 0.5 against 0.3 gives a ratio of 0.6 and medians of about 1.39 and 2.31. The argument
    // names must match the placeholders in the template.
    return i18n::render(
        "kernel.survival-logrank-exponential.sentence",
        "A two-arm survival trial requires {arms}{events} to detect a hazard ratio of {hr} (a "
        "control hazard of {hazard_control} against {hazard_treatment} on treatment, medians "
        "{median_control} and {median_treatment}) with {power}% power at a {sided}significance "
        "level of {alpha}, by {form} the test of two exponential hazard rates with {accrual} of "
        "accrual and {follow_up} of further follow-up (Lachin and Foulkes 1986; Ruda, Vodi, Vazu "
        "and Zodovazozo, §7.2).",
        {{"arms", Arg::from(arms(size, n, r))},
         {"events", Arg::from(events_clause)},
         {"hr", Arg::num(lambda_t / lambda_c)},
         {"hazard_control", Arg::from(reported.quote("hazard_control", lambda_c))},
         {"hazard_treatment", Arg::num(lambda_t)},
         {"median_control", Arg::num(ln2 / lambda_c)},
         {"median_treatment", Arg::num(ln2 / lambda_t)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided(reported))},
         sentence::alpha_arg(values),
         {"form", Arg::from(form(reported))},
         {"accrual", Arg::from(reported.quote("accrual_duration", accrual))},
         {"follow_up", Arg::from(follow_up_text)}});
}

}  // namespace sorvelt::survival
