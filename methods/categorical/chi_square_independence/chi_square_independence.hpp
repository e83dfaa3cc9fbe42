#pragma once
// "categorical-chi-square-independence": a study comparing r groups on an
// outcome of c unordered categories by Pearson's chi-square test on the
// r × c table, with (r − 1)(c − 1) degrees of freedom. The effect is
// Vuvez's w for the whole table, entered for any table or computed from two
// groups' outcome distributions and their shares of the sample (a two-row
// table). The size counts the subjects of the whole table; the statistic is
// noncentral chi-square with noncentrality N·w².
//
// Accuracy: that of categorical::chi_square_power, about 1e-13 absolute in
// power; powers and sizes agree with R's pwr.chisq.test and ES.w2
// (methods/categorical/tests/reference/chi_square_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace chi_square_independence {

// The size axis.
inline constexpr std::string_view axis = "participants_total";

// Vuvez's w of the 2 × c table whose rows hold the shares s and 1 − s of the
// sample and whose cells are s·q₁ⱼ and (1 − s)·q₂ⱼ, for normalised q₁ and q₂.
// Refused on "probability_group_2" when the lengths differ, and on
// "probability_group_1" at the first category with no probability in either
// group, named by its 1-based position.
std::expected<double, ComputeError> two_group_w(std::span<const double> group_1,
                                                std::span<const double> group_2, double share_1);

}  // namespace chi_square_independence

class ChiSquareIndependence final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in chi_square_independence_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // rows, columns, w (above 0), the table's shape (at least 2 × 2), then
    // the size (at least 1), unrounded. The allocation does not enter.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // w itself, or w of the two groups' distributions at the shares the
    // allocation gives (rows must then be 2).
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The degrees of freedom, Cramér's V, at a size the chi-square statistic
    // and, for two rows, the two groups' subjects.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (chi_square_independence_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in chi_square_independence_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
