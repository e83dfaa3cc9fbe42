#include "apps/desktop/commands/navigator.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "apps/desktop/commands/terminal_text.hpp"
#include "core/i18n/json_error.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/member_watch.hpp"
#include "core/json/read.hpp"
#include "core/json/write.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::shell {
namespace {

using i18n::Arg;

constexpr std::string_view who = "ulvarn navigator_resolve";

// The first answer, in the order the navigator reads them, that names no
// option of its question, with that question.
std::optional<const Question*> question_not_answered_by_an_option(const std::vector<Question>& questions,
                                                                   const Answers& answers) {
    std::vector<std::pair<std::string_view, std::string_view>> given = {{"outcome", answers.outcome},
                                                                        {"comparison", answers.comparison}};
    if (answers.claim) given.emplace_back("claim", *answers.claim);
    if (answers.justification) given.emplace_back("justification", *answers.justification);
    for (const std::string& modifier : answers.modifiers) given.emplace_back("modifiers", modifier);
    for (const auto& [question_id, answer] : given) {
        const auto question = std::ranges::find(questions, question_id, &Question::id);
        if (question == questions.end()) return std::nullopt;
        if (std::ranges::find(question->options, answer, &Option_::id) == question->options.end())
            return &*question;
    }
    return std::nullopt;
}

// After the navigator's refusal of an answer that is no option: the options
// of its question, which the refusal does not list.
void list_options(std::ostream& err, const Answers& answers) {
    const std::vector<Question> questions = navigator::questions();
    const auto question = question_not_answered_by_an_option(questions, answers);
    if (!question) return;
    std::string options;
    for (const Option_& option : (*question)->options) options += (options.empty() ? "`" : ", `") + option.id + "`";
    write_line(err, who,
               i18n::render("shell.navigator.options", "the options of the `{question}` question are {options}",
                            {{"question", Arg::from((*question)->id)}, {"options", Arg::from(options)}}));
}

}  // namespace

int navigator_questions(std::ostream& out) {
    out << json::with_controls_escaped(json::compact(json::list_value(navigator::questions()))) << '\n';
    return 0;
}

int navigator_resolve(const Registry& registry, std::string_view input, std::ostream& out,
                      std::ostream& err) {
    const auto reading = json::from_text_watched<Answers>(input);
    if (!reading) {
        write_line(err, who,
                   i18n::render("shell.navigator.unreadable", "the answers cannot be read: {message}",
                                {{"message", Arg::from(i18n::json_error_text(reading.error()))}}));
        // A whole value of the wrong shape ([], a string) is told the shape.
        const auto& fault = reading.error().fault;
        if (fault && fault->placed && fault->place.empty()) {
            write_line(err, who,
                       i18n::localize("shell.navigator.shape",
                                      "the answers are the option ids of the navigator's questions "
                                      "(`ulvarn navigator_questions`): an object with the members `outcome`, "
                                      "`comparison`, `claim`, `justification` and `modifiers` (a list), or the list "
                                      "of them in that order, of 2 to 5 elements; `claim` and `justification` may be "
                                      "null or left out"));
        }
        return 2;
    }
    for (const std::string& place : reading->unknown_members) {
        write_line(err, who,
                   i18n::render("shell.navigator.unknown-member",
                                "warning: the member `{place}` is not one the answers have, and is ignored",
                                {{"place", Arg::from(place)}}));
    }
    const auto resolution = navigator::resolve(registry, reading->record);
    if (!resolution) {
        write_line(err, who, resolution.error().message);
        list_options(err, reading->record);
        return 1;
    }
    out << json::with_controls_escaped(json::to_compact(*resolution)) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
