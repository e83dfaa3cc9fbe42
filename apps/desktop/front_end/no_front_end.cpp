// The front end is not part of this build yet: no file is embedded, and the
// preview server answers its page with a notice instead. The front end's
// build replaces this file with the table of the files it embeds.

#include "apps/desktop/front_end/embedded_files.hpp"

namespace sorvelt::front_end {

std::span<const EmbeddedFile> embedded_files() {
    return {};
}

}  // namespace sorvelt::front_end
