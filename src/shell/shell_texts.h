// Fixed texts of the program shell (code page 932).
#pragma once

#include <string>

namespace ledgora {

struct ShellTexts {
    static const std::string& AppName();         // "Ledgora"
    static const std::string& AlreadyRunning();  // すでに動いています。…
    static const std::string& AboutTitle();      // ﾊﾞｰｼﾞｮﾝ情報(Ledgora)
    static const std::string& AboutLine();       // Ledgora帳 Ver. + the build's version
    static const std::string& OpenTitle();       // 開く
    static const std::string& SaveAsTitle();     // 名前を付けて保存
    static const std::string& AllFilesLabel();   // すべてのﾌｧｲﾙ (*.*)
    static const std::string& HelpTitle();       // Ledgora ヘルプ
    static const std::string& HelpInBrowser();   // ブラウザで開く
    static const std::string& HelpClose();       // 閉じる
    static const std::string& HelpNoBrowser();   // ブラウザを開けませんでした。…
    static const std::string& HelpMissing();  // ヘルプのページが見つかりません。…
    static const std::string& NoJapaneseFont();  // 日本語を表示できるフォントが…
};

// "%1 への変更を保存しますか?" with the document's name.
std::string SaveQuestion(const std::string& name);

}  // namespace ledgora
