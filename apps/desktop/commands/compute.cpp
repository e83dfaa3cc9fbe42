#include "apps/desktop/commands/compute.hpp"

#include "apps/desktop/commands/defaulted_inputs.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/member_watch.hpp"

namespace sorvelt::shell {
namespace {

void warn(std::ostream& err, const std::string& text) {
    err << "ulvarn compute: " << i18n::render("shell.compute.warning", "warning: {text}", {{"text", i18n::Arg::from(text)}})
        << '\n';
}

// Each member of the request that no record knows, which the reader
// ignores: a value put one level too high, a misspelt key.
void warn_of_unknown_members(std::ostream& err, const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        warn(err, i18n::render("shell.compute.unknown-member",
                               "the member `{place}` is not one a request has, and is ignored",
                               {{"place", i18n::Arg::from(place)}}));
    }
}

// Each input of the effect or of the variability that the calculation took
// from the schema, the request leaving it out.
void warn_of_defaults(std::ostream& err, const Ulvarn& facade, const ComputeRequest& request,
                      const ComputeResult& result) {
    const auto schema = facade.effective_schema(request.method_id, request.modifiers);
    if (!schema) return;
    for (const AssumptionRow* row : defaulted_effect_or_variability(*schema, result)) {
        warn(err, i18n::render("shell.compute.default-input",
                               "`{id}` ({label}) was not entered: the schema's default, {value}, was used",
                               {{"id", i18n::Arg::from(row->param_id)},
                                {"label", i18n::Arg::from(row->label)},
                                {"value", i18n::Arg::from(row->display)}}));
    }
}

}  // namespace

int compute(const Ulvarn& facade, std::string_view input, std::ostream& out, std::ostream& err) {
    const auto reading = json::from_text_watched<ComputeRequest>(input);
    if (!reading) {
        err << "ulvarn compute: "
            << i18n::render("shell.compute.unreadable", "the request cannot be read: {message}",
                            {{"message", i18n::Arg::from(i18n::json_error_text(reading.error()))}})
            << '\n';
        return 2;
    }
    warn_of_unknown_members(err, reading->unknown_members);
    const ComputeRequest& request = reading->record;
    const auto result = facade.compute(request);
    if (!result) {
        // The JSON for a program to read, the sentence for the person who
        // asked; a kind such as missing_parameter has no text field of its own.
        out << json::to_compact(result.error()) << '\n';
        err << "ulvarn compute: " << result.error().text() << '\n';
        return 1;
    }
    warn_of_defaults(err, facade, request, *result);
    out << json::to_compact(*result) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
