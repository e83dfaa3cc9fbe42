// The unmatched case-control vaccine study through its contract:
// half-lengths and sizes against Woolf's variance in R, the refusals in their
// order, the conversions of the effect and of the three spellings of the
// precision, the derived rows with their unrounded controls, the sentence in
// English and French, and its published examples through the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// One shared instance serves all the tests, which works because the methods called on it are const
// and receive their inputs as arguments.
const VaccineEfficacyCaseControl method;

// The rows are filled by position, so the field order is the column order of the reference table.
// n is the number of cases and k the controls per case.
struct HalfLengthCase {
    double p2, efficacy, k, n, alpha, half_length;
};
// width is the total width on the efficacy scale, and first is the whole number of cases the
// search is expected to return for it.
struct SizeCase {
    double p2, efficacy, k, alpha, width, first;
};

// One reference file feeds both arrays, and the macro defined around the include selects the rows.
// Each macro has to be undefined before the other include: both structs hold six doubles, so rows
// of the wrong kind would still compile and would only show up as wrong numbers.
constexpr HalfLengthCase half_lengths[] = {
#define CASE_CONTROL
#include "methods/proportions/tests/reference/vaccine_efficacy_reference.inc"
#undef CASE_CONTROL
};
constexpr SizeCase sizes[] = {
#define CASE_CONTROL_SIZES
#include "methods/proportions/tests/reference/vaccine_efficacy_reference.inc"
#undef CASE_CONTROL_SIZES
};

// Builds a study with a default of one control per case. Passing no cases leaves the sizes empty,
// which suits the conversions and the size search. The alpha stored here is what derived_extras
// reads, whereas half_width takes its alpha from the context.
Inputs study(double p2, double efficacy, std::optional<double> cases, double k = 1) {
    Inputs in;
    in.nums = {{"p_controls", p2},
               {"vaccine_efficacy", efficacy},
               {"controls_per_case", k},
               {"alpha", 0.05}};
    if (cases) in.sizes = {{"cases", *cases}};
    return in;
}

TEST(VaccineEfficacyCaseControl, HalfLengthsAndSizesAgreeWithWoolfsVarianceInR) {
    // Without a minimum row count, a table that came out empty would let the loop below pass
    // having checked nothing.
    ASSERT_GE(std::size(half_lengths), 190u);
    for (const HalfLengthCase& c : half_lengths) {
        const Inputs in = study(c.p2, c.efficacy, c.n, c.k);
        // The tolerance is relative, so small and large half-lengths are held to the same number
        // of digits. The row's own alpha goes in through the context.
        EXPECT_NEAR(*method.half_width(in.context({Frame::equality(), c.alpha})), c.half_length,
                    1e-13 * c.half_length)
            << c.p2 << " " << c.efficacy << " " << c.k << " " << c.n;
    }
    ASSERT_GE(std::size(sizes), 50u);
    for (const SizeCase& c : sizes) {
        Inputs in = study(c.p2, c.efficacy, std::nullopt, c.k);
        in.nums["efficacy_interval_width"] = c.width;
        // The result has two layers: an error if the conversion is refused, and an empty optional
        // if an input is absent. Both must be ruled out before the double dereference further
        // down.
        const auto d = method.to_canonical("precision", "efficacy_width", in.values());
        ASSERT_TRUE(d && *d);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), c.alpha}};
        // The search runs on the log scale half_width reports, so the target is the converted
        // half-length and not the width from the table.
        engine::AxisObjective width(at, {}, "cases", engine::AxisQuantity::half_width, **d);
        const auto n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                    std::nullopt, "precision", "Participants");
        ASSERT_TRUE(n) << n.error().text();
        // The size is compared exactly, because a search that stops one case early or late is
        // wrong even though its half-width would be very close.
        EXPECT_EQ(n->whole, static_cast<std::int64_t>(c.first))
            << c.p2 << " " << c.efficacy << " " << c.k << " " << c.width;
    }
}

TEST(VaccineEfficacyCaseControl, PowerIsAlwaysRefusedAndTheStudyInItsOrder) {
    // The study is complete and valid, which shows that the refusal comes from the target and not
    // from an input.
    const auto power = method.power(study(0.06, 0.7, 100).context());
    ASSERT_FALSE(power);
    const auto& refused = std::get<ComputeError::UnsupportedTarget>(power.error().kind);
    EXPECT_EQ(refused.method_id, "proportions-vaccine-efficacy-case-control");
    EXPECT_EQ(refused.target, "power");
    EXPECT_EQ(refused.reason,
              "a case-control vaccine study reports an efficacy and a confidence interval around "
              "it, and runs no hypothesis test to have power; the odds-ratio method sizes the "
              "test");

    // From here the inputs are repaired one at a time, and each step expects the next refusal in
    // the order case_control_study checks them. Reordering those checks changes which message a
    // user sees first and breaks this sequence.
    Inputs in;
    EXPECT_EQ(param_of(method.half_width(in.context()).error()), "p_controls");
    // A prevalence of 1 is out of range, yet the complaint is about the efficacy: both parameters
    // must be present before the range of either is looked at.
    in.nums["p_controls"] = 1;
    EXPECT_EQ(param_of(method.half_width(in.context()).error()), "vaccine_efficacy");
    // Now both values are unusable, and the prevalence among controls is reported first.
    in.nums["vaccine_efficacy"] = 1;
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()),
              "a proportion must lie strictly between 0 and 1, got 1");
    in.nums["p_controls"] = 0.06;
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()),
              "an efficacy of 1 puts the odds ratio at zero, and a confidence interval on the log "
              "odds-ratio scale has nothing to sit around; enter a value below 1");
    // With the effect in order, the next thing missing is the number of cases, since no size has
    // been set yet.
    in.nums["vaccine_efficacy"] = 0.7;
    EXPECT_EQ(method.half_width(in.context()).error().kind_name(), "missing_parameter");
    in.sizes["cases"] = 0.5;
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()), "at least one case is required");
    in.sizes["cases"] = 10;
    EXPECT_EQ(param_of(method.half_width(in.context()).error()), "controls_per_case");
    // The refused value is quoted in the message with a typographic minus sign, U+2212, and not an
    // ASCII hyphen.
    in.nums["controls_per_case"] = -0.5;
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()),
              "there must be at least some controls per case; got \u22120.5");
    // An efficacy so negative that the case prevalence rounds to 1.
    in.nums["controls_per_case"] = 1;
    // The odds ratio is about 1e300, so adding 0.94 to 0.06e300 changes nothing in double
    // precision and the quotient is exactly 1. The error names the efficacy, because the
    // prevalence among controls is valid and the efficacy caused the overflow of the range.
    in.nums["vaccine_efficacy"] = -1e300;
    EXPECT_EQ(param_of(method.half_width(in.context()).error()), "vaccine_efficacy");
    EXPECT_EQ(reason_of(method.half_width(in.context()).error()),
              "a proportion must lie strictly between 0 and 1, got 1");
}

TEST(VaccineEfficacyCaseControl, ConversionsOfTheEffectAndThePrecision) {
    // One control a case, p₂ 0.06, VE 0.7 and a width of 0.15: asinh(0.25).
    Inputs in = study(0.06, 0.7, std::nullopt);
    in.nums["efficacy_interval_width"] = 0.15;
    const auto d = method.to_canonical("precision", "efficacy_width", in.values()).value();
    // The argument is the width over twice the odds ratio, 0.15 / (2 × 0.3) = 0.25. The next check
    // pins the same result as a decimal, so the pair does not rest on std::asinh alone.
    EXPECT_NEAR(*d, std::asinh(0.25), 1e-16);
    EXPECT_NEAR(*d, 0.24747, 5e-6);
    // A relative width of 0.3 at VE 0.8 is the width 0.24.
    Inputs relative = study(0.2, 0.8, std::nullopt);
    // Both widths can be set together because each variant reads only its own entry. The relative
    // one is multiplied by the efficacy first, 0.3 × 0.8 = 0.24, and from there both follow the
    // same path.
    relative.nums["efficacy_relative_width"] = 0.3;
    relative.nums["efficacy_interval_width"] = 0.24;
    EXPECT_EQ(method.to_canonical("precision", "relative_width", relative.values()).value(),
              method.to_canonical("precision", "efficacy_width", relative.values()).value());
    // A relative width is a multiple of the efficacy, so zero and a negative efficacy are both
    // refused, with the error placed on the width and not on the efficacy.
    for (const double ve : {0.0, -0.2}) {
        relative.nums["vaccine_efficacy"] = ve;
        const auto refused = method.to_canonical("precision", "relative_width", relative.values());
        EXPECT_EQ(param_of(refused.error()), "efficacy_relative_width") << ve;
    }
    // At an efficacy of 1 the conversion would divide by 2 × (1 − 1) = 0, so it has to be refused
    // before the division.
    relative.nums["vaccine_efficacy"] = 1;
    EXPECT_EQ(
        reason_of(method.to_canonical("precision", "efficacy_width", relative.values()).error()),
        "an efficacy of 1 leaves no odds ratio to put an interval around, so a width on the "
        "efficacy scale has nothing to convert through; enter a value below 1");

    // The width follows the effect's chosen spelling.
    Inputs spelled = study(0.06, 0.7, std::nullopt);
    spelled.nums["odds_ratio"] = 0.3;
    // The prevalence among cases that matches an odds ratio of 0.3: 0.018 / 0.958, about 0.0188.
    // Both spellings therefore describe the efficacy of 0.7.
    spelled.nums["p_cases"] = 0.3 * 0.06 / (0.94 + 0.3 * 0.06);
    spelled.nums["efficacy_interval_width"] = 0.15;
    for (const char* variant : {"odds_ratio", "prevalence"}) {
        spelled.variants = {{"effect", variant}};
        EXPECT_NEAR(*method.to_canonical("effect", variant, spelled.values()).value(), 0.7, 1e-15);
        EXPECT_NEAR(*method.to_canonical("precision", "efficacy_width", spelled.values()).value(),
                    std::asinh(0.25), 1e-15)
            << variant;
    }
    // A prevalence of 1 has infinite odds. The conversion answers with no value here, not with an
    // error.
    spelled.nums["p_cases"] = 1;
    EXPECT_EQ(method.to_canonical("effect", "prevalence", spelled.values()).value(), std::nullopt);
    // No relative width has been entered in this study, so the conversion returns empty before it
    // turns to the effect.
    EXPECT_EQ(method.to_canonical("precision", "relative_width", spelled.values()).value(),
              std::nullopt);
    // An unknown variant is reported with its group and its name, while an unknown group is
    // reported with the group alone.
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("precision", "ratio", spelled.values()).error().kind),
              (ComputeError::UnknownParameterisation{"precision", "ratio"}));
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("size", "efficacy", spelled.values()).error().kind),
              (ComputeError::UnknownParameterisation{"size", std::nullopt}));

    // The way back from the canonical values: the width is 2 × 0.2 × 0.6 = 0.24, and relative to
    // the efficacy it is 0.24 / 0.8 = 0.3.
    Inputs canonical = study(0.2, 0.8, std::nullopt);
    canonical.nums["half_width_target"] = std::asinh(0.6);
    using Ids = std::vector<IdValue>;
    // The expected value is written as 1 − 0.8 because the comparison is exact, and in doubles
    // that difference is not the literal 0.2.
    EXPECT_EQ(method.from_canonical("effect", "odds_ratio", canonical.values()),
              (Ids{{"odds_ratio", 1 - 0.8}}));
    const auto width = method.from_canonical("precision", "efficacy_width", canonical.values());
    EXPECT_NEAR(width->at(0).value, 0.24, 1e-15);
    const auto rw = method.from_canonical("precision", "relative_width", canonical.values());
    EXPECT_NEAR(rw->at(0).value, 0.3, 1e-15);
    canonical.nums["vaccine_efficacy"] = 0;
    EXPECT_EQ(method.from_canonical("precision", "relative_width", canonical.values()),
              std::nullopt);
    // from_canonical reads the efficacy before anything else, so without it even the log
    // half-length, which does not depend on it, is not returned.
    canonical.nums.erase("vaccine_efficacy");
    EXPECT_EQ(method.from_canonical("precision", "log_half_length", canonical.values()),
              std::nullopt);
}

// Returns a reference into the vector it is given, so the caller must keep that vector in a
// variable. A missing row throws, which fails the test with the id in the message.
const DerivedExtra& row_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    if (it == rows.end()) throw std::runtime_error("no row " + std::string(id));
    return *it;
}

TEST(VaccineEfficacyCaseControl, TheDerivedRowsKeepTheControlsUnrounded) {
    // 2.5 controls a case and 101 cases: 253 controls recruited, the interval
    // at 252.5.
    const Inputs in = study(0.2, 0.8, 101, 2.5);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    // Two rows describe the effect, four the interval, one the relative width, and two the head
    // counts.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(row_of(rows, "controls").value, 253);
    EXPECT_EQ(row_of(rows, "total_participants").value, 354);
    // half_width also works with 2.5 × 101 = 252.5 controls. An interval computed from the 253
    // recruited would differ by far more than this tolerance.
    EXPECT_NEAR(row_of(rows, "interval_half_length_log").value, *method.half_width(in.context()),
                1e-15);
    EXPECT_NEAR(row_of(rows, "p_cases_implied").value, 0.2 * 0.2 / (0.8 + 0.2 * 0.2), 1e-15);
    EXPECT_NEAR(row_of(rows, "efficacy_relative_width_achieved").value,
                row_of(rows, "efficacy_interval_width_achieved").value / 0.8, 1e-15);

    // A negative efficacy: more vaccinated cases than controls, a negative
    // lower limit, and no relative width.
    const Inputs harmful = study(0.2, -0.5, 101);
    // The odds ratio is 1.5, so the prevalence among cases is 0.3 / 1.1, about 0.273, above the
    // 0.2 among controls.
    const std::vector<DerivedExtra> worse = method.derived_extras(harmful.values(), harmful.sizes);
    EXPECT_GT(row_of(worse, "p_cases_implied").value, 0.2);
    EXPECT_LT(row_of(worse, "efficacy_lower_limit").value, 0);
    EXPECT_FALSE(std::ranges::any_of(
        worse, [](const DerivedExtra& r) { return r.id == "efficacy_relative_width_achieved"; }));

    // Without a size only the two rows about the effect remain. With a prevalence or an efficacy
    // of 1 even those are dropped, although a size is supplied.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 2u);
    EXPECT_TRUE(method.derived_extras(study(1, 0.8, 101).values(), in.sizes).empty());
    EXPECT_TRUE(method.derived_extras(study(0.2, 1, 101).values(), in.sizes).empty());
}

TEST(VaccineEfficacyCaseControl, TheSentenceInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"p_controls", 0.2},
                   {"vaccine_efficacy", 0.8},
                   {"controls_per_case", 2.5},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Only the total is supplied as a row, which is enough for the opening of the sentence checked
    // below.
    const std::vector<AssumptionRow> rows = {
        {"total_participants", "Total", 354, "354", std::nullopt, ParamRole::derived, {}}};
    const Reported reported{Selection{none, none}, rows, InferenceTarget::precision};
    // 101 cases are analysed and 113 recruited. The 253 controls follow from the analysed number:
    // 2.5 × 101 = 252.5, rounded up.
    const std::string sentence =
        method.justification(values, solved("cases", 101, 113), reported, 0);
    EXPECT_TRUE(sentence.starts_with(
        "An unmatched case-control study requires 101 cases (113 recruited after dropout "
        "inflation) and 253 controls (354 in all) to estimate the vaccine efficacy with a 95% "
        "confidence interval running "))
        << sentence;
    EXPECT_NE(sentence.find("assuming a vaccination prevalence of 0.2 among controls and an "
                            "efficacy of 0.8."),
              std::string::npos);
    const Reported bare{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_NE(
        method.justification(values, solved("cases", 101), bare, 0).find("controls ( in all)"),
        std::string::npos);

    // The scope is held in a named variable so that French stays in force for the rest of the
    // test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized(method);
    // These calls are made only to render their texts in French, so the results are discarded.
    // They have to come before the check for missing keys, which could not notice a text nobody
    // asked for.
    const Inputs in = study(0.2, 0.8, 101, 2.5);
    (void)method.derived_extras(in.values(), in.sizes);
    (void)method.power(in.context());
    french_texts::expect_no_missing_keys(method);
    // 1010 cases at 2.5 controls each give 2525 controls. The size is a four-digit one so that the
    // narrow no-break space used for grouping, U+202F, appears. The total stays at 354 because it
    // is quoted from the supplied row and not recomputed.
    EXPECT_TRUE(method.justification(values, solved("cases", 1010), reported, 0)
                    .starts_with("Une étude cas-témoins non appariée requiert 1\u202F010 cas et "
                                 "2\u202F525 témoins (354 au total) pour estimer l’efficacité "
                                 "vaccinale avec un intervalle de confiance à 95\u202F% allant de "
                                 "0,"));
}

TEST(VaccineEfficacyCaseControl, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-vaccine-efficacy-case-control");
    ASSERT_TRUE(reports);
    // The checks below pick reports by position, so adding or moving a fixture in the catalogue
    // means updating this count and the indices.
    ASSERT_EQ(reports->size(), 15u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->at(0).fixture_id, "pass-209-ex1-ve0.7-w0.15");
    EXPECT_EQ(reports->at(0).expected, 4515);
    // O'Neill's four controls a case: 281 here, 280 in print, within 1.
    EXPECT_EQ(reports->at(8).fixture_id, "oneill-1988-example-c4");
    EXPECT_EQ(reports->at(8).tolerance, 1);
    EXPECT_EQ(reports->at(8).actual, 281);
    EXPECT_EQ(reports->at(12).fixture_id, "pass-208-ex1-or0.8-w0.15");
    EXPECT_EQ(reports->at(12).actual, 11427);

    // The half-length is reported beside the solved size; power is not offered.
    ComputeRequest r;
    // The request leaves out the controls per case and the alpha, and still arrives at the 4515 of
    // the first fixture, so the facade's defaults are part of what is tested.
    r.method_id = "proportions-vaccine-efficacy-case-control";
    r.target = InferenceTarget::precision;
    r.values = RawValues()
                   .set("p_controls", 0.06)
                   .set("vaccine_efficacy", 0.7)
                   .set("efficacy_interval_width", 0.15);
    const auto result = facade.compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("cases"), 4515);
    // Rounding the cases up can only shorten the interval, so the achieved half-length may fall
    // below the target but not exceed it.
    EXPECT_LE(*result->achieved.get("half_width"), std::asinh(0.25));
    // The same request is reused with a size filled in, so the target is the one thing left to
    // refuse.
    r.target = InferenceTarget::power;
    r.values.set("cases", 4515);
    EXPECT_EQ(facade.compute(r).error().kind_name(), "unsupported_target");
}

}  // namespace
}  // namespace sorvelt::proportions
