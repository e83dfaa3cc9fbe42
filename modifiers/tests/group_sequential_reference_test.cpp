// Group-sequential designs sized through the catalogue with the two-sample
// known-variance means method, against R's rpact and mvtnorm
// (reference/make_group_sequential_reference.R, output committed beside it):
// one to ten looks, O'Brien–Fleming and Pocock types, Hwang–Shih–DeCani γ,
// binding and non-binding futility, one- and two-sided. Per-look efficacy
// and futility bounds to 1e-6 in z at every look, however little it is
// allotted (down to 1.4e-12 of alpha at the first of ten O'Brien–Fleming-type
// looks and 5.4e-7 at the second, where the reference bound is mvtnorm's:
// rpact's grid is too coarse for so little mass); cumulative alpha spent to
// 1e-9 (rpact derives it from its own integration, to about 1e-10), the
// inflation factor to 1e-6, the size per arm exactly and the expected size
// under H1 to 1e-6 of the size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

struct ReferenceDesign {
    const char* name;
    std::vector<double> fractions;
    double alpha;
    double power;
    bool one_sided;
    const char* alpha_family;
    double alpha_parameter;
    const char* futility;
    const char* beta_family;
    double beta_parameter;
    double difference;
    std::vector<double> efficacy;
    std::vector<double> futility_bounds;
    std::vector<double> alpha_cumulative;
    double inflation;
    int size;
    double expected_size_h1;
};
#include "modifiers/tests/reference/group_sequential_reference.inc"

// The family under the choice id with its parameter, as a user enters it.
void spend(RawValues& values, const std::string& choice, const std::string& family,
           double parameter) {
    testing::choose(values, choice, family);
    const std::string prefix = choice + "_";
    if (family == "hwang_shih_decani") values.set(prefix + "gamma", parameter);
    if (family == "kim_demets") values.set(prefix + "rho", parameter);
}

TEST(GroupSequentialReference, DesignsAgreeWithRpact) {
    for (const ReferenceDesign& d : reference_designs) {
        const std::size_t looks = d.fractions.size();
        RawValues values = RawValues()
                               .set("difference", d.difference)
                               .set("sd", 1)
                               .set("alpha", d.alpha)
                               .set("power_target", d.power);
        testing::count(values, "looks", static_cast<std::int64_t>(looks));
        values.values.insert_or_assign("information_fractions", ParamValue::vector(d.fractions));
        spend(values, "alpha_spending", d.alpha_family, d.alpha_parameter);
        std::vector<std::string_view> modifiers = {"group_sequential"};
        if (d.one_sided) {
            testing::choose(values, "frame", "superiority_margin").set("margin", 1e-9);
            modifiers.insert(modifiers.begin(), "frame");
        }
        const bool futility = std::string_view(d.futility) != "none";
        if (futility) {
            testing::choose(values, "futility", d.futility);
            spend(values, "beta_spending", d.beta_family, d.beta_parameter);
        }
        ComputeRequest r;
        r.method_id = "means-two-sample-known-variance";
        r.target = InferenceTarget::sample_size;
        r.values = std::move(values);
        for (std::string_view id : modifiers)
            r.modifiers.push_back(ModifierSpec::make(std::string(id)));
        const auto result = testing::catalogue().compute(r);
        ASSERT_TRUE(result.has_value()) << d.name << ": " << result.error().text();

        const auto row = [&](const std::string& id) -> double {
            const auto it = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
            if (it == result->assumptions.end() || !it->value) {
                ADD_FAILURE() << d.name << ": no row " << id;
                return 0;
            }
            return *it->value;
        };
        const auto look = [&](std::size_t k, const char* name) {
            return row("gs_look_" + std::to_string(k + 1) + "_" + name);
        };
        for (std::size_t k = 0; k < looks; ++k) {
            EXPECT_NEAR(look(k, "efficacy_z"), d.efficacy[k], 1e-6) << d.name << " look " << k;
            if (k + 1 < looks) {
                EXPECT_NEAR(look(k, "alpha_cumulative"), d.alpha_cumulative[k], 1e-9)
                    << d.name << " look " << k;
                if (futility) {
                    EXPECT_NEAR(look(k, "futility_z"), d.futility_bounds[k], 1e-6)
                        << d.name << " look " << k;
                }
            }
        }
        EXPECT_NEAR(look(looks - 1, "alpha_cumulative"), d.alpha, 1e-9) << d.name;
        EXPECT_NEAR(row("gs_inflation_factor"), d.inflation, 1e-6) << d.name;
        EXPECT_EQ(result->size.analysed("participants_per_arm"), d.size) << d.name;
        EXPECT_NEAR(row("gs_expected_size_h1"), d.expected_size_h1, 1e-6 * d.size) << d.name;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
