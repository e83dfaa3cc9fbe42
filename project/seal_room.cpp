/*
 * Measures a project with its newest seal against the limits of a project file and words a refusal
 * that says what to remove. passed adds up entries, values and bytes; share_of and notes_rate tell
 * what a scenario or a byte of notes would free of each limit. seal_refusal sets the two against
 * each other, giving a number of scenarios, a length of notes or neither, and picks the message
 * from that. The newest seal must already be the last in project.seals, which therefore cannot be
 * empty.
 */
#include "project/seal_room.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/json/parse.hpp"
#include "core/json/write.hpp"
#include "project/save.hpp"
#include "project/save_limits.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

// The first three are totals over the whole file, unpacked; seal_bytes is the size of the newest
// seal's document alone.
enum class Limit { entries, values, bytes, seal_bytes };

// What removing one scenario frees of each limit: its entry, its values in
// that entry and in the new seal and its id in the manifest's scenario
// order, and the bytes of the three unpacked; of the new seal's own entry,
// its copy there.
struct Share {
    std::uint64_t values = 0;
    std::uint64_t bytes = 0;
    std::uint64_t seal_bytes = 0;
};

Share share_of(const Scenario& scenario) {
    const json::Value value = json::to_value(scenario);
    const std::uint64_t copy = json::canonical(value).size() + 1;  // with the comma after it
    // Its id in the manifest's pretty text, indented, with its comma and line break.
    const std::uint64_t listed = json::canonical(json::Value(scenario.id)).size() + 6;
    // The values count once in the entry and once in the seal's copy, and the id in the manifest
    // is one more: a scenario of 40 values frees 81.
    return {2 * json::value_count(value) + 1, json::pretty(value).size() + copy + listed, copy};
}

std::uint64_t share(const Share& s, Limit limit) {
    switch (limit) {
        case Limit::entries:
            // The copy inside the new seal is no entry of its own, so a scenario frees one and not
            // two.
            return 1;
        case Limit::values:
            return s.values;
        case Limit::bytes:
            return s.bytes;
        case Limit::seal_bytes:
            return s.seal_bytes;
    }
    return 0;
}

std::uint64_t document_values(const std::string& document) {
    const auto parsed = json::parse(document);
    // A document that does not parse adds no values here, though passed still counts its bytes.
    return parsed ? json::value_count(*parsed) : 0;
}

std::uint64_t past(std::uint64_t taken, std::uint64_t most) {
    // The numbers are unsigned, so the comparison comes first to keep the difference from
    // wrapping; a total exactly at the limit is not past it.
    return taken > most ? taken - most : 0;
}

// How far the project with its newest seal is past each limit it passes.
std::vector<std::pair<Limit, std::uint64_t>> passed(const Project& project,
                                                    const BundleLimits& limits) {
    // The manifest and the scenarios are measured in the pretty text and the seals by their
    // documents as they stand, matching the forms that share_of adds up.
    const json::Value manifest = json::to_value(manifest_written(project));
    std::uint64_t values = json::value_count(manifest);
    std::uint64_t bytes = json::pretty(manifest).size();
    for (const Scenario& scenario : project.scenarios) {
        const json::Value value = json::to_value(scenario);
        values += json::value_count(value);
        bytes += json::pretty(value).size();
    }
    for (const Seal& seal : project.seals) {
        values += document_values(seal.document);
        bytes += seal.document.size();
    }
    const std::uint64_t parts = project.scenarios.size() + project.seals.size();
    // The manifest takes one entry itself, so under a limit of 100 entries the scenarios and seals
    // together may number 99.
    const std::pair<Limit, std::uint64_t> all[] = {
        {Limit::entries, past(parts, limits.entries - 1)},
        {Limit::values, past(values, limits.values)},
        {Limit::bytes, past(bytes, limits.total_bytes)},
        {Limit::seal_bytes, past(project.seals.back().document.size(), limits.entry_bytes)},
    };
    std::vector<std::pair<Limit, std::uint64_t>> out;
    // The table's order is kept, so the front of the result is the first limit passed, which
    // seal_refusal names when removing scenarios cannot meet every limit.
    for (const auto& p : all) {
        if (p.second > 0) out.push_back(p);
    }
    return out;
}

// What each byte of the notes takes of a limit: in the manifest and in the
// new seal, in the seal alone, or nothing, the notes being one value and
// no entry of their own.
std::uint64_t notes_rate(Limit limit) {
    return limit == Limit::bytes ? 2 : limit == Limit::seal_bytes ? 1 : 0;
}

// Uses only the detail of each error, because the words go into the middle of a refusal as its
// {e}.
std::string limit_words(Limit limit, const Project& project, const BundleLimits& limits) {
    switch (limit) {
        case Limit::entries:
            return too_many_parts(project.scenarios.size(), project.seals.size(), limits).detail;
        case Limit::values:
            return too_many_values(limits).detail;
        case Limit::bytes:
            return too_large_in_all(limits).detail;
        case Limit::seal_bytes:
            return seal_too_large(project.seals.size(), project.seals.back(), limits).detail;
    }
    return {};
}

Arg count_arg(std::uint64_t n) {
    return Arg::integer(static_cast<std::int64_t>(n));
}

}  // namespace

std::optional<std::string> seal_refusal(const Project& project, const BundleLimits& limits) {
    const auto over = passed(project, limits);
    if (over.empty()) return std::nullopt;
    // The scenarios that can go: all but the primary.
    std::vector<Share> removable;
    for (const Scenario& scenario : project.scenarios) {
        if (!scenario.is_primary) removable.push_back(share_of(scenario));
    }
    // The notes as both texts write them, quotes left out.
    const std::uint64_t notes = json::canonical(json::Value(project.manifest.notes)).size() - 2;

    // Removing scenarios of the average size, as many as the most demanding
    // limit asks; the notes, when every limit passed gives way to them.
    bool by_scenarios = true;
    // Each remedy must satisfy every limit passed, so one failure clears its flag for good, while
    // count and characters keep the largest amount that a limit asks.
    bool by_notes = true;
    std::uint64_t count = 0;
    std::uint64_t characters = 0;
    Limit binding = over.front().first;
    double average_values = 0;
    for (const auto& [limit, amount] : over) {
        std::uint64_t freed = 0;
        for (const Share& s : removable)
            freed += share(s, limit);
        // Removing every scenario but the primary would still free too little. With nothing
        // removable, freed is 0 and amount is above 0, so this branch is taken and the division by
        // removable.size() below never meets zero.
        if (freed < amount) {
            by_scenarios = false;
        } else {
            const double average =
                static_cast<double>(freed) / static_cast<double>(removable.size());
            // With 250 to free and three scenarios freeing 300 in all, the average is 100 and 2.5
            // rounds up to 3. Since freed is at least amount, the quotient should not exceed the
            // number of scenarios, and min holds it there if the doubles round upwards. Scenarios
            // differ in size, so the result is an estimate.
            const auto k = std::min<std::uint64_t>(
                removable.size(),
                static_cast<std::uint64_t>(std::ceil(static_cast<double>(amount) / average)));
            // On a tie the earlier limit stays binding, as the comparison is strict.
            if (k > count) {
                count = k;
                binding = limit;
            }
            // Undoes the 2 * values + 1 of share_of to show the values in one entry: an average of
            // 81 gives 40.
            if (limit == Limit::values) average_values = (average - 1) / 2;
        }
        const std::uint64_t rate = notes_rate(limit);
        // A rate of 0 means that shorter notes free nothing of this limit; otherwise even emptying
        // the notes must cover the amount.
        if (rate == 0 || notes * rate < amount) {
            by_notes = false;
        } else {
            // Rounds up: 5 bytes too many at a rate of 2 ask for 3 fewer, while at a rate of 1 the
            // amount stands as it is.
            characters = std::max(characters, (amount + rate - 1) / rate);
        }
    }
    if (!by_scenarios && !by_notes) {
        return i18n::render("project.error.seal-no-room",
                            "with one more seal, {e}; the seals made stay in the file and leave no room "
                            "for another, even of its primary scenario alone",
                            {{"e", Arg::from(limit_words(over.front().first, project, limits))}});
    }
    // The loop may have set binding to a limit that scenarios could meet although another was out
    // of their reach, so the first limit passed is named instead. If only the notes help, that is
    // a limit in bytes, since entries and values would have cleared by_notes.
    if (!by_scenarios) binding = over.front().first;
    const std::string e = limit_words(binding, project, limits);
    const Arg scenarios = count_arg(project.scenarios.size());
    if (!by_scenarios) {
        return i18n::render("project.error.seal-notes",
                            "with one more seal, {e}; each seal keeps a copy of the notes and the seals "
                            "made stay in the file, so to seal again shorten its notes by about "
                            "{characters} characters",
                            {{"e", Arg::from(e)}, {"characters", count_arg(characters)}});
    }
    // From here removing scenarios is enough. When entries or values bind, by_notes is already
    // false, so those two messages offer no shortening of the notes.
    switch (binding) {
        case Limit::entries:
            return i18n::render("project.error.seal-entries",
                                "with one more seal, {e}; each scenario and each seal is an entry of the "
                                "file and the seals made stay in it, so to seal again remove {count} of "
                                "its {scenarios} scenarios; the notes take no entry of their own",
                                {{"e", Arg::from(e)}, {"count", count_arg(count)}, {"scenarios", scenarios}});
        case Limit::values:
            return i18n::render(
                "project.error.seal-values",
                "with one more seal, {e}; each seal keeps a copy of every scenario and the seals made "
                "stay in the file, so to seal again remove about {count} of its {scenarios} scenarios, "
                "each of which takes some {values} values in its own entry and as many in the new "
                "seal; the notes and the name are one value each, however long",
                {{"e", Arg::from(e)},
                 {"count", count_arg(count)},
                 {"scenarios", scenarios},
                 {"values", count_arg(static_cast<std::uint64_t>(std::llround(average_values)))}});
        // Both limits in bytes share the messages below, where by_notes decides whether the notes
        // are offered as a second way. It can be false even here, when the notes are too short or
        // a limit of entries or values is passed as well.
        case Limit::bytes:
        case Limit::seal_bytes:
            break;
    }
    if (by_notes) {
        return i18n::render("project.error.seal-bytes-or-notes",
                            "with one more seal, {e}; each seal keeps a copy of every scenario and of the "
                            "notes, and the seals made stay in the file, so to seal again remove about "
                            "{count} of its {scenarios} scenarios or shorten its notes by about "
                            "{characters} characters",
                            {{"e", Arg::from(e)},
                             {"count", count_arg(count)},
                             {"scenarios", scenarios},
                             {"characters", count_arg(characters)}});
    }
    return i18n::render("project.error.seal-bytes",
                        "with one more seal, {e}; each seal keeps a copy of every scenario and of the "
                        "notes, and the seals made stay in the file, so to seal again remove about "
                        "{count} of its {scenarios} scenarios",
                        {{"e", Arg::from(e)}, {"count", count_arg(count)}, {"scenarios", scenarios}});
}

}  // namespace sorvelt::project
