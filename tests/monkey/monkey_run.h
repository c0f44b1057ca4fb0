// One seeded run of the monkey on a copy of a sample book, and the checks that follow it.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora::monkey {

struct RunOutcome {
    bool passed = false;
    int steps = 0;     // actions done
    int answers = 0;   // message boxes, dialogs and menus answered
    int undos = 0;     // steps undone to reach the start
    std::string book;  // the sample's file name
};

// Starts the program on a copy of a sample, does `events` actions chosen by the seed, then
// saves, reads the file back and checks it, undoes every step back to the sample's bytes and
// redoes them to the saved file's. A failure is printed with the seed.
RunOutcome RunMonkey(std::uint64_t seed, int events);

}  // namespace ledgora::monkey
