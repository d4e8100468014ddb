#pragma once
// The pictures of the chapter buttons, of the remedy origins and of the modality buttons: SVG
// files of the program (src/ui/imagens), compiled in, one consistent style (a rounded tile in the
// colour of its group with a white pictogram). Each file is named after what it shows.

#include <QIcon>
#include <QString>

class TImagens {
public:
    // Picture indexes of chapters (IndiceImagemCapitulo): 0 to 76; 70 is the chapter without a name.
    static constexpr int kImagensCapitulo = 77;
    // Origin codes of remedies: 0 plant, 1 mineral, 2 animal, 3 nosode, 4 sarcode, 5 imponderable.
    static constexpr int kOrigens = 6;
    // The five modality buttons, in the order of their filter groups.
    static constexpr int kModalidades = 5;

    // Resource paths (":/imagens/....svg"); empty for an index without a picture.
    static QString caminhoCapitulo(int indice);
    static QString caminhoOrigem(int origem);
    static QString caminhoModalidade(int botao);

    // The pictures as icons (made once); a null icon for an index without a picture.
    static QIcon iconeCapitulo(int indice);
    static QIcon iconeOrigem(int origem);
    static QIcon iconeModalidade(int botao);
};
