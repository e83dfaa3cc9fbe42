/*
 * Parses the text and checks the type of the result, so a caller that gets a value can rely on its
 * being an object.
 */
#include "apps/desktop/shell/call_arguments.hpp"

#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::shell {

std::expected<json::Value, std::string> call_arguments(std::string_view text) {
    // Answered before the parser, since an empty text is not valid JSON.
    if (text.empty()) return json::Value(json::Object{});
    auto value = json::parse(text);
    if (!value) {
        return std::unexpected(i18n::render("shell.bridge.unreadable-arguments",
                                            "the arguments cannot be read as JSON: {message}",
                                            {{"message", i18n::Arg::from(i18n::json_error_text(value.error()))}}));
    }
    // `[1]` and `null` parse without error and are refused here.
    if (!value->is_object()) {
        return std::unexpected(i18n::localize("shell.bridge.arguments-not-object",
                                              "the arguments must be one JSON object"));
    }
    return std::move(*value);
}

}  // namespace sorvelt::shell
