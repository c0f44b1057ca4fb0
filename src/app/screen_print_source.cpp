// The book screens print their month; the aggregation screen prints the table it shows.
#include "app/screen_print_source.h"

#include "aggregation_screen/syukei_state.h"
#include "app/view_widget.h"
#include "output/page_setup.h"
#include "screen_print/book_screen_snapshot.h"
#include "screen_print/syukei_screen_snapshot.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Chooses a print document by the screen the window shows. The view's present state is first
// turned into a snapshot, and the document is built from that and the company of the book's page
// setup.
std::unique_ptr<PrintDocument> ScreenPrintOf(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    PageSetupValues setup = ReadPageSetup(core.GetBook().GetDic());
    switch (core.ScreenModeNow()) {
        case kScreenKinyu:
        case kScreenDicEdit:
            return std::make_unique<BookScreenPrint>(SnapshotOfBookScreen(core), setup.company);
        case kScreenSyukei:
            // The table comes from the screen's own state, and the page setup's graph value is
            // used for this snapshot alone.
            return std::make_unique<SyukeiScreenPrint>(
                SnapshotOfSyukeiScreen(SyukeiStateOf(core).table, SyukeiSourceOf(core),
                                       setup.graph),
                setup.company);
        default:
            return nullptr;
    }
}

}  // namespace ledgora
