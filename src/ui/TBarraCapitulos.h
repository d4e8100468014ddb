#pragma once
// A chapter tool bar: one check button per chapter of the active repertory, with the chapter's
// picture and, as hint, its name in the repertorization language. The buttons stand in columns
// from the top; a bar of height h with n buttons of side b is b * ((n - 1) / (h / b - 1) + 1) + 2
// wide, so the buttons wrap into as many columns as they need. Its popup menu marks all chapters,
// unmarks all and inverts the marking.
//
// A pressed button means "show this chapter". With a chapter filter (the reverse repertory's
// BFiltroGraus, the word search's BFiltroSintomas) the bar keeps the filter in step with its
// buttons and starts from the filter's state, so a button never disagrees with the rows it stands
// for. Without one (the comparison's bar) the buttons start up, the doctor presses the chapters to
// show, and their state is read with pressionado(). After every change by the doctor the bar emits
// marcacaoMudou(); its owner then refills what the chapters filter.
//
// Used by the materia medica page (reverse repertory and comparison) and the search page.

#include <vector>

#include <QString>
#include <QWidget>

#include "model/BListaComID.h"

class BFiltroSintomas;
class BTipoSintoma;
class QAction;
class QMenu;
class QToolButton;

class TBarraCapitulos : public QWidget {
    Q_OBJECT
public:
    // Side of a button, in pixels.
    static constexpr int kLadoBotao = 23;

    // nomeMenu: objectName of the popup menu ("PopupMenuMateriaMedica", ...).
    explicit TBarraCapitulos(const QString& nomeMenu, QWidget* pai = nullptr);

    // The filter the buttons drive (not owned; it must outlive the bar or be replaced); null for none.
    void definirFiltro(BFiltroSintomas* filtro) { filtro_ = filtro; }
    BFiltroSintomas* filtro() const { return filtro_; }

    // Frees the previous buttons and makes one per chapter of the list, in list order (the
    // chapters must outlive the buttons or the next construir): tag = chapter ID, picture
    // IndiceImagemCapitulo, hint the chapter's name, pressed as the filter shows the chapter (all
    // up without a filter).
    void construir(const BListaComID<BTipoSintoma>& capitulos);
    // Hints again in the current repertorization language.
    void atualizarDicas();

    int numeroBotoes() const { return static_cast<int>(botoes_.size()); }
    QToolButton* botao(int i) const { return botoes_.at(static_cast<std::size_t>(i)); }
    const BTipoSintoma* capitulo(int i) const { return capitulos_.at(static_cast<std::size_t>(i)); }
    bool pressionado(int i) const;

    QMenu* menu() const { return menu_; }
    QAction* acaoMarcarTodos() const { return marcarTodos_; }
    QAction* acaoDesmarcarTodos() const { return desmarcarTodos_; }
    QAction* acaoInverterMarcacao() const { return inverterMarcacao_; }

    // Width of a bar of that height holding that many buttons of side ladoBotao. A bar too low for
    // two buttons keeps one row per column.
    static int largura(int numeroBotoes, int altura, int ladoBotao);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The doctor clicked a button or used the popup; the filter already follows the buttons.
    void marcacaoMudou();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void botaoClicado(int i);
    void marcarTodos(bool pressionar);
    void inverterMarcacao();
    void dispor();

    BFiltroSintomas* filtro_ = nullptr;
    std::vector<QToolButton*> botoes_;
    std::vector<const BTipoSintoma*> capitulos_;
    QMenu* menu_;
    QAction* marcarTodos_;
    QAction* desmarcarTodos_;
    QAction* inverterMarcacao_;
};
