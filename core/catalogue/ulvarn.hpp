#pragma once
// The catalogue facade: the one object through which the program reaches
// every method and every modifier. It owns them in two lists kept in
// registration order, finds them by id, resolves the modifiers a request
// names, assembles effective schemas, hands requests to the engine, lists the
// catalogue and its modules, and reruns the published examples.
//
// The facade stores nothing but the two lists: every id is asked of its
// object when needed, and a lookup is a linear scan in registration order
// comparing ids byte for byte, the first match winning. It is filled once
// (by the registration list of the methods layer) and read-only afterwards,
// so any number of threads may use it at once without a lock. It computes
// nothing itself and takes no language argument: its texts are in the
// calling thread's language. It is also the Registry through which the design
// navigator checks the ids its routing table names.

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/fixture_outcome.hpp"
#include "core/catalogue/registry.hpp"
#include "core/catalogue/validation_run.hpp"
#include "core/contract/fixture.hpp"
#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/engine/grid_records.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/catalogue_rows.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/modifier_info.hpp"
#include "core/values/modifier_spec.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt {

// The modifiers that adjust one request: borrowed from the facade, each at
// most once, in the modifiers' registration order.
using ResolvedModifiers = std::vector<const Modifier*>;

class SchemaCache;

class Ulvarn : public Registry {
public:
    Ulvarn();
    ~Ulvarn() override;
    Ulvarn(Ulvarn&&) noexcept;
    Ulvarn& operator=(Ulvarn&&) noexcept;
    Ulvarn(const Ulvarn&) = delete;
    Ulvarn& operator=(const Ulvarn&) = delete;

    // --- registration and lookups --------------------------------------------

    // Append without any check: a repeated id is stored like any other and
    // can never be found, since lookups take the first match.
    void register_method(std::unique_ptr<Method> method);
    void register_modifier(std::unique_ptr<Modifier> modifier);

    std::span<const std::unique_ptr<Method>> methods() const { return methods_; }
    std::span<const std::unique_ptr<Modifier>> modifiers() const { return modifiers_; }

    // The first registered method (modifier) whose id equals id byte for
    // byte, or null: no case folding, no trimming.
    const Method* find_method(std::string_view id) const;
    const Modifier* find_modifier(std::string_view id) const;

    // find_method, a miss refused as unknown_method carrying the id.
    std::expected<const Method*, ComputeError> method(std::string_view id) const;

    // --- modifier resolution and schema assembly ------------------------------

    // The requested modifiers as the method is to be adjusted by them. Each
    // entry in the caller's order must name a registered modifier
    // (unknown_modifier, with the nearest id) that the method admits (modifier_not_admitted); a
    // repeated one is taken once; the first entry that fails decides. Then
    // every ordered pair (a, b) of accepted ids, a and b in acceptance order,
    // is checked for a conflict: the first found is refused as
    // invalid_parameter on a. The result follows registration order.
    std::expected<ResolvedModifiers, ComputeError> resolve(
        const Method& method, std::span<const ModifierSpec> requested) const;

    // The English reason why modifiers a and b cannot be combined, as a
    // declares it, else as b declares it; none when neither does. A static
    // text of the declaring modifier.
    std::optional<std::string_view> conflict(std::string_view a, std::string_view b) const;

    // reason in the caller's language, looked up under
    // "modifier.<declaring id>.conflict.<other id>", the declaring one being a
    // when a lists b, else b.
    std::string conflict_reason(std::string_view a, std::string_view b,
                                std::string_view reason) const;

    // One record per id the method admits, in the method's order: the
    // modifier's title and the admitted modifiers it conflicts with, listed
    // both ways.
    std::vector<ModifierInfo> admitted_info(const Method& method) const;

    // The effective schema of the method with the resolved modifiers, its
    // admitted list built by admitted_info.
    std::expected<EffectiveSchema, ComputeError> assemble(
        const Method& method, std::span<const Modifier* const> resolved) const;

    // Lookup, resolve and assemble; the first refusal is the answer.
    std::expected<EffectiveSchema, ComputeError> effective_schema(
        std::string_view method_id, std::span<const ModifierSpec> requested) const;

    // Writes the effective schema's defaults into the request's raw values
    // wherever they hold nothing yet, for the parameters the request reads
    // (engine/entry_reading.hpp); on a refusal the request is unchanged.
    std::expected<void, ComputeError> pin_defaults(ComputeRequest& request) const;

    // --- computation requests -----------------------------------------------

    // Lookup, resolve and assemble, then the engine's run of the request's
    // target, raw values, seed and simulation settings with the hooks, which
    // the facade itself never calls. The first refusal, or the engine's
    // answer unchanged.
    std::expected<ComputeResult, ComputeError> compute_with(const ComputeRequest& request,
                                                            const ProgressHooks& hooks) const;
    // compute_with without hooks: no progress, never cancelled.
    std::expected<ComputeResult, ComputeError> compute(const ComputeRequest& request) const;

    // Lookup, resolve and assemble, then the engine's derived values for the
    // raw values: what the form shows as derived while it is filled in,
    // from the values the answer under its target reads.
    std::expected<std::vector<AssumptionRow>, ComputeError> derived_values(
        std::string_view method_id, std::span<const ModifierSpec> requested,
        const RawValues& values, std::optional<InferenceTarget> target = std::nullopt) const;

    // --- design curves and grids ---------------------------------------------

    // Lookup, resolve and assemble, then the engine's design curve of the
    // request's inputs over at least the span, with the hooks.
    std::expected<DesignCurve, ComputeError> design_curve_over(
        std::string_view method_id, std::span<const ModifierSpec> requested, InferenceTarget target,
        const RawValues& values, std::optional<std::uint64_t> seed,
        const std::optional<SimulationSpec>& simulation, const std::optional<CurveSpan>& span,
        const ProgressHooks& hooks) const;

    // The effective schema of the request's method and modifiers (its
    // refusal unchanged), then the engine's grid over one or two axes, every
    // computation through compute_with with the hooks' cancellation query.
    std::expected<DesignGrid, ComputeError> design_grid_with(const ComputeRequest& request,
                                                             const GridAxis& axis_a,
                                                             const std::optional<GridAxis>& axis_b,
                                                             const ProgressHooks& hooks) const;

    // --- catalogue rows and modules -------------------------------------------

    // One row per registered method, in catalogue order: by the position of
    // the module in the module table (a module outside it after all of them),
    // then by id compared byte by byte. Built afresh in the caller's language.
    std::vector<MethodSummary> catalogue() const;

    // The 18 modules in table order with the number of registered methods
    // each holds.
    std::vector<Module> modules() const;

    // --- the navigator's view ------------------------------------------------

    // find_method.
    const Method* kernel(std::string_view id) const override;
    // module::title of a code of the module table, else the code unchanged.
    std::string module_title(std::string_view code) const override;
    std::vector<std::string> kernel_ids() const override;
    // conflict(a, b) with its reason as conflict_reason gives it.
    std::optional<std::string> modifier_conflict(std::string_view a,
                                                 std::string_view b) const override;
    // The title of the first registered modifier with the id, localised under
    // "modifier.<id>.title"; the id itself when none has it.
    std::string modifier_title(std::string_view id) const override;

    // --- validation of published examples -------------------------------------

    // Reruns one example of the method as a request (the method's id, one
    // modifier per id of the example, its target and values, no seed and no
    // simulation settings) through compute_with without hooks, and judges
    // the answer. Never fails: every failure is part of the outcome, a
    // programming error of the method included.
    FixtureOutcome run_fixture(const Method& method, const Fixture& fixture) const;

    // One report per published example of the method, in the method's order,
    // the examples built in English whatever the caller's language;
    // unknown_method when no registered method has the id.
    std::expected<std::vector<FixtureReport>, ComputeError> method_validation(
        std::string_view method_id) const;

    // The evidence of every row, the methods validated in parallel on the
    // shared worker pool, each piece of work in the caller's language, the
    // results in the order of the rows whatever the number of threads. Rows
    // whose id the facade does not hold are left out. After each method the
    // hooks' progress hears {phase "examples", done: the examples run so
    // far, total: the examples of all the rows}, from whichever worker ran
    // it; before each method the hooks' cancel check is asked, and once it
    // has answered true no further method starts and the run answers the
    // cancelled error.
    std::expected<ValidationRun, ComputeError> evidence(std::vector<MethodSummary> rows,
                                                        const ProgressHooks& hooks) const;
    // Without hooks: sends no progress and cannot be cancelled.
    ValidationRun evidence(std::vector<MethodSummary> rows) const;

    // evidence(catalogue()).
    ValidationRun validation_run() const;

private:
    // The refusal of a modifier id that names none, with the nearest
    // registered id when one is close.
    ComputeError unknown_modifier(std::string_view id) const;
    // A request's method with its resolved modifiers and effective schema,
    // the schema shared with the facade's cache.
    struct Prepared {
        const Method* method;
        ResolvedModifiers modifiers;
        std::shared_ptr<const EffectiveSchema> schema;
    };
    // Lookup, resolve and assemble; the first refusal is the answer. The
    // schema is the one the cache keeps for the method, the modifiers and
    // the caller's language, assembled at the first request that needs it.
    std::expected<Prepared, ComputeError> prepare(std::string_view method_id,
                                                  std::span<const ModifierSpec> requested) const;

    std::vector<std::unique_ptr<Method>> methods_;
    std::vector<std::unique_ptr<Modifier>> modifiers_;
    // What the facade has assembled for earlier requests (schema_cache.hpp):
    // a pure function of the two lists and the caller's language, so the
    // facade still answers as if it built everything afresh.
    std::unique_ptr<SchemaCache> cache_;
};

}  // namespace sorvelt
