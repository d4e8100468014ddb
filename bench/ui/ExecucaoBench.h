#pragma once
// What the page timings share: their command line (--pasta PASTA [--vezes N] [--capturas PASTA])
// and settings of their run only.

#include <algorithm>
#include <cstdio>
#include <optional>

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ArgumentosBench {
    QString pasta;
    QString capturas;
    int vezes = 5;
};

// Reads the command line (vezes: the default, raised to minimoVezes); without --pasta prints the
// usage of programa and gives nothing.
inline std::optional<ArgumentosBench> lerArgumentosBench(const char* programa, int vezes, int minimoVezes) {
    ArgumentosBench lidos;
    lidos.vezes = vezes;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--pasta")) lidos.pasta = args[i + 1];
        else if (args[i] == QStringLiteral("--vezes")) lidos.vezes = std::max(minimoVezes, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--capturas")) lidos.capturas = args[i + 1];
    }
    if (lidos.pasta.isEmpty()) {
        std::fprintf(stderr, "uso: %s --pasta PASTA [--vezes N] [--capturas PASTA]\n", programa);
        return std::nullopt;
    }
    return lidos;
}

// Settings of this run only, in a file of pasta named by CALVINDO_SETTINGS: no opening screen, no
// tips, and the repertorization's texts in Portuguese when asked for.
inline void configuracoesDaExecucao(const QTemporaryDir& pasta, bool portugues) {
    const QString ini = pasta.filePath(QStringLiteral("calvindo.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Software/Calvindo/Options/showStart"), QStringLiteral("No"));
        settings.setValue(QStringLiteral("Software/Calvindo/Options/showTips"), QStringLiteral("No"));
        if (portugues)
            settings.setValue(QStringLiteral("Software/Calvindo/Options/repertorizationLanguage"),
                              QStringLiteral("Portuguese"));
    }
    qputenv("CALVINDO_SETTINGS", ini.toLocal8Bit());
}
