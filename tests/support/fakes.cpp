/*
 * Each fake dialog records its arguments and then takes the front of its own answer queue, so
 * answers are used in call order. An empty queue marks the test failed through ADD_FAILURE, lets
 * it go on, and returns as cancelled. A message box of plain OK style is the exception and returns
 * Ok unprompted. FakePrinter adds a job only while confirm is set.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

msgbox::Answer FakeDialogs::messageBox(const QString& text, msgbox::Style style,
                                       const QString& caption) {
    const Message message{text, style, caption};
    // Recorded first, so messages holds the box even when it then fails.
    messages.push_back(message);
    // Runs before the answer is taken, so the callback can still queue one for this very box.
    if (onMessage)
        onMessage(message);
    if (!messageAnswers.empty()) {
        const msgbox::Answer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // Reached only when nothing is queued.
    if (style == msgbox::kOk)
        return msgbox::Answer::Ok;
    ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    return msgbox::Answer::Cancel;
}

bool FakeDialogs::inputBox(const QString& prompt, const QString& title, QString& value,
                           bool masked) {
    // Records the value the box opened with, before it is replaced.
    inputs.push_back({prompt, title, value, masked});
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return false;
    }
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    // A queued nullopt means cancel: false, and value is left unchanged.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

std::optional<QString> FakeDialogs::chooseFile(const QString& filter) {
    fileFilters.push_back(filter);
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << filter.toStdString();
        return std::nullopt;
    }
    const auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeDialogs::chooseSaveFile(const SaveFileRequest& request) {
    saveFileRequests.push_back(request);
    if (saveFileAnswers.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << request.caption.toStdString();
        return std::nullopt;
    }
    const auto answer = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeDialogs::chooseFolder(const QString& caption) {
    folderCaptions.push_back(caption);
    if (folderAnswers.empty()) {
        ADD_FAILURE() << "unexpected folder dialog: " << caption.toStdString();
        return std::nullopt;
    }
    const auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

std::optional<FontChoice> FakeDialogs::chooseFont() {
    ++fontRequests;
    if (fontAnswers.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    const auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

// Shares chooseFont's queue and fontRequests count, so both kinds of call take answers from
// fontAnswers.
std::optional<FontChoice> FakeDialogs::chooseFontFrom(const FontChoice& current) {
    fontCurrents.push_back(current);
    return chooseFont();
}

std::optional<quint32> FakeDialogs::chooseColour(quint32 initial) {
    ++colourRequests;
    colourInitials.push_back(initial);
    if (colourAnswers.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    const auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

bool FakePrinter::printText(const QString& title, const QString& body, int fontPointSize,
                            int margin) {
    // A cancelled print adds no job.
    if (!confirm)
        return false;
    jobs.push_back({title, body, fontPointSize, margin});
    return true;
}
