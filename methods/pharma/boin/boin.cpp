#include "methods/pharma/boin/boin.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/pharma/dose_finding_simulation.hpp"
#include "methods/pharma/dose_finding_three_plus_three.hpp"
#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::pharma {

namespace boin {

using dose_finding::invalid;
using dose_finding::need;
using i18n::Arg;

// Refuses a scenario in which the probability of correct selection has no meaning. An empty list
// fails the first test, so the loop and the callers can count on at least two doses.
std::expected<void, ComputeError> check_truth(std::span<const double> truth) {
    if (truth.size() < 2) {
        return std::unexpected(invalid(
            "true_toxicity", i18n::render("kernel.pharma-dose-escalation-boin.refusal.doses",
                                          "at least two doses are needed to select among")));
    }
    for (const double p : truth) {
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well. The ends 0 and 1 are accepted.
        if (!(p >= 0 && p <= 1)) {
            return std::unexpected(
                invalid("true_toxicity",
                        i18n::render("kernel.pharma-dose-escalation-boin.refusal.true_toxicity",
                                     "{p} is not a probability", {{"p", Arg::real(p)}})));
        }
    }
    return {};
}

// Reads and checks the settings one by one and stops at the first that fails. The target comes
// first because the later limits are fractions of it; `doses` serves only to bound the starting
// level. The two ratios enter as multiples of the target and leave as probabilities: with a target
// of 0.3, ratios of 0.6 and 1.4 become 0.18 and 0.42.
std::expected<BoinInputs, ComputeError> inputs(const IdMap<double>& nums, std::size_t doses) {
    const auto phi = need(nums, "target_toxicity");
    if (!phi) return std::unexpected(phi.error());
    if (!(*phi > 0 && *phi < 1)) {
        return std::unexpected(invalid(
            "target_toxicity",
            i18n::render("kernel.pharma-dose-escalation-boin.refusal.target_toxicity",
                         "the target DLT probability must lie strictly between 0 and 1; got "
                         "{phi}",
                         {{"phi", Arg::real(*phi)}})));
    }
    const auto r1 = need(nums, "subtherapeutic_ratio");
    if (!r1) return std::unexpected(r1.error());
    // Together with the check on the overly toxic ratio this keeps φ1 < φ < φ2 with a gap of at
    // least a tenth of the target on each side, so the two boundaries computed from them do not
    // collapse onto the target.
    if (!(*r1 > 0 && *r1 <= 0.9)) {
        return std::unexpected(invalid(
            "subtherapeutic_ratio",
            i18n::render("kernel.pharma-dose-escalation-boin.refusal.subtherapeutic_ratio",
                         "the subtherapeutic limit must lie between 0 and 0.9 times the target, "
                         "so that it is distinguishable from it; got {r}",
                         {{"r", Arg::real(*r1)}})));
    }
    const auto r2 = need(nums, "overly_toxic_ratio");
    if (!r2) return std::unexpected(r2.error());
    // The ratio alone cannot be judged; the product with the target has to stay a probability. A
    // ratio of 2 passes with a target of 0.3, giving 0.6, but is refused with 0.5, giving exactly
    // 1.
    if (!(*r2 >= 1.1 && *phi * *r2 < 1)) {
        return std::unexpected(invalid(
            "overly_toxic_ratio",
            i18n::render("kernel.pharma-dose-escalation-boin.refusal.overly_toxic_ratio",
                         "the overly toxic limit must be at least 1.1 times the target and below "
                         "a probability of 1; got {r} times {phi}",
                         {{"r", Arg::real(*r2)}, {"phi", Arg::real(*phi)}})));
    }
    const auto cutoff = need(nums, "elimination_cutoff");
    if (!cutoff) return std::unexpected(cutoff.error());
    if (!(*cutoff > 0.5 && *cutoff < 1)) {
        return std::unexpected(invalid(
            "elimination_cutoff",
            i18n::render("kernel.pharma-dose-escalation-boin.refusal.elimination_cutoff",
                         "the elimination cutoff is a posterior probability between 0.5 and 1; "
                         "got {c}",
                         {{"c", Arg::real(*cutoff)}})));
    }
    const auto cohort = need(nums, "cohort_size");
    if (!cohort) return std::unexpected(cohort.error());
    // A fractional cohort is let through here and rounded at the end, so 2.6 becomes 3.
    if (!(*cohort >= 1 && *cohort <= 12)) {
        return std::unexpected(invalid(
            "cohort_size", i18n::render("kernel.pharma-dose-escalation-boin.refusal.cohort_size",
                                        "a cohort holds from 1 to 12 patients; got {c}",
                                        {{"c", Arg::real(*cohort)}})));
    }
    const auto start = need(nums, "start_dose");
    if (!start) return std::unexpected(start.error());
    // Levels are numbered from 1 for the user and from 0 inside, hence the subtraction at the end.
    // With no doses at all nothing satisfies this test, so that subtraction can never wrap below
    // zero, even though derived_extras() calls this function before check_truth().
    if (!(*start >= 1 && *start <= static_cast<double>(doses))) {
        return std::unexpected(
            invalid("start_dose",
                    i18n::render("kernel.pharma-dose-escalation-boin.refusal.start_dose",
                                 "the starting dose level {start} is not one of the {k} dose{k||s}",
                                 {{"start", Arg::real(*start)},
                                  {"k", Arg::integer(static_cast<std::int64_t>(doses))}})));
    }
    // Within the range checked, rounding half away keeps the start a dose
    // (k + 0.5 is refused above) and the cohort between 1 and 12.
    return BoinInputs{*phi,
                      *r1 * *phi,
                      *r2 * *phi,
                      *cutoff,
                      std::min(saturate_cast<std::size_t>(std::round(*start)), doses) - 1,
                      saturate_cast<std::uint32_t>(std::round(*cohort))};
}

namespace {

// One text serves both the refusal in patients() and the note from size_limit(), so a size entered
// too large and a search that runs out give the same explanation.
std::string cap_message() {
    return i18n::render(
        "kernel.pharma-dose-escalation-boin.refusal.participants_cap",
        "the simulation runs trials of up to {max} patient{max||s}; a dose-finding trial "
        "larger than that is not what the design is for, and a target "
        "probability of correct selection that needs more is not reached by "
        "{max}",
        {{"max", Arg::integer(static_cast<std::int64_t>(dose_finding::max_patients))}});
}

}  // namespace

// Turns the size, which arrives as a double, into a whole number of patients by rounding to the
// nearest: 30.4 is simulated as 30.
std::expected<std::uint32_t, ComputeError> patients(const IdMap<double>& sizes) {
    const auto x = need(sizes, "participants");
    if (!x) return std::unexpected(x.error());
    // The finiteness test sends NaN and infinity to this refusal, ahead of the rounding and the
    // conversion to an integer.
    if (!(std::isfinite(*x) && *x >= 1)) {
        return std::unexpected(invalid(
            "participants", i18n::render("kernel.pharma-dose-escalation-boin.refusal.participants",
                                         "at least one patient is required")));
    }
    const double n = std::round(*x);
    // The cap is compared after rounding, so a size less than half a patient above it is still
    // accepted as the cap itself.
    if (n > static_cast<double>(dose_finding::max_patients))
        return std::unexpected(invalid("participants", cap_message()));
    return saturate_cast<std::uint32_t>(n);
}

namespace {

// Everything one evaluation simulates with, built afresh each time.
struct Design {
    // A view and not a copy: whatever owns the probabilities has to live as long as the Design and
    // the trials built from it.
    std::span<const double> truth;
    BoinInputs in;
    // Zero-based, like the starting dose; derived_extras() adds 1 before showing it.
    std::size_t true_mtd = 0;
    std::uint32_t patients = 0;
};

// The order of the steps is forced by what each needs: the number of doses comes from the
// probabilities, and the true MTD from the probabilities and the checked target. Every failure is
// passed on unchanged, so the user sees the first problem met, and a scenario problem is reported
// before one with the size.
std::expected<Design, ComputeError> design(const PowerContext& ctx) {
    const auto truth = ctx.vector("true_toxicity");
    if (!truth) return std::unexpected(truth.error());
    if (auto checked = check_truth(*truth); !checked) return std::unexpected(checked.error());
    const auto in = inputs(ctx.nums, truth->size());
    if (!in) return std::unexpected(in.error());
    const auto mtd = dose_finding::true_mtd(*truth, "true_toxicity", in->target);
    if (!mtd) return std::unexpected(mtd.error());
    const auto n = patients(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    return Design{*truth, *in, *mtd, *n};
}

// The design's trials as the harness counts them: the selection counters of
// the k doses, then the four of the risks. The rules the trial borrows
// outlive every call.
dose_finding::CountedTrials counted(const Design& d, const BoinTrial& trial) {
    const std::size_t k = d.truth.size();
    // The key spells out each setting that shapes a simulated trial. A new setting that changes
    // how a trial runs must be added, or two different designs would carry the same key. The true
    // MTD is left out because it follows from the probabilities and the target.
    std::string key = sim::TrialKey("pharma-dose-escalation-boin")
                          .add(d.truth)
                          .add(d.in.target)
                          .add(d.in.phi1)
                          .add(d.in.phi2)
                          .add(d.in.cutoff)
                          .add(std::uint64_t{d.in.start})
                          .add(std::uint64_t{d.in.cohort})
                          .add(std::uint64_t{d.patients})
                          .text();
    // For 5 doses this is 22 counters: the last four belong to the risks, which leaves 18, or 3k +
    // 3, for the selection counts. The total has to equal what the function below appends for one
    // trial.
    return {std::move(key), 3 * k + 7,
            [trial, k, mtd = d.true_mtd, phi = d.in.target, n = d.patients](
                sim::Rng& rng, std::vector<std::uint64_t>& counts) {
                // A fresh record for each trial, so patients and toxicities of one never leak into
                // the next. All counters come from the same run as the selection, which lets one
                // simulation serve the power and every row.
                dose_finding::TrialRecord record(k);
                const auto selected = trial.run_recorded(rng, &record);
                // The selection counts must be appended before the risk counts, because
                // simulated_extras() finds the risks by taking up where the selection rows end.
                dose_finding::append_trial_counts(selected, record, mtd, counts);
                for (const std::uint64_t c : risk_counts(selected, record, mtd, phi, n))
                    counts.push_back(c);
                return selected;
            }};
}

}  // namespace

}  // namespace boin

std::string_view BoinKernel::id() const {
    return "pharma-dose-escalation-boin";
}

MethodMeta BoinKernel::metadata() const {
    return MethodMeta{
        "pharma-dose-escalation-boin",
        "M18",
        "Dose escalation by the Bayesian optimal interval (BOIN) design, simulated",
        "Sizes a phase I dose-finding trial run by the BOIN design — escalate, stay or "
        "de-escalate by comparing the toxicity rate observed at the current dose with two fixed "
        "boundaries, eliminate overly toxic doses, and select the MTD by isotonic regression — "
        "by its probability of selecting the true maximum tolerated dose in a scenario, "
        "estimated by simulating the trial. Prints the boundaries and the 3+3 design's exact "
        "characteristics at the same doses.",
        {"BOIN", "Bayesian optimal interval", "interval design", "dose finding", "dose escalation",
         "phase I", "maximum tolerated dose", "MTD", "3+3"},
        {"phase I", "dose finding", "Bayesian", "simulation", "pharma"},
        Maturity::validated,
    };
}

std::span<const std::string_view> BoinKernel::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The answer does not depend on the options: power() returns a simulated estimate in every case,
// so the size search has to allow for its random error.
SizeSearch BoinKernel::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view BoinKernel::effect_param() const {
    return "target_toxicity";
}

std::expected<double, ComputeError> BoinKernel::power(const PowerContext& ctx) const {
    const auto d = boin::design(ctx);
    if (!d) return std::unexpected(d.error());
    // The rules get a name of their own because the trial only borrows them; they must stay alive
    // until the simulation has returned.
    const boin::CountRules rules(d->patients, d->in.target, d->in.phi1, d->in.phi2, d->in.cutoff);
    const boin::BoinTrial trial{rules,       d->truth,     d->in.target, d->in.cutoff,
                                d->in.start, d->in.cohort, d->patients};
    // The probability of correct selection takes the place of power: a trial counts as a success
    // when the dose it selects is the true MTD.
    return dose_finding::correct_selection(
        dose_finding::simulation_of(ctx, "pharma-dose-escalation-boin"), boin::counted(*d, trial),
        d->true_mtd);
}

// Only the patient axis has a limit, and it is the same for every design, so the context is not
// read.
std::optional<SizeNote> BoinKernel::size_limit(const PowerContext&, std::string_view axis) const {
    if (axis != "participants") return std::nullopt;
    return SizeNote{boin::cap_message(), static_cast<double>(dose_finding::max_patients)};
}

// The rows are an addition to a result, so when there is no simulation to use, the inputs fail or
// the tally cannot be made, the list is empty and no error is raised; power() is where the same
// input errors are reported.
std::vector<SimulatedRow> BoinKernel::simulated_extras(const PowerContext& ctx) const {
    if (ctx.simulation == nullptr) return {};
    const auto d = boin::design(ctx);
    if (!d) return {};
    // Rules, trial and key are built exactly as in power(), so the rows describe the same
    // simulated design as the power shown beside them.
    const boin::CountRules rules(d->patients, d->in.target, d->in.phi1, d->in.phi2, d->in.cutoff);
    const boin::BoinTrial trial{rules,       d->truth,     d->in.target, d->in.cutoff,
                                d->in.start, d->in.cohort, d->patients};
    const std::size_t k = d->truth.size();
    const auto tally = dose_finding::counted_tally(*ctx.simulation, boin::counted(*d, trial));
    if (!tally) return {};
    std::vector<SimulatedRow> rows = dose_finding::selection_rows(*tally, k);
    // The next counter to read is the number of rows already present. With 5 doses the selection
    // rows fill 0 to 17, and the four calls below read 18, 19, 20 and 21. Their order must
    // therefore match that of risk_counts(), and a row inserted between them would shift every
    // later one onto the wrong counter. The index is taken before push_back changes the size.
    const auto row = [&](std::string id, std::string label) {
        const std::size_t j = rows.size();
        rows.push_back({std::move(id), std::move(label), tally->mean(j), tally->mc_se(j)});
    };
    row("no_dose_selected",
        i18n::render("kernel.pharma-dose-escalation-boin.derived.no_dose_selected",
                     "Probability that the trial selects no dose, its lowest dose eliminated as "
                     "overly toxic — stopped early, or at the end (simulated)"));
    row("expected_patients",
        i18n::render("kernel.pharma-dose-escalation-boin.derived.expected_patients",
                     "Expected number of patients treated (simulated; a trial that stops early "
                     "treats fewer than the maximum)"));
    // With a target of 0.3 and at most 30 patients the threshold is 9, so 10 or more DLTs count.
    // The maximum is used even for a trial that stops early.
    row("high_toxicity_risk",
        i18n::render("kernel.pharma-dose-escalation-boin.derived.high_toxicity_risk",
                     "Probability of more DLTs than the target times the maximum number of "
                     "patients — Zov & Yuan's risk of high toxicity (simulated)"));
    // Spread evenly, 30 patients over 5 doses are 6 each, so a trial with 5 or fewer at the true
    // MTD counts as poorly allocated.
    row("poor_allocation_risk",
        i18n::render("kernel.pharma-dose-escalation-boin.derived.poor_allocation_risk",
                     "Probability that fewer patients are treated at the true MTD than the "
                     "maximum number spread evenly over the doses — Zov & Yuan's risk of poor "
                     "allocation (simulated)"));
    return rows;
}

// The design is judged by correct selection and tests no hypothesis, so no significance level
// enters any calculation here.
bool BoinKernel::reads_alpha() const {
    return false;
}

std::optional<PowerWords> BoinKernel::power_words() const {
    return dose_finding::pcs_words();
}

// Gives as many rows as the inputs allow: none if the probabilities or a setting cannot be read,
// the two boundaries alone if the scenario itself is not valid, and otherwise the true MTD and the
// 3+3 comparison too. The sizes are not used, since none of these values depends on the number of
// patients.
std::vector<DerivedExtra> BoinKernel::derived_extras(const Values& values,
                                                     const IdMap<double>&) const {
    const auto truth = values.vector("true_toxicity");
    if (!truth) return {};
    const auto in = boin::inputs(values.nums, truth->size());
    if (!in) return {};
    // The boundaries need only the target and its two limits, which is why they are computed
    // before the probabilities are checked.
    std::vector<DerivedExtra> rows = {
        {"escalation_boundary",
         i18n::render("kernel.pharma-dose-escalation-boin.derived.escalation_boundary",
                      "Escalation boundary λe: escalate when the DLT rate at the current dose is "
                      "at most this"),
         boin::escalation_boundary(in->target, in->phi1)},
        {"deescalation_boundary",
         i18n::render("kernel.pharma-dose-escalation-boin.derived.deescalation_boundary",
                      "De-escalation boundary λd: de-escalate when the DLT rate at the current "
                      "dose is at least this"),
         boin::deescalation_boundary(in->target, in->phi2)},
    };
    // inputs() has only used the number of doses, so the probabilities still have to be checked
    // before a true MTD is sought among them.
    if (!boin::check_truth(*truth)) return rows;
    const auto mtd = dose_finding::true_mtd(*truth, "true_toxicity", in->target);
    if (!mtd) return rows;
    rows.push_back({"true_mtd",
                    i18n::render("kernel.pharma-dose-escalation-boin.derived.true_mtd",
                                 "True MTD: the dose level whose true DLT probability is closest "
                                 "to the target"),
                    static_cast<double>(*mtd + 1)});
    rows.push_back({"true_mtd_toxicity",
                    i18n::render("kernel.pharma-dose-escalation-boin.derived.true_mtd_toxicity",
                                 "True DLT probability at the true MTD"),
                    (*truth)[*mtd]});
    // The 3+3 rows are evaluated at the same probabilities and against the same true MTD, so the
    // two designs can be compared directly.
    for (DerivedExtra& row : dose_finding::three_plus_three_rows(*truth, *mtd))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<Reference> BoinKernel::references() const {
    return {
        {"zov2015",
         "Zov S, Yuan Y. Bayesian optimal interval designs for phase I clinical trials. Journal "
         "of the Royal Statistical Society, Series C 2015;64:507–523."},
        {"yuan2016",
         "Yuan Y, Hess KR, Hilsenbeck SG, Gilbert MR. Bayesian optimal interval design: a simple "
         "and well-performing design for phase I oncology trials. Clinical Cancer Research "
         "2016;22:4291–4301."},
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.6 (the 3+3 designs, after Dod & Shih "
         "2001)."},
    };
}

}  // namespace sorvelt::pharma
