// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "templates/DialogControl.h"

#include <QSize>
#include <QString>

#include <vector>

namespace res {

// A window described as data: caption, font, client size in dialog units and
// the controls in template order, which is also their Tab order and their
// stacking order (the first control lies on top).
struct DialogTemplate
{
    int id = 0;
    QString caption;
    QString fontFace;
    int pointSize = 9;
    QSize size; // dialog units
    std::vector<DialogControl> controls;
};

} // namespace res
