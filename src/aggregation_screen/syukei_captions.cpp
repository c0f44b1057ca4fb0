// Rebuilt on every refresh; a cell is drawn again only when its caption or style changed.
#include "aggregation_screen/syukei_captions.h"

#include "aggregation/syukei_layout.h"
#include "aggregation/syukei_period.h"
#include "aggregation_screen/syukei_state.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Refreshes the frame's captions from the table layout last built and from the button rules.
// SyukeiButtonFactsOf gathers what those rules need from the book, the query and the scroll
// position, and UpdateSyukeiCaptions hands each resulting look to the frame. The table in the
// window's state must be built first, since titles, headers, totals and the row count come from
// it.
bool IsDicCode(const Dic& dic, int code) {
    return code > 0 && code <= dic.GetUpperBound();
}

void SetTableCaptions(ScreenFrame& frame, const SyukeiLayoutTexts& layout) {
    frame.SetCaption(kSyukeiCellPeriod, layout.period, kStylePlain);
    frame.SetCaption(kSyukeiCellTitle, layout.title, kStylePlain);
    frame.SetCaption(kSyukeiCellSubtitle, layout.subtitle, kStylePlain);
    for (int column = 0; column < kFrameColumns; ++column) {
        frame.SetCaption(kSyukeiCellFirstHeader + column, layout.header[column], kStyleHeading);
        // Body cells get no caption text; SyukeiPainter draws their content from the table rows.
        frame.SetCaption(kSyukeiCellFirstBody + column, "", kStyleLabel);
        int totalsStyle = layout.totalsAmount[column] ? kStyleAmount : kStyleHeading;
        frame.SetCaption(kSyukeiCellFirstTotals + column, layout.totals[column], totalsStyle);
    }
    frame.SetCaption(kSyukeiCellPrompt, "", kStyleRedButton);
}

}  // namespace

SyukeiButtonFacts SyukeiButtonFactsOf(const CLedgoraView& view) {
    const Book& book = view.GetBook();
    const Dic& dic = book.GetDic();
    const SyukeiQuery& query = view.Query();
    SyukeiButtonFacts facts;
    facts.ledgerLayout = BookSettings(dic).MototyoForm();
    facts.lastDataMonth = LastDataMonth(book);
    // Group lookups go by dictionary code, so they run only for a ledger whose item1 lies between
    // 1 and the upper bound. Otherwise both group facts stay false and 親元帳 depends on item2 alone.
    if (query.type == kTypeMototyo && IsDicCode(dic, query.item1)) {
        facts.subjectHasGroupParent = dic.GetAtGroupParentByCode(query.item1) != 0;
        facts.subjectIsGroupParent = dic.IsGroupParentByCode(query.item1);
    }
    facts.topRow = view.State().topRow;
    facts.rowCount = SyukeiTableRows(view);
    return facts;
}

void UpdateSyukeiCaptions(CLedgoraView& view) {
    ScreenFrame& frame = view.Frame();
    SetTableCaptions(frame, SyukeiStateOf(view).table.layout);
    for (const SyukeiButtonLook& look :
         SyukeiButtonLooks(view.Params(), SyukeiButtonFactsOf(view))) {
        frame.SetCaption(look.cell, look.caption, look.style);
    }
}

}  // namespace ledgora
