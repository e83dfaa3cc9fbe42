#pragma once
// The chunked framing of a request's body, checked byte by byte as the
// HTTP library is handed the body. The library reads a chunk's size as C's
// strtoul does, so that "0x2", "+2" and " 2" pass for 2; here a size is one
// to sixteen hexadecimal digits, optionally followed by extensions, and
// every line of the framing ends with CRLF. The trailer's lines hold no
// control characters but the tab (the HTTP library then refuses a
// trailer, and the connection ends).
//
// The library holds a line of the framing whole before it reads it, as
// long as it may be: a line (a chunk's size with its extensions, or a
// trailer line) holds at most max_line bytes before its CRLF, as a
// header line is bounded by the head's limit.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sorvelt::preview {

class ChunkSyntax {
public:
    static constexpr std::size_t max_line = 4096;

    // Checks the next bytes of the body; false from the first byte that
    // breaks the framing on. Bytes after the body's end (the next request)
    // are not checked.
    bool feed(std::string_view bytes);

private:
    enum class Expect {
        size,
        extension,
        size_end,
        data,
        data_cr,
        data_lf,
        trailer_start,
        trailer,
        trailer_lf,
        last_lf,
        done,
        broken
    };

    // next when c is the wanted byte.
    static Expect exactly(unsigned char c, char wanted, Expect next);
    // Within a line: at its CR, at_cr; on a character a line may hold, the
    // same line while it is no longer than max_line; broken otherwise.
    Expect line_rest(unsigned char c, Expect line, Expect at_cr);

    Expect expect_ = Expect::size;
    int digits_ = 0;
    std::size_t line_ = 0;  // bytes of the current line before its CR
    std::uint64_t left_ = 0;  // bytes of the current chunk's data still to come
};

}  // namespace sorvelt::preview
