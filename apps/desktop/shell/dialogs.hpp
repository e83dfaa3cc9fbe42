#pragma once
// The native dialogs the file commands and the unsaved-work prompts put up:
// save and open file dialogs with a default name and named extension
// filters, and a question with a confirming and a refusing button. Each
// answers once, through its callback, on whichever thread the dialog
// service answers on; a command waiting for a dialog holds no thread and
// does no file work in the callback, so a service that answers on the main
// thread (a GTK dialog's response) keeps the window responsive.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorvelt::shell {

struct FileFilter {
    std::string name;
    // Without the leading dot: "sorvelt", "pdf".
    std::vector<std::string> extensions;

    bool operator==(const FileFilter&) const = default;
};

// The name a save dialog offers, which the user confirms into a path: no
// folder, and nothing a file name should not hold. Path separators and
// control characters are left out, so that "../plan" offers "..plan" in
// the folder the dialog shows, never the one above it.
std::string usable_file_name(std::string_view name);

struct SaveDialog {
    // The default name comes from content (a project's or a report's name):
    // every save dialog offers it as usable_file_name makes it.
    SaveDialog(std::string_view default_name, std::vector<FileFilter> filters)
        : default_name(usable_file_name(default_name)), filters(std::move(filters)) {}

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

// The address of a chosen place that the dialog service could not give as a
// path on this computer (a GTK file chooser gives a "file:" or "sftp:" URI
// for it).
struct LocationUri {
    std::string text;

    bool operator==(const LocationUri&) const = default;
};

// What a file dialog chose: a path on this computer, or an address.
using ChosenLocation = std::variant<std::filesystem::path, LocationUri>;

// The chosen location, or none when the dialog was closed without a choice.
using FileAnswer = std::move_only_function<void(std::optional<ChosenLocation>)>;
// True when the confirming button was chosen.
using QuestionAnswer = std::move_only_function<void(bool)>;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void save_file(SaveDialog dialog, FileAnswer answer) = 0;
    virtual void open_file(OpenDialog dialog, FileAnswer answer) = 0;
    virtual void ask(Question question, QuestionAnswer answer) = 0;
};

// The file a chosen location names: a path as it stands; a "file:" address
// without a host, or with the host "localhost", as the path its segments
// spell once percent-decoded. Any other address cannot be written or read
// here and is refused with a rendered sentence naming it.
std::expected<std::filesystem::path, std::string> local_path(const ChosenLocation& location);

}  // namespace sorvelt::shell
