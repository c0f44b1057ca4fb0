// The entry screen's buttons and totals cells, numbered by their frame cells; the book,
// panel and prompt cells it shares with the edit screen are in view/book_frame_cells.h.
#pragma once

#include "view/book_frame_cells.h"

namespace ledgora {

enum KinyuCell : int {
    kKinyuFormSwitch = kCellBookForm,       // 出納帳 / 仕訳帳
    kKinyuPrevMonth = 1,                    // 先月
    kKinyuSyukei = 2,                       // 集計
    kKinyuThisMonth = 3,                    // 今月
    kKinyuPrevYear = 4,                     // 前年
    kKinyuSyusiFukusya = 5,                 // 収支複写
    kKinyuGenkinSyusi = 6,                  // 現金収支
    kKinyuDeleteYearBook = 7,               // 帳簿削除
    kKinyuCreateYearBook = kCellBookMonth,  // …月度, which also makes a new year's book
    kKinyuNextMonth = 11,                   // 翌月
    kKinyuMototyo = 12,                     // 元帳
    kKinyuLastMonth = 13,                   // 終月
    kKinyuNextYear = 14,                    // 翌年
    kKinyuSortByDate = 15,                  // 日付整列
    kKinyuSiwakeList = 16,                  // 仕訳一覧
    kKinyuSettlementDay = 17,               // …日決算
    kKinyuMismatch = kCellFirstTotals,      // the red button of unequal totals
    kKinyuLeftLabel = 51,
    kKinyuLeftAmount = 52,
    kKinyuRightAmount = 53,
    kKinyuRightLabel = 54,
    kKinyuRowPosition = kCellRowPosition,  // line / lines
    kKinyuEditMode = 60,                   // 辞書編集
    kKinyuToroku = 61,                     // 科目登録, 摘要登録 or 仕訳登録
    kKinyuSwitchSiwake = 62,               // 仕訳
    kKinyuSwitchSiire = 63,                // 仕入
    kKinyuLeft = 64,                       // ←
    kKinyuRight = 65,                      // →
    kKinyuBlank = 66,                      // 空白
    kKinyuCopy = 67,                       // 複写
    kKinyuSearchItem = 68,                 // the item searched for
    kKinyuUpGroup = kCellPanelTitle,       // the panel's title, which leads back up a group
    kKinyuSwitchUriage = 71,               // 売上
    kKinyuSwitchKeihi = 72,                // 経費
    kKinyuNewLine = 73,                    // 改行
    kKinyuRemoveBlankLines = 74,           // 空行削除
    kKinyuTop = 75,                        // 天
    kKinyuBottom = 76,                     // 地
    kKinyuSearch = 77,                     // 検索
    kKinyuReplace = 78,                    // 一括置換
};

}  // namespace ledgora
