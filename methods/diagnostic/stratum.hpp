#pragma once
// What the diagnostic-accuracy methods share about the one stratum they size
// at a time: the diseased participants when a sensitivity is estimated or
// tested, the non-diseased when a specificity is. The measure and its words
// in sentences, the confidence-interval formulas of the precision target
// with their names and half-widths, and the rows that turn a stratum count
// into the participants to screen at a known prevalence. Pure functions; the
// exact interval's memo is the shared Clopper–Pearson one.
//
// Accuracy: the Wald and Wilson half-widths are closed forms (a few units in
// the last place); the exact one is that of
// precision::clopper_pearson_half_width (1e-14 absolute).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::diagnostic {

// The quantity a stratum estimates. Its byte is the variant byte of the
// methods that serve a sensitivity id and a specificity id with one type.
enum class Measure : std::uint8_t { sensitivity = 0, specificity = 1 };

// "sensitivity" or "specificity", in the thread's language.
std::string name_in_sentence(Measure measure);
// "diseased participants" or "non-diseased participants", in the thread's
// language.
std::string participants_in_sentence(Measure measure);
// The same words after a count of n: "diseased participant" after 1.
std::string participants_in_sentence(Measure measure, std::int64_t n);

namespace stratum {

// The value under id, which must lie strictly between 0 and 1 (a null
// accuracy, a prevalence): missing_parameter when absent, invalid_parameter
// when outside, not-a-number included.
std::expected<double, ComputeError> open_unit(const IdMap<double>& nums, std::string_view id);

// The choice "interval" of the precision target: the five formulas below,
// the exact one preselected; an advanced parameter.
ParamSpec interval_spec();

// The name of the formula in a sentence; an id that is not one of the four
// asymptotic formulas names the exact interval.
std::string interval_name(std::string_view interval);

// Newcombe's continuity-corrected score limits at level 1 − alpha for a
// proportion anticipated at p on n participants, as computed: the lower is
// not raised to 0 nor the upper lowered to 1. Nothing when the argument of
// either square root is negative.
struct Limits {
    double lower;
    double upper;
};
std::optional<Limits> corrected_score_limits(double p, double n, double alpha);

// Half the width of the two-sided interval at level 1 − alpha for a
// proportion anticipated at p on n participants (n real, not rounded), by
// the formula named: "clopper_pearson", "wilson", "wilson_cc", "wald" or
// "wald_cc" (compared byte for byte). Another id is refused on "interval",
// and so are continuity-corrected score limits that are not real (a small n
// at an anticipated value near 0 or 1 and a large alpha).
std::expected<double, ComputeError> interval_half_width(std::string_view interval, double p,
                                                        double n, double alpha);

// With a prevalence, the two rows "participants_screened" (the whole count
// divided by the stratum's share of the screened, rounded up) and
// "other_stratum" (the screened outside the stratum); none without one.
std::vector<DerivedExtra> prevalence_rows(Measure measure, double count,
                                          std::optional<double> prevalence);

}  // namespace stratum
}  // namespace sorvelt::diagnostic
