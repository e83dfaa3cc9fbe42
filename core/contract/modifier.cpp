/*
 * Lets a modifier pass through the points of a request it does not touch: values and analysis stay
 * as they are, the method is handed back, and nothing is scaled, lost, replaced or cited.
 */
#include "core/contract/modifier.hpp"

namespace sorvelt {

ModifierFragment Modifier::fragment_for(const Method&) const {
    // Dispatches to the derived fragment(), so a modifier overrides this form when its parameters
    // depend on the method.
    return fragment();
}

std::expected<std::vector<Warning>, ComputeError> Modifier::transform(
    CanonicalSet&, std::string_view, std::span<const SizeAxis>) const {
    return std::vector<Warning>{};
}

std::span<const std::string_view> Modifier::derives() const {
    return {};
}

std::expected<void, ComputeError> Modifier::analysis(const CanonicalSet&, Analysis&) const {
    return {};
}

std::optional<double> Modifier::effect_scale(const CanonicalSet&) const {
    return std::nullopt;
}

std::optional<double> Modifier::attrition_fraction(const CanonicalSet&) const {
    return std::nullopt;
}

std::expected<std::unique_ptr<Method>, ComputeError> Modifier::wrap(std::unique_ptr<Method> inner,
                                                                    const WrapContext&) const {
    // Ownership moves from the parameter into the result: the caller gets the same object back,
    // with no decorator around it.
    return inner;
}

std::optional<std::string> Modifier::admission_problem(const Method&) const {
    return std::nullopt;
}

std::span<const std::string_view> Modifier::supersedes() const {
    return {};
}

std::optional<Relabel> Modifier::relabels(std::string_view) const {
    return std::nullopt;
}

std::span<const DeclaredConflict> Modifier::conflicts() const {
    return {};
}

std::vector<Reference> Modifier::references() const {
    return {};
}

}  // namespace sorvelt
