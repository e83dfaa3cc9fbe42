/*
 * Builds the size cap's note and moves the "effect" group between its two forms, a difference and
 * the better treatment's own rate. The two conversions undo each other through the same base rate:
 * 0.35 over 0.2 becomes 0.15, and 0.15 on 0.2 becomes 0.35 again, up to rounding. Which ids are
 * the base and the better rate is set by the caller, so both selection designs can use it.
 */
#include "methods/phase2/selection_effect.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/design_inputs.hpp"

namespace sorvelt::phase2 {

std::optional<SizeNote> selection_size_limit(std::string_view axis, std::string_view own_axis) {
    if (axis != own_axis) return std::nullopt;
    return SizeNote{i18n::render("methods.phase2.whole-size-selection.refusal.cap",
                                 "the selection probabilities are summed up to {cap} per group; a "
                                 "selection design of that order is not what the procedure is for",
                                 {{"cap", i18n::Arg::integer(selection_cap)}}),
                    static_cast<double>(selection_cap)};
}

std::expected<std::optional<double>, ComputeError> SelectionEffect::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == better) {
        const auto rate = values.num(better);
        const auto from = values.num(base);
        // A rate not yet entered is a success without a value, distinct from the error for an
        // unknown name.
        if (!rate || !from) return std::nullopt;
        // No range check is made here; a zero or negative difference is passed on as it is.
        return *rate - *from;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> SelectionEffect::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    const auto d = values.num("difference");
    // Unlike to_canonical, an unknown group or variant gives an empty result here and no error.
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    if (variant == better) {
        const auto from = values.num(base);
        if (!from) return std::nullopt;
        return std::vector<IdValue>{{std::string(better), *from + *d}};
    }
    return std::nullopt;
}

}  // namespace sorvelt::phase2
