// The commands that compute. Each reads its arguments in the order of the
// command table, chooses its language, and hands one closure to the pool for
// blocking work; the closure installs the language for its thread, obtains
// the catalogue, computes, and turns the outcome into the answer in that
// language. compute, design_curve and design_grid are jobs: entered in the
// job table once their arguments are read, removed when their work has
// ended (stopped or not), and only then answered.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/err_json.hpp"
#include "apps/desktop/shell/records/scenario_outcome.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/engine/grid_records.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/design_curve.hpp"

namespace sorvelt::shell {

template <>
struct ArgumentReader<ScenarioRequests> {
    static json::Result<ScenarioRequests> read(const json::Value& v, std::string_view) {
        return json::read_scenario_requests(v);
    }
};

namespace commands {
namespace {

// The arguments every job reads after its own, in table order.
struct JobArguments {
    std::string job_id;
    jobs::CancelFlag own_flag;
    std::shared_ptr<Channel> progress;
    i18n::Lang lang = i18n::Lang::En;
};

std::expected<JobArguments, ArgumentError> job_arguments(const Context& ctx,
                                                         const Arguments& args) {
    auto job_id = args.required<std::string>("jobId");
    if (!job_id) return std::unexpected(job_id.error());
    auto progress = args.channel("onProgress");
    if (!progress) return std::unexpected(progress.error());
    const auto language = texts_language(ctx, args);
    if (!language) return std::unexpected(language.error());
    return JobArguments{std::move(*job_id), args.job_flag(), std::move(*progress), *language};
}

// Enters the job, then runs work(facade, hooks) on the pool in the job's
// language; the job leaves the table before the reply goes out.
template <class Work>
void run_job(const Context& ctx, std::string_view command, std::string method_id,
             JobArguments job_args, Reply reply, Work work) {
    jobs::Table& table = ctx.state.jobs;
    jobs::Job job = table.start(job_args.job_id, std::move(method_id), job_args.own_flag);
    ctx.services.pool->submit([&table, catalogue = ctx.services.catalogue, command,
                               job_args = std::move(job_args), job = std::move(job),
                               reply = std::move(reply), work = std::move(work)]() mutable {
        Answer answer = guarded(command, [&] {
            const auto guard = i18n::scope(job_args.lang);
            return work(catalogue(), jobs::hooks(job, job_args.progress));
        });
        table.finish(job_args.job_id, job);
        reply(std::move(answer));
    });
}

}  // namespace

void compute(const Context& ctx, const Arguments& args, Reply reply) {
    auto request = args.required<ComputeRequest>("request");
    if (!request) return reply(failure(request.error()));
    auto job_args = job_arguments(ctx, args);
    if (!job_args) return reply(failure(job_args.error()));
    std::string method_id = request->method_id;
    run_job(ctx, args.command(), std::move(method_id), std::move(*job_args), std::move(reply),
            [request = std::move(*request)](const Ulvarn& facade, const ProgressHooks& hooks) {
                return computed(facade.compute_with(request, hooks));
            });
}

void design_curve(const Context& ctx, const Arguments& args, Reply reply) {
    auto method_id = args.required<std::string>("methodId");
    if (!method_id) return reply(failure(method_id.error()));
    auto modifiers = args.required<std::vector<ModifierSpec>>("modifiers");
    if (!modifiers) return reply(failure(modifiers.error()));
    auto target = args.required<InferenceTarget>("target");
    if (!target) return reply(failure(target.error()));
    auto values = args.required<RawValues>("values");
    if (!values) return reply(failure(values.error()));
    auto seed = args.optional<std::uint64_t>("seed");
    if (!seed) return reply(failure(seed.error()));
    auto simulation = args.optional<SimulationSpec>("simulation");
    if (!simulation) return reply(failure(simulation.error()));
    auto span = args.optional<CurveSpan>("span");
    if (!span) return reply(failure(span.error()));
    auto job_args = job_arguments(ctx, args);
    if (!job_args) return reply(failure(job_args.error()));
    std::string id = *method_id;
    run_job(ctx, args.command(), std::move(id), std::move(*job_args), std::move(reply),
            [method_id = std::move(*method_id), modifiers = std::move(*modifiers), target = *target,
             values = std::move(*values), seed = *seed, simulation = std::move(*simulation),
             span = *span](const Ulvarn& facade, const ProgressHooks& hooks) {
                return computed(facade.design_curve_over(method_id, modifiers, target, values, seed,
                                                         simulation, span, hooks));
            });
}

void design_grid(const Context& ctx, const Arguments& args, Reply reply) {
    auto request = args.required<ComputeRequest>("request");
    if (!request) return reply(failure(request.error()));
    auto axis_a = args.required<GridAxis>("axisA");
    if (!axis_a) return reply(failure(axis_a.error()));
    auto axis_b = args.optional<GridAxis>("axisB");
    if (!axis_b) return reply(failure(axis_b.error()));
    auto job_args = job_arguments(ctx, args);
    if (!job_args) return reply(failure(job_args.error()));
    std::string method_id = request->method_id;
    run_job(ctx, args.command(), std::move(method_id), std::move(*job_args), std::move(reply),
            [request = std::move(*request), axis_a = std::move(*axis_a),
             axis_b = std::move(*axis_b)](const Ulvarn& facade, const ProgressHooks& hooks) {
                return computed(facade.design_grid_with(request, axis_a, axis_b, hooks));
            });
}

void run_scenarios(const Context& ctx, const Arguments& args, Reply reply) {
    auto scenarios = args.required<ScenarioRequests>("scenarios");
    if (!scenarios) return reply(failure(scenarios.error()));
    const auto language = texts_language(ctx, args);
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = *language;
    ctx.services.pool->submit([catalogue = ctx.services.catalogue, command = args.command(), lang,
                               scenarios = std::move(*scenarios),
                               reply = std::move(reply)]() mutable {
        reply(guarded(command, [&] {
            const auto guard = i18n::scope(lang);
            const Ulvarn& facade = catalogue();
            // One after the other on this thread; a failed scenario keeps its
            // error in its own outcome and never stops the others.
            json::Array outcomes;
            outcomes.reserve(scenarios.size());
            for (const auto& [id, request] : scenarios) {
                auto result = facade.compute(request);
                ScenarioOutcome outcome{id, std::nullopt, std::nullopt};
                if (result) {
                    outcome.result = std::move(*result);
                } else {
                    outcome.error = err_json(result.error());
                }
                outcomes.push_back(json::to_value(outcome));
            }
            return json_answer(json::Value(std::move(outcomes)));
        }));
    });
}

}  // namespace commands
}  // namespace sorvelt::shell
