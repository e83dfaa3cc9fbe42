#pragma once
// A violated precondition inside the program itself (a numerical function
// called outside its domain, embedded data that fails to parse). The command
// and job boundaries catch it and answer with its text; nothing aborts.

#include <stdexcept>
#include <string>

namespace sorvelt {

class ProgrammingError : public std::logic_error {
public:
    explicit ProgrammingError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace sorvelt
