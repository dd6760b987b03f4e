#include "draw/ui/level_choice_controller.h"

#include "draw/draw_engine.h"
#include "draw/ui/winner_display.h"
#include "platform/dialogs.h"
#include "platform/event_folder.h"
#include "platform/text_codec.h"
#include "platform/ui/image_button.h"
#include "platform/ui/transparent_label.h"
#include "stage/ui/draw_window.h"
#include "stage/ui/layout_elements.h"
#include "stage/ui/level_selector.h"
#include "stage/ui/prize_picture_box.h"

#include <QLineEdit>

LevelChoiceController::LevelChoiceController(DrawWindow& window, DrawEngine& engine,
                                             Dialogs& dialogs, const EventFolder& folder,
                                             QObject* parent)
    : QObject(parent), m_window(window), m_engine(engine), m_dialogs(dialogs), m_folder(folder) {
    LevelSelector* selector = window.levelSelector();
    // The operator's own choices and typing only: filling the list changes nothing.
    connect(selector, &QComboBox::textActivated, this, &LevelChoiceController::onLevelSelected);
    if (QLineEdit* edit = selector->lineEdit())
        connect(edit, &QLineEdit::textEdited, this, &LevelChoiceController::onLevelSelected);
}

void LevelChoiceController::onLevelSelected() {
    const QByteArray text = codec::fromUnicode(m_window.levelSelector()->currentText());
    const LevelSelection selection = m_engine.selectLevel(text);
    if (selection.refusal) {
        m_dialogs.messageBox(selection.refusal->text, msgbox::kOk, selection.refusal->caption);
        return;
    }
    m_window.startButton()->setFocus(Qt::OtherFocusReason);
    if (selection.progressChanged)
        winner_display::setProgressText(m_window, selection.progress.text);
    m_window.prizeNameLabel()->setText(codec::toUnicode(selection.prizeName));

    PrizePictureBox* picture = m_window.prizePicture();
    if (selection.pictureLevel != 0) {
        picture->showLevelPicture(m_folder, selection.pictureLevel);
    }
    // The picture and the prize's name show together, when the picture decodes.
    const bool shown = picture->hasPicture();
    picture->setVisible(shown);
    // The name belongs to its picture: it is placed with it, as a drag of the picture does.
    layout::placePrizeNameAbovePicture(m_window);
    m_window.prizeNameLabel()->setVisible(shown);
    winner_display::fitProgressWidth(m_window);
}
