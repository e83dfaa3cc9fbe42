/*
 * Walks a parsed tree depth first while spelling out the place of each value, and uses that walk
 * to turn the address kept in a fault into a readable place. The recursion shares one string,
 * which grows on the way down and is cut back on the way up.
 */
#include "core/json/places.hpp"

#include "core/json/shown_text.hpp"

namespace sorvelt::json {
namespace {

// On return place holds what it held on entry, so siblings start from the same prefix: from "a",
// element 0 is visited as "a[0]" and the string is cut back to "a" before element 1. visit sees
// this shared buffer and must copy it to keep it.
void visit_from(const Value& value, std::string& place,
                const std::function<void(const Value&, const std::string&)>& visit) {
    visit(value, place);
    const std::size_t length = place.size();
    if (value.is_array()) {
        const Array& elements = value.as_array();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            place += '[';
            place += std::to_string(i);
            place += ']';
            visit_from(elements[i], place, visit);
            place.resize(length);
        }
    } else if (value.is_object()) {
        for (const Member& member : value.as_object()) {
            if (!place.empty()) place += '.';
            place += shown_text(member.key);
            visit_from(member.value, place, visit);
            place.resize(length);
        }
    }
}

}  // namespace

std::string member_place(std::string_view place, std::string_view key) {
    std::string out(place);
    if (!out.empty()) out += '.';
    out += shown_text(key);
    return out;
}

void visit_places(const Value& root, const std::function<void(const Value&, const std::string&)>& visit,
                  std::string_view root_place) {
    std::string place(root_place);
    visit_from(root, place, visit);
}

void place_fault(Error& error, const Value& root) { place_fault_at(error, root, ""); }

void place_fault_at(Error& error, const Value& root, std::string_view root_place) {
    if (!error.fault || error.fault->placed || error.fault->node == nullptr) return;
    RecordFault& fault = *error.fault;
    const bool of_member = fault.kind == RecordFault::Kind::missing || fault.kind == RecordFault::Kind::repeated;
    visit_places(
        root,
        [&fault, of_member](const Value& value, const std::string& place) {
            // Matches by address, not content, so an equal value elsewhere is passed over; the
            // walk has no early exit, and after the match the remaining visits return here.
            if (fault.placed || &value != fault.node) return;
            fault.placed = true;
            fault.place = of_member ? member_place(place, fault.member) : place;
        },
        root_place);
    // Only a placed fault is shown by place; the value it was about may not
    // outlive the reading.
    fault.node = nullptr;
}

}  // namespace sorvelt::json
