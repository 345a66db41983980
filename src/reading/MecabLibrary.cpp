// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/MecabLibrary.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace reading {

namespace {

#if defined(_WIN32)
// Opens MeCab's shared library at run time and looks up the functions the program calls.
// OpenLibrary, Symbol and CloseLibrary hide the difference between Windows and dlopen systems, so
// the code below them is the same for both. Load opens the library and fills each function pointer
// through Resolve; it returns an object with all of them set, or null with the reason in error.
// The pointers are good only while that object lives, because its destructor unloads the library.
constexpr const wchar_t *LibraryName = L"libmecab.dll";

void *OpenLibrary(std::string &error)
{
    // The program's own folder and the system's, never the current folder.
    HMODULE module = LoadLibraryExW(LibraryName, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (module == nullptr)
        error = "libmecab.dll could not be loaded (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void *>(module);
}

void *Symbol(void *handle, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void CloseLibrary(void *handle)
{
    FreeLibrary(static_cast<HMODULE>(handle));
}
#else
// The library's soname: the interface the program was built against.
constexpr const char *LibraryName = "libmecab.so.2";

void *OpenLibrary(std::string &error)
{
    // RTLD_NOW makes an unresolved dependency fail here, where it can be reported, and not at a
    // later call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded afterwards.
    void *handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char *reason = dlerror();
        error = reason != nullptr ? reason : LibraryName;
    }
    return handle;
}

void *Symbol(void *handle, const char *name)
{
    return dlsym(handle, name);
}

void CloseLibrary(void *handle)
{
    dlclose(handle);
}
#endif

// Function is deduced from the member being filled, whose type comes from mecab.h. The lookup goes
// by name alone, so name and member must be paired correctly by the caller.
template<typename Function>
bool Resolve(void *handle, const char *name, Function &function, std::string &error)
{
    function = reinterpret_cast<Function>(Symbol(handle, name));
    if (function == nullptr)
        error = std::string("the library has no function ") + name;
    return function != nullptr;
}

} // namespace

std::unique_ptr<MecabLibrary> MecabLibrary::Load(std::string &error)
{
    void *handle = OpenLibrary(error);
    if (handle == nullptr)
        return nullptr;
    std::unique_ptr<MecabLibrary> library(new MecabLibrary);
    // Stored before the lookups, so that an early return below closes the library through the
    // destructor.
    library->m_handle = handle;
    if (!Resolve(handle, "mecab_new", library->New, error) ||
        !Resolve(handle, "mecab_destroy", library->Destroy, error) ||
        !Resolve(handle, "mecab_strerror", library->StrError, error) ||
        !Resolve(handle, "mecab_sparse_tonode2", library->ParseToNode, error) ||
        !Resolve(handle, "mecab_dictionary_info", library->DictionaryInfo, error))
        return nullptr;
    return library;
}

MecabLibrary::~MecabLibrary()
{
    if (m_handle != nullptr)
        CloseLibrary(m_handle);
}

} // namespace reading
