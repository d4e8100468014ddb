// Runs the Qt Test classes of the desktop program: all of them, or the one named by the first
// argument ("calvindo_ui_tests TFormBrisomarTest [Qt Test options]").

#include <cstring>
#include <iostream>
#include <vector>

#include <QApplication>
#include <QTest>

#include "RegistroTestes.h"

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplicacao(argc, argv);
    std::string escolhida;
    std::vector<char*> argumentos{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && argv[i][0] != '-')
            escolhida = argv[i];
        else
            argumentos.push_back(argv[i]);
    }
    int falhas = 0;
    bool achada = escolhida.empty();
    for (const ClasseTeste& classe : classesTeste()) {
        if (!escolhida.empty() && classe.nome != escolhida) continue;
        achada = true;
        const auto teste = classe.criar();
        falhas += QTest::qExec(teste.get(), static_cast<int>(argumentos.size()), argumentos.data());
    }
    if (!achada) {
        std::cerr << "calvindo_ui_tests: classe de teste desconhecida: " << escolhida << '\n';
        return 2;
    }
    return falhas == 0 ? 0 : 1;
}
