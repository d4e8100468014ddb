// Dates of the clinical record kept as text, and the age text.

#include <gtest/gtest.h>

#include <QLocale>

#include "records/BDataFicha.h"

namespace {

// One text handed to ler and the date it must return.
struct CasoLeitura {
    const char* texto;
    QDate data;  // invalid: not a date
};

class LerDataTest : public ::testing::TestWithParam<CasoLeitura> {};

// The text goes through fromUtf8 so that cases with accented letters, such as "amanhã", reach ler
// intact, and it is streamed after the check so a failure names its case.
TEST_P(LerDataTest, LeOsFormatosAceitos) {
    EXPECT_EQ(BDataFicha::ler(QString::fromUtf8(GetParam().texto)), GetParam().data) << GetParam().texto;
}

// Accepted are slash, dot and dash separators, one-digit day or month ("5/3/2020" is 5 March),
// year-first ISO text and surrounding spaces. Impossible days give an invalid date: 31/02 always,
// and 29/02 only outside a leap year (2019). So do mask underscores, a two-digit year, day 0,
// month 13 and a three-digit day.
INSTANTIATE_TEST_SUITE_P(
    Textos, LerDataTest,
    ::testing::Values(CasoLeitura{"20/05/1980", QDate(1980, 5, 20)}, CasoLeitura{"20.05.1980", QDate(1980, 5, 20)},
                      CasoLeitura{"20-05-1980", QDate(1980, 5, 20)}, CasoLeitura{"5/3/2020", QDate(2020, 3, 5)},
                      CasoLeitura{"1980-05-20", QDate(1980, 5, 20)}, CasoLeitura{" 20/05/1980 ", QDate(1980, 5, 20)},
                      CasoLeitura{"01/01/1900", QDate(1900, 1, 1)}, CasoLeitura{"29/02/2020", QDate(2020, 2, 29)},
                      CasoLeitura{"31/02/2020", QDate()}, CasoLeitura{"29/02/2019", QDate()},
                      CasoLeitura{"20/05/198_", QDate()}, CasoLeitura{"__/__/____", QDate()}, CasoLeitura{"//", QDate()},
                      CasoLeitura{"", QDate()}, CasoLeitura{"20/05/80", QDate()}, CasoLeitura{"2a/05/1980", QDate()},
                      CasoLeitura{"20/13/1980", QDate()}, CasoLeitura{"00/05/1980", QDate()},
                      CasoLeitura{"200/05/1980", QDate()}, CasoLeitura{"amanhã", QDate()}));

// The default locale is switched to locales that write short dates differently, and the output
// stays day/month/year with zero padding. Resetting it to the system locale afterwards keeps later
// tests unaffected.
TEST(BDataFichaTest, EscreveDiaMesAnoQualquerQueSejaOLocal) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(BDataFicha::texto(QDate(2020, 3, 5)), QStringLiteral("05/03/2020"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BDataFicha::texto(QDate(2020, 3, 5)), QStringLiteral("05/03/2020"));
    QLocale::setDefault(QLocale::system());
    // An invalid date writes as an empty string, and the written form of the earliest accepted
    // year reads back to the same date.
    EXPECT_EQ(BDataFicha::texto(QDate()), QString());
    EXPECT_EQ(BDataFicha::ler(BDataFicha::texto(QDate(1900, 1, 1))), QDate(1900, 1, 1));
}

TEST(BDataFichaTest, NormalizaSeparadores) {
    // Dots and dashes are both turned into slashes, even when mixed in one text.
    EXPECT_EQ(BDataFicha::normalizarSeparadores(QStringLiteral("20.05-1980")), QStringLiteral("20/05/1980"));
}

struct CasoIdade {
    QDate nascimento;
    QDate hoje;
    const char* idade;
    // -1 where no age is defined; idade is then empty.
    int anos;
};

class IdadeTest : public ::testing::TestWithParam<CasoIdade> {};

TEST_P(IdadeTest, TextoEAnos) {
    const CasoIdade& c = GetParam();
    EXPECT_EQ(BDataFicha::textoIdade(c.nascimento, c.hoje), QString::fromUtf8(c.idade));
    EXPECT_EQ(BDataFicha::anos(c.nascimento, c.hoje), c.anos);
}

// Years count only once the birthday is reached: born 20/05/1980, the age is 39 on 19/05/2020 and
// 40 a day later. Under a year, anos is 0 and the text falls to months, then days. 15/03 to 14/04
// is one day short of a month, so "30 dias", and 31/01 to 29/02 gives "29 dias". Singulars are
// "ano", "mês" and "dia". A birth on the same day, a future birth or an invalid birth all give ""
// and -1.
INSTANTIATE_TEST_SUITE_P(
    Datas, IdadeTest,
    ::testing::Values(CasoIdade{QDate(1980, 5, 20), QDate(2020, 5, 19), "39 anos", 39},
                      CasoIdade{QDate(1980, 5, 20), QDate(2020, 5, 20), "40 anos", 40},
                      CasoIdade{QDate(2019, 5, 19), QDate(2020, 5, 19), "1 ano", 1},
                      CasoIdade{QDate(2020, 3, 15), QDate(2020, 5, 16), "2 meses", 0},
                      CasoIdade{QDate(2020, 3, 15), QDate(2020, 4, 15), "1 mês", 0},
                      CasoIdade{QDate(2020, 3, 15), QDate(2020, 4, 14), "30 dias", 0},
                      CasoIdade{QDate(2020, 1, 31), QDate(2020, 2, 29), "29 dias", 0},
                      CasoIdade{QDate(2020, 5, 18), QDate(2020, 5, 19), "1 dia", 0},
                      CasoIdade{QDate(1900, 1, 1), QDate(2020, 5, 19), "120 anos", 120},
                      CasoIdade{QDate(2020, 5, 19), QDate(2020, 5, 19), "", -1},
                      CasoIdade{QDate(2020, 5, 20), QDate(2020, 5, 19), "", -1},
                      CasoIdade{QDate(), QDate(2020, 5, 19), "", -1}));

}  // namespace
