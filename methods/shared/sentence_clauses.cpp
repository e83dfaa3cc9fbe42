/*
 * Renders the parenthesised clauses that report a total and, where given, the recruited numbers.
 * When the recruited value is absent, note, in_all_first and in_all_control fall back to
 * total_only, and recruited_under to an empty string; in_all_recruited_arms takes both arms
 * unconditionally. Totals that arrive as text pass through total_arg and integers through
 * Arg::integer, so that the numbers within a clause follow the same language.
 */
#include "methods/shared/sentence_clauses.hpp"

#include "core/i18n/french_number.hpp"
#include "core/i18n/lang.hpp"
#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::sentence {

using i18n::Arg;

namespace {

// A total written as digits by its caller takes the thread's number form, so
// that it is grouped in French as the counts beside it are; a total already
// in French form is left as it is.
Arg total_arg(std::string_view total) {
    if (i18n::current() == i18n::Lang::Fr) return Arg::from(i18n::french_number(total));
    return Arg::from(total);
}

}  // namespace

std::string total_only(std::string_view total) {
    return i18n::render("methods.sentence.in_all", " ({total} in all)",
                        {{"total", total_arg(total)}});
}

std::string note(std::string_view total,
                 std::optional<std::pair<std::int64_t, std::int64_t>> recruited, Per per) {
    // The per-unit count and the recruited total come as one pair, so the clause cannot show one
    // without the other.
    if (!recruited) return total_only(total);
    // The array behind an initializer_list lives as long as this local, so whichever case is taken
    // can read it; the list must not outlive the function. All cases use the same three names:
    // total "60" with the pair (33, 66) and Per::arm gives " (60 in all; 33 per arm and 66 in all
    // recruited after dropout inflation)".
    const std::initializer_list<i18n::NamedArg> args = {
        {"total", total_arg(total)},
        {"r", Arg::integer(recruited->first)},
        {"r_total", Arg::integer(recruited->second)},
    };
    // Each unit has a whole sentence under its own key, not a unit word inserted into one
    // template. A unit added to Per needs a case here, or its recruited numbers drop out of the
    // clause.
    switch (per) {
        case Per::arm:
            return i18n::render("methods.sentence.in_all.recruited.arm",
                                " ({total} in all; {r} per arm and {r_total} in all recruited "
                                "after dropout inflation)",
                                args);
        case Per::group:
            return i18n::render("methods.sentence.in_all.recruited.group",
                                " ({total} in all; {r} per group and {r_total} in all recruited "
                                "after dropout inflation)",
                                args);
        case Per::sequence:
            return i18n::render("methods.sentence.in_all.recruited.sequence",
                                " ({total} in all; {r} per sequence and {r_total} in all recruited "
                                "after dropout inflation)",
                                args);
        case Per::cluster:
            return i18n::render("methods.sentence.in_all.recruited.cluster",
                                " ({total} in all; {r} per cluster and {r_total} in all recruited "
                                "after dropout inflation)",
                                args);
        case Per::site:
            return i18n::render("methods.sentence.in_all.recruited.site",
                                " ({total} in all; {r} per site and {r_total} in all recruited "
                                "after dropout inflation)",
                                args);
    }
    // Reached only by a value that matches no case; the clause then states the total alone.
    return total_only(total);
}

std::string in_all_first(std::int64_t total, std::optional<std::int64_t> recruited) {
    // The plain digits of to_string get the thread's number form inside total_only, as
    // Arg::integer gives it on the other path.
    if (!recruited) return total_only(std::to_string(total));
    return i18n::render("methods.sentence.in_all.recruited.group_1",
                        " ({total} in all; {r} recruited in group 1 after dropout inflation)",
                        {{"total", Arg::integer(total)}, {"r", Arg::integer(*recruited)}});
}

std::string in_all_control(std::int64_t total, std::optional<std::int64_t> recruited, bool group) {
    if (!recruited) return total_only(std::to_string(total));
    const std::initializer_list<i18n::NamedArg> args = {{"total", Arg::integer(total)},
                                                        {"r", Arg::integer(*recruited)}};
    return group
               ? i18n::render("methods.sentence.in_all.recruited.control.group",
                              " ({total} in all; {r} recruited in the control group after dropout "
                              "inflation)",
                              args)
               : i18n::render(
                     "methods.sentence.in_all.recruited.control.arm",
                     " ({total} in all; {r} recruited in the control arm after dropout inflation)",
                     args);
}

std::string in_all_recruited_arms(std::int64_t total, std::int64_t control,
                                  std::int64_t treatment) {
    // The recruited total is summed here from the two arms, while the analysed total is taken as
    // given and not compared with them.
    return i18n::render("methods.sentence.in_all.recruited.arms",
                        " ({total} in all; {r} in the control arm and {r_t} in the treatment arm "
                        "recruited after dropout inflation, {r_total} in all)",
                        {{"total", Arg::integer(total)},
                         {"r", Arg::integer(control)},
                         {"r_t", Arg::integer(treatment)},
                         {"r_total", Arg::integer(counts::sum(control, treatment))}});
}

std::string recruited_under(const std::string& prefix, std::optional<std::int64_t> recruited) {
    // Empty text lets the caller append the result without testing it first.
    if (!recruited) return {};
    return i18n::render(prefix + ".clause.recruited", " ({r} recruited after dropout inflation)",
                        {{"r", Arg::integer(*recruited)}});
}

}  // namespace sorvelt::sentence
