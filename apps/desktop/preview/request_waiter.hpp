#pragma once
// The preview server's connections while they wait for their next request,
// all watched by one thread: a connection takes a thread of its own only
// once the request's head (its request line and headers) is in, and its
// body too when it declares a length that fits in max_head with the head.
// Connections that send nothing, or send a request a trickle at a time,
// hold no thread and keep no other request waiting, however many they are.
//
// What the waiter waits for must come within the timeout of the
// connection's opening or of its previous answer. A connection that sent
// nothing in that time is closed; one cut off inside its request is
// answered (408) and closed, and so is one whose head passes max_head bytes
// (431), holds too many header lines or one too long (431), or is not well
// formed or frames its body in a way not read (400, request_head.hpp). Past
// max_waiting connections, the one that has waited longest is closed to
// make room: a client that sends its request as it connects is never that
// one.

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "apps/desktop/preview/connection_stream.hpp"

namespace sorvelt::preview {

enum class WaitFault {
    too_slow,
    head_too_large,
    too_many_headers,
    line_too_long,
    malformed,
    bad_length,
    unframed_body
};

// How much of its request a connection holds, by its unread bytes: not yet
// what the waiter waits for; the request whole; or the head, with a body
// to be read as it comes (a transfer coding, a length that does not fit in
// max_head with the head, or a client that waits to be told to go on).
enum class Arrival { partial, whole, body_to_come };

Arrival arrival(std::string_view unread, std::size_t max_head);

struct RequestWaiterSetup {
    std::chrono::milliseconds timeout;
    std::size_t max_head;
    std::size_t max_waiting;
    // A connection whose request has arrived (Arrival::whole or
    // body_to_come), given away on the waiter's thread.
    std::function<void(Connection, Arrival)> ready;
    // The whole answer sent for a request refused.
    std::function<std::string(WaitFault)> answer;
};

class RequestWaiter {
public:
    // Starts the waiter's thread.
    explicit RequestWaiter(RequestWaiterSetup setup);
    ~RequestWaiter();
    RequestWaiter(const RequestWaiter&) = delete;
    RequestWaiter& operator=(const RequestWaiter&) = delete;

    // Watches the connection from now on; any thread. Once stopped, closes it.
    void add(Connection connection);
    // Closes every connection waiting and ends the thread.
    void stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        Connection connection;
        Clock::time_point since;
    };

    void run();
    void take_arrivals(std::deque<Waiting>& waiting);
    // Reads what the connection sent; false once it is given away or closed.
    bool receive(Waiting& waiting);
    // Gives the connection away when its request has arrived.
    bool hand_over(Connection& connection);
    void refuse(Connection& connection, WaitFault fault);

    const RequestWaiterSetup setup_;
    int wake_[2] = {-1, -1};  // a pipe: a byte in it ends the thread's wait
    std::mutex mutex_;
    std::vector<Connection> arrivals_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sorvelt::preview
