// The link lives in the account's shown list, so it is saved with the dictionary.
#include "entry/kanren_link.h"

#include "dic/dic_path.h"
#include "dic/dic_show_edit.h"
#include "store/book.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The shown list of an account as a path of its own.
DicPath LinkListOf(int account) {
    DicPath path;
    path.Reset(account);
    return path;
}

}  // namespace

int LinkedGroup(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (view.CursorKind() != ColumnKind::Tekiyo || state.cursorRow >= view.LineCount()) {
        return 0;
    }
    int tekiyoColumn = view.ScreenToBookCol(state.cursorRow, state.cursorColumn);
    if (tekiyoColumn != kColDebitTekiyo && tekiyoColumn != kColCreditTekiyo) {
        return 0;
    }
    Book& book = view.GetBook();
    int account = book.GetAt(state.year, state.month, state.cursorRow, tekiyoColumn - 1);
    if (account == 0) {
        return 0;
    }
    const Dic& dic = book.GetDic();
    int member = dic.GetShowAt(account, 1);
    return member != 0 && dic.IsGroupParentByCode(member) ? member : 0;
}

void RelinkTekiyoGroup(Dic& dic, int account, int tekiyo) {
    // A group's shown list holds its members, never a link.
    if (account == 0 || dic.IsGroupParentByCode(account)) {
        return;
    }
    DicPath link = LinkListOf(account);
    if (dic.GetShowUpperBound(account) > 0) {
        RemoveAtInShow(dic, link, 1);
    }
    int group = dic.GetAtGroupParentByCode(tekiyo);
    if (group != 0) {
        InsertAtCodeInShow(dic, link, 1, group);
    }
}

}  // namespace ledgora
