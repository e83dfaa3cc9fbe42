#pragma once
// How the web view draws its page. WebKitGTK hands its frames to the window
// as DMA-BUF buffers of the GPU's render node; on a machine without one (a
// virtual machine, a virtual or remote X server) that path leaves the page
// blank or stale on the screen for seconds after it changes, so there the
// page is drawn through WebKit's other path instead. A choice the user made
// in the environment stands.

#include <filesystem>

namespace sorvelt::window {

// Before the first web view is made, while the program has one thread.
// devices: where the GPU's device files are.
void choose_web_renderer(const std::filesystem::path& devices = "/dev/dri");

}  // namespace sorvelt::window
