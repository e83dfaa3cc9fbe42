/*
 * Puts a solved size into words, per arm or per sequence. subjects_text renders the unit, takes
 * the counts from subjects_clause and chooses the equal or the unequal wording. Under equal
 * allocation the overall total is a separate note; otherwise it stands inside the groups phrase.
 */
#include "methods/variances/subjects_clause.hpp"

#include <string>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::variances {

using i18n::Arg;

arms::Clause subjects_clause(const DesignSize& size, std::string_view axis, double k,
                             sentence::Per unit) {
    // An axis the size does not hold counts as 0 subjects.
    arms::Clause c = arms::clause(size.analysed(axis).value_or(0), size.recruited(axis), k);
    // Only equal allocation per sequence needs a new note; in other cases the one from
    // arms::clause stands.
    if (!c.unequal && unit != sentence::Per::arm) {
        std::optional<std::pair<std::int64_t, std::int64_t>> pair;
        // Both sides recruit alike, so 15 per sequence gives the pair 15 and 30.
        if (c.recruited) pair.emplace(*c.recruited, counts::sum(*c.recruited, *c.recruited));
        c.in_all = sentence::note(std::to_string(c.total), pair, unit);
    }
    return c;
}

SubjectsText subjects_text(const std::string& prefix, const DesignSize& size,
                           std::string_view axis, double k, bool per_sequence) {
    const std::string unit = per_sequence
                                 ? i18n::render(prefix + ".clause.unit.sequence", "sequence")
                                 : i18n::render(prefix + ".clause.unit.arm", "arm");
    const arms::Clause c = subjects_clause(size, axis, k,
                                           per_sequence ? sentence::Per::sequence
                                                        : sentence::Per::arm);
    if (!c.unequal) {
        return {i18n::render(prefix + ".clause.groups.equal", "{n} subject{n||s} per {unit}",
                             {{"n", Arg::integer(c.n)}, {"unit", Arg::from(unit)}}),
                c.in_all};
    }
    // The phrase brings its own semicolon, so without recruits it vanishes whole and leaves "(50
    // in all)".
    const std::string recruited =
        c.recruited
            ? i18n::render(prefix + ".clause.recruited.reference",
                           "; {r} recruited in the reference {unit} after dropout inflation",
                           {{"r", Arg::integer(*c.recruited)}, {"unit", Arg::from(unit)}})
            : std::string();
    return {i18n::render(prefix + ".clause.groups.unequal",
                         "{n} subject{n||s} in the reference {unit} and {test} in the test {unit} "
                         "({total} in all{recruited})",
                         {{"n", Arg::integer(c.n)},
                          {"unit", Arg::from(unit)},
                          {"test", Arg::num(c.n_treatment)},
                          {"total", Arg::integer(c.total)},
                          {"recruited", Arg::from(recruited)}}),
            {}};
}

}  // namespace sorvelt::variances
