// Average powers, sizes and detectable differences under a false-discovery
// rate against mpmath's (tests/reference/make_fdr_reference.py), for the
// pooled t, the one-sample t and the known-variance z tests, two-sided and
// one-sided. The fixed point is found to 1e-9 relative and the laws below it
// are far more accurate, so average powers agree to 1e-9 relative, sizes
// exactly and detectable differences to 1e-8 relative.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "methods/means/fdr_examples.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

// The row types stand before the include below because the tables it brings in are made of them.
// Here the power is the expected answer and everything before it is input.
struct FdrPowerRow {
    const char* design;
    const char* frame;
    double difference, sd, n;
    int features, with_effect;
    double q, power;
};

// The size is pinned from both sides: power is the value expected at size and power_below the one
// at size - 1.
struct FdrSizeRow {
    const char* design;
    const char* frame;
    double difference, sd;
    int features, with_effect;
    double q, target;
    int size;
    double power, power_below;
};

// The difference is the expected answer here, not an input as in the other two rows.
struct FdrEffectRow {
    const char* design;
    const char* frame;
    double sd, n;
    int features, with_effect;
    double q, target, difference;
};

#include "modifiers/tests/reference/fdr_reference.inc"

struct Design {
    std::string_view method;
    std::string axis;
};

// Gives the method and the axis its size is entered on and reported under. Any name other than the
// first two stands for the known-variance z test.
Design design_of(std::string_view name) {
    if (name == "pooled") return {testing::pooled, "participants_per_arm"};
    if (name == "one_sample") return {testing::one_sample, "participants"};
    return {"means-two-sample-known-variance", "participants_per_arm"};
}

// The request of a row: one-sided as superiority by a margin of 1e-9.
ComputeRequest request_of(std::string_view design, std::string_view frame, InferenceTarget target,
                          RawValues values, int features, int with_effect, double q) {
    values = means::fdr_sources::fdr(std::move(values), features, with_effect, q);
    // Any other frame leaves the frame modifier out of the request, and the test stays two-sided.
    if (std::string_view(frame) == "superiority") {
        testing::choose(values, "frame", "superiority_margin").set("margin", 1e-9);
        return testing::request(design_of(design).method, {"frame", "fdr"}, target,
                                std::move(values));
    }
    return testing::request(design_of(design).method, {"fdr"}, target, std::move(values));
}

// The number only tells rows apart in a failure message; callers pass the standard deviation or
// the difference.
std::string name_of(const char* design, const char* frame, double x) {
    return std::string(design) + " " + frame + " " + testing::number(x);
}

// The ASSERT macros return without a value and so cannot be used in a function that returns a
// double. A failed computation is recorded with ADD_FAILURE and answered with -1, which is no
// power, and the caller's loop goes on to its next row.
double power_at(const char* design, const char* frame, RawValues values, int features,
                int with_effect, double q) {
    const auto result = testing::catalogue().compute(request_of(
        design, frame, InferenceTarget::power, std::move(values), features, with_effect, q));
    if (!result) {
        ADD_FAILURE() << result.error().text();
        return -1;
    }
    return *result->achieved.get("power");
}

TEST(FdrReference, AveragePowers) {
    for (const FdrPowerRow& r : fdr_power_rows) {
        RawValues values = RawValues().set("difference", r.difference).set("sd", r.sd);
        values.set(design_of(r.design).axis, r.n);
        // The tolerance is scaled by the expected power, so a small power is held to as many
        // digits as a large one.
        EXPECT_NEAR(power_at(r.design, r.frame, values, r.features, r.with_effect, r.q), r.power,
                    1e-9 * r.power)
            << name_of(r.design, r.frame, r.sd);
    }
}

TEST(FdrReference, SizesForATargetAveragePower) {
    for (const FdrSizeRow& r : fdr_size_rows) {
        const std::string name = name_of(r.design, r.frame, r.difference);
        // Holds only what both requests share. Each clone adds its own part, the power target for
        // the search and the size for the check below it, so neither leaks into the other.
        const RawValues values = RawValues().set("difference", r.difference).set("sd", r.sd);
        const auto result = testing::catalogue().compute(
            request_of(r.design, r.frame, InferenceTarget::sample_size,
                       values.clone().set("power_target", r.target), r.features, r.with_effect,
                       r.q));
        ASSERT_TRUE(result.has_value()) << name << ": " << result.error().text();
        // Binding the reference to a member of the returned temporary keeps the whole Design alive
        // until the end of the loop body.
        const std::string& axis = design_of(r.design).axis;
        EXPECT_EQ(result->size.analysed(axis), r.size) << name;
        // The achieved power belongs to the whole-number size, so it is compared with its own
        // reference and not with the target.
        EXPECT_NEAR(*result->achieved.get("power"), r.power, 1e-9 * r.power) << name;
        // One participant fewer is computed afresh as a power request, which checks the reference
        // on the other side of the step.
        EXPECT_NEAR(power_at(r.design, r.frame, values.clone().set(axis, r.size - 1), r.features,
                             r.with_effect, r.q),
                    r.power_below, 1e-9 * r.power_below)
            << name;
    }
}

TEST(FdrReference, DetectableDifferences) {
    for (const FdrEffectRow& r : fdr_effect_rows) {
        const std::string name = name_of(r.design, r.frame, r.sd);
        // The difference is left unset because it is the unknown; the size and the power target
        // determine it.
        RawValues values = RawValues().set("sd", r.sd).set("power_target", r.target);
        values.set(design_of(r.design).axis, r.n);
        const auto result = testing::catalogue().compute(
            request_of(r.design, r.frame, InferenceTarget::detectable_effect, values, r.features,
                       r.with_effect, r.q));
        ASSERT_TRUE(result.has_value()) << name << ": " << result.error().text();
        // The solved difference is reported in the assumptions row of the same id, and its
        // presence is asserted before the row is dereferenced.
        const auto row =
            std::ranges::find(result->assumptions, "difference", &AssumptionRow::param_id);
        ASSERT_NE(row, result->assumptions.end()) << name;
        EXPECT_NEAR(*row->value, r.difference, 1e-8 * r.difference) << name;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
