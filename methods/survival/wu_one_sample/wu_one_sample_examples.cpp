// The published worked examples of the single-arm entries by Wu: for the
// Weibull entry PASS chapter 714's Example 1, Wu's PBC trial and his
// Table I; for the cure entry PASS chapter 713's Example 1, Wu's ECOG e1684
// scenarios and his Tables I to III. Every one is a sample size run as a
// full computation by the catalogue's validation. Numbers in ids and
// descriptions take the English form whatever the language, so that the
// validation digest is one.

#include <array>
#include <optional>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::num;

// Participant and event counts are ints and convert to double on the way in, so one helper formats
// them and the fractional inputs alike.
std::string fmt(double x) {
    return engine::format_num_en(x);
}

// Wraps one published sample size as a fixture: the inputs go in, and n is the value expected back
// under "participants". No sizes are supplied beside the inputs, hence the empty braces. Texts and
// values are taken by value and moved on, so a caller finished with its values can move them in.
Fixture size_of(example::Texts texts, RawValues values, int n, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {},
                              std::move(values), "participants", n, tolerance);
}

// κ, t_a and t_f with one-sided 0.05.
RawValues base(double shape, double accrual, double follow_up) {
    // Holds just what the one-sided examples share. The caller still has to add the control
    // baseline, the effect, the power target and the matching baseline variant.
    RawValues v = RawValues()
                      .set("weibull_shape", shape)
                      .set("accrual_duration", accrual)
                      .set("follow_up_duration", follow_up)
                      .set("alpha", 0.05);
    choose(v, "tails", "one_sided");
    return v;
}

void add_weibull_examples(std::vector<Fixture>& out) {
    struct Row {
        double follow_up;
        double hr;
        int n;
        int events;
    };
    // The columns are follow-up, hazard ratio, participants and events. The event count goes into
    // the description alone; the fixture expects the participants.
    constexpr std::array<Row, 6> example_1 = {{{1, 0.7, 208, 77},
                                               {1, 0.8, 495, 203},
                                               {2, 0.7, 125, 82},
                                               {2, 0.8, 300, 212},
                                               {3, 0.7, 103, 87},
                                               {3, 0.8, 249, 220}}};
    for (const Row& row : example_1) {
        // Built without base() because these rows are two-sided: no "tails" is set here, and
        // design_from takes a missing choice as two-sided.
        RawValues v = RawValues()
                          .set("weibull_shape", 1.67)
                          .set("accrual_duration", 1)
                          .set("follow_up_duration", row.follow_up)
                          .set("alpha", 0.05)
                          .set("median_control", 1.54)
                          .set("hazard_ratio", row.hr)
                          .set("power_target", 0.9)
                          .select_variant("baseline", "median");
        // Follow-up and hazard ratio together tell the six rows apart, so both belong in the id;
        // either one alone would repeat.
        out.push_back(size_of(
            {"pass-714-example-1-tf" + fmt(row.follow_up) + "-hr" + fmt(row.hr),
             "PASS 2026 chapter 714, Example 1",
             "Median 1.54, Weibull shape 1.67, HR " + num(row.hr) + ", accrual 1, follow-up " +
                 fmt(row.follow_up) + ", two-sided 0.05, 90% => " + fmt(row.n) + " (" +
                 fmt(row.events) + " events)"},
            std::move(v), row.n, 0.5));
    }

    // The hazard ratio is 1/1.75 written out in decimals. By the formula in scale_of_variant, the
    // median of 9 with shape 1.22 gives a control scale of ln 2 / 9^1.22, about 0.0475.
    RawValues pbc = base(1.22, 5, 3)
                        .set("median_control", 9)
                        .set("hazard_ratio", 0.5714285714285714)
                        .set("power_target", 0.8)
                        .select_variant("baseline", "median");
    out.push_back(size_of({"wu-2015b-pbc-example",
                           "Wu 2015, Pharm Stat 14:31 (§4, the PBC trial); PASS 714 Example 2",
                           "Median 9 years, Weibull shape 1.22, HR 1/1.75, accrual 5, follow-up "
                           "3, one-sided 0.05, 80% => 88 (17 events)"},
                          std::move(pbc), 88, 0.5));

    struct Shape {
        double kappa;
        std::vector<int> n;
    };
    // Each inner list runs over δ = 1.2, 1.3 and so on, and a position in it stands for its δ.
    // Lists may end early, as the one for shape 5 does after three values, but a gap in the middle
    // cannot be expressed: it would shift the later sizes to the wrong δ.
    const std::array<Shape, 5> table_1 = {{{0.1, {534, 269, 169, 121, 93, 75, 63, 54, 47}},
                                           {0.5, {432, 217, 137, 97, 75, 60, 50, 43, 38}},
                                           {1, {356, 178, 112, 80, 61, 49}},
                                           {2, {306, 153, 97, 69, 53, 43}},
                                           {5, {288, 144, 91}}}};
    for (const Shape& shape : table_1) {
        for (std::size_t i = 0; i < shape.n.size(); ++i) {
            // Recovers δ from the position: index 0 is 1.2, index 3 is 1.5 and index 8 is 2.
            const double delta = 0.1 * static_cast<double>(i) + 1.2;
            const int n = shape.n[i];
            // The table is laid out by δ, control hazard over treatment hazard, whereas the input
            // is the inverse ratio; δ = 2 is therefore entered as 0.5.
            RawValues v = base(shape.kappa, 3, 1)
                              .set("median_control", 1)
                              .set("hazard_ratio", 1 / delta)
                              .set("power_target", 0.9)
                              .select_variant("baseline", "median");
            // These rows get a tolerance of 1, where the other examples in both entries get 0.5.
            out.push_back(size_of(
                {"wu-2015b-table-1-kappa" + fmt(shape.kappa) + "-delta" + fmt(delta),
                 "Wu 2015, Pharm Stat 14:28-29, Table I (formula (3))",
                 "Median 1, Weibull shape " + num(shape.kappa) + ", hazard ratio 1/" + fmt(delta) +
                     ", accrual 3, follow-up 1, one-sided 0.05, 90% => " + fmt(n)},
                std::move(v), n, 1));
        }
    }
}

void add_cure_examples(std::vector<Fixture>& out) {
    struct Row {
        double hr;
        int n;
        int events;
    };
    // Both arms have the same cured fraction in these rows, so the whole effect lies in the hazard
    // ratio.
    constexpr std::array<Row, 3> example_1 = {{{0.7, 370, 157}, {0.75, 576, 253}, {0.8, 972, 441}}};
    for (const Row& row : example_1) {
        // The median is that of the uncured patients, since scale_of_variant derives the scale
        // from it with no cure term. At 1.54 half of the 68% uncured are still event-free, so
        // control survival there is 0.32 + 0.68 · 0.5 = 0.66 and not 0.5. As in the other
        // two-sided example, "tails" is left unset.
        RawValues v = RawValues()
                          .set("weibull_shape", 1.67)
                          .set("accrual_duration", 3)
                          .set("follow_up_duration", 1)
                          .set("alpha", 0.05)
                          .set("median_control", 1.54)
                          .set("cure_rate_control", 0.32)
                          .set("cure_rate_treatment", 0.32)
                          .set("hazard_ratio", row.hr)
                          .set("power_target", 0.9)
                          .select_variant("baseline", "median");
        out.push_back(size_of({"pass-713-example-1-hr" + fmt(row.hr),
                               "PASS 2026 chapter 713, Example 1",
                               "Median 1.54, Weibull shape 1.67, 32% cured in both, HR " +
                                   num(row.hr) + ", accrual 3, follow-up 1, two-sided 0.05, 90% => " +
                                   fmt(row.n) + " (" + fmt(row.events) + " events)"},
                              std::move(v), row.n, 0.5));
    }

    struct Scenario {
        const char* id;
        double hr;
        double cure_treatment;
        int n;
        const char* text;
    };
    // The first scenario keeps the control's cured fraction of 0.35 and changes just the hazard;
    // the second changes both, raising the fraction to 0.45.
    constexpr std::array<Scenario, 2> ecog = {
        {{"wu-2015a-example-scenario-1", 0.5714285714285714, 0.35, 93, "the hazard cut 1.75 times"},
         {"wu-2015a-example-scenario-3", 0.8, 0.45, 95,
          "cure up to 45% and the hazard cut 1.25 times"}}};
    for (const Scenario& s : ecog) {
        // Here the control is given directly by its Weibull scale, so the baseline variant is
        // "hazard" and no median or survival value is set.
        RawValues v = base(1.018, 3, 1)
                          .set("hazard_control", 0.836)
                          .set("cure_rate_control", 0.35)
                          .set("cure_rate_treatment", s.cure_treatment)
                          .set("hazard_ratio", s.hr)
                          .set("power_target", 0.8)
                          .select_variant("baseline", "hazard");
        // The explicit std::string starts the concatenation, because two C strings cannot be
        // joined with +.
        out.push_back(size_of({s.id,
                               "Wu 2015, Pharm Stat 14:231 (§6, the ECOG e1684 example); PASS 713 "
                               "Example 2",
                               std::string("Weibull shape 1.018, scale 0.836, 35% cured, accrual "
                                           "3, follow-up 1, one-sided 0.05, 80%, ") +
                                   s.text + " => " + fmt(s.n)},
                              std::move(v), s.n, 0.5));
    }

    struct TableRow {
        const char* table;
        const char* numeral;
        double cure_control;
        double cure_treatment;
        double survival_control;
        double survival_treatment;
        std::array<std::optional<int>, 3> n;  // at κ = 0.5, 1 and 2
    };
    const std::array<TableRow, 11> tables = {{
        {"i", "I", 0, 0, 0.2, 0.35, {44, 44, 44}},
        {"i", "I", 0.1, 0.1, 0.2, 0.35, {64, 67, 80}},
        {"i", "I", 0.2, 0.2, 0.2, 0.35, {88, 96, 124}},
        {"i", "I", 0, 0, 0.6, 0.75, {52, 48, 41}},
        {"i", "I", 0.2, 0.2, 0.6, 0.75, {72, 68, 65}},
        {"ii", "II", 0, 0.2, 0.2, 0.2, {47, 40, 28}},
        {"ii", "II", 0.2, 0.45, 0.5, 0.5, {77, 68, 53}},
        {"ii", "II", 0, 0.25, 0.6, 0.6, {122, 104, 68}},
        {"iii", "III", 0, 0.1, 0.2, 0.3, {37, std::nullopt, 30}},
        {"iii", "III", 0.2, 0.3, 0.3, 0.4, {70, std::nullopt, 72}},
        {"iii", "III", 0.1, 0.25, 0.6, 0.7, {60, std::nullopt, 46}},
    }};
    // Must keep the order of the sizes in each row, since one index reads both arrays.
    constexpr std::array<double, 3> shapes = {0.5, 1, 2};
    for (const TableRow& row : tables) {
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            if (!row.n[k]) continue;
            const double kappa = shapes[k];
            const int n = *row.n[k];
            // The control scale depends on the shape here: survival 0.2 at time 2 gives -ln 0.2 /
            // 2^κ, about 1.138, 0.805 and 0.402 for κ = 0.5, 1 and 2. The ratio of the two arms'
            // scales does not, because 2^κ cancels: 0.35 against 0.2 gives ln 0.35 / ln 0.2, about
            // 0.652, at each shape.
            RawValues v = base(kappa, 3, 1)
                              .set("survival_control", row.survival_control)
                              .set("survival_time", 2)
                              .set("survival_treatment", row.survival_treatment)
                              .set("cure_rate_control", row.cure_control)
                              .set("cure_rate_treatment", row.cure_treatment)
                              .set("power_target", 0.8)
                              .select_variant("baseline", "survival")
                              .select_variant("effect", "survival_treatment");
            // Cured fractions, survivals and shape all enter the id, because several rows differ
            // in just one of these pairs.
            out.push_back(size_of(
                {std::string("wu-2015a-table-") + row.table + "-pi" + fmt(row.cure_control) + "-" +
                     fmt(row.cure_treatment) + "-s" + fmt(row.survival_control) + "-" +
                     fmt(row.survival_treatment) + "-kappa" + fmt(kappa),
                 std::string("Wu 2015, Pharm Stat 14:228-230, Table ") + row.numeral +
                     " (Weibull)",
                 "Cure " + fmt(row.cure_control) + " against " + fmt(row.cure_treatment) +
                     ", survival at two years " + num(row.survival_control) + " against " +
                     num(row.survival_treatment) + ", shape " + num(kappa) +
                     ", accrual 3, follow-up 1, one-sided 0.05, 80% => " + fmt(n)},
                std::move(v), n, 0.5));
        }
    }
}

}  // namespace

std::vector<Fixture> OneSampleWu::fixtures() const {
    std::vector<Fixture> out;
    if (cure_model()) {
        // Three rows, two scenarios and 30 table sizes (eight rows of three and three rows of two)
        // make 35. The number just reserves capacity, so a stale count costs a reallocation and
        // loses no example.
        out.reserve(35);
        add_cure_examples(out);
    } else {
        // Six rows, the single trial and 33 table sizes (9 + 9 + 6 + 6 + 3) make 40.
        out.reserve(40);
        add_weibull_examples(out);
    }
    return out;
}

}  // namespace sorvelt::survival
