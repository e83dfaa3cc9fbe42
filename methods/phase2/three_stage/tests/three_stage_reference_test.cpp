// The three-stage designs against an exhaustive enumeration in R over
// dbinom/pbinom (reference/make_three_stage_reference.R, output committed
// beside it): Chen's minimax and optimal designs, and with Ensign et al.'s
// first stage, for a spread of rates, levels and powers, with their expected
// sizes, stopping probabilities, realised levels and powers.

#include <gtest/gtest.h>

#include <string>

#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

// Runs each row of the included table through one ThreeStage object in two passes. The first asks
// design() for a design from the rates, level, power, criterion and first-stage rule, and compares
// sizes and critical counts exactly. The second puts those sizes and counts back into the same
// inputs as an entered design, so that power() and derived_extras() are checked on the design just
// found. The second pass therefore depends on the first having matched.
struct ReferenceDesign {
    double p0, p1, alpha, power;
    const char* criterion;
    bool ensign;
    int n1, r1, n2, r2, n, r3;
    double expected_size, stop_first, stop_by_second, realised_alpha, achieved;
};
#include "methods/phase2/three_stage/tests/reference/three_stage_reference.inc"

const ThreeStage method;

TEST(ThreeStageReference, DesignsAndTheirCharacteristicsMatchTheExhaustiveEnumeration) {
    for (const ReferenceDesign& row : reference_designs) {
        contract_inputs::Inputs in;
        in.nums = {{"p_poor", row.p0}, {"p_good", row.p1}, {"alpha", row.alpha}};
        in.choices = {{"criterion", row.criterion},
                      {"first_stage", row.ensign ? "ensign" : "chen"}};
        const std::string label = std::to_string(row.p0) + " " + std::to_string(row.p1) + " " +
                                  std::to_string(row.alpha) + " " + std::to_string(row.power) +
                                  " " + row.criterion + (row.ensign ? " ensign" : "");
        const auto design = method.design(
            in.context({Frame::equality(), row.alpha, Direction::higher_better}), row.power);
        // A refused design ends the whole test here, because the lines below dereference it. The
        // label names the row, as the loop gives no other clue to which one failed.
        ASSERT_TRUE(design) << label << ": " << refusal_text::refusal_of(design);
        EXPECT_EQ(design->sizes.at("participants_stage_1"), row.n1) << label;
        EXPECT_EQ(design->sizes.at("participants_stage_2"), row.n2) << label;
        EXPECT_EQ(design->sizes.at("participants"), row.n) << label;
        ASSERT_EQ(design->values.size(), 3u);
        EXPECT_EQ(design->values[0].value, row.r1) << label;
        EXPECT_EQ(design->values[1].value, row.r2) << label;
        EXPECT_EQ(design->values[2].value, row.r3) << label;

        // Each value's id is also the input name of its critical count, so the loop turns the
        // solved design into an entered one.
        for (const IdValue& v : design->values)
            in.nums[v.id] = v.value;
        in.sizes = design->sizes;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << label;
        EXPECT_NEAR(*power, row.achieved, 1e-12) << label;
        IdMap<double> rows;
        for (const DerivedExtra& d : method.derived_extras(in.values(), in.sizes))
            rows[d.id] = d.value;
        // The expected size is counted in participants and not a probability, so its rounding
        // error is larger and the tolerance is 1e-10 instead of 1e-12.
        EXPECT_NEAR(rows.at("expected_size_null"), row.expected_size, 1e-10) << label;
        EXPECT_NEAR(rows.at("pet_stage_1_null"), row.stop_first, 1e-12) << label;
        EXPECT_NEAR(rows.at("pet_null"), row.stop_by_second, 1e-12) << label;
        EXPECT_NEAR(rows.at("actual_alpha"), row.realised_alpha, 1e-12) << label;
    }
}

}  // namespace
}  // namespace sorvelt::phase2
