#include "core/engine/result_assembly.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/base/exact_count.hpp"
#include "core/engine/assumption_rows.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/entry_notes.hpp"
#include "core/engine/fingerprint.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/engine/shown_inputs.hpp"
#include "core/engine/simulation_rows.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "core/engine/version.hpp"
#include "core/engine/width_reads.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

using Step = std::expected<void, ComputeError>;

template <class Kind>
bool is(const ComputeError& error) {
    return std::holds_alternative<Kind>(error.kind);
}

// The final evaluation: the achieved power, or 0 for a precision result of a
// method that computes no power.
std::expected<double, ComputeError> final_power(RunState& s) {
    s.simulation.phase = "power";
    s.simulation.size.reset();
    s.simulation.preview = false;
    s.simulation.last.reset();
    auto power = s.searched_power && s.searched_power->sizes == s.sizes
                     ? std::expected<double, ComputeError>(s.searched_power->power)
                     : power_at(s.evaluation(), s.sizes);
    if (power) {
        if (auto stored = record_achieved(s, "power", *power); !stored)
            return std::unexpected(std::move(stored).error());
        return *power;
    }
    if (s.target == InferenceTarget::precision && is<ComputeError::UnsupportedTarget>(power.error()))
        return 0.0;
    return power;
}

// The power the sentence states beside its counts. A size entered on a whole
// axis that is not whole is computed with as entered, while the sentence
// states it rounded up, as every count of the result: the power it states is
// the one at those whole sizes. An effect or a length solved for is the one
// the target power is reached at: the sentence states the target, as
// entered, where the power there is the target to the search's tolerance
// (1e-9), rather than a number a residue of the root finder away from it.
std::expected<double, ComputeError> stated_power(RunState& s, double power) {
    if (!s.achieved.get("power")) return power;
    const bool solved = s.target == InferenceTarget::detectable_effect ||
                        s.target == InferenceTarget::duration;
    const bool solved_to_target =
        solved && s.power_target && std::abs(power - *s.power_target) <= 1e-9;
    IdMap<double> stated = s.sizes;
    bool rounded = false;
    for (const SizeAxis& axis : s.schema.size_axes) {
        const auto used = stated.find(axis.id);
        if (!axis.whole || used == stated.end() || s.exact_sizes.contains(axis.id) ||
            used->second == std::trunc(used->second))
            continue;
        used->second = static_cast<double>(counts::whole(used->second));
        rounded = true;
    }
    if (!rounded) return solved_to_target ? *s.power_target : power;
    return power_at(s.evaluation(), stated);
}

std::expected<std::optional<SimulationDiagnostics>, ComputeError> diagnostics_of(RunState& s) {
    if (!s.simulation.last) return std::nullopt;
    const sim::RunOutcome& last = *s.simulation.last;
    const SimulationDiagnostics diagnostics{s.simulation.spec.replications,
                                            last.replications_used, last.mc_se,
                                            last.early_stopped, s.simulation.seed};
    if (auto stored = record_achieved(s, "power_mc_se", last.mc_se); !stored)
        return std::unexpected(std::move(stored).error());
    const std::optional<double> asked =
        s.requested_simulation ? s.requested_simulation->target_mc_se : std::nullopt;
    if (asked && last.mc_se > *asked && !last.early_stopped) {
        s.canonical.warnings.push_back(Warning::general(
            "simulation_se_above_target",
            i18n::render(
                "core.simulation.warning.se-above-target",
                "The Monte Carlo standard error reached {se} at the budget of {budget} "
                "replication{budget||s}"
                ", above the {target} asked for; a larger budget would "
                "settle the estimate further.",
                {{"se", i18n::Arg::num(last.mc_se)},
                 {"budget", i18n::Arg::integer(static_cast<std::int64_t>(last.replications_used))},
                 {"target", i18n::Arg::num(*asked)}})));
    }
    if (auto undefined = undefined_statistic_warning(last.undefined, last.replications_used))
        s.canonical.warnings.push_back(std::move(*undefined));
    return diagnostics;
}

// The extras are estimated on the values the target uses, the effect
// diluted as the power sees it.
std::vector<SimulatedRow> simulated_extras(RunState& s) {
    const Goals goals = unconsumed_goals(s.schema.groups, s.target);
    IdMap<double> filtered;
    const IdMap<double>* nums = &without_goals(s.canonical.values.nums, goals, filtered);
    IdMap<double> diluted;
    if (s.effect_scale < 1.0) {
        diluted = *nums;
        scale_effect(diluted, *s.running, s.effect_scale);
        nums = &diluted;
    }
    return s.running->simulated_extras(s.context(s.sizes).with_nums(*nums));
}

// Only a cancellation of the half-width stops the result: any other refusal
// means the design reports no interval. The interval is that of the values
// the target uses: a precision target that another target sets aside, out
// of the design's reach, takes nothing away from it.
Step half_width(RunState& s) {
    const Goals goals = unconsumed_goals(s.schema.groups, s.target);
    IdMap<double> filtered;
    const auto width = half_width_at(
        s.evaluation().with_nums(without_goals(s.canonical.values.nums, goals, filtered)), s.sizes);
    if (width) return record_achieved(s, "half_width", *width);
    if (is<ComputeError::Cancelled>(width.error())) return std::unexpected(width.error());
    return {};
}

Step assurance(RunState& s) {
    const bool averaged = std::ranges::any_of(
        s.modifiers, [](const Modifier* m) { return m->id() == "assurance"; });
    if (!averaged) return {};
    const auto value = assurance_at(s.evaluation(), s.sizes);
    if (!value) return std::unexpected(value.error());
    return record_achieved(s, "assurance", *value);
}

// The share of recruited participants analysed: the product of 1 − a over
// the attrition fractions the modifiers report.
std::expected<double, ComputeError> retention_of(const RunState& s) {
    double retention = 1.0;
    for (const Modifier* modifier : s.modifiers) {
        const std::optional<double> a = modifier->attrition_fraction(s.canonical.values);
        if (!a) continue;
        // Written so that NaN fails too.
        if (!(*a >= 0.0 && *a < 1.0)) {
            const std::string id(modifier->id());
            return std::unexpected(ComputeError::invalid_parameter(
                id, "modifier `" + id + "` reports an attrition fraction of " +
                        i18n::Arg::real(*a).render(i18n::Lang::En) +
                        "; it must be at least 0 and below 1"));
        }
        retention *= 1.0 - *a;
    }
    return retention;
}

// The whole values go through the exact counts, so that a size (or the
// number to recruit for it) beyond them refuses the result.
DesignSize size_components(const RunState& s, double retention) {
    DesignSize size;
    for (const SizeAxis& axis : s.schema.size_axes) {
        const auto used = s.sizes.find(axis.id);
        if (used == s.sizes.end()) continue;
        const auto exact = s.exact_sizes.find(axis.id);
        const bool solved = exact != s.exact_sizes.end();
        // An entered size that is not whole is shown as it was computed with.
        const bool whole_entry = solved || used->second == std::trunc(used->second);
        SizeComponent analysed{axis.id, SizeStage::analysed, counts::whole(used->second),
                               solved ? exact->second : used->second,
                               (axis.whole && whole_entry) ||
                                   (solved && axis.kind != SizeKind::duration)};
        const std::int64_t analysed_value = analysed.value;
        size.components.push_back(std::move(analysed));
        if (retention < 1.0 && axis.kind == SizeKind::count && axis.attrition_applies) {
            const double recruited = static_cast<double>(analysed_value) / retention;
            size.components.push_back(SizeComponent{axis.id, SizeStage::recruited,
                                                    counts::whole(recruited), recruited, true});
        }
    }
    return size;
}

ComputeError beyond_exact_counts(InferenceTarget target) {
    return ComputeError::no_solution(
        std::string(target_name(target)),
        i18n::render("core.result.count-beyond",
                     "a count the result would state is beyond {max}, the largest whole number "
                     "held exactly; check the entered sizes, counts and ratios",
                     {{"max", i18n::Arg::integer(counts::largest)}}));
}

std::optional<std::string> target_statement(const RunState& s, double achieved_power,
                                            const std::optional<PowerWords>& words) {
    // The target as entered, a power short of 1 never as 100 %.
    const i18n::Arg goal = i18n::Arg::entered(100 * *s.power_target);
    const i18n::Arg achieved = i18n::Arg::percent(achieved_power);
    switch (s.running->target_statement()) {
    case TargetStatement::power:
        if (words) {
            return i18n::render("core.sentence.target.named",
                                "The target for {quantity} was {goal}%; the design reported "
                                "achieves {achieved}%.",
                                {{"quantity", i18n::Arg::from(words->phrase)},
                                 {"goal", goal},
                                 {"achieved", achieved}});
        }
        return i18n::render("core.sentence.target.power",
                            "The target power was {goal}%; the design reported achieves "
                            "{achieved}%.",
                            {{"goal", goal}, {"achieved", achieved}});
    case TargetStatement::probability:
        return i18n::render("core.sentence.target.probability",
                            "The target probability was {goal}%; the design reported achieves "
                            "{achieved}%.",
                            {{"goal", goal}, {"achieved", achieved}});
    case TargetStatement::none:
        break;
    }
    return std::nullopt;
}

// The assurance a size was solved for beside the one it reaches, as the
// target power is stated: the goal as entered, the assurance to one decimal.
std::optional<std::string> assurance_statement(const RunState& s) {
    const std::optional<double> achieved = s.achieved.get("assurance");
    const auto goal = s.canonical.values.nums.find("assurance_target");
    if (s.target != InferenceTarget::assurance || !achieved ||
        goal == s.canonical.values.nums.end())
        return std::nullopt;
    return i18n::render("core.sentence.target.assurance",
                        "The target assurance was {goal}%; the design reported achieves "
                        "{achieved}%.",
                        {{"goal", i18n::Arg::entered(100 * goal->second)},
                         {"achieved", i18n::Arg::percent(*achieved)}});
}

std::string justification(const RunState& s, const DesignSize& size,
                          const std::vector<AssumptionRow>& rows, double achieved_power,
                          const std::optional<PowerWords>& words,
                          const std::optional<SimulationDiagnostics>& diagnostics,
                          const std::optional<std::string>& undefined) {
    const Reported reported{Selection{s.canonical.chosen_variants, s.canonical.values.choices},
                            rows, s.target};
    std::string sentence = s.running->justification(s.canonical.values, size, reported,
                                                    achieved_power);
    const auto append = [&sentence](const std::string& piece) {
        sentence += ' ';
        sentence += piece;
    };
    const bool sized =
        s.target == InferenceTarget::sample_size || s.target == InferenceTarget::duration;
    if (sized && s.achieved.get("power") && s.power_target) {
        if (auto statement = target_statement(s, achieved_power, words)) append(*statement);
    }
    for (const Modifier* modifier : s.modifiers) {
        if (auto clause = modifier->justification_clause(s.canonical.values, reported))
            append(*clause);
    }
    // After the clause that says what the assurance is.
    if (auto statement = assurance_statement(s)) append(*statement);
    if (diagnostics) append(simulation_clause(*diagnostics, s.target, words, s.searched_below));
    if (undefined) append(*undefined);
    return sentence;
}

// A precision target the form asks for in another field than the half-width
// (a full width W, a relative error): the half-width reached, written in
// that field, so that the sheet states the quantity the form asks for.
void push_reached_entry(const RunState& s, std::vector<AssumptionRow>& rows) {
    const std::optional<double> h = s.achieved.get("half_width");
    if (s.target != InferenceTarget::precision || !h) return;
    const PrecisionEntry entry = precision_entry(s.schema, s.canonical, *s.running);
    if (entry.id == "half_width_target") return;
    const std::optional<double> reached = entry.shown(*h);
    if (!reached) return;
    rows.push_back(AssumptionRow{
        "precision_reached",
        i18n::render("core.precision.row.reached", "{field} reached at this size",
                     {{"field", i18n::Arg::from(field_label(entry.label))}}),
        *reached, format_num(*reached), std::nullopt, ParamRole::derived, ParamSource::core()});
}

}  // namespace

std::expected<ComputeResult, ComputeError> assemble_result(RunState& s) {
    const auto power = final_power(s);
    if (!power) return std::unexpected(power.error());
    const auto diagnostics = diagnostics_of(s);
    if (!diagnostics) return std::unexpected(diagnostics.error());
    // Read before any later evaluation replaces the final one.
    const std::optional<std::string> undefined =
        s.simulation.last ? undefined_statistic_clause(s.simulation.last->undefined,
                                                       s.simulation.last->replications_used)
                          : std::nullopt;
    const std::vector<SimulatedRow> extras = simulated_extras(s);

    if (s.hooks.cancelled && s.hooks.cancelled()) return std::unexpected(ComputeError::cancelled());

    for (Warning& w : s.running->warnings(s.context(s.sizes)))
        s.canonical.warnings.push_back(std::move(w));
    if (auto step = half_width(s); !step) return std::unexpected(step.error());
    if (auto step = assurance(s); !step) return std::unexpected(step.error());

    const auto retention = retention_of(s);
    if (!retention) return std::unexpected(retention.error());
    // The sizes, the rows and the sentence state their counts exactly or not
    // at all.
    const counts::Watch watch;
    DesignSize size = size_components(s, *retention);

    auto rows = build_assumptions(s.schema, *s.running, s.canonical, s.sizes, s.target);
    if (!rows) return std::unexpected(rows.error());
    if (auto read = drop_defaults_the_answer_ignores(s, size, s.achieved.get("half_width")); !read)
        return std::unexpected(read.error());
    for (Warning& note : entry_notes(s.schema, s.entered, s.canonical, *rows, s.target))
        s.canonical.warnings.push_back(std::move(note));
    push_simulated_rows(*rows, extras);
    const std::optional<PowerWords> words = s.running->power_words();
    if (*diagnostics) push_simulation_rows(*rows, **diagnostics, words);
    push_reached_entry(s, *rows);

    const auto sentence_power = stated_power(s, *power);
    if (!sentence_power) return std::unexpected(sentence_power.error());
    std::string sentence =
        justification(s, size, *rows, *sentence_power, words, *diagnostics, undefined);
    std::string print = fingerprint(FingerprintInput{s.running->id(), s.schema.active_modifiers,
                                                     s.target, s.canonical.values, s.seed,
                                                     s.requested_simulation});

    ComputeResult result{std::string(s.running->id()),
                         std::string(engine_version),
                         s.target,
                         std::move(size),
                         std::move(s.achieved),
                         std::move(*rows),
                         std::move(s.canonical.warnings),
                         std::move(sentence),
                         s.schema.maturity_label,
                         std::move(print),
                         *diagnostics,
                         words ? std::optional(words->label) : std::nullopt};
    if (const auto place = result.first_unwritable_number())
        return std::unexpected(unwritable_number(s.target, *place));
    if (watch.passed()) return std::unexpected(beyond_exact_counts(s.target));
    return result;
}

}  // namespace sorvelt::engine
