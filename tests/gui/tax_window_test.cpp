// Consumption tax in the real window: a 税区分 set from the edit screen's item menu through
// the real dialog, saved, reopened and read back; a file with categories saved unchanged;
// the guidance line; the tax settings dialog, the print and the CSV export of the menus.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/main_frame.h"
#include "app/qt_tax_dialogs.h"
#include "app/qt_text.h"
#include "app/view_widget.h"
#include "entry/kinyu_cells.h"
#include "gui/app_fixture.h"
#include "gui/book_window.h"
#include "gui/print_preview.h"
#include "shell/command_ids.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/bytes.h"
#include "tax/syohizei_settings.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

constexpr int kPopupWaits = 500;

class TaxWindowTest : public AppFixture {
protected:
    void Open(const char* sample) {
        path_ = SampleCopy(sample);
        ASSERT_TRUE(Start({QString::fromStdString(path_)}));
        Flush();
        window_.widget = Frame().ActiveView();
        window_.widget->setFocus();
        window_.Settle();
    }

    int Code(const char* name, int dicClass) {
        return window_.GetDic().FindCodeByNameAndClass(FromUtf8(name), dicClass);
    }

    // A right click on the panel item whose popup menu is answered with its only entry.
    void RightClickAndChoose(const char* name) {
        const Dic& dic = window_.GetDic();
        int list = window_.State().dicPath.Current();
        int position = 0;
        for (int index = 1; index <= dic.GetShowUpperBound(list); ++index) {
            if (ToUtf8(dic.GetAtStringByCode(dic.GetShowAt(list, index))) == name) {
                position = index;
            }
        }
        ASSERT_NE(position, 0) << name;
        QTimer::singleShot(0, [this] { ChooseInPopup(kPopupWaits); });
        QTest::mouseClick(window_.widget, Qt::RightButton, Qt::NoModifier,
                          window_.PanelPoint(position));
        window_.Settle();
    }

    void ChooseInPopup(int waits) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (waits > 0) {
                QTimer::singleShot(10, [this, waits] { ChooseInPopup(waits - 1); });
            }
            return;
        }
        for (QAction* action : menu->actions()) {
            popupItems_.push_back(action->text().toStdString());
        }
        QAction* first = menu->actions().value(0);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(first).center());
    }

    // The real 税区分 dialog, answered by clicking the radio button of the choice and OK.
    void AnswerZeiKubunWith(int choice) {
        dialogs.zeiKubunDialog = [this, choice](const ZeiKubunDialogRequest& request, int& chosen) {
            WhenShown("ZeiKubunDialog.png", [choice](QDialog& dialog) {
                auto* button = dialog.findChild<QRadioButton*>(QString("choice_%1").arg(choice));
                ASSERT_NE(button, nullptr);
                button->click();
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            return RunZeiKubunDialog(request, chosen, window_.widget);
        };
    }

    // Moves the cursor up to the line (so it is on screen), then clicks its account column.
    void ClickAccountOf(int row) {
        for (int step = 0; step < 1000 && window_.State().cursorRow > row; ++step) {
            QTest::keyClick(window_.widget, Qt::Key_Up);
        }
        window_.Settle();
        window_.ClickBook(row, 1);
        ASSERT_EQ(window_.State().cursorRow, row);
    }

    std::string Prompt() { return window_.Caption(kCellPrompt); }

    BookWindow window_;
    std::string path_;
    std::vector<std::string> popupItems_;
};

TEST_F(TaxWindowTest, ACategorySetInTheEditScreenIsSavedReopenedAndReadBack) {
    Open("corporate.ldg");
    int tsusinhi = Code("通信費", kClassExpense);
    ClickAccountOf(0);
    window_.ClickCell(kKinyuEditMode);
    window_.ClickItem("販売費一般管理費");  // no function chosen: opens the group
    AnswerZeiKubunWith(8);                  // 非課税仕入
    RightClickAndChoose("通信費");
    EXPECT_EQ(popupItems_, (std::vector<std::string>{"税区分"}));
    EXPECT_TRUE(window_.widget->Doc().IsModified());
    EXPECT_EQ(ZeiKubunTable(window_.GetDic()).Own(tsusinhi), ZeiKubun::HikazeiSiire);
    Screenshot("edit");
    window_.ClickCell(kKinyuEditMode);
    Trigger(command::kFileSave);
    Flush();
    EXPECT_FALSE(window_.widget->Doc().IsModified());
    EXPECT_TRUE(prompter.Texts().empty());

    // Read back as a new program reads it: the new category beside the generator's, and no
    // other setting changed (the shown month gains its blank end line, as any month shown).
    ReadOutcome reopened = ReadBookFile(path_);
    ASSERT_EQ(reopened.status, ReadOutcome::Status::Ok);
    ZeiKubunTable table(reopened.book->GetDic());
    EXPECT_EQ(table.Own(tsusinhi), ZeiKubun::HikazeiSiire);
    EXPECT_EQ(table.Own(Code("給料手当", kClassExpense)), ZeiKubun::Taisyogai);
    ReadOutcome sample = ReadBookFile(std::string(LEDGORA_SOURCE_DIR) + "/samples/corporate.ldg");
    ASSERT_EQ(sample.status, ReadOutcome::Status::Ok);
    SetZeiKubun(sample.book->GetDic(), tsusinhi, ZeiKubun::HikazeiSiire);
    EXPECT_EQ(reopened.book->GetDic().TextSettings(), sample.book->GetDic().TextSettings());
    EXPECT_EQ(reopened.book->GetDic().NumericSettings(), sample.book->GetDic().NumericSettings());
}

TEST_F(TaxWindowTest, AFileWithCategoriesSavedAsKeepsItsCategoriesAndSettings) {
    Open("sole-proprietor.ldg");
    std::string other = dir.File("saved-as.ldg");
    dialogs.AnswerFile(other);
    Trigger(command::kFileSaveAs);
    Flush();
    // The shown month gains its blank line at the end, as every month shown does; the
    // dictionary block, the categories and tax settings among its texts, is written as read.
    ReadOutcome saved = ReadBookFile(other);
    ReadOutcome sample =
        ReadBookFile(std::string(LEDGORA_SOURCE_DIR) + "/samples/sole-proprietor.ldg");
    ASSERT_EQ(saved.status, ReadOutcome::Status::Ok);
    ASSERT_EQ(sample.status, ReadOutcome::Status::Ok);
    EXPECT_EQ(saved.book->GetDic().TextSettings(), sample.book->GetDic().TextSettings());
    EXPECT_EQ(saved.book->GetDic().NumericSettings(), sample.book->GetDic().NumericSettings());
    EXPECT_EQ(ReadSyohizeiSettings(saved.book->GetDic()).hosiki, KazeiHosiki::NiwariTokurei);
}

TEST_F(TaxWindowTest, GuidanceLineShowsTheCategoryOfTheCursorsSide) {
    Open("corporate.ldg");
    ClickAccountOf(3);  // 3/25 給料手当 従業員 / 普通預金, 給料手当 out of scope
    EXPECT_EQ(Prompt(), "科目を記入してください。　税区分：対象外");
    ClickAccountOf(1);  // 3/6 仕入 / 買掛金, by the class of 仕入
    EXPECT_EQ(Prompt(), "科目を記入してください。　税区分：課税仕入10%（既定）");
    Screenshot();
}

TEST_F(TaxWindowTest, TaxSettingsDialogPrintAndExportFromTheMenus) {
    Open("corporate.ldg");
    dialogs.syohizeiSettingsDialog = [this](const SyohizeiSettingsDialogRequest& request,
                                            SyohizeiSettingsDialogValues& values) {
        WhenShown("SyohizeiSettingsDialog.png", [](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("choice_1")->click();
            dialog.findChild<QComboBox*>("businessType")->setCurrentIndex(2);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        return RunSyohizeiSettingsDialog(request, values, window_.widget);
    };
    Trigger(command::kOptionSyohizei);
    Flush();
    EXPECT_TRUE(window_.widget->Doc().IsModified());
    EXPECT_EQ(ReadSyohizeiSettings(window_.GetDic()),
              (SyohizeiSettings{KazeiHosiki::Kani, 3, false}));

    // 簡易課税 第三種: 2,106,000 × 70 % = 1,474,200; 631,800; 地方 178,200; 810,000.
    std::string pdf = dir.File("tax.pdf");
    EXPECT_EQ(PreviewAndPrintToPdf(App().Printer(), pdf, "SyohizeiPreview",
                                   [&] { Trigger(command::kPrintSyohizei); }),
              1);
    std::string printed = PdfText(pdf, dir);
    EXPECT_NE(printed.find("消費税集計表"), std::string::npos) << printed;
    EXPECT_NE(printed.find("簡易課税第三種"), std::string::npos) << printed;
    EXPECT_NE(printed.find("810,000"), std::string::npos) << printed;

    std::string csv = dir.File("tax.csv");
    dialogs.AnswerFile(csv);
    Trigger(command::kExportSyohizei);
    Flush();
    std::string bytes = ReadFileBytes(csv);
    EXPECT_TRUE(bytes.starts_with("\"消費税集計表\"\n"_j)) << ToUtf8(bytes);
    EXPECT_TRUE(bytes.ends_with("\"納付税額合計\",810000\n"_j)) << ToUtf8(bytes);
    EXPECT_TRUE(prompter.Texts().empty());
}

// Each tax change is one step of its own: undo takes back the category, then the settings, to
// the file as it was read; redo brings both back.
TEST_F(TaxWindowTest, TaxSettingsAndACategoryUndoAndRedoAsOneStepEach) {
    Open("corporate.ldg");
    int tsusinhi = Code("通信費", kClassExpense);
    ClickAccountOf(0);
    window_.ClickCell(kKinyuEditMode);
    window_.ClickItem("販売費一般管理費");
    const CLedgoraDoc& doc = window_.widget->Doc();
    std::string before = ReadFileBytes(path_);
    dialogs.syohizeiSettingsDialog = [](const SyohizeiSettingsDialogRequest&,
                                        SyohizeiSettingsDialogValues& values) {
        values.method = 1;
        values.businessType = 2;
        return true;
    };
    Trigger(command::kOptionSyohizei);
    Flush();
    AnswerZeiKubunWith(8);  // 非課税仕入
    RightClickAndChoose("通信費");
    std::string after = BookFileBytes(doc.GetBook());
    ASSERT_NE(after, before);

    QAction* undo = Frame().Action(command::kEditUndo);
    QAction* redo = Frame().Action(command::kEditRedo);
    Frame().UpdateCommandStates();
    EXPECT_EQ(ToUtf8(FromQString(undo->text())), "元に戻す 税区分");
    Trigger(command::kEditUndo);
    window_.Settle();
    EXPECT_EQ(ZeiKubunTable(window_.GetDic()).Own(tsusinhi), ZeiKubun::None);
    EXPECT_EQ(ReadSyohizeiSettings(window_.GetDic()),
              (SyohizeiSettings{KazeiHosiki::Kani, 3, false}));
    Frame().UpdateCommandStates();
    EXPECT_EQ(ToUtf8(FromQString(undo->text())), "元に戻す 消費税の設定");
    Trigger(command::kEditUndo);
    window_.Settle();
    EXPECT_TRUE(BookFileBytes(doc.GetBook()) == before);
    EXPECT_FALSE(doc.IsModified());

    Frame().UpdateCommandStates();
    EXPECT_EQ(ToUtf8(FromQString(redo->text())), "やり直す 消費税の設定");
    Trigger(command::kEditRedo);
    Trigger(command::kEditRedo);
    window_.Settle();
    EXPECT_TRUE(BookFileBytes(doc.GetBook()) == after);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(TaxWindowTest, TheAggregationScreenShowsTheReportInAWindowOfItsOwn) {
    Open("corporate.ldg");
    window_.ClickCell(kKinyuSyukei);
    Flush();
    ASSERT_EQ(Frame().ActiveView()->Core().ScreenModeNow(), kScreenSyukei);
    bool shown = false;
    WhenShown("SyohizeiWindow.png", [&shown](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.objectName(), "syohizeiWindow");
        auto* rows = dialog.findChild<QTableWidget*>("rows");
        ASSERT_NE(rows, nullptr);
        int last = rows->rowCount() - 1;
        EXPECT_EQ(rows->item(last, 0)->text().toStdString(), "納付税額合計");
        EXPECT_EQ(rows->item(last, 1)->text().toStdString(), "1,067,900");
        // The books hold 2026 only: neither 前期 nor 翌期 leads anywhere.
        EXPECT_FALSE(dialog.findChild<QPushButton*>("prev")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("next")->isEnabled());
        dialog.accept();
    });
    Trigger(command::kShowSyohizei);
    Flush();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ledgora::testing
