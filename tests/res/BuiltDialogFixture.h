// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/DialogBuilder.h"

#include <QDialog>

// A dialog built from a template, for one test function.
struct BuiltDialogFixture
{
    explicit BuiltDialogFixture(const res::DialogTemplate &tmpl)
        : built(res::DialogBuilder::build(tmpl, &dialog))
    {}

    QDialog dialog;
    res::BuiltDialog built;
};
