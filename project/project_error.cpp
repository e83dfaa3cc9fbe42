/*
 * Turns a ProjectError into the sentence a user reads: the kind picks the frame, which is rendered
 * around the stored detail or, for a newer format, around the two format numbers.
 */
#include "project/project_error.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::project {

std::string ProjectError::text() const {
    using i18n::Arg;
    // There is no default case: newer_format breaks out to the return after the switch, which a
    // value outside the enumeration would reach too, so no path ends without a text.
    switch (kind) {
        case Kind::io:
            return i18n::render("project.error.io", "project file I/O failed: {e}", {{"e", Arg::from(detail)}});
        case Kind::malformed:
            return i18n::render("project.error.malformed", "project file is malformed: {e}",
                                {{"e", Arg::from(detail)}});
        case Kind::unsavable:
            return i18n::render("project.error.unsavable", "the project cannot be saved: {e}",
                                {{"e", Arg::from(detail)}});
        case Kind::unsealable:
            return i18n::render("project.error.unsealable", "the plan was not sealed: {e}", {{"e", Arg::from(detail)}});
        case Kind::newer_format:
            break;
    }
    return i18n::render("project.error.newer",
                        "this project was saved by a newer version of Ulvarn (format {found}; this build reads up "
                        "to {supported}) — update the application to open it",
                        {{"found", Arg::integer(found)}, {"supported", Arg::integer(supported)}});
}

}  // namespace sorvelt::project
