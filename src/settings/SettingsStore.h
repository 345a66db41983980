// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ItemFingerprint.h"
#include "settings/Settings.h"

#include <QSettings>
#include <QString>

#include <optional>

// The per-user settings store. On Windows this is the registry key
// HKEY_CURRENT_USER\Software\Sazanka\ZA zuv Ozorede; elsewhere an INI file
// "Sazanka/ZA zuv Ozorede.conf" in the user's configuration folder. Values
// live in the section "Option".
//
// The four operations behave like a profile: a value that is missing or
// cannot be read gives the default, and a write that fails is ignored.
class SettingsStore
{
public:
    static inline const QString Section = QStringLiteral("Option");

    SettingsStore();
    // The same store in another format; tests use one that keeps the type of
    // every value, as the registry does.
    explicit SettingsStore(QSettings::Format format);
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    int GetProfileInt(const QString &section, const QString &entry, int defaultValue) const;
    // A text with commas that a user wrote into the file by hand (Editor=ed, x)
    // comes back whole, as it stands there. A file name with bytes beyond
    // UTF-8 (FileNameBytes.h) is stored as its bytes and comes back exactly.
    QString GetProfileString(const QString &section, const QString &entry,
                             const QString &defaultValue) const;
    // Virtual so that a test can watch what is written, and in which order.
    virtual void WriteProfileInt(const QString &section, const QString &entry, int value);
    virtual void WriteProfileString(const QString &section, const QString &entry,
                                    const QString &value);

private:
    static QString Key(const QString &section, const QString &entry);

    QSettings m_settings;
};

// Reads every option but Editor into settings, in the order the card window
// loads them. A value outside its range reads as its default.
void LoadSettings(Settings &settings, const SettingsStore &store);

// Reads Editor, which the program needs before its window exists.
void LoadEditor(Settings &settings, const SettingsStore &store);

// Stores what the program remembers when it ends: the position of the item
// shown and the deck.
void StoreDeckPosition(SettingsStore &store, int filePos);
// Stored with FilePos, under ItemLength and ItemHash: the fingerprint of the
// item shown, so that a deck edited since can be resumed at the same item.
// None clears it. Loaded with the other settings; a store without both values
// well formed (an item is at most 999 bytes, its hash 16 hexadecimal digits)
// gives none, and the deck resumes at FilePos alone.
void StoreShownItem(SettingsStore &store, const std::optional<deck::ItemFingerprint> &item);
std::optional<deck::ItemFingerprint> LoadShownItem(const SettingsStore &store);
void StoreDeckPath(SettingsStore &store, const QString &fileName);

// Stores the options the options dialog changes, in its order.
void StoreOptions(SettingsStore &store, const Settings &settings);

// Stores the study options (random order, mask width, text size); the options
// dialog does so after its eight values when they changed.
void StoreStudyOptions(SettingsStore &store, const Settings &settings);
void StoreTextSize(SettingsStore &store, int textSize);
// Stores when the card speaks and whether the pitch accent is shown
// (Speech, Accent).
void StoreSpeech(SettingsStore &store, const Settings &settings);
// Stores when readings are shown above the kanji (Readings, ReadingsOn).
void StoreReadings(SettingsStore &store, const Settings &settings);
// Stores the options of reviews (due items first, the retention, the
// scheduler's weights, and failed items again in the run); the options dialog does so after the
// study options when they changed.
void StoreReviewOptions(SettingsStore &store, const Settings &settings);
// Stores that the learner was told, once, that due items come first.
void StoreDueFirstTold(SettingsStore &store);
// Stores the random pass in progress (its seed and the place of the seed's
// order it starts at), the place in it and the number of items it passes,
// beside the position.
void StoreRandomPass(SettingsStore &store, int seed, int start, int place, int count);
