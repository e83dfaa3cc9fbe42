/*
 * Rounds sizes to whole numbers, looks up a design's components by axis and stage, and reads and
 * writes them as JSON. The lookups all go through DesignSize::get, so they agree on which
 * component counts when an axis occurs twice, and they report an unknown axis as nothing rather
 * than as zero. On reading, one bad component fails the whole size.
 */
#include "core/values/design_size.hpp"

#include <array>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Indexed by SizeStage when writing and searched for the index when reading, so the order must
// follow the enumerators.
constexpr std::array<std::string_view, 2> stage_names = {"analysed", "recruited"};

}  // namespace

std::string_view size_stage_name(SizeStage stage) {
    return stage_names[static_cast<std::size_t>(stage)];
}

// The margin keeps floating-point noise from adding a unit: 12.0000000004 less 1e-9 is
// 11.9999999994, which rounds up to 12. Above roughly 1.7e7 it is smaller than half the spacing of
// doubles and no longer changes the size. The cast saturates because a plain conversion of an
// out-of-range double is undefined.
std::int64_t whole_size(double size) {
    return saturate_cast<std::int64_t>(std::ceil(size - 1e-9));
}

// The pointer refers into components, so it is valid only until that vector is changed or
// destroyed.
const SizeComponent* DesignSize::get(std::string_view axis_id, SizeStage stage) const {
    for (const SizeComponent& c : components) {
        if (c.stage == stage && c.axis_id == axis_id) return &c;
    }
    return nullptr;
}

std::optional<std::int64_t> DesignSize::analysed(std::string_view axis_id) const {
    const SizeComponent* c = get(axis_id, SizeStage::analysed);
    if (c == nullptr) return std::nullopt;
    return c->value;
}

std::optional<std::int64_t> DesignSize::recruited(std::string_view axis_id) const {
    const SizeComponent* c = get(axis_id, SizeStage::recruited);
    if (c == nullptr) return std::nullopt;
    return c->value;
}

std::optional<std::string> DesignSize::shown(std::string_view axis_id) const {
    const SizeComponent* c = get(axis_id, SizeStage::analysed);
    if (c == nullptr) return std::nullopt;
    // With value 13 and exact 12.5, a whole component shows 13 and any other shows 12.5.
    if (c->whole) return i18n::Arg::integer(c->value).render(i18n::current());
    return i18n::quoted_number(c->exact);
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<SizeComponent>::write(const SizeComponent& c) {
    Object o;
    put(o, "axis_id", Value(c.axis_id));
    put(o, "stage", Value(size_stage_name(c.stage)));
    put(o, "value", Value(c.value));
    put(o, "exact", Value(c.exact));
    put(o, "whole", Value(c.whole));
    return Value(std::move(o));
}

Result<SizeComponent> Codec<SizeComponent>::read(const Value& v) {
    auto fields = Fields::open(v, "SizeComponent");
    if (!fields) return std::unexpected(fields.error());
    auto axis_id = fields->required("axis_id");
    if (!axis_id) return std::unexpected(axis_id.error());
    auto stage = fields->required("stage");
    if (!stage) return std::unexpected(stage.error());
    auto value = fields->required("value");
    if (!value) return std::unexpected(value.error());
    auto exact = fields->required("exact");
    if (!exact) return std::unexpected(exact.error());

    SizeComponent out;
    auto id = read_string(**axis_id, "axis_id");
    if (!id) return std::unexpected(id.error());
    out.axis_id = std::move(*id);
    auto stage_index = read_variant(**stage, "stage", stage_names);
    if (!stage_index) return std::unexpected(stage_index.error());
    out.stage = static_cast<SizeStage>(*stage_index);
    // The two numbers are taken independently: value is not recomputed from exact with whole_size,
    // so a stored pair comes back as it was written.
    auto whole_number = read_i64(**value, "value");
    if (!whole_number) return std::unexpected(whole_number.error());
    out.value = *whole_number;
    auto unrounded = read_real(**exact, "exact");
    if (!unrounded) return std::unexpected(unrounded.error());
    out.exact = *unrounded;
    // Without the key, the member keeps its default of true.
    if (const Value* whole = fields->optional("whole")) {
        auto flag = read_bool(*whole, "whole");
        if (!flag) return std::unexpected(flag.error());
        out.whole = *flag;
    }
    return out;
}

Value Codec<DesignSize>::write(const DesignSize& size) {
    Object o;
    put(o, "components", records_value(size.components));
    return Value(std::move(o));
}

Result<DesignSize> Codec<DesignSize>::read(const Value& v) {
    auto fields = Fields::open(v, "DesignSize");
    if (!fields) return std::unexpected(fields.error());
    auto list = fields->required("components");
    if (!list) return std::unexpected(list.error());
    // The form is tested before as_array is used. An empty array is accepted and gives a size in
    // which every lookup finds nothing.
    if (!(*list)->is_array())
        return std::unexpected(invalid_type("components", Form::array, **list));
    DesignSize out;
    out.components.reserve((*list)->as_array().size());
    for (const Value& item : (*list)->as_array()) {
        auto c = Codec<SizeComponent>::read(item);
        if (!c) return std::unexpected(c.error());
        out.components.push_back(std::move(*c));
    }
    return out;
}

}  // namespace sorvelt::json
