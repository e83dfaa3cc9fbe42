/*
 * Translates a rank test's effect between the form a user entered and the difference of centres
 * that the computation works with. Both directions branch on the same group and variant names, and
 * the exceedance variant also needs the population shape and an SD. The two are inverses where
 * both give a value, so a change to one formula must be mirrored in the other. They report trouble
 * differently: the way in can return an error, while the way out has just an empty result.
 */
#include "methods/means/rank_effect.hpp"

#include <string>

#include "methods/means/mean_difference.hpp"

namespace sorvelt::rank {
namespace {

constexpr std::string_view group_id = "effect";

}  // namespace

std::expected<dist::RankFamily, ComputeError> family(const Selection& selection) {
    return family_of(selection.choice("family", "normal"));
}

std::expected<std::pair<dist::RankFamily, Route>, ComputeError> shape_and_route(
    const PowerContext& ctx) {
    const auto shape = family_of(ctx.choice("family", "normal"));
    if (!shape) return std::unexpected(shape.error());
    const auto route = route_of(ctx.choice("method", "noether"));
    if (!route) return std::unexpected(route.error());
    return std::pair{*shape, *route};
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                Exceedance exceedance) {
    // The group is tested before the variant, so a request with both names unknown is refused for
    // its group.
    if (group != group_id) return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised")
        return means::mean_difference::difference_from_standardised(values);
    if (variant == "exceedance") {
        const auto p = values.num(exceedance.param_id);
        const auto sd = values.num("sd");
        // Incomplete or out-of-range input is treated as no value yet, not as an error. The ends 0
        // and 1 are excluded because a population with unbounded tails reaches them only at an
        // infinite shift, and a probability that is not a number fails the test too.
        if (!p || !sd || !(*p > 0 && *p < 1)) return std::nullopt;
        // The shape is looked up after the entries are checked, so a missing SD gives an empty
        // result even when the shape id is unknown.
        const auto shape = family(values.selection);
        if (!shape) return std::unexpected(shape.error());
        // The shape gives the shift, in SD units, at which the probability is p; dividing by the
        // multiple and scaling by the SD yields the difference. A shift of 0.6 with an SD of 10
        // means a difference of 6 at multiple 1, but 3 at multiple 2.
        return *sd * (dist::RankFamily::shift_for(*shape, *p) / exceedance.shift_multiple);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, Exceedance exceedance) {
    if (group != group_id) return std::nullopt;
    const auto d = values.num("difference");
    if (!d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    if (variant == "standardised") {
        const auto standardised = means::mean_difference::standardised_from_difference(values, *d);
        if (!standardised) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *standardised}};
    }
    if (variant == "exceedance") {
        const auto sd = values.num("sd");
        const auto shape = family(values.selection);
        // The SD must be positive because it is the divisor below.
        if (!sd || !shape || !(*sd > 0)) return std::nullopt;
        // Undoes the conversion in to_canonical: a difference of 3 with an SD of 10 and multiple 2
        // is evaluated at 2 · 3 / 10 = 0.6, the shift it came from.
        const double p =
            dist::RankFamily::exceed_probability(*shape, exceedance.shift_multiple * *d / *sd);
        return std::vector<IdValue>{{std::string(exceedance.param_id), p}};
    }
    return std::nullopt;
}

}  // namespace sorvelt::rank
