/*
 * Keeps one client's saved repertorizations for one repertory: it loads them from the database
 * through TDataModuleClientes into ListaAnalises, and it saves, renames, removes and restores
 * them. It also imports old .ana files. The constructor reads the map from old to new symptom
 * identifiers once. CarregarAnalises runs the import before listing, so imported analyses show up
 * in the same listing. listar stores idCliente_ and repertorio_, and RenomearAnalise and
 * RemoverAnalise depend on both, so a listing must come first. The import renames each file to
 * .bak before reading it and puts the old name back when reading fails or saving throws.
 */
#include "records/BGerenciadorAnalises.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include <QDir>
#include <QFile>

#include "model/BExcecao.h"
#include "model/BRepertorio.h"
#include "model/BSintoma.h"
#include "model/Mensagens.h"
#include "model/Texto.h"
#include "records/TDataModuleClientes.h"
#include "records/TextoBanco.h"

namespace {

// Folder under pastaGravacao_ that holds the map file and one subfolder per client identifier with
// that client's old files.
const QString kPastaAnalises = QStringLiteral("analises");
const QString kArquivoMapa = QStringLiteral("correlated_id.txt");
const QString kExtensaoAntiga = QStringLiteral(".ana");

// Only these ASCII bytes separate words; every other byte, including any above 127, belongs to a
// word.
bool branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The whitespace-separated words of a text.
std::vector<std::string_view> palavras(std::string_view texto) {
    // The views point into the caller's buffer, so the list is valid only while that QByteArray
    // lives.
    std::vector<std::string_view> lista;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && branco(texto[i])) ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && !branco(texto[i])) ++i;
        // Skips the empty span left by trailing whitespace, so "  12 7 " gives just "12" and "7".
        if (i > inicio) lista.push_back(texto.substr(inicio, i - inicio));
    }
    return lista;
}

// A whole word as a decimal integer (a sign allowed).
bool lerInteiro(std::string_view palavra, int& valor) {
    // One leading '+' is removed here, because std::from_chars accepts only '-' as a sign.
    if (!palavra.empty() && palavra.front() == '+') palavra.remove_prefix(1);
    const char* fim = palavra.data() + palavra.size();
    const auto [onde, erro] = std::from_chars(palavra.data(), fim, valor);
    // onde == fim rejects words with trailing text such as "12a", and a value out of int range
    // sets erro, so both give false.
    return erro == std::errc() && onde == fim && !palavra.empty();
}

// A whole word as a finite decimal number.
bool lerReal(std::string_view palavra, double& valor) {
    if (!palavra.empty() && palavra.front() == '+') palavra.remove_prefix(1);
    const char* fim = palavra.data() + palavra.size();
    const auto [onde, erro] = std::from_chars(palavra.data(), fim, valor);
    // std::from_chars also parses "inf" and "nan"; isfinite rejects both.
    return erro == std::errc() && onde == fim && !palavra.empty() && std::isfinite(valor);
}

bool lerArquivo(const QString& caminho, QByteArray& conteudo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    conteudo = arquivo.readAll();
    // A read failure during readAll shows up only in error(), so it is checked after reading.
    return arquivo.error() == QFileDevice::NoError;
}

// Compares pointers, so this finds the very same symptom object, not an equal identifier.
bool contem(const BRepertorizacao& r, const BSintoma* sintoma) {
    for (int i = 0; i < r.numeroSintomas(); ++i)
        if (r.sintoma(i) == sintoma) return true;
    return false;
}

// Appends the symptom with its mark and weight; a symptom already chosen is left out.
bool adicionar(BRepertorizacao& r, const BSintoma* sintoma, bool marcado, double peso) {
    // The first occurrence of a symptom keeps its mark and weight, and later repeats are dropped.
    if (contem(r, sintoma)) return false;
    r.adicionarSintoma(sintoma);
    // The symptom just appended is the last one, so its mark and weight go to controller slot i.
    const int i = r.numeroSintomas() - 1;
    r.getControlador().getFiltroCombinado().setMarcado(i, marcado);
    r.getControlador().getFiltroPonderado().setPeso(i, peso);
    return true;
}

void juntar(std::string& texto, const std::string& linha) {
    // Empty lines add nothing, so an empty avisoMapa_ or message never leaves a blank line in the
    // report.
    if (linha.empty()) return;
    if (!texto.empty()) texto += '\n';
    texto += linha;
}

// One triple of an .ana file: the old symptom identifier, its mark (0 or 1 in the file) and a
// non-negative weight.
struct RegistroAna {
    int idAntigo;
    bool marcado;
    double peso;
};

}  // namespace

BGerenciadorAnalises::BGerenciadorAnalises(TDataModuleClientes& dados, const QString& pastaGravacao)
    : dados_(dados), pastaGravacao_(pastaGravacao) {
    // The map is read only here; later changes to the file are not seen by this object.
    lerMapa(QDir(pastaGravacao_).filePath(kPastaAnalises + QLatin1Char('/') + kArquivoMapa));
}

BGerenciadorAnalises::~BGerenciadorAnalises() = default;

// The file holds whitespace-separated pairs of old and new identifier, and a later pair with the
// same old identifier overwrites an earlier one. Parsing stops at the first word that is not an
// integer, and the pairs before it are kept. Example: "5 12 7 x" stores 5→12 and stops at "x" with
// lidos 3 of 4 words, so the warning reports 3/2 = 1 pair. A missing file leaves the map empty and
// gives no warning.
void BGerenciadorAnalises::lerMapa(const QString& caminho) {
    QByteArray conteudo;
    temArquivoMapa_ = lerArquivo(caminho, conteudo);
    if (!temArquivoMapa_) return;
    const std::vector<std::string_view> numeros = palavras(std::string_view(conteudo.constData(), conteudo.size()));
    std::size_t lidos = 0;
    int valores[2] = {0, 0};
    for (; lidos < numeros.size(); ++lidos) {
        if (!lerInteiro(numeros[lidos], valores[lidos % 2])) break;
        // On an odd position valores[0] still holds the old identifier read just before, so the
        // pair is complete.
        if (lidos % 2 == 1) mapaIdsCorrelatos_[valores[0]] = valores[1];
    }
    if (lidos < numeros.size() || lidos % 2 != 0)
        avisoMapa_ = mensagem(msg::kMapaIdsIncompleto, paraCp1252(caminho), static_cast<int>(lidos / 2));
}

QString BGerenciadorAnalises::pastaAnalisesAntigas(int idCliente) const {
    return QDir(pastaGravacao_).filePath(kPastaAnalises + QLatin1Char('/') + QString::number(idCliente));
}

std::string BGerenciadorAnalises::CarregarAnalises(int idCliente, BRepertorio& repertorio) {
    std::string aviso;
    // Only the repertory kCodigoCalvindo has old files to import, and listing comes afterwards so
    // that imported analyses are included.
    if (repertorio.codigo() == kCodigoCalvindo) aviso = ImportarAnalisesAntigas(idCliente, repertorio);
    listar(idCliente, repertorio);
    return aviso;
}

void BGerenciadorAnalises::listar(int idCliente, BRepertorio& repertorio) {
    const std::vector<BRepertorizacaoSalva> salvas = dados_.CarregaRepertorizacoes(idCliente, repertorio.codigo());
    // Fresh objects every time: nothing of an earlier listing stays in them.
    ListaAnalises.redimensionar(0);
    ListaAnalises.redimensionar(static_cast<int>(salvas.size()));
    int maior = 0;
    // maior is the largest saved identifier, or 0 when there are none.
    for (const BRepertorizacaoSalva& s : salvas) maior = std::max(maior, s.id);
    ListaAnalises.definirMaiorId(maior);
    omitidosPorId_.clear();
    idCliente_ = idCliente;
    repertorio_ = &repertorio;
    const BListaComID<BSintoma>& sintomas = repertorio.getSintomas();
    for (int k = 0; k < static_cast<int>(salvas.size()); ++k) {
        const BRepertorizacaoSalva& salva = salvas[static_cast<std::size_t>(k)];
        BRepertorizacao& r = *ListaAnalises.item(k);
        r.setRepertorio(&repertorio);
        r.setNome(salva.titulo);
        int omitidos = 0;
        for (const BSintomaSalvo& s : salva.sintomas) {
            if (sintomas.contemId(s.idSintoma))
                adicionar(r, sintomas.itemPorId(s.idSintoma), s.marcado, s.multiplicador);
            else
                ++omitidos;
        }
        // Negative identifiers are not registered, so analisePorId never finds those entries.
        if (salva.id >= 0) ListaAnalises.registrarId(k, salva.id);
        // Counts saved symptoms whose identifier is no longer in the repertory, keyed by the saved
        // analysis identifier.
        if (omitidos > 0) omitidosPorId_[salva.id] = omitidos;
    }
}

BRepertorizacao* BGerenciadorAnalises::analisePorId(int id) const {
    return ListaAnalises.contemId(id) ? ListaAnalises.itemPorId(id) : nullptr;
}

int BGerenciadorAnalises::sintomasOmitidos(int id) const {
    const auto achado = omitidosPorId_.find(id);
    return achado == omitidosPorId_.end() ? 0 : achado->second;
}

int BGerenciadorAnalises::GravarAnalise(const BRepertorizacao& repertorizacao) {
    const BRepertorio* repertorio = repertorizacao.getRepertorio();
    if (repertorio == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    BRepertorizacaoSalva salva;
    salva.idRepertorio = repertorio->codigo();
    salva.titulo = repertorizacao.getNome();
    const BControladorFiltrosAnalise& controlador = repertorizacao.getControlador();
    for (int i = 0; i < repertorizacao.numeroSintomas(); ++i) {
        const BSintoma* sintoma = repertorizacao.sintoma(i);
        if (sintoma == nullptr) continue;
        // Bound to another repertory than the one it was made in, its identifiers would name
        // other symptoms there.
        if (!repertorio->getSintomas().contemId(sintoma->getId()) || repertorio->sintomaPorId(sintoma->getId()) != sintoma)
            throw BExcecaoValorInvalido(mensagem(msg::kAnaliseDeOutroRepertorio, repertorio->getNome()));
        // The controller may have fewer slots than there are symptoms; a symptom without a slot is
        // saved unmarked with weight 1.0.
        const bool temSlot = i < controlador.numeroSintomas();
        salva.sintomas.push_back({sintoma->getId(), temSlot && controlador.getFiltroCombinado().marcado(i),
                                  temSlot ? controlador.getFiltroPonderado().peso(i) : 1.0});
    }
    return dados_.GravaRepertorizacao(salva);
}

void BGerenciadorAnalises::RenomearAnalise(int id, const std::string& titulo) {
    BRepertorizacao* analise = analisePorId(id);
    // Needs an earlier listing: repertorio_ is set only by listar.
    if (analise == nullptr || repertorio_ == nullptr)
        throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
    dados_.RenomeiaRepertorizacao(id, repertorio_->codigo(), titulo);
    // The database gets the title as given, even when empty. In memory an empty title is shown as
    // the repertorization label followed by the identifier.
    analise->setNome(titulo.empty() ? textoMensagem(msg::kRepertorizacao) + " " + std::to_string(id) : titulo);
}

void BGerenciadorAnalises::RemoverAnalise(int id) {
    if (analisePorId(id) == nullptr || repertorio_ == nullptr)
        throw BExcecaoValorInvalido(mensagem(msg::kNenhumObjetoComIndice, id));
    // Listing again keeps ListaAnalises and omitidosPorId_ matching the database after the row is
    // gone.
    dados_.RemoveRepertorizacao(idCliente_, id);
    listar(idCliente_, *repertorio_);
}

void BGerenciadorAnalises::restaurar(const BRepertorizacao& analise, BRepertorizacao& destino) {
    destino.limpar();
    destino.getControlador().redimensionar(0);  // no mark or weight of the analysis before stays
    destino.setRepertorio(analise.getRepertorio());
    destino.setId(analise.getId());
    destino.setNome(analise.getNome());
    const BControladorFiltrosAnalise& origem = analise.getControlador();
    for (int i = 0; i < analise.numeroSintomas(); ++i) {
        const bool temSlot = i < origem.numeroSintomas();
        adicionar(destino, analise.sintoma(i), temSlot && origem.getFiltroCombinado().marcado(i),
                  temSlot ? origem.getFiltroPonderado().peso(i) : 1.0);
    }
}

BGerenciadorAnalises::EstadoValidacaoNome BGerenciadorAnalises::validarNome(const std::string& titulo) const {
    // The duplicate check comes first, so a title that exists and also starts with a blank reports
    // JaExiste.
    if (dados_.ExisteTitulo(titulo)) return JaExiste;
    if (comecaComBranco(titulo)) return ComecaComBranco;
    if (comecaComDigito(titulo)) return ComecaComDigito;
    return Valido;
}

std::string BGerenciadorAnalises::mensagemNome(EstadoValidacaoNome estado, const std::string& titulo) {
    switch (estado) {
        case Valido: return mensagem(msg::kAnaliseGravada, titulo);
        case JaExiste: return mensagem(msg::kNomeAnalise, titulo) + textoMensagem(msg::kNomeJaExiste);
        case ComecaComBranco: return mensagem(msg::kNomeAnalise, titulo) + textoMensagem(msg::kNomeComecaComBranco);
        case ComecaComDigito: return mensagem(msg::kNomeAnalise, titulo) + textoMensagem(msg::kNomeComecaComDigito);
        default: return mensagem(msg::kNomeAnalise, titulo);
    }
}

std::string BGerenciadorAnalises::ImportarAnalisesAntigas(int idCliente, BRepertorio& repertorio) {
    // Runs only for the client currently selected in the data module.
    if (repertorio.codigo() != kCodigoCalvindo || idCliente != dados_.IdClienteAtual()) return {};
    const QDir pasta(pastaAnalisesAntigas(idCliente));
    if (!pasta.exists()) return {};
    QStringList arquivos;
    // Files are taken in name order, ignoring case, and the extension also matches in any case.
    for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (nome.endsWith(kExtensaoAntiga, Qt::CaseInsensitive)) arquivos << nome;
    if (arquivos.isEmpty()) return {};
    if (mapaIdsCorrelatos_.empty()) {
        // Every record would be left out: importing would only turn the files into empty analyses.
        const QString mapa = QDir(pastaGravacao_).filePath(kPastaAnalises + QLatin1Char('/') + kArquivoMapa);
        return mensagem(msg::kAnalisesAntigasSemMapa, paraCp1252(mapa));
    }

    std::string relatorio;
    int importadas = 0;
    int omitidos = 0;
    for (const QString& nome : arquivos) {
        const QString antigo = pasta.filePath(nome);
        // Replaces the last three characters, so "12.ana" and "12.ANA" both become "12.bak".
        const QString novo = antigo.left(antigo.size() - 3) + QStringLiteral("bak");
        if (!QFile::rename(antigo, novo)) {
            juntar(relatorio, mensagem(msg::kAnaliseAntigaNaoRenomeada, paraCp1252(antigo), paraCp1252(novo)));
            // Stops the whole import; files already imported stay imported and later files are
            // left for another call.
            break;
        }
        BRepertorizacao repertorizacao;
        repertorizacao.setRepertorio(&repertorio);
        int omitidosArquivo = 0;
        try {
            omitidosArquivo = LerArquivoAna(novo, repertorizacao);
        } catch (const BExcecaoES& erro) {
            juntar(relatorio, erro.getMensagem());
            if (!QFile::rename(novo, antigo))
                juntar(relatorio, mensagem(msg::kAnaliseAntigaNaoRenomeada, paraCp1252(novo), paraCp1252(antigo)));
            continue;
        }
        try {
            GravarAnalise(repertorizacao);
        } catch (...) {
            // The result of the rename is not checked, and rethrowing ends the import of the
            // remaining files.
            QFile::rename(novo, antigo);  // not saved: it is tried again next time
            throw;
        }
        ++importadas;
        omitidos += omitidosArquivo;
    }
    if (importadas > 0 && omitidos > 0) juntar(relatorio, mensagem(msg::kSintomasOmitidos, omitidos));
    // The map warning and the omitted count are reported only when at least one file was imported.
    if (importadas > 0) juntar(relatorio, avisoMapa_);
    return relatorio;
}

int BGerenciadorAnalises::LerArquivoAna(const QString& caminho, BRepertorizacao& repertorizacao) const {
    const BRepertorio* repertorio = repertorizacao.getRepertorio();
    if (repertorio == nullptr) throw BExcecaoViolacaoAcesso(textoMensagem(msg::kNenhumRepertorioAtivo));
    QByteArray conteudo;
    if (!lerArquivo(caminho, conteudo)) throw BExcecaoES(mensagem(msg::kArquivoNaoEncontrado, paraCp1252(caminho)));
    const auto corrompido = [&caminho] { return BExcecaoES(mensagem(msg::kArquivoCorrompido, paraCp1252(caminho))); };

    // Every record is checked before the repertorization changes.
    const std::vector<std::string_view> p = palavras(std::string_view(conteudo.constData(), conteudo.size()));
    int contagem = 0;
    // The first word is the record count, followed by one triple per record.
    if (p.empty() || !lerInteiro(p[0], contagem) || contagem < 0) throw corrompido();
    // (p.size() - 1) / 3 is the number of complete triples. Example: "2 10 1 1.5 11 0 2" has 7
    // words, so 6 / 3 = 2 triples fit the count of 2. Words after the last counted triple are
    // ignored.
    if (static_cast<std::size_t>(contagem) > (p.size() - 1) / 3) throw corrompido();
    std::vector<RegistroAna> registros;
    registros.reserve(static_cast<std::size_t>(contagem));
    for (int r = 0; r < contagem; ++r) {
        const std::size_t base = 1 + static_cast<std::size_t>(r) * 3;
        RegistroAna registro{};
        int marca = 0;
        if (!lerInteiro(p[base], registro.idAntigo) || !lerInteiro(p[base + 1], marca) || (marca != 0 && marca != 1) ||
            !lerReal(p[base + 2], registro.peso) || registro.peso < 0)
            throw corrompido();
        registro.marcado = marca == 1;
        registros.push_back(registro);
    }

    // Clearing happens only after every record has parsed, so a corrupt file leaves the
    // repertorization unchanged.
    repertorizacao.limpar();
    repertorizacao.getControlador().redimensionar(0);
    const BListaComID<BSintoma>& sintomas = repertorio->getSintomas();
    int omitidos = 0;
    for (const RegistroAna& registro : registros) {
        const auto mapeado = mapaIdsCorrelatos_.find(registro.idAntigo);
        // An old identifier with no map entry, a mapped value below 1, or a value missing from
        // this repertory's symptoms is counted as omitted.
        if (mapeado == mapaIdsCorrelatos_.end() || mapeado->second < 1 || !sintomas.contemId(mapeado->second)) {
            ++omitidos;
            continue;
        }
        adicionar(repertorizacao, sintomas.itemPorId(mapeado->second), registro.marcado, registro.peso);
    }
    return omitidos;
}
