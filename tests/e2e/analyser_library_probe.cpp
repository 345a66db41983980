// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the morphological analyser's library is there, found as the
// program finds it: ends with 0 when it loads, with 1 and the loader's
// reason when it does not. A missing dictionary is not its business.

#include "reading/MecabAnalyser.h"

#include <iostream>

int main()
{
    const reading::LoadedAnalyser loaded = reading::MecabAnalyser::Load();
    if (loaded.Problem != reading::LoadProblem::LibraryMissing)
        return 0;
    std::cout << loaded.Detail << '\n';
    return 1;
}
