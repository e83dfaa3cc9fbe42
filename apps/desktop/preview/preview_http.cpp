#include "apps/desktop/preview/preview_http.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "apps/desktop/preview/request_framing.hpp"

namespace sorvelt::preview {
namespace {

// Bytes of the system's send buffer of a connection (it doubles them for
// its own bookkeeping).
constexpr int send_buffer = 128 * 1024;

}  // namespace

// The library's queue of accepted connections, which it shuts down when it
// stops listening: each connection is handed on at once.
class PreviewHttp::AcceptedConnections final : public httplib::TaskQueue {
public:
    explicit AcceptedConnections(PreviewHttp& server) : server_(server) {}
    void enqueue(std::function<void()> hand_over) override { hand_over(); }
    void shutdown() override { server_.end_connections(); }

private:
    PreviewHttp& server_;
};

PreviewHttp::PreviewHttp(ConnectionLimits limits, std::function<std::string(WaitFault)> refusal)
    : limits_(limits),
      threads_(limits.max_threads, limits.max_reading),
      waiter_({limits.timeout, limits.max_head, limits.max_waiting,
               [this](Connection connection, Arrival arrived) {
                   threads_.run([this, connection = std::move(connection)]() mutable { answer(std::move(connection)); },
                                arrived == Arrival::body_to_come);
               },
               std::move(refusal)}) {
    new_task_queue = [this] { return new AcceptedConnections(*this); };
}

PreviewHttp::~PreviewHttp() {
    end_connections();
}

bool PreviewHttp::process_and_close_socket(socket_t socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    // An answer goes out as headers and body in two writes: without this the
    // second waits for the client's delayed acknowledgement.
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // What the system keeps of answers not yet taken grows by itself to
    // megabytes a connection, several answers of a client that reads
    // nothing; a fixed buffer bounds it and is still far more than a
    // client on this computer leaves unread.
    ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
    Connection connection;
    connection.socket = socket;
    if (ending_)
        close_connection(connection);
    else
        waiter_.add(std::move(connection));
    return true;
}

void PreviewHttp::answer(Connection connection) {
    current_framing() = RequestFraming{};
    current_framing().socket = connection.socket;
    ConnectionStream stream(connection, {limits_.timeout, limits_.transfer_floor,
                                         [this] { return threads_.wait_on_client(); }});
    const bool last = ++connection.answered >= limits_.max_requests;
    bool closed_by_client = false;
    const bool written = process_request(stream, last, closed_by_client, nullptr);
    if (!written || last || closed_by_client || stream.failed() || current_framing().ends_connection() ||
        ending_) {
        close_connection(connection);
    } else {
        waiter_.add(std::move(connection));
    }
}

void PreviewHttp::end_connections() {
    ending_ = true;
    waiter_.stop();
    threads_.shutdown();
}

}  // namespace sorvelt::preview
