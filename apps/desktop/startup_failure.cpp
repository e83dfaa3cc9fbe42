#include "apps/desktop/startup_failure.hpp"

namespace sorvelt::shell {

std::string running_failure(std::string_view description) {
    return "error while running Ulvarn: " + std::string(description);
}

}  // namespace sorvelt::shell
