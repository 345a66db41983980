// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/MenuTemplate.h"

namespace res {

// Menu 152: the main window's context menu.
inline constexpr int ContextMenuTemplateId = 152;

namespace Command {
inline constexpr int HelpButtons = 32771;      // "画面上のボタンの説明"
inline constexpr int HomePage = 32772;         // "青柳庵ホームページへ"
inline constexpr int StartEditor = 32773;      // "エディタの起動"
inline constexpr int HelpDataNotes = 32774;    // "データ作成上の留意点"
inline constexpr int ConvertFile = 32775;      // no menu item; reached by a shortcut
inline constexpr int UncoverNextBlank = 32776; // "次の空欄を表示"; the card window's own
inline constexpr int Statistics = 32777;       // "学習の記録..."; the card window's own
inline constexpr int Import = 32778;           // "取り込み..."; the card window's own
inline constexpr int Export = 32779; // "パッケージに書き出し..."; the card window's own
inline constexpr int Speak = 32780;  // "読み上げる"; the card window's own
} // namespace Command

const MenuTemplate &ContextMenuTemplate();

} // namespace res
