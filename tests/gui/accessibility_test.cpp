// The book window as assistive technology reads it, in-process through Qt's accessibility API:
// the table against ledgora-cli dump, buttons pressed by their action, focus and typing events.
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_state.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_accessible.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "cli/cli_run.h"
#include "entry/kinyu_cells.h"
#include "text/cp932.h"
#include "text/group_digits.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

constexpr int kYear = 2026;

// The events Qt would pass to a screen reader, kept with the text of their object.
struct HeardEvent {
    QAccessible::Event type;
    QString text;
};
std::vector<HeardEvent>* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (heard != nullptr) {
        QAccessibleInterface* part = event->accessibleInterface();
        heard->push_back({event->type(), part ? part->text(QAccessible::Name) : QString()});
    }
}

class AccessibilityTest : public AppFixture {
protected:
    AccessibilityTest() {
        heard = &events_;
        SetViewAccessibilityListener(Listen);
    }
    ~AccessibilityTest() override {
        SetViewAccessibilityListener({});
        heard = nullptr;
    }

    void OpenSample() {
        ASSERT_TRUE(Start({QString::fromStdString(SampleCopy("sole-proprietor.ldg"))}));
        window_.widget = &Frame().Frames()[0]->View();
        window_.widget->setFocus();
        window_.Settle();
        if (window_.Core().IsSuitotyoForm()) {
            window_.ClickCell(kKinyuFormSwitch);
        }
    }
    QAccessibleInterface* Root() { return QAccessible::queryAccessibleInterface(window_.widget); }
    QAccessibleInterface* ChildWith(QAccessible::Role role, const QString& nameStart = {}) {
        QAccessibleInterface* root = Root();
        for (int index = 0; index < root->childCount(); ++index) {
            QAccessibleInterface* child = root->child(index);
            if (child->role() == role && child->text(QAccessible::Name).startsWith(nameStart)) {
                return child;
            }
        }
        return nullptr;
    }
    // The month's lines as ledgora-cli dump gives them: amount, four codes, date.
    QJsonArray DumpedMonth(int month, QJsonArray& codes) {
        CliRun dump = RunCommand({"dump", window_.widget->Doc().GetPathName()});
        QJsonObject book = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
        codes = book["codes"].toArray();
        for (const QJsonValue& year : book["years"].toArray()) {
            if (year["year"].toInt() == kYear) {
                return year["months"].toArray()[month - 1].toArray();
            }
        }
        return {};
    }

    BookWindow window_;
    std::vector<HeardEvent> events_;
};

TEST_F(AccessibilityTest, TheTreeReadsAsTheScreenAndFollowsTheCursor) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    QAccessibleInterface* table = ChildWith(QAccessible::Table);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);

    // The table against the dump of the same month, in the journal form.
    QJsonArray codes;
    QJsonArray lines = DumpedMonth(window_.State().month, codes);
    // The window opens its first month with a blank line at the end, which the file lacks.
    EXPECT_EQ(cells->rowCount(), lines.size() + 1);
    EXPECT_EQ(cells->cellAt(lines.size(), 1)->text(QAccessible::Name), "");
    EXPECT_EQ(cells->columnCount(), 6);
    EXPECT_EQ(cells->columnDescription(1), QString::fromUtf8("借方科目"));
    QJsonArray line = lines[1].toArray();
    auto name = [&](int column) {
        return codes[line[column].toInt()].toObject()["name"].toString();
    };
    int date = line[5].toInt();
    QStringList expected = {
        QString("%1/%2").arg(date >> 8).arg(date & 0xFF),
        name(1),
        name(2),
        QString::fromStdString(GroupDigits(std::to_string(line[0].toInteger()))),
        name(3),
        name(4)};
    QStringList shown;
    for (int column = 0; column < 6; ++column) {
        shown << cells->cellAt(1, column)->text(QAccessible::Name);
    }
    EXPECT_EQ(shown, expected);
    QAccessibleTableCellInterface* amount = cells->cellAt(1, 3)->tableCellInterface();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->columnHeaderCells().value(0)->text(QAccessible::Name),
              QString::fromUtf8("金額"));

    // Moving the cursor moves the focus, and the focused cell speaks its text.
    int row = window_.State().topRow + 1;
    line = lines[row].toArray();
    window_.ClickBook(row, 1);
    events_.clear();
    QTest::keyClick(window_.widget, Qt::Key_Right);
    window_.Settle();
    ASSERT_EQ(window_.State().cursorColumn, 2);
    ASSERT_EQ(window_.State().cursorRow, row);
    QAccessibleInterface* focused = Root()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, cells->cellAt(row, 2));
    EXPECT_TRUE(focused->state().focused);
    bool focusHeard = false;
    for (const HeardEvent& event : events_) {
        focusHeard = focusHeard || (event.type == QAccessible::Focus && event.text == name(2));
    }
    EXPECT_TRUE(focusHeard);

    // The panel lists the descriptions with their numbers or associative codes.
    QAccessibleInterface* panel = ChildWith(QAccessible::List);
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->childCount(), 0);
    EXPECT_EQ(panel->child(0)->role(), QAccessible::ListItem);
    EXPECT_TRUE(panel->child(0)
                    ->text(QAccessible::Name)
                    .startsWith(panel->child(0)->text(QAccessible::Description) + " "));

    // Typing into the amount cell is heard as a change of its text.
    window_.ClickBook(row + 1, 3);
    events_.clear();
    window_.Type("12");
    bool typedHeard = false;
    for (const HeardEvent& event : events_) {
        typedHeard = typedHeard || (event.type == QAccessible::NameChanged && event.text == "12");
    }
    EXPECT_TRUE(typedHeard);
    QTest::keyClick(window_.widget, Qt::Key_Escape);
    window_.Settle();

    // 翌月 is a push button; its press action shows the next month as a click does.
    int month = window_.State().month;
    QAccessibleInterface* next = ChildWith(QAccessible::Button, QString::fromUtf8("翌月"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->actionInterface(), nullptr);
    EXPECT_EQ(next->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    window_.Settle();
    EXPECT_EQ(window_.State().month, month + 1);
    EXPECT_EQ(cells->rowCount(), DumpedMonth(month + 1, codes).size());

    // In the first month of the books 先月 is disabled and its action does nothing.
    while (window_.State().month > 1) {
        ChildWith(QAccessible::Button, QString::fromUtf8("先月"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        window_.Settle();
    }
    QAccessibleInterface* previous = ChildWith(QAccessible::Button, QString::fromUtf8("先月"));
    EXPECT_TRUE(previous->state().disabled);
    previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    window_.Settle();
    EXPECT_EQ(window_.State().month, 1);
    EXPECT_NE(ChildWith(QAccessible::StaticText, QString::fromUtf8("借方合計")), nullptr);
    Screenshot();
}

// An aggregation window reads as a table of its statement, with its headings and row buttons.
TEST_F(AccessibilityTest, AnAggregationWindowIsATableWithItsRowButtons) {
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    window_.ClickCell(kKinyuSyukei);
    ASSERT_EQ(Frame().Frames().size(), 2u);
    window_.widget = &Frame().Frames().back()->View();
    window_.Settle();
    ASSERT_EQ(window_.Core().ScreenModeNow(), kScreenSyukei);
    const SyukeiTable& shown = SyukeiStateOf(window_.Core()).table;
    QAccessibleInterface* table = ChildWith(QAccessible::Table);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_EQ(cells->rowCount(), static_cast<int>(shown.rows.size()));
    ASSERT_GT(cells->rowCount(), 0);
    EXPECT_EQ(cells->columnDescription(0).toStdString(), window_.Caption(kSyukeiCellFirstHeader));
    QAccessibleInterface* button = nullptr;
    for (int row = 0; row < cells->rowCount() && button == nullptr; ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            const SyukeiTableCell& cell = shown.rows[row].cells[column];
            QAccessibleInterface* part = cells->cellAt(row, column);
            if (cell.kind == SyukeiCellKind::Text) {
                EXPECT_EQ(part->text(QAccessible::Name).toStdString(), ToUtf8(cell.text));
            }
            if (cell.button && button == nullptr && !part->state().offscreen) {
                button = part;
            }
        }
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    int buttonColumn = button->tableCellInterface()->columnIndex();
    EXPECT_EQ(button->text(QAccessible::Name), cells->columnDescription(buttonColumn));
    EXPECT_FALSE(button->text(QAccessible::Name).isEmpty());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    window_.Settle();
    EXPECT_EQ(Frame().Frames().size(), 3u);  // the row's trend or ledger window
    Screenshot();
}

}  // namespace
}  // namespace ledgora::testing
