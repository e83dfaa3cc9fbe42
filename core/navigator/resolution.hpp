#pragma once
// What the design navigator answers a set of answers with: a recommended
// method with its modifiers, preset choices and target, or a refusal that
// says why and suggests other methods. Both are only written, as the JSON
// the front end applies.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/inference_target.hpp"
#include "core/json/codec.hpp"

namespace sorvelt {

// Another method the user may open instead.
struct Alternative {
    std::string kernel_id;  // a registered method id
    std::string title;      // in the caller's language

    bool operator==(const Alternative&) const = default;
};

struct Recommendation {
    std::string kernel_id;
    std::string title;
    std::string module_title;
    // Those the routing table names for the path and the catalogue holds, in
    // the table's order.
    std::vector<Alternative> alternatives;
    std::string why;
    // The modifier ids to switch on, in the order switched on ("frame" first
    // when the claim set it), and the catalogue's title of each.
    std::vector<std::string> modifiers;
    std::vector<std::string> modifier_titles;
    // Choice parameter id -> choice id, preset on the method's form.
    IdMap<std::string> choices;
    InferenceTarget target = InferenceTarget::sample_size;
    // What the answers do to the design, in the order produced.
    std::vector<std::string> notes;
    std::uint32_t table_version = 0;

    bool operator==(const Recommendation&) const = default;
};

struct Refusal {
    std::string because;
    std::vector<Alternative> suggest;

    bool operator==(const Refusal&) const = default;
};

using Resolution = std::variant<Recommendation, Refusal>;

}  // namespace sorvelt

namespace sorvelt::json {

// {"kernel_id","title"}.
template <>
struct Codec<Alternative> {
    static Value write(const Alternative& alternative);
};

// {"kind":"recommendation", then every field in declaration order} or
// {"kind":"refusal","because","suggest"}.
template <>
struct Codec<Resolution> {
    static Value write(const Resolution& resolution);
};

}  // namespace sorvelt::json
