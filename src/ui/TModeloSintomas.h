#pragma once
// The rows of a symptom list: symptoms of the active repertory, each with its grade where the list
// has a "Grau" column. Columns "Capítulo" (chapter name), "Sintoma" (the composed symptom text)
// and, where present, "Grau". The rows are sorted by one column, the list's sort key: 0 by
// chapter, 1 by symptom, 2 by grade (highest first, equal grades by symptom). Texts sort without
// regard to case and accents ("Água" between "Agitação" and "Alegria"); every sort is stable.
// Sorting compares positions from one BOrdemSintomas shared by all lists, so a list of 100,000
// rows sorts in milliseconds; texts are composed only for the rows painted.

#include <vector>

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

class BOrdemSintomas;
class BRepertorio;
class BSintoma;
class BTipoSintoma;

class TModeloSintomas : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Linha {
        const BSintoma* sintoma;
        int grau;  // shown only where the list has the "Grau" column
    };
    enum Coluna { kCapitulo = 0, kSintoma = 1, kGrau = 2 };

    // comGrau: the list has the "Grau" column (and starts sorted by it); otherwise it starts by chapter.
    explicit TModeloSintomas(bool comGrau, QObject* pai = nullptr);

    // Replaces the rows by linhas (symptoms of the repertory, which must outlive them or the next
    // call) and sorts them by the sort key.
    void definirLinhas(const BRepertorio& repertorio, std::vector<Linha> linhas);
    void limpar();

    // The sort key; a new key sorts the rows again (stable from their present order).
    int colunaOrdenacao() const { return coluna_; }
    void ordenar(int coluna);
    // The repertory's texts changed (language): sorts again by the new texts and repaints.
    void textosMudaram();

    bool temGrau() const { return comGrau_; }
    const BSintoma* sintoma(int linha) const;
    int grau(int linha) const;
    const std::vector<Linha>& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // The order of the repertory's symptoms and chapters, shared by every symptom list and made
    // current for the repertory.
    static const BOrdemSintomas& ordemAtual(const BRepertorio& repertorio);

private:
    void ordenarLinhas();
    QString textoCapitulo(const BTipoSintoma* capitulo) const;

    bool comGrau_;
    int coluna_;
    const BRepertorio* repertorio_ = nullptr;
    std::vector<Linha> linhas_;
    mutable QHash<const BTipoSintoma*, QString> textosCapitulos_;
};
