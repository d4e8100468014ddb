#pragma once
// The one builder of the clinical record's section pages: widgets, labels, group boxes and send
// buttons from a page declaration (TDeclaracaoPagina.h, where the format and the layout rules are
// told), every field bound to its column through the page's binders, and the declared behaviours
// (exclusive check boxes, a check box that enables a field).

class QWidget;
class TDataModuleClientes;
class TPaginaSecao;
struct TDeclaracaoPagina;

class TConstrutorPaginas {
public:
    explicit TConstrutorPaginas(TDataModuleClientes& dados) : dados_(dados) {}

    // The page of the declaration, its widgets filled from the tables' current rows. Throws
    // BExcecaoBanco when a declared table or column does not exist.
    TPaginaSecao* construir(const TDeclaracaoPagina& declaracao, QWidget* pai = nullptr) const;

    // The hint of every send button.
    static const char* dicaEnviar();

private:
    TDataModuleClientes& dados_;
};
