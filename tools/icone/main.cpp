// calvindo-icone: draws the program's SVG icon as PNG pictures of the sizes a desktop's icon theme
// asks for (one square picture per size), for the package's menu entry.
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    // At least one size must follow the SVG path and the output folder.
    if (argc < 4) {
        std::fprintf(stderr,
                     "uso: calvindo-icone ICONE.svg PASTA TAMANHO...\n"
                     "Grava PASTA/<TAMANHO>x<TAMANHO>/<nome>.png para cada TAMANHO em pixels.\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer desenho(svg);
    if (!desenho.isValid()) {
        std::fprintf(stderr, "calvindo-icone: %s não é um SVG válido\n", argv[1]);
        return 1;
    }
    // The picture keeps the SVG's name minus its last suffix, e.g. "a.b.svg" becomes "a.b.png", in
    // every size folder.
    const QString nome = QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
    for (int i = 3; i < argc; ++i) {
        char* fim = nullptr;
        const long tamanho = std::strtol(argv[i], &fim, 10);
        // An empty argument passes the end check (fim stays on its '\0') but parses as 0, so the
        // range check rejects it; "48px" fails the end check.
        if (*fim != '\0' || tamanho < 1 || tamanho > 1024) {
            std::fprintf(stderr, "calvindo-icone: tamanho inválido: %s\n", argv[i]);
            return 2;
        }
        const int lado = static_cast<int>(tamanho);
        QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
        // Starting transparent keeps the pixels the SVG leaves unpainted transparent in the PNG.
        imagem.fill(Qt::transparent);
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        desenho.render(&pintor, QRectF(0, 0, lado, lado));
        // Painting is ended before the image is saved.
        pintor.end();
        const QString pasta = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("%1x%1").arg(lado));
        // A failure stops the run, and the sizes already written stay on disk.
        if (!QDir().mkpath(pasta) || !imagem.save(QDir(pasta).filePath(nome), "PNG")) {
            std::fprintf(stderr, "calvindo-icone: não foi possível gravar em %s\n", qPrintable(pasta));
            return 1;
        }
    }
    return 0;
}
