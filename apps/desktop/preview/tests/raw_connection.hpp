#pragma once
// A client of the preview server that sends bytes as they stand: requests
// that no HTTP library would send, and connections that stop halfway or
// take nothing of their answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace sorvelt::preview::testing {

// Room for the clients' and the server's ends of every connection, in the
// one process the tests and the server share.
inline void allow_open_files(rlim_t wanted) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(wanted, files.rlim_max));
    ::setrlimit(RLIMIT_NOFILE, &files);
}

// A connected socket to the server, closed at the end.
class RawConnection {
    using Clock = std::chrono::steady_clock;

public:
    // A receive_buffer of some bytes makes a client that reads nothing stall
    // the server's writing soon.
    explicit RawConnection(int port, int receive_buffer = 0)
        : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receive_buffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    int socket() const { return fd_; }
    // Whether all of it was sent.
    bool send_text(const std::string& text) {
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // The answer the server sent within the time: its headers and as much of
    // its body as its Content-Length declares (or until it closes). What
    // came beyond it is kept for the next answer.
    std::string answer(std::chrono::milliseconds within) {
        const auto end = Clock::now() + within;
        std::string got = std::move(pending_);
        pending_.clear();
        std::size_t headers_end = std::string::npos;
        while ((headers_end = got.find("\r\n\r\n")) == std::string::npos)
            if (!receive(got, end)) return got;
        const std::size_t whole = headers_end + 4 + declared_length(got.substr(0, headers_end));
        while (got.size() < whole)
            if (!receive(got, end)) break;
        if (got.size() > whole) {
            pending_ = got.substr(whole);
            got.resize(whole);
        }
        return got;
    }
    // Whether something came within the time, left unread.
    bool readable(std::chrono::milliseconds within) {
        if (!pending_.empty()) return true;
        pollfd ready{fd_, POLLIN, 0};
        return ::poll(&ready, 1, static_cast<int>(within.count())) == 1;
    }
    // The bytes received until the server closed the connection, or none
    // when it is still open after the time.
    std::optional<std::size_t> received_until_closed(std::chrono::milliseconds within) {
        const auto end = Clock::now() + within;
        std::string got = std::move(pending_);
        pending_.clear();
        while (receive(got, end)) {
        }
        if (!closed_) return std::nullopt;
        return got.size();
    }

private:
    // Appends what comes before the deadline; false when nothing came, the
    // connection being closed or the time up.
    bool receive(std::string& got, Clock::time_point end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        got.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    static std::size_t declared_length(const std::string& headers) {
        const std::string name = "\r\nContent-Length: ";
        const std::size_t at = headers.find(name);
        return at == std::string::npos ? 0 : std::stoul(headers.substr(at + name.size()));
    }

    int fd_;
    std::string pending_;
    bool connected_ = false;
    bool closed_ = false;
};

}  // namespace sorvelt::preview::testing
