/*
 * Names the absent "participants" size in a missing_parameter error.
 */
#include "methods/regression/missing_participants.hpp"

namespace sorvelt::regression {

ComputeError missing_participants() {
    return ComputeError::missing_parameter("participants");
}

}  // namespace sorvelt::regression
