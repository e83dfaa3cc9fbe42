#pragma once
// What McNemar's two paired designs (the normal approximation and the exact
// test) share about a binary outcome measured twice on each pair: the effect
// group that states the shift between the two discordant cells as their
// difference or their ratio, the cells themselves, the conversions between
// the group's variants and the canonical difference, the two derived rows
// that show the cells, and the schema both methods are built from.
//
// A pair falls into one of four cells; only the discordant ones matter:
//   p₀₁ = (π_D + d)/2   pairs shifting negative → positive
//   p₁₀ = (π_D − d)/2   pairs shifting positive → negative
// with π_D = p₀₁ + p₁₀ the proportion of discordant pairs ("p_discordant")
// and d = p₀₁ − p₁₀ the change in the marginal proportion positive
// ("difference", the canonical effect). The ratio ψ = p₀₁/p₁₀
// ("discordant_ratio") is the same quantity given π_D:
// d = π_D(ψ − 1)/(ψ + 1) and ψ = (π_D + d)/(π_D − d).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameter_schema.hpp"

namespace sorvelt::proportions::paired {

struct Cells {
    double p01;
    double p10;
};

// Unless 0 < π_D < 1 (not a number fails too), invalid_parameter on
// "p_discordant"; then unless |d| < π_D, invalid_parameter on "difference";
// both quote the numbers in their shortest decimal form.
std::expected<Cells, ComputeError> cells(double pi_d, double d);

// The parameters "difference" (probability, strictly between −1 and 1,
// variant "difference") and "discordant_ratio" (above 0, variant "ratio"),
// neither with a default, and the group "effect" entering them.
struct EffectGroup {
    std::vector<ParamSpec> params;
    ParameterisationGroup group;
};
EffectGroup effect_group();

// The schema of a McNemar method: "p_discordant" with its default, the
// effect group's two parameters with the difference's default, "tails" with
// the method's help; the group, the axis "pairs", and the targets: sample
// size, power and detectable effect offered, the precision offered or refused
// with the reason given, assurance and duration refused.
ParameterSchema mcnemar_schema(double p_discordant_default, double difference_default,
                               std::string_view tails_help,
                               std::optional<std::string_view> precision_refusal);

// "p_shift_up" (p₀₁) then "p_shift_down" (p₁₀), labelled in the thread's
// language, from the canonical "p_discordant" and "difference"; no rows when
// either is absent or cells refuses them.
std::vector<DerivedExtra> cell_rows(const Values& values);

// The arguments the two McNemar power sentences share: "n" (the analysed
// pairs), "d" and "pi_d" as the result quotes them, "p01" and "p10" (not a
// number when cells refuses), "power" (one decimal) and "alpha"; each method
// appends its own clauses.
std::vector<i18n::NamedArg> sentence_args(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved);

// The canonical difference from the chosen variant of "effect": the ratio
// converted through π_D when both are present and ψ > 0, the difference as
// entered; absent otherwise. Another group, or another variant of "effect",
// is an unknown parameterisation.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values);

// The canonical difference in the variant's own parameter: the ratio when π_D
// is present and both π_D − d and π_D + d are above 0, the difference as it
// is; nothing for another group or variant, or without a difference.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values);

}  // namespace sorvelt::proportions::paired
