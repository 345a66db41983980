// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShiftJisText.h"

#include <QByteArrayView>
#include <QStringDecoder>

QString FromShiftJis(std::string_view bytes)
{
    // windows-31j is code page 932: the NEC and IBM extensions (①, ㈱) too.
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
