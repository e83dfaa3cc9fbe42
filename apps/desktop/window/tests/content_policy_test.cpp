// The page keeps to its own content: its style sheet and typefaces load from
// the program, a data image shows, while an image, a request and a
// navigation to any other address are refused before anything leaves the
// program (a listener on the loopback counts every connection made to it).

#include <gio/gio.h>

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

// Accepts connections on 127.0.0.1 and counts them.
class CountingListener {
public:
    CountingListener() : service_(g_socket_service_new()) {
        GError* error = nullptr;
        port_ = g_socket_listener_add_any_inet_port(G_SOCKET_LISTENER(service_), nullptr, &error);
        EXPECT_NE(port_, 0) << (error != nullptr ? error->message : "");
        g_signal_connect(service_, "incoming",
                         G_CALLBACK(+[](GSocketService*, GSocketConnection*, GObject*,
                                        gpointer data) {
                             ++*static_cast<int*>(data);
                             return FALSE;
                         }),
                         &connections_);
        g_socket_service_start(service_);
    }
    ~CountingListener() {
        g_socket_service_stop(service_);
        g_socket_listener_close(G_SOCKET_LISTENER(service_));
        g_object_unref(service_);
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int connections() const { return connections_; }

private:
    GSocketService* service_;
    guint16 port_ = 0;
    int connections_ = 0;
};

TEST_F(WindowTest, ThePageLoadsOnlyItsOwnContent) {
    CountingListener outside;
    const std::string got = page(R"(
        const violations = [];
        document.addEventListener('securitypolicyviolation',
            (e) => violations.push(e.violatedDirective + ' ' + e.blockedURI));
        const show = (src) => new Promise((done) => {
            const image = new Image();
            image.onload = () => done('shown');
            image.onerror = () => done('refused');
            image.src = src;
            document.body.append(image);
        });
        const outside_image = await show(')" + outside.origin() + R"(/outside.png');
        const data_image = await show('data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7');
        let request = 'answered';
        try { await fetch(')" + outside.origin() + R"(/outside.json'); } catch { request = 'refused'; }
        await document.fonts.ready;
        const typefaces = [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
        return {
            outside_image, data_image, request,
            style_rules: document.styleSheets[0].cssRules.length > 0,
            inter: typefaces.some((family) => family.includes('Inter')),
            violations: violations.sort(),
        };
    )");
    EXPECT_EQ(got, R"({"outside_image":"refused","data_image":"shown","request":"refused",)"
                   R"("style_rules":true,"inter":true,"violations":["connect-src )" +
                       outside.origin() + R"(/outside.json","img-src )" + outside.origin() +
                       R"(/outside.png"]})");
    screenshot("content-policy");

    // Nor does the page leave for another address.
    page("location.href = '" + outside.origin() + "/elsewhere.html'; return 0");
    spin_for(500ms);
    EXPECT_EQ(std::string(webkit_web_view_get_uri(program->web_view())),
              "ulvarn://app/index.html");
    EXPECT_EQ(page("return location.href"), R"("ulvarn://app/index.html")");
    EXPECT_EQ(outside.connections(), 0);
}

}  // namespace
}  // namespace sorvelt::window::testing
