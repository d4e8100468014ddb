/*
 * Reads a zip archive through libzip and writes one. The constructor opens the archive read-only
 * and lists each entry with its name, declared size, whether it is a folder and whether it is a
 * plain file or folder rather than a link. extrair copies one listed entry, chosen by its list
 * index, to a new file; gravar builds an archive from (entry name, file path) pairs. Failures
 * throw BExcecaoES, with names converted to Windows-1252.
 */
#include "records/BArquivoZip.h"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QFile>

#include "model/BExcecao.h"
#include "model/Mensagens.h"
#include "records/BSistemaArquivos.h"
#include "records/TextoBanco.h"

namespace {

[[noreturn]] void naoEZip() { throw BExcecaoES(textoMensagem(msg::kBackupNaoEZip)); }

std::string nomeParaMensagem(const std::string& utf8) { return paraCp1252(QString::fromUtf8(utf8.c_str())); }

[[noreturn]] void entradaIlegivel(const std::string& nome) {
    throw BExcecaoES(mensagem(msg::kBackupEntradaIlegivel, nomeParaMensagem(nome)));
}

bool terminaComSeparador(const std::string& nome) {
    return !nome.empty() && (nome.back() == '/' || nome.back() == '\\');
}

// A Unix entry carries its file type in the high half of its attributes; other systems have no links.
bool arquivoComum(zip_t* z, zip_uint64_t i) {
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    // Failing to read the attributes counts as not plain. Example: Unix attributes 0xA1FF0000
    // shift to 0xA1FF and mask to S_IFLNK, so a link gives false; a type of 0 means none was
    // recorded.
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) != 0) return false;
    if (sistema != ZIP_OPSYS_UNIX) return true;
    const mode_t tipo = static_cast<mode_t>(atributos >> 16) & S_IFMT;
    return tipo == 0 || tipo == S_IFREG || tipo == S_IFDIR;
}

struct FecharArquivoZip {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

BArquivoZip::BArquivoZip(const QString& caminho) : caminho_(caminho) {
    // The descriptor is opened here rather than by libzip, so a missing or unreadable file reports
    // the system's error through falhar.
    const int fd = ::open(BSistemaArquivos::nativo(caminho).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) BSistemaArquivos::falhar(caminho);
    int erro = 0;
    zip_ = zip_fdopen(fd, ZIP_CHECKCONS, &erro);
    if (zip_ == nullptr) {
        // errno is saved before close can change it. A read error reports that system error, and
        // any other libzip error is shown as not a zip.
        const int erroSistema = errno;
        ::close(fd);
        if (erro == ZIP_ER_READ) throw BExcecaoES(BSistemaArquivos::erro(caminho, erroSistema));
        naoEZip();
    }
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    if (n < 0) naoEZip();
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        zip_stat_t info;
        zip_stat_init(&info);
        // An entry whose name or size libzip cannot give makes the whole archive count as not a
        // zip.
        if (zip_stat_index(zip_, indice, ZIP_FL_ENC_GUESS, &info) != 0 || (info.valid & ZIP_STAT_NAME) == 0 ||
            (info.valid & ZIP_STAT_SIZE) == 0)
            naoEZip();
        BEntradaZip e;
        e.nome = info.name;
        e.tamanho = info.size;
        e.pasta = terminaComSeparador(e.nome);
        e.arquivoComum = arquivoComum(zip_, indice);
        entradas_.push_back(std::move(e));
    }
}

BArquivoZip::~BArquivoZip() {
    // zip_discard closes the archive without writing anything back.
    if (zip_ != nullptr) zip_discard(zip_);
}

void BArquivoZip::extrair(std::size_t i, const QString& destino) const {
    // at throws std::out_of_range past the list; list positions match libzip's indexes, so i is
    // passed on unchanged.
    const BEntradaZip& entrada = entradas_.at(i);
    std::unique_ptr<zip_file_t, FecharArquivoZip> origem(zip_fopen_index(zip_, i, 0));
    if (!origem) entradaIlegivel(entrada.nome);
    QFile saida(destino);
    // NewOnly makes the copy fail rather than overwrite an existing file.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly)) BSistemaArquivos::falhar(destino);
    std::vector<char> bloco(1 << 16);
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t lidos = zip_fread(origem.get(), bloco.data(), bloco.size());
        if (lidos < 0) entradaIlegivel(entrada.nome);
        if (lidos == 0) break;
        total += static_cast<std::uint64_t>(lidos);
        // Never more than the archive declared (and checked against the free space).
        if (total > entrada.tamanho) entradaIlegivel(entrada.nome);
        if (saida.write(bloco.data(), lidos) != lidos) throw BExcecaoES(mensagem(msg::kErroSistemaArquivo,
                                                                                  paraCp1252(destino),
                                                                                  paraCp1252(saida.errorString())));
    }
    // A shorter entry is refused too, so what is flushed and synced has exactly the declared size.
    if (total != entrada.tamanho) entradaIlegivel(entrada.nome);
    if (!saida.flush()) BSistemaArquivos::falhar(destino);
    saida.close();
    if (!BSistemaArquivos::sincronizar(destino)) BSistemaArquivos::falhar(destino);
}

namespace {

// The reason libzip gave, with the system's text when the system refused.
[[noreturn]] void falhaGravacao(const QString& destino, int codigoZip, int codigoSistema) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_error_set(&erro, codigoZip, codigoSistema);
    // A temporary zip_error_t asks libzip whether the code carries a system errno; only then is
    // the system's text used.
    const std::string texto = zip_error_system_type(&erro) == ZIP_ET_SYS && codigoSistema != 0
                                  ? BSistemaArquivos::erro(destino, codigoSistema)
                                  : mensagem(msg::kErroSistemaArquivo, paraCp1252(destino),
                                             std::string(zip_error_strerror(&erro)));
    zip_error_fini(&erro);
    throw BExcecaoES(texto);
}

[[noreturn]] void descartarEFalhar(zip_t* z, const QString& destino) {
    zip_error_t* erro = zip_get_error(z);
    // The codes are read before zip_discard frees z and the error it holds.
    const int codigoZip = zip_error_code_zip(erro);
    const int codigoSistema = zip_error_code_system(erro);
    zip_discard(z);
    falhaGravacao(destino, codigoZip, codigoSistema);
}

}  // namespace

void BArquivoZip::gravar(const QString& destino, const std::vector<std::pair<std::string, QString>>& arquivos) {
    int codigo = 0;
    // libzip writes the archive under a temporary name beside destino and renames it over destino
    // once complete: an existing archive is never left half-written.
    zip_t* z = zip_open(BSistemaArquivos::nativo(destino).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (z == nullptr) falhaGravacao(destino, codigo, errno);
    for (const auto& [nome, arquivo] : arquivos) {
        // Offset 0 and length -1 take the whole file, whose data libzip reads when zip_close
        // writes the archive.
        zip_source_t* fonte = zip_source_file_create(BSistemaArquivos::nativo(arquivo).c_str(), 0, -1, nullptr);
        if (fonte == nullptr) {
            zip_discard(z);
            BSistemaArquivos::falhar(arquivo);
        }
        // ZIP_FL_OVERWRITE lets a name given twice keep the later file. After a failed add libzip
        // has not taken the source, so it is freed here.
        if (zip_file_add(z, nome.c_str(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(fonte);
            descartarEFalhar(z, destino);
        }
    }
    // After a failed zip_close, z is still open, so it is discarded.
    if (zip_close(z) != 0) descartarEFalhar(z, destino);
    if (!BSistemaArquivos::sincronizar(destino)) BSistemaArquivos::falhar(destino);
    const int barra = destino.lastIndexOf(QLatin1Char('/'));
    // The folder before the last '/' is synced so the rename is on disk, or "." when there is
    // none. Its result is ignored because the archive is already in place.
    BSistemaArquivos::sincronizar(barra > 0 ? destino.left(barra) : QStringLiteral("."));
}
