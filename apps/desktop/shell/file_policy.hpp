#pragma once
// Where the commands that touch files may read and write: the paths a
// caller names and the folder of the recovery files. The desktop program
// takes paths as given; the preview server's test mode confines every one
// to its sandbox folder.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::shell {

// The program's folders by the XDG rules, each "org.sorvelt.ulvarn" inside
// the user's folder of its kind: data in $XDG_DATA_HOME, else
// ~/.local/share (the rendered reason when neither is set); cache in
// $XDG_CACHE_HOME, else ~/.cache (none when neither is set).
std::expected<std::filesystem::path, std::string> application_data();
std::optional<std::filesystem::path> application_cache();

class FilePolicy {
public:
    virtual ~FilePolicy() = default;
    // The file a command is to use for a path its caller gave, or the
    // rendered reason why it may not. A path holding a NUL character is
    // refused whatever the policy: the system would take only what comes
    // before it, another file than the one named.
    std::expected<std::filesystem::path, std::string> resolve(std::string_view path) const;
    // The folder of the recovery files, or the rendered reason why there is
    // none.
    virtual std::expected<std::filesystem::path, std::string> recovery_dir() const = 0;

private:
    // resolve for a path without NUL.
    virtual std::expected<std::filesystem::path, std::string> resolve_text(
        std::string_view path) const = 0;
};

// The user's own files: every path as given; the recovery folder as
// recovery::dir finds it, in the application's data folder.
class UserFiles final : public FilePolicy {
public:
    std::expected<std::filesystem::path, std::string> recovery_dir() const override;

private:
    std::expected<std::filesystem::path, std::string> resolve_text(
        std::string_view path) const override;
};

}  // namespace sorvelt::shell
