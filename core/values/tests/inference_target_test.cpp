/*
 * Fixes the JSON names of InferenceTarget and Maturity, the forms their reader and ModifierSpec's
 * accept or refuse, and the labels shown for both enums. JSON names and labels are separate texts:
 * the names are case-sensitive and stay fixed, while the labels follow the language in force.
 * Error messages are compared whole, so the order in which the variants are listed matters too.
 */
#include <gtest/gtest.h>

#include "core/i18n/render.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/modifier_spec.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(InferenceTarget, NamesRoundTripInOrder) {
    const char* names[] = {"sample_size", "power", "detectable_effect", "precision", "assurance", "duration"};
    // The loop is bounded by all_targets, so names needs an entry for each target, in the same
    // order.
    for (std::size_t i = 0; i < all_targets.size(); ++i) {
        // The numeric value of a target is its position in the array: duration, the last of six,
        // is 5.
        EXPECT_EQ(static_cast<std::size_t>(all_targets[i]), i);
        EXPECT_EQ(to_compact(all_targets[i]), "\"" + std::string(names[i]) + "\"");
        EXPECT_EQ(*from_text<InferenceTarget>(to_compact(all_targets[i])), all_targets[i]);
    }
}

TEST(InferenceTarget, ReaderForms) {
    // A target may also be an object with one key whose value is null. A value such as 1 or a
    // second key makes the reader refuse it.
    EXPECT_EQ(*from_text<InferenceTarget>(R"({"power":null})"), InferenceTarget::power);
    auto unknown = from_text<InferenceTarget>(R"("Power")");
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().message,
              "unknown variant \"Power\", expected one of \"sample_size\", \"power\", \"detectable_effect\", "
              "\"precision\", \"assurance\", \"duration\"");
    EXPECT_FALSE(from_text<InferenceTarget>(R"({"power":1})").has_value());
    EXPECT_FALSE(from_text<InferenceTarget>(R"({"power":null,"duration":null})").has_value());
    EXPECT_FALSE(from_text<InferenceTarget>("3").has_value());
    EXPECT_FALSE(from_text<InferenceTarget>("null").has_value());
    EXPECT_FALSE(from_text<InferenceTarget>(R"("sample size")").has_value());
    // In the object form the key takes the place of the string, so a wrong key gives the same
    // message as a wrong name.
    EXPECT_EQ(from_text<InferenceTarget>(R"({"Sample_size":null})").error().message,
              "unknown variant \"Sample_size\", expected one of \"sample_size\", \"power\", "
              "\"detectable_effect\", \"precision\", \"assurance\", \"duration\"");
}

TEST(Maturity, JsonNames) {
    EXPECT_EQ(to_compact(Maturity::experimental), "\"experimental\"");
    EXPECT_EQ(*from_text<Maturity>("\"beta\""), Maturity::beta);
    EXPECT_FALSE(from_text<Maturity>("\"Beta\"").has_value());
}

TEST(ModifierSpec, ReaderForms) {
    EXPECT_EQ(from_text<ModifierSpec>(R"({"id":"dropout","note":"x"})")->id, "dropout");
    EXPECT_EQ(from_text<ModifierSpec>(R"(["fdr"])")->id, "fdr");
    EXPECT_EQ(from_text<ModifierSpec>("{}").error().message, "missing field \"id\"");
    // Repeating id is an error rather than a silent choice between "a" and "b". Members the reader
    // doesn't know, like note below, may repeat.
    EXPECT_EQ(from_text<ModifierSpec>(R"({"id":"a","id":"b"})").error().message,
              "duplicate field \"id\" in ModifierSpec");
    EXPECT_EQ(from_text<ModifierSpec>(R"({"note":1,"id":"dropout","note":2})")->id, "dropout");
    EXPECT_FALSE(from_text<ModifierSpec>(R"({"id":3})").has_value());
    EXPECT_FALSE(from_text<ModifierSpec>(R"("dropout")").has_value());
    // The array form holds the id alone; a second element is refused, not ignored.
    EXPECT_FALSE(from_text<ModifierSpec>(R"(["a","b"])").has_value());
    EXPECT_EQ(to_compact(ModifierSpec::make("frame")), R"({"id":"frame"})");
}

TEST(InferenceTarget, EnglishLabels) {
    const char* labels[] = {"Sample size", "Power", "Detectable effect", "Precision", "Assurance", "Duration"};
    for (std::size_t i = 0; i < all_targets.size(); ++i) EXPECT_EQ(target_label(all_targets[i]), labels[i]);
}

TEST(Maturity, EnglishLabels) {
    EXPECT_EQ(maturity_label(Maturity::validated), "Validated");
    EXPECT_EQ(maturity_label(Maturity::beta), "Beta");
    EXPECT_EQ(maturity_label(Maturity::experimental), "Experimental");
}

TEST(InferenceTarget, FrenchLabels) {
    // Held in a named local so that French stays in force through the assertions below.
    auto french = i18n::scope(i18n::Lang::Fr);
    const char* labels[] = {"Taille d’échantillon", "Puissance", "Effet détectable",
                            "Précision",            "Assurance", "Durée"};
    for (std::size_t i = 0; i < all_targets.size(); ++i) {
        EXPECT_EQ(target_label(all_targets[i]), labels[i]);
    }
    EXPECT_EQ(maturity_label(Maturity::validated), "Validée");
    EXPECT_EQ(maturity_label(Maturity::beta), "Bêta");
    EXPECT_EQ(maturity_label(Maturity::experimental), "Expérimental");
}

}  // namespace
}  // namespace sorvelt
