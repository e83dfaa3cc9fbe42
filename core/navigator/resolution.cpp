/*
 * Writes the navigator's answer as JSON, with a "kind" member that tells the reader which of the
 * two shapes follows.
 */
#include "core/navigator/resolution.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {
namespace {

Value recommendation_value(const Recommendation& r) {
    Object o;
    put(o, "kind", Value("recommendation"));
    put(o, "kernel_id", Value(r.kernel_id));
    put(o, "title", Value(r.title));
    put(o, "module_title", Value(r.module_title));
    put(o, "alternatives", list_value(r.alternatives));
    put(o, "why", Value(r.why));
    put(o, "modifiers", strings_value(r.modifiers));
    // Runs parallel to "modifiers": the resolver adds one title for each id, in the same order, so
    // a reader may pair them by index.
    put(o, "modifier_titles", strings_value(r.modifier_titles));
    put(o, "choices", string_map_value(r.choices));
    put(o, "target", Codec<InferenceTarget>::write(r.target));
    put(o, "notes", strings_value(r.notes));
    put(o, "table_version", Value(static_cast<std::uint64_t>(r.table_version)));
    return Value(std::move(o));
}

Value refusal_value(const Refusal& r) {
    Object o;
    put(o, "kind", Value("refusal"));
    put(o, "because", Value(r.because));
    put(o, "suggest", list_value(r.suggest));
    return Value(std::move(o));
}

}  // namespace

Value Codec<Alternative>::write(const Alternative& alternative) {
    Object o;
    put(o, "kernel_id", Value(alternative.kernel_id));
    put(o, "title", Value(alternative.title));
    return Value(std::move(o));
}

Value Codec<Resolution>::write(const Resolution& resolution) {
    // get_if gives null when the variant holds the other type. With just two alternatives, what
    // remains must be a Refusal; a third one added to Resolution would make std::get throw.
    if (const auto* r = std::get_if<Recommendation>(&resolution)) return recommendation_value(*r);
    return refusal_value(std::get<Refusal>(resolution));
}

}  // namespace sorvelt::json
