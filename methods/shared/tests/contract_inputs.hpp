#pragma once
// What the methods' tests lend a method through its contract: the maps
// a PowerContext or a Values view borrows, the engine's size search over
// them, a solved size for a sentence, and the parameter an error names.

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/views.hpp"
#include "core/engine/size_search.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::contract_inputs {

struct Inputs {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<std::string> variants;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes;

    PowerContext context(Analysis analysis = {}) const {
        return {nums, choices, vectors, sizes, analysis};
    }
    Values values() const { return {nums, vectors, Selection{variants, choices}}; }

    // The least whole size on the method's first size axis whose power
    // reaches target, by the engine's own search.
    std::expected<std::int64_t, ComputeError> solve(const Method& method, double target,
                                                    Analysis analysis = {}) const {
        const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
        const auto solved =
            engine::solve_size(at, target, sizes, method.schema().size_axes.front(), "sample_size");
        if (!solved) return std::unexpected(solved.error());
        return solved->whole;
    }
};

// A solved size of n on the axis, with its recruited count when given.
inline DesignSize solved(std::string_view axis, std::int64_t n,
                         std::optional<std::int64_t> recruited = std::nullopt) {
    DesignSize size;
    size.components.push_back(
        {std::string(axis), SizeStage::analysed, n, static_cast<double>(n), true});
    if (recruited) {
        size.components.push_back({std::string(axis), SizeStage::recruited, *recruited,
                                   static_cast<double>(*recruited), true});
    }
    return size;
}

// The parameter a missing or invalid parameter names; "group" for an unknown
// parameterisation, "?" for any other kind.
inline std::string param_of(const ComputeError& e) {
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&e.kind)) return m->param_id;
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&e.kind)) return i->param_id;
    return e.kind_name() == "unknown_parameterisation" ? "group" : "?";
}

// The reason of an invalid parameter, empty for any other kind.
inline std::string reason_of(const ComputeError& e) {
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&e.kind)) return i->reason;
    return {};
}

}  // namespace sorvelt::contract_inputs
