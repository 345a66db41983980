// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strings/TextId.h"

#include <QCryptographicHash>

namespace res {

QByteArray StringTextId(int number)
{
    return 's' + QByteArray::number(number);
}

QByteArray CaptionTextId(int templateId, const QString &caption)
{
    // toHex writes two lower-case digits a byte, so the 8 digits kept below cover 4 bytes;
    // captions of one template that agree there share an id.
    const QByteArray digest =
        QCryptographicHash::hash(caption.toUtf8(), QCryptographicHash::Sha256).toHex();
    return 'c' + QByteArray::number(templateId) + '_' + digest.first(8);
}

} // namespace res
