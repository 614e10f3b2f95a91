#pragma once

// While the program runs it holds, on Windows, a named mutex, so that its
// installer and uninstaller can tell that a copy is open (any user's) and
// have it closed before they replace or remove the files it is using. The
// system drops the mutex when the program ends, however it ends. Elsewhere
// it does nothing.
class SegnoAperto
{
public:
    // The mutex's name; the installer's script names it too.
    static constexpr const wchar_t *Nome = L"Global\\LeSpartelleAperto";

    static void Metti();
};
