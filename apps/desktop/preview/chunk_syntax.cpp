/*
 * Checks chunked framing with a state machine that takes one byte per step, except for chunk data,
 * which it skips in blocks. All progress is kept in the object, so the body may arrive cut
 * anywhere, even between a CR and its LF. Size line, data and the CRLF after it repeat until a
 * size of zero leads to the trailer and its closing empty line. done and broken are final states.
 */
#include "apps/desktop/preview/chunk_syntax.hpp"

#include <algorithm>

namespace sorvelt::preview {
namespace {

int hex_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes from 0x80 up are allowed; as a signed char they would be negative and fail the comparison.
bool line_character(unsigned char c) {
    return c == '\t' || (c >= 0x20 && c != 0x7F);
}

}  // namespace

ChunkSyntax::Expect ChunkSyntax::exactly(unsigned char c, char wanted, Expect next) {
    return c == static_cast<unsigned char>(wanted) ? next : Expect::broken;
}

// The CR is tested first and not counted, so a full line can still end: character 4096 passes,
// character 4097 breaks the framing.
ChunkSyntax::Expect ChunkSyntax::line_rest(unsigned char c, Expect line, Expect at_cr) {
    if (c == '\r') return at_cr;
    return line_character(c) && ++line_ <= max_line ? line : Expect::broken;
}

bool ChunkSyntax::feed(std::string_view bytes) {
    for (std::size_t at = 0;
         at < bytes.size() && expect_ != Expect::done && expect_ != Expect::broken;) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        switch (expect_) {
            case Expect::size:
                // Sixteen digits exactly fill the 64 bits of left_. A seventeenth falls to the
                // last branch, where only a CR is accepted, and breaks the framing. "1A" gives 1,
                // then 1 * 16 + 10 = 26.
                if (const int digit = hex_value(c); digit >= 0 && digits_ < 16) {
                    left_ = left_ * 16 + static_cast<std::uint64_t>(digit);
                    ++digits_;
                    ++line_;
                } else if (digits_ > 0 && (c == ';' || c == ' ' || c == '\t')) {
                    expect_ = Expect::extension;
                    ++line_;
                } else {
                    expect_ = digits_ > 0 ? exactly(c, '\r', Expect::size_end) : Expect::broken;
                }
                break;
            case Expect::extension:
                expect_ = line_rest(c, Expect::extension, Expect::size_end);
                break;
            case Expect::size_end:
                // Only the last chunk has size zero, and no data follows it. The counters restart
                // here for the next line.
                expect_ = exactly(c, '\n', left_ == 0 ? Expect::trailer_start : Expect::data);
                digits_ = 0;
                line_ = 0;
                break;
            case Expect::data: {
                // Takes what this piece holds of the chunk: with 26 bytes due and 10 at hand, 16
                // stay due for the next call.
                const std::uint64_t taken = std::min<std::uint64_t>(left_, bytes.size() - at);
                left_ -= taken;
                at += static_cast<std::size_t>(taken);
                if (left_ == 0) expect_ = Expect::data_cr;
                // at already stands behind the data, so the increment below the switch must be
                // skipped.
                continue;
            }
            case Expect::data_cr:
                expect_ = exactly(c, '\r', Expect::data_lf);
                break;
            case Expect::data_lf:
                expect_ = exactly(c, '\n', Expect::size);
                break;
            case Expect::trailer_start:
                // A CR as the first byte means an empty line, which ends the trailer; any other
                // byte already belongs to a trailer line and counts towards its length.
                expect_ =
                    c == '\r' ? Expect::last_lf : line_rest(c, Expect::trailer, Expect::trailer_lf);
                break;
            case Expect::trailer:
                expect_ = line_rest(c, Expect::trailer, Expect::trailer_lf);
                break;
            case Expect::trailer_lf:
                expect_ = exactly(c, '\n', Expect::trailer_start);
                line_ = 0;
                break;
            case Expect::last_lf:
                expect_ = exactly(c, '\n', Expect::done);
                break;
            case Expect::done:
            case Expect::broken:
                break;
        }
        ++at;
    }
    return expect_ != Expect::broken;
}

}  // namespace sorvelt::preview
