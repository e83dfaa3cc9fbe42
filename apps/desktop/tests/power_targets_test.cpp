// Sizes for a target power, through `ulvarn compute`, in English and in
// French: a size at which a method certifies no power at all is a size below
// the target, so the search goes on past it to the first size that certifies
// the target (individual bioequivalence at 7 per sequence, in vitro
// bioequivalence at 13 canisters, near a target of one half). And across the
// catalogue no target power above the level is refused where a higher one is
// answered: the size that meets the higher target meets the lower one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/i18n/format_num.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;
using compute_command::with_integer;

struct Case {
    const char* name;
    ComputeRequest request;
    // Said in the sentence, in English and in French.
    std::vector<std::string> english;
    std::vector<std::string> french;
};

TEST(PowerTargets, TheFirstSizeThatCertifiesTheTargetInEitherLanguage) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    const auto ibe = [](double target) {
        return asking("pharma-individual-be", T::sample_size,
                      RawValues().set("power_target", target));
    };
    const std::string eight_en =
        "(TRTR/RTRT) requires 8 subjects per sequence, 16 in total, to show individual "
        "bioequivalence with 64.4% power";
    const std::string eight_fr =
        "(TRTR/RTRT) requiert 8 sujets par séquence, soit 16 au total, pour montrer la "
        "bioéquivalence individuelle avec une puissance de 64,4" +
        nnbsp + "%";
    const std::vector<Case> cases = {
        // At the defaults 7 per sequence meets Equation 10.18 for 0.51 to
        // 0.58 but certifies nothing; 8 certifies 0.643707 (R's uniroot).
        {"individual bioequivalence for 0.52",
         ibe(0.52),
         {eight_en, "The target power was 52%; the design reported achieves 64.4%."},
         {eight_fr, "La puissance visée était de 52" + nnbsp + "%" + nnbsp +
                        "; le plan présenté atteint 64,4" + nnbsp + "%."}},
        {"individual bioequivalence for 0.55", ibe(0.55), {eight_en}, {eight_fr}},
        {"individual bioequivalence for 0.6", ibe(0.6), {eight_en}, {eight_fr}},
        // The extra-reference design at a one-sided 1%: 9 per sequence
        // certifies nothing, 10 certifies 0.639333.
        {"the extra-reference design for 0.55",
         asking("pharma-individual-be", T::sample_size,
                with_choice(RawValues()
                                .set("power_target", 0.55)
                                .set("alpha", 0.01)
                                .set("sd_within_test", 0.15),
                            "design", "extra_reference_2x3")),
         {"requires 10 subjects per sequence, 20 in total, to show individual bioequivalence "
          "with 63.9% power"},
         {"requiert 10 sujets par séquence, soit 20 au total, pour montrer la bioéquivalence "
          "individuelle avec une puissance de 63,9" +
          nnbsp + "%"}},
        // From a minimum of 2 canisters, 13 meet Equation 10.23 and certify
        // nothing; 14 certify 0.619348.
        {"in vitro bioequivalence from 2 canisters for 0.55",
         asking("pharma-in-vitro-be", T::sample_size,
                with_integer(RawValues().set("power_target", 0.55), "minimum_canisters", 2)),
         {"With 14 canisters of each product and one measurement from each", "with 61.9% power"},
         {"Avec 14 flacons de chaque produit et une mesure sur chacun",
          "avec une puissance de 61,9" + nnbsp + "%"}},
        // The minimum of 13 canisters with one measurement each certifies
        // nothing; with 2 from each it certifies 0.75739.
        {"in vitro bioequivalence by replicates from 13 canisters for 0.52",
         asking("pharma-in-vitro-be", T::sample_size,
                with_choice(
                    with_integer(RawValues().set("power_target", 0.52), "minimum_canisters", 13),
                    "procedure", "more_replicates")),
         {"With 13 canisters of each product and 2 replicate measurements from each",
          "with 75.7% power"},
         {"Avec 13 flacons de chaque produit et 2 mesures répétées sur chacun",
          "avec une puissance de 75,7" + nnbsp + "%"}},
    };
    for (const Case& c : cases) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(c.request, lang);
            ASSERT_EQ(answer.status, 0) << answer.err;
            const std::string sentence = nlohmann::json::parse(answer.out).at("justification");
            for (const std::string& said : lang == "en" ? c.english : c.french)
                EXPECT_NE(sentence.find(said), std::string::npos) << said << "\n" << sentence;
        }
    }
}

// Every method that sizes for a target power, at its defaults and at the
// request of its first published example, asked for targets from just above
// the level to 0.99: a target refused, other than by the method's own range
// of targets (individual bioequivalence sizes for more than one half), is
// never one below a target answered. The targets at or below the level are
// left out: every size meets them.
TEST(PowerTargets, NoTargetIsRefusedBelowOneThatIsAnswered) {
    const double targets[] = {0.0500001, 0.06, 0.1,  0.2, 0.3, 0.4, 0.45, 0.5,  0.5000001, 0.51,
                              0.52,      0.55, 0.58, 0.6, 0.7, 0.8, 0.9,  0.95, 0.99};
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const auto offered = std::ranges::find(schema->targets, InferenceTarget::sample_size,
                                               &TargetAvailability::target);
        if (offered == schema->targets.end() || !offered->available) continue;
        std::vector<ComputeRequest> bases = {
            asking(method->id(), InferenceTarget::sample_size, RawValues())};
        if (auto example = example_requests::base_request(*method, InferenceTarget::sample_size))
            bases.push_back(std::move(*example));
        for (const ComputeRequest& base : bases) {
            // The lowest target refused so far, and why.
            std::optional<std::pair<double, std::string>> refused;
            for (const double target : targets) {
                ComputeRequest request = base;
                request.values.units.erase("power_target");
                request.values.set("power_target", target);
                request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
                const auto answer = catalogue().compute(request);
                if (!answer) {
                    const auto* invalid =
                        std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
                    const bool target_range =
                        invalid != nullptr && invalid->param_id == "power_target";
                    if (!refused && !target_range)
                        refused = std::pair{target, answer.error().text()};
                    continue;
                }
                EXPECT_FALSE(refused)
                    << method->id() << " answers " << engine::format_num_en(target)
                    << " but refuses " << engine::format_num_en(refused->first) << ": "
                    << refused->second;
                refused.reset();
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
