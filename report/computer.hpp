#pragma once
// The one line that names the computer in the Validation Report: the
// operating system, the kernel, the processor architecture the program was
// built for, the processor model and the number of logical processors, all
// read from the system's files and calls, without starting any program.

#include <string>
#include <string_view>

namespace sorvelt::report::system {

// What the description is made from; every part may be missing.
struct ComputerFacts {
    std::string os_release;  // the text of /etc/os-release
    std::string cpuinfo;     // the text of /proc/cpuinfo
    std::string kernel;      // uname's release ("6.1.0-18-amd64")
    unsigned processors = 0; // logical processors, 0 when unknown
};

// The facts of this computer.
ComputerFacts this_computer_facts();

// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64, x86_64, Intel(R)
// Xeon(R) Gold 6338 CPU @ 2.00GHz, 16 logical processors" in the calling
// thread's language; a missing part is left out, and the operating system
// reads "Linux" when os-release names none. Never fails.
std::string describe(const ComputerFacts& facts);

// describe(this_computer_facts()).
std::string this_computer();

}  // namespace sorvelt::report::system
