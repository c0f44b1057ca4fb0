// The widget of a book window: hosts the view core, its drawing surface and its scroll bars.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/view_host.h"
#include "store/fiscal_period.h"

class QScrollBar;

namespace ledgora {

class CLedgoraDoc;
class CLedgoraView;
class ViewContext;

class LedgoraViewWidget : public QWidget, public ViewHost {
    Q_OBJECT

public:
    LedgoraViewWidget(CLedgoraDoc& doc, ViewContext& context, QWidget* parent = nullptr);
    ~LedgoraViewWidget() override;

    CLedgoraDoc& Doc() { return doc_; }
    CLedgoraView& Core() { return *view_; }
    // The persistent surface the view draws into.
    const QImage& Surface() const { return surface_; }
    void Activated();
    // The program's screen font changed: new metrics, layout and a full redraw.
    void ScreenFontChanged();
    // The entry screen's first month: this one instead of today's.
    void ShowMonthOnFirstShow(YearMonth month);

    // ViewHost
    void Invalidate() override;
    void CloseFrame() override;
    void MaximizeFrame() override;
    bool IsOnlyWindowOfDocument() const override;
    void OpenWindowOnDocument() override;
    void SendChangeNotice(int notice, bool includeSelf) override;
    bool HasFocus() const override;
    void PlaceScrollBar(ScrollBarId bar, const Rect& rect) override;
    void ShowScrollBar(ScrollBarId bar, bool visible) override;
    void SetScrollBar(ScrollBarId bar, int maximum, int position) override;
    void SetBusyCursor(bool busy) override;
    void SetInputMethodOpen(bool open) override;
    int TrackPopupMenu(Point clientPoint, const std::vector<std::string>& items) override;

signals:
    // The view asked its frame to close; the frame closes once the handler has returned.
    void CloseRequested();
    void MaximizeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QScrollBar* Bar(ScrollBarId bar) const;
    std::optional<ScrollBarId> BarBeside(qreal y) const;
    void ConnectScrollBar(ScrollBarId id);
    // A new surface when the widget's size or pixel ratio no longer matches the one it has.
    bool FitSurface();
    void ScheduleRefresh();
    void TakeInPendingRefresh();
    void RefreshSurface();
    void AfterInput();

    CLedgoraDoc& doc_;
    ViewContext& context_;
    QScrollBar* bookBar_;
    QScrollBar* panelBar_;
    std::unique_ptr<CLedgoraView> view_;
    QImage surface_;
    bool shown_ = false;
    bool busy_ = false;
    bool settingBar_ = false;
    bool refreshQueued_ = false;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    int wheelRemainder_ = 0;
    std::optional<YearMonth> firstMonth_;
};

}  // namespace ledgora
