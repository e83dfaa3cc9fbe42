// The kappa method through the method contract: identity and schema, the
// refusals it passes on from the reading of its inputs (the kappa the margins
// cannot reach among them), the Z-test at the null and in either direction,
// frequencies that need not sum to one, Vuvez's half-width, the derived rows,
// the conversions, the sentences in English and French and the published
// examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/kappa/kappa.hpp"
#include "methods/correlation/kappa_tables.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Shared by the tests of this file and const, so one test cannot leave a changed method to the
// next.
const Kappa method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Takes the anticipated kappa itself and stores the difference the method works with, 0.6 against
// 0.4 as 0.2. The number of categories follows from the frequencies, so the two cannot disagree.
// Tests of missing input start from this complete set and remove one entry.
Inputs entered(std::vector<double> p, double k0, double k1, double n,
               std::string tails = "two_sided") {
    Inputs in;
    // The alpha here is not the level of power_at, which hands its own to the method through the
    // Analysis.
    in.nums = {{"kappa_null", k0},
               {"difference", k1 - k0},
               {"categories", static_cast<double>(p.size())},
               {"alpha", 0.05}};
    // `p` is moved from here, so its size has to be read before this line.
    in.vectors = {{"category_frequencies", std::move(p)}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// The direction is fixed, yet a one-sided test still looks downwards when κ₁ lies below κ₀: the
// sign of the difference decides, as the worked powers check.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A refusal fails the test with its own text and then yields NaN, which fails the caller's
// comparison too, where dereferencing an empty result would be undefined behaviour.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Follows power_at in turning a refusal into NaN, but passes no Analysis, since neither a
// hypothesis nor a direction enters the interval.
double half_width_at(const Inputs& in) {
    const auto half_width = method.half_width(in.context());
    EXPECT_TRUE(half_width.has_value()) << refusal_of(half_width);
    return half_width.value_or(nan);
}

TEST(KappaMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "agreement-kappa");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Vuvez's kappa (two raters)");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.tags,
              (std::vector<std::string>{"agreement", "categorical", "single-group", "precision"}));
    EXPECT_EQ(meta.maturity, Maturity::validated);
    // The modifiers are copied into a vector so that they can be compared, and printed on failure,
    // as a whole.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    EXPECT_EQ(method.references().size(), 4u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // This order is what the numeric indices below, and those in the French test, rely on.
    EXPECT_EQ(ids, (std::vector<std::string>{"kappa_null", "kappa", "difference", "categories",
                                             "category_frequencies", "tails"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.4));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.6));
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(3));
    // std::get throws if the parameter is not of integer type, so a changed type fails the test
    // here instead of reading wrong bounds.
    const Bounds k = std::get<ParamType::Integer>(s.params[3].param_type.kind).bounds;
    EXPECT_TRUE(k.admits(2));
    EXPECT_TRUE(k.admits(20));
    // Fixes kappa::most_categories at 20, since the schema takes its upper bound from that
    // constant.
    EXPECT_FALSE(k.admits(21));
    const auto& vector = std::get<ParamType::Vector>(s.params[4].param_type.kind);
    EXPECT_EQ(vector.length_param, "categories");
    EXPECT_EQ(vector.element_label, "Category {i}");
    EXPECT_EQ(s.params[5].default_value, ParamValue::choice("two_sided"));
    // ASSERT rather than EXPECT, because groups[0] is read next and would be out of range in an
    // empty list.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "kappa");
    EXPECT_EQ(s.size_axes.at(0).label, "Subjects rated by both raters");
    ASSERT_EQ(s.targets.size(), 6u);
    // Availability is checked for the first four of the six targets, and the remaining two are
    // only counted.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
}

// Both operations read their inputs in the same way, so each case expects one answer from the two
// of them. Hence half_width also refuses a bad sidedness, although sidedness has no part in the
// interval.
TEST(KappaMethod, TheRefusalsOfTheReadingReachBothOperations) {
    const std::vector<double> p = {0.4, 0.5, 0.1};
    // For 0.4/0.5/0.1, p_e = 0.16 + 0.25 + 0.01 = 0.42 and the bound is −0.42/0.58 = −0.7241. The
    // minus signs in the numbers are U+2212, not hyphens, so the expected texts must carry the
    // same character.
    const auto kappa_text = [](std::string param, std::string k, std::string bound) {
        return param + ": a kappa of " + k +
               " is not attainable with these frequencies: it must lie below 1 and above "
               "−p_e/(1 − p_e) = " +
               bound + ", where the observed agreement would be zero";
    };
    // `answer` is the full text of the refusal, or "answered" where a result is expected.
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Removing a single entry from a complete set shows which name the refusal gives when nothing
    // else is wrong.
    Inputs no_frequencies = entered(p, 0.4, 0.6, 30);
    no_frequencies.vectors.clear();
    Inputs no_size = entered(p, 0.4, 0.6, 30);
    no_size.sizes.clear();
    Inputs no_reference = entered(p, 0.4, 0.6, 30);
    no_reference.nums.erase("kappa_null");
    // The third case has two faults and expects the one about the size, so the size is checked
    // before the sidedness. Its NaN must be refused as well, which a plain n < 2 would let
    // through. An unattainable κ₁ is reported under "difference", the parameter that is read,
    // though the text shows the kappa itself.
    const std::vector<Case> cases = {
        {entered(p, 0.4, 0.6, 2), "answered"},
        {entered(p, 0.4, 0.6, 1.99), "participants: at least two subjects are needed"},
        {entered(p, 0.4, 0.6, nan, "both"), "participants: at least two subjects are needed"},
        {entered(p, 0.4, 0.6, 30, "both"), "tails: `both` is not one of the sidedness options"},
        {no_size, "missing participants"},
        // A negative kappa above the bound is accepted; the bound itself is not.
        {entered(p, 0.4, -0.5, 30), "answered"},
        {entered({0.5, 0.5}, -0.999, 0.6, 30), "answered"},
        {entered({0.5, 0.5}, -1, 0.6, 30), kappa_text("kappa_null", "\u22121", "\u22121.0000")},
        {entered(p, 1, 0.6, 30), kappa_text("kappa_null", "1", "\u22120.7241")},
        {entered(p, 0.4, 1, 30), kappa_text("difference", "1", "\u22120.7241")},
        {entered({0.4, 0}, 0.4, 0.6, 30),
         "category_frequencies: every category frequency must be positive"},
        {entered({1}, 0.4, 0.6, 30), "categories: at least two categories are needed"},
        {no_frequencies, "missing category_frequencies"},
        {no_reference, "missing kappa_null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_text::refused_on(method.power(c.in.context())), c.answer);
        EXPECT_EQ(refusal_text::refused_on(method.half_width(c.in.context())), c.answer);
    }
}

// Two limits apply. For 0.8/0.2, p_e is 0.68 and the general bound −0.68/0.32 = −2.125 would let
// −0.5 pass. The margins alone force agreement on 0.8 + 0.8 − 1 = 0.6 of the subjects, which puts
// the lowest kappa at (0.6 − 0.68)/0.32 = −0.25.
TEST(KappaMethod, AKappaTheMarginsCannotReachIsRefusedNotSized) {
    // With 0.8/0.2 the raters agree on at least 0.6 of the subjects, so
    // kappa cannot fall below −0.25: −0.5 is refused rather than tested at a
    // standard error of 0.
    const std::string floor =
        "kappa_null: a kappa of \u22120.5 is not attainable with these frequencies: with a category "
        "above one half the raters agree on at least 0.6000 of the subjects, so kappa cannot "
        "fall below \u22120.2500";
    const Inputs below = entered({0.8, 0.2}, -0.5, 0.3, 50);
    EXPECT_EQ(refusal_of(method.power(below.context())), floor);
    EXPECT_EQ(refusal_of(method.half_width(below.context())), floor);
    // The search for a size has to pass the refusal on too, and not return some number of
    // subjects.
    EXPECT_FALSE(below.solve(method, 0.8).has_value());
    // derived_extras has no way to refuse, so unusable input shows as an empty list.
    EXPECT_TRUE(method.derived_extras(below.values(), below.sizes).empty());
    // At the floor itself the one table has its standard error.
    const Inputs at = entered({0.8, 0.2}, -0.25, 0.3, 50);
    // Unlike the general bound, which is itself refused, this floor belongs to the accepted range.
    // Rounding in the floor's computation must not push −0.25 out.
    EXPECT_GT(power_at(at), 0);
    EXPECT_EQ(method.derived_extras(at.values(), at.sizes).size(), 5u);
}

// With κ₁ = κ₀ the shift is zero and both largest standard errors are equal, so they cancel and
// the power is the level itself, whatever the size. Two-sided, this holds only if both tails are
// counted: one tail at 0.05 would give 0.025.
TEST(KappaMethod, NoDifferenceRejectsAtTheLevel) {
    for (const char* tails : {"one_sided", "two_sided"}) {
        for (const double k : {-0.3, 0.0, 0.4, 0.9}) {
            // 31.5 checks that a fractional size is computed as it stands, without rounding.
            for (const double n : {2.0, 31.5, 500.0}) {
                for (const double alpha : {0.01, 0.05}) {
                    EXPECT_NEAR(power_at(entered({0.2, 0.3, 0.5}, k, k, n, tails), alpha), alpha,
                                1e-14)
                        << tails << " " << k << " " << n;
                }
            }
        }
    }
}

TEST(KappaMethod, TheWorkedPowersInEitherDirection) {
    // The margins of PASS's Example 1, so two entries of its power table can be checked directly
    // here.
    const std::vector<double> p = {0.4, 0.5, 0.1};
    EXPECT_NEAR(power_at(entered(p, 0.4, 0.6, 30)), 0.19421, 2e-5);
    EXPECT_NEAR(power_at(entered(p, 0.4, 0.7, 60)), 0.79842, 2e-5);
    // One-sided downwards looks in the lower tail, written out.
    const double t0 = *kappa::tau_max(p, 0.6);
    const double t1 = *kappa::tau_max(p, 0.4);
    // The distance counts as positive although kappa falls: 0.2 × √80 ≈ 1.789.
    const double d = 0.2 * std::sqrt(80.0);
    // The one-sided 5% point of the normal distribution.
    const double z = 1.6448536269514722;
    // ½ erfc(−x/√2) is Φ(x), so the expected power is Φ((d − t0 z)/t1), computed without the
    // method's own normal functions.
    EXPECT_NEAR(power_at(entered(p, 0.6, 0.4, 80, "one_sided")),
                0.5 * std::erfc(-((d - t0 * z) / t1) / std::sqrt(2.0)), 1e-15);
    // The one-sided test spends the whole 0.05 in the tail where the difference lies, against
    // 0.025 for the two-sided one, so at equal size it has more power.
    EXPECT_GT(power_at(entered(p, 0.6, 0.4, 80, "one_sided")),
              power_at(entered(p, 0.6, 0.4, 80, "two_sided")));
}

// 2/3/5 stands for the shares 0.2/0.3/0.5. Exact equality is a fair demand: 2/10, 3/10 and 5/10
// round to the same doubles as the decimals, and 0.2 + 0.3 + 0.5 is exactly 1 in floating point.
TEST(KappaMethod, FrequenciesNeedNotSumToOne) {
    const Inputs counts = entered({2, 3, 5}, 0.4, 0.6, 93, "one_sided");
    const Inputs shares = entered({0.2, 0.3, 0.5}, 0.4, 0.6, 93, "one_sided");
    EXPECT_EQ(power_at(counts), power_at(shares));
    EXPECT_EQ(half_width_at(counts), half_width_at(shares));
    const std::vector<DerivedExtra> a = method.derived_extras(counts.values(), counts.sizes);
    const std::vector<DerivedExtra> b = method.derived_extras(shares.values(), shares.sizes);
    // The count is asserted first because an empty list would let the loop below pass without
    // comparing anything.
    ASSERT_EQ(a.size(), 5u);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].value, b[i].value) << a[i].id;
    // The normalising must also hold inside the search for a size, which evaluates the power at
    // many sizes.
    EXPECT_EQ(counts.solve(method, 0.8).value(), shares.solve(method, 0.8).value());
}

TEST(KappaMethod, VuvezsHalfWidth) {
    // 0.25 × 4: p_e 0.25, p_o 0.7 at κ 0.6; 574 subjects meet 0.05, 573 do
    // not.
    const std::vector<double> quarters = {0.25, 0.25, 0.25, 0.25};
    // The half-width is z √(p_o(1 − p_o))/(1 − p_e)/√n, here about 0.04999, with z the two-sided
    // 95% point.
    EXPECT_NEAR(half_width_at(entered(quarters, 0, 0.6, 574)),
                1.959963984540054 * std::sqrt(0.7 * 0.3) / 0.75 / std::sqrt(574.0), 1e-15);
    EXPECT_LE(half_width_at(entered(quarters, 0, 0.6, 574)), 0.05);
    // One subject fewer gives about 0.05003, so 574 is the smallest size that meets the target and
    // not merely one that does.
    EXPECT_GT(half_width_at(entered(quarters, 0, 0.6, 573)), 0.05);
    // Neither the sidedness nor the reference enters, but the reference
    // must still be attainable.
    EXPECT_EQ(half_width_at(entered(quarters, 0.5, 0.6, 574, "one_sided")),
              half_width_at(entered(quarters, 0, 0.6, 574)));
    // With p_e 0.25 the bound is −0.25/0.75 = −0.3333, so a reference of −0.5 is refused even
    // though its value would not change the half-width.
    EXPECT_EQ(refusal_of(method.half_width(entered(quarters, -0.5, 0.6, 574).context())),
              "kappa_null: a kappa of \u22120.5 is not attainable with these frequencies: it must lie "
              "below 1 and above −p_e/(1 − p_e) = \u22120.3333, where the observed agreement would be "
              "zero");
}

// The margins are those of the one row of Flack et al.'s Table 2 for which both standard errors
// are checked, so the two can be compared with print in one go.
TEST(KappaMethod, TheDerivedRows) {
    const std::vector<double> p = {0.6, 0.3, 0.1};
    const Inputs in = entered(p, 0.4, 0.6, 120, "one_sided");
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // The rows are read by position from here on, so a wrong list has to stop the test.
    ASSERT_EQ(ids, (std::vector<std::string>{"expected_agreement", "observed_agreement",
                                             "tau_max_null", "tau_max_alternative", "vuvez_sd"}));
    // 0.36 + 0.09 + 0.01 = 0.46. The next row adds κ₁ times the remaining 0.54, which gives 0.784.
    EXPECT_NEAR(rows[0].value, 0.46, 1e-15);
    EXPECT_NEAR(rows[1].value, 0.46 + 0.54 * 0.6, 1e-15);
    // Flack et al.'s Table 2 prints 0.9211 and 0.7933.
    EXPECT_NEAR(rows[2].value, 0.9211, 5e-5);
    EXPECT_NEAR(rows[3].value, 0.7933, 5e-5);
    // √(p_o(1 − p_o))/(1 − p_e) with p_o 0.784, about 0.762. It is not divided by √n, so it does
    // not depend on the 120 subjects.
    EXPECT_NEAR(rows[4].value, std::sqrt(0.784 * 0.216) / 0.54, 1e-15);
    EXPECT_EQ(rows[0].label,
              "Proportion of agreement expected by chance, Σ p_i² (the same for both raters)");
    Inputs no_frequencies = in;
    no_frequencies.vectors.clear();
    Inputs no_difference = in;
    no_difference.nums.erase("difference");
    // The rows come all together or not at all. Even where the frequencies alone would give p_e,
    // as with a missing difference or a κ₁ of 1, no partial list is returned.
    for (const Inputs& none :
         {no_frequencies, no_difference, entered(p, 0.4, 1, 120), entered(p, 0.4, 1.2, 120),
          entered({0.5}, 0.4, 0.6, 120), entered({0.5, 0.5}, -1, 0.6, 120)}) {
        EXPECT_TRUE(method.derived_extras(none.values(), none.sizes).empty());
    }
}

TEST(KappaMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"kappa", 0.6}, {"kappa_null", 0.4}};
    // Two layers are unwrapped: the outer one holds an error for an unknown name, the inner one is
    // empty when a value is not entered.
    EXPECT_NEAR(**method.to_canonical("effect", "kappa", in.values()), 0.2, 1e-15);
    in.nums = {{"kappa", 0.6}};
    // The kappa cannot become a difference without its reference. That is a value still missing,
    // not an error.
    EXPECT_EQ(*method.to_canonical("effect", "kappa", in.values()), std::nullopt);
    in.nums = {{"difference", -0.1}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.1);
    // A wrong variant and a wrong group are told apart, and the error carries the names that were
    // asked for.
    EXPECT_EQ(method.to_canonical("effect", "icc", in.values()).error(),
              ComputeError::unknown_variant("effect", "icc"));
    EXPECT_EQ(method.to_canonical("raters", "kappa", in.values()).error(),
              ComputeError::unknown_group("raters"));
    in.nums = {{"difference", 0.2}, {"kappa_null", 0.4}};
    // Written as 0.4 + 0.2 because that sum is not the same double as 0.6 and the comparison is
    // exact.
    EXPECT_EQ(method.from_canonical("effect", "kappa", in.values()),
              (std::vector<IdValue>{{"kappa", 0.4 + 0.2}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.2}}));
    // In this direction an unknown group gives an empty result, with no error to inspect.
    EXPECT_FALSE(method.from_canonical("raters", "kappa", in.values()));
}

TEST(KappaMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided = {{"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {{"kappa_null", 0.4}, {"difference", 0.2}, {"categories", 3}, {"alpha", 0.05}};
    // Holds the half-width as entered text. There is no row for kappa_null, so the sentences below
    // show its fallback, the number from `values`.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 0.05, "0.05", std::nullopt, ParamRole::entered, {}}};
    // The achieved 0.8012 must appear as 80.1%, so the sentence states the power reached and not
    // the one aimed at.
    const Reported sized{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 93), sized, 0.8012),
        "An agreement study of two raters on 3 categories requires 93 subjects to detect a "
        "kappa of 0.6 against a reference of 0.4 with 80.1% power at a one-sided "
        "significance level of 0.05, by the Z-test at the largest standard error the "
        "entered category frequencies allow (Flack, Afifi, Lachenbruch and Schouten).");
    // No sidedness is chosen here, which has to read as two-sided. The second size, 254, brings in
    // the recruitment clause.
    const Reported two{Selection{none, none}, rows, InferenceTarget::power};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 228, 254), two, 0.95),
        "An agreement study of two raters on 3 categories requires 228 subjects (254 "
        "recruited after dropout inflation) to detect a kappa of 0.6 against a reference of "
        "0.4 with 95.0% power at a two-sided significance level of 0.05, by the Z-test at "
        "the largest standard error the entered category frequencies allow (Flack, Afifi, "
        "Lachenbruch and Schouten).");
    // One-sided is chosen, yet the sentence must say two-sided. The achieved value of 0 must leave
    // no trace in it.
    const Reported precision{Selection{none, one_sided}, rows, InferenceTarget::precision};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 574), precision, 0),
        "An agreement study of two raters on 3 categories requires 574 subjects to estimate "
        "a kappa of about 0.6 to within ±0.05 — half the width of the two-sided 95% "
        "confidence interval by Vuvez's large-sample standard error at the entered category "
        "frequencies.");
    // The language stays French while this object lives, that is to the end of the test, so the
    // English sentences have to be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The computed kappa takes a decimal comma, 0,6, while the half-width keeps the point of the
    // quoted text, 0.05. Thousands are grouped by the narrow no-break space U+202F.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 4672, 5191),
                                   precision, 0),
              "Une étude de concordance entre deux observateurs sur 3 catégories requiert "
              "4\u202F672 sujets (5\u202F191 à recruter après majoration pour les sorties "
              "d’étude) pour estimer un kappa d’environ 0,6 à ±0.05 près — la demi-largeur de "
              "l’intervalle de confiance bilatéral à 95\u202F% fondé sur l’erreur type "
              "asymptotique de Vuvez aux fréquences de catégories saisies.");
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 93), sized, 0.8012),
        "Une étude de concordance entre deux observateurs sur 3 catégories requiert 93 "
        "sujets pour détecter un kappa de 0,6 face à une référence de 0,4 avec une "
        "puissance de 80,1\u202F% à un seuil de signification unilatéral de 0,05, par le "
        "test Z à la plus grande erreur type que permettent les fréquences de catégories "
        "saisies (Flack, Afifi, Lachenbruch et Schouten).");
    french_texts::expect_no_missing_keys(method);
}

// Positions by source: 0 to 15 for PASS's Examples 1 to 3, 16 to 20 for its Example 4, 21 to 27
// for chapter 819, 28 to 37 for Flack et al.'s Table 1 and 38 to 51 for their Table 2.
TEST(KappaMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = kappa_examples();
    // Asserted before the fixed indices below, which would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(own.size(), 52u);
    EXPECT_EQ(own[0].id, "pass-811-ex1-k0.5-n30");
    EXPECT_EQ(own[0].description,
              "frequencies 0.4/0.5/0.1, κ 0.5 against 0.4, two-sided 0.05, "
              "30 subjects => power 0.07748");
    // Compared exactly, which works because the fixture is built from the same literal.
    EXPECT_EQ(own[0].tolerance, 0.00002);
    EXPECT_EQ(own[11].id, "pass-811-ex1-k0.7-n60");
    EXPECT_EQ(own[12].id, "pass-811-ex2-k0.5");
    EXPECT_EQ(own[12].expected, 983);
    EXPECT_EQ(own[15].id, "pass-811-ex3-detectable");
    EXPECT_EQ(own[15].target, InferenceTarget::detectable_effect);
    EXPECT_EQ(own[15].expect_key, "detectable_effect");
    EXPECT_EQ(own[16].id, "pass-811-ex4-flack-0.5-0.26-0.24");
    EXPECT_EQ(own[16].description,
              "frequencies 0.5/0.26/0.24, κ 0.6 against 0.4, one-sided "
              "0.05, power 0.80 => 93 subjects");
    EXPECT_EQ(own[21].id, "pass-819-ex1-po0.7");
    EXPECT_EQ(own[21].description,
              "κ 0.6 with observed agreement 0.7 (frequencies with p_e 0.25), 95% interval of "
              "width 0.1 (half-width 0.05), Vuvez's SD => 574 subjects");
    EXPECT_EQ(own[25].id, "pass-819-ex1-po0.9");
    EXPECT_EQ(own[27].id, "pass-819-ex2-vuvez");
    EXPECT_EQ(own[28].id, "flack-1988-table1-80-0.4-0.6");
    EXPECT_EQ(own[37].id, "flack-1988-table1-80-0.19-0.19-0.2-0.2-0.22");
    // The rows of Table 2 add 3, 3, 3, 3 and 2 fixtures. The fourth starts at 47 and has its null
    // standard error at 49, and the fifth ends the list at 51.
    EXPECT_EQ(own[38].id, "flack-1988-table2-0.5-0.26-0.24-expected_agreement");
    EXPECT_EQ(own[38].description, "frequencies 0.5/0.26/0.24 => p_e 0.375");
    EXPECT_EQ(own[38].tolerance, 0.0005);
    EXPECT_EQ(own[39].id, "flack-1988-table2-0.5-0.26-0.24-tau_max_alternative");
    EXPECT_EQ(own[39].description, "frequencies 0.5/0.26/0.24 => max τ at κ 0.6 0.7105");
    EXPECT_EQ(own[40].id, "flack-1988-table2-0.5-0.26-0.24-size");
    EXPECT_EQ(own[49].id, "flack-1988-table2-0.6-0.3-0.1-tau_max_null");
    EXPECT_EQ(own.back().id, "flack-1988-table2-0.6-0.21-0.19-tau_max_alternative");
    // The examples enter the effect as a kappa, so running them also exercises the conversion to
    // the canonical difference, and the sizes compared are free of dropout.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "kappa") << f.id;
    }
}

TEST(KappaMethod, TheCatalogueReproducesEveryPublishedExample) {
    // The 52 repeats the count asserted in the test above, so a new example changes both.
    catalogue_checks::expect_examples_reproduced("agreement-kappa", 52);
}

TEST(KappaMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // In force before the method is asked for anything, because the label checked at the end is
    // translated when derived_extras builds its rows.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Kappa de Vuvez (deux observateurs)");
    const auto& vector = std::get<ParamType::Vector>(texts.schema.params[4].param_type.kind);
    // The placeholder {i} must survive translation unchanged, as the category's number is put in
    // its place.
    EXPECT_EQ(vector.element_label, "Catégorie {i}");
    const Inputs in = entered({0.6, 0.3, 0.1}, 0.4, 0.6, 120);
    // Index 4 is vuvez_sd, the last of the five rows. The inputs must be valid, or the list would
    // be empty and the index out of range.
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes)[4].label,
              "√N × écart type de κ̂ selon Vuvez au kappa attendu, √(p_o(1−p_o))/(1−p_e)");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
