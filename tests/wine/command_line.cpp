// What Programs and Features, deployment tools and a user's Run box do, for
// the installer's test: run a command line exactly as it is written (Wine
// quotes an argument with spaces, and the installer's /D= and _?= must
// stand unquoted), or one of the program's uninstall entry's values, wait
// for it and end with its exit code; or print a value of the entry, in
// UTF-8 (1: no such value); or hold a file open as another program can
// (sharing it for reading only), saying "held" once it does, for that
// many seconds.
// Usage: command_line.exe exec "COMMAND LINE"
//        command_line.exe run|print HKLM|HKCU VALUE
//        command_line.exe hold FILE SECONDS
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

const wchar_t kEntry[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Raizes";

bool Read(HKEY root, const wchar_t* name, std::wstring& value) {
    DWORD bytes = 0;
    if (RegGetValueW(root, kEntry, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) return false;
    value.resize(bytes / sizeof(wchar_t));
    if (RegGetValueW(root, kEntry, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) != ERROR_SUCCESS) return false;
    value.resize(std::wcslen(value.c_str()));
    return true;
}

int Run(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 9009;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int Hold(const wchar_t* file, int seconds) {
    const HANDLE held = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 1;
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    CloseHandle(held);
    return 0;
}

int Usage() {
    std::fputs("usage: command_line.exe exec \"COMMAND LINE\" | run|print HKLM|HKCU VALUE | hold FILE SECONDS\n",
               stderr);
    return 2;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 3) return Usage();
    const std::wstring mode = arguments[1];
    if (mode == L"exec" && count == 3) return Run(arguments[2]);
    if (mode == L"hold" && count == 4) return Hold(arguments[2], _wtoi(arguments[3]));
    if ((mode != L"run" && mode != L"print") || count != 4) return Usage();
    const HKEY root = std::wcscmp(arguments[2], L"HKCU") == 0 ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    std::wstring value;
    if (!Read(root, arguments[3], value)) return 1;
    if (mode == L"run") return Run(value);
    const int length = WideCharToMultiByte(CP_UTF8, 0, value.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, value.c_str(), -1, utf8.data(), length, nullptr, nullptr);
    std::fputs(utf8.c_str(), stdout);
    return 0;
}
