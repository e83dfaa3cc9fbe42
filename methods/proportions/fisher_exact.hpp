#pragma once
// The power of Fisher's exact test of two independent binomial groups,
// enumerated over every 2×2 table of responders by arm. Given the total m of
// responders the test is conditional: the treatment arm's count x follows the
// hypergeometric law h(x) on lo(m) = max(0, m − n_C) … hi(m) = min(n_T, m),
// and the rejected tables of that total are
//   upper      those x whose upper tail Σ_{y ≥ x} h(y) is at most α,
//   lower      those whose lower tail Σ_{y ≤ x} h(y) is at most α,
//   two-sided  the least probable tables, taken in groups of equal
//              probability (within a relative 1e-9) while their sum stays
//              within α: R's fisher.test ordering.
// The power adds the unconditional probability b_T(x)·b_C(m − x) of every
// rejected table of every total; tables whose count on either arm is less
// than 1e-25 as probable as that arm's likeliest count hold less than 1e-21
// of it between them and are left out, with the totals only they make up.
// The sum runs over ascending totals and tables; a mass under 2⁻⁵⁵ of the
// sum so far would round back to it, so the masses that small at either end
// of a total's tables are passed over, and a total none of whose masses
// counts is not decided: the same sum to the last bit.
//
// A one-sided total, and a two-sided one of equal arms (whose rejected tables
// are an upper tail within α/2 and its mirror, h(x) = h(m − x)), is first
// decided by walking its tail from the far end inward: one exponential where
// the tables beyond hold at most 1e-15 of the level (the law is log-concave,
// so they sum to at most h(s)·r/(1 − r), r the ratio of the start's
// neighbours), then two products and a sum for each table until the tail's
// sum passes the level, about seven standard deviations of tables. A total
// that follows one so decided is decided from that total's rejected tail in
// a few products: a response more among the m moves a responder to
// treatment with probability (n_T − x)/(N − m), so the upper tail from u
// gains h_m(u − 1)·(n_T − u + 1)/(N − m), and the first rejected table
// moves up by one at most (the lower side is the control arm's upper tail,
// arms exchanged); after 16 such steps the tail is walked again. A sum
// within 1e-10 of the level (far outside the roundings of a table's
// probability, about 3e-12 of it: ln C(N, m) is a difference of
// ln-factorials up to 13,200), a tail that reaches the mode, or a two-sided
// edge whose neighbours are within 1e-6 of each other is left to the window.
//
// Otherwise a total is first decided on a window around its mode, down to
// tables 1e-25 as probable as the mode's, and on its whole support only when
// the window cannot decide (a sum within 1e-12 of α relative, or the whole
// window inside α) or α is below 1e-8; the two agree but for tables under
// 1e-25 of the mode's probability. The window costs one exponential, at the
// mode, and two products for each further table (each table is its
// neighbour's times the ratios of the arms' neighbouring binomial
// coefficients); one evaluation decides at most N + 1 totals,
// N = n_T + n_C, and keeps nothing afterwards.
//
// Accuracy: against a full enumeration in SciPy (scipy.stats.fisher_exact
// over every table, every total) for designs up to 40 a group, powers agree
// within 1e-12 absolute
// (methods/proportions/tests/reference/fisher_exact_reference.inc).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sorvelt::proportions::fisher {

enum class Sides : std::uint8_t {
    // Rejects many responders on treatment.
    upper,
    // Rejects few responders on treatment.
    lower,
    two_sided,
};

// The tables of one design: its arms, the log binomial coefficients of each
// arm, and the buffers one total is decided in, allocated once with
// min(n_T, n_C) + 1 entries and reused by every total.
class Tables {
public:
    Tables(std::uint64_t n_treatment, std::uint64_t n_control);

    std::uint64_t lo(std::uint64_t m) const;
    std::uint64_t hi(std::uint64_t m) const;

    // The tables rejected at level α among those of total m (0 ≤ m ≤ N): one
    // flag per x from lo(m) to hi(m). With whole_support every conditional
    // probability is computed, as the window's fallback does. The span lives
    // until the next call.
    std::span<const std::uint8_t> rejected_tables(std::uint64_t m, Sides sides, double alpha,
                                                  bool whole_support = false);

private:
    // ln C(a, b) for b ≤ a ≤ N.
    double ln_choose(std::uint64_t a, std::uint64_t b) const;
    // h(x) of the total m being decided.
    double conditional(std::uint64_t x) const;
    double& stored(std::uint64_t x) { return h_[x - lo_]; }

    // Decides a one-sided total, or a two-sided one of equal arms, from the
    // far end of its tail; false when it cannot.
    bool tail_walk(Sides sides, double alpha);
    // Decides a total from the rejected tail of the total before it; false
    // when it cannot.
    bool tail_step(Sides sides, double alpha);
    // Marks the total's tables rejected from the count `first_rejected` of
    // the tail's arm (treatment, or control on the lower side) outward, with
    // their mirror two-sided, after the two-sided checks; false when those
    // fail.
    bool reject_tail(Sides sides, std::uint64_t first_rejected, double kept_value,
                     double rejected_value);
    // Each answers false when the window cannot decide the total.
    bool window_upper(std::uint64_t d, std::uint64_t u, double alpha);
    bool window_lower(std::uint64_t d, std::uint64_t u, double alpha);
    bool window_two_sided(std::uint64_t d, std::uint64_t u, double alpha);
    void whole(Sides sides, double alpha);
    // Marks the total's tables outside keep_from … keep_to rejected, and
    // those inside not.
    void reject_outside(std::uint64_t keep_from, std::uint64_t keep_to);

    std::uint64_t n_t_;
    std::uint64_t n_c_;
    // ln k! for k up to N, read once from the process's table.
    std::vector<double> ln_factorial_;
    // ln C(n_T, x) and ln C(n_C, y) for every count, from ln_factorial_.
    std::vector<double> ln_choose_t_;
    std::vector<double> ln_choose_c_;
    // The ratios C(n, k − 1)/C(n, k) = k/(n − k + 1) and C(n, k + 1)/C(n, k)
    // = (n − k)/(k + 1) of each arm's neighbouring coefficients, by count k.
    std::vector<double> below_t_, above_t_;
    std::vector<double> below_c_, above_c_;
    // The total being decided, its support's first table and ln C(N, m).
    std::uint64_t m_ = 0;
    std::uint64_t lo_ = 0;
    double ln_choose_total_ = 0.0;
    // The level the tail walk last began for, and how many standard
    // deviations from the mode its first start lies at that level.
    double walk_level_ = 0.0;
    double walk_deviations_ = 0.0;
    // The rejected tail of the last total decided by a walk or a step, as
    // an upper tail of the tail's arm (the control arm's count m − x on the
    // lower side): its first rejected count u, the tail's sum from u and the
    // probability of the kept count u − 1, with the totals stepped since the
    // last walk.
    struct RejectedTail {
        bool known = false;
        std::uint64_t m = 0;
        Sides sides = Sides::upper;
        double alpha = 0.0;
        std::uint64_t first_rejected = 0;
        double sum = 0.0;
        double kept = 0.0;
        int steps = 0;
    };
    RejectedTail tail_;
    std::vector<double> h_;
    std::vector<std::uint8_t> rejected_;
    std::vector<std::uint64_t> order_;
};

// The probability in [0, 1] that the test rejects on the given sides, with
// n_T and n_C participants (each at least 1) whose rates are p_T and p_C
// (each in [0, 1]) at level α (0 < α < 1).
double rejection_probability(std::uint64_t n_treatment, std::uint64_t n_control, Sides sides,
                             double p_treatment, double p_control, double alpha);

// The probability in [0, 1] that Fisher's exact test rejects with n_T and n_C
// participants (each at least 1) whose rates are p_T and p_C (each in
// [0, 1]) at level α (0 < α < 1): two-sided, or one-sided in the direction of
// p_T − p_C (upper when p_T ≥ p_C). Nothing is refused here.
double fisher_power(std::uint64_t n_treatment, std::uint64_t n_control, bool one_sided,
                    double p_treatment, double p_control, double alpha);

// The arms of a design at one size along the search's axis: n_T and n_C.
struct Arms {
    std::uint64_t treatment;
    std::uint64_t control;
};

// At least the power fisher_power computes on every design whose arms lie
// between those at sizes a and s (a ≤ s, arms that do not shrink as the size
// grows), and not falling as s grows. The conditional test rejects within α
// of every total, so it is a test of level α for every common rate: its
// power is at most that of the most powerful test of one common rate p̄ (the
// arms' weighted mean of p_T and p_C) against (p_T, p_C) at that level,
// which rejects on a·x + b·y ≥ t with a = logit p_T − logit p̄ and
// b = logit p_C − logit p̄, enumerated over x with each arm's y-tail summed
// at once, the threshold found by halving and randomised on its edge; on
// designs that grow, it does not fall. Two-sided with equal arms, every
// total's rejected tables are symmetric (h(x) = h(m − x), bit for bit for an
// even total, within a unit in the last place for an odd one), so
// the part facing the effect is a test at α/2, and the other lies where the
// arm facing away has at least two responders more: a total's likeliest
// table (m even) or mirror pair (m odd) is rejected only with every other,
// which α < 1 forbids. By Chernoff's bound, tilting the difference D of the
// arms' counts by e^{sD} with e^s = √ψ, ψ ≥ 1 the odds ratio or its
// inverse, that part is at most min(α/2, ρⁿ/ψ) under (p_T, p_C),
// ρ = (√(q_T·q_C) + √(p_T·p_C))² = E[e^{sD}]^{1/n}; unequal, the whole test
// is bounded at α. Absent when p_T is 0 or 1.
std::optional<double> power_bound(Arms from, Arms to, bool one_sided, bool equal_arms,
                                  double p_treatment, double p_control, double alpha);

// power_bound's part that rises with the size, at the arms `to` (the most
// powerful test's power), and the whole bound from it: a search asking for
// the bounds of many ranges computes each size's rising part once. The same
// doubles as power_bound. Absent when p_T is 0 or 1.
std::optional<double> rising_bound(Arms to, bool one_sided, bool equal_arms, double p_treatment,
                                   double p_control, double alpha);
double power_bound_with(double rising, Arms from, bool one_sided, bool equal_arms,
                        double p_treatment, double p_control, double alpha);

}  // namespace sorvelt::proportions::fisher
