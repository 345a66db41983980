// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The id this machine writes its reviews to the sync folder under: made once
// at random and kept in a file beside the review store (not in the settings,
// which are often copied from machine to machine). A copied data folder
// brings the id with it; the sync folder notices that and the copy takes a
// new one (Renew).
namespace machineid {

// The file the id of the store at storeFilePath is kept in.
QString FilePathFor(const QString &storeFilePath);

// The id kept for the store, made and kept now when there is none (or the
// file holds no id); empty when it can be neither read nor kept.
QString Load(const QString &storeFilePath);

// A new id, kept in place of the old one; empty when it cannot be kept.
QString Renew(const QString &storeFilePath);

} // namespace machineid
