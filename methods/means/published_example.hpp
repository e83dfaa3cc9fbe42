#pragma once
// The pieces the published-example lists of the two-sample means methods are
// written with: the shared record shapes and number forms, and the
// tabulated-prior example both methods reproduce.

#include "core/values/param_value.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means::example {

using sorvelt::example::append;
using sorvelt::example::assured;
using sorvelt::example::choose;
using sorvelt::example::fixed;
using sorvelt::example::num;
using sorvelt::example::precise;
using sorvelt::example::sized;
using sorvelt::example::Texts;

// PASS 2026 chapters 267 and 268, Example 2: one-sided 0.025 (superiority by
// a margin of 1e-9), 70 per arm, the effect over 5, 7, 9 with 0.3, 0.4, 0.3
// and σ over 12, 16, 20 with 0.2, 0.6, 0.2; modifiers frame and assurance.
RawValues tabulated_priors_example();

// σ over 12, 16, 20 with 0.2, 0.6, 0.2 in nuisance slot a.
void tabulated_sd_prior(RawValues& values);

}  // namespace sorvelt::means::example
