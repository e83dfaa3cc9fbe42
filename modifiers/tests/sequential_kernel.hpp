#pragma once
// A small design for the tests of the group-sequential modifier: a z test of
// "difference" with standard error 1/√n on the size axis "n", its power under
// the run's frame, and knobs for what the modifier must refuse or survive (a
// schema of its own, a size search that is not continuous, a power that is not
// a number at some sizes, a ceiling) with a count of its power evaluations.

#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/contract/method.hpp"
#include "core/engine/frames.hpp"

namespace sorvelt::modifiers::testing {

class SequentialKernel : public Method {
public:
    SequentialKernel() {
        declared.params = {
            ParamSpec::real("difference", "Difference", "", Dimension::dimensionless, Bounds{})};
        declared.size_axes = {SizeAxis::participants("n", "Participants")};
        declared.targets = {{InferenceTarget::sample_size, true, std::nullopt},
                            {InferenceTarget::power, true, std::nullopt}};
    }

    ParameterSchema declared;
    SizeSearch search = SizeSearch::continuous;
    // The power is not a number below this size.
    double nan_below = 0;
    std::optional<SizeNote> ceiling;
    mutable std::atomic<int> evaluations = 0;

    std::string_view id() const override { return "test-z"; }
    MethodMeta metadata() const override {
        return MethodMeta{"test-z", "M1", "z test", "", {}, {}, Maturity::experimental};
    }
    ParameterSchema schema() const override { return declared; }
    std::span<const std::string_view> admitted_modifiers() const override { return admitted; }
    SizeSearch size_search(const IdMap<std::string>&) const override { return search; }
    std::string_view effect_param() const override { return "difference"; }
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        ++evaluations;
        const double n = ctx.sizes.at("n");
        if (n < nan_below) return std::numeric_limits<double>::quiet_NaN();
        return engine::normal_frame_power(ctx.analysis, ctx.nums.at("difference"),
                                          1 / std::sqrt(n));
    }
    std::optional<SizeNote> power_ceiling(const PowerContext&, std::string_view) const override {
        return ceiling;
    }
    std::vector<Warning> warnings(const PowerContext&) const override {
        return {Warning::general("kernel_remark", "from the kernel")};
    }
    std::vector<DerivedExtra> derived_extras(const Values&, const IdMap<double>&) const override {
        return {{"kernel_row", "From the kernel", 1}};
    }
    std::vector<Reference> references() const override { return {{"kernel", "The kernel."}}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return "A z test.";
    }

private:
    static constexpr std::array<std::string_view, 3> admitted = {"frame", "multiplicity",
                                                                 "group_sequential"};
};

}  // namespace sorvelt::modifiers::testing
