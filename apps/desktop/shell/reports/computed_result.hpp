#pragma once
// Whether the result a report prints is one the open project holds and what
// the engine computes from that scenario's request now. A seal proves that
// the plan, results included, is the one sealed; it says nothing of whether
// a result was ever computed from its inputs. A result edited in the
// project file before sealing (3 per arm and a sentence of one's own), or one
// a report request brings from elsewhere, is not: beside it the report must
// not say that the plan has not changed.

#include "apps/desktop/project/project_payload.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt::shell {

// True when a scenario of project holds a result of printed's fingerprint,
// and both that result and printed are, record for record, what the
// scenario's request computes now in English or in French (a default taken
// and the same value entered count alike). Recomputations are remembered
// for the process (a simulated result costs seconds).
bool is_computed_result(const Ulvarn& catalogue, const ComputeResult& printed,
                        const ProjectPayload& project);

}  // namespace sorvelt::shell
