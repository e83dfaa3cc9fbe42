// The assurance modifier as a user meets it through the catalogue: its form
// in English and French, the methods it admits, where each prior sits and
// why it may not sit elsewhere, the assurance against its closed form for the
// known-variance z test, the spellings of the effect, an effect diluted by
// another modifier, the clamp of table weights, and the sentence.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/contract/forwarding_method.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/shared/priors.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "modifiers/assurance.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// These two ids name catalogue methods in the same way as testing::pooled. The known-variance one
// serves where a closed form exists, the log-rank one where the effect has spellings on different
// scales and a simulated route.
constexpr std::string_view known = "means-two-sample-known-variance";
constexpr std::string_view logrank = "survival-logrank-exponential";

// Runs one method with assurance as its only modifier and hands back the refusal instead of
// failing, so that tests can compare errors. A test that needs a second modifier calls the
// catalogue itself. The values are taken by value, so a caller may compute again from the same
// set, as the sentence test does in two languages.
std::expected<ComputeResult, ComputeError> assured(
    std::string_view method, RawValues values, InferenceTarget target = InferenceTarget::power) {
    return catalogue().compute(request(method, {"assurance"}, target, std::move(values)));
}

// For designs that must succeed. It returns a double so that it fits inside EXPECT_NEAR, and
// gtest's ASSERT macros only work in functions returning void; a refusal is therefore thrown, and
// gtest reports the exception with the error's text as a failure of the calling test.
double assurance_of(std::string_view method, RawValues values) {
    const auto result = assured(method, std::move(values));
    if (!result) throw std::runtime_error(result.error().text());
    return *result->achieved.get("assurance");
}

// Alpha is left out on purpose of brevity only where two designs are compared with each other or
// the answer is certain; a test that expects a computed number must set alpha itself, or the
// number would rest on a default.
RawValues two_arm(double difference, double sd, double n) {
    return RawValues().set("difference", difference).set("sd", sd).set("participants_per_arm", n);
}

// Ids come back in the order of the form, which the pooled expectation below compares as well. The
// id must name a choice parameter of the fragment, because both the search result and the choice
// are dereferenced directly.
std::vector<std::string> option_ids(const ModifierFragment& fragment, std::string_view id) {
    const auto spec = std::ranges::find(fragment.params, id, &ParamSpec::id);
    std::vector<std::string> ids;
    for (const ChoiceOption& o : spec->param_type.if_choice()->options)
        ids.push_back(o.id);
    return ids;
}

TEST(Assurance, TheFormOffersThreePriorSlotsAndTheMethodsOtherParameters) {
    const AssuranceModifier modifier;
    const ModifierFragment bare = modifier.fragment();
    EXPECT_EQ(bare.title, "Assurance (prior on the design)");
    // One target, then nine fields for the effect's prior (1 to 9), then ten for each nuisance
    // slot (10 to 19 and 20 to 29), where the extra field names the parameter: 1 + 9 + 10 + 10 =
    // 30. The count is asserted, not just expected, because the lines below index up to 29.
    ASSERT_EQ(bare.params.size(), 30u);
    EXPECT_EQ(bare.params[0].id, "assurance_target");
    EXPECT_EQ(bare.params[0].default_value, ParamValue::real(0.8));
    EXPECT_EQ(bare.params[1].id, "effect_prior");
    EXPECT_EQ(bare.params[10].id, "nuisance_a");
    EXPECT_EQ(bare.params[11].id, "nuisance_a_prior");
    EXPECT_EQ(bare.params[20].id, "nuisance_b");
    EXPECT_EQ(bare.params[29].id, "nuisance_b_prior_probabilities");
    // The choices of a nuisance slot come from the method, so a fragment built without one can
    // offer nothing but none.
    EXPECT_EQ(option_ids(bare, "nuisance_a"), std::vector<std::string>{"none"});

    // Real parameters outside every group or in the effect's, the effect
    // itself excepted; the log-rank method's control hazard belongs to a
    // group of its own.
    const ModifierFragment pooled = modifier.fragment_for(means::TwoSampleMeansPooled());
    // The form lists fields of the effect's other spellings too, such as the standardised
    // difference. Whether such a field is in use depends on the values entered, so that refusal
    // comes at compute time.
    EXPECT_EQ(option_ids(pooled, "nuisance_b"),
              (std::vector<std::string>{"none", "sd", "standardised_difference", "mean_control",
                                        "mean_treatment"}));
    const std::vector<std::string> survival =
        option_ids(modifier.fragment_for(survival::LogrankExponential()), "nuisance_a");
    // Here the hazard difference is the effect itself and so is absent, while the hazard ratio,
    // another spelling of it, stays on offer.
    EXPECT_EQ(std::ranges::count(survival, "hazard_control"), 0);
    EXPECT_EQ(std::ranges::count(survival, "hazard_ratio"), 1);
    EXPECT_EQ(std::ranges::count(survival, "hazard_difference"), 0);
}

TEST(Assurance, TheFormIsInFrench) {
    const std::vector<ModifierSpec> on = {ModifierSpec::make("assurance")};
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto schema = catalogue().effective_schema(testing::pooled, on);
    ASSERT_TRUE(schema.has_value()) << schema.error().text();
    // The schema has to be built first, since that is what looks the labels up. Only keys of this
    // modifier count; a key missing elsewhere does not fail this test.
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with("modifier.assurance")) << key;
    // The lambda returns a copy of the parameter. A caller that chains into it must copy out what
    // it keeps, as the options are below, because the copy dies at the end of the statement.
    const auto find = [&](std::string_view id) {
        return *std::ranges::find(schema->params, id, &ParamSpec::id);
    };
    EXPECT_EQ(find("effect_prior").label, "Loi a priori sur l’effet tel que saisi");
    EXPECT_EQ(find("nuisance_a_prior_values").param_type.element_label_at(0), "Valeur 1");
    // The method's own parameters keep the method's French labels.
    const auto options = find("nuisance_a").param_type.if_choice()->options;
    EXPECT_EQ(options[0].label, "Aucun");
    EXPECT_EQ(options[1].label, i18n::localize("kernel.means-two-sample-pooled.param.sd.label",
                                               "Standard deviation"));
}

TEST(Assurance, AMethodWithNothingToAverageIsNotAdmitted) {
    const AssuranceModifier modifier;
    // An empty optional means no objection. The modifier objects to neither method, yet the
    // one-sample schema further down still reports assurance as not admitted: the two answers are
    // separate and have to be checked separately.
    EXPECT_EQ(modifier.admission_problem(means::TwoSampleMeansPooled()), std::nullopt);
    EXPECT_EQ(modifier.admission_problem(means::OneSampleMean()), std::nullopt);

    // The assurance target of the methods' own schemas: the one reason for a
    // method that admits the modifier, the plain refusal for one that does
    // not.
    const auto reason = [](const Method& m) {
        // The schema is kept in a local because the search result points into it, and the reason
        // is returned by value because the schema goes when the lambda ends.
        const auto schema = m.schema();
        return std::ranges::find(schema.targets, InferenceTarget::assurance,
                                 &TargetAvailability::target)
            ->reason;
    };
    EXPECT_EQ(reason(survival::LogrankExponential()),
              "Switch on the assurance modifier: a prior on the effect turns the power into an "
              "expected power over the prior, and the size can then be solved for a target "
              "assurance (O'Hagan, Stevens & Campbell 2005).");
    EXPECT_TRUE(reason(means::OneSampleMean())->ends_with("is not admitted on this method yet."));
}

TEST(Assurance, NoPriorLeavesThePowerAndNoClause) {
    const auto result = assured(testing::pooled, two_arm(0.5, 1, 40));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // Compared exactly, with no tolerance: without a prior there is nothing to average, so the
    // assurance must be the very number reported as power.
    EXPECT_EQ(*result->achieved.get("assurance"), *result->achieved.get("power"));
    EXPECT_EQ(result->justification.find("assurance"), std::string::npos);
}

TEST(Assurance, TheZTestUnderANormalPriorMatchesItsClosedForm) {
    // Two-sided power Φ(δ/se − z) + Φ(−δ/se − z); over δ ~ N(μ, τ²) each term
    // averages to Φ((±μ/se − z) / √(1 + τ²/se²)). The probes stop 1e-6 of the
    // prior's mass short of each end, so a power still rising there (the last
    // prior sits by the dip of the test, its upper tail climbing the far side
    // of it) is integrated only to about that share of its range.
    struct Case {
        double mu, tau, sd, n, alpha, tolerance;
    };
    // In the first case se is √(2/40) = 0.2236 and the divisor √(1 + 0.09/0.05) = 1.673, so the
    // terms are Φ(0.165) and Φ(−2.508), about 0.572 together. The second case centres the prior on
    // no effect, where both terms are equal: 2Φ(−0.533), about 0.594. The last has a fractional
    // size and se = 0.2, which puts zero effect two prior SDs above the mean.
    for (const Case& c :
         {Case{0.5, 0.3, 1, 40, 0.05, 1e-9}, Case{0, 0.5, 1, 100, 0.05, 1e-9},
          Case{10.2, 8, 17.5, 200, 0.01, 1e-9}, Case{-0.2, 0.1, 0.5, 12.5, 0.1, 1e-6}}) {
        RawValues values = two_arm(c.mu, c.sd, c.n).set("alpha", c.alpha);
        priors::normal(values, priors::Slot::effect(), std::nullopt, c.mu, c.tau);
        const double se = c.sd * std::sqrt(2 / c.n);
        const double z = dist::norm_quantile(1 - c.alpha / 2);
        const double spread = std::sqrt(1 + c.tau * c.tau / (se * se));
        const double exact =
            dist::norm_cdf((c.mu / se - z) / spread) + dist::norm_cdf((-c.mu / se - z) / spread);
        // The closed form needs a power that is a normal distribution function of the effect,
        // hence the known-variance method. The pooled test's power follows a noncentral t, which
        // does not average this way.
        EXPECT_NEAR(assurance_of(known, values), exact, c.tolerance) << c.mu << " " << c.tau;
    }
}

TEST(Assurance, APriorOnTheEffectAsEnteredIsTheSameInEverySpelling) {
    RawValues difference = two_arm(10, 20, 40);
    priors::normal(difference, priors::Slot::effect(), std::nullopt, 10, 5);
    // Two means: the prior sits on the treatment mean.
    RawValues means = RawValues()
                          .set("mean_control", 100)
                          .set("mean_treatment", 110)
                          .set("sd", 20)
                          .set("participants_per_arm", 40)
                          .select_variant("effect", "means");
    // The effect's slot follows the field entered. With the control mean fixed at 100, N(110, 5)
    // on the treatment mean is N(10, 5) on the difference, the prior of the first design, so the
    // two may differ by rounding alone.
    priors::normal(means, priors::Slot::effect(), std::nullopt, 110, 5);
    EXPECT_NEAR(assurance_of(testing::pooled, means), assurance_of(testing::pooled, difference),
                1e-14);

    // A hazard ratio of 0.7 against a control hazard of 0.5 is a hazard
    // difference of 0.15; a prior N(0.7, 0.05) on the ratio is N(0.15, 0.025)
    // on the difference, and neither is read as a margin.
    RawValues ratio = RawValues().set("hazard_ratio", 0.7).set("participants_per_arm", 300);
    // The ratio and the difference run in opposite directions, 0.5 × (1 − ratio), but a normal
    // prior is symmetric, so the reversal only moves its mean and the SD shrinks by the control
    // hazard: 0.5 × 0.05 = 0.025. Neither design sets that hazard, so both share the same one.
    priors::normal(ratio, priors::Slot::effect(), std::nullopt, 0.7, 0.05);
    RawValues reduction = RawValues()
                              .set("hazard_difference", 0.15)
                              .set("participants_per_arm", 300)
                              .select_variant("effect", "difference");
    priors::normal(reduction, priors::Slot::effect(), std::nullopt, 0.15, 0.025);
    const auto by_ratio = assured(logrank, ratio);
    ASSERT_TRUE(by_ratio.has_value()) << by_ratio.error().text();
    EXPECT_NEAR(*by_ratio->achieved.get("assurance"), assurance_of(logrank, reduction), 1e-12);
    // True of this design, not a general rule. A prior centred on no effect lifts the assurance
    // above the power at its mean, as in the second z-test case, where 0.594 stands against a
    // power of 0.05.
    EXPECT_LT(*by_ratio->achieved.get("assurance"), *by_ratio->achieved.get("power"));
    // The sentence must quote the prior on the scale the user typed, not the converted one on the
    // hazard difference.
    EXPECT_NE(by_ratio->justification.find("normal (mean 0.7, SD 0.05)"), std::string::npos)
        << by_ratio->justification;
}

TEST(Assurance, EachMisplacedPriorIsRefusedOnTheChoiceAtFault) {
    // Gives a slot a complete, valid prior on the sd. The cases below then change only the
    // parameter's name, so the family and its numbers cannot be what is refused. Any slot other
    // than nuisance_a is taken as nuisance_b.
    const auto with_sd_prior = [](RawValues v, std::string_view slot) {
        priors::normal(v, priors::Slot::nuisance_of(slot == "nuisance_a" ? 'a' : 'b', "sd"),
                       std::nullopt, 1, 0.1);
        return v;
    };
    // Each case holds its own copy of the values, which leaves the named sets usable after the
    // table is built.
    struct Case {
        const char* what;
        std::string_view method;
        RawValues values;
        ComputeError error;
    };
    RawValues unnamed = two_arm(0.5, 1, 40);
    // Filled in by hand, because the helper for a nuisance slot also names the parameter, and here
    // the name has to be absent.
    choose(unnamed, "nuisance_a_prior", "normal")
        .set("nuisance_a_prior_location", 1)
        .set("nuisance_a_prior_scale", 0.1);
    RawValues no_family = two_arm(0.5, 1, 40);
    choose(no_family, "nuisance_a", "sd");
    RawValues on_effect = with_sd_prior(two_arm(0.5, 1, 40), "nuisance_a");
    choose(on_effect, "nuisance_a", "difference");
    RawValues not_real = with_sd_prior(two_arm(0.5, 1, 40), "nuisance_a");
    choose(not_real, "nuisance_a", "participants_per_arm");
    RawValues other_spelling = with_sd_prior(two_arm(0.5, 1, 40), "nuisance_a");
    // This field is on the form, so it passes the check of the options; it is refused because the
    // design is entered as a plain difference.
    choose(other_spelling, "nuisance_a", "standardised_difference");
    // Both slots are valid alone. The first keeps the sd and the error falls on the second.
    RawValues taken = with_sd_prior(with_sd_prior(two_arm(0.5, 1, 40), "nuisance_a"), "nuisance_b");
    RawValues on_the_treatment_mean = RawValues()
                                          .set("mean_control", 0)
                                          .set("mean_treatment", 0.5)
                                          .set("sd", 1)
                                          .set("participants_per_arm", 40)
                                          .select_variant("effect", "means");
    priors::normal(on_the_treatment_mean, priors::Slot::effect(), std::nullopt, 0.5, 0.1);
    // The effect's prior claims the treatment mean before the nuisance slots are looked at, so the
    // blame falls on nuisance_a although the user may have meant either.
    priors::normal(on_the_treatment_mean, priors::Slot::nuisance_of('a', "mean_treatment"),
                   std::nullopt, 0.5, 0.1);
    RawValues other_group = RawValues().set("hazard_ratio", 0.7).set("participants_per_arm", 300);
    priors::normal(other_group, priors::Slot::nuisance_of('a', "hazard_control"), std::nullopt, 0.5,
                   0.05);

    // Errors are compared whole, field and message. The message tells which check spoke: "is not
    // one of the options" is the form's check, and the other messages concern choices that the
    // form lets through.
    const Case cases[] = {
        {"a family without a parameter", testing::pooled, unnamed,
         ComputeError::invalid_parameter(
             "nuisance_a", "a prior family is chosen for this slot but no parameter is named")},
        {"a parameter without a family", testing::pooled, no_family,
         ComputeError::invalid_parameter("nuisance_a_prior",
                                         "`sd` is named for a prior but the family is none")},
        // The form offers neither the effect nor a size, nor (below) a
        // parameter of another group.
        {"the effect", testing::pooled, on_effect,
         ComputeError::invalid_parameter("nuisance_a", "`difference` is not one of the options")},
        {"a size", testing::pooled, not_real,
         ComputeError::invalid_parameter("nuisance_a",
                                         "`participants_per_arm` is not one of the options")},
        {"a field of another spelling", testing::pooled, other_spelling,
         ComputeError::invalid_parameter(
             "nuisance_a",
             "`standardised_difference` is not a field of the spelling of the effect in use; "
             "choose that spelling, or a parameter of it")},
        {"the sd twice", testing::pooled, taken,
         ComputeError::invalid_parameter("nuisance_b", "`sd` already has a prior")},
        {"the field the effect's prior sits on", testing::pooled, on_the_treatment_mean,
         ComputeError::invalid_parameter("nuisance_a", "`mean_treatment` already has a prior")},
        {"a parameter of another group", logrank, other_group,
         ComputeError::invalid_parameter("nuisance_a",
                                         "`hazard_control` is not one of the options")},
    };
    for (const Case& c : cases) {
        const auto result = assured(c.method, c.values);
        ASSERT_FALSE(result.has_value()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what << ": " << result.error().text();
    }

    // The control mean of two means entered may carry a prior of its own.
    RawValues control = on_the_treatment_mean.clone();
    // Writing the same slot again moves its prior from the treatment mean to the control mean. The
    // effect's prior stays where it was, so the two means now carry one prior each.
    priors::normal(control, priors::Slot::nuisance_of('a', "mean_control"), std::nullopt, 0, 0.1);
    EXPECT_TRUE(assured(testing::pooled, control).has_value());
}

TEST(Assurance, WrappingRefusesWhatTheFormDoesNotOffer) {
    // Called directly, without the form's check of the options.
    const auto refusal = [](const Method& method, std::string_view named) {
        // Only the prior's own fields are filled in, since the refusals under test depend on the
        // name chosen and not on the design's numbers.
        CanonicalSet values;
        values.choices = {{"nuisance_a", std::string(named)}, {"nuisance_a_prior", "normal"}};
        values.nums = {{"nuisance_a_prior_location", 1}, {"nuisance_a_prior_scale", 0.1}};
        const IdMap<std::string> variants;
        const Analysis analysis;
        const WrapContext context{values, values.nums, variants, analysis, 1.0};
        auto wrapped =
            AssuranceModifier().wrap(std::make_unique<ForwardingMethod>(method), context);
        // A cancelled error marks a wrap that unexpectedly succeeded. It equals none of the
        // expected refusals, so the comparison fails cleanly instead of reading an error that is
        // not there.
        return wrapped ? ComputeError::cancelled() : wrapped.error();
    };
    const means::TwoSampleMeansPooled pooled;
    // Through the catalogue the same choice is stopped earlier, as not one of the options. Here
    // the modifier's own check has to answer, with its more specific reason.
    EXPECT_EQ(refusal(pooled, "difference"),
              ComputeError::invalid_parameter("nuisance_a", "the effect has its own prior slot"));
    EXPECT_EQ(refusal(pooled, "tails"),
              ComputeError::invalid_parameter("nuisance_a",
                                              "`tails` is not a real parameter of this design"));
    EXPECT_EQ(refusal(survival::LogrankExponential(), "hazard_control"),
              ComputeError::invalid_parameter(
                  "nuisance_a",
                  "`hazard_control` belongs to another parameterisation group; a prior may sit "
                  "only on a plain parameter or on a field of the effect's spelling"));
}

TEST(Assurance, ASimulatedRouteHasNoPowerFormulaToIntegrate) {
    RawValues values = RawValues().set("hazard_ratio", 0.7).set("participants_per_arm", 300);
    choose(values, "route", "simulation");
    for (const InferenceTarget target : {InferenceTarget::power, InferenceTarget::sample_size}) {
        const auto result = assured(logrank, values, target);
        ASSERT_FALSE(result.has_value());
        // The refusal names assurance as the unsupported target whichever target was asked for,
        // power or size, because it is the averaging that cannot be done.
        EXPECT_EQ(result.error(),
                  ComputeError::unsupported_target(
                      std::string(logrank), "assurance",
                      "the assurance integrates a power formula over the prior; a simulated "
                      "power or a design search has none to integrate"));
    }
}

TEST(Assurance, AnEffectDilutedByAnotherModifierIsDilutedAtEveryPriorValue) {
    // Non-adherence of 0.2 scales the effect by 0.8: the assurance is that of
    // the undiluted design with the prior scaled by 0.8.
    RawValues diluted = two_arm(0.5, 1, 60).set("drop_out_rate", 0.2);
    priors::normal(diluted, priors::Slot::effect(), std::nullopt, 0.5, 0.25);
    RawValues scaled = two_arm(0.4, 1, 60);
    priors::normal(scaled, priors::Slot::effect(), std::nullopt, 0.4, 0.2);
    // The prior is entered on the undiluted effect. Scaling must reach every value under the
    // prior: if only the mean moved to 0.4, the SD would stay at 0.25 instead of 0.25 × 0.8 = 0.2
    // and the two assurances would part.
    const auto result = catalogue().compute(
        request(testing::pooled, {"nonadherence", "assurance"}, InferenceTarget::power, diluted));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_NEAR(*result->achieved.get("assurance"), assurance_of(testing::pooled, scaled), 1e-9);
}

TEST(Assurance, TableWeightsOverOneByLessThanTheirToleranceGiveCertaintyNotARefusal) {
    RawValues values = two_arm(5, 1, 1000);
    // At 1000 per arm the standard error is about 0.045, so an effect of 5 or 7 has a power of 1
    // to machine precision. The weights add to 1.0000005, and without the clamp so would the
    // assurance, which is no probability. Hence the exact comparison with 1.
    priors::table(values, "effect_prior", std::array{5.0, 7.0}, std::array{0.5, 0.5000005});
    EXPECT_EQ(assurance_of(testing::pooled, values), 1.0);
}

TEST(Assurance, TheAssuranceCurveRisesTowardItsCeilingAndMeetsTheTargetAtTheSolvedSize) {
    // PASS 2026 chapter 123, Example 1 with a prior SD of 2: 173 per arm for
    // an assurance of 0.9.
    RawValues values = RawValues()
                           .set("difference", 4.56)
                           .set("sd", 8.3)
                           .set("alpha", 0.025)
                           .set("margin", 1e-9)
                           .set("assurance_target", 0.9);
    choose(values, "frame", "superiority_margin");
    priors::normal(values, priors::Slot::effect(), std::nullopt, 4.56, 2);
    const std::vector<ModifierSpec> on = {ModifierSpec::make("frame"),
                                          ModifierSpec::make("assurance")};
    // No size is set in the values: the curve solves it for the assurance target of 0.9 entered
    // above, which comes back as the curve's target value.
    const auto curve =
        catalogue().design_curve_over(known, on, InferenceTarget::assurance, values, std::nullopt,
                                      std::nullopt, std::nullopt, ProgressHooks{});
    ASSERT_TRUE(curve.has_value()) << curve.error().text();
    EXPECT_EQ(curve->quantity, CurveQuantity::assurance);
    EXPECT_EQ(curve->target_value, 0.9);
    // The smallest size that reaches the target. With se = 8.3√(2/n), (4.56/se − 1.96)/√(1 +
    // 4/se²) is about 1.2835 at 173 and 1.2805 at 172, while the 0.9 quantile of the normal is
    // 1.2816.
    EXPECT_EQ(curve->operating.n(), 173);
    EXPECT_GE(curve->operating.value(), 0.9);
    // With fewer than two points the loop below would have no neighbours to compare and would pass
    // without checking anything.
    ASSERT_GE(curve->points.size(), 2u);
    for (std::size_t i = 1; i < curve->points.size(); ++i) {
        EXPECT_GT(curve->points[i].n(), curve->points[i - 1].n());
        // Sizes must rise strictly, but the assurance need only not fall, since it flattens as it
        // nears its ceiling.
        EXPECT_GE(curve->points[i].value(), curve->points[i - 1].value()) << i;
    }
    // The prior puts Φ(−2.28) of its mass below 0, where no trial succeeds.
    EXPECT_LT(curve->points.back().value(), dist::norm_cdf(4.56 / 2));
}

TEST(Assurance, TheSentenceNamesEachPriorAndTheAssurance) {
    RawValues values = two_arm(10.2, 17.5, 40).set("alpha", 0.05);
    priors::normal(values, priors::Slot::effect(), std::nullopt, 10.2, 8);
    // The bounds lie four prior SDs either side of the mean, 17.5 ± 12, which also keeps the
    // standard deviation positive throughout the integration.
    priors::normal(values, priors::Slot::nuisance_of('a', "sd"), priors::Truncation{5.5, 29.5},
                   17.5, 3);
    const auto english = assured(testing::pooled, values);
    ASSERT_TRUE(english.has_value()) << english.error().text();
    // Matching the end of the text also checks that the assurance clause comes last, after the
    // method's own sentence.
    EXPECT_TRUE(english->justification.ends_with(
        " The design's assurance — its expected power over the prior (O'Hagan, Stevens & Campbell "
        "2005) is 0.630716, with the prior on the difference to detect: normal (mean 10.2, SD 8); "
        "on the standard deviation: normal (mean 17.5, SD 3) truncated to [5.5, 29.5]."))
        << english->justification;

    // Opened only after the English result is in hand; what is computed from here to the end of
    // the test is in French.
    const auto french_scope = i18n::scope(i18n::Lang::Fr);
    const auto french = assured(testing::pooled, values);
    ASSERT_TRUE(french.has_value()) << french.error().text();
    // The search uses the typographic apostrophe of the French text. If the word were absent,
    // substr would throw on the failed search and the test would fail there.
    const std::string tail =
        french->justification.substr(french->justification.find("L’assurance"));
    // French output has decimal commas, parameter labels in guillemets and a narrow no-break space
    // before colons and semicolons, written as an escape so that it can be told from a plain space
    // in the source.
    EXPECT_EQ(tail,
              "L’assurance du plan — sa puissance espérée sous la loi a priori (O’Hagan, Stevens "
              "et Campbell 2005) — vaut 0,630716, avec la loi a priori sur « différence à détecter "
              "»\u202F: loi normale (moyenne 10,2, écart-type 8)\u202F; sur « écart-type "
              "»\u202F: loi normale (moyenne 17,5, écart-type 3) tronquée à [5,5\u202F; "
              "29,5].");
}

TEST(Assurance, APriorWithoutAMeanNamesItsParameterPlainly) {
    RawValues values = two_arm(0.5, 1, 40);
    // A t distribution with 1 degree of freedom has tails too heavy for a mean to exist. The
    // assurance exists all the same, because power stays between 0 and 1 whatever the effect.
    choose(values, "effect_prior", "t")
        .set("effect_prior_location", 0.5)
        .set("effect_prior_scale", 0.2)
        .set("effect_prior_shape", 1);
    const auto result = assured(testing::pooled, values);
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // The clause says "the parameter" where a normal prior's clause names the difference to
    // detect, and the single degree of freedom must be written in the singular.
    EXPECT_NE(result->justification.find(
                  "with the prior on the parameter: Student's t (location 0.5, scale 0.2, 1 "
                  "degree of freedom)."),
              std::string::npos)
        << result->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
