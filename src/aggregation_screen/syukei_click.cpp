// The first button hit wins, in the order the screen's actions are listed.
#include "aggregation_screen/syukei_click.h"

#include <array>

#include "aggregation_screen/syukei_breakdown.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_captions.h"
#include "aggregation_screen/syukei_new_window.h"
#include "aggregation_screen/syukei_period_step.h"
#include "aggregation_screen/syukei_run.h"
#include "dic/book_settings.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Turns a click into a parameter change followed by a rerun, a new layout, another window or the
// closing of this one. SyukeiClick asks the button groups in turn; each returns true once it has
// taken the click, even if nothing changed, and only a click that none of them took reaches the
// table body. Changes are written straight into the window's parameters, so RunSyukeiAndShow has
// to follow for the table to match them.
constexpr std::array<int, 6> kBreakdownButtons{kSyukeiKamoku1, kSyukeiTekiyo1, kSyukeiSaimoku1,
                                               kSyukeiKamoku2, kSyukeiTekiyo2, kSyukeiSaimoku2};

// 元帳1 → 元帳2 → 元帳3 → 元帳1; the columns change, the results stay.
void CycleLedgerLayout(CLedgoraView& view) {
    Dic& dic = view.GetBook().GetDic();
    int layout = BookSettings(dic).MototyoForm();
    // The stored setting goes 0, 2, 3 and back to 0; a value other than 0 or 2 also returns to 0.
    // The results do not depend on it, so RelayoutSyukei is enough.
    SetSetting(dic, Setting::MototyoForm, layout == 0 ? 2 : layout == 2 ? 3 : 0);
    RelayoutSyukei(view);
}

// The order of the cases matters: a second item is dropped before the group is looked at, so a
// ledger with both climbs one step per window. These two cases change only the copy for the new
// window and leave this window's query alone. With no parent left, a button drawn as on closes the
// window; otherwise this window itself becomes a ledger.
void ParentLedgerButton(CLedgoraView& view) {
    SyukeiQuery& query = view.Query();
    SyukeiButtonFacts facts = SyukeiButtonFactsOf(view);
    if (query.type == kTypeMototyo && query.item2 != 0) {
        OpenSyukeiWindowFrom(view, [](SyukeiParams& copy) {
            copy.query.item2 = 0;
            // returnFlag makes the new window's 明細 button read 戻る and close it; ledgerFlag does
            // the same for its ledger button once no parent remains.
            copy.window.returnFlag = copy.window.ledgerFlag = 1;
        });
    } else if (query.type == kTypeMototyo && facts.subjectHasGroupParent) {
        auto parent =
            static_cast<std::int16_t>(view.GetBook().GetDic().GetAtGroupParentByCode(query.item1));
        OpenSyukeiWindowFrom(view, [parent](SyukeiParams& copy) {
            copy.query.item1 = parent;
            copy.window.returnFlag = copy.window.ledgerFlag = 1;
        });
    } else if (view.Frame().Cell(kSyukeiMototyo).style == kStyleOn) {
        view.Services().host.CloseFrame();
    } else {
        query.type = kTypeMototyo;
        RunSyukeiAndShow(view);
    }
}

// Buttons 1 to 23 of the list, before the kinds and granularities.
bool ClickWindowButtons(CLedgoraView& view, Point point, const AskSettlementMonth& askMonth) {
    SyukeiParams& params = view.Params();
    if (view.IsCellHit(kSyukeiClose, point)) {
        view.Services().host.CloseFrame();
    } else if (view.IsCellHit(kSyukeiLedgerLayout, point)) {
        CycleLedgerLayout(view);
    } else if (view.IsCellHit(kSyukeiTekiyoSuii, point)) {
        params.query.descriptionTrend = params.query.descriptionTrend != 0 ? 0 : 1;
        RunSyukeiAndShow(view);
    } else if (view.IsCellHit(kSyukeiSettlement, point)) {
        ChangeSettlementMonth(view, askMonth);
    } else if (view.IsCellHit(kSyukeiHelp, point)) {
        view.Services().prompter.Notice(SyukeiHelpText());
    } else if (view.IsCellHit(kSyukeiMesai, point)) {
        // The same flag chose the caption 戻る in Captions, so caption and action have to change
        // together.
        if (params.window.returnFlag != 0) {
            view.Services().host.CloseFrame();
        } else {
            params.query.type = kTypeMesai;
            RunSyukeiAndShow(view);
        }
    } else if (view.IsCellHit(kSyukeiSuii, point)) {
        params.query.type = kTypeSuii;
        RunSyukeiAndShow(view);
    } else if (view.IsCellHit(kSyukeiMototyo, point)) {
        ParentLedgerButton(view);
    } else {
        return false;
    }
    return true;
}

// The button's index becomes the enum value, so both arrays must keep the order of their enums; a
// hit on the third kind button, 試算, stores kind 2.
bool ClickChoiceButtons(CLedgoraView& view, Point point) {
    SyukeiQuery& query = view.Query();
    for (std::size_t index = 0; index < kSyukeiKindButtons.size(); ++index) {
        if (view.IsCellHit(kSyukeiKindButtons[index], point)) {
            query.kind = static_cast<SyukeiKind>(index);
            RunSyukeiAndShow(view);
            return true;
        }
    }
    for (std::size_t index = 0; index < kSyukeiGranularityButtons.size(); ++index) {
        if (view.IsCellHit(kSyukeiGranularityButtons[index], point)) {
            query.granularity = static_cast<SyukeiGranularity>(index);
            RunSyukeiAndShow(view);
            return true;
        }
    }
    return false;
}

bool ClickPeriodButtons(CLedgoraView& view, Point point) {
    int direction = view.IsCellHit(kSyukeiPrevious, point) ? -1
                    : view.IsCellHit(kSyukeiNext, point)   ? 1
                                                           : 0;
    if (direction == 0) {
        return false;
    }
    // A refused step leaves the query unchanged and saves the rerun, but the click still counts as
    // taken.
    if (StepSyukeiPeriod(view.Query(), direction)) {
        RunSyukeiAndShow(view);
    }
    return true;
}

bool ClickBreakdownButtons(CLedgoraView& view, Point point) {
    SyukeiQuery& query = view.Query();
    for (int button : kBreakdownButtons) {
        if (!view.IsCellHit(button, point)) {
            continue;
        }
        // Levels change only in details; in trends and ledgers the click is swallowed here so that
        // it does not fall through to the table body.
        if (query.type != kTypeMesai) {
            return true;
        }
        // No value means that the clicked button leads to no new pair of levels, so the query
        // stays and nothing is rerun.
        std::optional<SyukeiLevels> levels = LevelsAfterClick(button, {query.level1, query.level2});
        if (levels) {
            query.level1 = levels->level1;
            query.level2 = levels->level2;
            RunSyukeiAndShow(view);
        }
        return true;
    }
    return false;
}

}  // namespace

void SyukeiClick(CLedgoraView& view, Point point, const AskSettlementMonth& askMonth) {
    if (ClickWindowButtons(view, point, askMonth) || ClickChoiceButtons(view, point) ||
        ClickPeriodButtons(view, point) || ClickBreakdownButtons(view, point)) {
        return;
    }
    SyukeiBodyClick(view, point);
}

}  // namespace ledgora
