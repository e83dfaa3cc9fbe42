#pragma once
// The estimand of one scenario in the attributes of ICH E9(R1): treatment,
// population, endpoint, the intercurrent events each with the strategy that
// handles it, and the population-level summary measure.
//
// Estimands stored by earlier versions hold one strategy for all events in
// `intercurrent_strategy`; the readers still accept that key (the writers
// never emit it) and `normalise` folds it into the event list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/display_row.hpp"

namespace sorvelt {

// The five strategies of ICH E9(R1), in their order there.
enum class IntercurrentStrategy : std::uint8_t {
    treatment_policy,
    hypothetical,
    composite_variable,
    while_on_treatment,
    principal_stratum,
};

// The JSON name, which is also the last segment of the label's key.
std::string_view strategy_name(IntercurrentStrategy strategy);
// The strategy's label in the calling thread's language ("Hypothetical", …).
std::string strategy_label(IntercurrentStrategy strategy);

struct IntercurrentEvent {
    std::string event;  // may be empty
    IntercurrentStrategy strategy = IntercurrentStrategy::treatment_policy;

    bool operator==(const IntercurrentEvent&) const = default;
};

struct Estimand {
    std::string treatment;
    std::string population;
    std::string endpoint;
    std::vector<IntercurrentEvent> intercurrent_events;
    // The single strategy of the older stored form; none once normalised.
    std::optional<IntercurrentStrategy> intercurrent_strategy;
    std::string summary_measure;

    // Moves an estimand to the present form: a single strategy becomes the
    // one event (with an empty text) of an empty list, or is dropped when the
    // list already holds events. Idempotent.
    void normalise();
    // The display rows of a report, in the calling thread's language:
    // treatment, population and endpoint when not blank, one row per event,
    // and the summary measure when not blank. An estimand in the older form
    // shows its single strategy as an event.
    std::vector<DisplayRow> rows() const;

    bool operator==(const Estimand&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<IntercurrentStrategy> {
    static Value write(IntercurrentStrategy strategy);
    static Result<IntercurrentStrategy> read(const Value& v);
};

// {"event":…,"strategy":…}; "event" may be missing on reading, "strategy" not.
template <>
struct Codec<IntercurrentEvent> {
    static Value write(const IntercurrentEvent& event);
    static Result<IntercurrentEvent> read(const Value& v);
};

// "treatment" is left out when empty and "intercurrent_events" when there are
// none; "population", "endpoint" and "summary_measure" are always written;
// "intercurrent_strategy" is only read. Every key is optional on reading.
template <>
struct Codec<Estimand> {
    static Value write(const Estimand& estimand);
    static Result<Estimand> read(const Value& v);
};

}  // namespace sorvelt::json
