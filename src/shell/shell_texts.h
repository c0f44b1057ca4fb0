// Fixed texts of the program shell (code page 932).
#pragma once

#include <string>

namespace ledgora {

struct ShellTexts {
    static const std::string& AppName();         // "Ledgora"
    static const std::string& AlreadyRunning();  // すでに動いています。…
    static const std::string& AboutTitle();      // ﾊﾞｰｼﾞｮﾝ情報(Ledgora)
    static const std::string& AboutLine();       // Ledgora帳 Ver.8.0
    static const std::string& OpenTitle();       // 開く
    static const std::string& SaveAsTitle();     // 名前を付けて保存
    static const std::string& AllFilesLabel();   // すべてのﾌｧｲﾙ (*.*)
};

// "%1 への変更を保存しますか?" with the document's name.
std::string SaveQuestion(const std::string& name);

}  // namespace ledgora
