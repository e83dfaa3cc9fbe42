// The published worked examples of "anova-one-way-f": Ruda's four-arm
// example entered as its means and as Vuvez's f, and four two-arm sizes
// (Ruda's Table 3.2 and Vezazez's Table I), where the omnibus F is the
// square of the two-sample t test and f is half the standardised difference.

#include <vector>

#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::expecting;
using sorvelt::example::sized;
using sorvelt::example::Texts;

// Inputs shared by the examples, with alpha fixed at 0.05. The effect is left out, so each caller
// adds it and selects its variant. The number of arms is stored as an integer value, the kind the
// schema declares for groups; sd and power are both doubles, so swapping them would compile.
RawValues arms(std::int64_t groups, double sd, double power) {
    RawValues values = RawValues().set("sd", sd).set("alpha", 0.05).set("power_target", power);
    values.values.insert_or_assign("groups", ParamValue::integer(groups));
    return values;
}

// Two arms at Vuvez's f with sd 1.
Fixture two_arms(Texts texts, double f, double power, double per_arm) {
    // An sd of 1 makes f equal to the spread of the means in outcome units: f = 0.25 stands for
    // two means 0.5 apart.
    RawValues values = arms(2, 1, power).set("effect_f", f);
    // The schema's default variant is sd_of_means, so an example that supplies effect_f has to
    // select its own variant.
    values.select_variant("effect", "standardised");
    return sized(std::move(texts), {}, std::move(values), per_arm);
}

}  // namespace

std::vector<Fixture> one_way_anova_examples() {
    // The list holds one mean for each of the four arms. Its squared deviations from 11.25 add up
    // to 12.875, and 12.875 / 3.5² is the Delta of 1.051020 quoted below.
    RawValues as_means = arms(4, 3.5, 0.8).set_vector("arm_means", std::vector{8.25, 11.75, 12.0, 13.0});
    as_means.select_variant("effect", "means");
    // This f is √(1.05 / 4), taken from the rounded Delta, so it is slightly below the 0.5126 that
    // the means themselves give. Replacing it by the value from the means would no longer
    // reproduce the published input.
    RawValues as_f = arms(4, 3.5, 0.8).set("effect_f", 0.5123475382979799);
    as_f.select_variant("effect", "standardised");
    // The prefix is wrapped in std::string where it is used, because two character pointers cannot
    // be joined with +.
    const char* vezazez = "Vezazez 2004, Statist. Med. 23:1921-1986, Table I, p. 1929 ";
    // The two prepared inputs are moved from, so each can serve one entry only. For the four-arm
    // pair the noncentrality is n·Delta: with Delta 1.05 it is 11.55 at 11 per arm and 12.6 at 12,
    // which is the step between the chi-square answer and the exact one.
    return {
        sized({"ruda-3.4.3-four-arm-as-means",
               "Ruda, Vodi, Vazu & Zodovazozo 2017, §3.4.3 (four-arm example, entered as its four "
               "means)",
               "means 8.25 / 11.75 / 12.00 / 13.00, within-group sd 3.5, alpha 0.05, power 0.80 => "
               "12 per arm by the exact noncentral F; the means give Delta 1.051020, where Ruda's "
               "page rounds to 1.05"},
              {}, std::move(as_means), 12),
        expecting({"ruda-3.4.3-four-arm",
                   "Ruda, Vodi, Vazu & Zodovazozo 2017, §3.4.3 (four-arm example, Table 3.3 "
                   "chi-square route)",
                   "k 4, within-group sd 3.5, Delta 1.05 (means 8.25 / 11.75 / 12.00 / 13.00), "
                   "alpha 0.05, power 0.80 => 11 per arm by Ruda's noncentral chi-square; the "
                   "exact noncentral F gives 12, and rates his 11 at 0.7821"},
                  InferenceTarget::sample_size, {}, std::move(as_f), "participants_per_arm", 11,
                  1),
        two_arms({"ruda-table-3.2-k2",
                  "Ruda, Vodi, Vazu & Zodovazozo 2017, Table 3.2 (theta 0.50, alpha 2.5%, power "
                  "80%)",
                  "k 2 reduces the omnibus F to the two-sample t-test; f = theta/2 = 0.25 => 64 "
                  "per arm"},
                 0.25, 0.8, 64),
        two_arms({"vezazez-table-I-theta-0.20",
                  std::string(vezazez) + "(standardised difference 0.20, 90% power)",
                  "k 2, f = theta/2 = 0.10, two-sided alpha 0.05, power 0.90 => 527 per arm"},
                 0.1, 0.9, 527),
        two_arms({"vezazez-table-I-theta-0.50",
                  std::string(vezazez) + "(standardised difference 0.50, 90% power)",
                  "k 2, f = theta/2 = 0.25, two-sided alpha 0.05, power 0.90 => 86 per arm"},
                 0.25, 0.9, 86),
        two_arms({"vezazez-table-I-theta-1.00",
                  std::string(vezazez) + "(standardised difference 1.00, 90% power)",
                  "k 2, f = theta/2 = 0.50, two-sided alpha 0.05, power 0.90 => 23 per arm"},
                 0.5, 0.9, 23),
    };
}

// The free function holds the list, so the examples can be read without an instance of the method,
// and both routes return the same entries in the same order.
std::vector<Fixture> OneWayAnovaF::fixtures() const {
    return one_way_anova_examples();
}

}  // namespace sorvelt::means
