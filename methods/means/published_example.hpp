#pragma once
// The pieces the published-example lists of the means methods are written
// with: the record shapes they use again and again, numbers as
// generated ids and descriptions show them, choices set among the entered
// values, and the tabulated-prior example both methods reproduce.

#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::means::example {

// A number in an id or a description: the shortest digits that read back,
// without a trailing ".0" (1.0 is "1", 0.15 is "0.15").
std::string num(double x);

// Exactly `decimals` decimals (0.7206247289678588 with 4 is "0.7206").
std::string fixed(double x, int decimals);

// Stores the option under the choice parameter id and returns the values.
RawValues& choose(RawValues& values, const std::string& id, std::string_view option);

// The texts of a record.
struct Texts {
    std::string id;
    std::string source;
    std::string description;
};

// A size solved for a target power (target sample_size) or a target
// half-width (target precision), expected exactly on the size axis (the
// two-sample methods' "participants_per_arm" unless another is named).
Fixture sized(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
              std::string axis = "participants_per_arm");
Fixture precise(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                std::string axis = "participants_per_arm");

// An assurance reported beside the power at an entered size (target power).
Fixture assured(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                double tolerance);

void append(std::vector<Fixture>& out, std::vector<Fixture> more);

// PASS 2026 chapters 267 and 268, Example 2: one-sided 0.025 (superiority by
// a margin of 1e-9), 70 per arm, the effect over 5, 7, 9 with 0.3, 0.4, 0.3
// and σ over 12, 16, 20 with 0.2, 0.6, 0.2; modifiers frame and assurance.
RawValues tabulated_priors_example();

// σ over 12, 16, 20 with 0.2, 0.6, 0.2 in nuisance slot a.
void tabulated_sd_prior(RawValues& values);

}  // namespace sorvelt::means::example
