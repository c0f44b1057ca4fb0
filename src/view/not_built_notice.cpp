// One notice for every feature a later version brings.
#include "view/not_built_notice.h"

#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {

const std::string& NotBuiltText() {
    return "この機能はまだ使えません。"_j;
}

void NoticeNotBuilt(CLedgoraView& view) {
    view.Services().prompter.Notice(NotBuiltText());
}

}  // namespace ledgora
