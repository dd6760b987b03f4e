/*
 * Drives QtDialogs' real modal dialogs from inside their own event loops. Before each blocking
 * dialog call, whenDialogShows arms a polling timer whose callback inspects and answers whichever
 * modal widget becomes visible. Each test therefore sets up its callback first, then calls the
 * dialog method, then checks both what the callback captured and what the method returned. Message
 * boxes, input boxes and the colour, font and file choosers are covered, and so is cancelling each
 * of them.
 */
#include "platform/ui/font_colour_dialog.h"
#include "platform/ui/qt_dialogs.h"
#include "support/temp_event_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs act on the next modal dialog as soon as it shows (the dialog call blocks meanwhile).
void whenDialogShows(std::function<void(QWidget*)> act) {
    // The timer has no parent and removes itself with deleteLater once it finds a dialog, so each
    // call answers one dialog only.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // act is captured by value because whenDialogShows returns before the dialog appears, while
    // the callback still needs it.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Until a modal widget exists and is visible, the callback returns and polls again 5 ms
        // later, so act never runs on a dialog that has not shown yet.
        if (!dialog || !dialog->isVisible())
            return;
        // The timer is stopped before act runs, so it cannot fire again while act's click or key
        // press is being handled.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// The texts are sorted so that comparisons ignore the order in which the box lays out its buttons.
QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// Holds what the message box showed; answer's callback fills it while the box is open.
struct Captured {
    QString caption;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows a message box and clicks the button with this text (or presses Escape when empty).
msgbox::Answer answer(msgbox::Style style, const QString& click, Captured* captured,
                      const QString& caption = QStringLiteral("标题")) {
    // Capturing by reference holds because messageBox blocks until the box closes, so click and
    // captured outlive every use in the callback.
    whenDialogShows([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        captured->caption = box->windowTitle();
        captured->buttons = buttonTexts(box);
        captured->icon = box->icon();
        // An empty click stands for dismissing the box with Escape, which checks the answer each
        // style gives on escape.
        if (click.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Buttons are matched by their visible text, including any mnemonic ampersand, exactly as
        // the test cases spell it.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == click)
                button->click();
        }
    });
    // The message text is fixed; only the style and the caption vary between calls.
    QtDialogs dialogs;
    return dialogs.messageBox(QStringLiteral("正文"), style, caption);
}

} // namespace

TEST(QtDialogs, MessageBoxStylesShowTheirButtonsAndAnswerWithTheirCodes) {
    // Each case pairs a style with the sorted button texts and the icon it must show, the button
    // to press (empty for Escape) and the answer expected.
    struct Case {
        msgbox::Style style;
        QStringList buttons;
        QMessageBox::Icon icon;
        QString click;
        msgbox::Answer result;
    };
    // ok has one entry and needs no sorting; the other lists are sorted to match what buttonTexts
    // returns.
    const QStringList ok{QStringLiteral("确定")};
    QStringList okCancel{QStringLiteral("确定"), QStringLiteral("取消")};
    QStringList yesNoCancel{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)"),
                            QStringLiteral("取消")};
    QStringList yesNo{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
    okCancel.sort();
    yesNoCancel.sort();
    yesNo.sort();
    // Escape on the stop-icon OK style still answers Ok, while on the yes/no/cancel style it
    // answers Cancel.
    const Case cases[] = {
        {msgbox::kOk, ok, QMessageBox::NoIcon, QStringLiteral("确定"), msgbox::Answer::Ok},
        {msgbox::kOkWarning, ok, QMessageBox::Warning, QStringLiteral("确定"), msgbox::Answer::Ok},
        {msgbox::kOkStop, ok, QMessageBox::Critical, QString(), msgbox::Answer::Ok}, // Escape
        {msgbox::kOkCancel, okCancel, QMessageBox::NoIcon, QStringLiteral("确定"),
         msgbox::Answer::Ok},
        {msgbox::kOkCancel, okCancel, QMessageBox::NoIcon, QStringLiteral("取消"),
         msgbox::Answer::Cancel},
        {msgbox::kYesNoCancelQuestion, yesNoCancel, QMessageBox::Question, QStringLiteral("是(&Y)"),
         msgbox::Answer::Yes},
        {msgbox::kYesNoCancelQuestion, yesNoCancel, QMessageBox::Question, QStringLiteral("否(&N)"),
         msgbox::Answer::No},
        {msgbox::kYesNoCancelQuestion, yesNoCancel, QMessageBox::Question, QStringLiteral("取消"),
         msgbox::Answer::Cancel},
        {msgbox::kYesNoCancelQuestion, yesNoCancel, QMessageBox::Question, QString(),
         msgbox::Answer::Cancel}, // Escape
        {msgbox::kYesNoQuestion, yesNo, QMessageBox::Question, QStringLiteral("是(&Y)"),
         msgbox::Answer::Yes},
        {msgbox::kYesNoQuestion, yesNo, QMessageBox::Question, QStringLiteral("否(&N)"),
         msgbox::Answer::No},
    };
    for (const Case& c : cases) {
        // Several cases share a style, so each failure is labelled with the style's button code
        // and the pressed text.
        SCOPED_TRACE(int(c.style.buttons));
        SCOPED_TRACE(c.click.toStdString());
        Captured captured;
        EXPECT_EQ(answer(c.style, c.click, &captured), c.result);
        EXPECT_EQ(captured.buttons, c.buttons);
        EXPECT_EQ(captured.icon, c.icon);
        // Every case passes the default caption argument of answer, so that title must reach the
        // box unchanged.
        EXPECT_EQ(captured.caption, QStringLiteral("标题"));
    }
}

TEST(QtDialogs, MessageBoxWithoutCaptionIsCaptionedInformation) {
    Captured captured;
    // An empty caption makes messageBox fall back to its information title.
    answer(msgbox::kOk, QStringLiteral("确定"), &captured, QString());
    EXPECT_EQ(captured.caption, QStringLiteral("信息："));

    // This second check calls messageBox with only its text and closes the box with Escape. The
    // answer must still be Ok and the title the same fallback.
    whenDialogShows([&](QWidget* dialog) {
        captured.caption = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("通知")), msgbox::Answer::Ok);
    EXPECT_EQ(captured.caption, QStringLiteral("信息："));
}

TEST(QtDialogs, InputBoxIsPrefilledMaskedOnRequestAndCancelKeepsTheValue) {
    QtDialogs dialogs;
    QString value = QStringLiteral("旧标题");
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString prefilled;
    // In the first round the dialog must open on the current value with normal echo, and accepting
    // copies the edited text back into value.
    whenDialogShows([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        prefilled = input->textValue();
        echo = input->textEchoMode();
        input->setTextValue(QStringLiteral("新标题"));
        input->accept();
    });
    EXPECT_TRUE(
        dialogs.inputBox(QStringLiteral("请输入主标题"), QStringLiteral("请输入主标题"), value));
    EXPECT_EQ(prefilled, QStringLiteral("旧标题"));
    EXPECT_EQ(echo, QLineEdit::Normal);
    EXPECT_EQ(value, QStringLiteral("新标题"));

    // The second round passes true for masking, so the echo must be Password. Rejecting must leave
    // value at the previous round's text even though the field was edited.
    whenDialogShows([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        echo = input->textEchoMode();
        input->setTextValue(QStringLiteral("secret"));
        input->reject();
    });
    EXPECT_FALSE(dialogs.inputBox(QStringLiteral("密码"), QStringLiteral("密码"), value, true));
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_EQ(value, QStringLiteral("新标题"));

    // Accepting an empty field still counts as an answer: inputBox returns true and value becomes
    // empty.
    whenDialogShows([&](QWidget* dialog) {
        qobject_cast<QInputDialog*>(dialog)->setTextValue(QString());
        qobject_cast<QInputDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(dialogs.inputBox(QStringLiteral("p"), QStringLiteral("t"), value));
    EXPECT_EQ(value, QString());
}

TEST(QtDialogs, ColourChoiceAnswersInRedLowByteOrder) {
    QtDialogs dialogs;
    QColor initial;
    whenDialogShows([&](QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colours, nullptr);
        initial = colours->currentColor();
        colours->setCurrentColor(QColor(0x11, 0x22, 0x33));
        colours->accept();
    });
    // Colours go in and out as 0xBBGGRR. 0x0000FF opens the dialog on pure red, and picking red
    // 0x11, green 0x22, blue 0x33 returns 0x332211.
    EXPECT_EQ(dialogs.chooseColour(0x0000FF), std::optional<quint32>(0x332211));
    EXPECT_EQ(initial, QColor(255, 0, 0));

    // Rejecting gives nullopt rather than the colour the dialog opened with.
    whenDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(dialogs.chooseColour(0), std::nullopt);
}

TEST(QtDialogs, FontChoiceCarriesFaceSizeStylesAndColour) {
    QtDialogs dialogs;
    // chooseFont shows a FontColourDialog that holds a QFontDialog child. The font is set on the
    // child and the colour on the wrapper, and then the wrapper is accepted.
    whenDialogShows([](QWidget* dialog) {
        auto* combined = qobject_cast<FontColourDialog*>(dialog);
        ASSERT_NE(combined, nullptr);
        auto* fonts = combined->findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        QFont font(QStringLiteral("Noto Sans CJK SC"), 36); // a face with a bold style
        font.setBold(true);
        font.setUnderline(true);
        fonts->setCurrentFont(font);
        combined->setColour(QColor(0x10, 0x20, 0x30));
        combined->accept();
    });
    const std::optional<FontChoice> choice = dialogs.chooseFont();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->pointSize, 36);
    EXPECT_TRUE(choice->bold);
    EXPECT_TRUE(choice->underline);
    EXPECT_FALSE(choice->italic);
    EXPECT_FALSE(choice->strikeOut);
    // The colour 0x10, 0x20, 0x30 comes back as 0x302010, in the same low-byte-red order as
    // chooseColour.
    EXPECT_EQ(choice->colour, 0x302010u);
    // Only a non-empty family is required, because font matching may settle on another installed
    // face.
    EXPECT_FALSE(choice->family.isEmpty());

    whenDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(dialogs.chooseFont(), std::nullopt);
}

TEST(QtDialogs, FontChoiceCanOpenOnTheCurrentFont) {
    QtDialogs dialogs;
    FontChoice current;
    current.family = QStringLiteral("Noto Sans CJK SC");
    current.pointSize = 28;
    current.italic = true;
    current.underline = true;
    current.colour = 0x00405060;
    // Accepting at once must hand back the starting choice, with family, size, styles and colour
    // all surviving the round trip through the dialog.
    whenDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    const std::optional<FontChoice> unchanged = dialogs.chooseFontFrom(current);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->family, current.family);
    EXPECT_EQ(unchanged->pointSize, 28);
    EXPECT_TRUE(unchanged->underline);
    EXPECT_FALSE(unchanged->strikeOut);
    EXPECT_EQ(unchanged->colour, 0x00405060u);

    whenDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(dialogs.chooseFontFrom(current), std::nullopt);
}

TEST(QtDialogs, FileChoiceUsesTheConvertedFilter) {
    TempEventFolder temp;
    // A real file in the folder gives the dialog an existing file to select and accept.
    temp.writeFile("/图片.jpg", "jpeg");
    QtDialogs dialogs;
    QStringList filters;
    whenDialogShows([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        files->setDirectory(temp.dir());
        files->selectFile(temp.path("/图片.jpg"));
        QMetaObject::invokeMethod(files, "accept");
    });
    const std::optional<QString> chosen =
        dialogs.chooseFile(QStringLiteral("图形文件(*.jpg)|*.jpg"));
    // The filter string holds a description and a pattern separated by '|'. Only the part before
    // the '|' must appear, as the dialog's single name filter.
    EXPECT_EQ(filters, QStringList{QStringLiteral("图形文件(*.jpg)")});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, temp.path("/图片.jpg"));

    whenDialogShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    // Cancelling the file dialog gives nullopt.
    EXPECT_EQ(dialogs.chooseFile(QStringLiteral("音乐文件(*.mp3)|*.mp3")), std::nullopt);
}
