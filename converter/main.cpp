// Tessiv, the console converter.

#include "platform/NPlatform.h"

int main() {
    platform::WriteConsoleBytes("Tessiv 6.50g\n");
    return 0;
}
