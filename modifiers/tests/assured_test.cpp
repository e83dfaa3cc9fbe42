// The assured wrapper around a method of the test's own whose power is a
// formula it chooses and whose every evaluation it counts: the assurance with
// no prior, the product rule's evaluations, the refusals passed on or counted
// as 0, the clamp into [0, 1], the spelling and effect scale that reach the
// inner power, cancellation, and the derived rows.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/numeric/dist/normal.hpp"
#include "modifiers/assurance.hpp"
#include "modifiers/assured.hpp"

namespace sorvelt::modifiers {
namespace {

// A two-arm design whose power is a formula of the difference, the sd and
// the size; "means" spells the difference as two means.
class Formula final : public Method {
public:
    std::function<std::expected<double, ComputeError>(double difference, double sd, double n)>
        formula = [](double d, double sd, double n) {
            return dist::norm_cdf(d / sd * std::sqrt(n / 2) - 1.959963984540054);
        };
    SizeSearch search = SizeSearch::continuous;
    mutable int calls = 0;
    mutable std::vector<double> differences;
    std::function<void()> on_call = [] {};

    std::string_view id() const override { return "formula"; }
    MethodMeta metadata() const override { return {}; }
    ParameterSchema schema() const override {
        ParameterSchema s;
        s.params = {
            ParamSpec::real("sd", "SD of the outcome", "", Dimension::dimensionless, Bounds{}),
            ParamSpec::real("correlation", "Correlation", "", Dimension::dimensionless, Bounds{}),
            ParamSpec::real("difference", "Difference to detect", "", Dimension::dimensionless,
                            Bounds{})
                .in_variant("effect", "difference"),
            ParamSpec::real("mean_control", "Control mean", "", Dimension::dimensionless, Bounds{})
                .in_variant("effect", "means"),
            ParamSpec::real("mean_treatment", "Treatment mean", "", Dimension::dimensionless,
                            Bounds{})
                .in_variant("effect", "means"),
        };
        ParameterisationGroup effect;
        effect.id = "effect";
        effect.default_variant = "difference";
        effect.canonical_variant = "difference";
        effect.variants = {
            ParameterisationVariant::make("difference", "", "", {"difference"}),
            ParameterisationVariant::make("means", "", "", {"mean_control", "mean_treatment"})};
        s.groups = {effect};
        s.size_axes = {SizeAxis::participants("n", "Participants per arm")};
        s.targets = {{InferenceTarget::power, true, std::nullopt}};
        return s;
    }
    std::span<const std::string_view> admitted_modifiers() const override { return {}; }
    SizeSearch size_search(const IdMap<std::string>&) const override { return search; }
    std::string_view effect_param() const override { return "difference"; }
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        ++calls;
        on_call();
        differences.push_back(ctx.nums.at("difference"));
        return formula(ctx.nums.at("difference"), ctx.nums.at("sd"), ctx.sizes.at("n"));
    }
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view, std::string_view variant, const Values& values) const override {
        if (variant == "means") return *values.num("mean_treatment") - *values.num("mean_control");
        return values.num("difference");
    }
    std::vector<Reference> references() const override { return {{"own", "Own work."}}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return {};
    }
};

// The values of a request with the priors set by the test.
struct Request {
    CanonicalSet canonical;
    IdMap<double> sizes{{"n", 50}};
    IdMap<std::string> variants;
    double effect_scale = 1.0;

    Request() { canonical.nums = {{"difference", 0.5}, {"sd", 1}, {"correlation", 0.5}}; }
    Request& normal(std::string_view prefix, double mean, double sd) {
        canonical.choices[std::string(prefix)] = "normal";
        canonical.nums[std::string(prefix) + "_location"] = mean;
        canonical.nums[std::string(prefix) + "_scale"] = sd;
        return *this;
    }
    Request& on(std::string_view choice, std::string_view param) {
        canonical.choices[std::string(choice)] = param;
        return *this;
    }
};

struct Wrapped {
    const Formula* inner;
    std::unique_ptr<Method> method;

    const Assured& assured() const { return dynamic_cast<const Assured&>(*method); }
};

Wrapped wrap(const Request& r, std::unique_ptr<Formula> inner = std::make_unique<Formula>()) {
    const Formula* raw = inner.get();
    const Analysis analysis;
    const WrapContext context{r.canonical, r.canonical.nums, r.variants, analysis, r.effect_scale};
    auto wrapped = AssuranceModifier().wrap(std::move(inner), context);
    if (!wrapped) throw std::runtime_error(wrapped.error().text());
    return {raw, std::move(*wrapped)};
}

PowerContext context_of(const Request& r, const CancelCheck* cancel = nullptr) {
    return {r.canonical.nums,
            r.canonical.choices,
            r.canonical.vectors,
            r.sizes,
            Analysis{},
            nullptr,
            cancel};
}

TEST(Assured, WithoutAPriorTheAssuranceIsThePowerAtTheEnteredValues) {
    const Request r;
    const Wrapped w = wrap(r);
    EXPECT_TRUE(w.assured().slots().empty());
    const double power = *w.method->power(context_of(r));
    EXPECT_EQ(*w.method->assurance(context_of(r)), power);
}

TEST(Assured, AGaussianPowerOverANormalPriorHasAClosedForm) {
    // E Φ(a + bδ) over δ ~ N(μ, τ²) is Φ((a + bμ) / √(1 + b²τ²)).
    const Request r = Request().normal("effect_prior", 0.4, 0.3);
    const Wrapped w = wrap(r);
    const double b = std::sqrt(50.0 / 2);
    const double a = -1.959963984540054;
    const double exact = dist::norm_cdf((a + b * 0.4) / std::sqrt(1 + b * b * 0.09));
    EXPECT_NEAR(*w.method->assurance(context_of(r)), exact, 1e-11);
}

TEST(Assured, EvaluationsFollowThePanelsOfEachPrior) {
    // A flat power splits no panel: the entered values once, 53 probes per
    // parametric prior, then the product of the node lists.
    const auto flat = [](double, double, double) { return 0.7; };
    const struct {
        const char* what;
        Request request;
        int calls;
    } cases[] = {
        {"one normal prior: one panel of 16", Request().normal("effect_prior", 0.5, 0.1),
         1 + 53 + 16},
        {"two: 12 a panel",
         Request()
             .normal("effect_prior", 0.5, 0.1)
             .on("nuisance_a", "sd")
             .normal("nuisance_a_prior", 1, 0.1),
         1 + 2 * 53 + 12 * 12},
        {"three: 8 a panel",
         Request()
             .normal("effect_prior", 0.5, 0.1)
             .on("nuisance_a", "sd")
             .normal("nuisance_a_prior", 1, 0.1)
             .on("nuisance_b", "correlation")
             .normal("nuisance_b_prior", 0.5, 0.1),
         1 + 3 * 53 + 8 * 8 * 8},
    };
    for (const auto& c : cases) {
        auto inner = std::make_unique<Formula>();
        inner->formula = flat;
        const Wrapped w = wrap(c.request, std::move(inner));
        EXPECT_NEAR(*w.method->assurance(context_of(c.request)), 0.7, 1e-14) << c.what;
        EXPECT_EQ(w.inner->calls, c.calls) << c.what;
    }

    // A table of three points on the effect and a normal prior on the sd:
    // the table's points times one panel of 16, the probabilities as weights.
    Request table = Request().on("nuisance_a", "sd").normal("nuisance_a_prior", 1, 0.1);
    table.canonical.choices["effect_prior"] = "custom";
    table.canonical.vectors["effect_prior_values"] = {0.2, 0.5, 0.8};
    table.canonical.vectors["effect_prior_probabilities"] = {0.25, 0.5, 0.25};
    auto inner = std::make_unique<Formula>();
    inner->formula = [](double d, double, double) { return d; };
    const Wrapped w = wrap(table, std::move(inner));
    EXPECT_NEAR(*w.method->assurance(context_of(table)), 0.5, 1e-15);
    EXPECT_EQ(w.inner->calls, 1 + 53 + 3 * 16);
}

TEST(Assured, ASteepPowerGetsBreaksWhereItRises) {
    // A power that jumps from 0 to 1 at δ = 0: 36 bisections at each of the
    // three crossings put a panel edge on the jump, so the integral is the
    // prior's mass above 0 to the rule's accuracy.
    Request r = Request().normal("effect_prior", 0.3, 1);
    r.canonical.nums["difference"] = 0.3;
    auto inner = std::make_unique<Formula>();
    inner->formula = [](double d, double, double) { return d >= 0 ? 1.0 : 0.0; };
    const Wrapped w = wrap(r, std::move(inner));
    EXPECT_NEAR(*w.method->assurance(context_of(r)), 1 - dist::norm_cdf(-0.3), 1e-10);
    EXPECT_EQ(w.inner->calls, 1 + 53 + 3 * 36 + 2 * 16);
}

TEST(Assured, ARefusalAtAPriorValueCountsAsNoPowerButNotAtTheEnteredValues) {
    const auto refusing = [](double d, double, double) -> std::expected<double, ComputeError> {
        if (d < 0) return std::unexpected(ComputeError::invalid_parameter("difference", "below 0"));
        return 1.0;
    };
    Request r = Request().normal("effect_prior", 0, 1);
    r.canonical.nums["difference"] = 0.5;
    auto inner = std::make_unique<Formula>();
    inner->formula = refusing;
    Wrapped w = wrap(r, std::move(inner));
    EXPECT_NEAR(*w.method->assurance(context_of(r)), 0.5, 1e-10);

    // Entered at a value the method refuses, the design itself is refused.
    r.canonical.nums["difference"] = -0.5;
    inner = std::make_unique<Formula>();
    inner->formula = refusing;
    w = wrap(r, std::move(inner));
    EXPECT_EQ(w.method->assurance(context_of(r)).error(),
              ComputeError::invalid_parameter("difference", "below 0"));

    // Any other refusal ends the integral as it is.
    r.canonical.nums["difference"] = 0.5;
    inner = std::make_unique<Formula>();
    inner->formula = [](double d, double, double) -> std::expected<double, ComputeError> {
        if (d > 1) return std::unexpected(ComputeError::no_solution("power", "too far"));
        return 0.5;
    };
    w = wrap(r, std::move(inner));
    EXPECT_EQ(w.method->assurance(context_of(r)).error(),
              ComputeError::no_solution("power", "too far"));
}

TEST(Assured, APowerThatIsNotANumberAtANodeIsRefused) {
    const Request r = Request().normal("effect_prior", 0, 1);
    auto inner = std::make_unique<Formula>();
    inner->formula = [](double d, double, double) { return d > 1.5 ? std::nan("") : 0.5; };
    const Wrapped w = wrap(r, std::move(inner));
    EXPECT_EQ(w.method->assurance(context_of(r)).error(),
              ComputeError::no_solution(
                  "assurance",
                  "method `formula` produced no finite number for the power at a node of the prior"));
}

TEST(Assured, TableWeightsAFewMillionthsOverOneAreClampedToCertainty) {
    Request r;
    r.canonical.choices["effect_prior"] = "custom";
    r.canonical.vectors["effect_prior_values"] = {5, 7};
    r.canonical.vectors["effect_prior_probabilities"] = {0.5, 0.5000005};
    auto inner = std::make_unique<Formula>();
    inner->formula = [](double, double, double) { return 1.0; };
    const Wrapped w = wrap(r, std::move(inner));
    EXPECT_EQ(*w.method->assurance(context_of(r)), 1.0);
}

TEST(Assured, TheSpellingAndTheEffectScaleReachTheInnerPower) {
    // Two means entered: the prior sits on the treatment mean, a second one
    // may sit on the control mean, and the difference is converted back.
    Request r = Request()
                    .normal("effect_prior", 3, 1)
                    .on("nuisance_a", "mean_control")
                    .normal("nuisance_a_prior", 1, 0.5);
    r.variants["effect"] = "means";
    r.canonical.nums["mean_control"] = 1;
    r.canonical.nums["mean_treatment"] = 3;
    r.effect_scale = 0.8;
    const Wrapped w = wrap(r);
    const auto& slots = w.assured().slots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0].on_spelling_field);
    EXPECT_EQ(slots[0].param_id, "mean_treatment");
    EXPECT_EQ(slots[0].label, "Treatment mean");
    EXPECT_TRUE(slots[1].on_spelling_field);
    EXPECT_EQ(slots[1].param_id, "mean_control");

    const PowerContext ctx = context_of(r);
    const Assignment treatment{&slots[0], 5};
    const Assignment control{&slots[1], 2};
    const Assignment both[] = {treatment, control};
    EXPECT_DOUBLE_EQ(w.assured().substituted(ctx, both)->at("difference"), 0.8 * (5 - 2));
    // Each call starts again from the values entered.
    EXPECT_DOUBLE_EQ(w.assured().substituted(ctx, {&treatment, 1})->at("difference"),
                     0.8 * (5 - 1));
    EXPECT_DOUBLE_EQ(w.assured().substituted(ctx, {})->at("difference"), 0.8 * 2);
    // The power itself is the inner method's at the values given.
    w.inner->differences.clear();
    (void)w.method->power(ctx);
    EXPECT_EQ(w.inner->differences, std::vector<double>{0.5});
}

TEST(Assured, CancellationStopsTheIntegralWithinABlockOfEvaluations) {
    const Request r = Request()
                          .normal("effect_prior", 0.5, 0.2)
                          .on("nuisance_a", "sd")
                          .normal("nuisance_a_prior", 1, 0.1);
    const Wrapped whole = wrap(r);
    ASSERT_TRUE(whole.method->assurance(context_of(r)).has_value());
    const int total = whole.inner->calls;
    // At the entered values, among the probes and searches, in the final sum.
    for (const int cancel_after : {1, 40, 120, total - 100}) {
        auto inner = std::make_unique<Formula>();
        Formula* raw = inner.get();
        const Wrapped w = wrap(r, std::move(inner));
        const CancelCheck cancel = [raw, cancel_after] { return raw->calls >= cancel_after; };
        const auto answer = w.method->assurance(context_of(r, &cancel));
        EXPECT_EQ(answer.error(), ComputeError::cancelled()) << cancel_after;
        // A probe polls before every evaluation, the final sum every 64.
        EXPECT_LE(raw->calls - cancel_after, 64) << cancel_after;
    }
}

TEST(Assured, DerivedRowsNameEachPriorsExpectationAndTheAssurance) {
    Request r = Request().on("nuisance_a", "sd").normal("nuisance_a_prior", 1, 0.1);
    r.canonical.choices["effect_prior"] = "t";
    r.canonical.nums["effect_prior_location"] = 0.5;
    r.canonical.nums["effect_prior_scale"] = 0.2;
    r.canonical.nums["effect_prior_shape"] = 1;  // Cauchy: no mean
    const Wrapped w = wrap(r);
    const Values values{r.canonical.nums, r.canonical.vectors,
                        Selection{r.variants, r.canonical.choices}};
    const std::vector<DerivedExtra> rows = w.method->derived_extras(values, r.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DerivedExtra{"nuisance_a_prior_expectation",
                                     "Expected value of the prior on SD of the outcome", 1}));
    EXPECT_EQ(rows[1].id, "assurance");
    EXPECT_EQ(rows[1].label, "Assurance: the expected power over the prior");
    EXPECT_EQ(rows[1].value, *w.method->assurance(context_of(r)));

    // Without a size on every axis there is nothing to integrate.
    EXPECT_EQ(w.method->derived_extras(values, {}).size(), 1u);

    EXPECT_EQ(w.method->references().back().key, "ohagan2005");
    EXPECT_EQ(w.method->references().front().key, "own");
}

}  // namespace
}  // namespace sorvelt::modifiers
