/*
 * Moves bytes between a connection's socket and the HTTP library. Reads and writes first try the
 * socket without blocking and wait in poll only when it is not ready. Those waits draw on one time
 * budget, which grows with the bytes moved in either direction, so a steady transfer may last long
 * while a stalled one runs out. The body of a chunked request passes the framing check before it
 * is handed on.
 */
#include "apps/desktop/preview/connection_stream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sorvelt::preview {
namespace {

using Clock = std::chrono::steady_clock;

// The most a read takes from the socket at once; what a request does not
// read stays with the connection for the next one.
constexpr std::size_t receive_chunk = 64 * 1024;

// When the system call fails, ip and port keep the caller's values. For a family other than IPv4
// and IPv6, ip becomes empty and port is left alone.
void address_of(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(socket, raw, &size) : ::getsockname(socket, raw, &size)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

}  // namespace

// The -1 makes a second call do nothing; closing the old number again could hit a descriptor the
// system has since given to something else.
void close_connection(Connection& connection) {
    if (connection.socket < 0) return;
    ::shutdown(connection.socket, SHUT_RDWR);
    ::close(connection.socket);
    connection.socket = -1;
}

// The zero timeout asks only for the present state. POLLRDHUP also reports a client that has shut
// down just its sending side.
bool client_gone(int socket) {
    pollfd state{socket, POLLRDHUP, 0};
    return ::poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool ConnectionStream::wait_for(short events) const {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    for (;;) {
        // Bytes moved buy time at the floor rate. With a timeout of 10 s and a floor of 1000 bytes
        // per second, 5000 bytes earn 5 s; after 12 s of waiting, 3 s are left.
        const auto earned = std::chrono::seconds(1) * static_cast<double>(moved_) /
                            static_cast<double>(allowance_.transfer_floor);
        const auto left = duration_cast<milliseconds>(allowance_.timeout + earned - waited_);
        int got = 0;
        if (left.count() > 0) {
            pollfd ready{connection_.socket, events, 0};
            const auto started = Clock::now();
            // However much time was earned, a single wait is no longer than the timeout.
            got = ::poll(&ready, 1, static_cast<int>(std::min(left, allowance_.timeout).count()));
            // Charged before the EINTR check, so that interrupted waits use up the budget too.
            waited_ += Clock::now() - started;
            if (got < 0 && errno == EINTR) continue;
        }
        // got is 0 both when the budget was already spent and when poll timed out.
        failed_ = got <= 0;
        return !failed_;
    }
}

bool ConnectionStream::is_readable() const {
    // Bytes already received must count first: poll sees only the socket and could wait for data
    // that is here.
    return !connection_.unread().empty() || wait_for(POLLIN);
}

// Room that exists now costs nothing from the budget; the allowance is asked only when the socket
// is full.
bool ConnectionStream::wait_for_room() const {
    pollfd room{connection_.socket, POLLOUT, 0};
    if (::poll(&room, 1, 0) == 1 && (room.revents & POLLOUT) != 0) return true;
    if (allowance_.may_wait_for_room()) return wait_for(POLLOUT);
    failed_ = true;
    return false;
}

bool ConnectionStream::is_writable() const {
    return wait_for_room();
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    Connection& c = connection_;
    // The socket is read only once the earlier bytes are used up, so a call may return fewer bytes
    // than size.
    if (c.unread().empty()) {
        c.received.resize(receive_chunk);
        c.taken = 0;
        for (;;) {
            const ssize_t got = ::recv(c.socket, c.received.data(), receive_chunk, MSG_DONTWAIT);
            if (got > 0) {
                c.received.resize(static_cast<std::size_t>(got));
                moved_ += static_cast<std::uint64_t>(got);
                break;
            }
            // Emptied before any way out, so that the unfilled buffer is never taken for unread
            // bytes; it is resized again before the next attempt.
            c.received.clear();
            // The client ended its side in order, which is not marked as a failure.
            if (got == 0) return 0;
            if (errno == EINTR) continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait_for(POLLIN)) {
                failed_ = true;
                return -1;
            }
            c.received.resize(receive_chunk);
        }
    }
    const std::string_view unread = c.unread();
    const std::size_t n = std::min(size, unread.size());
    // The request's head is not chunk framing and must not reach the check: with 100 head bytes
    // left and n at 160, only the last 60 are fed to it.
    const std::size_t of_head = std::min(n, head_left_);
    head_left_ -= of_head;
    if (c.chunked && !chunks_.feed(unread.substr(of_head, n - of_head))) {
        failed_ = true;
        return -1;
    }
    std::memcpy(ptr, unread.data(), n);
    c.taken += n;
    if (c.taken == c.received.size()) {
        c.received.clear();
        c.taken = 0;
    }
    return static_cast<ssize_t>(n);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    // Either everything is sent or the call fails. Each partial send earns further waiting time.
    while (sent < size) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE, which would by default end the process.
        const ssize_t n = ::send(connection_.socket, ptr + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            moved_ += static_cast<std::uint64_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !wait_for_room()) {
            failed_ = true;
            return -1;
        }
    }
    return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    address_of(connection_.socket, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    address_of(connection_.socket, false, ip, port);
}

}  // namespace sorvelt::preview
