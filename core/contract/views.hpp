#pragma once
// The read-only views a method is lent for one call. They borrow the engine's
// maps and rows and never copy or change them: building a view copies a few
// references, and no lookup allocates except Reported::quote, which answers a
// text of its own. Keys are compared byte by byte.
//
//   Selection     the chosen parameterisation variants and options
//   Values        canonical numbers and vectors with the selection, for
//                 conversions, derived values and sentences
//   PowerContext  everything one evaluation of power, assurance, half-width,
//                 design, warnings or simulated extras reads
//   Reported      what a justification sentence may quote

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::sim {
struct Simulation;
}  // namespace sorvelt::sim

namespace sorvelt {

struct Selection {
    // Group id -> chosen variant id.
    const IdMap<std::string>& variants;
    // Parameter id -> chosen option id.
    const IdMap<std::string>& choices;

    // The chosen option, or fallback when the request holds none.
    std::string_view choice(std::string_view id, std::string_view fallback) const;
    // The chosen variant of the group, or fallback.
    std::string_view variant(std::string_view group, std::string_view fallback) const;
};

struct Values {
    // Numbers in canonical units.
    const IdMap<double>& nums;
    const IdMap<std::vector<double>>& vectors;
    Selection selection;
    // While the raw values are made canonical: the group whose canonical
    // parameter is being worked out, and the size axis being solved.
    std::optional<std::string_view> effect_group = std::nullopt;
    std::optional<std::string_view> solved_axis = std::nullopt;

    std::optional<double> num(std::string_view id) const;
    // A list stored empty is answered present and empty.
    std::optional<std::span<const double>> vector(std::string_view id) const;
    std::string_view choice(std::string_view id, std::string_view fallback) const {
        return selection.choice(id, fallback);
    }
    std::string_view variant(std::string_view group, std::string_view fallback) const {
        return selection.variant(group, fallback);
    }
};

struct PowerContext {
    // Canonical numbers, the effect parameter already multiplied by the
    // modifiers' effect scale when that is below 1.
    const IdMap<double>& nums;
    const IdMap<std::string>& choices;
    const IdMap<std::vector<double>>& vectors;
    // Size-axis id -> the size at which to evaluate (real during a search).
    const IdMap<double>& sizes;
    Analysis analysis;
    // The run's Monte Carlo context, through which a simulated method runs
    // its replicates; null where nothing is simulated.
    sim::Simulation* simulation = nullptr;
    // The job's cancel check; null or empty when the run cannot be cancelled.
    const CancelCheck* cancel = nullptr;
    // Whether the evaluation is one of the many a search or a curve makes of
    // the design at other sizes or effects (a few hundred at most), rather
    // than the one a power asks for. A method whose one evaluation does long
    // but bounded work bounds it more tightly then, so that the whole
    // search stays short.
    bool repeated = false;

    std::string_view choice(std::string_view id, std::string_view fallback) const;
    // The list, or missing_parameter naming the id when it is absent or
    // empty: a power that needs a list the user left empty lacks an input.
    std::expected<std::span<const double>, ComputeError> vector(std::string_view id) const;
    // Asks the cancel check, false without one. Long work (each candidate
    // design, each block of replicates) stops with `cancelled` once it is true.
    bool cancelled() const { return cancel != nullptr && *cancel && (*cancel)(); }

    // The same context over other sizes or other numbers, for a wrapper that
    // evaluates its inner method elsewhere; the maps given must outlive it.
    PowerContext at_sizes(const IdMap<double>& other) const {
        return {nums, choices, vectors, other, analysis, simulation, cancel, repeated};
    }
    PowerContext with_nums(const IdMap<double>& other) const {
        return {other, choices, vectors, sizes, analysis, simulation, cancel, repeated};
    }
};

struct Reported {
    Selection selection;
    // The result's assumption rows, in their order.
    std::span<const AssumptionRow> rows;
    // What the request solved for.
    InferenceTarget target = InferenceTarget::sample_size;

    // The first row, in row order, whose parameter id is id; null when none.
    const AssumptionRow* row(std::string_view id) const;
    // That row's display text.
    std::optional<std::string_view> display(std::string_view id) const;
    // That row's display text, so that a sentence quotes a value exactly as
    // the assumption table shows it, followed by the row's unit when it has
    // one ("24 time units"); without a row, value as a number argument shows
    // it (i18n::quoted_number) in the thread's language.
    std::string quote(std::string_view id, double value) const;
    std::string_view choice(std::string_view id, std::string_view fallback) const {
        return selection.choice(id, fallback);
    }
};

}  // namespace sorvelt
