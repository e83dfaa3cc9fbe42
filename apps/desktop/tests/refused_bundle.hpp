#pragma once
// A bundle near the size a project file may take that is refused only once
// its whole structure has been read: folders, each named by 64 KB (the most
// a ZIP name holds), as many as the file holds, and no manifest. Reading
// it holds several copies of its names at its peak, so that the memory an
// ended refusal keeps shows plainly. Written to the file one record at a
// time: the tests measure the memory of the program that reads it, the
// window's tests their own.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "project/load.hpp"
#include "project/tests/raw_archive.hpp"

namespace sorvelt::shell::testing {

inline void write_refused_bundle(const std::filesystem::path& path) {
    using namespace project::testing;
    constexpr std::size_t name_bytes = 0xFFFF;
    // A folder's local and central records, and the end record after them.
    constexpr std::uint64_t folder_bytes = 30 + 46 + 2 * name_bytes;
    const int folders = static_cast<int>((project::bundle_limits.file_bytes - 22) / folder_bytes);
    const auto folder = [](int i) {
        std::string name = std::to_string(i);
        name.resize(name_bytes - 1, 'n');
        return stored_entry(name + "/", "");
    };
    std::ofstream out(path, std::ios::binary);
    std::uint64_t offset = 0;
    for (int i = 0; i < folders; ++i) {
        const std::string record = local_record(folder(i));
        out << record;
        offset += record.size();
    }
    const std::uint64_t directory = offset;
    const std::uint64_t local_size = 30 + name_bytes;
    for (int i = 0; i < folders; ++i) {
        const std::string record =
            central_record(folder(i), local_size * static_cast<std::uint64_t>(i));
        out << record;
        offset += record.size();
    }
    out << end_record(folders, offset - directory, directory);
}

}  // namespace sorvelt::shell::testing
