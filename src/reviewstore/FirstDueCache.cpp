// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/FirstDueCache.h"

#include "reviewstore/FirstDueRead.h"
#include "reviewstore/ReviewSchema.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <thread>

#ifndef _WIN32
#include <cerrno>
#include <sys/stat.h>
#endif

// Why a stamp that matches means the answer is the same:
// - Every write to the store changes one of its files: the file itself
//   (written, truncated, replaced, restored) or its write-ahead log
//   (appended to, begun afresh, made or removed). A file's change time is
//   set by the system at every write, also by one that puts the modified
//   time back (a backup restored over it, a touch), and a file put in its
//   place is another inode or has another change time.
// - Times come from the file system's clock in ticks that may be coarse:
//   a write in the same tick as the one stamped could leave every field
//   as it was. The cache is kept only when the store's times are older than
//   a mark read from that same clock (the cache's own file, on the same
//   device) before the stamp is taken: any later write then bears a later
//   time. The store is stamped again after it was read, so that a write
//   while it was read is seen too.
// - The store is read at rest: no log and no hot journal beside it is read
//   as it lies, without a lock that would make one; with a log beside it,
//   through SQLite read only, which writes neither of the stamped files.
// - The answer is of every item of the deck, not only of those due: the
//   due filter is applied when it is used, so a changed clock or a new day
//   needs nothing written.
// - The card is still checked where it lies in the deck (its fingerprint
//   at its offset), as for every due item: a deck edited since is seen.
// What is left is a clock set back to the very nanosecond of the change
// time stamped; then the store, once open after the first card, follows
// its own items from there.
namespace {

struct FileStamp
{
    bool Present = false;
    quint64 Device = 0;
    quint64 File = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

struct StoreStamp
{
    FileStamp Store;
    FileStamp Log;
    FileStamp Journal;
    bool operator==(const StoreStamp &) const = default;
};

constexpr quint32 Magic = 0x41464455; // "AFDU"
constexpr qint32 Format = 1;
constexpr qint64 MostBytes = 64 * 1024;
constexpr int Ticks = 100; // waits of TickWait for the clock to move on
constexpr auto TickWait = std::chrono::milliseconds(2);

#ifndef _WIN32
qint64 NsOf(const struct timespec &time)
{
    return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp StampOf(const struct stat &status)
{
    return {true,
            static_cast<quint64>(status.st_dev),
            static_cast<quint64>(status.st_ino),
            static_cast<qint64>(status.st_size),
            NsOf(status.st_mtim),
            NsOf(status.st_ctim)};
}

// Nothing when the path names something else than a regular file or
// nothing, or cannot be looked at.
std::optional<FileStamp> StampOf(const QString &path)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? std::optional(FileStamp{}) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return StampOf(status);
}
#endif

std::optional<StoreStamp> StoreStampOf(const QString &storeFile)
{
#ifndef _WIN32
    // SQLite keeps the log beside the file the path leads to, links
    // followed.
    const QString file = QFileInfo(storeFile).canonicalFilePath();
    if (file.isEmpty())
        return std::nullopt;
    const std::optional<FileStamp> store = StampOf(file);
    const std::optional<FileStamp> log = StampOf(file + u"-wal");
    const std::optional<FileStamp> journal = StampOf(file + u"-journal");
    if (!store || !store->Present || !log || !journal || journal->Present)
        return std::nullopt;
    return StoreStamp{*store, *log, *journal};
#else
    Q_UNUSED(storeFile);
    return std::nullopt;
#endif
}

[[maybe_unused]] qint64 Latest(const StoreStamp &stamp)
{
    qint64 latest = std::max(stamp.Store.ModifiedNs, stamp.Store.ChangedNs);
    if (stamp.Log.Present)
        latest = std::max({latest, stamp.Log.ModifiedNs, stamp.Log.ChangedNs});
    return latest;
}

QDataStream &operator<<(QDataStream &out, const FileStamp &stamp)
{
    return out << stamp.Present << stamp.Device << stamp.File << stamp.Size << stamp.ModifiedNs
               << stamp.ChangedNs;
}

QDataStream &operator>>(QDataStream &in, FileStamp &stamp)
{
    return in >> stamp.Present >> stamp.Device >> stamp.File >> stamp.Size >> stamp.ModifiedNs >>
           stamp.ChangedNs;
}

struct Kept
{
    QString DeckKey;
    qint32 Version = 0;
    StoreStamp Stamp;
    std::optional<DueItem> First;
};

[[maybe_unused]] QByteArray Encoded(const Kept &kept)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << Format << kept.DeckKey << kept.Version << kept.Stamp.Store << kept.Stamp.Log
        << kept.Stamp.Journal << kept.First.has_value();
    if (kept.First)
        out << qint64(kept.First->Id) << quint32(kept.First->Fingerprint.Length)
            << quint64(kept.First->Fingerprint.Hash) << qint64(kept.First->Offset)
            << qint64(kept.First->DueMs);
    return payload + QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

// Nothing unless the whole file reads back as it was written.
std::optional<Kept> Decoded(const QByteArray &bytes)
{
    const qsizetype sumSize = QCryptographicHash::hashLength(QCryptographicHash::Sha256);
    if (bytes.size() <= sumSize)
        return std::nullopt;
    const QByteArray payload = bytes.first(bytes.size() - sumSize);
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != bytes.last(sumSize))
        return std::nullopt;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    qint32 format = 0;
    in >> magic >> format;
    if (magic != Magic || format != Format)
        return std::nullopt;
    Kept kept;
    bool hasFirst = false;
    in >> kept.DeckKey >> kept.Version >> kept.Stamp.Store >> kept.Stamp.Log >>
        kept.Stamp.Journal >> hasFirst;
    if (hasFirst) {
        qint64 id = 0, offset = 0, dueMs = 0;
        quint32 length = 0;
        quint64 hash = 0;
        in >> id >> length >> hash >> offset >> dueMs;
        kept.First = DueItem{id, {length, hash}, offset, dueMs};
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return kept;
}

} // namespace

QString FirstDueCachePath(const QString &storeFile)
{
    const QFileInfo store(storeFile);
    return store.dir().filePath(store.completeBaseName() + u".first-due");
}

bool WriteFirstDueCache(const QString &storeFile, const QString &deckKey)
{
    const QString cachePath = FirstDueCachePath(storeFile);
#ifndef _WIN32
    QSaveFile out(cachePath);
    const auto forget = [&] {
        if (out.isOpen())
            out.cancelWriting();
        QFile::remove(cachePath);
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return forget();
    // The mark of the file system's clock, read before the stamp: every
    // write after it bears a later time than any stamped (see above).
    std::optional<StoreStamp> before;
    for (int tick = 0;; ++tick) {
        struct stat mark
        {};
        if (::futimens(out.handle(), nullptr) != 0 || ::fstat(out.handle(), &mark) != 0)
            return forget();
        before = StoreStampOf(storeFile);
        if (!before || before->Store.Device != static_cast<quint64>(mark.st_dev))
            return forget();
        if (Latest(*before) < NsOf(mark.st_ctim))
            break;
        if (tick == Ticks)
            return forget();
        std::this_thread::sleep_for(TickWait);
    }
    const std::optional<std::vector<DueItem>> first =
        ReadFirstItem(storeFile, deckKey, std::nullopt, !before->Log.Present);
    if (!first || StoreStampOf(storeFile) != before)
        return forget();
    Kept kept{deckKey, reviewschema::CurrentVersion(), *before, std::nullopt};
    if (!first->empty())
        kept.First = first->front();
    if (out.write(Encoded(kept)) < 0 || !out.commit())
        return forget();
    return true;
#else
    Q_UNUSED(deckKey);
    QFile::remove(cachePath);
    return false;
#endif
}

std::optional<std::vector<DueItem>>
CachedFirstDueItem(const QString &storeFile, const QString &deckKey, std::int64_t dueBeforeMs)
{
    QFile in(FirstDueCachePath(storeFile));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Kept> kept = Decoded(in.read(MostBytes));
    if (!kept || kept->DeckKey != deckKey || kept->Version != reviewschema::CurrentVersion() ||
        StoreStampOf(storeFile) != kept->Stamp)
        return std::nullopt;
    if (!kept->First || kept->First->DueMs >= dueBeforeMs)
        return std::vector<DueItem>{};
    return std::vector<DueItem>{*kept->First};
}
