#pragma once
// Reading the report's files back with the tools a user has: poppler's
// pdftotext, pdffonts and pdfinfo, LibreOffice. Files go to a scratch folder
// of the test's own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::report::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to name inside the folder and returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// What the command printed on standard output, or nothing when it could not
// run or ended with a non-zero status. The command goes to /bin/sh.
std::optional<std::string> run(const std::string& command);

// The tool's path on PATH, or nothing.
std::optional<std::string> find_tool(std::string_view name);

// The file's text through pdftotext (layout order, UTF-8), of pages first..last
// (0 for all).
std::string pdf_text(const std::filesystem::path& pdf, int first = 0, int last = 0);

// The number of pages pdfinfo reports.
int pdf_pages(const std::filesystem::path& pdf);

// A word of a PDF with its box, in points from the page's top left.
struct Box {
    double x0, y0, x1, y1;
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
};
struct PdfWord {
    std::string text;
    Box box;
    int page;  // from 1
};

// Every word of the file with its box, in pdftotext's reading order.
std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf);

}  // namespace sorvelt::report::testing
