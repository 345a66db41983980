// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewstore/ReviewLogExport.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype FlushAt = 1 << 16;

} // namespace

ReviewLogExport ExportReviewLog(const QSqlDatabase &database, const QString &path)
{
    ReviewLogExport result;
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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray text = "card_id,review_time,review_rating,review_state,review_duration\n"_ba;
    text.reserve(FlushAt + 128);
    const auto flush = [&file, &text] {
        const bool written = file.write(text) == text.size();
        text.clear();
        return written;
    };
    while (query.next()) {
        text += QByteArray::number(query.value(0).toLongLong()) + ',' +
                QByteArray::number(query.value(1).toLongLong()) + ',' +
                QByteArray::number(query.value(2).toInt()) + ',' +
                QByteArray::number(query.value(3).toInt()) + ",0\n";
        ++result.reviews;
        if (text.size() >= FlushAt && !flush())
            break;
    }
    if (query.lastError().isValid()) {
        file.cancelWriting();
        result.error = query.lastError().text();
        return result;
    }
    // A write that failed leaves the file in error, and commit() then
    // refuses and keeps the old file.
    flush();
    if (!file.commit())
        result.error = file.errorString();
    return result;
}
