// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogTemplate.h"

namespace res {

// Template 195: the study options, opened from the options dialog.
inline constexpr int StudyOptionDialogTemplateId = 195;

namespace StudyOptionControl {
inline constexpr int RandomOrder = 1061;     // check box: RandomOrder
inline constexpr int MaskPerTwoBytes = 1062; // radio: MaskWidth 0, first of its group
inline constexpr int MaskFixed = 1063;       // radio: MaskWidth 1
inline constexpr int TextSize = 1064;        // list: the template's size, then TextSizes
inline constexpr int Readings = 1071;        // list: Readings 0, 1, 2
inline constexpr int Speech = 1072;          // list: Speech 0 .. 3
inline constexpr int Accent = 1073;          // check box: Accent
inline constexpr int DueFirst = 1065;        // check box: DueFirst
inline constexpr int Retention = 1066;       // list: Retention 80 .. 97, in that order
inline constexpr int ReviewWeights = 1067;   // edit: ReviewWeights
inline constexpr int AgainInSession = 1068;  // check box: AgainInSession
inline constexpr int AgainAfter = 1069;      // list: AgainAfter, the numbers of its entries
inline constexpr int SyncFolder = 1074;      // edit: SyncFolder
inline constexpr int SyncChooser = 1075;     // button: the folder chooser of SyncFolder
} // namespace StudyOptionControl

const DialogTemplate &StudyOptionDialogTemplate();

} // namespace res
