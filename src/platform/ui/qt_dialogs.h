#pragma once

#include "platform/dialogs.h"
#include "platform/ui/window_owner.h"

#include <QPointer>
#include <QWidget>

// The standard dialogs as Qt shows them. Each dialog is modal and centred on the active
// operator surface: the operator's console while it is shown, so that nothing but the show
// reaches the projector, otherwise the owner window (the draw window once it exists). Message
// boxes take the button and icon set of their style value and answer with the msgbox result
// codes.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* owner = nullptr);
    void setOwner(QWidget* owner) { m_ownWindows.setOwner(owner); }
    void setOperatorSurface(QWidget* surface) { m_ownWindows.setOperatorSurface(surface); }
    // The program's decision (draw window and console), shared with its own windows; it takes
    // the place of the two settings above.
    void useWindowOwner(WindowOwner* windows) { m_sharedWindows = windows; }
    // The window a dialog of the program opens over, as decided above.
    QWidget* owner() const;

    using Dialogs::messageBox;
    msgbox::Answer messageBox(const QString& text, msgbox::Style style,
                              const QString& caption) override;
    bool inputBox(const QString& prompt, const QString& title, QString& value,
                  bool masked = false) override;
    std::optional<QString> chooseFile(const QString& filter) override;
    std::optional<QString> chooseSaveFile(const SaveFileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& caption) override;
    std::optional<FontChoice> chooseFont() override;
    std::optional<FontChoice> chooseFontFrom(const FontChoice& current) override;
    std::optional<quint32> chooseColour(quint32 initial) override;

    // Moves the dialog clear of the show's area once it is shown (when its size is known).
    void placeWhenShown(QWidget* dialog) const;

  private:
    WindowOwner m_ownWindows;
    QPointer<WindowOwner> m_sharedWindows;
};
