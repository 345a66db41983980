// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CStudyOptionDlg.h"

#include "platform/Platform.h"
#include "review/FsrsParameters.h"
#include "settings/Settings.h"
#include "settings/TextSizes.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/StudyOptionDialogTemplate.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Id = res::StudyOptionControl;

namespace {

// The list shows the template's size first, then every step of TextSizes.
int EntryOfTextSize(int textSize)
{
    // Entry 0 stands for the template's size, so the steps are shifted by one: the third step
    // gives entry 3. A size that is no step also gives 0. OnOK reverses this with entry - 1.
    const auto *step = std::find(TextSizes.begin(), TextSizes.end(), textSize);
    return step == TextSizes.end() ? 0 : static_cast<int>(step - TextSizes.begin()) + 1;
}

// The retention list holds every per cent from the lowest on.
constexpr int LowestRetention = 80;

// A number of the weights as the learner reads it: as few digits as it needs.
QString Number(double value)
{
    // The g format gives up to 8 significant digits and drops trailing zeros, so 0.5 stays 0.5 and
    // is not padded.
    return QString::number(value, 'g', 8);
}

} // namespace

// The constructor only copies the settings into the controls. They are written back in OnOK alone,
// so Cancel, which goes straight to reject, leaves them as they were.
CStudyOptionDlg::CStudyOptionDlg(Settings &settings, Platform &platform, QWidget *parent)
    : TemplateDialog(res::StudyOptionDialogTemplate(), u"CStudyOptionDlg"_s, parent)
    , m_settings(settings)
    , m_platform(platform)
{
    ConnectButton(res::IdOk, &CStudyOptionDlg::OnOK);
    ConnectButton(res::IdCancel, &QDialog::reject);
    ConnectButton(Id::SyncChooser, &CStudyOptionDlg::OnChooseSyncFolder);

    Button(Id::RandomOrder)->setChecked(m_settings.RandomOrder == 1);
    // Checking one of the two buttons is enough. A value other than 1 selects the second, and OnOK
    // then stores it as 0.
    Button(m_settings.MaskWidth == 1 ? Id::MaskFixed : Id::MaskPerTwoBytes)->setChecked(true);
    auto *sizes = qobject_cast<QComboBox *>(Control(Id::TextSize));
    sizes->setEditable(false); // only the sizes of the list
    sizes->setCurrentIndex(EntryOfTextSize(m_settings.TextSize));
    auto *readings = qobject_cast<QComboBox *>(Control(Id::Readings));
    readings->setEditable(false);
    // The setting is the index itself, so the order of the list fixes the meaning of the stored
    // number. A value beyond the list selects nothing, which OnOK reads as 0.
    readings->setCurrentIndex(m_settings.Readings);
    auto *speech = qobject_cast<QComboBox *>(Control(Id::Speech));
    speech->setEditable(false);
    speech->setCurrentIndex(m_settings.Speech);
    speech->setToolTip(res::LoadString(res::StringId::TipSpeak)); // names the speech key
    Button(Id::Accent)->setChecked(m_settings.Accent == 1);
    Button(Id::DueFirst)->setChecked(m_settings.DueFirst == 1);
    auto *retention = qobject_cast<QComboBox *>(Control(Id::Retention));
    retention->setEditable(false);
    // A retention of 90 selects entry 10. A value outside the list leaves nothing selected, and
    // OnOK then keeps the old value.
    retention->setCurrentIndex(m_settings.Retention - LowestRetention);
    Edit(Id::ReviewWeights)->setText(m_settings.ReviewWeights);
    Button(Id::AgainInSession)->setChecked(m_settings.AgainInSession == 1);
    auto *againAfter = qobject_cast<QComboBox *>(Control(Id::AgainAfter));
    againAfter->setEditable(false);
    // A number written into the settings file by hand joins the list.
    const QString after = QString::number(m_settings.AgainAfter);
    // The number is added only when missing, so it never appears twice. It goes to the end of the
    // list and not into numeric order.
    if (againAfter->findText(after) < 0)
        againAfter->addItem(after);
    againAfter->setCurrentIndex(againAfter->findText(after));
    Edit(Id::ReviewWeights)->setPlaceholderText(res::LoadString(res::StringId::WeightsPlaceholder));
    Edit(Id::SyncFolder)->setText(QDir::toNativeSeparators(m_settings.SyncFolder));
    Edit(Id::SyncFolder)->setPlaceholderText(res::LoadString(res::StringId::SyncFolderPlaceholder));
}

// An empty result means that the weights can be used; otherwise it is the message for the learner.
// OnOK relies on this.
QString CStudyOptionDlg::WeightsProblem(const QString &weights) const
{
    // A blank field is a valid choice and must not reach the parser.
    if (weights.trimmed().isEmpty())
        return {};
    const review::ParsedParameters parsed = review::ParseParameters(weights.toStdString());
    using review::ParameterError;
    switch (parsed.Error) {
    case ParameterError::None:
        return {};
    case ParameterError::WrongCount:
        return res::LoadString(res::StringId::WeightsCount).arg(parsed.Count);
    case ParameterError::NotANumber:
        // Index counts from 0 but the learner counts from 1, so index 4 is reported as weight 5.
        return res::LoadString(res::StringId::WeightNotANumber)
            .arg(parsed.Index + 1)
            .arg(QString::fromStdString(parsed.Text));
    case ParameterError::OutOfRange: {
        // The limits differ by weight, so they are looked up for the one that failed.
        const review::ParameterRange range = review::RangeOf(parsed.Index);
        return res::LoadString(res::StringId::WeightOutOfRange)
            .arg(parsed.Index + 1)
            .arg(QString::fromStdString(parsed.Text), Number(range.Minimum), Number(range.Maximum));
    }
    }
    return {};
}

void CStudyOptionDlg::OnChooseSyncFolder()
{
    const std::optional<QString> folder =
        m_platform.ChooseFolder(this, res::LoadString(res::StringId::ChooseSyncFolder),
                                Edit(Id::SyncFolder)->text().trimmed());
    // The folder goes into the field only, and OnOK moves it to the settings. Without a choice the
    // typed text stays.
    if (folder)
        Edit(Id::SyncFolder)->setText(*folder);
}

void CStudyOptionDlg::OnOK()
{
    // Nothing is taken over while the weights cannot be used.
    const QString weights = Edit(Id::ReviewWeights)->text().trimmed();
    if (const QString problem = WeightsProblem(weights); !problem.isEmpty()) {
        m_platform.MessageBox(this, problem, MessageStyle::Ok());
        // The dialog stays open with the rejected text selected, so that typing replaces it.
        Edit(Id::ReviewWeights)->setFocus();
        Edit(Id::ReviewWeights)->selectAll();
        return;
    }
    m_settings.RandomOrder = Button(Id::RandomOrder)->isChecked() ? 1 : 0;
    m_settings.MaskWidth = Button(Id::MaskFixed)->isChecked() ? 1 : 0;
    const int entry = qobject_cast<QComboBox *>(Control(Id::TextSize))->currentIndex();
    // This reverses EntryOfTextSize: entry 3 takes TextSizes[2], while entry 0 or no selection
    // (-1) stores 0 for the template's size.
    m_settings.TextSize = entry <= 0 ? 0 : TextSizes[static_cast<std::size_t>(entry - 1)];
    // The readings key turns readings on to what was chosen here last.
    m_settings.Readings =
        std::max(0, qobject_cast<QComboBox *>(Control(Id::Readings))->currentIndex());
    // Turning the readings off leaves ReadingsOn alone, so the last choice is remembered.
    if (m_settings.Readings != 0)
        m_settings.ReadingsOn = m_settings.Readings;
    // With nothing selected the index is -1, which is stored as 0.
    m_settings.Speech = std::max(0, qobject_cast<QComboBox *>(Control(Id::Speech))->currentIndex());
    m_settings.Accent = Button(Id::Accent)->isChecked() ? 1 : 0;
    m_settings.DueFirst = Button(Id::DueFirst)->isChecked() ? 1 : 0;
    const int percent = qobject_cast<QComboBox *>(Control(Id::Retention))->currentIndex();
    // Entry 10 gives 80 + 10 = 90 per cent.
    m_settings.Retention = percent < 0 ? m_settings.Retention : LowestRetention + percent;
    m_settings.ReviewWeights = weights;
    m_settings.AgainInSession = Button(Id::AgainInSession)->isChecked() ? 1 : 0;
    // The text is read and not the index, because the constructor may have added an entry. Text
    // that is no number gives 0, and the old value is kept.
    const int after = qobject_cast<QComboBox *>(Control(Id::AgainAfter))->currentText().toInt();
    m_settings.AgainAfter = after > 0 ? after : m_settings.AgainAfter;
    m_settings.SyncFolder = QDir::fromNativeSeparators(Edit(Id::SyncFolder)->text().trimmed());
    // Accepting comes last, so whoever waits for the dialog finds the settings complete.
    accept();
}
