#include "stage/ui/draw_window.h"

#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "stage/control_names.h"
#include "stage/projector_choice.h"
#include "stage/ui/draw_screen_table.h"
#include "stage/ui/hot_keys.h"
#include "stage/ui/input_rules.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/popup_menu.h"
#include "stage/ui/prize_picture_box.h"
#include "stage/ui/settings_frame.h"
#include "stage/ui/winners_label.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
QString name(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

DrawWindow::DrawWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_backgroundColour(QColor::fromRgb(stage::kDesignedBackground)) {
    setObjectName(QStringLiteral("DrawWindow"));
    setWindowTitle(QStringLiteral("SortiloVer4.8"));
    setGeometry(stage::kDesignedWindow);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel

    buildControls();
    // A long title shrinks to the screen's width instead of running off its edge.
    mainTitle()->setShrinkToFit(true);
    subtitle()->setShrinkToFit(true);
    connect(levelSelector(), &LevelSelector::grown, this, &DrawWindow::makeRoomForLevelSelector);
    m_settingsFrame = new SettingsFrame(this);
    connect(m_settingsFrame, &SettingsFrame::closedByOperator, this,
            &DrawWindow::settingsFrameClosed);
    m_menu = popup_menu::build(this);

    m_inputRules = new InputRules(*this);
    m_hotKeys = new HotKeys(*this);
}

DrawWindow::~DrawWindow() = default;

// The progress line stands right of the selector on the same row: it moves along as the
// selector grows, so neither covers the other.
void DrawWindow::makeRoomForLevelSelector(int pixels) {
    const QRect selector = levelSelector()->geometry();
    QWidget* progress = progressLabel();
    const QRect before = selector.adjusted(0, 0, -pixels, 0);
    const bool sameRow =
        progress->y() < selector.bottom() && progress->geometry().bottom() > selector.y();
    if (sameRow && progress->x() >= before.right() && progress->x() <= selector.right() + 8)
        progress->move(progress->x() + pixels, progress->y());
}

QScreen* DrawWindow::stageScreen() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (m_stageScreen && screens.contains(m_stageScreen.data()))
        return m_stageScreen.data();
    QList<QSize> sizes;
    for (const QScreen* screen : screens)
        sizes << screen->geometry().size();
    const int index = projector_choice::defaultStageScreen(
        sizes, int(screens.indexOf(QGuiApplication::primaryScreen())));
    return index >= 0 ? screens[index] : QGuiApplication::primaryScreen();
}

void DrawWindow::setStageScreen(QScreen* screen) {
    m_stageScreen = screen;
    setScreen(stageScreen());
    emit stageScreenChanged();
}

void DrawWindow::buildControls() {
    const auto table = stage::drawScreenControls();
    for (size_t i = 0; i < table.size(); ++i)
        createControl(int(i));
    // The buttons' drag handle is invisible; the hand cursor shows where it is.
    buttonHandle()->setCursor(Qt::PointingHandCursor);
    // While rolling the stop button takes the start button's place: a crimson face tells the
    // operator at a glance that the draw is running.
    stopButton()->setLook(ImageButton::crimsonLook());

    // Hidden switch label: no text, made visible by Ctrl+Shift+K.
    auto* switchLabel = new TransparentLabel(this);
    switchLabel->setObjectName(name(names::kSwitchLabel));
    switchLabel->setGeometry(0, 0, 40, 40);
    switchLabel->setAttribute(Qt::WA_NoMousePropagation);
    switchLabel->hide();
}

QWidget* DrawWindow::createControl(int index) {
    const stage::ControlSpec& spec = stage::drawScreenControls()[size_t(index)];
    QWidget* widget = nullptr;
    switch (spec.kind) {
    case stage::Kind::TransparentLabel: {
        // The winner label arranges many winners in a grid that fits the screen.
        TransparentLabel* label = nullptr;
        if (std::strcmp(spec.name, names::kWinners) == 0) {
            auto* winners = new WinnersLabel(this);
            winners->setBackdrop([this, winners](QPainter& painter, const QRect& rect) {
                paintBackground(painter, rect.translated(winners->pos()), winners->pos());
            });
            label = winners;
        } else {
            label = new TransparentLabel(this);
        }
        label->setText(name(spec.text));
        label->setAlignment(Qt::Alignment(spec.alignment));
        setTextColour(label, QColor::fromRgb(spec.colour));
        widget = label;
        break;
    }
    case stage::Kind::ImageButton: {
        auto* button = new ImageButton(this);
        button->setText(name(spec.text));
        if (spec.hint)
            button->setToolTip(name(spec.hint));
        widget = button;
        break;
    }
    case stage::Kind::LevelSelector:
        widget = new LevelSelector(this);
        break;
    case stage::Kind::PictureBox:
        widget = new PrizePictureBox(this);
        break;
    }
    widget->setObjectName(name(spec.name));
    // Clicks on a control never fall through to the window (whose right press opens the
    // menu); the controls that open the menu do so themselves (InputRules).
    widget->setAttribute(Qt::WA_NoMousePropagation);

    QFont font = widget->font();
    if (spec.face)
        font.setFamilies({name(spec.face)});
    if (spec.pixelHeight > 0)
        font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    widget->setFont(font);

    QRect geometry = spec.geometry;
    if (geometry.height() == 0 && spec.pixelHeight > 0) {
        // A label designed without height would never show its text: it gets one line.
        geometry.setHeight(QFontMetrics(font).height());
    }
    widget->setGeometry(geometry);
    widget->setVisible(spec.visibleAtStart);
    return widget;
}

QWidget* DrawWindow::control(const char* objectName) const {
    return findChild<QWidget*>(name(objectName));
}

TransparentLabel* DrawWindow::mainTitle() const {
    return findChild<TransparentLabel*>(name(names::kMainTitle));
}
TransparentLabel* DrawWindow::subtitle() const {
    return findChild<TransparentLabel*>(name(names::kSubtitle));
}
WinnersLabel* DrawWindow::winnersLabel() const {
    return findChild<WinnersLabel*>(name(names::kWinners));
}
TransparentLabel* DrawWindow::congratsLabel() const {
    return findChild<TransparentLabel*>(name(names::kCongrats));
}
TransparentLabel* DrawWindow::levelLabel() const {
    return findChild<TransparentLabel*>(name(names::kLevelLabel));
}
TransparentLabel* DrawWindow::progressLabel() const {
    return findChild<TransparentLabel*>(name(names::kProgress));
}
TransparentLabel* DrawWindow::prizeNameLabel() const {
    return findChild<TransparentLabel*>(name(names::kPrizeName));
}
TransparentLabel* DrawWindow::buttonHandle() const {
    return findChild<TransparentLabel*>(name(names::kButtonHandle));
}
TransparentLabel* DrawWindow::switchLabel() const {
    return findChild<TransparentLabel*>(name(names::kSwitchLabel));
}
ImageButton* DrawWindow::startButton() const {
    return findChild<ImageButton*>(name(names::kStartButton));
}
ImageButton* DrawWindow::stopButton() const {
    return findChild<ImageButton*>(name(names::kStopButton));
}
LevelSelector* DrawWindow::levelSelector() const {
    return findChild<LevelSelector*>(name(names::kLevelSelector));
}
PrizePictureBox* DrawWindow::prizePicture() const {
    return findChild<PrizePictureBox*>(name(names::kPrizePicture));
}

void DrawWindow::popUpMenuAt(const QPoint& globalPos) {
    if (m_popper)
        m_popper(m_menu.menu, globalPos);
    else
        m_menu.menu->popup(globalPos);
}

bool DrawWindow::setBackgroundPicture(const QByteArray& fileBytes) {
    m_backgroundData = fileBytes;
    m_background = QPixmap();
    m_scaledBackground = QPixmap();
    const bool decoded = !fileBytes.isEmpty() && m_background.loadFromData(fileBytes);
    if (!decoded)
        m_background = QPixmap();
    update();
    return decoded;
}

void DrawWindow::setBackgroundColour(const QColor& colour) {
    m_backgroundColour = colour;
    update();
}

void DrawWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The winners label paints the background under its entries itself, band by band with
    // them (see WinnersLabel::ownBackdrop); the rest is painted here.
    QRegion area = event->region();
    const WinnersLabel* winners = winnersLabel();
    area -= winners->ownBackdrop().translated(winners->pos());
    // Rectangle by rectangle: while the entries roll or the fireworks burn only the parts they
    // touch are repainted.
    for (const QRect& dirty : area)
        paintBackground(painter, dirty, QPoint());
}

void DrawWindow::paintBackground(QPainter& painter, const QRect& windowRect, const QPoint& origin) {
    const bool pictured = !m_background.isNull();
    // Made at the pixels painted on (the screen's, or an image's when rendered into one): a
    // picture drawn scaled would be resampled at every paint.
    const qreal ratio =
        std::max(devicePixelRatioF(), painter.paintEngine()->paintDevice()->devicePixelRatioF());
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pictured &&
        (m_scaledBackground.size() != pixels || m_scaledBackground.devicePixelRatio() != ratio)) {
        m_scaledBackground =
            m_background.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledBackground.setDevicePixelRatio(ratio);
    }
    // Clipped to the one rectangle, the picture is copied row by row; under the clip of a region
    // of many rectangles the painter would blend it span by span on helper threads. The colour
    // is only painted where the picture would let it show.
    const QRect target = windowRect.translated(-origin);
    painter.setClipRect(target);
    if (!pictured || m_scaledBackground.hasAlphaChannel())
        painter.fillRect(target, m_backgroundColour);
    if (pictured)
        painter.drawPixmap(
            target, m_scaledBackground,
            QRectF(QPointF(windowRect.topLeft()) * ratio, QSizeF(windowRect.size()) * ratio));
}

void DrawWindow::resizeEvent(QResizeEvent* event) {
    m_scaledBackground = QPixmap();
    QWidget::resizeEvent(event);
}

void DrawWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        popUpMenuAt(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DrawWindow::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}
