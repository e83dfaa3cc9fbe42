// The justification sentence of "means-co-primary-endpoints".

#include <cmath>
#include <limits>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using co_primary_endpoints::size_axis;

// Words the group sizes for the sentence. A ratio within 1e-12 of 1 counts as equal, so rounding
// noise in an entered ratio does not switch the wording to separate control and treatment sizes; n
// is the analysed size of the control group in both forms.
std::string arms(std::int64_t n, std::optional<std::int64_t> recruited, double r) {
    if (std::fabs(r - 1) > 1e-12) {
        const std::string recruited_text =
            sentence::recruited_under("kernel.means-co-primary-endpoints", recruited);
        // Taking 1e-9 off before rounding up absorbs floating-point noise: 1.1 × 50 evaluates just
        // above 55 and would otherwise become 56. The result stays a double because a vast ratio
        // can take it beyond a 64-bit integer; the total below is therefore added through the
        // counts functions.
        const double treatment = std::ceil(r * static_cast<double>(n) - 1e-9);
        return i18n::render(
            "kernel.means-co-primary-endpoints.clause.arms.unequal",
            "{n} participant{n||s} on control{recruited} and {treatment} on treatment "
            "({total} in all)",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited_text)},
             {"treatment", Arg::num(treatment)},
             {"total", Arg::integer(counts::sum(n, counts::whole(treatment)))}});
    }
    // Recruited size per group and in all, such as 559 and 1118; it stays empty when no recruited
    // size was given, and the note then carries the analysed total alone.
    std::optional<std::pair<std::int64_t, std::int64_t>> both;
    if (recruited) both = std::pair{*recruited, counts::sum(*recruited, *recruited)};
    return i18n::render(
        "kernel.means-co-primary-endpoints.clause.arms.equal",
        "{n} participant{n||s} per group{recruited}",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::note(std::to_string(counts::sum(n, n)), both,
                                                sentence::Per::group))}});
}

}  // namespace

// Fills the sentence from three sources: the canonical values, the solved size and the reported
// rows. A design without an analysed size reads as 0 participants, and a missing number becomes
// NaN instead of stopping the sentence.
std::string CoPrimaryEndpoints::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // With no sidedness chosen the fallback is two_sided, so the sentence says two-sided for a run
    // that left the choice out.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.means-co-primary-endpoints.clause.sided.two", "two-sided")
            : i18n::render("kernel.means-co-primary-endpoints.clause.sided.one", "one-sided");
    // The effects are quoted from their reported row, since several numbers have no single numeric
    // fallback beyond NaN. The correlation falls back to its canonical value when it has no row.
    return i18n::render(
        "kernel.means-co-primary-endpoints.sentence",
        "A two-arm trial with {endpoints} co-primary continuous endpoints requires {arms} for "
        "all of them to reach significance together with {power}% power, each tested at a "
        "{sided} significance level of {alpha} — undivided, because requiring every endpoint to "
        "succeed controls the error rate without adjustment. The standardised effects assumed "
        "are {effects}, correlated at {rho}, and the power is the probability that all "
        "{endpoints} test{endpoints||s} reject at once rather than the product of their separate "
        "powers "
        "(Sozu, Sugimoto and Hamasaki 2011).",
        {{"endpoints", Arg::num(num_or_nan(values.nums, "endpoints"))},
         {"arms", Arg::from(arms(size.analysed(size_axis).value_or(0), size.recruited(size_axis),
                                 reads::allocation_ratio(values.nums)))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"effects", Arg::from(reported.quote("standardised_effect",
                                              std::numeric_limits<double>::quiet_NaN()))},
         {"rho", Arg::from(reported.quote("endpoint_correlation",
                                          num_or_nan(values.nums, "endpoint_correlation")))}});
}

}  // namespace sorvelt::means
