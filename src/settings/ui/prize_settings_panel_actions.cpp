// The panel's actions: save, the picture buttons, the picture-state timer and the display
// check boxes.
#include "config/config_file.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "settings/prize_settings_file.h"
#include "settings/ui/panel_host.h"
#include "settings/ui/prize_settings_panel.h"

#include <QFileInfo>
#include <QImage>
#include <QPushButton>

namespace {
using Option = PrizeSettings::Option;
} // namespace

void PrizeSettingsPanel::save() {
    const QString saveError = writeSettings();
    applyToDrawWindow(saveError);
}

QString PrizeSettingsPanel::writeSettings() {
    return prize_settings_file::writePanelValues(m_config, m_model);
}

void PrizeSettingsPanel::applyToDrawWindow(const QString& saveError) {
    // A level with an empty name does not exist for the draw, so it is not offered.
    m_host.rebuildLevelSelector(m_model.offeredNames());

    // Re-apply the selected level with what was just saved; of equal names the first counts.
    const QByteArray selected = m_host.levelSelectorText();
    const int match = m_model.firstLevelNamed(selected);
    m_host.showLevelPicture(match);
    if (match)
        m_host.setCurrentQuota(conversions::textToInt(m_model.quota(match)));

    m_host.setPictureBoxSize(conversions::textToInt(m_model.option(Option::PictureWidth)),
                             conversions::textToInt(m_model.option(Option::PictureHeight)));
    m_host.hidePanel();
    m_host.setScrollDelay(conversions::textToInt(m_model.option(Option::ScrollSpeed)));
    m_host.hidePictureBox();
    m_saveButton->setEnabled(false);

    if (saveError.isEmpty()) {
        m_dialogs.messageBox(QStringLiteral("设置完毕！抽奖过程中，请不要再修改奖项设置！"));
    } else {
        // The settings already apply to this run; the operator must know they will not
        // survive a restart.
        m_dialogs.messageBox(QStringLiteral("奖项设置已生效，但未能写入配置文件，"
                                            "下次启动将不会保留：\n%1\n"
                                            "抽奖过程中，请不要再修改奖项设置！")
                                 .arg(saveError));
    }
    emit saved();
}

void PrizeSettingsPanel::choosePicture(int level) {
    const auto chosen = m_dialogs.chooseFile(QStringLiteral("图形文件(*.jpg)|*.jpg"));
    if (!chosen)
        return;
    const QString target = picturePath(level);
    // Choosing the level's own picture again must not delete it by copying it onto itself.
    const QFileInfo source(*chosen);
    if (source.exists() && source.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return;
    // A file that is no picture would replace the prize's picture with nothing on the stage.
    const QByteArray bytes = files::readFileBytes(*chosen);
    if (QImage::fromData(bytes).isNull()) {
        m_dialogs.messageBox(
            QStringLiteral("%1 不是可以显示的图片，奖品图片没有更换。").arg(source.fileName()));
        return;
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!files::fileExists(folder))
        files::createDirectory(folder);
    if (!files::writeFileBytes(target, bytes)) {
        // Otherwise an old picture would go on showing "《有" as if the new one were in place.
        m_dialogs.messageBox(QStringLiteral("图片未能复制到 %1").arg(target));
    }
    refreshPictureState();
}

void PrizeSettingsPanel::clearPicture(int level) {
    files::deleteFile(picturePath(level));
    refreshPictureState();
}

void PrizeSettingsPanel::refreshPictureState() {
    for (int i = 0; i < PrizeSettings::kLevels; ++i) {
        const bool exists = files::fileExists(picturePath(i + 1));
        const QString caption = exists ? QStringLiteral("《有") : QStringLiteral("《无");
        if (m_browseButtons[i]->text() != caption)
            m_browseButtons[i]->setText(caption);
    }
    // Labels and pictures placed on the draw screen must never cover the open panel. Over the
    // console the panel is a window of its own, which a raise would put above open dialogs.
    QWidget* frame = parentWidget();
    if (frame && frame->isVisible() && !frame->isWindow())
        frame->raise();
}

void PrizeSettingsPanel::onRowModeClicked(bool checked) {
    m_config.writeBool(keys::kRowMode, checked);
    emit rowModeClicked(checked);
}

void PrizeSettingsPanel::onEffectsClicked(bool checked) {
    m_config.writeBool(keys::kDisableEffects, checked);
    m_host.closeCelebration();
    emit effectsDisabledClicked(checked);
}

void PrizeSettingsPanel::onButtonsClicked(bool checked) {
    m_host.setDrawButtonsHidden(checked);
    m_config.writeBool(keys::kHideButtons, checked);
    emit buttonsHiddenClicked(checked);
}

void PrizeSettingsPanel::onMaskingClicked(bool checked) {
    prize_settings_file::writeMasking(m_config, m_model, checked);
    emit maskingClicked(checked);
}
