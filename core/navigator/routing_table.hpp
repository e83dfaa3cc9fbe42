#pragma once
// The design navigator's routing table: the questions put to the user with
// their options, and for every outcome × comparison pair the method the
// navigator recommends, with its alternatives and a sentence saying why, or
// the sentence that explains why no method applies. It is written in TOML so
// that a statistician can review it as a document, compiled into the program,
// and parsed and translated afresh for every request: nothing here is cached.
//
// Every record owns its texts; lists keep the order of the document and the
// string-keyed tables (refusals, presets) are ordered by key. Ids are
// compared byte for byte. The table speaks of methods as kernels: every
// kernel, alternative and suggestion is a method id of the catalogue.

#include <cstdint>
#include <expected>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/json/codec.hpp"
#include "core/values/navigator_path.hpp"
#include "core/navigator/resolution.hpp"

namespace sorvelt {

class Registry;

// The navigator's one failure value: a message text, shown as it stands.
// When the answers lead to a method this build does not hold, it also names
// that method's id and carries the route's why, which describes it in words.
struct NavigatorError {
    std::string message;
    std::string missing_kernel;
    std::string why;
    bool operator==(const NavigatorError&) const = default;
};

inline void PrintTo(const NavigatorError& error, std::ostream* out) {
    *out << "NavigatorError(\"" << error.message << "\")";
}

struct Option_ {
    std::string id;  // unique across all questions
    std::string label;
    std::string detail;       // empty when the table gives none
    std::string consequence;  // what the protocol must carry; may be empty
    // The modifier that choosing the option switches on.
    std::optional<std::string> modifier;

    bool operator==(const Option_&) const = default;
};

struct Question {
    // "outcome", "comparison", "claim", "justification" or "modifiers": also
    // the key of its answer.
    std::string id;
    std::string prompt;
    std::string help;
    bool multiple = false;  // whether several options may be chosen
    std::vector<Option_> options;

    bool operator==(const Question&) const = default;
};

// Option id -> the sentence that refuses the option.
using Refusals = IdMap<std::string>;
// Option id -> (choice parameter id -> choice id), preset on the method's form
// when the option is answered.
using Presets = IdMap<IdMap<std::string>>;

// A `when` entry of a route: another recommendation when its trigger is
// answered.
struct Override {
    std::optional<std::string> claim;          // the claim in force
    std::optional<std::string> modifier;       // an option of "modifiers"
    std::optional<std::string> justification;  // the answered justification
    std::string kernel;
    std::vector<std::string> alternatives;  // at most two
    std::string why;
    // Options the kernel itself answers: no frame or modifier is switched on.
    std::vector<std::string> absorbs;
    Refusals refuse;
    Presets preset;
    // The kernel tests one-sided by construction and has no "tails" choice
    // that says so: a test of no difference is noted as one-sided.
    bool one_sided = false;

    bool operator==(const Override&) const = default;
};

struct Route {
    std::string outcome;     // an option id of "outcome"
    std::string comparison;  // an option id of "comparison"
    std::string kernel;
    std::vector<std::string> alternatives;
    std::string why;
    std::vector<std::string> absorbs;
    Refusals refuse;
    Presets preset;
    std::vector<Override> when;  // in the order written
    bool one_sided = false;      // as in Override

    bool operator==(const Route&) const = default;
};

// A pair that no method sizes.
struct Unrouted {
    std::string outcome;
    std::string comparison;
    std::string because;
    std::vector<std::string> suggest;

    bool operator==(const Unrouted&) const = default;
};

// A method that no path of answers leads to, with the reason.
struct SearchOnly {
    std::string kernel;
    std::string because;

    bool operator==(const SearchOnly&) const = default;
};

// Where the pilot rule-of-thumb justification leads on every routed pair.
struct Heuristic {
    std::string kernel;
    std::vector<std::string> alternatives;
    std::string why;

    bool operator==(const Heuristic&) const = default;
};

// One row of a report's account of a stored navigator path: a question's
// prompt and the label of the option chosen (several labels joined).
struct DescriptionRow {
    std::string label;
    std::string value;

    bool operator==(const DescriptionRow&) const = default;
};

struct RoutingTable {
    // The version of the table's content, carried by a recommendation.
    std::uint32_t version = 0;
    std::vector<Question> questions;  // in the order asked
    std::vector<Route> routes;
    std::vector<Unrouted> unrouted;
    std::vector<SearchOnly> search_only;
    Heuristic heuristic;

    // Reads a TOML document. A syntax error, a missing required key, a
    // repeated key or a value of the wrong kind gives "routing table: "
    // followed by the reader's message; a table without one of the questions
    // "outcome", "comparison", "claim", "justification" and "modifiers" gives
    // "routing table: no `<id>` question" for the first missing in that
    // order. Nothing else is checked.
    static std::expected<RoutingTable, NavigatorError> parse(std::string_view text);

    // The table compiled into the program, parsed and in the calling thread's
    // language. A failure to parse is a defect of the build, thrown as a
    // ProgrammingError.
    static RoutingTable shipped();

    // The table with every non-empty text (prompts, help texts, labels,
    // details, consequences, whys, refusal sentences, reasons) replaced by
    // its message under a key made of the ids around it, in the calling
    // thread's language. Ids and everything else stay as written.
    static RoutingTable localized(RoutingTable table);

    // The first question with the id, or null.
    const Question* question(std::string_view id) const;
    // Within the first question with question_id, the first option with
    // option_id, or null.
    const Option_* option(std::string_view question_id, std::string_view option_id) const;

    // The rows of a stored path's answers: outcome, comparison, then claim
    // and justification when answered, then the modifier options joined by
    // ", " when any; an id the table does not have is shown as itself.
    std::vector<DescriptionRow> describe(const Answers& answers) const;

    // The recommendation or refusal for the answers, asking the catalogue
    // through the registry; an error when an answer names no option of its
    // question or the chosen method is not registered.
    std::expected<Resolution, NavigatorError> resolve(const Answers& answers,
                                                      const Registry& registry) const;

    bool operator==(const RoutingTable&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","label","detail","consequence","modifier"}, the modifier null when the
// option switches none; written only.
template <>
struct Codec<Option_> {
    static Value write(const Option_& option);
};

// {"id","prompt","help","multiple","options"}; written only.
template <>
struct Codec<Question> {
    static Value write(const Question& question);
};

}  // namespace sorvelt::json
