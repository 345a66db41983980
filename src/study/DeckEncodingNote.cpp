// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DeckEncodingNote.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

// Remembers which encodings the shown items had and words the deck path's tooltip from them. Begin
// clears everything and then goes through Reread, which alone leaves the flags standing; Note only
// ever sets flags, so they last until the next Begin.
void DeckEncodingNote::Begin(deck::DeckEncoding lean, bool byteOrderMark)
{
    *this = {};
    Reread(lean, byteOrderMark);
}

void DeckEncodingNote::Reread(deck::DeckEncoding lean, bool byteOrderMark)
{
    m_lean = lean;
    m_byteOrderMark = byteOrderMark;
}

bool DeckEncodingNote::Note(deck::LineEncoding encoding)
{
    switch (encoding) {
    case deck::LineEncoding::ShiftJis:
        m_shiftJisShown = true;
        break;
    case deck::LineEncoding::Utf8:
        m_utf8Shown = true;
        break;
    case deck::LineEncoding::UndecodableShiftJis:
    case deck::LineEncoding::UndecodableUtf8: {
        // Taken before the flag is set, so a second undecodable item gives false.
        const bool first = !m_undecodableShown;
        m_undecodableShown = true;
        return first;
    }
    // Plain ASCII reads alike in both encodings, so it sets no flag and the lean still decides.
    case deck::LineEncoding::Ascii:
        break;
    }
    return false;
}

QString DeckEncodingNote::ToolTip(const QString &path) const
{
    namespace Id = res::StringId;
    bool utf8 = m_utf8Shown;
    if (!m_shiftJisShown && !m_utf8Shown)
        utf8 = m_lean == deck::DeckEncoding::Utf8;
    int encoding = utf8 ? Id::EncodingUtf8 : Id::EncodingShiftJis;
    // Mixed comes before the byte order mark, which is named only when UTF-8 stands alone.
    if (m_shiftJisShown && m_utf8Shown)
        encoding = Id::EncodingMixed;
    else if (utf8 && m_byteOrderMark)
        encoding = Id::EncodingUtf8WithMark;

    QString tip = path + u'\n' + res::LoadString(encoding);
    if (m_undecodableShown)
        tip += u'\n' + res::LoadString(Id::UndecodableLines);
    return tip;
}
