#pragma once
// The rows of a symptom list: symptoms of the active repertory, each with its grade where the list
// has a "Grau" column. Columns "Capítulo" (chapter name), "Sintoma" (the composed symptom text)
// and, where present, "Grau". The rows are sorted by one column, the list's sort key: 0 by
// chapter, 1 by symptom, 2 by grade (highest first, equal grades by symptom). Texts sort without
// regard to case and accents ("Água" between "Agitação" and "Alegria"); every sort is stable.
// Sorting compares positions from one BOrdemSintomas shared by all lists (a radix sort on integer
// keys), so a list of 100,000 rows sorts in milliseconds; a filter shows a subset in the same order
// without sorting again; texts are composed only for the rows painted.

#include <cstdint>
#include <functional>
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
    // Whether a row is shown (a chapter or modality filter); empty: every row.
    using Filtro = std::function<bool(const Linha&)>;
    enum Coluna { kCapitulo = 0, kSintoma = 1, kGrau = 2 };

    // comGrau: the list has the "Grau" column (and starts sorted by it); otherwise it starts by chapter.
    explicit TModeloSintomas(bool comGrau, QObject* pai = nullptr);

    // Replaces the rows by linhas (symptoms of the repertory, which must outlive them or the next
    // call), sorts them by the sort key and shows those the filter passes.
    void definirLinhas(const BRepertorio& repertorio, std::vector<Linha> linhas, Filtro filtro = {});
    // The same with the symptoms as rows of grade 0, in storage kept from one call to the next (a
    // list refilled at every key typed allocates nothing new).
    void definirSintomas(const BRepertorio& repertorio, const std::vector<const BSintoma*>& sintomas,
                         Filtro filtro = {});
    // Shows the rows the new filter passes, in the present order (nothing is sorted again).
    void filtrar(Filtro filtro);
    void limpar();
    // Room for up to linhas rows made ahead, its memory written once, so that a large fill later
    // (one per key typed) does not wait for the system to hand memory over.
    void reservar(std::size_t linhas);

    // The sort key; a new key sorts the rows again (stable from their present order).
    int colunaOrdenacao() const { return coluna_; }
    void ordenar(int coluna);
    // The repertory's texts changed (language): sorts again by the new texts and repaints.
    void textosMudaram();

    bool temGrau() const { return comGrau_; }
    // The shown rows.
    const BSintoma* sintoma(int linha) const;
    int grau(int linha) const;
    const Linha& linha(int linha) const { return todas_[visiveis_[static_cast<std::size_t>(linha)]]; }
    // Every row, shown or not, in the present order.
    const std::vector<Linha>& todas() const { return todas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // The order of the repertory's symptoms and chapters, shared by every symptom list and made
    // current for the repertory.
    static const BOrdemSintomas& ordemAtual(const BRepertorio& repertorio);

private:
    void ordenarLinhas();
    void aplicarFiltro();
    QString textoCapitulo(const BTipoSintoma* capitulo) const;

    bool comGrau_;
    int coluna_;
    const BRepertorio* repertorio_ = nullptr;
    std::vector<Linha> todas_;
    std::vector<Linha> ordenadas_;  // the rows in their new order while sorting, then swapped with todas_
    std::vector<std::uint32_t> visiveis_;  // positions in todas_ of the shown rows
    Filtro filtro_;
    mutable QHash<const BTipoSintoma*, QString> textosCapitulos_;
};
