// The justification sentence of "phase2-fleming-multistage": the total and
// its stages as the result shows them, each stage's rule from its boundary
// rows, the power at p₁ and the level at p₀ with the realised error and the
// average sample numbers.

#include <string>
#include <vector>

#include "core/i18n/render.hpp"
#include "methods/phase2/fleming/fleming.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// A row without a display text gives "?", so the sentence is still built and the gap stays visible
// in it.
std::string shown_or_unknown(const Reported& reported, const std::string& id) {
    return std::string(reported.display(id).value_or("?"));
}

// Empty in two cases the callers need not tell apart: no row has this id, or the row is there but
// holds no number.
std::optional<double> value_of(const Reported& reported, const std::string& id) {
    const AssumptionRow* row = reported.row(id);
    return row == nullptr ? std::nullopt : row->value;
}

// The rule of an interim look g, whose cumulative size is `enrolled` (absent
// when a stage row is missing). A look without an acceptance point (the
// derived rows leave out one below 0) has no futility stop, and one without a
// rejection point, or with one above the responses possible by then, no
// efficacy stop: the clause says so rather than quoting a count no trial can
// reach.
std::string interim_rule(const Reported& reported, std::size_t g, std::optional<double> enrolled) {
    const std::string stage = std::to_string(g);
    const std::optional<double> accept = value_of(reported, "accept_stage_" + stage);
    const std::optional<double> reject = value_of(reported, "reject_stage_" + stage);
    // A negative point counts as no stop even if its row is present, because a count of -1 or
    // fewer cannot occur.
    const bool futility = accept && *accept >= 0;
    // A point equal to the enrolment is still reachable, when every participant responds; 5 after
    // 4 enrolled is not. With the enrolment unknown the point is taken as reachable, so the clause
    // quotes it.
    const bool efficacy = reject && (!enrolled || *reject <= *enrolled);
    const Arg look = Arg::integer(static_cast<std::int64_t>(g));
    const Arg a = Arg::from(shown_or_unknown(reported, "accept_stage_" + stage));
    const Arg r = Arg::from(shown_or_unknown(reported, "reject_stage_" + stage));
    // The four outcomes have separate messages rather than one assembled from fragments, so a
    // translation can word each as a whole. The interim clauses begin with a space and end with a
    // semicolon, which lets the caller append them one after another.
    if (futility && efficacy) {
        return i18n::render("kernel.phase2-fleming-multistage.clause.rule-stage",
                            " after stage {g} the trial stops for futility at {a} or fewer "
                            "cumulative responses and for efficacy at {r} or more;",
                            {{"g", look}, {"a", a}, {"r", r}});
    }
    if (efficacy) {
        return i18n::render("kernel.phase2-fleming-multistage.clause.rule-stage.no-futility",
                            " after stage {g} the trial has no futility stop and stops for "
                            "efficacy at {r} or more cumulative responses;",
                            {{"g", look}, {"r", r}});
    }
    if (futility) {
        return i18n::render("kernel.phase2-fleming-multistage.clause.rule-stage.no-efficacy",
                            " after stage {g} the trial stops for futility at {a} or fewer "
                            "cumulative responses and has no efficacy stop;",
                            {{"g", look}, {"a", a}});
    }
    return i18n::render("kernel.phase2-fleming-multistage.clause.rule-stage.no-stop",
                        " after stage {g} the trial goes on whatever the count;", {{"g", look}});
}

}  // namespace

std::string Fleming::justification(const CanonicalSet& values, const DesignSize& size,
                                   const Reported& reported, double achieved) const {
    // This is the analysed total, not the recruited one; a size without this axis reads as 0.
    const std::int64_t n = size.analysed(fleming::size_axis).value_or(0);
    std::string recruited;
    // Left empty when the size has no recruited number, and the sentence then runs on without the
    // clause. With 35 analysed and 39 recruited it reads "35 participants in all (39 recruited
    // after dropout inflation)".
    if (const auto r = size.recruited(fleming::size_axis)) {
        recruited =
            i18n::render("kernel.phase2-fleming-multistage.clause.recruited",
                         " ({r} recruited after dropout inflation)", {{"r", Arg::integer(*r)}});
    }
    // The stage count comes from the result's rows, not from the "stages" parameter, so the count,
    // the list and the rules agree with the table shown. The loop below looks rows up by number,
    // which relies on their ids running from stage_size_1 without a gap.
    const std::vector<std::string> stages = fleming::stage_size_texts(reported.rows);
    std::string joined;
    for (const std::string& text : stages)
        joined += (joined.empty() ? "" : ", ") + text;
    std::string rule;
    // Running cumulative enrolment. The rows hold each stage's own size, so 10, 10, 15 becomes 10,
    // 20, 35.
    std::optional<double> enrolled = 0.0;
    for (std::size_t g = 1; g <= stages.size(); ++g) {
        const std::optional<double> added = value_of(reported, "stage_size_" + std::to_string(g));
        // Once one stage size is missing the sum stays absent for the later looks too, since a
        // partial sum would understate the enrolment and could wrongly hide an efficacy stop.
        enrolled = enrolled && added ? std::optional(*enrolled + *added) : std::nullopt;
        // The last look needs only its rejection point: the trial ends there whatever the count,
        // so anything below that point is a failure to accept.
        if (g < stages.size()) {
            rule += interim_rule(reported, g, enrolled);
        } else {
            const std::string reject =
                shown_or_unknown(reported, "reject_stage_" + std::to_string(g));
            // The verb ending depends on {r}, not on {n}: "at least 1 of the 20 responds", but "at
            // least 5 of the 35 respond". No semicolon follows, as the sentence template puts its
            // own full stop after the rule.
            rule += i18n::render("kernel.phase2-fleming-multistage.clause.rule-end",
                                 " at the end the treatment is accepted if at least {r} of the "
                                 "{n} respond{r|s|}",
                                 {{"r", Arg::from(reject)}, {"n", Arg::integer(n)}});
        }
    }
    std::string asn;
    const auto poor = reported.display("asn_null");
    const auto good = reported.display("asn_alternative");
    // Both numbers or neither: with one row missing the clause is dropped rather than half filled.
    if (poor && good) {
        asn = i18n::render("kernel.phase2-fleming-multistage.clause.asn",
                           "; the average sample number is {a} if the treatment is poor and {b} "
                           "if good",
                           {{"a", Arg::from(*poor)}, {"b", Arg::from(*good)}});
    }
    // The optional clauses carry their own leading space or punctuation, so the template sets
    // {recruited}, {rule} and {asn} directly against the preceding text. A space added before them
    // here would show up doubled, or stray when the clause is empty.
    return i18n::render(
        "kernel.phase2-fleming-multistage.sentence",
        "A {k}-stage single-arm design by Fleming's multiple testing procedure (1982) treats {n} "
        "participant{n||s}"
        " in all{recruited}, in stages of {stages}:{rule}. It accepts a treatment "
        "whose true response rate is {p1} with {power}% power and one whose rate is {p0} "
        "{level}, the one-sided type I error{asn}; the boundaries "
        "follow Fleming's rule and every probability is Schultz et al.'s exact recursion.",
        {{"k", Arg::integer(static_cast<std::int64_t>(stages.size()))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"stages", Arg::from(joined)},
         {"rule", Arg::from(rule)},
         {"p1", Arg::from(reported.quote("p_good", num_or_nan(values.nums, "p_good")))},
         {"p0", Arg::from(reported.quote("p_poor", num_or_nan(values.nums, "p_poor")))},
         sentence::power_arg(achieved),
         {"level",
          Arg::from(realised_level::clause("kernel.phase2-fleming-multistage", values, reported))},
         {"asn", Arg::from(asn)}});
}

}  // namespace sorvelt::phase2
