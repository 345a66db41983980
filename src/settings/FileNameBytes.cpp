// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileNameBytes.h"

#include "deck/Utf8.h"

#include <QDir>

#include <string_view>

namespace {

// Carries file names between raw bytes and QString without loss. Decoding copies runs of
// well-formed UTF-8 and turns each other byte into one marked code unit; encoding finds those
// units and writes the bytes back. The functions that show or check a path rest on the same test,
// so the marked range must change for all of them together. Windows skips the byte form, since its
// paths are UTF-16 already.
constexpr char16_t EscapeBase = 0xDC00;

// A code unit that stands for a byte beyond UTF-8, when it is no half of a
// surrogate pair.
bool IsEscapedByte(QStringView path, qsizetype at)
{
    // Byte 0x83 stands as U+DC83. Bytes below 0x80 are ASCII and well formed on their own, so the
    // range begins at 0x80.
    const char16_t unit = path[at].unicode();
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF &&
           (at == 0 || !path[at - 1].isHighSurrogate());
}

} // namespace

QString DecodeFileName(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QString path;
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto appendRun = [&] {
        path +=
            QString::fromUtf8(bytes.constData() + runStart, static_cast<qsizetype>(i - runStart));
    };
    while (i < view.size()) {
        const std::size_t length = deck::Utf8SequenceLength(view, i);
        if (length > 0) {
            i += length;
            continue;
        }
        appendRun();
        // The cast to unsigned char is needed: where char is signed, byte 0x83 is -125 and would
        // give 0xDB83, not 0xDC83.
        path += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(view[i])));
        runStart = ++i;
    }
    appendRun();
    return path;
}

QByteArray EncodeFileName(const QString &path)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsEscapedByte(path, i))
            continue;
        // When two such bytes stand side by side the run between them is empty and adds nothing.
        bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(path[i].unicode() - EscapeBase);
        runStart = i + 1;
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

bool HasBytesBeyondUtf8(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscapedByte(path, i))
            return true;
    }
    return false;
}

std::filesystem::path FileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = EncodeFileName(path);
    return std::filesystem::path(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

QString ShownFileName(const QString &path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (IsEscapedByte(path, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString CurrentFolder()
{
#ifdef Q_OS_WIN
    return QDir::currentPath();
#else
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return QDir::currentPath();
    return DecodeFileName(QByteArray::fromStdString(current.native()));
#endif
}
