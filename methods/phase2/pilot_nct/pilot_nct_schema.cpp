// The parameter schema of "pilot-main-trial-nct": exactly the pilot
// module's, its parameters and spellings, the one size axis and the targets.

#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"

namespace sorvelt::phase2 {

ParameterSchema PilotMainTrialNct::schema() const {
    return pilot::shared_schema();
}

}  // namespace sorvelt::phase2
