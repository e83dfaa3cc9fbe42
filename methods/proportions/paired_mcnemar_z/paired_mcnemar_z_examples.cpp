// The published worked examples of "proportions-paired-mcnemar-z": Ruda's
// nocturnal hypoglycaemia example, PASS chapter 150's crossover example as a
// size and as a power, and PASS chapter 102's Wald interval half-width; all
// two-sided (the default sidedness), none with a modifier.

#include "methods/proportions/paired_mcnemar_z/paired_mcnemar_z.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {

// Builds the fixtures from numbers the sources print, so an expected value here is changed only
// when its source is; a failing fixture points at the method, not at this list. Sidedness is left
// unset throughout and so takes its default.
std::vector<Fixture> PairedMcNemarZ::fixtures() const {
    using example::expecting;
    using example::sized;
    // The order counts: the test of the catalogue looks for the nocturnal hypoglycaemia example
    // first, a half-width last, and four in all.
    std::vector<Fixture> out;
    // The two shifts become the method's own parameters: 0.5 + 0.2 = 0.7 discordant, and 0.2 − 0.5
    // = −0.3, negative to positive less positive to negative. The minus sign therefore means fewer
    // positives afterwards.
    out.push_back(sized({"ruda-6.4.3.1-nocturnal-hypoglycaemia",
                         "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.4.3.1 (Equation 6.5)",
                         "50% shift abnormal → normal and 20% normal → abnormal, two-sided alpha "
                         "0.05, power 0.80 => 59 pairs"},
                        {},
                        RawValues()
                            .set("p_discordant", 0.7)
                            .set("difference", -0.3)
                            .set("alpha", 0.05)
                            .set("power_target", 0.8),
                        59, "pairs"));
    const std::string vezazez_source =
        "PASS 2026 chapter 150, Example 4 (printed p. 150-13), after Vezazez 2010 p. 170";
    // The unrounded size is about 192.8, so 193 also checks that a size is rounded up.
    out.push_back(sized({"pass-150-example-4-vezazez-crossover", vezazez_source,
                         "Discordant proportion 0.48, difference 0.16, two-sided 0.05, power "
                         "0.90 => 193 pairs (power 0.9003) by the normal approximation"},
                        {},
                        RawValues()
                            .set("p_discordant", 0.48)
                            .set("difference", 0.16)
                            .set("alpha", 0.05)
                            .set("power_target", 0.9),
                        193, "pairs"));
    // The tolerance is half a unit in the fourth decimal, the last one printed.
    out.push_back(expecting({"pass-150-example-4-vezazez-crossover-power", vezazez_source,
                             "The same at 193 pairs => power 0.9003"},
                            InferenceTarget::power, {},
                            RawValues()
                                .set("p_discordant", 0.48)
                                .set("difference", 0.16)
                                .set("alpha", 0.05)
                                .set("pairs", 193),
                            "power", 0.9003, 0.00005));
    // The pairs are fixed, so the half-width is read from a power request: 1.96 × √((0.28 −
    // 0.2²)/50) = 0.13579. The entered target of 0.1 has no part in that figure.
    out.push_back(expecting({"pass-102-example-3-wald",
                             "PASS chapter 102, Example 3 (printed p. 102-12), after Newcombe "
                             "1998c p. 2640",
                             "P10 0.24 and P01 0.04 (discordant 0.28, difference −0.20), 50 pairs, "
                             "two-sided 95% Wald interval => width 0.27158, half-width 0.13579"},
                            InferenceTarget::power, {},
                            RawValues()
                                .set("p_discordant", 0.28)
                                .set("difference", -0.2)
                                .set("alpha", 0.05)
                                .set("half_width_target", 0.1)
                                .set("pairs", 50),
                            "half_width", 0.13579, 0.000005));
    return out;
}

}  // namespace sorvelt::proportions
