#include "apps/desktop/commands/compute.hpp"

#include <algorithm>
#include <vector>

#include "apps/desktop/commands/defaulted_inputs.hpp"
#include "apps/desktop/commands/terminal_text.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/member_watch.hpp"
#include "core/json/write.hpp"

namespace sorvelt::shell {
namespace {

using i18n::Arg;

constexpr std::string_view who = "ulvarn compute";

void warn(std::ostream& err, const std::string& text) {
    write_line(err, who, i18n::render("shell.compute.warning", "warning: {text}", {{"text", Arg::from(text)}}));
}

// Each member of the request that no record knows, which the reader
// ignores: a value put one level too high, a misspelt key.
void warn_of_unknown_members(std::ostream& err, const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        warn(err, i18n::render("shell.compute.unknown-member",
                               "the member `{place}` is not one a request has, and is ignored",
                               {{"place", Arg::from(place)}}));
    }
}

// Each input that the calculation took from the schema, the request
// leaving it out.
void warn_of_defaults(std::ostream& err, const Ulvarn& facade, const ComputeRequest& request,
                      const EffectiveSchema& schema, const ComputeResult& result) {
    for (const AssumptionRow* row : defaulted_inputs(facade, request, schema, result)) {
        warn(err, i18n::render("shell.compute.default-input",
                               "`{id}` ({label}) was not entered: the schema's default, {value}, was used",
                               {{"id", Arg::from(row->param_id)},
                                {"label", Arg::from(row->label)},
                                // A list in brackets, so that its commas are not the sentence's.
                                {"value", Arg::from(row->value ? row->display : "[" + row->display + "]")}}));
    }
}

// Each entered value that the variant read of its group leaves aside, with
// the variant that reads it and how a request chooses it.
void warn_of_unread_values(std::ostream& err, const EffectiveSchema& schema, const ComputeRequest& request) {
    for (const UnreadValue& unread : values_of_other_variants(schema, request)) {
        const std::string& group = unread.group->id;
        const std::vector<i18n::NamedArg> args = {
            {"id", Arg::from(unread.param->id)},
            {"label", Arg::from(unread.param->label)},
            {"group", Arg::from(group)},
            {"read", Arg::from(unread.read_variant)},
            {"variant", Arg::from(unread.reading_variant)},
            {"choose", Arg::from("\"variants\":{\"" + group + "\":\"" + unread.reading_variant + "\"}")},
        };
        warn(err, unread.read_by_default
                      ? i18n::render("shell.compute.unread-value-default",
                                     "`{id}` ({label}) was entered but is not used: `{group}` is read as "
                                     "`{read}`, its default variant; `{id}` is read by the variant "
                                     "`{variant}`, chosen with `{choose}`",
                                     args)
                      : i18n::render("shell.compute.unread-value",
                                     "`{id}` ({label}) was entered but is not used: `{group}` is read as "
                                     "`{read}`, the variant the request chose; `{id}` is read by the "
                                     "variant `{variant}`, chosen with `{choose}`",
                                     args));
    }
}

// A refusal of a choice that names no option of its parameter: the
// options, which the refusal does not list.
void list_options(std::ostream& err, const Ulvarn& facade, const ComputeRequest& request,
                  const ComputeError& error) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    if (invalid == nullptr) return;
    const auto entered = request.values.values.find(invalid->param_id);
    if (entered == request.values.values.end() || entered->second.if_choice() == nullptr) return;
    const auto schema = facade.effective_schema(request.method_id, request.modifiers);
    if (!schema) return;
    const auto spec = std::ranges::find(schema->params, invalid->param_id, &ParamSpec::id);
    if (spec == schema->params.end()) return;
    const auto* choice = spec->param_type.if_choice();
    if (choice == nullptr ||
        std::ranges::find(choice->options, *entered->second.if_choice(), &ChoiceOption::id) != choice->options.end())
        return;
    std::string options;
    for (const ChoiceOption& option : choice->options) options += (options.empty() ? "`" : ", `") + option.id + "`";
    write_line(err, who,
               i18n::render("shell.compute.choice-options", "the options of `{id}` ({label}) are {options}",
                            {{"id", Arg::from(spec->id)}, {"label", Arg::from(spec->label)}, {"options", Arg::from(options)}}));
}

}  // namespace

int compute(const Ulvarn& facade, std::string_view input, std::ostream& out, std::ostream& err) {
    const auto reading = json::from_text_watched<ComputeRequest>(input);
    if (!reading) {
        write_line(err, who,
                   i18n::render("shell.compute.unreadable", "the request cannot be read: {message}",
                                {{"message", Arg::from(i18n::json_error_text(reading.error()))}}));
        return 2;
    }
    warn_of_unknown_members(err, reading->unknown_members);
    const ComputeRequest& request = reading->record;
    const auto result = facade.compute(request);
    if (!result) {
        // The JSON for a program to read, the sentence for the person who
        // asked; a kind such as missing_parameter has no text field of its own.
        out << json::with_controls_escaped(json::to_compact(result.error())) << '\n';
        write_line(err, who, result.error().text());
        list_options(err, facade, request, result.error());
        return 1;
    }
    for (const Warning& warning : result->warnings) warn(err, warning.message);
    if (const auto schema = facade.effective_schema(request.method_id, request.modifiers)) {
        warn_of_defaults(err, facade, request, *schema, *result);
        warn_of_unread_values(err, *schema, request);
    }
    out << json::with_controls_escaped(json::to_compact(*result)) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
