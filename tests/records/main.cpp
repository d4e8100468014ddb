// The records tests. Started with "--escritor FILE" the program is instead the writer that the
// interrupted-write test kills (EscritorInterrompido.cpp); with "--restaurador MODE A B FILE" the
// restorer that the interrupted-restore test kills (RestauracaoInterrompida.cpp).

#include <cstring>

#include <gtest/gtest.h>

#include <QCoreApplication>

int executarEscritor(const char* arquivo);
int executarRestaurador(const char* modo, const char* arquivoA, const char* arquivoB, const char* banco);

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--escritor") == 0) return executarEscritor(argv[2]);
    if (argc >= 6 && std::strcmp(argv[1], "--restaurador") == 0)
        return executarRestaurador(argv[2], argv[3], argv[4], argv[5]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
