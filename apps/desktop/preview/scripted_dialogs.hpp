#pragma once
// The dialogs of the preview's test mode: a test scripts the answers before
// it acts, and reads back which dialogs were put up. Each dialog takes the
// next scripted answer in order:
// - a text chooses that file (taken inside the test folder) in a file
//   dialog;
// - null closes a file dialog without a choice;
// - true or false chooses a question's confirming or refusing button.
// With no answer left, or one of the other kind, a file dialog is closed
// without a choice and a question refused, so unscripted work is kept.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "apps/desktop/preview/sandbox.hpp"
#include "apps/desktop/shell/dialogs.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::preview {

struct ScriptedAnswer {
    struct Dismiss {
        bool operator==(const Dismiss&) const = default;
    };
    std::variant<std::string, Dismiss, bool> answer;

    bool operator==(const ScriptedAnswer&) const = default;
};

// One dialog as it was put up.
struct ShownDialog {
    std::variant<shell::SaveDialog, shell::OpenDialog, shell::Question> dialog;

    bool operator==(const ShownDialog&) const = default;
};

class ScriptedDialogs final : public shell::Dialogs {
public:
    // Answers that may wait in the script at once.
    static constexpr std::size_t capacity = 4096;

    explicit ScriptedDialogs(const Sandbox& sandbox) : sandbox_(sandbox) {}

    // Appends answers to the script; false, and none appended, when more
    // than capacity would wait then.
    bool script(std::vector<ScriptedAnswer> answers);
    // Every dialog put up so far, in order.
    std::vector<ShownDialog> shown() const;

    void save_file(shell::SaveDialog dialog, shell::FileAnswer answer) override;
    void open_file(shell::OpenDialog dialog, shell::FileAnswer answer) override;
    void ask(shell::Question question, shell::QuestionAnswer answer) override;

private:
    // Records the dialog and takes the next answer, if any.
    std::optional<ScriptedAnswer> next(ShownDialog dialog);
    std::optional<shell::ChosenLocation> chosen_file(
        const std::optional<ScriptedAnswer>& answer) const;

    const Sandbox& sandbox_;
    mutable std::mutex mutex_;
    std::deque<ScriptedAnswer> script_;
    std::vector<ShownDialog> shown_;
};

}  // namespace sorvelt::preview

namespace sorvelt::json {

// Read only: a text, null, true or false.
template <>
struct Codec<preview::ScriptedAnswer> {
    static Result<preview::ScriptedAnswer> read(const Value& v);
};

// Written only: {"kind":"save","default_name":…,"filters":[{"name","extensions"}]},
// {"kind":"open","filters":[…]} or {"kind":"question","title","text","confirm","refuse"}.
template <>
struct Codec<preview::ShownDialog> {
    static Value write(const preview::ShownDialog& shown);
};

}  // namespace sorvelt::json
