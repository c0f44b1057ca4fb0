// Window events into the view core, and the core's drawing into a persistent image.
#include "app/view_widget.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/key_mapping.h"
#include "app/qt_canvas.h"
#include "app/qt_text.h"
#include "app/view_accessible.h"
#include "app/view_context.h"
#include "entry/month_nav_show.h"
#include "screens/view_builder.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The colour of a surface that nothing has been drawn on yet.
const QColor kBlankSurface(192, 192, 192);

std::optional<ScrollCode> ScrollCodeOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollCode::LineDown;
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollCode::LineUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollCode::PageDown;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollCode::PageUp;
        case QAbstractSlider::SliderMove:
            return ScrollCode::ThumbTrack;
        default:
            return std::nullopt;
    }
}

// Whole notches of the wheel (120 eighths of a degree each), the rest kept for the next turn;
// positive notches scroll up.
int WheelNotches(int angleDelta, int& remainder) {
    constexpr int kNotch = 120;
    int total = remainder + angleDelta;
    remainder = total % kNotch;
    return total / kNotch;
}

// What a scroll bar does for a turn of the wheel: the desktop's wheel lines per notch, or a
// page per notch with Ctrl or Shift held.
struct WheelSteps {
    ScrollCode code;
    int count;
};

WheelSteps StepsOfNotches(int notches, Qt::KeyboardModifiers modifiers) {
    bool pages = (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    if (pages) {
        return {notches < 0 ? ScrollCode::PageDown : ScrollCode::PageUp, std::abs(notches)};
    }
    return {notches < 0 ? ScrollCode::LineDown : ScrollCode::LineUp,
            std::abs(notches) * QApplication::wheelScrollLines()};
}

Point PointOf(const QMouseEvent& event) {
    QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

LedgoraViewWidget::LedgoraViewWidget(CLedgoraDoc& doc, ViewContext& context, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      context_(context),
      bookBar_(new QScrollBar(Qt::Vertical, this)),
      panelBar_(new QScrollBar(Qt::Vertical, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QScrollBar* bar : {bookBar_, panelBar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    ConnectScrollBar(ScrollBarId::Book);
    ConnectScrollBar(ScrollBarId::Panel);
    view_ = BuildView(doc_, ViewServices{context_.GetPrompter(), context_.GetClock(),
                                         context_.GetDialogs(), context_.GetClipboard(), *this});
}

LedgoraViewWidget::~LedgoraViewWidget() {
    if (busy_) {
        QApplication::restoreOverrideCursor();
    }
}

void LedgoraViewWidget::ConnectScrollBar(ScrollBarId id) {
    QScrollBar* bar = Bar(id);
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, id, bar](int action) {
        std::optional<ScrollCode> code = ScrollCodeOf(action);
        if (code && !settingBar_) {
            view_->OnScroll(id, *code, bar->sliderPosition());
            AfterInput();
        }
    });
}

QScrollBar* LedgoraViewWidget::Bar(ScrollBarId bar) const {
    return bar == ScrollBarId::Book ? bookBar_ : panelBar_;
}

// The shown scroll bar whose rows the height y lies in: a screen that places a scroll bar
// beside its lines gets the wheel over them.
std::optional<ScrollBarId> LedgoraViewWidget::BarBeside(qreal y) const {
    for (ScrollBarId id : {ScrollBarId::Book, ScrollBarId::Panel}) {
        QRect bar = Bar(id)->geometry();
        if (!Bar(id)->isHidden() && y >= bar.top() && y <= bar.bottom()) {
            return id;
        }
    }
    return std::nullopt;
}

// --- Surface and painting ---

bool LedgoraViewWidget::FitSurface() {
    qreal ratio = devicePixelRatioF();
    QSize pixels = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) {
        return false;
    }
    surface_ = QImage(pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(kBlankSurface);
    return true;
}

void LedgoraViewWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    FitSurface();
    {
        QtCanvas canvas(surface_, context_.ScreenFont());
        view_->OnInitialUpdate(canvas, width(), height());
    }
    if (firstMonth_) {
        ShowMonthOnFirstShow(*firstMonth_);
    }
    ScheduleRefresh();
}

void LedgoraViewWidget::ShowMonthOnFirstShow(YearMonth month) {
    if (!shown_) {
        firstMonth_ = month;
        return;
    }
    firstMonth_.reset();
    if (view_->ScreenModeNow() == kScreenKinyu) {
        ShowMonthAtEnd(*view_, month.year, month.month);
        Invalidate();
    }
}

// The view lays itself out at once (a maximize during the first show reports its size here);
// the surface follows with the refresh. While a refresh runs, both wait for its end.
void LedgoraViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (shown_ && !refreshing_) {
        view_->OnSize(width(), height());
    }
    ScheduleRefresh();
}

void LedgoraViewWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal) {
        ScheduleRefresh();
    }
}

void LedgoraViewWidget::ScheduleRefresh() {
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (refreshQueued_) {
                refreshQueued_ = false;
                RefreshSurface();
            }
        },
        Qt::QueuedConnection);
}

// The refresh cycle runs here, never inside a paint event: it may open a message box, whose
// event loop paints the window again. A request made while it runs waits for its end.
void LedgoraViewWidget::RefreshSurface() {
    if (!shown_) {
        return;
    }
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    if (FitSurface()) {
        view_->OnSize(width(), height());
    }
    {
        QtCanvas canvas(surface_, context_.ScreenFont());
        view_->OnPaint(canvas, Rect{});
    }
    refreshing_ = false;
    update();
    NotifyViewAccessibility(*this);
    if (refreshAgain_) {
        refreshAgain_ = false;
        ScheduleRefresh();
    }
}

// Input that arrives before the queued refresh has run takes it in first, so a key meets the
// panel and cursor its predecessor left, however fast the keys come.
void LedgoraViewWidget::TakeInPendingRefresh() {
    if (refreshQueued_ && !refreshing_) {
        refreshQueued_ = false;
        RefreshSurface();
    }
}

// Painting only copies the surface to the screen.
void LedgoraViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRectF target(event->rect());
    qreal ratio = surface_.devicePixelRatio();
    painter.drawImage(target, surface_, QRectF(target.topLeft() * ratio, target.size() * ratio));
}

void LedgoraViewWidget::ScreenFontChanged() {
    if (!shown_) {
        return;
    }
    QtCanvas canvas(surface_, context_.ScreenFont());
    view_->OnFontChanged(canvas);
    update();
}

void LedgoraViewWidget::Activated() {
    view_->OnActivate();
    context_.ViewStateChanged();
}

// --- ViewHost ---

void LedgoraViewWidget::Invalidate() {
    ScheduleRefresh();
}

void LedgoraViewWidget::CloseFrame() {
    QMetaObject::invokeMethod(this, &LedgoraViewWidget::CloseRequested, Qt::QueuedConnection);
}

void LedgoraViewWidget::MaximizeFrame() {
    emit MaximizeRequested();
}

bool LedgoraViewWidget::IsOnlyWindowOfDocument() const {
    return context_.WindowCount(doc_) <= 1;
}

void LedgoraViewWidget::OpenWindowOnDocument() {
    context_.OpenWindow(doc_);
}

void LedgoraViewWidget::SendChangeNotice(int notice, bool includeSelf) {
    context_.SendChangeNotice(*this, notice, includeSelf);
}

bool LedgoraViewWidget::HasFocus() const {
    return hasFocus();
}

void LedgoraViewWidget::PlaceScrollBar(ScrollBarId bar, const Rect& rect) {
    Bar(bar)->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void LedgoraViewWidget::ShowScrollBar(ScrollBarId bar, bool visible) {
    Bar(bar)->setVisible(visible);
}

void LedgoraViewWidget::SetScrollBar(ScrollBarId bar, int maximum, int position) {
    settingBar_ = true;
    Bar(bar)->setRange(0, std::max(0, maximum));
    Bar(bar)->setValue(position);
    settingBar_ = false;
}

void LedgoraViewWidget::SetBusyCursor(bool busy) {
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void LedgoraViewWidget::SetInputMethodOpen(bool open) {
    setAttribute(Qt::WA_InputMethodEnabled, open);
    if (QGuiApplication::inputMethod() != nullptr) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
}

int LedgoraViewWidget::TrackPopupMenu(Point clientPoint, const std::vector<std::string>& items) {
    QMenu menu(this);
    for (const std::string& item : items) {
        menu.addAction(ToQString(item));
    }
    QAction* chosen = menu.exec(mapToGlobal(QPoint(clientPoint.x, clientPoint.y)));
    return chosen == nullptr ? -1 : static_cast<int>(menu.actions().indexOf(chosen));
}

// --- Input ---

void LedgoraViewWidget::AfterInput() {
    context_.ViewStateChanged();
}

bool LedgoraViewWidget::focusNextPrevChild(bool) {
    return false;
}

// A key goes to the view as a shortcut, or as a key down followed by its characters.
void LedgoraViewWidget::keyPressEvent(QKeyEvent* event) {
    TakeInPendingRefresh();
    if (std::optional<int> shortcut = ShortcutKeyOf(*event)) {
        view_->OnShortcut(*shortcut);
        AfterInput();
        return;
    }
    if (std::optional<int> key = VirtualKeyOf(*event)) {
        view_->OnKeyDown(*key);
    }
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (int character : ViewCharactersOf(event->text())) {
            view_->OnChar(character);
        }
    }
    AfterInput();
}

void LedgoraViewWidget::inputMethodEvent(QInputMethodEvent* event) {
    TakeInPendingRefresh();
    for (int character : ViewCharactersOf(event->commitString())) {
        view_->OnChar(character);
    }
    event->accept();
    AfterInput();
}

void LedgoraViewWidget::mousePressEvent(QMouseEvent* event) {
    TakeInPendingRefresh();
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDown(PointOf(*event));
    } else if (event->button() == Qt::RightButton) {
        view_->OnRButtonDown(PointOf(*event));
    }
    AfterInput();
}

void LedgoraViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    TakeInPendingRefresh();
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDblClk(PointOf(*event));
    }
    AfterInput();
}

void LedgoraViewWidget::mouseMoveEvent(QMouseEvent* event) {
    view_->OnMouseMove(PointOf(*event), (event->buttons() & Qt::LeftButton) != 0);
}

void LedgoraViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    TakeInPendingRefresh();
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonUp(PointOf(*event));
    }
    AfterInput();
}

// The wheel moves the scroll bar beside the pointer as its arrows or its trough would, each
// step drawn as it comes in.
void LedgoraViewWidget::wheelEvent(QWheelEvent* event) {
    TakeInPendingRefresh();
    std::optional<ScrollBarId> id = BarBeside(event->position().y());
    if (!id) {
        event->ignore();
        return;
    }
    WheelSteps steps =
        StepsOfNotches(WheelNotches(event->angleDelta().y(), wheelRemainder_), event->modifiers());
    for (int i = 0; i < steps.count; ++i) {
        view_->OnScroll(*id, steps.code, Bar(*id)->sliderPosition());
        RefreshSurface();
    }
    event->accept();
    AfterInput();
}

}  // namespace ledgora
