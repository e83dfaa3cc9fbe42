#include "apps/desktop/commands/compute.hpp"

#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {

int compute(const Ulvarn& facade, std::string_view input, std::ostream& out, std::ostream& err) {
    const auto request = json::from_text<ComputeRequest>(input);
    if (!request) {
        err << "ulvarn compute: "
            << i18n::render("shell.compute.unreadable", "the request cannot be read: {message}",
                            {{"message", i18n::Arg::from(i18n::json_error_text(request.error()))}})
            << '\n';
        return 2;
    }
    const auto result = facade.compute(*request);
    if (!result) {
        // The JSON for a program to read, the sentence for the person who
        // asked; a kind such as missing_parameter has no text field of its own.
        out << json::to_compact(result.error()) << '\n';
        err << "ulvarn compute: " << result.error().text() << '\n';
        return 1;
    }
    out << json::to_compact(*result) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
