/*
 * Implements the program's dialog interface with Qt dialogs, each opened over owner(). Message
 * boxes are built from a table of button specs, and the clicked button maps back to its answer by
 * its position in that table; closing without a button answers with closedAnswer. Dialogs passed
 * to placeWhenShown get a one-shot event filter. On the first Show event it moves them through
 * dialog_placement::place, away from keepClearArea(). The save dialog keeps its name filters and
 * suffix lists index-aligned, so a filter's position finds its suffix.
 */
#include "platform/ui/qt_dialogs.h"

#include "platform/file_filter.h"
#include "platform/ui/colorref.h"
#include "platform/ui/dialog_placement.h"
#include "platform/ui/font_colour_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

// One message-box button: its caption, the role Qt uses for it, and the answer it returns.
struct ButtonSpec {
    const char* text;
    QMessageBox::ButtonRole role;
    msgbox::Answer answer;
};

// The buttons of each set, in the order they appear.
std::vector<ButtonSpec> buttonsFor(msgbox::Buttons buttons) {
    using R = QMessageBox::ButtonRole;
    using msgbox::Answer;
    // Every set yields at least one button, which the default-button clamp in messageBox relies
    // on.
    switch (buttons) {
    case msgbox::Buttons::OkCancel:
        return {{"确定", R::AcceptRole, Answer::Ok}, {"取消", R::RejectRole, Answer::Cancel}};
    case msgbox::Buttons::YesNoCancel:
        return {{"是(&Y)", R::YesRole, Answer::Yes},
                {"否(&N)", R::NoRole, Answer::No},
                {"取消", R::RejectRole, Answer::Cancel}};
    case msgbox::Buttons::YesNo:
        return {{"是(&Y)", R::YesRole, Answer::Yes}, {"否(&N)", R::NoRole, Answer::No}};
    case msgbox::Buttons::OpenClose:
        // The open/close pair answers Yes for open and No for close.
        return {{"打开(&O)", R::AcceptRole, Answer::Yes}, {"关闭", R::RejectRole, Answer::No}};
    case msgbox::Buttons::Ok:
        break;
    }
    // Buttons::Ok, and any value not listed above, gets the single OK button.
    return {{"确定", R::AcceptRole, Answer::Ok}};
}

QMessageBox::Icon iconFor(msgbox::Icon icon) {
    switch (icon) {
    case msgbox::Icon::Stop:
        return QMessageBox::Critical;
    case msgbox::Icon::Question:
        return QMessageBox::Question;
    case msgbox::Icon::Warning:
        return QMessageBox::Warning;
    case msgbox::Icon::Information:
        return QMessageBox::Information;
    case msgbox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// What closing the box (Escape, the close button) answers: Cancel when there is one, OK for a
// notice, otherwise No.
msgbox::Answer closedAnswer(msgbox::Buttons buttons) {
    // YesNoCancel and OkCancel both reach the default and answer Cancel.
    switch (buttons) {
    case msgbox::Buttons::Ok:
        return msgbox::Answer::Ok;
    case msgbox::Buttons::YesNo:
    case msgbox::Buttons::OpenClose:
        return msgbox::Answer::No;
    default:
        return msgbox::Answer::Cancel;
    }
}

// Moves its dialog once, when it is first shown and Qt has given it its size and place.
class PlacementFilter : public QObject {
  public:
    // Parented to the dialog, so the filter is deleted with it.
    PlacementFilter(QWidget* dialog, QList<QRect> keepClear)
        : QObject(dialog), m_keepClear(std::move(keepClear)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // By Show, Qt has fixed the dialog's size and default position, so frameGeometry is the
        // real proposed frame.
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            const QScreen* screen = dialog->screen();
            // With no screen, an empty area is passed, so the computed spots do not come from a
            // screen.
            const QRect available = screen ? screen->availableGeometry() : QRect();
            dialog->move(dialog_placement::place(dialog->frameGeometry(), available, m_keepClear));
            // Removed after the first Show, so a later show keeps wherever the dialog then is.
            watched->removeEventFilter(this);
        }
        // Returning false lets the Show event carry on as usual.
        return false;
    }

  private:
    QList<QRect> m_keepClear;
};

} // namespace

QtDialogs::QtDialogs(QWidget* owner) {
    m_ownWindows.setOwner(owner);
}

void QtDialogs::placeWhenShown(QWidget* dialog) const {
    QList<QRect> keepClear = keepClearArea();
    // With nothing to keep clear, no filter is installed and Qt's own placement stands.
    if (!keepClear.isEmpty())
        dialog->installEventFilter(new PlacementFilter(dialog, std::move(keepClear)));
}

QWidget* QtDialogs::owner() const {
    // The shared WindowOwner is used while it lives; the QPointer goes null when it is destroyed,
    // and the object's own owner takes over.
    return m_sharedWindows ? m_sharedWindows->owner() : m_ownWindows.owner();
}

msgbox::Answer QtDialogs::messageBox(const QString& text, msgbox::Style style,
                                     const QString& caption) {
    QMessageBox box(owner());
    box.setWindowTitle(caption.isEmpty() ? msgbox::defaultCaption() : caption);
    box.setText(text);
    box.setIcon(iconFor(style.icon));
    box.setWindowModality(Qt::ApplicationModal);
    // Installed before exec, so the filter sees the box's first Show.
    placeWhenShown(&box);

    const std::vector<ButtonSpec> specs = buttonsFor(style.buttons);
    std::vector<QPushButton*> buttons;
    for (const ButtonSpec& spec : specs)
        buttons.push_back(box.addButton(QString::fromUtf8(spec.text), spec.role));
    // Out-of-range defaults are clamped into the set: 5 with Yes/No selects No, and −1 selects
    // Yes.
    const size_t defaultIndex = size_t(std::clamp(style.defaultButton, 0, int(buttons.size()) - 1));
    box.setDefaultButton(buttons[defaultIndex]);
    box.exec();

    // Closing without pressing one of the added buttons leaves no matching button, so the answer
    // comes from closedAnswer.
    const auto* clicked = box.clickedButton();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == clicked)
            return specs[i].answer;
    }
    return closedAnswer(style.buttons);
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
    // At least 420 pixels wide, so longer values fit in the text field.
    dialog.resize(std::max(dialog.sizeHint().width(), 420), dialog.sizeHint().height());
    placeWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

std::optional<QString> QtDialogs::chooseFile(const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(owner(), QStringLiteral("打开"), QString(),
                                                      toQtFileFilter(filter));
    // An empty path means the operator cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::chooseSaveFile(const SaveFileRequest& request) {
    QFileDialog dialog(owner(), request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The filter string becomes one Qt entry per format, at the same index as its suffix list from
    // filterSuffixes.
    const QStringList nameFilters = toQtFileFilter(request.filter).split(QStringLiteral(";;"));
    const QList<QStringList> suffixes = filterSuffixes(request.filter);
    dialog.setNameFilters(nameFilters);
    const QFileInfo initial(request.initialPath);
    dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
    // value() gives an empty string for an index out of range, so a bad filterIndex selects
    // nothing and sets no suffix.
    dialog.selectNameFilter(nameFilters.value(request.filterIndex));
    dialog.setDefaultSuffix(suffixes.value(request.filterIndex).value(0));
    // Choosing another format changes the suffix of the name typed so far.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const QString suffix = suffixes.value(nameFilters.indexOf(chosen)).value(0);
        dialog.setDefaultSuffix(suffix);
        const QFileInfo typed(dialog.selectedFiles().value(0));
        // Swaps the suffix of the name typed so far: with the csv format chosen, "list.txt"
        // becomes "list.csv". A name without a base is left alone.
        if (!suffix.isEmpty() && !typed.completeBaseName().isEmpty())
            dialog.selectFile(typed.completeBaseName() + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString typed = dialog.selectedFiles().first();
    // The index of the filter in use is passed, so the suffix comes from the format the operator
    // ended on.
    const QString path = withFilterSuffix(typed, request.filter,
                                          int(nameFilters.indexOf(dialog.selectedNameFilter())));
    // The dialog asked about the name as typed; a name it did not see is asked about here.
    if (path != typed && QFileInfo::exists(path) &&
        messageBox(QStringLiteral("%1 已存在。\r\n要替换它吗？").arg(QFileInfo(path).fileName()),
                   msgbox::kYesNoQuestion, request.caption) != msgbox::Answer::Yes)
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::chooseFolder(const QString& caption) {
    // Starts in the home directory; an empty result means cancelled.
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
    // setChoice runs before exec, so an unchanged confirm returns exactly current.
    dialog.setChoice(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<quint32> QtDialogs::chooseColour(quint32 initial) {
    const QColor colour =
        QColorDialog::getColor(colourFromColorref(initial), owner(), QStringLiteral("颜色"));
    // An invalid colour means the chooser was cancelled.
    if (!colour.isValid())
        return std::nullopt;
    return colorrefFromColour(colour);
}
