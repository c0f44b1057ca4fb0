// The panel's path moves one group at a time; each move redraws the panel.
#include "view/dic_panel_groups.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora {
namespace {

// Moves the panel's path into and out of groups and sets the scroll row that belongs to each new
// position. Only the root's row is remembered; a group left for a deeper one shows its first row
// again on the way back. The last scroll row, never below 0, limits a stored position.
int LastScrollRow(const CLedgoraView& view) {
    int count = view.GetBook().GetDic().GetShowUpperBound(view.State().dicPath.Current());
    return std::max(0, (count - 1) / kPanelColumns);
}

}  // namespace

void OpenGroup(CLedgoraView& view, int code) {
    ViewState& state = view.State();
    if (state.dicPath.Depth() == 0) {
        state.rootScrollRow = state.dicScrollRow;
    }
    state.dicPath.Push(code);
    state.dicScrollRow = 0;
    // Tested after the push, because the answer depends on the path's current group.
    if (view.IsSiwakeDicShown()) {
        auto stored = BookSettings(view.GetBook().GetDic()).SiwakeScroll();
        state.dicScrollRow = std::min(stored / kPanelColumns, LastScrollRow(view));
    }
    view.RequestPanelRedraw();
}

bool UpGroup(CLedgoraView& view) {
    ViewState& state = view.State();
    if (!state.dicPath.Pop()) {
        return false;
    }
    state.dicScrollRow = state.dicPath.Depth() == 0 ? state.rootScrollRow : 0;
    view.RequestPanelRedraw();
    return true;
}

void LeaveRemovedGroups(CLedgoraView& view) {
    const Dic& dic = view.GetBook().GetDic();
    const DicPath& path = view.State().dicPath;
    // path refers to the live path, so each UpGroup shortens what this loop tests next.
    while (path.Depth() > 0 &&
           (path.Current() > dic.GetUpperBound() || !dic.IsGroupParentByCode(path.Current()))) {
        UpGroup(view);
    }
}

}  // namespace ledgora
