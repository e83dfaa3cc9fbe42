// A report preview too long to lay out (two thousand references of some
// 2.3 KB each) is refused in the request's language, at once (in little of
// the server's processor time), and the typesetter is never started for it:
// the server's temporary folder stays empty.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <iostream>

#include "apps/desktop/preview/tests/report_request_sample.hpp"
#include "apps/desktop/tests/child_program.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"
#include "core/json/read.hpp"

namespace sorvelt::shell::testing {
namespace {

std::string long_report_request() {
    const std::string result = preview::testing::pooled_result_json();
    std::vector<std::string> references;
    for (int i = 0; i < 2000; ++i)
        references.push_back("Auteur " + std::to_string(i) + ". " + std::string(2300, 'x') + ".");
    return R"({"request":{"title":"Essai","result":)" + result +
           R"(,"method_title":"Deux moyennes","references":)" +
           json::compact(json::strings_value(references)) +
           R"(,"headline":[["Par bras","64"]],"language":"fr"}})";
}

TEST(ServeLongPreview, APreviewTooLongToLayOutIsRefusedInTheRequestsLanguageWithoutTheTypesetter) {
    const ::sorvelt::testing::ScratchDir temporary;
    RunningUlvarn server({"serve"}, {"TMPDIR=" + temporary.path().string()});
    const ServedAt served = server.served_at(std::chrono::seconds(30));
    ASSERT_GT(served.port, 0) << served.address;

    httplib::Client client("127.0.0.1", served.port);
    client.set_read_timeout(120, 0);
    const std::string request = long_report_request();
    const auto started = std::chrono::steady_clock::now();
    const double processor_start = server.processor_seconds();
    const auto refused =
        client.Post("/__preview/preview_report", {{"X-Ulvarn-Token", served.token}}, request,
                    "application/json");
    const double processor = server.processor_seconds() - processor_start;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_EQ(refused->body,
              "la production du rapport a échoué\u202F: le rapport est trop long pour l’aperçu, "
              "qui ne met pas en "
              "page plus de 1\u202F048\u202F576 octets de texte\u202F; exportez-le pour le lire en "
              "entier");
    // Typesetting it took 24 s, and then failed.
    EXPECT_LT(processor, 10.0);
    std::cout << "refused in " << processor << " s of the server's processor time, " << seconds
              << " s in all\n";
    EXPECT_TRUE(::sorvelt::testing::names_in(temporary.path()).empty())
        << "the typesetter was started";
    EXPECT_EQ(server.stop(SIGTERM, std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
