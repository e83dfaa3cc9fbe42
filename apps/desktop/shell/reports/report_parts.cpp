/*
 * Turns a report request into the input and options the renderer reads. report_parts first derives
 * what needs the request whole (the justification, the seal, the navigator and reproducibility
 * rows) and then moves the remaining fields out of it, so the derived parts must stay ahead of the
 * moves. The helpers render their labels in the calling thread's language, and optional parts that
 * are absent are skipped.
 */
#include "apps/desktop/shell/reports/report_parts.hpp"

#include <algorithm>
#include <array>

#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/shell/reports/computed_result.hpp"
#include "apps/desktop/shell/method_title.hpp"
#include "core/base/white_space.hpp"
#include "core/catalogue/alias.hpp"
#include "core/engine/simulation_rows.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/values/inference_target.hpp"
#include "core/navigator/routing_table.hpp"

namespace sorvelt::shell {
namespace {

using i18n::Arg;

struct Justification {
    std::string text;
    bool edited = false;
};

// The user's narrative when it holds more than white space, trimmed; edited
// only when it says something else than the engine's sentence, so spaces
// added around that sentence do not count.
Justification justification(const std::optional<std::string>& narrative,
                            const std::string& engine_sentence) {
    if (narrative) {
        const std::string_view trimmed = trim_white_space(*narrative);
        // Both sides are compared trimmed: with the engine's sentence "Use 40.", the narrative "
        // Use 40. " counts as not edited, while "Use 42." does. A narrative of spaces alone falls
        // through to the engine's sentence.
        if (!trimmed.empty())
            return {std::string(trimmed), trimmed != trim_white_space(engine_sentence)};
    }
    return {engine_sentence, false};
}

// Without an early stop the count stands alone, such as "400". A run stopped at 400 of 900 reads,
// in English, "400 (stopped early on the target standard error; budget 900)".
std::string replications_text(const SimulationDiagnostics& simulation) {
    if (!simulation.early_stopped) return std::to_string(simulation.replications_used);
    return i18n::render(
        "shell.report.row.replications.early",
        "{used} (stopped early on the target standard error; budget {budget})",
        {{"used", Arg::integer(static_cast<std::int64_t>(simulation.replications_used))},
         {"budget", Arg::integer(static_cast<std::int64_t>(simulation.replications_requested))}});
}

// A result whose probability has a name of its own ("Probability of correct
// selection") carries the engine's row for its standard error under that
// name; the report takes the same words.
std::string mc_se_label(const ComputeResult& result) {
    // The row is searched for only when the result names its own quantity. If that name is set but
    // no row has the id, the general label below is used, so the report always has a label here.
    if (result.power_label) {
        for (const AssumptionRow& row : result.assumptions)
            if (row.param_id == "simulation_mc_se") return row.label;
    }
    return i18n::localize("shell.report.row.mc-se", "Monte Carlo standard error of the power");
}

// The method line's badge: the maturity the result's label names, in the
// report's language. A result the page shows as stored keeps the label of
// the language it was written in, and each language names every maturity
// apart; a label neither language gives is kept as it is.
std::string badge(std::string label) {
    for (const Maturity maturity : {Maturity::validated, Maturity::beta, Maturity::experimental}) {
        // Each candidate label is rendered under a scope that ends with the lambda call, so the
        // comparison runs in English or French while the return below renders in the report's
        // language. A stored French label for beta, printed in an English report, matches in the
        // second pass and comes out as the English one.
        const bool named = std::ranges::any_of(std::array{i18n::Lang::En, i18n::Lang::Fr}, [&](i18n::Lang lang) {
            const auto written = i18n::scope(lang);
            return maturity_label(maturity) == label;
        });
        if (named) return maturity_label(maturity);
    }
    return label;
}

}  // namespace

std::vector<DisplayRow> reproducibility_rows(const ComputeResult& result) {
    std::vector<DisplayRow> rows = {
        {i18n::localize("shell.report.row.method", "Method"), result.method_id},
        {i18n::localize("shell.report.row.engine", "Engine"), result.engine_version},
        {i18n::localize("shell.report.row.target", "Target"), target_label(result.target)},
        {i18n::localize("shell.report.row.fingerprint", "Fingerprint"), result.fingerprint},
    };
    // These three rows exist only for a simulated result; any other result ends with the
    // fingerprint row.
    if (const auto& simulation = result.simulation) {
        rows.push_back({i18n::localize("shell.report.row.seed", "Random seed"),
                        std::to_string(simulation->seed)});
        rows.push_back({i18n::localize("shell.report.row.replications", "Monte Carlo replications"),
                        replications_text(*simulation)});
        rows.push_back({mc_se_label(result),
                        engine::standard_error(simulation->mc_se).render(i18n::current())});
    }
    return rows;
}

std::vector<DisplayRow> navigator_rows(const Ulvarn& catalogue, const NavigatorPath& path,
                                       std::string_view method_id) {
    std::vector<DisplayRow> rows;
    for (DescriptionRow& row : RoutingTable::shipped().describe(path.answers))
        rows.push_back({std::move(row.label), std::move(row.value)});
    const std::string recommended = title_of_method(catalogue, path.recommended);
    // The recommended id goes through alias::current_id before it is compared, so a recommendation
    // stored under an alias of the method used is not reported as a different method. method_id is
    // compared as given and must therefore be a current id itself.
    rows.push_back(
        {i18n::localize("shell.report.navigator.recommended", "Recommended"),
         alias::current_id(path.recommended) == method_id
             ? recommended
             : i18n::render("shell.report.navigator.recommended-other",
                            "{recommended}; this scenario uses {method} instead",
                            {{"recommended", Arg::from(recommended)},
                             {"method", Arg::from(title_of_method(catalogue, method_id))}})});
    rows.push_back({i18n::localize("shell.report.navigator.table", "Routing table"),
                    i18n::render("shell.report.navigator.table-version", "version {version}",
                                 {{"version", Arg::integer(path.table_version)}})});
    return rows;
}

std::optional<report::SealRows> seal_rows(const Ulvarn& catalogue, const ReportRequest& request) {
    if (!request.seal || !request.project) return std::nullopt;
    // The status is worked out here from the project; from the request's own seal fields only the
    // count and the saved flag are used.
    const auto status = seal_status(catalogue, *request.project, request.seal_count);
    if (!status) return std::nullopt;
    // The result is checked against the project only when the plan is unchanged and the sealed
    // document intact. With unchanged true and intact false, the fifth field is false and
    // is_computed_result is not called.
    const bool vouched = status->unchanged && status->intact;
    return report::SealRows{status->digest,
                            status->sealed_at,
                            status->file,
                            status->unchanged,
                            vouched && is_computed_result(catalogue, request.result, *request.project),
                            status->intact,
                            request.seal_saved.value_or(false)};
}

// Takes the request by value and empties it field by field, so a caller that still needs any of it
// must read or copy it beforehand.
ReportParts report_parts(const Ulvarn& catalogue, ReportRequest request,
                         std::optional<report::ReportEvidence> evidence,
                         std::optional<std::string> figure_file) {
    ReportParts parts;
    report::ReportInput& in = parts.input;
    in.generated = today();
    Justification chosen = justification(request.narrative, request.result.justification);
    in.narrative = std::move(chosen.text);

    report::ReportOptions& options = parts.options;
    options.sections = request.sections;
    options.citation_style = request.citation_style;
    options.evidence = std::move(evidence);
    options.figure_file = std::move(figure_file);
    options.narrative_edited = chosen.edited;

    // Reads the project and the whole result, so it has to run before any part of the result is
    // moved out below.
    in.seal = seal_rows(catalogue, request);
    if (request.navigator)
        in.navigator = navigator_rows(catalogue, *request.navigator, request.result.method_id);
    // mc_se_label looks through result.assumptions, which is moved into the input further down;
    // called after that move, it would miss the row and fall back to the general label.
    in.reproducibility = reproducibility_rows(request.result);
    // The scenario line needs both the name and the primary flag; with either one absent it is
    // left out.
    if (request.scenario_name && request.is_primary)
        in.scenario = report::ScenarioLine{std::move(*request.scenario_name), *request.is_primary};

    in.title = std::move(request.title);
    in.method_title = std::move(request.method_title);
    for (auto& [label, value] : request.headline)
        in.headline.push_back({std::move(label), std::move(value)});
    in.references = std::move(request.references);
    in.estimand = std::move(request.estimand);
    in.plan = std::move(request.plan);
    in.curve = std::move(request.curve);
    if (request.result.simulation)
        in.result_replications = request.result.simulation->replications_used;
    in.grid = std::move(request.grid);
    ComputeResult& result = request.result;
    in.maturity_label = badge(std::move(result.maturity_label));
    in.assumptions = std::move(result.assumptions);
    // The request's notice comes first among the notes, ahead of the result's warnings, which keep
    // their order.
    if (request.notice) in.notes.push_back(std::move(*request.notice));
    for (Warning& warning : result.warnings)
        in.notes.push_back(std::move(warning.message));
    return parts;
}

}  // namespace sorvelt::shell
