// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

// A file name on Linux is a string of bytes, which need not be UTF-8: names
// in Shift-JIS unpacked from old archives are common. Qt reads such bytes as
// U+FFFD and so loses the file. The program keeps a path as a QString in
// which every byte that forms no UTF-8 character stands as the lone low
// surrogate U+DC00 + byte (U+DC80 to U+DCFF). No well-formed UTF-8 gives
// such a code unit, so the bytes come back exactly, and a path in UTF-8 is the
// same QString Qt makes of it.
//
// Such a path must reach the file system through FileSystemPath or
// EncodeFileName, never through Qt's own file classes, and a control shows
// it through ShownFileName.

// The path of the bytes of a file name (argv, a settings value, a message).
QString DecodeFileName(const QByteArray &bytes);

// The bytes of the file name of path: its characters in UTF-8, every byte
// that DecodeFileName kept apart as it was.
QByteArray EncodeFileName(const QString &path);

// True when path holds bytes that form no UTF-8 character.
bool HasBytesBeyondUtf8(const QString &path);

// The path for the file functions of the standard library and the engine.
std::filesystem::path FileSystemPath(const QString &path);

// The path for a control: every byte that forms no character as U+FFFD.
QString ShownFileName(const QString &path);

// The current folder, whatever bytes name it.
QString CurrentFolder();
