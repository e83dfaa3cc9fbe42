/*
 * Gives each thread one framing, which persists between its requests until reset.
 */
#include "apps/desktop/preview/request_framing.hpp"

namespace sorvelt::preview {

RequestFraming& current_framing() {
    thread_local RequestFraming framing;
    return framing;
}

}  // namespace sorvelt::preview
