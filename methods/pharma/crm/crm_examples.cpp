// The published worked examples of "pharma-dose-escalation-crm": the
// simulated probabilities of correct selection of O'Quigley, Pepe & Fisher
// (1990), Cheung & Chappell (2000) and Cheung's bortezomib design (2011),
// Cheung's rule of thumb for the smallest trial, and two characteristics of
// the 3+3 design that the sentence quotes as its benchmark.

#include <cmath>
#include <string>
#include <vector>

#include "methods/pharma/crm/crm.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::num;

// One published run in the terms of its source. The truth and the skeleton must have the same
// length, one entry per dose level, and start counts levels from 1.
struct Trial {
    std::vector<double> truth;
    std::vector<double> skeleton;
    std::int64_t start;
    double theta;
    double n;
    std::string_view prior;
    std::string_view rule;
    // The last three fields hold the schema's choice ids, so they must be spelled exactly as
    // there.
    std::string_view restrictions;
};

// The number of doses is taken from the truth and so cannot disagree with it. The prior variance
// is set for every trial, the exponential ones included, where the schema marks it as unused; a
// case with another variance would need a field for it in Trial.
RawValues values(const Trial& t) {
    RawValues v;
    v.set("target_toxicity", t.theta)
        .set("prior_variance", 1.34)
        .set("participants", t.n)
        .set_vector("true_toxicity", t.truth)
        .set_vector("skeleton", t.skeleton);
    example::count(v, "doses", static_cast<std::int64_t>(t.truth.size()));
    example::count(v, "start_dose", t.start);
    example::choose(v, "prior", t.prior);
    example::choose(v, "allocation_rule", t.rule);
    example::choose(v, "escalation_restrictions", t.restrictions);
    return v;
}

std::string listed(const std::vector<double>& xs) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i)
        out += (i == 0 ? "" : ", ") + num(xs[i]);
    return out;
}

// The patients are given and the result checked is "power", which for this method is the
// probability of correct selection. The tolerance has to cover the noise of two simulations, the
// published one and this one.
Fixture pcs(example::Texts texts, const Trial& t, double p, double tolerance) {
    return expecting(std::move(texts), InferenceTarget::power, {}, values(t), "power", p,
                     tolerance);
}

// The entries share one design and differ only in the truth. The correct level is not listed,
// because the method derives it: in t3-2 the rates 0.16 and 0.27 lie 0.04 and 0.07 from the target
// 0.2, so level 2 counts as correct.
void add_oquigley(std::vector<Fixture>& out) {
    struct Entry {
        std::string_view id;
        std::vector<double> truth;
        double p;
    };
    const std::vector<Entry> entries = {
        {"t3-1", {0.05, 0.1, 0.2, 0.3, 0.5, 0.7}, 0.445},
        {"t3-2", {0.09, 0.16, 0.27, 0.38, 0.57, 0.75}, 0.39},
        {"t3-3", {0.3, 0.4, 0.52, 0.61, 0.76, 0.87}, 0.925},
        {"t3-4", {0, 0, 0.04, 0.09, 0.25, 0.49}, 0.665},
        {"t3-5", {0.01, 0.03, 0.09, 0.16, 0.35, 0.59}, 0.64},
        {"t4-1", {0.05, 0.06, 0.08, 0.11, 0.19, 0.34}, 0.58},
        {"t4-2", {0.06, 0.08, 0.14, 0.23, 0.53, 0.84}, 0.54},
        {"t4-3", {0.06, 0.08, 0.12, 0.18, 0.4, 0.71}, 0.57},
        {"t4-4", {0.08, 0.14, 0.35, 0.65, 0.96, 1}, 0.61},
        {"t4-5", {0.07, 0.11, 0.23, 0.43, 0.84, 0.98}, 0.55},
        {"t4-6", {0.07, 0.1, 0.2, 0.35, 0.76, 0.96}, 0.55},
        {"t4-7", {0.27, 0.28, 0.29, 0.3, 0.32, 0.35}, 0.45},
        {"t4-8", {0.19, 0.19, 0.2, 0.21, 0.22, 0.25}, 0.19},
        {"t5-1", {0.2, 0.9, 0.9, 0.9, 0.9, 0.9}, 0.955},
        {"t5-2", {0, 0, 0.03, 0.05, 0.1, 0.5}, 0.75},
        {"t5-4", {0, 0, 0.03, 0.05, 0.06, 0.22}, 0.58},
        {"t5-5", {0, 0, 0.03, 0.05, 0.11, 0.22}, 0.37},
    };
    // The paper gives dose labels x, whereas the method takes probabilities, so each label is
    // turned into (tanh x + 1)/2. This inverts the label atanh(2p − 1) of the tanh_dose rule: x =
    // 0 gives 0.5 and x = −1.47 gives about 0.05. Entering rounded probabilities instead would
    // shift the labels slightly.
    std::vector<double> skeleton;
    for (const double x : {-1.47, -1.1, -0.69, -0.42, 0.0, 0.42})
        skeleton.push_back((std::tanh(x) + 1) / 2);
    for (const Entry& e : entries) {
        // The lower-case id goes into the fixture's name and the upper-case copy into its text.
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        std::string upper(e.id);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Trial t{e.truth, skeleton, 3, 0.2, 25, "exponential", "tanh_dose", "none"};
        // The factor 0.0051 is 1/200 + 1/10,000, the two simulations' shares in the variance of
        // their difference. For p = 0.445 the tolerance is 3 × √(0.247 × 0.0051), about 0.106; the
        // 200 published trials account for nearly all of it.
        out.push_back(
            pcs({"oquigley-1990-" + std::string(e.id),
                 "O'Quigley, Pepe & Fisher 1990, Biometrics 46:33-48, Tables 3-5",
                 "Scenario " + upper + ": true DLT probabilities " + listed(e.truth) +
                     ", target 0.2, 25 patients, start at level 3, prior exp(-a), labels x = -1.47 "
                     "... 0.42 (their third criterion) => correct level recommended in " +
                     example::fixed(100 * e.p, 1) +
                     "% of 200 trials (tolerance: three standard errors of the difference with "
                     "10,000)"},
                t, e.p, 3 * std::sqrt(e.p * (1 - e.p) * 0.0051)));
    }
}

// Each configuration is run at two trial sizes, 25 and 48, with one published proportion for each.
// Unlike the O'Quigley cases these use the closest-probability rule, so the skeleton is entered
// directly as probabilities.
void add_cheung_chappell(std::vector<Fixture>& out) {
    struct Configuration {
        std::vector<double> truth;
        double p25;
        double p48;
    };
    const std::vector<Configuration> configurations = {
        {{0.05, 0.1, 0.2, 0.3, 0.5, 0.7}, 0.48, 0.62},
        {{0.3, 0.4, 0.52, 0.61, 0.76, 0.87}, 0.92, 0.98},
        {{0.05, 0.06, 0.08, 0.11, 0.19, 0.34}, 0.59, 0.68},
        {{0.06, 0.08, 0.12, 0.18, 0.4, 0.71}, 0.63, 0.75},
        {{0, 0, 0.03, 0.05, 0.11, 0.22}, 0.31, 0.39},
    };
    const std::vector<double> skeleton = {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    for (std::size_t c = 0; c < configurations.size(); ++c) {
        const Configuration& config = configurations[c];
        // The size stays an integer in the pair so that the id and the text print it as "25"; it
        // becomes a double only inside the Trial.
        for (const auto& [n, p] : {std::pair{25, config.p25}, std::pair{48, config.p48}}) {
            const Trial t{config.truth,  skeleton,      3,     0.2, static_cast<double>(n),
                          "exponential", "probability", "none"};
            const std::string number = std::to_string(c + 1);
            // Here the factor is 0.0011 = 1/1,000 + 1/10,000, and 0.005 is added for proportions
            // published to two decimals. For p = 0.48 that makes about 0.050 + 0.005 = 0.055.
            out.push_back(
                pcs({"cheung-chappell-2000-config" + number + "-n" + std::to_string(n),
                     "Cheung & Chappell 2000, Biometrics 56:1177-1182, Table 2 (CRM)",
                     "Configuration " + number + ": " + listed(config.truth) +
                         ", skeleton 0.05 ... 0.70, target 0.2, n = " + std::to_string(n) +
                         ", Bayesian CRM from level 3, exp(1) prior => proportion of correct "
                         "recommendations " +
                         num(p) + " of 1,000 trials"},
                    t, p, 3 * std::sqrt(p * (1 - p) * 0.0011) + 0.005));
        }
    }
}

// Shared by the bortezomib scenarios and the rule-of-thumb case. The static vector is built on the
// first call and lives to the end of the program, so the returned reference stays valid. It puts
// 0.25, the target of both, at level 3, where both also start.
const std::vector<double>& bortezomib_skeleton() {
    static const std::vector<double> skeleton = {0.05, 0.12, 0.25, 0.4, 0.55};
    return skeleton;
}

// The rate 0.25 moves up one level from each scenario to the next, so the true MTD is level 1 in
// the first and level 5 in the last. Together they test the design with the right dose at every
// position, under the normal prior and the escalation restrictions. The tolerance is formed as in
// the Cheung & Chappell cases.
void add_bortezomib(std::vector<Fixture>& out) {
    const std::vector<std::pair<std::vector<double>, double>> scenarios = {
        {{0.25, 0.4, 0.45, 0.55, 0.6}, 0.67},   {{0.05, 0.25, 0.4, 0.45, 0.55}, 0.58},
        {{0.05, 0.05, 0.25, 0.45, 0.55}, 0.68}, {{0.05, 0.05, 0.08, 0.25, 0.45}, 0.64},
        {{0.05, 0.05, 0.08, 0.12, 0.25}, 0.66},
    };
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const auto& [truth, p] = scenarios[i];
        const Trial t{truth,         bortezomib_skeleton(), 3, 0.25, 20, "normal",
                      "probability", "no_skipping"};
        const std::string number = std::to_string(i + 1);
        out.push_back(pcs({"cheung-2011-table-8.6-scenario" + number,
                           "Cheung 2011, Dose Finding by the CRM, Table 8.6 (p. 86)",
                           "Scenario " + number + ": " + listed(truth) +
                               ", the study model of the bortezomib trial (empiric, N(0, 1.34), "
                               "target 0.25, start 3, N = 20, restricted) => PCS " +
                               num(p)},
                          t, p, 3 * std::sqrt(p * (1 - p) * 0.0011) + 0.005));
    }
}

// The checked row depends only on the target and the number of doses, so the rest of this trial
// merely has to be a valid design. The 18 patients entered are not what yields the expected 18.
// The tolerance is 0 because the row is a whole number found without simulation.
void add_rule_of_thumb(std::vector<Fixture>& out) {
    const Trial t{{0.05, 0.05, 0.25, 0.45, 0.55},
                  bortezomib_skeleton(),
                  3,
                  0.25,
                  18,
                  "normal",
                  "probability",
                  "no_skipping"};
    out.push_back(expecting({"cheung-2011-eq-7.1-bortezomib",
                             "Cheung 2011, Dose Finding by the CRM, eq. 7.1 (pp. 67, 71)",
                             "θ = 0.25 and K = 5: N > 2/θ + 3(K − 2) = 17, 'the sample size is at "
                             "least 18'"},
                            InferenceTarget::power, {}, values(t), "cheung_minimum_size", 18, 0));
}

// The expected figures belong to the 3+3 design and follow from the true rates. The skeleton,
// prior and patient number are there because the CRM design needs them. The rate closest to the
// target 0.2 is 0.177, so the true MTD is level 5, where the skeleton also has 0.2.
void add_three_plus_three(std::vector<Fixture>& out) {
    const Trial t{{0.01, 0.014, 0.025, 0.056, 0.177, 0.594, 0.963},
                  {0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.45},
                  4,
                  0.2,
                  20,
                  "normal",
                  "probability",
                  "no_skipping"};
    // The first item is both the name of the derived row that is checked and the end of the
    // fixture's id, so renaming the row in the method means renaming it here.
    const std::vector<std::tuple<std::string, std::string, double>> rows = {
        {"ter_expected_patients", "expected sample size 19.7", 19.7},
        {"ter_expected_dlts", "mean number of DLTs 2.9", 2.9},
    };
    for (const auto& [key, what, expected] : rows) {
        // Both figures are published to one decimal, so 0.05 is half of the last digit: 19.7
        // accepts 19.65 to 19.75. No simulation noise enters, as these characteristics are
        // computed exactly.
        out.push_back(
            expecting({"ruda-2017-table-11.13-" + key,
                       "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 11.13 (p. 274)",
                       "3+3 TER at DLT rates 0.01, 0.014, 0.025, 0.056, 0.177, 0.594, 0.963 => " +
                           what + " (the CRM row's benchmark; the CRM itself at 20 patients)"},
                      InferenceTarget::power, {}, values(t), key, expected, 0.05));
    }
}

}  // namespace

// The helpers append to one list, so the fixtures come out in the order of the calls.
std::vector<Fixture> CrmKernel::fixtures() const {
    std::vector<Fixture> out;
    add_oquigley(out);
    add_cheung_chappell(out);
    add_bortezomib(out);
    add_rule_of_thumb(out);
    add_three_plus_three(out);
    return out;
}

}  // namespace sorvelt::pharma
