// What a file dialog's chosen location gives a command: a path as it
// stands, a "file:" address on this computer as its path, anything else
// refused with a sentence naming it.

#include <gtest/gtest.h>

#include "apps/desktop/shell/dialogs.hpp"

namespace sorvelt::shell {
namespace {

namespace fs = std::filesystem;

TEST(ChosenLocation, OnlyAPathOrAFileAddressOnThisComputerIsALocalPath) {
    const struct {
        ChosenLocation location;
        std::optional<fs::path> path;  // none: refused
    } cases[] = {
        {fs::path("/home/u/Trial A.sorvelt"), fs::path("/home/u/Trial A.sorvelt")},
        {LocationUri{"file:///home/u/Trial%20A.sorvelt"}, fs::path("/home/u/Trial A.sorvelt")},
        {LocationUri{"file://localhost/home/u/caf%C3%A9.md"}, fs::path("/home/u/caf\u00e9.md")},
        {LocationUri{"FILE://LocalHost/tmp/a.pdf"}, fs::path("/tmp/a.pdf")},
        {LocationUri{"file:/tmp/a.pdf"}, fs::path("/tmp/a.pdf")},
        {LocationUri{"file:///tmp/a.pdf?x=1#top"}, fs::path("/tmp/a.pdf")},
        {LocationUri{"file://server/share/a.pdf"}, std::nullopt},
        {LocationUri{"file://localhost.example/a.pdf"}, std::nullopt},
        {LocationUri{"sftp://host/home/u/a.pdf"}, std::nullopt},
        {LocationUri{"file://"}, std::nullopt},
        {LocationUri{"file:relative/a.pdf"}, std::nullopt},
        {LocationUri{"file:///tmp/a%00.pdf"}, std::nullopt},
        {LocationUri{"file:///tmp/a%2"}, std::nullopt},
        {LocationUri{"file:///tmp/a%zz.pdf"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto* uri = std::get_if<LocationUri>(&c.location);
        const std::string shown = uri ? uri->text : std::get<fs::path>(c.location).string();
        const auto path = local_path(c.location);
        if (c.path) {
            EXPECT_EQ(path, *c.path) << shown;
        } else {
            ASSERT_FALSE(path.has_value()) << shown;
            EXPECT_EQ(path.error(), "`" + shown + "` is not a file on this computer");
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
