/*
 * Parses the output folder, prepares the application once, then renders each family light and dark
 * and saves both pictures, stopping with a non-zero exit code at the first failure.
 */
#include "GalleryPages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

// design_gallery --out DIR: one PNG per widget family and look, "<family>-light.png" and
// "<family>-dark.png", so the shared widgets can be looked at in every state.
int main(int argc, char** argv) {
    // QApplication picks its platform plugin on construction, so this default must be set first; a
    // non-empty value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the shared widgets into PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("DIR"));
    parser.addOption(out);
    // Exits by itself on --help or an unknown option, so the check below only has to catch a
    // missing --out.
    parser.process(application);
    if (!parser.isSet(out)) {
        std::fputs("design_gallery: --out DIR is required\n", stderr);
        return 2;
    }
    const QDir folder(parser.value(out));
    // Creates missing parent folders too, and succeeds if the folder already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "design_gallery: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    vistrel::gallery::prepareApplication();
    for (const vistrel::gallery::Family& family : vistrel::gallery::families()) {
        for (const bool dark : {false, true}) {
            const QString file = folder.filePath(
                family.name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
            // QImage takes the format from the .png suffix; pictures saved before a failure stay
            // on disk.
            if (!vistrel::gallery::render(family, dark).save(file)) {
                std::fprintf(stderr, "design_gallery: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
