#include <gtest/gtest.h>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "project/migrate.hpp"

namespace sorvelt::project {
namespace {

TEST(ProjectError, EachKindFramesItsDetail) {
    EXPECT_EQ(ProjectError::io("Permission denied").text(), "project file I/O failed: Permission denied");
    EXPECT_EQ(ProjectError::malformed("missing field \"id\"").text(),
              "project file is malformed: missing field \"id\"");
    EXPECT_EQ(ProjectError::unsavable("two scenarios share the id `a`").text(),
              "the project cannot be saved: two scenarios share the id `a`");
    EXPECT_EQ(ProjectError::newer_format(10, 9).text(),
              "this project was saved by a newer version of Ulvarn (format 10; this build reads up to 9) — update "
              "the application to open it");
}

// The detail keeps the language of the moment it arose; the frame takes the
// language of the moment it is shown.
TEST(ProjectError, TheDetailKeepsItsLanguageAndTheFrameFollowsTheReader) {
    const i18n::ScopedCatalogue french(
        "project--error--malformed = le fichier de projet est mal formé : { $e }\n"
        "project--error--version-zero = le manifeste déclare la version { $v }\n"
        "project--error--newer = format { $found } au-delà de { $supported }\n");
    const ProjectError in_french = [] {
        auto guard = i18n::scope(i18n::Lang::Fr);
        return migrate(Project{}, 0).error();
    }();
    EXPECT_EQ(in_french.text(), "project file is malformed: le manifeste déclare la version 0");
    {
        auto guard = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(in_french.text(), "le fichier de projet est mal formé : le manifeste déclare la version 0");
        EXPECT_EQ(migrate(Project{}, 12000).error().text(), "format 12\u202F000 au-delà de 9");
    }
}

}  // namespace
}  // namespace sorvelt::project
