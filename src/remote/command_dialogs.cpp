/*
 * Wraps another Dialogs object: every dialog call is forwarded to it and counted in m_open while
 * it runs, except OK notices, which the innermost live Capture collects instead.
 */
#include "remote/command_dialogs.h"

CommandDialogs::CommandDialogs(Dialogs& shown) : m_shown(shown) {
    // The callback holds only a weak pointer, so once this object is gone it yields an empty list
    // instead of calling a freed or empty function.
    std::weak_ptr<KeepClear> area = m_keepClear;
    m_shown.keepClearOf([area] {
        const std::shared_ptr<KeepClear> alive = area.lock();
        return alive && *alive ? (*alive)() : QList<QRect>();
    });
}

CommandDialogs::Capture::Capture(CommandDialogs& dialogs)
    : m_dialogs(dialogs), m_outer(dialogs.m_capture) {
    // Captures nest: each one hides the one before it and puts it back on destruction, so they
    // must end in reverse order of creation, as stack objects do.
    dialogs.m_capture = this;
}

CommandDialogs::Capture::~Capture() {
    m_dialogs.m_capture = m_outer;
}

msgbox::Answer CommandDialogs::messageBox(const QString& text, msgbox::Style style,
                                          const QString& caption) {
    // Only kOk notices are collected and answered as if the operator pressed OK; questions and
    // other styles still reach the operator.
    if (m_capture && style == msgbox::kOk) {
        m_capture->m_notices << text;
        return msgbox::Answer::Ok;
    }
    return whileOpen([&] { return m_shown.messageBox(text, style, caption); });
}

bool CommandDialogs::inputBox(const QString& prompt, const QString& title, QString& value,
                              bool masked) {
    return whileOpen([&] { return m_shown.inputBox(prompt, title, value, masked); });
}

std::optional<QString> CommandDialogs::chooseFile(const QString& filter) {
    return whileOpen([&] { return m_shown.chooseFile(filter); });
}

std::optional<QString> CommandDialogs::chooseSaveFile(const SaveFileRequest& request) {
    return whileOpen([&] { return m_shown.chooseSaveFile(request); });
}

std::optional<QString> CommandDialogs::chooseFolder(const QString& caption) {
    return whileOpen([&] { return m_shown.chooseFolder(caption); });
}

std::optional<FontChoice> CommandDialogs::chooseFont() {
    return whileOpen([&] { return m_shown.chooseFont(); });
}

std::optional<FontChoice> CommandDialogs::chooseFontFrom(const FontChoice& current) {
    return whileOpen([&] { return m_shown.chooseFontFrom(current); });
}

std::optional<quint32> CommandDialogs::chooseColour(quint32 initial) {
    return whileOpen([&] { return m_shown.chooseColour(initial); });
}
