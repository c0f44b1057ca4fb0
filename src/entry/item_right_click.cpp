// Every refusal names the problem and then the steps that do what was asked.
#include "entry/item_right_click.h"

#include <string>
#include <vector>

#include "dicedit/item_change.h"
#include "dicedit/view_edit_target.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_toroku.h"
#include "platform/prompter.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"
#include "view/panel_position.h"

namespace ledgora {
namespace {

// Handles a right click on the entry screen: a two-item menu leads to registering or changing the
// dictionary item under the mouse. Each command checks the cursor column, the shown dictionary
// where it matters, and the point, in that order, and stops at the first mismatch with a message
// and a guide. Only when all fit is the point turned into a panel position and the work passed on.
constexpr int kMenuToroku = 0;
constexpr int kMenuChange = 1;
constexpr int kAskSameSiwake = 1;

const std::string& GeneralGuide() {
    return "右クリックで科目又は摘要又は仕訳を辞書に登録するには次のようにします。\n"
           "（１）カーソルを科目欄又は摘要欄へ移動する。\n"
           "（２）辞書を表示し、登録する場所を右クリックし、登録を押す。\n"_j;
}

const std::string& KamokuGuide() {
    return "右クリックで科目を登録するには次のようにします。\n"
           "（１）カーソルを科目欄へ移動する。\n"
           "（２）科目辞書を表示し、登録する場所を右クリックし、登録を押す。\n"_j;
}

const std::string& TekiyoGuide() {
    return "右クリックで摘要を登録するには次のようにします。\n"
           "（１）カーソルを摘要欄へ移動する。\n"
           "（２）摘要辞書を表示し、登録する場所を右クリックし、登録を押す。\n"_j;
}

const std::string& SiwakeGuide() {
    return "右クリックで仕訳を登録するには次のようにします。\n"
           "（１）登録する仕訳を帳簿に記入する。\n"
           "（２）カーソルを左側の科目欄へ移動する。\n"
           "（３）仕訳辞書を表示し、登録する場所を右クリックし、登録を押す。\n"_j;
}

const std::string& ChangeGuide() {
    return "右クリックで辞書の項目の内容を変更又は参照するには次のようにします。\n"
           "（１）カーソルを科目欄又は摘要欄へ移動する。\n"
           "（２）辞書を表示し、変更又は参照する項目を右クリックし、変更を押す。\n"_j;
}

// The problem texts end with a line break of their own, so the added one leaves an empty line
// before the guide.
void ShowGuidance(InputDispatch& input, const std::string& problem, const std::string& guide) {
    input.View().Services().prompter.Notice(problem + "\n" + "解説：\n"_j + guide);
}

bool IsInPanel(InputDispatch& input, Point point) {
    return input.View().PanelArea().Contains(point);
}

// The place right-clicked; a point between the item columns names none and does nothing.
void TorokuAt(InputDispatch& input, Point point) {
    int position = PanelPositionAt(input.View(), point);
    if (position > 0) {
        TorokuFromKinyu(input, position, false);
    }
}

}  // namespace

void RightClickMenu(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    std::vector<std::string> items{"登録"_j, "変更"_j};
    // The returned number is the index in items, so the order of the texts must match kMenuToroku
    // and kMenuChange. Any other result, such as a dismissed menu, does nothing.
    switch (view.Services().host.TrackPopupMenu(point, items)) {
        case kMenuToroku:
            RightClickToroku(input, point);
            return;
        case kMenuChange:
            RightClickChange(input, point);
            return;
        default:
            return;
    }
}

// An account column can show either of two dictionaries, so the shown one decides between a
// template and an account. A description column has just one way to go.
void RightClickToroku(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    switch (view.CursorKind()) {
        case ColumnKind::Kamoku:
            if (view.IsSiwakeDicShown()) {
                RightClickTorokuSiwake(input, point);
            } else {
                RightClickTorokuKamoku(input, point);
            }
            return;
        case ColumnKind::Tekiyo:
            RightClickTorokuTekiyo(input, point);
            return;
        default:
            ShowGuidance(input, "この欄では登録できません。\n"_j, GeneralGuide());
            return;
    }
}

void RightClickTorokuKamoku(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    // Stays null while everything fits. It points at the text itself and not at a copy, which
    // works because the literal operator yields an lvalue.
    const std::string* problem = nullptr;
    // RightClickToroku has already tested the column and the dictionary, but this function is also
    // declared for direct calls, so it checks them itself.
    if (view.CursorKind() != ColumnKind::Kamoku) {
        problem = &"カーソルを科目欄へ移動してください。\n"_j;
    } else if (view.IsSiwakeDicShown()) {
        problem = &"科目辞書を表示してください。\n"_j;
    } else if (!IsInPanel(input, point)) {
        problem = &"科目辞書の中の科目を登録する場所をマウスで右クリックしてください。\n"_j;
    }
    if (problem != nullptr) {
        ShowGuidance(input, *problem, KamokuGuide());
        return;
    }
    TorokuAt(input, point);
}

void RightClickTorokuTekiyo(InputDispatch& input, Point point) {
    const std::string* problem = nullptr;
    if (input.View().CursorKind() != ColumnKind::Tekiyo) {
        problem = &"カーソルを摘要欄へ移動してください。\n"_j;
    } else if (!IsInPanel(input, point)) {
        problem = &"摘要辞書の中の摘要を登録する場所をマウスで右クリックしてください。\n"_j;
    }
    if (problem != nullptr) {
        ShowGuidance(input, *problem, TekiyoGuide());
        return;
    }
    TorokuAt(input, point);
}

void RightClickTorokuSiwake(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    const std::string* problem = nullptr;
    // Stricter than the dispatching test, which accepts any account column: with the template
    // dictionary shown and the cursor in another account column, the call arrives here and is
    // answered with the hint to move left.
    if (view.State().cursorColumn != kScreenKamoku) {
        problem = &"カーソルを左側の科目欄へ移動してください。\n"_j;
    } else if (!view.IsSiwakeDicShown()) {
        problem = &"仕訳辞書を表示してください。\n"_j;
    } else if (!IsInPanel(input, point)) {
        problem = &"仕訳辞書の中の仕訳を登録する場所をマウスで右クリックしてください。\n"_j;
    }
    if (problem != nullptr) {
        ShowGuidance(input, *problem, SiwakeGuide());
        return;
    }
    int position = PanelPositionAt(view, point);
    // A point inside the panel can still name no position, and the handler may not be installed;
    // in both cases the click ends without a message.
    if (position > 0 && input.Handlers().siwakeToroku) {
        input.Handlers().siwakeToroku(kAskSameSiwake, position);
    }
}

void RightClickChange(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    const std::string* problem = nullptr;
    ColumnKind kind = view.CursorKind();
    // Either kind of column will do, and the shown dictionary is not tested, because a change
    // applies to whatever item the panel shows at the point.
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        problem = &"カーソルを科目欄又は摘要欄へ移動してください。\n"_j;
    } else if (!IsInPanel(input, point)) {
        problem = &"辞書の中の変更又は参照する項目をマウスで右クリックしてください。\n"_j;
    }
    if (problem != nullptr) {
        ShowGuidance(input, *problem, ChangeGuide());
        return;
    }
    int position = PanelPositionAt(view, point);
    // Tested before the edit target is built, so a click between the items opens nothing.
    if (position <= 0) {
        return;
    }
    DicEditTarget target = DicEditTargetOf(view);
    // A new name shows in the book lines too.
    target.redraw = [&view] { view.RequestFullRedraw(); };
    // Templates are changed through the installed handler, so it is passed along with the target
    // for ChangeItem to use.
    target.siwakeChange = input.Handlers().siwakeChange;
    ChangeItem(target, position);
}

}  // namespace ledgora
