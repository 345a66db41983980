#pragma once

#include "platform/Platform.h"

// The filters of the dialogs that choose a deck or a file to edit: text
// files (selected first), check files, every file.
QList<FileFilter> DeckFileFilters();
