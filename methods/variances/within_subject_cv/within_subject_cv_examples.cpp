// The published worked examples of "variance-within-subject-cv": Ruda's
// non-inferiority sizes under the simple and the conditional model, PASS's
// equivalence example with its hand calculation, and the cells of PASS's
// tables of CV tests under each frame, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/base/saturate.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/pass_cells.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::variances {
namespace {

using example::choose;
using example::num;

// An owned copy of the axis name, shared by the builders below. It is initialised at program
// start, so they must not be called from another file's static initialiser.
const std::string axis(within_subject_cv::size_axis);

// Sizes are held as double beside the other table values; going through an integer prints 83 and
// not 83.000000.
std::string whole(double n) {
    return std::to_string(saturate_cast<long long>(n));
}

// The size follows from the σ*² sum 0.4876 and the distance 0.2 + 0.1 from the null: (1.645 +
// 0.842)² × 0.4876 / 0.3² ≈ 33.5, rounded up to 34.
void add_ruda(std::vector<Fixture>& out) {
    RawValues v = RawValues()
                      .set("cv_control", 0.7)
                      .set("cv_treatment", 0.5)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("margin", 0.1);
    choose(v, "frame", "non_inferiority");
    out.push_back(example::sized(
        {"ruda-9.2.1.4-noninferiority",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.2.1.4 (printed p. 204)",
         "simple model, CV_T 0.5 against CV_R 0.7 with two replicates, non-inferiority margin "
         "0.1, 80% power at 5% => 34 per arm"},
        {"frame"}, v, 34, axis));
    // A copy keeps the CVs, margin and frame of the first case. Only the variance sum changes, to
    // 0.3² + 0.35² = 0.2125, which gives 14.6 and so 15.
    RawValues conditional = v;
    choose(conditional, "model", "conditional");
    conditional.set("sd_star_treatment", 0.3).set("sd_star_control", 0.35);
    out.push_back(example::sized(
        {"ruda-9.2.2.4-conditional",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.2.2.4 (printed p. 208)",
         "conditional model, σ* 0.30 and 0.35, the same CVs and margin => 15 per arm"},
        {"frame"}, std::move(conditional), 15, axis));
}

// PASS's equivalence examples: the CV difference within ±0.2, 90% power.
RawValues equivalence(double d1, double cv2) {
    // The selected variant has to match the field set here. A difference of −0.1 with a reference
    // CV of 0.4 becomes a reduction of 0.1 and a test CV of 0.3.
    RawValues v = RawValues()
                      .set("cv_difference", d1)
                      .set("cv_control", cv2)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9)
                      .set("margin", 0.2);
    v.select_variant("effect", "cv_difference");
    return choose(v, "frame", "equivalence");
}

void add_equivalence(std::vector<Fixture>& out) {
    // Pairs of CV difference and size per group. The sizes are not symmetric about 0 because a
    // larger test CV also raises its σ*: 0.1 means a test CV of 0.5 and needs 164, −0.1 means 0.3
    // and needs 83.
    constexpr std::array<std::array<double, 2>, 5> rows = {
        {{-0.1, 83}, {-0.05, 43}, {0, 36}, {0.05, 60}, {0.1, 164}}};
    for (const auto& [d1, n] : rows) {
        out.push_back(example::sized(
            {"pass-149-ex1-d" + num(d1), "PASS chapter 149, Example 1 (printed p. 149-4)",
             "equivalence within ±0.2, CV2 0.4, D1 " + num(d1) + ", two replicates, 90% power => " +
                 whole(n) + " per group"},
            {"frame"}, equivalence(d1, 0.4), n, axis));
    }
    // Both σ*² are 0.3626 here, and the power splits evenly over the two limits: (1.645 + 1.645)²
    // × 0.7252 / 0.2² ≈ 196.2, rounded up to 197.
    out.push_back(
        example::sized({"pass-149-ex2-hand", "PASS chapter 149, Example 2 (printed p. 149-7)",
                        "Ruda's formula by hand: CV2 0.7, D1 0, D0 0.2, M 2, 90% power => 197"},
                       {"frame"}, equivalence(0, 0.7), 197, axis));
}

// A power target of 0 marks a power cell at size n.
void add_table(std::vector<Fixture>& out) {
    // In a size row n is the expected answer and power stays 0; in a power row n is an input and
    // power is the expected answer.
    struct Cell {
        std::uint16_t chapter;
        const char* code;
        double margin, cv_test, cv_reference, power_target, n, power;
    };
    // The array length must equal the number of rows, since missing rows would be zero-filled and
    // leave code null. The first row works out as (1.960 + 1.282)² × 2.5586 / 0.7² ≈ 54.9, hence
    // 55. The last is the only power row: (0.2 − 0.1) / √(0.4876 / 302) − 1.645 ≈ 0.844, a power
    // of about 0.80.
    constexpr std::array<Cell, 18> cells = {{
        {145, "=2", 0, 0.5, 1.2, 0.9, 55, 0},
        {145, "=2", 0, 0.6, 1.2, 0.9, 78, 0},
        {145, "=2", 0, 0.7, 1.2, 0.9, 118, 0},
        {145, "=2", 0, 0.8, 1.2, 0.9, 198, 0},
        {145, "=2", 0, 0.9, 1.2, 0.9, 385, 0},
        {145, "=2", 0, 1, 1.2, 0.9, 968, 0},
        {145, "=2", 0, 0.5, 0.7, 0.8, 96, 0},
        {146, "ni", 0.1, 0.5, 0.7, 0.8, 34, 0},
        {147, "ni", 0.1, 0.3, 0.4, 0.9, 21, 0},
        {147, "ni", 0.1, 0.35, 0.4, 0.9, 43, 0},
        {147, "ni", 0.1, 0.4, 0.4, 0.9, 113, 0},
        {147, "ni", 0.1, 0.45, 0.4, 0.9, 539, 0},
        {147, "ni", 0.1, 0.5, 0.7, 0.8, 34, 0},
        {148, "sm", 0.1, 0.2, 0.5, 0.9, 30, 0},
        {148, "sm", 0.1, 0.25, 0.5, 0.9, 56, 0},
        {148, "sm", 0.1, 0.3, 0.5, 0.9, 134, 0},
        {148, "sm", 0.1, 0.35, 0.5, 0.9, 585, 0},
        {148, "sm", 0.1, 0.5, 0.7, 0, 302, 0.8006},
    }};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        RawValues v = RawValues()
                          .set("cv_treatment", c.cv_test)
                          .set("cv_control", c.cv_reference)
                          .set("alpha", 0.05);
        // The rows hold both CVs, so the effect is entered as the test CV, and to_canonical takes
        // the difference: 1.2 − 0.5 = 0.7 for the first row.
        v.select_variant("effect", "cv_treatment");
        example::count(v, "replicates", 2);
        choose(v, "model", "simple");
        // Has to run before v is moved into the cell below.
        std::vector<std::string> modifiers = pass_frame(v, c.code, c.margin);
        const std::string label = std::string(c.code) + " margin " + num(c.margin) + ", CV_T " +
                                  num(c.cv_test) + ", CV_R " + num(c.cv_reference);
        // The row index is part of the identifier and keeps equal rows apart, so inserting or
        // reordering rows renames the cells after them. New rows are best added at the end.
        out.push_back(pass_cell("pass-" + std::to_string(c.chapter) + "-cell-" + std::to_string(i),
                                c.chapter, label, std::move(v), c.power_target, c.n, c.power, 5e-5,
                                std::move(modifiers), axis));
    }
}

}  // namespace

std::vector<Fixture> within_subject_cv_examples() {
    std::vector<Fixture> out;
    add_ruda(out);
    add_equivalence(out);
    add_table(out);
    return out;
}

// Delegates to the free function, so both give the same examples in the same order.
std::vector<Fixture> VarianceWithinSubjectCv::fixtures() const {
    return within_subject_cv_examples();
}

}  // namespace sorvelt::variances
