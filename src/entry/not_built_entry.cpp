// Until their concerns exist, the entry screen's remaining buttons and keys say so.
#include "entry/not_built_entry.h"

#include <string>

#include "entry/input_dispatch.h"
#include "view/not_built_notice.h"

namespace ledgora {
namespace {

constexpr int kCellSiwakeList = 16;

}  // namespace

void InstallNotBuiltAnswers(InputDispatch& input) {
    CLedgoraView& view = input.View();
    KinyuHandlers& handlers = input.Handlers();
    handlers.buttons[kCellSiwakeList] = [&view] { NoticeNotBuilt(view); };
    handlers.siwakeKinyu = [&view](int) { NoticeNotBuilt(view); };
    handlers.siwakeKinyuByRenso = [&view](const std::string&) { NoticeNotBuilt(view); };
    handlers.siwakeToroku = [&view](int, int) { NoticeNotBuilt(view); };
    handlers.siwakeChange = [&view](int) { NoticeNotBuilt(view); };
}

}  // namespace ledgora
