#pragma once
// Plain records of the repertory and materia medica files, one struct per record kind, with the
// fields in the order in which they are stored. Values are kept as stored (raw codes, whole int32
// kind fields); giving them meaning is the model's work. Texts are Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Longest text of any file, in bytes.
inline constexpr std::int32_t kTamanhoMaximoTexto = 9999;
// Longest display text of a relationship record, in bytes.
inline constexpr std::int32_t kTamanhoMaximoTextoRelacao = 99;
// Highest ID an ID-indexed file may declare: the model allocates an ID table of that size.
inline constexpr std::int32_t kMaiorIdMaximo = (1 << 24) - 1;
// Highest level count of "sintomas.db" (1 + number of subrubric levels).
inline constexpr std::int32_t kMaximoNiveis = 64;

// The header highest ID and the records of an ID-indexed file, in file order.
template <typename R>
struct TabelaComId {
    std::int32_t maiorId = 0;
    std::vector<R> registros;
    bool operator==(const TabelaComId&) const = default;
};

// "tipossintomas.db" (chapter) and "subrubricas%d.db" (subrubric) record.
struct RegistroTextos {
    std::int32_t id = 0;
    std::string textoIngles;
    std::string textoPortugues;
    bool operator==(const RegistroTextos&) const = default;
};
using RegistroTipoSintoma = RegistroTextos;
using RegistroSubrubrica = RegistroTextos;

// "rubricas.db" record.
struct RegistroRubrica {
    std::int32_t id = 0;
    std::string textoIngles;
    std::string textoPortugues;
    std::int32_t idTipoSintoma = 0;
    bool operator==(const RegistroRubrica&) const = default;
};

// The 8-byte node code of a symptom record: the node's ID + 1, a reserved byte and 3 padding bytes
// (written as zero, ignored when read).
struct CodigoNo {
    std::int32_t valor = 0;
    std::uint8_t reservado = 0;
    // valor - 1, the ID the code refers to (wraps at the int32 minimum instead of overflowing).
    std::int32_t id() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(valor) - 1u); }
    bool operator==(const CodigoNo&) const = default;
};

// "sintomas.db" record. subrubricas holds one code per subrubric level (levels - 1 codes).
struct RegistroSintoma {
    std::int32_t id = 0;
    CodigoNo rubrica;
    std::vector<CodigoNo> subrubricas;
    bool modalidadeAgravacaoMelhora = false;
    bool modalidadeClima = false;
    bool modalidadeDesejoAversao = false;
    bool modalidadeLateralidade = false;
    bool modalidadeHorario = false;
    bool operator==(const RegistroSintoma&) const = default;
};

// "sintomas.db": an ID-indexed file (highest ID and records) whose header starts with the level
// count (1 + subrubric levels; 0 is read like 1).
struct TabelaSintomas : TabelaComId<RegistroSintoma> {
    std::int32_t niveis = 1;
    // Number of subrubric codes in every record: niveis - 1, and 0 for niveis 0.
    int numeroSubrubricas() const { return niveis > 1 ? niveis - 1 : 0; }
    bool operator==(const TabelaSintomas&) const = default;
};

// One section of a remedy profile: its name and its text.
struct EntradaPerfil {
    std::string secao;
    std::string texto;
    bool operator==(const EntradaPerfil&) const = default;
};

// "medicamentos.db" record. origem: the lowest byte is the origin; equivalencia: ID of the remedy
// this one is an equivalent of, 0 for a root.
struct RegistroMedicamento {
    std::int32_t id = 0;
    std::string nomeLatino;
    std::string abreviatura;
    std::string nomeIngles;
    std::string nomePortugues;
    std::vector<EntradaPerfil> perfil;
    std::int32_t origem = 0;
    std::int32_t equivalencia = 0;
    bool operator==(const RegistroMedicamento&) const = default;
};

// "graus1.db" / "graus2.db" record (12 bytes).
struct RegistroGrau {
    std::int32_t idSintoma = 0;
    std::int32_t idMedicamento = 0;
    std::int32_t valor = 0;
    bool operator==(const RegistroGrau&) const = default;
};

// "expressoes.db" / "expressoes_usuario.db" record. tipo: the lowest byte is the kind.
struct RegistroExpressao {
    std::int32_t id = 0;
    std::string textoIngles;
    std::string textoPortugues;
    std::int32_t tipo = 0;
    bool operator==(const RegistroExpressao&) const = default;
};

// "refExpressoes.db" / "refExpressoes_usuario.db" record (8 bytes).
struct RegistroReferenciaExpressao {
    std::int32_t idExpressao = 0;
    std::int32_t idSintoma = 0;
    bool operator==(const RegistroReferenciaExpressao&) const = default;
};

// One node of "temas.db". The file holds the tree in pre-order; pai is the position of the
// parent node in that pre-order list, -1 for the root (the file stores child counts instead).
struct RegistroTema {
    std::int32_t id = 0;
    std::string textoIngles;
    std::string textoPortugues;
    std::int32_t pai = -1;
    bool operator==(const RegistroTema&) const = default;
};

// "sintomasTemas.db" record (8 bytes).
struct RegistroTemaSintoma {
    std::int32_t idTema = 0;
    std::int32_t idSintoma = 0;
    bool operator==(const RegistroTemaSintoma&) const = default;
};

// "consultarTambem.db" record (8 bytes); the link holds in both directions.
struct RegistroConsultarTambem {
    std::int32_t idSintomaA = 0;
    std::int32_t idSintomaB = 0;
    bool operator==(const RegistroConsultarTambem&) const = default;
};

// "relationship.db" record. tipo: the lowest byte is the kind (1 complement, 2 follows well,
// 3 inimical, 4 antidote); texto: at most 99 bytes, may be empty.
struct RegistroRelacao {
    std::int32_t idMedicamentoA = 0;
    std::int32_t idMedicamentoB = 0;
    std::int32_t tipo = 0;
    std::string texto;
    bool operator==(const RegistroRelacao&) const = default;
};

// "drugAffinities.db" record (12 bytes): a directed affinity from source to target.
struct RegistroAfinidade {
    std::int32_t idOrigem = 0;
    std::int32_t idDestino = 0;
    std::int32_t valor = 0;
    bool operator==(const RegistroAfinidade&) const = default;
};
