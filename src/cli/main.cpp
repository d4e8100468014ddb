// calvindo-cli: the command-line companion of the program, on the same core.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") != 0) {
        std::fprintf(stderr, "calvindo-cli: comando desconhecido: %s\n", argv[1]);
        return 2;
    }
    std::printf("calvindo-cli: companheiro de linha de comando do Calvindo.\n");
    return 0;
}
