#pragma once
// A design the engine solves end to end, for the tests of requests and
// validation through the facade: the two-sample z test of a difference in
// means with a common standard deviation "sd" and n participants per arm,
// se = sd·√(2/n), its power under the run's frame.

#include <cmath>
#include <stdexcept>

#include "core/base/programming_error.hpp"
#include "core/catalogue/tests/catalogue_doubles.hpp"
#include "core/engine/frames.hpp"

namespace sorvelt::catalogue_testing {

// Equality frame, α = 0.05, target power 0.9, difference 8, sd 40: 526 per
// arm by the normal form (the engine's published-size tests hold the same).
inline RawValues z_values(double difference = 8, double sd = 40) {
    RawValues values;
    values.values["alpha"] = ParamValue::real(0.05);
    values.values["power_target"] = ParamValue::real(0.9);
    values.values["difference"] = ParamValue::real(difference);
    values.values["sd"] = ParamValue::real(sd);
    return values;
}

inline Fixture z_fixture(std::string id, std::string key, double expected, double tolerance,
                         InferenceTarget target = InferenceTarget::sample_size) {
    Fixture f;
    f.id = std::move(id);
    f.source = "Normal approximation, two arms";
    f.description = "Participants per arm";
    f.target = target;
    f.values = z_values();
    f.expect_key = std::move(key);
    f.expected = expected;
    f.tolerance = tolerance;
    return f;
}

class ZKernel : public ListedMethod {
public:
    ZKernel(std::string id, std::string module) : ListedMethod(std::move(id), std::move(module)) {
        declared.params = {
            ParamSpec::real("difference", "Difference", "", Dimension::dimensionless, Bounds{}),
            ParamSpec::real("sd", "Standard deviation", "", Dimension::dimensionless,
                            Bounds{0.0, {}, true, false}),
        };
        declared.size_axes = {SizeAxis::participants("n", "Participants per arm")};
        declared.targets = {{InferenceTarget::sample_size, true, std::nullopt},
                            {InferenceTarget::power, true, std::nullopt}};
        admitted = {"frame", "dropout"};
        examples = {z_fixture("per-arm", "n", 526, 0)};
    }

    // Makes power throw, as a defect of the method would.
    bool defective = false;

    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        if (defective) throw ProgrammingError("z kernel: a defect");
        const double se = ctx.nums.at("sd") * std::sqrt(2 / ctx.sizes.at("n"));
        return engine::normal_frame_power(ctx.analysis, ctx.nums.at("difference"), se);
    }
};

}  // namespace sorvelt::catalogue_testing
