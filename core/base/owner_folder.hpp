#pragma once
// Folders that hold what only their owner may read: unsaved work, notes of
// writes in hand.

#include <expected>
#include <filesystem>
#include <system_error>

namespace sorvelt {

// Creates the folder and each missing parent, readable by the owner only
// (0700); folders that exist already are left as they are.
std::expected<void, std::error_code> create_owner_folder(const std::filesystem::path& folder);

}  // namespace sorvelt
