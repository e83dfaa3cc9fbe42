// Typesetting through the node worker, read back as a user meets the
// result: the PDF's text and fonts through poppler, the SVG pages through an
// XML parser; failures of the markup and of the worker itself.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/base/white_space.hpp"
#include "core/i18n/lang.hpp"
#include "report/render.hpp"
#include "report/tests/escaping_vectors.hpp"
#include "report/tests/report_fixtures.hpp"
#include "report/tests/tools.hpp"
#include "report/tests/xml_reading.hpp"
#include "report/typesetter_process.hpp"
#include "report/typesetting.hpp"
#include "report/typst_escape.hpp"
#include "report/typst_source.hpp"

namespace sorvelt::report {
namespace {

using testing::ScratchFolder;

std::string compiled_text(std::string_view markup, const ScratchFolder& scratch) {
    auto pdf = world::compile_pdf(markup, std::nullopt);
    EXPECT_TRUE(pdf.has_value()) << (pdf ? "" : pdf.error().detail);
    return testing::pdf_text(scratch.write("t.pdf", pdf.value_or("")));
}

TEST(Typesetting, APdfInEnglishAndFrenchWithOnlyEmbeddedFonts) {
    ScratchFolder scratch;
    auto english = render(testing::rich_input(), testing::all_options(), ReportFormat::pdf);
    ASSERT_TRUE(english.has_value()) << english.error().detail;
    EXPECT_TRUE(english->bytes.starts_with("%PDF-"));
    EXPECT_FALSE(english->figure.has_value());
    const auto file = scratch.write("en.pdf", english->bytes);
    const std::string text = testing::pdf_text(file);
    for (std::string_view expected :
         {"PRESSURE trial", "Sample size justification", "Justification", "Design size",
          "Power by sample size per group", "Validation of the method", "Reproducibility"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // Only the compiler's own families, every one embedded.
    const std::string fonts = testing::run("pdffonts '" + file.string() + "'").value_or("");
    std::size_t listed = 0;
    for (std::size_t line = fonts.find('\n', fonts.find("----")); line != std::string::npos;
         line = fonts.find('\n', line + 1)) {
        const std::string row = fonts.substr(line + 1, fonts.find('\n', line + 1) - line - 1);
        if (row.empty()) continue;
        ++listed;
        const bool ours = row.find("LibertinusSerif") != std::string::npos ||
                          row.find("NewCM") != std::string::npos ||
                          row.find("DejaVuSansMono") != std::string::npos;
        EXPECT_TRUE(ours) << row;
        EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
    }
    EXPECT_GT(listed, 0u) << fonts;

    const auto fr = i18n::scope(i18n::Lang::Fr);
    auto french = render(testing::rich_input(), testing::all_options(), ReportFormat::pdf);
    ASSERT_TRUE(french.has_value()) << french.error().detail;
    const std::string texte = testing::pdf_text(scratch.write("fr.pdf", french->bytes));
    for (std::string_view expected : {"Justification de la taille d’échantillon", "Taille de l’étude",
                                      "Validation de la méthode", "Reproductibilité"})
        EXPECT_NE(texte.find(expected), std::string::npos) << expected << "\n" << texte;
}

// The font rows of pdffonts: each font's name, and whether it is embedded.
std::vector<std::string> font_rows(const std::filesystem::path& pdf) {
    const std::string fonts = testing::run("pdffonts '" + pdf.string() + "'").value_or("");
    std::vector<std::string> rows;
    for (std::size_t line = fonts.find('\n', fonts.find("----")); line != std::string::npos;
         line = fonts.find('\n', line + 1)) {
        std::string row = fonts.substr(line + 1, fonts.find('\n', line + 1) - line - 1);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

// The families the program carries: the compiler's own, and the Noto fonts
// of the scripts they lack.
bool bundled_font(const std::string& row) {
    for (std::string_view family : {"LibertinusSerif", "NewCM", "DejaVuSansMono", "NotoSans", "NotoColorEmoji"})
        if (row.find(family) != std::string::npos) return true;
    return row.starts_with("[none]") && row.find("Type 3") != std::string::npos;  // a colour emoji's glyphs
}

TEST(Typesetting, EveryScriptIsDrawnByABundledFontAndReadsBackAsTyped) {
    const struct {
        const char* script;
        std::string text;
        const char* family;  // the font that must draw it, or "" for the compiler's own
    } scripts[] = {
        {"Japanese", "心不全試験の計画", "NotoSansCJK"},
        {"Chinese", "临床试验样本量", "NotoSansCJK"},
        {"Korean", "임상시험 표본 크기", "NotoSansCJK"},
        {"Thai", "การทดลองทางคลินิก", "NotoSansThai"},
        {"Devanagari", "नैदानिक परीक्षण", "NotoSansDevanagari"},
        {"Bengali", "ক্লিনিক্যাল ট্রায়াল", "NotoSansBengali"},
        {"Tamil", "மருத்துவ சோதனை", "NotoSansTamil"},
        {"Ethiopic", "ክሊኒካዊ ሙከራ", "NotoSansEthiopic"},
        {"Georgian", "კლინიკური კვლევა", "NotoSansGeorgian"},
        {"Armenian", "Կլինիկական փորձարկում", "NotoSansArmenian"},
        {"emoji", "🧪💊", ""},
        {"Greek", "Δοκιμή", ""},
        {"Cyrillic", "Испытание", ""},
        {"Hebrew", "ניסוי", ""},
        {"Arabic", "تجربة سريرية", ""},
    };
    ScratchFolder scratch;
    for (const auto& s : scripts) {
        const std::string typed = "Plan " + s.text;
        const std::string markup =
            typst_source::source({block::Heading{typed}, block::Paragraph{doc::text(typed)}}).text;
        auto pdf = world::compile_pdf(markup, std::nullopt);
        ASSERT_TRUE(pdf.has_value()) << s.script << ": " << pdf.error().detail;
        const auto file = scratch.write(std::string(s.script) + ".pdf", *pdf);
        const std::vector<std::string> rows = font_rows(file);
        bool drawn_by_family = *s.family == '\0';
        for (const std::string& row : rows) {
            EXPECT_TRUE(bundled_font(row)) << s.script << ": " << row;
            // Embedded, as a subset, with the text layer's map.
            EXPECT_NE(row.find(" yes "), std::string::npos) << s.script << ", not embedded: " << row;
            if (row.find("Type 3") == std::string::npos)
                EXPECT_NE(row.find(" yes yes yes "), std::string::npos) << s.script << ", not a subset: " << row;
            if (*s.family != '\0' && row.find(s.family) != std::string::npos) drawn_by_family = true;
        }
        EXPECT_TRUE(drawn_by_family) << s.script << " is not drawn by " << s.family;
        // The text layer holds every character, the heading's and the
        // paragraph's (poppler puts a right-to-left run, and a colour
        // emoji's pictures, apart from the Latin word beside them).
        const std::string text = testing::pdf_text(file);
        std::size_t found = 0;
        for (std::size_t at = text.find(s.text); at != std::string::npos; at = text.find(s.text, at + 1)) ++found;
        EXPECT_EQ(found, 2u) << s.script << ":\n" << text;
    }
}

TEST(Typesetting, ControlCharactersNeverReachTheTypesetterWhichUsesNoFontOfTheSystem) {
    ScratchFolder scratch;
    const std::string typed = "controls\x01 \x0b and \x1f here, \u0394\u03b9\u03ac \u041a\u0438\u0440";
    const std::string markup =
        typst_source::source({block::Heading{typed}, block::Paragraph{doc::text(typed)}}).text;
    auto pdf = world::compile_pdf(markup, std::nullopt);
    ASSERT_TRUE(pdf.has_value()) << pdf.error().detail;
    const auto file = scratch.write("controls.pdf", *pdf);
    for (const std::string& row : font_rows(file)) EXPECT_TRUE(bundled_font(row)) << row;
    const std::string text = testing::pdf_text(file);
    EXPECT_NE(text.find("controls and here, \u0394\u03b9\u03ac \u041a\u0438\u0440"), std::string::npos) << text;
    // The worker has mapped no font of the system's.
    const int pid = world::typesetter().process.pid();
    ASSERT_GT(pid, 0);
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string mapped((std::istreambuf_iterator<char>(maps)), {});
    EXPECT_EQ(mapped.find("/usr/share/fonts"), std::string::npos);
    EXPECT_EQ(mapped.find("/usr/local/share/fonts"), std::string::npos);
}

TEST(Typesetting, EqualMarkupGivesEqualPdfs) {
    const std::string markup = typst_source::source({block::Heading{"Same"}}).text;
    EXPECT_EQ(world::compile_pdf(markup, std::nullopt), world::compile_pdf(markup, std::nullopt));
}

TEST(Typesetting, EveryEscapedTextPrintsAsTyped) {
    ScratchFolder scratch;
    std::string markup = typst_source::source({}).text;
    for (const testing::EscapeCase& c : testing::typst_vectors)
        markup += "#block[" + typst_escape(c.text) + "]\n\n";
    const std::string text = collapse_white_space(compiled_text(markup, scratch));
    std::size_t from = 0;
    for (const testing::EscapeCase& c : testing::typst_vectors) {
        const std::string expected = collapse_white_space(c.text);
        if (expected.empty()) continue;
        const std::size_t at = text.find(expected, from);
        EXPECT_NE(at, std::string::npos) << "\"" << c.text << "\" is not printed as typed in\n" << text;
        if (at != std::string::npos) from = at + expected.size();
    }
}

TEST(Typesetting, SvgPagesMatchThePdfsPages) {
    ScratchFolder scratch;
    std::string markup = typst_source::source({block::Heading{"One"}}).text;
    markup += "#pagebreak()\nTwo\n#pagebreak()\nThree\n";
    auto pdf = world::compile_pdf(markup, std::nullopt);
    auto pages = world::compile_svg(markup, std::nullopt);
    ASSERT_TRUE(pdf.has_value() && pages.has_value());
    EXPECT_EQ(static_cast<int>(pages->size()), testing::pdf_pages(scratch.write("p.pdf", *pdf)));
    ASSERT_EQ(pages->size(), 3u);
    for (const std::string& page : *pages) {
        std::string error;
        const auto svg = testing::xml_elements(page, "svg", &error);
        ASSERT_TRUE(svg.has_value()) << error;
        ASSERT_EQ(svg->size(), 1u);
        EXPECT_EQ(svg->front().attribute("viewBox").value_or("").substr(0, 14), "0 0 595.2756 8");
    }
    // The preview of a report is its typeset pages.
    auto preview = preview_svg(testing::rich_input(), testing::all_options());
    auto report = render(testing::rich_input(), testing::all_options(), ReportFormat::pdf);
    ASSERT_TRUE(preview.has_value() && report.has_value());
    EXPECT_EQ(static_cast<int>(preview->size()), testing::pdf_pages(scratch.write("r.pdf", report->bytes)));
}

TEST(Typesetting, OnlyTheFigureFileResolves) {
    const std::string base = typst_source::source({}).text;
    const auto missing = world::compile_pdf(base + "#image(\"missing.svg\")\n", std::nullopt);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().detail, "file not found (searched at missing.svg)");
    const auto curve = world::compile_pdf(base + "#image(\"curve.svg\")\n", std::nullopt);
    ASSERT_FALSE(curve.has_value());
    EXPECT_EQ(curve.error().detail, "file not found (searched at curve.svg)");
    const auto outside = world::compile_pdf(base + "#read(\"/etc/hostname\")\n", std::nullopt);
    ASSERT_FALSE(outside.has_value());
    EXPECT_NE(outside.error().detail.find("file not found"), std::string::npos) << outside.error().detail;
    // A figure the markup never asks for is never read.
    EXPECT_TRUE(world::compile_pdf(base + "x\n", std::string("not an SVG")).has_value());
    const auto broken = world::compile_pdf(base + "#let x = (\n", std::nullopt);
    ASSERT_FALSE(broken.has_value());
    EXPECT_FALSE(broken.error().detail.empty());
}

// The world offers no date and no package: packages planted where the
// compiler would look for them on this computer (the home and data folders
// the program runs with) are not found, none is downloaded, and the worker
// cannot reach the network at all. The calendar itself still works.
TEST(Typesetting, TheWorldHasNoDateNoPackageAndNoNetwork) {
    ScratchFolder scratch;
    for (const std::string package :
         {"share/typst/packages/local/planted/0.1.0", "share/typst/packages/preview/planted/0.1.0",
          "cache/typst/packages/preview/planted/0.1.0"}) {
        std::filesystem::create_directories(scratch.path() / package);
        scratch.write(
            package + "/typst.toml",
            "[package]\nname = \"planted\"\nversion = \"0.1.0\"\nentrypoint = \"lib.typ\"\n");
        scratch.write(package + "/lib.typ", "#let planted = [PLANTED]\n");
    }
    const std::string home = scratch.path().string();
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const auto& [name, value] : {std::pair{"HOME", home},
                                      {"XDG_DATA_HOME", home + "/share"},
                                      {"XDG_CACHE_HOME", home + "/cache"}}) {
        const char* before = std::getenv(name);
        saved.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    const std::string base = typst_source::source({}).text;
    {
        const std::lock_guard lock(world::typesetter().lock);
        world::typesetter().process.kill_worker();
    }
    // This compilation meets the dead worker or starts the next one, which
    // has the environment above.
    (void)world::compile_pdf(base, std::nullopt);
    const struct {
        std::string markup;
        std::string error;
    } refused[] = {
        {"#datetime.today()", "unable to get the current date"},
        {"#datetime.today(offset: 2).display()", "unable to get the current date"},
        {"#import \"@local/planted:0.1.0\": planted\n#planted",
         "package not found (searched for @local/planted:0.1.0)"},
        {"#import \"@preview/planted:0.1.0\": planted\n#planted", "failed to download package"},
    };
    for (const auto& c : refused) {
        const auto pdf = world::compile_pdf(base + c.markup + "\n", std::nullopt);
        ASSERT_FALSE(pdf.has_value()) << c.markup;
        EXPECT_NE(pdf.error().detail.find(c.error), std::string::npos)
            << c.markup << ": " << pdf.error().detail;
    }
    const int pid = world::typesetter().process.pid();
    ASSERT_GT(pid, 0);
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string text((std::istreambuf_iterator<char>(status)), {});
    EXPECT_NE(text.find("Seccomp:\t2"), std::string::npos) << "no network filter:\n" << text;
    EXPECT_EQ(compiled_text(base + "#datetime(year: 2020, month: 1, day: 2).display()\n", scratch)
                  .find("2020-01-02"),
              0u);
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            unsetenv(s.name.c_str());
    }
}

TEST(Typesetting, AWorkerThatDiesOrHangsIsReplaced) {
    const std::string markup = typst_source::source({block::Heading{"Again"}}).text;
    ASSERT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());
    world::SharedTypesetter& shared = world::typesetter();
    {
        const std::lock_guard guard(shared.lock);
        shared.process.kill_worker();
    }
    // The next compilation either notices the death before asking or reports
    // it; the one after works in any case.
    const auto after_death = world::compile_pdf(markup, std::nullopt);
    if (!after_death) {
        EXPECT_EQ(after_death.error().detail, "the typesetter stopped unexpectedly");
    }
    EXPECT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());

    // A compilation that outruns its limit is abandoned with its worker.
    const std::string endless =
        R"({"op":"pdf","markup":"#for i in range(100000) { for j in range(100000) { } }","figure":null})";
    std::expected<world::WorkerAnswer, std::string> answer;
    int before = -1;
    {
        const std::lock_guard guard(shared.lock);
        before = shared.process.pid();
        answer = shared.process.ask(endless, std::chrono::milliseconds(400));
        EXPECT_EQ(shared.process.pid(), -1);
    }
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), "the typesetter did not answer within 0.4 s of its processor time");
    EXPECT_GT(before, 0);
    EXPECT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());

    // A worker that spends no processor time at all (here stopped by a
    // signal) is given up after the limit in wall time.
    {
        const std::lock_guard guard(shared.lock);
        ASSERT_GT(shared.process.pid(), 0);
        ::kill(shared.process.pid(), SIGSTOP);
        answer = shared.process.ask(R"({"op":"pdf","markup":"x","figure":null})",
                                    std::chrono::milliseconds(400));
        EXPECT_EQ(shared.process.pid(), -1);
    }
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), "the typesetter stopped working: it used no processor time for 0.4 s");
    EXPECT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());
}

// What the worker holds: its clock library loaded, its two ends of the
// socket and /dev/null, and nothing the program inherited without
// close-on-exec; what its clock library shares through /dev/shm (named by
// its process id) is gone once it runs, and stays gone when it is killed.
TEST(Typesetting, AWorkerHoldsOnlyItsOwnDescriptorsAndLeavesNoFileBehind) {
    ScratchFolder scratch;
    const std::filesystem::path marker = scratch.write("inherited", "held by the program");
    const int inherited = ::open(marker.c_str(), O_RDONLY);
    ASSERT_GE(inherited, 0);
    world::SharedTypesetter& shared = world::typesetter();
    {
        const std::lock_guard guard(shared.lock);
        shared.process.kill_worker();
    }
    const std::string markup = typst_source::source({block::Heading{"Held"}}).text;
    (void)world::compile_pdf(markup, std::nullopt);
    ASSERT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());
    const int first = shared.process.pid();
    ASSERT_GT(first, 0);
    const std::string proc = "/proc/" + std::to_string(first);
    std::vector<std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator(proc + "/fd")) {
        std::error_code unreadable;
        held.push_back(std::filesystem::read_symlink(entry.path(), unreadable).string());
    }
    EXPECT_EQ(std::count(held.begin(), held.end(), marker.string()), 0) << "an inherited descriptor";
    EXPECT_EQ(std::filesystem::read_symlink(proc + "/fd/0"), std::filesystem::read_symlink(proc + "/fd/1"));
    EXPECT_TRUE(std::filesystem::read_symlink(proc + "/fd/0").string().starts_with("socket:"));
    EXPECT_EQ(std::filesystem::read_symlink(proc + "/fd/2"), "/dev/null");
    std::ifstream maps(proc + "/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), {});
    EXPECT_NE(mapped.find("libfaketime"), std::string::npos) << "the clock library is loaded";
    const auto clock_files = [](int pid) {
        return std::vector<bool>{std::filesystem::exists("/dev/shm/faketime_shm_" + std::to_string(pid)),
                                 std::filesystem::exists("/dev/shm/sem.faketime_sem_" + std::to_string(pid))};
    };
    EXPECT_EQ(clock_files(first), std::vector<bool>({false, false}));
    {
        const std::lock_guard guard(shared.lock);
        shared.process.kill_worker();
    }
    (void)world::compile_pdf(markup, std::nullopt);
    ASSERT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());
    EXPECT_NE(shared.process.pid(), first);
    EXPECT_EQ(clock_files(first), std::vector<bool>({false, false}));
    EXPECT_EQ(clock_files(shared.process.pid()), std::vector<bool>({false, false}));
    ::close(inherited);
}

// A compilation slowed by a machine whose processors are all busy is not
// failed for the wall time it takes: what counts is the worker's own time.
TEST(Typesetting, ALoadedMachineSlowsACompilationWithoutFailingIt) {
    const std::string markup = typst_source::source({block::Heading{"Busy"}}).text;
    ASSERT_TRUE(world::compile_pdf(markup, std::nullopt).has_value());
    world::SharedTypesetter& shared = world::typesetter();
    const std::string request =
        R"({"op":"pdf","markup":"#for i in range(3000) { for j in range(1000) { } }","figure":null})";
    std::expected<world::WorkerAnswer, std::string> answer;
    {
        const std::lock_guard guard(shared.lock);
        const int worker = shared.process.pid();
        ASSERT_GT(worker, 0);
        // The worker is held stopped for most of each 100 ms, as a crowded
        // processor would hold it, while the limit is well above the time
        // the compilation needs of the processor (some 0.7 s) and well below the
        // wall time it takes so (some 3.5 s).
        std::atomic<bool> done = false;
        std::jthread crowd([&] {
            while (!done) {
                ::kill(worker, SIGSTOP);
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
                ::kill(worker, SIGCONT);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        const auto started = std::chrono::steady_clock::now();
        answer = shared.process.ask(request, std::chrono::seconds(2));
        done = true;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "the compilation took " << seconds << " s of wall time\n";
    }
    EXPECT_TRUE(answer.has_value()) << answer.error();
}

TEST(Typesetting, CompilationsFromSeveralThreadsTakeTurns) {
    std::vector<std::expected<std::string, ReportError>> results(4);
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < results.size(); ++i) {
            threads.emplace_back([&results, i] {
                results[i] = world::compile_pdf(
                    typst_source::source({block::Heading{"Thread " + std::to_string(i)}}).text, std::nullopt);
            });
        }
    }
    for (const auto& r : results)
        EXPECT_TRUE(r.has_value() && r->starts_with("%PDF-"));
}

}  // namespace
}  // namespace sorvelt::report
