#pragma once
// An entry's DEFLATE stream unpacked whole, held to the sizes its headers
// declare: the stream must end exactly where its compressed bytes end and
// give exactly the declared size, as a reader that reads the entries one
// after the other from the file's start (which knows the data's end only
// from the stream) and a reader that goes by the sizes both find it.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace sorvelt::project {

struct InflateFault {
    enum class Kind : std::uint8_t {
        damaged,  // the bytes are no DEFLATE stream: `zlib_code` is zlib's error
        longer,   // the stream gives more than the declared size
        shorter,  // it ends having given less
        unended,  // it does not end where the compressed bytes end: before, or not at all
    } kind;
    int zlib_code = 0;
};

// What the raw DEFLATE stream `compressed` unpacks to, when it gives
// exactly `size` bytes and ends with its last byte.
std::expected<std::string, InflateFault> inflate_whole(std::string_view compressed, std::uint64_t size);

}  // namespace sorvelt::project
