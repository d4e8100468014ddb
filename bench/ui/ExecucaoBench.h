#pragma once
// What the page timings share: their command line (--pasta PASTA [--vezes N] [--capturas PASTA]),
// settings of their run only, and their clocks.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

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

using Relogio = std::chrono::steady_clock;

// Milliseconds since inicio.
inline double ms(Relogio::time_point inicio) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// The processor time of the calling thread, in milliseconds: on a machine shared with other work
// the wall time also holds the waits for the processor, this one does not.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
