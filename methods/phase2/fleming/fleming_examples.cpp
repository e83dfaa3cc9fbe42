// The published worked examples of "phase2-fleming-multistage": PASS's
// Example 1 at eleven totals with its boundaries at 50, the searched total of
// Example 2, Example 3 (Fleming's Table 2 split 10, 5, 5), Fleming's Table 2
// in two equal stages and his single-stage Table 1.

#include <optional>
#include <string>
#include <vector>

#include "methods/phase2/fleming/fleming.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::count;
using example::num;

// These strings are built during dynamic initialisation, so fleming_examples must not be called
// from a static initialiser in another source file, where they might not exist yet.
const std::string pass_source =
    "PASS chapter 126, Group-Sequential Tests for One Proportion in a Fleming Design";
const std::string fleming_source = "Fleming 1982, Tables 1–2";

// One published figure. The key names the result to compare and also ends the fixture's id. The
// tolerance is mostly half a unit of the last printed digit, such as 5e-5 for four decimals, and 0
// for boundaries, which are whole counts that a double holds exactly. The key is a view, so it
// should refer to a literal.
struct Expect {
    std::string_view key;
    double value;
    double tolerance;
};

RawValues design_values(double p0, double p1, std::vector<double> weights) {
    RawValues values = RawValues().set("p_poor", p0).set("p_good", p1).set("alpha", 0.05);
    // The number of stages is taken from the weights so that the two cannot disagree, and it has
    // to be read before the vector is moved away on the next line. Callers still add the total or
    // the power target, whichever their target needs.
    count(values, "stages", static_cast<std::int64_t>(weights.size()));
    values.set_vector("stage_weights", std::move(weights));
    return values;
}

// Makes one fixture per expected figure, all with the same inputs, so a failure points at a single
// number. Ids are the prefix followed by the key, so two calls may share a prefix only if their
// keys differ.
void add_all(std::vector<Fixture>& out, const std::string& id_prefix, const std::string& source,
             const std::string& description, InferenceTarget target, const RawValues& values,
             const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
        out.push_back(example::expecting({id_prefix + std::string(e.key), source, description},
                                         target, {}, values, std::string(e.key), e.value,
                                         e.tolerance));
    }
}

void add_pass(std::vector<Fixture>& out) {
    struct Row {
        int n;
        double power, asn_null, asn_alternative, actual_alpha;
    };
    // The rows show why the search cannot assume monotonicity: from 56 to 58 the power falls from
    // 0.8632 to 0.7964 and the realised level from 0.0619 to 0.0318. The final critical value goes
    // from 5.48 to 5.63, which rounds to 6 instead of 5 and lifts the rejection point from 6 to 7.
    constexpr Row rows[] = {
        {50, 0.7806, 42.9, 41.6, 0.0391}, {52, 0.8116, 44.9, 42.5, 0.046},
        {54, 0.8391, 47, 43.4, 0.0536},   {56, 0.8632, 49, 44.1, 0.0619},
        {58, 0.7964, 51.1, 44.8, 0.0318}, {60, 0.824, 53.1, 45.5, 0.037},
        {62, 0.8373, 44.8, 45, 0.0414},   {64, 0.8595, 46.7, 45.7, 0.0475},
        {66, 0.873, 49.2, 52.6, 0.0453},  {68, 0.8911, 51.2, 53.4, 0.0518},
        {70, 0.9068, 53.2, 54.1, 0.0588},
    };
    for (const Row& row : rows) {
        const RawValues values = design_values(0.05, 0.15, {1, 1}).set("participants", row.n);
        add_all(out, "pass-126-ex1-n" + std::to_string(row.n) + "-", pass_source,
                "Example 1, N " + std::to_string(row.n) + " in two equal stages: power " +
                    num(row.power) + ", ASN(p₀) " + num(row.asn_null) + ", ASN(p₁) " +
                    num(row.asn_alternative) + ", realised α " + num(row.actual_alpha),
                InferenceTarget::power, values,
                {{"power", row.power, 5e-5},
                 {"asn_null", row.asn_null, 0.05},
                 {"asn_alternative", row.asn_alternative, 0.05},
                 {"actual_alpha", row.actual_alpha, 5e-5}});
    }
    // Reuses the id prefix of the first row above, which works because the boundary keys do not
    // occur among that row's four.
    add_all(out, "pass-126-ex1-n50-", pass_source,
            "Example 1, N 50: acceptance points 0, 5; rejection points 5, 6",
            InferenceTarget::power, design_values(0.05, 0.15, {1, 1}).set("participants", 50),
            {{"accept_stage_1", 0, 0},
             {"reject_stage_1", 5, 0},
             {"accept_stage_2", 5, 0},
             {"reject_stage_2", 6, 0}});

    // No total is set here, only the power target, so these two fixtures exercise the search. They
    // are built without add_all because the first one's id ends in "size" while the key it checks
    // is "participants".
    const RawValues searched = design_values(0.05, 0.15, {1, 1}).set("power_target", 0.8);
    out.push_back(example::expecting(
        {"pass-126-ex2-size", pass_source,
         "Example 2: smallest N with realised α within 0.05 and 80% power => 52 (26, 26)"},
        InferenceTarget::sample_size, {}, searched, "participants", 52, 0));
    out.push_back(
        example::expecting({"pass-126-ex2-power", pass_source, "Example 2: power 0.8116 at N 52"},
                           InferenceTarget::sample_size, {}, searched, "power", 0.8116, 5e-5));

    // The weights add up to the total, so the shares are exact: cumulative sizes 10, 15 and 20.
    // The critical values 2.10, 2.35 and 2.60 round to 2, 2 and 3, hence the rejection points 3, 3
    // and 4.
    add_all(out, "pass-126-ex3-", pass_source,
            "Example 3 (Fleming Table 2): stages 10, 5, 5; a = 0, 1, 3; r = 3, 3, 4; power "
            "0.6506, α 0.0383, ASN 12.6 and 13.9",
            InferenceTarget::power, design_values(0.05, 0.2, {10, 5, 5}).set("participants", 20),
            {{"power", 0.6506, 5e-5},
             {"actual_alpha", 0.0383, 5e-5},
             {"asn_null", 12.6, 0.05},
             {"asn_alternative", 13.9, 0.05},
             {"accept_stage_1", 0, 0},
             {"accept_stage_2", 1, 0},
             {"accept_stage_3", 3, 0},
             {"reject_stage_1", 3, 0},
             {"reject_stage_2", 3, 0},
             {"reject_stage_3", 4, 0}});
}

void add_fleming(std::vector<Fixture>& out) {
    add_all(out, "fleming-t2-n20-two-stage-", fleming_source,
            "Table 2, p₀ 0.05 v p_A 0.20, N 20 as 10 + 10: a = 0, 3; r = 3, 4; α 0.022, power "
            "0.597, ASN 13.9 and 15.7",
            InferenceTarget::power, design_values(0.05, 0.2, {1, 1}).set("participants", 20),
            {{"actual_alpha", 0.022, 0.0005},
             {"power", 0.597, 0.0005},
             {"asn_null", 13.9, 0.05},
             {"asn_alternative", 15.7, 0.05},
             {"accept_stage_1", 0, 0},
             {"reject_stage_1", 3, 0},
             {"accept_stage_2", 3, 0},
             {"reject_stage_2", 4, 0}});

    // Here p_a is the alternative rate of the published table and is passed on as p_good; it is
    // not the p_a that boundaries computes. A row without a power value gets no power fixture.
    struct Row {
        double p0, p_a;
        int n, s;
        double actual_alpha;
        std::optional<double> power;
    };
    const Row rows[] = {
        {0.2, 0.4, 25, 9, 0.0468, 0.7265},   {0.2, 0.4, 30, 11, 0.0256, std::nullopt},
        {0.2, 0.4, 50, 16, 0.0308, 0.9046},  {0.25, 0.5, 25, 11, 0.0297, 0.7878},
        {0.25, 0.5, 35, 14, 0.0363, 0.9123},
    };
    for (const Row& row : rows) {
        std::string description = "Table 1, p₀ " + num(row.p0) + " v p_A " + num(row.p_a) + ", N " +
                                  std::to_string(row.n) + ": reject H₀ if S ≥ " +
                                  std::to_string(row.s) + "; α′ " + num(row.actual_alpha);
        // With the single weight used below there is one look, at the total, so its rejection
        // point is that of the single-stage test. For p₀ 0.2 and N 25 the critical value 5 +
        // 1.645·2 = 8.29 rounds to 8, and the rejection point is 9.
        std::vector<Expect> expected = {{"reject_stage_1", static_cast<double>(row.s), 0},
                                        {"actual_alpha", row.actual_alpha, 5e-5}};
        if (row.power) {
            description += ", power " + num(*row.power);
            expected.push_back({"power", *row.power, 0.00015});
        }
        add_all(
            out,
            "fleming-t1-" + num(row.p0) + "-" + num(row.p_a) + "-n" + std::to_string(row.n) + "-",
            fleming_source, description, InferenceTarget::power,
            design_values(row.p0, row.p_a, {1}).set("participants", row.n), expected);
    }
}

}  // namespace

std::vector<Fixture> fleming_examples() {
    std::vector<Fixture> out;
    // The present number of fixtures: 60 from add_pass (44 + 4 + 2 + 10) and 22 from add_fleming
    // (8 + 10 + 4). It only avoids reallocation, so a different number of examples would still
    // come out right.
    out.reserve(82);
    add_pass(out);
    add_fleming(out);
    return out;
}

std::vector<Fixture> Fleming::fixtures() const {
    return fleming_examples();
}

}  // namespace sorvelt::phase2
