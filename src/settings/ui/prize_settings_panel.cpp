/*
 * Builds the prize settings group box from absolutely placed controls and ties each control to one
 * field of the live PrizeSettings model. Every text or toggle change writes to the model. The
 * model's changed signal runs syncFromModel, which writes back into the controls under the
 * m_syncing guard so that this echo does not write the model again. Option edits and flag boxes
 * are kept in arrays indexed by their enum value, which syncFromModel walks to refresh them. A
 * timer started in the constructor keeps the browse captions in step with the picture files, while
 * open and closePanel route the frame's visibility through the PanelHost and enable or disable
 * saving.
 */
#include "settings/ui/prize_settings_panel.h"

#include "platform/event_files.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "settings/ui/panel_host.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
using Option = PrizeSettings::Option;
using Flag = PrizeSettings::Flag;
using Field = PrizeSettings::LevelField;

// Top edge in pixels of each level's row, in level order: level 1 at 28 and level 8 at 198; the
// browse and clear buttons sit one pixel lower.
constexpr int kRowTops[PrizeSettings::kLevels] = {28, 53, 78, 102, 126, 150, 174, 198};

// Turns this file's UTF-8 literals into QString for object names and captions.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

PrizeSettingsPanel::PrizeSettingsPanel(PrizeSettings& model, ConfigFile& config,
                                       const EventFolder& folder, const Services& services,
                                       PanelHost& host, QWidget* parent)
    : QGroupBox(parent), m_model(model), m_config(config), m_folder(folder),
      m_dialogs(services.dialogs), m_host(host) {
    setObjectName(text("分组框1"));
    setGeometry(2, 20, 264, 444);
    // The designed geometry fits a 12-pixel face; keep it whatever the application font is.
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);

    buildLevelRows();
    buildOptions();
    buildMaskingLine();

    m_saveButton = new QPushButton(text("保存"), this);
    m_saveButton->setObjectName(text("按钮_保存"));
    m_saveButton->setGeometry(68, 409, 128, 32);
    // Save starts disabled; only open enables it, while closePanel and a finished save disable it
    // again.
    m_saveButton->setEnabled(false);
    connect(m_saveButton, &QPushButton::clicked, this, &PrizeSettingsPanel::save);

    // The edits are already bound at this point; syncFromModel sets m_syncing, so this first fill
    // does not write back into the model.
    syncFromModel();
    connect(&m_model, &PrizeSettings::changed, this, &PrizeSettingsPanel::syncFromModel);

    // Runs for the panel's whole life, visible or not: the captions tell whether each level's
    // picture file exists, whoever copied or deleted it.
    m_pictureTimer = new QTimer(this);
    m_pictureTimer->setObjectName(text("时钟_判断有否图片"));
    m_pictureTimer->setInterval(kPictureStateIntervalMs);
    connect(m_pictureTimer, &QTimer::timeout, this, &PrizeSettingsPanel::refreshPictureState);
    m_pictureTimer->start();
    // One immediate pass, so the captions are right before the first 200 ms tick.
    refreshPictureState();
}

void PrizeSettingsPanel::buildLevelRows() {
    for (int i = 0; i < PrizeSettings::kLevels; ++i) {
        // The arrays count from 0 but the model and the object names count levels from 1, so level
        // 3 uses index 2 and names ending in 3.
        const int level = i + 1;
        const int top = kRowTops[i];
        const QString n = QString::number(level);
        m_names[i] = addEdit(qPrintable(text("编辑框_奖项") + n), QRect(15, top, 50, 20));
        m_quotas[i] = addEdit(qPrintable(text("编辑框_奖项人数") + n), QRect(71, top, 40, 20));
        m_perDraws[i] = addEdit(qPrintable(text("编辑框_一次抽") + n), QRect(116, top, 40, 20));
        bindLevelEdit(m_names[i], level, Field::Name);
        bindLevelEdit(m_quotas[i], level, Field::Quota);
        bindLevelEdit(m_perDraws[i], level, Field::PerDraw);

        // The browse button gets no caption here; refreshPictureState gives it "《有" or "《无".
        m_browseButtons[i] = new QPushButton(this);
        m_browseButtons[i]->setObjectName(text("按钮_奖项") + n + text("浏览"));
        m_browseButtons[i]->setGeometry(160, top + 1, 40, 20);
        connect(m_browseButtons[i], &QPushButton::clicked, this,
                [this, level] { choosePicture(level); });

        m_clearButtons[i] = new QPushButton(text("清除图片"), this);
        m_clearButtons[i]->setObjectName(text("按钮_奖项") + n + text("浏览1"));
        m_clearButtons[i]->setGeometry(201, top + 1, 57, 20);
        connect(m_clearButtons[i], &QPushButton::clicked, this,
                [this, level] { clearPicture(level); });
    }
}

void PrizeSettingsPanel::buildOptions() {
    addLabel("标签6", QRect(9, 223, 172, 22), "奖品图片框大小(像素：宽x高)：");
    QLineEdit* width = addEdit("编辑框_奖品图片宽", QRect(181, 224, 28, 25));
    addLabel("标签7", QRect(212, 226, 14, 20), "×");
    QLineEdit* height = addEdit("编辑框_奖品图片高", QRect(229, 224, 28, 25));
    addLabel("标签9", QRect(8, 250, 172, 23), "设置抽奖滚动速度(默认30毫秒):");
    QLineEdit* speed = addEdit("编辑框_滚动速度", QRect(180, 250, 53, 23));
    bindOptionEdit(width, Option::PictureWidth);
    bindOptionEdit(height, Option::PictureHeight);
    bindOptionEdit(speed, Option::ScrollSpeed);

    QCheckBox* effects = addCheckBox("选择框_禁用特效", QRect(8, 277, 254, 16),
                                     "禁用特效(中奖后有3种烟花效果随机播放)");
    QCheckBox* repeats = addCheckBox("选择框_是否允许重复抽奖", QRect(8, 297, 254, 16),
                                     "允许重复抽奖(默认不勾选，不允许重复)");
    QCheckBox* buttons = addCheckBox("选择框_不显示按钮", QRect(8, 317, 254, 16),
                                     "不显示开始按钮(默认不勾选；显示按钮)");
    QCheckBox* rows = addCheckBox("选择框_横向显示", QRect(8, 338, 254, 16),
                                  "横排显示中奖(默认不勾选,以竖排显示中奖)");
    // The enum value of each flag picks its slot in m_flagBoxes.
    bindFlagBox(effects, Flag::DisableEffects);
    bindFlagBox(repeats, Flag::AllowRepeats);
    bindFlagBox(buttons, Flag::HideButtons);
    bindFlagBox(rows, Flag::RowMode);
    // Besides the toggled binding to the model, these boxes get a clicked handler that writes
    // their config key at once; clicked fires only on user action, never when syncFromModel calls
    // setChecked.
    connect(effects, &QCheckBox::clicked, this, &PrizeSettingsPanel::onEffectsClicked);
    connect(buttons, &QCheckBox::clicked, this, &PrizeSettingsPanel::onButtonsClicked);
    connect(rows, &QCheckBox::clicked, this, &PrizeSettingsPanel::onRowModeClicked);

    QLineEdit* autoStop = addEdit("编辑框_自动停止", QRect(8, 358, 36, 18));
    addLabel("标签1", QRect(48, 355, 214, 22), "秒后自动停止滚动(默认0，需手动停止)");
    bindOptionEdit(autoStop, Option::AutoStop);
}

void PrizeSettingsPanel::buildMaskingLine() {
    QCheckBox* mask = addCheckBox("选择框_屏蔽", QRect(8, 380, 96, 18), "启用号码屏蔽");
    QLineEdit* left = addEdit("编辑框_屏蔽左", QRect(104, 378, 24, 21));
    addLabel("标签2", QRect(130, 379, 14, 20), "到");
    QLineEdit* right = addEdit("编辑框_屏蔽右", QRect(146, 378, 24, 21));
    addLabel("标签4", QRect(172, 379, 26, 20), "位用");
    QLineEdit* chars = addEdit("编辑框_屏蔽字符", QRect(198, 378, 36, 21));
    addLabel("标签5", QRect(236, 379, 26, 20), "屏蔽");
    bindFlagBox(mask, Flag::MaskEnabled);
    bindOptionEdit(left, Option::MaskLeft);
    bindOptionEdit(right, Option::MaskRight);
    bindOptionEdit(chars, Option::MaskChars);
    // Only the masking box writes at once on a click; the three masking edits reach the file
    // through save.
    connect(mask, &QCheckBox::clicked, this, &PrizeSettingsPanel::onMaskingClicked);
}

QLineEdit* PrizeSettingsPanel::addEdit(const char* name, const QRect& geometry) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(text(name));
    edit->setGeometry(geometry);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

QLabel* PrizeSettingsPanel::addLabel(const char* name, const QRect& geometry, const char* caption) {
    auto* label = new QLabel(text(caption), this);
    label->setObjectName(text(name));
    label->setGeometry(geometry);
    return label;
}

QCheckBox* PrizeSettingsPanel::addCheckBox(const char* name, const QRect& geometry,
                                           const char* caption) {
    auto* box = new QCheckBox(text(caption), this);
    box->setObjectName(text(name));
    box->setGeometry(geometry);
    return box;
}

void PrizeSettingsPanel::bindLevelEdit(QLineEdit* edit, int level, Field field) {
    connect(edit, &QLineEdit::textChanged, this, [this, level, field](const QString& value) {
        // textChanged also fires on the setText calls of syncFromModel, and this test keeps that
        // echo out of the model.
        if (!m_syncing)
            m_model.setLevelField(level, field, codec::fromUnicode(value));
    });
}

void PrizeSettingsPanel::bindOptionEdit(QLineEdit* edit, Option option) {
    // The option's enum value is its slot, so syncFromModel finds the edit again by turning the
    // index back into an Option.
    m_optionEdits[int(option)] = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, option](const QString& value) {
        if (!m_syncing)
            m_model.setOption(option, codec::fromUnicode(value));
    });
}

void PrizeSettingsPanel::bindFlagBox(QCheckBox* box, Flag flag) {
    m_flagBoxes[int(flag)] = box;
    // toggled, unlike clicked, also follows programmatic changes, and those are kept out of the
    // model by m_syncing.
    connect(box, &QCheckBox::toggled, this, [this, flag](bool checked) {
        if (!m_syncing)
            m_model.setFlag(flag, checked);
    });
}

// Shows the model's values. A field whose text already shows the value is left alone, so a
// field being typed in keeps its cursor, and bytes that do not decode cleanly stay in the
// model untouched until the operator edits that field.
void PrizeSettingsPanel::syncFromModel() {
    // This is set before any setText, because each setText emits textChanged synchronously into
    // the bindings.
    m_syncing = true;
    auto show = [](QLineEdit* edit, const QByteArray& value) {
        const QString wanted = codec::toUnicode(value);
        // If the model holds "10" and the edit shows "10", nothing is set and the cursor stays; if
        // the edit shows "1", its text is replaced by "10".
        if (edit->text() != wanted)
            edit->setText(wanted);
    };
    for (int i = 0; i < PrizeSettings::kLevels; ++i) {
        show(m_names[i], m_model.name(i + 1));
        show(m_quotas[i], m_model.quota(i + 1));
        show(m_perDraws[i], m_model.perDraw(i + 1));
    }
    for (int o = 0; o < int(m_optionEdits.size()); ++o)
        show(m_optionEdits[o], m_model.option(Option(o)));
    for (int f = 0; f < int(m_flagBoxes.size()); ++f)
        m_flagBoxes[f]->setChecked(m_model.flag(Flag(f)));
    // The guard is cleared only after every control is filled, so later user edits reach the model
    // again.
    m_syncing = false;
}

void PrizeSettingsPanel::open() {
    // The host makes the frame visible first, and then the box itself is shown inside it.
    m_host.showPanel();
    setVisible(true);
    m_saveButton->setEnabled(true);
}

void PrizeSettingsPanel::closePanel() {
    // Only the host's frame is hidden; the group box keeps its own visibility for the next open.
    m_host.hidePanel();
    m_saveButton->setEnabled(false);
}

bool PrizeSettingsPanel::isSaveEnabled() const {
    return m_saveButton->isEnabled();
}

QString PrizeSettingsPanel::picturePath(int level) const {
    // choosePicture writes to this path, clearPicture deletes it and the timer checks whether it
    // exists, so all three see the same file for a level.
    return m_folder.path(event_files::prizePicture(level));
}
