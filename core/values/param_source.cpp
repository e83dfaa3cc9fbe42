/*
 * Names the source of a parameter and converts it to and from tagged JSON. The position of an
 * alternative in ParamSource::Kind ties everything together: it selects the name when writing, and
 * the name's position selects the factory when reading.
 */
#include "core/values/param_source.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Must keep the order of the alternatives in Kind and of the cases in the reader's switch. An Axis
// has index 2 and so is named "size_axis".
constexpr std::array<std::string_view, 4> source_names = {"core", "kernel", "size_axis",
                                                          "modifier"};

}  // namespace

std::string_view ParamSource::name() const {
    return source_names[kind.index()];
}

// The pointer refers to the string inside kind, so it is valid only while this source exists and
// keeps that alternative.
const std::string* ParamSource::axis_id() const {
    const auto* axis = std::get_if<Axis>(&kind);
    return axis == nullptr ? nullptr : &axis->axis_id;
}

const std::string* ParamSource::modifier_id() const {
    const auto* modifier = std::get_if<Modifier>(&kind);
    return modifier == nullptr ? nullptr : &modifier->modifier_id;
}

}  // namespace sorvelt

namespace sorvelt::json {
namespace {

Result<std::string> read_id(const Fields& fields, std::string_view key) {
    auto member = fields.required(key);
    if (!member) return std::unexpected(member.error());
    return read_string(**member, key);
}

}  // namespace

Value Codec<ParamSource>::write(const ParamSource& source) {
    Object o;
    put(o, "source", Value(source.name()));
    // At most one of these two members is written, because kind holds one alternative at a time;
    // core and kernel sources have the tag alone.
    if (const std::string* axis = source.axis_id()) put(o, "axis_id", Value(*axis));
    if (const std::string* modifier = source.modifier_id()) put(o, "modifier_id", Value(*modifier));
    return Value(std::move(o));
}

Result<ParamSource> Codec<ParamSource>::read(const Value& v) {
    auto fields = Fields::open(v, "ParamSource");
    if (!fields) return std::unexpected(fields.error());
    auto tag = fields->required("source");
    if (!tag) return std::unexpected(tag.error());
    auto index = read_variant(**tag, "source", source_names);
    if (!index) return std::unexpected(index.error());
    switch (*index) {
        case 0:
            return ParamSource::core();
        case 1:
            return ParamSource::kernel();
        case 2: {
            auto id = read_id(*fields, "axis_id");
            if (!id) return std::unexpected(id.error());
            return ParamSource::size_axis(std::move(*id));
        }
        // Reached for index 3, "modifier". A fifth name added to the table would also land here
        // unless it got its own case.
        default: {
            auto id = read_id(*fields, "modifier_id");
            if (!id) return std::unexpected(id.error());
            return ParamSource::modifier(std::move(*id));
        }
    }
}

}  // namespace sorvelt::json
