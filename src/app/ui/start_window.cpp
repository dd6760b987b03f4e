/*
 * A start dialog that lists recent event folders and, once a folder is accepted, keeps its
 * absolute path in m_chosen. Each list item stores its folder path and a missing flag in item data
 * roles, and showSelection reads these to fill the name and path labels and to enable the buttons.
 * Opening from the list, the folder chooser and the new-event route all end in finish, which
 * records the folder as recent and accepts the dialog. tryOpen and newEventIn hand off to each
 * other: a folder with no event can be set up as a new one, and a folder that already holds an
 * event can be opened instead.
 */
#include "app/ui/start_window.h"

#include "app/launch.h"
#include "event/new_event.h"
#include "event/recent_events.h"
#include "participants/ui/list_choice.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Item data roles: the folder path as the recent list holds it, and whether that folder was
// missing when the list was filled.
constexpr int kPathRole = Qt::UserRole;
constexpr int kMissingRole = Qt::UserRole + 1;

// The display name comes from EventFolder for the path, for missing folders too.
QString folderName(const QString& dir) {
    return EventFolder(dir).name();
}

QPushButton* addButton(QBoxLayout* row, const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // With auto-default off, Enter is not taken by a focused button.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

QString StartWindow::caption() {
    return QStringLiteral("Sortilo — 选择活动");
}

QString StartWindow::missingMark() {
    return QStringLiteral("（文件夹不存在）");
}

StartWindow::StartWindow(RecentEvents& recent, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_recent(recent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("StartWindow"));
    setWindowTitle(caption());
    resize(640, 500);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->addLayout(makeBanner());
    layout->addSpacing(8);
    layout->addWidget(makeHeading());
    layout->addWidget(makeList(), 1);
    layout->addSpacing(6);
    // This only creates m_name and m_path, which are added to the layout on the next lines.
    makeSelectionLabels();
    layout->addWidget(m_name);
    layout->addWidget(m_path);
    layout->addSpacing(6);
    layout->addLayout(makeButtons());

    // The list is filled last because showSelection enables m_open and m_remove, and makeButtons
    // creates those.
    fillList();
    m_list->setFocus(Qt::OtherFocusReason);
}

// The program's icon and name over the list, as the menu entry shows them.
QHBoxLayout* StartWindow::makeBanner() {
    auto* banner = new QHBoxLayout;
    // Without an application icon the banner shows only the title.
    const QPixmap icon = QApplication::windowIcon().pixmap(56, 56);
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(icon);
        banner->addWidget(iconLabel);
    }
    auto* title = new QLabel(
        QStringLiteral("<b>Sortilo 抽奖</b><br><small>打开最近的活动，或打开、新建一个活动"
                       "文件夹。</small>"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    banner->addWidget(title, 1);
    return banner;
}

QLabel* StartWindow::makeHeading() {
    auto* heading = new QLabel(QStringLiteral("最近的活动"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    return heading;
}

QListWidget* StartWindow::makeList() {
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("列表框_最近活动"));
    // The filter makes Delete in the list remove the selected entry.
    m_list->installEventFilter(this);
    QFont listFont = m_list->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.15);
    m_list->setFont(listFont);
    m_list->setSpacing(2);
    // Every selection change refreshes the labels and buttons; activating an item opens it.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showSelection(); });
    connect(m_list, &QListWidget::itemActivated, this, [this] { openSelected(); });
    return m_list;
}

// The selected event's name, large, with its folder under it.
void StartWindow::makeSelectionLabels() {
    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("标签_活动名称"));
    QFont nameFont = m_name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_path = new QLabel;
    m_path->setObjectName(QStringLiteral("标签_活动路径"));
    // The path can be selected with the mouse, and it wraps when it is long.
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_path->setWordWrap(true);
}

QHBoxLayout* StartWindow::makeButtons() {
    auto* row = new QHBoxLayout;
    m_open = addButton(row, QStringLiteral("打开"), QStringLiteral("按钮_打开"));
    m_remove = addButton(row, QStringLiteral("从列表中移除"), QStringLiteral("按钮_移除"));
    // The stretch keeps the list actions on the left and the folder actions on the right.
    row->addStretch();
    auto* openFolderButton =
        addButton(row, QStringLiteral("打开活动文件夹…"), QStringLiteral("按钮_打开活动文件夹"));
    auto* newEventButton =
        addButton(row, QStringLiteral("新建活动…"), QStringLiteral("按钮_新建活动"));
    connect(m_open, &QPushButton::clicked, this, [this] { openSelected(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(openFolderButton, &QPushButton::clicked, this, [this] { openFolder(); });
    connect(newEventButton, &QPushButton::clicked, this, [this] { newEvent(); });
    return row;
}

void StartWindow::fillList() {
    m_list->clear();
    for (const QString& dir : m_recent.folders()) {
        // A folder is missing when it is not a directory at the time the list is filled. It stays
        // listed, greyed and marked, so that it can be removed.
        const bool missing = !QFileInfo(dir).isDir();
        auto* item =
            new QListWidgetItem(missing ? folderName(dir) + missingMark() : folderName(dir));
        item->setData(kPathRole, dir);
        item->setData(kMissingRole, missing);
        item->setToolTip(dir);
        if (missing)
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        m_list->addItem(item);
    }
    // The event opened last comes first.
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    // Called directly because an empty list produces no row change that would trigger it.
    showSelection();
}

QString StartWindow::selectedFolder() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(kPathRole).toString() : QString();
}

void StartWindow::showSelection() {
    const QListWidgetItem* item = m_list->currentItem();
    // With no selection both buttons are disabled and the empty-state texts are shown.
    if (!item) {
        m_name->setText(QStringLiteral("还没有最近的活动"));
        m_path->setText(QStringLiteral("请打开一个活动文件夹，或新建一个活动。"));
        m_open->setEnabled(false);
        m_remove->setEnabled(false);
        return;
    }
    const QString dir = item->data(kPathRole).toString();
    const bool missing = item->data(kMissingRole).toBool();
    m_name->setText(folderName(dir));
    m_path->setText(missing ? dir + missingMark() : dir);
    // A missing folder can be removed but not opened.
    m_open->setEnabled(!missing);
    m_remove->setEnabled(true);
}

void StartWindow::openSelected() {
    const QString dir = selectedFolder();
    if (!dir.isEmpty())
        tryOpen(dir);
}

void StartWindow::removeSelected() {
    // The row is read before the refill so the selection can stay in place afterwards.
    const int row = m_list->currentRow();
    const QString dir = selectedFolder();
    if (dir.isEmpty())
        return;
    m_recent.remove(dir);
    fillList();
    // Removing row 2 of three leaves two rows and selects row 1; removing the only row gives
    // min(0, −1) = −1, so nothing is selected.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void StartWindow::openFolder() {
    // A cancelled chooser returns no value and nothing happens.
    if (const auto dir = m_dialogs.chooseFolder(QStringLiteral("打开活动文件夹")))
        tryOpen(*dir);
}

void StartWindow::newEvent() {
    if (const auto dir = m_dialogs.chooseFolder(QStringLiteral("新建活动：选择活动文件夹")))
        newEventIn(*dir);
}

void StartWindow::newEventIn(const QString& dir) {
    // An existing event is never created over: the operator can open it or leave it.
    if (EventFolder::holdsEvent(dir)) {
        const msgbox::Answer answer = m_dialogs.messageBox(
            QStringLiteral("这个文件夹中已经有抽奖活动：\r\n%1\r\n\r\n是否直接打开它？").arg(dir),
            msgbox::kYesNoQuestion, QStringLiteral("新建活动"));
        if (answer == msgbox::Answer::Yes)
            finish(dir);
        return;
    }
    // The list goes through the import, so a workbook or .csv can start an event too.
    const auto list =
        list_choice::choose(this, m_dialogs, QStringLiteral("确定用这些条目新建活动吗？"));
    if (!list)
        return;
    QString error;
    // AlreadyAnEvent is taken as success and opens the folder.
    switch (new_event::createFromImport(dir, list->built, list->withColumns, &error)) {
    case new_event::Outcome::Created:
    case new_event::Outcome::AlreadyAnEvent:
        finish(dir);
        return;
    case new_event::Outcome::Failed:
        // On failure the dialog stays open and shows the reason.
        m_dialogs.messageBox(QStringLiteral("新建活动未能完成！\r\n%1").arg(error), msgbox::kOk,
                             QStringLiteral("新建活动"));
        return;
    }
}

void StartWindow::tryOpen(const QString& dir) {
    // The folder is checked again here because it may have been moved since the list was filled.
    if (!QFileInfo(dir).isDir()) {
        m_dialogs.messageBox(QStringLiteral("活动文件夹不存在：\r\n%1").arg(dir), msgbox::kOk,
                             caption());
        return;
    }
    if (EventFolder::holdsEvent(dir)) {
        finish(dir);
        return;
    }
    const msgbox::Answer answer = m_dialogs.messageBox(
        QStringLiteral("这个文件夹中没有抽奖活动（没有抽奖号码库.txt，也没有peizhi.a）：\r\n%1"
                       "\r\n\r\n是否在这个文件夹中新建活动？")
            .arg(dir),
        msgbox::kYesNoQuestion, caption());
    // Yes goes on to the new-event route for this folder, which asks for a participant list.
    if (answer == msgbox::Answer::Yes)
        newEventIn(dir);
}

void StartWindow::finish(const QString& dir) {
    // The absolute form is what the recent list stores and what m_chosen keeps.
    m_chosen = QFileInfo(dir).absoluteFilePath();
    m_recent.add(m_chosen);
    accept();
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        // The Delete key is consumed so the list does not act on it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
