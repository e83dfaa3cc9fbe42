/*
 * Turns an estimand into report rows and into JSON and reads it back, accepting the older stored
 * form with one strategy for all events. Both normalise and rows go through fold_single_strategy,
 * the first on the object itself and the second on a copy, so a report shows the same rows before
 * and after normalising. The reader keeps an older strategy in its own field and the writer leaves
 * that field out, so the working order is read, normalise, write. The first field that fails ends
 * a read with its error.
 */
#include "core/values/estimand.hpp"

#include <array>

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Indexed by the enumerator's value on writing, and the position found on reading is cast back, so
// the order must match the enum: "hypothetical" stands at 1, as the enumerator does.
constexpr std::array<std::string_view, 5> strategy_names = {
    "treatment_policy",   "hypothetical",      "composite_variable",
    "while_on_treatment", "principal_stratum",
};

// The single strategy of the older form folded into the event list; the
// strategy field is left as it is.
void fold_single_strategy(Estimand& estimand) {
    // A filled list wins over the single strategy. Since the push fills the list, folding twice
    // adds no second event.
    if (estimand.intercurrent_strategy && estimand.intercurrent_events.empty()) {
        estimand.intercurrent_events.push_back(
            IntercurrentEvent{"", *estimand.intercurrent_strategy});
    }
}

// Drops a blank value: "  " gives no row, " Adults " gives "Adults". The row owns its text, which
// rows needs because the values belong to its local copy.
void add_row(std::vector<DisplayRow>& rows, std::string label, std::string_view value) {
    std::string_view t = trim_white_space(value);
    if (!t.empty()) rows.push_back(DisplayRow{std::move(label), std::string(t)});
}

// In English, the text "Death" with the hypothetical strategy gives "Intercurrent event" and
// "Death: Hypothetical". With a blank text, as a folded strategy has, the row is
// "Intercurrent-event strategy" and "Hypothetical".
DisplayRow event_row(const IntercurrentEvent& e) {
    std::string_view text = trim_white_space(e.event);
    if (text.empty()) {
        return {i18n::render("core.estimand.strategy", "Intercurrent-event strategy"),
                strategy_label(e.strategy)};
    }
    return {i18n::render("core.estimand.event", "Intercurrent event"),
            i18n::render("core.estimand.event.value", "{event}: {strategy}",
                         {{"event", i18n::Arg::from(text)},
                          {"strategy", i18n::Arg::from(strategy_label(e.strategy))}})};
}

}  // namespace

std::string_view strategy_name(IntercurrentStrategy strategy) {
    // No range check: the value must be one of the enumerators.
    return strategy_names[static_cast<std::size_t>(strategy)];
}

std::string strategy_label(IntercurrentStrategy strategy) {
    switch (strategy) {
        case IntercurrentStrategy::treatment_policy:
            return i18n::render("core.estimand.strategy.treatment_policy", "Treatment policy");
        case IntercurrentStrategy::hypothetical:
            return i18n::render("core.estimand.strategy.hypothetical", "Hypothetical");
        case IntercurrentStrategy::composite_variable:
            return i18n::render("core.estimand.strategy.composite_variable", "Composite variable");
        case IntercurrentStrategy::while_on_treatment:
            return i18n::render("core.estimand.strategy.while_on_treatment", "While on treatment");
        case IntercurrentStrategy::principal_stratum:
            return i18n::render("core.estimand.strategy.principal_stratum", "Principal stratum");
    }
    // Reached just for a value that is no enumerator.
    return {};
}

void Estimand::normalise() {
    // Folding comes before the reset because it reads the field that the reset clears.
    fold_single_strategy(*this);
    intercurrent_strategy.reset();
}

std::vector<DisplayRow> Estimand::rows() const {
    Estimand shown = *this;
    fold_single_strategy(shown);
    std::vector<DisplayRow> rows;
    add_row(rows, i18n::render("core.estimand.treatment", "Treatment"), shown.treatment);
    add_row(rows, i18n::render("core.estimand.population", "Population"), shown.population);
    add_row(rows, i18n::render("core.estimand.endpoint", "Endpoint"), shown.endpoint);
    // Events bypass add_row, since one with a blank text still has a strategy to show.
    for (const auto& e : shown.intercurrent_events)
        rows.push_back(event_row(e));
    add_row(rows, i18n::render("core.estimand.summary", "Summary measure"), shown.summary_measure);
    return rows;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<IntercurrentStrategy>::write(IntercurrentStrategy strategy) {
    return Value(strategy_name(strategy));
}

Result<IntercurrentStrategy> Codec<IntercurrentStrategy>::read(const Value& v) {
    auto i = read_variant(v, "strategy", strategy_names);
    if (!i) return std::unexpected(i.error());
    return static_cast<IntercurrentStrategy>(*i);
}

Value Codec<IntercurrentEvent>::write(const IntercurrentEvent& event) {
    Object o;
    put(o, "event", Value(event.event));
    put(o, "strategy", Codec<IntercurrentStrategy>::write(event.strategy));
    return Value(std::move(o));
}

Result<IntercurrentEvent> Codec<IntercurrentEvent>::read(const Value& v) {
    auto fields = Fields::open(v, "IntercurrentEvent");
    if (!fields) return std::unexpected(fields.error());
    IntercurrentEvent out;
    if (auto r = read_present_string(*fields, "event", out.event); !r) {
        return std::unexpected(r.error());
    }
    auto strategy = fields->required("strategy");
    if (!strategy) return std::unexpected(strategy.error());
    // The first star opens the result, the second follows the pointer to the JSON value.
    auto s = Codec<IntercurrentStrategy>::read(**strategy);
    if (!s) return std::unexpected(s.error());
    out.strategy = *s;
    return out;
}

// An estimand still in the older form must be normalised before it is written, or its single
// strategy is lost.
Value Codec<Estimand>::write(const Estimand& estimand) {
    Object o;
    if (!estimand.treatment.empty()) put(o, "treatment", Value(estimand.treatment));
    put(o, "population", Value(estimand.population));
    put(o, "endpoint", Value(estimand.endpoint));
    if (!estimand.intercurrent_events.empty()) {
        put(o, "intercurrent_events", list_value(estimand.intercurrent_events));
    }
    put(o, "summary_measure", Value(estimand.summary_measure));
    return Value(std::move(o));
}

Result<Estimand> Codec<Estimand>::read(const Value& v) {
    auto fields = Fields::open(v, "Estimand");
    if (!fields) return std::unexpected(fields.error());
    Estimand out;
    // Each key is paired with a pointer into out, so the loop fills the fields in place.
    for (auto [key, text] :
         {std::pair{"treatment", &out.treatment}, std::pair{"population", &out.population},
          std::pair{"endpoint", &out.endpoint}}) {
        if (auto r = read_present_string(*fields, key, *text); !r) {
            return std::unexpected(r.error());
        }
    }
    if (const Value* events = fields->find("intercurrent_events")) {
        auto list = read_list<IntercurrentEvent>(*events, "intercurrent_events");
        if (!list) return std::unexpected(list.error());
        out.intercurrent_events = std::move(*list);
    }
    if (const Value* strategy = fields->optional("intercurrent_strategy")) {
        auto s = Codec<IntercurrentStrategy>::read(*strategy);
        if (!s) return std::unexpected(s.error());
        // Stored as read, even beside a list of events; choosing between the two is left to
        // normalise.
        out.intercurrent_strategy = *s;
    }
    if (auto r = read_present_string(*fields, "summary_measure", out.summary_measure); !r) {
        return std::unexpected(r.error());
    }
    return out;
}

}  // namespace sorvelt::json
