#pragma once
// The texts of a routing table that are shown to the user, each with the
// message key it is translated under. A key is made of the ids around the
// text, exactly as the table writes them, joined by ".":
//
//   navigator.question.<question>.prompt | .help
//   navigator.question.<question>.option.<option>.label | .detail | .consequence
//   navigator.route.<outcome>.<comparison>.why
//   navigator.route.<outcome>.<comparison>.refuse.<option>
//   navigator.route.<outcome>.<comparison>.when.<trigger>.why | .refuse.<option>
//   navigator.unrouted.<outcome>.<comparison>.because
//   navigator.search-only.<kernel>.because
//   navigator.heuristic.why

#include <functional>
#include <string>
#include <string_view>

#include "core/navigator/routing_table.hpp"

namespace sorvelt::navigator {

// The segment that names an override in its keys: "claim-<id>",
// "modifier-<id>" or "justification-<id>" after its first trigger in that
// order, "kernel-<kernel id>" for an override without one.
std::string trigger_segment(const Override& override_entry);

// Calls visit with the key and the text of every non-empty shown text, in
// this order: each question's prompt and help and then each of its options'
// label, detail and consequence; each route's why and its refusals in the
// byte order of their option ids, then each of its overrides' why and
// refusals; each unrouted entry; each search-only entry; the heuristic's why.
// Empty texts are passed over: there is nothing to translate.
void for_each_text(RoutingTable& table,
                   const std::function<void(const std::string& key, std::string& text)>& visit);

}  // namespace sorvelt::navigator
