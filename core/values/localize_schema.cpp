/*
 * Swaps English texts for French ones directly inside the caller's records. The three public
 * functions each return at once when the thread's language is English; otherwise they build dotted
 * keys with join_key and pass each field to translate, which looks it up and overwrites it only on
 * a difference. localize_schema walks the schema and hands each parameter to localize_param_except
 * with nothing excepted. Synonyms take their own route, since a whole list is looked up as one
 * text.
 */
#include "core/values/localize_schema.hpp"

#include <algorithm>

#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

constexpr std::string_view synonym_separator = " | ";

// Puts a dot before each part, so prefix "core" with parts "param", "sd", "label" gives
// "core.param.sd.label". With no parts the prefix comes back unchanged.
std::string join_key(std::string_view prefix, std::initializer_list<std::string_view> parts) {
    std::string key(prefix);
    for (std::string_view part : parts) {
        key += '.';
        key += part;
    }
    return key;
}

// Replaces text by its French form under key when that differs.
void translate(std::string& text, const std::string& key) {
    if (text.empty()) return;
    std::string french = localize(key, text);
    if (french != text) text = std::move(french);
}

// An absent text stays absent, so translation can't make an optional field appear; a present one
// follows the same rules as a plain string.
void translate(std::optional<std::string>& text, const std::string& key) {
    if (text) translate(*text, key);
}

// Writes the separator between texts only, so one synonym comes out unchanged and an empty list
// gives an empty text.
std::string join(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += synonym_separator;
        out += texts[i];
    }
    return out;
}

// Cuts at each separator and keeps what follows the last one: "a | b" is cut at 1, giving "a",
// then four characters are dropped and "b" is added after the loop. The result therefore has at
// least one element, even for an empty text.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(synonym_separator); at != std::string_view::npos;
         at = text.find(synonym_separator)) {
        out.emplace_back(text.substr(0, at));
        text.remove_prefix(at + synonym_separator.size());
    }
    out.emplace_back(text);
    return out;
}

void localize_group(std::string_view prefix, ParameterisationGroup& group) {
    translate(group.label, join_key(prefix, {"group", group.id, "label"}));
    translate(group.help, join_key(prefix, {"group", group.id, "help"}));
    for (ParameterisationVariant& v : group.variants) {
        translate(v.label, join_key(prefix, {"group", group.id, "variant", v.id, "label"}));
        translate(v.help, join_key(prefix, {"group", group.id, "variant", v.id, "help"}));
        translate(v.margin_label, join_key(prefix, {"group", group.id, "variant", v.id, "margin"}));
    }
}

void localize_axis(std::string_view prefix, SizeAxis& axis) {
    translate(axis.label, join_key(prefix, {"axis", axis.id, "label"}));
    translate(axis.help, join_key(prefix, {"axis", axis.id, "help"}));
    translate(axis.unit, join_key(prefix, {"axis", axis.id, "unit"}));
}

}  // namespace

void localize_meta(MethodMeta& meta) {
    if (current() == Lang::En) return;
    const std::string prefix = "kernel." + meta.id;
    translate(meta.title, join_key(prefix, {"title"}));
    translate(meta.summary, join_key(prefix, {"summary"}));
    // This lookup bypasses translate and its check for empty text, so an empty list has to stop
    // here; split would otherwise be able to turn it into a list of one empty name.
    if (meta.synonyms.empty()) return;
    const std::string english = join(meta.synonyms);
    const std::string french = localize(join_key(prefix, {"synonyms"}), english);
    // An equal text leaves the list alone instead of rebuilding it, which keeps a synonym that
    // itself contains the separator in one piece.
    if (french != english) meta.synonyms = split(french);
}

void localize_param_except(std::string_view prefix, ParamSpec& spec,
                           std::span<const std::string> excepted) {
    // Checked here as well as in localize_schema because this function can be called on its own.
    if (current() == Lang::En) return;
    translate(spec.label, join_key(prefix, {"param", spec.id, "label"}));
    translate(spec.help, join_key(prefix, {"param", spec.id, "help"}));
    translate(spec.expert_label, join_key(prefix, {"param", spec.id, "expert"}));
    if (spec.typical)
        translate(spec.typical->note, join_key(prefix, {"param", spec.id, "typical"}));
    for (Unit& unit : spec.unit_choices)
        translate(unit.label, join_key("unit", {unit.id}));
    if (auto* choice = std::get_if<ParamType::Choice>(&spec.param_type.kind)) {
        for (ChoiceOption& option : choice->options) {
            // An excepted option keeps both its label and its help as they are, and neither is
            // looked up.
            if (std::find(excepted.begin(), excepted.end(), option.id) != excepted.end()) continue;
            translate(option.label,
                      join_key(prefix, {"param", spec.id, "option", option.id, "label"}));
            translate(option.help,
                      join_key(prefix, {"param", spec.id, "option", option.id, "help"}));
        }
    }
    if (auto* vector = spec.param_type.if_vector()) {
        translate(vector->element_label, join_key(prefix, {"param", spec.id, "element"}));
    }
}

void localize_schema(std::string_view prefix, ParameterSchema& schema) {
    if (current() == Lang::En) return;
    for (ParamSpec& spec : schema.params)
        localize_param_except(prefix, spec, {});
    for (ParameterisationGroup& group : schema.groups)
        localize_group(prefix, group);
    for (SizeAxis& axis : schema.size_axes)
        localize_axis(prefix, axis);
    for (TargetAvailability& t : schema.targets) {
        translate(t.reason, join_key(prefix, {"target", target_name(t.target), "reason"}));
    }
}

}  // namespace sorvelt::i18n
