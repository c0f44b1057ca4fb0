// The captions of the import states.
#include "import/import_line.h"

#include "text/cp932.h"

namespace ledgora {

// Gives the preview caption of an import state in code page 932; a value other than Duplicate,
// Check or Error falls to 新規.
const std::string& ImportStateCaption(ImportState state) {
    using namespace literals;
    switch (state) {
        case ImportState::Duplicate:
            return "重複"_j;
        case ImportState::Check:
            return "要確認"_j;
        case ImportState::Error:
            return "エラー"_j;
        default:
            return "新規"_j;
    }
}

}  // namespace ledgora
