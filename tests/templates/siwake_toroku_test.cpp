// Registering lines as templates and changing templates: the dialog, its refusals in order,
// the places of insertion, the duplicate question and the automatic registration.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "templates/siwake_toroku.h"
#include "templates_fixture.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Codes of the fixture: 現金 11, 普通預金 12, 売上 13, 給料 14, 本社 15, 支店 16.
const SiwakeRow kExisting{"交通費", "給料", "支店", 500, "現金", "", kKinyuNone, "K", "電車"};

// A salary line 給料/本社 200000 現金 on a window that shows the template dictionary.
struct TorokuFixture : TemplatesFixture {
    // Fills the 3/1 line that the base fixture has already made. Items are looked up by name, so
    // the line stays right when the template group is left out and the codes shift.
    explicit TorokuFixture(bool withSiwakeDic = true) : TemplatesFixture(withSiwakeDic) {
        GetBook().SetAt(2004, 3, 0, kColDebitKamoku, Item("給料"));
        GetBook().SetAt(2004, 3, 0, kColDebitTekiyo, TekiyoItem("本社"));
        GetBook().SetAmountAt(2004, 3, 0, 200000);
        GetBook().SetAt(2004, 3, 0, kColCreditKamoku, Item("現金"));
    }
    // Goes through the cell in the window, as a user would; other tests call SiwakeToroku
    // directly.
    void Register() { ClickCell(kKinyuToroku); }
};

TEST(SiwakeToroku, ANewTemplateTakesTheLinesItemsAndTheTypedFields) {
    for (bool atEnd : {false, true}) {
        TorokuFixture f;
        f.AddSiwake(kExisting);
        SetSetting(f.GetDic(), Setting::RegisterAtEnd, atEnd ? 1 : 0);
        f.OpenOnTemplates();
        // The wide blank after the name and the blank before the code must be dropped, and the
        // code is stored in capitals: " s" ends up as 6S.
        f.dialogs.AnswerSiwake(SiwakeAnswer{"給料　", " s", 0, false, false, "月末"});
        f.Register();
        // In this text 115 is field 1 with 本社 (15), 311 is field 3 with 現金 (11), and 20 is field 2
        // with amount 0 although the line holds 200000.
        const std::string salary = "14,115,20,311,40,5給料,6S,70,8月末,9";
        const std::string existing = "14,116,2500,311,40,5交通費,6K,70,8電車,9";
        EXPECT_EQ(f.SiwakeTexts(), atEnd ? (Texts{existing, salary}) : (Texts{salary, existing}));
        EXPECT_TRUE(f.Shown().empty());
        EXPECT_TRUE(f.View().IsSiwakeDicShown());
        // The dialog showed the line's items; the amount is not taken over.
        ASSERT_EQ(f.dialogs.siwakeRequests.size(), 1u);
        const SiwakeDialogRequest& request = f.dialogs.siwakeRequests[0];
        Texts names;
        // The dialog gets its names in code page 932, while the literals here are UTF-8, so they
        // are converted before the comparison.
        for (const std::string& name : request.itemNames) {
            names.push_back(ToUtf8(name));
        }
        EXPECT_EQ(names, (Texts{"給料", "本社", "現金", ""}));
        EXPECT_EQ(f.dialogs.siwakeOpened[0].amount, 0);
        EXPECT_TRUE(f.dialogs.siwakeOpened[0].name.empty());
    }
}

TEST(SiwakeToroku, TheDialogCarriesItsLabelsAndMessages) {
    TorokuFixture f;
    f.OpenOnTemplates();
    // No answer stands for Cancel. The request is recorded all the same, so the labels can be read
    // while nothing is registered.
    f.dialogs.AnswerSiwake(std::nullopt);
    f.Register();
    ASSERT_EQ(f.dialogs.siwakeRequests.size(), 1u);
    const SiwakeDialogRequest& r = f.dialogs.siwakeRequests[0];
    Texts texts{ToUtf8(r.title),         ToUtf8(r.itemLabels[0]), ToUtf8(r.itemLabels[1]),
                ToUtf8(r.itemLabels[2]), ToUtf8(r.itemLabels[3]), ToUtf8(r.kinyuLabel),
                ToUtf8(r.amountLabel),   ToUtf8(r.nameLabel),     ToUtf8(r.rensoLabel),
                ToUtf8(r.setumeiLabel),  ToUtf8(r.okLabel),       ToUtf8(r.cancelLabel),
                ToUtf8(r.notNumber),     ToUtf8(r.outOfRange)};
    EXPECT_EQ(texts,
              (Texts{"仕訳登録", "借方科目", "借方摘要", "貸方科目", "貸方摘要", "記入", "金額",
                     "仕訳名", "連想ｺｰﾄﾞ", "説明", "OK", "ｷｬﾝｾﾙ", "数字を入力してください。",
                     "0 から 999999999999 までの数字を入力してください。"}));
    EXPECT_EQ(r.maxAmount, 999999999999.0);
    EXPECT_TRUE(f.SiwakeTexts().empty());
}

TEST(SiwakeToroku, TheDialogsRefusalsReopenItAndChangeNothing) {
    // The question shows the old content and then the new. The new half takes the line's accounts,
    // 記入する for the ticked debit description and amount 0, but keeps K and 電車 because those two
    // fields were left blank.
    const std::string replace =
        "仕訳辞書に仕訳名「交通費」の項目がすでにあります。\n"
        "\n借方科目 = 給料\n借方摘要 = 支店\n金額 = 500\n貸方科目 = 現金\n貸方摘要 = \n連想コード "
        "= "
        "K\n説明 = 電車\n"
        "\nこの項目を下記のように変更して使用しますか？\n注：連想コードと説明は指定がなければ元のも"
        "の"
        "を使用します。\n"
        "\n借方科目 = 給料\n借方摘要 = 記入する\n金額 = 0\n貸方科目 = 現金\n貸方摘要 = "
        "\n連想コード = "
        "K\n説明 = 電車";
    const std::string again =
        "他の仕訳名を指定するか仕訳辞書から同じ仕訳名の項目を削除してやりなおしてください。";
    struct Case {
        const char* name;
        SiwakeAnswer typed;
        std::vector<bool> answers;  // to the questions asked
        Texts shown;
    };
    // The checks run in a fixed order, and only the first failure is shown: "," in both name and
    // code reports the name. A code that belongs to a third template is refused before the
    // replacement question is asked, so that case queues no answers.
    const Case cases[] = {
        {"blank name", {"　 "}, {}, {"仕訳名を入力してください。"}},
        {"comma in the name", {"a,b"}, {}, {"仕訳名に半角のコンマを含めないでください。"}},
        {"comma in the code", {"a", "A,"}, {}, {"連想コードに半角のコンマを含めないでください。"}},
        {"comma in the explanation",
         {"a", "", 0, false, false, "x,y"},
         {},
         {"説明に半角のコンマを含めないでください。"}},
        {"name checked before code",
         {",", ","},
         {},
         {"仕訳名に半角のコンマを含めないでください。"}},
        {"code with a hyphen",
         {"a", "A-1"},
         {},
         {"連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりませ"
          "ん。"}},
        {"code of another template", {"a", "k"}, {}, {"同じ連想コードがすでにあります。"}},
        {"name of another, No", {"交通費", "", 0, true}, {false}, {replace, again}},
        {"name of another, Yes then No",
         {"交通費", "", 0, true},
         {true, false},
         {replace, "仕訳名「交通費」の仕訳の内容を変更します。\n\nよろしいですね。", again}},
        {"name of another, code of a third",
         {"交通費", "z"},
         {},
         {"同じ連想コードがすでにあります。"}},
    };
    for (const Case& c : cases) {
        TorokuFixture f;
        f.AddSiwake(kExisting);
        // Supplies code Z, which belongs neither to the new line nor to 交通費, so that replacing 交通費
        // can clash with a third template.
        f.AddSiwake({"三番", "給料", "", 1, "現金", "", kKinyuNone, "Z"});
        f.OpenOnTemplates();
        std::string before = f.BookBytes();
        for (bool answer : c.answers) {
            answer ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        f.dialogs.AnswerSiwake(c.typed);
        // A refusal opens the dialog again, so a second answer is needed to leave it. Cancel
        // leaves it without a change, which the byte comparison relies on.
        f.dialogs.AnswerSiwake(std::nullopt);
        f.Register();
        EXPECT_EQ(f.Shown(), c.shown) << c.name;
        EXPECT_EQ(f.BookBytes(), before) << c.name;
        // Reopened with what was typed.
        ASSERT_EQ(f.dialogs.siwakeOpened.size(), 2u) << c.name;
        // The name comes back exactly as typed, even the one made only of blanks, so the user can
        // correct it instead of starting over.
        EXPECT_EQ(ToUtf8(f.dialogs.siwakeOpened[1].name), c.typed.name) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// The replaced template stays second. Its description changes from 116 (支店) to 115 (本社), taken
// from the line, and its amount from 2500 to 2700, that is from 500 to 700.
TEST(SiwakeToroku, AnExistingNameTakesTheNewContentInItsPlaceAfterTwoYes) {
    TorokuFixture f;
    f.AddSiwake({"先頭", "給料", "", 1, "現金", ""});
    f.AddSiwake(kExisting);
    f.OpenOnTemplates();
    f.prompter.AnswerYes();
    f.prompter.AnswerYes();
    f.dialogs.AnswerSiwake(SiwakeAnswer{"交通費", "", 700, false, false, ""});
    f.Register();
    // An empty code and explanation keep the old ones.
    EXPECT_EQ(f.SiwakeTexts(), (Texts{"14,10,21,311,40,5先頭,6,70,8,9",
                                      "14,115,2700,311,40,5交通費,6K,70,8電車,9"}));
    EXPECT_EQ(f.Shown().size(), 2u);
}

TEST(SiwakeToroku, TheLineMustBeFitForATemplate) {
    struct Case {
        const char* name;
        int column;
        bool emptyLine;
        bool brokenLine;
        Texts shown;
    };
    const Case cases[] = {
        {"amount column",
         3,
         false,
         false,
         {"この欄では仕訳登録できません。\n\n解説：\n左側の科目欄へカーソルを移動してやりなおしてく"
          "ださい。"}},
        {"empty line",
         1,
         true,
         false,
         {"空白行では仕訳登録できません。\n\n解説：\n登録する仕訳が記入されている行へカーソルを移動"
          "してやりなおしてください。"}},
        {"description without account",
         1,
         false,
         true,
         {"仕訳登録\n\nこの仕訳は不正です。登録できません。"}},
    };
    for (const Case& c : cases) {
        TorokuFixture f;
        if (c.emptyLine) {
            // Adds a second line that has only a date. It lands in row 1, which is why the cursor
            // goes there, and a date alone still counts as an empty line.
            f.builder.Lines(2004, 3, {{"3/2"}});
        }
        if (c.brokenLine) {
            // Leaves 支店 on the credit side with account 0, a description without its account,
            // while the debit side stays in order.
            f.GetBook().SetAt(2004, 3, 0, kColCreditTekiyo, f.TekiyoItem("支店"));
            f.GetBook().SetAt(2004, 3, 0, kColCreditKamoku, 0);
        }
        f.OpenOnTemplates();
        f.Cursor(c.emptyLine ? 1 : 0, c.column);
        std::string before = f.BookBytes();
        SiwakeToroku(f.Input(), 1, 0);
        EXPECT_EQ(f.Shown(), c.shown) << c.name;
        EXPECT_EQ(f.BookBytes(), before) << c.name;
    }
}

TEST(SiwakeToroku, WithoutATemplateDictionaryTheFirstRegistrationCreatesIt) {
    // The window is opened without OpenOnTemplates, which would set DicSwitch. That the dictionary
    // is shown afterwards is therefore the work of the registration itself.
    TorokuFixture f(false);
    f.Open(false);
    f.Cursor(0, 1);
    // This first call only creates the group, puts it at the head of the accounts and shows it. No
    // dialog answer is queued yet; the line is registered by the second call below.
    SiwakeToroku(f.Input(), 1, 0);
    EXPECT_EQ(f.Shown(), Texts{"仕訳登録\n\nまず仕訳辞書を作成します。"});
    int group = f.GetDic().SiwakeDicCode();
    ASSERT_NE(group, 0);
    EXPECT_EQ(f.NameOf(group), "【仕訳辞書】");
    EXPECT_EQ(f.GetDic().GetShowAt(kCodeKamokuRoot, 1), group);
    EXPECT_TRUE(f.View().IsSiwakeDicShown());
    f.dialogs.AnswerSiwake(SiwakeAnswer{"給料"});
    f.siwake = group;
    SiwakeToroku(f.Input(), 1, 0);
    // Without the group first, every code is one lower.
    EXPECT_EQ(f.SiwakeTexts(), Texts{"13,114,20,310,40,5給料,6,70,8,9"});
}

TEST(SiwakeToroku, ALineLikeATemplateAsksFirstOrIsSkipped) {
    TorokuFixture f;
    // This template counts as like the line although the line has 本社 and 200000: its debit
    // description is typed at entry and its amount is 0.
    f.AddSiwake({"給料", "給料", "", 0, "現金", "", kKinyuDebit, "", ""});
    f.OpenOnTemplates();
    std::string before = f.BookBytes();
    f.prompter.AnswerNo();
    f.Register();
    // With 0 as the second argument a line that is already registered is passed over silently. The
    // single text in Shown belongs to the Register call before it.
    SiwakeToroku(f.Input(), 0, 0);
    EXPECT_EQ(f.Shown(),
              Texts{"この仕訳はすでに登録されています。\n連想コード(なし)\n仕訳名(給料)\n"
                    "借方摘要記入(Yes)\n貸方摘要記入(No)\n新しい項目を登録しますか。"});
    EXPECT_EQ(f.BookBytes(), before);
    f.prompter.AnswerYes();
    f.dialogs.AnswerSiwake(SiwakeAnswer{"給料本社"});
    f.Register();
    EXPECT_EQ(f.SiwakeTexts().size(), 2u);
}

TEST(SiwakeToroku, ARightClickRegistersAtThePlaceClickedEvenWithTheEndOption) {
    TorokuFixture f;
    for (const char* name : {"一", "二", "三"}) {
        f.AddSiwake({name, "給料", "", 1, "現金", ""});
    }
    SetSetting(f.GetDic(), Setting::RegisterAtEnd, 1);
    f.OpenOnTemplates();
    // The three templates have amount 1 and no description, so none is like the line and the
    // dialog opens without a question.
    f.dialogs.AnswerSiwake(SiwakeAnswer{"新"});
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuToroku);
    // "新" has no amount, so it matches the line: the question comes first.
    f.prompter.AnswerYes();
    f.dialogs.AnswerSiwake(SiwakeAnswer{"末"});
    // Place 9 lies beyond the four templates present by now, so the new one goes to the end. The
    // earlier click on place 2 put 新 before 二 despite the end option.
    f.RightClick(f.PanelPoint(9), ItemFixture::kMenuToroku);
    Texts names;
    for (int position = 1; position <= GetSiwakeCount(f.GetDic()); ++position) {
        names.push_back(ToUtf8(GetSiwake(f.GetDic(), position).name));
    }
    EXPECT_EQ(names, (Texts{"一", "新", "二", "三", "末"}));
}

TEST(SiwakeToroku, AutomaticRegistrationMakesAFinishedLineATemplateOnce) {
    TorokuFixture f;
    SetSetting(f.GetDic(), Setting::AutoRegister, 1);
    // A second line with the same items as the first, finished later to show that it adds no
    // second template.
    f.builder.Lines(2004, 3, {{"3/2", "給料", "本社", 200000, "現金"}});
    f.OpenOnTemplates();
    // Only one answer is queued, for the first finished line; the lines after it must not open a
    // dialog.
    f.dialogs.AnswerSiwake(SiwakeAnswer{"給料"});
    f.Cursor(0, 5);
    f.Type("\r");  // the line is finished and a new one follows
    EXPECT_EQ(f.SiwakeTexts(), Texts{"14,115,20,311,40,5給料,6,70,8,9"});
    EXPECT_EQ(f.State().cursorRow, 1);
    EXPECT_TRUE(f.GetBook().IsLineEmpty(2004, 3, 1));
    // The same line again, and a line from a template, make none.
    f.Cursor(2, 5);
    // The new line took row 1, so the 3/2 line has moved to row 2. Finishing it adds row 3, which
    // the template is then entered into.
    f.Type("\r");
    f.Cursor(3, 1);
    f.ClickItem(1);
    EXPECT_EQ(f.SiwakeTexts().size(), 1u);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_TRUE(f.dialogs.AllAnswered());
}

// Field 1 stays 9, the placeholder, while the flags end as 70. The template's own code, typed as
// k, is not treated as a clash and is stored as K again.
TEST(SiwakeChange, ChangesTheFieldsOfATemplateInItsPlace) {
    TorokuFixture f;
    f.AddSiwake({"先頭", "給料", "", 1, "現金", ""});
    f.AddSiwake({"交通費", "給料", "支店", 500, "現金", "", kKinyuDebit, "K", "電車"});
    f.OpenOnTemplates();
    // Clearing 記入 keeps the placeholder description.
    f.dialogs.AnswerSiwake(SiwakeAnswer{"電車代", "k", 800, false, false, "定期"});
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuChange);
    EXPECT_EQ(f.SiwakeTexts(),
              (Texts{"14,10,21,311,40,5先頭,6,70,8,9", "14,19,2800,311,40,5電車代,6K,70,8定期,9"}));
    // Unlike a registration, which opens with an empty name and amount 0, a change opens the
    // dialog with the values the template holds.
    const SiwakeDialogValues& opened = f.dialogs.siwakeOpened[0];
    EXPECT_EQ(opened.amount, 500);
    EXPECT_TRUE(opened.debitKinyu);
    EXPECT_EQ(ToUtf8(opened.setumei), "電車");
    // Another template's name is refused; Cancel changes nothing.
    std::string before = f.BookBytes();
    // Here a name in use brings a plain refusal, with no offer to replace the other template. The
    // dialog opens again, so Cancel must be queued behind it.
    f.dialogs.AnswerSiwake(SiwakeAnswer{"先頭"});
    f.dialogs.AnswerSiwake(std::nullopt);
    f.RightClick(f.PanelPoint(2), ItemFixture::kMenuChange);
    EXPECT_EQ(f.Shown(), Texts{"同じ仕訳名がすでにあります。"});
    EXPECT_EQ(f.BookBytes(), before);
}

}  // namespace
}  // namespace ledgora::testing
