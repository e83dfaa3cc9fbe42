/*
 * Converts the location with local_path(), then puts the path through files.resolve(); a failed
 * conversion returns its error before the file rules are asked.
 */
#include "apps/desktop/shell/chosen_file.hpp"

namespace sorvelt::shell {

std::expected<std::filesystem::path, std::string> chosen_file(const FilePolicy& files,
                                                              const ChosenLocation& location) {
    const auto path = local_path(location);
    if (!path) return std::unexpected(path.error());
    return files.resolve(path->string());
}

}  // namespace sorvelt::shell
