// Sizes of the log-normal ratio, the two-period crossover and the Ruzaduda
// crossover requested through the catalogue as a user enters them (a ratio
// and a coefficient of variation with the 1.25 limit, margins in outcome
// units, the allocation ratio, Bonferroni over three comparisons), against
// the laws integrated in R (methods/means/tests/reference/
// make_lognormal_crossover_reference.R): sizes exact, powers at the size and
// one below to 1e-12.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/means/tests/lognormal_crossover_reference.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using means::reference::size_rows;
using means::reference::SizeRow;

// Keeps one reference row in the form that both catalogue calls need: the size search reads it as
// it stands, and the power check adds a value under axis to a clone. The string views in modifiers
// point at string literals, so they stay valid when the struct is returned and copied.
struct Request {
    std::string method;
    std::string axis;
    std::vector<std::string_view> modifiers;
    RawValues values;
};

// Names the values as each method expects them. The row's columns change meaning with the design:
// effect is a ratio for the log-normal design and a difference for the others, sd goes in as cv or
// as a standard deviation, and k is an allocation ratio or a number of treatments.
Request request_of(const SizeRow& row) {
    const std::string_view design = row.design;
    const std::string_view frame = row.frame;
    Request r;
    r.values.set("alpha", row.alpha).set("power_target", row.power_target);
    // An equality row sends neither the modifier nor a margin. In the other frames the modifier,
    // the margin and the choice of frame go in together.
    if (frame != "equality") {
        r.modifiers.push_back("frame");
        r.values.set("margin", row.margin);
        testing::choose(r.values, "frame", std::string(frame));
    }
    if (design == "lognormal") {
        r.method = "means-ratio-lognormal";
        r.axis = "participants_per_arm";
        r.values.set("mean_ratio", row.effect).set("cv", row.sd);
        // A ratio of 1 goes in without the modifier, so the equal-arm rows test the plain method
        // and the rest test the allocation path.
        if (row.k != 1) {
            r.modifiers.push_back("allocation");
            r.values.set("allocation_ratio", row.k);
        }
    } else if (design == "crossover") {
        r.method = "means-crossover-2x2";
        r.axis = "participants_per_sequence";
        r.values.set("mean_difference", row.effect).set("sd_within", row.sd);
    } else {
        // This branch takes every design name other than the two above, so a new design in the
        // reference table needs its own branch before it.
        r.method = "means-crossover-williams";
        r.axis = "participants_per_sequence";
        r.values.set("mean_difference", row.effect).set("sd_paired_differences", row.sd);
        testing::count(r.values, "treatments", static_cast<std::int64_t>(row.k));
        // The modifier is added just when the family has more than one test. The row's alpha is
        // then the familywise level, and the division by tests is left to the catalogue.
        if (row.tests != 1) {
            r.modifiers.push_back("multiplicity");
            testing::choose(r.values, "procedure", "bonferroni");
            testing::count(r.values, "tests", static_cast<std::int64_t>(row.tests));
        }
    }
    return r;
}

// Takes values by copy and moves them into the request, so the same Request can serve a second
// call with other values.
ComputeRequest compute_request(const Request& r, InferenceTarget target, RawValues values) {
    ComputeRequest out;
    out.method_id = r.method;
    for (std::string_view id : r.modifiers)
        out.modifiers.push_back(ModifierSpec::make(std::string(id)));
    out.target = target;
    out.values = std::move(values);
    return out;
}

TEST(LognormalCrossoverSizes, SizesAndPowersAsEnteredAgreeWithTheIntegratedLaws) {
    for (const SizeRow& row : size_rows) {
        const Request r = request_of(row);
        // std::to_string prints six decimals, enough to find the row in a failure message but not
        // to reproduce its exact inputs.
        const std::string where = r.method + " " + row.frame + " k " + std::to_string(row.k) +
                                  " effect " + std::to_string(row.effect) + " sd " +
                                  std::to_string(row.sd) + " target " +
                                  std::to_string(row.power_target);
        // A failed ASSERT ends the whole test, so the rows after it are not run. It has to come
        // before the result is dereferenced.
        const auto sized = testing::catalogue().compute(
            compute_request(r, InferenceTarget::sample_size, r.values));
        ASSERT_TRUE(sized.has_value()) << where << ": " << sized.error().text();
        EXPECT_EQ(sized->size.analysed(r.axis), row.size) << where;
        EXPECT_NEAR(*sized->achieved.get("power"), row.power_there, 1e-12) << where;

        // Asks for the power with the size given on the same axis the search solved for, one
        // participant lower. The clone is needed because set changes the object it is called on,
        // and r is const.
        const auto below = testing::catalogue().compute(
            compute_request(r, InferenceTarget::power, r.values.clone().set(r.axis, row.size - 1)));
        ASSERT_TRUE(below.has_value()) << where << ": " << below.error().text();
        EXPECT_NEAR(*below->achieved.get("power"), row.power_below, 1e-12) << where;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
