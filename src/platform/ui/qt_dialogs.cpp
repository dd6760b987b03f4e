#include "platform/ui/qt_dialogs.h"

#include "platform/file_filter.h"
#include "platform/ui/colorref.h"
#include "platform/ui/font_colour_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

struct ButtonSpec {
    const char* text;
    QMessageBox::ButtonRole role;
    int result;
};

// The button sets of the low style digit, in the order they appear.
std::vector<ButtonSpec> buttonsFor(int style) {
    using R = QMessageBox::ButtonRole;
    switch (style & 0x0F) {
    case 1:
        return {{"确定", R::AcceptRole, msgbox::kResultOk},
                {"取消", R::RejectRole, msgbox::kResultCancel}};
    case 2:
        return {{"中止(&A)", R::RejectRole, msgbox::kResultAbort},
                {"重试(&R)", R::AcceptRole, msgbox::kResultRetry},
                {"忽略(&I)", R::AcceptRole, msgbox::kResultIgnore}};
    case 3:
        return {{"是(&Y)", R::YesRole, msgbox::kResultYes},
                {"否(&N)", R::NoRole, msgbox::kResultNo},
                {"取消", R::RejectRole, msgbox::kResultCancel}};
    case 4:
        return {{"是(&Y)", R::YesRole, msgbox::kResultYes},
                {"否(&N)", R::NoRole, msgbox::kResultNo}};
    case 5:
        return {{"重试(&R)", R::AcceptRole, msgbox::kResultRetry},
                {"取消", R::RejectRole, msgbox::kResultCancel}};
    default:
        return {{"确定", R::AcceptRole, msgbox::kResultOk}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0xF0) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// What closing the box (Escape, the close button) answers: Cancel when there is one, OK for a
// notice, otherwise No.
int closedResult(int style) {
    switch (style & 0x0F) {
    case 0:
        return msgbox::kResultOk;
    case 2:
        return msgbox::kResultAbort;
    case 4:
        return msgbox::kResultNo;
    default:
        return msgbox::kResultCancel;
    }
}

} // namespace

QtDialogs::QtDialogs(QWidget* owner) : m_owner(owner) {}

QWidget* QtDialogs::owner() const {
    if (m_owner && m_owner->isVisible())
        return m_owner;
    return QApplication::activeWindow();
}

int QtDialogs::messageBox(const QString& text, int style, const QString& caption) {
    QMessageBox box(owner());
    box.setWindowTitle(caption.isEmpty() ? msgbox::defaultCaption() : caption);
    box.setText(text);
    box.setIcon(iconFor(style));
    box.setWindowModality(Qt::ApplicationModal);

    const std::vector<ButtonSpec> specs = buttonsFor(style);
    std::vector<QPushButton*> buttons;
    for (const ButtonSpec& spec : specs)
        buttons.push_back(box.addButton(QString::fromUtf8(spec.text), spec.role));
    // The second and third buttons can be made the default with 0x100 and 0x200.
    const int defaultIndex = (style & 0x200) ? 2 : (style & 0x100) ? 1 : 0;
    box.setDefaultButton(buttons.at(std::min<size_t>(defaultIndex, buttons.size() - 1)));
    box.exec();

    const auto* clicked = box.clickedButton();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == clicked)
            return specs[i].result;
    }
    return closedResult(style);
}

bool QtDialogs::inputBox(const QString& prompt, const QString& title, QString& value, bool masked) {
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(std::max(dialog.sizeHint().width(), 420), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

std::optional<QString> QtDialogs::chooseFile(const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(owner(), QStringLiteral("打开"), QString(),
                                                      toQtFileFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::chooseFolder(const QString& caption) {
    const QString path = QFileDialog::getExistingDirectory(owner(), caption, QDir::homePath());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<FontChoice> QtDialogs::chooseFont() {
    FontColourDialog dialog(owner());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<FontChoice> QtDialogs::chooseFontFrom(const FontChoice& current) {
    FontColourDialog dialog(owner());
    dialog.setChoice(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<quint32> QtDialogs::chooseColour(quint32 initial) {
    const QColor colour =
        QColorDialog::getColor(colourFromColorref(initial), owner(), QStringLiteral("颜色"));
    if (!colour.isValid())
        return std::nullopt;
    return colorrefFromColour(colour);
}
