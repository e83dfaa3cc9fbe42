/*
 * Scans a device directory for a render node and, finding none, sets a WebKit environment
 * variable.
 */
#include "apps/desktop/window/web_renderer.hpp"

#include <cstdlib>
#include <string_view>

namespace sorvelt::window {
namespace {

bool has_render_node(const std::filesystem::path& devices) {
    std::error_code failed;
    // A missing or unreadable directory sets the error code instead of throwing, and so counts as
    // having no node.
    for (std::filesystem::directory_iterator entry(devices, failed), end;
         !failed && entry != end; entry.increment(failed)) {
        // renderD128 matches; card0 does not.
        if (std::string_view(entry->path().filename().native()).starts_with("renderD"))
            return true;
    }
    return false;
}

}  // namespace

void choose_web_renderer(const std::filesystem::path& devices) {
    constexpr const char* without_dmabuf = "WEBKIT_DISABLE_DMABUF_RENDERER";
    // Even an empty value counts as set and skips the scan.
    if (std::getenv(without_dmabuf) == nullptr && !has_render_node(devices))
        setenv(without_dmabuf, "1", 0);
}

}  // namespace sorvelt::window
