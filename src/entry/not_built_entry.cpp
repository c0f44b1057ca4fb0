// Until their concerns exist, the entry screen's remaining buttons and keys say so.
#include "entry/not_built_entry.h"

#include "entry/input_dispatch.h"
#include "view/not_built_notice.h"

namespace ledgora {
namespace {

constexpr int kCellSearchItem = 68;
constexpr int kCellSearch = 77;
constexpr int kCellReplace = 78;

}  // namespace

void InstallNotBuiltAnswers(InputDispatch& input) {
    CLedgoraView& view = input.View();
    KinyuHandlers& handlers = input.Handlers();
    for (int cell : {kCellSearchItem, kCellSearch, kCellReplace}) {
        handlers.buttons[cell] = [&view] { NoticeNotBuilt(view); };
    }
    handlers.setSearchItem = [&view](int) { NoticeNotBuilt(view); };
    handlers.shortcut = [&view](int) { NoticeNotBuilt(view); };
}

}  // namespace ledgora
