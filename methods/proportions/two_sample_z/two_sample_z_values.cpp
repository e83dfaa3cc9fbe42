// The values of "proportions-two-sample-z" besides its power: the conversion
// of the effect between the difference and the treatment rate, and the rows
// the assumption table derives — the rate the pooled null variance is taken
// at, or the score test's restricted rates, and the arm counts.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/proportions/score.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"

namespace sorvelt::proportions {
namespace {

// The null difference the score test's critical value is set against: the
// upper of the two nulls under equivalence.
double score_null_difference(const Values& values) {
    const std::string_view frame = values.choice("frame", "equality_two_sided");
    const double m = values.num("margin").value_or(0.0);
    const double s = values.choice("direction", "higher_better") == "lower_better" ? -1.0 : 1.0;
    if (frame == "non_inferiority") return -s * m;
    if (frame == "superiority_margin" || frame == "equivalence") return s * m;
    return 0.0;
}

}  // namespace

std::expected<std::optional<double>, ComputeError> TwoProportionsZ::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, "p_control");
}

std::optional<std::vector<IdValue>> TwoProportionsZ::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_control");
}

std::vector<DerivedExtra> TwoProportionsZ::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const double phi = values.num("allocation_ratio").value_or(1.0);
    const auto p_c = values.num("p_control");
    const auto delta = values.num("difference");
    const auto size = sizes.find("participants_per_arm");
    const std::string_view form = values.choice("variance", "pooled");
    std::vector<DerivedExtra> rows;
    if (form == "pooled" && p_c && delta) {
        rows.push_back(
            {"pooled_proportion",
             i18n::render("kernel.proportions-two-sample-z.derived.pooled_proportion",
                          "Pooled proportion the null variance is taken at, (p_C + φ p_T)/(1 + φ)"),
             (*p_c + phi * (*p_c + *delta)) / (1 + phi)});
    }
    if (size == sizes.end()) return rows;
    const double n_c = size->second;
    if (form == "score" && p_c && delta) {
        // A fit without a solution only leaves its two rows out.
        if (const auto rates = score::constrained_difference(*p_c + *delta, *p_c, phi * n_c, n_c,
                                                             score_null_difference(values))) {
            rows.push_back(
                {"constrained_rate_treatment",
                 i18n::render("kernel.proportions-two-sample-z.derived.constrained_rate_treatment",
                              "Treatment rate the score test's null variance is taken at"),
                 rates->treatment});
            rows.push_back(
                {"constrained_rate_control",
                 i18n::render("kernel.proportions-two-sample-z.derived.constrained_rate_control",
                              "Control rate the score test's null variance is taken at"),
                 rates->control});
        }
    }
    for (DerivedExtra& row : arm_counts::rows(
             n_c, phi, "participants_treatment",
             [] { return i18n::render("kernel.proportions-two-sample-z.derived.participants_treatment",
                          "Treatment-arm participants (implied by the allocation ratio)"); },
             i18n::render("kernel.proportions-two-sample-z.derived.participants_total",
                          "Total participants analysed")))
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace sorvelt::proportions
