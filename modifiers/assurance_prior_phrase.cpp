// The phrase that names a prior in the assurance clause of the justification.

#include <cstdint>

#include "core/i18n/render.hpp"
#include "modifiers/assurance_prior.hpp"

namespace sorvelt::assurance {
namespace {

using i18n::Arg;

// Values 1 and 2 with probabilities 0.3 and 0.7 read "a table of 2 values (1 with probability 0.3,
// 2 with probability 0.7)".
std::string table_phrase(const Table& t) {
    std::string points;
    // The shorter length keeps the loop inside both lists. read_table refuses unequal lists, so
    // this matters for a Table built some other way.
    const std::size_t n = std::min(t.values.size(), t.probabilities.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) points += ", ";
        // The number of points varies, so each is rendered by itself and the joined text enters
        // the outer phrase as one argument.
        points +=
            i18n::render("modifier.assurance.clause.prior.point", "{value} with probability {p}",
                         {{"value", Arg::num(t.values[i])}, {"p", Arg::num(t.probabilities[i])}});
    }
    return i18n::render("modifier.assurance.clause.prior.custom",
                        "a table of {count} value{count||s} ({points})",
                        {{"count", Arg::integer(static_cast<std::int64_t>(t.values.size()))},
                         {"points", Arg::from(std::move(points))}});
}

// The family's own phrase, before any truncation.
std::string core_phrase(const Parametric& p) {
    // The 0 only lets the arguments be built ahead of the switch. The uniform, triangular and beta
    // cases are the ones that use them, and read_fields refuses those families unless both ends
    // are given.
    const Arg min = Arg::num(p.min.value_or(0));
    const Arg max = Arg::num(p.max.value_or(0));
    // The same two fields bear other names from case to case, such as mean and SD or shape and
    // scale, so each family has its own key and placeholders. A translation must keep the
    // placeholder names used in its case.
    switch (p.family) {
        case Family::normal:
            return i18n::render("modifier.assurance.clause.prior.normal",
                                "normal (mean {mean}, SD {sd})",
                                {{"mean", Arg::num(p.location)}, {"sd", Arg::num(p.scale)}});
        // The degrees of freedom go through num and not integer because they may be fractional:
        // read_fields accepts any positive value, such as 4.5.
        case Family::t:
            return i18n::render(
                "modifier.assurance.clause.prior.t",
                "Student's t (location {location}, scale {scale}, {df} degree{df||s} of freedom)",
                {{"location", Arg::num(p.location)},
                 {"scale", Arg::num(p.scale)},
                 {"df", Arg::num(p.shape)}});
        case Family::logistic:
            return i18n::render("modifier.assurance.clause.prior.logistic",
                                "logistic (location {location}, scale {scale})",
                                {{"location", Arg::num(p.location)}, {"scale", Arg::num(p.scale)}});
        case Family::uniform:
            return i18n::render("modifier.assurance.clause.prior.uniform",
                                "uniform on [{min}, {max}]", {{"min", min}, {"max", max}});
        case Family::triangle:
            return i18n::render("modifier.assurance.clause.prior.triangle",
                                "triangular on [{min}, {max}] with mode {mode}",
                                {{"min", min}, {"max", max}, {"mode", Arg::num(p.shape)}});
        case Family::beta:
            return i18n::render("modifier.assurance.clause.prior.beta",
                                "beta (shapes {shape_a}, {shape_b}) on [{min}, {max}]",
                                {{"shape_a", Arg::num(p.location)},
                                 {"shape_b", Arg::num(p.scale)},
                                 {"min", min},
                                 {"max", max}});
        case Family::gamma:
            return i18n::render("modifier.assurance.clause.prior.gamma",
                                "gamma (shape {shape}, scale {scale})",
                                {{"shape", Arg::num(p.location)}, {"scale", Arg::num(p.scale)}});
        case Family::inverse_gamma:
            return i18n::render("modifier.assurance.clause.prior.inverse_gamma",
                                "inverse-gamma (shape {shape}, scale {scale})",
                                {{"shape", Arg::num(p.location)}, {"scale", Arg::num(p.scale)}});
        // Both numbers stay on the log scale, as entered; they are not turned into the mean and SD
        // of the quantity itself.
        case Family::lognormal:
            return i18n::render(
                "modifier.assurance.clause.prior.lognormal",
                "lognormal (log-mean {log_mean}, log-SD {log_sd})",
                {{"log_mean", Arg::num(p.location)}, {"log_sd", Arg::num(p.scale)}});
        case Family::weibull:
            return i18n::render("modifier.assurance.clause.prior.weibull",
                                "Weibull (shape {shape}, scale {scale})",
                                {{"shape", Arg::num(p.location)}, {"scale", Arg::num(p.scale)}});
    }
    return {};
}

}  // namespace

// Works in two stages: core_phrase names the family with its parameters, then a truncation, if
// there is one, is wrapped around that text. A normal prior with mean 5, SD 2 and bounds 0 and 9
// becomes "normal (mean 5, SD 2) truncated to [0, 9]".
std::string Prior::describe() const {
    if (const Table* t = table()) return table_phrase(*t);
    // The pointer is not null here, since form holds one of two alternatives and the table has
    // already returned.
    const Parametric& p = *parametric();
    std::string core = core_phrase(p);
    // A bounded family has its ends in the core phrase already, as its support. Going on would
    // name them a second time, as a truncation.
    if (is_bounded(p.family) || (!p.min && !p.max)) return core;
    // Must come before the test of the minimum alone, which would also match here and drop the
    // maximum from the phrase.
    if (p.min && p.max) {
        // The finished core goes in as an argument, so a translation can place it anywhere in the
        // sentence. It may be moved because each branch returns at once.
        return i18n::render("modifier.assurance.clause.truncation.both",
                            "{core} truncated to [{min}, {max}]",
                            {{"core", Arg::from(std::move(core))},
                             {"min", Arg::num(*p.min)},
                             {"max", Arg::num(*p.max)}});
    }
    if (p.min) {
        return i18n::render("modifier.assurance.clause.truncation.below",
                            "{core} truncated below {min}",
                            {{"core", Arg::from(std::move(core))}, {"min", Arg::num(*p.min)}});
    }
    // No bound, both bounds and a lone minimum have all returned above, so the maximum is present
    // and can be dereferenced.
    return i18n::render("modifier.assurance.clause.truncation.above",
                        "{core} truncated above {max}",
                        {{"core", Arg::from(std::move(core))}, {"max", Arg::num(*p.max)}});
}

}  // namespace sorvelt::assurance
