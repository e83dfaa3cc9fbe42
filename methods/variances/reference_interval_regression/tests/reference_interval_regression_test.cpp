// The regression-based reference limit through its contract: its identity
// and schema, power refused, the refusals in their order, the relative margin
// at Bellera and Hanley's sizes, the sizes the engine solves, the derived
// rows, the sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refused_on;

// One constant instance serves the tests that call the contract directly; what differs between
// them travels in the Inputs and the Analysis of each call.
const ReferenceIntervalRegression method;

// The interval's confidence is 1 − alpha, so 0.05 asks for a 95% interval. The frame is equality,
// which carries no margin, because the method estimates a limit and tests nothing.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// No covariate distribution is entered, so these inputs take the uniform default, D = 4 in the
// margin. Alpha is absent too: half_width gets it from the Analysis, while derived_extras looks
// for it among the values. n is a double so that a case can enter a fractional size.
Inputs defaults(double n) {
    Inputs in;
    in.nums = {{"reference_limit_percentile", 0.95}, {"reference_coverage", 0.95}};
    in.sizes = {{"participants", n}};
    return in;
}

// The result is dereferenced without a check, so this is only for inputs the method answers; a
// case that expects a refusal has to call half_width itself.
double margin_at(const Inputs& in, double alpha = 0.05) {
    return *method.half_width(in.context(at_level(alpha)));
}

// The size the whole engine solves for the precision target.
std::expected<std::int64_t, ComputeError> size_for(RawValues values) {
    // Built on the first call and shared by the later ones, so the catalogue is not set up again
    // for each size.
    static const Ulvarn facade = methods::ulvarn({});
    ComputeRequest r;
    r.method_id = "reference-interval-regression";
    r.target = InferenceTarget::precision;
    r.values = std::move(values);
    const auto result = facade.compute(r);
    // A refusal is handed on as the error, so a comparison with an expected size fails as an
    // ordinary test failure instead of reading a result that is not there.
    if (!result) return std::unexpected(result.error());
    return *result->size.analysed("participants");
}

// Several checks go by position, so reordering the parameters or the targets breaks them even when
// the contents stay the same. The four parameters are the method's own: alpha is not among them,
// although the requests in this test set it beside them.
TEST(ReferenceIntervalRegressionMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reference-interval-regression");
    EXPECT_EQ(method.metadata().module, "M16");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    EXPECT_EQ(method.effect_param(), "reference_limit_percentile");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"reference_limit_percentile", "reference_coverage",
                                             "half_width_target", "covariate_distribution"}));
    EXPECT_EQ(s.params[3].default_value, ParamValue::choice("uniform"));
    // Without parameterisation groups there is nothing for to_canonical to convert, so the group
    // name tried at the end of the test is refused as unknown.
    EXPECT_TRUE(s.groups.empty());
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[0].target, InferenceTarget::precision);
    EXPECT_TRUE(s.targets[0].available);
    // The third target is power: its reason has to send the reader to the precision target, the
    // one that can be solved.
    EXPECT_EQ(s.targets[2].reason,
              "This design estimates a covariate-specific reference limit and runs no hypothesis "
              "test, so there is no power to solve for; the Precision target sizes the interval.");
    EXPECT_EQ(method.to_canonical("precision", "", defaults(536).values()).error(),
              ComputeError::unknown_group("precision"));
}

// Power is refused at two levels: by the method itself, with a named kind of error, and by the
// engine when a request asks for it.
TEST(ReferenceIntervalRegressionMethod, PowerIsRefused) {
    const auto power = method.power(defaults(536).context(at_level(0.05)));
    ASSERT_FALSE(power.has_value());
    EXPECT_EQ(power.error().kind_name(), "unsupported_target");
    RawValues values = RawValues().set("half_width_target", 0.1).set("alpha", 0.05);
    static const Ulvarn facade = methods::ulvarn({});
    ComputeRequest r;
    r.method_id = "reference-interval-regression";
    r.target = InferenceTarget::power;
    r.values = values;
    // The size is supplied so that a missing participants entry cannot be what makes the engine
    // refuse.
    r.values.set("participants", 536);
    EXPECT_FALSE(facade.compute(r).has_value());
}

// Several cases spoil two inputs at once and expect the message for the earlier one. That pins the
// order: the percentile is checked before the coverage, and the coverage before the size.
TEST(ReferenceIntervalRegressionMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    // Zero and one are themselves outside the range, since the normal quantile is infinite at
    // both; hence the cases with a percentile of exactly 0 or 1.
    const std::string probability = ": a probability strictly between zero and one";
    const std::string too_few =
        "participants: a regression-based reference limit needs at least two observations";
    const std::vector<Case> cases = {
        {"no percentile, bad coverage",
         [](Inputs& in) {
             in.nums.erase("reference_limit_percentile");
             in.nums["reference_coverage"] = 2;
         },
         "missing reference_limit_percentile"},
        {"percentile 1 before coverage 0",
         [](Inputs& in) {
             in.nums["reference_limit_percentile"] = 1;
             in.nums["reference_coverage"] = 0;
         },
         "reference_limit_percentile" + probability},
        {"percentile 0", [](Inputs& in) { in.nums["reference_limit_percentile"] = 0; },
         "reference_limit_percentile" + probability},
        {"no coverage, no size",
         [](Inputs& in) {
             in.nums.erase("reference_coverage");
             in.sizes.clear();
         },
         "missing reference_coverage"},
        {"coverage 1 before a size of 1",
         [](Inputs& in) {
             in.nums["reference_coverage"] = 1;
             in.sizes["participants"] = 1;
         },
         "reference_coverage" + probability},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {"1.5 observations", [](Inputs& in) { in.sizes["participants"] = 1.5; }, too_few},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh valid inputs, so a change made by one cannot cause the
        // refusal seen in the next.
        Inputs in = defaults(536);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
    // Two is the smallest size accepted, the boundary next to the refused 1.5. The helper returns
    // "answered" when there is no refusal to quote.
    EXPECT_EQ(refused_on(method.half_width(defaults(2).context(at_level(0.05)))), "answered");
}

// The margin checked here is Δ = z_α √((z_p²/2 + D)/n) / z_c, with z_α the normal quantile at 1 −
// α/2 and z_c the one at (1 + c)/2. Under the defaults z_p²/2 ≈ 1.353 and D = 4, so Δ(536) =
// √(5.353/536) ≈ 0.0999.
TEST(ReferenceIntervalRegressionMethod, MarginAtBelleraAndHanleysSizes) {
    // Under the defaults Δ(536) ≈ 0.09993 and Δ(535) is just above 0.1.
    EXPECT_NEAR(margin_at(defaults(536)), 0.09993, 5e-6);
    // The two sizes lie on either side of a margin of 0.1, which makes 536 the smallest size that
    // meets it, because the margin shrinks as n grows.
    EXPECT_GT(margin_at(defaults(535)), 0.1);
    EXPECT_LT(margin_at(defaults(536)), 0.1);
    // With c = 1 − α the two quantiles cancel: Δ² n = z_p²/2 + D.
    const double z_p = dist::norm_quantile(0.95);
    EXPECT_NEAR(std::pow(margin_at(defaults(536)), 2) * 536, z_p * z_p / 2 + 4, 1e-12);
    // The median limit: z_p = 0 and Δ = z_α √(D/n) / z_c.
    Inputs median = defaults(100);
    // A percentile of one half removes the z_p term and a coverage of 0.9 stops the two quantiles
    // from cancelling, so a mix-up between them would show. The margin is 1.960 × 0.2 / 1.645 ≈
    // 0.238.
    median.nums["reference_limit_percentile"] = 0.5;
    median.nums["reference_coverage"] = 0.9;
    EXPECT_NEAR(margin_at(median, 0.05),
                dist::norm_quantile(0.975) * std::sqrt(4.0 / 100) / dist::norm_quantile(0.95),
                1e-15);
    // D by the covariate's spread; an unknown option counts as uniform.
    struct Spread {
        const char* option;
        double d;
    };
    // Percentile, coverage and alpha stay at their defaults, so only D moves the margin: at n =
    // 100 the uniform spread gives √(5.353/100) ≈ 0.231 and the normal one √(6.353/100) ≈ 0.252.
    for (const Spread& s : {Spread{"uniform", 4}, Spread{"normal", 5}, Spread{"three_groups", 2.5},
                            Spread{"at_mean", 1}, Spread{"something else", 4}}) {
        Inputs in = defaults(100);
        in.choices["covariate_distribution"] = s.option;
        EXPECT_NEAR(margin_at(in), std::sqrt((z_p * z_p / 2 + s.d) / 100), 1e-15) << s.option;
    }
}

TEST(ReferenceIntervalRegressionMethod, SizesTheEngineSolves) {
    const auto values = [](double p, std::string_view option) {
        RawValues v = RawValues()
                          .set("reference_limit_percentile", p)
                          .set("reference_coverage", 0.95)
                          .set("half_width_target", 0.1)
                          .set("alpha", 0.05);
        example::choose(v, "covariate_distribution", option);
        return v;
    };
    // 5.353 / 0.01 ≈ 535.3, so 536.
    EXPECT_EQ(size_for(values(0.95, "uniform")), 536);
    // At the mean D falls from 4 to 1, which saves 300 participants: 2.353 / 0.01 ≈ 235.3, so 236.
    EXPECT_EQ(size_for(values(0.95, "at_mean")), 236);
    // The smaller percentile and the larger D nearly offset each other: (0.354 + 5) / 0.01 ≈
    // 535.4, which also rounds up to 536.
    EXPECT_EQ(size_for(values(0.8, "normal")), 536);
    // A margin so wide that two observations meet it.
    RawValues wide = values(0.5, "at_mean");
    // The formula gives 1 / 0.99² ≈ 1.02, and rounding up lands on 2, the smallest size the method
    // accepts.
    wide.set("half_width_target", 0.99);
    EXPECT_EQ(size_for(wide), 2);
}

// The derived rows must agree with half_width: the first is the same margin as a percentage, the
// second the constant D that went into it.
TEST(ReferenceIntervalRegressionMethod, DerivedRows) {
    Inputs in = defaults(536);
    in.nums["alpha"] = 0.05;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "margin_of_error_percent");
    EXPECT_NEAR(rows[0].value, 100 * margin_at(defaults(536)), 1e-12);
    EXPECT_EQ(rows[1].id, "leverage_constant");
    EXPECT_EQ(rows[1].value, 4);
    // A fractional size is taken whole; alpha defaults to 0.05.
    in.nums.erase("alpha");
    // 535.2 is rounded up to 536, so the row equals the one computed at 536, and dropping alpha
    // changes nothing because the value removed was the default.
    EXPECT_NEAR(method.derived_extras(in.values(), {{"participants", 535.2}})[0].value,
                rows[0].value, 1e-12);
    in.choices["covariate_distribution"] = "three_groups";
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes)[1].value, 2.5);
    // Inputs that cannot be used give an empty list rather than an error, so the helper only asks
    // whether any row came back.
    const auto none = [&](std::function<void(Inputs&)> change) {
        Inputs bad = defaults(536);
        change(bad);
        return method.derived_extras(bad.values(), bad.sizes).empty();
    };
    EXPECT_TRUE(none([](Inputs& b) { b.nums.erase("reference_coverage"); }));
    EXPECT_TRUE(none([](Inputs& b) { b.nums["reference_limit_percentile"] = 1; }));
    EXPECT_TRUE(none([](Inputs& b) { b.sizes.clear(); }));
    EXPECT_TRUE(none([](Inputs& b) { b.sizes["participants"] = 1; }));
    // A size of 1.5 is rounded up to 2 before the minimum is checked, so rows are given here
    // although half_width refuses the same 1.5.
    EXPECT_FALSE(none([](Inputs& b) { b.sizes["participants"] = 1.5; }));
}

TEST(ReferenceIntervalRegressionMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"reference_limit_percentile", 0.95},
                   {"reference_coverage", 0.95},
                   {"half_width_target", 0.1},
                   {"alpha", 0.05}};
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    // The half-width target of 0.1 is worded as 10% of the reference interval, and alpha = 0.05 as
    // a 95% confidence interval. No distribution is chosen, so the sentence has to name the
    // uniform default.
    EXPECT_EQ(method.justification(values, solved("participants", 536), plain, 0),
              "A cross-sectional reference study requires 536 individuals, with the covariate "
              "spread uniformly over its range, for the 95% confidence interval of the "
              "covariate-specific 95th-percentile reference limit to be no wider than 10% of the "
              "95% reference interval (Bellera and Hanley, 2007; PASS chapter 821). The formula "
              "assumes a constant variance across the covariate and is a rough guide where the "
              "variance is modelled as changing.");
    const IdMap<std::string> at_mean{{"covariate_distribution", "at_mean"}};
    const Reported mean{Selection{none, at_mean}, {}, InferenceTarget::precision};
    const std::string recruited =
        method.justification(values, solved("participants", 236, 263), mean, 0);
    // The third argument of solved is the recruited count, and only when it is given does the
    // sentence carry the dropout note.
    EXPECT_NE(recruited.find("236 individuals (263 recruited after dropout inflation), with the "
                             "covariate taken at its mean value only,"),
              std::string::npos)
        << recruited;
    // A missing number reads as not-a-number rather than failing.
    values.nums.erase("alpha");
    EXPECT_NE(method.justification(values, solved("participants", 236), mean, 0).find("NaN%"),
              std::string::npos);
    // Alpha goes back in before the French sentences, which would otherwise print not-a-number for
    // the confidence level.
    values.nums["alpha"] = 0.05;
    // French holds for as long as this object lives, here to the end of the test, so every text
    // rendered below is looked up in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // A four-digit size also shows the French grouping of thousands, a narrow no-break space in 1
    // 487 and 1 600.
    EXPECT_EQ(method.justification(values, solved("participants", 1487, 1600), plain, 0),
              "Une étude transversale de référence demande 1\u202F487 individus (1\u202F600 à "
              "recruter après majoration pour les sorties d’étude), la covariable étant répartie "
              "uniformément sur son étendue, pour que l’intervalle de confiance à 95\u202F% de la "
              "limite de référence au 95e percentile, propre à chaque valeur de la covariable, ne "
              "dépasse pas 10\u202F% de l’intervalle de référence à 95\u202F% (Bellera et Hanley, "
              "2007\u202F; PASS, chapitre 821). La formule suppose une variance constante le long "
              "de la covariable et ne donne qu’un ordre de grandeur lorsque la variance est "
              "modélisée comme variable.");
    // The results are discarded from here on. The calls only render the remaining options,
    // refusals and row labels in French, so that the check for missing keys at the end covers
    // them.
    for (const char* option : {"normal", "three_groups"}) {
        const IdMap<std::string> chosen{{"covariate_distribution", option}};
        method.justification(values, solved("participants", 10),
                             {Selection{none, chosen}, {}, InferenceTarget::precision}, 0);
    }
    method.justification(values, solved("participants", 10), mean, 0);
    method.power(defaults(536).context());
    for (const double n : {1.0, 1e9})
        method.half_width(defaults(n).context(at_level(0.05)));
    // A coverage of 2 brings out the refusal about probabilities, which the sizes tried above do
    // not reach.
    Inputs bad = defaults(536);
    bad.nums["reference_coverage"] = 2;
    method.half_width(bad.context(at_level(0.05)));
    method.derived_extras(defaults(536).values(), {{"participants", 536}});
    french_texts::expect_no_missing_keys(method);
}

// The order is part of the contract: examples are looked up by index, so inserting one moves every
// later check.
TEST(ReferenceIntervalRegressionMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    ASSERT_EQ(own.size(), 22u);
    EXPECT_EQ(own[0].id, "pass-821-ex1-cl80-me6");
    // With 80% confidence and a 6% margin the quantiles no longer cancel: (1.2816/1.9600)² × 5.353
    // / 0.06² ≈ 635.7, so 636.
    EXPECT_EQ(own[0].expected, 636);
    EXPECT_EQ(own[14].id, "pass-821-ex1-cl95-me10");
    EXPECT_EQ(own[14].description,
              "uniform covariate, 95th-percentile limit against a 95% interval, 95% confidence, "
              "margin of error 10% => N 536");
    EXPECT_EQ(own[15].id, "pass-821-ex2-bellera-hanley");
    EXPECT_EQ(own[19].id, "bellera-hanley-2007-p80-three_groups");
    EXPECT_EQ(own[19].source, "Bellera & Hanley 2007, §4, Table 1 (printed p. 612)");
    // For the 80% limit and three groups the size is (0.354 + 2.5) / 0.01 ≈ 285.4, so 286.
    EXPECT_EQ(own[19].description,
              "a third at each end and at the midpoint, a 95% confidence interval for the 80% "
              "limit, 10% of a 95% reference range => 286");
    for (const Fixture& f : own) {
        EXPECT_EQ(f.target, InferenceTarget::precision) << f.id;
        EXPECT_EQ(f.expect_key, "participants") << f.id;
        // A tolerance of zero means a published size has to be matched to the participant.
        EXPECT_EQ(f.tolerance, 0) << f.id;
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
    }
}

TEST(ReferenceIntervalRegressionMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Limite de référence selon une covariable (par âge)");
    // The translated list has to keep as many synonyms as the method declares, so adding one calls
    // for a French counterpart.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
