#include "strings/TextEscape.h"

namespace res {

bool Unescape(const QString &raw, QString &out)
{
    out.clear();
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\') {
            out.append(c);
            continue;
        }
        if (++i == raw.size()) {
            return false;
        }
        switch (raw.at(i).unicode()) {
        case u'n':
            out.append(u'\n');
            break;
        case u't':
            out.append(u'\t');
            break;
        case u'\\':
            out.append(u'\\');
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace res
