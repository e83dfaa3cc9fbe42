// The published worked examples of "pharma-dose-escalation-tite-crm": Cheung
// & Chappell's (2000) Table 2, the probability of correct selection of five
// configurations under three onset laws at 25 and 48 patients, and the
// trial's length against that of a CRM waiting for complete follow-up.

#include <cmath>
#include <string>
#include <vector>

#include "methods/pharma/tite_crm/tite_crm.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::num;

constexpr std::string_view source =
    "Cheung & Chappell 2000, Biometrics 56:1177-1182, Table 2 (TITE)";

// Fills in the setting that the examples share; only the truth, the onset law and the size vary.
// The start at level 3 is where the skeleton equals the target of 0.2. The prior and the
// restriction are chosen explicitly because the schema defaults to the normal prior and to no
// skipping, which would simulate a different design.
RawValues values(const std::vector<double>& truth, std::string_view onset, double n) {
    const std::vector<double> skeleton = {0.05, 0.10, 0.20, 0.30, 0.50, 0.70};
    RawValues v;
    v.set("target_toxicity", 0.2)
        .set("prior_variance", 1.34)
        .set("observation_window", 6)
        .set("arrival_interval", 0.5)
        .set("participants", n)
        .set_vector("true_toxicity", truth)
        .set_vector("skeleton", skeleton);
    example::count(v, "doses", 6);
    example::count(v, "start_dose", 3);
    example::choose(v, "prior", "exponential");
    example::choose(v, "escalation_restrictions", "none");
    example::choose(v, "toxicity_onset", onset);
    return v;
}

// The order matters, since the columns of the expected results are matched to it by index. Against
// the target of 0.2 the closest doses are levels 3, 1, 5, 4 and 6 in turn.
const std::vector<std::vector<double>>& configurations() {
    static const std::vector<std::vector<double>> truths = {
        {0.05, 0.10, 0.20, 0.30, 0.50, 0.70}, {0.30, 0.40, 0.52, 0.61, 0.76, 0.87},
        {0.05, 0.06, 0.08, 0.11, 0.19, 0.34}, {0.06, 0.08, 0.12, 0.18, 0.40, 0.71},
        {0.00, 0.00, 0.03, 0.05, 0.11, 0.22},
    };
    return truths;
}

void add_selection(std::vector<Fixture>& out) {
    struct Row {
        std::string_view onset;
        std::string_view label;
        int n;
        std::vector<double> g;
    };
    // Each list holds one proportion per configuration, in the order of configurations(), so the
    // six rows yield 30 fixtures.
    const std::vector<Row> rows = {
        {"uniform", "uniform", 25, {0.50, 0.92, 0.51, 0.61, 0.29}},
        {"log_logistic", "log logistic", 25, {0.47, 0.92, 0.49, 0.60, 0.28}},
        {"weibull", "Weibull", 25, {0.48, 0.90, 0.58, 0.60, 0.28}},
        {"uniform", "uniform", 48, {0.63, 0.98, 0.61, 0.74, 0.33}},
        {"log_logistic", "log logistic", 48, {0.63, 0.99, 0.62, 0.72, 0.31}},
        {"weibull", "Weibull", 48, {0.63, 0.97, 0.70, 0.77, 0.36}},
    };
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.g.size(); ++c) {
            const double g = row.g[c];
            const std::string config = std::to_string(c + 1);
            const std::string n = std::to_string(row.n);
            // The tolerance widens with the binomial spread of the expected proportion. For g =
            // 0.50 it is 3 × √(0.25 × 0.0011) + 0.005, about 0.055; for g = 0.92 it shrinks to
            // about 0.032.
            out.push_back(example::expecting(
                {"cheung-chappell-2000-tite-" + std::string(row.onset) + "-config" + config + "-n" +
                     n,
                 std::string(source),
                 "Configuration " + config + ", " + std::string(row.label) + " onset, n = " + n +
                     ": window 6, one arrival every 0.5, skeleton 0.05 ... 0.70, target 0.2, "
                     "exp(1) prior, start at level 3 => proportion of correct recommendations " +
                     num(g) + " of 1,000 trials"},
                InferenceTarget::power, {}, values(configurations()[c], row.onset, row.n), "power",
                g, 3 * std::sqrt(g * (1 - g) * 0.0011) + 0.005));
        }
    }
}

// Expected values are held in years and multiplied by 12, because the window and the interval are
// entered in months. The keys must match those of the rows in derived_extras.
void add_durations(std::vector<Fixture>& out) {
    struct Row {
        std::string_view key;
        int n;
        double years;
    };
    const std::vector<Row> rows = {
        {"trial_duration", 25, 1.5},
        {"crm_duration", 25, 12.5},
        {"trial_duration", 48, 2.5},
        {"crm_duration", 48, 24},
    };
    for (const Row& row : rows) {
        const std::string n = std::to_string(row.n);
        // The tolerance of 0.6 covers the rounded source figure: 48 patients give 47 × 0.5 + 6 =
        // 29.5 months, against 2.5 × 12 = 30. The configuration and the onset law passed here do
        // not enter either length.
        out.push_back(example::expecting(
            {"cheung-chappell-2000-" + std::string(row.key) + "-n" + n, std::string(source),
             "n = " + n + ", window 6 months, one arrival every 0.5 month => expected duration " +
                 num(row.years) + " years (" + num(12 * row.years) + " months)"},
            InferenceTarget::power, {}, values(configurations()[0], "uniform", row.n),
            std::string(row.key), 12 * row.years, 0.6));
    }
}

}  // namespace

std::vector<Fixture> TiteCrmKernel::fixtures() const {
    std::vector<Fixture> out;
    add_selection(out);
    add_durations(out);
    return out;
}

}  // namespace sorvelt::pharma
