/*
 * Maps targets and maturities to their JSON names and translated labels and back. The names come
 * from two tables indexed by enumerator value, which the codecs use in both directions, while the
 * labels come from switches. A new enumerator therefore needs both a name and a case here.
 */
#include "core/values/inference_target.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Must follow the enum's order, as positions are cast to targets and back: "precision" is at 3,
// the value of its enumerator.
constexpr std::array<std::string_view, 6> target_names = {
    "sample_size", "power", "detectable_effect", "precision", "assurance", "duration",
};
constexpr std::array<std::string_view, 3> maturity_names = {"validated", "beta", "experimental"};

}  // namespace

std::string_view target_name(InferenceTarget target) { return target_names[static_cast<std::size_t>(target)]; }

// The match is exact and case-sensitive: "power" is found at 1, "Power" gives nothing.
std::optional<InferenceTarget> target_from_name(std::string_view name) {
    for (std::size_t i = 0; i < target_names.size(); ++i) {
        if (target_names[i] == name) return static_cast<InferenceTarget>(i);
    }
    return std::nullopt;
}

std::string target_label(InferenceTarget target) {
    switch (target) {
        case InferenceTarget::sample_size: return i18n::render("core.target.sample_size", "Sample size");
        case InferenceTarget::power: return i18n::render("core.target.power", "Power");
        case InferenceTarget::detectable_effect:
            return i18n::render("core.target.detectable_effect", "Detectable effect");
        case InferenceTarget::precision: return i18n::render("core.target.precision", "Precision");
        case InferenceTarget::assurance: return i18n::render("core.target.assurance", "Assurance");
        case InferenceTarget::duration: return i18n::render("core.target.duration", "Duration");
    }
    // Reached just for a value outside the enumerators.
    return {};
}

std::string_view maturity_name(Maturity maturity) { return maturity_names[static_cast<std::size_t>(maturity)]; }

std::string maturity_label(Maturity maturity) {
    switch (maturity) {
        case Maturity::validated: return i18n::localize("maturity.validated", "Validated");
        case Maturity::beta: return i18n::localize("maturity.beta", "Beta");
        case Maturity::experimental: return i18n::localize("maturity.experimental", "Experimental");
    }
    return {};
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<InferenceTarget>::write(InferenceTarget t) { return Value(target_name(t)); }

Result<InferenceTarget> Codec<InferenceTarget>::read(const Value& v) {
    // Points into v in either accepted form, so the name is not copied and one lookup below serves
    // both.
    const std::string* name = nullptr;
    if (v.is_string()) {
        name = &v.as_string();
    } else if (v.is_object() && v.as_object().size() == 1 && v.as_object().front().value.is_null()) {
        name = &v.as_object().front().key;
    } else {
        Error refused = invalid_type("target", Form::string, v);
        // Replaces the general message, since a bare string is not the one form accepted.
        refused.message = "invalid type for \"target\": expected a target name, got " + std::string(v.type_name());
        return std::unexpected(std::move(refused));
    }
    // A well-formed but unknown name is refused here, with the known names passed along for the
    // error.
    if (auto t = target_from_name(*name)) return *t;
    return std::unexpected(json::unknown_variant(v, "target", *name, target_names));
}

Value Codec<Maturity>::write(Maturity m) { return Value(maturity_name(m)); }

Result<Maturity> Codec<Maturity>::read(const Value& v) {
    auto index = read_variant(v, "maturity", maturity_names);
    if (!index) return std::unexpected(index.error());
    // The index is a position in maturity_names, whose order must therefore match the enum's.
    return static_cast<Maturity>(*index);
}

}  // namespace sorvelt::json
