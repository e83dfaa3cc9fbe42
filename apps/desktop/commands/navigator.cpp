#include "apps/desktop/commands/navigator.hpp"

#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/member_watch.hpp"
#include "core/json/read.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::shell {

int navigator_questions(std::ostream& out) {
    out << json::compact(json::list_value(navigator::questions())) << '\n';
    return 0;
}

int navigator_resolve(const Registry& registry, std::string_view input, std::ostream& out,
                      std::ostream& err) {
    const auto reading = json::from_text_watched<Answers>(input);
    if (!reading) {
        err << "ulvarn navigator_resolve: "
            << i18n::render("shell.navigator.unreadable", "the answers cannot be read: {message}",
                            {{"message", i18n::Arg::from(i18n::json_error_text(reading.error()))}})
            << '\n';
        return 2;
    }
    for (const std::string& place : reading->unknown_members) {
        err << "ulvarn navigator_resolve: "
            << i18n::render("shell.navigator.unknown-member",
                            "warning: the member `{place}` is not one the answers have, and is ignored",
                            {{"place", i18n::Arg::from(place)}})
            << '\n';
    }
    const auto resolution = navigator::resolve(registry, reading->record);
    if (!resolution) {
        err << "ulvarn navigator_resolve: " << resolution.error().message << '\n';
        return 1;
    }
    out << json::to_compact(*resolution) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
