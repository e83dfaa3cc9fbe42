/*
 * Turns a study plan's free texts and lists into display rows, into a list of expected variables,
 * and into JSON and back. The display methods trim texts and drop blank entries as they go,
 * leaving the record itself unchanged; tidy() returns a copy cleaned by the same helpers. The JSON
 * writer does no trimming and omits only members that are empty. The labels shown to people go
 * through i18n::render, while the stored name of an analysis set comes from a fixed table.
 */
#include "core/values/plan_record.hpp"

#include <array>

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// The position in this table is the enumerator's number in both directions: analysis_set_name
// indexes it with the set, and the reader casts the matching index back. Reordering one side alone
// would change the meaning of stored plans.
constexpr std::array<std::string_view, 5> set_names = {
    "full_analysis_set", "modified_intention_to_treat", "per_protocol", "safety", "other",
};

std::string trimmed(std::string_view text) {
    return std::string(trim_white_space(text));
}

// The entries of a list, each trimmed, without the blank ones, in order;
// never split, merged or sorted.
std::vector<std::string> non_blank_entries(const std::vector<std::string>& list) {
    std::vector<std::string> out;
    for (const auto& entry : list) {
        std::string_view t = trim_white_space(entry);
        if (!t.empty()) out.emplace_back(t);
    }
    return out;
}

// An empty list gives an empty string, which add_row takes as a sign to leave the row out. Entries
// are not quoted, so a comma inside one looks like a separator in the result.
std::string joined(const std::vector<std::string>& entries) {
    std::string out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ", ";
        out += entries[i];
    }
    return out;
}

// The one place where rows are left out: callers pass each value unconditionally, and an empty one
// adds nothing.
void add_row(std::vector<DisplayRow>& rows, std::string label, std::string value) {
    if (!value.empty()) rows.push_back(DisplayRow{std::move(label), std::move(value)});
}

// The value of the analysis-set row: the set with its definition, either one
// alone, or nothing.
std::string analysis_set_value(const PlanRecord& plan) {
    std::string definition = trimmed(plan.analysis_set_definition);
    // Without a set the definition stands alone; if that is blank too, the result is empty and the
    // row disappears.
    if (!plan.analysis_set) return definition;
    std::string set = analysis_set_label(*plan.analysis_set);
    if (definition.empty()) return set;
    // With the English template, the per-protocol set and the definition "no major deviations"
    // give "Per protocol: no major deviations".
    return i18n::render("core.plan.analysis-set.with-definition", "{set}: {definition}",
                        {{"set", i18n::Arg::from(std::move(set))},
                         {"definition", i18n::Arg::from(std::move(definition))}});
}

}  // namespace

// The untranslated name used in JSON, as opposed to the label below, which is meant for display.
// The set must be a declared enumerator, since its number is used directly as an index.
std::string_view analysis_set_name(AnalysisSet set) {
    return set_names[static_cast<std::size_t>(set)];
}

// The empty string at the end is reached only by a number that is no enumerator.
std::string analysis_set_label(AnalysisSet set) {
    switch (set) {
        case AnalysisSet::full_analysis_set:
            return i18n::render("core.plan.analysis-set.full",
                                "Full analysis set (intention to treat)");
        case AnalysisSet::modified_intention_to_treat:
            return i18n::render("core.plan.analysis-set.modified", "Modified intention to treat");
        case AnalysisSet::per_protocol:
            return i18n::render("core.plan.analysis-set.per-protocol", "Per protocol");
        case AnalysisSet::safety:
            return i18n::render("core.plan.analysis-set.safety", "Safety set");
        case AnalysisSet::other:
            return i18n::render("core.plan.analysis-set.other", "Other analysis set");
    }
    return {};
}

// The order of the calls is the order of the rows. A plan with nothing filled in gives an empty
// list rather than rows with empty values.
std::vector<DisplayRow> PlanRecord::rows() const {
    std::vector<DisplayRow> rows;
    add_row(rows, i18n::render("core.plan.endpoint-variable", "Endpoint variable"),
            trimmed(endpoint_variable));
    add_row(rows, i18n::render("core.plan.endpoint-unit", "Unit"), trimmed(endpoint_unit));
    add_row(rows, i18n::render("core.plan.analysis-set", "Analysis set"),
            analysis_set_value(*this));
    add_row(
        rows,
        i18n::render("core.plan.relevant-difference", "Smallest clinically relevant difference"),
        trimmed(relevant_difference));
    add_row(rows, i18n::render("core.plan.arms", "Arms"), joined(non_blank_entries(arms)));
    add_row(rows, i18n::render("core.plan.covariates", "Covariates"),
            joined(non_blank_entries(covariates)));
    add_row(rows, i18n::render("core.plan.strata", "Strata"), joined(non_blank_entries(strata)));
    return rows;
}

std::vector<ExpectedVariable> PlanRecord::expected_variables() const {
    std::vector<ExpectedVariable> out;
    // The unit is reported only along with a named endpoint; a unit entered alone still has its
    // row in rows() but produces no variable here.
    if (std::string endpoint = trimmed(endpoint_variable); !endpoint.empty()) {
        out.push_back({i18n::render("core.plan.role.endpoint", "Endpoint"), std::move(endpoint),
                       trimmed(endpoint_unit)});
    }
    // All arms together make a single variable without a name: the entries " A ", "" and "B" give
    // one item whose last text is "A, B". Covariates and strata instead give one item per entry.
    if (auto levels = non_blank_entries(arms); !levels.empty()) {
        out.push_back({i18n::render("core.plan.role.arm", "Arm"), "", joined(levels)});
    }
    // The loop runs over a fresh list that lives until the loop ends, so moving the names out does
    // not touch the plan.
    for (auto& name : non_blank_entries(covariates)) {
        out.push_back({i18n::render("core.plan.role.covariate", "Covariate"), std::move(name), ""});
    }
    for (auto& name : non_blank_entries(strata)) {
        out.push_back({i18n::render("core.plan.role.stratum", "Stratum"), std::move(name), ""});
    }
    return out;
}

// The analysis set is copied as it is, since it has no text to trim. Repeated entries are kept: {"
// age", "", "age"} becomes {"age", "age"}.
PlanRecord PlanRecord::tidy() const {
    PlanRecord out;
    out.endpoint_variable = trimmed(endpoint_variable);
    out.endpoint_unit = trimmed(endpoint_unit);
    out.analysis_set = analysis_set;
    out.analysis_set_definition = trimmed(analysis_set_definition);
    out.relevant_difference = trimmed(relevant_difference);
    out.arms = non_blank_entries(arms);
    out.covariates = non_blank_entries(covariates);
    out.strata = non_blank_entries(strata);
    return out;
}

// True when no text or list entry has anything but white space and no analysis set is chosen. A
// list of blank entries counts as empty, but a chosen set alone makes the plan non-empty.
bool PlanRecord::is_empty() const {
    const auto all_blank = [](const std::vector<std::string>& list) {
        for (const auto& entry : list) {
            if (!is_blank(entry)) return false;
        }
        return true;
    };
    return is_blank(endpoint_variable) && is_blank(endpoint_unit) && !analysis_set &&
           is_blank(analysis_set_definition) && is_blank(relevant_difference) && all_blank(arms) &&
           all_blank(covariates) && all_blank(strata);
}

}  // namespace sorvelt

namespace sorvelt::json {
namespace {

// Tests for empty, not for blank: a text of spaces is still written unless the plan went through
// tidy() first.
void put_text(Object& o, std::string_view key, const std::string& text) {
    if (!text.empty()) put(o, std::string(key), Value(text));
}

void put_list(Object& o, std::string_view key, const std::vector<std::string>& list) {
    if (!list.empty()) put(o, std::string(key), strings_value(list));
}

}  // namespace

Value Codec<AnalysisSet>::write(AnalysisSet set) {
    return Value(analysis_set_name(set));
}

Result<AnalysisSet> Codec<AnalysisSet>::read(const Value& v) {
    // Yields the position of the name in set_names, which the cast below turns back into the
    // enumerator.
    auto i = read_variant(v, "analysis_set", set_names);
    if (!i) return std::unexpected(i.error());
    return static_cast<AnalysisSet>(*i);
}

// Absent members are left out instead of being written as null, so an empty plan becomes {}.
Value Codec<PlanRecord>::write(const PlanRecord& plan) {
    Object o;
    put_text(o, "endpoint_variable", plan.endpoint_variable);
    put_text(o, "endpoint_unit", plan.endpoint_unit);
    if (plan.analysis_set) put(o, "analysis_set", Codec<AnalysisSet>::write(*plan.analysis_set));
    put_text(o, "analysis_set_definition", plan.analysis_set_definition);
    put_text(o, "relevant_difference", plan.relevant_difference);
    put_list(o, "arms", plan.arms);
    put_list(o, "covariates", plan.covariates);
    put_list(o, "strata", plan.strata);
    return Value(std::move(o));
}

// Reads the members in the order in which they are written and returns at the first error, so of
// several faulty members the earliest in that order is reported.
Result<PlanRecord> Codec<PlanRecord>::read(const Value& v) {
    auto fields = Fields::open(v, "PlanRecord");
    if (!fields) return std::unexpected(fields.error());
    PlanRecord plan;
    // Each key is paired with a pointer to the field it fills, so one loop body serves all the
    // texts. The pointers lead into the local `plan`, which outlives the loop.
    for (auto [key, text] : {std::pair{"endpoint_variable", &plan.endpoint_variable},
                             std::pair{"endpoint_unit", &plan.endpoint_unit}}) {
        if (auto r = read_present_string(*fields, key, *text); !r) {
            return std::unexpected(r.error());
        }
    }
    if (const Value* set = fields->optional("analysis_set")) {
        auto s = Codec<AnalysisSet>::read(*set);
        if (!s) return std::unexpected(s.error());
        plan.analysis_set = *s;
    }
    // Kept apart from the first two texts because "analysis_set" comes between them in the reading
    // order.
    for (auto [key, text] : {std::pair{"analysis_set_definition", &plan.analysis_set_definition},
                             std::pair{"relevant_difference", &plan.relevant_difference}}) {
        if (auto r = read_present_string(*fields, key, *text); !r) {
            return std::unexpected(r.error());
        }
    }
    for (auto [key, list] :
         {std::pair{"arms", &plan.arms}, std::pair{"covariates", &plan.covariates},
          std::pair{"strata", &plan.strata}}) {
        if (auto r = read_present_strings(*fields, key, *list); !r) {
            return std::unexpected(r.error());
        }
    }
    return plan;
}

}  // namespace sorvelt::json
