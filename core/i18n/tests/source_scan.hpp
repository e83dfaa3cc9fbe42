#pragma once
// The scan of the program's sources for the texts it renders: the calls of
// i18n::render and i18n::localize whose key is a literal, with the English
// text written beside it, and the placeholders of English and French texts.
// For the tests of the French catalogue and of the rendered messages, which
// run with the repository root as working directory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/i18n/fluent/ast.hpp"

namespace sorvelt::i18n::source_scan {

struct Token {
    enum class Kind { identifier, string, other };
    Kind kind;
    std::string text;  // identifier, the decoded string, or the punctuation
    std::size_t line;
};

struct SourceFile {
    std::string file;
    std::vector<Token> tokens;
    std::vector<std::string> functions;  // the function whose body holds each token
};

struct CallSite {
    std::string file;
    std::size_t line;
    std::string function;  // "render" or "localize"
    std::string key;
    std::optional<std::string> english;  // absent when not a literal
};

// Every call site the sources hold, those of texts under a prefix included,
// with the calls whose prefix cannot be checked.
struct Scan {
    std::vector<CallSite> sites;
    std::vector<std::string> problems;
};

// Calls of render(…) or localize(…), unqualified or qualified by i18n::, whose
// first argument is a literal key ending at the first comma. Keys built at run
// time (a literal followed by "+", a variable) cannot be checked and are skipped.
std::vector<CallSite> call_sites(const std::string& file, const std::string& source);

SourceFile source_file(std::string file, const std::string& text);
Scan scan(const std::vector<SourceFile>& sources);

// The program's sources, tests and the front end's packages left out.
std::vector<SourceFile> read_sources();
Scan scan_sources();

// The placeholder names of an English text, read as the English rendering reads it.
std::set<std::string> placeholders(const std::string& english);

// The variables a French pattern names, in its selectors and variants too.
void collect_variables(const fluent::Pattern& pattern, std::set<std::string>& out);

// "{a, b}".
std::string joined(const std::set<std::string>& names);

// The catalogue files on disk, in the order the build joins them: by file name.
std::vector<std::filesystem::path> catalogue_files();

// Adjacent string literals joined, with the line of the first: the texts a
// source writes, keys and ids (no space) left out.
struct LiteralText {
    std::size_t line;
    std::string text;
    // The message of a ProgrammingError, which names the function and the
    // method for the programmer who reads it.
    bool programming_error;
};
std::vector<LiteralText> literal_texts(const SourceFile& source);

}  // namespace sorvelt::i18n::source_scan
