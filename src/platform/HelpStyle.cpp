// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpStyle.h"

namespace {

// The colour a share of the way from one colour to another.
QColor Between(const QColor &from, const QColor &to, qreal share)
{
    const auto mixed = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mixed(from.red(), to.red()), mixed(from.green(), to.green()),
            mixed(from.blue(), to.blue())};
}

} // namespace

QString HelpStyleSheet(const QPalette &palette)
{
    const QColor page = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = page.lightnessF() < 0.5;
    // The program's navy and dark red on a light page; their light tones on
    // a dark one.
    const QColor heading = dark ? QColor(0xa8, 0xd4, 0xf8) : QColor(0x10, 0x28, 0x7a);
    const QColor note = dark ? QColor(0xff, 0x9a, 0xa0) : QColor(0xa0, 0x14, 0x14);
    // Links as the desktop draws them on a light page; a dark theme's link
    // colour is often a middle blue that is hard to read on its page.
    const QColor link = dark ? QColor(0x8c, 0xc4, 0xff) : palette.color(QPalette::Link);
    const QColor example = Between(page, text, 0.06);
    return QStringLiteral("h1, h2, h3 { color: %1; }\n"
                          "pre { background-color: %2; color: %3; }\n"
                          ".note { color: %4; }\n"
                          "a { color: %5; }\n")
        .arg(heading.name(), example.name(), text.name(), note.name(), link.name());
}
