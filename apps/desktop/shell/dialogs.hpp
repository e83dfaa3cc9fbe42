#pragma once
// The native dialogs the file commands and the unsaved-work prompts put up:
// save and open file dialogs with a default name and named extension
// filters, and a question with a confirming and a refusing button. Each
// answers once, through its callback, on whichever thread the dialog
// service answers on; a command waiting for a dialog holds no thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorvelt::shell {

struct FileFilter {
    std::string name;
    // Without the leading dot: "sorvelt", "pdf".
    std::vector<std::string> extensions;

    bool operator==(const FileFilter&) const = default;
};

struct SaveDialog {
    std::string default_name;
    std::vector<FileFilter> filters;

    bool operator==(const SaveDialog&) const = default;
};

struct OpenDialog {
    std::vector<FileFilter> filters;

    bool operator==(const OpenDialog&) const = default;
};

struct Question {
    std::string title;
    std::string text;
    std::string confirm;
    std::string refuse;

    bool operator==(const Question&) const = default;
};

// The chosen file, or none when the dialog was closed without a choice.
using FileAnswer = std::move_only_function<void(std::optional<std::filesystem::path>)>;
// True when the confirming button was chosen.
using QuestionAnswer = std::move_only_function<void(bool)>;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void save_file(SaveDialog dialog, FileAnswer answer) = 0;
    virtual void open_file(OpenDialog dialog, FileAnswer answer) = 0;
    virtual void ask(Question question, QuestionAnswer answer) = 0;
};

}  // namespace sorvelt::shell
