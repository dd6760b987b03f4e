#pragma once

#include <QComboBox>
#include <QStringList>

// The prize level selector: an editable drop-down list. Adding or removing level names never
// changes the typed text and emits nothing (a Qt combo box would otherwise select its first
// item by itself); only the operator's choices and edits reach the level selection.
class LevelSelector : public QComboBox {
    Q_OBJECT
  public:
    explicit LevelSelector(QWidget* parent = nullptr);

    void clearLevels();
    void addLevel(const QString& name);
    QStringList levels() const;

  signals:
    // The selector grew to show its longest level name whole (by this many pixels).
    void grown(int pixels);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Wide enough for the longest level name ("阳光普照奖"); it never shrinks below the
    // width it was given.
    void fitToLevels();
};
