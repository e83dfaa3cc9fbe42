// The regression reading: what `ulvarn compute` answers to every published
// example and to a sweep of the catalogue (regression/requests.hpp), read
// as regression/reading.hpp says, must be what
// apps/desktop/tests/regression/reading.txt records. A change to an answer
// shows here class by class, with its requests; a change that is meant is
// written into the file and committed with its reason:
//
//   ULVARN_WRITE_READING=1 build/apps/desktop/ulvarn_shell_tests --gtest_filter='RegressionReading.*'
//
// writes the file from this build (from the repository root), printing what
// moved. apps/desktop/tests/regression/write_reading writes it so, or from the
// answers of another build of the program, through the two variables below.

#include <gtest/gtest.h>

#include <tbb/parallel_for.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/regression/differences.hpp"
#include "apps/desktop/tests/regression/reading.hpp"
#include "apps/desktop/tests/regression/requests.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

using namespace regression;

constexpr const char* reading_path = "apps/desktop/tests/regression/reading.txt";

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// This build's answers, read, every request asked as the command asks it.
Reading this_builds(const std::vector<KeyedRequest>& requests) {
    std::vector<std::string> lines(requests.size());
    tbb::parallel_for(std::size_t{0}, requests.size(), [&](std::size_t i) {
        const compute_command::Outcome answer = compute_command::compute(requests[i].request, "en");
        lines[i] = reading_of(answer.status, answer.out);
    });
    Reading reading;
    for (std::size_t i = 0; i < requests.size(); ++i) reading.emplace(requests[i].key, lines[i]);
    return reading;
}

// Another program's answers, "key<TAB>status<TAB>standard output" a line, read
// by the same code; a request it left unanswered is missing.
Reading answered_in(const std::string& path, const std::vector<KeyedRequest>& requests) {
    std::ifstream file(path, std::ios::binary);
    std::map<std::string, std::string> answers;
    for (std::string line; std::getline(file, line);) answers.emplace(line.substr(0, line.find('\t')), line);
    Reading reading;
    for (const KeyedRequest& request : requests) {
        const auto answer = answers.find(request.key);
        if (answer == answers.end()) {
            ADD_FAILURE() << "no answer to " << request.key << " in " << path;
            continue;
        }
        const std::string& line = answer->second;
        const std::size_t first = line.find('\t'), second = line.find('\t', first + 1);
        const int status = std::stoi(line.substr(first + 1, second - first - 1));
        reading.emplace(request.key,
                        reading_of(status, second == std::string::npos ? "" : line.substr(second + 1)));
    }
    return reading;
}

TEST(RegressionReading, EveryRequestIsAnsweredAsRecorded) {
    const std::vector<KeyedRequest> requests = reading_requests();
    if (const char* path = variable("ULVARN_READING_REQUESTS")) {
        std::ostringstream list;
        for (const KeyedRequest& request : requests)
            list << request.key << '\t' << json::to_compact(request.request) << '\n';
        std::ofstream(path, std::ios::binary | std::ios::trunc) << list.str();
        return;
    }
    const char* answers = variable("ULVARN_READING_ANSWERS");
    const Reading reading = answers ? answered_in(answers, requests) : this_builds(requests);
    // The requests are built from this build's catalogue, so it reads every
    // one of them; another build may not.
    if (answers == nullptr) {
        for (const auto& [key, line] : reading) EXPECT_FALSE(not_readable(line)) << key << ": " << line;
    }
    const Differences differences = compare(read_reading(reading_path), reading);
    if (answers != nullptr || variable("ULVARN_WRITE_READING") != nullptr) {
        std::cout << describe(differences, 12);
        write_reading(reading_path, reading);
        return;
    }
    EXPECT_TRUE(differences.empty())
        << "what ulvarn compute answers is not what " << reading_path << " records:\n"
        << describe(differences, 25)
        << "A change that is meant is written into the file with\n"
           "  ULVARN_WRITE_READING=1 build/apps/desktop/ulvarn_shell_tests "
           "--gtest_filter='RegressionReading.*'\n"
           "and committed with its reason.";
}

}  // namespace
}  // namespace sorvelt::shell
