// The window of a search's found lines: the list, its count and total, copy, export and print.
#pragma once

#include <QWidget>
#include <functional>

#include "store/line_search.h"

class QLabel;
class QPushButton;
class QTableView;

namespace ledgora {

class CLedgoraDoc;
class Clipboard;
class Dialogs;
class FoundLineModel;
class FoundLineTable;
class Prompter;

// What the window asks of the program.
struct FindResultServices {
    Prompter& prompter;
    Dialogs& dialogs;
    Clipboard& clipboard;
    // Shows the found line on an entry screen of the document.
    std::function<void(const FoundLine&, const LineSearchConditions&)> show;
    // Prints (false) or previews (true) the list through the print engine.
    std::function<void(const FoundLineTable&, bool preview)> print;
};

class FindResultWindow : public QWidget {
    Q_OBJECT

public:
    FindResultWindow(CLedgoraDoc& doc, FindResultServices services, QWidget* parent);
    ~FindResultWindow() override;

    CLedgoraDoc& Doc() { return doc_; }
    FoundLineModel& Model() { return *model_; }
    QTableView& Table() { return *table_; }

    void Search(const LineSearchConditions& conditions);
    // The books changed: the same search again, the current line kept when it is still found.
    void BooksChanged();

    void CopySelected();
    void CopyAll();
    void Export();
    void ShowCurrent();

private:
    QPushButton* AddButton(const char* name, const char* caption, void (FindResultWindow::*run)());
    void CloseWindow() { close(); }
    void Print() { services_.print(Table_(), false); }
    void Preview() { services_.print(Table_(), true); }
    const FoundLineTable& Table_() const;
    void UpdateSummary();
    void UpdateButtons();
    void CopyRows(const std::vector<FoundLine>& rows);
    std::vector<FoundLine> SelectedLines() const;

    CLedgoraDoc& doc_;
    FindResultServices services_;
    FoundLineModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QPushButton* copySelected_ = nullptr;
};

}  // namespace ledgora
