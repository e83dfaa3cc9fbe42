// The routing table in the caller's language, the table that ships with the
// program, and the report's account of a stored path.

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/table_texts.hpp"

namespace sorvelt {
namespace {

// Falls back to the ids themselves where the table lacks the question or the option, so an answer
// the table does not know still gets a row instead of an error.
DescriptionRow row(const RoutingTable& table, std::string_view question_id,
                   std::string_view option_id) {
    const Question* q = table.question(question_id);
    const Option_* o = table.option(question_id, option_id);
    return {q ? q->prompt : std::string(question_id), o ? o->label : std::string(option_id)};
}

}  // namespace

RoutingTable RoutingTable::localized(RoutingTable table) {
    // English is the table's own language: nothing is looked up.
    if (i18n::current() == i18n::Lang::En) return table;
    // The key finds the translation, and text is a reference into the table, so the assignment
    // replaces the English in place. The table was taken by value, so a caller that passed a copy
    // keeps its own unchanged.
    navigator::for_each_text(table, [](const std::string& key, std::string& text) {
        text = i18n::localize(key, text);
    });
    return table;
}

RoutingTable RoutingTable::shipped() {
    auto table = parse(navigator::shipped_table_text());
    if (!table) {
        throw ProgrammingError("the shipped routing table parses: NavigatorError(\"" +
                               table.error().message + "\")");
    }
    return localized(std::move(*table));
}

// The order of the rows is fixed here, not taken from the table. Outcome and comparison get a row
// each time; an unanswered claim or justification gets none.
std::vector<DescriptionRow> RoutingTable::describe(const Answers& answers) const {
    std::vector<DescriptionRow> rows;
    rows.push_back(row(*this, "outcome", answers.outcome));
    rows.push_back(row(*this, "comparison", answers.comparison));
    if (answers.claim) rows.push_back(row(*this, "claim", *answers.claim));
    if (answers.justification) rows.push_back(row(*this, "justification", *answers.justification));
    // The modifiers share one row, their labels joined in the order answered: two options labelled
    // A and B give "A, B". A repeated id is repeated in the text.
    if (!answers.modifiers.empty()) {
        const Question* q = question("modifiers");
        DescriptionRow modifiers{q ? q->prompt : "modifiers", ""};
        for (const std::string& id : answers.modifiers) {
            if (!modifiers.value.empty()) modifiers.value += ", ";
            modifiers.value += row(*this, "modifiers", id).value;
        }
        rows.push_back(std::move(modifiers));
    }
    return rows;
}

}  // namespace sorvelt
