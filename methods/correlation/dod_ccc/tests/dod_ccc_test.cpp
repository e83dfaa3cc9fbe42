// Dod's concordance correlation test through the method contract: identity
// and schema, the reading of its inputs with every refusal in its order, the
// one-sided power at the worked example, the variance over the whole
// accepted range, the conversions of the effect group, the derived rows, the
// sentence in English and French and the published examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const DodCcc method;
// Serves as a bad input and as the fallback for a missing power. It compares unequal to every
// number, itself included, so an equality check against it fails instead of passing by accident.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Builds a full set of inputs from the two correlations. The anticipated correlation is stored as
// its difference from the null one, the form the method reads. Mind the argument order: the
// anticipated shifts u1 and w1 come before the null shifts u0 and w0, so a test can vary the
// former and keep the null pair 0.15 and 1.15.
Inputs entered(double rho0, double rho1, double n, double u1 = 0.05, double w1 = 1.05,
               double u0 = 0.15, double w0 = 1.15) {
    Inputs in;
    in.nums = {{"correlation_null", rho0},
               {"difference", rho1 - rho0},
               {"location_shift_null", u0},
               {"location_shift", u1},
               {"scale_shift_null", w0},
               {"scale_shift", w1},
               {"alpha", 0.05}};
    in.sizes = {{"participants", n}};
    return in;
}

// Passes the level through the analysis frame, which is where the method takes it from. A refusal
// is recorded with its text by a non-fatal check, since a function that returns a value cannot use
// ASSERT, and the returned nan then makes the caller's numeric comparison fail too.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power =
        method.power(in.context({Frame::equality(), alpha, Direction::higher_better}));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Pins what callers look up by name or by position. The checks below index the parameters by
// number, so inserting or moving one in the schema means renumbering them as well as changing the
// id list.
TEST(DodCccMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "agreement-lin-ccc");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Dod's concordance correlation coefficient");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.tags,
              (std::vector<std::string>{"agreement", "correlation", "continuous", "single-group"}));
    EXPECT_EQ(meta.maturity, Maturity::validated);
    // Begin and end come from two separate calls, so both must view the same storage for the pair
    // to form a range.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    // This is the fixed null of the effect. The one that depends on the entered shifts comes from
    // effect_null_at and is tested further down.
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));
    EXPECT_EQ(method.references().size(), 5u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"alpha", "correlation_null", "correlation",
                                             "difference", "location_shift_null", "location_shift",
                                             "scale_shift_null", "scale_shift"}));
    EXPECT_EQ(s.params[0].label, "Significance level (alpha, one-sided)");
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.05));
    // Valid for real parameters only: std::get throws if the parameter at that position is of
    // another kind.
    const auto bounds = [&](std::size_t i) {
        return std::get<ParamType::Real>(s.params[i].param_type.kind).bounds;
    };
    // Both ends are open for the null correlation, in line with the power, which refuses 0 and 1.
    EXPECT_FALSE(bounds(1).admits(0));
    EXPECT_FALSE(bounds(1).admits(1));
    EXPECT_EQ(s.params[2].variant, "correlation");
    EXPECT_TRUE(s.params[3].advanced);
    EXPECT_FALSE(s.params[3].default_value);
    // The difference may be negative, as better anticipated shifts can make up for a lower
    // correlation. It cannot reach -1, because both correlations lie strictly between 0 and 1.
    EXPECT_FALSE(bounds(3).admits(-1));
    EXPECT_TRUE(bounds(3).admits(-0.9));
    // A location shift is a distance, so 0 is admitted and means no shift. A scale shift is a
    // ratio that is also inverted in the accuracy factor, so 0 has to be kept out.
    EXPECT_TRUE(bounds(4).admits(0));
    EXPECT_FALSE(bounds(4).admits(-0.01));
    EXPECT_FALSE(bounds(6).admits(0));
    EXPECT_EQ(s.params[7].default_value, ParamValue::real(1.05));
    ASSERT_EQ(s.groups.size(), 1u);
    // The user is offered the anticipated correlation, while the calculation works on the
    // difference; the conversions between the two are tested in TheEffectInEachVariant.
    EXPECT_EQ(s.groups[0].default_variant, "correlation");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    EXPECT_EQ(s.size_axes.at(0).label, "Measurement pairs");
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[3].available);
    EXPECT_EQ(s.targets[3].reason,
              "Dod's test is a lower confidence bound cleared or not; PASS offers no width target "
              "for the concordance coefficient, and none is built.");
}

// Most of the refused cases carry more than one fault, and the expected answer shows which check
// comes first. The order is the null correlation, the anticipated one, the null and anticipated
// location shifts, then the scale shifts in the same order, and the number of pairs after them.
// For example, two pairs with a scale shift of 0 must be answered by the scale shift. Reordering
// the checks changes what the user is told to correct first.
TEST(DodCccMethod, TheInputsAreRefusedInTheirOrder) {
    const auto correlation = [](std::string param, std::string r) {
        return param +
               ": the Pearson correlation of a new method with a gold standard must lie "
               "strictly between 0 and 1 for Dod's variance; got " +
               r;
    };
    const std::string location = "a location shift is an absolute distance and cannot be negative";
    const std::string scale =
        "a scale shift is a ratio of standard deviations and must be positive";
    const std::string pairs = "participants: more than two pairs are needed for Dod's variance";
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Erases one input from an otherwise accepted set, so the answer can come from nothing but the
    // missing id.
    const auto without = [](std::string id) {
        Inputs in = entered(0.9, 0.95, 30);
        in.nums.erase(id);
        return in;
    };
    Inputs no_size = entered(0.9, 0.95, 30);
    no_size.sizes.clear();
    // The difference is set directly so that 0.9 + 0.1 gives 1, the excluded upper end. The
    // refusal names the difference parameter but quotes the correlation it leads to.
    Inputs beyond = entered(0.9, 0.9, 30);
    beyond.nums["difference"] = 0.1;
    // An accepted case is marked by the answer "power". The first two sit on the edge of the
    // range: 2.0001 pairs are enough where 2 are not, and location shifts of exactly 0 are valid.
    // Sizes here are real numbers, so the limit is strict and not a minimum of three.
    const std::vector<Case> cases = {
        {entered(0.9, 0.95, 2.0001), "power"},
        {entered(0.9, 0.95, 30, 0, 1.05, 0), "power"},
        {entered(0.9, 0.95, 2), pairs},
        {entered(0.9, 0.95, nan), pairs},
        {no_size, "missing participants"},
        // The equal concordances of the same correlation and shifts.
        {entered(0.9, 0.9, 30, 0.15, 1.15),
         "difference: the anticipated concordance 0.8815 does not exceed the least acceptable "
         "0.8815; the one-sided test has nothing to detect"},
        {entered(0.9, 0.95, 30, 0.6, 1.5),
         "difference: the anticipated concordance 0.7520 does not exceed the least acceptable "
         "0.8815; the one-sided test has nothing to detect"},
        {entered(0.9, 0.95, 2, 0.05, 0), "scale_shift: " + scale},
        {entered(0.9, 0.95, 2, 0.05, -1, 0.15, 0), "scale_shift_null: " + scale},
        {entered(0.9, 0.95, 2, 0.05, 0, 0.15, nan), "scale_shift_null: " + scale},
        {entered(0.9, 0.95, 2, -0.1, 0), "location_shift: " + location},
        {entered(0.9, 0.95, 2, -0.1, 0, -0.2), "location_shift_null: " + location},
        {without("scale_shift"), "missing scale_shift"},
        {without("scale_shift_null"), "missing scale_shift_null"},
        {without("location_shift"), "missing location_shift"},
        {without("location_shift_null"), "missing location_shift_null"},
        // The anticipated correlation is named, not the difference.
        {beyond, correlation("difference", "1")},
        {entered(0.5, -0.25, 2, -0.1), correlation("difference", "\u22120.25")},
        {entered(1, 0.95, 2, -0.1), correlation("correlation_null", "1")},
        {entered(0, 0.95, 2, -0.1), correlation("correlation_null", "0")},
        {without("difference"), "missing difference"},
        {without("correlation_null"), "missing correlation_null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
}

// The anticipated concordance exceeds the null one by 0.831172 - 0.783521 = 0.047651. With 30
// pairs that gives a power of only about 19%, far from 0 and 1, so a change in the level or in a
// variance shows up clearly.
TEST(DodCccMethod, TheWorkedExampleIsOneSidedWhateverTheFrame) {
    const Inputs example = entered(0.8, 0.8332, 30);
    EXPECT_NEAR(power_at(example), 0.19347, 5e-6);
    // Written out with the one-sided 1.6449, never the two-sided 1.96.
    const double c0 = dod_ccc::concordance(0.8, 0.15, 1.15);
    const double c1 = dod_ccc::concordance(0.8332, 0.05, 1.05);
    EXPECT_NEAR(c0, 0.783521, 5e-7);
    EXPECT_NEAR(c1, 0.831172, 5e-7);
    // Each hypothesis has its own variance: the null one scales the critical value, and the
    // anticipated one standardises the distance. Using one variance for both would give another
    // power.
    const double sd0 = std::sqrt(dod_ccc::fisher_z_variance(c0, 0.8, 0.15, 30));
    const double sd1 = std::sqrt(dod_ccc::fisher_z_variance(c1, 0.8332, 0.05, 30));
    // On the Fisher z scale the concordances are about 1.054 and 1.192. The power is the upper
    // normal tail beyond the critical point, z times sd0 less the distance between them, divided
    // by sd1.
    const double one_sided =
        1 - dist::norm_cdf((1.6448536269514722 * sd0 + std::atanh(c0) - std::atanh(c1)) / sd1);
    EXPECT_NEAR(power_at(example), one_sided, 1e-15);
    // Neither a sidedness choice nor a frame's kind enters.
    Inputs two_sided = example;
    // Exact equality is intended in these comparisons: an ignored input must leave the same
    // arithmetic, not merely a close result.
    two_sided.choices = {{"tails", "two_sided"}};
    EXPECT_EQ(power_at(two_sided), power_at(example));
    const auto framed = method.power(
        example.context({Frame::non_inferiority(0.1), 0.05, Direction::higher_better}));
    EXPECT_EQ(framed.value_or(nan), power_at(example));
    // The level comes from the frame, not from the entered "alpha".
    Inputs entered_level = example;
    entered_level.nums["alpha"] = 0.2;
    EXPECT_EQ(power_at(entered_level), power_at(example));
    EXPECT_GT(power_at(example, 0.1), power_at(example));
}

// The effect's null is the difference at which the anticipated concordance,
// at the anticipated shifts, is the least acceptable one, the edge of the
// differences the one-sided test can detect. When the shifts differ between
// the hypotheses it is not 0, and the detectable difference lies beyond it,
// whichever side of 0.
TEST(DodCccMethod, TheNullIsWhereTheConcordancesMeet) {
    // With equal shifts the accuracy factor is the same on both sides and cancels, so the
    // concordances meet where the correlations do, at a difference of 0.
    const Inputs same = entered(0.9, 0.95, 30, 0.1, 1.1, 0.1, 1.1);
    EXPECT_EQ(method.effect_null_at(same.nums), EffectNull{0.0});
    // α 0.1193, ρc₀ 0.9392, ρc 0.915 and the shifts below, 40 pairs.
    Inputs shifted = entered(0.9392, 0.915, 40, 0.05701, 1.07, 0.1634, 1.507);
    const auto null = method.effect_null_at(shifted.nums);
    ASSERT_TRUE(null.has_value());
    // The flag tells that detectable differences lie above the null value, which the two steps of
    // 1e-9 below confirm from either side.
    EXPECT_TRUE(null->above);
    const double ccc0 = dod_ccc::concordance(0.9392, 0.1634, 1.507);
    EXPECT_NEAR(dod_ccc::concordance(0.9392 + null->value, 0.05701, 1.07), ccc0, 1e-15);
    // Just below the null the anticipated concordance falls short and the power is refused, naming
    // the difference. Just above it the input is accepted, though the power is still below the 0.8
    // the search is to reach.
    shifted.nums["difference"] = null->value - 1e-9;
    EXPECT_EQ(refusal_text::refused_param_of(method.power(shifted.context())), "difference");
    shifted.nums["difference"] = null->value + 1e-9;
    EXPECT_LT(power_at(shifted, 0.1193), 0.8);

    // The same design goes through the whole calculation, with the effect entered as a
    // correlation. No power is set in the request, so the search uses the default, which the last
    // check shows to be 0.8.
    ComputeRequest request;
    request.method_id = "agreement-lin-ccc";
    request.target = InferenceTarget::detectable_effect;
    request.values.set("alpha", 0.1193)
        .set("correlation_null", 0.9392)
        .set("correlation", 0.915)
        .set("location_shift_null", 0.1634)
        .set("location_shift", 0.05701)
        .set("scale_shift_null", 1.507)
        .set("scale_shift", 1.07)
        .set("participants", 40);
    const auto detected = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(detected.has_value()) << detected.error().text();
    const double difference = *detected->achieved.get("detectable_effect");
    // The answer lies between the null and 0, so a search that started from 0 and looked upward
    // would not find it. Feeding the difference back into the power closes the loop.
    EXPECT_GT(difference, null->value);
    EXPECT_LT(difference, 0.0);
    shifted.nums["difference"] = difference;
    EXPECT_NEAR(power_at(shifted, 0.1193), 0.8, 1e-9);
}

// The variance goes under a square root and into a divisor, so it must be finite and positive
// wherever the inputs are accepted. The grid runs at 3 pairs, close to the limit of 2, with
// location shifts up to 30 and scale shifts from 0.01 to 100, to catch cancellation when the
// concordance is close to 0 or to the correlation.
TEST(DodCccMethod, TheVarianceIsPositiveOverTheAcceptedRange) {
    for (double rho = 0.001; rho < 1; rho += 0.0173) {
        for (const double location : {0.0, 0.01, 0.1, 0.5, 1.0, 2.0, 5.0, 30.0}) {
            for (const double scale : {0.01, 0.2, 0.7, 1.0, 1.3, 4.0, 100.0}) {
                const double c = dod_ccc::concordance(rho, location, scale);
                const double v = dod_ccc::fisher_z_variance(c, rho, location, 3);
                EXPECT_TRUE(std::isfinite(v) && v > 0)
                    << rho << " " << location << " " << scale << " " << v;
            }
        }
    }
    // The grid stops near 0.987, so the two ends of the correlation's range are tried separately.
    // The size 2.5 lies between the refused 2 and the grid's 3.
    for (const double rho : {1e-9, 0.999999}) {
        const double c = dod_ccc::concordance(rho, 0.3, 1.2);
        EXPECT_GT(dod_ccc::fisher_z_variance(c, rho, 0.3, 2.5), 0) << rho;
    }
}

// The conversion has three outcomes: a value, an empty optional when the null correlation is still
// missing, and an error for an unknown group or variant. A missing input is not an error here,
// since a half-filled form must be convertible.
TEST(DodCccMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"correlation", 0.95}, {"correlation_null", 0.9}};
    EXPECT_NEAR(**method.to_canonical("effect", "correlation", in.values()), 0.05, 1e-15);
    in.nums = {{"correlation", 0.95}};
    EXPECT_EQ(*method.to_canonical("effect", "correlation", in.values()), std::nullopt);
    in.nums = {{"difference", 0.03}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), 0.03);
    EXPECT_EQ(method.to_canonical("effect", "ccc", in.values()).error(),
              ComputeError::unknown_variant("effect", "ccc"));
    EXPECT_EQ(method.to_canonical("shifts", "difference", in.values()).error(),
              ComputeError::unknown_group("shifts"));
    in.nums = {{"difference", 0.05}, {"correlation_null", 0.9}};
    // The expected value is written as the sum 0.9 + 0.05 because the comparison is exact and a
    // sum of doubles need not equal the literal 0.95.
    EXPECT_EQ(method.from_canonical("effect", "correlation", in.values()),
              (std::vector<IdValue>{{"correlation", 0.9 + 0.05}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.05}}));
    // The way back has no error to return, so an unknown group and a missing null correlation both
    // give an empty result.
    EXPECT_FALSE(method.from_canonical("shifts", "difference", in.values()));
    in.nums.erase("correlation_null");
    EXPECT_FALSE(method.from_canonical("effect", "correlation", in.values()));
}

// The rows explain the concordances behind the entered correlations. They come from the values
// alone: the size map passed here is empty.
TEST(DodCccMethod, TheDerivedRows) {
    const Inputs defaults = entered(0.9, 0.95, 30);
    const std::vector<DerivedExtra> rows = method.derived_extras(defaults.values(), {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "ccc_null");
    EXPECT_EQ(rows[1].id, "ccc_alternative");
    EXPECT_EQ(rows[2].id, "accuracy_alternative");
    // With shifts 0.05 and 1.05 the accuracy factor is 2/(0.0025 + 1.05 + 0.952381) = 0.997565,
    // and 0.95 times it is the 0.947687 of the second row. The null shifts give 0.979401, and 0.9
    // times that is 0.881461.
    EXPECT_NEAR(rows[0].value, 0.881461, 5e-7);
    EXPECT_NEAR(rows[1].value, 0.947687, 5e-7);
    EXPECT_NEAR(rows[2].value, 0.997565, 5e-7);
    EXPECT_EQ(rows[2].label, "Anticipated accuracy factor χ_a = 2/(υ₁² + ω₁ + 1/ω₁)");
    // No size is needed, and an ordering the power refuses still has rows.
    EXPECT_EQ(method.derived_extras(entered(0.9, 0.95, 2, 0.6, 1.5).values(), {}).size(), 3u);
    Inputs no_difference = defaults;
    no_difference.nums.erase("difference");
    // One input out of range or missing removes all three rows, with no partial list. In turn
    // these are the missing difference, an anticipated correlation of 1 and one below 0, a null
    // correlation of 0, a negative location shift and a scale shift of 0.
    for (const Inputs& in :
         {no_difference, entered(0.9, 1, 30), entered(0.9, -0.1, 30), entered(0, 0.5, 30),
          entered(0.9, 0.95, 30, -0.1), entered(0.9, 0.95, 30, 0.05, 0)}) {
        EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    }
}

// Compares whole sentences, so a changed word, number format or plural form fails here in either
// language.
TEST(DodCccMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"correlation_null", 0.8},
                   {"difference", 0.0332},
                   {"location_shift_null", 0.15},
                   {"location_shift", 0.05},
                   {"scale_shift_null", 1.15},
                   {"scale_shift", 1.05},
                   {"alpha", 0.05}};
    // Only the null correlation has a row with its own text, so it is quoted as 0.80. The shifts
    // have none and fall back to the formatted number.
    const std::vector<AssumptionRow> rows = {
        {"correlation_null", "ρ₀", 0.8, "0.80", std::nullopt, ParamRole::entered, {}}};
    const Reported reported{Selection{none, none}, rows, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 30), reported,
                                   0.19347),
              "An agreement study of a new method against a gold standard requires 30 measurement "
              "pairs to show that Dod's concordance correlation exceeds 0.783521 (a correlation "
              "of 0.80 with a location shift of 0.15 and a scale shift of 1.15) when it is "
              "0.831172 (a correlation of 0.8332, shifts 0.05 and 1.05), with 19.3% power at a "
              "one-sided significance level of 0.05, by Dod's Fisher-z test.");
    // The third argument is the recruited size. It adds the clause in brackets and leaves the 30
    // analysed pairs and the power as they were.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 30, 34),
                                   reported, 0.19347),
              "An agreement study of a new method against a gold standard requires 30 measurement "
              "pairs (34 recruited after dropout inflation) to show that Dod's concordance "
              "correlation exceeds 0.783521 (a correlation of 0.80 with a location shift of 0.15 "
              "and a scale shift of 1.15) when it is 0.831172 (a correlation of 0.8332, shifts "
              "0.05 and 1.05), with 19.3% power at a one-sided significance level of 0.05, by "
              "Dod's Fisher-z test.");
    // The language holds for as long as this object lives, so the sentence and the check for
    // missing keys at the end both run in French. Sizes above a thousand show the narrow no-break
    // space between digit groups. The quoted 0.80 keeps its point because it is text, while
    // computed numbers take a decimal comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1500, 1667),
                                   reported, 0.9),
              "Une étude de concordance d’une nouvelle méthode face à une méthode de référence "
              "requiert 1\u202F500 paires de mesures (1\u202F667 à recruter après majoration pour "
              "les sorties d’étude) pour montrer que la corrélation de concordance de Dod dépasse "
              "0,783521 (une corrélation de 0.80 avec un décalage de position de 0,15 et un "
              "rapport d’échelle de 1,15) lorsqu’elle vaut 0,831172 (une corrélation de 0,8332, "
              "décalages 0,05 et 1,05), avec une puissance de 90,0\u202F% au seuil de "
              "signification unilatéral de 0,05, par le test de Dod sur le z de Fisher.");
    french_texts::expect_no_missing_keys(method);
}

// The list falls into three parts: 12 power examples at positions 0 to 11, one at 12, and 32 from
// the table at 13 to 44. In the table the increment varies fastest, then the scale shift, then the
// location shift, which is why positions 14, 15 and 17 are probed.
TEST(DodCccMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = dod_ccc_examples();
    ASSERT_EQ(own.size(), 45u);
    EXPECT_EQ(own[0].id, "pass-812-ex1-r0.975-n10");
    EXPECT_EQ(own[0].description,
              "ρ₀ 0.97 (υ₀ 0.15, ω₀ 1.15; CCC₀ 0.95) against ρ₁ 0.975 (υ₁ 0.05, ω₁ 1.05), "
              "one-sided 0.05, 10 pairs => power 0.2784");
    EXPECT_EQ(own[11].id, "pass-812-ex1-r0.985-n40");
    EXPECT_EQ(own[11].expected, 0.9735);
    EXPECT_EQ(own[12].id, "pass-812-ex2-lin-table-1");
    EXPECT_EQ(own[12].tolerance, 0.00006);
    EXPECT_EQ(own[13].id, "dod-2002-table1-r0.8-u0.05-w1.05-plus0.1");
    EXPECT_EQ(own[13].description,
              "ρ₀ 0.8 (υ₀ 0.15, ω₀ 1.15) against ρ₁ = tanh(tanh⁻¹ρ₀ + 0.1) = 0.833231 (υ₁ 0.05, "
              "ω₁ 1.05), one-sided 0.05, 30 pairs => power 0.1936");
    // Half a unit in the fourth decimal, the precision to which the table's powers are given.
    EXPECT_EQ(own[13].tolerance, 0.00005);
    EXPECT_EQ(own[14].id, "dod-2002-table1-r0.8-u0.05-w1.05-plus0.2");
    EXPECT_EQ(own[15].id, "dod-2002-table1-r0.8-u0.05-w1.1-plus0.1");
    EXPECT_EQ(own[17].id, "dod-2002-table1-r0.8-u0.1-w1.05-plus0.1");
    EXPECT_EQ(own.back().id, "dod-2002-table1-r0.99-u0.1-w1.1-plus0.2");
    EXPECT_EQ(own.back().expected, 0.6957);
    // The correlation is kept at full precision and not as the rounded figure of the description.
    // For the first table row the rounded 0.8332 gives a power of 0.19347, which is further from
    // the published 0.1936 than the tolerance of 0.00005 allows.
    EXPECT_EQ(own.back().values.values.at("correlation"),
              ParamValue::real(std::tanh(std::atanh(0.99) + 0.2)));
    // Properties common to the whole list, so that an example added later with a modifier, another
    // target or no size is caught here by its id.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.target, InferenceTarget::power) << f.id;
        EXPECT_EQ(f.expect_key, "power") << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "correlation") << f.id;
        EXPECT_TRUE(f.values.values.contains("participants")) << f.id;
    }
}

// The count is the same 45 as in the test above; both must change together when an example is
// added or removed.
TEST(DodCccMethod, TheCatalogueReproducesEveryPublishedExample) {
    catalogue_checks::expect_examples_reproduced("agreement-lin-ccc", 45);
}

// The scope is opened before the texts are fetched, since they are rendered in the language in
// force at that moment.
TEST(DodCccMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Coefficient de corrélation de concordance de Dod");
    EXPECT_EQ(texts.schema.params[0].label, "Seuil de signification (alpha, unilatéral)");
    // The same concordances as in the English refusal, 0.7520 against 0.8815, now with decimal
    // commas: the numbers are formatted by language and not fixed in the text.
    EXPECT_EQ(refusal_of(method.power(entered(0.9, 0.95, 30, 0.6, 1.5).context())),
              "difference: la concordance attendue 0,7520 ne dépasse pas la concordance minimale "
              "acceptable 0,8815\u202F; le test unilatéral n’a rien à détecter");
    EXPECT_EQ(refusal_of(method.power(entered(0.9, 0.95, 2).context())),
              "participants: la variance de Dod exige plus de deux paires");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
