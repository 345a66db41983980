// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/COptionDlg.h"

#include "dialogs/CStudyOptionDlg.h"
#include "dialogs/CVersionDlg.h"
#include "platform/Platform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/OptionDialogTemplate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace Id = res::OptionControl;

namespace {

// Moves option values between the shared settings and the controls of a template dialog, and on to
// the store when OK is pressed. The constructor fills the controls once through OnInitDialog, and
// OnOK reads them back into m_settings, so leaving by Cancel changes nothing there. The study
// options take a second path: m_study starts out from the settings, the smaller dialog works on
// it, and OnOK compares it with m_settings group by group. The helpers at the end translate
// between stored numbers and control ids or list positions.
constexpr int OptionsHelpContext = 3000;

// Editors are programs: on Windows they end in .exe; elsewhere they have no
// extension at all, so a list of every file follows and is the one chosen.
QList<FileFilter> EditorFilters()
{
    QList<FileFilter> filters{{res::LoadString(res::StringId::EditorsFilter), {u"*.exe"_s}}};
#ifndef Q_OS_WIN
    filters.append({res::LoadString(res::StringId::AllFilesFilter), {u"*.*"_s}});
#endif
    return filters;
}

} // namespace

COptionDlg::COptionDlg(Settings &settings, SettingsStore &store, Platform &platform, bool autoMode,
                       QWidget *parent)
    : TemplateDialog(res::OptionDialogTemplate(), u"COptionDlg"_s, parent)
    , m_settings(settings)
    , m_store(store)
    , m_platform(platform)
    , m_study(settings)
{
    ConnectButton(res::IdOk, &COptionDlg::OnOK);
    ConnectButton(res::IdCancel, &QDialog::reject);
    ConnectButton(Id::ChangeEditor, &COptionDlg::OnChangeEditor);
    ConnectButton(Id::Help, &COptionDlg::OnOptionHelp);
    ConnectButton(Id::Version, &COptionDlg::OnVersion);
    ConnectButton(Id::StudyOptions, &COptionDlg::OnStudyOptions);
    OnInitDialog(autoMode);
}

void COptionDlg::OnInitDialog(bool autoMode)
{
    // The setting is an offset from the first button's id, so the ids of a group must stay
    // consecutive and in the order of the stored values: 2 checks MaskBrackets + 2.
    CheckRadioButton(Id::MaskBrackets, Id::ShowAsItIs, Id::MaskBrackets + m_settings.DispMode);
    SetCheck(Id::StartUp, m_settings.StartUp);
    CheckRadioButton(Id::ExtensionTxt, Id::ExtensionHps, Id::ExtensionTxt + m_settings.Extension);
    Edit(Id::Editor)->setText(m_settings.Editor);
    SelectEntry(Id::Brackets, m_settings.Demilita);
    SelectEntry(Id::MaskSymbol, m_settings.Mask);
    // The interval counts from 1 and the list from 0: a setting of 5 selects entry 4, and OnOK
    // adds the 1 back.
    SelectEntry(Id::Interval, m_settings.Sapn - 1);
    if (autoMode)
        Control(Id::Interval)->setEnabled(false);
    SetCheck(Id::Strip, m_settings.Strip);
}

void COptionDlg::OnOK()
{
    m_settings.DispMode = CheckedRadioButton(Id::MaskBrackets, Id::ShowAsItIs, m_settings.DispMode);
    m_settings.Extension =
        CheckedRadioButton(Id::ExtensionTxt, Id::ExtensionHps, m_settings.Extension);
    m_settings.StartUp = Check(Id::StartUp);
    m_settings.Strip = Check(Id::Strip);
    m_settings.Editor = Edit(Id::Editor)->text();
    m_settings.Demilita = SelectedEntry(Id::Brackets, m_settings.Demilita);
    m_settings.Mask = SelectedEntry(Id::MaskSymbol, m_settings.Mask);
    // Also while the list is disabled: the interval then stays as it was.
    m_settings.Sapn = SelectedEntry(Id::Interval, m_settings.Sapn - 1) + 1;
    // Takes its values from m_settings, so every field above has to be assigned first.
    StoreOptions(m_store, m_settings);
    // The study options have value names of their own, stored after the
    // eight and only when the small dialog changed them.
    if (m_study.RandomOrder != m_settings.RandomOrder ||
        m_study.MaskWidth != m_settings.MaskWidth || m_study.TextSize != m_settings.TextSize) {
        // The group is copied whole before storing, as the store function is handed m_settings and
        // not m_study.
        m_settings.RandomOrder = m_study.RandomOrder;
        m_settings.MaskWidth = m_study.MaskWidth;
        m_settings.TextSize = m_study.TextSize;
        StoreStudyOptions(m_store, m_settings);
    }
    if (m_study.Readings != m_settings.Readings || m_study.ReadingsOn != m_settings.ReadingsOn) {
        m_settings.Readings = m_study.Readings;
        m_settings.ReadingsOn = m_study.ReadingsOn;
        StoreReadings(m_store, m_settings);
    }
    // And those of reviews after them, likewise.
    if (m_study.Speech != m_settings.Speech || m_study.Accent != m_settings.Accent) {
        m_settings.Speech = m_study.Speech;
        m_settings.Accent = m_study.Accent;
        StoreSpeech(m_store, m_settings);
    }
    // One differing field is enough to write the whole group again.
    if (m_study.DueFirst != m_settings.DueFirst || m_study.Retention != m_settings.Retention ||
        m_study.ReviewWeights != m_settings.ReviewWeights ||
        m_study.AgainInSession != m_settings.AgainInSession ||
        m_study.AgainAfter != m_settings.AgainAfter ||
        m_study.SyncFolder != m_settings.SyncFolder) {
        m_settings.DueFirst = m_study.DueFirst;
        m_settings.Retention = m_study.Retention;
        m_settings.ReviewWeights = m_study.ReviewWeights;
        m_settings.AgainInSession = m_study.AgainInSession;
        m_settings.AgainAfter = m_study.AgainAfter;
        m_settings.SyncFolder = m_study.SyncFolder;
        StoreReviewOptions(m_store, m_settings);
    }
    accept();
}

void COptionDlg::OnChangeEditor()
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::ChangeEditorTitle);
    request.filters = EditorFilters();
    // Picks the last filter, index 0 on Windows and 1 elsewhere, so the list of every file must
    // stay at the end of EditorFilters.
    request.selectedFilter = static_cast<int>(request.filters.size()) - 1;
    // A cancelled choice leaves the field alone; a chosen path reaches the settings only through
    // OnOK.
    if (const std::optional<QString> chosen = m_platform.OpenFile(this, request))
        Edit(Id::Editor)->setText(*chosen);
}

void COptionDlg::OnOptionHelp()
{
    m_platform.Help(this, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Context,
                    OptionsHelpContext);
}

void COptionDlg::OnVersion()
{
    CVersionDlg version(this);
    m_platform.RunModal(version);
}

void COptionDlg::OnStudyOptions()
{
    // Works on m_study, so changes last from one opening to the next but reach m_settings only if
    // this dialog ends with OK.
    CStudyOptionDlg study(m_study, m_platform, this);
    m_platform.RunModal(study);
}

// A value outside first to last, as a damaged setting may give, checks no button.
void COptionDlg::CheckRadioButton(int first, int last, int checked)
{
    if (checked >= first && checked <= last)
        Button(checked)->setChecked(true);
}

// The reverse of CheckRadioButton: returns the checked button's offset from first, or current when
// none is checked, so a setting that matched no button is kept.
int COptionDlg::CheckedRadioButton(int first, int last, int current) const
{
    for (int id = first; id <= last; ++id) {
        if (Button(id)->isChecked())
            return id - first;
    }
    return current;
}

void COptionDlg::SetCheck(int id, int value)
{
    // Only exactly 1 counts as on; any other value shows unchecked and is read back by Check as 0.
    Button(id)->setChecked(value == 1);
}

int COptionDlg::Check(int id) const
{
    return Button(id)->isChecked() ? 1 : 0;
}

void COptionDlg::SelectEntry(int list, int index)
{
    auto *combo = qobject_cast<QComboBox *>(Control(list));
    // An index outside the list, such as -1 from an interval of 0, selects nothing instead of a
    // wrong entry.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

int COptionDlg::SelectedEntry(int list, int current) const
{
    const auto *combo = qobject_cast<QComboBox *>(Control(list));
    const int index = combo->currentIndex();
    // In a list that can be typed into, the index may still name an entry whose text no longer
    // matches; then, as with no selection, the setting keeps its current value.
    if (index < 0 || combo->itemText(index) != combo->currentText())
        return current;
    return index;
}
