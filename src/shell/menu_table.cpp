// The menu bars and accelerators of the program.
#include "shell/menu_table.h"

#include "shell/command_ids.h"
#include "shell/help_topics.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using Kind = MenuEntry::Kind;

// Builds the menu bars and the accelerator table as plain data, without carrying out any command.
// Small helpers make single entries, the pop-up builders nest them by value, and the public
// functions put the pop-ups together into bars. Each public table is a function-local static: the
// first call builds it, and later calls return a reference to the same object. The book window's
// bar also depends on the help topic tables, which are read during that first build. Nothing here
// records whether an item is ticked or enabled.
MenuEntry Entry(Kind kind, int command, const std::string& text, bool checkable) {
    MenuEntry entry;
    entry.kind = kind;
    entry.command = command;
    entry.text = text;
    entry.checkable = checkable;
    return entry;
}

MenuEntry Item(int command, const std::string& text) {
    return Entry(Kind::Command, command, text, false);
}
// Differs from Item only in the checkable flag. The flag says that the entry can carry a tick;
// whether it is ticked now is not part of the table.
MenuEntry Check(int command, const std::string& text) {
    return Entry(Kind::Command, command, text, true);
}
// Carries command 0, the same number that marks a separator in the command lists of the help
// pop-ups, so 0 must not be used for a real command.
MenuEntry Separator() {
    return Entry(Kind::Separator, 0, "", false);
}
// One entry stands for the whole recent-file list, so it has neither a command nor a text of its
// own. The line texts have their own function, RecentFileMenuText.
MenuEntry Recent() {
    return Entry(Kind::RecentFiles, 0, "", false);
}
// Takes the children by value and moves them in, so a caller that is done with a vector can hand
// it over without copying the entries. The pop-up itself has command 0 because it only opens its
// children.
MenuEntry Popup(const std::string& text, std::vector<MenuEntry> children) {
    MenuEntry entry = Entry(Kind::Popup, 0, text, false);
    entry.children = std::move(children);
    return entry;
}

// The recent files sit between two separators above the exit item, as they do in the bar without a
// document. Items present in both bars use the same command numbers, so one handler per command
// can serve both.
MenuEntry DocumentFileMenu() {
    using namespace command;
    return Popup(
        "ﾌｧｲﾙ(&F)"_j,
        {Item(kFileNew, "新規作成(&N)"_j), Item(kFileOpen, "開く(&O)..."_j),
         Item(kFileClose, "閉じる(&C)"_j), Item(kFileSave, "上書き保存(&S)"_j),
         Item(kFileSaveAs, "名前を付けて保存(&A)..."_j),
         Item(kFileOpenBackup, "バックアップから開く(&B)..."_j), Separator(),
         Item(kFileImport, "明細の取り込み..."_j), Separator(), Item(kFilePrint, "印刷(&P)..."_j),
         Item(kFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"_j),
         Item(kFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."_j),
         Item(kFilePageSetup, "ﾍﾟｰｼﾞの設定(&U)..."_j), Item(kFilePrintFont, "印刷ﾌｫﾝﾄの指定"_j),
         Separator(), Recent(), Separator(), Item(kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"_j)});
}

// The two forms at the end are checkable, the rest are plain commands. The table does not express
// any link between the two ticks; they are independent entries here.
MenuEntry EditMenu() {
    using namespace command;
    return Popup("編集(&E)"_j,
                 {Item(kEditUndo, "元に戻す"_j), Item(kEditRedo, "やり直す"_j), Separator(),
                  Item(kEditCut, "切り取り(&T)"_j), Item(kEditCopy, "ｺﾋﾟｰ(&C)"_j),
                  Item(kEditPaste, "貼り付け(&P)"_j), Separator(), Item(kEditCopyAll, "全てｺﾋﾟｰ"_j),
                  Separator(), Item(kEditFind, "仕訳の検索..."_j), Separator(),
                  Check(kEditTabForm, "TAB形式"_j), Check(kEditCsvForm, "CSV形式"_j)});
}

// Entries made with Check are settings that are on or off, while those made with Item start an
// action. Changing one into the other alters only the checkable flag, not the command number.
MenuEntry OptionMenu() {
    using namespace command;
    return Popup("ｵﾌﾟｼｮﾝ(&O)"_j, {Item(kOptionScreenFont, "画面ﾌｫﾝﾄの指定"_j),
                                  Separator(),
                                  Item(kOptionKinyuShortcuts, "記入ｼｮｰﾄｶｯﾄｷｰの指定"_j),
                                  Item(kOptionSyukeiShortcuts, "集計ｼｮｰﾄｶｯﾄｷｰの指定"_j),
                                  Item(kOptionEditShortcuts, "編集ｼｮｰﾄｶｯﾄｷｰの指定"_j),
                                  Separator(),
                                  Check(kOptionSiwakeRenso, "仕訳を連想入力する"_j),
                                  Check(kOptionKamokuRenso, "科目及び摘要を連想入力する"_j),
                                  Separator(),
                                  Check(kOptionSkipDate, "日付欄を通過する"_j),
                                  Check(kOptionSkipTekiyo, "摘要欄を通過する"_j),
                                  Separator(),
                                  Check(kOptionSiwakeAtEnd, "末尾へ仕訳登録する"_j),
                                  Check(kOptionAutoSiwake, "仕訳登録を自動化する"_j),
                                  Separator(),
                                  Check(kOptionEra, "和暦で表示する"_j),
                                  Separator(),
                                  Check(kOptionKanrenKyoka, "科目摘要の関連付けを許可"_j),
                                  Separator(),
                                  Item(kOptionSyohizei, "消費税の設定"_j)});
}

MenuEntry OutputMenu() {
    using namespace command;
    return Popup("（帳票）出力(&W)"_j,
                 {Item(kPrintSoleProfitLoss, "個人事業用の損益計算書を印刷"_j),
                  Item(kPrintSoleBalance, "個人事業用の資産負債調を印刷"_j),
                  Item(kPrintCorporateProfitLoss, "法人用の損益計算書を印刷"_j),
                  Item(kPrintCorporateBalance, "法人用の貸借対照表を印刷"_j),
                  Item(kPrintSyohizei, "消費税集計表を印刷"_j),
                  Item(kShowSyohizei, "消費税集計表を表示"_j),
                  Separator(),
                  Item(kPrintYearBook, "一年分の仕訳帳/出納帳を印刷"_j),
                  Item(kPrintTaxFreeSales, "一年分の非課税売上を印刷"_j),
                  Item(kPrintTaxFreePurchases, "一年分の非課税仕入等を印刷"_j),
                  Separator(),
                  Item(kPrintKamokuDic, "科目辞書を印刷"_j),
                  Item(kPrintTekiyoDic, "摘要辞書を印刷"_j),
                  Item(kPrintSiwakeExplanation, "仕訳一覧（説明）を印刷"_j),
                  Item(kPrintSiwakeList, "仕訳一覧（仕訳）を印刷"_j),
                  Separator(),
                  Item(kExportMonth, "仕訳帳/出納帳を一月分エクスポート"_j),
                  Item(kExportYear, "仕訳帳/出納帳を一年分エクスポート"_j),
                  Item(kExportAll, "仕訳帳/出納帳を全部エクスポート"_j),
                  Item(kExportSyohizei, "消費税集計表をエクスポート"_j)});
}

// The overview topic is listed here by its command like any other item. The index item has the
// command that F1 also triggers through the accelerator table.
MenuEntry DocumentHelpMenu() {
    using namespace command;
    return Popup("ﾍﾙﾌﾟ(&H)"_j, {Item(kTopicOverview, "概要"_j), Item(kHelpIndex, "目次(&I)"_j),
                                Separator(), Item(kAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(Ledgora) (&A)..."_j)});
}

// A help pop-up of the book window, built from the topic table.
MenuEntry TopicMenu(const HelpPopup& popup) {
    // Turns the command list into entries one for one and in order: a list of topic, 0, topic
    // becomes item, separator, item.
    std::vector<MenuEntry> items;
    for (int command : popup.commands) {
        // The topic is used without a null check, so every non-zero command in a help pop-up must
        // have an entry in the topic table. A command added to a pop-up needs its topic added as
        // well.
        items.push_back(command == 0 ? Separator()
                                     : Item(command, FindHelpTopic(command)->menuText));
    }
    return Popup(popup.title, std::move(items));
}

}  // namespace

const std::vector<MenuEntry>& NoDocumentMenu() {
    using namespace command;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to entries inside it.
    static const std::vector<MenuEntry> menu = {
        Popup("ﾌｧｲﾙ(&F)"_j,
              {Item(kFileNew, "新規作成(&N)"_j), Item(kFileOpen, "開く(&O)..."_j), Separator(),
               Item(kFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."_j), Separator(), Recent(), Separator(),
               Item(kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"_j)}),
        Popup("ﾍﾙﾌﾟ(&H)"_j, {Item(kAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(Ledgora)(&A)..."_j),
                             Item(kTopicReadFirst, "最初にお読みください"_j)}),
    };
    return menu;
}

const std::vector<MenuEntry>& DocumentMenu() {
    // The lambda is called on the spot, so that a bar that needs a loop can still initialise a
    // const static. It runs once, and later calls skip straight to the return.
    static const std::vector<MenuEntry> menu = [] {
        std::vector<MenuEntry> bar = {DocumentFileMenu(), EditMenu(), OptionMenu(), OutputMenu(),
                                      DocumentHelpMenu()};
        // The help pop-ups follow the five fixed ones, so the first of them has index 5 in the
        // bar. Their order is that of the topic table.
        for (const HelpPopup& popup : HelpPopups()) {
            bar.push_back(TopicMenu(popup));
        }
        return bar;
    }();
    return menu;
}

// Lists the keys by command, apart from the menus, whose texts name no keys. A command may have
// several keys, such as Ctrl+C and Ctrl+Ins for copying. Context help and the two pane commands
// are not among the items written out in the menus above, so their keys are set only here.
const std::vector<Accelerator>& Accelerators() {
    using namespace command;
    static const std::vector<Accelerator> table = {
        {kFileNew, {"Ctrl+N"}},
        {kFileOpen, {"Ctrl+O"}},
        {kFileSave, {"Ctrl+S"}},
        {kFilePrint, {"Ctrl+P"}},
        {kEditCopy, {"Ctrl+C", "Ctrl+Ins"}},
        {kEditCut, {"Ctrl+X", "Shift+Del"}},
        {kEditPaste, {"Ctrl+V", "Shift+Ins"}},
        {kEditUndo, {"Ctrl+Z", "Alt+Backspace"}},
        {kEditRedo, {"Ctrl+Y", "Ctrl+Shift+Z"}},
        {kEditFind, {"Ctrl+F"}},
        {kHelpIndex, {"F1"}},
        {kContextHelp, {"Shift+F1"}},
        {kNextPane, {"F6"}},
        {kPrevPane, {"Shift+F6"}},
    };
    return table;
}

// The index counts from 0 and must stay within 0 to 9, the size of the recent-file list, because
// every number from 10 up gets the same "1&0" prefix.
std::string RecentFileMenuText(int index, const std::string& path) {
    int number = index + 1;
    // The ampersand marks the digit that picks the line from the keyboard. Index 0 gives "&1 path"
    // and index 8 gives "&9 path"; index 9 gives "1&0 path", so the tenth line answers to 0 and
    // does not clash with the first.
    std::string text = number < 10 ? "&" : "1&0";
    if (number < 10) {
        text += std::to_string(number);
    }
    text += ' ';
    text += path;
    return text;
}

}  // namespace ledgora
