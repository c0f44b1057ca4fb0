// The other form lays its columns out anew and chooses the panel afresh.
#include "entry/kinyu_form_switch.h"

#include "dic/book_settings.h"
#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {
void SwitchBookForm(CLedgoraView& view) {
    SyukeiWindowState& window = view.Params().window;
    window.SuitotyoForm = window.SuitotyoForm != 0 ? 0 : 1;
    SetViewSetting(view.GetBook().GetDic(), Setting::SuitotyoForm,
                   static_cast<std::uint32_t>(window.SuitotyoForm));
    view.ForcePanelSwitch();
    LayoutTable table = view.Table();
    table.ApplyEntryRows(view.IsSuitotyoForm());
    view.ApplyLayoutTable(table);
}

}  // namespace ledgora
