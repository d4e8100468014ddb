/*
 * Converts between Windows-1252 bytes and UTF-8 one character at a time: pontoDoByte turns a byte
 * into a code point for anexarUtf8, and byteDoPonto turns a decoded code point back into a byte.
 * Only 0x80..0x9F differ from Latin-1, so kFaixa80 is consulted only for those.
 */
#include "model/Codificacao.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t pontoDoByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kFaixa80[b - 0x80];
    return b;
}

void anexarUtf8(std::string& saida, char32_t c) {
    // Every value pontoDoByte returns fits in three bytes, so no four-byte form is written.
    // Example: 0xE9 becomes 0xC3, 0xA9.
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char byteDoPonto(char32_t c) {
    // Values that share their byte with Latin-1 are returned directly; any other value is searched
    // in kFaixa80, and one not found there becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kFaixa80.size(); ++i)
        if (kFaixa80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252ParaUtf8(std::string_view cp1252) {
    std::string saida;
    saida.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) anexarUtf8(saida, pontoDoByte(static_cast<unsigned char>(ch)));
    return saida;
}

std::string utf8ParaCp1252(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int extras;
        char32_t c;
        if (b < 0x80) {
            saida += static_cast<char>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extras = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extras = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extras = 3;
            c = b & 0x07;
        } else {
            // A stray continuation byte, or a lead byte of 0xF8 or above, becomes one '?', and
            // only that byte is skipped.
            saida += '?';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool valido = true;
        for (int k = 0; k < extras; ++k, ++j) {
            if (j >= n || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                valido = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        if (!valido) {
            saida += '?';
            // The lead byte and the continuation bytes read so far become a single '?', and
            // decoding resumes at the byte that broke the sequence. Example: E2 82 41 gives '?'
            // and then 'A'.
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        saida += byteDoPonto(c);
        i = j;
    }
    return saida;
}
