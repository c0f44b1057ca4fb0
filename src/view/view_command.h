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
    EditCopy,
    EditPaste,
};

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

}  // namespace ledgora
