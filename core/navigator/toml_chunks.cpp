#include "core/navigator/toml_chunks.hpp"

#include <array>
#include <optional>
#include <vector>

#include <tbb/parallel_for.h>

namespace sorvelt::navigator {
namespace {

constexpr std::array<std::string_view, 4> cut_arrays = {"questions", "routes", "unrouted",
                                                         "search_only"};

struct Run {
    std::string_view text;
    std::string_view array;  // the array whose header opens the run; empty for the first
};

// The array named by a line written exactly "[[name]]" for a name of
// cut_arrays, or nothing.
std::optional<std::string_view> cut_header(std::string_view line) {
    for (std::string_view name : cut_arrays) {
        if (line.size() == name.size() + 4 && line.starts_with("[[") && line.ends_with("]]") &&
            line.substr(2, name.size()) == name) {
            return name;
        }
    }
    return std::nullopt;
}

// A run begins at each header of another array than the run before it, and
// at a header of the same array once the run holds chunk_bytes, so that every
// run after the first holds entries of one array only.
std::vector<Run> runs_of(std::string_view text, std::size_t chunk_bytes) {
    std::vector<Run> runs{{text, {}}};
    if (text.size() / 2 < chunk_bytes || text.find("\"\"\"") != std::string_view::npos ||
        text.find("'''") != std::string_view::npos) {
        return runs;
    }
    std::size_t start = 0;
    std::string_view array;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const auto name = cut_header(text.substr(at, end - at));
        if (name && at > start && (*name != array || at - start >= chunk_bytes)) {
            runs.back() = Run{text.substr(start, at - start), array};
            runs.push_back(Run{text.substr(at), *name});
            start = at;
            array = *name;
        }
        at = end + 1;
    }
    return runs;
}

TomlFailure failure_of(const toml::parse_error& e) {
    const auto& begin = e.source().begin;
    return std::string(e.description()) + " at line " + std::to_string(begin.line) + ", column " +
           std::to_string(begin.column);
}

std::expected<ParsedToml, TomlFailure> parse_whole(std::string_view text) {
    try {
        return ParsedToml{toml::parse(text), false};
    } catch (const toml::parse_error& e) {
        return std::unexpected(failure_of(e));
    }
}

// Moves what each later run defines into the first run's table: the entries
// of the run's own array are appended to those of the earlier runs of that
// array, and any other key is added. False, leaving the tables unusable, when
// a key is defined in two runs otherwise than as entries of the array of
// both their opening headers, or when the first run already defines such an
// array (as an inline array, say, which a header may not extend).
bool join(std::vector<toml::table>& tables, const std::vector<Run>& runs) {
    toml::table& base = tables.front();
    std::vector<std::string_view> opened;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        for (auto& [key, node] : tables[i]) {
            const std::string_view name = key.str();
            const bool entries = name == runs[i].array;
            const bool extend = entries && std::ranges::find(opened, name) != opened.end();
            if (!extend) {
                if (base.contains(name)) return false;
                if (entries) opened.push_back(runs[i].array);
                base.insert(name, std::move(node));
                continue;
            }
            toml::array* joined = base.get_as<toml::array>(name);
            toml::array* more = node.as_array();
            if (joined == nullptr || more == nullptr) return false;
            for (toml::node& entry : *more) {
                toml::table* t = entry.as_table();
                if (t == nullptr) return false;
                joined->push_back(std::move(*t));
            }
        }
    }
    return true;
}

}  // namespace

std::expected<ParsedToml, TomlFailure> parse_toml(std::string_view text, std::size_t chunk_bytes) {
    const std::vector<Run> runs = runs_of(text, chunk_bytes);
    if (runs.size() < 2) return parse_whole(text);

    std::vector<toml::table> tables(runs.size());
    std::vector<char> failed(runs.size(), 0);
    tbb::parallel_for(std::size_t{0}, runs.size(), [&](std::size_t i) {
        try {
            tables[i] = toml::parse(runs[i].text);
        } catch (const toml::parse_error&) {
            failed[i] = 1;
        }
    });
    if (std::ranges::find(failed, 1) != failed.end() || !join(tables, runs)) return parse_whole(text);
    return ParsedToml{std::move(tables.front()), true};
}

}  // namespace sorvelt::navigator
