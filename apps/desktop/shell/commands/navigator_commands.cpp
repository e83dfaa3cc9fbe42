// The design navigator's two commands, in the page's language: the
// questions of the routing table, written once for each language and kept
// (fixed_answers.hpp), and the resolution of a user's answers
// with the catalogue answering as the navigator's registry. A navigator
// error is answered as its message, plain text, except answers that lead to
// a method this build does not hold: a JSON record of kind
// "method_not_in_build" with the message as its reason, the method's id
// and the route's why.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "core/json/codec.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::shell::commands {

Answer navigator_questions(const Context& ctx, const Arguments& args) {
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    return ctx.state.fixed.answer("navigator_questions",
                                  [] { return json_answer(navigator::questions()); });
}

Answer navigator_resolve(const Context& ctx, const Arguments& args) {
    const auto answers = args.required<Answers>("answers");
    if (!answers) return failure(answers.error());
    const auto language = texts_language(ctx, args);
    if (!language) return failure(language.error());
    const auto guard = i18n::scope(*language);
    const auto resolution = navigator::resolve(ctx.services.catalogue(), *answers);
    if (!resolution) {
        const NavigatorError& error = resolution.error();
        if (error.missing_kernel.empty()) return failure(error.message);
        // A method of the route that this build does not hold yet: the page
        // names it and points to the catalogue.
        json::Object record;
        json::put(record, "kind", json::Value("method_not_in_build"));
        json::put(record, "reason", json::Value(error.message));
        json::put(record, "kernel", json::Value(error.missing_kernel));
        json::put(record, "why", json::Value(error.why));
        return failure(answer_json(json::Value(std::move(record))));
    }
    return json_answer(*resolution);
}

}  // namespace sorvelt::shell::commands
