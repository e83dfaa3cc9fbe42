/*
 * One thread polls every waiting connection and passes each on once enough of its request is in.
 * add queues a connection under the mutex and writes a byte to a pipe, which wakes run from poll;
 * take_arrivals then moves the queue into a deque that only that thread touches, so the deque
 * needs no lock. What receive reads is judged by hand_over, which leaves the connection waiting,
 * refuses it or gives it to setup_.ready. The callbacks of the setup run on this same thread, so a
 * slow one holds up every connection.
 */
#include "apps/desktop/preview/request_waiter.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>

#include "apps/desktop/preview/request_head.hpp"

namespace sorvelt::preview {

namespace {

// The casts are needed: tolower is undefined for a negative value, which a byte from 0x80 up is
// where char is signed.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The lines that arrival cuts run up to their LF and still hold the CR, so it is trimmed too: "
// 5\r" gives "5".
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

WaitFault wait_fault(HeadFault fault) {
    switch (fault) {
        case HeadFault::bad_length:
            return WaitFault::bad_length;
        case HeadFault::unframed_body:
            return WaitFault::unframed_body;
        case HeadFault::too_many_headers:
            return WaitFault::too_many_headers;
        case HeadFault::line_too_long:
            return WaitFault::line_too_long;
        case HeadFault::none:
        case HeadFault::malformed:
            break;
    }
    return WaitFault::malformed;
}

}  // namespace

Arrival arrival(std::string_view unread, std::size_t max_head) {
    const std::optional<std::size_t> head_end = head_length(unread);
    if (!head_end) return Arrival::partial;
    const std::size_t head = *head_end;
    // The LF of the last line before the empty one. For the 18 bytes of "GET / HTTP/1.1\r\n\r\n"
    // it is at 15 and the first header would start at 16, so the loop does not run.
    const std::size_t blank = head - 3;
    // The header lines that tell the body's length (the first of each name).
    std::optional<std::string_view> length;
    for (std::size_t at = unread.find('\n') + 1; at <= blank;) {
        const std::size_t end = unread.find('\n', at);
        const std::string_view line = unread.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        // A client that asks to be told to go on sends its body only once
        // the library has told it.
        if (same_name(name, "Transfer-Encoding") || same_name(name, "Expect")) return Arrival::body_to_come;
        if (same_name(name, "Content-Length") && !length) length = trimmed(line.substr(colon + 1));
    }
    // Stays 0 for an empty length and for one past 64 bits, where from_chars passes over the
    // digits but stores nothing. Both then count as whole, and check_head judges them without a
    // wait for a body.
    std::uint64_t bytes = 0;
    // A length that is no number is refused unread.
    if (!length || std::from_chars(length->data(), length->data() + length->size(), bytes).ptr !=
                       length->data() + length->size())
        return Arrival::whole;
    // Compared by subtraction, as head + bytes could overflow for a huge length. With max_head
    // 1000 and a head of 300, a body of 700 is waited for and one of 701 is not.
    if (bytes > max_head - std::min(head, max_head)) return Arrival::body_to_come;
    return unread.size() >= head + bytes ? Arrival::whole : Arrival::partial;
}

RequestWaiter::RequestWaiter(RequestWaiterSetup setup) : setup_(std::move(setup)) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    // Started last, since run uses the pipe without a lock.
    thread_ = std::thread([this] { run(); });
}

RequestWaiter::~RequestWaiter() {
    stop();
    // stop has joined the thread by now; closed earlier, the pipe could still be polled by run.
    for (const int end : wake_)
        if (end >= 0) ::close(end);
}

void RequestWaiter::add(Connection connection) {
    {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            arrivals_.push_back(std::move(connection));
            // A write that fails because the pipe is full loses nothing: the bytes already in it
            // wake the thread, which takes the whole queue.
            const char byte = 0;
            (void)::write(wake_[1], &byte, 1);
            return;
        }
    }
    close_connection(connection);
}

// May be called again, as the destructor does: there is then nothing left to join. It must not be
// called from ready or answer, which run on the very thread it joins.
void RequestWaiter::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        const char byte = 0;
        (void)::write(wake_[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
}

void RequestWaiter::take_arrivals(std::deque<Waiting>& waiting) {
    std::vector<Connection> arrived;
    {
        const std::lock_guard lock(mutex_);
        // Taken in one swap, so that hand_over and its callbacks run without the lock; a callback
        // that called add would deadlock otherwise.
        arrived.swap(arrivals_);
    }
    const Clock::time_point now = Clock::now();
    for (Connection& connection : arrived) {
        // A pipelined request may have come with the previous one.
        if (hand_over(connection)) continue;
        // Kept in the order they came, the first has waited longest.
        if (waiting.size() >= setup_.max_waiting) {
            close_connection(waiting.front().connection);
            waiting.pop_front();
        }
        waiting.push_back({std::move(connection), now});
    }
}

bool RequestWaiter::receive(Waiting& waiting) {
    Connection& c = waiting.connection;
    c.received.erase(0, c.taken);
    c.taken = 0;
    // Checked before reading: with no room left, recv would be asked for 0 bytes and return 0,
    // which below means that the peer has closed.
    if (c.received.size() >= setup_.max_head) {
        refuse(c, WaitFault::head_too_large);
        return false;
    }
    const std::size_t had = c.received.size();
    // Stretched to the limit for recv to write into, then cut to what came: 100 bytes held and 40
    // received leave 140, and an error or a close leaves the 100.
    c.received.resize(setup_.max_head);
    const ssize_t got = ::recv(c.socket, c.received.data() + had, setup_.max_head - had, MSG_DONTWAIT);
    c.received.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (got <= 0) {
        close_connection(c);
        return false;
    }
    if (hand_over(c)) return false;
    // A head that fits leaves room for a body that fits with it.
    if (c.received.size() >= setup_.max_head) {
        refuse(c, WaitFault::head_too_large);
        return false;
    }
    return true;
}

// True means that the connection has left the waiter, given away or refused, and that the caller
// must drop its entry.
bool RequestWaiter::hand_over(Connection& connection) {
    const std::string_view unread = connection.unread();
    const std::optional<std::size_t> whole = head_length(unread);
    // A loose line break is refused as soon as it comes: a head made of
    // such lines alone would never end where the library ends one.
    if (breaks_lines_loosely(unread.substr(0, whole.value_or(unread.size())))) {
        refuse(connection, WaitFault::malformed);
        return true;
    }
    const Arrival arrived = arrival(unread, setup_.max_head);
    if (arrived == Arrival::partial) return false;
    // whole has a value here, since arrival answers partial whenever head_length finds no end.
    const std::size_t head = *whole;
    const HeadCheck checked = check_head(unread.substr(0, head));
    if (checked.fault != HeadFault::none) {
        refuse(connection, wait_fault(checked.fault));
        return true;
    }
    connection.head = head;
    connection.chunked = checked.chunked;
    setup_.ready(std::move(connection), arrived);
    return true;
}

// MSG_NOSIGNAL keeps a peer that is already gone from raising SIGPIPE, which would end the process
// by default.
void RequestWaiter::refuse(Connection& connection, WaitFault fault) {
    // The answer is small enough for the socket's buffer; what does not fit
    // is not waited for.
    const std::string answer = setup_.answer(fault);
    (void)::send(connection.socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    close_connection(connection);
}

void RequestWaiter::run() {
    std::deque<Waiting> waiting;
    std::vector<pollfd> ready;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        take_arrivals(waiting);

        // The connections out of time go; the others wait until the first
        // of them is.
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Waiting& w = waiting[i];
            // since is set once, on arrival, and receive does not renew it, so a byte sent now and
            // then gains no time.
            const Clock::time_point deadline = w.since + setup_.timeout;
            if (now >= deadline) {
                if (w.connection.unread().empty())
                    close_connection(w.connection);
                else
                    refuse(w.connection, WaitFault::too_slow);
                continue;
            }
            next = std::min(next, deadline);
            // Those kept slide down over the gaps in order, so the front stays the one that has
            // waited longest, as take_arrivals expects.
            if (kept != i) waiting[kept] = std::move(w);
            ++kept;
        }
        waiting.resize(kept);

        // Entry 0 is the pipe and entry i + 1 is waiting[i], so waiting must not change until the
        // revents are read below.
        ready.assign(1, pollfd{wake_[0], POLLIN, 0});
        for (const Waiting& w : waiting)
            ready.push_back({w.connection.socket, POLLIN, 0});
        // Rounded up: with 0.4 ms left, rounding down would give 0 and poll would spin until the
        // deadline. With nothing waiting, -1 waits for the pipe alone.
        const int wait_ms =
            next == Clock::time_point::max()
                ? -1
                : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
        if (::poll(ready.data(), ready.size(), wait_ms) < 0 && errno != EINTR) break;
        if (ready[0].revents != 0) {
            char bytes[256];
            // Emptied, or poll would return at once on every round. The bytes carry no meaning:
            // the next round looks at stopping_ and arrivals_ itself.
            while (::read(wake_[0], bytes, sizeof bytes) > 0) {
            }
        }
        kept = 0;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (ready[i + 1].revents != 0 && !receive(waiting[i])) continue;
            if (kept != i) waiting[kept] = std::move(waiting[i]);
            ++kept;
        }
        waiting.resize(kept);
    }
    for (Waiting& w : waiting)
        close_connection(w.connection);
    // add may have queued connections since the last take_arrivals; once stopping_ is set it
    // closes new ones itself.
    std::vector<Connection> left;
    {
        const std::lock_guard lock(mutex_);
        left.swap(arrivals_);
    }
    for (Connection& connection : left)
        close_connection(connection);
}

}  // namespace sorvelt::preview
