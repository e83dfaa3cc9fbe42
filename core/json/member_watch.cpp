#include "core/json/member_watch.hpp"

#include "core/json/places.hpp"

namespace sorvelt::json {
namespace {

thread_local MemberWatch* innermost = nullptr;

}  // namespace

MemberWatch::MemberWatch() : outer_(innermost) { innermost = this; }

MemberWatch::~MemberWatch() { innermost = outer_; }

void MemberWatch::opened(const Value& record) {
    if (innermost != nullptr) innermost->records_.insert(&record);
}

void MemberWatch::looked_up(const Member& member) {
    if (innermost != nullptr) innermost->looked_up_.insert(&member);
}

std::vector<std::string> MemberWatch::unknown_members(const Value& root) const {
    // The values of the members no reader looked up, named as the tree is
    // visited, so that they come in the order of the text.
    std::unordered_set<const Value*> unknown_values;
    for (const Value* record : records_) {
        for (const Member& member : record->as_object()) {
            if (!looked_up_.contains(&member)) unknown_values.insert(&member.value);
        }
    }
    std::vector<std::string> unknown;
    visit_places(root, [&](const Value& value, const std::string& place) {
        if (unknown_values.contains(&value)) unknown.push_back(place);
    });
    return unknown;
}

}  // namespace sorvelt::json
