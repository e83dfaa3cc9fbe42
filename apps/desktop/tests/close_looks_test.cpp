// Group-sequential designs with two looks close together in information,
// through `ulvarn compute`. On a single panel of 64 nodes per look a step
// between two such looks was narrower than the nodes could follow: 15 Pocock
// looks at 0.025 with looks at 0.23208 and 0.23216 were sized at 597 per arm
// where they need 462, with binding futility they were refused with a
// solver's text ("no sign change over the search bracket"), and ten
// O'Brien–Fleming looks at 0.01, two of them 0.0008 apart, likewise. Looks
// closer than the integration follows are refused on the fractions, in
// words.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "core/numeric/sequential/tests/reference/tvpack_close_looks.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::compute;
using compute_command::each_in_both_languages;
using compute_command::Outcome;
using compute_command::with_choice;
using compute_command::with_integer;

// A one-sided log-rank design at the level, sized for the power, with these
// looks and α spending.
ComputeRequest log_rank(const std::vector<double>& fractions, const std::string& spending,
                        double alpha, double power, const std::string& futility = "none") {
    RawValues values;
    values.set("alpha", alpha)
        .set("power_target", power)
        .set_vector("information_fractions", fractions);
    values = with_integer(std::move(values), "looks", static_cast<std::int64_t>(fractions.size()));
    values = with_choice(std::move(values), "tails", "one_sided");
    values = with_choice(std::move(values), "alpha_spending", spending);
    values = with_choice(std::move(values), "futility", futility);
    if (futility != "none") {
        values = with_choice(std::move(values), "beta_spending", "hwang_shih_decani");
        values.set("beta_spending_gamma", -2.0);
    }
    return asking("survival-logrank-schoenfeld", InferenceTarget::sample_size, values,
                  {"group_sequential"});
}

// The rows of an answer by id.
std::map<std::string, double> rows_of(const nlohmann::json& result) {
    std::map<std::string, double> rows;
    for (const auto& row : result.at("assumptions"))
        if (row.at("value").is_number()) rows[row.at("param_id")] = row.at("value");
    return rows;
}

std::vector<double> equally_spaced(std::size_t looks) {
    std::vector<double> t;
    for (std::size_t k = 1; k <= looks; ++k)
        t.push_back(static_cast<double>(k) / static_cast<double>(looks));
    return t;
}

const sequential::reference::CloseDesign& reference_design(std::string_view name) {
    for (const auto& row : sequential::reference::close_designs)
        if (row.name == name) return row;
    throw std::invalid_argument("no reference design " + std::string(name));
}

// Designs with two looks close together, answered as a user asks them: the
// level spent, a power at or above its target and not above 1, and where
// exact normal probabilities give the design (tests/reference), each look's
// efficacy bound and the design drift as the rows show them. Under the
// bounds and drifts of the three reported designs, mvtnorm's Genz–Bretz
// probabilities spend each look's allotment to 2.7e-9 and reach a power of
// 0.9 to their own 7e-7, at the sizes below.
TEST(CloseLooks, DesignsWithTwoLooksCloseTogetherAreAnswered) {
    std::vector<double> pocock = equally_spaced(15);
    pocock[2] = 0.23208;
    pocock[3] = 0.23216;
    std::vector<double> obrien_fleming = equally_spaced(10);
    obrien_fleming[3] = 0.4992;
    const auto& early_pair = reference_design("Pocock, an early pair 2.1e-05 of the later apart");
    const auto& five_looks = reference_design("O'Brien–Fleming, five looks, 0.4992 and 0.5");
    const auto of = [](const sequential::reference::CloseDesign& row) {
        return log_rank(row.fractions, row.spending, row.alpha, 1 - row.beta);
    };
    struct Case {
        const char* name;
        ComputeRequest request;
        double alpha;
        // The size per arm, where the reference gives no drift.
        std::optional<std::int64_t> per_arm;
        const sequential::reference::CloseDesign* reference = nullptr;
    };
    const std::vector<Case> cases = {
        {"15 Pocock looks at 0.025", log_rank(pocock, "pocock", 0.025, 0.9), 0.025, 462},
        {"the same with binding futility", log_rank(pocock, "pocock", 0.025, 0.9, "binding"), 0.025,
         481},
        {"10 O'Brien–Fleming looks at 0.01", log_rank(obrien_fleming, "obrien_fleming", 0.01, 0.9),
         0.01, 475},
        {early_pair.name, of(early_pair), early_pair.alpha, std::nullopt, &early_pair},
        {five_looks.name, of(five_looks), five_looks.alpha, std::nullopt, &five_looks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome answer = compute(c.request, "en");
        ASSERT_EQ(answer.status, 0) << answer.out;
        const auto result = nlohmann::json::parse(answer.out);
        const auto rows = rows_of(result);
        EXPECT_NEAR(rows.at("gs_type_i_error"), c.alpha, 1e-12 * c.alpha);
        const double power = result.at("achieved").at("power");
        EXPECT_GE(power, 0.9);
        EXPECT_LE(power, 1.0);
        if (c.per_arm) EXPECT_EQ(result.at("size").at("components").at(0).at("value"), *c.per_arm);
        if (c.reference == nullptr) continue;
        const std::vector<double>& efficacy = c.reference->efficacy;
        for (std::size_t k = 0; k < efficacy.size(); ++k) {
            const std::string id = "gs_look_" + std::to_string(k + 1) + "_efficacy_z";
            ASSERT_TRUE(rows.contains(id)) << id;
            EXPECT_NEAR(rows.at(id), efficacy[k], 1e-8) << id;
        }
        EXPECT_NEAR(rows.at("gs_design_drift"), c.reference->drift, 1e-8);
    }
}

// Looks closer than 2e-5 of the information at the later one are refused on
// the fractions, naming the two looks and the spacing the design can take.
TEST(CloseLooks, LooksCloserThanTheIntegrationFollowsAreRefusedInWords) {
    std::vector<double> twenty = equally_spaced(20);
    twenty[11] = 0.550001;
    const std::string nb = "\u202F";
    struct Case {
        const char* name;
        ComputeRequest request;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        {"20 looks, 0.55 and 0.550001", log_rank(twenty, "pocock", 0.025, 0.9),
         "looks 11 and 12, at information fractions 0.55 and 0.550001, are 0.000001 apart: the "
         "integration over the looks follows two looks no closer than 0.002% of the information "
         "at the later one, 0.0000111 here. Move them at least that far apart, or make them one "
         "look",
         "les analyses 11 et 12, aux fractions d’information 0,55 et 0,550001, ne sont distantes "
         "que de 0,000001" +
             nb +
             ": l’intégration sur les analyses successives ne suit pas deux analyses plus proches "
             "que 0,002" +
             nb +
             "% de l’information de la seconde, soit 0,0000111 ici. Écartez-les au moins "
             "d’autant, ou regroupez-les en une seule analyse"},
    };
    each_in_both_languages(cases, 1, [](const Case& c, const Asked& answer) {
        EXPECT_EQ(answer.json.at("kind"), "invalid_parameter") << answer.out;
        EXPECT_EQ(answer.json.at("param_id"), "information_fractions") << answer.out;
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
    });
}

}  // namespace
}  // namespace sorvelt::shell
