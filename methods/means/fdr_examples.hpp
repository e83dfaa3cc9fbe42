#pragma once
// The published worked examples of the false-discovery-rate modifier, carried
// by the three means methods it is validated on: Vare 2005 and Ruda et al.
// 2017 on the known-variance z test, PASS chapter 615 and Zov & Hwang 2007 on
// the pooled t test, PASS chapter 610 on the one-sample t test. Each list is
// built afresh on every call, in its published order; each record runs the
// method with the modifiers it names.

#include <cstdint>
#include <string>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::means::fdr_sources {

// Sets the modifier's inputs: "false_discovery_rate" q as a real number,
// "features_tested" m and "features_with_effect" m1 as integers.
RawValues fdr(RawValues values, std::int64_t m, std::int64_t m1, double q);

// A record with the modifiers ["fdr"].
Fixture fixture(std::string id, std::string source, std::string description,
                InferenceTarget target, double expected, double tolerance, RawValues values,
                std::string expect_key);

// 75 records: PASS 615's and Ruda's renderings of Vare's example, the 72
// sizes of Vare's Table 3, and Vare's two-sided Example 3.
std::vector<Fixture> vare_2005_z();
// 170 records: PASS 615, Examples 1 to 3.
std::vector<Fixture> pass_615_pooled();
// 6 records: Zov & Hwang 2007, Table 3.
std::vector<Fixture> zov_hwang_2007_pooled();
// 170 records: PASS 610, Examples 1 to 3.
std::vector<Fixture> pass_610_one_sample();

}  // namespace sorvelt::means::fdr_sources
