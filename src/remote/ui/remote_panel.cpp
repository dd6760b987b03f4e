/*
 * Builds the panel's widgets once in the constructor and afterwards changes them only through
 * showOff(), showOn(), showClients() and addCommand(). The link box is visible only when the
 * switch is checked and the checkbox is ticked, and updateLinksVisible() recomputes this after
 * each change to either. The command table keeps the newest entry in row 0 and holds at most
 * kMaxCommandsListed rows. The switch and the disconnect button only emit signals; the owner acts
 * on them and reports back through showOn() or showOff().
 */
#include "remote/ui/remote_panel.h"

#include "remote/ui/qr_code.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Once the table is full, each new command pushes out the oldest row.
constexpr int kMaxCommandsListed = 500;
}

// Qt::Window makes the panel a separate top-level window even when it has a parent.
RemotePanel::RemotePanel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("remotePanel"));
    setWindowTitle(QStringLiteral("遥控与直播"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_switch = new QPushButton(this);
    m_switch->setObjectName(QStringLiteral("remoteSwitch"));
    m_switch->setCheckable(true);
    // clicked carries the button's new checked state as switchRequested's argument. The button
    // already shows that state before anything is done, so showOn() or showOff() must set it back
    // to what really happened, such as unchecked after a failed listen.
    connect(m_switch, &QPushButton::clicked, this, &RemotePanel::switchRequested);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("remoteState"));
    top->addWidget(m_switch);
    top->addWidget(m_state, 1);
    layout->addLayout(top);

    m_showLinks =
        new QCheckBox(QStringLiteral("显示链接与二维码（看到遥控二维码的人都能操作抽奖）"), this);
    m_showLinks->setObjectName(QStringLiteral("remoteShowLinks"));
    connect(m_showLinks, &QCheckBox::toggled, this, &RemotePanel::updateLinksVisible);
    layout->addWidget(m_showLinks);

    m_linkBox = new QWidget(this);
    auto* grid = new QGridLayout(m_linkBox);
    // m_linkBox must exist before these calls, because addLinkRow parents its widgets to it; the
    // names give the object names remoteUrl, remoteQr and so on.
    m_remote = addLinkRow(grid, 0, QStringLiteral("手机遥控（可操作抽奖）"), "remote");
    m_live = addLinkRow(grid, 1, QStringLiteral("直播页（第二会场、直播，只读）"), "live");
    m_standby = addLinkRow(grid, 2, QStringLiteral("备用电脑（预留，暂无任何权限）"), "standby");
    layout->addWidget(m_linkBox);

    auto* clients = new QHBoxLayout;
    m_clients = new QLabel(this);
    m_clients->setObjectName(QStringLiteral("remoteClients"));
    m_disconnect = new QPushButton(QStringLiteral("全部断开"), this);
    m_disconnect->setObjectName(QStringLiteral("disconnectAll"));
    m_disconnect->setToolTip(QStringLiteral("断开所有手机和页面，并更换全部链接：旧链接从此失效"));
    connect(m_disconnect, &QPushButton::clicked, this, &RemotePanel::disconnectAllRequested);
    clients->addWidget(m_clients, 1);
    clients->addWidget(m_disconnect);
    layout->addLayout(clients);

    layout->addWidget(new QLabel(QStringLiteral("收到的遥控命令："), this));
    m_commands = new QTableWidget(0, 4, this);
    m_commands->setObjectName(QStringLiteral("remoteCommands"));
    m_commands->setHorizontalHeaderLabels({QStringLiteral("时间"), QStringLiteral("地址"),
                                           QStringLiteral("命令"), QStringLiteral("结果")});
    m_commands->horizontalHeader()->setStretchLastSection(true);
    m_commands->verticalHeader()->hide();
    m_commands->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_commands, 1);
    // Starts in the off state: empty links, disabled controls and a hidden link box.
    showOff();
    resize(760, 720);
}

RemotePanel::LinkRow RemotePanel::addLinkRow(QGridLayout* grid, int row, const QString& caption,
                                             const char* name) {
    LinkRow link;
    auto* label = new QLabel(caption, m_linkBox);
    link.url = new QLineEdit(m_linkBox);
    link.url->setObjectName(QStringLiteral("%1Url").arg(QLatin1String(name)));
    link.url->setReadOnly(true);
    link.qr = new QLabel(m_linkBox);
    link.qr->setObjectName(QStringLiteral("%1Qr").arg(QLatin1String(name)));
    auto* text = new QVBoxLayout;
    text->addWidget(label);
    text->addWidget(link.url);
    text->addStretch(1);
    grid->addLayout(text, row, 0);
    grid->addWidget(link.qr, row, 1);
    // Set again for every row, to the same value each time.
    grid->setColumnStretch(0, 1);
    return link;
}

void RemotePanel::setLink(LinkRow& row, const QString& url) {
    row.url->setText(url);
    // Moves the cursor to the start so the field shows the host rather than the end of the token.
    row.url->setCursorPosition(0);
    // An empty URL gives a null image, which clears the code; at scale 3 each module is 3 pixels
    // wide.
    const QImage code = url.isEmpty() ? QImage() : qr_code::make(url, 3);
    row.qr->setPixmap(QPixmap::fromImage(code));
}

void RemotePanel::updateLinksVisible() {
    // Both conditions are required, so switching off hides the codes even when the box is ticked.
    m_linkBox->setVisible(m_switch->isChecked() && m_showLinks->isChecked());
}

void RemotePanel::showOff(const QString& reason) {
    m_switch->setChecked(false);
    m_switch->setText(QStringLiteral("开启服务"));
    m_state->setText(reason.isEmpty() ? QStringLiteral("未开启：局域网内的设备无法连接本机。")
                                      : reason);
    for (LinkRow* row : {&m_remote, &m_live, &m_standby})
        setLink(*row, {});
    // The checkbox keeps its ticked state while disabled, so the codes reappear at the next
    // showOn() if it was ticked.
    m_showLinks->setEnabled(false);
    m_disconnect->setEnabled(false);
    showClients(0);
    updateLinksVisible();
}

void RemotePanel::showOn(quint16 port, const remote_links::Links& links) {
    m_switch->setChecked(true);
    m_switch->setText(QStringLiteral("关闭服务"));
    m_state->setText(QStringLiteral("已开启，端口 %1。每次开启都会生成新的链接。").arg(port));
    setLink(m_remote, links.remote);
    setLink(m_live, links.live);
    setLink(m_standby, links.standby);
    m_showLinks->setEnabled(true);
    m_disconnect->setEnabled(true);
    updateLinksVisible();
}

void RemotePanel::showClients(int count) {
    m_clients->setText(QStringLiteral("已连接的页面：%1").arg(count));
}

void RemotePanel::addCommand(const QDateTime& at, const QByteArray& address, const QString& command,
                             bool ok, const QString& message) {
    // Rows are inserted at the top, so the last row is the oldest; at 500 rows the table stays at
    // 500.
    if (m_commands->rowCount() >= kMaxCommandsListed)
        m_commands->removeRow(m_commands->rowCount() - 1);
    m_commands->insertRow(0);
    // Accepted with no message shows "已执行", accepted with a notice appends it, and a refusal shows
    // "拒绝：" with the reason.
    const QString outcome = ok ? (message.isEmpty() ? QStringLiteral("已执行")
                                                    : QStringLiteral("已执行：%1").arg(message))
                               : QStringLiteral("拒绝：%1").arg(message);
    const QStringList cells{at.toString(QStringLiteral("HH:mm:ss")), QString::fromLatin1(address),
                            command, outcome};
    for (int column = 0; column < cells.size(); ++column)
        m_commands->setItem(0, column, new QTableWidgetItem(cells[column]));
}
