/*
 * Builds a printable case summary by reading the current values of several record tables through
 * TDataModuleClientes and writing them, line by line, into a TDocumentoImpressao. A local helper,
 * Composicao, holds both objects. It looks up a table by name, turns a column value into text or
 * into a check state, and writes each line followed by AdicionarLinhasVazias(1). montar clears the
 * document and writes a centred title in style 5. It then switches to left alignment and style 2
 * and emits the sections in a fixed order. A table that cannot be found gives empty text, so its
 * section still prints, with blank values.
 */
#include "ui/TSumarioCaso.h"

#include <initializer_list>
#include <utility>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "records/BDataFicha.h"
#include "records/BTabela.h"
#include "records/TDataModuleClientes.h"
#include "ui/TDocumentoImpressao.h"

namespace {

// Four spaces, placed between a label and its value; also the indent for the free-text answers
// under their headings.
const QString kSeparador = QStringLiteral("    ");

// A stored value as the form shows it: dates as dd/MM/yyyy, line ends as paragraphs.
QString texto(const QVariant& valor) {
    // A null column prints as nothing after its label.
    if (valor.isNull()) return {};
    if (valor.typeId() == QMetaType::QDate) return BDataFicha::texto(valor.toDate());
    if (valor.typeId() == QMetaType::QDateTime) return BDataFicha::texto(valor.toDateTime().date());
    QString t = valor.toString();
    // The order matters: replacing "\r\n" first turns "a\r\nb" into "a\nb", whereas replacing the
    // lone '\r' first would give "a\n\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A check box's column: a logical column, or "True"/"False" in an alpha column.
bool marcado(const QVariant& valor) {
    if (valor.isNull()) return false;
    if (valor.typeId() == QMetaType::Bool) return valor.toBool();
    const QString t = valor.toString().trimmed();
    // The text is trimmed, so " true " also counts; "1" counts too, and anything else, such as
    // "False", "0" or empty, is unchecked.
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
}

// Holds references only, so it must not outlive the data module and the document given to montar.
class Composicao {
public:
    Composicao(TDataModuleClientes& dados, TDocumentoImpressao& d) : dados_(dados), d_(d) {}

    // An unknown table yields an empty string rather than failing, so one missing table blanks
    // only its own lines.
    QString campo(const char* tabela, const char* coluna) const {
        BTabela* t = dados_.tabela(QLatin1String(tabela));
        return t != nullptr ? texto(t->valor(QString::fromUtf8(coluna))) : QString();
    }
    // An unknown table reads as unchecked.
    bool marca(const char* tabela, const char* coluna) const {
        BTabela* t = dados_.tabela(QLatin1String(tabela));
        return t != nullptr && marcado(t->valor(QString::fromUtf8(coluna)));
    }

    void linha(const QString& t) {
        d_.inserir(t);
        d_.AdicionarLinhasVazias(1);
    }
    // Zero or a negative count writes nothing.
    void vazias(int n) {
        for (int i = 0; i < n; ++i) linha(QString());
    }
    // Two empty lines (but before the first), the heading and its rule.
    void secao(const QString& titulo, bool primeira = false) {
        if (!primeira) vazias(2);
        linha(titulo);
        // The rule under each heading is always 94 '=' characters wide.
        linha(QString(94, QLatin1Char('=')));
    }
    // For example, "Sexo:" followed by four spaces and the stored value.
    void rotulado(const QString& rotulo, const QString& valor) { linha(rotulo + kSeparador + valor); }
    void rotulado(const QString& rotulo, const char* tabela, const char* coluna) {
        rotulado(rotulo, campo(tabela, coluna));
    }

    TDataModuleClientes& dados_;
    TDocumentoImpressao& d_;
};

}  // namespace

void TSumarioCaso::montar(TDataModuleClientes& dados, TDocumentoImpressao& documento) {
    Composicao c(dados, documento);
    TDocumentoImpressao& d = documento;
    // Clearing first means a second call replaces the summary instead of appending to it.
    d.limpar();
    d.centralizar();
    d.AplicarEstiloTexto(5);
    c.linha(QStringLiteral("SUMÁRIO DO CASO"));
    c.vazias(2);
    d.alinharEsquerda();
    d.AplicarEstiloTexto(2);

    const char* mestre = "TableClientes";
    c.rotulado(QStringLiteral("Nome:"), mestre, "Nome");
    c.rotulado(QStringLiteral("Primeira consulta:"), mestre, "PrimeiraConsulta");
    c.vazias(1);

    c.secao(QStringLiteral("DADOS PESSOAIS:"), true);
    // Read once as text and reused, both for the date line and, parsed back by BDataFicha::ler,
    // for the age against dados.hoje().
    const QString nascimento = c.campo(mestre, "DN");
    c.rotulado(QStringLiteral("Sexo:"), mestre, "Sexo");
    c.rotulado(QStringLiteral("Data:"), nascimento);
    c.rotulado(QStringLiteral("Idade:"), BDataFicha::textoIdade(BDataFicha::ler(nascimento), dados.hoje()));
    c.rotulado(QStringLiteral("Estado civil:"), mestre, "EstadoCivil");
    c.rotulado(QStringLiteral("Religião:"), mestre, "Religiao");
    c.rotulado(QStringLiteral("Responsável:"), mestre, "Responsavel");

    c.secao(QStringLiteral("CONSTITUIÇÃO FÍSICA:"));
    // Each pair is a printed label and its column; all of them come from TableCConst.
    for (const auto& [rotulo, coluna] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Cor:", "Cor"},
             {"Cabelos:", "Cabelos"},
             {"Olhos:", "Olhos"},
             {"Altura:", "Altura"},
             {"Peso:", "Peso"},
             {"Aspectos faciais:", "AspectosFaciais"},
             {"Tipo constitucional:", "TipoConstitucional"}})
        c.rotulado(QString::fromUtf8(rotulo), "TableCConst", coluna);

    c.secao(QStringLiteral("RELATO DA QUEIXA:"));
    c.linha(QStringLiteral("Motivo da consulta:"));
    // Only the first line of a multi-line answer gets the four-space indent; later paragraphs
    // start at the margin.
    c.linha(kSeparador + c.campo("TableRelato", "MotivoConsulta"));
    c.vazias(1);
    c.linha(QStringLiteral("Relato da queixa principal:"));
    c.linha(kSeparador + c.campo("TableRelato", "RelatoPrincipal"));
    c.vazias(1);
    c.linha(QStringLiteral("Relato da queixa secundária:"));
    c.linha(kSeparador + c.campo("TableRelato", "RelatoSecundario"));

    // Periodicity and the relations with the weather are not summarised.
    c.secao(QStringLiteral("MODALIZAÇÃO:"));
    c.rotulado(QStringLiteral("Fator desencadeante:"), "TableModalizacao", "Fator desencadeante");
    c.rotulado(QStringLiteral("Agravação:"), "TableModalizacao", "Agravacoes");
    c.rotulado(QStringLiteral("Melhoras:"), "TableModalizacao", "Melhoras");
    c.rotulado(QStringLiteral("Relação horária:"), "TableModalizacao", "Relacao horaria");

    const char* diagnostico = "TableSintomaConformeRelato";
    c.secao(QStringLiteral("DIAGNÓSTICO:"));
    QStringList dominantes;
    // Read in the order C, A, B; empty ones are skipped, so C="x", A="" and B="y" print "x, y"
    // with no stray comma.
    for (const char* coluna : {"SintomaDominanteC", "SintomaDominanteA", "SintomaDominanteB"})
        if (const QString s = c.campo(diagnostico, coluna); !s.isEmpty()) dominantes << s;
    c.rotulado(QStringLiteral("Sintomas dominantes:"), dominantes.join(QStringLiteral(", ")));
    c.rotulado(QStringLiteral("Núcleo repertorial primário:"), diagnostico, "NucleoRepertPrimario");
    c.rotulado(QStringLiteral("Núcleo repertorial secundário:"), diagnostico, "NucleoRepertSecundario");
    c.rotulado(QStringLiteral("Diagnóstico clínico:"), diagnostico, "DiagnosticoClinico");

    const char* programa = "TableProgramaTerapeutico";
    // The word of the first checked box of a group; empty when none is checked.
    auto primeiraMarcada = [&](std::initializer_list<std::pair<const char*, const char*>> caixas) {
        for (const auto& [coluna, palavra] : caixas)
            if (c.marca(programa, coluna)) return QString::fromUtf8(palavra);
        return QString();
    };
    c.secao(QStringLiteral("PROGRAMA TERAPÊUTICO:"));
    c.rotulado(QStringLiteral("Nível terapêutico:"), primeiraMarcada({{"NivelUm", "primeiro"},
                                                                       {"NivelDois", "segundo"},
                                                                       {"NivelTres", "terceiro"},
                                                                       {"Placebo", "placebo"},
                                                                       {"Paliativo", "paliativo"}}));
    // Unlike the level and the method, every checked auxiliary box is listed, joined by commas.
    QStringList auxiliares;
    for (const auto& [coluna, palavra] : std::initializer_list<std::pair<const char*, const char*>>{
             {"BarreiraMiasmatica", "barreira miasmática"},
             {"ComplAlopatica", "complementação alopática"},
             {"Drenagem", "drenagem"},
             {"Nosodios", "nosodios"}})
        if (c.marca(programa, coluna)) auxiliares << QString::fromUtf8(palavra);
    c.rotulado(QStringLiteral("Terapêutica auxiliar:"), auxiliares.join(QStringLiteral(", ")));
    c.rotulado(QStringLiteral("Método terapêutico:"),
               primeiraMarcada({{"RemedioUnico", "remédio único"}, {"Plural", "plural"}, {"Complexos", "complexos"}}));
    c.linha(QStringLiteral("Primeira prescrição:"));
    const char* remedios[] = {"Remedio", "Remedio2", "Remedio3"};
    const char* potencias[] = {"Potencia", "Potencia2", "Potencia3"};
    const char* doses[] = {"Dose", "Dose2", "Dose3"};
    // All three prescription lines are printed even when empty; for k=1 the line reads columns
    // Remedio2, Potencia2 and Dose2 under "Remédio 2:".
    for (int k = 0; k < 3; ++k)
        c.linha(QStringLiteral("    Remédio %1:  ").arg(k + 1) + c.campo(programa, remedios[k]) + kSeparador +
                QStringLiteral("Potência:  ") + c.campo(programa, potencias[k]) + kSeparador +
                QStringLiteral("Forma-dose:  ") + c.campo(programa, doses[k]));
}
