#pragma once
// The reference powers and sizes of the log-normal ratio ("lognormal"), the
// two-period crossover ("crossover") and the Ruzaduda crossover ("williams"),
// integrated in R by reference/make_lognormal_crossover_reference.R. k is the
// allocation ratio of the log-normal design and the number of treatments of
// the Ruzaduda design; tests is the number of comparisons the level is shared
// over by Bonferroni. Frames: "equality", "non_inferiority", "equivalence".

namespace sorvelt::means::reference {

struct PowerRow {
    const char* design;
    const char* frame;
    double size, k, effect, sd, margin, alpha, tests, power;
};

// The log-normal rows hold the ratio and the coefficient of variation as a
// user enters them, and the margin as the ratio limit.
struct SizeRow {
    const char* design;
    const char* frame;
    double k, effect, sd, margin, alpha, tests, power_target;
    int size;
    double power_there, power_below;
};

#include "methods/means/tests/reference/lognormal_crossover_reference.inc"

}  // namespace sorvelt::means::reference
