/*
 * Frees the console when this process alone is attached to it.
 */
#include "win32/Win32Desktop.h"

#include <windows.h>

namespace win32front {

void LeaveOwnConsole() {
    DWORD processes[2];
    if (GetConsoleWindow() && GetConsoleProcessList(processes, 2) == 1) FreeConsole();
}

}  // namespace win32front
