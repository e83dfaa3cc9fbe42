/*
 * Cuts an accelerator at each "+", turns every part but the last into a GTK modifier and the last
 * into a GTK key name; a part that neither step accepts makes the whole result empty.
 */
#include "apps/desktop/window/accelerators.hpp"

#include <vector>

namespace sorvelt::window {
namespace {

std::optional<std::string> modifier(std::string_view name) {
    if (name == "CmdOrCtrl" || name == "Ctrl" || name == "Control") return "<Primary>";
    if (name == "Shift") return "<Shift>";
    if (name == "Alt") return "<Alt>";
    return std::nullopt;
}

std::optional<std::string> key(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name == ",") return "comma";
    if (name == "Enter") return "Return";
    // Besides the comma above, a lone character must be an ASCII letter or digit; longer names
    // such as "F11" pass through as they are.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 'a'));
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(name);
        return std::nullopt;
    }
    return std::string(name);
}

}  // namespace

std::optional<std::string> gtk_accelerator(std::string_view accelerator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t plus = accelerator.find('+', start);
        // At the last part plus is npos, and substr cuts the huge count down to what is left.
        // "Ctrl+" thus ends in an empty part, which key() turns down.
        parts.push_back(accelerator.substr(start, plus - start));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }

    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const auto mod = modifier(parts[i]);
        if (!mod) return std::nullopt;
        out += *mod;
    }
    const auto named = key(parts.back());
    if (!named) return std::nullopt;
    return out + *named;
}

}  // namespace sorvelt::window
