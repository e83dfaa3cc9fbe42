/*
 * Collects raw system facts and turns them into one line of text in two separate steps, so that
 * the wording depends only on the facts passed in, the build's architecture and the current
 * language. Gathering keeps whole file texts; the fields are picked out of them only when the line
 * is composed. A source that can't be read leaves its fact empty or zero, and composing skips it
 * or falls back.
 */
#include "report/computer.hpp"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "core/base/white_space.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::report::system {
namespace {

// Copies the stream until its end without asking for a size first, which matters under /proc,
// where files report a size of 0. A file that does not open gives an empty string.
std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// The value of the first line "key=value" (os-release, quotes removed) or
// "key : value" (cpuinfo) with that key.
std::string field(std::string_view text, std::string_view key, char separator) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this goes one past the text's size, which ends the
        // loop.
        start = end + 1;
        const std::size_t at = line.find(separator);
        // The whole trimmed key must match, so "NAME" does not find "PRETTY_NAME". The split is at
        // the first separator, so a value may contain more of them.
        if (at == std::string_view::npos || trim_white_space(line.substr(0, at)) != key) continue;
        std::string_view value = trim_white_space(line.substr(at + 1));
        // The length check keeps a value that is a single quote mark from being taken as both its
        // opening and closing quote.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

constexpr std::string_view architecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i386";
#elif defined(__riscv)
    return "riscv64";
#else
    return "unknown architecture";
#endif
}

}  // namespace

ComputerFacts this_computer_facts() {
    ComputerFacts facts;
    facts.os_release = read_file("/etc/os-release");
    // The second path is tried when the first file is missing or empty.
    if (facts.os_release.empty()) facts.os_release = read_file("/usr/lib/os-release");
    facts.cpuinfo = read_file("/proc/cpuinfo");
    utsname names{};
    if (uname(&names) == 0) facts.kernel = names.release;
    facts.processors = std::thread::hardware_concurrency();
    return facts;
}

std::string describe(const ComputerFacts& facts) {
    std::string os = field(facts.os_release, "PRETTY_NAME", '=');
    // Without PRETTY_NAME, NAME "Debian" and VERSION "12" give "Debian 12"; a VERSION without a
    // NAME is not used.
    if (os.empty()) {
        os = field(facts.os_release, "NAME", '=');
        const std::string version = field(facts.os_release, "VERSION", '=');
        if (!os.empty() && !version.empty()) os += " " + version;
    }
    std::vector<std::string> parts = {os.empty() ? std::string("Linux") : os};
    if (!facts.kernel.empty()) parts.push_back("Linux " + facts.kernel);
    parts.emplace_back(architecture());
    if (std::string model = collapse_white_space(field(facts.cpuinfo, "model name", ':')); !model.empty())
        parts.push_back(std::move(model));
    // Singular and plural are separate messages, so each can be translated whole; a count of 0,
    // meaning unknown, adds no part.
    if (facts.processors == 1) {
        parts.push_back(i18n::render("report.system.processors.one", "{n} logical processor",
                                     {{"n", i18n::Arg::integer(1)}}));
    } else if (facts.processors > 1) {
        parts.push_back(i18n::render("report.system.processors.many", "{n} logical processors",
                                     {{"n", i18n::Arg::integer(facts.processors)}}));
    }
    std::string out;
    // The first part is never empty, so `out` is empty only before it and no comma leads the line.
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string this_computer() {
    return describe(this_computer_facts());
}

}  // namespace sorvelt::report::system
