#pragma once
// The clinical record's section tree (34 nodes: caption, level, page and table) and the
// declarations of its pages. A node without a page (6, 7, 13, 28) only groups the nodes under it;
// 7, 13 and 28 pass the selection on to the node that follows.

#include <vector>

#include <QString>

#include "ui/TDeclaracaoPagina.h"

struct TNoFicha {
    QString legenda;
    int nivel = 0;
    QString pagina;  // objectName of the page; empty: no page
    QString tabela;  // component of the page's table
};

class TSecoesFicha {
public:
    static constexpr int kNumeroNos = 34;
    static constexpr int kIdentificacao = 0;
    static constexpr int kConstituicaoFisica = 1;
    static constexpr int kSexualidade = 20;
    static constexpr int kMenopausa = 25;
    static constexpr int kDiagnostico = 26;
    static constexpr int kProgramaTerapeutico = 27;
    static constexpr int kPrimeiroRetorno = 29;
    static constexpr int kRetornosSubsequentes = 30;
    static constexpr int kPrescricoes = 31;

    static const std::vector<TNoFicha>& nos();
    // The node that selecting node `no` leads to: the next one for the grouping nodes 7, 13 and 28.
    static int noSeguinte(int no);
    // The declaration of the page of a node; nullptr when the node has no page.
    static const TDeclaracaoPagina* declaracao(int no);
    // The declarations of the 30 pages, in node order.
    static const std::vector<TDeclaracaoPagina>& declaracoes();

    // Used by the declarations themselves:
    // A page of a node: its objectName and table from the section tree.
    static TDeclaracaoPagina declarar(int no, std::vector<TItemPagina> itens);
    // The pages of the nodes under "Complementar Dirigida" (8 to 25), in node order.
    static std::vector<TDeclaracaoPagina> paginasComplementares();
};
