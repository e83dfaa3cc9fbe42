// The synchronous commands through which the front end reads the catalogue
// and its schemas, obtains a reproducible script, and reads the version and
// the acknowledgements. Each chooses its language, makes one call to the
// facade, and turns a refusal into its error JSON. The catalogue's rows and
// modules and the acknowledgements are written once for each language and
// kept (fixed_answers.hpp).

#include "apps/desktop/shell/acknowledgements.hpp"
#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/err_json.hpp"
#include "core/catalogue/reproducible_call.hpp"
#include "core/engine/version.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/write.hpp"

namespace sorvelt::shell::commands {

Answer modules(const Context& ctx, const Arguments& args) {
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    return ctx.state.fixed.answer("modules",
                                  [&] { return json_answer(ctx.services.catalogue().modules()); });
}

Answer catalogue(const Context& ctx, const Arguments& args) {
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    return ctx.state.fixed.answer("catalogue",
                                  [&] { return json_answer(ctx.services.catalogue().catalogue()); });
}

Answer effective_schema(const Context& ctx, const Arguments& args) {
    const auto method_id = args.required<std::string>("methodId");
    if (!method_id) return failure(method_id.error());
    const auto modifiers = args.required<std::vector<ModifierSpec>>("modifiers");
    if (!modifiers) return failure(modifiers.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    return computed(ctx.services.catalogue().effective_schema(*method_id, *modifiers));
}

Answer derived_values(const Context& ctx, const Arguments& args) {
    const auto method_id = args.required<std::string>("methodId");
    if (!method_id) return failure(method_id.error());
    const auto modifiers = args.required<std::vector<ModifierSpec>>("modifiers");
    if (!modifiers) return failure(modifiers.error());
    const auto values = args.required<RawValues>("values");
    if (!values) return failure(values.error());
    // The form's target: what its answer does not read derives nothing.
    const auto target = args.optional<InferenceTarget>("target");
    if (!target) return failure(target.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    return computed(
        ctx.services.catalogue().derived_values(*method_id, *modifiers, *values, *target));
}

Answer reproducible_call(const Context&, const Arguments& args) {
    const auto request = args.required<ComputeRequest>("request");
    if (!request) return failure(request.error());
    // The script's language, not a language of texts: the script is the same
    // whatever the interface language.
    const auto language = args.required<reproduce::Language>("language");
    if (!language) return failure(language.error());
    return json_answer(json::Value(reproduce::reproducible_call(*request, *language)));
}

Answer engine_version(const Context&, const Arguments&) {
    return json_answer(json::Value(engine::engine_version));
}

Answer acknowledgements(const Context& ctx, const Arguments&) {
    return ctx.state.fixed.answer("acknowledgements", [] {
        const auto document = json::parse(acknowledgements_document());
        if (!document) return failure(document.error().message);
        return json_answer(*document);
    });
}

}  // namespace sorvelt::shell::commands
