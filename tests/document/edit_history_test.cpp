// Undo and redo of every kind of change the store and the dictionary record, the saved state,
// the bounds, and a property test over random sequences.
#include "store/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "dic/dic_delete.h"
#include "dic/dic_path.h"
#include "dic/dic_register.h"
#include "dic/dic_show_edit.h"
#include "store/book_code_use.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

// The constructor builds the books first, then clears the modified state and attaches the history.
// In that order the sample data is the starting state and cannot be undone.
class EditHistoryTest : public ::testing::Test {
public:
    EditHistoryTest() {
        BookBuilder builder(book());
        cash = builder.Kamoku("現金", kClassAsset);
        bank = builder.Kamoku("普通預金", kClassAsset);
        food = builder.Kamoku("食費", kClassExpense);
        lunch = builder.Tekiyo("昼食");
        // The April lines are out of date order on purpose, the 3rd before the 1st. Otherwise
        // sorting the month would change nothing and its case would fail the check that the bytes
        // differ.
        builder.Lines(2026, 4,
                      {{"4/3", "食費", "昼食", 800, "現金"}, {"4/1", "食費", "", 500, "普通預金"}});
        builder.Lines(2026, 5, {{"5/9", "普通預金", "", 9000, "現金"}});
        // This year has a single line so that removing a year has contents to bring back.
        builder.Lines(2025, 1, {{"1/2", "食費", "", 1, "現金"}});
        doc.GetBook().ClearModified();
        doc.History().Attach(doc.GetBook());
    }
    Book& book() { return doc.GetBook(); }
    // States are compared as complete file images, so a difference in a line, the dictionary or a
    // setting shows up without a check of its own.
    std::string Bytes() { return BookFileBytes(doc.GetBook()); }
    void Step(const std::string& name, const std::function<void()>& change) {
        // The step is open for as long as this object lives, so the change must run before the
        // function returns.
        EditStep step(doc, name);
        change();
    }
    // A key or click: a step only when it modified the document.
    void Screen(const std::function<void()>& change) {
        EditStep step(doc, "記入"_j, false);
        change();
    }

    CLedgoraDoc doc;
    RecordingPrompter prompter;
    // RandomEditor addresses the accounts as cash + 0, 1 or 2, so it relies on their codes being
    // consecutive in the order of registration.
    int cash = 0, bank = 0, food = 0, lunch = 0;
};

struct ChangeCase {
    const char* name;
    std::function<void(EditHistoryTest&)> change;
};

TEST_F(EditHistoryTest, EveryKindOfChangeUndoesAndRedoesToTheExactBytes) {
    const ChangeCase cases[] = {
        {"code field",
         [](EditHistoryTest& t) { t.book().SetAt(2026, 4, 0, kColCreditKamoku, t.bank); }},
        {"date", [](EditHistoryTest& t) { t.book().SetAt(2026, 4, 1, kColDate, 4 * 256 + 30); }},
        {"amount", [](EditHistoryTest& t) { t.book().SetAmountAt(2026, 4, 0, 123456); }},
        {"negative zero amount",
         [](EditHistoryTest& t) { t.book().SetAmountAt(2026, 5, 0, -0.0); }},
        {"line inserted in the middle",
         [](EditHistoryTest& t) { t.book().InsertLineAt(2026, 4, 1, 4 * 256 + 2); }},
        {"line inserted past the end",
         [](EditHistoryTest& t) {
             t.book().InsertLineAt(2026, 4, 5, 4 * 256 + 2);
             t.book().SetAmountAt(2026, 4, 5, 7);
         }},
        {"line removed", [](EditHistoryTest& t) { t.book().RemoveLineAt(2026, 4, 0); }},
        {"month sorted", [](EditHistoryTest& t) { t.book().SortMonthByDate(2026, 4); }},
        {"year created and written",
         [](EditHistoryTest& t) {
             // The year 2030 does not exist yet. Undo must remove the year itself, not just empty
             // its lines, or the bytes would differ.
             t.book().InsertLineAt(2030, 2, 0, 2 * 256 + 1);
             t.book().SetAmountAt(2030, 2, 0, 5);
         }},
        {"year removed", [](EditHistoryTest& t) { t.book().RemoveYear(2025); }},
        {"code replaced everywhere",
         [](EditHistoryTest& t) { t.book().ReplaceCode(t.cash, t.bank); }},
        {"item registered and shown",
         [](EditHistoryTest& t) {
             // Three dictionary changes share one step: the new item, its place in the shown list
             // and its associative code. One undo has to reverse them all.
             int code = RegisterItem(t.book().GetDic(), "交通費"_j, kClassExpense, t.prompter);
             InsertAtCodeInShow(t.book().GetDic(), DicPath(), 1, code);
             t.book().GetDic().SetAtRensoStrByCode(code, "kt"_j);
         }},
        {"item renamed",
         [](EditHistoryTest& t) { RenameItem(t.book().GetDic(), t.food, "食料費"_j, t.prompter); }},
        {"item deleted",
         [](EditHistoryTest& t) {
             // The lines give up the code before the item is deleted, because DeleteCode is handed
             // the book's use of codes. Undo must restore both the item and the lines that named
             // it.
             t.book().ReplaceCode(t.lunch, 0);
             DeleteCode(t.book().GetDic(), t.lunch, BookCodeUse(t.book()), false, t.prompter);
         }},
        {"shown list moved",
         [](EditHistoryTest& t) { MoveInShow(t.book().GetDic(), DicPath(), 1, 3, t.prompter); }},
        {"numeric setting, past the end too",
         [](EditHistoryTest& t) {
             t.book().GetDic().SetSetting(1, 3);
             // A new document holds 101 settings, so index 140 lengthens the array. Undo has to
             // shorten it again, since leaving zeros behind would change the file.
             t.book().GetDic().SetSetting(140, 9);
         }},
        {"text setting past the end",
         [](EditHistoryTest& t) { t.book().GetDic().SetStringSetting(2000, "x"_j); }},
    };
    for (const ChangeCase& c : cases) {
        EditHistoryTest& t = *this;
        std::string before = Bytes();
        Step("c", [&] { c.change(t); });
        std::string after = Bytes();
        // A case whose change did nothing would pass the undo checks without testing them, so it
        // stops here.
        ASSERT_NE(before, after) << c.name;
        ASSERT_TRUE(doc.Undo().done) << c.name;
        EXPECT_EQ(Bytes(), before) << c.name;
        ASSERT_TRUE(doc.Redo().done) << c.name;
        EXPECT_EQ(Bytes(), after) << c.name;
        // The second undo checks that redo left a usable undo record, and it returns the books to
        // the starting state for the next case.
        ASSERT_TRUE(doc.Undo().done) << c.name;
        EXPECT_EQ(Bytes(), before) << c.name;
    }
}

TEST_F(EditHistoryTest, AStepIsNamedAndUndoSaysWhereItChangedTheBooks) {
    Step("行削除"_j, [&] {
        // A step opened inside another joins it. The outer name is kept, and the single undo below
        // empties the history.
        EditStep inner(doc, "内側"_j);
        book().RemoveLineAt(2026, 4, 1);
    });
    EXPECT_EQ(doc.History().UndoName(), "行削除"_j);
    StepOutcome undone = doc.Undo();
    EXPECT_EQ(undone.name, "行削除"_j);
    ASSERT_TRUE(undone.where);
    EXPECT_EQ(*undone.where, (BookPosition{2026, 4, 1, 0}));
    EXPECT_EQ(doc.History().RedoName(), "行削除"_j);
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(doc.Undo().done);
}

TEST_F(EditHistoryTest, TheDocumentIsUnmodifiedExactlyAtTheSavedState) {
    Step("a", [&] { book().SetAmountAt(2026, 4, 0, 1); });
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    doc.History().MarkSaved();
    // Marking the history and clearing the flag together put the document in the state that
    // follows a save. Later undos compare their position with that mark.
    doc.SetModifiedFlag(false);
    Step("b", [&] { book().SetAmountAt(2026, 4, 0, 2); });
    doc.UpdateFromBook(true);
    EXPECT_TRUE(doc.IsModified());
    doc.Undo();
    EXPECT_FALSE(doc.IsModified());
    // Undo itself writes to the book. The update must not take those writes for a new change and
    // raise the flag again.
    doc.UpdateFromBook(true);
    EXPECT_FALSE(doc.IsModified());
    // This goes back past the save, to the state before step a, which differs from the saved file
    // although nothing new was typed.
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    doc.Redo();
    EXPECT_FALSE(doc.IsModified());
    // A new change after an undo drops the redo steps, and with them the way back to the save.
    doc.Undo();
    Step("c", [&] { book().SetAmountAt(2026, 4, 0, 3); });
    doc.UpdateFromBook(true);
    EXPECT_FALSE(doc.History().CanRedo());
    // Undoing c leads to the state before a, not to the saved one. The saved state was reachable
    // only through the redo of a, which c dropped.
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditHistoryTest, AStepThatOnlyMadeAnEmptyLineIsNoStepOfItsOwn) {
    Step("a", [&] { book().SetAmountAt(2026, 4, 0, 1); });
    std::string afterA = Bytes();
    Screen([&] { book().InsertLineAt(2027, 3, 0, 3 * 256 + 1); });
    EXPECT_EQ(doc.History().UndoCount(), 1);
    std::string withLine = Bytes();
    doc.Undo();
    // The screen makes the same empty line while a redo is waiting. It must not drop the redo, and
    // after the redo the line must be there once, not twice.
    Screen([&] { book().InsertLineAt(2027, 3, 0, 3 * 256 + 1); });
    doc.Redo();
    EXPECT_EQ(Bytes(), withLine);
    // This shows that the empty line does change the file, so the comparison above is not met by a
    // line that was ignored.
    EXPECT_NE(afterA, withLine);
}

TEST_F(EditHistoryTest, SettingsThatMarkTheDocumentThemselvesMakeAStep) {
    Step("settlement", [&] {
        book().GetDic().SetSetting(1, 3);
        doc.SetModifiedFlag(true);
    });
    EXPECT_EQ(doc.History().UndoCount(), 1);
    doc.Undo();
    // The fixture's books start with 12 in this setting, so the undo restored the old value and
    // not zero.
    EXPECT_EQ(book().GetDic().GetSetting(1), 12u);
}

TEST_F(EditHistoryTest, TheOldestStepsGoFirstWhenTheBoundsAreReached) {
    // The byte limit of 1 GiB is far out of reach here, so the limit of three steps decides alone.
    doc.History().SetLimits({.maxSteps = 3, .maxBytes = std::size_t{1} << 30});
    for (int amount = 1; amount <= 5; ++amount) {
        Step("a", [&] { book().SetAmountAt(2026, 4, 0, amount); });
    }
    EXPECT_EQ(doc.History().UndoCount(), 3);
    while (doc.Undo().done) {
    }
    // Amounts 1 to 5 made five steps and those for 3, 4 and 5 were kept. Undoing them ends at 2,
    // the amount before the oldest kept step.
    EXPECT_EQ(book().GetAmountAt(2026, 4, 0), 2);
    // A budget smaller than one step keeps only the newest.
    doc.History().SetLimits({.maxSteps = 100, .maxBytes = 1});
    Step("b", [&] { book().SetAmountAt(2026, 4, 0, 9); });
    Step("c", [&] { book().SetAmountAt(2026, 4, 0, 10); });
    EXPECT_EQ(doc.History().UndoCount(), 1);
    // Dropping steps must not make the current state pass for the saved one: the books were
    // changed and not saved.
    EXPECT_FALSE(doc.History().IsAtSavedState());
}

TEST_F(EditHistoryTest, OpeningAFileStartsAnEmptyHistory) {
    Step("a", [&] { book().SetAmountAt(2026, 4, 0, 1); });
    CLedgoraDoc other;
    other.History().BeginStep("記入"_j, false);
    other.GetBook().InsertLineAt(2026, 1, 0, 0);
    other.History().EndStep();
    EXPECT_EQ(other.History().UndoCount(), 0);  // an empty line is no modification
    // Each document has a history of its own, so the steps of the second one leave the first
    // untouched.
    EXPECT_EQ(doc.History().UndoCount(), 1);
}

// Any sequence of changes, undos and redos, followed by undo of every step, gives the starting
// bytes, and redo of every step the last bytes; each undo and redo meets the bytes of its state.
class RandomEditor {
public:
    RandomEditor(EditHistoryTest& test, unsigned seed) : t_(test), random_(seed) {}

    void Act() {
        // Of twenty values, three undo, two redo and fifteen edit. Edit takes the value modulo
        // ten, so 5 to 19 reach its cases 5 to 9 twice as often as 0 to 4.
        int choice = Pick(20);
        if (choice < 3) {
            Undo();
        } else if (choice < 5) {
            Redo();
        } else {
            Change(choice);
        }
    }
    // Entry n holds the file bytes expected with n steps left to undo. Entries beyond the current
    // depth belong to the redo steps.
    std::vector<std::string> states;

private:
    // Both bounds of the distribution are inclusive, so the result is 0 to count - 1. A count of
    // zero would be an invalid range, and callers have to avoid it.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int Year() { return 2024 + Pick(4); }
    int Month() { return 1 + Pick(12); }

    void Change(int choice) {
        std::string before = t_.Bytes();
        int depth = t_.doc.History().UndoCount();
        int redo = t_.doc.History().RedoCount();
        {
            // The inner block closes the step before the history is counted. Half of the steps are
            // of the kind that is kept only if it modified the document.
            EditStep step(t_.doc, "r", Pick(2) == 0);
            Edit(choice);
        }
        t_.doc.UpdateFromBook(true);
        // Screen-made lines before the first step are undone with it, so state 0 is the start.
        if (t_.doc.History().UndoCount() == depth + 1) {
            // A new step replaces the redo states. At depth 2 with two redos, five entries shrink
            // to three, entry 2 is refreshed with the bytes before the edit, and the new state
            // becomes entry 3.
            states.resize(depth + 1);
            if (depth > 0) {
                states[depth] = before;
            }
            states.push_back(t_.Bytes());
        } else if (depth > 0 && (redo == 0 || t_.doc.History().RedoCount() == 0)) {
            // No step was added, but an empty line may have changed the bytes, and the current
            // entry must follow it. While redo steps still wait, the entries are left alone.
            states.resize(depth + 1);
            states[depth] = t_.Bytes();
        }
    }

    void Edit(int choice) {
        Book& book = t_.book();
        int year = Year(), month = Month();
        int last = book.GetLineUpperBound(year, month);
        int line = last < 0 ? 0 : Pick(last + 1);
        switch (choice % 10) {
            case 0:
                // The index runs up to last + 2, one past the append position, so gaps occur too.
                // Days stop at 28 to be valid in every month.
                book.InsertLineAt(year, month, Pick(last + 3), month * 256 + 1 + Pick(28));
                break;
            case 1:
                if (last >= 0)
                    book.RemoveLineAt(year, month, line);
                break;
            case 2:
                // The column is 1 or 4: the remainder is taken first, so picks 0, 2 and 4 give 1
                // while 1 and 3 give 4.
                if (last >= 0)
                    book.SetAt(year, month, line, 1 + Pick(5) % 2 * 3, t_.cash + Pick(3));
                break;
            case 3:
                if (last >= 0)
                    book.SetAmountAt(year, month, line, Pick(5) * 1000);
                break;
            case 4:
                if (last >= 0)
                    book.SetAt(year, month, line, kColDate, month * 256 + 1 + Pick(28));
                book.SortMonthByDate(year, month);
                break;
            case 5:
                book.ReplaceCode(t_.cash + Pick(3), t_.cash + Pick(3));
                break;
            case 6:
                if (Pick(4) == 0)
                    book.RemoveYear(year);
                break;
            case 7: {
                int code =
                    RegisterItem(book.GetDic(), std::string(1, static_cast<char>('a' + Pick(20))),
                                 kClassExpense, t_.prompter);
                // Names are single letters, so repeats are frequent. A result of 0 means nothing
                // was registered, and there is no code to show.
                if (code != 0)
                    InsertAtCodeInShow(book.GetDic(), DicPath(), 1 + Pick(4), code);
                break;
            }
            case 8:
                book.GetDic().SetSetting(Pick(3) == 0 ? 150 + Pick(10) : 1, 1 + Pick(12));
                t_.doc.SetModifiedFlag(true);
                break;
            default:
                book.GetDic().SetAtRensoStrByCode(t_.cash + Pick(3), std::string(1 + Pick(2), 'k'));
                break;
        }
    }

    void Undo() {
        // The depth is read before the undo lowers it, so the state expected afterwards is entry
        // depth - 1. With nothing to undo, no entry is looked up.
        int depth = t_.doc.History().UndoCount();
        if (t_.doc.Undo().done) {
            EXPECT_EQ(t_.Bytes(), states[depth - 1]) << "undo to " << depth - 1;
        }
    }
    void Redo() {
        int depth = t_.doc.History().UndoCount();
        if (t_.doc.Redo().done) {
            EXPECT_EQ(t_.Bytes(), states[depth + 1]) << "redo to " << depth + 1;
        }
    }

    EditHistoryTest& t_;
    // The seed fixes the engine's numbers, but the standard leaves the distribution's method open.
    // A failing seed therefore repeats with the same standard library.
    std::mt19937 random_;
};

TEST_F(EditHistoryTest, RandomSequencesUndoToTheStartAndRedoToTheEnd) {
    std::string start = Bytes();
    CLedgoraDoc& d = doc;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomEditor editor(*this, seed);
        editor.states = {Bytes()};
        // The run stops at the first failed check, because later states would differ only as a
        // consequence of it.
        for (int action = 0; action < 300 && !HasFailure(); ++action) {
            editor.Act();
        }
        // The last action may have been an undo. Redoing what is left first makes end the state
        // after the newest step.
        while (d.History().CanRedo()) {
            d.Redo();
        }
        std::string end = Bytes();
        while (d.Undo().done) {
        }
        ASSERT_EQ(Bytes(), start);
        while (d.Redo().done) {
        }
        ASSERT_EQ(Bytes(), end);
        while (d.Undo().done) {
        }
        // The books are back at the start but the redo steps remain. Attaching again empties the
        // history, so the next seed begins at depth 0.
        d.History().Attach(d.GetBook());
    }
}

}  // namespace
}  // namespace ledgora
