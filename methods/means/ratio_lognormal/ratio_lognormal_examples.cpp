// The published worked examples of "means-ratio-lognormal": parallel
// bioequivalence sizes and powers under the equivalence frame, and one
// comparison of geometric means on the log scale, each run as a full
// computation by the catalogue's validation.

#include <string>

#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::fixed;
using sorvelt::example::num;
using sorvelt::example::sized;

// The standard bioequivalence inputs: a true ratio and a coefficient of
// variation, limits 0.80-1.25 (a margin of 1.25 entered as a ratio), alpha
// 0.05 for each one-sided test, 90% power.
RawValues bioequivalence(double ratio, double cv) {
    RawValues values = RawValues()
                           .set("mean_ratio", ratio)
                           .set("cv", cv)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9)
                           .set("margin", 1.25)
                           .select_variant("effect", "ratio")
                           .select_variant("spread", "cv");
    // Selecting the equivalence frame is what makes the margin a pair of limits on both sides of a
    // ratio of 1.
    return choose(values, "frame", "equivalence");
}

// Lists the modifier that the equivalence examples run with. Both builders below pass it on; the
// plain comparison on the log scale passes an empty list.
const std::vector<std::string> frame{"frame"};

// per_arm is the expected answer here, not an input: the computation solves for it from the 90%
// power target.
Fixture bioequivalent_size(std::string id, std::string source, std::string description,
                           double ratio, double cv, int per_arm) {
    return sized({std::move(id), std::move(source), std::move(description)}, frame,
                 bioequivalence(ratio, cv), per_arm);
}

// The reverse of the size builder: per_arm goes in as an input and the power is what gets checked.
// The tolerance is half a unit in the fifth decimal, so a printed 0.90044 accepts 0.900435 to
// 0.900445.
Fixture bioequivalent_power(std::string id, std::string source, std::string description,
                            double ratio, double cv, int per_arm, double power) {
    return expecting(
        {std::move(id), std::move(source), std::move(description)}, InferenceTarget::power, frame,
        bioequivalence(ratio, cv).set("participants_per_arm", per_arm), "power", power, 0.000005);
}

// The worked pair shows how a true ratio away from 1 costs participants: ln 1.05 = 0.049 leaves
// only 0.174 of the 0.223 up to the upper limit, and the size rises from 216 to 282 per arm.
void add_vezazez(std::vector<Fixture>& out) {
    const std::string worked =
        "Vezazez 2004, Statist. Med. 23:1921-1986, §6.4.3.1 worked example, p. 1971 (Table VIII "
        "row CV 80%; nQuery concurs)";
    out.push_back(bioequivalent_size("vezazez-6.4.3-unity", worked,
                                     "CV 80%, true ratio 1.00, limits 0.80-1.25, one-sided alpha "
                                     "0.05, power 0.90 => 216 per arm",
                                     1.0, 0.8, 216));
    out.push_back(bioequivalent_size("vezazez-6.4.3-ratio-1.05", worked,
                                     "CV 80%, true ratio 1.05, limits 0.80-1.25, one-sided alpha "
                                     "0.05, power 0.90 => 282 per arm",
                                     1.05, 0.8, 282));
    // The CV is held as a whole percentage so that the texts can print "30%" exactly; the input is
    // that number divided by 100.0, because dividing by an integer 100 would truncate to 0.
    struct Row {
        const char* id;
        int cv_percent;
        double ratio;
        int per_arm;
    };
    for (const Row& row : {Row{"vezazez-tableVIII-cv30-unity", 30, 1.0, 39},
                           Row{"vezazez-tableVIII-cv30-ratio-1.05", 30, 1.05, 50},
                           Row{"vezazez-tableVIII-cv50-unity", 50, 1.0, 98}}) {
        const std::string cv = "CV " + std::to_string(row.cv_percent) + "%";
        const std::string ratio = fixed(row.ratio, 2);
        out.push_back(
            bioequivalent_size(row.id,
                               "Vezazez 2004, Statist. Med. 23:1921-1986, Table VIII, p. 1972 (" +
                                   cv + ", ratio " + ratio + ", 20% limits)",
                               cv + ", true ratio " + ratio +
                                   ", limits 0.80-1.25, one-sided alpha 0.05, power 0.90 "
                                   "=> " +
                                   std::to_string(row.per_arm) + " per arm",
                               row.ratio, row.cv_percent / 100.0, row.per_arm));
    }
}

// The only example without the equivalence frame. The 2.5% of the source is one tail, entered as
// 0.05 for both. A normal approximation gives 2 · (1.960 + 0.842)² / 0.5² = 62.8, hence 63 per
// arm, so the published 64 can only be met with the t distribution.
void add_ruda(std::vector<Fixture>& out) {
    out.push_back(
        sized({"ruda-table-3.2-on-the-log-scale",
               "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 3.2 (theta 0.50, alpha 2.5%, power 80%)",
               "not a bioequivalence example: with a log-scale SD of 1 the log ratio is the "
               "standardised difference, so the published 64 per arm pins this method's reference "
               "distribution and its n(1+r)-2 degrees of freedom"},
              {},
              RawValues()
                  .set("log_ratio", 0.5)
                  .set("sd_log", 1)
                  .set("alpha", 0.05)
                  .set("power_target", 0.8)
                  .select_variant("effect", "log_ratio")
                  .select_variant("spread", "sd_log"),
              64));
}

// One design is checked both ways: first solving for 216 per group, then computing the power at
// 216. The remaining rows are powers at a much larger CV of 1.5.
void add_pass(std::vector<Fixture>& out) {
    const std::string example_2 =
        "PASS 2026 chapter 470, Example 2 (printed p. 470-8), validating Vezazez 2004";
    out.push_back(bioequivalent_size("pass-470-example-2-vezazez-size", example_2,
                                     "COV 0.80, true ratio 1.00, limits 0.80–1.25, alpha 0.05, "
                                     "power 0.90 => 216 per group, power 0.90044",
                                     1.0, 0.8, 216));
    out.push_back(bioequivalent_power("pass-470-example-2-vezazez-power", example_2,
                                      "The same at 216 per group => power 0.90044", 1.0, 0.8, 216,
                                      0.90044));
    struct Row {
        double ratio;
        int per_arm;
        double power;
    };
    // An expected power of 0 means below the tolerance, not exactly zero. At 50 per group sd_log
    // is about 1.086 and the standard error 0.217, so the critical distance 1.66 · 0.217 = 0.36
    // exceeds the log margin 0.223 and both one-sided tests can hardly succeed together. At 150 it
    // falls to about 0.21 and some power appears.
    for (const Row& row : {Row{1.0, 50, 0}, Row{1.0, 150, 0.10488}, Row{1.0, 250, 0.48431},
                           Row{1.05, 50, 0}, Row{1.05, 150, 0.09731}, Row{1.05, 250, 0.43421}}) {
        // The published rows write the unit ratio "1.0".
        const std::string ratio = row.ratio == 1.0 ? "1.0" : num(row.ratio);
        out.push_back(bioequivalent_power(
            "pass-470-example-1-ratio" + ratio + "-n" + std::to_string(row.per_arm),
            "PASS 2026 chapter 470, Example 1 (printed p. 470-5)",
            "COV 1.5, true ratio " + ratio + ", limits 0.80–1.25, alpha 0.05, " +
                std::to_string(row.per_arm) + " per group => power " + fixed(row.power, 5),
            row.ratio, 1.5, row.per_arm, row.power));
    }
}

}  // namespace

std::vector<Fixture> ratio_lognormal_examples() {
    std::vector<Fixture> out;
    // Five, one and eight examples in the order of the calls. The number only reserves space; a
    // further example needs no change here to work.
    out.reserve(14);
    add_vezazez(out);
    add_ruda(out);
    add_pass(out);
    return out;
}

// Draws on the same list as ratio_lognormal_examples, so an example added there reaches both
// callers.
std::vector<Fixture> RatioOfMeansLogNormal::fixtures() const {
    return examples::runnable(ratio_lognormal_examples());
}

}  // namespace sorvelt::means
