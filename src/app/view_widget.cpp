// Window events into the view core, and the core's drawing into a persistent image.
#include "app/view_widget.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/key_mapping.h"
#include "app/qt_canvas.h"
#include "app/qt_text.h"
#include "app/view_context.h"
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

// --- Surface and painting ---

void LedgoraViewWidget::NewSurface() {
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    surface_.fill(kBlankSurface);
}

void LedgoraViewWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    NewSurface();
    QtCanvas canvas(surface_, context_.ScreenFont());
    view_->OnInitialUpdate(canvas, width(), height());
}

void LedgoraViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!shown_) {
        return;
    }
    NewSurface();
    view_->OnSize(width(), height());
}

void LedgoraViewWidget::paintEvent(QPaintEvent* event) {
    if (shown_) {
        QtCanvas canvas(surface_, context_.ScreenFont());
        view_->OnPaint(canvas, Rect{});
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
}

void LedgoraViewWidget::Activated() {
    view_->OnActivate();
    context_.ViewStateChanged();
}

// --- ViewHost ---

void LedgoraViewWidget::Invalidate() {
    update();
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
    for (int character : ViewCharactersOf(event->commitString())) {
        view_->OnChar(character);
    }
    event->accept();
    AfterInput();
}

void LedgoraViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDown(PointOf(*event));
    } else if (event->button() == Qt::RightButton) {
        view_->OnRButtonDown(PointOf(*event));
    }
    AfterInput();
}

void LedgoraViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonDblClk(PointOf(*event));
    }
    AfterInput();
}

void LedgoraViewWidget::mouseMoveEvent(QMouseEvent* event) {
    view_->OnMouseMove(PointOf(*event), (event->buttons() & Qt::LeftButton) != 0);
}

void LedgoraViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        view_->OnLButtonUp(PointOf(*event));
    }
    AfterInput();
}

}  // namespace ledgora
