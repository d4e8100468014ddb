#pragma once
// The rows of a remedy list: each row carries its remedy, the texts of its columns and, for the
// affinities, a grade; the first column shows the remedy's origin picture. Used by the remedy list
// of the materia medica page (one column), its affinity list ("Abreviatura", "Nome", "Grau"), its
// four relation lists and its comparison list ("Abreviatura", "Nome").

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

class BMedicamento;

class TModeloMedicamentos : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Linha {
        const BMedicamento* medicamento;
        std::string texto;          // first column (Windows-1252)
        std::string textoSegundo;   // second column (Windows-1252)
        int grau = 0;               // third column, where the list has one
    };

    // The column heads; their number is the number of columns.
    explicit TModeloMedicamentos(QStringList cabecalhos, QObject* pai = nullptr);

    void definirLinhas(std::vector<Linha> linhas);
    void adicionar(Linha linha);
    // Removes the rows at those positions.
    void remover(std::vector<int> posicoes);
    void limpar();

    // Stable sorts: by abbreviation ascending, without regard to case and accents; by grade, highest first.
    void ordenarPorAbreviatura();
    void ordenarPorGrau();

    const BMedicamento* medicamento(int linha) const;
    // The first row whose remedy is that one (the same object), or -1.
    int linhaDe(const BMedicamento* medicamento) const;
    const std::vector<Linha>& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    template <typename Menor>
    void ordenar(Menor menor);

    QStringList cabecalhos_;
    std::vector<Linha> linhas_;
};
