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

// The answers' values with the question each answers, in the order the
// navigator reads them: the members of the object, or the elements of the
// list, each of `modifiers` on its own.
std::vector<std::pair<std::string_view, const json::Value*>> answered(const json::Value& answers) {
    constexpr std::array<std::string_view, 5> questions = {"outcome", "comparison", "claim", "justification",
                                                          "modifiers"};
    std::vector<std::pair<std::string_view, const json::Value*>> out;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const json::Value* value = nullptr;
        if (answers.is_array()) {
            if (i < answers.as_array().size()) value = &answers.as_array()[i];
        } else {
            const json::Object& members = answers.as_object();
            const auto member = std::ranges::find(members, questions[i], &json::Member::key);
            if (member != members.end()) value = &member->value;
        }
        if (value == nullptr || (!value->is_string() && !value->is_array())) continue;
        if (value->is_string()) out.emplace_back(questions[i], value);
        else
            for (const json::Value& element : value->as_array()) out.emplace_back(questions[i], &element);
    }
    return out;
}

// An answer that names no option of its question is answers that cannot be
// read, as a member that names none of its names is: the reader's refusal
// of the first, placed in the text read, which lists its question's options.
std::optional<json::Error> answer_not_an_option(const json::Value& answers) {
    const std::vector<Question> questions = navigator::questions();
    for (const auto& [question_id, value] : answered(answers)) {
        const auto question = std::ranges::find(questions, question_id, &Question::id);
        if (question == questions.end()) continue;
        const std::string& given = value->as_string();
        if (std::ranges::find(question->options, given, &Option_::id) != question->options.end()) continue;
        std::vector<std::string_view> options;
        for (const Option_& option : question->options) options.push_back(option.id);
        json::Error refused = json::unknown_variant(*value, question_id, given, options);
        json::place_fault(refused, answers);
        return refused;
    }
    return std::nullopt;
}

// The reader's refusal as the command writes it: status 2.
int unreadable(std::ostream& err, const json::Error& error) {
    write_line(err, who,
               i18n::render("shell.navigator.unreadable", "the answers cannot be read: {message}",
                            {{"message", Arg::from(i18n::json_error_text(error))}}));
    return 2;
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
        unreadable(err, reading.error());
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
    if (const auto refused = answer_not_an_option(*json::parse(input))) return unreadable(err, *refused);
    const auto resolution = navigator::resolve(registry, reading->record);
    if (!resolution) {
        write_line(err, who, resolution.error().message);
        return 1;
    }
    out << json::with_controls_escaped(json::to_compact(*resolution)) << '\n';
    return 0;
}

}  // namespace sorvelt::shell
