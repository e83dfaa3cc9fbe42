#pragma once
// A dialog service whose dialogs stay up until the test answers them, as a
// user would: each call records what was put up and returns at once; the
// test then answers the oldest waiting dialog of its kind.

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <vector>

#include "apps/desktop/shell/dialogs.hpp"

namespace sorvelt::shell::testing {

class FakeDialogs final : public Dialogs {
public:
    void save_file(SaveDialog dialog, FileAnswer answer) override {
        const std::lock_guard lock(mutex_);
        saves_.push_back(std::move(dialog));
        files_.push_back(std::move(answer));
    }
    void open_file(OpenDialog dialog, FileAnswer answer) override {
        const std::lock_guard lock(mutex_);
        opens_.push_back(std::move(dialog));
        files_.push_back(std::move(answer));
    }
    void ask(Question question, QuestionAnswer answer) override {
        const std::lock_guard lock(mutex_);
        questions_.push_back(std::move(question));
        answers_.push_back(std::move(answer));
    }

    // Chooses the confirming (true) or refusing button of the oldest
    // question still up.
    void answer_question(bool confirm) { answer_oldest(answers_, confirm); }
    // Answers the oldest file dialog still up: a choice, or none.
    void answer_file(std::optional<ChosenLocation> chosen) {
        answer_oldest(files_, std::move(chosen));
    }

    std::vector<Question> questions() const {
        const std::lock_guard lock(mutex_);
        return questions_;
    }
    std::size_t open_dialogs() const {
        const std::lock_guard lock(mutex_);
        return opens_.size();
    }
    // Questions and file dialogs put up and not answered yet.
    std::size_t waiting() const {
        const std::lock_guard lock(mutex_);
        return answers_.size() + files_.size();
    }

private:
    // The answer runs outside the lock: it may put up the next dialog.
    template <class Answer, class Value>
    void answer_oldest(std::deque<Answer>& waiting, Value value) {
        Answer answer;
        {
            const std::lock_guard lock(mutex_);
            ASSERT_FALSE(waiting.empty()) << "no such dialog is up";
            answer = std::move(waiting.front());
            waiting.pop_front();
        }
        answer(std::move(value));
    }

    mutable std::mutex mutex_;
    std::vector<SaveDialog> saves_;
    std::vector<OpenDialog> opens_;
    std::vector<Question> questions_;
    std::deque<FileAnswer> files_;
    std::deque<QuestionAnswer> answers_;
};

}  // namespace sorvelt::shell::testing
