// A book window: an MDI sub-window holding one view of a document.
#pragma once

#include <QMdiSubWindow>

namespace ledgora {

class CLedgoraApp;
class CLedgoraDoc;
class LedgoraViewWidget;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CChildFrame(CLedgoraApp& app, CLedgoraDoc& doc);
    ~CChildFrame() override;

    CLedgoraDoc& Doc() { return doc_; }
    const CLedgoraDoc& Doc() const { return doc_; }
    LedgoraViewWidget& View() { return *view_; }
    // Closes without the save question: the document has already been dealt with.
    void CloseWithoutQuestion();

signals:
    // The window is about to close (the question, if any, was answered yes).
    void Closing();

protected:
    // Closing the document's last window asks the save question first.
    void closeEvent(QCloseEvent* event) override;

private:
    CLedgoraApp& app_;
    CLedgoraDoc& doc_;
    LedgoraViewWidget* view_;
    bool skipQuestion_ = false;
};

}  // namespace ledgora
