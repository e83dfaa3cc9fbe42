// A prediction model's sample is sized to a criteria index, the worst of
// several allowances, each entered in a field of its own (an interval width
// for the C-statistic, a shrinkage factor, a margin of error). Through
// `ulvarn compute`, in English and in French: an allowance no size up to the
// largest searched meets is refused on the field it was entered in, in that
// field's terms, with the largest size searched, where it was refused on the
// index target ("no size meets the target 1 entered in “Criteria index
// target”"), which the request did not hold; and every size up to the largest
// searched is answered, where a criterion's own search stopped at 2^29
// (536,870,912) and a C-statistic's width of 1e-4, which needs 565,929,203,
// was refused as a size that "would not be a finite number".

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/design_size.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::compute;
using compute_command::each_in_both_languages;
using compute_command::Outcome;

const std::string nb = "\u202F";

ComputeRequest validation(RawValues values) {
    return asking("prediction-validation-binary", InferenceTarget::precision, std::move(values));
}

TEST(CriteriaAllowances, AnAllowanceNoSizeMeetsIsRefusedOnItsOwnField) {
    struct Case {
        const char* name;
        ComputeRequest request;
        std::string field;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {"a C-statistic's interval width of 1e-9",
         validation(RawValues().set("cstat_ci_width", 1e-9)), "cstat_ci_width",
         "no size meets the target 1e-9 entered in “Interval width for the C-statistic”, not even "
         "the largest size searched (1000000000 participants in the validation dataset): the "
         "design reaches 0.0000752 there. Enter a larger “Interval width for the C-statistic”.",
         "aucun effectif n’atteint la cible 1e-9 saisie dans «" + nb +
             "Largeur de l’intervalle pour la statistique C" + nb +
             "», pas même le plus grand effectif essayé (1" + nb + "000" + nb + "000" + nb +
             "000 participants du jeu de données de validation)" + nb +
             ": le plan y atteint 0,0000752. Saisissez une valeur plus grande dans «" + nb +
             "Largeur de l’intervalle pour la statistique C" + nb + "»."},
        {"its standard error, entered as such",
         validation(RawValues().set("cstat_se", 1e-9).select_variant("cstat_precision", "cstat_se")),
         "cstat_se", "the design reaches 0.0000192 there. Enter a larger “Standard error of the",
         "le plan y atteint 0,0000192"},
        // The shrinkage reached is short of the target by less than the
        // engine's six digits show.
        {"a shrinkage factor a development sample cannot hold",
         asking("prediction-development-binary", InferenceTarget::precision,
                RawValues().set("shrinkage_target", 0.9999999999)),
         "shrinkage_target",
         "no size meets the target 0.9999999999 entered in “Shrinkage factor to hold, S”, not even "
         "the largest size searched (1000000000 participants in the development dataset): the "
         "design reaches 0.9999998 there. Enter a smaller “Shrinkage factor to hold, S”.",
         "le plan y atteint 0,9999998. Saisissez une valeur plus petite dans «" + nb +
             "Facteur de rétrécissement à garantir, S" + nb + "»."},
    };
    each_in_both_languages(cases, 1, [&](const Case& c, const Asked& answer) {
        const nlohmann::json& error = answer.json;
        EXPECT_EQ(error.at("kind"), "invalid_parameter") << error.dump();
        EXPECT_EQ(error.at("param_id"), c.field) << error.dump();
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
        EXPECT_EQ(answer.err.find("Criteria index target"), std::string::npos) << answer.err;
    });

    // Just inside the largest size searched, as the width falls: the size
    // goes as 1/w².
    for (const auto& [width, size] :
         {std::pair{1e-4, 565'929'203}, std::pair{1.5e-4, 251'524'091}}) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE("a C-statistic's interval width of " + std::to_string(width) + " (" +
                         std::string(lang) + ")");
            const Outcome answer = compute(validation(RawValues().set("cstat_ci_width", width)), lang);
            ASSERT_EQ(answer.status, 0) << answer.err;
            const auto result = nlohmann::json::parse(answer.out);
            EXPECT_EQ(result.at("size").at("components").at(0).at("value"), size);
        }
    }
}

// Every method whose precision is a criteria index, at its defaults and under
// each other variant of each of its groups: each number it reads is carried from
// its value toward each end of its range, e(t) = end + (value − end)·10^(−12t),
// and where it is refused at the far end (t = 1) with the largest size
// searched, the move is bisected in t to where the answer turns to a refusal:
// every refusal on the way is of the field of the allowance missed (that
// number's own, or the allowance an anticipated R² leaves out of reach),
// with the largest size searched, and the last size answered lies within 10%
// of the largest searched.
TEST(CriteriaAllowances, EveryAllowanceIsAnsweredUpToTheLargestSizeSearched) {
    const auto past_largest = [](const ComputeError& e) {
        return e.text().find("not even the largest size searched (1000000000") != std::string::npos;
    };
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const ParamSpec* index = schema->param("half_width_target");
        if (index == nullptr || index->label != "Criteria index target") continue;
        std::vector<RawValues> bases = {RawValues()};
        for (const ParameterisationGroup& group : schema->groups)
            for (const ParameterisationVariant& variant : group.variants)
                if (variant.id != group.default_variant)
                    bases.push_back(RawValues().select_variant(group.id, variant.id));
        for (const RawValues& base : bases) {
            const auto request = [&](const std::string& id, double value) {
                ComputeRequest r = asking(method->id(), InferenceTarget::precision, base);
                r.values.set(id, value);
                return r;
            };
            const auto at_defaults = catalogue().compute(asking(method->id(), InferenceTarget::precision, base));
            ASSERT_TRUE(at_defaults) << method->id() << ": " << at_defaults.error().text();
            for (const AssumptionRow& row : at_defaults->assumptions) {
                if (row.role != ParamRole::entered && row.role != ParamRole::default_value) continue;
                const ParamSpec* spec = schema->param(row.param_id);
                const auto* real = spec ? std::get_if<ParamType::Real>(&spec->param_type.kind) : nullptr;
                if (real == nullptr || !row.value || spec->id == "half_width_target") continue;
                const double value = *row.value;
                for (const std::optional<double> end : {real->bounds.min, real->bounds.max}) {
                    if (!end || !std::isfinite(*end) || *end == value) continue;
                    const auto moved = [&](double t) {
                        return *end + (value - *end) * std::pow(10.0, -12 * t);
                    };
                    const auto far = catalogue().compute(request(spec->id, moved(1)));
                    if (far || !past_largest(far.error())) continue;
                    double lo = 0;
                    double hi = 1;
                    double largest_answered = 0;
                    for (int step = 0; step < 20; ++step) {
                        const double mid = (lo + hi) / 2;
                        const auto answer = catalogue().compute(request(spec->id, moved(mid)));
                        if (answer) {
                            lo = mid;
                            largest_answered = static_cast<double>(answer->size.components.front().value);
                            continue;
                        }
                        hi = mid;
                        const auto* invalid =
                            std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
                        EXPECT_TRUE(invalid != nullptr && invalid->param_id != "half_width_target" &&
                                    schema->param(invalid->param_id) != nullptr &&
                                    past_largest(answer.error()))
                            << method->id() << " " << spec->id << " at " << moved(mid) << ": "
                            << answer.error().text();
                    }
                    EXPECT_GT(largest_answered, 9e8) << method->id() << " " << spec->id;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
