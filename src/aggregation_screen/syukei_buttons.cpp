// Captions of the aggregation buttons and the rules that disable, select and switch them on.
#include "aggregation_screen/syukei_buttons.h"

#include <array>
#include <map>

#include "text/cp932.h"
#include "view/cell_style.h"

namespace ledgora {
namespace {

// Works out button looks in layers over one map keyed by cell number. Captions fills the map with
// captions and the plain button style; the later steps overwrite styles alone, so where two touch
// the same cell the later one wins. The result follows from the parameters and facts handed in,
// without reading the window. The styles matter beyond drawing: the click code reads the ledger
// button's kStyleOn back from the frame and closes the window on it.
constexpr std::array<int, 4> kEmptyButtons{62, 63, 64, 65};

using Looks = std::map<int, SyukeiButtonLook>;

// Layouts 2 and 3 have captions of their own; 0, where the click cycle starts, and other values
// read 元帳1.
std::string LedgerLayoutCaption(int layout) {
    if (layout == 2) {
        return "元帳2"_j;
    }
    return layout == 3 ? "元帳3"_j : "元帳1"_j;
}

// topRow counts from 0 but is shown from 1: topRow 20 in a table of 45 rows reads "21 / 45".
std::string RowCounter(const SyukeiButtonFacts& facts) {
    return std::to_string(facts.topRow + 1) + " / " + std::to_string(facts.rowCount);
}

Looks Captions(const SyukeiParams& params, const SyukeiButtonFacts& facts) {
    Looks looks;
    auto put = [&looks](int cell, std::string caption) {
        looks[cell] = {cell, std::move(caption), kStyleButton};
    };
    put(kSyukeiClose, "戻る"_j);
    put(kSyukeiSoneki, "損益"_j);
    put(kSyukeiTaisyaku, "貸借"_j);
    put(kSyukeiSisan, "試算"_j);
    put(kSyukeiMesai, params.window.returnFlag != 0 ? "戻る"_j : "明細"_j);
    put(kSyukeiSuii, "推移"_j);
    put(kSyukeiMototyo, ShowsParentLedgerButton(params.query, facts) ? "親元帳"_j : "元帳"_j);
    put(kSyukeiMonthly, "月次"_j);
    put(kSyukeiYearly, "年次"_j);
    put(kSyukeiSogo, "総合"_j);
    put(kSyukeiPrevious, "前期"_j);
    put(kSyukeiNext, "翌期"_j);
    put(kSyukeiKamoku1, "科目1"_j);
    put(kSyukeiTekiyo1, "摘要1"_j);
    put(kSyukeiSaimoku1, "細目1"_j);
    put(kSyukeiKamoku2, "科目2"_j);
    put(kSyukeiTekiyo2, "摘要2"_j);
    put(kSyukeiSaimoku2, "細目2"_j);
    put(kSyukeiLedgerLayout, LedgerLayoutCaption(facts.ledgerLayout));
    put(kSyukeiSettlement, std::to_string(params.query.settlementMonth) + "月決算"_j);
    put(kSyukeiTekiyoSuii, "摘要推移"_j);
    put(kSyukeiHelp, "ﾍﾙﾌﾟ"_j);
    put(kSyukeiRowCounter, RowCounter(facts));
    for (int cell : kEmptyButtons) {
        put(cell, "");
    }
    return looks;
}

// A trend or ledger of one item cannot change kind; neither breaks down by levels.
void DisableOutsideDetail(const SyukeiQuery& query, Looks& looks) {
    if (query.type == kTypeMesai) {
        return;
    }
    if (query.item1 != 0 || query.item2Class != 0) {
        for (int cell : kSyukeiKindButtons) {
            looks[cell].style = kStyleDisabled;
        }
    }
    // The level buttons all start out disabled here; ShowLevels runs later and restyles those
    // standing for the levels in use.
    for (int cell : {kSyukeiSogo, kSyukeiKamoku1, kSyukeiTekiyo1, kSyukeiSaimoku1, kSyukeiKamoku2,
                     kSyukeiTekiyo2, kSyukeiSaimoku2}) {
        looks[cell].style = kStyleDisabled;
    }
}

void SelectType(const SyukeiParams& params, const SyukeiButtonFacts& facts, Looks& looks) {
    if (params.query.type == kTypeMesai) {
        looks[kSyukeiMesai].style = kStyleSunken;
    } else if (params.query.type == kTypeSuii) {
        looks[kSyukeiSuii].style = kStyleSunken;
    }
    int& ledger = looks[kSyukeiMototyo].style;
    if (params.query.type == kTypeMototyo) {
        // A ledger with a parent still to go to keeps the plain button style under its 親元帳
        // caption. Otherwise ledgerFlag decides: when set, kStyleOn, which ParentLedgerButton
        // takes as the sign to close the window; when clear, sunken.
        if (!facts.subjectHasGroupParent && params.query.item2 == 0) {
            ledger = params.window.ledgerFlag != 0 ? kStyleOn : kStyleSunken;
        }
    } else if (params.query.item1 == 0 && params.query.savedItem1 == 0) {
        ledger = kStyleDisabled;
    }
}

void SelectKindAndGranularity(const SyukeiQuery& query, Looks& looks) {
    // kind indexes the array directly, so the bounds are tested first; a value outside 0 to 2
    // leaves no kind button sunken. Because this runs after DisableOutsideDetail, the current kind
    // shows sunken even where the kinds are locked.
    if (query.kind >= 0 && query.kind < static_cast<int>(kSyukeiKindButtons.size())) {
        looks[kSyukeiKindButtons[query.kind]].style = kStyleSunken;
    }
    if (query.granularity >= 0 &&
        query.granularity < static_cast<int>(kSyukeiGranularityButtons.size())) {
        looks[kSyukeiGranularityButtons[query.granularity]].style = kStyleSunken;
    }
}

void DisablePeriodEnds(const SyukeiQuery& query, const SyukeiButtonFacts& facts, Looks& looks) {
    const SyukeiPeriod& current = query.currentPeriod;
    const SyukeiPeriod& whole = query.wholePeriod;
    if (!(current.start > whole.start)) {
        looks[kSyukeiPrevious].style = kStyleDisabled;
    }
    // Forward steps stop at the end of the books or at the last month with data, whichever comes
    // first. With books to 2024/03 and data to 2023/09, a period ending 2023/09 already disables
    // 翌期.
    if (!(current.end < whole.end) || !(current.end < facts.lastDataMonth)) {
        looks[kSyukeiNext].style = kStyleDisabled;
    }
}

// The three buttons that show one level: 科目 for 1 and 2, 摘要 for 3 and 4, 細目 for 2 and 4.
void ShowLevel(int level, int style, std::array<int, 3> buttons, Looks& looks) {
    if (level == kLevelKamoku || level == kLevelKamokuSaimoku) {
        looks[buttons[0]].style = style;
    }
    if (level == kLevelTekiyo || level == kLevelTekiyoSaimoku) {
        looks[buttons[1]].style = style;
    }
    if (level == kLevelKamokuSaimoku || level == kLevelTekiyoSaimoku) {
        looks[buttons[2]].style = style;
    }
}

// Must run after DisableOutsideDetail, whose disabled style it replaces for the levels in use. In
// a trend of one item with level1 at 2, 科目1 and 細目1 turn sunken while 摘要1 stays disabled.
void ShowLevels(const SyukeiQuery& query, Looks& looks) {
    int style = query.type == kTypeMesai ? kStyleOn
                : query.item1 != 0       ? kStyleSunken
                                         : kStyleDisabled;
    ShowLevel(query.level1, style, {kSyukeiKamoku1, kSyukeiTekiyo1, kSyukeiSaimoku1}, looks);
    ShowLevel(query.level2, style, {kSyukeiKamoku2, kSyukeiTekiyo2, kSyukeiSaimoku2}, looks);
}

}  // namespace

bool ShowsParentLedgerButton(const SyukeiQuery& query, const SyukeiButtonFacts& facts) {
    return query.type == kTypeMototyo &&
           (facts.subjectHasGroupParent || facts.subjectIsGroupParent || query.item2 != 0);
}

std::vector<SyukeiButtonLook> SyukeiButtonLooks(const SyukeiParams& params,
                                                const SyukeiButtonFacts& facts) {
    Looks looks = Captions(params, facts);
    DisableOutsideDetail(params.query, looks);
    SelectType(params, facts, looks);
    SelectKindAndGranularity(params.query, looks);
    DisablePeriodEnds(params.query, facts, looks);
    ShowLevels(params.query, looks);
    if (params.query.descriptionTrend != 0) {
        looks[kSyukeiTekiyoSuii].style = kStyleOn;
    }
    std::vector<SyukeiButtonLook> result;
    result.reserve(looks.size());
    // The map iterates by ascending key, which gives the cell order the header promises.
    for (auto& [cell, look] : looks) {
        result.push_back(std::move(look));
    }
    return result;
}

}  // namespace ledgora
