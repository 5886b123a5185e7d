#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <app/Raizes.h>

// The program takes no arguments.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return RunRaizes();
}
