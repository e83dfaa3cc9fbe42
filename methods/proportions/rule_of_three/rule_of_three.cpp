/*
 * Answers two questions about a single cohort watched for a rare event: how likely it is to show
 * at least a events, and how high the rate can still be when no more than a − 1 are seen. Both
 * power and half_width first pass through read, which checks the inputs and settles the count
 * model, and then evaluate a binomial or a Poisson tail. The extra rows shown with a result use
 * the same bound function but check their inputs themselves and come back empty instead of
 * failing. The schema supplies the defaults and states which quantities may be solved for.
 */
#include "methods/proportions/rule_of_three/rule_of_three.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::proportions {

namespace rule_of_three {

using i18n::Arg;

// Returns the first fault it meets, in the order event rate, events, participants, model. Since
// half_width comes through here too, a valid event rate is demanded even though the bound makes no
// use of it.
std::expected<Cohort, ComputeError> read(const PowerContext& ctx) {
    using inputs::required;
    const auto p = required(ctx.nums, "event_rate");
    if (!p) return std::unexpected(p.error());
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // along with 0 and 1. The checks of the events and the participants below work the same way.
    if (!(*p > 0 && *p < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "event_rate", i18n::render("kernel.proportions-rule-of-three.refusal.event_rate",
                                       "the event rate must lie strictly between 0 and 1; got "
                                       "{rate}",
                                       {{"rate", Arg::real(*p)}})));
    }
    const auto a = required(ctx.nums, "events_required");
    if (!a) return std::unexpected(a.error());
    if (!(*a >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "events_required",
            i18n::render("kernel.proportions-rule-of-three.refusal.events_required",
                         "at least one event must be looked for")));
    }
    const auto n = required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants", i18n::render("kernel.proportions-rule-of-three.refusal.subjects",
                                         "at least one subject must be observed")));
    }
    // A model that was not chosen counts as binomial, the same default as in the schema. An
    // unknown name has to be refused here, because the cohort keeps only a yes or no for Poisson
    // and would otherwise treat it as binomial.
    const std::string_view model = ctx.choice("model", "binomial");
    if (model != "binomial" && model != "poisson") {
        return std::unexpected(ComputeError::invalid_parameter(
            "model", i18n::render("kernel.proportions-rule-of-three.refusal.model",
                                  "`{other}` is not one of the count models",
                                  {{"other", Arg::from(model)}})));
    }
    return Cohort{*p, *a, model == "poisson", *n};
}

// Finds the rate at which seeing no more than a − 1 events would have probability alpha; higher
// rates make that outcome rarer still. With a = 1, n = 100 and alpha 0.05 the binomial bound is 1
// − 0.05^(1/100) ≈ 0.02951 and the Poisson one −ln 0.05 / 100 ≈ 0.02996.
double upper_bound(double a, bool poisson, double n, double alpha) {
    const double allowed = a - 1;
    // The chi-squared quantile with 2a degrees of freedom, halved, is the Poisson mean for the
    // whole cohort, and dividing by n gives the rate per subject. The cap matters for tiny
    // cohorts: a = 1 and n = 2 at alpha 0.05 would give 5.99 / 4 ≈ 1.5, which is no probability.
    if (poisson) return std::min(dist::chi2_upper_quantile(alpha, 2 * (allowed + 1)) / (2 * n), 1.0);
    // When as many events are allowed as there are subjects, no outcome can rule out any rate, so
    // the bound is 1: n = 2 and a = 3 allow 2 events. It also keeps the second beta parameter
    // above zero.
    if (n - allowed <= 0) return 1.0;
    return dist::beta_upper_quantile_reg(alpha, allowed + 1, n - allowed);
}

// Words the allowed count a − 1 and picks the verb to match: a = 1 gives "none is seen", a = 2 "no
// more than 1 event is seen" and a = 3 "no more than 2 events are seen".
std::string allowed_phrase(std::string_view singular_verb, std::string_view plural_verb, double a) {
    // Rounded because a is a double and the result is compared exactly with 0 and 1.
    const double allowed = std::round(a - 1);
    if (allowed == 0) {
        return i18n::render("kernel.proportions-rule-of-three.clause.allowed.none",
                            "none {singular_verb}", {{"singular_verb", Arg::from(singular_verb)}});
    }
    if (allowed == 1) {
        return i18n::render("kernel.proportions-rule-of-three.clause.allowed.one",
                            "no more than 1 event {singular_verb}",
                            {{"singular_verb", Arg::from(singular_verb)}});
    }
    // A plain cast of a double beyond the range of the integer type would be undefined, hence the
    // saturating one.
    return i18n::render("kernel.proportions-rule-of-three.clause.allowed.many",
                        "no more than {k} event{k||s} {plural_verb}",
                        {{"k", Arg::integer(saturate_cast<std::int64_t>(allowed))},
                         {"plural_verb", Arg::from(plural_verb)}});
}

// Takes no account of a or the model: it is the Poisson bound for no events seen, 2.996 / n at
// alpha 0.05, which is where the 3 / n comes from. It has the same cap at 1 as upper_bound.
double rule_bound(double alpha, double n) {
    return std::min(-std::log(alpha) / n, 1.0);
}

}  // namespace rule_of_three

namespace {

using i18n::Arg;
using rule_of_three::rule_bound;

// The option names are the very strings that read and derived_extras compare against, so renaming
// one here means renaming it there.
ParamSpec model_param() {
    return params::choice(
        "model", "Count model",
        "Each subject either shows the event or does not, so the count is binomial and that is "
        "exact. Machin and PASS's post-marketing chapter use the Poisson approximation, which is "
        "what makes −ln γ / p a closed form and the rule of three a rule; choose it to reproduce "
        "their tables. At the rates these studies are about the two differ in the fourth "
        "significant figure.",
        {ChoiceOption::make("binomial", "Binomial (exact)",
                            "Hanley's (1 − p)^n and PASS 836's demonstration test."),
         ChoiceOption::make("poisson", "Poisson (Machin; PASS 131)",
                            "Machin's Equation 6.6, whose a = 1 case is −ln γ / p.")},
        "binomial");
}

ParameterSchema build_schema() {
    ParameterSchema s;
    s.params.push_back(
        ParamSpec::real("event_rate", "Rate of the event per subject (p)",
                        "The probability that one observed subject shows the event over the "
                        "observation period — Machin's λ_Plan, PASS's R, Hanley's long-run risk. "
                        "Used by the feasibility question (how many to see the events); the "
                        "bound does not depend on it.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.01))
            .with_typical("events worth a study of this shape are rare", 0.0001, 0.05));
    s.params.push_back(
        ParamSpec::integer("events_required", "Events to be observed (a)",
                           "For the feasibility question, the study should see at least this "
                           "many events; for the bound, it holds when no more than one fewer are "
                           "seen — 1 is the rule of three's own case, where none is seen at all.",
                           Dimension::count, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(1)));
    s.params.push_back(model_param());
    ParamSpec bound = ParamSpec::real(
        "half_width_target", "Largest acceptable upper bound on the rate (p₀)",
        "Used when solving for precision: the study is sized so that, if no more than a − 1 "
        "events are seen, the rate can be declared below this with confidence 1 − alpha. "
        "Jovanovic and Levy's p₀, for which the rule of three says n ≥ 3/p₀. Ignored for every "
        "other target.",
        Dimension::probability, Bounds{0.0, 1.0, true, true});
    // Only solving for precision needs this limit, so the other targets must be able to go without
    // it.
    bound.required = false;
    s.params.push_back(std::move(bound));
    s.size_axes.push_back(SizeAxis::participants("participants", "Subjects observed"));
    // Power, size and detectable effect concern the chance of seeing the events, precision the
    // upper bound. Duration is turned down with a reason written for the user.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "The rate is stated per subject over the observation period, so calendar time does not "
         "enter; a longer period is a higher rate, entered as such."},
    };
    return s;
}

}  // namespace

std::string_view RuleOfThree::id() const {
    return "proportions-rule-of-three";
}

MethodMeta RuleOfThree::metadata() const {
    return MethodMeta{
        "proportions-rule-of-three",
        "M2",
        "Rule of three: observing at least a events, and the bound when none are seen",
        "Sizes a single cohort watched for a rare event, two ways round: how many subjects it "
        "takes to see at least a given number of events with a given probability (Machin, PASS), "
        "and — solving for precision — how many it takes to conclude, if no more than a given "
        "number are seen, that the rate is below a limit: the rule of three's 3/n, made exact "
        "(Hanley and Lippman-Hand, Jovanovic and Levy, PASS).",
        {"rule of three", "zero numerator", "no events", "zero events", "at least one event",
         "rare events", "reliability demonstration", "upper confidence bound", "Hanley",
         "feasibility"},
        {"proportions", "rates", "safety", "feasibility", "single-arm"},
        Maturity::validated,
    };
}

ParameterSchema RuleOfThree::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

std::span<const std::string_view> RuleOfThree::admitted_modifiers() const {
    return admitted::dropout_only;
}

// With n and a held fixed, the probability returned by power rises with this rate.
std::string_view RuleOfThree::effect_param() const {
    return "event_rate";
}

// The probability of at least a events, from the identities that turn a Poisson or binomial tail
// into an incomplete gamma or beta function. For a = 1, n = 300 and p = 0.01 it is 1 − e^(−3) ≈
// 0.9502 under Poisson and 1 − 0.99^300 ≈ 0.9510 under the binomial. Alpha plays no part in it.
std::expected<double, ComputeError> RuleOfThree::power(const PowerContext& ctx) const {
    const auto c = rule_of_three::read(ctx);
    if (!c) return std::unexpected(c.error());
    if (c->poisson) return dist::gamma_inc_reg(c->a, c->n * c->p);
    const double b = c->n - c->a + 1;
    // Fewer subjects than events asked for, such as n = 2 with a = 3, can never show them, so the
    // probability is 0. The beta function also needs this parameter to be positive.
    if (b <= 0) return 0.0;
    return dist::beta_inc_reg(c->a, b, c->p);
}

// What power returns is the chance of observing events and not the power of a test, so the target
// is stated as a probability.
TargetStatement RuleOfThree::target_statement() const {
    return TargetStatement::probability;
}

// Despite the name this is the upper bound itself, measured from 0, and it is what the largest
// acceptable bound is set against. Alpha is spent on one side and not halved.
std::expected<double, ComputeError> RuleOfThree::half_width(const PowerContext& ctx) const {
    const auto c = rule_of_three::read(ctx);
    if (!c) return std::unexpected(c.error());
    return rule_of_three::upper_bound(c->a, c->poisson, c->n, ctx.analysis.alpha);
}

std::vector<DerivedExtra> RuleOfThree::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto p = values.num("event_rate");
    const auto a = values.num("events_required");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find("participants");
    // Incomplete or out-of-range inputs give no rows instead of an error. The negated comparisons
    // catch NaN as well, and the limits on alpha keep its logarithm finite and the quantiles
    // defined.
    if (!p || !(*p > 0) || !a || !(*a >= 1) || !alpha || !(*alpha > 0 && *alpha < 1) ||
        size == sizes.end() || !(size->second >= 1))
        return {};
    // A fractional size is rounded up to whole subjects, but the small allowance keeps numerical
    // noise from adding one: 300.0000000001 stays 300, while 299.4 becomes 300.
    const double n = std::ceil(size->second - 1e-9);
    const bool poisson = values.choice("model", "binomial") == "poisson";
    const std::string allowed = rule_of_three::allowed_phrase(
        i18n::render("kernel.proportions-rule-of-three.clause.verb.is_seen", "is seen"),
        i18n::render("kernel.proportions-rule-of-three.clause.verb.are_seen", "are seen"), *a);
    // The last two rows are meant to be compared. With p = 0.01, a = 1, n = 300, alpha 0.05 and
    // the binomial model, 3 events are expected, the exact bound is about 0.00994 and the rule's
    // own number about 0.00999. For a larger a they drift apart, because the rule's number stays
    // with no events seen.
    return {
        {"expected_events",
         i18n::render("kernel.proportions-rule-of-three.derived.expected_events",
                      "Events expected among the subjects observed (n p)"),
         *p * n},
        {"upper_bound",
         i18n::render(
             "kernel.proportions-rule-of-three.derived.upper_bound",
             "Upper bound on the rate, with confidence {confidence}%, if {allowed} in "
             "these subjects",
             {{"confidence", Arg::num(100 * (1 - *alpha))}, {"allowed", Arg::from(allowed)}}),
         rule_of_three::upper_bound(*a, poisson, n, *alpha)},
        {"rule_of_three_bound",
         i18n::render("kernel.proportions-rule-of-three.derived.rule_of_three_bound",
                      "The rule's own number at this confidence, −ln(alpha)/n ({value}/n)",
                      {{"value", Arg::num(-std::log(*alpha))}}),
         rule_bound(*alpha, n)},
    };
}

std::vector<Reference> RuleOfThree::references() const {
    return {
        {"hanley1983",
         "Hanley JA, Lippman-Hand A. If nothing goes wrong, is everything all right? "
         "Interpreting zero numerators. JAMA. 1983;249(13):1743-1745."},
        {"jovanovic1997",
         "Jovanovic BD, Levy PS. A look at the rule of three. Am Stat. 1997;51(2):137-139."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §6.3, Equations 6.6-6.7, "
         "Table 6.1, Examples 6.4-6.5."},
        {"pass131",
         "NCSS. PASS 2026 Sample Size Software, chapter 131: Tests for One Poisson Rate with No "
         "Background Incidence (Post-Marketing Surveillance). Kaysville, UT: NCSS, LLC. "
         "Examples 1-2."},
        {"pass836",
         "NCSS. PASS 2026 Sample Size Software, chapter 836: Reliability Demonstration Tests of "
         "One Proportion with Adverse Events. Kaysville, UT: NCSS, LLC. Examples 1-2."},
    };
}

}  // namespace sorvelt::proportions
