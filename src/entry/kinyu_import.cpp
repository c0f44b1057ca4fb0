// The entry screen after an import.
#include "entry/kinyu_import.h"

#include "view/ledgora_view.h"

namespace ledgora {

bool CanImportLines(const CLedgoraView& view) {
    return view.Params().window.screenMode == kScreenKinyu;
}

void ShowImportedLines(CLedgoraView& view) {
    view.State().inputBuffer.clear();
    view.RequestFullRedraw();
    view.Services().host.Invalidate();
}

}  // namespace ledgora
