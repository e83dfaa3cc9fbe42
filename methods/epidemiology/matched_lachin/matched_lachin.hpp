#pragma once
// "epi-matched-case-control-binary" and "epi-matched-case-control-quantitative":
// a matched case-control study of N sets, each of M_D cases and M_H matched
// controls, analysed by the score test of the exposure's coefficient θ in a
// conditional logistic regression (Lachin 2008). The test's drift is
// ln(OR)·√(N·I), with I = V_X (1 − R²) M_D M_H / (M_D + M_H) the information
// one set contributes; V_X is P_E(1 − P_E) for a binary exposure and σ_X²
// for a quantitative one. The two types differ only in that exposure and in
// their texts: each forwards to the free functions below with its kind.
//
// Accuracy: a closed form on the normal law, about 1e-15 in power; sizes
// agree with R's uniroot on qnorm/pnorm to the set
// (tests/reference/matched_lachin_reference.inc).

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace matched_lachin {

enum class Kind : std::uint8_t { binary = 0, quantitative = 1 };

inline constexpr std::string_view size_axis = "matched_sets";

// An integer for a set's composition: 1 to 50, default 1, a count.
ParamSpec count_spec(std::string_view id, std::string_view label, std::string_view help);

// The exposure's variance from the entered prevalence P_E (binary, strictly
// between 0 and 1) or standard deviation σ_X (quantitative, finite and
// positive); anything else refused on the kind's parameter.
std::expected<double, ComputeError> exposure_variance(Kind kind, double x);

// The entered exposure's parameter id: "exposure_prevalence" or "sd_exposure".
std::string_view exposure_param(Kind kind);

MethodMeta metadata(Kind kind);
ParameterSchema schema(Kind kind);
std::expected<double, ComputeError> power(Kind kind, const PowerContext& ctx);
std::vector<DerivedExtra> derived_extras(Kind kind, const Values& values,
                                         const IdMap<double>& sizes);
std::vector<Reference> references();
std::span<const std::string_view> admitted_modifiers();
// Defined in matched_lachin_examples.cpp.
std::vector<Fixture> fixtures(Kind kind);
// Defined in matched_lachin_sentence.cpp.
std::string justification(Kind kind, const CanonicalSet& values, const DesignSize& size,
                          const Reported& reported, double achieved);

}  // namespace matched_lachin

class MatchedCaseControlBinary final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

class MatchedCaseControlQuantitative final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
