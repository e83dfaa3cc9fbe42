// The published worked examples of "pharma-dose-escalation-crm-formula":
// PASS chapter 108's sizes for an accuracy of 0.6 at five numbers of doses,
// and its restatement of Cheung's (2013) Table 6, each with the accuracy
// reached.

#include <string>
#include <vector>

#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {

// Builds two fixtures from each row of a table of worked examples, both posed as a search for the
// sample size at a target accuracy of 0.6. The first expects the size under "participants", the
// second the accuracy reached there under "power"; they share the inputs, source and description.
// Size and accuracy alternate in row order, so six rows give twelve fixtures, and the tests rely
// on that count and on the ids at both ends.
std::vector<Fixture> CrmFormula::fixtures() const {
    struct Row {
        std::string_view example;
        std::string_view label;
        int k;
        int n;
        double accuracy;
    };
    // Five doses appear twice with the same numbers; only the example tag keeps the ids apart,
    // "pass-108-ex1-k5" against "pass-108-ex2-k5".
    const std::vector<Row> rows = {
        {"ex1", "Example 1", 4, 27, 0.60068},
        {"ex1", "Example 1", 5, 32, 0.60137},
        {"ex1", "Example 1", 6, 36, 0.6023},
        {"ex1", "Example 1", 7, 39, 0.60063},
        {"ex1", "Example 1", 8, 43, 0.60434},
        {"ex2", "Example 2 (Cheung 2013, Table 6, as PASS restates it)", 5, 32, 0.60137},
    };
    std::vector<Fixture> out;
    for (const Row& row : rows) {
        RawValues v;
        v.set("target_toxicity", 0.25).set("odds_ratio", 1.8).set("power_target", 0.6);
        example::count(v, "doses", row.k);
        example::choose(v, "continuity_correction", "with");
        const std::string stem =
            "pass-108-" + std::string(row.example) + "-k" + std::to_string(row.k);
        const std::string description =
            std::string(row.label) + ": A 0.6, K " + std::to_string(row.k) +
            ", T 0.25, OR 1.8, continuity correction => N " + std::to_string(row.n) +
            " (actual A " + example::num(row.accuracy) + ")";
        const std::string source =
            "PASS chapter 108, Dose-Finding using the Bayesian Continual Reassessment Method (CRM)";
        // The size is a whole number, so it is matched with no tolerance. The accuracy below is
        // allowed half a unit in its fifth decimal: 0.60068 admits 0.600675 to 0.600685.
        out.push_back(example::expecting({stem + "-size", source, description},
                                         InferenceTarget::sample_size, {}, v, "participants", row.n,
                                         0));
        out.push_back(example::expecting({stem + "-accuracy", source, description},
                                         InferenceTarget::sample_size, {}, v, "power", row.accuracy,
                                         5e-6));
    }
    return out;
}

}  // namespace sorvelt::pharma
