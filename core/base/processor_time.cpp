#include "core/base/processor_time.hpp"

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace sorvelt {

double processor_seconds_of_process(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: fields are counted
    // from the last closing parenthesis, after which utime and stime are the
    // 12th and 13th.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) user = std::strtoull(field.c_str(), nullptr, 10);
        if (i == 13) system = std::strtoull(field.c_str(), nullptr, 10);
    }
    static const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return 0;
    return static_cast<double>(user + system) / static_cast<double>(ticks);
}

int processors_at_hand() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return CPU_COUNT(&set);
}

}  // namespace sorvelt
