// Drives one book window of the real program as a user does: clicks on cells, book lines
// and panel places, typed text and Shift shortcuts; and steps run on a modal dialog.
#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <string>

#include "platform/canvas.h"

class QDialog;

namespace ledgora {

class CLedgoraView;
class Dic;
class LedgoraViewWidget;
struct ViewState;

namespace testing {

QPoint Center(const Rect& rect);

// Runs the steps on the modal dialog once it shows, saving a screenshot of it first (the
// file name in the artifact folder); a dialog the steps leave open is cancelled.
void WhenShown(const std::string& shot, std::function<void(QDialog&)> steps);

class BookWindow {
public:
    LedgoraViewWidget* widget = nullptr;

    CLedgoraView& Core();
    const ViewState& State();
    Dic& GetDic();
    // The cell's caption in UTF-8.
    std::string Caption(int cell);

    // Paints and runs pending events, so the refresh cycle has taken in the last event.
    void Settle();
    void Click(QPoint point);
    // A button, which must be clickable.
    void ClickCell(int cell);
    void ClickBook(int row, int column);
    // A cell of the calendar the panel shows: days 0..30, then its buttons.
    void ClickCalendar(int cell);
    // The centre of the panel place of the 1-based position, which must be on screen.
    QPoint PanelPoint(int position);
    // The item of the shown dictionary list, by its name (UTF-8).
    void ClickItem(const char* name);
    void Type(const char* text);
    void Enter();
    void Key(Qt::Key key);
    void Shift(Qt::Key key);
};

}  // namespace testing
}  // namespace ledgora
