// The number dialog, the item name dialogs and the template dialogs, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "aggregation_screen/syukei_shortcuts.h"
#include "app/qt_dialogs.h"
#include "app/qt_prompter.h"
#include "app/qt_shortcut_dialog.h"
#include "book_window.h"
#include "dic/dic.h"
#include "dicedit/dicedit_shortcuts.h"
#include "dicedit/item_name_dialog.h"
#include "entry/kinyu_shortcuts.h"
#include "entry/number_dialog.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "templates/siwake_list_rows.h"
#include "templates/siwake_toroku_dialog.h"
#include "text/cp932.h"
#include "view/shortcut_table.h"

namespace ledgora {
namespace {

using testing::WhenShown;

// Opens real Qt dialogs and works them from inside. Each test queues its steps with WhenShown and
// then makes the blocking call that opens the dialog; the steps run during that call, so the
// locals they capture by reference are still alive, and results are checked once it returns.
// Fields are found by object name and buttons by their exact label; a label that matches nothing
// yields null. Most dialogs report bad input through the recording prompter, so no second box
// interrupts the steps.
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
        // The whole text must be an integer, so "1x" is refused with a message, while the spaces
        // around " 15 " are ignored and the result is 15.
        box->setText("1x");
        Button(dialog, "OK")->click();
        // Accepting a dialog hides it within the click itself, so visibility read straight
        // afterwards tells a refusal from an acceptance.
        stayedOpen = dialog.isVisible();
        box->setText(" 15 ");
        Button(dialog, "OK")->click();
    });
    EXPECT_EQ(model.Show(dialogs), 15);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"整数を入力してください。"});

    WhenShown("NumberDialog-cancel.png",
              [&](QDialog& dialog) { Button(dialog, "ｷｬﾝｾﾙ")->click(); });
    // Cancelling yields no value at all, which a caller can tell apart from an entered 0.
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
        // The proposed button is read before class0 is checked, because radio buttons in one group
        // exclude each other and the proposal would be lost.
        expenseChosen = dialog.findChild<QRadioButton*>("class4")->isChecked();
        dialog.findChild<QRadioButton*>("class0")->setChecked(true);
        dialog.findChild<QCheckBox*>("group")->setChecked(true);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("name")->text().toStdString(), "旅費");
        dialog.findChild<QLineEdit*>("name")->setText("現金");
        dialog.findChild<QLineEdit*>("renso")->setText("gen");
        Button(dialog, "OK")->click();
    });
    // The values go in as the proposal and come back changed after OK: classButton 4 had class4
    // checked, and choosing class0 returns 0.
    ASSERT_TRUE(dialogs.EditItemName(model.Request(), values));
    EXPECT_TRUE(expenseChosen);
    EXPECT_EQ(values.classButton, 0);
    EXPECT_TRUE(values.group);
    EXPECT_EQ(ToUtf8(values.name), "現金");
    EXPECT_EQ(values.renso, "gen");
}

TEST(ItemNameDialog, ChangeDialogOpensTheTaxCategoryWhileItStaysOpen) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    ItemNameDialog model(kItemDialogPlain, true);
    int opened = 0;
    // The callback runs while the name dialog is still open, so the button neither accepts nor
    // closes it; the counter shows that one click made one call.
    model.OfferZeiKubun([&opened] { ++opened; });
    ItemNameValues values;
    WhenShown("ItemNameDialog-137-zeikubun.png", [](QDialog& dialog) {
        auto* button = dialog.findChild<QPushButton*>("zeiKubun");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), "税区分...");
        button->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    // The steps leave the dialog open and WhenShown then rejects it, which is why the edit reports
    // false.
    EXPECT_FALSE(dialogs.EditItemName(model.Request(), values));
    EXPECT_EQ(opened, 1);
}

TEST(ItemNameDialog, PlainDialogHasOnlyNameAndCodeAndCancelChangesNothing) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    ItemNameDialog model(kItemDialogPlain, false);
    ItemNameValues values;
    values.name = "家賃"_j;
    WhenShown("ItemNameDialog-137.png", [&](QDialog& dialog) {
        // findChild without a name matches any child of the type, so null proves that the plain
        // dialog has no class buttons and no check box.
        EXPECT_EQ(dialog.findChild<QRadioButton*>(), nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(), nullptr);
        dialog.findChild<QLineEdit*>("name")->setText("changed");
        Button(dialog, "ｷｬﾝｾﾙ")->click();
    });
    EXPECT_FALSE(dialogs.EditItemName(model.Request(), values));
    // The field was changed to another text before the cancel, so the old name shows that edits
    // are not written back unless the dialog is accepted.
    EXPECT_EQ(ToUtf8(values.name), "家賃");
}

TEST(SiwakeDialog, ShowsTheItemsAndKeepsTheDialogOpenForABadAmount) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    SiwakeDialogRequest request = SiwakeDialogRequestFor(Dic(), SiwakeFields{});
    // The second name is the one that shows in debitTekiyo, so the order of this list matters.
    request.itemNames = {"給料"_j, "※"_j, "現金"_j, ""};
    SiwakeDialogValues values{0, true, false, "給料"_j, "KY", "毎月"_j};
    std::vector<bool> openAfter;
    WhenShown("SiwakeDialog.png", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "仕訳登録");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("debitTekiyo")->text().toStdString(), "※");
        EXPECT_TRUE(dialog.findChild<QLineEdit*>("debitKamoku")->isReadOnly());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("debitKinyu")->isChecked());
        auto* amount = dialog.findChild<QLineEdit*>("amount");
        EXPECT_EQ(amount->text(), "0");
        // "abc" is not a number, 1000000000000 is one above the upper limit and -1 is one below
        // the lower. The first gets the message asking for digits, the other two the message
        // giving the range.
        for (const char* typed : {"abc", "1000000000000", "-1"}) {
            amount->setText(typed);
            Button(dialog, "OK")->click();
            openAfter.push_back(dialog.isVisible());
        }
        // The upper limit itself is accepted. It lies far below 2 to the 53rd power, so the
        // comparison with a double further down is exact.
        amount->setText("999999999999");
        dialog.findChild<QCheckBox*>("debitKinyu")->setChecked(false);
        dialog.findChild<QCheckBox*>("creditKinyu")->setChecked(true);
        dialog.findChild<QLineEdit*>("name")->setText("給料支払");
        dialog.findChild<QPlainTextEdit*>("setumei")->setPlainText("月末に");
        Button(dialog, "OK")->click();
    });
    ASSERT_TRUE(dialogs.EditSiwake(request, values));
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{"数字を入力してください。",
                                        "0 から 999999999999 までの数字を入力してください。",
                                        "0 から 999999999999 までの数字を入力してください。"}));
    EXPECT_EQ(values.amount, 999999999999.0);
    EXPECT_FALSE(values.debitKinyu);
    EXPECT_TRUE(values.creditKinyu);
    EXPECT_EQ(ToUtf8(values.name), "給料支払");
    EXPECT_EQ(ToUtf8(values.setumei), "月末に");

    WhenShown("SiwakeDialog-cancel.png", [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("name")->setText("changed");
        Button(dialog, "ｷｬﾝｾﾙ")->click();
    });
    // The second run starts from the values accepted in the first, so the name must still be the
    // accepted one after the cancel.
    EXPECT_FALSE(dialogs.EditSiwake(request, values));
    EXPECT_EQ(ToUtf8(values.name), "給料支払");
}

// Builds seven numbered templates on the request for an empty book and pads the list with blank
// rows. Row n, counted from 1, has the amount n times 100, so the first shows 100 and the seventh
// 700.
SiwakeListRequest ListOfSeven() {
    SiwakeListRequest request = SiwakeListRequestFor(Book(), false);
    for (int i = 1; i <= 7; ++i) {
        SiwakeListRow row;
        row.texts = {FromUtf8("仕訳" + std::to_string(i)),
                     "給料"_j,
                     "",
                     std::to_string(i * 100),
                     "現金"_j,
                     "",
                     "K" + std::to_string(i),
                     "説明"_j};
        // The fourth template sits at row index 3, the row the test reads when it looks for a
        // heading's dashes.
        row.heading = i == 4;
        request.rows.push_back(row);
    }
    // Growing to ten adds three blank rows after the seven, and the dialog is expected to show
    // those too.
    request.rows.resize(10);
    return request;
}

std::vector<std::string> Headers(QTableView& table) {
    std::vector<std::string> headers;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        headers.push_back(
            table.model()->headerData(column, Qt::Horizontal).toString().toStdString());
    }
    return headers;
}

TEST(SiwakeListDialog, SwitchesViewsAndIsUsedFromTheKeyboard) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    SiwakeListRequest request = ListOfSeven();
    // The place carries the view, the top row and the selected row into the dialog and back out.
    // It starts in the description view with row 1 selected.
    SiwakeListPlace place{kSiwakeListViewSetumei, 0, 1};
    WhenShown("SiwakeList-setumei.png", [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("siwakeList");
        EXPECT_EQ(Headers(*table), (std::vector<std::string>{"仕訳名", "説明", "連想コード"}));
        EXPECT_EQ(table->model()->rowCount(), 10);
        // Switching keeps the same table widget and changes its columns from three to six, so the
        // pointer taken above stays usable.
        Button(dialog, "表示切替")->click();
        dialog.grab().save(QDir(LEDGORA_ARTIFACT_DIR).filePath("SiwakeList-siwake.png"));
        EXPECT_EQ(Headers(*table), (std::vector<std::string>{"仕訳名", "借方科目", "借方摘要",
                                                             "金額", "貸方科目", "貸方摘要"}));
        QModelIndex amount = table->model()->index(0, 3);
        EXPECT_EQ(amount.data().toString(), "100");
        EXPECT_TRUE(amount.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        // A heading's item columns are dashes across the column.
        EXPECT_TRUE(table->model()->index(3, 1).data().toString().startsWith("---"));
        EXPECT_EQ(dialog.focusWidget(), table);
        // Down moves the selection from row 1 to row 2 and Return closes the dialog with that row,
        // as the Kinyu button would. The keys are useful to a user because the table holds the
        // focus, checked just before.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.ShowSiwakeList(request, place), SiwakeListButton::Kinyu);
    EXPECT_EQ((std::vector<int>{place.viewMode, place.topRow, place.selectedRow}),
              (std::vector<int>{kSiwakeListViewSiwake, 0, 2}));

    WhenShown("SiwakeList-escape.png", [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("siwakeList");
        EXPECT_EQ(Headers(*table).size(), 6u);  // opens in the view it closed with
        // The list reopens from the same place object, so it shows the six-column view with row 2
        // selected. Escape then returns End and leaves that row in the place.
        EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 2);
        QTest::keyClick(table, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.ShowSiwakeList(request, place), SiwakeListButton::End);
    EXPECT_EQ(place.selectedRow, 2);
}

// The width a line edit has for its text: its contents less the frame and the text margins.
int TextRoomOf(const QLineEdit& field) {
    // The option is filled by hand because QLineEdit's own initStyleOption is protected. The style
    // needs the rectangle and frame width to work out the contents area.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    QMargins margins = field.textMargins();
    constexpr int kLineEditInnerMargin = 2;  // each side, inside the contents
    // Contents 100 pixels wide with no text margins leave 96 for the text, since the inner margin
    // is taken off on both sides.
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditInnerMargin;
}

TEST(ShortcutDialog, EveryDescriptionOfEveryScreenIsShownWhole) {
    const ShortcutTable* tables[] = {&KinyuShortcutTable(), &SyukeiShortcutTable(),
                                     &DicEditShortcutTable()};
    for (const ShortcutTable* table : tables) {
        SCOPED_TRACE(table->dialogTitle);
        ShortcutDialogRequest request;
        request.title = FromUtf8(table->dialogTitle);
        request.okLabel = "OK";
        for (int row = 0; row < kShortcutDialogRows; ++row) {
            // dialogOrder maps a dialog row to an index in the command table, so the rows need not
            // follow the table's order. A command without a name leaves its row's description
            // empty.
            const char* name =
                table->commands[static_cast<std::size_t>(table->dialogOrder[row])].name;
            request.names[static_cast<std::size_t>(row)] = name ? FromUtf8(name) : "";
        }
        std::array<std::string, kShortcutDialogRows> keys{};
        int clipped = 0;
        // The screen number goes into the file name so that each table keeps its own screenshot.
        WhenShown("ShortcutDialog-" + std::to_string(table->screen) + ".png", [&](QDialog& dialog) {
            for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
                // Only read-only fields are measured. Text exactly as wide as its room counts as
                // whole; one pixel more is reported with the text itself, and the loop goes on to
                // find the others.
                if (field->isReadOnly() &&
                    field->fontMetrics().horizontalAdvance(field->text()) > TextRoomOf(*field)) {
                    ADD_FAILURE() << field->text().toStdString();
                    ++clipped;
                }
            }
            dialog.reject();
        });
        // The steps end in a reject, so false is the expected result; the real check is the count
        // of clipped texts.
        EXPECT_FALSE(RunShortcutDialog(request, keys, nullptr));
        EXPECT_EQ(clipped, 0);
    }
}

TEST(PageSetupDialog, ShowsTheValuesAndRefusesMarginsOutsideZeroToThirty) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    // The four numbers are the left, top, right and bottom margins in that order, so margin_top
    // shows 5 and the last number is the one the steps change.
    PageSetupValues values{"風商店"_j, true, 0, 5, 10, 30};
    std::vector<std::string> shown;
    bool stayedOpen = true;
    WhenShown("PageSetupDialog.png", [&](QDialog& dialog) {
        shown.push_back(dialog.windowTitle().toStdString());
        // findChildren returns labels in the order of the child tree, so the expected list depends
        // on the order in which the dialog adds them. The group title and the check box are
        // appended later and therefore come last.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            shown.push_back(label->text().toStdString());
        }
        shown.push_back(dialog.findChild<QGroupBox*>()->title().toStdString());
        auto* graph = dialog.findChild<QCheckBox*>("graph");
        shown.push_back(graph->text().toStdString() + (graph->isChecked() ? " on" : " off"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("company")->text().toStdString(), "風商店");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("margin_top")->text(), "5");
        auto* bottom = dialog.findChild<QLineEdit*>("margin_bottom");
        // 31 is just above the range, -1 just below it, and "1x" is no integer; all three bring
        // the same message.
        for (const char* wrong : {"31", "-1", "1x"}) {
            bottom->setText(wrong);
            Button(dialog, "OK")->click();
            // The flag starts true and is combined with each result, so a dialog that closed after
            // any one of the wrong values is still noticed after the loop.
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
    // Comparing the whole structure also shows that the three margins left alone, 0, 5 and 10,
    // come back unchanged.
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

// The Tab key walks the fields top to bottom before it reaches the buttons.
TEST(PageSetupDialog, TabWalksTheFieldsInTheOrderShown) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    PageSetupValues values{"風商店"_j, false, 0, 0, 0, 0};
    std::vector<std::string> order;
    WhenShown("PageSetupDialog-tab.png", [&](QDialog& dialog) {
        QWidget* start = dialog.findChild<QLineEdit*>("company");
        QWidget* widget = start;
        // The focus chain is a ring, so the walk ends when it comes back to its start. The body
        // runs before the test because start and widget are equal at first.
        do {
            // The chain also holds widgets that Tab skips, such as labels, so hidden, disabled and
            // non-tab widgets are filtered out.
            if (widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus)) {
                auto* button = qobject_cast<QPushButton*>(widget);
                order.push_back(button ? button->text().toStdString()
                                       : widget->objectName().toStdString());
            }
            widget = widget->nextInFocusChain();
        } while (widget != start);
    });
    // The steps never close the dialog; WhenShown rejects it, which lets this call return.
    dialogs.EditPageSetup(values);
    EXPECT_EQ(order, (std::vector<std::string>{"company", "graph", "margin_left", "margin_top",
                                               "margin_right", "margin_bottom", "OK", "ｷｬﾝｾﾙ"}));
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
        // Counted in UTF-16 units, as QLineEdit counts: two characters of one unit each precede
        // the emoji, so its selection starts at 2.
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
            // The message box opens inside the click on OK and blocks it, so its closing step must
            // be queued before that click. When the timer fires, the box is the active modal
            // widget in place of the dialog.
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
        // The opening bracket takes three bytes in UTF-8, so the named character starts at byte 3.
        // Its own length comes from the selection: four bytes for the first two cases and three
        // for the last.
        EXPECT_EQ(selected.toStdString(),
                  std::string(c.message).substr(3, selected.toUtf8().size()));
        // The text typed was U+301C and the value expected is that of U+FF5E, so the accepted text
        // is converted rather than refused. The case's field name decides which value is compared.
        EXPECT_EQ(std::string(c.field) == "name" ? values.name : values.renso, FromUtf8("～"));
    }
    // The refusal is shown in a real message box, so the recording prompter must have received
    // nothing.
    EXPECT_TRUE(prompter.shown().empty());
}

// An export's save dialog: its folder, the proposed name, the filters and the extension a
// name typed without one receives; a path that already exists is the dialog's to confirm.
TEST(QtDialogs, TheSaveDialogStartsInTheFolderWithTheNameAndFilters) {
    testing::TempDir dir;
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    FileDialogRequest request;
    request.proposedName = "仕訳帳M202603";
    request.filterLabel = "Csv Files (*.csv)";
    request.moreFilters = {"Text Files (*.txt)", "All Files (*.*)"};
    request.folder = dir.File("");
    request.defaultSuffix = "csv";
    WhenShown("SaveFileDialog.png", [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files->nameFilters(),
                  (QStringList{"Csv Files (*.csv)", "Text Files (*.txt)", "All Files (*.*)"}));
        EXPECT_EQ(files->directory().absolutePath().toStdString(), dir.path().string());
        EXPECT_EQ(files->defaultSuffix(), "csv");
        EXPECT_FALSE(files->testOption(QFileDialog::DontConfirmOverwrite));
        // Accepting without typing takes the proposed name, and the default suffix completes it:
        // 仕訳帳M202603 becomes 仕訳帳M202603.csv in the given folder.
        dialog.accept();
    });
    EXPECT_EQ(dialogs.SaveFile(request), dir.File("仕訳帳M202603.csv"));
}

// The open dialog the File menu's 開く asks with: its title, the books' filter and all files.
TEST(QtDialogs, TheOpenDialogOffersTheBooksAndAllFiles) {
    testing::RecordingPrompter prompter;
    QtDialogs dialogs([] { return nullptr; }, prompter);
    WhenShown("OpenFileDialog.png", [&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(files->windowTitle().toStdString(), "開く");
        EXPECT_EQ(files->nameFilters(),
                  (QStringList{"Ledgor Files (*.ldg)", QString::fromUtf8("すべてのﾌｧｲﾙ (*.*)")}));
        dialog.reject();
    });
    // A rejected dialog gives no path at all, not an empty one.
    EXPECT_EQ(dialogs.OpenFile({"開く"_j, "", DocumentType::FilterLabel()}), std::nullopt);
}

// Questions carry the question icon, warnings the warning icon, notices the information icon.
TEST(QtPrompter, EachKindOfBoxCarriesItsIconAndJapaneseButtons) {
    QtPrompter prompter([] { return nullptr; });
    QMessageBox::StandardButton saveDefault = QMessageBox::NoButton;
    QString noLabel;
    WhenShown("SaveQuestion.png", [&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.windowTitle(), "Ledgora");
        EXPECT_EQ(box.text().toStdString(), "Ledgor1 への変更を保存しますか?");
        // The default button and the label are copied out before the click, since the box closes
        // with it. The standard button value identifies the default independently of its Japanese
        // label.
        saveDefault = box.standardButton(box.defaultButton());
        noLabel = box.button(QMessageBox::No)->text();
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.AskSave("Ledgor1 への変更を保存しますか?"_j), SaveAnswer::No);
    EXPECT_EQ(saveDefault, QMessageBox::Yes);
    EXPECT_EQ(noLabel.toStdString(), "いいえ(&N)");

    QMessageBox::StandardButton questionDefault = QMessageBox::NoButton;
    QMessageBox::Icon questionIcon = QMessageBox::NoIcon;
    WhenShown("YesNoQuestion.png", [&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        questionDefault = box.standardButton(box.defaultButton());
        questionIcon = box.icon();
        // Clicking the default button stands for pressing Enter. Here the default is No and the
        // answer is false, whereas the save question above defaults to Yes.
        box.defaultButton()->click();
    });
    EXPECT_FALSE(prompter.AskYesNo("削除しますか?"_j));
    EXPECT_EQ(questionDefault, QMessageBox::No);
    EXPECT_EQ(questionIcon, QMessageBox::Question);

    struct Case {
        const char* shot;
        // A pointer to member lets one loop run both kinds of box, which differ in the method
        // called and the icon expected.
        void (QtPrompter::*show)(const std::string&);
        QMessageBox::Icon icon;
    } cases[] = {{"Notice.png", &QtPrompter::Notice, QMessageBox::Information},
                 {"Warning.png", &QtPrompter::Warning, QMessageBox::Warning}};
    for (const Case& c : cases) {
        // Starting from NoIcon makes the comparison fail if the steps never ran, as neither case
        // expects that value.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenShown(c.shot, [&](QDialog& dialog) {
            icon = static_cast<QMessageBox&>(dialog).icon();
            dialog.accept();
        });
        (prompter.*c.show)("ファイルを開けません。"_j);
        EXPECT_EQ(icon, c.icon) << c.shot;
    }
}

}  // namespace
}  // namespace ledgora
