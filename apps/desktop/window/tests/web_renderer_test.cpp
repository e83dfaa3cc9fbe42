// The web view's drawing path by the machine: without a GPU render node the
// DMA-BUF path is turned off, with one it is left to WebKit, and a choice
// already in the environment stands either way.

#include "apps/desktop/window/web_renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::window {
namespace {

TEST(WebRenderer, TheDmabufPathIsTurnedOffOnlyWithoutARenderNode) {
    struct Case {
        const char* machine;
        std::vector<std::string> devices;  // none: no device folder at all
        bool folder;
        std::optional<std::string> before;
        std::optional<std::string> after;
    };
    const std::vector<Case> cases = {
        {"no GPU devices", {}, false, std::nullopt, "1"},
        {"a display card without render node", {"card0"}, true, std::nullopt, "1"},
        {"a render node", {"card0", "renderD128"}, true, std::nullopt, std::nullopt},
        {"the user's choice, no GPU", {}, false, "0", "0"},
        {"the user's choice, a render node", {"renderD128"}, true, "1", "1"},
    };
    constexpr const char* variable = "WEBKIT_DISABLE_DMABUF_RENDERER";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        const ::sorvelt::testing::ScratchDir scratch;
        const auto devices = scratch / "dri";
        if (c.folder) std::filesystem::create_directories(devices);
        for (const std::string& name : c.devices)
            std::ofstream(devices / name) << "";
        if (c.before) {
            setenv(variable, c.before->c_str(), 1);
        } else {
            unsetenv(variable);
        }
        choose_web_renderer(devices);
        const char* now = std::getenv(variable);
        EXPECT_EQ(now != nullptr ? std::optional<std::string>(now) : std::nullopt, c.after);
    }
    unsetenv(variable);
}

}  // namespace
}  // namespace sorvelt::window
