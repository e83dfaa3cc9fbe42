/*
 * Checks the exact text a fingerprint is taken from and the digest of that text. One table pairs
 * inputs with their expected payloads; the payload test walks the whole table, and the digest test
 * reuses its first entry, so the two are tied together. A change to that first payload, be it key
 * order, number format or engine version, therefore needs a new digest as well. The last test
 * builds its own inputs and checks that the digest follows the smallest change of a number and
 * nothing else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/fingerprint.hpp"

namespace sorvelt::engine {
namespace {

// The keys are listed out of order on purpose: the payload must show them sorted, as alpha,
// difference, power_target, sd. Each call builds a new set, which lets a test compare two sets
// made separately.
CanonicalSet pooled_values() {
    CanonicalSet values;
    values.nums = {{"sd", 40.0}, {"difference", 8.0}, {"power_target", 0.9}, {"alpha", 0.05}};
    return values;
}

// The two views point at string literals; the other members are owned, so a case can be copied out
// of the table and kept.
struct Case {
    std::string_view name;
    std::string method_id;
    std::vector<std::string> modifiers;
    InferenceTarget target;
    CanonicalSet values;
    std::optional<std::uint64_t> seed;
    std::optional<SimulationSpec> simulation;
    std::string_view payload;
};

std::vector<Case> cases() {
    CanonicalSet mixed;
    // The numbers sit on both sides of each change of notation: 0.00001 and 1.5e15 are written
    // out, 1e-7 and 1e16 take an exponent. Negative zero keeps its sign, a whole number keeps its
    // ".0", and NaN, which JSON cannot hold, becomes null.
    mixed.nums = {{"margin", -0.0},          {"tiny", 1e-7},   {"huge", 1e16},
                  {"edge", 0.00001},         {"whole", 100.0}, {"lost", std::nan("")},
                  {"Upper", 1.5e15},         {"\xC3\xA9tendue", 2.5}};
    mixed.choices = {{"frame", "non_inferiority"}, {"label", "say \"hi\"\n"}};
    mixed.bools = {{"paired", true}, {"exact", false}};
    mixed.vectors = {{"weights", {0.25, 1.0}}, {"empty", {}}};
    // An absent seed is written as null, but an absent simulation leaves out its key; inside a
    // simulation, an absent target error is null again. The largest seed must keep all its digits,
    // which a detour through a double would lose.
    return {
        {"no modifiers, seed or simulation",
         "means-two-sample-pooled",
         {},
         InferenceTarget::sample_size,
         pooled_values(),
         std::nullopt,
         std::nullopt,
         R"({"method_id":"means-two-sample-pooled","engine_version":"2.0.1","modifiers":[],)"
         R"("target":"sample_size","values":{"nums":{"alpha":0.05,"difference":8.0,)"
         R"("power_target":0.9,"sd":40.0},"choices":{},"bools":{},"vectors":{}},"seed":null})"},
        {"seed and simulation without a target error",
         "means-two-sample-pooled",
         {},
         InferenceTarget::power,
         pooled_values(),
         42,
         SimulationSpec{5000, std::nullopt},
         R"({"method_id":"means-two-sample-pooled","engine_version":"2.0.1","modifiers":[],)"
         R"("target":"power","values":{"nums":{"alpha":0.05,"difference":8.0,)"
         R"("power_target":0.9,"sd":40.0},"choices":{},"bools":{},"vectors":{}},"seed":42,)"
         R"("simulation":{"replications":5000,"target_mc_se":null}})"},
        {"modifiers in their order, every map and number shape",
         "means-two-sample-known-variance",
         {"frame", "dropout"},
         InferenceTarget::detectable_effect,
         mixed,
         std::numeric_limits<std::uint64_t>::max(),
         SimulationSpec{200, 0.005},
         // Keys in byte order: upper case before lower case, UTF-8 last.
         R"({"method_id":"means-two-sample-known-variance","engine_version":"2.0.1",)"
         R"("modifiers":["frame","dropout"],"target":"detectable_effect","values":{"nums":{)"
         R"("Upper":1500000000000000.0,"edge":0.00001,"huge":1e+16,"lost":null,"margin":-0.0,)"
         R"("tiny":1e-7,"whole":100.0,"étendue":2.5},"choices":{"frame":"non_inferiority",)"
         R"("label":"say \"hi\"\n"},"bools":{"exact":false,"paired":true},)"
         R"("vectors":{"empty":[],"weights":[0.25,1.0]}},"seed":18446744073709551615,)"
         R"("simulation":{"replications":200,"target_mc_se":0.005}})"},
    };
}

TEST(Fingerprint, PayloadBytesInTheFixedKeyOrder) {
    for (const Case& c : cases()) {
        const FingerprintInput input{c.method_id, c.modifiers, c.target,
                                     c.values,    c.seed,      c.simulation};
        EXPECT_EQ(fingerprint_payload(input), c.payload) << c.name;
    }
}

TEST(Fingerprint, DigestIsTheSha256OfThePayload) {
    // What GNU coreutils' sha256sum 9.1 prints for the first payload above.
    const Case first = cases().front();
    // `first` is a copy because the table is a temporary; a reference into it would dangle by now.
    const FingerprintInput input{first.method_id, first.modifiers, first.target,
                                 first.values,    first.seed,      first.simulation};
    EXPECT_EQ(fingerprint(input),
              "9145c392e4a60478a1524d0416e8058adf854267d33934caeef56748bc69cee1");
}

TEST(Fingerprint, ChangesWithOneUnitInTheLastPlace) {
    const std::vector<std::string> none;
    const std::optional<SimulationSpec> no_simulation;
    const CanonicalSet values = pooled_values();
    CanonicalSet nudged = values;
    // The next double after 40 is about 7e-15 larger. The payload must print enough digits to tell
    // them apart; with six, both would read as 40.
    nudged.nums["sd"] = std::nextafter(40.0, 41.0);
    const auto digest = [&](const CanonicalSet& v) {
        return fingerprint(FingerprintInput{"m", none, InferenceTarget::power, v, std::nullopt,
                                            no_simulation});
    };
    EXPECT_NE(digest(values), digest(nudged));
    EXPECT_EQ(digest(values), digest(pooled_values()));
}

}  // namespace
}  // namespace sorvelt::engine
