/*
 * Builds a JSON object from a method's metadata, putting its members one after another without any
 * condition, so an empty text or list still has its key.
 */
#include "core/values/method_meta.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<MethodMeta>::write(const MethodMeta& meta) {
    Object o;
    put(o, "id", Value(meta.id));
    put(o, "module", Value(meta.module));
    put(o, "title", Value(meta.title));
    put(o, "summary", Value(meta.summary));
    put(o, "synonyms", strings_value(meta.synonyms));
    put(o, "tags", strings_value(meta.tags));
    put(o, "maturity", Codec<Maturity>::write(meta.maturity));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
