// The feedback sheet under the heaviest input a person can give it, offscreen, on the real
// model: a 100-megapixel PNG dropped onto the captures (prepared on the workers while the form
// stays live), then 5 MB of text pasted into the message (counted, checked and sent back to
// the form). For each: the longest stall of the event loop (the lateness of a 1 ms timer) from
// the action until the form shows its outcome and has settled, the time until then, and the
// memory it adds (resident set in use once it has settled, against the figure before), beside
// the process's peak rise.
//
//   support_screens_bench [WORK]
//
// WORK: an empty folder (a temporary one when none is given, or when the first argument is an
// option); the settings, the library and the picture stay in it.

#include "ScreenBench.h"
#include "app/AppModel.h"
#include "app/CompositionRoot.h"
#include "app/FeedbackModel.h"
#include "app/viewmodels/FeedbackViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/support/FeedbackCaptures.h"
#include "ui/support/FeedbackMessageEdit.h"
#include "ui/support/FeedbackSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vistrel;

namespace {

[[noreturn]] void cannotRun(const QString& why) {
    std::fprintf(stderr, "support_screens_bench: %s\n", qPrintable(why));
    std::exit(1);
}

double peakMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A screen-like picture of 10,000 × 10,000, written by a child so this process never holds
// its pixels: flat panels, a gradient and fine detail, so the coder gets no trivial picture.
void writeHugePng(const QString& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        QImage image(QSize(10'000, 10'000), QImage::Format_RGB32);
        image.fill(QColor(246, 246, 248));
        QPainter painter(&image);
        QLinearGradient gradient(QPointF(0, 0), QPointF(10'000, 10'000));
        gradient.setColorAt(0, QColor(30, 60, 120));
        gradient.setColorAt(1, QColor(220, 230, 240));
        painter.fillRect(QRect(40, 40, 9'920, 9'920), gradient);
        for (int y = 40; y < 9'960; y += 24)
            for (int x = 40; x < 9'960; x += 96)
                painter.fillRect(x, y, 8 + (x * 7 + y * 13) % 80, 12,
                                 QColor((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
        painter.end();
        QImageWriter writer(path, "png");
        // zlib level 4: a file well below the 50 MiB a capture may weigh.
        writer.setQuality(50);
        ::_exit(writer.write(image) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        cannotRun(QStringLiteral("the picture could not be written to %1").arg(path));
}

// About 5 MB of a long report: French prose with accents, emoji sequences and line breaks.
QString pastedText() {
    const QString paragraph = QStringLiteral(
        "Le déploiement s’arrête à « index.html » après la reprise ; l’écran reste figé. "
        "👩‍💻 "
        "Étapes : ouvrir le profil, analyser, transférer, puis fermer la fenêtre.\n");
    const qsizetype target = 5 * 1000 * 1000;
    const qsizetype each = paragraph.toUtf8().size();
    return paragraph.repeated((target + each - 1) / each);
}

void drop(FeedbackSheet& sheet, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* zone = sheet.captures()->dropZone();
    const QPoint middle = zone->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &enter);
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(zone, &dropped);
    if (!dropped.isAccepted())
        cannotRun(QStringLiteral("the captures refused the drop"));
}

void report(const char* name, const bench::StallRun& run, double before, double after,
            double peakBefore) {
    if (!run.finished)
        cannotRun(QStringLiteral("%1: the form did not show its outcome within a minute")
                      .arg(QString::fromUtf8(name)));
    std::printf("%-26s done %8.1f ms   longest stall %6.1f ms (target 50)   adds %6.1f MiB   "
                "peak rise %6.1f MiB\n",
                name, run.doneMs, run.stallMs, after - before,
                std::max(0.0, peakMiB() - peakBefore));
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QTemporaryDir> temporary;
    const QString work = bench::prepareScreenRun(argc, argv, temporary);
    QApplication application(argc, argv);
    // Before any worker thread exists: the child that draws the picture forks from here.
    const QString picture = work + QStringLiteral("/huge.png");
    writeHugePng(picture);
    installDesign(application);
    applyAppearance(application, AppAppearance::light, false);

    AppModel model(makeServices(bench::screenRunOptions()));

    QWidget host;
    setEnvironmentLanguage(&host, AppLanguage::french);
    host.resize(900, 760);
    host.show();
    model.feedback().presentFeedback();
    auto* viewModel = new FeedbackViewModel(model.feedback());
    auto* sheet = new FeedbackSheet(*viewModel, &host);
    viewModel->setParent(sheet);
    sheet->open();
    // Fonts, style and symbols loaded by the sheet's first frames, not by the measures.
    bench::measureStall([] { return true; }, [] {}, 300);

    std::printf("picture: 10,000 × 10,000 PNG, %.1f MiB\n", QFile(picture).size() / 1048576.0);
    double before = bench::residentMiB();
    double peakBefore = peakMiB();
    const bench::StallRun adding = bench::measureStall(
        [&] {
            const FeedbackViewModel::State& state = viewModel->state();
            return state.imagesInPreparation == 0 && state.images.size() == 1;
        },
        [&] { drop(*sheet, picture); }, 300);
    if (viewModel->state().imageMessage)
        cannotRun(
            QStringLiteral("the picture was refused: %1").arg(*viewModel->state().imageMessage));
    report("100-megapixel PNG dropped", adding, before, bench::residentMiB(), peakBefore);

    const QString text = pastedText();
    std::printf("text: %.1f MB in UTF-8, %lld UTF-16 units\n", text.toUtf8().size() / 1e6,
                static_cast<long long>(text.size()));
    before = bench::residentMiB();
    peakBefore = peakMiB();
    const QString counterBefore = sheet->counter()->text();
    // Pasted as a person does: the clipboard's text over the whole message, through the
    // editor's own paste.
    QGuiApplication::clipboard()->setText(text);
    double pasteCallMs = 0;
    const bench::StallRun pasting = bench::measureStall(
        [&] {
            return model.feedback().feedbackDraft().message.size() == text.size() &&
                   sheet->counter()->text() != counterBefore && !sheet->sendButton()->isEnabled();
        },
        [&] {
            QElapsedTimer call;
            call.start();
            sheet->messageEditor()->selectAll();
            sheet->messageEditor()->paste();
            pasteCallMs = double(call.nsecsElapsed()) / 1e6;
        },
        300);
    report("5 MB of text pasted", pasting, before, bench::residentMiB(), peakBefore);
    if (sheet->messageEditor()->toPlainText() != text)
        cannotRun(QStringLiteral("the editor does not hold the text pasted"));
    // The editor's paste call itself is one turn of the loop, whatever the form does with the
    // message afterwards.
    std::printf("%-26s %8.1f ms of it in the editor's paste call\n", "", pasteCallMs);
    delete sheet;
    return 0;
}
