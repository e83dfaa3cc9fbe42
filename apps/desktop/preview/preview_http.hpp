#pragma once
// The HTTP library's server, holding its connections the preview server's
// way: the library accepts each connection and answers its requests, but
// the connection waits for each request without a thread
// (request_waiter.hpp), the request is answered on a thread of its own
// (connection_threads.hpp), and its waits count against one allowance
// (connection_stream.hpp). Once answered, the connection goes back to wait
// for its next request, unless the request ends it (request_framing.hpp).

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "apps/desktop/preview/connection_stream.hpp"
#include "apps/desktop/preview/connection_threads.hpp"
#include "apps/desktop/preview/request_waiter.hpp"

namespace sorvelt::preview {

struct ConnectionLimits {
    // The longest a client may keep a request waiting: for its head, for
    // each part of its body or for room for its answer.
    std::chrono::milliseconds timeout;
    // The pace, in bytes a second, that earns a request's body or answer
    // more waiting than the timeout.
    std::uint64_t transfer_floor;
    std::size_t max_head;      // bytes
    std::size_t max_threads;   // requests answered at once
    std::size_t max_reading;   // of them waiting on their clients
    std::size_t max_waiting;   // connections waiting for a request
    std::size_t max_requests;  // answered on one connection
};

class PreviewHttp final : public httplib::Server {
public:
    // refusal: the whole answer to a head refused, as the waiter sends it.
    PreviewHttp(ConnectionLimits limits, std::function<std::string(WaitFault)> refusal);
    ~PreviewHttp() override;

private:
    class AcceptedConnections;

    // Called by the library for each connection it accepts, on its
    // accepting thread: the connection is handed to the waiter.
    bool process_and_close_socket(socket_t socket) override;
    // Answers the request whose head the connection holds; on a thread of
    // the pool.
    void answer(Connection connection);
    // Closes the waiting connections and waits for the answers under way.
    void end_connections();

    const ConnectionLimits limits_;
    std::atomic<bool> ending_ = false;
    ConnectionThreads threads_;
    RequestWaiter waiter_;
};

}  // namespace sorvelt::preview
