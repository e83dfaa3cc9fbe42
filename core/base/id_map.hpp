#pragma once
// Maps keyed by ids (parameter, group, option and size-axis ids), ordered by
// the bytes of the key. The comparator is transparent so that a lookup by a
// string_view or a literal never builds a std::string: methods read these
// maps dozens of times in one size search.

#include <functional>
#include <map>
#include <set>
#include <string>

namespace sorvelt {

template <class T>
using IdMap = std::map<std::string, T, std::less<>>;

// A set of ids with the same order and the same lookups.
using IdSet = std::set<std::string, std::less<>>;

}  // namespace sorvelt
