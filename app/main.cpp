#include <app/Raizes.h>

// The program takes no arguments.
int main() {
    return RunRaizes();
}
