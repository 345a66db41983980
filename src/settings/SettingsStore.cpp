// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "settings/FileNameBytes.h"
#include "settings/TextSizes.h"

#include "deck/DeckLines.h"

#include <QVariant>

#include <limits>

namespace {

// These two names decide where QSettings keeps the values. With either changed, the program would
// no longer find the settings stored before.
constexpr auto Organisation = "Sazanka";
constexpr auto Application = "ZA zuv Ozorede";

// One integer option: its value name, default and valid range.
struct IntOption
{
    // Read with fromLatin1, and the key in the user's store: renaming one loses the value stored
    // under the old name.
    const char *name;
    // The member the value goes to, which lets LoadSettings fill all the integer fields in one
    // loop.
    int Settings::*field;
    // Used when the value is missing, no number or out of range. It is not checked against the
    // range itself, and it agrees with the initial value of the field in Settings.
    int defaultValue;
    // Both bounds are themselves valid values.
    int minimum;
    int maximum;
};

// In the order the card window loads them.
constexpr IntOption IntOptions[] = {
    {"StartUp", &Settings::StartUp, 0, 0, 1},
    {"DispMode", &Settings::DispMode, 0, 0, 1},
    {"Extension", &Settings::Extension, 0, 0, 1},
    {"Demilita", &Settings::Demilita, 0, 0, 4},
    {"Mask", &Settings::Mask, 0, 0, 7},
    {"Sapn", &Settings::Sapn, 3, 1, 10},
    {"Strip", &Settings::Strip, 0, 0, 1},
    {"FilePos", &Settings::FilePos, 0, 0, std::numeric_limits<int>::max()},
    {"RandomOrder", &Settings::RandomOrder, 0, 0, 1},
    {"RandomSeed", &Settings::RandomSeed, 0, std::numeric_limits<int>::min(),
     std::numeric_limits<int>::max()},
    {"RandomStart", &Settings::RandomStart, 0, 0, std::numeric_limits<int>::max()},
    {"RandomPlace", &Settings::RandomPlace, 0, 0, std::numeric_limits<int>::max()},
    {"RandomCount", &Settings::RandomCount, 0, 0, std::numeric_limits<int>::max()},
    {"MaskWidth", &Settings::MaskWidth, 0, 0, 1},
    {"TextSize", &Settings::TextSize, 0, 0, MaxTextSize},
    {"Readings", &Settings::Readings, 0, 0, 2},
    {"ReadingsOn", &Settings::ReadingsOn, 2, 1, 2},
    {"Speech", &Settings::Speech, 0, 0, 3},
    {"Accent", &Settings::Accent, 0, 0, 1},
    {"DueFirst", &Settings::DueFirst, 1, 0, 1},
    {"DueFirstTold", &Settings::DueFirstTold, 0, 0, 1},
    {"AgainInSession", &Settings::AgainInSession, 0, 0, 1},
    {"AgainAfter", &Settings::AgainAfter, 10, 1, 100},
    {"Retention", &Settings::Retention, 90, 80, 97},
};

const QString FileNameEntry = QStringLiteral("FileName");
const QString ItemLengthEntry = QStringLiteral("ItemLength");
const QString ItemHashEntry = QStringLiteral("ItemHash");
// A 64-bit number in hexadecimal has at most 16 digits. StoreShownItem pads to this length and
// LoadShownItem accepts no other.
constexpr int HashDigits = 16;
const QString EditorEntry = QStringLiteral("Editor");
const QString ReviewWeightsEntry = QStringLiteral("ReviewWeights");
const QString SyncFolderEntry = QStringLiteral("SyncFolder");
// Must stay equal to the initial FileName in Settings: SampleDeckInstead compares with that one to
// tell whether the learner has chosen a deck.
const QString DefaultFileName = QStringLiteral("define.txt");
const QString DefaultEditor = QStringLiteral("notepad.exe");

} // namespace

// NativeFormat is the platform's own store: the registry on Windows, an INI file on Linux.
SettingsStore::SettingsStore()
    : SettingsStore(QSettings::NativeFormat)
{}

SettingsStore::SettingsStore(QSettings::Format format)
    : m_settings(format, QSettings::UserScope, QString::fromLatin1(Organisation),
                 QString::fromLatin1(Application))
{}

// The slash is the group separator of QSettings: section "Option" and entry "Mask" give
// "Option/Mask", the entry Mask in the group Option.
QString SettingsStore::Key(const QString &section, const QString &entry)
{
    return section + QLatin1Char('/') + entry;
}

// Gives defaultValue for a missing entry, for one that is no whole number and for one that does
// not fit an int. Whether the number makes sense for its option is left to the caller.
int SettingsStore::GetProfileInt(const QString &section, const QString &entry,
                                 int defaultValue) const
{
    const QVariant value = m_settings.value(Key(section, entry));
    if (!value.isValid())
        return defaultValue;
    // An INI file gives every value back as text; the registry gives a number.
    bool ok = false;
    // Read in 64 bits first, so that a number such as 3000000000 is seen to be too large and gives
    // the default instead of a wrapped value.
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(number);
}

// The default stands in only for a missing entry or one that cannot become text; an entry stored
// empty comes back empty. Weights written by hand without quotes as 0.4,1.2 arrive as a list of
// two and come back as "0.4, 1.2".
QString SettingsStore::GetProfileString(const QString &section, const QString &entry,
                                        const QString &defaultValue) const
{
    const QVariant value = m_settings.value(Key(section, entry));
    if (!value.isValid())
        return defaultValue;
    // An INI file reads an unquoted text with commas as a list of its parts,
    // each without the blanks around it; put back together they are the
    // text as written, up to those blanks.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    // A file name with bytes beyond UTF-8, stored as its bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return DecodeFileName(value.toByteArray());
    if (!value.canConvert<QString>())
        return defaultValue;
    return value.toString();
}

// Written through at once: the value does not wait for the event loop or the end of the program,
// and a crash later on does not lose it.
void SettingsStore::WriteProfileInt(const QString &section, const QString &entry, int value)
{
    m_settings.setValue(Key(section, entry), value);
    m_settings.sync(); // a failure shows in status() and is ignored
}

// The counterpart of GetProfileString, which knows from the type of the stored value, text or
// bytes, whether it must decode it.
void SettingsStore::WriteProfileString(const QString &section, const QString &entry,
                                       const QString &value)
{
    // A text in UTF-8 is stored as it always was; a file name with bytes
    // beyond UTF-8 as those bytes, which the store writes in a form of its
    // own ("@ByteArray(...)" in an INI file) that no text it wrote takes.
    if (HasBytesBeyondUtf8(value))
        m_settings.setValue(Key(section, entry), EncodeFileName(value));
    else
        m_settings.setValue(Key(section, entry), value);
    m_settings.sync();
}

// Fills every field but Editor, which LoadEditor reads and which keeps the value it had.
void LoadSettings(Settings &settings, const SettingsStore &store)
{
    for (const IntOption &option : IntOptions) {
        const int value = store.GetProfileInt(
            SettingsStore::Section, QString::fromLatin1(option.name), option.defaultValue);
        const bool inRange = value >= option.minimum && value <= option.maximum;
        // A value out of range is replaced, not moved to the nearest bound: a stored Retention of
        // 99 gives 90, not 97.
        settings.*option.field = inRange ? value : option.defaultValue;
    }
    settings.FileName =
        store.GetProfileString(SettingsStore::Section, FileNameEntry, DefaultFileName);
    // A deck must have a name, so an empty one counts as missing. The weights and the sync folder
    // below may stay empty, which has a meaning of its own for them.
    if (settings.FileName.isEmpty())
        settings.FileName = DefaultFileName;
    settings.ReviewWeights =
        store.GetProfileString(SettingsStore::Section, ReviewWeightsEntry, QString());
    settings.SyncFolder =
        store.GetProfileString(SettingsStore::Section, SyncFolderEntry, QString());
}

void LoadEditor(Settings &settings, const SettingsStore &store)
{
    // Unlike the deck's name, an editor stored empty is left empty here.
    settings.Editor = store.GetProfileString(SettingsStore::Section, EditorEntry, DefaultEditor);
}

// Stores the offset alone, for use without a full Settings. A negative one would be read back as
// 0, the default.
void StoreDeckPosition(SettingsStore &store, int filePos)
{
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("FilePos"), filePos);
}

// The fingerprint of the item last shown, or nullopt when none was stored or the entries do not
// form one. Both entries must pass: a length or a hash alone identifies nothing.
std::optional<deck::ItemFingerprint> LoadShownItem(const SettingsStore &store)
{
    // The default of -1 is no valid length, so a store without the entry fails the check below.
    const int length = store.GetProfileInt(SettingsStore::Section, ItemLengthEntry, -1);
    const QString hash = store.GetProfileString(SettingsStore::Section, ItemHashEntry, QString());
    bool ok = false;
    const qulonglong value = hash.toULongLong(&ok, 16);
    // The size check also turns away the empty hash that StoreShownItem writes for no item, and a
    // hash cut short, which would still parse as a number.
    if (length < 0 || length > static_cast<int>(deck::MaxLineLength) || hash.size() != HashDigits ||
        !ok)
        return std::nullopt;
    return deck::ItemFingerprint{static_cast<std::uint32_t>(length), value};
}

// Without an item both entries are overwritten, 0 and an empty text, so that the fingerprint of an
// earlier item does not remain. The empty hash is what marks it, since 0 passes as a length.
void StoreShownItem(SettingsStore &store, const std::optional<deck::ItemFingerprint> &item)
{
    store.WriteProfileInt(SettingsStore::Section, ItemLengthEntry,
                          item ? static_cast<int>(item->Length) : 0);
    // Padded with zeros to the full width: a hash of 0x1f is stored as 000000000000001f.
    store.WriteProfileString(
        SettingsStore::Section, ItemHashEntry,
        item ? QStringLiteral("%1").arg(item->Hash, HashDigits, 16, QLatin1Char('0')) : QString());
}

// A name with bytes beyond UTF-8 survives this, as WriteProfileString stores it as bytes.
void StoreDeckPath(SettingsStore &store, const QString &fileName)
{
    store.WriteProfileString(SettingsStore::Section, FileNameEntry, fileName);
}

// Writes the values as they are, without a check of range; one out of range is replaced by its
// default when LoadSettings reads it.
void StoreOptions(SettingsStore &store, const Settings &settings)
{
    const QString &section = SettingsStore::Section;
    store.WriteProfileInt(section, QStringLiteral("DispMode"), settings.DispMode);
    store.WriteProfileInt(section, QStringLiteral("Extension"), settings.Extension);
    store.WriteProfileInt(section, QStringLiteral("StartUp"), settings.StartUp);
    // LoadSettings does not read the editor, so LoadEditor must have filled settings before this,
    // or the editor the user chose is overwritten by the one settings began with.
    store.WriteProfileString(section, EditorEntry, settings.Editor);
    store.WriteProfileInt(section, QStringLiteral("Demilita"), settings.Demilita);
    store.WriteProfileInt(section, QStringLiteral("Mask"), settings.Mask);
    store.WriteProfileInt(section, QStringLiteral("Sapn"), settings.Sapn);
    store.WriteProfileInt(section, QStringLiteral("Strip"), settings.Strip);
}

// Leaves the random pass in progress alone: its seed and places are stored by StoreRandomPass.
void StoreStudyOptions(SettingsStore &store, const Settings &settings)
{
    const QString &section = SettingsStore::Section;
    store.WriteProfileInt(section, QStringLiteral("RandomOrder"), settings.RandomOrder);
    store.WriteProfileInt(section, QStringLiteral("MaskWidth"), settings.MaskWidth);
    StoreTextSize(store, settings.TextSize);
}

void StoreSpeech(SettingsStore &store, const Settings &settings)
{
    const QString &section = SettingsStore::Section;
    store.WriteProfileInt(section, QStringLiteral("Speech"), settings.Speech);
    store.WriteProfileInt(section, QStringLiteral("Accent"), settings.Accent);
}

// DueFirstTold is not among these, so storing the options does not change whether the learner has
// been told.
void StoreReviewOptions(SettingsStore &store, const Settings &settings)
{
    const QString &section = SettingsStore::Section;
    store.WriteProfileInt(section, QStringLiteral("DueFirst"), settings.DueFirst);
    store.WriteProfileInt(section, QStringLiteral("Retention"), settings.Retention);
    store.WriteProfileString(section, ReviewWeightsEntry, settings.ReviewWeights);
    store.WriteProfileInt(section, QStringLiteral("AgainInSession"), settings.AgainInSession);
    store.WriteProfileInt(section, QStringLiteral("AgainAfter"), settings.AgainAfter);
    // Written when empty too, which is how sync is turned off in the store; the same goes for the
    // weights, where empty brings back the scheduler's own.
    store.WriteProfileString(section, SyncFolderEntry, settings.SyncFolder);
}

// Takes no value, as the entry only goes from 0 to 1 here.
void StoreDueFirstTold(SettingsStore &store)
{
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("DueFirstTold"), 1);
}

void StoreTextSize(SettingsStore &store, int textSize)
{
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("TextSize"), textSize);
}

// Both are stored even when the readings are off, so that the readings key can turn them on in a
// later run to the kind used last.
void StoreReadings(SettingsStore &store, const Settings &settings)
{
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("Readings"), settings.Readings);
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("ReadingsOn"),
                          settings.ReadingsOn);
}

// The four describe one pass and belong together: start and place mean something only in the order
// that seed gives. The seed may be negative, the other three may not, or LoadSettings reads them
// as 0.
void StoreRandomPass(SettingsStore &store, int seed, int start, int place, int count)
{
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("RandomSeed"), seed);
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("RandomStart"), start);
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("RandomPlace"), place);
    store.WriteProfileInt(SettingsStore::Section, QStringLiteral("RandomCount"), count);
}
