// Cox regression with covariate adjustment through its contract: power and
// sizes against Hsieh and Lavori's closed form in R, the refusals in their
// order, the effect's sign and null, what adjustment costs, the conversions,
// the derived rows, the sentence in both languages and the published
// examples in their order.

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"

namespace sorvelt::survival {
namespace {

// One instance serves every test, which is sound because the methods are const and the class holds
// no data.
const CoxRegression method;

// The rows of the included table fill these fields by position, so their order must match its
// columns. one_sided is a flag held as a number, above 0 meaning one-sided, and n_for_80 is the
// size for 80% power before rounding up.
struct Reference {
    double b, sd, event_rate, r_squared, one_sided, alpha, n, power, n_for_80;
};

constexpr Reference reference[] = {
#include "methods/survival/tests/reference/cox_reference.inc"
};

// The defaults are the first PASS example. With no choice set the test is two-sided, so the power
// is about 0.2303: the printed 0.22959 plus a far tail of about 0.0007. Tests change single
// entries and leave the rest valid.
struct Inputs {
    IdMap<double> nums{{"log_hazard_ratio", 0.2},
                       {"covariate_sd", 1.2},
                       {"event_rate", 0.7},
                       {"r_squared", 0.18}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants", 45}};
    Analysis analysis{};

    // The context is filled by position, so the order of these five has to follow that of
    // PowerContext. It is built anew on each call and so picks up any edits made since the last
    // one.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refused_param_of;

using catalogue_checks::facade;

// Checks two routes against the same reference rows: power at the given size, and the size search
// that calls power until it finds 80%.
TEST(CoxRegression, PowerAndSizeAgreeWithHsiehAndLavorisClosedFormInR) {
    // Without a minimum count, a table that had lost its rows would let the loop pass with little
    // or nothing checked.
    ASSERT_GE(std::size(reference), 48u);
    const SizeAxis axis = SizeAxis::participants("participants", "Participants");
    for (const Reference& r : reference) {
        // A new set for each row, so nothing carries over from the one before.
        Inputs in;
        in.nums = {{"log_hazard_ratio", r.b},
                   {"covariate_sd", r.sd},
                   {"event_rate", r.event_rate},
                   {"r_squared", r.r_squared}};
        in.choices = {{"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        in.sizes = {{"participants", r.n}};
        EXPECT_NEAR(*in.power(), r.power, 1e-14) << r.b << " " << r.sd << " " << r.event_rate;
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, 0.8, {}, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        // The search is held to a relative 1e-7, far looser than the closed form's 1e-14, because
        // it approaches its answer numerically.
        EXPECT_NEAR(solved->exact, r.n_for_80, 1e-7 * r.n_for_80) << r.b << " " << r.sd;
        // The 1e-9 keeps a reference a hair above a whole number from being rounded up to the
        // next: 100.0000000001 stays 100.
        EXPECT_EQ(solved->whole, static_cast<std::int64_t>(std::ceil(r.n_for_80 - 1e-9)));
    }
}

// Starts with everything missing, then with everything wrong, and repairs one input at a time in
// the order power looks at them. Since the later faults are still present at each step, each
// refusal also proves that its check comes before the rest.
TEST(CoxRegression, RefusalsInTheirOrder) {
    Inputs in;
    const Inputs full;
    in.nums.clear();
    in.sizes.clear();
    // The list follows the order of the reads in power. Once an id has been reported missing, its
    // valid value is filled in so that the next one is reached.
    for (const char* id : {"log_hazard_ratio", "covariate_sd", "event_rate", "r_squared"}) {
        EXPECT_EQ(refused_param_of(in.power()), std::string("missing ") + id);
        in.nums[id] = full.nums.at(id);
    }
    // The four numbers are now present, so the size is the next thing missing.
    EXPECT_EQ(refused_param_of(in.power()), "missing participants");
    // From here nothing is missing but each checked input is out of range: rate, R², σ, size,
    // sidedness and frame. The coefficient stays valid, as power sets no range for it.
    in.sizes["participants"] = 0.5;
    in.nums["event_rate"] = 1;
    in.nums["r_squared"] = 1;
    in.nums["covariate_sd"] = 0;
    in.choices["tails"] = "both";
    in.analysis.frame = Frame::non_inferiority(0.2);
    // Every subject having the event is refused: the examples write
    // 0.999999999999.
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(in.power().error().kind).reason,
              "a proportion must lie strictly between 0 and 1, got 1");
    // Only the event rate is repaired, so the next refusal must concern R².
    in.nums["event_rate"] = 0.999999999999;
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(in.power().error().kind).reason,
              "an R² of 1 would mean the other covariates determine this one, leaving it no "
              "independent information and the trial no size; enter a value in [0, 1), got 1");
    in.nums["r_squared"] = 0;
    EXPECT_EQ(refused_param_of(in.power()), "covariate_sd");
    in.nums["covariate_sd"] = 1;
    EXPECT_EQ(refused_param_of(in.power()), "participants");
    in.sizes["participants"] = 1;
    EXPECT_EQ(refused_param_of(in.power()), "tails");
    in.choices["tails"] = "one_sided";
    EXPECT_EQ(refused_param_of(in.power()), "frame");
    in.analysis.frame = Frame::equality();
    // With the margin gone no check fails, and the helper answers "power" for a result that is not
    // a refusal.
    EXPECT_EQ(refused_param_of(in.power()), "power");
    // NaN belongs in this list because it fails every comparison: it is refused only as long as
    // the check is written as the negation of the valid range.
    for (const double p : {0.0, -0.1, std::nan("")}) {
        in.nums["event_rate"] = p;
        EXPECT_EQ(refused_param_of(in.power()), "event_rate") << p;
    }
}

// Covers properties of the formula rather than tabulated values: symmetry in B, the far tail, the
// level under the null, and the size as a multiple of 1/(1 − R²).
TEST(CoxRegression, TheSignOfTheCoefficientTheNullAndWhatAdjustmentCosts) {
    Inputs in;
    in.nums["log_hazard_ratio"] = 0.3;
    const double up = *in.power();
    in.nums["log_hazard_ratio"] = -0.3;
    // Exact equality is right here, as the sign is dropped before any other arithmetic and both
    // calls compute the same numbers.
    EXPECT_EQ(*in.power(), up);
    // The far tail of the two-sided test at PASS's first example.
    in.nums["log_hazard_ratio"] = 0.2;
    const double z = dist::norm_quantile(0.975);
    // Worked by hand from the defaults: √25.83 × 0.24 ≈ 1.220.
    const double delta = 1.2 * 0.2 * std::sqrt(0.82 * 0.7 * 45);
    // What the computed power has above the printed figure must be the far tail. The tolerance
    // leaves room for the printed value being rounded to five decimals.
    EXPECT_NEAR(*in.power() - 0.22959, dist::norm_cdf(-delta - z), 1e-5);
    EXPECT_NEAR(dist::norm_cdf(-delta - z), 0.0007, 1e-4);
    // B = 0 holds the test's size at every size, so no size reaches a target.
    in.nums["log_hazard_ratio"] = 0;
    // With δ = 0 the two tails are 0.025 each and add up to alpha; in the one-sided case below, a
    // single tail holds all of it.
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    in.choices["tails"] = "one_sided";
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    // These requests go through the facade as raw entries, so the conversions and the size search
    // are run as well as power. No sidedness is set.
    const auto request = [](double b, double r2) {
        ComputeRequest r;
        r.method_id = "survival-cox-regression";
        r.target = InferenceTarget::sample_size;
        r.values = RawValues()
                       .set("log_hazard_ratio", b)
                       .set("covariate_sd", 0.5)
                       .set("event_rate", 0.7)
                       .set("r_squared", r2)
                       .set("alpha", 0.05)
                       .set("power_target", 0.8)
                       .select_variant("effect", "log_hazard_ratio");
        return r;
    };
    // The power stays at 0.05 for any number of participants, so a target of 0.8 is never met and
    // the search has to report that.
    const auto unreached = facade().compute(request(0, 0));
    ASSERT_FALSE(unreached);
    EXPECT_EQ(unreached.error().kind_name(), "no_solution");
    // R² = 0.5 doubles the size R² = 0 needs.
    const auto free = facade().compute(request(0.4, 0));
    // Named for the information, which R² = 0.5 halves. The unrounded sizes are compared because
    // rounding would spoil the ratio: about 280.3 and 560.6 round up to 281 and 561, not 562.
    const auto halved = facade().compute(request(0.4, 0.5));
    ASSERT_TRUE(free && halved);
    EXPECT_NEAR(halved->size.get("participants", SizeStage::analysed)->exact,
                2 * free->size.get("participants", SizeStage::analysed)->exact, 1e-6);
}

using entered_values::Entered;

// Covers both directions for both groups, including the values that convert to nothing and the
// names that are refused.
TEST(CoxRegression, Conversions) {
    const Entered e({{"hazard_ratio", 1.5}, {"log_hazard_ratio", -0.2}, {"covariate_sd", 0.8},
                     {"covariate_share", 0.8}});
    EXPECT_EQ(e.canonical(method, "effect", "hazard_ratio"), std::log(1.5));
    EXPECT_EQ(e.canonical(method, "effect", "log_hazard_ratio"), -0.2);
    EXPECT_EQ(e.canonical(method, "covariate", "sd"), 0.8);
    // A share of 0.8 and one of 0.2 must meet at σ = 0.4, which is why the way back cannot tell
    // them apart.
    EXPECT_NEAR(*e.canonical(method, "covariate", "binary"), 0.4, 1e-15);
    EXPECT_NEAR(*Entered({{"covariate_share", 0.2}}).canonical(method, "covariate", "binary"), 0.4,
                1e-15);
    // An impossible hazard ratio gives an empty result, not an error.
    for (const double hr : {0.0, -1.0})
        EXPECT_EQ(Entered({{"hazard_ratio", hr}}).canonical(method, "effect", "hazard_ratio"),
                  std::nullopt);
    EXPECT_EQ(Entered({{"covariate_share", 1}}).canonical(method, "covariate", "binary"),
              std::nullopt);
    using Unknown = ComputeError::UnknownParameterisation;
    // The error names the group and the variant when the group is known; for an unknown group, in
    // the next check, the variant is left empty even though one was passed.
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("covariate", "odds", e.values()).error().kind),
              (Unknown{"covariate", "odds"}));
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("", "sd", e.values()).error().kind),
              (Unknown{"", std::nullopt}));

    using Ids = std::vector<IdValue>;
    // Wraps plain numbers as entered values, so that each case below states just the canonical
    // values it has.
    const auto back = [](IdMap<double> nums, std::string_view group, std::string_view variant) {
        return method.from_canonical(group, variant, Entered(std::move(nums)).values());
    };
    EXPECT_EQ(back({{"log_hazard_ratio", 0.4}}, "effect", "hazard_ratio"),
              (Ids{{"hazard_ratio", std::exp(0.4)}}));
    // Back to a share, always the one at or below one half.
    const auto share = back({{"covariate_sd", 0.4}}, "covariate", "binary");
    // Asserted before the dereference below, which would be undefined on an empty result.
    ASSERT_TRUE(share);
    EXPECT_NEAR((*share)[0].value, 0.2, 1e-15);
    EXPECT_NEAR((*back({{"covariate_sd", 0.5}}, "covariate", "binary"))[0].value, 0.5, 1e-15);
    // Just past the largest σ a binary covariate can have, where 1 − 4σ² is −0.0404.
    EXPECT_EQ(back({{"covariate_sd", 0.51}}, "covariate", "binary"), std::nullopt);
    EXPECT_EQ(back({}, "covariate", "sd"), std::nullopt);
    // σ is present but the coefficient is not, so the effect group has nothing to convert.
    EXPECT_EQ(back({{"covariate_sd", 0.4}}, "effect", "hazard_ratio"), std::nullopt);
}

// Goes from the full set of rows down to none by taking inputs away, checking ids by position
// because the order of the rows is fixed.
TEST(CoxRegression, DerivedRows) {
    Entered e({{"event_rate", 0.7}, {"r_squared", 0.2}, {"covariate_sd", 1.2}});
    const auto rows = method.derived_extras(e.values(), {{"participants", 100}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "adjustment_inflation");
    // 1/(1 − 0.2).
    EXPECT_DOUBLE_EQ(rows[0].value, 1.25);
    EXPECT_EQ(rows[1].id, "expected_events");
    EXPECT_DOUBLE_EQ(rows[1].value, 70);
    EXPECT_EQ(rows[2].id, "effective_information");
    EXPECT_DOUBLE_EQ(rows[2].value, 0.8 * 100 * 0.7 * 1.44);
    e.nums["r_squared"] = 0;
    EXPECT_EQ(method.derived_extras(e.values(), {{"participants", 100}}).front().id,
              "expected_events");
    // R² is still 0 here, which removes the inflation row, and the missing size removes the other
    // two.
    EXPECT_TRUE(method.derived_extras(e.values(), {}).empty());
    // σ enters only the last row, yet its absence empties the whole list.
    e.nums.erase("covariate_sd");
    EXPECT_TRUE(method.derived_extras(e.values(), {{"participants", 100}}).empty());
}

// Compares the full English sentence once, then the wordings used when values are absent, then the
// French.
TEST(CoxRegression, SentenceAndFrenchTexts) {
    CanonicalSet values;
    values.nums = {{"log_hazard_ratio", std::log(1.5)},
                   {"covariate_sd", 0.5},
                   {"event_rate", 0.71},
                   {"r_squared", 0.2},
                   {"alpha", 0.05}};
    // Both stages are given so that the recruited clause appears; the events still come from 212,
    // not 236.
    const DesignSize size{{{"participants", SizeStage::analysed, 212, 212, true},
                           {"participants", SizeStage::recruited, 236, 236, true}}};
    // Only the covariate's variant is recorded, so the effect falls back to the hazard-ratio
    // wording.
    const IdMap<std::string> variants{{"covariate", "binary"}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    // Nothing is recorded as displayed, so the share is worked back from σ = 0.5 and reads 0.5.
    const Reported reported{Selection{variants, choices}, {}};
    EXPECT_EQ(method.justification(values, size, reported, 0.8),
              "A survival study analysed by Cox regression requires 212 participants (236 "
              "recruited after dropout inflation), of whom about 151 are expected to have the "
              "event, to detect a hazard ratio of 1.5 per unit of the covariate of interest with "
              "80.0% power at a one-sided significance level of 0.05. The calculation assumes a "
              "binary covariate with 0.5 of subjects in one group, and an R² of 0.2 of that "
              "covariate on the others, which multiplies the trial by 1.25. Only the proportion "
              "having the event enters the formula; when and how the rest are censored does "
              "not.");
    // Leaves R² absent rather than 0, to reach the default inside justification.
    values.nums.erase("r_squared");
    const IdMap<std::string> log_scale{{"effect", "log_hazard_ratio"}};
    // An empty size gives 0 participants and 0 events. The selection names the log scale and no
    // covariate variant, so the other wording of each clause is covered.
    const std::string unadjusted = method.justification(
        values, DesignSize{}, Reported{Selection{log_scale, choices}, {}}, 0.8);
    EXPECT_NE(unadjusted.find("requires 0 participants, of whom about 0 are expected to have the "
                              "event, to detect a log hazard ratio of 0.405465 per unit"),
              std::string::npos)
        << unadjusted;
    EXPECT_NE(unadjusted.find("assumes a standard deviation of 0.5 for that covariate, assuming "
                              "the other covariates carry no information about it, which is the "
                              "optimistic assumption."),
              std::string::npos)
        << unadjusted;

    // Held in a named variable so that French stays in force for the remaining checks.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(method.justification(values, size, reported, 0.8)
                    .starts_with("Une étude de survie analysée par régression de Cox requiert 212 "
                                 "participants (236 à recruter après majoration pour les sorties "
                                 "d’étude), dont environ 151 devraient présenter l’événement"));
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    // The rows themselves are dropped; the call is made so that their labels are rendered in
    // French before the check for missing keys. R² is above 0 and a size is given because
    // otherwise some labels would not be reached.
    method.derived_extras(Entered({{"event_rate", 0.7}, {"r_squared", 0.2}, {"covariate_sd", 1}})
                              .values(),
                          {{"participants", 10}});
    french_texts::expect_no_missing_keys(method);
}

// Pins what the catalogue shows for the method, then the ids and positions of the examples.
TEST(CoxRegression, CatalogueRowAndPublishedExamplesInTheirOrder) {
    const auto row = catalogue_checks::row("survival-cox-regression");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"posterior_error", "multiplicity", "fdr", "dropout",
                                        "group_sequential", "assurance"}));
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect}));
    EXPECT_EQ(method.effect_param(), "log_hazard_ratio");

    const std::vector<Fixture> all = method.fixtures();
    // The positions checked below mark the edges of the blocks: 0 to 11 are powers, 12 to 15 the
    // single examples, 16 to 21 the table and 22 the last one.
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all[0].id, "pass-850-ex1-b0.2-n45");
    EXPECT_EQ(all[0].description,
              "coefficient 0.2 on a covariate of SD 1.2, event rate 0.70, R² 0.18, two-sided "
              "alpha 0.05, 45 participants => power 0.22959 (PASS's one-tail figure; the far tail "
              "this engine keeps is 1e-3 or less here)");
    EXPECT_EQ(all[0].tolerance, 0.001);
    EXPECT_EQ(all[11].id, "pass-850-ex1-b0.3-n245");
    EXPECT_EQ(all[12].id, "pass-850-ex2-hsieh-lavori");
    EXPECT_EQ(all[16].id, "hsieh-lavori-2000-table-1-theta0.2-power0.9");
    EXPECT_EQ(all[16].description,
              "a covariate of variance 1, log hazard ratio 0.2 per unit, death rate 1.0, "
              "one-sided 5%, power 0.9 => 215 deaths and participants");
    EXPECT_EQ(all[22].id, "schoenfeld-1983-section-4");
    // From index 12 on the examples solve for a size, and a published whole number has to be
    // matched exactly, so no tolerance is allowed.
    for (std::size_t i = 12; i < all.size(); ++i) {
        EXPECT_EQ(all[i].expect_key, "participants") << all[i].id;
        EXPECT_EQ(all[i].tolerance, 0) << all[i].id;
    }
}

}  // namespace
}  // namespace sorvelt::survival
