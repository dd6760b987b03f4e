/*
 * Shows the results log full screen on the draw window's screen as a read-only text box under a
 * title and a thin rule, scrolling one line every half second. The constructor builds the
 * controls, then the right-click menu, then applies the stored alignment and appearance from the
 * config file, which override the created colours and title. Each menu choice changes the widget
 * at once and writes its config keys, so the next window opens the same way. Keys and mouse reach
 * the window through eventFilter, installed on the dialog, the text box, its viewport, the title
 * and the rule: F1 and a double click close, and the right button opens the menu.
 */
#include "results/ui/results_window.h"

#include "config/config_file.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text_codec.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_choice.h"
#include "results/results_printout.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {

// The title starts 5 pixels down and is 128 high; the rule sits directly below it at 133, and the
// text box starts at 138.
constexpr int kTitleTop = 5;
constexpr int kTitleHeight = 128;
constexpr int kRuleHeight = 2;
constexpr int kScrollPeriodMs = 500;
constexpr int kPrintPointSize = 14;
constexpr int kPrintMargin = 100; // tenths of a millimetre: 10 mm

// As created, before any stored colour: readable on a projector from the back of a hall.
const QColor kCreatedBackground(128, 0, 0); // deep red
const QColor kCreatedTitle(255, 215, 0);    // gold
const QColor kCreatedText(Qt::white);

// Changes one role in a copy of the widget's palette, leaving its other roles as they were.
void setRoleColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

ResultsWindow::ResultsWindow(ConfigFile& config, Services services, const QString& mainTitle,
                             const QByteArray& resultsText, QWidget* parent)
    : QDialog(parent), m_config(config), m_services(services) {
    setObjectName(QStringLiteral("ResultsWindow"));
    setWindowTitle(QStringLiteral("抽奖结果"));
    setModal(true);
    setWindowFlag(Qt::FramelessWindowHint);
    // On the draw window's screen (the projector). Without a window manager a full-screen
    // state alone leaves the window at its old size.
    QScreen* shown = parent ? parent->screen() : QGuiApplication::primaryScreen();
    setScreen(shown);
    const QRect screen = shown->geometry();
    // buildControls lays the widgets out from this geometry, so it has to be set before
    // buildControls runs.
    setGeometry(screen);
    setWindowState(Qt::WindowFullScreen);
    setAutoFillBackground(true);

    buildControls(mainTitle, resultsText);
    buildMenu();
    // Alignment needs the actions made by buildMenu and the text set by buildControls, so it comes
    // after both.
    applyStoredAlignment();
    // Stored appearance comes last so that it overrides the created colours and the title text set
    // in buildControls.
    applyStoredAppearance();

    // F1 opened the window from the draw screen; F1 here closes it again. It is taken as a
    // key rather than a shortcut, so the draw screen's own F1 shortcut cannot compete.
    installEventFilter(this);
    m_text->installEventFilter(this);

    m_scroll = new QTimer(this);
    m_scroll->setObjectName(QStringLiteral("时钟1"));
    m_scroll->setInterval(kScrollPeriodMs);
    connect(m_scroll, &QTimer::timeout, this, &ResultsWindow::scrollOneLine);
    // The timer runs until the window closes; once the end is reached each tick leaves the list
    // where it is.
    m_scroll->start();
}

void ResultsWindow::buildControls(const QString& mainTitle, const QByteArray& resultsText) {
    const int width = geometry().width();
    const int height = geometry().height();

    // The title is the main title with 抽奖结果 appended, unless applyStoredAppearance finds a stored
    // title.
    m_title = new QLabel(mainTitle + QStringLiteral("抽奖结果"), this);
    m_title->setObjectName(QStringLiteral("透明标签_中奖结果"));
    m_title->setGeometry(0, kTitleTop, width, kTitleHeight);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("黑体"));
    titleFont.setBold(true);
    titleFont.setPixelSize(53);
    m_title->setFont(titleFont);
    m_title->setToolTip(QStringLiteral("双击本窗口任意位置关闭本页面！"));

    // m_results keeps the text as given, with its CR LF, for the printout.
    m_results = codec::toUnicode(resultsText);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("编辑框1"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    // The list scrolls by itself; the wheel and the keys still move it by hand.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text box fills the window below the rule with a 5-pixel margin: on a 1920 by 1080 screen
    // it is 1910 by 940 at (5, 138).
    m_text->setGeometry(5, kTitleHeight + 10, width - 10, height - kTitleHeight - 12);
    QFont textFont = QApplication::font();
    textFont.setBold(false);
    textFont.setPixelSize(35);
    m_text->setFont(textFont);
    // CR LF would leave an empty paragraph between the lines.
    QString plain = m_results;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(plain);

    m_rule = new QLabel(this);
    m_rule->setObjectName(QStringLiteral("标签1"));
    m_rule->setAutoFillBackground(true);
    m_rule->setGeometry(0, m_title->y() + m_title->height(), m_title->width(), kRuleHeight);
    // The rule keeps this gold: neither the stored title colour nor the title's font choice
    // changes it.
    setRoleColour(m_rule, QPalette::Window, kCreatedTitle);

    setBackground(kCreatedBackground);
    setRoleColour(m_title, QPalette::WindowText, kCreatedTitle);
    setRoleColour(m_text, QPalette::Text, kCreatedText);

    // The popup menu comes from the right button (handled in eventFilter), never the text
    // box's own copy menu.
    m_title->setContextMenuPolicy(Qt::PreventContextMenu);
    m_text->setContextMenuPolicy(Qt::PreventContextMenu);
    // The viewport needs the filter as well, since a QTextEdit's mouse events arrive at its
    // viewport rather than at the text edit.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_rule), m_text->viewport()})
        widget->installEventFilter(this);
}

void ResultsWindow::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("打印"));
    connect(m_menu->addAction(QStringLiteral("打印抽奖结果")), &QAction::triggered, this,
            &ResultsWindow::print);
    connect(m_menu->addAction(QStringLiteral("抽奖结果字体颜色")), &QAction::triggered, this,
            [this] { chooseFont(m_text, QPalette::Text, keys::kResultsFont); });
    connect(m_menu->addAction(QStringLiteral("背景颜色")), &QAction::triggered, this,
            &ResultsWindow::chooseBackground);

    QMenu* title = m_menu->addMenu(QStringLiteral("标题"));
    connect(title->addAction(QStringLiteral("抽奖结果标题")), &QAction::triggered, this,
            &ResultsWindow::chooseTitle);
    connect(title->addAction(QStringLiteral("标题字体颜色")), &QAction::triggered, this,
            [this] { chooseFont(m_title, QPalette::WindowText, keys::kResultsTitleFont); });

    QMenu* alignment = m_menu->addMenu(QStringLiteral("对齐方式"));
    // The group makes the three checks exclusive. Only triggered stores a choice, so the checks
    // set in applyStoredAlignment write nothing back.
    auto* group = new QActionGroup(alignment);
    m_alignLeft = alignment->addAction(QStringLiteral("左对齐"));
    m_alignCentre = alignment->addAction(QStringLiteral("居中"));
    m_alignRight = alignment->addAction(QStringLiteral("右对齐"));
    for (QAction* action : {m_alignLeft, m_alignCentre, m_alignRight}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // Centre is checked as created; applyStoredAlignment moves the check for a stored 0 or 2.
    m_alignCentre->setChecked(true);
    // The stored values 0, 1 and 2 are the ones applyStoredAlignment reads back.
    connect(m_alignLeft, &QAction::triggered, this,
            [this] { chooseAlignment(Qt::AlignLeft, "0"); });
    connect(m_alignCentre, &QAction::triggered, this,
            [this] { chooseAlignment(Qt::AlignHCenter, "1"); });
    connect(m_alignRight, &QAction::triggered, this,
            [this] { chooseAlignment(Qt::AlignRight, "2"); });

    connect(m_menu->addAction(QStringLiteral("关闭")), &QAction::triggered, this, &QDialog::close);
}

void ResultsWindow::applyStoredAlignment() {
    const QByteArray stored = m_config.read(keys::kResultsAlignment);
    if (stored == "0") {
        setAlignment(Qt::AlignLeft);
        m_alignLeft->setChecked(true);
    } else if (stored == "2") {
        setAlignment(Qt::AlignRight);
        m_alignRight->setChecked(true);
    } else {
        // "1" and anything else: centred, which is also the check mark as created.
        setAlignment(Qt::AlignHCenter);
        if (stored == "1")
            m_alignCentre->setChecked(true);
    }
}

void ResultsWindow::applyStoredAppearance() {
    // Each setting only when stored, in this order.
    auto applyFont = [this](QWidget* target, QPalette::ColorRole role, const keys::FontKeys& keys) {
        const QByteArray face = m_config.read(keys.face);
        if (!face.isEmpty()) {
            QFont font = target->font();
            font.setFamily(codec::toUnicode(face));
            target->setFont(font);
        }
        const QByteArray size = m_config.read(keys.size);
        // A size that is not a number reads as 0, which a font cannot take: it keeps its size.
        if (!size.isEmpty() && conversions::textToInt(size) > 0) {
            QFont font = target->font();
            font.setPointSize(conversions::textToInt(size));
            target->setFont(font);
        }
        const QByteArray colour = m_config.read(keys.colour);
        if (!colour.isEmpty())
            setRoleColour(target, role,
                          colourFromColorref(quint32(conversions::textToInt(colour))));
    };

    applyFont(m_text, QPalette::Text, keys::kResultsFont);
    const QByteArray title = m_config.read(keys::kResultsTitle);
    if (!title.isEmpty())
        m_title->setText(codec::toUnicode(title));
    applyFont(m_title, QPalette::WindowText, keys::kResultsTitleFont);
    // An empty background key keeps the created deep red.
    const QByteArray background = m_config.read(keys::kResultsBackground);
    if (!background.isEmpty())
        setBackground(colourFromColorref(quint32(conversions::textToInt(background))));
}

void ResultsWindow::setAlignment(Qt::Alignment alignment) {
    // The document's default option and every existing block's format both get the alignment, so
    // paragraphs with their own alignment follow it too.
    QTextOption option = m_text->document()->defaultTextOption();
    option.setAlignment(alignment);
    m_text->document()->setDefaultTextOption(option);
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    all.mergeBlockFormat(format);
}

void ResultsWindow::chooseAlignment(Qt::Alignment alignment, const char* storedValue) {
    setAlignment(alignment);
    m_config.write(keys::kResultsAlignment, storedValue);
}

void ResultsWindow::chooseFont(QWidget* target, QPalette::ColorRole textRole,
                               const keys::FontKeys& keys) {
    // A cancelled dialog returns nothing, and the widget keeps its font and colour.
    if (const std::optional<FontChoice> choice = m_services.dialogs.chooseFont()) {
        target->setFont(fontWithChoice(target->font(), *choice));
        setRoleColour(target, textRole, colourFromColorref(choice->colour));
    }
    // Confirmed or not, the three keys hold the current font afterwards.
    m_config.write(keys.face, codec::fromUnicode(target->font().family()));
    m_config.write(keys.size, conversions::numberToText(pointSizeOf(target)));
    m_config.write(keys.colour, conversions::numberToText(
                                    int(colorrefFromColour(target->palette().color(textRole)))));
}

void ResultsWindow::chooseBackground() {
    // The colour dialog starts at the current background. Only a confirmed colour is applied and
    // stored, as the number chooseColour returned.
    const QColor current = palette().color(QPalette::Window);
    if (const std::optional<quint32> chosen =
            m_services.dialogs.chooseColour(colorrefFromColour(current))) {
        setBackground(colourFromColorref(*chosen));
        m_config.write(keys::kResultsBackground, conversions::numberToText(int(*chosen)));
    }
}

void ResultsWindow::chooseTitle() {
    const QString prompt = QStringLiteral("请输入抽奖结果显示标题");
    QString title = codec::toUnicode(m_config.read(keys::kResultsTitle));
    // The input box starts with the stored title, not the one shown, so with none stored it starts
    // empty; cancel changes nothing.
    if (!m_services.dialogs.inputBox(prompt, prompt, title))
        return;
    m_config.write(keys::kResultsTitle, codec::fromUnicode(title));
    m_title->setText(title);
}

// On paper the winners stand grouped by level, with the time of printing; the printer adds
// the page numbers.
void ResultsWindow::print() {
    // The shown text is turned back into code-page bytes, the form the printout builder reads.
    const QString body =
        results_printout::body(codec::fromUnicode(m_results), QDateTime::currentDateTime());
    m_services.printer.printText(m_title->text(), body, kPrintPointSize, kPrintMargin);
}

void ResultsWindow::setBackground(const QColor& colour) {
    // The Window role paints the frameless dialog and the Base role the text box, so both follow
    // the one colour.
    setRoleColour(this, QPalette::Window, colour);
    setRoleColour(m_text, QPalette::Base, colour);
}

void ResultsWindow::scrollOneLine() {
    // One line down, like a scroll bar's arrow; at the end it stays. The step follows the
    // current font (the text box's own step is a fixed 20 pixels).
    QScrollBar* bar = m_text->verticalScrollBar();
    bar->setSingleStep(lineHeight());
    // SliderSingleStepAdd stops at the scroll bar's maximum, so at the end of the list a tick
    // moves nothing.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

int ResultsWindow::lineHeight() const {
    // The first paragraph's height divided by its line count gives the line height as laid out: a
    // block 84 pixels high with 2 lines gives 42.
    const QTextBlock first = m_text->document()->firstBlock();
    const QRectF box = m_text->document()->documentLayout()->blockBoundingRect(first);
    const int lines = first.layout() ? first.layout()->lineCount() : 0;
    if (lines > 0 && box.height() > 0)
        return qMax(1, qRound(box.height() / lines));
    // An empty or not yet laid out first block falls back to the font's line spacing.
    return m_text->fontMetrics().lineSpacing();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride is accepted for F1 so that the key arrives here as a KeyPress instead of
    // firing a shortcut; only the KeyPress closes, so one press closes once.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                close();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    // A double click on any watched widget closes, including inside the text box, where it would
    // otherwise select a word.
    if (event->type() == QEvent::MouseButtonDblClick) {
        close();
        return true;
    }
    // The rule is left out: a right click on it opens no menu.
    if (event->type() == QEvent::MouseButtonPress && watched != m_rule) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // Returning true keeps the press from reaching the watched widget.
            m_menu->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the window: QDialog's own handling would reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A double click on the dialog itself, outside the watched widgets, closes it too.
void ResultsWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    close();
}
