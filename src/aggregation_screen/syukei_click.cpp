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

// Maps a click point to a change of the window's parameters and shows the outcome. SyukeiClick
// tries four groups of buttons in turn, and a group returns true as soon as one of its buttons was
// hit, even when that hit changes nothing. A point that hit no button is passed on to
// SyukeiBodyClick. Handlers write to the parameters first and call RunSyukeiAndShow afterwards,
// because the run reads them. The ledger layout is a document setting and needs only a relayout.
constexpr std::array<int, 6> kBreakdownButtons{kSyukeiKamoku1, kSyukeiTekiyo1, kSyukeiSaimoku1,
                                               kSyukeiKamoku2, kSyukeiTekiyo2, kSyukeiSaimoku2};

// 元帳1 → 元帳2 → 元帳3 → 元帳1; the columns change, the results stay.
void CycleLedgerLayout(CLedgoraView& view) {
    Dic& dic = view.GetBook().GetDic();
    int layout = BookSettings(dic).MototyoForm();
    // 0 becomes 2, 2 becomes 3, and 3 or an unexpected stored value becomes 0, so the cycle can
    // start from any setting. The value 1 is not written here.
    SetSetting(dic, Setting::MototyoForm, layout == 0 ? 2 : layout == 2 ? 3 : 0);
    RelayoutSyukei(view);
}

// The order of the cases matters: a ledger narrowed by item2 first opens its wider ledger, and
// only one with item2 at 0 goes on to the group parent. A ledger with neither closes the window if
// its button is shown as on. Otherwise this window itself is turned into a ledger.
void ParentLedgerButton(CLedgoraView& view) {
    SyukeiParams& params = view.Params();
    SyukeiButtonFacts facts = SyukeiButtonFactsOf(view);
    if (params.type == kTypeMototyo && params.item2 != 0) {
        // The changes go to the copy for the new window; this window keeps its own item and flags.
        OpenSyukeiWindowFrom(view, [](SyukeiParams& copy) {
            copy.item2 = 0;
            copy.returnFlag = copy.ledgerFlag = 1;
        });
    } else if (params.type == kTypeMototyo && facts.subjectHasGroupParent) {
        auto parent =
            static_cast<std::int16_t>(view.GetBook().GetDic().GetAtGroupParentByCode(params.item1));
        OpenSyukeiWindowFrom(view, [parent](SyukeiParams& copy) {
            copy.item1 = parent;
            copy.returnFlag = copy.ledgerFlag = 1;
        });
    } else if (view.Frame().Cell(kSyukeiMototyo).style == kStyleOn) {
        view.Services().host.CloseFrame();
    } else {
        params.type = kTypeMototyo;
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
        params.descriptionTrend = params.descriptionTrend != 0 ? 0 : 1;
        RunSyukeiAndShow(view);
    } else if (view.IsCellHit(kSyukeiSettlement, point)) {
        ChangeSettlementMonth(view, askMonth);
    } else if (view.IsCellHit(kSyukeiHelp, point)) {
        view.Services().prompter.Notice(SyukeiHelpText());
    } else if (view.IsCellHit(kSyukeiMesai, point)) {
        // Windows opened by ParentLedgerButton carry returnFlag 1. In such a window the detail
        // button closes the frame instead of turning the ledger into a detail table.
        if (params.returnFlag != 0) {
            view.Services().host.CloseFrame();
        } else {
            params.type = kTypeMesai;
            RunSyukeiAndShow(view);
        }
    } else if (view.IsCellHit(kSyukeiSuii, point)) {
        params.type = kTypeSuii;
        RunSyukeiAndShow(view);
    } else if (view.IsCellHit(kSyukeiMototyo, point)) {
        ParentLedgerButton(view);
    } else {
        return false;
    }
    return true;
}

bool ClickChoiceButtons(CLedgoraView& view, Point point) {
    SyukeiParams& params = view.Params();
    for (std::size_t index = 0; index < kSyukeiKindButtons.size(); ++index) {
        if (view.IsCellHit(kSyukeiKindButtons[index], point)) {
            // The button's position in the array is taken as the enum value, so kSyukeiKindButtons
            // must stay in the order of SyukeiKind.
            params.kind = static_cast<SyukeiKind>(index);
            RunSyukeiAndShow(view);
            return true;
        }
    }
    for (std::size_t index = 0; index < kSyukeiGranularityButtons.size(); ++index) {
        if (view.IsCellHit(kSyukeiGranularityButtons[index], point)) {
            // The same rule holds here: the array order must match the values of
            // SyukeiGranularity.
            params.granularity = static_cast<SyukeiGranularity>(index);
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
    // A refused step leaves the parameters as they were, so there is nothing to run again, yet the
    // click still counts as taken.
    if (StepSyukeiPeriod(view.Params(), direction)) {
        RunSyukeiAndShow(view);
    }
    return true;
}

bool ClickBreakdownButtons(CLedgoraView& view, Point point) {
    SyukeiParams& params = view.Params();
    for (int button : kBreakdownButtons) {
        if (!view.IsCellHit(button, point)) {
            continue;
        }
        // Breakdown levels are changed only in detail tables. In other tables the hit is used up
        // here and does not reach the table body.
        if (params.type != kTypeMesai) {
            return true;
        }
        std::optional<SyukeiLevels> levels =
            LevelsAfterClick(button, {params.level1, params.level2});
        // No value means that the click leads to no new breakdown; both levels are kept and no run
        // follows.
        if (levels) {
            params.level1 = levels->level1;
            params.level2 = levels->level2;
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
