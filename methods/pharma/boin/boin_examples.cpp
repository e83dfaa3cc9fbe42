// The published worked examples of "pharma-dose-escalation-boin": Zov &
// Yuan's (2015) Table 4, the probability of correct selection and other
// operating characteristics of four scenarios; the boundaries of Zov &
// Yuan's Table 1 and of Yuan et al.'s (2016) Tables 1 and S3; and the mean
// size of the 3+3 design with de-escalation that the sentence quotes.

#include <cmath>
#include <string>
#include <vector>

#include "methods/pharma/boin/boin.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::num;

// Builds the raw inputs that the fixtures in this file run on. The lower ratio 0.6, the cutoff
// 0.95, cohorts of 3 and a start at dose 1 are fixed here, so a fixture varies only in its
// scenario, target, upper ratio and maximum N. Changing a constant here moves the expected value
// of many fixtures at once.
RawValues values(const std::vector<double>& truth, double phi, double r2, double n) {
    RawValues v;
    v.set("target_toxicity", phi)
        .set("subtherapeutic_ratio", 0.6)
        .set("overly_toxic_ratio", r2)
        .set("elimination_cutoff", 0.95)
        .set("participants", n)
        .set_vector("true_toxicity", truth);
    // The number of doses is taken from the scenario itself, so the count and the vector cannot
    // disagree.
    example::count(v, "doses", static_cast<std::int64_t>(truth.size()));
    example::count(v, "cohort_size", 3);
    example::count(v, "start_dose", 1);
    return v;
}

// Joins the rates with a comma and a space for the fixture texts, without a trailing separator; an
// empty list gives an empty string.
std::string listed(const std::vector<double>& xs) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i)
        out += (i == 0 ? "" : ", ") + num(xs[i]);
    return out;
}

// The scenarios in the table's order, built once and returned by reference. Scenario s is at index
// s − 1. In each of them one dose has exactly the target rate 0.25: dose 1, 2, 3 and 6 in turn.
const std::vector<std::vector<double>>& table_4() {
    static const std::vector<std::vector<double>> scenarios = {
        {0.25, 0.35, 0.5, 0.6, 0.7, 0.8},
        {0.1, 0.25, 0.4, 0.6, 0.7, 0.8},
        {0.05, 0.1, 0.25, 0.32, 0.5, 0.6},
        {0.01, 0.02, 0.03, 0.04, 0.05, 0.25},
    };
    return scenarios;
}

constexpr std::string_view table_4_source =
    "Zov & Yuan 2015, J R Stat Soc C 64:507-523, Table 4 (local BOIN)";

void add_selection(std::vector<Fixture>& out) {
    // One probability per row of table_4(), in the same order; the loop below indexes both with s,
    // so the two lists must keep equal lengths.
    const std::vector<double> pcs = {0.63, 0.663, 0.53, 0.824};
    for (std::size_t s = 0; s < pcs.size(); ++s) {
        const double p = pcs[s];
        const std::string number = std::to_string(s + 1);
        // The tolerance is three standard errors of the difference between two independent
        // proportions of 10,000 trials each, hence the factor 2 under the root. For p = 0.63 it is
        // 3·√(2·0.63·0.37/10000) ≈ 0.0205, so a result from about 0.610 to 0.650 passes.
        out.push_back(example::expecting(
            {"zov-yuan-2015-table-4-scenario" + number, std::string(table_4_source),
             "Scenario " + number + ": " + listed(table_4()[s]) +
                 ", target 0.25, 36 patients in cohorts of 3 => MTD selected in " +
                 example::fixed(100 * p, 1) + "% of 10,000 trials"},
            InferenceTarget::power, {}, values(table_4()[s], 0.25, 1.4, 36), "power", p,
            3 * std::sqrt(2 * p * (1 - p) / 10000)));
    }
}

// Adds one fixture per entry, each checking a single result row of a Table 4 scenario. The key
// selects the row, and patients_c decides which of the two tolerance formulas applies.
void add_characteristics(std::vector<Fixture>& out) {
    struct Entry {
        int scenario;
        std::string key;
        double expected;
        std::string text;
        double patients_c;  // 0 for a probability
    };
    const std::vector<Entry> entries = {
        {1, "selected_dose_2", 0.206, "dose 2 selected in 20.6%", 0},
        {1, "patients_dose_1", 22.6, "22.6 patients at dose 1", 32.7},
        {1, "no_dose_selected", 0.147,
         "no dose selected in 14.7% (100% less 63.0, 20.6, 1.6, 0.1, 0.0 and 0.0)", 0},
        {1, "high_toxicity_risk", 0.534, "risk of high toxicity 53.4%", 0},
        {1, "poor_allocation_risk", 0.059, "risk of poor allocation 5.9%", 0},
        {2, "patients_dose_2", 16.4, "16.4 patients at dose 2", 20.7},
        {2, "high_toxicity_risk", 0.258, "risk of high toxicity 25.8%", 0},
        {3, "selected_dose_4", 0.247, "dose 4 selected in 24.7%", 0},
        {3, "patients_dose_4", 6.0, "6.0 patients at dose 4", 18.6},
        {3, "poor_allocation_risk", 0.145, "risk of poor allocation 14.5%", 0},
        {4, "selected_dose_5", 0.168, "dose 5 selected in 16.8%", 0},
        {4, "patients_dose_6", 13.4, "13.4 patients at dose 6", 16.5},
    };
    for (const Entry& e : entries) {
        const double p = e.expected;
        // The divisor 5000 is the factor 2/10000 of add_selection. A mean number of patients gets
        // patients_c/√5000 plus half a unit of its printed decimal: 32.7 gives 0.46 + 0.05 ≈ 0.51
        // patients. A probability gets three standard errors plus 0.0005, half a unit of a
        // percentage printed to one decimal: 0.206 gives about 0.0177. The share with no dose is
        // 100% less six rounded percentages, so its rounding allowance is six times as large,
        // 0.003.
        const double tolerance = e.patients_c > 0
                                     ? e.patients_c * std::sqrt(1.0 / 5000) + 0.05
                                     : 3 * std::sqrt(p * (1 - p) / 5000) +
                                           (e.key == "no_dose_selected" ? 0.003 : 0.0005);
        // Only the fixture's id takes hyphens; e.key stays as it is, because it names the result
        // row to compare.
        std::string dashed = e.key;
        for (char& c : dashed)
            if (c == '_') c = '-';
        const std::string number = std::to_string(e.scenario);
        // Scenarios are numbered from 1 in the entries and from 0 in table_4().
        const auto& truth = table_4()[static_cast<std::size_t>(e.scenario - 1)];
        out.push_back(example::expecting(
            {"zov-yuan-2015-table-4-scenario" + number + "-" + dashed, std::string(table_4_source),
             "Scenario " + number + ": " + listed(truth) +
                 ", target 0.25, 36 patients in cohorts of 3 => " + e.text +
                 " of 10,000 trials (tolerance " + example::fixed(tolerance, 4) + ")"},
            InferenceTarget::power, {}, values(truth, 0.25, 1.4, 36), e.key, e.expected,
            tolerance));
    }
}

// Checks one boundary against a value printed to three decimals. A rounded value is accepted
// within half a unit, with 1e-9 to spare for floating point. For a truncated one the centre moves
// up by 0.0005, so the interval runs from the printed value to one unit above it: at φ = 0.3 and
// φ₂ = 0.42, λd ≈ 0.35852 is printed as 0.358 and is compared with 0.3585.
Fixture boundary(std::string id, std::string source, double phi, double r2, double published,
                 const std::string& key, bool truncated) {
    // The boundary formulas take only φ and its two limits, so this scenario and the 30 patients
    // merely complete the inputs.
    const std::vector<double> truth = {0.02, 0.07, 0.16, 0.31, 0.52};
    return example::expecting(
        {std::move(id), std::move(source),
         "φ = " + num(phi) + ", φ₁ = 0.6φ, φ₂ = " + num(r2) + "φ => " +
             (key == "escalation_boundary" ? "λe" : "λd") + " = " + num(published) +
             (truncated ? " (printed truncated: one unit of the third decimal)" : "")},
        InferenceTarget::power, {}, values(truth, phi, r2, 30), key,
        published + (truncated ? 0.0005 : 0.0), 0.000500001);
}

// Each table row gives two fixtures, one per boundary, and carries a separate truncation flag for
// each, since a table may round one column's entry and cut the other's.
void add_boundaries(std::vector<Fixture>& out) {
    struct Row {
        double phi;
        double le;
        bool le_cut;
        double ld;
        bool ld_cut;
    };
    const std::string zov = "Zov & Yuan 2015, J R Stat Soc C 64:507-523, Table 1";
    const std::vector<Row> table_1 = {
        {0.15, 0.118, false, 0.179, false}, {0.2, 0.157, false, 0.238, false},
        {0.25, 0.197, false, 0.298, false}, {0.3, 0.236, false, 0.358, true},
        {0.35, 0.276, false, 0.419, false}, {0.4, 0.316, false, 0.479, true},
    };
    for (const Row& r : table_1) {
        const std::string stem = "zov-yuan-2015-table-1-phi" + num(r.phi);
        out.push_back(
            boundary(stem + "-escalation", zov, r.phi, 1.4, r.le, "escalation_boundary", r.le_cut));
        out.push_back(boundary(stem + "-deescalation", zov, r.phi, 1.4, r.ld,
                               "deescalation_boundary", r.ld_cut));
    }
    const std::string yuan = "Yuan, Hess, Hilsenbeck & Gilbert 2016, Clin Cancer Res 22:4291-4301";
    // φ = 0.4 repeats a row of table_1; the stem names the source, which keeps the ids distinct.
    const std::vector<Row> yuan_1 = {{0.1, 0.078, false, 0.119, false},
                                     {0.4, 0.316, false, 0.479, true}};
    for (const Row& r : yuan_1) {
        const std::string stem = "yuan-2016-table-1-phi" + num(r.phi);
        out.push_back(boundary(stem + "-escalation", yuan + ", Table 1", r.phi, 1.4, r.le,
                               "escalation_boundary", r.le_cut));
        out.push_back(boundary(stem + "-deescalation", yuan + ", Table 1", r.phi, 1.4, r.ld,
                               "deescalation_boundary", r.ld_cut));
    }
    // Target, λd and truncation flag. Only λd is checked here, because the ratio 1.2 changes φ₂
    // alone and λe does not depend on φ₂. At φ = 0.2 the value is about 0.21956, printed as 0.219.
    const std::vector<std::tuple<double, double, bool>> s3 = {
        {0.1, 0.11, false}, {0.15, 0.165, false}, {0.2, 0.219, true}, {0.25, 0.275, false},
        {0.3, 0.33, false}, {0.35, 0.385, false}, {0.4, 0.44, false},
    };
    for (const auto& [phi, ld, cut] : s3) {
        out.push_back(boundary("yuan-2016-table-s3-phi" + num(phi),
                               yuan + ", Supplementary Table S3", phi, 1.2, ld,
                               "deescalation_boundary", cut));
    }
}

// The 3+3 rows are exact, so the tolerance is just half a unit of the printed decimal, with no
// allowance for simulation error.
void add_three_plus_three(std::vector<Fixture>& out) {
    out.push_back(example::expecting(
        {"yuan-2016-supplement-3plus3-mean-size",
         "Yuan, Hess, Hilsenbeck & Gilbert 2016, Clin Cancer Res 22:4291-4301, Supplementary Data "
         "(Figure S1)",
         "3+3 at DLT rates 0.12, 0.2, 0.3, 0.4, 0.5 => mean sample size 13.9 (the benchmark row "
         "of the 3+3 with de-escalation)"},
        InferenceTarget::power, {}, values({0.12, 0.2, 0.3, 0.4, 0.5}, 0.3, 1.4, 30),
        "ster_expected_patients", 13.9, 0.05));
}

}  // namespace

std::vector<Fixture> BoinKernel::fixtures() const {
    std::vector<Fixture> out;
    add_selection(out);
    add_characteristics(out);
    add_boundaries(out);
    add_three_plus_three(out);
    return out;
}

}  // namespace sorvelt::pharma
