// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/DialogTemplates.h"

#include "templates/CardDialogTemplate.h"
#include "templates/ConvertDialogTemplate.h"
#include "templates/DeleteFileDialogTemplate.h"
#include "templates/ItemNumberDialogTemplate.h"
#include "templates/OptionDialogTemplate.h"
#include "templates/StudyOptionDialogTemplate.h"
#include "templates/VersionDialogTemplate.h"

namespace res {

// Collects pointers to seven templates by taking the address of what each accessor returns by
// reference; the caller owns only the vector, not the templates.
std::vector<const DialogTemplate *> AllDialogTemplates()
{
    // A template left out here escapes the checks that walk this list.
    return {&OptionDialogTemplate(),     &CardDialogTemplate(),       &VersionDialogTemplate(),
            &ConvertDialogTemplate(),    &DeleteFileDialogTemplate(), &ItemNumberDialogTemplate(),
            &StudyOptionDialogTemplate()};
}

} // namespace res
