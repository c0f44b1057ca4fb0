// The item dialogs' models: which dialog, what the form shows, what comes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dic/dic.h"
#include "dicedit/item_name_dialog.h"
#include "platform/quiet_view_host.h"
#include "support/scripted_dialogs.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Records the input method switches; nothing else of the window is used.
class ImeHost : public QuietViewHost {
public:
    ImeHost() : QuietViewHost(true, true) {}
    void SetInputMethodOpen(bool open) override { events.push_back(open ? "ime on" : "ime off"); }

    // ImeNotingDialogs appends to this same list, so the switches and the dialog openings stand in
    // one sequence and their order can be compared.
    std::vector<std::string> events;
};

// Scripted item dialogs that note each opening among the input method switches.
class ImeNotingDialogs : public testing::ScriptedDialogs {
public:
    explicit ImeNotingDialogs(ImeHost& host) : host_(host) {}

    bool EditItemName(const ItemNameDialogRequest& request, ItemNameValues& values) override {
        // Noted before the scripted answer is applied, so the entry marks the opening itself and
        // appears whether the answer is OK or Cancel.
        host_.events.push_back("dialog " + std::to_string(request.dialogId));
        return ScriptedDialogs::EditItemName(request, values);
    }

private:
    // Held by reference, so the host must outlive the dialogs; the tests declare the host first
    // for that reason.
    ImeHost& host_;
};

TEST(ItemNameDialog, RegistrationChoosesByColumnAndShownList) {
    struct Case {
        bool kamoku;
        bool group;
        int want;
    } cases[] = {{true, false, 130}, {false, false, 134}, {true, true, 137}, {false, true, 137}};
    // The column matters only while the group flag is false: it then picks 130 for an account and
    // 134 otherwise. With the flag set, both columns give 137.
    for (const Case& c : cases) {
        EXPECT_EQ(ItemNameDialog::ChooseForRegistration(c.kamoku, c.group), c.want)
            << c.kamoku << c.group;
    }
}

TEST(ItemNameDialog, FormTextsOfEachDialog) {
    struct Case {
        int id;
        bool kamoku;
        const char* namePrompt;
        bool classes;
        bool groupBox;
    } cases[] = {
        {130, true, "科目名と連想コードを入力してください。", true, true},
        {134, false, "摘要名と連想コードを入力してください。", false, true},
        {137, true, "科目名と連想コードを入力してください。", false, false},
        {137, false, "摘要名と連想コードを入力してください。", false, false},
    };
    // 137 is listed twice because the id decides which controls the form has, while the column
    // flag only changes the name prompt. Even with the account flag set, 137 expects neither class
    // buttons nor a group box.
    for (const Case& c : cases) {
        ItemNameDialog dialog(c.id, c.kamoku);
        const ItemNameDialogRequest& request = dialog.Request();
        EXPECT_EQ(request.dialogId, c.id);
        EXPECT_EQ(request.title, "Ledgora");
        // The request's texts go through ToUtf8 because the expected literals here are UTF-8. The
        // title is compared directly, being plain ASCII with the same bytes in both encodings.
        EXPECT_EQ(ToUtf8(request.namePrompt), c.namePrompt) << c.id;
        EXPECT_EQ(ToUtf8(request.rensoLabel), "連想コード") << c.id;
        EXPECT_EQ(ToUtf8(request.okLabel), "OK") << c.id;
        EXPECT_EQ(ToUtf8(request.cancelLabel), "ｷｬﾝｾﾙ") << c.id;
        EXPECT_EQ(ToUtf8(request.fontFace), "ＭＳ 明朝") << c.id;
        EXPECT_EQ(request.fontPoints, 12) << c.id;
        // A control the dialog does not have must get an empty text, not a leftover label, so the
        // absence is checked as well as the wording.
        EXPECT_EQ(ToUtf8(request.groupLabel), c.groupBox ? "親を登録" : "") << c.id;
        EXPECT_EQ(ToUtf8(request.classPrompt), c.classes ? "属性を選択してください。" : "") << c.id;
        // One label is enough to tell a filled list from an empty one; the wording and order of
        // the whole list are checked once below, for 130.
        EXPECT_EQ(ToUtf8(request.classLabels[4]), c.classes ? "費用（食費、光熱費、交通費等）" : "")
            << c.id;
    }
    ItemNameDialog kamoku(130, true);
    std::vector<std::string> texts;
    // The order of the labels is part of the contract, since classButton is an index into them:
    // kClassExpense is shown as button 4, and label 4 is the expense text.
    for (const std::string& label : kamoku.Request().classLabels) {
        texts.push_back(ToUtf8(label));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"資産（現金、預金、土地、建物、有価証券等）",
                                               "負債（借入金等）", "資本（資本金等）",
                                               "収益（受取給料、受取利息、雑収入等）",
                                               "費用（食費、光熱費、交通費等）"}));
}

TEST(ItemNameDialog, AccountRootShowsTheProposedClassAndReturnsTheChosenOne) {
    ImeHost host;
    ImeNotingDialogs dialogs(host);
    dialogs.AnswerItem(testing::ItemAnswer{"預金", "YK", kClassAsset, true});
    // Each of the four fields starts with a value different from the scripted answer, so a field
    // that Show failed to copy back would be noticed.
    ItemNameFields fields{FromUtf8("前回"), "ZK", kClassExpense, false};
    EXPECT_TRUE(ItemNameDialog(130, true).Show(dialogs, host, fields));
    // The request is kept as it was when the dialog opened, so these checks see the proposed
    // values even though fields has been overwritten by the answer since.
    EXPECT_EQ(dialogs.itemOpened.at(0).classButton, 4);
    EXPECT_EQ(ToUtf8(dialogs.itemOpened.at(0).name), "前回");
    EXPECT_EQ(dialogs.itemOpened.at(0).renso, "ZK");
    EXPECT_EQ(ToUtf8(fields.name), "預金");
    EXPECT_EQ(fields.renso, "YK");
    EXPECT_EQ(fields.dicClass, kClassAsset);
    EXPECT_TRUE(fields.group);
    // The input method is opened before the dialog appears and closed after it returns; the exact
    // list also rules out extra switches.
    EXPECT_EQ(host.events, (std::vector<std::string>{"ime on", "dialog 130", "ime off"}));
}

TEST(ItemNameDialog, ValuesTheDialogDoesNotOfferStay) {
    struct Case {
        const char* name;
        int id;
        bool ok;
        std::string wantName;
        std::string wantRenso;
        bool wantGroup;
    } cases[] = {
        {"137 OK keeps class and flag", 137, true, "新名", "NEW", false},
        {"134 OK reads the group box", 134, true, "新名", "NEW", true},
        {"137 Cancel empties the name only", 137, false, "", "OLD", false},
        {"130 Cancel empties the name only", 130, false, "", "OLD", false},
    };
    for (const Case& c : cases) {
        ImeHost host;
        ImeNotingDialogs dialogs(host);
        if (c.ok) {
            // The answer carries a class and a set group flag even for dialogs without those
            // controls. For 137 the flag must therefore stay false, while 134 takes it as true but
            // still keeps its class.
            dialogs.AnswerItem(testing::ItemAnswer{"新名", "NEW", kClassAsset, true});
        } else {
            // An empty optional is the scripted Cancel, for which Show returns false.
            dialogs.AnswerItem(std::nullopt);
        }
        // After Cancel the name becomes empty but "OLD" remains, so a caller cannot rely on the
        // name it passed in once Show has returned false.
        ItemNameFields fields{FromUtf8("旧名"), "OLD", kClassTekiyo, false};
        EXPECT_EQ(ItemNameDialog(c.id, false).Show(dialogs, host, fields), c.ok) << c.name;
        EXPECT_EQ(ToUtf8(fields.name), c.wantName) << c.name;
        EXPECT_EQ(fields.renso, c.wantRenso) << c.name;
        EXPECT_EQ(fields.dicClass, kClassTekiyo) << c.name;
        EXPECT_EQ(fields.group, c.wantGroup) << c.name;
        // Cancel must close the input method too, so the last event is checked on both paths.
        EXPECT_EQ(host.events.back(), "ime off") << c.name;
    }
}

}  // namespace
}  // namespace ledgora
