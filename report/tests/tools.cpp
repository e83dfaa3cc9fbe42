/*
 * Runs poppler's command-line tools through a shell and turns their output into text, a page count
 * or word boxes that tests can check. The PDF readers share one path through run and replace its
 * missing result with an empty string. A tool that fails therefore looks like a PDF with no text,
 * pages or words.
 */
#include "report/tests/tools.hpp"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>

namespace sorvelt::report::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "ulvarn-report-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real name. On failure path_
    // stays empty, which the destructor checks.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::optional<std::string> run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    // A non-zero exit or a death by signal discards the output already read.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

std::optional<std::string> find_tool(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        // With "/a:/b" the first pass tries /a and leaves "/b"; the second finds no colon and
        // empties rest, ending the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return std::nullopt;
}

std::string pdf_text(const fs::path& pdf, int first, int last) {
    std::string command = "pdftotext -q -enc UTF-8";
    if (first > 0) command += " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return run(command + " '" + pdf.string() + "' -").value_or("");
}

int pdf_pages(const fs::path& pdf) {
    const std::string info = run("pdfinfo '" + pdf.string() + "'").value_or("");
    const std::size_t at = info.find("Pages:");
    // 6 is the length of "Pages:"; atoi skips the padding after it.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

std::vector<PdfWord> pdf_words(const fs::path& pdf) {
    const std::string html =
        run("pdftotext -q -enc UTF-8 -bbox '" + pdf.string() + "' -").value_or("");
    static const std::regex item(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> out;
    int page = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        // Only the word alternative has groups, so an unmatched first group means a page tag.
        // Counting it before its words numbers pages from 1.
        if (!m[1].matched) {
            ++page;
            continue;
        }
        out.push_back({m[5],
                       {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])},
                       page});
    }
    return out;
}

}  // namespace sorvelt::report::testing
