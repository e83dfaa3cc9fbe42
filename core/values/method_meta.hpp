#pragma once
// What a method says about itself, always in English: the catalogue shows a
// copy localised by i18n::localize_meta.

#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt {

struct MethodMeta {
    std::string id;
    // The catalogue module code, "M1" to "M18".
    std::string module;
    std::string title;
    std::string summary;
    // Other names a user may search for.
    std::vector<std::string> synonyms;
    std::vector<std::string> tags;
    Maturity maturity = Maturity::validated;

    bool operator==(const MethodMeta&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","module","title","summary","synonyms","tags","maturity"}, every key
// always written; written only.
template <>
struct Codec<MethodMeta> {
    static Value write(const MethodMeta& meta);
};

}  // namespace sorvelt::json
