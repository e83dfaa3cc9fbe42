/*
 * Assembles the inputs of one worked example: point values go in first, then the frame choice,
 * then two three-point priors. Each prior averages to the point value set beside it, 0.3·5 + 0.4·7
 * + 0.3·9 = 7 and 0.2·12 + 0.6·16 + 0.2·20 = 16.
 */
#include "methods/means/published_example.hpp"

#include <array>

#include "methods/shared/priors.hpp"

namespace sorvelt::means::example {

void tabulated_sd_prior(RawValues& values) {
    priors::nuisance_table(values, 'a', "sd", std::array{12.0, 16.0, 20.0},
                           std::array{0.2, 0.6, 0.2});
}

RawValues tabulated_priors_example() {
    RawValues values = RawValues()
                           .set("difference", 7)
                           .set("sd", 16)
                           .set("participants_per_arm", 70)
                           .set("alpha", 0.025)
                           .set("margin", 1e-9);
    choose(values, "frame", "superiority_margin");
    priors::table(values, "effect_prior", std::array{5.0, 7.0, 9.0}, std::array{0.3, 0.4, 0.3});
    tabulated_sd_prior(values);
    return values;
}

}  // namespace sorvelt::means::example
