// The least size a group-sequential design's looks need, through `ulvarn
// compute`, in English and in French: a size the fixed design takes but whose
// first look is too small for the method is refused with the method's own
// reason and the least size the looks need. Then, over every method that
// admits the looks, at three and at five equally spaced looks: every size
// the fixed design takes and the looks refuse is refused with the least size
// that the looks take, the size below it being refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_integer;
using T = InferenceTarget;

TEST(LookSizes, ARefusalOfTheFirstLookSaysTheLeastSizeTheLooksNeed) {
    struct Case {
        std::int64_t looks;
        std::int64_t n;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {3, 2,
         "with 3 looks, a size of 2 is 0.666667 at look 1 (information fraction 0.333333), which "
         "the method refuses (at least one participant per arm is required): the looks need a "
         "size of at least 3",
         "avec 3 analyses, un effectif de 2 vaut 0,666667 à l’analyse 1 (fraction d’information "
         "0,333333), ce que la méthode refuse (il faut au moins un participant par bras)\u202F: "
         "les analyses demandent un effectif d’au moins 3"},
        {3, 1, "with 3 looks, a size of 1 is 0.333333 at look 1", "un effectif de 1 vaut 0,333333"},
        {5, 4,
         "with 5 looks, a size of 4 is 0.8 at look 1 (information fraction 0.2), which the method "
         "refuses (at least one participant per arm is required): the looks need a size of at "
         "least 5",
         "avec 5 analyses, un effectif de 4 vaut 0,8 à l’analyse 1 (fraction d’information 0,2), "
         "ce que la méthode refuse (il faut au moins un participant par bras)\u202F: les analyses "
         "demandent un effectif d’au moins 5"},
    };
    for (const Case& c : cases) {
        const ComputeRequest request = asking(
            "proportions-two-sample-z", T::power,
            with_integer(with_integer(RawValues().set("p_control", 0.4).set("difference", 0.3),
                                      "looks", c.looks),
                         "participants_per_arm", c.n),
            {"group_sequential"});
        for (const auto& [lang, expected] : {std::pair{"en", c.english}, {"fr", c.french}}) {
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 1) << answer.out;
            const auto refusal = nlohmann::json::parse(answer.out);
            EXPECT_EQ(refusal.at("kind"), "invalid_parameter");
            EXPECT_EQ(refusal.at("param_id"), "participants_per_arm");
            EXPECT_NE(refusal.at("reason").get<std::string>().find(expected), std::string::npos)
                << lang << ": " << refusal.at("reason");
        }
    }
}

// The request at size n on the axis, whole when the axis counts whole units.
ComputeRequest at_size(ComputeRequest request, const ParamSpec& axis, std::int64_t n) {
    request.values.values.insert_or_assign(
        axis.id, std::holds_alternative<ParamType::Integer>(axis.param_type.kind)
                     ? ParamValue::integer(n)
                     : ParamValue::real(static_cast<double>(n)));
    return request;
}

TEST(LookSizes, EveryMethodSaysTheLeastSizeItsLooksNeed) {
    constexpr std::int64_t largest = 60;
    for (const auto& method : catalogue().methods()) {
        const auto admitted = method->admitted_modifiers();
        if (std::ranges::find(admitted, "group_sequential") == admitted.end()) continue;
        const std::vector<ModifierSpec> on = {ModifierSpec{"group_sequential"}};
        const auto schema = catalogue().effective_schema(method->id(), on);
        if (!schema || schema->size_axes.size() != 1) continue;
        const ParamSpec* axis = schema->param(schema->size_axes.front().id);
        ASSERT_NE(axis, nullptr) << method->id();
        // The published request of the power, without the modifiers it
        // switches on (a margin or a false-discovery rate that the looks do
        // not combine with).
        auto fixed = example_requests::base_request(*method, T::power);
        if (!fixed) continue;
        fixed->modifiers.clear();
        for (const std::int64_t looks : {3, 5}) {
            ComputeRequest sequential = *fixed;
            sequential.modifiers.push_back(ModifierSpec{"group_sequential"});
            sequential.values.values.insert_or_assign("looks", ParamValue::integer(looks));
            // The refusals of the looks at the sizes the fixed design takes,
            // up to the least size the looks take.
            std::vector<std::pair<std::int64_t, std::string>> refused;
            std::optional<std::int64_t> least;
            for (std::int64_t n = 1; n <= largest && !least; ++n) {
                if (!catalogue().compute(at_size(*fixed, *axis, n))) continue;
                const auto answer = catalogue().compute(at_size(sequential, *axis, n));
                if (answer) {
                    least = n;
                    break;
                }
                const auto* invalid =
                    std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
                if (invalid != nullptr && invalid->param_id == axis->id)
                    refused.emplace_back(n, invalid->reason);
            }
            const std::string where = std::string(method->id()) + " at " +
                                      std::to_string(looks) + " looks";
            if (refused.empty()) continue;
            ASSERT_TRUE(least.has_value()) << where << ": " << refused.back().second;
            for (const auto& [n, reason] : refused) {
                EXPECT_NE(reason.find("the looks need a size of at least " +
                                      std::to_string(*least)),
                          std::string::npos)
                    << where << ", size " << n << ": " << reason;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
