/*
 * Turns plain text into a one-run list, even when it is empty.
 */
#include "report/document.hpp"

namespace sorvelt::report::doc {

Inlines text(std::string_view s) {
    return {Inline::plain(std::string(s))};
}

}  // namespace sorvelt::report::doc
