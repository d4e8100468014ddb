#pragma once
// The search mode: thematic search, the synonyms of a chapter, the clinical entities and the
// word search of the active repertory.

#include <string>

#include <QWidget>

class BConfiguracoes;
class BInterfaceSintomas;
class BSintoma;
class QLabel;
class QTabWidget;
class TBarraStatus;

class TPaginaBusca : public QWidget {
    Q_OBJECT
public:
    TPaginaBusca(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes, TBarraStatus& barra,
                 QWidget* pai = nullptr);

    // The thematic search in front, on the theme of the path (parts joined by "/").
    void mostrarTema(const std::string& caminhoTema);

public slots:
    void repertorioMudou();
    void idiomaMudou() {}
    void sinonimosMudaram() {}

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    BInterfaceSintomas& interface_;
    QLabel* cabecalho = nullptr;
    QTabWidget* abas = nullptr;
    QWidget* abaTematica = nullptr;
};
