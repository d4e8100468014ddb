#pragma once
// The materia medica page alone in a window, on the demo data (built from the sources under data/
// into a temporary program folder, once per run), with settings of its own and the message boxes
// recorded.

#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ProgramaDeTeste.h"
#include "analysis/BInterfaceSintomas.h"
#include "model/BArquivoSintomas.h"
#include "settings/BConfiguracoes.h"

class BMedicamento;
class TBarraStatus;
class TPaginaMateriaMedica;

class PaginaMateriaMedicaDemo {
public:
    // The demo program folder of this run (built on first use).
    static QString pastaDemo();

    // porNome / idiomaMateriaMedica: the remedy naming options; portugues: the repertorization language.
    explicit PaginaMateriaMedicaDemo(bool portugues = true, bool porNome = false, int idiomaMateriaMedica = 0);
    ~PaginaMateriaMedicaDemo();

    template <typename T>
    T* filho(const char* nome) const {
        T* w = janela.findChild<T*>(QLatin1String(nome));
        if (w == nullptr) qFatal("sem %s", nome);
        return w;
    }
    const BMedicamento* medicamento(const char* abreviatura);
    // Selects the remedy's item of the remedy list, as a click does.
    void selecionar(const BMedicamento* medicamento);
    // The captions of the visible tabs, in order.
    QStringList abasVisiveis() const;

    // Rows of a model as their column texts joined by " | "; at most n rows (all when n < 0).
    static QStringList linhas(const QAbstractItemModel& modelo, int n = -1);

    RegistroDialogos dialogos;
    QTemporaryDir pastaConfiguracoes;
    std::unique_ptr<BConfiguracoes> configuracoes;
    std::unique_ptr<BArquivoSintomas> base;
    std::unique_ptr<BInterfaceSintomas> interface;
    QMainWindow janela;
    TBarraStatus* barra = nullptr;
    TPaginaMateriaMedica* pagina = nullptr;

private:
    bool idiomaAntes_;
};
