/*
 * Turns a report's input and options into one ordered list of blocks, with texts already worded
 * through the message service. The entry function at the end fixes the order of the sections, and
 * the helpers append to the list it owns. A section may depend on a user's switch, on its data
 * being present, or on both, and these conditions are tested before its heading is pushed. Look
 * rows and assumption rows are parted once, then placed in separate sections.
 */
#include "report/sections.hpp"

#include <limits>

#include "core/bibliography/reference_list.hpp"
#include "core/i18n/case_mapping.hpp"
#include "core/i18n/render.hpp"
#include "report/design_curve_svg.hpp"
#include "report/report_tables.hpp"

namespace sorvelt::report::sections {
namespace {

using i18n::Arg;

// A count as a message's integer argument.
std::int64_t whole(std::uint64_t n) {
    // Counts beyond the signed range are held at its maximum, since a plain cast would make them
    // negative.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(n < largest ? n : largest);
}

Block heading(std::string text) {
    return block::Heading{std::move(text)};
}

// Sets no header row, since the tables built through it carry their labels in the first column.
// The widths must match the number of cells in each row.
Block table_of(std::vector<Width> widths, std::vector<Row> rows) {
    block::Table t;
    t.widths = std::move(widths);
    t.rows = std::move(rows);
    t.size = TableSize::normal;
    t.inset = 6;
    return t;
}

// The scenario's name appears only for a sensitivity scenario; the primary analysis is identified
// by its role, and without a scenario the subtitle is the general one.
std::string subtitle(const ReportInput& input) {
    if (!input.scenario) return i18n::render("report.subtitle", "Sample size justification");
    if (input.scenario->is_primary) {
        return i18n::render("report.subtitle.primary",
                            "Sample size justification \u2014 primary analysis");
    }
    return i18n::render("report.subtitle.sensitivity",
                        "Sample size justification \u2014 sensitivity scenario: {name}",
                        {{"name", Arg::from(input.scenario->name)}});
}

// Writes up to two sections, each with its own heading: the plan's rows and the variables the
// analysis expects. Either can appear without the other.
void plan(std::vector<Block>& out, const PlanRecord& record) {
    if (record.is_empty()) return;
    // The rows are fetched before the heading is pushed, so a record with variables but no rows
    // leaves no heading over nothing.
    if (std::vector<DisplayRow> rows = record.rows(); !rows.empty()) {
        out.push_back(heading(i18n::render("report.heading.plan", "Plan")));
        out.push_back(two_columns(std::move(rows)));
    }
    const std::vector<ExpectedVariable> variables = record.expected_variables();
    if (variables.empty()) return;
    out.push_back(heading(
        i18n::render("report.heading.expected-variables", "Variables the analysis expects")));
    block::Table t;
    t.widths = {Width::automatic(), Width::fr(1), Width::fr(1)};
    t.header = Row{{Inline::bold(i18n::render("report.variables.column.role", "Role"))},
                   {Inline::bold(i18n::render("report.variables.column.name", "Variable"))},
                   {Inline::bold(i18n::render("report.variables.column.detail", "Unit or levels"))}};
    for (const ExpectedVariable& v : variables) {
        // A variable's name is set in monospace because it is an identifier to be matched exactly;
        // an unnamed one gets a dash in ordinary type.
        t.rows.push_back(Row{doc::text(v.role),
                             v.name.empty() ? doc::text("\u2014") : Inlines{Inline::mono(v.name)},
                             doc::text(v.detail)});
    }
    t.size = TableSize::normal;
    t.inset = 6;
    out.push_back(std::move(t));
}

// No switch governs this section, and its heading is written even if there are no headline rows.
// The curve's note refers to it by name, so it has to be there.
void design_size(std::vector<Block>& out, const ReportInput& input) {
    out.push_back(heading(i18n::render("report.heading.design-size", "Design size")));
    std::vector<Row> rows;
    for (const DisplayRow& r : input.headline)
        rows.push_back(Row{doc::text(r.label), {Inline::bold(r.value)}});
    out.push_back(table_of({Width::automatic(), Width::automatic()}, std::move(rows)));
}

// Under a simulated curve, how its points were simulated; when with fewer
// replications than the result, why its value at the design is not the
// result's.
Block simulated_curve_note(const DesignCurve& c, const CurveSimulation& simulation,
                           std::optional<std::uint64_t> result_replications) {
    const Arg replications = Arg::integer(whole(simulation.replications_per_point));
    // Passed as text, the seed keeps its exact digits and avoids the ceiling that whole() puts on
    // counts.
    const Arg seed = Arg::from(std::to_string(simulation.seed));
    // The short note serves when the result has no replication count or the curve used at least as
    // many. A curve at 10000 against a result at 100000 goes on to the longer note; equal counts
    // stop here.
    if (!result_replications || simulation.replications_per_point >= *result_replications) {
        return block::Small{doc::text(i18n::render(
            "report.curve.simulated",
            "Each point of the curve is a Monte Carlo estimate at {replications} replications, "
            "seed {seed}.",
            {{"replications", replications}, {"seed", seed}}))};
    }
    // The curve's reading at the design is quoted so that a reader who sees it differ from the
    // result knows why. A half width uses the general number format, other quantities a fixed
    // format with argument 3. The section pointed to is named through the same message key as its
    // heading, so the two agree in each language.
    return block::Small{doc::text(i18n::render(
        "report.curve.simulated.coarser",
        "Each point of the curve is a Monte Carlo estimate at {replications} replications, seed "
        "{seed}: a coarser simulation than the {result} replications behind the result, so the "
        "curve reads {value} at the design; the result's own estimate is the one under {table}.",
        {{"replications", replications},
         {"seed", seed},
         {"result", Arg::integer(whole(*result_replications))},
         {"value", c.quantity == CurveQuantity::half_width ? Arg::num(c.operating.value())
                                                           : Arg::fixed(c.operating.value(), 3)},
         {"table", Arg::from(i18n::render("report.heading.design-size", "Design size"))}}))};
}

void curve(std::vector<Block>& out, const DesignCurve& c,
           std::optional<std::uint64_t> result_replications) {
    // The axis name is cut by head() and put in lower case because it stands inside the title,
    // after the quantity.
    const std::string title = i18n::render(
        "report.curve.title", "{quantity} by {axis}",
        {{"quantity", Arg::from(quantity_title(c))},
         {"axis", Arg::from(i18n::lower_case(head(c.axis_label)))}});
    out.push_back(heading(title));
    // The figure carries the same title as the heading, so any change to the wording reaches both.
    out.push_back(block::Figure{svg::design_curve_svg(c), title});
    if (c.simulation) out.push_back(simulated_curve_note(c, *c.simulation, result_replications));
}

// Builds one paragraph from what the method carries, how many examples were reproduced and where
// the full list is. A method without examples gets a single sentence saying so and returns early.
void validation(std::vector<Block>& out, const ReportInput& input, const ReportEvidence& e) {
    out.push_back(heading(i18n::render("report.heading.validation", "Validation of the method")));
    const auto examples = static_cast<std::int64_t>(e.examples);
    const auto reproduced = static_cast<std::int64_t>(e.reproduced);
    const Arg maturity = Arg::from(input.maturity_label);
    if (e.examples == 0) {
        // "All 0 reproduced" would read as evidence where there is none.
        out.push_back(block::Paragraph{doc::text(i18n::render(
            "report.validation.none",
            "{maturity}. The method carries no published worked example with printed results, so "
            "this report cannot show it reproducing one.",
            {{"maturity", maturity}}))});
        return;
    }
    std::string carries =
        e.examples == 1
            ? i18n::render("report.validation.carries.one",
                           "{maturity}. The method carries {examples} published worked example "
                           "with their printed results; ",
                           {{"maturity", maturity}, {"examples", Arg::integer(examples)}})
            : i18n::render("report.validation.carries.many",
                           "{maturity}. The method carries {examples} published worked examples "
                           "with their printed results; ",
                           {{"maturity", maturity}, {"examples", Arg::integer(examples)}});
    // Only equal counts earn the "all" wording: 12 of 12 reads "all 12 reproduced", while 11 of 12
    // reads "11 of them" and adds the warning against relying on the method.
    std::string outcome =
        e.reproduced == e.examples
            ? i18n::render("report.validation.all-reproduced",
                           "all {examples} reproduced on this computer when this report was "
                           "generated, with engine {engine}.",
                           {{"examples", Arg::integer(reproduced)}, {"engine", Arg::from(e.engine)}})
            : i18n::render("report.validation.some-reproduced",
                           "{reproduced} of them reproduced on this computer when this report was "
                           "generated, with engine {engine}; the others did not, and the method "
                           "should not be relied on until they are investigated.",
                           {{"reproduced", Arg::integer(reproduced)}, {"engine", Arg::from(e.engine)}});
    std::string pointer = i18n::render("report.validation.pointer",
                                       " The Validation Report, exported from the Validation "
                                       "screen, lists every example and its source.");
    // The pieces join without a separator: the first ends in "; " and the last begins with a
    // space, and translations have to keep both.
    out.push_back(block::Paragraph{{Inline::plain(std::move(carries)), Inline::plain(std::move(outcome)),
                                    Inline::plain(std::move(pointer))}});
}

// The citation style decides both the wording of the entries and the block that holds them:
// Vancouver gives a numbered list, other styles one plain paragraph per entry. Without references
// not even the heading is written.
void references(std::vector<Block>& out, const ReportInput& input,
                bibliography::CitationStyle style) {
    if (input.references.empty()) return;
    out.push_back(heading(i18n::render("report.heading.references", "References")));
    std::vector<std::string> entries = bibliography::reference_list(input.references, style);
    if (style == bibliography::CitationStyle::vancouver) {
        block::Numbered list;
        // Items are added in the order reference_list returned them, which is the order in which
        // they are numbered.
        for (std::string& e : entries)
            list.items.push_back({Inline::plain(std::move(e))});
        out.push_back(std::move(list));
        return;
    }
    for (std::string& e : entries)
        out.push_back(block::Paragraph{{Inline::plain(std::move(e))}});
}

void reproducibility(std::vector<Block>& out, const ReportInput& input, bool narrative_edited) {
    out.push_back(heading(i18n::render("report.heading.reproducibility", "Reproducibility")));
    std::vector<Row> rows;
    // Values are set in monospace, since they are there to be compared or copied character by
    // character.
    for (const DisplayRow& r : input.reproducibility)
        rows.push_back(Row{doc::text(r.label), {Inline::mono(r.value)}});
    // The row appears only for an edited narrative, so its absence means that no edit was
    // reported. The date row below is added in either case.
    if (narrative_edited) {
        rows.push_back(Row{doc::text(i18n::render("report.reproducibility.narrative", "Narrative")),
                           doc::text(i18n::render("report.reproducibility.narrative-edited",
                                                  "edited in Ulvarn; it is not the engine's sentence"))});
    }
    rows.push_back(Row{doc::text(i18n::render("report.reproducibility.generated", "Generated")),
                       doc::text(input.generated)});
    out.push_back(table_of({Width::automatic(), Width::fr(1)}, std::move(rows)));
}

// The tests run from the gravest finding down and the first that fails gives the answer. A damaged
// seal is reported as damaged even when unchanged is true, because a comparison with an altered
// seal proves nothing. The plan is said not to have changed only when all three flags hold.
std::string seal_state(const SealRows& s) {
    if (!s.intact) {
        return i18n::render("report.seal.damaged",
                            "the seal does not match the sealed document: its digest or its time was "
                            "altered after sealing, so it vouches for nothing in this report");
    }
    if (!s.unchanged) {
        return i18n::render("report.seal.changed",
                            "the plan has changed: this report shows the plan as it is now, not as it "
                            "was sealed");
    }
    if (!s.result_computed) {
        return i18n::render("report.seal.result-not-computed",
                            "the result printed here is not what its inputs compute, so the seal "
                            "does not vouch for it: recalculate the scenario and seal the plan "
                            "again");
    }
    return i18n::render("report.seal.unchanged", "the plan has not changed");
}

// Where the sealed plan is kept: only a saved project's file holds it, and a
// damaged seal is not said to be kept unchanged.
std::string seal_explained(const SealRows& s) {
    // Tested before damage because both later texts say that the project file holds the sealed
    // plan, which is untrue until it is saved. A seal both unsaved and damaged gets this text,
    // while the state row above it still reports the damage.
    if (!s.saved) {
        return i18n::render(
            "report.seal.explained.unsaved",
            "The seal is the SHA-256 of the sealed plan. No project file holds the sealed plan yet: "
            "the project has not been saved since it was sealed. Save it to keep the plan as {file} "
            "in the project file, where anyone can recompute the seal. It proves what the plan said, "
            "not when; deposit it where a date is recorded \u2014 a trial registry, OSF, an e-mail "
            "\u2014 before any data exist.",
            {{"file", Arg::from(s.file)}});
    }
    if (!s.intact) {
        return i18n::render(
            "report.seal.explained.damaged",
            "The seal is the SHA-256 of the sealed plan, which the project file holds as {file}: "
            "anyone can recompute it from that document, and here the two do not match. A seal "
            "proves what the plan said, not when; deposit it where a date is recorded \u2014 a "
            "trial registry, OSF, an e-mail \u2014 before any data exist.",
            {{"file", Arg::from(s.file)}});
    }
    return i18n::render(
        "report.seal.explained",
        "The seal is the SHA-256 of the sealed plan, kept unchanged as {file} in the project "
        "file: anyone can recompute it. It proves what the plan said, not when; deposit it where "
        "a date is recorded \u2014 a trial registry, OSF, an e-mail \u2014 before any data exist.",
        {{"file", Arg::from(s.file)}});
}

void seal(std::vector<Block>& out, const SealRows& s) {
    out.push_back(heading(i18n::render("report.heading.seal", "Seal of the plan")));
    // The digest is in monospace so it can be compared character by character, and a document that
    // holds no time shows a dash. The last row and the paragraph below are chosen separately from
    // the same flags, so a change to the wording of one must be checked against the other.
    out.push_back(table_of(
        {Width::automatic(), Width::fr(1)},
        {Row{doc::text(i18n::render("report.seal.digest", "Seal (SHA-256)")), {Inline::mono(s.digest)}},
         Row{doc::text(i18n::render("report.seal.sealed-at", "Sealed (UTC)")),
             doc::text(s.sealed_at.empty() ? "\u2014" : s.sealed_at)},
         Row{doc::text(i18n::render("report.seal.state", "Since sealing")), doc::text(seal_state(s))}}));
    out.push_back(block::Paragraph{doc::text(seal_explained(s))});
}

}  // namespace

// Takes the rows by value, so a caller with a temporary list can move it in, while one that must
// keep its list passes a copy.
Block two_columns(std::vector<DisplayRow> rows) {
    std::vector<Row> cells;
    cells.reserve(rows.size());
    for (DisplayRow& r : rows)
        cells.push_back(Row{doc::text(r.label), doc::text(r.value)});
    return table_of({Width::automatic(), Width::fr(1)}, std::move(cells));
}

// The order of the steps below is the order of the printed report. Each step only appends, so a
// section can be moved by moving its step, except that the split of the rows must come before the
// two tables that use it.
std::vector<Block> document(const ReportInput& input, const ReportOptions& options) {
    const ReportSections& chosen = options.sections;
    std::vector<Block> out;
    out.push_back(block::Title{input.title, subtitle(input)});
    out.push_back(block::MethodLine{input.method_title, input.maturity_label});
    if (chosen.narrative) {
        out.push_back(heading(i18n::render("report.heading.justification", "Justification")));
        out.push_back(block::Paragraph{doc::text(input.narrative)});
    }
    if (input.estimand) {
        // An estimand can be present and still yield no rows; the heading is then left out too.
        if (std::vector<DisplayRow> rows = input.estimand->rows(); !rows.empty()) {
            out.push_back(heading(i18n::render("report.heading.estimand", "Estimand")));
            out.push_back(two_columns(std::move(rows)));
        }
    }
    if (input.plan) plan(out, *input.plan);
    if (!input.navigator.empty()) {
        out.push_back(heading(i18n::render("report.heading.navigator", "How the method was chosen")));
        // The input is const, so its navigator rows are copied here rather than moved.
        out.push_back(two_columns(input.navigator));
    }
    design_size(out, input);
    // Split outside the assumptions switch, so that the looks are still printed when the user
    // turns the assumptions off. The pointers refer to input.assumptions, which outlives this
    // call.
    const SplitRows rows = split_rows(input.assumptions);
    if (!rows.looks.empty()) {
        out.push_back(heading(i18n::render("report.heading.looks", "Looks")));
        out.push_back(looks_table(rows.looks));
    }
    // The switch alone decides here: if every row is a look row, the table still appears with its
    // header and no rows.
    if (chosen.assumptions) {
        out.push_back(heading(i18n::render("report.heading.assumptions", "Assumptions")));
        out.push_back(assumptions_table(rows.plain));
    }
    if (!input.notes.empty()) {
        out.push_back(heading(i18n::render("report.heading.notes", "Notes")));
        block::Bullets notes;
        for (const std::string& n : input.notes)
            notes.items.push_back(doc::text(n));
        out.push_back(std::move(notes));
    }
    // The switch permits the figure but cannot supply it; a result without a curve leaves the
    // section out silently.
    if (chosen.curve && input.curve) curve(out, *input.curve, input.result_replications);
    if (chosen.sensitivity && input.grid) {
        // All assumption rows are passed, look rows included, since the grid's axes are matched to
        // the result's values by id. The returned vector lives until the loop ends, so its blocks
        // can be moved out.
        for (Block& b :
             sensitivity_section(*input.grid, input.assumptions, input.result_replications))
            out.push_back(std::move(b));
    }
    // Evidence is optional: when it is absent the section is dropped, whereas evidence with zero
    // examples prints the sentence saying there are none.
    if (chosen.validation && options.evidence) validation(out, input, *options.evidence);
    references(out, input, options.citation_style);
    if (chosen.reproducibility) reproducibility(out, input, options.narrative_edited);
    // The seal has no switch, so a sealed plan's state, a damaged or changed one included, is
    // printed whichever sections the user turns off.
    if (input.seal) seal(out, *input.seal);
    return out;
}

}  // namespace sorvelt::report::sections
