/*
 * Builds the tables of looks, assumptions and sensitivity as format-neutral blocks. Assumption
 * rows are first parted by the form of their id; the look rows are then pivoted into a grid of
 * looks against quantities, and the others are listed one by one. The sensitivity section looks up
 * a stored cell for each pair of axis values, then adds notes that depend on how the grid was
 * computed. The split holds pointers into the caller's rows, so those rows must stay in place
 * until both tables are built.
 */
#include "report/report_tables.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>

#include "core/base/white_space.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "report/labels.hpp"

namespace sorvelt::report::sections {
namespace {

// Printed where a look lacks a quantity, and where a grid cell is absent or was refused.
constexpr std::string_view dash = "\u2014";
constexpr std::string_view look_prefix = "gs_look_";
// The most columns a table of looks has with one look a row: a portrait
// page's width in a Word document holds no more at 8 points without cutting
// numbers ("−0,67078") and words over two lines.
constexpr std::size_t max_look_columns = 7;

Row strong_row(const std::vector<std::string>& texts) {
    Row row;
    for (const std::string& t : texts)
        row.push_back({Inline::bold(t)});
    return row;
}

Row plain_row(const std::vector<std::string>& texts) {
    Row row;
    for (const std::string& t : texts)
        row.push_back(doc::text(t));
    return row;
}

std::string role_text(ParamRole role) {
    switch (role) {
        case ParamRole::entered:
            return i18n::render("report.assumptions.role.entered", "entered");
        case ParamRole::default_value:
            return i18n::render("report.assumptions.role.default", "default");
        case ParamRole::derived:
            return i18n::render("report.assumptions.role.derived", "derived");
        case ParamRole::solved:
            break;
    }
    return i18n::render("report.assumptions.role.solved", "solved");
}

// An unsigned count as the message service writes an integer: grouped by
// U+202F in French.
i18n::Arg count(std::uint64_t n) {
    // Going through text keeps the whole unsigned range: a seed above the largest signed 64-bit
    // integer still prints with its own digits.
    const std::string digits = std::to_string(n);
    return i18n::Arg::from(i18n::current() == i18n::Lang::Fr ? i18n::french_number(digits) : digits);
}

// Whether the grid holds a cell at the values the result was computed at.
// A row's value can come back from another spelling of the quantity (a CV
// of 0.3 read back from its log-scale SD as 0.30000000000000016), so an axis
// value within a relative 1e-12 of it is that value, as on the Sensitivity
// tab.
bool has_base_cell(const DesignGrid& grid, std::span<const AssumptionRow> assumptions) {
    // An id that no row carries and a row without a value both give nothing.
    const auto at = [&](const std::string& id) -> std::optional<double> {
        const auto row = std::ranges::find(assumptions, id, &AssumptionRow::param_id);
        return row == assumptions.end() ? std::nullopt : row->value;
    };
    const std::optional<double> a = at(grid.axis_a.param_id);
    const std::optional<double> b = grid.axis_b ? at(grid.axis_b->param_id) : std::nullopt;
    // Every axis of the grid needs a known value in the result; otherwise no cell can be
    // identified as the result's own.
    if (!a || (grid.axis_b && !b)) return false;
    const auto same = [](double x, double held) {
        // The tolerance scales with the held value only above 1 and is a flat 1e-12 below it. For
        // a held value of 500 it is 5e-10; for 0.3 it stays 1e-12, far wider than the 1.6e-16 by
        // which a reread CV differs.
        return std::abs(x - held) <= 1e-12 * std::max(1.0, std::abs(held));
    };
    return std::ranges::any_of(grid.cells, [&](const GridCell& cell) {
        // On a two-axis grid both coordinates must match, and a cell without a second value never
        // does.
        return same(cell.a, *a) && (!grid.axis_b || (cell.b && same(*cell.b, *b)));
    });
}

}  // namespace

// Splits the id at the first underscore after the prefix, so later underscores stay in the key:
// "gs_look_2_efficacy_z" leaves "2_efficacy_z", which gives look 2 and key "efficacy_z".
std::optional<LookKey> look_of(std::string_view param_id) {
    if (!param_id.starts_with(look_prefix)) return std::nullopt;
    const std::string_view rest = param_id.substr(look_prefix.size());
    const std::size_t underscore = rest.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view number = rest.substr(0, underscore);
    // One plus sign is dropped, so "+3" reads as 3. A lone "+" is then empty and refused by the
    // next check, and "++3" fails at the digit test.
    if (number.starts_with('+')) number.remove_prefix(1);
    if (number.empty()) return std::nullopt;
    std::uint64_t look = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        look = look * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after every digit refuses 4294967296 and also keeps the accumulator small, so
        // that the next multiplication by ten cannot overflow 64 bits however long the digit
        // string is.
        if (look > 0xFFFFFFFFull) return std::nullopt;
    }
    return LookKey{static_cast<std::uint32_t>(look), std::string(rest.substr(underscore + 1))};
}

// Stores the addresses of the caller's rows rather than copies, so the vector must outlive the
// result and must not be resized while it is in use.
SplitRows split_rows(const std::vector<AssumptionRow>& rows) {
    SplitRows split;
    for (const AssumptionRow& row : rows)
        (look_of(row.param_id) ? split.looks : split.plain).push_back(&row);
    return split;
}

block::Table looks_table(const std::vector<const AssumptionRow*>& look_rows) {
    // The vector keeps quantities in order of first appearance, while the map sorts looks as
    // numbers, so look 10 comes after look 2 whatever order the rows arrive in.
    std::vector<std::pair<std::string, std::string>> columns;  // key, label
    std::map<std::uint32_t, std::map<std::string, std::string>> values;
    for (const AssumptionRow* row : look_rows) {
        const auto id = look_of(row->param_id);
        // A row whose id names no look is skipped, so the function does not depend on its input
        // having been split beforehand.
        if (!id) continue;
        const bool known = std::any_of(columns.begin(), columns.end(),
                                       [&](const auto& c) { return c.first == id->key; });
        if (!known) {
            // Only the first row met for a key names its column. A label such as "Look 1: Efficacy
            // bound" becomes "Efficacy bound", which holds for all looks; a label without a colon
            // is used whole.
            const std::size_t colon = row->label.find(':');
            columns.emplace_back(id->key, colon == std::string::npos
                                              ? row->label
                                              : std::string(trim_white_space(
                                                    std::string_view(row->label).substr(colon + 1))));
        }
        // If two rows share a look and a key, the later one's text is kept.
        values[id->look][id->key] = row->display;
    }
    const auto cell = [&](const std::map<std::string, std::string>& by_key, const std::string& key) {
        const auto v = by_key.find(key);
        return v == by_key.end() ? std::string(dash) : v->second;
    };
    block::Table t;
    std::vector<std::string> header = {i18n::render("report.looks.column.look", "Look")};
    // Eight quantities at three looks would need nine columns, so the table is turned and needs
    // four. Eight quantities at eight looks keep one look a row, because turning would make the
    // table no narrower.
    if (columns.size() + 1 > max_look_columns && values.size() < columns.size()) {
        // More quantities than a page holds columns, and fewer looks: the
        // looks run across and the quantities down.
        for (const auto& [look, by_key] : values)
            header.push_back(std::to_string(look));
        for (const auto& [key, label] : columns) {
            std::vector<std::string> cells = {label};
            for (const auto& [look, by_key] : values)
                cells.push_back(cell(by_key, key));
            t.rows.push_back(plain_row(cells));
        }
    } else {
        for (const auto& c : columns)
            header.push_back(c.second);
        for (const auto& [look, by_key] : values) {
            std::vector<std::string> cells = {std::to_string(look)};
            for (const auto& c : columns)
                cells.push_back(cell(by_key, c.first));
            t.rows.push_back(plain_row(cells));
        }
    }
    // Taken from the finished header, so the number of widths is right for either orientation.
    t.widths.assign(header.size(), Width::automatic());
    t.header = strong_row(header);
    t.size = TableSize::smaller;
    t.inset = 4;
    return t;
}

block::Table assumptions_table(const std::vector<const AssumptionRow*>& plain_rows) {
    block::Table t;
    t.widths = {Width::fr(2), Width::fr(1), Width::automatic()};
    t.header = strong_row({i18n::render("report.assumptions.column.assumption", "Assumption"),
                           i18n::render("report.assumptions.column.value", "Value"),
                           i18n::render("report.assumptions.column.status", "Status")});
    for (const AssumptionRow* row : plain_rows) {
        // A missing unit and an empty one are treated alike, so that no stray space follows the
        // value.
        const std::string value =
            row->unit && !row->unit->empty() ? row->display + " " + *row->unit : row->display;
        t.rows.push_back(plain_row({row->label, value, role_text(row->role)}));
    }
    t.size = TableSize::normal;
    t.inset = 6;
    return t;
}

std::vector<Block> sensitivity_section(const DesignGrid& grid,
                                       std::span<const AssumptionRow> assumptions,
                                       std::optional<std::uint64_t> result_replications) {
    const std::string a_head = head(grid.axis_a.label);
    const std::optional<std::string> b_head =
        grid.axis_b ? std::optional<std::string>(head(grid.axis_b->label)) : std::nullopt;
    // The fragment brings its own leading space because the title places {b} directly after {a};
    // with one axis it is empty and the title ends cleanly.
    const std::string second =
        b_head ? i18n::render("report.sensitivity.title.second-axis", " and {b}",
                              {{"b", i18n::Arg::from(in_sentence(*b_head))}})
               : std::string();
    const std::string quantity = size_label(grid.quantity_label, assumptions);
    std::vector<Block> out;
    out.push_back(block::Heading{i18n::render(
        "report.sensitivity.title", "Sensitivity table: {quantity} by {a}{b}",
        {{"quantity", i18n::Arg::from(quantity)},
         {"a", i18n::Arg::from(in_sentence(a_head))},
         {"b", i18n::Arg::from(second)}})});

    // The first cell in stored order for each pair of axis values, bit for bit.
    using CellKey = std::tuple<std::uint64_t, bool, std::uint64_t>;
    // Comparing bits means a cell is found only if it holds exactly the axis value, with no
    // tolerance as in has_base_cell. The flag tells a missing second value from 0.0, whose bits
    // are also zero. Integer keys also keep the map's ordering valid should a value be NaN.
    const auto key_of = [](double a, std::optional<double> b) {
        return CellKey{std::bit_cast<std::uint64_t>(a), b.has_value(),
                       b ? std::bit_cast<std::uint64_t>(*b) : 0};
    };
    std::map<CellKey, const GridCell*> first_cell;
    // emplace leaves an existing entry alone, which is what makes the first of several equal cells
    // win.
    for (const GridCell& cell : grid.cells)
        first_cell.emplace(key_of(cell.a, cell.b), &cell);

    std::vector<std::optional<double>> columns;
    if (grid.axis_b) {
        for (double b : grid.axis_b->values)
            columns.emplace_back(b);
    } else {
        // One empty column stands for the absent second axis, so the loops below serve both shapes
        // of grid and look up cells that have no second value.
        columns.emplace_back(std::nullopt);
    }
    block::Table t;
    t.widths.assign(columns.size() + 1, Width::automatic());
    std::vector<std::string> header = {a_head};
    // With two axes a column is headed by the second axis's name and its value; with one, by the
    // quantity that the cells hold.
    for (const auto& b : columns)
        header.push_back(b ? *b_head + " " + engine::format_num(*b) : quantity);
    t.header = strong_row(header);
    for (double a : grid.axis_a.values) {
        std::vector<std::string> cells = {engine::format_num(a)};
        for (const auto& b : columns) {
            const auto found = first_cell.find(key_of(a, b));
            const GridCell* cell = found == first_cell.end() ? nullptr : found->second;
            // A pair of axis values with no stored cell is shown in the same way as a refused one.
            if (cell == nullptr || cell->error) {
                cells.emplace_back(dash);
            } else if (cell->recruited) {
                cells.push_back(i18n::render("report.sensitivity.cell.recruited",
                                             "{display} ({r} recruited)",
                                             {{"display", i18n::Arg::from(cell->display)},
                                              {"r", i18n::Arg::integer(*cell->recruited)}}));
            } else {
                cells.push_back(cell->display);
            }
        }
        t.rows.push_back(plain_row(cells));
    }
    t.size = TableSize::small;
    t.inset = 4;
    out.push_back(std::move(t));

    if (grid.simulation) {
        std::string note = i18n::render(
            "report.sensitivity.simulated",
            "Each cell is a Monte Carlo estimate at {replications} "
            "replication{replications||s} with no stopping "
            "rule, seed {seed}.",
            {{"replications", count(grid.simulation->replications_per_point)},
             {"seed", count(grid.simulation->seed)}});
        // The extra sentence needs a known replication count that differs from the grid's and a
        // cell at the result's own values. With a result at 100000 replications and a grid at
        // 10000 it appears; at equal counts there is nothing to tell apart.
        if (result_replications && *result_replications != grid.simulation->replications_per_point &&
            has_base_cell(grid, assumptions)) {
            note += " " + i18n::render("report.sensitivity.simulated.base",
                                       "The cell at the values entered is the result itself, "
                                       "at {replications} replication{replications||s}.",
                                       {{"replications", count(*result_replications)}});
        }
        out.push_back(block::Paragraph{{Inline::italic(std::move(note))}});
    }
    // Counts cells that carry an error, not dashes printed, since a pair with no cell is not a
    // refusal by the engine.
    const auto refused = static_cast<std::uint64_t>(std::count_if(
        grid.cells.begin(), grid.cells.end(), [](const GridCell& c) { return c.error.has_value(); }));
    // The singular has a message of its own because the verb changes too ("is shown", "are
    // shown"). With no refusal, neither note is written.
    if (refused == 1) {
        out.push_back(block::Paragraph{{Inline::italic(i18n::render(
            "report.sensitivity.refused.one",
            "{refused} cell the engine refused (a margin the effect exceeds, a power no size "
            "reaches) is shown as a dash.",
            {{"refused", count(refused)}}))}});
    } else if (refused > 1) {
        out.push_back(block::Paragraph{
            {Inline::italic(i18n::render("report.sensitivity.refused.many",
                                         "{refused} cell{refused||s} the engine refused (a margin "
                                         "the effect exceeds, a power no size "
                                         "reaches) are shown as a dash.",
                                         {{"refused", count(refused)}}))}});
    }
    out.push_back(block::Small{
        {Inline::plain(i18n::render("report.sensitivity.fingerprint", "Sensitivity grid fingerprint: ")),
         Inline::mono(grid.fingerprint)}});
    return out;
}

}  // namespace sorvelt::report::sections
