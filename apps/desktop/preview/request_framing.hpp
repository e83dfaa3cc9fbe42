#pragma once
// Whether the connection of the request being answered on this thread may
// carry another request once the answer is written. It may when the request
// reached the routes and its body, if it declared one, was read to its end.
// A body refused before it was read, or read only in part (beyond the
// length the server reads past), would otherwise be read as the next
// request; and where a request that the routes never saw ends (its head not
// HTTP) is not known.

namespace sorvelt::preview {

struct RequestFraming {
    // The connection's socket, for a route to watch whether its client is
    // still there.
    int socket = -1;
    bool routed = false;
    bool body_declared = false;
    bool body_read = false;

    bool ends_connection() const { return !routed || (body_declared && !body_read); }
};

// The framing of the request the calling thread is answering; the server
// starts each request with a fresh one.
RequestFraming& current_framing();

}  // namespace sorvelt::preview
