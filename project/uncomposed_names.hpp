#pragma once
// The scenario entries that projects were read from under names not in
// Unicode's composed form (NFC). Earlier releases named each scenario's
// entry after its id as it stood, in any form; libarchive reads some such
// names in another form than unzip and Python's zipfile (an "e" and a
// combining accent as "é"). A save writes such a scenario, unedited, under
// the name it was read under, its entry byte for byte, and names any other
// scenario whose id is not in the composed form in that form, which every
// ZIP reader reads alike (save.hpp). Kept by the digests of the entries'
// texts, for as long as the program runs; safe to share between threads.

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace sorvelt::project {

class UncomposedNamesRead {
public:
    // The text of an entry read under "scenarios/<id>.json", its id not in
    // the composed form.
    void add(std::string_view entry_text);
    // Whether a scenario written as this text is one read so.
    bool holds(std::string_view entry_text) const;

private:
    mutable std::mutex mutex_;
    std::set<std::string, std::less<>> digests_;
};

}  // namespace sorvelt::project
