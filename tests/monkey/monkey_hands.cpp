// Keys of the shortcut tables and accelerators, digits and Enter, arrows, clicks on the named
// cells, the book and the panel, menu commands, undo and redo, and windows switched and closed.
#include "monkey_hands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QTest>
#include <algorithm>

#include "app/child_frame.h"
#include "app/ledgora_app.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "screens/kinyu_buttons.h"
#include "shell/command_ids.h"
#include "shell/menu_table.h"
#include "store/ledgora_doc.h"
#include "store/syukei_params.h"
#include "view/ledgora_view.h"
#include "view/shortcut_keys.h"

namespace ledgora::monkey {
namespace {

QPoint Center(const Rect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A random point with the right and bottom edges left out: a rectangle from 10 to 20 gives x from
// 10 to 19. An empty rectangle counts as one pixel wide and high, since Below needs a positive
// count, and gives its top left corner.
QPoint Inside(const Rect& rect, Dice& dice) {
    int width = std::max(1, rect.right - rect.left);
    int height = std::max(1, rect.bottom - rect.top);
    return {rect.left + dice.Below(width), rect.top + dice.Below(height)};
}

// Walks the menu depth first and appends to `commands`. Entries of another kind add nothing
// themselves, but their children are still visited. A command found in two menus is added twice;
// MenuCommands removes the repeats.
void AddCommands(const std::vector<MenuEntry>& entries, std::vector<int>& commands) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command) {
            commands.push_back(entry.command);
        }
        AddCommands(entry.children, commands);
    }
}

int ShortcutScreenOf(int screenMode) {
    switch (screenMode) {
        case kScreenDicEdit:
            return kShortcutDicEdit;
        case kScreenSyukei:
            return kShortcutSyukei;
        // Any other screen mode uses the table of the Kinyu screen.
        default:
            return kShortcutKinyu;
    }
}

struct PlainKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// The keys of the book, the panel and the calculator, with the digits twice as likely.
const std::vector<PlainKey>& PlainKeys() {
    // The digits are not in this table: PressKey draws them separately, 40 times in 100, which
    // gives each digit 4%. The remaining 60% is shared by 28 entries, about 2.1% each, and Enter
    // stands here twice to come out near the digits.
    static const std::vector<PlainKey> keys = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Insert, {}, "Insert"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Plus, {}, "+"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_Asterisk, {}, "*"},
        {Qt::Key_Slash, {}, "/"},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_Equal, {}, "="},
        {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
        {Qt::Key_F2, {}, "F2"},
        {Qt::Key_F5, {}, "F5"},
    };
    return keys;
}

}  // namespace

MonkeyHands::MonkeyHands(CLedgoraApp& app, CLedgoraDoc& book, Dice& dice, Announce announce)
    : app_(app),
      book_(book),
      dice_(dice),
      announce_(std::move(announce)),
      commands_(MenuCommands()) {}

// Leaving the program ends the run, and closing the book under test leaves nothing to check;
// the monkey's own step closes the other books and windows.
const std::vector<int>& MonkeyHands::LeftAlone() {
    static const std::vector<int> commands = {command::kAppExit, command::kFileClose};
    return commands;
}

// Each command is kept once, at its first place in the menu, so that one listed in several menus
// is not chosen more often. The order is fixed by the menu table, which a repeatable run from a
// seed depends on.
std::vector<int> MonkeyHands::MenuCommands() {
    std::vector<int> all;
    AddCommands(DocumentMenu(), all);
    std::vector<int> chosen;
    for (int command : all) {
        if (std::find(LeftAlone().begin(), LeftAlone().end(), command) == LeftAlone().end() &&
            std::find(chosen.begin(), chosen.end(), command) == chosen.end()) {
            chosen.push_back(command);
        }
    }
    return chosen;
}

// The share of each kind of action, in hundredths.
void MonkeyHands::Act() {
    LedgoraViewWidget* view = app_.MainFrame().ActiveView();
    QApplication::setActiveWindow(&app_.MainFrame());
    // One roll picks the action, and the limits below are cumulative: a roll of 50 passes 42 and
    // stays under 56, so it clicks a button, which has 14 of the 100 values. To change one share,
    // all limits after it must move too.
    int roll = dice_.Below(100);
    if (view == nullptr) {
        // Without an active view there is nothing to type into or click on, so only menu commands
        // and window changes remain.
        roll < 50 ? RunMenuCommand() : SwitchWindow();
    } else if (roll < 24) {
        PressKey(*view);
    } else if (roll < 32) {
        PressShortcut(*view);
    } else if (roll < 37) {
        PressAccelerator();
    } else if (roll < 42) {
        TypeText(*view);
    } else if (roll < 56) {
        ClickButton(*view);
    } else if (roll < 68) {
        ClickBook(*view);
    } else if (roll < 77) {
        ClickPanel(*view);
    } else if (roll < 79) {
        Wheel(*view);
    } else if (roll < 87) {
        RunMenuCommand();
    } else if (roll < 93) {
        // Undo has 6 values of the roll and redo only 3, so runs tend to go back further than they
        // go forward again.
        RunCommand(command::kEditUndo);
    } else if (roll < 96) {
        RunCommand(command::kEditRedo);
    } else if (roll < 98) {
        SwitchWindow();
    } else {
        CloseAWindow();
    }
}

std::string MonkeyHands::PressKey(LedgoraViewWidget& view) {
    if (dice_.Chance(40)) {
        int digit = dice_.Below(10);
        // The action is announced before it is carried out, here and in the other methods, so that
        // it is already named if carrying it out fails or does not return.
        Say("key " + std::to_string(digit));
        // Qt numbers the digit keys in sequence from Key_0, so adding the digit gives its key.
        QTest::keyClick(&view, static_cast<Qt::Key>(Qt::Key_0 + digit));
        return "key " + std::to_string(digit);
    }
    const PlainKey& key = dice_.Pick(PlainKeys());
    Say(std::string("key ") + key.name);
    QTest::keyClick(&view, key.key, key.modifiers);
    return std::string("key ") + key.name;
}

std::string MonkeyHands::PressShortcut(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    // The table depends on the screen shown at this moment. A screen without one falls back to a
    // plain key, so the step is not wasted.
    const ShortcutTable* table = core.ShortcutTableOf(ShortcutScreenOf(core.ScreenModeNow()));
    if (table == nullptr) {
        return PressKey(view);
    }
    // Each character of the string is the key of one shortcut. The string must not be empty, as
    // Below takes the remainder by its length.
    std::string keys = GetKeyString(core.GetBook().GetDic(), *table);
    char key = keys[static_cast<std::size_t>(dice_.Below(static_cast<int>(keys.size())))];
    if (key == ' ') {
        // A blank stands for a shortcut without a key. A random letter is pressed instead, which
        // may or may not belong to another shortcut.
        key = static_cast<char>('A' + dice_.Below(26));
    }
    Say(std::string("shortcut Shift+") + key);
    QTest::keyClick(&view, key, Qt::ShiftModifier);
    return std::string("shortcut Shift+") + key;
}

std::string MonkeyHands::PressAccelerator() {
    const Accelerator& accelerator = dice_.Pick(Accelerators());
    // An accelerator can have several key names, and any of them may be pressed. The name must
    // parse to at least one key, because the first combination is read from the sequence without a
    // check.
    const std::string& name = dice_.Pick(accelerator.keys);
    QKeyCombination combination = QKeySequence(QString::fromStdString(name))[0];
    // Accelerators go to whatever has the focus, as they would from a keyboard, and to the main
    // window when nothing has it.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = &app_.MainFrame();
    }
    Say("accelerator " + name);
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    return "accelerator " + name;
}

// Associative codes and numbers are typed as characters: letters, digits, half-width katakana.
std::string MonkeyHands::TypeText(LedgoraViewWidget& view) {
    static const std::vector<const char*> texts = {"a", "ab", "k", "12", "0", "ｱ", "ｶﾞ", "x1"};
    const char* text = dice_.Pick(texts);
    Say(std::string("type ") + text);
    // Each character as the keyboard gives it, with its text (QTest spells out ASCII only).
    for (QChar character : QString::fromUtf8(text)) {
        // The key code is unknown on purpose, so the character reaches the view only through the
        // event's text. "ｶﾞ" is two characters, the letter and its voicing mark, and is sent as
        // two presses and releases.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&view, &release);
    }
    return std::string("type ") + text;
}

std::string MonkeyHands::ClickButton(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    // Drawn from all cells of the frame, so cells without a button get clicks too. On the Kinyu
    // screen, three times in four, this value is replaced by the cell of a real button; the draw
    // is made either way.
    int cell = dice_.Below(kFrameCells);
    if (core.ScreenModeNow() == kScreenKinyu && dice_.Chance(75)) {
        std::span<const KinyuButton> buttons = KinyuButtons();
        cell =
            buttons[static_cast<std::size_t>(dice_.Below(static_cast<int>(buttons.size())))].cell;
    }
    Say("click cell " + std::to_string(cell));
    QTest::mouseClick(&view, Qt::LeftButton, {}, Center(core.Frame().CellRect(cell)));
    return "click cell " + std::to_string(cell);
}

std::string MonkeyHands::ClickBook(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    // At least one row, since Below cannot take zero.
    int rows = std::max(1, core.VisibleRows());
    int row = dice_.Below(rows);
    int column = dice_.Below(6);
    // The row counts from the top of the visible part of the book, not from the start of the book.
    QPoint point = Center(core.BookCellRect(row, column));
    Qt::MouseButton button = dice_.Chance(8) ? Qt::RightButton : Qt::LeftButton;
    std::string where = std::to_string(row) + "," + std::to_string(column);
    // Which mouse button is used has been drawn already, so a double click can be a right one as
    // well.
    if (dice_.Chance(5)) {
        Say("double click book " + where);
        QTest::mouseDClick(&view, button, {}, point);
        return where;
    }
    Say(std::string(button == Qt::RightButton ? "right " : "") + "click book " + where);
    QTest::mouseClick(&view, button, {}, point);
    return where;
}

std::string MonkeyHands::ClickPanel(LedgoraViewWidget& view) {
    CLedgoraView& core = view.Core();
    const Rect& keypad = core.KeypadRect();
    // An empty rectangle means there is no keypad to hit; the dice are then not drawn and the
    // click goes to the panel.
    bool onKeypad = keypad.right > keypad.left && dice_.Chance(30);
    QPoint point = Inside(onKeypad ? keypad : core.PanelArea(), dice_);
    Qt::MouseButton button = dice_.Chance(10) ? Qt::RightButton : Qt::LeftButton;
    std::string name = std::string(button == Qt::RightButton ? "right " : "") + "click " +
                       (onKeypad ? "keypad " : "panel ") + std::to_string(point.x()) + "," +
                       std::to_string(point.y());
    Say(name);
    QTest::mouseClick(&view, button, {}, point);
    return name;
}

std::string MonkeyHands::Wheel(LedgoraViewWidget& view) {
    QPoint point = Inside(view.Core().Frame().Client(), dice_);
    // 120 is one notch of an ordinary wheel in Qt's units, positive when turned away from the
    // user.
    int delta = dice_.Chance(50) ? 120 : -120;
    QWheelEvent event(point, view.mapToGlobal(point), {}, {0, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    Say("wheel " + std::to_string(delta));
    QApplication::sendEvent(&view, &event);
    return "wheel";
}

std::string MonkeyHands::RunMenuCommand() {
    // The actions are enabled or disabled from the current state first; without this the choice
    // would be made from what was possible before the last step.
    app_.MainFrame().UpdateCommandStates();
    std::vector<int> enabled;
    for (int command : commands_) {
        QAction* action = app_.MainFrame().Action(command);
        // A command of the menu table may have no action in the window, so null is skipped and not
        // taken as a failure.
        if (action != nullptr && action->isEnabled()) {
            enabled.push_back(command);
        }
    }
    if (enabled.empty()) {
        Say("no menu command enabled");
        return "no menu command enabled";
    }
    return RunCommand(dice_.Pick(enabled));
}

std::string MonkeyHands::RunCommand(int command) {
    app_.MainFrame().UpdateCommandStates();
    QAction* action = app_.MainFrame().Action(command);
    // Undo and redo come here straight from Act without a check, so a disabled command is normal:
    // it is announced and nothing is triggered.
    if (action == nullptr || !action->isEnabled()) {
        Say("command " + std::to_string(command) + " disabled");
        return "disabled";
    }
    // The text is copied before the trigger, since running the command may change the action's
    // text.
    std::string name = "command " + std::to_string(command) + " " + action->text().toStdString();
    Say(name);
    action->trigger();
    return name;
}

std::string MonkeyHands::SwitchWindow() {
    const std::vector<CChildFrame*>& frames = app_.MainFrame().Frames();
    if (frames.empty()) {
        Say("no window to switch to");
        return "no window to switch to";
    }
    // The window that is already active can be picked too, and the switch then changes nothing.
    CChildFrame* frame = dice_.Pick(frames);
    Say("switch to " + frame->windowTitle().toStdString());
    app_.MainFrame().MdiArea().setActiveSubWindow(frame);
    return "switch to " + frame->windowTitle().toStdString();
}

// Stray windows, another book's window, or a window of the book under test other than its first.
std::string MonkeyHands::CloseAWindow() {
    std::vector<CChildFrame*> closable;
    std::vector<CChildFrame*> own = app_.MainFrame().FramesOf(book_);
    for (CChildFrame* frame : app_.MainFrame().Frames()) {
        // The first window of the book under test is kept, so that book always has one left. Its
        // further windows and those of other books may go; if it has no window at all, every frame
        // may.
        if (own.empty() || frame != own.front()) {
            closable.push_back(frame);
        }
    }
    Say("close stray windows");
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The main window must stay, and modal windows are left to ModalAnswerer. This sweep runs
        // on every call, even when no frame can be closed afterwards.
        if (window != &app_.MainFrame() && window->isVisible() && !window->isModal()) {
            window->close();
        }
    }
    if (closable.empty()) {
        Say("no window to close");
        return "no window to close";
    }
    CChildFrame* frame = dice_.Pick(closable);
    // The title is read before the close, as the frame may be destroyed by it.
    std::string name = "close " + frame->windowTitle().toStdString();
    Say(name);
    frame->close();
    return name;
}

}  // namespace ledgora::monkey
