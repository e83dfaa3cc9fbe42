#pragma once
// The schema pieces the reference-scaled bioequivalence methods share: the
// design choice, the effect (ratio, percent change, log ratio) and the
// within-subject spread (CV or log-scale SD) with their conversions, the
// one-sided significance level, the offered targets, the subjects of each
// sequence as derived rows, the point-estimate ceiling as a size note and
// the citations several of them give.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/reference.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::pharma::scaled_be {

inline constexpr std::string_view size_axis = "participants";

// "design": the three replicate designs, TRTR | RTRT by default.
ParamSpec design_spec();

// The design's sequences as a description writes them: "TRTR | RTRT".
std::string_view design_label(std::string_view design);

struct EffectParams {
    std::vector<ParamSpec> params;  // "mean_ratio", "percent_change", "log_ratio"
    ParameterisationGroup group;    // "effect", canonical "log_ratio"
};
EffectParams effect_params(double default_ratio, TypicalRange typical);

// Whose variability the spread is ("reference") and the formulation the help
// texts name ("the reference formulation").
struct SpreadWording {
    std::string_view who;
    std::string_view under;
};
struct SpreadParams {
    std::vector<ParamSpec> params;  // cv_id, sd_id
    ParameterisationGroup group;    // "spread", canonical "sd_log"
};
SpreadParams spread_params(std::string_view cv_id, std::string_view sd_id, SpreadWording wording,
                           double default_cv, TypicalRange typical);

// The canonical log ratio or log-scale SD from the chosen variant's entry;
// none when it is absent or outside the conversion's domain. An unknown
// group or variant is refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view cv_id,
                                                                std::string_view sd_id);
std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                   std::string_view variant,
                                                   const Values& values, std::string_view cv_id,
                                                   std::string_view sd_id);

// "alpha" relabelled as the one-sided level of every test the criterion
// makes; asks_for completes its help.
ParamSpec one_sided_alpha(std::string_view asks_for);

// "sd_interaction": the subject-by-formulation interaction SD, at least 0,
// default 0.
ParamSpec interaction_param();

// "participants", every subject of every sequence.
SizeAxis participants_axis();

// Sample size and power offered; the other four refused with their reasons.
std::vector<TargetAvailability> targets();

// "subjects_sequence_1", … at ceil(participants − 1e-9) subjects; empty
// without that size or when the layout is refused.
std::vector<DerivedExtra> allocation_rows(std::string_view design, const IdMap<double>& sizes);

// The design's sequence sizes at n joined by " / " ("12 / 12"), in the
// thread's number form; empty when the layout is refused.
std::string split_text(std::string_view design, double n);

// On the "participants" axis, the point-estimate ceiling at the canonical
// "log_ratio" with its explanation; none on other axes, without the ratio or
// while it lies strictly inside 0.80–1.25.
std::optional<SizeNote> power_ceiling(const PowerContext& ctx, std::string_view axis);

// The entries of a published example given as a ratio and a CV (the
// variants "ratio" and "cv"), at α = 0.05.
RawValues ratio_and_cv(std::string_view cv_id, double ratio, double cv);

// "tothfalusi-2012-a1-cv30-gmr90-p80": the id of an example from Tóthfalusi
// and Endrényi's tables.
std::string tothfalusi_id(std::string_view table, double cv, double ratio, double power);

Reference howe1974_reference();
Reference davit2012_reference();
Reference schuetz2022_reference();
Reference tothfalusi2012_reference();

}  // namespace sorvelt::pharma::scaled_be
