/*
 * Recomputes a request over the values of one or two numeric parameters and collects one cell for
 * each combination. The axes are checked first, then the request is computed as it stands; that
 * base result decides what the cells report, whether they run on a reduced simulation budget, and
 * part of the grid's fingerprint. The cells share one modified copy of the request, overwritten
 * from cell to cell. A cell that fails keeps its error and the grid goes on, whereas a failed base
 * or a cancellation ends the whole run.
 */
#include "core/engine/design_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/saturate.hpp"
#include "core/base/sha256.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

// With at most 50 values on an axis, the cell limit matters only for two axes: 20 by 20 is exactly
// 400 and passes, 50 by 9 is 450 and is refused.
constexpr std::size_t max_values = 50;
constexpr std::size_t max_cells = 400;

ComputeError refusal(const std::string& param_id, std::string reason) {
    return ComputeError::invalid_parameter(param_id, std::move(reason));
}

// Separates a cancellation, which must end the grid, from an ordinary refusal, which belongs to
// one cell.
bool is_cancelled(const ComputeError& e) {
    return std::holds_alternative<ComputeError::Cancelled>(e.kind);
}

// What every cell reports, chosen from the request's target and the base
// result.
struct Quantity {
    std::string id;
    std::string label;
};

std::string power_label() {
    return i18n::render("core.grid.quantity.power", "Power");
}

Quantity quantity_of(const ComputeRequest& request, const ComputeResult& base,
                     const EffectiveSchema& schema) {
    const auto is_axis = [&](std::string_view id) {
        return std::ranges::any_of(schema.size_axes,
                                   [&](const SizeAxis& axis) { return axis.id == id; });
    };
    if (request.target == InferenceTarget::power)
        return {"power", base.power_label.value_or(power_label())};
    if (request.target == InferenceTarget::detectable_effect) {
        // A size can be a solved row too, so rows named after an axis are skipped; the first
        // remaining solved row is the effect and lends its label.
        for (const AssumptionRow& row : base.assumptions) {
            if (row.role == ParamRole::solved && !is_axis(row.param_id))
                return {"detectable_effect", row.label};
        }
        return {"detectable_effect",
                i18n::render("core.grid.quantity.detectable_effect", "Detectable effect")};
    }
    // The first analysed component is kept as a fallback, but the first one whose axis the request
    // does not enter takes precedence. If the request enters n1 and leaves out n2, n2 is reported
    // even though n1 comes first. With no analysed component the grid reports power.
    const SizeComponent* chosen = nullptr;
    for (const SizeComponent& c : base.size.components) {
        if (c.stage != SizeStage::analysed) continue;
        if (chosen == nullptr) chosen = &c;
        if (!request.values.values.contains(c.axis_id)) {
            chosen = &c;
            break;
        }
    }
    if (chosen == nullptr) return {"power", power_label()};
    const auto axis = std::ranges::find(schema.size_axes, chosen->axis_id, &SizeAxis::id);
    return {chosen->axis_id, axis != schema.size_axes.end() ? axis->label : chosen->axis_id};
}

// The value written into a cell request: an integer parameter takes the
// value rounded half away from zero, saturating at the 64-bit ends.
ParamValue entered(const ParamSpec& spec, double x) {
    // For an integer parameter 2.5 is written as 3 and -2.5 as -3.
    if (std::holds_alternative<ParamType::Integer>(spec.param_type.kind))
        return ParamValue::integer(saturate_cast<std::int64_t>(std::round(x)));
    return ParamValue::real(x);
}

// Values of other types give nothing, which makes holds answer false for them.
std::optional<double> number_in(const ParamValue& value) {
    if (const double* x = value.if_real()) return *x;
    if (const std::int64_t* k = value.if_integer()) return static_cast<double>(*k);
    return std::nullopt;
}

// Whether the request already holds the number a cell writes for the
// parameter, as a real or as an integer.
bool holds(const ComputeRequest& request, const std::string& id, const ParamValue& written) {
    const auto entered = request.values.values.find(id);
    if (entered == request.values.values.end()) return false;
    const auto was = number_in(entered->second);
    const auto is = number_in(written);
    // The comparison is exact and uses the number as written, after rounding. An integer parameter
    // at 20 therefore matches an axis value of 19.6, which is written as 20, and a stored real
    // 20.0 matches an integer 20.
    return was && is && *was == *is;
}

// Dereferences the search result without a test, so the id must already have passed check_axis
// against the same schema.
const ParamSpec& spec_of(const EffectiveSchema& schema, std::string_view id) {
    return *std::ranges::find(schema.params, id, &ParamSpec::id);
}

GridCell cell_from(const std::string& quantity_id, const ComputeResult& result) {
    GridCell cell;
    // An achieved value under the quantity's id comes first. Otherwise the id is looked up among
    // the sizes, where the text, the number and the recruited size are read separately, so a cell
    // may have an empty text or no number.
    if (const auto value = result.achieved.get(quantity_id)) {
        cell.value = *value;
        cell.display = format_num(*value);
        return cell;
    }
    cell.display = result.size.shown(quantity_id).value_or("");
    if (const SizeComponent* analysed = result.size.get(quantity_id, SizeStage::analysed)) {
        // A whole component gives its count, any other its exact value.
        cell.value = analysed->whole ? static_cast<double>(analysed->value) : analysed->exact;
    }
    cell.recruited = result.size.recruited(quantity_id);
    return cell;
}

// Hashes the base fingerprint together with both axes, so a change in either the request's
// fingerprint or the grid's values gives another result. A missing second axis is written as null,
// and swapping two different axes changes the hash.
std::string fingerprint_of(const std::string& base, const GridAxis& a,
                           const std::optional<GridAxis>& b) {
    json::Object payload;
    json::put(payload, "base_fingerprint", json::Value(base));
    json::put(payload, "axis_a", json::to_value(a));
    json::put(payload, "axis_b", json::to_value_or_null(b));
    return sha256_hex(json::compact(json::Value(std::move(payload))));
}

}  // namespace

// The checks run in order and the first failure is reported. Repeated or unsorted values are
// accepted and kept as given. The parameter's own bounds are not tested here; if a computation
// refuses a value, that shows up in its cell.
std::expected<GridAxisReport, ComputeError> check_axis(std::span<const ParamSpec> params,
                                                       const GridAxis& axis) {
    const auto spec = std::ranges::find(params, axis.param_id, &ParamSpec::id);
    if (spec == params.end()) {
        return std::unexpected(refusal(
            axis.param_id,
            i18n::render("core.grid.refusal.not-a-parameter", "not a parameter of this design")));
    }
    const auto& kind = spec->param_type.kind;
    // Axis values are doubles, so only a real or integer parameter can receive them.
    if (!std::holds_alternative<ParamType::Real>(kind) &&
        !std::holds_alternative<ParamType::Integer>(kind)) {
        return std::unexpected(refusal(
            axis.param_id, i18n::render("core.grid.refusal.not-numeric",
                                        "a sensitivity grid runs over a numeric parameter")));
    }
    if (axis.values.empty()) {
        return std::unexpected(refusal(
            axis.param_id,
            i18n::render("core.grid.refusal.empty-axis", "an axis needs at least one value")));
    }
    if (axis.values.size() > max_values) {
        return std::unexpected(
            refusal(axis.param_id, i18n::render("core.grid.refusal.too-many-values",
                                                "an axis takes at most {max} value{max||s}",
                                                {{"max", i18n::Arg::integer(max_values)}})));
    }
    // Infinities and NaN are stopped here, before entered would round and cast them for an integer
    // parameter.
    if (!std::ranges::all_of(axis.values, [](double x) { return std::isfinite(x); })) {
        return std::unexpected(refusal(
            axis.param_id,
            i18n::render("core.grid.refusal.not-finite", "every value must be a finite number")));
    }
    return GridAxisReport{axis.param_id, spec->label, axis.values};
}

std::expected<DesignGrid, ComputeError> design_grid(
    const GridCompute& compute, const EffectiveSchema& schema, const ComputeRequest& request,
    const GridAxis& axis_a, const std::optional<GridAxis>& axis_b, const ProgressHooks& hooks) {
    auto report_a = check_axis(schema.params, axis_a);
    if (!report_a) return std::unexpected(report_a.error());
    std::optional<GridAxisReport> report_b;
    if (axis_b) {
        auto checked = check_axis(schema.params, *axis_b);
        if (!checked) return std::unexpected(checked.error());
        // On one shared parameter the second axis would overwrite the first in each cell request,
        // and the rows would no longer mean anything.
        if (axis_b->param_id == axis_a.param_id) {
            return std::unexpected(refusal(
                axis_b->param_id, i18n::render("core.grid.refusal.same-axis",
                                               "the two axes must be different parameters")));
        }
        report_b = std::move(*checked);
    }
    const std::size_t rows = axis_a.values.size();
    const std::size_t columns = axis_b ? axis_b->values.size() : 1;
    // Both factors are at most 50 after the checks above, so the product cannot overflow. The
    // limit is applied before anything is computed.
    const std::size_t wanted = rows * columns;
    if (wanted > max_cells) {
        return std::unexpected(refusal(
            axis_a.param_id,
            i18n::render(
                "core.grid.refusal.too-many-cells",
                "a grid holds at most {max} cell{max||s}; this one would hold {cells_wanted}",
                {{"max", i18n::Arg::integer(max_cells)},
                 {"cells_wanted", i18n::Arg::integer(wanted)}})));
    }

    // Only the cancellation reaches the computations: the grid reports its
    // own progress, cell by cell.
    const ProgressHooks cancel_only{{}, hooks.cancelled};
    // The request must succeed as it stands, because the reported quantity, the seed and the
    // fingerprint all come from this result.
    const auto base = compute(request, cancel_only);
    if (!base) return std::unexpected(base.error());
    Quantity quantity = quantity_of(request, *base, schema);

    DesignGrid grid;
    // The copy takes the axis values while the original request stays untouched, which holds
    // relies on when it looks for the base cell.
    ComputeRequest cell_request = request;
    if (base->simulation) {
        const std::uint64_t reps = request.simulation ? request.simulation->replications : 10000;
        // Each recomputed cell gets a tenth of the replications, at least 1000 but no more than
        // the request's own: 50000 gives 5000, and 500 stays 500. Without a specification 10000 is
        // assumed, giving 1000.
        const std::uint64_t preview = std::min(reps, std::max<std::uint64_t>(1000, reps / 10));
        grid.simulation = CurveSimulation{preview, base->simulation->seed};
        cell_request.simulation = SimulationSpec{preview, std::nullopt};
    }

    const ParamSpec& spec_a = spec_of(schema, axis_a.param_id);
    const ParamSpec* spec_b = axis_b ? &spec_of(schema, axis_b->param_id) : nullptr;
    grid.cells.reserve(wanted);
    // Cells are stored row by row, so the cell for values i and j sits at i * columns + j. Without
    // a second axis there is one column and the order is that of the first axis.
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            // Asked before every cell, so a cancellation also takes effect ahead of a cell that
            // would just reuse the base result.
            if (hooks.cancelled && hooks.cancelled())
                return std::unexpected(ComputeError::cancelled());
            const double a = axis_a.values[i];
            const ParamValue written_a = entered(spec_a, a);
            // The cell at the request's own values is the answer on the
            // sheet: the base result itself, not a second estimate of a
            // simulated design on the preview budget.
            bool at_base = holds(request, axis_a.param_id, written_a);
            // Both axis parameters are rewritten for every cell, even when the base result is
            // reused, so no value from the previous cell is left behind.
            cell_request.values.values.insert_or_assign(axis_a.param_id, written_a);
            std::optional<double> b;
            if (spec_b != nullptr) {
                b = axis_b->values[j];
                const ParamValue written_b = entered(*spec_b, *b);
                at_base = at_base && holds(request, axis_b->param_id, written_b);
                cell_request.values.values.insert_or_assign(axis_b->param_id, written_b);
            }
            const auto result = at_base ? base : compute(cell_request, cancel_only);
            GridCell cell;
            if (result) {
                cell = cell_from(quantity.id, *result);
            } else if (is_cancelled(result.error())) {
                return std::unexpected(ComputeError::cancelled());
            } else {
                // A refused cell is kept with a dash and its reason, so the row and column
                // positions of the others still hold.
                cell.display = "\u2014";
                cell.error = result.error().text();
            }
            // The cell records the axis value as requested, not the rounded number written for an
            // integer parameter.
            cell.a = a;
            cell.b = b;
            grid.cells.push_back(std::move(cell));
            // Reported after the cell is stored, so the count runs from 1 to the number wanted.
            if (hooks.progress)
                hooks.progress(Progress{"grid", std::nullopt, grid.cells.size(), wanted, 0, 0});
        }
    }

    grid.fingerprint = fingerprint_of(base->fingerprint, axis_a, axis_b);
    grid.axis_a = std::move(*report_a);
    grid.axis_b = std::move(report_b);
    // The id is moved out only now because every cell in the loop was read with it.
    grid.quantity_id = std::move(quantity.id);
    grid.quantity_label = std::move(quantity.label);
    grid.base_fingerprint = base->fingerprint;
    return grid;
}

}  // namespace sorvelt::engine
