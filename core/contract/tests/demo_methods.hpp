#pragma once
// Small methods for the contract's tests: one that declares only what the
// contract demands, and one type serving two ids through its flag.

#include <array>

#include "core/contract/method.hpp"

namespace sorvelt::testing {

inline constexpr std::array<std::string_view, 2> demo_admitted = {"frame", "dropout"};

// Declares the operations without a default and nothing else.
class MinimalMethod : public Method {
public:
    std::string_view id() const override { return "demo-minimal"; }
    MethodMeta metadata() const override {
        return MethodMeta{"demo-minimal",        "M1", "Minimal", "Declares what it must.", {}, {},
                          Maturity::experimental};
    }
    ParameterSchema schema() const override { return {}; }
    std::span<const std::string_view> admitted_modifiers() const override { return demo_admitted; }
    std::string_view effect_param() const override { return "difference"; }
    std::expected<double, ComputeError> power(const PowerContext&) const override { return 0.8; }
    std::vector<Reference> references() const override { return {}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return "minimal";
    }
};

// One type presenting either id of a pair, as chosen at registration.
class TwinMethod : public MinimalMethod {
public:
    static constexpr IdPair ids{"diagnostic-sensitivity", "diagnostic-specificity"};

    explicit TwinMethod(VariantFlag flag) : flag_(flag) {}
    std::string_view id() const override { return ids.pick(flag_); }

private:
    VariantFlag flag_;
};

}  // namespace sorvelt::testing
