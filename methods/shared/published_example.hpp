#pragma once
// The pieces the methods' lists of published examples are written with: the
// record shapes they use again and again, numbers as generated ids and
// descriptions show them, and choices set among the entered values.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::example {

// A number in an id or a description: the shortest digits that read back,
// without a trailing ".0" (1.0 is "1", 0.15 is "0.15", -0.5 is "-0.5").
std::string num(double x);

// A list in brackets, every number with at least one decimal:
// "[-3.0, 1.0, 1.5]".
std::string bracketed(const std::vector<double>& xs);

// Exactly `decimals` decimals (0.7206247289678588 with 4 is "0.7206").
std::string fixed(double x, int decimals);

// The pattern with each "{}" replaced by the next text, in order; a
// placeholder left without a text stays as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> texts);

// Stores the option under the choice parameter id and returns the values.
RawValues& choose(RawValues& values, const std::string& id, std::string_view option);

// Stores n as an integer value under id, as a user enters a count (of
// categories, rows, groups), and returns the values.
RawValues& count(RawValues& values, const std::string& id, std::int64_t n);

// The texts of a record.
struct Texts {
    std::string id;
    std::string source;
    std::string description;
};

// A record expecting `expected` within `tolerance` under expect_key (a size
// axis, an achieved quantity or an assumption row).
Fixture expecting(Texts texts, InferenceTarget target, std::vector<std::string> modifiers,
                  RawValues values, std::string expect_key, double expected, double tolerance);

// A size solved for a target power (target sample_size) or a target
// half-width (target precision), expected exactly on the size axis (the
// two-arm methods' "participants_per_arm" unless another is named).
Fixture sized(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
              std::string axis = "participants_per_arm");
Fixture precise(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                std::string axis = "participants_per_arm");

// An assurance reported beside the power at an entered size (target power).
Fixture assured(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                double tolerance);

void append(std::vector<Fixture>& out, std::vector<Fixture> more);

}  // namespace sorvelt::example
