#pragma once
// The members of records that no reader knows. A record reader ignores a
// member it does not know, so that a file written by a later version, with
// members of its own, still reads; input typed by hand, where such a member
// is a slip (a value put one level too high, a misspelt key), is read under
// a MemberWatch, which names each one.
//
// While a watch lives on a thread, the record readers of that thread
// (Fields) note each object they open as a record and each member they look
// up; the members of those records that no reader looked up are the unknown
// ones. Without a watch the readers note nothing.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/json/codec.hpp"
#include "core/json/value.hpp"

namespace sorvelt::json {

class MemberWatch {
public:
    MemberWatch();
    ~MemberWatch();
    MemberWatch(const MemberWatch&) = delete;
    MemberWatch& operator=(const MemberWatch&) = delete;

    // The places (places.hpp) of the members of the records read within root
    // that no reader looked up, in the order of the text.
    std::vector<std::string> unknown_members(const Value& root) const;

    // What the record readers note, into the thread's innermost watch.
    static void opened(const Value& record);
    static void looked_up(const Member& member);

private:
    std::unordered_set<const Value*> records_;
    std::unordered_set<const Member*> looked_up_;
    MemberWatch* outer_;
};

// A record read from text as from_text reads it, with the places of the
// members no reader knew.
template <class T>
struct Reading {
    T record;
    std::vector<std::string> unknown_members;
};

template <class T>
Result<Reading<T>> from_text_watched(std::string_view text) {
    auto value = parse(text);
    if (!value) return std::unexpected(value.error());
    const MemberWatch watch;
    auto record = from_value<T>(*value);
    if (!record) return std::unexpected(record.error());
    return Reading<T>{std::move(*record), watch.unknown_members(*value)};
}

}  // namespace sorvelt::json
