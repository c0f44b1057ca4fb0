// Messages every print command shares.
#include "print/print_messages.h"

#include "text/cp932.h"

namespace ledgora {

const std::string& NotOnThisScreenMessage() {
    return "この画面ではできません。"_j;
}

}  // namespace ledgora
