/*
 * Turns the paths that commands give into full paths under one fixed folder, and refuses the
 * others with a message.
 */
#include "apps/desktop/preview/sandbox.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::preview {

namespace fs = std::filesystem;

Sandbox::Sandbox(const fs::path& root) : root_(fs::canonical(root)) {}

std::expected<fs::path, std::string> Sandbox::resolve_text(std::string_view path) const {
    const fs::path given(path);
    std::error_code failed;
    const fs::path full = fs::weakly_canonical(given.is_absolute() ? given : root_ / given, failed);
    // Compared by whole components: under the root /t/box, /t/box2 gives ../box2 and is refused,
    // though its text starts with the root's. The root itself gives "." and is refused too.
    const fs::path inside = full.lexically_relative(root_);
    const bool contained =
        !failed && !path.empty() && !inside.empty() && *inside.begin() != ".." && inside != ".";
    if (!contained) {
        return std::unexpected(i18n::render(
            "shell.preview.outside-sandbox", "`{path}` is outside the test folder {folder}",
            {{"path", i18n::Arg::from(path)}, {"folder", i18n::Arg::from(root_.string())}}));
    }
    return full;
}

std::expected<fs::path, std::string> Sandbox::recovery_dir() const {
    return root_ / "recovery";
}

}  // namespace sorvelt::preview
