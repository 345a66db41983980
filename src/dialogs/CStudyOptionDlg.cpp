#include "dialogs/CStudyOptionDlg.h"

#include "settings/Settings.h"
#include "settings/TextSizes.h"
#include "templates/StudyOptionDialogTemplate.h"

#include <QComboBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Id = res::StudyOptionControl;

namespace {

// The list shows the template's size first, then every step of TextSizes.
int EntryOfTextSize(int textSize)
{
    const auto *step = std::find(TextSizes.begin(), TextSizes.end(), textSize);
    return step == TextSizes.end() ? 0 : static_cast<int>(step - TextSizes.begin()) + 1;
}

} // namespace

CStudyOptionDlg::CStudyOptionDlg(Settings &settings, QWidget *parent)
    : TemplateDialog(res::StudyOptionDialogTemplate(), u"CStudyOptionDlg"_s, parent)
    , m_settings(settings)
{
    ConnectButton(res::IdOk, &CStudyOptionDlg::OnOK);
    ConnectButton(res::IdCancel, &QDialog::reject);

    Button(Id::RandomOrder)->setChecked(m_settings.RandomOrder == 1);
    Button(m_settings.MaskWidth == 1 ? Id::MaskFixed : Id::MaskPerTwoBytes)->setChecked(true);
    auto *sizes = qobject_cast<QComboBox *>(Control(Id::TextSize));
    sizes->setEditable(false); // only the sizes of the list
    sizes->setCurrentIndex(EntryOfTextSize(m_settings.TextSize));
    auto *readings = qobject_cast<QComboBox *>(Control(Id::Readings));
    readings->setEditable(false);
    readings->setCurrentIndex(m_settings.Readings);
}

void CStudyOptionDlg::OnOK()
{
    m_settings.RandomOrder = Button(Id::RandomOrder)->isChecked() ? 1 : 0;
    m_settings.MaskWidth = Button(Id::MaskFixed)->isChecked() ? 1 : 0;
    const int entry = qobject_cast<QComboBox *>(Control(Id::TextSize))->currentIndex();
    m_settings.TextSize = entry <= 0 ? 0 : TextSizes[static_cast<std::size_t>(entry - 1)];
    // The readings key turns readings on to what was chosen here last.
    m_settings.Readings =
        std::max(0, qobject_cast<QComboBox *>(Control(Id::Readings))->currentIndex());
    if (m_settings.Readings != 0)
        m_settings.ReadingsOn = m_settings.Readings;
    accept();
}
