// Fixed texts of the program shell.
#include "shell/shell_texts.h"

#include "text/cp932.h"

namespace ledgora {

// Holds the shell's fixed texts in one place, each behind a function that hands out a reference.
// This relies on the _j suffix yielding a string that outlives the call; a temporary would leave
// the reference dangling.
const std::string& ShellTexts::AppName() {
    return "Ledgora"_j;
}
const std::string& ShellTexts::AlreadyRunning() {
    return "すでに動いています。同時に二つ動かすことはできません。"_j;
}
const std::string& ShellTexts::AboutTitle() {
    return "ﾊﾞｰｼﾞｮﾝ情報(Ledgora)"_j;
}
const std::string& ShellTexts::AboutLine() {
    return "Ledgora帳 Ver.8.0"_j;
}
const std::string& ShellTexts::OpenTitle() {
    return "開く"_j;
}
const std::string& ShellTexts::SaveAsTitle() {
    return "名前を付けて保存"_j;
}
const std::string& ShellTexts::AllFilesLabel() {
    return "すべてのﾌｧｲﾙ (*.*)"_j;
}

const std::string& ShellTexts::HelpTitle() {
    return "Ledgora ヘルプ"_j;
}
const std::string& ShellTexts::HelpInBrowser() {
    return "ブラウザで開く"_j;
}
const std::string& ShellTexts::HelpClose() {
    return "閉じる"_j;
}
const std::string& ShellTexts::HelpNoBrowser() {
    return "ブラウザを開けませんでした。ヘルプはこのウィンドウでお読みください。"_j;
}
const std::string& ShellTexts::HelpMissing() {
    return "ヘルプのページ ledgora-help.html が見つかりません。プログラムを入れ直してください。"_j;
}
// The suffix after the last piece applies to all the adjacent literals, which the compiler joins
// into one text first.
const std::string& ShellTexts::NoJapaneseFont() {
    // The English half is what a user reads on a system without a font that covers Japanese.
    return "日本語を表示できるフォントが見つかりません。このままでは文字が正しく表示されません。"
           "fonts-ipafont-mincho と fonts-ipafont-gothic をインストールしてください。\n\n"
           "No font that covers Japanese was found, so texts will not show correctly. Install "
           "fonts-ipafont-mincho and fonts-ipafont-gothic."_j;
}

// The name is joined byte for byte, so it must already be in the encoding of the _j texts; a UTF-8
// path has to be converted before the call.
std::string SaveQuestion(const std::string& name) {
    return name + " への変更を保存しますか?"_j;
}

}  // namespace ledgora
