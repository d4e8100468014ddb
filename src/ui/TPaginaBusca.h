#pragma once
// The search mode: four ways to find symptoms of the active repertory, one per tab: by theme
// ("Busca temática", shown only when the repertory has themes), by correlated synonym ("Sinônimos
// correlatos"), by clinical entity ("Entidades clínicas", shown only when it has any) and by words
// ("Geral"). Double-click or Enter on a found symptom asks for it on the repertory page. Ctrl+F,
// while this page is in front, puts the focus in the word search field.

#include <string>

#include <QWidget>

class BConfiguracoes;
class BInterfaceSintomas;
class BSintoma;
class QLabel;
class QTabWidget;
class TAbaBuscaGeral;
class TAbaBuscaTematica;
class TAbaExpressoes;
class TBarraStatus;

class TPaginaBusca : public QWidget {
    Q_OBJECT
public:
    TPaginaBusca(BInterfaceSintomas& interfaceSintomas, BConfiguracoes& configuracoes, TBarraStatus& barra,
                 QWidget* pai = nullptr);

    // The thematic search in front, on the theme of the path as the repertory page lists it
    // (parts joined by "/"; see TAbaBuscaTematica::mostrarTema).
    void mostrarTema(const std::string& caminhoTema);
    // The word search in front, the focus in its field.
    void focarPesquisa();

    TAbaBuscaTematica& abaTematica() const { return *tematica_; }
    TAbaExpressoes& abaSinonimos() const { return *sinonimos_; }
    TAbaExpressoes& abaEntidadesClinicas() const { return *entidades_; }
    TAbaBuscaGeral& abaGeral() const { return *geral_; }

public slots:
    // Rebuilds every tab from the active repertory.
    void repertorioMudou();
    // Chapters, expressions and symptom texts in the new repertorization language.
    void idiomaMudou();
    // The doctor's synonyms changed: the synonym list follows.
    void sinonimosMudaram();

signals:
    void mostrarSintomaPedido(const BSintoma* sintoma);

private:
    void mostrarAba(QWidget* aba, bool visivel);

    BInterfaceSintomas& interface_;
    QLabel* cabecalho = nullptr;
    QTabWidget* abas = nullptr;
    TAbaBuscaTematica* tematica_ = nullptr;
    TAbaExpressoes* sinonimos_ = nullptr;
    TAbaExpressoes* entidades_ = nullptr;
    TAbaBuscaGeral* geral_ = nullptr;
};
