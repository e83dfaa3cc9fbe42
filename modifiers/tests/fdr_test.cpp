// The false-discovery-rate modifier: the level factor and its refusals, the
// level the analysis starts from, the form, the frames it refuses, the
// conflicts, the routes and targets it cannot serve, and designs computed
// through the catalogue as a user meets them: the derived rows, the warning,
// the clause in English and French, and dilution by non-adherence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/contract/forwarding_method.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/fdr_examples.hpp"
#include "modifiers/fdr.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// The two methods used here beyond the helpers' pooled and one-sample ones: the known-variance
// method gives the one-sided design at the end of the file, and the log-rank method offers a
// simulated route, which the modifier must refuse although it admits the method itself.
constexpr std::string_view known_variance = "means-two-sample-known-variance";
constexpr std::string_view logrank = "survival-logrank-exponential";

// Writes the three counts and rates of the modifier into the caller's values: the set is moved
// out, extended and assigned back, so the reference returned is the one passed in. Call it as a
// statement to change a set in place, or as the operand of a return, where the caller receives a
// copy. q is 0.05 unless given.
RawValues& features(RawValues& values, std::int64_t m, std::int64_t m1, double q = 0.05) {
    values = means::fdr_sources::fdr(std::move(values), m, m1, q);
    return values;
}

// The pointer aims into the result's own assumptions, so it is good only while that result lives.
// An absent row gives nullptr, which lets a test assert that a row is missing as well as read one.
const AssumptionRow* row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? nullptr : &*it;
}

// Flattens an answer to one string so that a refusal can be compared with a literal. A success
// becomes "a result", which makes a design wrongly accepted fail with a readable mismatch instead
// of an access to an error that is not there. The parameter or target goes before the reason, so
// the tests pin what is blamed as well as why.
std::string reason_of(const std::expected<ComputeResult, ComputeError>& answer) {
    if (answer) return "a result";
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind))
        return i->param_id + ": " + i->reason;
    if (const auto* u = std::get_if<ComputeError::UnsupportedTarget>(&answer.error().kind))
        return u->target + ": " + u->reason;
    return answer.error().text();
}

// The factor f turns an average power into a level per test. The expected figure agrees with q·m₁
// / ((1 − q)·(m − m₁)): 0.05·10 / (0.95·990) = 0.5 / 940.5 = 0.00053163. Doubles of this size lie
// about 1.1e-19 apart, so the tolerance of 5e-19 leaves only a few units of rounding.
TEST(Fdr, TheLevelFactorAndTheLevelTheAnalysisStartsFrom) {
    const auto f = fdr::level_factor(0.05, 1000, 10);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, 0.000531632110579479, 5e-19);

    CanonicalSet values;
    values.nums = {{"false_discovery_rate", 0.05}, {"features_tested", 1000},
                   {"features_with_effect", 10}};
    // With no power target among the values, the starting level uses 0.8: 0.00053163 · 0.8 =
    // 0.00042531. The transform writes alpha into the set it is given.
    ASSERT_TRUE(FdrModifier().transform(values, "difference", {}).has_value());
    // To the 18 decimals written.
    EXPECT_NEAR(values.nums.at("alpha"), 0.000425305688463583, 5e-19);
    // The same set goes through again with alpha already present, so the second call must
    // overwrite the earlier level, not keep it or multiply it. The result is f · 0.9 to the last
    // bit.
    values.nums["power_target"] = 0.9;
    ASSERT_TRUE(FdrModifier().transform(values, "difference", {}).has_value());
    EXPECT_EQ(values.nums.at("alpha"), *f * 0.9);
}

// Each refusal is compared as a whole error, parameter and reason together, because the form
// attaches the message to the field named.
TEST(Fdr, TheFourRefusalsOfTheLevelFactor) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string rate = "the false-discovery rate must lie strictly between 0 and 1";
    const std::string none =
        "at least one feature must carry the effect for there to be anything to discover";
    struct Case {
        double q, m, m1;
        std::string param, reason;
    };
    // The cases sit on the edges. NaN compares false with everything, so a test written as q ≤ 0
    // or q ≥ 1 would let it through; the range has to be stated as what is accepted. With m₁ = m
    // no feature is null and f would divide by zero. At q 0.2, m 100, m₁ 81, f = 0.2·81 / (0.8·19)
    // = 1.07, a level above 1 at full power.
    for (const Case& c : {
             Case{0, 1000, 10, "false_discovery_rate", rate},
             Case{1, 1000, 10, "false_discovery_rate", rate},
             Case{nan, 1000, 10, "false_discovery_rate", rate},
             Case{0.05, 1000, 0, "features_with_effect", none},
             Case{0.05, 1000, nan, "features_with_effect", none},
             Case{0.05, 10, 10, "features_with_effect",
                  "the features carrying the effect (10) must be fewer than the features tested "
                  "(10); with none null, no discovery can be false"},
             // f = 1 exactly: m₁ = (1 − q)·m.
             Case{0.05, 100, 95, "features_with_effect",
                  "with 95 of 100 features carrying the effect, declaring every feature a "
                  "discovery already keeps the false-discovery rate below 0.05, so no test needs "
                  "a level at all; Benjamini–Hochberg's design needs fewer than 95 features with "
                  "the effect"},
             Case{0.2, 100, 81, "features_with_effect",
                  "with 81 of 100 features carrying the effect, declaring every feature a "
                  "discovery already keeps the false-discovery rate below 0.2, so no test needs a "
                  "level at all; Benjamini–Hochberg's design needs fewer than 80 features with "
                  "the effect"},
         }) {
        const auto f = fdr::level_factor(c.q, c.m, c.m1);
        ASSERT_FALSE(f.has_value()) << c.q << " " << c.m << " " << c.m1;
        EXPECT_EQ(f.error(), ComputeError::invalid_parameter(c.param, c.reason));
    }
    // One feature below the bound of (1 − 0.2)·100 = 80 the factor exists again: 0.2·79 / (0.8·21)
    // = 0.94.
    EXPECT_TRUE(fdr::level_factor(0.2, 100, 79).has_value());
}

// Inputs are added one at a time, and each step must report the next one missing. The order
// matters to the user, who is asked for the first empty field of the form and not for a later one.
TEST(Fdr, TheInputsAreReadInTheOrderOfTheForm) {
    CanonicalSet values;
    EXPECT_EQ(fdr::read(values).error(), ComputeError::missing_parameter("false_discovery_rate"));
    values.nums["false_discovery_rate"] = 0.05;
    EXPECT_EQ(fdr::read(values).error(), ComputeError::missing_parameter("features_tested"));
    values.nums["features_tested"] = 1000;
    EXPECT_EQ(fdr::read(values).error(), ComputeError::missing_parameter("features_with_effect"));
    values.nums["features_with_effect"] = 10;
    const auto rate = fdr::read(values);
    ASSERT_TRUE(rate.has_value());
    EXPECT_EQ(rate->factor, *fdr::level_factor(0.05, 1000, 10));

    // Refused by the catalogue before any power is computed, once the
    // schema's bounds are met.
    RawValues all_with_effect = RawValues().set("difference", 0.5).set("sd", 1);
    // Ten of ten features satisfies each field's own bounds, so only the check across the two
    // fields can refuse it. The message is the one the level factor gives when called directly,
    // which shows that the catalogue passes it on unchanged.
    features(all_with_effect, 10, 10);
    EXPECT_EQ(reason_of(catalogue().compute(request(testing::pooled, {"fdr"},
                                                    InferenceTarget::sample_size,
                                                    all_with_effect))),
              "features_with_effect: the features carrying the effect (10) must be fewer than "
              "the features tested (10); with none null, no discovery can be false");
}

// Everything is checked in both languages, since labels and titles are looked up while the schema
// is built. The language scope is therefore opened before the schema is asked for and closed at
// the end of each pass.
TEST(Fdr, TheFormHasNoLevelAndATargetAveragePower) {
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        const auto scope = i18n::scope(lang);
        const std::vector<ModifierSpec> on = {ModifierSpec::make("fdr")};
        const auto schema = catalogue().effective_schema(testing::pooled, on);
        ASSERT_TRUE(schema.has_value()) << schema.error().text();
        const auto param = [&](std::string_view id) {
            return std::ranges::find(schema->params, id, &ParamSpec::id);
        };
        // The level is derived under this modifier, so the form must not ask for one; a field left
        // in place would invite a value that the design overrides.
        EXPECT_EQ(param("alpha"), schema->params.end());
        std::vector<std::string> own;
        // Filtering by source separates the modifier's own fields from the method's, and comparing
        // the whole list fixes their number and their order, the same order in which missing
        // inputs are reported.
        for (const ParamSpec& p : schema->params)
            if (p.source == ParamSource::modifier("fdr")) own.push_back(p.id);
        EXPECT_EQ(own, (std::vector<std::string>{"false_discovery_rate", "features_tested",
                                                 "features_with_effect"}));
        EXPECT_EQ(param("false_discovery_rate")->default_value, ParamValue::real(0.05));
        EXPECT_EQ(param("features_tested")->default_value, ParamValue::integer(1000));
        EXPECT_EQ(param("features_with_effect")->default_value, ParamValue::integer(10));
        const auto info = std::ranges::find(schema->admitted_modifiers, "fdr", &ModifierInfo::id);
        ASSERT_NE(info, schema->admitted_modifiers.end());
        if (lang == i18n::Lang::En) {
            EXPECT_EQ(param("power_target")->label,
                      "Target average power over the features with an effect");
            EXPECT_EQ(info->title, "False-discovery rate (many features tested at once)");
        } else {
            EXPECT_EQ(param("power_target")->label,
                      "Puissance moyenne visée sur les variables porteuses d’un effet");
            EXPECT_EQ(param("features_tested")->label, "Variables testées (m)");
            EXPECT_EQ(info->title,
                      "Taux de fausses découvertes (nombreuses variables testées simultanément)");
        }
    }
    // Read after both passes, so that the French lookups have been made too. Only keys under this
    // modifier's prefix count, which keeps a gap in another translation from failing this test.
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with("modifier.fdr.")) << key;
}

// One set of values serves all the frames, the choice being overwritten each time while the margin
// of 0.2 stays. The frames that are refused therefore fail on the frame itself and not on a margin
// left out.
TEST(Fdr, DiscoveriesAreDeclaredTwoSidedOrOneSidedNeverByMargin) {
    RawValues values = RawValues().set("difference", 1).set("sd", 1).set("margin", 0.2);
    features(values, 1000, 10);
    choose(values, "frame", "superiority_margin");
    const auto one_sided = catalogue().compute(
        request(testing::pooled, {"frame", "fdr"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(one_sided.has_value()) << one_sided.error().text();
    EXPECT_NE(one_sided->justification.find("one-sided"), std::string::npos);

    // The modifiers are named here in the opposite order to the superiority request above, so the
    // refusal does not depend on the frame being listed first.
    for (const char* frame : {"non_inferiority", "equivalence"}) {
        choose(values, "frame", frame);
        EXPECT_EQ(reason_of(catalogue().compute(request(testing::pooled, {"fdr", "frame"},
                                                        InferenceTarget::sample_size, values))),
                  "frame: a false-discovery rate is about discoveries — features declared "
                  "different — and non-inferiority and equivalence are not; test two-sided, or "
                  "one-sided as superiority")
            << frame;
    }
}

// A conflict has to read the same from either side, since the user may switch on either modifier
// first. The test asks the catalogue for the pair in both orders, then sends a request with both,
// and finally reads the list the form shows.
TEST(Fdr, TheModifiersOwningTheLevelAreRefusedInEitherOrder) {
    struct Case {
        std::string other;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"multiplicity",
         "both would own the level each test runs at; under a false-discovery rate it is "
         "derived from q, the counts and the power"},
        {"posterior_error",
         "both would own the level each test runs at; the posterior error rates derive one "
         "level, Benjamini–Hochberg another"},
        {"group_sequential",
         "a level spent across interim looks has no single per-test level for "
         "Benjamini–Hochberg's relation to share"},
        {"assurance",
         "no source on disk averages the false-discovery fixed point over a prior on the "
         "effect"},
    };
    RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
    features(values, 1000, 10);
    count(values, "tests", 2);
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue().modifier_conflict("fdr", c.other), c.reason);
        EXPECT_EQ(catalogue().modifier_conflict(c.other, "fdr"), c.reason);
        // The modifiers built so far are refused by a request naming both.
        if (!catalogue().find_modifier(c.other)) continue;
        // The message opens with whichever modifier the request names first, and the pair is
        // quoted in that order, while the reason stays the same. The modifiers are assigned after
        // the request is built so that the loop controls their order.
        for (const auto& [first, second] :
             {std::pair<std::string, std::string>{"fdr", c.other}, {c.other, "fdr"}}) {
            ComputeRequest r =
                request(testing::pooled, {}, InferenceTarget::sample_size, values);
            r.modifiers = {ModifierSpec::make(first), ModifierSpec::make(second)};
            EXPECT_EQ(reason_of(catalogue().compute(r)),
                      first + ": the `" + first + "` and `" + second +
                          "` modifiers cannot be combined: " + c.reason);
        }
    }
    // The form lists all four beside the modifier.
    const auto schema = catalogue().effective_schema(testing::pooled, {});
    ASSERT_TRUE(schema.has_value());
    const auto info = std::ranges::find(schema->admitted_modifiers, "fdr", &ModifierInfo::id);
    ASSERT_NE(info, schema->admitted_modifiers.end());
    std::vector<std::string> others;
    for (const ModifierConflict& conflict : info->conflicts)
        others.push_back(conflict.id);
    // Sorted because the test is about which conflicts are listed, not about their order.
    std::ranges::sort(others);
    EXPECT_EQ(others, (std::vector<std::string>{"assurance", "group_sequential", "multiplicity",
                                                "posterior_error"}));
}

// Two refusals that depend on the request and not on the method alone. The log-rank method is
// admitted in a later test, so here it is the simulated route that is turned down: the level and
// the power are solved for together, and a power that jumps may have no level that satisfies both.
TEST(Fdr, ARouteWithoutASmoothPowerAndThePrecisionTargetAreRefused) {
    RawValues simulated = RawValues().set("hazard_ratio", 0.7);
    features(simulated, 1000, 10);
    choose(simulated, "route", "simulation");
    EXPECT_EQ(reason_of(catalogue().compute(
                  request(logrank, {"fdr"}, InferenceTarget::sample_size, simulated))),
              "false_discovery_rate: the false-discovery rate needs a power that moves smoothly "
              "with the level each test runs at; the route chosen is an exact test, whose power "
              "is a step function of the level, or a simulation");

    // A confidence interval at the derived level would be a 99.96% interval.
    RawValues interval = RawValues().set("sd", 28).set("half_width_target", 5);
    features(interval, 1000, 10);
    EXPECT_EQ(reason_of(catalogue().compute(
                  request(testing::one_sample, {"fdr"}, InferenceTarget::precision, interval))),
              "precision: the `fdr` modifier cannot be combined with the precision target: a "
              "false-discovery rate shares a level among many tests, and a confidence interval "
              "has no level to share");
}

// A method sized by counting whole sizes, as an exact test is.
class Exhaustive final : public ForwardingMethod {
public:
    using ForwardingMethod::ForwardingMethod;
    // Answers exhaustive whatever the choices are and leaves the rest to the method it wraps, so
    // the wrapper differs from the pooled t test in this answer alone.
    SizeSearch size_search(const IdMap<std::string>&) const override {
        return SizeSearch::exhaustive;
    }
};

// The pooled method is admitted bare and refused once wrapped, which ties the admission to how the
// method searches for its size. A new method that steps through whole sizes must report so, or the
// modifier would accept it.
TEST(Fdr, AMethodIsAdmittedWhenItsPowerMovesSmoothlyWithTheLevel) {
    const Method& pooled = **catalogue().method(testing::pooled);
    EXPECT_EQ(FdrModifier().admission_problem(pooled), std::nullopt);
    EXPECT_EQ(FdrModifier().admission_problem(**catalogue().method(logrank)), std::nullopt);
    EXPECT_EQ(FdrModifier().admission_problem(Exhaustive(pooled)),
              "its power is not a continuous function of the level each test runs at (an exact "
              "test's step function, a simulation or a design search), which "
              "Benjamini–Hochberg's fixed point needs");
}

// PASS chapter 615, Example 2 at σ 1 and K 10: 58 per group.
RawValues pass_615_design() {
    // Returns a fresh set at each call, so a test may alter its copy freely. Here f = 0.05·10 /
    // (0.95·22442) = 2.345e-5, and at the target power of 0.8 the level per test is about 1.88e-5.
    RawValues values = RawValues().set("difference", 1).set("sd", 1).set("power_target", 0.8);
    return features(values, 22452, 10);
}

TEST(Fdr, TheRowsAndTheClauseOfASizedDesign) {
    const auto result = catalogue().compute(
        request(testing::pooled, {"fdr"}, InferenceTarget::sample_size, pass_615_design()));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 58);
    // The power achieved at 58 per group, not the target of 0.8, feeds each row below. Whole sizes
    // overshoot the target, and rows computed from the target would not describe the design
    // reported.
    const double pi = *result->achieved.get("power");
    const double f = *fdr::level_factor(0.05, 22452, 10);
    const AssumptionRow* level = row(*result, "fdr_level_per_test");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->role, ParamRole::derived);
    // The fixed point itself: the level reported must equal f times the power found at that very
    // level. The tolerance of 1e-20 is about three rounding units at 1.9e-5, so an iteration
    // stopped early would show.
    EXPECT_NEAR(*level->value, f * pi, 1e-20);
    EXPECT_NEAR(*row(*result, "fdr_expected_true_discoveries")->value, 10 * pi, 1e-14);
    // False discoveries follow from the rate: if T true ones are expected, F = T·q / (1 − q) makes
    // F / (F + T) equal q. With T = 8, F = 0.42, and 0.42 / 8.42 = 0.05.
    EXPECT_NEAR(*row(*result, "fdr_expected_false_discoveries")->value, 10 * pi * 0.05 / 0.95,
                1e-14);
    // All ten are detected with probability π¹⁰, which multiplies the powers as if the tests were
    // independent: at π = 0.8 it is only 0.107, though eight are expected.
    EXPECT_NEAR(*row(*result, "fdr_probability_all_detected")->value, std::pow(pi, 10), 1e-14);
    EXPECT_EQ(row(*result, "alpha"), nullptr);
    // About eight true discoveries are expected, above the three under which a warning is given.
    EXPECT_TRUE(result->warnings.empty());

    // The method's sentence quotes the level per test, the clause the row.
    const std::string& sentence = result->justification;
    // The space after the number makes the match end where the number ends; without it a longer
    // number with the same first digits would pass.
    EXPECT_NE(sentence.find("significance level of " + testing::number(f * pi) + " "),
              std::string::npos)
        << sentence;
    // Matching at the end fixes the clause as the last thing said, straight after the method's own
    // text, whose percent sign and full stop open the string. The level is taken from the row's
    // display, so the sentence and the table cannot show different roundings.
    EXPECT_TRUE(sentence.ends_with(
        "%. The 22452 features are tested at a false-discovery rate of 0.05, held by Benjamini "
        "and Hochberg's step-up procedure, 10 of them assumed to carry the effect (Vare 2005; "
        "Ruda et al. 2017, §12.2): the power is the average power over those 10, the share of "
        "them the study is expected to discover, and the significance level is " +
        level->display +
        ", the level the procedure is expected to run each test at — an expectation, not a "
        "threshold set in advance. This assumes one effect size for all 10 features with an "
        "effect, tests that are independent or positively dependent, and 10 as a planning "
        "guess of how many there are."))
        << sentence;

    // The scope lasts to the end of the test, so the English checks have to come before it and the
    // French design has to be computed after it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto in_french = catalogue().compute(
        request(testing::pooled, {"fdr"}, InferenceTarget::sample_size, pass_615_design()));
    ASSERT_TRUE(in_french.has_value());
    // French numbers take a narrow no-break space between thousands and a decimal comma. The
    // escape reads exactly four hexadecimal digits, so the 452 after it is plain text.
    EXPECT_NE(in_french->justification.find(
                  "Les 22\u202F452 variables sont testées à un taux de fausses découvertes de "
                  "0,05, contrôlé par la procédure ascendante de Benjamini et Hochberg, 10 "
                  "d’entre elles étant supposées porter l’effet"),
              std::string::npos)
        << in_french->justification;
    EXPECT_TRUE(in_french->justification.ends_with(
        "Cela suppose une même taille d’effet pour les 10 variables porteuses d’un effet, des "
        "tests indépendants ou positivement dépendants, et 10 comme hypothèse de planification "
        "du nombre de ces variables."))
        << in_french->justification;
}

// The curve, the sized design and the form's derived rows are three ways to the same numbers. They
// are compared for equality, without a tolerance, so each must solve for the level in the same
// way.
TEST(Fdr, TheDesignCurveAndTheFormDrawTheAveragePower) {
    const std::vector<ModifierSpec> on = {ModifierSpec::make("fdr")};
    const auto curve =
        catalogue().design_curve_over(testing::pooled, on, InferenceTarget::sample_size,
                                      pass_615_design(), std::nullopt, std::nullopt,
                                      std::nullopt, {});
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->operating.n(), 58);
    EXPECT_EQ(curve->target_value, 0.8);
    ASSERT_GT(curve->points.size(), 2u);
    // Starts at the second point to compare each with the one before. Equal neighbours are
    // allowed, since the average power can stay at zero over sizes too small to discover anything.
    for (std::size_t i = 1; i < curve->points.size(); ++i)
        EXPECT_GE(curve->points[i].value(), curve->points[i - 1].value()) << i;
    const auto sized = catalogue().compute(
        request(testing::pooled, {"fdr"}, InferenceTarget::sample_size, pass_615_design()));
    ASSERT_TRUE(sized.has_value());
    EXPECT_EQ(curve->operating.value(), *sized->achieved.get("power"));

    // The form shows the level per test at the size entered.
    const auto rows = catalogue().derived_values(
        testing::pooled, on, pass_615_design().clone().set("participants_per_arm", 58));
    ASSERT_TRUE(rows.has_value()) << rows.error().text();
    const auto level = std::ranges::find(*rows, "fdr_level_per_test", &AssumptionRow::param_id);
    ASSERT_NE(level, rows->end());
    EXPECT_EQ(level->value, row(*sized, "fdr_level_per_test")->value);
}

// Here the power barely exceeds the level, so f times the power stays below every positive level
// and zero is the only solution of level = f · power. The zeros are compared exactly: a tiny
// residue of the search would not do.
TEST(Fdr, AnEffectTooSmallToDiscoverAnything) {
    RawValues values =
        RawValues().set("difference", 0.01).set("sd", 1).set("participants_per_arm", 16);
    features(values, 1000, 10);
    const auto result =
        catalogue().compute(request(testing::pooled, {"fdr"}, InferenceTarget::power, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->achieved.get("power"), 0.0);
    EXPECT_EQ(row(*result, "fdr_expected_true_discoveries")->value, 0.0);
    EXPECT_EQ(row(*result, "fdr_level_per_test")->value, 0.0);
    // The warning about few discoveries stays silent at zero, where the clause already says that
    // none is expected.
    EXPECT_TRUE(std::ranges::none_of(result->warnings, [](const Warning& w) {
        return w.code == "fdr_few_discoveries";
    }));
    EXPECT_NE(result->justification.find(
                  "an expectation, not a threshold set in advance. At this design the procedure "
                  "is expected to discover none of them: the effect is too small for any level "
                  "per test to give the power that the rate requires, and a larger study or "
                  "effect is needed. This assumes"),
              std::string::npos)
        << result->justification;
}

// With f = 0.5 / (0.95·4990) = 1.055e-4 the average power settles at 0.06242, and ten features
// give 0.6242 expected discoveries, under the three that call for the warning. The count of
// warnings is asserted first because the next lines index into them.
TEST(Fdr, FewExpectedDiscoveriesAreWarnedOf) {
    // PASS chapter 615, Example 1 at σ 0.8 and K 10: an average power of
    // 0.06242, under one true discovery expected.
    RawValues values =
        RawValues().set("difference", 1).set("sd", 0.8).set("participants_per_arm", 16);
    features(values, 5000, 10);
    const auto result =
        catalogue().compute(request(testing::pooled, {"fdr"}, InferenceTarget::power, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const double expected = 10 * *result->achieved.get("power");
    EXPECT_NEAR(expected, 0.6242, 0.00005);
    ASSERT_EQ(result->warnings.size(), 1u);
    EXPECT_EQ(result->warnings[0].code, "fdr_few_discoveries");
    EXPECT_TRUE(result->warnings[0].message.starts_with(
        "Fewer than 3 true discoveries are expected (" + testing::number(expected) + ")."))
        << result->warnings[0].message;
    EXPECT_EQ(row(*result, "fdr_expected_true_discoveries")->display, testing::number(expected));
}

// A drop-in rate of 0.1 shrinks the difference from 1 to 1·(1 − 0.1) = 0.9, so the diluted design
// must equal one asked for at 0.9 directly. Size, power and rows are compared exactly, which fails
// if any of them still used the undiluted difference.
TEST(Fdr, NonAdherenceDilutesTheEffectTheAveragePowerSees) {
    RawValues diluted = pass_615_design().clone().set("drop_in_rate", 0.1);
    const auto with = catalogue().compute(request(testing::pooled, {"nonadherence", "fdr"},
                                                  InferenceTarget::sample_size, diluted));
    const auto direct = catalogue().compute(request(
        testing::pooled, {"fdr"}, InferenceTarget::sample_size,
        pass_615_design().clone().set("difference", 0.9)));
    // The message is built only on failure, and the condition picks the answer that failed, since
    // reading the error of a success is not allowed.
    ASSERT_TRUE(with && direct) << (with ? direct.error().text() : with.error().text());
    EXPECT_EQ(with->size, direct->size);
    EXPECT_EQ(with->achieved.get("power"), direct->achieved.get("power"));
    // The rows are computed afresh on the diluted effect.
    EXPECT_EQ(row(*with, "fdr_expected_true_discoveries")->value,
              row(*direct, "fdr_expected_true_discoveries")->value);
}

TEST(Fdr, AOneSidedKnownVarianceDesignAndItsDetectableEffect) {
    // Vare's design: one-sided z, 40 of 4000 features, FDR 0.01, average
    // power 0.6 => 34 per group; at 34 per group the detectable difference
    // for that power lies just under 1.
    RawValues values = RawValues()
                           .set("difference", 1)
                           .set("sd", 1)
                           .set("power_target", 0.6)
                           .set("margin", 1e-9);
    // The margin of 1e-9 is there to obtain a one-sided test: beside a difference of 1 it changes
    // nothing that shows. The level is f · 0.6 = 0.4 / 3920.4 · 0.6 = 6.1e-5, so z is about 3.84,
    // and 2·(3.84 + 0.253)² = 33.5 rounds up to 34.
    features(choose(values, "frame", "superiority_margin"), 4000, 40, 0.01);
    const auto sized = catalogue().compute(
        request(known_variance, {"frame", "fdr"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(sized.has_value()) << sized.error().text();
    EXPECT_EQ(sized->size.analysed("participants_per_arm"), 34);
    RawValues at_34 = values.clone().set("participants_per_arm", 34);
    // The difference is what this target solves for, so it is removed from the copy; the power
    // target of 0.6 stays and becomes the condition to meet.
    at_34.values.erase("difference");
    const auto effect = catalogue().compute(
        request(known_variance, {"frame", "fdr"}, InferenceTarget::detectable_effect, at_34));
    ASSERT_TRUE(effect.has_value()) << effect.error().text();
    const double delta = *row(*effect, "difference")->value;
    EXPECT_LT(delta, 1);
    EXPECT_GT(delta, 0.98);
    // The difference moves continuously, so the power can be met to 1e-9, whereas a whole size
    // only passes it. By the same z values the difference is about 4.09·√(2/34) = 0.993, inside
    // the bounds above.
    EXPECT_NEAR(*effect->achieved.get("power"), 0.6, 1e-9);
}

}  // namespace
}  // namespace sorvelt::modifiers
