// The spare record carries the parameters over to the new window's first update.
#include "aggregation_screen/syukei_new_window.h"

#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {

void OpenSyukeiWindowFrom(CLedgoraView& view, const std::function<void(SyukeiParams&)>& change) {
    SyukeiParams& spare = view.GetBook().GetSpareParams();
    spare = view.Params();
    spare.window.screenMode = kScreenSyukei;
    change(spare);
    view.Services().host.OpenWindowOnDocument();
}

}  // namespace ledgora
