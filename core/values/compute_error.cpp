/*
 * Builds, names, words and serialises the failure value. Factory functions wrap their arguments in
 * one alternative of the variant `kind`, and three visitors later choose an overload by that
 * alternative: one for the kind's name, one for the readable sentence, one for the JSON fields.
 * The JSON carries the stored strings as they are, while the sentence may adjust a closing full
 * stop and add a suggestion. A new alternative needs an overload in all three visitors, or the
 * std::visit calls don't compile.
 */
#include "core/values/compute_error.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

using i18n::Arg;

// The returned views point at string literals, so they stay valid after the error is gone. The
// same strings go into the JSON "kind", so changing one changes what the front end receives.
struct KindName {
    std::string_view operator()(const ComputeError::UnknownMethod&) const {
        return "unknown_method";
    }
    std::string_view operator()(const ComputeError::UnknownModifier&) const {
        return "unknown_modifier";
    }
    std::string_view operator()(const ComputeError::ModifierNotAdmitted&) const {
        return "modifier_not_admitted";
    }
    std::string_view operator()(const ComputeError::MissingParameter&) const {
        return "missing_parameter";
    }
    std::string_view operator()(const ComputeError::InvalidParameter&) const {
        return "invalid_parameter";
    }
    std::string_view operator()(const ComputeError::UnsupportedTarget&) const {
        return "unsupported_target";
    }
    std::string_view operator()(const ComputeError::UnknownParameterisation&) const {
        return "unknown_parameterisation";
    }
    std::string_view operator()(const ComputeError::NoSolution&) const { return "no_solution"; }
    std::string_view operator()(const ComputeError::Cancelled&) const { return "cancelled"; }
};

// A detail may hold sentences of its own ("… too small for any study of
// that size. Enter a larger effect"): the no_solution text, which quotes it
// as its own sentence, ends with one full stop whether or not the detail
// brought its own.
std::string_view without_full_stop(std::string_view text) {
    // Takes off one stop at most: "too small." becomes "too small", and "too small.." keeps one.
    // The result views the caller's text, which must outlive it.
    if (text.ends_with('.')) text.remove_suffix(1);
    return text;
}

// A reason is quoted as it stands ("unknown unit `percnt`"), unless it holds
// sentences of its own ("… there. Enter a larger “Full interval width”"):
// then its last sentence ends as the others do.
std::string as_quoted_reason(std::string_view reason) {
    std::string quoted(reason);
    // A full stop followed by a space is the sign of several sentences. "Too small. Enter more"
    // gains a closing stop, "Too small. Enter more." is left alone, and so is a single phrase
    // without a stop.
    if (quoted.find(". ") != std::string::npos && !quoted.ends_with('.')) quoted += '.';
    return quoted;
}

// Each overload hands render a message id and an English template, with arguments by name where
// the template has placeholders; a name in the list has to match its placeholder in braces.
// Optional fields are dereferenced only in branches that have tested them.
struct Text {
    std::string operator()(const ComputeError::UnknownMethod& e) const {
        if (e.near) {
            return i18n::render("core.error.unknown-method-near", "unknown method `{method_id}`; did you mean `{near}`?",
                                {{"method_id", Arg::from(e.method_id)}, {"near", Arg::from(*e.near)}});
        }
        return i18n::render("core.error.unknown-method", "unknown method `{method_id}`",
                            {{"method_id", Arg::from(e.method_id)}});
    }
    std::string operator()(const ComputeError::UnknownModifier& e) const {
        if (e.near) {
            return i18n::render("core.error.unknown-modifier-near",
                                "unknown modifier `{modifier_id}`; did you mean `{near}`?",
                                {{"modifier_id", Arg::from(e.modifier_id)}, {"near", Arg::from(*e.near)}});
        }
        return i18n::render("core.error.unknown-modifier", "unknown modifier `{modifier_id}`",
                            {{"modifier_id", Arg::from(e.modifier_id)}});
    }
    std::string operator()(const ComputeError::ModifierNotAdmitted& e) const {
        return i18n::render(
            "core.error.modifier-not-admitted",
            "method `{method_id}` does not admit modifier `{modifier_id}`",
            {{"method_id", Arg::from(e.method_id)}, {"modifier_id", Arg::from(e.modifier_id)}});
    }
    std::string operator()(const ComputeError::MissingParameter& e) const {
        // One argument fills both places of `{param_id}`. With param_id "alpha" and entered_as
        // "alhpa" the sentence says that `alpha` is missing and that `alhpa` names no parameter,
        // then asks whether `alpha` was meant.
        if (e.entered_as) {
            return i18n::render(
                "core.error.missing-parameter-entered-as",
                "missing required parameter `{param_id}`; the value entered as "
                "`{entered_as}` names no parameter of this design: did you mean "
                "`{param_id}`?",
                {{"param_id", Arg::from(e.param_id)}, {"entered_as", Arg::from(*e.entered_as)}});
        }
        return i18n::render("core.error.missing-parameter",
                            "missing required parameter `{param_id}`",
                            {{"param_id", Arg::from(e.param_id)}});
    }
    std::string operator()(const ComputeError::InvalidParameter& e) const {
        return i18n::render("core.error.invalid-parameter",
                            "parameter `{param_id}` is invalid: {reason}",
                            {{"param_id", Arg::from(e.param_id)},
                             {"reason", Arg::from(as_quoted_reason(e.reason))}});
    }
    std::string operator()(const ComputeError::UnsupportedTarget& e) const {
        // The sentence names the target and the reason but not method_id, which the JSON carries.
        return i18n::render("core.error.unsupported-target",
                            "target `{target}` is unavailable: {reason}",
                            {{"target", Arg::from(e.target)},
                             {"reason", Arg::from(as_quoted_reason(e.reason))}});
    }
    std::string operator()(const ComputeError::UnknownParameterisation& e) const {
        // The most specific case comes first, because the next test would also accept an error
        // that has a near. A near without a variant falls through to the group message and isn't
        // shown.
        if (e.variant && e.near) {
            return i18n::render("core.error.unknown-variant-near",
                                "unknown variant `{v}` of parameterisation `{group}`; did you mean "
                                "`{near}`?",
                                {{"v", Arg::from(*e.variant)},
                                 {"group", Arg::from(e.group)},
                                 {"near", Arg::from(*e.near)}});
        }
        if (e.variant) {
            return i18n::render("core.error.unknown-variant",
                                "unknown variant `{v}` of parameterisation `{group}`",
                                {{"v", Arg::from(*e.variant)}, {"group", Arg::from(e.group)}});
        }
        return i18n::render("core.error.unknown-group", "unknown parameterisation group `{group}`",
                            {{"group", Arg::from(e.group)}});
    }
    std::string operator()(const ComputeError::NoSolution& e) const {
        // The template brings the closing stop, hence the detail loses its own: "too small" and
        // "too small." both end as "too small.".
        return i18n::render("core.error.no-solution", "no solution for `{target}`: {detail}.",
                            {{"target", Arg::from(e.target)},
                             {"detail", Arg::from(without_full_stop(e.detail))}});
    }
    std::string operator()(const ComputeError::Cancelled&) const {
        return i18n::render("core.error.cancelled", "the calculation was cancelled");
    }
};

}  // namespace

ComputeError ComputeError::unknown_method(std::string method_id, std::optional<std::string> near) {
    // The inner braces make the alternative and the outer ones initialise `kind` from it. The
    // strings are taken by value and moved on, so a caller that passes a temporary pays for no
    // copy.
    return {UnknownMethod{std::move(method_id), std::move(near)}};
}
ComputeError ComputeError::unknown_modifier(std::string modifier_id, std::optional<std::string> near) {
    return {UnknownModifier{std::move(modifier_id), std::move(near)}};
}
ComputeError ComputeError::modifier_not_admitted(std::string method_id, std::string modifier_id) {
    return {ModifierNotAdmitted{std::move(method_id), std::move(modifier_id)}};
}
ComputeError ComputeError::missing_parameter(std::string param_id) {
    // entered_as stays empty here; a caller that knows the misspelt id has to set it in the
    // alternative itself.
    return {MissingParameter{std::move(param_id)}};
}
ComputeError ComputeError::invalid_parameter(std::string param_id, std::string reason) {
    return {InvalidParameter{std::move(param_id), std::move(reason)}};
}
ComputeError ComputeError::unsupported_target(std::string method_id, std::string target,
                                              std::string reason) {
    return {UnsupportedTarget{std::move(method_id), std::move(target), std::move(reason)}};
}
ComputeError ComputeError::unknown_group(std::string group) {
    // The nullopt variant is what marks the group itself as unknown: text() then picks the group
    // message and the JSON writes null.
    return {UnknownParameterisation{std::move(group), std::nullopt}};
}
ComputeError ComputeError::unknown_variant(std::string group, std::string variant,
                                           std::optional<std::string> near) {
    return {UnknownParameterisation{std::move(group), std::move(variant), std::move(near)}};
}
ComputeError ComputeError::no_solution(std::string target, std::string detail) {
    return {NoSolution{std::move(target), std::move(detail)}};
}
ComputeError ComputeError::cancelled() {
    return {Cancelled{}};
}

std::string_view ComputeError::kind_name() const {
    return std::visit(KindName{}, kind);
}

std::string ComputeError::text() const {
    // Rendered at each call and not kept. A reason or detail was fixed when the error was made, so
    // a change of language since then alters only the words around it.
    return std::visit(Text{}, kind);
}

}  // namespace sorvelt

namespace sorvelt::json {
namespace {

// Adds the fields to the caller's object through a reference, so the const operators can still
// write to it; the object has to outlive the visit.
struct KindFields {
    Object& o;
    void operator()(const ComputeError::UnknownMethod& e) const {
        // near is not written for this kind, nor for the others that have one; only text() shows
        // it.
        put(o, "method_id", Value(e.method_id));
    }
    void operator()(const ComputeError::UnknownModifier& e) const {
        put(o, "modifier_id", Value(e.modifier_id));
    }
    void operator()(const ComputeError::ModifierNotAdmitted& e) const {
        put(o, "method_id", Value(e.method_id));
        put(o, "modifier_id", Value(e.modifier_id));
    }
    void operator()(const ComputeError::MissingParameter& e) const {
        put(o, "param_id", Value(e.param_id));
    }
    void operator()(const ComputeError::InvalidParameter& e) const {
        put(o, "param_id", Value(e.param_id));
        // The reason goes out as stored, without the stop that as_quoted_reason may add for the
        // sentence.
        put(o, "reason", Value(e.reason));
    }
    void operator()(const ComputeError::UnsupportedTarget& e) const {
        put(o, "method_id", Value(e.method_id));
        put(o, "target", Value(e.target));
        put(o, "reason", Value(e.reason));
    }
    void operator()(const ComputeError::UnknownParameterisation& e) const {
        put(o, "group", Value(e.group));
        put(o, "variant", e.variant ? Value(*e.variant) : Value(Null{}));
    }
    void operator()(const ComputeError::NoSolution& e) const {
        put(o, "target", Value(e.target));
        put(o, "detail", Value(e.detail));
    }
    // Nothing to add: the object holds "kind" and no more.
    void operator()(const ComputeError::Cancelled&) const {}
};

}  // namespace

Value Codec<ComputeError>::write(const ComputeError& e) {
    Object o;
    put(o, "kind", Value(e.kind_name()));
    std::visit(KindFields{o}, e.kind);
    return Value(std::move(o));
}

}  // namespace sorvelt::json
