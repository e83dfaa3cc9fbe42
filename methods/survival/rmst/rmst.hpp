#pragma once
// "survival-rmst": a two-arm time-to-event trial sized on the restricted
// mean survival time to a horizon τ — the area under each arm's survival
// curve from entry to τ — compared as a difference or as a ratio on the log
// scale, by the Wald test with the Kaplan–Meier estimate's large-sample
// variance under the period model's entry and losses (Royston & Parmar 2013;
// Yung & Zov 2020). It solves for the participants in total, the power and
// the detectable log hazard reduction.

#include <expected>
#include <utility>

#include "core/contract/method.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival {

namespace rmst {

enum class Scale { difference, ratio };

// One evaluation's design, built afresh from the canonical values.
struct Design {
    nph::Model model;
    // 0 < τ ≤ the longest follow-up.
    double horizon = 0;
    Scale scale = Scale::difference;
    bool one_sided = false;

    // The contrast (μ_T − μ_C, or ln(μ_T/μ_C)) and its standard error at n
    // participants in all.
    std::pair<double, double> effect_and_se(double n) const;
};

// The model, then the horizon, the scale and the sidedness; the first
// refusal is answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices);

}  // namespace rmst

class Rmst final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in rmst_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in rmst_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in rmst_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
