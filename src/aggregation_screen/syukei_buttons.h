// The captions and styles of the aggregation screen's buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/syukei_params.h"

namespace ledgora {

// Buttons of the aggregation screen, numbered by their frame cells.
enum SyukeiButton : int {
    kSyukeiClose = 1,          // 戻る
    kSyukeiSoneki = 2,         // 損益
    kSyukeiMesai = 3,          // 明細, or 戻る in a window opened for one row
    kSyukeiMonthly = 4,        // 月次
    kSyukeiKamoku1 = 5,        // 科目1
    kSyukeiKamoku2 = 6,        // 科目2
    kSyukeiPrevious = 11,      // 前期
    kSyukeiTaisyaku = 12,      // 貸借
    kSyukeiSuii = 13,          // 推移
    kSyukeiYearly = 14,        // 年次
    kSyukeiTekiyo1 = 15,       // 摘要1
    kSyukeiTekiyo2 = 16,       // 摘要2
    kSyukeiNext = 21,          // 翌期
    kSyukeiSisan = 22,         // 試算
    kSyukeiMototyo = 23,       // 元帳 or 親元帳
    kSyukeiSogo = 24,          // 総合
    kSyukeiSaimoku1 = 25,      // 細目1
    kSyukeiSaimoku2 = 26,      // 細目2
    kSyukeiLedgerLayout = 60,  // 元帳1, 元帳2, 元帳3
    kSyukeiSettlement = 61,    // ○月決算
    kSyukeiTekiyoSuii = 66,    // 摘要推移
    kSyukeiHelp = 67,          // ﾍﾙﾌﾟ
    kSyukeiRowCounter = 68,    // top row / rows
};

// The kind buttons in the order of the kinds, the granularity buttons likewise.
inline constexpr std::array<int, 3> kSyukeiKindButtons{kSyukeiSoneki, kSyukeiTaisyaku,
                                                       kSyukeiSisan};
inline constexpr std::array<int, 3> kSyukeiGranularityButtons{kSyukeiMonthly, kSyukeiYearly,
                                                              kSyukeiSogo};

// What the buttons depend on besides the window's parameters.
struct SyukeiButtonFacts {
    int ledgerLayout = 0;  // document setting 9
    YearMonth lastDataMonth;
    bool subjectHasGroupParent = false;  // the ledger's subject lies in a group
    bool subjectIsGroupParent = false;   // the ledger's subject is a group
    int topRow = 0;
    int rowCount = 0;
};

struct SyukeiButtonLook {
    int cell = 0;
    std::string caption;
    int style = 0;
    bool operator==(const SyukeiButtonLook&) const = default;
};

// Every button with its caption and style, in cell order.
std::vector<SyukeiButtonLook> SyukeiButtonLooks(const SyukeiParams& params,
                                                const SyukeiButtonFacts& facts);

// The ledger's 親元帳 leads to the subject without its second item, or to its group.
bool ShowsParentLedgerButton(const SyukeiQuery& query, const SyukeiButtonFacts& facts);

}  // namespace ledgora
