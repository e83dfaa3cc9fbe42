/*
 * Tests and converts text through one ICU normalizer that both public functions share. Each first
 * lets through bytes that are not UTF-8, then calls ICU and turns a failed status into a
 * ProgrammingError before its result is used.
 */
#include "project/composed_form.hpp"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include "core/base/programming_error.hpp"
#include "core/base/utf8.hpp"

namespace sorvelt::project {
namespace {

// ICU's composition tables are part of its library's data, so that failing
// to find them is a fault of the installation, not of the text.
const icu::Normalizer2& composition() {
    // Looked up once, on first use; if the lookup throws, the next call tries again. ICU owns the
    // instance, so it is not deleted here.
    static const icu::Normalizer2* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* found = icu::Normalizer2::getNFCInstance(status);
        if (U_FAILURE(status) || found == nullptr) {
            throw ProgrammingError(std::string("ICU's Unicode composition data cannot be loaded: ") +
                                   u_errorName(status));
        }
        return found;
    }();
    return *instance;
}

icu::StringPiece piece(std::string_view text) {
    return icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()));
}

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw ProgrammingError(std::string("ICU failed to compose a text: ") + u_errorName(status));
}

}  // namespace

bool is_composed(std::string_view text) {
    // Agrees with composed, which returns such bytes unchanged.
    if (!is_valid_utf8(text)) return true;
    UErrorCode status = U_ZERO_ERROR;
    const bool normal = composition().isNormalizedUTF8(piece(text), status);
    check(status);
    return normal;
}

std::string composed(std::string_view text) {
    if (!is_valid_utf8(text)) return std::string(text);
    std::string out;
    // The sink appends to out, and the size is only a hint: "e" with a combining acute accent is
    // three bytes, "é" two.
    icu::StringByteSink<std::string> sink(&out, static_cast<std::int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    composition().normalizeUTF8(0, piece(text), sink, nullptr, status);
    check(status);
    return out;
}

}  // namespace sorvelt::project
