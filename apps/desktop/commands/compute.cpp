#include "apps/desktop/commands/compute.hpp"

#include <algorithm>
#include <vector>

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

// The ids of a list, each in backquotes, one comma apart.
template <class Item>
std::string ids_of(const std::vector<Item>& items) {
    std::string ids;
    for (const Item& item : items) ids += (ids.empty() ? "`" : ", `") + item.id + "`";
    return ids;
}

// A refusal of a choice that names no option of its parameter, or of a unit
// that the parameter does not offer: the options, or the units, which the
// refusal does not list.
void list_choices(std::ostream& err, const Ulvarn& facade, const ComputeRequest& request,
                  const ComputeError& error) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    if (invalid == nullptr) return;
    const auto schema = facade.effective_schema(request.method_id, request.modifiers);
    if (!schema) return;
    const auto spec = std::ranges::find(schema->params, invalid->param_id, &ParamSpec::id);
    if (spec == schema->params.end()) return;
    std::vector<i18n::NamedArg> named = {{"id", Arg::from(spec->id)}, {"label", Arg::from(spec->label)}};
    const auto with = [&named](const char* list, std::string ids) {
        std::vector<i18n::NamedArg> args = named;
        args.push_back({list, Arg::from(std::move(ids))});
        return args;
    };
    const auto unit = request.values.units.find(spec->id);
    if (unit != request.values.units.end() &&
        std::ranges::find(spec->unit_choices, unit->second, &Unit::id) == spec->unit_choices.end()) {
        write_line(err, who,
                   spec->unit_choices.empty()
                       ? i18n::render("shell.compute.no-units",
                                      "`{id}` ({label}) offers no choice of unit: its value is read as "
                                      "entered, with no entry in `units`",
                                      named)
                       : i18n::render("shell.compute.unit-choices", "the units of `{id}` ({label}) are {units}",
                                      with("units", ids_of(spec->unit_choices))));
        return;
    }
    const auto entered = request.values.values.find(spec->id);
    if (entered == request.values.values.end() || entered->second.if_choice() == nullptr) return;
    const auto* choice = spec->param_type.if_choice();
    if (choice == nullptr ||
        std::ranges::find(choice->options, *entered->second.if_choice(), &ChoiceOption::id) != choice->options.end())
        return;
    write_line(err, who,
               i18n::render("shell.compute.choice-options", "the options of `{id}` ({label}) are {options}",
                            with("options", ids_of(choice->options))));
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
        list_choices(err, facade, request, result.error());
        return 1;
    }
    for (const Warning& warning : result->warnings) warn(err, warning.message);
    out << json::with_controls_escaped(json::to_compact(*result)) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
