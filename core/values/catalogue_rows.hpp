#pragma once
// The rows from which the front end lists the catalogue: one per method, one
// per module, and one per published example of a method when its examples
// are rerun. They are only written, as the elements of a command's answer,
// every key always present.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt {

// The catalogue row of one method.
struct MethodSummary {
    std::string id;
    std::string module;        // "M1" … "M18"
    std::string module_title;  // in the language of the request
    std::string title;
    std::string summary;
    std::vector<std::string> synonyms;
    std::vector<std::string> tags;  // as the method declares them, untranslated
    Maturity maturity = Maturity::experimental;
    std::string maturity_label;
    std::vector<std::string> admitted_modifiers;     // in the method's order
    std::vector<InferenceTarget> available_targets;  // in schema order
    std::uint64_t fixture_count = 0;
    std::uint64_t reference_count = 0;

    bool operator==(const MethodSummary&) const = default;
};

// One catalogue module with the number of registered methods it holds.
struct Module {
    std::string id;  // "M1" … "M18"
    std::string title;
    std::string description;
    std::uint64_t method_count = 0;

    bool operator==(const Module&) const = default;
};

// The outcome of rerunning one published example.
struct FixtureReport {
    std::string fixture_id;
    std::string source;
    std::string description;
    InferenceTarget target = InferenceTarget::sample_size;
    std::vector<std::string> modifiers;
    // An achieved quantity, a size axis id or an assumption's parameter id.
    std::string expect_key;
    double expected = 0.0;
    double tolerance = 0.0;
    std::optional<double> actual;
    bool passed = false;
    std::optional<std::string> error;

    // Whether a computed value reproduces the published one: present, and no
    // further from it than the tolerance (a difference equal to the tolerance
    // passes; a value that is not a number never does).
    static bool reproduces(std::optional<double> actual, double expected, double tolerance);

    bool operator==(const FixtureReport&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<MethodSummary> {
    static Value write(const MethodSummary& s);
};

template <>
struct Codec<Module> {
    static Value write(const Module& m);
};

// "expected", "tolerance" and "actual" are null when not finite; "actual"
// and "error" are null when absent.
template <>
struct Codec<FixtureReport> {
    static Value write(const FixtureReport& r);
};

}  // namespace sorvelt::json
