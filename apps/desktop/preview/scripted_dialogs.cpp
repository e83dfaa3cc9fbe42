/*
 * Answers dialogs from a queue filled beforehand instead of showing them. Each save_file,
 * open_file or ask goes through next, which records the dialog and takes one answer under the
 * mutex, and then calls back before it returns. An answer is used up even when it does not suit
 * the dialog. The JSON codecs at the end read the scripted answers and write the recorded dialogs.
 */
#include "apps/desktop/preview/scripted_dialogs.hpp"

#include <iterator>

#include "core/json/read.hpp"

namespace sorvelt::preview {

bool ScriptedDialogs::script(std::vector<ScriptedAnswer> answers) {
    const std::lock_guard lock(mutex_);
    // The subtraction cannot wrap, as script_ grows only here and never past capacity. With 4,090
    // answers waiting, 6 more fit and 7 are refused.
    if (answers.size() > capacity - script_.size()) return false;
    script_.insert(script_.end(), std::make_move_iterator(answers.begin()),
                   std::make_move_iterator(answers.end()));
    return true;
}

std::vector<ShownDialog> ScriptedDialogs::shown() const {
    const std::lock_guard lock(mutex_);
    return shown_;
}

std::optional<ScriptedAnswer> ScriptedDialogs::next(ShownDialog dialog) {
    // One lock covers the record and the answer, so that dialogs from several threads take their
    // answers in the order shown_ lists them. A dialog is recorded even when the script is empty.
    const std::lock_guard lock(mutex_);
    shown_.push_back(std::move(dialog));
    if (script_.empty()) return std::nullopt;
    ScriptedAnswer answer = std::move(script_.front());
    script_.pop_front();
    return answer;
}

std::optional<shell::ChosenLocation> ScriptedDialogs::chosen_file(
    const std::optional<ScriptedAnswer>& answer) const {
    if (!answer) return std::nullopt;
    const auto* name = std::get_if<std::string>(&answer->answer);
    if (name == nullptr) return std::nullopt;
    auto file = sandbox_.resolve(*name);
    // A scripted file outside the test folder is as good as no choice.
    return file ? std::optional<shell::ChosenLocation>(*file) : std::nullopt;
}

void ScriptedDialogs::save_file(shell::SaveDialog dialog, shell::FileAnswer answer) {
    const auto scripted = next(ShownDialog{std::move(dialog)});
    // Called with the lock released, so the callback may itself put up another dialog.
    answer(chosen_file(scripted));
}

void ScriptedDialogs::open_file(shell::OpenDialog dialog, shell::FileAnswer answer) {
    const auto scripted = next(ShownDialog{std::move(dialog)});
    answer(chosen_file(scripted));
}

void ScriptedDialogs::ask(shell::Question question, shell::QuestionAnswer answer) {
    const auto scripted = next(ShownDialog{std::move(question)});
    // Null when there is no answer or it is not a boolean, so only a scripted true confirms.
    const bool* confirmed = scripted ? std::get_if<bool>(&scripted->answer) : nullptr;
    answer(confirmed != nullptr && *confirmed);
}

}  // namespace sorvelt::preview

namespace sorvelt::json {

// A text is taken as it stands: whether it lies in the sandbox is judged only when a file dialog
// uses it.
Result<preview::ScriptedAnswer> Codec<preview::ScriptedAnswer>::read(const Value& v) {
    if (v.is_string()) return preview::ScriptedAnswer{v.as_string()};
    if (v.is_null()) return preview::ScriptedAnswer{preview::ScriptedAnswer::Dismiss{}};
    if (v.is_bool()) return preview::ScriptedAnswer{v.as_bool()};
    return std::unexpected(invalid_type("answer", "a string, null or a boolean", v));
}

namespace {

Value filters_value(const std::vector<shell::FileFilter>& filters) {
    Array out;
    for (const shell::FileFilter& filter : filters) {
        Object o;
        put(o, "name", Value(filter.name));
        put(o, "extensions", strings_value(filter.extensions));
        out.push_back(Value(std::move(o)));
    }
    return Value(std::move(out));
}

}  // namespace

Value Codec<preview::ShownDialog>::write(const preview::ShownDialog& shown) {
    Object o;
    if (const auto* save = std::get_if<shell::SaveDialog>(&shown.dialog)) {
        put(o, "kind", Value("save"));
        put(o, "default_name", Value(save->default_name));
        put(o, "filters", filters_value(save->filters));
    } else if (const auto* open = std::get_if<shell::OpenDialog>(&shown.dialog)) {
        put(o, "kind", Value("open"));
        put(o, "filters", filters_value(open->filters));
    } else {
        // The one alternative left, so std::get finds it; a new kind of dialog in the variant
        // needs a branch of its own above.
        const auto& question = std::get<shell::Question>(shown.dialog);
        put(o, "kind", Value("question"));
        put(o, "title", Value(question.title));
        put(o, "text", Value(question.text));
        put(o, "confirm", Value(question.confirm));
        put(o, "refuse", Value(question.refuse));
    }
    return Value(std::move(o));
}

}  // namespace sorvelt::json
