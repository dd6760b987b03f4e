#pragma once

#include <QByteArray>
#include <QList>

// What the prize settings panel needs from the draw window and the draw engine. The panel
// owns its controls and the configuration writes; everything it changes outside itself goes
// through this interface, so the panel can be tested with a recording fake.
class PanelHost {
  public:
    virtual ~PanelHost() = default;

    // Show the frame that holds the panel (password login).
    virtual void showPanel() = 0;

    // Save, in this order:
    // Refill the level selector with these names (code-page text), in this order.
    virtual void rebuildLevelSelector(const QList<QByteArray>& names) = 0;
    // The selector's current text after the rebuild (code-page text).
    virtual QByteArray levelSelectorText() const = 0;
    // Give the prize picture box these bytes (empty bytes empty the picture).
    virtual void showLevelPicture(int level) = 0;
    // The quota of the selected level, used by the draw.
    virtual void setCurrentQuota(int quota) = 0;
    virtual void setPictureBoxSize(int width, int height) = 0;
    // Hide the frame that holds the panel (the panel's own save button is disabled apart).
    virtual void hidePanel() = 0;
    virtual void setScrollDelay(int milliseconds) = 0;
    virtual void hidePictureBox() = 0;

    // Check boxes:
    // Start and stop buttons 0 pixels high when hidden, 70 when shown.
    virtual void setDrawButtonsHidden(bool hidden) = 0;
    // Close a celebration that is showing, if any.
    virtual void closeCelebration() = 0;
};
