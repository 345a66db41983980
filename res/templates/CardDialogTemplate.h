// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

#include <QRect>

namespace res {

// Template 102: the main card window.
inline constexpr int CardDialogTemplateId = 102;

namespace CardControl {
inline constexpr int Next = 1000;              // "&>", the default button
inline constexpr int Previous = 1004;          // "&<"
inline constexpr int First = 1005;             // "&M"
inline constexpr int ShowOriginal = 1003;      // "&N"
inline constexpr int AddToCheckFile = 1021;    // "&B"
inline constexpr int ChangeDeck = IdOk;        // "&V"
inline constexpr int EditDeck = 1014;          // "&C"
inline constexpr int Redisplay = 1015;         // "&X"
inline constexpr int Options = 1017;           // "&Z"
inline constexpr int HelpContents = 1055;      // "&F"
inline constexpr int EditFile = 1052;          // "&G"
inline constexpr int DeleteFile = 1053;        // "&H"
inline constexpr int AutoManual = 1048;        // "&J", push-like check box
inline constexpr int AutoShowsOriginal = 1049; // "&K", push-like check box
inline constexpr int GoToNumber = 1054;        // "&L"
inline constexpr int Quit = IdCancel;          // "&Q"
inline constexpr int ItemText = 1001;
inline constexpr int DeckPath = 1012;
inline constexpr int ItemNumber = 1018;
inline constexpr int Card = 1008; // black frame around the card
inline constexpr int Progress = 1045;
} // namespace CardControl

const DialogTemplate &CardDialogTemplate();

// Where the manual/automatic indicator picture is drawn, in dialog units:
// from (274,173) to (300,196), right of the quit button. No control covers it.
inline constexpr QRect CardIndicatorRect{QPoint(274, 173), QSize(26, 23)};

} // namespace res
