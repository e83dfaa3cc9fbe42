/*
 * Builds the localised line for a failed run, with the caller's description put in place of
 * {description}.
 */
#include "apps/desktop/startup_failure.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::shell {

std::string running_failure(std::string_view description) {
    return i18n::render("shell.startup.running-failure", "error while running Ulvarn: {description}",
                        {{"description", i18n::Arg::from(description)}});
}

}  // namespace sorvelt::shell
