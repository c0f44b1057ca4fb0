// The title a print gives the file it is written to.
#include "print/print_document.h"

namespace ledgora {

std::string JoinedTitle(const std::string& title, const std::string& period) {
    if (title.empty() || period.empty()) {
        return title + period;
    }
    return title + " " + period;
}

}  // namespace ledgora
