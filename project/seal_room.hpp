#pragma once
// Why a project file cannot take one more seal, and what would make room for
// it. Each seal's document holds a copy of every scenario and of the notes,
// and the seals made stay in the file, so a seal refused at a limit asks for
// room in the scenarios and notes as they stand: removing a scenario leaves
// it out of its own entry and of the new seal (twice its JSON values and
// about twice its bytes), while the seals made keep theirs. The notes and the
// name are one JSON value each however long, so only the limits in bytes
// give way to shorter notes; an entry is freed only by a scenario removed.

#include <optional>
#include <string>

#include "project/load.hpp"
#include "project/project.hpp"

namespace sorvelt::project {

// The detail of the refusal of the newest seal of project (its last), whose
// bundle passes a limit that the project without it keeps: which limit, and
// about how many of its scenarios would have to go, or how much shorter its
// notes would have to be, for the seal to fit; or that no plan it can keep
// fits, when even its primary scenario alone would not. None when no limit
// counted here is passed: the file's own size, which compression decides,
// is not counted.
std::optional<std::string> seal_refusal(const Project& project, const BundleLimits& limits);

}  // namespace sorvelt::project
