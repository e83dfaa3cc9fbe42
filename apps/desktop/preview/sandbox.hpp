#pragma once
// The preview server's test mode keeps every file a command touches inside
// one folder: a relative path is taken inside it, an absolute path must lie
// inside it (symbolic links of the parts that exist followed), and the
// recovery files live in its "recovery" folder.

#include <filesystem>

#include "apps/desktop/shell/file_policy.hpp"

namespace sorvelt::preview {

class Sandbox final : public shell::FilePolicy {
public:
    // root: an existing folder.
    explicit Sandbox(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }

    std::expected<std::filesystem::path, std::string> recovery_dir() const override;

private:
    std::expected<std::filesystem::path, std::string> resolve_text(
        std::string_view path) const override;

    std::filesystem::path root_;  // canonical
};

}  // namespace sorvelt::preview
