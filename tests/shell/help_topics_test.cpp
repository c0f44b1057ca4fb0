// Help topics: every topic begins with its first sentence, the pop-ups and the help page.
#include <gtest/gtest.h>

#include <set>

#include "shell/help_page.h"
#include "shell/help_topics.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Holds the help topics to their expected wording and keeps the places that show them in step. A
// table gives each topic's command number and opening sentence; the first test looks every row up
// with FindHelpTopic, the next walks the pop-ups that offer the topics, and the last searches the
// HTML page for a heading and a link per topic. Topic texts go through ToUtf8 before they are
// compared, because the literals here are UTF-8. A new topic needs a row in the table and a place
// in a pop-up, or the counts fail.
struct FirstSentence {
    int command;
    const char* sentence;
};

// Rows are found by command, so their order does not matter, but their number must equal that of
// HelpTopics(). Literals split over several source lines join into one sentence without a break;
// the only real line break is the one that opens the text of 32832.
const FirstSentence kFirstSentences[] = {
    {32779, "このソフトの概要"},
    {32787, "任意の年の帳簿を作成するには画面左上にある「○年○月度」ボタンを押します。"},
    {32788,
     "任意の年の帳簿を削除するには削除する年の帳簿を表示して画面右上にある「帳簿削除」ボタンを押し"
     "ます。"},
    {32799,
     "同じ辞書を持つデータファイルを作成するにはデータファイルをコピーしてコピーしたデータファイル"
     "から全ての年の帳簿を削除します。"},
    {32789, "月の決算日を設定するには画面右上にある「○日決算」ボタンを押します。"},
    {32790,
     "年の決算月を設定するには「集計」ボタンを押して集計画面を表示し、画面の下方にある「○月決算」ボ"
     "タンを押します。"},
    {32792,
     "このソフトでは仕訳帳の記入のために出納帳形式と仕訳帳形式の二種類の画面を用意しています。"},
    {32874,
     "このソフトでは指定された英字または数字をＳＨＩＦＴキーと共に押すことによりマウスで行う操作を"
     "キーボードからも行えるようにすることができます。"},
    {32895,
     "（１）オプションメニューの「仕訳を連想入力する」をオンにすると仕訳辞書の項目の左端に番号の代"
     "わりに連想コードが表示されます。"},
    {32875, "迅速に操作できるように次の機能が用意されています。"},
    {32828,
     "仕訳一覧の仕訳名を選択して記入ボタンを押すか仕訳名をダブルクリックすると一行分の仕訳を記入で"
     "きます。"},
    {32801,
     "仕訳辞書を表示して仕訳名をクリックするか番号又は連想コードを入力すると一行分の仕訳を記入でき"
     "ます。"},
    {32802,
     "科目辞書を表示して科目名をクリックするか番号又は連想コードを入力すると科目を記入できます。"},
    {32803,
     "摘要辞書を表示して摘要名をクリックするか番号又は連想コードを入力すると摘要を記入できます。"},
    {32879,
     "オプションメニューの「日付欄を通過する」をオフにすると改行する度に日付を記入することができま"
     "す。"},
    {32793, "行を挿入するには「改行」ボタンを押します。"},
    {32794, "行を削除するには削除する行を選択して編集メニューの「切り取り」を押します。"},
    {32800, "記入した項目を削除するには「空白」ボタンを押します。"},
    {32827, "帳簿記入のヒント"},
    {32821,
     "オプションメニューの「画面フォントの指定」で「ＦＡ Ｐ "
     "明朝」を指定すると画面が引き締まって高級感がでます。"},
    {32798,
     "データのバックアップはデータファイルをフロッピーディスクなどへコピーするだけなので簡単です"
     "。"},
    {32806,
     "１．仕訳を辞書に登録するには仕訳を記入した行の左側の科目欄にカーソルを置き、仕訳ボタンをオン"
     "にして仕訳辞書を表示し、仕訳登録を押すか右クリックして登録を押します。"},
    {32807, "登録済みの仕訳の内容を変更するには次のようにします。"},
    {32832, "\n仕訳の内容の一部だけが異なる仕訳を登録するには次のようにします。"},
    {32823,
     "仕訳名、連想コード、摘要記入の指定、金額、説明などを変更するにはカーソルを左側の科目欄に置い"
     "て仕訳辞書を表示し、右クリックして変更を押します。"},
    {32808,
     "科目を辞書に登録するには左側の科目欄にカーソルを置き、仕訳ボタンをオフにして科目辞書を表示し"
     "、次のようにします。"},
    {32809, "摘要を辞書に登録するには摘要欄にカーソルを置いて次のようにします。"},
    {32831,
     "オプションメニューの「科目摘要の関連付けを許可」をオンにして摘要を記入すると一緒に記入した科"
     "目と摘要が関連付けられます。"},
    {32810,
     "辞書の項目名または連想コードを変更するにはカーソルを科目欄または摘要欄に置いて辞書を表示し、"
     "右クリックして変更を押します。"},
    {32811,
     "辞書の項目を削除するにはカーソルを科目欄または摘要欄に置いて辞書を表示し、「辞書編集」を押し"
     "、「削除」を押します。"},
    {32812,
     "辞書の項目の順序を変更するにはカーソルを科目欄または摘要欄に置いて辞書を表示し、「辞書編集」"
     "を押し、「移動」を押します。"},
    {32818, "表を作成するには画面上方中央にある「集計」ボタンを押します。"},
    {32813,
     "損益計算書や貸借対照表で科目の摘要別内訳を見るには「科目１」「細目１」「摘要２」「細目２」を"
     "オンにします。"},
    {32814,
     "未処分利益を見るには貸借対照表を表示して「当期利益」または「所得金額」の右端の「推」ボタンを"
     "押します。"},
    {32816,
     "集計表を表示して編集メニューの「全てコピー」を押すと表がクリップボードへコピーされます。"},
    {32804, "ファイルメニューで印刷するには帳簿や表を表示して「印刷」を押します。"},
    {32891, "出力メニューでは次のものを印刷できます。"},
    {32878, "出力メニューで仕訳一覧を印刷できます。"},
    {32805,
     "ファイルメニューの「印刷フォントの指定」で適当なサイズの正楷書体を指定すると見栄えのする報告"
     "書を作成できます。"},
    {32791,
     "印刷物に表示する名称（社名など）を指定するにはファイルメニューの「ページの設定」を押します"
     "。"},
    {32902,
     "印刷用紙の上下左右の余白の幅を指定するにはファイルメニューの「ページの設定」を押します。"},
    {32797,
     "一年分の総勘定元帳を印刷するには総勘定元帳の「年次」ボタンを押して年次の総勘定元帳を表示して"
     "印刷してください。"},
    {32826, "データファイルを読み込んでください。"},
};

TEST(HelpTopics, EveryTopicBeginsWithItsSentenceAndEndsThereOrAfterABlankLine) {
    ASSERT_EQ(HelpTopics().size(), std::size(kFirstSentences));
    for (const FirstSentence& expected : kFirstSentences) {
        const HelpTopic* topic = FindHelpTopic(expected.command);
        // Stops the test before the pointer is used below.
        ASSERT_NE(topic, nullptr) << expected.command;
        std::string message = ToUtf8(topic->message);
        std::string sentence = expected.sentence;
        // Lengths are UTF-8 bytes. A message shorter than the sentence gives a shorter substr and
        // fails here, which also keeps the substr from sentence.size() below within the message.
        ASSERT_EQ(message.substr(0, sentence.size()), sentence) << expected.command;
        std::string rest = message.substr(sentence.size());
        // The sentence has to fill its line: text that runs on after it without a newline fails.
        EXPECT_TRUE(rest.empty() || rest.starts_with("\n")) << expected.command;
        EXPECT_FALSE(message.ends_with("\n")) << expected.command;
    }
    // 100 is the command of no topic, and the lookup answers with a null pointer.
    EXPECT_EQ(FindHelpTopic(100), nullptr);
}

TEST(HelpTopics, PopupsHoldEveryBookWindowTopicOnce) {
    std::vector<std::string> titles;
    // A multiset keeps repeats, so a topic offered twice can be noticed further down.
    std::multiset<int> listed;
    for (const HelpPopup& popup : HelpPopups()) {
        titles.push_back(ToUtf8(popup.title));
        for (int command : popup.commands) {
            // A zero in a pop-up's list names no topic, so it is neither looked up nor counted.
            if (command != 0) {
                ASSERT_NE(FindHelpTopic(command), nullptr) << command;
                listed.insert(command);
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"帳簿", "辞書", "集計", "印刷"}));
    // All topics but the overview (ﾍﾙﾌﾟ menu) and the first-read topic (main frame).
    EXPECT_EQ(listed.size(), HelpTopics().size() - 2);
    // The set drops repeats: a command listed in two pop-ups counts twice in listed but once in
    // the set, and the sizes differ.
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), listed.size());
    // With the size and uniqueness checks above, this settles which two topics are left out, not
    // just that two are.
    EXPECT_EQ(listed.count(32779) + listed.count(32826), 0u);
}

TEST(HelpPage, ListsEveryTopicWithItsText) {
    std::string page = HelpPageHtml();
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    for (const HelpTopic& topic : HelpTopics()) {
        // The command number ties index and text together: the heading of topic 32779 has the id
        // t32779, and the link checked below points to #t32779.
        std::string anchor =
            "<h3 id=\"t" + std::to_string(topic.command) + "\">" + ToUtf8(topic.menuText) + "</h3>";
        EXPECT_NE(page.find(anchor), std::string::npos) << topic.command;
        EXPECT_NE(page.find("href=\"#t" + std::to_string(topic.command) + "\""), std::string::npos);
    }
    // HTML shows a bare newline as a space, so the page needs a br tag where the text breaks
    // before this heading.
    EXPECT_NE(page.find("<br>\n解説："), std::string::npos);
}

}  // namespace
}  // namespace ledgora
