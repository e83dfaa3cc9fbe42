/*
 * Feeds the compressed bytes to zlib and collects the output in a string allocated at the declared
 * size, so zlib can't write past it. The loop ends at the stream's end mark or at the first fault.
 * The checks after it then compare what was read and what was written with the two sizes, and the
 * string is returned only when both match exactly.
 */
#include "project/zip_inflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace sorvelt::project {
namespace {

// zlib counts in 32-bit amounts: what one call is given or fills at most.
constexpr std::size_t step = std::numeric_limits<uInt>::max();

}  // namespace

std::expected<std::string, InflateFault> inflate_whole(std::string_view compressed, std::uint64_t size) {
    z_stream stream{};
    // A raw stream: no zlib header or checksum, the window of 32 KiB that
    // DEFLATE allows at most.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return std::unexpected(InflateFault{InflateFault::Kind::damaged, Z_MEM_ERROR});
    }
    std::string out(size, '\0');
    std::size_t given = 0;
    std::size_t filled = 0;
    char spare;  // where a byte beyond the declared size would go
    std::optional<InflateFault> fault;
    int status = Z_OK;
    while (!fault && status != Z_STREAM_END) {
        // inflate advances next_in itself, so a new piece is handed over only once the last is
        // used up; input longer than `step` goes in several pieces.
        if (stream.avail_in == 0 && given < compressed.size()) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data() + given));
            stream.avail_in = static_cast<uInt>(std::min(step, compressed.size() - given));
            given += stream.avail_in;
        }
        // With the output full, the stream may still have its end mark to read, so inflate gets
        // one spare byte of room. A byte landing there proves the stream too long. For a declared
        // size of 0 this holds from the first call.
        const bool past_end = filled == out.size();
        stream.next_out = reinterpret_cast<Bytef*>(past_end ? &spare : out.data() + filled);
        stream.avail_out = past_end ? 1 : static_cast<uInt>(std::min(step, out.size() - filled));
        const uInt room = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = room - stream.avail_out;
        const bool input_spent = stream.avail_in == 0 && given == compressed.size();
        if (past_end && made > 0) {
            fault = InflateFault{InflateFault::Kind::longer, 0};
        } else if (status == Z_BUF_ERROR && input_spent) {
            // No progress is possible and no input is left to give, so the stream is cut short.
            fault = InflateFault{InflateFault::Kind::unended, 0};
        } else if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            fault = InflateFault{InflateFault::Kind::damaged, status};
        }
        if (!past_end) filled += made;
    }
    // Bytes left after the end mark count as a fault: if the stream ends after 8 of 10 compressed
    // bytes, 2 remain and the result is `unended`, even when the output is short too.
    const bool consumed = stream.avail_in == 0 && given == compressed.size();
    inflateEnd(&stream);
    if (fault) return std::unexpected(*fault);
    if (!consumed) return std::unexpected(InflateFault{InflateFault::Kind::unended, 0});
    if (filled < out.size()) return std::unexpected(InflateFault{InflateFault::Kind::shorter, 0});
    return out;
}

}  // namespace sorvelt::project
