#pragma once
// Dates of the clinical record kept as text (the birth date, the first consultation, the first
// return, a prescription's date) and the patient's age. Such dates are always written as
// dd/MM/yyyy, whatever the system's locale, so that one column never mixes formats; they are read
// back in that form (with "/", "." or "-" between the parts), as yyyy-MM-dd, or in the system's
// short date format.

#include <QDate>
#include <QString>

class BDataFicha {
public:
    // "dd/MM/yyyy"; the empty text for an invalid date.
    static QString texto(const QDate& data);
    // The date of a text as above; invalid when the text is not a calendar date. Day and month take
    // one or two digits, the year four; blanks and the underscores of a masked field are ignored.
    static QDate ler(const QString& texto);
    // The text with every "." and "-" replaced by "/".
    static QString normalizarSeparadores(const QString& texto);
    // The age on `hoje` of someone born on `nascimento`: "N ano(s)", below one year "N mês/meses",
    // below one month "N dia(s)". Empty when the birth date is invalid or not before `hoje`.
    static QString textoIdade(const QDate& nascimento, const QDate& hoje);
    // Whole years between the two dates (the birth date before `hoje`); -1 otherwise.
    static int anos(const QDate& nascimento, const QDate& hoje);
};
