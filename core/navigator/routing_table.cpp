// The routing table's two lookups and the JSON of its questions.

#include "core/navigator/routing_table.hpp"

#include "core/json/read.hpp"

namespace sorvelt {

// Scans in list order and compares whole ids, so when two questions share an id the later one
// can't be reached. The pointer goes into this table's own vector: it dangles once the table is
// destroyed or `questions` reallocates.
const Question* RoutingTable::question(std::string_view id) const {
    for (const Question& q : questions) {
        if (q.id == id) return &q;
    }
    return nullptr;
}

const Option_* RoutingTable::option(std::string_view question_id,
                                    std::string_view option_id) const {
    const Question* q = question(question_id);
    // An unknown question and an unknown option both come back as null, so a caller that must tell
    // them apart has to call question() first.
    if (q == nullptr) return nullptr;
    for (const Option_& o : q->options) {
        if (o.id == option_id) return &o;
    }
    return nullptr;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<Option_>::write(const Option_& option) {
    Object o;
    put(o, "id", Value(option.id));
    put(o, "label", Value(option.label));
    put(o, "detail", Value(option.detail));
    put(o, "consequence", Value(option.consequence));
    put(o, "modifier", nullable(option.modifier));
    return Value(std::move(o));
}

Value Codec<Question>::write(const Question& question) {
    Object o;
    put(o, "id", Value(question.id));
    put(o, "prompt", Value(question.prompt));
    put(o, "help", Value(question.help));
    put(o, "multiple", Value(question.multiple));
    put(o, "options", list_value(question.options));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
