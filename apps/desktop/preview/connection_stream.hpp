#pragma once
// One connection of the preview server, and the stream the HTTP library
// reads a request from and writes its answer to.
//
// The library's own timeouts hold each read and each write apart: a client
// that sends a byte every few seconds, or takes its answer as slowly, keeps
// its thread for as long as it likes. Here every wait of one request, for
// its body and for room for its answer, counts against one allowance: the
// timeout, and one second more for each transfer_floor bytes that have
// moved, so that a large body or answer at any reasonable pace gets
// through and a trickle does not. No single wait outlasts the timeout.
//
// A chunked body is checked as the library reads it (chunk_syntax.hpp): a
// read that would hand it a broken framing fails instead.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "apps/desktop/preview/chunk_syntax.hpp"

namespace sorvelt::preview {

// A connection between its requests: its socket (non-blocking) and what it
// has sent beyond the requests read so far.
struct Connection {
    int socket = -1;
    std::string received;
    std::size_t taken = 0;     // bytes of received already read
    std::size_t answered = 0;  // requests answered on it
    // The request handed over to be answered: the length of its head, at
    // the start of what is unread, and whether its body comes in chunks.
    std::size_t head = 0;
    bool chunked = false;

    std::string_view unread() const { return std::string_view(received).substr(taken); }
};

// Shuts the connection down and closes its socket.
void close_connection(Connection& connection);

struct WaitAllowance {
    std::chrono::milliseconds timeout;
    std::uint64_t transfer_floor;  // bytes a second
    // Asked before the request waits for room for its answer: false when it
    // may not keep its thread for that, and the connection is given up.
    std::function<bool()> may_wait_for_room;
};

// Whether the client has closed its end of the connection, or the
// connection is broken; without waiting.
bool client_gone(int socket);

class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, WaitAllowance allowance)
        : connection_(connection), allowance_(allowance), head_left_(connection.head) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    // Writes all of it, or fails.
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_.socket; }

    // Whether the client was lost, or kept the request waiting past its
    // allowance: the connection can carry no other request.
    bool failed() const { return failed_; }

private:
    // Waits until the socket is ready for events, within the allowance left.
    bool wait_for(short events) const;
    // Whether the socket has room for more of the answer, at once or once
    // the request may wait for it.
    bool wait_for_room() const;

    Connection& connection_;
    const WaitAllowance allowance_;
    mutable std::chrono::steady_clock::duration waited_{};
    std::uint64_t moved_ = 0;
    mutable bool failed_ = false;
    // The head's bytes not yet read; what follows them is the body.
    std::size_t head_left_;
    ChunkSyntax chunks_;
};

}  // namespace sorvelt::preview
