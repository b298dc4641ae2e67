// A small program for the process runner's tests: prints its folder, each argument between
// brackets and how many bytes its standard input held, then exits with the code given as
// its first argument ("abort" ends it by a signal at once).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "abort") == 0) std::abort();
    char folder[4096];
    std::printf("folder %s\n", getcwd(folder, sizeof folder) ? folder : "?");
    for (int i = 2; i < argc; ++i) std::printf("[%s]\n", argv[i]);
    long bytes = 0;
    while (std::getchar() != EOF) ++bytes;
    std::printf("input %ld\n", bytes);
    std::fflush(stdout);
    std::fprintf(stderr, "done\n");
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
