// The item's tax category from the edit screen: the menu, the dialog, the document's change.
#include "dicedit/item_zei_kubun.h"

#include "platform/view_host.h"
#include "store/ledgora_doc.h"
#include "tax/syohizei_dialogs.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/panel_position.h"

namespace ledgora {

int ZeiKubunItemAt(const CLedgoraView& view, Point point) {
    ColumnKind kind = view.CursorKind();
    if ((kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) ||
        !view.PanelArea().Contains(point)) {
        return 0;
    }
    const Dic& dic = view.GetBook().GetDic();
    const DicPath& path = view.State().dicPath;
    if (dic.SiwakeDicCode() != 0 && path.Contains(dic.SiwakeDicCode())) {
        return 0;
    }
    int position = PanelPositionAt(view, point);
    int code = position > 0 ? dic.GetShowAt(path.Current(), position) : 0;
    return CanCarryZeiKubun(dic, code) ? code : 0;
}

void ZeiKubunMenu(CLedgoraView& view, Point point) {
    int code = ZeiKubunItemAt(view, point);
    if (code != 0 && view.Services().host.TrackPopupMenu(point, {"税区分"_j}) == 0) {
        ChangeZeiKubun(view, code);
    }
}

// The change is a step of its own, named by the dialog, which undo takes back by itself.
void ChangeZeiKubun(CLedgoraView& view, int code) {
    EditStep step(view.Doc(), "税区分"_j);
    if (AskZeiKubun(view.GetBook().GetDic(), code, view.Services().dialogs)) {
        view.Doc().SetModifiedFlag(true);
        view.RequestFullRedraw();
    }
}

}  // namespace ledgora
