// The number dialog and the item name dialogs, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "app/qt_dialogs.h"
#include "app/qt_prompter.h"
#include "book_window.h"
#include "dicedit/item_name_dialog.h"
#include "entry/number_dialog.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::WhenShown;

QPushButton* Button(QDialog& dialog, const char* utf8Label) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(utf8Label)) {
            return button;
        }
    }
    return nullptr;
}

TEST(NumberDialog, RefusesTextThatIsNotAnIntegerAndStaysOpen) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    NumberDialog model(NumberKindPrompt(kNumberSettlementDay));
    bool stayedOpen = false;
    WhenShown("NumberDialog.png", [&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>("number");
        EXPECT_EQ(box->text(), "0");
        box->setText("1x");
        Button(dialog, "OK")->click();
        stayedOpen = dialog.isVisible();
        box->setText(" 15 ");
        Button(dialog, "OK")->click();
    });
    EXPECT_EQ(model.Show(dialogs), 15);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"整数を入力してください。"});

    WhenShown("NumberDialog-cancel.png",
              [&](QDialog& dialog) { Button(dialog, "ｷｬﾝｾﾙ")->click(); });
    EXPECT_EQ(model.Show(dialogs), std::nullopt);
}

TEST(ItemNameDialog, AccountRootDialogShowsTheProposedClassAndReturnsTheChosenOne) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    ItemNameDialog model(kItemDialogKamoku, true);
    ItemNameValues values;
    values.classButton = 4;
    values.name = "旅費"_j;
    bool expenseChosen = false;
    WhenShown("ItemNameDialog-130.png", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ledgora");
        expenseChosen = dialog.findChild<QRadioButton*>("class4")->isChecked();
        dialog.findChild<QRadioButton*>("class0")->setChecked(true);
        dialog.findChild<QCheckBox*>("group")->setChecked(true);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("name")->text().toStdString(), "旅費");
        dialog.findChild<QLineEdit*>("name")->setText("現金");
        dialog.findChild<QLineEdit*>("renso")->setText("gen");
        Button(dialog, "OK")->click();
    });
    ASSERT_TRUE(dialogs.EditItemName(model.Request(), values));
    EXPECT_TRUE(expenseChosen);
    EXPECT_EQ(values.classButton, 0);
    EXPECT_TRUE(values.group);
    EXPECT_EQ(ToUtf8(values.name), "現金");
    EXPECT_EQ(values.renso, "gen");
}

TEST(ItemNameDialog, PlainDialogHasOnlyNameAndCodeAndCancelChangesNothing) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    ItemNameDialog model(kItemDialogPlain, false);
    ItemNameValues values;
    values.name = "家賃"_j;
    WhenShown("ItemNameDialog-137.png", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QRadioButton*>(), nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(), nullptr);
        dialog.findChild<QLineEdit*>("name")->setText("changed");
        Button(dialog, "ｷｬﾝｾﾙ")->click();
    });
    EXPECT_FALSE(dialogs.EditItemName(model.Request(), values));
    EXPECT_EQ(ToUtf8(values.name), "家賃");
}

TEST(PageSetupDialog, ShowsTheValuesAndRefusesMarginsOutsideZeroToThirty) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    PageSetupValues values{"風商店"_j, true, 0, 5, 10, 30};
    std::vector<std::string> shown;
    bool stayedOpen = true;
    WhenShown("PageSetupDialog.png", [&](QDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            shown.push_back(label->text().toStdString());
        }
        shown.push_back(dialog.findChild<QGroupBox*>()->title().toStdString());
        auto* graph = dialog.findChild<QCheckBox*>("graph");
        shown.push_back(graph->text().toStdString() + (graph->isChecked() ? " on" : " off"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("company")->text().toStdString(), "風商店");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("margin_top")->text(), "5");
        auto* bottom = dialog.findChild<QLineEdit*>("margin_bottom");
        for (const char* wrong : {"31", "-1", "1x"}) {
            bottom->setText(wrong);
            Button(dialog, "OK")->click();
            stayedOpen = stayedOpen && dialog.isVisible();
        }
        bottom->setText("12");
        dialog.findChild<QLineEdit*>("company")->setText("山商店");
        graph->setChecked(false);
        EXPECT_NE(Button(dialog, "ｷｬﾝｾﾙ"), nullptr);
        Button(dialog, "OK")->click();
    });
    ASSERT_TRUE(dialogs.EditPageSetup(values));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(values, (PageSetupValues{"山商店"_j, false, 0, 5, 10, 12}));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"ページ設定", "名称（会社名など）を入力してください。",
                                        "左端", "mm", "上部", "mm", "右端", "mm", "下部", "mm",
                                        "余白（最大30mm）", "グラフも印刷する on"}));
    const std::string range = "0 から 30 までの整数を入力してください。";
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{range, range, range}));

    WhenShown("PageSetupDialog-cancel.png",
              [&](QDialog& dialog) { Button(dialog, "ｷｬﾝｾﾙ")->click(); });
    EXPECT_FALSE(dialogs.EditPageSetup(values));
}

// A character without a code page 932 code would be stored as "?": the dialog refuses it,
// names it and stays open with the character selected.
TEST(ItemNameDialog, RefusesCharactersADataFileCannotHold) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    ItemNameDialog model(kItemDialogPlain, false);
    struct Case {
        const char* field;
        const char* text;
        const char* message;
        int selectionStart;
    } cases[] = {
        {"name", "𠮷野家", "「𠮷」（U+20BB7）はデータファイルに保存できない文字です。", 0},
        {"name", "お茶😀", "「😀」（U+1F600）はデータファイルに保存できない文字です。", 2},
        {"renso", "㋿",
         "「㋿」（U+32FF）はデータファイルに保存できない文字です。", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemNameValues values;
        values.name = "家賃"_j;
        std::string message;
        bool stayedOpen = false;
        QString selected;
        WhenShown("ItemNameDialog-refused.png", [&](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>(c.field);
            field->setText(QString::fromUtf8(c.text));
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                message = box->text().toStdString();
                box->grab().save(QDir(LEDGORA_ARTIFACT_DIR).filePath("UnsavableCharacter.png"));
                box->accept();
            });
            Button(dialog, "OK")->click();
            stayedOpen = dialog.isVisible();
            selected = field->selectedText();
            EXPECT_EQ(field->selectionStart(), c.selectionStart);
            field->setText("〜");  // becomes the code page's own wave dash
            Button(dialog, "OK")->click();
        });
        ASSERT_TRUE(dialogs.EditItemName(model.Request(), values));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(message, std::string(c.message) + "別の文字に置き換えてください。");
        EXPECT_EQ(selected.toStdString(),
                  std::string(c.message).substr(3, selected.toUtf8().size()));
        EXPECT_EQ(std::string(c.field) == "name" ? values.name : values.renso, FromUtf8("～"));
    }
    EXPECT_TRUE(prompter.shown().empty());
}

TEST(QtPrompter, BoxesCarryTheInformationIconAndJapaneseButtons) {
    QtPrompter prompter([] { return nullptr; });
    QMessageBox::StandardButton saveDefault = QMessageBox::NoButton;
    QString noLabel;
    WhenShown("SaveQuestion.png", [&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.windowTitle(), "Ledgora");
        EXPECT_EQ(box.text().toStdString(), "Ledgor1 への変更を保存しますか?");
        saveDefault = box.standardButton(box.defaultButton());
        noLabel = box.button(QMessageBox::No)->text();
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.AskSave("Ledgor1 への変更を保存しますか?"_j), SaveAnswer::No);
    EXPECT_EQ(saveDefault, QMessageBox::Yes);
    EXPECT_EQ(noLabel.toStdString(), "いいえ(&N)");

    QMessageBox::StandardButton questionDefault = QMessageBox::NoButton;
    WhenShown("YesNoQuestion.png", [&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        questionDefault = box.standardButton(box.defaultButton());
        box.defaultButton()->click();
    });
    EXPECT_FALSE(prompter.AskYesNo("削除しますか?"_j));
    EXPECT_EQ(questionDefault, QMessageBox::No);
}

}  // namespace
}  // namespace ledgora
