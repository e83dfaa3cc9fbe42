#pragma once
// The lower-case hexadecimal SHA-256 digest of a byte string: the identity of
// a result's inputs, of a sealed document and of a validation report.

#include <string>
#include <string_view>

namespace sorvelt {

// 64 lower-case hexadecimal digits, the 32 digest bytes in order.
std::string sha256_hex(std::string_view bytes);

}  // namespace sorvelt
