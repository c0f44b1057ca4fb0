// Screens and their prints.
#include "app/screen_print_source.h"

#include "app/view_widget.h"

namespace ledgora {

std::unique_ptr<PrintDocument> ScreenPrintOf(LedgoraViewWidget& view) {
    (void)view;
    return nullptr;
}

}  // namespace ledgora
