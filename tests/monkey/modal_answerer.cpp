// Each look that finds a modal window schedules one answer of its own, so that a dialog opened
// by an answer gets its answer inside the nested loop.
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "run_trace.h"

namespace ledgora::monkey {
namespace {

constexpr int kLookMilliseconds = 20;
// Answers on one window before it is cancelled outright.
constexpr int kTriesPerWindow = 4;

// What a user might type into a field: numbers in and out of range, dates, names, characters
// code page 932 lacks, separators of the text formats.
const std::vector<QString>& FieldTexts() {
    // Built once and kept for the whole run, since Pick hands out references into it. The empty
    // text clears a field, and the two long numbers lie on either side of the step from twelve to
    // thirteen digits.
    static const std::vector<QString> texts = {"",
                                               "0",
                                               "1",
                                               "15",
                                               "100",
                                               "-1",
                                               "31",
                                               "1000000000000",
                                               "999999999999",
                                               "3/15",
                                               "2026/11/30",
                                               "abc",
                                               "現金",
                                               "売上高",
                                               "テスト項目",
                                               "ｱｲｳｴｵ",
                                               "消耗品費,1交通",
                                               "\"a\",b\tc",
                                               "🙂",
                                               "①②",
                                               "                                        x"};
    return texts;
}

// Dialogs that would reach a printer or the file system at large are always cancelled.
bool IsAlwaysCancelled(const QDialog& dialog) {
    // QPrintPreviewDialog is not derived from QPrintDialog, so it does not match here and gets its
    // own branch in AnswerDialog.
    return qobject_cast<const QPrintDialog*>(&dialog) != nullptr ||
           qobject_cast<const QPageSetupDialog*>(&dialog) != nullptr ||
           qobject_cast<const QFileDialog*>(&dialog) != nullptr;
}

// Collects the children of one type at any depth that a user could reach now. isVisibleTo leaves
// out widgets on hidden pages, and disabled ones are skipped because a click on them would do
// nothing.
template <typename T>
std::vector<T*> Visible(QWidget& parent) {
    std::vector<T*> shown;
    for (T* child : parent.findChildren<T*>()) {
        if (child->isVisibleTo(&parent) && child->isEnabled()) {
            shown.push_back(child);
        }
    }
    return shown;
}

}  // namespace

// The timer is a child of this object and goes with it. The dice are held by reference, so they
// must outlive the answerer.
ModalAnswerer::ModalAnswerer(Dice& dice) : dice_(dice), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_->start(kLookMilliseconds);
}

void ModalAnswerer::Look() {
    // One answer at a time may be waiting. Without this check, looks that come before the shot has
    // fired would queue several answers for the same window.
    if (scheduled_) {
        return;
    }
    if (QApplication::activePopupWidget() == nullptr &&
        QApplication::activeModalWidget() == nullptr) {
        return;
    }
    // A single shot of its own fires inside the modal loop that the answer may open.
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the answer, not after it. Answer may open another dialog and not return
        // until that one closes; with the flag still set, Look would give up each time and the
        // inner dialog would wait forever.
        scheduled_ = false;
        Answer();
    });
}

void ModalAnswerer::Answer() {
    // A pop-up lies on top of any modal window and takes the input, so it is answered first. Both
    // are looked up again because the window that Look saw may have closed before the shot fired.
    QObject* window = QApplication::activePopupWidget();
    if (window == nullptr) {
        window = QApplication::activeModalWidget();
    }
    if (window == nullptr) {
        return;
    }
    // Counts repeated answers in a row on one window: the first gives 0, the fifth gives 4, which
    // reaches kTriesPerWindow and cancels it. An answer to another window in between starts the
    // count again. `last_` is a QPointer, so it turns null when its window is destroyed, and a new
    // window at the same address is not taken for the old one.
    triesOnLast_ = window == last_ ? triesOnLast_ + 1 : 0;
    last_ = window;
    ++answered_;
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        AnswerMenu(*menu);
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        AnswerDialog(*dialog);
    } else if (auto* widget = qobject_cast<QWidget*>(window)) {
        // Nothing here knows how to answer such a window, so it is noted as a failure and then
        // closed to let the run go on.
        NoteFailure(std::string("a modal window that is no dialog: ") +
                    widget->metaObject()->className() + std::string(" ") +
                    widget->windowTitle().toStdString());
        widget->close();
    }
}

void ModalAnswerer::AnswerMenu(QMenu& menu) {
    std::vector<QAction*> items;
    for (QAction* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            items.push_back(action);
        }
    }
    // The empty test must come first, since Pick on an empty list would divide by zero. The order
    // of the other two matters as well: each Chance draws from the dice, so moving it changes what
    // a given seed does.
    if (items.empty() || dice_.Chance(25) || triesOnLast_ >= kTriesPerWindow) {
        menu.close();
        return;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(dice_.Pick(items)).center());
}

void ModalAnswerer::AnswerDialog(QDialog& dialog) {
    // The two fixed reasons to cancel come before the dice, so they use up no draw.
    if (IsAlwaysCancelled(dialog) || triesOnLast_ >= kTriesPerWindow || dice_.Chance(20)) {
        dialog.reject();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) {
            dialog.reject();
            return;
        }
        // Any button may be pressed, whatever its role.
        buttons[dice_.Below(static_cast<int>(buttons.size()))]->click();
        return;
    }
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
        // The preview is driven by toolbar actions, not push buttons. A triggered action may leave
        // it open, and later looks then answer it again until the limit of tries. A print or page
        // setup dialog opened from here is cancelled by IsAlwaysCancelled.
        std::vector<QAction*> actions;
        for (QAction* action : preview->findChildren<QAction*>()) {
            if (action->isEnabled() && !action->isSeparator()) {
                actions.push_back(action);
            }
        }
        if (actions.empty() || dice_.Chance(40)) {
            dialog.reject();
            return;
        }
        dice_.Pick(actions)->trigger();
        return;
    }
    // In the other cases a button is pressed with the fields as the program filled them.
    if (dice_.Chance(60)) {
        FillFields(dialog);
    }
    PressSomeButton(dialog);
}

void ModalAnswerer::FillFields(QDialog& dialog) {
    // This also finds the line edits that Qt places inside spin boxes and editable combo boxes, so
    // those can receive text that is no number.
    for (QLineEdit* edit : Visible<QLineEdit>(dialog)) {
        if (!edit->isReadOnly() && dice_.Chance(50)) {
            edit->setText(dice_.Pick(FieldTexts()));
        }
    }
    for (QPlainTextEdit* edit : Visible<QPlainTextEdit>(dialog)) {
        if (!edit->isReadOnly() && dice_.Chance(30)) {
            edit->setPlainText(dice_.Pick(FieldTexts()));
        }
    }
    for (QCheckBox* box : Visible<QCheckBox>(dialog)) {
        if (dice_.Chance(30)) {
            box->click();
        }
    }
    std::vector<QRadioButton*> radios = Visible<QRadioButton>(dialog);
    if (!radios.empty() && dice_.Chance(50)) {
        dice_.Pick(radios)->click();
    }
    for (QComboBox* combo : Visible<QComboBox>(dialog)) {
        if (combo->count() > 0 && dice_.Chance(40)) {
            combo->setCurrentIndex(dice_.Below(combo->count()));
        }
    }
    for (QSpinBox* spin : Visible<QSpinBox>(dialog)) {
        if (dice_.Chance(40)) {
            // Starting from 0LL makes the subtraction run in 64 bits; a box spanning the whole int
            // range would overflow otherwise. A box from 1 to 31 has a span of 30, so Below(31)
            // gives 0 to 30 and the value 1 to 31. Wider boxes are only tried in their lowest 1001
            // values.
            long long span = std::min(1000LL, 0LL + spin->maximum() - spin->minimum());
            spin->setValue(spin->minimum() + dice_.Below(static_cast<int>(span) + 1));
        }
    }
}

void ModalAnswerer::PressSomeButton(QDialog& dialog) {
    std::vector<QPushButton*> buttons = Visible<QPushButton>(dialog);
    // A dialog without a usable button is rejected, as nothing else here would close it.
    if (buttons.empty()) {
        dialog.reject();
        return;
    }
    // The click may close the dialog or open another one and return only after that has been
    // answered, so nothing touches the dialog afterwards.
    dice_.Pick(buttons)->click();
}

}  // namespace ledgora::monkey
