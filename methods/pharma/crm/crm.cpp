/*
 * Runs the CRM method: it checks the inputs into a Design, hands that design's simulated trials to
 * the dose-finding harness and reports how often they pick the true MTD. The power and the
 * simulated rows both go through crm::design and then trials_of, so at the same context and size
 * they describe the same trials under the same key. The derived rows take another path: they need
 * no simulation and read the reported values directly. A Design must stay alive while its trials
 * are run, which is why each caller holds it in a local variable until the harness returns.
 */
#include "methods/pharma/crm/crm.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/pharma/dose_finding_simulation.hpp"
#include "methods/pharma/dose_finding_three_plus_three.hpp"
#include "methods/pharma/dose_finding_trials.hpp"
#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::pharma {

namespace crm {

// Each step needs the ones before it: the scenario check takes both vectors, and the true MTD
// takes the target that check returns. The first failure is passed on unchanged and stops the
// rest.
std::expected<Design, ComputeError> design(const PowerContext& ctx, std::size_t patients) {
    const auto truth = ctx.vector("true_toxicity");
    if (!truth) return std::unexpected(truth.error());
    const auto skeleton = ctx.vector("skeleton");
    if (!skeleton) return std::unexpected(skeleton.error());
    const auto scenario = dose_finding::scenario(ctx.nums, *truth, *skeleton);
    if (!scenario) return std::unexpected(scenario.error());
    // Correct selection is counted against a single level, so a tie has to be refused here. With a
    // target of 0.25, true probabilities of 0.2 and 0.3 lie equally far from it and leave no one
    // right answer.
    const auto mtd = dose_finding::true_mtd(*truth, "true_toxicity", scenario->theta);
    if (!mtd) return std::unexpected(mtd.error());
    const auto prior = dose_finding::prior(ctx.choices, ctx.nums);
    if (!prior) return std::unexpected(prior.error());
    // Only the exact word "tanh_dose" selects the label scale; other values mean the probability
    // rule. The fallbacks on this line and the next repeat the schema's defaults, so a changed
    // default has to be changed in both places.
    const bool tanh_rule = ctx.choice("allocation_rule", "probability") == "tanh_dose";
    const bool no_skipping = ctx.choice("escalation_restrictions", "no_skipping") == "no_skipping";
    // The key names the trials, so it has to hold every setting that alters how one runs. A new
    // setting that changes a trial belongs here too, otherwise two different designs would share a
    // name. The true MTD is left out because the truth and the target, both in the key, already
    // determine it.
    std::string key = sim::TrialKey("pharma-dose-escalation-crm")
                          .add(*truth)
                          .add(*skeleton)
                          .add(scenario->theta)
                          .add(std::uint64_t{scenario->start})
                          .add(std::uint64_t{patients})
                          .add(std::uint64_t{prior->kind == dose_finding::CrmPrior::Kind::normal})
                          .add(prior->sigma)
                          .add(std::uint64_t{tanh_rule})
                          .add(std::uint64_t{no_skipping})
                          .text();
    // The values follow the order of Design's fields. The truth is copied into a vector of the
    // design's own, so the design does not lean on the context for it.
    return Design{dose_finding::Crm(*skeleton, *prior, tanh_rule, patients, scenario->theta),
                  std::vector<double>(truth->begin(), truth->end()),
                  *mtd,
                  scenario->start,
                  no_skipping,
                  std::move(key)};
}

}  // namespace crm

namespace {

// The design's trials; the design outlives every call of them.
dose_finding::CountedTrials trials_of(const crm::Design& d, std::size_t patients) {
    // The lambda below captures this trial by value, as it is called after this function has
    // returned.
    const dose_finding::CrmTrial trial{d.crm, d.truth, d.start, patients, d.no_skipping};
    return dose_finding::counted_selection(
        d.key,
        [trial](sim::Rng& rng, dose_finding::TrialRecord* record) {
            return std::optional<std::size_t>(trial.recommend_recorded(rng, record));
        },
        d.truth.size(), d.true_mtd);
}

}  // namespace

std::string_view CrmKernel::id() const {
    return "pharma-dose-escalation-crm";
}

MethodMeta CrmKernel::metadata() const {
    return MethodMeta{
        "pharma-dose-escalation-crm",
        "M18",
        "Dose escalation by the continual reassessment method (CRM), simulated",
        "Sizes a phase I dose-finding trial run by the one-parameter Bayesian continual "
        "reassessment method — each patient treated at the dose the model puts closest to the "
        "target toxicity — by its probability of selecting the true maximum tolerated dose in a "
        "scenario, estimated by simulating the trial. Prints the 3+3 design's exact "
        "characteristics at the same doses beside it.",
        {"CRM", "continual reassessment method", "dose finding", "dose escalation", "phase I",
         "maximum tolerated dose", "MTD", "O'Quigley", "dfcrm", "3+3"},
        {"phase I", "dose finding", "Bayesian", "simulation", "pharma"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CrmKernel::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored because power is a simulated estimate under every prior and rule; the
// search must therefore cope with noise in it.
SizeSearch CrmKernel::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view CrmKernel::effect_param() const {
    return "target_toxicity";
}

// The size is read first because the design is built for a given number of patients: the model and
// the key both take it. The design is kept in d, so it outlives the trials run in the return
// statement.
std::expected<double, ComputeError> CrmKernel::power(const PowerContext& ctx) const {
    const auto n = dose_finding::trial_size(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto d = crm::design(ctx, *n);
    if (!d) return std::unexpected(d.error());
    return dose_finding::correct_selection(
        dose_finding::simulation_of(ctx, "pharma-dose-escalation-crm"), trials_of(*d, *n),
        d->true_mtd);
}

std::optional<SizeNote> CrmKernel::size_limit(const PowerContext&, std::string_view axis) const {
    if (axis != "participants") return std::nullopt;
    return dose_finding::participants_limit();
}

// A list of rows has no way to carry an error, so a bad size, a refused design or a context
// without a simulation gives an empty list. The error itself is reported by power, which makes the
// same checks.
std::vector<SimulatedRow> CrmKernel::simulated_extras(const PowerContext& ctx) const {
    const auto n = dose_finding::trial_size(ctx.sizes);
    if (!n || ctx.simulation == nullptr) return {};
    const auto d = crm::design(ctx, *n);
    if (!d) return {};
    return dose_finding::simulated_selection(*ctx.simulation, trials_of(*d, *n),
                                             d->truth.size());
}

// The trial ends in a recommended dose and not in a significance test, so there is no alpha to
// read.
bool CrmKernel::reads_alpha() const {
    return false;
}

std::optional<PowerWords> CrmKernel::power_words() const {
    return dose_finding::pcs_words();
}

std::vector<DerivedExtra> CrmKernel::derived_extras(const Values& values,
                                                    const IdMap<double>&) const {
    // No row is given without a true MTD. The two reads below have no check of their own: they
    // count on a reported MTD meaning that the scenario and the target are both there.
    const auto mtd = dose_finding::reported_true_mtd(values);
    if (!mtd) return {};
    const auto truth = *values.vector("true_toxicity");
    const double theta = *values.num("target_toxicity");
    std::vector<DerivedExtra> rows;
    // Levels are shown from 1 while the code indexes from 0, so index 2 is printed as level 3. The
    // next row uses the bare index to look up the probability.
    rows.push_back({"true_mtd",
                    i18n::render("kernel.pharma-dose-escalation-crm.derived.true_mtd",
                                 "True MTD: the dose level whose true DLT probability is closest "
                                 "to the target"),
                    static_cast<double>(*mtd + 1)});
    rows.push_back({"true_mtd_toxicity",
                    i18n::render("kernel.pharma-dose-escalation-crm.derived.true_mtd_toxicity",
                                 "True DLT probability at the true MTD"),
                    truth[*mtd]});
    const auto k = static_cast<double>(truth.size());
    // The rule is a strict inequality, hence floor plus 1: K = 5 and θ = 0.25 give 9 + 8 = 17, so
    // 18 patients. With K = 6 and θ = 0.3 it is 18.67, so 19. The 1e-9 guards whole results: a 17
    // that arithmetic left just below 17 would otherwise give 17, which the rule excludes.
    const double cheung = std::floor(3 * (k - 2) + 2 / theta + 1e-9) + 1;
    // 2/θ overflows for a θ within a few ulps of 0; a row is a finite number.
    if (std::isfinite(cheung)) {
        rows.push_back(
            {"cheung_minimum_size",
             i18n::render("kernel.pharma-dose-escalation-crm.derived.cheung_minimum_size",
                          "Smallest trial Cheung's rule of thumb allows, N > 2/θ + 3(K − 2) "
                          "(Cheung 2011, eq. 7.1)"),
             cheung});
    }
    for (DerivedExtra& row : dose_finding::three_plus_three_rows(truth, *mtd))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<Reference> CrmKernel::references() const {
    return {
        {"oquigley1990",
         "O'Quigley J, Pepe M, Fisher L. Continual reassessment method: a practical design for "
         "phase 1 clinical trials in cancer. Biometrics 1990;46:33–48."},
        {"cheung2000",
         "Cheung YK, Chappell R. Sequential designs for phase I clinical trials with late-onset "
         "toxicities. Biometrics 2000;56:1177–1182."},
        {"cheung2011",
         "Cheung YK. Dose Finding by the Continual Reassessment Method. Boca Raton: Chapman & "
         "Hall/CRC; 2011. Chapters 3, 6–8."},
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.6 (the 3+3 designs, after Dod & Shih "
         "2001)."},
    };
}

}  // namespace sorvelt::pharma
