// The menu bars, their accelerators and the recent-file entries, as whole texts.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>

#include "shell/command_ids.h"
#include "shell/menu_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// One line per entry: pop-up titles flush left, items indented, "-" a separator,
// "[recent]" the place of the recent files, "[windows]" the list of open windows, "*" marks a check
// item.
std::vector<std::string> Outline(const std::vector<MenuEntry>& bar) {
    // Walks two levels, the pop-ups of the bar and their entries. Children of an entry inside a
    // pop-up are not followed, so a nested pop-up would show as its title alone.
    std::vector<std::string> lines;
    for (const MenuEntry& popup : bar) {
        lines.push_back(ToUtf8(popup.text));
        for (const MenuEntry& item : popup.children) {
            switch (item.kind) {
                case MenuEntry::Kind::Separator:
                    lines.push_back("  -");
                    break;
                case MenuEntry::Kind::RecentFiles:
                    lines.push_back("  [recent]");
                    break;
                case MenuEntry::Kind::WindowList:
                    lines.push_back("  [windows]");
                    break;
                // Commands land here, as does any kind without a case of its own. The mark follows
                // the text, so a checkable TAB形式 becomes "  TAB形式 *".
                default:
                    lines.push_back("  " + ToUtf8(item.text) + (item.checkable ? " *" : ""));
            }
        }
    }
    return lines;
}

TEST(MenuTable, NoDocumentMenu) {
    std::vector<std::string> expected = {
        "ﾌｧｲﾙ(&F)",
        "  新規作成(&N)",
        "  ひな形から新規作成...",
        "  開く(&O)...",
        "  -",
        "  ﾌﾟﾘﾝﾀの設定(&R)...",
        "  -",
        "  [recent]",
        "  -",
        "  ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
        "ﾍﾙﾌﾟ(&H)",
        "  ﾊﾞｰｼﾞｮﾝ情報(Ledgora)(&A)...",
        "  最初にお読みください",
    };
    // Whole lists are compared, so a moved separator, a changed mnemonic or a reordered item fails
    // just as a missing one does.
    EXPECT_EQ(Outline(NoDocumentMenu()), expected);
}

// Half-width and full-width characters count as different text here, and so do spaces: the version
// item has one before (&A) in this bar and none in the bar without a document. Keep such
// differences when editing the list.
TEST(MenuTable, DocumentMenu) {
    std::vector<std::string> expected = {
        "ﾌｧｲﾙ(&F)",
        "  新規作成(&N)",
        "  ひな形から新規作成...",
        "  開く(&O)...",
        "  閉じる(&C)",
        "  上書き保存(&S)",
        "  名前を付けて保存(&A)...",
        "  バックアップから開く(&B)...",
        "  -",
        "  明細の取り込み...",
        "  -",
        "  印刷(&P)...",
        "  印刷ﾌﾟﾚﾋﾞｭｰ(&V)",
        "  ﾌﾟﾘﾝﾀの設定(&R)...",
        "  ﾍﾟｰｼﾞの設定(&U)...",
        "  印刷ﾌｫﾝﾄの指定",
        "  -",
        "  [recent]",
        "  -",
        "  ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
        "編集(&E)",
        "  元に戻す",
        "  やり直す",
        "  -",
        "  切り取り(&T)",
        "  ｺﾋﾟｰ(&C)",
        "  貼り付け(&P)",
        "  -",
        "  全てｺﾋﾟｰ",
        "  -",
        "  仕訳の検索...",
        "  -",
        "  TAB形式 *",
        "  CSV形式 *",
        "ｵﾌﾟｼｮﾝ(&O)",
        "  画面ﾌｫﾝﾄの指定",
        "  -",
        "  記入ｼｮｰﾄｶｯﾄｷｰの指定",
        "  集計ｼｮｰﾄｶｯﾄｷｰの指定",
        "  編集ｼｮｰﾄｶｯﾄｷｰの指定",
        "  -",
        "  仕訳を連想入力する *",
        "  科目及び摘要を連想入力する *",
        "  -",
        "  日付欄を通過する *",
        "  摘要欄を通過する *",
        "  -",
        "  末尾へ仕訳登録する *",
        "  仕訳登録を自動化する *",
        "  -",
        "  和暦で表示する *",
        "  -",
        "  科目摘要の関連付けを許可 *",
        "  -",
        "  消費税の設定",
        "（帳票）出力(&W)",
        "  個人事業用の損益計算書を印刷",
        "  個人事業用の資産負債調を印刷",
        "  法人用の損益計算書を印刷",
        "  法人用の貸借対照表を印刷",
        "  消費税集計表を印刷",
        "  消費税集計表を表示",
        "  -",
        "  一年分の仕訳帳/出納帳を印刷",
        "  一年分の非課税売上を印刷",
        "  一年分の非課税仕入等を印刷",
        "  -",
        "  科目辞書を印刷",
        "  摘要辞書を印刷",
        "  仕訳一覧（説明）を印刷",
        "  仕訳一覧（仕訳）を印刷",
        "  -",
        "  仕訳帳/出納帳を一月分エクスポート",
        "  仕訳帳/出納帳を一年分エクスポート",
        "  仕訳帳/出納帳を全部エクスポート",
        "  消費税集計表をエクスポート",
        "ウィンドウ(&I)",
        "  重ねて表示",
        "  並べて表示",
        "  -",
        "  次のウィンドウ",
        "  前のウィンドウ",
        "  -",
        "  [windows]",
        "ﾍﾙﾌﾟ(&H)",
        "  概要",
        "  目次(&I)",
        "  -",
        "  ﾊﾞｰｼﾞｮﾝ情報(Ledgora) (&A)...",
        "帳簿",
        "  同じ辞書を持つファイルを作成",
        "  任意の年の帳簿を作成",
        "  任意の年の帳簿を削除",
        "  月の決算日を設定",
        "  年の決算月を設定",
        "  -",
        "  帳簿の表示形式を切り替える",
        "  ショートカットキーを指定する",
        "  連想入力する",
        "  知っておくと便利な機能",
        "  -",
        "  仕訳一覧を使って記入",
        "  仕訳辞書を使って記入",
        "  科目辞書を使って記入",
        "  摘要を記入",
        "  日付を毎回記入",
        "  行を挿入",
        "  行を削除",
        "  項目を削除",
        "  -",
        "  帳簿記入のヒント",
        "  画面を楽しむ",
        "  データのバックアップ",
        "辞書",
        "  仕訳を登録",
        "  仕訳を変更",
        "  類似の仕訳を登録",
        "  仕訳名や説明などを変更",
        "  -",
        "  科目を辞書に登録",
        "  摘要を辞書に登録",
        "  科目と摘要を関連付ける",
        "  -",
        "  辞書の項目名などを変更",
        "  辞書の項目を削除",
        "  辞書の項目の順序を変更",
        "集計",
        "  表を作成",
        "  科目の摘要別内訳を見る",
        "  未処分利益を見る",
        "  集計表を表計算ソフトへ渡す",
        "印刷",
        "  ファイルメニューで印刷",
        "  出力メニューで印刷",
        "  社名などを指定",
        "  用紙の余白を指定",
        "  見栄えのする報告書を作成",
        "  一年分の総勘定元帳を印刷",
        "  仕訳一覧を印刷",
    };
    EXPECT_EQ(Outline(DocumentMenu()), expected);
}

// Collects each command's item texts, pop-ups included.
void CollectCommandTexts(const std::vector<MenuEntry>& entries,
                         std::map<int, std::set<std::string>>& texts) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command && entry.command != 0) {
            // A set keeps one copy of equal texts: an item that appears twice with the same
            // wording under one number still counts as one name, while two wordings make the size
            // 2.
            texts[entry.command].insert(ToUtf8(entry.text));
        }
        // Runs for every entry, whatever its kind, so commands at any depth are found; an entry
        // without children ends the descent.
        CollectCommandTexts(entry.children, texts);
    }
}

// Two items that share a command number would run each other's command.
TEST(MenuTable, EachCommandNumberBelongsToOneItem) {
    for (const auto* bar : {&NoDocumentMenu(), &DocumentMenu()}) {
        // A fresh map for each bar: the two bars may word the same command differently, and only a
        // clash within one bar counts.
        std::map<int, std::set<std::string>> texts;
        CollectCommandTexts(*bar, texts);
        for (const auto& [command, names] : texts) {
            // A number enters the map only together with a text, so the set is never empty and
            // begin and rbegin are valid. With a clash of two names they print both.
            EXPECT_EQ(names.size(), 1u)
                << command << " " << *names.begin() << " / " << *names.rbegin();
        }
    }
}

// The command a key reaches through the accelerator table the main window installs; 0 for a
// key that reaches none.
int CommandOfKey(const std::string& key) {
    // Keys are compared as exact text, so the order of the modifiers matters: Shift+Ctrl+Z would
    // not find Ctrl+Shift+Z. The first accelerator holding the key wins, and a key bound again
    // further down goes unnoticed here.
    for (const Accelerator& accelerator : Accelerators()) {
        for (const std::string& bound : accelerator.keys) {
            if (bound == key) {
                return accelerator.command;
            }
        }
    }
    return 0;
}

// The keys of the keyboard accelerators as the program's key table names them, each with the
// command it leads to; no other key is bound.
TEST(MenuTable, EachAcceleratorKeyReachesItsCommandAndNoOtherKeyIsBound) {
    using namespace command;
    // One row for each key, not for each command: copy has two rows, Ctrl+C and Ctrl+Ins.
    struct Case {
        const char* key;
        int command;
    } cases[] = {
        {"Ctrl+N", kFileNew},
        {"Ctrl+O", kFileOpen},
        {"Ctrl+S", kFileSave},
        {"Ctrl+P", kFilePrint},
        {"Ctrl+C", kEditCopy},
        {"Ctrl+Ins", kEditCopy},
        {"Ctrl+X", kEditCut},
        {"Shift+Del", kEditCut},
        {"Ctrl+V", kEditPaste},
        {"Shift+Ins", kEditPaste},
        {"Ctrl+Z", kEditUndo},
        {"Alt+Backspace", kEditUndo},
        {"F1", kHelpIndex},
        {"Shift+F1", kContextHelp},
        {"F6", kNextPane},
        {"Shift+F6", kPrevPane},
        {"Ctrl+F", kEditFind},
        {"Ctrl+Y", kEditRedo},
        {"Ctrl+Shift+Z", kEditRedo},
        {"Ctrl+Tab", kWindowNext},
        {"Ctrl+Shift+Backtab", kWindowPrevious},
        {"Ctrl+Shift+Tab", kWindowPrevious},
    };
    std::size_t bound = 0;
    for (const Accelerator& accelerator : Accelerators()) {
        bound += accelerator.keys.size();
    }
    // The loop below proves that the 22 listed keys are bound; with a total of exactly 22 there is
    // no room for an unlisted key or for one bound twice. A new accelerator key therefore needs
    // its own row.
    EXPECT_EQ(bound, std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(CommandOfKey(c.key), c.command) << c.key;
    }
}

// The index counts from 0 and the label from 1. The ampersand precedes the digit that selects the
// entry; the tenth, index 9, puts it before the 0 of 10, because 1 already belongs to the first
// entry.
TEST(MenuTable, RecentFileTexts) {
    EXPECT_EQ(RecentFileMenuText(0, "/home/u/帳簿.ldg"), "&1 /home/u/帳簿.ldg");
    EXPECT_EQ(RecentFileMenuText(8, "/b.ldg"), "&9 /b.ldg");
    EXPECT_EQ(RecentFileMenuText(9, "/b.ldg"), "1&0 /b.ldg");
}

}  // namespace
}  // namespace ledgora
