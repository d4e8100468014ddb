// The records tests. Started with "--escritor FILE" the program is instead the writer that the
// interrupted-write test kills (EscritorInterrompido.cpp).

#include <cstring>

#include <gtest/gtest.h>

#include <QCoreApplication>

int executarEscritor(const char* arquivo);

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--escritor") == 0) return executarEscritor(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
