// The rule of three through its contract and the catalogue: the sizes,
// probabilities and bounds its behaviour is pinned on, R's pbinom, ppois,
// qbeta and qchisq, the refusals in their order, the bound's own half-width
// target in the effective schema, the derived rows, the sentences in both
// languages, and its published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/proportions/rule_of_three/rule_of_three.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// Tests call this object directly to check single contract functions, and go through facade() when
// the schema, the size search or the catalogue is to take part.
const RuleOfThree method;

using catalogue_checks::facade;

// The members follow the column order of the reference rows, since the rows initialise them by
// position. poisson is a number like its neighbours, and the tests read it as true when it is
// above 0.
struct ProbabilityCase {
    double p, a, poisson, n, probability;
};
// The reference file is included four times, and the macro defined just before each include
// selects which of its tables is expanded. The #undef matters: a macro left defined would bring
// its rows into the next array too.
constexpr ProbabilityCase probabilities[] = {
#define RULE_OF_THREE_PROBABILITIES
#include "methods/proportions/rule_of_three/tests/reference/rule_of_three_reference.inc"
#undef RULE_OF_THREE_PROBABILITIES
};

// There is no event rate in these rows because the bound does not depend on it; the test fills in
// 0.01.
struct BoundCase {
    double a, poisson, n, alpha, bound;
};
constexpr BoundCase bounds[] = {
#define RULE_OF_THREE_BOUNDS
#include "methods/proportions/rule_of_three/tests/reference/rule_of_three_reference.inc"
#undef RULE_OF_THREE_BOUNDS
};

// target is the power asked for and n the smallest whole size expected to reach it.
struct SizeCase {
    double p, a, poisson, target, n;
};
constexpr SizeCase sizes[] = {
#define RULE_OF_THREE_SIZES
#include "methods/proportions/rule_of_three/tests/reference/rule_of_three_reference.inc"
#undef RULE_OF_THREE_SIZES
};

// p0 is the largest upper bound accepted, and n the size expected when solving for it.
struct BoundSizeCase {
    double a, poisson, p0, alpha, n;
};
constexpr BoundSizeCase bound_sizes[] = {
#define RULE_OF_THREE_BOUND_SIZES
#include "methods/proportions/rule_of_three/tests/reference/rule_of_three_reference.inc"
#undef RULE_OF_THREE_BOUND_SIZES
};

// Inputs for calling the method directly. Leaving n empty gives a context with no size, used both
// to solve for one and to test that its absence is noticed; n may also be fractional, as the
// search evaluates between whole sizes.
Inputs cohort(double p, double a, bool poisson, std::optional<double> n, double alpha = 0.05) {
    Inputs in;
    in.nums = {{"event_rate", p}, {"events_required", a}, {"alpha", alpha}};
    if (n) in.sizes = {{"participants", *n}};
    if (poisson) in.choices = {{"model", "poisson"}};
    return in;
}

// Builds a request for the catalogue; the values are taken by value and moved in, so callers can
// pass a temporary.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "proportions-rule-of-three";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// The counterpart of cohort for requests through the catalogue, where a is entered as an integer.
// The caller adds the target, and may set alpha again to replace the 0.05.
RawValues entered(double p, std::int64_t a, bool poisson) {
    RawValues v = RawValues().set("event_rate", p).set("alpha", 0.05);
    v.values.insert_or_assign("events_required", ParamValue::integer(a));
    if (poisson) v.values.insert_or_assign("model", ParamValue::choice("poisson"));
    return v;
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. The
// error text is evaluated only when the check fails, so error() is not called on a successful
// result. The −1 returned then matches no expected size, and the caller's comparison fails as
// well.
std::int64_t size_of(const std::expected<ComputeResult, ComputeError>& result) {
    EXPECT_TRUE(result) << result.error().text();
    return result ? result->size.analysed("participants").value_or(-1) : -1;
}

TEST(RuleOfThree, TheSizesProbabilitiesAndBoundsItsBehaviourIsPinnedOn) {
    // Machin's pioglitazone monitoring: −ln 0.05 / 0.0003 = 9985.8.
    EXPECT_EQ(
        size_of(facade().compute(request(InferenceTarget::sample_size,
                                         entered(0.0003, 1, true).set("power_target", 0.95)))),
        9986);
    // The binomial needs one fewer.
    EXPECT_EQ(
        size_of(facade().compute(request(InferenceTarget::sample_size,
                                         entered(0.0003, 1, false).set("power_target", 0.95)))),
        9985);
    // PASS chapter 131: three events at 0.0001.
    EXPECT_NEAR(*method.power(cohort(0.0001, 3, true, 5000).context()), 0.0144, 5e-5);
    // Five events are expected here, and 1 − e^−5·(1 + 5 + 12.5) = 0.8753.
    EXPECT_NEAR(*method.power(cohort(0.0001, 3, true, 50000).context()), 0.8753, 5e-5);
    // Hanley: 167 patients at 1%.
    EXPECT_NEAR(*method.power(cohort(0.01, 1, false, 167).context()), 1 - std::pow(0.99, 167),
                1e-14);
    // Fewer subjects than events: probability 0, no error.
    EXPECT_EQ(*method.power(cohort(0.3, 4, false, 2).context()), 0.0);

    // The bound after none of 10 at 95%, and the rule's own number.
    Inputs ten = cohort(0.01, 1, false, 10);
    // When none is seen the bound solves (1 − p)^10 = 0.05, which gives p = 1 − 0.05^0.1 = 0.2589.
    EXPECT_NEAR(*method.half_width(ten.context()), 1 - std::pow(0.05, 0.1), 1e-14);
    const auto rows = method.derived_extras(ten.values(), ten.sizes);
    // Fatal on purpose, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[1].value, 0.2589, 5e-5);
    // The rule's 0.2996 lies above the exact 0.2589: at ten subjects the approximation is visibly
    // looser.
    EXPECT_NEAR(rows[2].value, -std::log(0.05) / 10, 1e-15);
    EXPECT_NEAR(rows[2].value, 0.2996, 5e-5);
    // The Poisson bound of a tiny cohort is capped at 1.
    EXPECT_EQ(*method.half_width(cohort(0.01, 5, true, 1).context()), 1.0);

    // Sized for the bound: below 0.1 at 95% after none, and after four.
    const auto for_bound = [](std::int64_t a, double p0, double alpha) {
        // a is the number of events required, so a cohort that tolerates four events is asked for
        // with 5.
        RawValues v = entered(0.01, a, false).set("half_width_target", p0).set("alpha", alpha);
        return size_of(facade().compute(request(InferenceTarget::precision, std::move(v))));
    };
    // 0.9^29 = 0.047 is the first power of 0.9 below 0.05; 0.9^28 is 0.052.
    EXPECT_EQ(for_bound(1, 0.1, 0.05), 29);
    EXPECT_EQ(for_bound(5, 0.1, 0.05), 89);
    // A confidence of one half: 0.99^68 = 0.505 is still too large and 0.99^69 = 0.4998 is enough.
    EXPECT_EQ(for_bound(1, 0.01, 0.5), 69);
    EXPECT_EQ(for_bound(1, 0.01, 0.0001), 917);
}

TEST(RuleOfThree, AgreesWithR) {
    double worst_probability = 0;
    // The tolerance below joins a relative part, 5e-13 of the reference, to an absolute floor of
    // 1e-14, without which probabilities close to 0 would be held to an unattainable difference.
    for (const ProbabilityCase& c : probabilities) {
        const double got = *method.power(cohort(c.p, c.a, c.poisson > 0, c.n).context());
        // The incomplete beta loses about 2e-13 relative at 50,000 subjects.
        EXPECT_NEAR(got, c.probability, 1e-14 + 5e-13 * c.probability)
            << c.p << " " << c.a << " " << c.poisson << " " << c.n;
        // Kept as an absolute difference, whereas worst_bound further down is relative to the
        // reference; the printed line names the two accordingly.
        worst_probability = std::max(worst_probability, std::fabs(got - c.probability));
    }
    double worst_bound = 0;
    for (const BoundCase& c : bounds) {
        // Alpha reaches half_width through the frame passed to context, so the reference alpha has
        // to be given there rather than left to the 0.05 that cohort puts among the numbers.
        const double got = *method.half_width(
            cohort(0.01, c.a, c.poisson > 0, c.n).context({Frame::equality(), c.alpha}));
        // The bound is the upper quantile taken from α itself; at 10,000
        // subjects its continued fraction, near its switch, holds some
        // 1.5e-13 of it, as the probabilities above lose theirs.
        EXPECT_NEAR(got, c.bound, 5e-13 * c.bound) << c.a << " " << c.poisson << " " << c.n;
        worst_bound = std::max(worst_bound, std::fabs(got - c.bound) / c.bound);
    }
    for (const SizeCase& c : sizes) {
        // The size is left empty because it is the unknown; solve runs the search on the method
        // itself, without the catalogue.
        const auto n = cohort(c.p, c.a, c.poisson > 0, std::nullopt).solve(method, c.target);
        ASSERT_TRUE(n) << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.n)) << c.p << " " << c.a << " " << c.poisson;
    }
    for (const BoundSizeCase& c : bound_sizes) {
        // These sizes go through the catalogue instead, since the target is the upper bound and
        // not the power. The reference holds a as a double, and the cast turns it into the integer
        // the entry expects.
        RawValues v = entered(0.01, static_cast<std::int64_t>(c.a), c.poisson > 0)
                          .set("half_width_target", c.p0)
                          .set("alpha", c.alpha);
        EXPECT_EQ(size_of(facade().compute(request(InferenceTarget::precision, std::move(v)))),
                  static_cast<std::int64_t>(c.n))
            << c.a << " " << c.p0 << " " << c.alpha;
    }
    // For information only: the limits are enforced by the checks above, and this line shows how
    // much of them is used.
    std::printf(
        "[ accuracy ] rule of three: probabilities within %.3g absolute, bounds within "
        "%.3g relative\n",
        worst_probability, worst_bound);
}

// One set of inputs is repaired step by step, so that each call meets the next refusal. Only one
// error is returned at a time, and moving a check in read would break the sequence here.
TEST(RuleOfThree, RefusalsInTheirOrder) {
    Inputs in;
    // The wrong model is present from the start but is reported last, after the rate, the events
    // and the size have been put right.
    in.choices = {{"model", "negative_binomial"}};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "event_rate");
    // The interval is open, so exactly 1 is refused.
    in.nums["event_rate"] = 1.0;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "the event rate must lie strictly between 0 and 1; got 1");
    in.nums["event_rate"] = 0.01;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "events_required");
    in.nums["events_required"] = 0;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "at least one event must be looked for");
    in.nums["events_required"] = 2;
    // Rate and events are now valid, and what is lacking is the size.
    EXPECT_EQ(method.power(in.context()).error().kind_name(), "missing_parameter");
    // A fractional size is not refused for being fractional, but for lying below 1.
    in.sizes["participants"] = 0.5;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "at least one subject must be observed");
    in.sizes["participants"] = 100;
    // Asked of half_width this time, which shows that the bound refuses the same inputs as the
    // power.
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()),
              "`negative_binomial` is not one of the count models");
    // The schema refuses a rate of 1 on entry already.
    const auto entered_one = facade().compute(
        request(InferenceTarget::sample_size, entered(1.0, 1, false).set("power_target", 0.9)));
    // Through the catalogue the same rate is stopped with a different kind of error, before a size
    // is searched for.
    ASSERT_FALSE(entered_one);
    EXPECT_EQ(entered_one.error().kind_name(), "invalid_parameter");
}

TEST(RuleOfThree, TheBoundKeepsItsOwnHalfWidthTarget) {
    const auto schema = facade().effective_schema("proportions-rule-of-three", {});
    ASSERT_TRUE(schema) << schema.error().text();
    // The effective schema is what the catalogue presents after its own additions. A count of 1
    // shows that the method's parameter has not been doubled by a general one with the same id.
    const auto count = std::ranges::count(schema->params, "half_width_target", &ParamSpec::id);
    EXPECT_EQ(count, 1);
    const auto goal = std::ranges::find(schema->params, "half_width_target", &ParamSpec::id);
    ASSERT_NE(goal, schema->params.end());
    // The label and the scale tell the method's own parameter from a general half-width: it is an
    // upper limit for a rate, expressed as a probability.
    EXPECT_EQ(goal->label, "Largest acceptable upper bound on the rate (p₀)");
    EXPECT_EQ(goal->scale, ScaleRef::fixed(Dimension::probability));
    // It must stay optional, since runs that solve for the power or for its size do not give it.
    EXPECT_FALSE(goal->required);
}

TEST(RuleOfThree, DerivedRowsAndTheAllowedPhrase) {
    // The phrase speaks of a − 1 events, so 1, 2 and 4 cover the three forms: none, one in the
    // singular, and several in the plural.
    EXPECT_EQ(rule_of_three::allowed_phrase("is seen", "are seen", 1), "none is seen");
    EXPECT_EQ(rule_of_three::allowed_phrase("is seen", "are seen", 2),
              "no more than 1 event is seen");
    EXPECT_EQ(rule_of_three::allowed_phrase("is seen", "are seen", 4),
              "no more than 3 events are seen");

    // The size of 88.5 is deliberate: the rows describe a cohort of whole subjects, so they are
    // expected to be computed for 89.
    Inputs in = cohort(0.01, 5, false, 88.5, 0.05);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "expected_events");
    EXPECT_DOUBLE_EQ(rows[0].value, 0.01 * 89);
    EXPECT_EQ(rows[1].label,
              "Upper bound on the rate, with confidence 95%, if no more than 4 events are seen in "
              "these subjects");
    // Exact equality is right here, because the row should hold the result of the same function
    // called with the same arguments.
    EXPECT_EQ(rows[1].value, rule_of_three::upper_bound(5, false, 89, 0.05));
    // The numerator shown depends on alpha: −ln 0.05 = 2.995732, close to the 3 of the rule's
    // name.
    EXPECT_EQ(rows[2].label, "The rule's own number at this confidence, −ln(alpha)/n (2.995732/n)");
    // Nothing when an input is missing or out of range.
    for (const auto& change : {std::pair<std::string, double>{"alpha", 1.0},
                               std::pair<std::string, double>{"events_required", 0.0},
                               std::pair<std::string, double>{"event_rate", 0.0}}) {
        // A fresh copy per case, so that only one input is out of range at a time.
        Inputs out = in;
        out.nums[change.first] = change.second;
        EXPECT_TRUE(method.derived_extras(out.values(), out.sizes).empty()) << change.first;
    }
    // A missing size also gives an empty list and not an error.
    Inputs no_size = cohort(0.01, 5, false, std::nullopt);
    EXPECT_TRUE(method.derived_extras(no_size.values(), no_size.sizes).empty());
}

TEST(RuleOfThree, TheSentencesQuoteTheRowsAsShown) {
    CanonicalSet values;
    values.nums = {{"event_rate", 0.0003}, {"events_required", 1}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> poisson{{"model", "poisson"}};
    // Builds a derived row in which only the id, the value and the shown text matter to the
    // sentence.
    const auto row = [](std::string id, double value, std::string shown) {
        return AssumptionRow{std::move(id),      "", value, std::move(shown), std::nullopt,
                             ParamRole::derived, {}};
    };
    // The ids are those the sentence asks for when it quotes. The shown texts are fixed by hand,
    // so the expected sentence does not depend on how numbers are formatted.
    const std::vector<AssumptionRow> rows = {
        row("event_rate", 0.0003, "0.0003"), row("expected_events", 2.9958, "2.9958"),
        row("upper_bound", 0.0003, "0.0003"), row("rule_of_three_bound", 0.0003, "0.0003")};
    const Reported sized{Selection{none, poisson}, rows, InferenceTarget::sample_size};
    // The probability is handed in and not computed; 0.950011 has to appear as 95.0%.
    EXPECT_EQ(method.justification(values, solved("participants", 9986), sized, 0.950011),
              "Observing 9986 subjects gives a 95.0% probability of seeing at least 1 event if "
              "the rate of the event is 0.0003 — about 2.9958 expected — under the Poisson model "
              "(Machin, Campbell, Tan and Tan 2018, Equation 6.6; PASS chapter 131). Should none "
              "of them shows the event, the rate could be declared at most 0.0003 with 95% "
              "confidence; the rule of three gives 0.0003 (Hanley and Lippman-Hand 1983).");

    CanonicalSet bound = values;
    bound.nums["events_required"] = 5;
    bound.nums["event_rate"] = 0.01;
    // No rows are given, so the quoted figures fall back to formatting the computed values. That
    // is why the expected text below is put together with format_num.
    const Reported precise{Selection{none, none}, {}, InferenceTarget::precision};
    // The second number given to solved is the recruited count, which adds the clause in brackets.
    EXPECT_EQ(method.justification(bound, solved("participants", 89, 99), precise, 0.0705),
              "Observing 89 subjects (99 recruited after dropout inflation) allows the "
              "conclusion, if no more than 4 events of them show the event, that the rate of the "
              "event is at most " +
                  engine::format_num(rule_of_three::upper_bound(5, false, 89, 0.05)) +
                  " with 95% confidence, under the exact binomial (Hanley and Lippman-Hand 1983; "
                  "PASS chapter 836); the rule of three's approximation, −ln(α)/n, gives " +
                  engine::format_num(-std::log(0.05) / 89) +
                  " (Jovanovic and Levy 1997). At a rate of 0.01, these subjects would show at "
                  "least 5 events with 7.0% probability.");
    // Without values the sentence still renders.
    EXPECT_FALSE(method.justification(CanonicalSet{}, DesignSize{}, precise, 0).empty());

    // The language holds for as long as this object lives, that is to the end of the test, so the
    // calls below render in French. It needs a name: a temporary would end at once and restore the
    // former language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const ParameterSchema schema = french_texts::localized(method).schema;
    // The position is part of the check: the target for the bound is the fourth parameter of the
    // schema, and inserting one before it would move it.
    EXPECT_EQ(schema.params[3].label, "Plus grande borne supérieure acceptable du taux (p₀)");
    EXPECT_NE(method.justification(bound, solved("participants", 89, 99), precise, 0.0705)
                  .find("si pas plus de 4 d’entre eux ne présentent l’événement"),
              std::string::npos);
    (void)method.justification(values, solved("participants", 9986), sized, 0.95);
    // From here the results are discarded. The calls are made so that the row labels and the
    // refusals for a rate of 1, no events and no subjects are looked up in French before the check
    // for missing keys.
    Inputs in = cohort(0.01, 2, false, 30);
    (void)method.derived_extras(in.values(), in.sizes);
    (void)method.power(cohort(1.0, 1, false, 3).context());
    (void)method.power(cohort(0.1, 0, false, 3).context());
    (void)method.power(cohort(0.1, 1, false, 0).context());
    // Has to come last, as a key is only noticed once its text has been asked for.
    french_texts::expect_no_missing_keys(method);
}

TEST(RuleOfThree, PublishedExamplesReproduceThroughTheCatalogue) {
    const auto reports = facade().method_validation("proportions-rule-of-three");
    ASSERT_TRUE(reports);
    // Fatal, because at() is used on fixed positions below. The total is 125 + 2 + 11 + 13 + 14,
    // and it changes whenever a published example is added or removed.
    ASSERT_EQ(reports->size(), 165u);
    catalogue_checks::expect_passed(*reports);
    // The positions mark where each group starts or ends, so a group that is moved, shortened or
    // extended shows up here even if its examples still pass.
    EXPECT_EQ(reports->at(0).fixture_id, "machin-table-6-1-rate0.0001-a1-p0.5");
    EXPECT_EQ(reports->at(0).expected, 6932);
    EXPECT_EQ(reports->at(125).fixture_id, "machin-example-6-5-rate0.0003-a1");
    EXPECT_EQ(reports->at(127).fixture_id, "pass-133-example-1-n5000");
    EXPECT_EQ(reports->at(137).fixture_id, "pass-133-example-2");
    EXPECT_EQ(reports->at(143).fixture_id, "hanley-table-1-rate0.017857");
    EXPECT_EQ(reports->at(145).fixture_id, "hanley-table-2-n10");
    EXPECT_EQ(reports->at(151).fixture_id, "pass-836-example-1-c0");
    EXPECT_EQ(reports->at(164).fixture_id, "pass-836-example-2-alpha0.5");
    // Checks the computed size and not only the expected one, so the run is shown to have produced
    // a value.
    EXPECT_EQ(reports->at(164).actual, 69);
    const auto catalogue = facade().catalogue();
    const auto summary =
        std::ranges::find(catalogue, "proportions-rule-of-three", &MethodSummary::id);
    ASSERT_NE(summary, catalogue.end());
    // The catalogue's summary has to announce as many fixtures as the validation ran.
    EXPECT_EQ(summary->fixture_count, 165u);
}

}  // namespace
}  // namespace sorvelt::proportions
