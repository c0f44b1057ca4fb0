// The book screens print their month; the aggregation screen has no print in this program yet.
#include "app/screen_print_source.h"

#include "app/view_widget.h"
#include "print/book_screen_snapshot.h"
#include "print/page_setup.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {

std::unique_ptr<PrintDocument> ScreenPrintOf(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    int mode = core.ScreenModeNow();
    if (mode != kScreenKinyu && mode != kScreenDicEdit) {
        return nullptr;
    }
    return std::make_unique<BookScreenPrint>(SnapshotOfBookScreen(core),
                                             ReadPageSetup(core.GetBook().GetDic()).company);
}

}  // namespace ledgora
