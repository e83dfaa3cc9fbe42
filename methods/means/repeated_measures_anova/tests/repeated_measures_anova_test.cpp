// The repeated-measures comparisons on per-subject summaries through the
// method contract: the comparison families and the error shares, the power
// with its refusals on either route, the conversions (a standardised
// difference against the SD as the chosen spelling gives it), the derived
// rows, the sentence with each of its clauses, the generated examples of Zur,
// Ruv & Vodir's table, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using repeated_measures_anova::comparisons_in;
using repeated_measures_anova::error_share;

// One constant instance serves all the tests: the class declares no data members and its methods
// are const, so no test can affect another.
const RepeatedMeasuresAnova repeated;

TEST(RepeatedMeasuresAnova, TheFamiliesOfComparisons) {
    struct Case {
        const char* family;
        double k, c;
    };
    // With two arms the families coincide at one comparison, so five arms are needed to tell them
    // apart: 5·4/2 = 10, 5 − 1 = 4, and 1.
    for (const Case& c : {Case{"all_pairs", 2, 1}, Case{"versus_control", 2, 1},
                          Case{"single", 2, 1}, Case{"all_pairs", 5, 10},
                          Case{"versus_control", 5, 4}, Case{"single", 5, 1}}) {
        EXPECT_EQ(*comparisons_in(c.family, c.k), c.c) << c.family << " " << c.k;
    }
    EXPECT_EQ(reason_of(comparisons_in("pairs", 3).error()),
              "`pairs` is not one of the comparison families");
}

TEST(RepeatedMeasuresAnova, TheErrorSharesOfTheSlopeAndTheIntercept) {
    EXPECT_NEAR(*error_share("slope", 6, 0.2), 12 / (35 * 6 * 0.04), 1e-15);
    // The same share as a literal, so the expectation does not rest solely on the formula being
    // typed alike in the test and the code: 12/8.4 ≈ 1.42857.
    EXPECT_NEAR(*error_share("slope", 6, 0.2), 1.4285714285714286, 1e-15);
    // The slope's share grows with 1/interval²; the intercept's ignores it.
    EXPECT_NEAR(*error_share("slope", 6, 0.1) / *error_share("slope", 6, 0.2), 4, 1e-13);
    // Compared exactly, not within a tolerance: the interval must not enter the intercept's share
    // at all, so no rounding difference is acceptable.
    EXPECT_EQ(*error_share("intercept", 6, 0.2), *error_share("intercept", 6, 7));
    // 2(2·6 + 1)/((6 − 1)·6) = 26/30.
    EXPECT_NEAR(*error_share("intercept", 6, 1), 26.0 / 30, 1e-15);
    // Too few measurements are refused before an unknown summary.
    EXPECT_EQ(param_of(error_share("level", 1, 1).error()), "measurements");
    // Three measurements are enough, so this time the unknown summary is what gets refused.
    EXPECT_EQ(reason_of(error_share("level", 3, 1).error()),
              "`level` is not one of the per-subject summaries");
}

// Inputs for one table cell with σ* entered directly. The family and the summary are left to their
// defaults, and no alpha is set: the level of 0.05 quoted in a refusal further down comes with
// Inputs itself.
Inputs ruda(double k, double sd, double delta, const char* method) {
    Inputs in;
    in.nums = {{"groups", k}, {"sd_summary", sd}, {"difference", delta}};
    in.choices = {{"method", method}};
    return in;
}

// Builds up a single set of inputs, repairing one fault at a time, so each expectation depends on
// the steps before it. Moving a line changes which refusal is reached first.
TEST(RepeatedMeasuresAnova, PowerReadsItsInputsInOrderAndRefusesOnItsOwnTerms) {
    Inputs in;
    EXPECT_EQ(repeated.power(in.context()).error(), ComputeError::missing_parameter("difference"));
    in.nums["difference"] = 1;
    EXPECT_EQ(repeated.power(in.context()).error(), ComputeError::missing_parameter("sd_summary"));
    in.nums["sd_summary"] = 1;
    EXPECT_EQ(repeated.power(in.context()).error(), ComputeError::missing_parameter("groups"));
    // Deliberately too few arms: the missing size must still be reported first, which shows that
    // the inputs are read before their ranges are judged.
    in.nums["groups"] = 1;
    EXPECT_EQ(repeated.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    // With the size present, the one arm entered above is finally refused.
    in.sizes["participants_per_group"] = 5;
    EXPECT_EQ(reason_of(repeated.power(in.context()).error()),
              "at least two arms are needed for a comparison");
    in.nums["groups"] = 3;
    in.choices["comparisons"] = "triples";
    EXPECT_EQ(param_of(repeated.power(in.context()).error()), "comparisons");
    // A valid family again, so that the unknown method is the remaining fault.
    in.choices["comparisons"] = "single";
    in.choices["method"] = "bootstrap";
    EXPECT_EQ(reason_of(repeated.power(in.context()).error()),
              "`bootstrap` is not one of the reference distributions");
}

// A billion arms compared in all pairs leave each comparison a level of
// 1e-19, too small for a critical value: refused on either route (found by
// fuzzing) as the fault of the arms entered, not of the level of 0.05.
TEST(RepeatedMeasuresAnova, AComparisonsLevelTooSmallForCriticalValuesIsRefused) {
    for (const char* method : {"exact_t", "normal"}) {
        // 10⁹·(10⁹ − 1)/2 ≈ 5·10¹⁷ comparisons, and 0.05/(5·10¹⁷) = 10⁻¹⁹ for each.
        Inputs in = ruda(1e9, 1, 1, method);
        // Ample for the exact route, so the refusal cannot come from the variance estimate.
        in.sizes["participants_per_group"] = 20;
        const auto power = repeated.power(in.context());
        // Dereferencing power in the message is valid: the streamed text is evaluated only when
        // the assertion fails, which is when a value is present.
        ASSERT_FALSE(power.has_value()) << method << " gave " << *power;
        EXPECT_EQ(param_of(power.error()), "groups") << method;
        EXPECT_EQ(reason_of(power.error()),
                  "1000000000 arms make 5e17 comparisons, too many to share the "
                  "significance level 0.05: each would be tested at 1e-19, a level too small for "
                  "its critical value to be computed")
            << method;
    }
}

TEST(RepeatedMeasuresAnova, OnlyTheExactRouteNeedsTwoSubjectsPerArm) {
    struct Case {
        const char* method;
        double n;
        bool accepted;
    };
    // The size is continuous during a search, hence the fractional cases. With three arms the
    // degrees of freedom are 3(n − 1): 0.9 at n = 1.3, refused, and 1.2 at n = 1.4, accepted, so
    // the pair straddles one degree of freedom. The normal route estimates no variance, and its
    // standard error σ*·√(2/n) exists for a positive n, even 0.5.
    for (const Case& c : {Case{"exact_t", 1, false}, Case{"exact_t", 2, true},
                          Case{"exact_t", 1.3, false}, Case{"exact_t", 1.4, true},
                          Case{"normal", 1, true}, Case{"normal", 0.5, true}}) {
        Inputs in = ruda(3, 1.25, 1.5, c.method);
        in.sizes["participants_per_group"] = c.n;
        const auto power = repeated.power(in.context());
        EXPECT_EQ(power.has_value(), c.accepted) << c.method << " " << c.n;
        if (!c.accepted) {
            EXPECT_EQ(reason_of(power.error()),
                      "at least two subjects per arm are needed to estimate the variance of the "
                      "per-subject summaries");
        }
    }
}

// The continuous roots behind Ruda's Table 20.5, then the exact route's one
// more subject per arm.
TEST(RepeatedMeasuresAnova, RudasTableOnTheNormalRouteAndTheExactOne) {
    // root is the unrounded size on the normal route; exact_n is the whole size on the t route for
    // the same cell.
    struct Cell {
        double k, power, sd, delta, root;
        std::int64_t exact_n;
    };
    // The second cell by hand: five arms give ten comparisons at 0.005, so n = 2·1.25²·(2.807 +
    // 0.842)²/1² ≈ 41.60.
    for (const Cell& cell : {Cell{3, 0.8, 1.25, 1.5, 14.54, 16}, Cell{5, 0.8, 1.25, 1.0, 41.60, 43},
                             Cell{4, 0.9, 1.0, 1.0, 30.73, 32}, Cell{3, 0.9, 0.75, 1.5, 6.75, 8},
                             Cell{4, 0.8, 1.0, 1.5, 10.76, 12}}) {
        const Inputs normal = ruda(cell.k, cell.sd, cell.delta, "normal");
        const engine::Evaluation at{repeated, normal.nums, normal.choices, normal.vectors, 1.0, {}};
        const auto solved = engine::solve_size(at, cell.power, {}, repeated.schema().size_axes[0],
                                               "sample_size");
        ASSERT_TRUE(solved.has_value());
        // The roots are written to two decimals, so half a unit of the last place is the closest
        // they can be checked.
        EXPECT_NEAR(solved->exact, cell.root, 0.005) << cell.k << " " << cell.delta;
        // The published size is the root rounded up, 14.54 to 15, never to the nearest: 41.60 and
        // 30.73 would not show the difference, but 14.54 would if it were 14.
        EXPECT_EQ(solved->whole, static_cast<std::int64_t>(std::ceil(cell.root)));
        EXPECT_EQ(ruda(cell.k, cell.sd, cell.delta, "exact_t").solve(repeated, cell.power),
                  cell.exact_n);
    }
}

// Enters both spellings of the SD at once with different results, 1.25 and about 3.586, so that
// each conversion shows which one it read.
TEST(RepeatedMeasuresAnova, TheSpreadOfTheSummaryEnteredOrComposed) {
    Inputs in;
    in.nums = {{"sd_summary", 1.25},    {"sd_between", 0}, {"sd_within", 3},
               {"measurements", 6},     {"interval", 0.2}, {"difference", 2},
               {"standardised_difference", 0.8}};
    in.choices["summary"] = "slope";
    // The outer dereference unwraps the expected, the inner one the optional: a conversion may
    // fail, or may have nothing to compute yet.
    EXPECT_EQ(**repeated.to_canonical("sd_summary", "direct", in.values()), 1.25);
    const double composed = 3 * std::sqrt(12 / (35 * 6 * 0.04));
    EXPECT_NEAR(**repeated.to_canonical("sd_summary", "components", in.values()), composed,
                1e-14);
    EXPECT_EQ(**repeated.to_canonical("effect", "difference", in.values()), 2);
    // No variant is selected at this point, so the direct spelling applies and the result is 1.0.
    EXPECT_EQ(**repeated.to_canonical("effect", "standardised", in.values()), 0.8 * 1.25);
    // With the components chosen, the standardised difference is measured
    // against the composed SD, not against an SD entered for the other spelling.
    in.variants["sd_summary"] = "components";
    EXPECT_NEAR(**repeated.to_canonical("effect", "standardised", in.values()), 0.8 * composed,
                1e-14);
    // Dropping the entered SD must change nothing, which proves it was not consulted: the result
    // stays at 0.8·3.586 ≈ 2.869.
    in.nums.erase("sd_summary");
    EXPECT_NEAR(**repeated.to_canonical("effect", "standardised", in.values()), 0.8 * composed,
                1e-14);
    // Too few measurements to fit a line. The refusal has to surface through the effect conversion
    // too, which composes σ* on the way, and must still name the measurements.
    in.nums["measurements"] = 1;
    EXPECT_EQ(param_of(repeated.to_canonical("effect", "standardised", in.values()).error()),
              "measurements");
    EXPECT_EQ(param_of(repeated.to_canonical("sd_summary", "components", in.values()).error()),
              "measurements");
    // The measurements are still 1 here, yet the outcome is an empty optional and not an error: an
    // incomplete set of components is treated as not yet computable before its ranges are judged.
    in.nums.erase("sd_within");
    EXPECT_EQ(*repeated.to_canonical("sd_summary", "components", in.values()), std::nullopt);
    EXPECT_EQ(*repeated.to_canonical("effect", "standardised", in.values()), std::nullopt);

    // An unknown spelling is an error, in contrast to the missing entry above.
    EXPECT_EQ(repeated.to_canonical("sd_summary", "pooled", in.values()).error(),
              ComputeError::unknown_variant("sd_summary", "pooled"));
    EXPECT_EQ(repeated.to_canonical("", "direct", in.values()).error(),
              ComputeError::unknown_group(""));
}

TEST(RepeatedMeasuresAnova, TheEntriesOfEachSpellingFromTheCanonicalValues) {
    Inputs in;
    in.nums = {{"sd_summary", 1.25}, {"difference", 1.5}};
    EXPECT_EQ(repeated.from_canonical("sd_summary", "direct", in.values()),
              (std::vector<IdValue>{{"sd_summary", 1.25}}));
    // One σ* does not determine a between-subject and a within-subject part, so nothing is
    // offered.
    EXPECT_EQ(repeated.from_canonical("sd_summary", "components", in.values()), std::nullopt);
    EXPECT_EQ(repeated.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 1.5}}));
    // 1.5/1.25 = 1.2, the inverse of the multiplication in to_canonical.
    EXPECT_EQ(repeated.from_canonical("effect", "standardised", in.values()),
              (std::vector<IdValue>{{"standardised_difference", 1.2}}));
    // A zero σ* would be the divisor; the result is empty instead of infinite.
    in.nums["sd_summary"] = 0;
    EXPECT_EQ(repeated.from_canonical("effect", "standardised", in.values()), std::nullopt);
}

TEST(RepeatedMeasuresAnova, DerivedRowsOfTheFamilyAndTheSize) {
    Inputs in;
    // With the arms alone, the count of comparisons is the one row that can be derived. The others
    // wait for the level and the size.
    in.nums = {{"groups", 5}};
    in.choices["comparisons"] = "versus_control";
    auto rows = repeated.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "comparisons_count");
    EXPECT_EQ(rows[0].value, 4);
    in.nums["alpha"] = 0.05;
    // A size with the kind of residue a continuous search leaves behind. Multiplied as it stands
    // it would give 60.000000002 subjects; the exact expectations of 60 and 55 below require the
    // residue to be rounded away.
    in.sizes["participants_per_group"] = 12.0000000004;
    rows = repeated.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].id, "alpha_per_comparison");
    // 0.05 split over the four comparisons with the control.
    EXPECT_EQ(rows[1].value, 0.0125);
    EXPECT_EQ(rows[2].id, "participants_total");
    EXPECT_EQ(rows[2].value, 60);
    EXPECT_EQ(rows[3].id, "df_residual");
    // 5·(12 − 1) = 55.
    EXPECT_EQ(rows[3].value, 55);
    // An unknown family removes the whole set of rows, including the total and the degrees of
    // freedom, which do not depend on the family.
    in.choices["comparisons"] = "triples";
    EXPECT_TRUE(repeated.derived_extras(in.values(), in.sizes).empty());
}

// A solved size on the method's axis. Passing nullopt for the recruited number stands for a design
// without dropout inflation.
DesignSize per_arm(std::int64_t n, std::optional<std::int64_t> recruited) {
    return contract_inputs::solved("participants_per_group", n, recruited);
}

TEST(RepeatedMeasuresAnova, TheSentenceForEachFamilyRouteSummaryAndFrame) {
    CanonicalSet values;
    values.nums = {{"groups", 3}, {"difference", 1.5}, {"sd_summary", 1.25}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Records the method alone, so the sentence has to supply the intercept and all pairs by
    // itself.
    IdMap<std::string> choices{{"method", "normal"}};
    const Reported normal{Selection{none, choices}, {}, InferenceTarget::sample_size};
    // The one sentence pinned in full. Its figures follow from the inputs: 15·3 = 45 subjects,
    // 3·2/2 = 3 comparisons, 0.05/3 = 0.016667, and 0.8123 shown to one decimal.
    EXPECT_EQ(repeated.justification(values, per_arm(15, std::nullopt), normal, 0.8123),
              "A parallel-group design with 3 arms and repeated post-dose assessments requires 15 "
              "subjects per arm (45 in all) to detect a difference of 1.5 in the per-subject "
              "intercept, the level of the adjusted score (SD of the summary 1.25) with 81.2% "
              "power for each of the 3 pairwise comparisons, tested two-sided at a "
              "Bonferroni-adjusted level of 0.016667 for a family-wise significance level of "
              "0.05, by the normal approximation of Ruda, Vodi, Vazu and Zodovazozo (§20.3.3).");

    // The non-inferiority frame is what turns the wording to one-sided. The method is left out, so
    // the exact t has to be described.
    IdMap<std::string> others{{"summary", "slope"}, {"comparisons", "versus_control"},
                              {"frame", "non_inferiority"}};
    const Reported exact{Selection{none, others}, {}, InferenceTarget::sample_size};
    const std::string text = repeated.justification(values, per_arm(16, 18), exact, 0.8);
    EXPECT_NE(text.find("requires 16 subjects per arm (48 in all; 18 per arm and 54 in all "
                        "recruited after dropout inflation) to detect a difference of 1.5 in the "
                        "per-subject slope, the rate of change over the assessments"),
              std::string::npos)
        << text;
    // Two comparisons share 0.05, giving 0.025. The 45 degrees of freedom are 3·(16 − 1), from the
    // 16 analysed subjects and not the 18 recruited.
    EXPECT_NE(text.find("for each of the 2 comparisons of an arm against the control, tested "
                        "one-sided at a Bonferroni-adjusted level of 0.025 for a family-wise "
                        "significance level of 0.05, by the exact t-test on the per-subject "
                        "summaries with 45 degrees of freedom."),
              std::string::npos)
        << text;

    // A single comparison mentions no adjustment, and with no frame recorded the test is
    // two-sided.
    IdMap<std::string> single{{"comparisons", "single"}};
    const Reported one{Selection{none, single}, {}, InferenceTarget::sample_size};
    EXPECT_NE(repeated.justification(values, per_arm(9, std::nullopt), one, 0.8)
                  .find("80.0% power for one pre-specified pairwise comparison at a two-sided "
                        "significance level of 0.05, by the exact t-test"),
              std::string::npos);

    // Comes after the English expectations because it switches the language for the rest of the
    // test; the returned object is kept in a variable so that the switch lasts.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Checks the number format along with the words: 1.5 must appear as 1,5.
    EXPECT_TRUE(repeated.justification(values, per_arm(15, std::nullopt), normal, 0.8123)
                    .starts_with("Un plan en groupes parallèles à 3 bras avec des évaluations "
                                 "répétées après administration requiert 15 sujets par bras (45 "
                                 "au total) pour détecter une différence de 1,5"));
}

TEST(RepeatedMeasuresAnova, TheGeneratedRowsOfZurRuvAndVodir) {
    const std::vector<Fixture> rows = repeated_measures_anova::zur_ruv_vodir_table_4_1();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "zur-ruv-vodir-2015-table-4.1-cs-rho0.1");
    EXPECT_EQ(rows[1].id, "zur-ruv-vodir-2015-table-4.1-cs-rho0.25");
    EXPECT_EQ(rows[2].id, "zur-ruv-vodir-2015-table-4.1-cs-rho0.4");
    // The one row with an odd total, and so the one that carries the note on rounding; the
    // descriptions of the other two must end without it.
    EXPECT_EQ(rows[1].description,
              "labor pain: six scores 0.2 apart, σ² 815.84, compound symmetry ρ 0.25, slope "
              "difference 28.6, two arms, two-sided 0.05, 90% power, normal => 45 in all, 23 an "
              "arm (an odd total, which an equal-arm design rounds up to even)");
    EXPECT_EQ(rows[0].description,
              "labor pain: six scores 0.2 apart, σ² 815.84, compound symmetry ρ 0.1, slope "
              "difference 28.6, two arms, two-sided 0.05, 90% power, normal => 54 in all, 27 an "
              "arm");
    EXPECT_TRUE(rows[2].description.ends_with("=> 36 in all, 18 an arm"));
    for (const Fixture& row : rows) {
        EXPECT_EQ(row.source, "Zur, Ruv & Vodir 2015, Table 4.1 (printed p. 110), complete data");
        EXPECT_EQ(row.expect_key, "participants_per_group");
        // Zero tolerance: the solved size per arm has to equal the published one exactly.
        EXPECT_EQ(row.tolerance, 0);
        EXPECT_EQ(row.values.variants.at("sd_summary"), "components");
        EXPECT_EQ(row.values.values.at("measurements"), ParamValue::integer(6));
        EXPECT_EQ(row.values.values.at("summary"), ParamValue::choice("slope"));
    }
    // (1 − 0.25)·815.84 = 611.88, the residual variance at this correlation.
    EXPECT_EQ(rows[1].values.values.at("sd_within"), ParamValue::real(std::sqrt(611.88)));
    EXPECT_EQ(rows[1].expected, 23);

    const std::vector<Fixture> all = repeated.fixtures();
    // Five cells of the first table and the three generated rows.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].id, "ruda-20.3.4-three-arms-80-1.25-1.5");
    EXPECT_EQ(all[4].id, "ruda-table-20.5-four-arms-80-1.00-1.5");
    // Compares the complete fixtures, so the generated rows must come last, in the same order and
    // unaltered.
    EXPECT_EQ(std::vector<Fixture>(all.begin() + 5, all.end()), rows);
}

TEST(RepeatedMeasuresAnova, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The helper goes through the localized texts; the two labels below are spot checks with the
    // wording spelled out.
    const ParameterSchema schema = french_texts::localized_and_checked(repeated).schema;
    // Relies on the schema's order: the fourth parameter is the reference distribution, its second
    // option the normal approximation.
    EXPECT_EQ(schema.params[3].param_type.if_choice()->options[1].label,
              "Approximation normale (formule de Ruda)");
    // The second group is the SD of the summary, and its second spelling the components.
    EXPECT_EQ(schema.groups[1].variants[1].label, "À partir de ses composantes");
}

}  // namespace
}  // namespace sorvelt::means
