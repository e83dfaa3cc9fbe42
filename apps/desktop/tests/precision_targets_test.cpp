// A precision target no size reaches, through `ulvarn compute`, in English
// and in French. Where the quantity cannot come down to the target however
// large the study, the method says so, and by how much it stays above.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/engine/search_bounds.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;

ComputeRequest precision(std::string_view method_id, RawValues values) {
    return asking(method_id, InferenceTarget::precision, std::move(values));
}

// Jan and Shieh's half-width falls towards z·σ as the study grows: a target
// at or below it is refused at once, with the bound, where the method shows
// the half-width stays above it (the expected half-width, or an assured one
// with a probability of one half or more); with an assurance of 0.01 the
// half-width dips below z·σ, and a target there is met.
TEST(PrecisionTargets, TheRangeOfAgreementBoundsItsToleranceInterval) {
    struct Floor {
        const char* name;
        RawValues values;
        std::string english;
        std::string french;
    };
    const std::string nb = "\u202F";
    const std::vector<Floor> floors = {
        {"in expectation, at a standard deviation of 2",
         RawValues().set("half_width_target", 3.9).set("sd_difference", 2.0),
         "the half-width of Jan and Shieh's tolerance interval for the range of agreement never "
         "comes down to 3.9: however many subjects are measured, it stays above z·σ = 1.959964 "
         "× 2 = 3.919928, the half-width of the range of agreement itself for the central 0.95 "
         "of the differences. Enter a half-width above 3.919928",
         "la demi-largeur de l’intervalle de tolérance de Jan et Shieh pour l’étendue de "
         "concordance ne descend jamais jusqu’à 3,9" +
             nb +
             ": quel que soit le nombre de sujets mesurés, elle reste supérieure à z·σ = "
             "1,959964 × 2 = 3,919928, la demi-largeur de l’étendue de concordance elle-même "
             "pour la part centrale 0,95 des différences. Saisissez une demi-largeur supérieure "
             "à 3,919928"},
        {"assured with probability 0.9",
         with_choice(RawValues().set("half_width_target", 1.9).set("assurance_probability", 0.9),
                     "precision_rule", "assured_width"),
         "never comes down to 1.9: however many subjects are measured, it stays above z·σ = "
         "1.959964 × 1 = 1.959964",
         "ne descend jamais jusqu’à 1,9"},
    };
    for (const Floor& f : floors) {
        const ComputeRequest request = precision("agreement-bland-altman", f.values);
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(f.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 1) << answer.out;
            const auto error = nlohmann::json::parse(answer.out);
            EXPECT_EQ(error.at("param_id"), "half_width_target") << error.dump();
            EXPECT_NE(answer.err.find(lang == "en" ? f.english : f.french), std::string::npos)
                << answer.err;
        }
    }
    const Outcome dipped = compute(
        precision("agreement-bland-altman",
                  with_choice(
                      RawValues().set("half_width_target", 1.95).set("assurance_probability", 0.01),
                      "precision_rule", "assured_width")),
        "en");
    EXPECT_EQ(dipped.status, 0) << dipped.err;
}

// A precision target that another target sets aside takes nothing from the
// answer: the expected half-width at a size comes with the power, as it
// does when no target is entered.
TEST(PrecisionTargets, AnUnusedTargetBelowTheBoundLeavesTheExpectedHalfWidth) {
    const auto half_width = [](RawValues values) {
        const Outcome answer = compute(asking("agreement-bland-altman", InferenceTarget::power,
                                              values.set("participants", 50)),
                                       "en");
        EXPECT_EQ(answer.status, 0) << answer.err;
        const auto achieved = nlohmann::json::parse(answer.out).at("achieved");
        return achieved.contains("half_width") ? achieved.at("half_width").get<double>() : 0.0;
    };
    const double without = half_width(RawValues());
    EXPECT_GT(without, 2.0);
    EXPECT_EQ(half_width(RawValues().set("half_width_target", 1.5)), without);
}

}  // namespace
}  // namespace sorvelt::shell
