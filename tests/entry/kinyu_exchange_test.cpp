// The edit menu and the exports of the entry screen in a wired window: which commands are
// offered, copy, cut, copy-all and paste of book lines, bad pasted text, a year copied into
// a new document line for line, and an export of the shown form.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "dicedit/dicedit_mode.h"
#include "entry/month_nav_show.h"
#include "exchange/clipboard_lines.h"
#include "exchange/text_export.h"
#include "input_fixture.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Sends edit and export commands through the view of a small book and reads the result from the
// fixture's clipboard, its prompter and the book itself. Book lines are read back in the same tab
// form that a copy writes, so one set of strings serves for both. Copy and cut take their rows
// from the selection in the entry state; a paste inserts at the cursor row until a line turns out
// bad or the month is full. The last test passes a whole year between two windows by that path.
const std::string kStop = "貼り付けを中断します。";

// Three lines and the blank one in 2004/3, the window on its end.
class KinyuExchange : public ::testing::Test {
protected:
    // Also called again inside a test to start afresh: the new fixture replaces the old one, so f,
    // which points into owned_, has to be set anew here.
    void SetUp() override {
        owned_ = std::make_unique<InputFixture>();
        f = owned_.get();
        f->builder.Kamoku("現金", kClassAsset);
        f->builder.Kamoku("売上", kClassRevenue);
        f->builder.Kamoku("交通費", kClassExpense);
        f->builder.Tekiyo("電車");
        f->builder.Lines(2004, 3,
                         {{"3/1", "交通費", "電車", 100, "現金", ""},
                          {"3/2", "現金", "", 200, "売上", ""},
                          {"3/3", "交通費", "", 300, "現金", ""},
                          {"3/15"}});
        f->Open();
    }

    // The lines of the shown month in the tab form, UTF-8, without their line ends.
    Texts Lines() {
        Texts lines;
        std::string text =
            ToUtf8(ClipboardLinesText(f->GetBook(), 2004, 3, 0, f->View().LastLine(), '\t'));
        // Relies on CR LF after every line, the last one included. Without it find gives npos,
        // npos + 2 wraps round to 1 and the loop would not end.
        for (std::size_t pos = 0; pos < text.size(); pos = text.find("\r\n", pos) + 2) {
            lines.push_back(text.substr(pos, text.find("\r\n", pos) - pos));
        }
        return lines;
    }
    std::string Clipboard() { return ToUtf8(f->clipboard.Text().value_or("(none)")); }
    void Run(ViewCommand command) {
        f->View().OnCommand(command);
        f->Paint();
    }
    bool Enabled(ViewCommand command) { return f->View().QueryCommand(command).enabled; }
    void Select(int anchor, int end) {
        f->State().selectionAnchor = anchor;
        f->State().selectionEnd = end;
    }
    void Paste(const std::string& utf8, int row) { PasteBytes(FromUtf8(utf8), row); }
    // Takes raw code page 932 bytes, so that arbitrary byte strings can be pasted too.
    void PasteBytes(const std::string& cp932, int row) {
        f->clipboard.SetText(cp932);
        f->Cursor(row, 3);
        Run(ViewCommand::EditPaste);
    }

    // Month, day, then class, account and description of the debit side, the amount, and the same
    // three for the credit side: nine fields. A side without an account has the class 空白, and a
    // trailing tab means an empty last field.
    const Texts original_{
        "3\t1\t費用\t交通費\t電車\t100\t資産\t現金\t", "3\t2\t資産\t現金\t\t200\t収益\t売上\t",
        "3\t3\t費用\t交通費\t\t300\t資産\t現金\t", "3\t15\t空白\t\t\t0\t空白\t\t"};
    std::unique_ptr<InputFixture> owned_;
    InputFixture* f = nullptr;
};

TEST_F(KinyuExchange, CommandsFollowTheSelectionTheClipboardAndTheScreen) {
    using C = ViewCommand;
    const std::vector<ViewCommand> commands{C::EditCut,     C::EditCopy,    C::EditPaste,
                                            C::EditCopyAll, C::EditTabForm, C::EditCsvForm,
                                            C::ExportMonth, C::ExportYear,  C::ExportAll};
    // Selected lines turn cut and copy on and paste and copy-all off, even with text on the
    // clipboard. The edit mode leaves just the two form choices.
    struct Case {
        const char* name;
        bool editMode;
        bool selection;
        bool clipboardText;
        std::vector<bool> enabled;  // in the order of commands
    } cases[] = {
        {"nothing selected", false, false, false, {0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"text to paste", false, false, true, {0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"lines selected", false, true, true, {1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"dictionary edit mode", true, false, true, {0, 0, 0, 0, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // One window serves the whole loop, so clipboard and selection are set anew for each case
        // and the edit mode is left again at its end.
        f->clipboard.Clear();
        if (c.clipboardText) {
            f->clipboard.SetText("x");
        }
        if (c.editMode) {
            ToggleEditMode(f->View());
        }
        Select(c.selection ? 1 : kNoSelection, c.selection ? 2 : kNoSelection);
        std::vector<bool> enabled;
        for (ViewCommand command : commands) {
            enabled.push_back(Enabled(command));
        }
        EXPECT_EQ(enabled, c.enabled) << c.name;
        if (c.editMode) {
            ToggleEditMode(f->View());
        }
    }
    // An anchor alone, as a click leaves it, is no selection.
    Select(1, kNoSelection);
    EXPECT_FALSE(Enabled(C::EditCopy));
    EXPECT_TRUE(Enabled(C::EditCopyAll));
}

TEST_F(KinyuExchange, DraggedLinesAreCopiedInTheChosenFormAndTheSelectionEnds) {
    // The drag goes upwards from row 2 to row 0, yet the text must come out in book order.
    f->View().OnLButtonDown(f->BookPoint(2, 1));
    f->View().OnMouseMove(f->BookPoint(0, 1), true);
    f->View().OnLButtonUp(f->BookPoint(0, 1));
    f->Paint();
    ASSERT_EQ(f->State().selectionEnd, 0);
    Run(ViewCommand::EditCopy);
    EXPECT_EQ(Clipboard(), original_[0] + "\r\n" + original_[1] + "\r\n" + original_[2] + "\r\n");
    EXPECT_EQ(f->State().selectionAnchor, kNoSelection);
    EXPECT_EQ(f->State().selectionEnd, kNoSelection);

    EXPECT_TRUE(f->View().QueryCommand(ViewCommand::EditTabForm).checked);
    // The form is stored in the book's settings, 1 for CSV and 0 for tab, so choosing it marks the
    // document.
    Run(ViewCommand::EditCsvForm);
    EXPECT_EQ(BookSettings(f->GetDic()).Get(Setting::ClipboardForm), 1u);
    EXPECT_TRUE(f->doc.IsModified());
    EXPECT_FALSE(f->View().QueryCommand(ViewCommand::EditTabForm).checked);
    EXPECT_TRUE(f->View().QueryCommand(ViewCommand::EditCsvForm).checked);
    // Anchor and end on the same row select one line. In the CSV form texts are quoted, empty ones
    // too, while month, day and amount stay bare.
    Select(1, 1);
    Run(ViewCommand::EditCopy);
    EXPECT_EQ(Clipboard(), "3,2,\"資産\",\"現金\",\"\",200,\"収益\",\"売上\",\"\"\r\n");
    Run(ViewCommand::EditTabForm);
    EXPECT_EQ(BookSettings(f->GetDic()).Get(Setting::ClipboardForm), 0u);
    EXPECT_TRUE(f->prompter.Texts().empty());
}

TEST_F(KinyuExchange, CopyAllTakesEveryLineOfTheMonth) {
    Run(ViewCommand::EditCopyAll);
    std::string all;
    for (const std::string& line : original_) {
        all += line + "\r\n";
    }
    EXPECT_EQ(Clipboard(), all);
    EXPECT_EQ(f->State().selectionEnd, kNoSelection);
    EXPECT_FALSE(f->doc.IsModified());
}

TEST_F(KinyuExchange, CutLinesLeaveTheMonthAndPasteBringsThemBack) {
    Select(2, 1);
    Run(ViewCommand::EditCut);
    EXPECT_EQ(Clipboard(), original_[1] + "\r\n" + original_[2] + "\r\n");
    EXPECT_EQ(Lines(), (Texts{original_[0], original_[3]}));
    EXPECT_TRUE(f->doc.IsModified());
    EXPECT_EQ(f->State().selectionEnd, kNoSelection);

    // After the cut, row 1 is the blank 3/15 line. Pasted lines go in above the cursor row, so the
    // old order returns; the cursor stays on the first of them and moves from column 4 to the
    // start column.
    f->Cursor(1, 4);
    Run(ViewCommand::EditPaste);
    EXPECT_EQ(Lines(), original_);
    EXPECT_EQ(f->State().cursorRow, 1);
    EXPECT_EQ(f->State().cursorColumn, f->View().StartColumn());
    EXPECT_TRUE(f->prompter.Texts().empty());
}

TEST_F(KinyuExchange, CuttingEveryLineLeavesTheMonthItsFirstLine) {
    // The selection includes the blank line, but the month must still keep one line for the cursor
    // to stand on.
    Select(0, 3);
    Run(ViewCommand::EditCut);
    EXPECT_EQ(Lines(), Texts{original_[3]});
    EXPECT_EQ(f->State().cursorRow, 0);
}

TEST_F(KinyuExchange, ACutWhoseCopyFailsRemovesNothing) {
    Select(0, 1);
    // The failure comes when the text is put on the clipboard. Lines may go only after that has
    // worked, or they would be lost from both places.
    f->clipboard.FailNext(ClipboardFailure::SetData);
    Run(ViewCommand::EditCut);
    EXPECT_EQ(f->prompter.Texts(), Texts{"ｸﾘｯﾌﾟ ﾎﾞｰﾄﾞへﾃﾞｰﾀをｾｯﾄすることができませんでした"});
    EXPECT_EQ(Lines(), original_);
    EXPECT_FALSE(f->doc.IsModified());
}

// Each bad text follows a good line: the good line stays, the bad one stays as far as it was
// filled, nothing after it is pasted and the month's other lines are as they were.
TEST_F(KinyuExchange, BadTextStopsThePasteAtItsFirstBadLine) {
    const std::string good = "3\t9\t費用\t交通費\t\t50\t資産\t現金\t";
    const std::string after = "\r\n" + good + "\r\n";
    // Ten mebibytes from a fixed seed: std::mt19937 gives the same sequence on every platform, so
    // a failure can be repeated.
    std::string random(10 * 1024 * 1024, '\0');
    std::mt19937 bytes(13);
    for (char& byte : random) {
        byte = static_cast<char>(bytes() & 0xFF);
    }
    std::string thirty = "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t";
    for (int field = 10; field <= 30; ++field) {
        thirty += "\tx";
    }
    // Fields are taken from the left, and a line keeps what was filled before the fault. The prose
    // has no tab, so it is one field: it leaves month 0 and the second field is reported. A bad
    // class in field 3 leaves just the date 3/15. The sixteen-digit amount stops at field 6, after
    // the debit side was set, so the amount stays 0 and the credit side blank. Thirty fields fill
    // the whole line before the surplus is reported.
    struct Case {
        const char* name;
        std::string bad;  // code page 932
        Texts notices;
        const char* filled;  // the bad line as far as it was filled; null: not asserted
    } cases[] = {
        {"prose",
         FromUtf8("今日は晴れ。買い物に行った、電車で。\r\n明日は雨らしい。"),
         {"クリップボードのデータが不正です。2番目の指定が不正または存在しません。" + kStop},
         "0\t0\t空白\t\t\t0\t空白\t\t"},
        {"random bytes", random, {}, nullptr},
        {"three fields",
         FromUtf8("3\t15\t費用"),
         {"クリップボードのデータが不正です。4番目の指定が不正または存在しません。" + kStop},
         "3\t15\t空白\t\t\t0\t空白\t\t"},
        {"thirty fields",
         FromUtf8(thirty),
         {"クリップボードのデータが不正です。余分な指定があります。" + kStop},
         "3\t15\t費用\t交通費\t\t1200\t資産\t現金\t"},
        {"unknown class",
         FromUtf8("3\t15\t経費\t交通費\t\t1200\t資産\t現金\t"),
         {"クリップボードのデータが不正です。3番目の指定が不正または存在しません。" + kStop},
         "3\t15\t空白\t\t\t0\t空白\t\t"},
        {"sixteen-digit amount",
         FromUtf8("3\t15\t費用\t交通費\t\t1234567890123456\t資産\t現金\t"),
         {"クリップボードのデータが不正です。6番目の指定が不正または存在しません。" + kStop},
         "3\t15\t費用\t交通費\t\t0\t空白\t\t"},
    };
    for (const Case& c : cases) {
        // Gives each case an untouched book; pasted lines would otherwise pile up.
        SetUp();
        PasteBytes(FromUtf8(good + "\r\n") + c.bad + FromUtf8(after), 1);
        Texts lines = Lines();
        // Two more lines: the good one and the part-filled bad one. The good line after the bad
        // one must be missing.
        ASSERT_EQ(lines.size(), original_.size() + 2) << c.name;
        EXPECT_EQ(lines[0], original_[0]) << c.name;
        EXPECT_EQ(lines[1], good) << c.name;
        if (c.filled != nullptr) {
            EXPECT_EQ(lines[2], c.filled) << c.name;
            EXPECT_EQ(f->prompter.Texts(), c.notices) << c.name;
        } else {
            // Which field fails first in random bytes is left open; what counts is that a single
            // notice ends the paste.
            ASSERT_EQ(f->prompter.Texts().size(), 1u) << c.name;
            EXPECT_TRUE(f->prompter.Texts()[0].ends_with(kStop)) << f->prompter.Texts()[0];
        }
        EXPECT_EQ(Texts(lines.begin() + 3, lines.end()),
                  Texts(original_.begin() + 1, original_.end()))
            << c.name;
        EXPECT_EQ(f->State().cursorRow, 1) << c.name;
    }
}

TEST_F(KinyuExchange, APastePastTheMonthsLimitStopsAtTheLimit) {
    const std::string good = "3\t9\t費用\t交通費\t\t50\t資産\t現金\t\r\n";
    std::string text;
    // As many lines as a month may hold, so with the four already there the paste must overrun.
    for (int line = 0; line < kMaxLinesPerMonth; ++line) {
        text += good;
    }
    Paste(text, 3);
    EXPECT_EQ(
        f->prompter.Texts(),
        (Texts{"月の行数の上限(1000)に達しました。これ以上行を挿入することはできません。", kStop}));
    Texts lines = Lines();
    // 1000 - 4 = 996 lines fit. They fill rows 3 to 998, and the blank line from row 3 ends up at
    // row 999.
    ASSERT_EQ(lines.size(), std::size_t(kMaxLinesPerMonth));
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 3),
              Texts(original_.begin(), original_.begin() + 3));
    EXPECT_EQ(lines[3], "3\t9\t費用\t交通費\t\t50\t資産\t現金\t");
    EXPECT_EQ(lines[kMaxLinesPerMonth - 2], lines[3]);
    EXPECT_EQ(lines.back(), original_[3]);
}

TEST_F(KinyuExchange, AnExportTakesTheShownMonthInTheShownForm) {
    TempDir dir;
    f->dialogs.AnswerFile(dir.File("march.csv"));
    f->prompter.AnswerNo();
    Run(ViewCommand::ExportMonth);
    ASSERT_EQ(f->dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(f->dialogs.fileRequests[0].request.proposedName, "出納帳M200403");
    // The file must be byte for byte what BuildExport gives for the month in the cash-book form.
    EXPECT_EQ(ReadFileBytes(dir.File("march.csv")),
              BuildExport(f->GetBook(), {ExportKind::Month, 2004, 3, ExportForm::Suitotyo}).bytes);
}

// Every month of the sample's year copied whole into a document that has the same dictionary
// and no lines gives the same journal.
TEST(KinyuExchangeRoundTrip, AYearCopiedMonthByMonthIsTheSameJournal) {
    const std::string sample = std::string(LEDGORA_SOURCE_DIR) + "/samples/sole-proprietor.ldg";
    constexpr int kYear = 2026;
    InputFixture from;
    InputFixture to;
    ASSERT_TRUE(from.doc.OnOpenDocument(sample, from.prompter));
    // Both windows open the same file, so account and description codes agree and the records can
    // be compared code by code below.
    ASSERT_TRUE(to.doc.OnOpenDocument(sample, to.prompter));
    to.GetBook().RemoveYear(kYear);
    from.Open();
    to.Open();
    int lines = 0;
    for (int month = 1; month <= 12; ++month) {
        ShowMonth(from.View(), kYear, month);
        from.Paint();
        from.View().OnCommand(ViewCommand::EditCopyAll);
        // Each fixture has a clipboard of its own, so the text is carried across by hand; value()
        // throws if nothing was copied.
        to.clipboard.SetText(from.clipboard.Text().value());
        ShowMonth(to.View(), kYear, month);
        to.Paint();
        // The copy brings the source's blank last line; the target's own goes.
        to.GetBook().RemoveLineAt(kYear, month, 0);
        to.View().OnCommand(ViewCommand::EditPaste);
        to.Paint();
        const Book& a = from.GetBook();
        const Book& b = to.GetBook();
        int last = static_cast<int>(a.MonthLines(kYear, month).size()) - 1;
        // Has to hold before the loop below indexes both months with the same line number.
        ASSERT_EQ(b.MonthLines(kYear, month).size(), a.MonthLines(kYear, month).size()) << month;
        EXPECT_EQ(ClipboardLinesText(b, kYear, month, 0, last, '\t'),
                  ClipboardLinesText(a, kYear, month, 0, last, '\t'))
            << month;
        for (int line = 0; line <= last; ++line) {
            const LineRecord& x = a.MonthLines(kYear, month)[line];
            const LineRecord& y = b.MonthLines(kYear, month)[line];
            // The text form shows names, so two entries with the same name and class would look
            // alike; comparing the codes settles it.
            EXPECT_TRUE(x.date == y.date && x.debitKamoku == y.debitKamoku &&
                        x.debitTekiyo == y.debitTekiyo && x.amount == y.amount &&
                        x.creditKamoku == y.creditKamoku && x.creditTekiyo == y.creditTekiyo)
                << month << " " << line;
        }
        lines += last;
    }
    // Guards against a pass on an empty year. The sum leaves out the last line of each month.
    EXPECT_GT(lines, 100);
    EXPECT_TRUE(from.prompter.Texts().empty());
    EXPECT_TRUE(to.prompter.Texts().empty());
}

}  // namespace
}  // namespace ledgora::testing
