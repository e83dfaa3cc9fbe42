/*
 * Checks one dose-finding scenario, packs it into a design and has a shared Monte Carlo harness
 * simulate trials of it; the power is the share of correct selections. Numbers flow from the
 * context through the timing check and the design builder, then into a callback that runs one
 * trial per call. The simulated power and the simulated selection rows both take this path, and so
 * submit the same key for the same context. The derived rows bypass the simulation and come from
 * closed formulas, reusing the same timing check. Errors travel as values: the first refusal ends
 * the chain and is handed back unchanged.
 */
#include "methods/pharma/tite_crm/tite_crm.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/pharma/dose_finding_simulation.hpp"
#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::pharma {

namespace tite_crm {

using i18n::Arg;

// Answers with the entered values themselves once they pass, never with the quotient, so callers
// divide again when they need the rate. The window is settled first because the interval is judged
// against it.
std::expected<Timing, ComputeError> timing(const IdMap<double>& nums) {
    const auto window = dose_finding::need(nums, "observation_window");
    if (!window) return std::unexpected(window.error());
    // The finiteness test is needed besides the sign test, since an infinite window is greater
    // than zero and would otherwise pass.
    if (!(std::isfinite(*window) && *window > 0)) {
        return std::unexpected(dose_finding::invalid(
            "observation_window",
            i18n::render("kernel.pharma-dose-escalation-tite-crm.refusal.observation_window",
                         "the observation window must be a positive length of time; got {w}",
                         {{"w", Arg::real(*window)}})));
    }
    const auto interval = dose_finding::need(nums, "arrival_interval");
    if (!interval) return std::unexpected(interval.error());
    // No finiteness test is needed here: the upper bound is a window already known to be finite,
    // and a NaN fails both comparisons, so the negation refuses it. Equality is allowed, so a
    // window of 6 with an interval of 6 gives one patient per window.
    if (!(*interval > 0 && *interval <= *window)) {
        return std::unexpected(dose_finding::invalid(
            "arrival_interval",
            i18n::render("kernel.pharma-dose-escalation-tite-crm.refusal.arrival_interval",
                         "the time between arrivals must be positive and no longer than the "
                         "observation window {w} (at the window's length the design is the CRM "
                         "with complete follow-up); got {i}",
                         {{"w", Arg::real(*window)}, {"i", Arg::real(*interval)}})));
    }
    // The quotient of two decimal entries can round just above a whole
    // number (2.16/0.09 is 24.000000000000004): only a real excess is refused.
    const double rate = *window / *interval;
    // A window so long against the interval that their quotient overflows
    // is refused without the quotient, which would print as "inf".
    if (!std::isfinite(rate)) {
        // Reached when, for example, a window of 1e300 meets an interval of 1e-10: the quotient
        // 1e310 exceeds the range of a double. The message therefore quotes the limit alone.
        return std::unexpected(dose_finding::invalid(
            "arrival_interval",
            i18n::render(
                "kernel.pharma-dose-escalation-tite-crm.refusal.arrival_rate_unbounded",
                "the observation window is more than {max} time{max||s} the time between arrivals, "
                "more patients per window than the simulation follows at once (Cheung 2011 "
                "studies up to 12); lengthen the time between arrivals",
                {{"max", Arg::real(max_patients_per_window)}})));
    }
    // The relative slack puts the threshold at about 24.000000000024, so 24.000000000000004 passes
    // while 6 / 0.2 = 30 is refused.
    if (rate > max_patients_per_window * (1 + 1e-12)) {
        return std::unexpected(dose_finding::invalid(
            "arrival_interval",
            i18n::render(
                "kernel.pharma-dose-escalation-tite-crm.refusal.arrival_rate",
                "an enrolment of {rate} patient{rate||s} per observation window is more than "
                "the {max} the simulation follows at once (Cheung 2011 studies up to "
                "12); lengthen the time between arrivals",
                {{"rate", Arg::real(rate)}, {"max", Arg::real(max_patients_per_window)}})));
    }
    return Timing{*window, *interval};
}

// Needs at least one patient, because the subtraction below is done in an unsigned type. For 25
// patients, an interval of 0.5 and a window of 6 the length is 24 × 0.5 + 6 = 18.
std::optional<ComputeError> length_refusal(const Timing& timing, std::size_t patients) {
    const double length =
        static_cast<double>(patients - 1) * timing.arrival_interval + timing.window;
    // A timing that passed its own check can still fail here: a window and an interval of 1e308
    // have a rate of 1, but 25 patients need 24 × 1e308, which overflows to infinity.
    if (std::isfinite(length)) return std::nullopt;
    return dose_finding::invalid(
        "observation_window",
        i18n::render("kernel.pharma-dose-escalation-tite-crm.refusal.trial_length",
                     "with patients arriving {i} apart, each followed for {w}, the trial's "
                     "length (N − 1)Δ + T is a time too long to be counted; enter the window and "
                     "the time between arrivals in a larger unit of time",
                     {{"i", Arg::real(timing.arrival_interval)}, {"w", Arg::real(timing.window)}}));
}

namespace {

// Both the trial key and the trial itself take the law from here, which keeps the name and the
// simulated behaviour in step. A new law needs its own branch, or it falls through to the last
// one.
dose_finding::ToxicityOnset onset_of(const PowerContext& ctx) {
    const std::string_view law = ctx.choice("toxicity_onset", "uniform");
    return law == "weibull"        ? dose_finding::ToxicityOnset::weibull
           : law == "log_logistic" ? dose_finding::ToxicityOnset::log_logistic
                                   : dose_finding::ToxicityOnset::uniform;
}

// Tests for the restricted value alone, so every other choice lifts the restriction.
bool no_skipping_of(const PowerContext& ctx) {
    return ctx.choice("escalation_restrictions", "no_skipping") == "no_skipping";
}

}  // namespace

// Later steps lean on earlier results: the true MTD needs the scenario's target, and the length
// check needs both the trial size and the timing. Moving a check changes which refusal the user
// sees when several entries are wrong.
std::expected<Design, ComputeError> design(const PowerContext& ctx) {
    const auto truth = ctx.vector("true_toxicity");
    if (!truth) return std::unexpected(truth.error());
    const auto skeleton = ctx.vector("skeleton");
    if (!skeleton) return std::unexpected(skeleton.error());
    const auto scenario = dose_finding::scenario(ctx.nums, *truth, *skeleton);
    if (!scenario) return std::unexpected(scenario.error());
    const auto mtd = dose_finding::true_mtd(*truth, "true_toxicity", scenario->theta);
    if (!mtd) return std::unexpected(mtd.error());
    const auto n = dose_finding::trial_size(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto prior = dose_finding::prior(ctx.choices, ctx.nums);
    if (!prior) return std::unexpected(prior.error());
    const auto times = timing(ctx.nums);
    if (!times) return std::unexpected(times.error());
    if (auto refused = length_refusal(*times, *n)) return std::unexpected(std::move(*refused));
    // Collects the inputs that shape a simulated trial, in a fixed order. An input added to the
    // trial must be added here too, or two different designs would carry the same name. The
    // prior's kind enters as 1 for normal and 0 otherwise, and the onset law as its enumerator's
    // number, so renumbering that enumeration changes the keys.
    std::string key =
        sim::TrialKey("pharma-dose-escalation-tite-crm")
            .add(*truth)
            .add(*skeleton)
            .add(scenario->theta)
            .add(std::uint64_t{scenario->start})
            .add(std::uint64_t{*n})
            .add(std::uint64_t{prior->kind == dose_finding::CrmPrior::Kind::normal})
            .add(prior->sigma)
            .add(times->window)
            .add(times->arrival_interval)
            .add(static_cast<std::uint64_t>(onset_of(ctx)))
            .add(std::uint64_t{no_skipping_of(ctx)})
            .text();
    dose_finding::Crm crm(*skeleton, *prior, false, *n, scenario->theta);
    // Reads the model, so it must be built before the model is moved into the result. The interval
    // comes before the window here, the reverse of their order in Timing.
    dose_finding::PendingFactors factors(crm, times->arrival_interval, times->window);
    // Initialises the members by position, so this list must follow the declaration order in
    // Design. The truth is held as a span: the numbers it views have to outlive the design.
    return Design{std::move(crm), *truth,         *mtd,           scenario->start, *n,
                  *times,         std::move(key), std::move(factors)};
}

// Hands out the address of this design's own factors, so the design must stay alive and in place
// while the trial is used. The context must be the one the design was built from, since the onset
// law and the restriction are read from it again and are already part of the key.
dose_finding::TiteTrial Design::trial(const PowerContext& ctx) const {
    return {truth,         start,
            patients,      timing.arrival_interval,
            timing.window, crm,
            onset_of(ctx), no_skipping_of(ctx),
            &factors};
}

}  // namespace tite_crm

namespace {

// The callback owns its copy of the trial, yet that copy still points at the factors inside the
// design. Callers therefore keep the design in a local variable until the harness returns.
dose_finding::CountedTrials trials_of(const tite_crm::Design& d, const PowerContext& ctx) {
    return dose_finding::counted_selection(
        d.key,
        [trial = d.trial(ctx)](sim::Rng& rng, dose_finding::TrialRecord* record) {
            return std::optional<std::size_t>(trial.run_recorded(rng, record));
        },
        d.truth.size(), d.true_mtd);
}

}  // namespace

// The same literal is written out again in the metadata, the trial key and the call that fetches
// the simulation, so a rename has to reach each of them.
std::string_view TiteCrmKernel::id() const {
    return "pharma-dose-escalation-tite-crm";
}

MethodMeta TiteCrmKernel::metadata() const {
    return MethodMeta{
        "pharma-dose-escalation-tite-crm",
        "M18",
        "Dose escalation by the time-to-event CRM (TITE-CRM), simulated",
        "Sizes a phase I dose-finding trial whose toxicities may occur late in a long "
        "observation window, run by Cheung & Chappell's time-to-event continual reassessment "
        "method — patients enrolled while earlier ones are still followed, their partial "
        "follow-up weighting the likelihood — by its probability of selecting the true maximum "
        "tolerated dose in a scenario, estimated by simulating the trial. Prints the trial's "
        "length beside that of a CRM waiting for complete follow-up.",
        {"TITE-CRM", "time-to-event CRM", "late-onset toxicity", "continual reassessment method",
         "dose finding", "dose escalation", "phase I", "maximum tolerated dose"},
        {"phase I", "dose finding", "Bayesian", "simulation", "pharma"},
        Maturity::beta,
    };
}

std::span<const std::string_view> TiteCrmKernel::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch TiteCrmKernel::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view TiteCrmKernel::effect_param() const {
    return "target_toxicity";
}

std::expected<double, ComputeError> TiteCrmKernel::power(const PowerContext& ctx) const {
    const auto d = tite_crm::design(ctx);
    if (!d) return std::unexpected(d.error());
    return dose_finding::correct_selection(
        dose_finding::simulation_of(ctx, "pharma-dose-escalation-tite-crm"),
        trials_of(*d, ctx), d->true_mtd);
}

std::optional<SizeNote> TiteCrmKernel::size_limit(const PowerContext&,
                                                  std::string_view axis) const {
    if (axis != "participants") return std::nullopt;
    return dose_finding::participants_limit();
}

// Without a simulation, or with a refused design, there are no rows; the refusal itself reaches
// the user through power, which builds the design in the same way.
std::vector<SimulatedRow> TiteCrmKernel::simulated_extras(const PowerContext& ctx) const {
    if (ctx.simulation == nullptr) return {};
    const auto d = tite_crm::design(ctx);
    if (!d) return {};
    return dose_finding::simulated_selection(*ctx.simulation, trials_of(*d, ctx),
                                             d->truth.size());
}

bool TiteCrmKernel::reads_alpha() const {
    return false;
}

std::optional<PowerWords> TiteCrmKernel::power_words() const {
    return dose_finding::pcs_words();
}

// Builds the rows in stages and returns what it has at the first stage that cannot be computed, so
// a bad timing still leaves the true MTD rows in place.
std::vector<DerivedExtra> TiteCrmKernel::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    if (const auto mtd = dose_finding::reported_true_mtd(values)) {
        // The index counts from zero while dose levels are shown from one: index 2 is printed as
        // level 3. The row after it uses the unshifted index to look up the probability.
        rows.push_back({"true_mtd",
                        i18n::render("kernel.pharma-dose-escalation-tite-crm.derived.true_mtd",
                                     "True MTD: the dose level whose true DLT probability is "
                                     "closest to the target"),
                        static_cast<double>(*mtd + 1)});
        rows.push_back(
            {"true_mtd_toxicity",
             i18n::render("kernel.pharma-dose-escalation-tite-crm.derived.true_mtd_toxicity",
                          "True DLT probability at the true MTD"),
             (*values.vector("true_toxicity"))[*mtd]});
    }
    const auto times = tite_crm::timing(values.nums);
    if (!times) return rows;
    rows.push_back(
        {"patients_per_window",
         i18n::render("kernel.pharma-dose-escalation-tite-crm.derived.patients_per_window",
                      "Patients enrolled per observation window, T/Δ (Cheung's ξ)"),
         times->window / times->arrival_interval});
    const auto n = dose_finding::trial_size(sizes);
    if (!n) return rows;
    const auto patients = static_cast<double>(*n);
    // Uses the formula of length_refusal: 25 patients at 0.5 with a window of 6 give 18, against
    // 25 × 6 = 150 in the row below. When the interval equals the window the two rows agree, as (N
    // − 1)T + T = N·T.
    rows.push_back({"trial_duration",
                    i18n::render("kernel.pharma-dose-escalation-tite-crm.derived.trial_duration",
                                 "Length of the trial, (N − 1)Δ + T, in the window's unit"),
                    (patients - 1) * times->arrival_interval + times->window});
    rows.push_back({"crm_duration",
                    i18n::render("kernel.pharma-dose-escalation-tite-crm.derived.crm_duration",
                                 "Length of a CRM that waits for each patient's complete "
                                 "follow-up, N·T"),
                    patients * times->window});
    return rows;
}

std::vector<Reference> TiteCrmKernel::references() const {
    return {
        {"cheung2000",
         "Cheung YK, Chappell R. Sequential designs for phase I clinical trials with late-onset "
         "toxicities. Biometrics 2000;56:1177–1182."},
        {"cheung2011",
         "Cheung YK. Dose Finding by the Continual Reassessment Method. Boca Raton: Chapman & "
         "Hall/CRC; 2011. Chapter 11."},
        {"oquigley1990",
         "O'Quigley J, Pepe M, Fisher L. Continual reassessment method: a practical design for "
         "phase 1 clinical trials in cancer. Biometrics 1990;46:33–48."},
    };
}

}  // namespace sorvelt::pharma
