// Menu commands a view handles, with the enable and check state the menus show.
#pragma once

namespace ledgora {

enum class ViewCommand {
    OptionSkipDate,           // 日付欄を通過する (setting 6)
    OptionSkipTekiyo,         // 摘要欄を通過する (setting 7)
    OptionEraDisplay,         // 和暦で表示する (setting 8)
    OptionRensoSiwake,        // 仕訳を連想入力する (setting 33)
    OptionRensoKamokuTekiyo,  // 科目及び摘要を連想入力する (setting 34)
    OptionRegisterAtEnd,      // 末尾へ仕訳登録する (setting 25)
    OptionAutoRegister,       // 仕訳登録を自動化する (setting 18)
    OptionKanrenKyoka,        // 科目摘要の関連付けを許可 (the window's own)
    ShortcutKeysKinyu,        // the shortcut key dialog of the entry screen
    ShortcutKeysSyukei,       // of the aggregation screen
    ShortcutKeysDicEdit,      // of the dictionary edit screen
    EditUndo,                 // 元に戻す: one step of the document's history back
    EditRedo,                 // やり直す: one step forward again
    EditCut,                  // 切り取り: copy the selected book lines, then remove them
    EditCopy,                 // ｺﾋﾟｰ: the selected rows
    EditPaste,                // 貼り付け: the clipboard's lines before the cursor row
    EditCopyAll,              // 全てｺﾋﾟｰ: every row
    EditTabForm,              // TAB形式 (setting 5 = 0)
    EditCsvForm,              // CSV形式 (setting 5 = 1)
    ExportMonth,              // 仕訳帳/出納帳を一月分エクスポート
    ExportYear,               // 仕訳帳/出納帳を一年分エクスポート
    ExportAll,                // 仕訳帳/出納帳を全部エクスポート
};

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

}  // namespace ledgora
