// The published worked examples of "proportions-dunnett-vs-control": PASS
// chapter 911's Example 1 (equality, sizes and powers), the same example in
// chapter 917 (non-inferiority by 0.1) and chapter 919 (superiority by 0.05),
// and Horn & Vollandt's Example 3.3 under all-pairs power.

#include <array>
#include <string>
#include <vector>

#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::count;
using example::expecting;
using example::num;

// Turns printed sample-size results into fixtures that can be replayed through the method.
// request() fills in the inputs a set of examples shares, the add_ helpers loop over small tables
// of rows, and expecting() joins a request to the printed answer and a tolerance. The rows are
// appended to one vector that fixtures() creates and returns, in a fixed order. The catalogue test
// looks reports up by index, so inserting or reordering rows here means changing that test too.
constexpr std::string_view axis = "participants_control";

// Cited by the two size fixtures of this chapter; the power fixtures carry a shorter citation of
// their own.
const std::string s911 =
    "PASS 2026 chapter 911, Dunnett's Multiple Comparison Tests of Treatments vs. a Control "
    "(Proportions), Example 1 (p. 7)";
const std::string s917 =
    "PASS 2026 chapter 917, Dunnett's Multiple Comparison Non-Inferiority Tests of Treatments vs. "
    "a Control (Proportions), Example 1 (p. 7)";
const std::string s919 =
    "PASS 2026 chapter 919, Dunnett's Multiple Comparison Superiority by a Margin Tests of "
    "Treatments vs. a Control (Proportions), Example 1 (p. 7)";

// The frame is a view, so its text must outlive the struct; the callers pass string literals. The
// margin is a positive distance on the proportion scale, and the frame decides which way it moves
// a treatment.
struct Framing {
    std::string_view frame;
    double margin;
};

// Control 0.5, FWER 0.025, the listed treatments, and the frame when given.
RawValues request(const std::vector<double>& treatments, const Framing* framing) {
    // The Horn & Vollandt fixture starts from these two values and then sets its own.
    RawValues v = RawValues().set("p_control", 0.5).set("alpha", 0.025);
    // Taking the count from the vector keeps the two inputs in step: {0.6, 0.6, 0.6} gives 3.
    count(v, "treatments", static_cast<std::int64_t>(treatments.size()));
    v.set_vector("p_treatment", treatments);
    // Frame and margin are set together or not at all, so an equality request carries neither key.
    if (framing) {
        choose(v, "frame", framing->frame);
        v.set("margin", framing->margin);
    }
    return v;
}

// Must agree with what request() did with the same pointer: a request that sets a frame needs the
// modifier declared, because a catalogue without it cannot run that fixture.
std::vector<std::string> modifiers_of(const Framing* framing) {
    if (framing) return {"frame"};
    return {};
}

void add_pass_911(std::vector<Fixture>& out) {
    const std::vector<double> arms = {0.6, 0.6, 0.6};
    struct Size {
        double power;
        int n;
        double tolerance;
    };
    // The 0.8 row needs a tolerance of 1 because the search answers 308, one above the printed
    // 307. The 0.9 row has to give 409 exactly.
    for (const Size& row : {Size{0.8, 307, 1}, Size{0.9, 409, 0}}) {
        const std::string remark =
            row.tolerance > 0 ? " (PASS; this engine says 308, the power at 307 being 0.79999)"
                              : "";
        out.push_back(expecting(
            {"pass-911-example-1-power" + num(row.power), s911,
             "Control 0.5, three treatments at 0.6, FWER 0.025, any-pair power " + num(row.power) +
                 " => " + num(row.n) + " per arm" + remark},
            InferenceTarget::sample_size, {}, request(arms, nullptr).set("power_target", row.power),
            std::string(axis), row.n, row.tolerance));
    }
    struct Power {
        int n;
        double power;
    };
    // These rows run the other way, from a printed size to its power. At 307 the engine gives
    // about 0.79999 against the printed 0.80003, a gap of about 0.00004 that the tolerance of
    // 0.0001 covers.
    for (const Power& row : {Power{307, 0.80003}, Power{409, 0.90052}}) {
        out.push_back(expecting(
            {"pass-911-example-1-power-at-" + num(row.n), "PASS 2026 chapter 911, Example 1 (p. 7)",
             "The any-pair power PASS prints at " + num(row.n) + " per arm, " + num(row.power) +
                 ", within the 1e-5 it finds its critical value to"},
            InferenceTarget::power, {}, request(arms, nullptr).set(std::string(axis), row.n),
            "power", row.power, 0.0001));
    }
}

// Chapters 917 and 919 run the same six (proportion, power, size) entries.
void add_margin_chapter(std::vector<Fixture>& out, const std::string& chapter,
                        const std::string& source, const Framing& framing,
                        std::string_view frame_words, const std::array<double, 3>& proportions) {
    // Here arm is an index into proportions, not the number of a treatment arm.
    struct Row {
        int arm;
        double power;
        int n;
        double tolerance;
    };
    // One table serves both chapters because the margins lead to the same shifted proportions. For
    // index 0, 0.5 + 0.1 and 0.65 - 0.05 both give 0.6, which is also why 307 and 409 recur from
    // chapter 911; index 1 gives 0.65 and index 2 gives 0.7.
    constexpr std::array<Row, 6> rows = {{
        {0, 0.8, 307, 1},
        {1, 0.8, 135, 0},
        {2, 0.8, 74, 0},
        {0, 0.9, 409, 0},
        {1, 0.9, 179, 0},
        {2, 0.9, 98, 0},
    }};
    for (const Row& row : rows) {
        const double p = proportions[row.arm];
        out.push_back(expecting(
            {"pass-" + chapter + "-example-1-p" + num(p) + "-power" + num(row.power), source,
             "Control 0.5, three treatments at " + num(p) + ", " + std::string(frame_words) + " " +
                 num(framing.margin) + ", FWER 0.025, any-pair power " + num(row.power) + " => " +
                 num(row.n) + " per arm"},
            InferenceTarget::sample_size, modifiers_of(&framing),
            request({p, p, p}, &framing).set("power_target", row.power), std::string(axis), row.n,
            row.tolerance));
    }
}

}  // namespace

std::vector<Fixture> DunnettProportions::fixtures() const {
    std::vector<Fixture> out;
    // Four rows from chapter 911, six from each margin chapter and one from Horn & Vollandt.
    out.reserve(17);
    add_pass_911(out);
    add_margin_chapter(out, "917", s917, Framing{"non_inferiority", 0.1}, "non-inferiority margin",
                       {0.5, 0.55, 0.6});
    add_margin_chapter(out, "919", s919, Framing{"superiority_margin", 0.05}, "superiority margin",
                       {0.65, 0.7, 0.75});

    // Built without a frame, then given its own control proportion and error rate in place of the
    // defaults in request().
    RawValues horn = request({0.8, 0.8, 0.8, 0.8}, nullptr);
    horn.set("p_control", 0.6).set("alpha", 0.05).set("power_target", 0.9);
    choose(horn, "power_definition", "all_pairs");
    // A fractional 163.8 rounds up to 164 whole participants, and the zero tolerance demands
    // exactly that.
    out.push_back(expecting(
        {"horn-vollandt-2001-example-3-3", "Horn & Vollandt 2001, Example 3.3 (printed p. 14)",
         "Control 0.6, four treatments at 0.8, one-sided experimentwise 0.05, "
         "all-pairs power 0.90 => 164 a group (n' = 163.8)"},
        InferenceTarget::sample_size, {}, std::move(horn), std::string(axis), 164, 0));
    return out;
}

}  // namespace sorvelt::proportions
