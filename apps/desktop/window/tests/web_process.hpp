#pragma once
// The web process that runs the window's page, as the system accounts for
// it: found among this process's descendants, and the processor time of its
// main thread, where the page's scripts, style and layout run, so that a
// test counts the page's own work however busy the machine is.

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sorvelt::window::testing {

namespace web_process_detail {

// A line's value in /proc/PID/status, "" when there is none.
inline std::string status_field(int pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            const std::size_t at = line.find_first_not_of(" \t", key.size() + 1);
            return at == std::string::npos ? "" : line.substr(at);
        }
    }
    return "";
}

}  // namespace web_process_detail

// The WebKit web process this process started (directly or through a
// sandbox's launcher), or 0 when there is none yet.
inline int web_process() {
    using web_process_detail::status_field;
    DIR* folder = opendir("/proc");
    if (folder == nullptr) return 0;
    int found = 0;
    while (dirent* entry = readdir(folder)) {
        const int pid = std::atoi(entry->d_name);
        if (pid <= 0 || status_field(pid, "Name").rfind("WebKitWebProces", 0) != 0) continue;
        for (int up = std::atoi(status_field(pid, "PPid").c_str()), depth = 0; up > 1 && depth < 4;
             up = std::atoi(status_field(up, "PPid").c_str()), ++depth) {
            if (up == ::getpid()) found = pid;
        }
    }
    closedir(folder);
    return found;
}

// The processor time the main thread of a process has run, in seconds (the
// scheduler's account, in nanoseconds); 0 when the system does not say.
inline double main_thread_seconds(int pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    std::uint64_t ran = 0;
    return schedstat >> ran ? 1e-9 * static_cast<double>(ran) : 0.0;
}

}  // namespace sorvelt::window::testing
