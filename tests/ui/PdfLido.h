#pragma once
// A PDF file read back with poppler's command-line tools (pdfinfo, pdftotext, pdffonts): its
// pages, text, words with their boxes (points from the page's top-left corner) and fonts.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

struct PalavraPdf {
    int pagina;  // from 1
    QString texto;
    double xMin, yMin, xMax, yMax;
};

class PdfLido {
public:
    explicit PdfLido(const QString& caminho) : caminho_(caminho) {}

    // The output of a poppler tool on this file (its options, then the file, then the rest);
    // empty when it failed.
    QString executar(const QString& programa, QStringList opcoes, const QStringList& depois = {}) const {
        QProcess processo;
        QStringList argumentos = opcoes;
        argumentos << caminho_ << depois;
        processo.start(programa, argumentos);
        if (!processo.waitForFinished(30000) || processo.exitCode() != 0) return {};
        return QString::fromUtf8(processo.readAllStandardOutput());
    }

    bool existe() const { return QFile::exists(caminho_); }

    // "Pages:" of pdfinfo; -1 when it cannot be read.
    int paginas() const { return campoInfo(QStringLiteral("Pages")).toInt(); }
    // "Page size:" of pdfinfo, as "595.276 x 841.89 pts (A4)".
    QString tamanhoPagina() const { return campoInfo(QStringLiteral("Page size")); }

    // The text, with the layout kept (pdftotext -layout); pages separated by a form feed.
    QString texto() const { return executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, {QStringLiteral("-")}); }
    // The text of one page.
    QString textoPagina(int pagina) const {
        return executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                                      QStringLiteral("-l"), QString::number(pagina)},
                        {QStringLiteral("-")});
    }

    // Every word with its box, in reading order.
    QVector<PalavraPdf> palavras() const {
        const QString html = executar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox")}, {QStringLiteral("-")});
        QVector<PalavraPdf> lista;
        static const QRegularExpression padrao(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        int pagina = 0;
        for (auto it = padrao.globalMatch(html); it.hasNext();) {
            const auto achado = it.next();
            if (achado.captured(0).startsWith(QStringLiteral("<page"))) {
                ++pagina;
                continue;
            }
            lista.push_back({pagina, desfazerEntidades(achado.captured(5)), achado.captured(1).toDouble(),
                             achado.captured(2).toDouble(), achado.captured(3).toDouble(), achado.captured(4).toDouble()});
        }
        return lista;
    }

    // The first word equal to texto; a word on page 0 when none is.
    PalavraPdf palavra(const QString& texto) const {
        for (const PalavraPdf& p : palavras())
            if (p.texto == texto) return p;
        return {0, {}, 0, 0, 0, 0};
    }

    // The names of the embedded fonts (pdffonts), subset prefixes removed.
    QStringList fontes() const {
        QStringList nomes;
        const QStringList linhas = executar(QStringLiteral("pdffonts"), {}).split(QLatin1Char('\n'));
        for (int i = 2; i < linhas.size(); ++i) {
            QString nome = linhas[i].section(QLatin1Char(' '), 0, 0);
            if (nome.isEmpty()) continue;
            if (nome.size() > 7 && nome[6] == QLatin1Char('+')) nome = nome.mid(7);
            if (!nomes.contains(nome)) nomes << nome;
        }
        return nomes;
    }

private:
    QString campoInfo(const QString& nome) const {
        for (const QString& linha : executar(QStringLiteral("pdfinfo"), {}).split(QLatin1Char('\n')))
            if (linha.startsWith(nome + QLatin1Char(':'))) return linha.mid(nome.size() + 1).trimmed();
        return QStringLiteral("-1");
    }

    static QString desfazerEntidades(QString texto) {
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        texto.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        return texto;
    }

    QString caminho_;
};

// Millimetres in PDF points.
constexpr double pontosDeMm(double mm) { return mm * 72.0 / 25.4; }
