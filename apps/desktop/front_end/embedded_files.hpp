#pragma once
// The web front end compiled into the program: its page, scripts, style
// sheet and fonts, served to the window's web view and by the preview
// server from the program itself, never from disk.

#include <span>
#include <string_view>

namespace sorvelt::front_end {

struct EmbeddedFile {
    // Without a leading "/": "index.html", "assets/app.js".
    std::string_view path;
    std::string_view media_type;
    std::string_view bytes;
};

// Every file of the front end's build (the table is generated from it by
// apps/desktop/ui/tools/embed_files.mjs).
std::span<const EmbeddedFile> embedded_files();

// The file of files with exactly that path, or null.
const EmbeddedFile* find_file(std::span<const EmbeddedFile> files, std::string_view path);

}  // namespace sorvelt::front_end
