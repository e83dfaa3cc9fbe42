// An answer that would show a reader a number that is not finite is
// refused as it leaves the engine: on the entry too extreme for the
// computation when one stands out, otherwise with a text saying the values
// lead to such a number.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/finite_shown.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Each id doubles as its label and has default bounds. In these tests the schema mainly settles
// which entered ids count as parameters.
EffectiveSchema schema_of(const std::vector<std::string>& ids) {
    EffectiveSchema schema;
    for (const std::string& id : ids)
        schema.params.push_back(ParamSpec::real(id, id, "", Dimension::dimensionless, Bounds{}));
    return schema;
}

// Fills only the rows and the sentence; a test that needs a warning adds it afterwards.
ComputeResult result_with(std::vector<AssumptionRow> rows, std::string sentence) {
    ComputeResult result;
    result.assumptions = std::move(rows);
    result.justification = std::move(sentence);
    return result;
}

// The value and its display are set separately, so that a row can hold a finite number and still
// show "-inf", or the reverse.
AssumptionRow row(std::string id, std::string label, std::optional<double> value,
                  std::string display) {
    return AssumptionRow{std::move(id),      std::move(label),   value,
                         std::move(display), std::nullopt,       ParamRole::derived,
                         ParamSource::kernel()};
}

// A row with nothing to refuse. Placed ahead of a bad row, it makes sure that the search goes on
// past the first one.
const AssumptionRow fine = row("n_total", "Total participants", 172.0, "172");

TEST(FiniteShown, AResultShowingANumberThatIsNotFiniteIsRefused) {
    const i18n::Scope english(i18n::Lang::En);
    const EffectiveSchema schema = schema_of({"alpha", "sd", "mean", "weights"});
    RawValues ordinary;
    // The mean of 1e14 is large but still counts as ordinary, so a refusal at these values names
    // no entry.
    ordinary.set("alpha", 0.05).set("sd", 1.5).set("mean", 1e14);
    RawValues tiny_sd = ordinary;
    tiny_sd.set("sd", 1e-300);
    // Distance from 1 is counted in powers of ten, in either direction: 1e308 is 308 away and
    // 1e-300 is 300 away, so the mean is named and not the SD.
    RawValues both = tiny_sd;
    both.set("mean", 1e308);  // farther from 1 than 1e-300
    // Single elements of a vector count too. At 2e-20 this one is nearly 20 powers of ten from 1
    // and stands out, while 1e14, at 14, does not; the limit lies between them.
    RawValues in_a_vector = ordinary;
    in_a_vector.set_vector("weights", std::vector<double>{0.5, 2e-20});
    // The schema does not know this id, so even 1e300 is passed over and the refusal falls back to
    // the general text.
    RawValues unknown_id = ordinary;
    unknown_id.set("not_a_parameter", 1e300);

    // When a row is at fault the text quotes its label; when the number stands in the sentence or
    // a warning there is no label to quote, and the next text is used.
    const std::string row_generic =
        "\u201cVariance inflation\u201d would not be a finite number with the values entered; "
        "check them for an impossible combination";
    const std::string generic =
        "the values entered lead to a number that is not finite; check them for an impossible "
        "combination";
    // The entered values are held by reference, so the sets above must live as long as the table.
    struct Case {
        const char* what;
        ComputeResult result;
        const RawValues& entered;
        ComputeError refusal;
    };
    const Case cases[] = {
        {"a row whose value is NaN, at an SD of 1e-300",
         result_with({fine, row("variance_inflation", "Variance inflation", nan, "NaN")}, "ok"),
         tiny_sd,
         ComputeError::invalid_parameter(
             "sd", "the value 1e-300 is too extreme for this computation: \u201cVariance "
                   "inflation\u201d would not be a finite number")},
        {"the entry farthest from 1 is named",
         result_with({row("variance_inflation", "Variance inflation", inf, "inf")}, "ok"), both,
         ComputeError::invalid_parameter(
             "mean", "the value 1e308 is too extreme for this computation: \u201cVariance "
                     "inflation\u201d would not be a finite number")},
        {"a vector's element",
         result_with({fine}, "to detect a hazard ratio of inf with 90% power"), in_a_vector,
         ComputeError::invalid_parameter("weights",
                                         "the value 2e-20 is too extreme for this computation: "
                                         "it leads to a number that is not finite")},
        {"no entry stands out (1e14 is not far enough), a row's display",
         result_with({row("variance_inflation", "Variance inflation", 1.0, "-inf")}, "ok"),
         ordinary, ComputeError::no_solution("power", row_generic)},
        {"an unknown id is not an entry", result_with({fine}, "(I\u00b2 NaN)"), unknown_id,
         ComputeError::no_solution("power", generic)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_finite(c.result, schema, c.entered, InferenceTarget::power).error(),
                  c.refusal)
            << c.what;

    // Warnings are searched like the sentence, and the lower-case "nan" counts like "NaN". The
    // refusal carries the target that was passed in, here sample_size.
    ComputeResult warned = result_with({fine}, "ok");
    warned.warnings.push_back(Warning::general("odd", "an odds ratio of nan"));
    EXPECT_EQ(shown_finite(warned, schema, ordinary, InferenceTarget::sample_size).error(),
              ComputeError::no_solution("sample_size", generic));

    // What shows only finite numbers passes as it is, words that merely
    // begin like one included.
    const ComputeResult clean = result_with(
        {fine, row("inflation", "Variance inflation (infinite population)", 1.2, "1.2")},
        "an information fraction of 0.5");
    // The SD of 1e-300 is entered here as well: an extreme entry alone is no reason to refuse,
    // only a number shown as not finite is. The whole result must come back equal to what went in.
    EXPECT_EQ(shown_finite(clean, schema, tiny_sd, InferenceTarget::power), clean);
}

// A restated refusal keeps its kind and its own fields and changes only its text. The last loop
// runs with 1e300 entered and still expects no change, and the sign ∞ in a stated range is not
// taken for a result.
TEST(FiniteShown, ARefusalShowingANumberThatIsNotFiniteIsRestated) {
    const i18n::Scope english(i18n::Lang::En);
    const EffectiveSchema schema = schema_of({"groups", "sd"});
    RawValues huge;
    huge.set("groups", 1e300).set("sd", 2.0);
    RawValues ordinary;
    ordinary.set("groups", 4).set("sd", 2.0);
    const auto refused = [&](ComputeError error, const RawValues& entered) {
        return shown_finite(std::unexpected(std::move(error)), schema, entered,
                            InferenceTarget::sample_size)
            .error();
    };
    // The old text is dropped, not extended: the new one names the entered 1e300 instead of the
    // "inf comparisons" it led to.
    EXPECT_EQ(refused(ComputeError::invalid_parameter("groups", "groups make inf comparisons"), huge),
              ComputeError::invalid_parameter("groups",
                                              "the value 1e300 is too extreme for this "
                                              "computation: it leads to a number that is not "
                                              "finite"));
    const std::string generic =
        "the values entered lead to a number that is not finite; check them for an impossible "
        "combination";
    EXPECT_EQ(refused(ComputeError::no_solution("sample_size", "\u03b6 = -inf"), ordinary),
              ComputeError::no_solution("sample_size", generic));
    // The refusal keeps its own "power", although the call passes sample_size as the target.
    EXPECT_EQ(refused(ComputeError::unsupported_target("m", "power", "NaN here"), ordinary),
              ComputeError::unsupported_target("m", "power", generic));
    // Refusals that show finite numbers, and those without a text, stay.
    for (const ComputeError& kept :
         {ComputeError::invalid_parameter("sd", "the SD must lie in (0, ∞), got -1"),
          ComputeError::missing_parameter("sd"), ComputeError::cancelled()})
        EXPECT_EQ(refused(kept, huge), kept) << kept.text();
}

TEST(FiniteShown, TheRefusalsSpeakFrench) {
    // Supplies a translation for this one message while the object lives, so the test does not
    // depend on the wording of the real catalogue.
    const i18n::ScopedCatalogue catalogue(
        "core--result--too-extreme-row = la valeur { $value } est trop extrême : « { $quantity } "
        "»\n");
    const i18n::Scope french(i18n::Lang::Fr);
    RawValues entered;
    // A value with a decimal part, because only that shows the French comma: 2.5e-300 must read
    // 2,5e-300.
    entered.set("sd", 2.5e-300);
    const auto answer = shown_finite(
        result_with({row("vif", "Inflation de variance", nan, "NaN")}, "ok"),
        schema_of({"sd"}), entered, InferenceTarget::power);
    EXPECT_EQ(answer.error(),
              ComputeError::invalid_parameter("sd", "la valeur 2,5e-300 est trop extrême : « "
                                                    "Inflation de variance »"));
}

// Through a whole run: a derived quantity that overflows at an SD of 1e-300,
// and a sentence that would quote a ratio that is not finite.
TEST(FiniteShown, ARunRefusesWhatItsAnswerWouldShow) {
    const i18n::Scope english(i18n::Lang::En);
    testing::Scenario s = testing::ruda(InferenceTarget::sample_size);
    // At an SD of 1e-300 the square underflows to 0 and 1/0 gives infinity, although the entry
    // itself is an ordinary double.
    s.kernel.derived_fn = [](const Values& values, const IdMap<double>&) {
        return std::vector<DerivedExtra>{
            {"precision_ratio", "Precision ratio", 1 / (*values.num("sd") * *values.num("sd"))}};
    };
    // The same scenario must succeed at its usual SD first; otherwise the refusal after the change
    // could have another cause.
    ASSERT_TRUE(s.run().has_value());
    s.values.set("sd", 1e-300);
    EXPECT_EQ(s.run().error(),
              ComputeError::invalid_parameter(
                  "sd", "the value 1e-300 is too extreme for this computation: \u201cPrecision "
                        "ratio\u201d would not be a finite number"));

    testing::Scenario quoted = testing::ruda(InferenceTarget::sample_size);
    // Dividing by 0.0 makes the quoted ratio not finite whatever the difference is. No entry is
    // extreme, so the refusal falls on the target with the general text.
    quoted.kernel.sentence_fn = [](const CanonicalSet& values, const DesignSize&, const Reported&,
                                   double) {
        return i18n::render("test.sentence", "a ratio of {ratio}",
                            {{"ratio", i18n::Arg::num(values.nums.at("difference") / 0.0)}});
    };
    EXPECT_EQ(quoted.run().error(),
              ComputeError::no_solution("sample_size",
                                        "the values entered lead to a number that is not finite; "
                                        "check them for an impossible combination"));
}

}  // namespace
}  // namespace sorvelt::engine
