/*
 * Turns the raw numbers and vectors of a simulated dose-escalation method into checked values, and
 * builds the specifications, texts and result rows such methods share. Input passes through
 * scenario() first, and true_mtd() then finds the reference dose from the checked probabilities;
 * reported_true_mtd() chains the two and drops the reason for a refusal. Bad input comes back as a
 * ComputeError inside std::expected, with its message already rendered. The functions keep no
 * state between calls, but selection_rows() depends on the order in which the trial counters were
 * appended.
 */
#include "methods/pharma/dose_finding_scenario.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/shared_params.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::pharma::dose_finding {

using i18n::Arg;

std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id) {
    const auto found = nums.find(id);
    // An absent id is an error and never a default, so a caller must test the result before
    // reading it.
    if (found == nums.end())
        return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return found->second;
}

ComputeError invalid(std::string_view id, std::string message) {
    return ComputeError::invalid_parameter(std::string(id), std::move(message));
}

// The returned Scenario holds the two spans as they were passed in, not copies, so the storage
// behind truth and skeleton must outlive it. The order of the checks decides which message a user
// sees when several inputs are wrong.
std::expected<Scenario, ComputeError> scenario(const IdMap<double>& nums,
                                               std::span<const double> truth,
                                               std::span<const double> skeleton) {
    const auto theta = need(nums, "target_toxicity");
    if (!theta) return std::unexpected(theta.error());
    // The range is written as a negated condition so that NaN, which fails both comparisons, is
    // refused together with 0, 1 and anything outside them. The checks below follow the same
    // pattern.
    if (!(*theta > 0 && *theta < 1)) {
        return std::unexpected(invalid(
            "target_toxicity",
            i18n::render("methods.pharma.dose_finding.refusal.target_toxicity",
                         "the target DLT probability must lie strictly between 0 and 1; got "
                         "{theta}",
                         {{"theta", Arg::real(*theta)}})));
    }
    // Equal lengths let one dose index serve both vectors, and the minimum of two also guarantees
    // that truth is not empty when its elements are read later.
    if (truth.size() < 2 || skeleton.size() != truth.size()) {
        return std::unexpected(
            invalid("skeleton",
                    i18n::render(
                        "methods.pharma.dose_finding.refusal.lengths",
                        "{truth} true {truth|probability|probabilities} and {skeleton} initial "
                        "guess{skeleton||es}; "
                        "there must be one of each per dose, and at least two doses",
                        {{"truth", Arg::integer(static_cast<std::int64_t>(truth.size()))},
                         {"skeleton", Arg::integer(static_cast<std::int64_t>(skeleton.size()))}})));
    }
    for (const double p : truth) {
        // Unlike the skeleton, the truth may contain exactly 0 or 1 and need not rise from dose to
        // dose.
        if (!(p >= 0 && p <= 1)) {
            return std::unexpected(invalid(
                "true_toxicity", i18n::render("methods.pharma.dose_finding.refusal.true_toxicity",
                                              "{p} is not a probability", {{"p", Arg::real(p)}})));
        }
    }
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        const bool inside = skeleton[i] > 0 && skeleton[i] < 1;
        // The first guess has no predecessor, so only its range is tested; the i > 0 test also
        // keeps i - 1 from wrapping. Equal neighbours are refused: 0.1, 0.2, 0.2 fails at i = 2.
        if (!inside || (i > 0 && !(skeleton[i] > skeleton[i - 1]))) {
            return std::unexpected(invalid(
                "skeleton",
                i18n::render("methods.pharma.dose_finding.refusal.skeleton",
                             "the initial guesses must rise strictly from dose to dose and lie "
                             "strictly between 0 and 1: the model's dose labels are made from "
                             "them")));
        }
    }
    const auto start = need(nums, "start_dose");
    if (!start) return std::unexpected(start.error());
    const auto k = static_cast<double>(truth.size());
    const double level = std::round(*start);
    // The raw value is bounded as well as the rounded one, so with five doses 0.6 and 5.4 are
    // refused although they would round to the valid levels 1 and 5. A value of 2.5 is accepted
    // and becomes level 3.
    if (!(*start >= 1 && *start <= k) || !(level >= 1 && level <= k)) {
        return std::unexpected(
            invalid("start_dose",
                    i18n::render("methods.pharma.dose_finding.refusal.start_dose",
                                 "the starting dose level {start} is not one of the {k} dose{k||s}",
                                 {{"start", Arg::real(*start)},
                                  {"k", Arg::integer(static_cast<std::int64_t>(truth.size()))}})));
    }
    // The level counts from 1 and the stored index from 0; the check above ensures the level is at
    // least 1, so the unsigned subtraction cannot wrap.
    return Scenario{truth, skeleton, *theta, saturate_cast<std::size_t>(level) - 1};
}

// Works in two passes: the first finds the nearest dose, the second looks for another dose at
// practically the same distance. The first dose is read without a size check, so truth must not be
// empty; scenario() ensures this for its callers. The param_id only names the input that the
// refusal is attached to.
std::expected<std::size_t, ComputeError> true_mtd(std::span<const double> truth,
                                                  std::string_view param_id, double theta) {
    std::size_t mtd = 0;
    for (std::size_t i = 1; i < truth.size(); ++i)
        if (std::fabs(truth[i] - theta) < std::fabs(truth[mtd] - theta)) mtd = i;
    const double nearest = std::fabs(truth[mtd] - theta);
    for (std::size_t i = 0; i < truth.size(); ++i) {
        // The tolerance catches ties that rounding hides. With a target of 0.2 and probabilities
        // 0.1 and 0.3, the second distance comes out a hair below 0.1, so the first pass picks
        // index 1; the difference is far under 1e-12, and doses 1 and 2 are reported as tied.
        if (i == mtd || !(std::fabs(std::fabs(truth[i] - theta) - nearest) <= 1e-12)) continue;
        // The tied dose can lie on either side of the chosen one, so min and max put the lower
        // level first in the message; adding 1 turns indices into dose levels.
        const auto lower = static_cast<std::int64_t>(std::min(i, mtd)) + 1;
        const auto higher = static_cast<std::int64_t>(std::max(i, mtd)) + 1;
        return std::unexpected(invalid(
            param_id,
            i18n::render("methods.pharma.dose_finding.refusal.tied-mtd",
                         "doses {a} and {b} are equally close to the target {theta}, so the "
                         "scenario has no single true maximum tolerated dose and the probability "
                         "of selecting it is undefined; move one of their toxicity probabilities",
                         {{"a", Arg::integer(lower)},
                          {"b", Arg::integer(higher)},
                          {"theta", Arg::real(theta)}})));
    }
    return mtd;
}

// Repeats the full validation instead of assuming it has been done, because true_mtd() needs a
// target that was found and a truth vector that is not empty.
std::optional<std::size_t> reported_true_mtd(const Values& values) {
    const auto truth = values.vector("true_toxicity");
    const auto skeleton = values.vector("skeleton");
    if (!truth || !skeleton) return std::nullopt;
    const auto checked = scenario(values.nums, *truth, *skeleton);
    if (!checked) return std::nullopt;
    const auto mtd = true_mtd(*truth, "true_toxicity", checked->theta);
    if (!mtd) return std::nullopt;
    return *mtd;
}

double reported_value(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    // The row and its value can be missing independently, so both are tested before the value is
    // read.
    return row != nullptr && row->value ? *row->value : std::numeric_limits<double>::quiet_NaN();
}

// Takes the engine's parameter and replaces only its texts, so whatever else the engine sets on it
// carries over unchanged.
ParamSpec pcs_target() {
    ParamSpec p = engine::power_target_param();
    p.label = "Target probability of correct selection";
    p.help =
        "The probability of selecting the true MTD the trial is sized to reach: the sample size "
        "is the smallest number of patients whose simulated probability of correct selection "
        "meets it. Used when solving for the sample size; ignored when solving for the "
        "probability itself.";
    p.expert_label = "PCS target (probability of correct selection)";
    // The typical value is optional, so the note is written only when the engine's parameter has
    // one to attach it to.
    if (p.typical) {
        p.typical->note =
            "demanding for a dose-finding trial: in Cheung's Table 8.6 (2011) the bortezomib "
            "design selects the true MTD in 58% to 68% of trials at 20 patients";
    }
    return p;
}

// The literal "doses" is the same id that doses_spec() declares, so the two must be renamed
// together.
ParamSpec per_dose_spec(std::string_view id, std::string_view label, std::string_view help,
                        Bounds bounds, double from, double to) {
    ParamSpec spec = ParamSpec::vector(id, label, help, Dimension::probability, bounds, "doses",
                                       "Dose {i}", std::nullopt);
    // The unchecked dereference of if_vector() relies on the specification having just been built
    // as a vector.
    spec.param_type.if_vector()->fill = VectorFill::linear(from, to);
    return spec;
}

// The lower bound of 2 agrees with scenario(), which refuses fewer than two doses; lowering it
// here alone would offer a choice that is then refused.
ParamSpec doses_spec() {
    return ParamSpec::integer("doses", "Number of doses (K)",
                              "How many dose levels the trial may give, lowest first.",
                              Dimension::count, Bounds{2.0, 12.0, false, false})
        .with_default(ParamValue::integer(5));
}

TargetAvailability no_detectable_effect() {
    return {InferenceTarget::detectable_effect, false,
            "The probability of correct selection depends on a whole scenario — a toxicity "
            "probability at every dose — not on one effect to shrink, and it is simulated; "
            "compare scenarios instead."};
}

TargetAvailability no_precision() {
    return {InferenceTarget::precision, false,
            "A dose-finding trial selects a dose; it does not estimate a quantity to an interval "
            "of a chosen width."};
}

PowerWords pcs_words() {
    return {
        i18n::render("methods.pharma.dose_finding.power.label", "Probability of correct selection"),
        i18n::render("methods.pharma.dose_finding.power.phrase",
                     "the probability of correct selection")};
}

// The message and the numeric limit both come from max_patients, so they change together. The same
// message is used by trial_size() when it refuses a larger trial, which keeps the two answers
// identical.
SizeNote participants_limit() {
    return {i18n::render(
                "methods.pharma.dose_finding.refusal.participants_cap",
                "the simulation runs trials of up to {max} patient{max||s}; a dose-finding trial "
                "larger "
                "than that is not what the method is for, and a target probability of correct "
                "selection that needs more is not reached by {max} (lower the target, or look at "
                "the scenario: a true MTD the skeleton or the prior rules out is found slowly or "
                "never)",
                {{"max", Arg::integer(static_cast<std::int64_t>(max_patients))}}),
            static_cast<double>(max_patients)};
}

std::expected<std::size_t, ComputeError> trial_size(const IdMap<double>& sizes) {
    const auto found = sizes.find("participants");
    if (found == sizes.end())
        return std::unexpected(ComputeError::missing_parameter("participants"));
    const double x = found->second;
    // The test comes before rounding, so 0.7 is refused instead of becoming one patient. NaN and
    // infinity are refused here too, which leaves a finite number for the conversion below.
    if (!(std::isfinite(x) && x >= 1)) {
        return std::unexpected(
            invalid("participants", i18n::render("methods.pharma.dose_finding.refusal.participants",
                                                 "at least one patient is required")));
    }
    const double n = std::round(x);
    // The cap is applied to the rounded size: 256.4 becomes 256 and passes, while 256.5 becomes
    // 257 and is refused.
    if (n > static_cast<double>(max_patients))
        return std::unexpected(invalid("participants", participants_limit().message));
    return saturate_cast<std::size_t>(n);
}

// Rows are matched to counters purely by position, so the calls below must keep the order in which
// each trial appends its counts. For 5 doses there are 18 rows: indices 0 to 4 are selections, 5
// to 9 patients, 10 to 14 DLTs and 15 to 17 the trial totals. The tally must have at least that
// many counters.
std::vector<SimulatedRow> selection_rows(const sim::Tally& tally, std::size_t doses) {
    std::vector<SimulatedRow> rows;
    rows.reserve(3 * doses + 3);
    const auto row = [&](std::string id, std::string label) {
        // The number of rows so far is the index of the next counter, so a row inserted in the
        // middle would shift every row after it onto the wrong counter.
        const std::size_t j = rows.size();
        rows.push_back({std::move(id), std::move(label), tally.mean(j), tally.mc_se(j)});
    };
    for (std::size_t i = 0; i < doses; ++i) {
        const auto level = static_cast<std::int64_t>(i) + 1;
        row("selected_dose_" + std::to_string(level),
            i18n::render("methods.pharma.dose_finding.derived.selected_dose",
                         "Probability that the trial selects dose level {level} (simulated)",
                         {{"level", Arg::integer(level)}}));
    }
    for (std::size_t i = 0; i < doses; ++i) {
        const auto level = static_cast<std::int64_t>(i) + 1;
        row("patients_dose_" + std::to_string(level),
            i18n::render("methods.pharma.dose_finding.derived.patients_dose",
                         "Expected number of patients treated at dose level {level} (simulated)",
                         {{"level", Arg::integer(level)}}));
    }
    for (std::size_t i = 0; i < doses; ++i) {
        const auto level = static_cast<std::int64_t>(i) + 1;
        row("dlts_dose_" + std::to_string(level),
            i18n::render("methods.pharma.dose_finding.derived.dlts_dose",
                         "Expected number of DLTs at dose level {level} (simulated)",
                         {{"level", Arg::integer(level)}}));
    }
    // The last three rows sit at 3k, 3k + 1 and 3k + 2, after the per-dose blocks.
    row("expected_dlts", i18n::render("methods.pharma.dose_finding.derived.expected_dlts",
                                      "Expected number of DLTs in the trial (simulated)"));
    row("patients_above_mtd",
        i18n::render("methods.pharma.dose_finding.derived.patients_above_mtd",
                     "Expected number of patients treated above the true MTD (simulated)"));
    row("selected_above_mtd",
        i18n::render("methods.pharma.dose_finding.derived.selected_above_mtd",
                     "Probability that the trial selects a dose above the true MTD (simulated)"));
    return rows;
}

}  // namespace sorvelt::pharma::dose_finding
