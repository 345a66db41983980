// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExport.h"

#include "reviewstore/StoreConnection.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype FlushAt = 1 << 16;

// True when path names something that is there and is neither a regular file
// (nor a link to one) nor a folder: the new file would take its place. A
// folder is left to the save to refuse.
bool NamesAnotherKind(const QString &path)
{
    const QFileInfo file(path); // through links
    return file.exists() && !file.isFile() && !file.isDir();
}

// Writes all of bytes. A write that stored only a part (the disk filled up)
// is followed by another for the rest, which fails with the reason.
bool WriteAll(QSaveFile &file, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace

ReviewLogExport ExportReviewLog(const QString &connectionName, const QString &path)
{
    ReviewLogExport result;
    const QSqlDatabase database = StoreConnection(connectionName);
    if (!database.isValid() || !database.isOpen()) {
        result.error = u"the database of the study record is not open"_s;
        return result;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Reviews of one millisecond keep the order they were written in.
    if (!query.exec(u"SELECT item_id, reviewed_ms, rating, state FROM review"
                    " ORDER BY reviewed_ms, id"_s)) {
        result.error = query.lastError().text();
        return result;
    }

    if (NamesAnotherKind(path)) {
        result.notARegularFile = true;
        return result;
    }
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once and says whether it
    // did. A buffered tail would be written only as the file is committed,
    // whose failure QSaveFile does not see: it would put a short file in the
    // old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray text = "card_id,review_time,review_rating,review_state,review_duration\n"_ba;
    text.reserve(FlushAt + 128);
    const auto fail = [&file, &result](const QString &error) {
        result.error = error;
        file.cancelWriting(); // the old file stays as it was
        return result;
    };
    while (query.next()) {
        text += QByteArray::number(query.value(0).toLongLong()) + ',' +
                QByteArray::number(query.value(1).toLongLong()) + ',' +
                QByteArray::number(query.value(2).toInt()) + ',' +
                QByteArray::number(query.value(3).toInt()) + ",0\n";
        ++result.reviews;
        if (text.size() >= FlushAt) {
            if (!WriteAll(file, text))
                return fail(file.errorString());
            text.clear();
        }
    }
    if (query.lastError().isValid())
        return fail(query.lastError().text());
    if (!WriteAll(file, text))
        return fail(file.errorString());
    if (!file.commit())
        result.error = file.errorString();
    return result;
}
