/*
 * Decides once where a run writes. gravavel probes a folder by creating and removing a file, and
 * decidir keeps everything in the program folder when that works, else sends writes to the user's
 * folder through emDestino. Preparing a folder copies css, js and the pictures of the program's
 * html folder into its html folder, skipping files equal byte for byte. emDestino keeps a failure
 * as a message in falha_, while paginasEm throws it.
 */
#include "model/BPastasPrograma.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "model/BExcecao.h"
#include "model/Codificacao.h"
#include "model/Mensagens.h"

namespace fs = std::filesystem;

namespace {

std::string nomeNativo(const fs::path& caminho) {
    // Messages are Windows-1252, so the path's UTF-8 form is converted.
    const auto u8 = caminho.u8string();
    return utf8ParaCp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

// Pictures that the generated pages name beside them in the html folder.
bool figura(const fs::path& arquivo) {
    std::string extensao = arquivo.extension().string();
    for (char& c : extensao)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extensao == ".png" || extensao == ".gif" || extensao == ".jpg" || extensao == ".jpeg" ||
           extensao == ".svg" || extensao == ".ico" || extensao == ".bmp";
}

std::string bytesDe(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

bool mesmosBytes(const fs::path& a, const fs::path& b) {
    std::error_code erro;
    const auto tamanhoA = fs::file_size(a, erro);
    if (erro) return false;
    const auto tamanhoB = fs::file_size(b, erro);
    // A missing file reads as different; sizes are compared before reading, so files of unequal
    // length are never read.
    return !erro && tamanhoA == tamanhoB && bytesDe(a) == bytesDe(b);
}

// Copies one file unless the copy is already there with the same bytes. The copy can be written
// by its owner, also when the installed file is read only, so that a newer one can replace it.
void copiarSeDiferente(const fs::path& origem, const fs::path& destino) {
    if (mesmosBytes(origem, destino)) return;
    // The old copy is removed first, as copy_file with default options fails when the destination
    // exists.
    fs::remove(destino);
    fs::copy_file(origem, destino);
    // "add" only sets the owner's bits, leaving the other bits copied from the source as they
    // were.
    fs::permissions(destino, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

// destino/html with what the generated pages link: the folders "css" and "js" and the pictures of
// the program's html folder. Throws fs::filesystem_error.
void prepararPaginas(const fs::path& programa, const fs::path& destino) {
    const fs::path origem = programa / "html";
    const fs::path html = destino / "html";
    fs::create_directories(html);
    std::error_code erro;
    if (!fs::is_directory(origem, erro)) return;
    for (const char* pasta : {"css", "js"}) {
        if (!fs::is_directory(origem / pasta, erro)) continue;
        fs::create_directories(html / pasta);
        for (const fs::directory_entry& entrada : fs::recursive_directory_iterator(origem / pasta)) {
            // Each entry keeps its path relative to the source folder, so subfolders of css and js
            // are rebuilt alike under html.
            const fs::path alvo = html / pasta / fs::relative(entrada.path(), origem / pasta);
            if (entrada.is_directory()) fs::create_directories(alvo);
            else if (entrada.is_regular_file()) copiarSeDiferente(entrada.path(), alvo);
        }
    }
    // Only files directly in the html folder are checked for pictures; its subfolders are not
    // walked.
    for (const fs::directory_entry& entrada : fs::directory_iterator(origem))
        if (entrada.is_regular_file() && figura(entrada.path()))
            copiarSeDiferente(entrada.path(), html / entrada.path().filename());
}

}  // namespace

BPastasPrograma::BPastasPrograma(fs::path programa)
    : programa_(std::move(programa)), gravacao_(programa_), paginas_(programa_) {}

BPastasPrograma BPastasPrograma::decidir(const fs::path& programa, const fs::path& usuario) {
    if (gravavel(programa)) return BPastasPrograma(programa);
    return emDestino(programa, usuario);
}

BPastasPrograma BPastasPrograma::emDestino(const fs::path& programa, const fs::path& destino) {
    BPastasPrograma pastas(programa);
    pastas.gravacao_ = destino;
    pastas.paginas_ = destino;
    try {
        prepararPaginas(programa, destino);
    } catch (const fs::filesystem_error& erro) {
        // The object is still returned with destino as its write folder, so later writes fail
        // there instead of landing in the program folder.
        pastas.falha_ = mensagem(msg::kPastaUsuarioNaoPreparada, nomeNativo(destino), erro.code().message());
    }
    return pastas;
}

bool BPastasPrograma::gravavel(const fs::path& pasta) {
    std::random_device aleatorio;
    // Up to eight random names are tried: O_EXCL makes a taken name fail with EEXIST and moves on,
    // while any other error means not writable; eight taken names also give false.
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        const fs::path teste = pasta / (".calvindo-gravavel-" + std::to_string(aleatorio()));
        const int fd = ::open(teste.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        ::close(fd);
        // The folder counts as writable only if the test file can also be removed.
        return ::unlink(teste.c_str()) == 0;
    }
    return false;
}

void BPastasPrograma::paginasEm(const fs::path& pasta) {
    try {
        prepararPaginas(programa_, pasta);
    } catch (const fs::filesystem_error& erro) {
        throw BExcecaoES(mensagem(msg::kErroSistemaArquivo, nomeNativo(pasta), erro.code().message()));
    }
    // Moved only after preparation succeeds, so a throw leaves the earlier pages folder.
    paginas_ = pasta;
}
