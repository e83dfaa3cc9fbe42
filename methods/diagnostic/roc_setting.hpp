#pragma once
// One ROC design setting as the ROC-area methods read it from a request:
// the binormal slope, the false-positive range of the index, the
// non-diseased per diseased participant and the score model; the binormal
// index of an area entered on the full-area scale (over a partial range,
// McClish's standardised partial area, converted here to the partial area it
// stands for), its variance per diseased participant, the diseased count of
// a size and the choice of score model both schemas offer. Pure functions.
//
// Accuracy: over the whole curve closed forms; over a partial range the
// intercept is bisected 80 times on [−10, 10] against roc::partial_area,
// which leaves it exact to the last bits the quadrature resolves; each
// thread remembers the intercepts it found last, the same doubles.

#include <expected>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::diagnostic::roc_one {

// The accuracy index of one test under a setting.
struct RocIndex {
    // The whole-curve area as entered, or the partial area it stands for.
    double area;
    // The intercept of the curve with the setting's slope that has it.
    double a;
    // The derivatives of the index with respect to a and to the slope.
    double f;
    double g;
};

struct Setting {
    // b, the ratio of the non-diseased to the diseased score SD.
    double sd_ratio;
    double fpr_lower;
    double fpr_upper;
    // R, non-diseased participants per diseased participant.
    double non_diseased_ratio;
    // Obuchowski & McClish's binormal variance; otherwise Hanley & McNeil's
    // approximation, which knows only the whole curve.
    bool binormal;

    // From the canonical numbers and the chosen options: "data" continuous
    // selects Hanley & McNeil; "sd_ratio" and "non_diseased_ratio" (1 when
    // absent) finite and positive; the range ("fpr_lower" 0 and "fpr_upper"
    // 1 when absent) within [0, 1], lower below upper, and whole for a
    // continuous score. The first failure, in that order, is returned.
    static std::expected<Setting, ComputeError> from(const IdMap<double>& numbers,
                                                     const IdMap<std::string>& choices);

    bool whole_curve() const { return fpr_lower <= 0 && fpr_upper >= 1; }

    // The index of an area entered on the full-area scale by the parameter
    // param_id: "auc_null" admits 0.5 ≤ area < 1, any other 0.5 < area < 1.
    // Refused, on param_id, when no intercept in [−10, 10] gives the
    // partial area it stands for.
    std::expected<RocIndex, ComputeError> index(std::string_view param_id, double area) const;

    // The variance of the estimated index times the diseased count.
    double variance(const RocIndex& index) const;
};

// Hanley & McNeil's (1982) large-sample variance of an estimated whole-curve
// area θ times the diseased count, R non-diseased per diseased.
double hanley_mcneil_variance(double theta, double R);

// Their small-sample variance of θ on n_d diseased and n_n non-diseased.
double hanley_mcneil_small_sample_variance(double theta, double n_d, double n_n);

// The size "diseased", not rounded: missing when absent, refused below 2.
std::expected<double, ComputeError> count(const IdMap<double>& sizes);

// The choice "data": a discrete rating scale (the default) or a continuous
// score.
ParamSpec data_spec();

// The setting's other entries as both ROC schemas offer them: R (default 1),
// and the advanced slope B (default 1) and false-positive range (0 to 1).
ParamSpec non_diseased_ratio_spec();
std::vector<ParamSpec> slope_and_range_specs();

}  // namespace sorvelt::diagnostic::roc_one
