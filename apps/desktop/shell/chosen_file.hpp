#pragma once
// The file a file dialog chose, as a command may use it.

#include <expected>
#include <filesystem>
#include <string>

#include "apps/desktop/shell/dialogs.hpp"
#include "apps/desktop/shell/file_policy.hpp"

namespace sorvelt::shell {

// The location as a path on this computer, allowed by the file rules; or the
// rendered reason why it cannot be used, in the calling thread's language.
std::expected<std::filesystem::path, std::string> chosen_file(const FilePolicy& files,
                                                              const ChosenLocation& location);

}  // namespace sorvelt::shell
