/*
 * Converts clinical-record dates between QDate and text, and derives ages from two dates. ler
 * first tries the two fixed orders on a cleaned copy of the text, and only then the system's short
 * format on the original text. anos and textoIdade both start from anosEMeses, which gives whole
 * years and the months left over.
 */
#include "records/BDataFicha.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

// A part of a date: digits only, at most `maximo` of them (exactly `maximo` when `exato`).
int numero(const QString& parte, int maximo, bool exato) {
    // -1 marks a rejected part. QChar::isDigit also accepts digits of other scripts, so code
    // points above 127 are refused as well.
    if (parte.isEmpty() || parte.size() > maximo || (exato && parte.size() != maximo)) return -1;
    for (QChar c : parte)
        if (!c.isDigit() || c.unicode() > 127) return -1;
    return parte.toInt();
}

// Years and whole months between the dates, counted as a calendar counts them.
void anosEMeses(const QDate& nascimento, const QDate& hoje, int& anos, int& meses) {
    // Example: born 2000-05-20, on 2024-05-19 anos starts at 24 and meses at 0. Day 19 is before
    // day 20, so meses becomes -1 and borrows a year, giving 23 years and 11 months.
    anos = hoje.year() - nascimento.year();
    meses = hoje.month() - nascimento.month();
    if (hoje.day() < nascimento.day()) --meses;
    if (meses < 0) {
        --anos;
        meses += 12;
    }
}

}  // namespace

QString BDataFicha::texto(const QDate& data) { return data.isValid() ? data.toString(kFormato) : QString(); }

QString BDataFicha::normalizarSeparadores(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('.'), QLatin1Char('/'));
    t.replace(QLatin1Char('-'), QLatin1Char('/'));
    return t;
}

QDate BDataFicha::ler(const QString& texto) {
    QString limpo = texto;
    limpo.remove(QLatin1Char('_'));
    limpo.remove(QLatin1Char(' '));
    if (limpo.isEmpty()) return {};
    const QStringList partes = normalizarSeparadores(limpo).split(QLatin1Char('/'));
    // A four-digit first part selects year/month/day; otherwise a four-digit last part selects
    // day/month/year. "5-3-2020" becomes 5/3/2020: year 2020, month 3, day 5. A -1 month or day
    // makes the QDate invalid.
    if (partes.size() == 3) {
        // yyyy-MM-dd
        const int anoIso = numero(partes[0], 4, true);
        if (anoIso >= 0) {
            const QDate d(anoIso, numero(partes[1], 2, false), numero(partes[2], 2, false));
            // Once a part has matched a four-digit year, an impossible date ends here without
            // trying the locale format.
            return d.isValid() ? d : QDate();
        }
        const int ano = numero(partes[2], 4, true);
        if (ano >= 0) {
            const QDate d(ano, numero(partes[1], 2, false), numero(partes[0], 2, false));
            return d.isValid() ? d : QDate();
        }
    }
    // The system's short date format, with the year in four digits.
    const QLocale local = QLocale::system();
    QString formato = local.dateFormat(QLocale::ShortFormat);
    // The guard keeps a format that already holds "yyyy" from having each "yy" widened into
    // "yyyyyyyy".
    if (!formato.contains(QLatin1String("yyyy"))) formato.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return local.toDate(texto.trimmed(), formato);
}

int BDataFicha::anos(const QDate& nascimento, const QDate& hoje) {
    if (!nascimento.isValid() || !hoje.isValid() || nascimento >= hoje) return -1;
    int a = 0;
    int m = 0;
    anosEMeses(nascimento, hoje, a, m);
    return a;
}

QString BDataFicha::textoIdade(const QDate& nascimento, const QDate& hoje) {
    if (!nascimento.isValid() || !hoje.isValid() || nascimento >= hoje) return {};
    int anos = 0;
    int meses = 0;
    anosEMeses(nascimento, hoje, anos, meses);
    if (anos > 0) return QString::number(anos) + (anos == 1 ? QStringLiteral(" ano") : QStringLiteral(" anos"));
    if (meses > 0) return QString::number(meses) + (meses == 1 ? QStringLiteral(" mês") : QStringLiteral(" meses"));
    // Example: born 2024-04-20, on 2024-05-10 meses drops from 1 to 0, so the result is the 20
    // days between them, "20 dias".
    const qint64 dias = nascimento.daysTo(hoje);
    return QString::number(dias) + (dias == 1 ? QStringLiteral(" dia") : QStringLiteral(" dias"));
}
