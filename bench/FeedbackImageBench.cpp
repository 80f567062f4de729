// A feedback screenshot's preparation, beside ImageMagick doing the same work in one run:
// `convert FILE -resize 2000x2000 -flatten -strip -quality 85 OUT.jpg`. Three sources: a
// 2,880 × 1,800 PNG screenshot (timed, best of five), and 100-megapixel JPEG and PNG files
// (peak memory). Each preparation runs in a child process of its own, so its time and peak
// memory are its alone.
// Usage: feedback_image_bench [folder] (a temporary folder by default).
#include "support/feedback/FeedbackImagePreparation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vistrel;

namespace {

struct Measure {
    double seconds;
    long peakKiB;
    bool succeeded;
};

// Runs `work` in a child; its wall time, its own peak resident memory and whether it exited 0.
Measure inChild(const std::function<bool()>& work) {
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {timer.nsecsElapsed() / 1e9, usage.ru_maxrss,
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// Something like a screen: flat panels, a gradient, a transparent margin and fine detail, so
// neither coder gets a trivially compressible picture.
QImage screenLike(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect inner = image.rect().adjusted(40, 40, -40, -40);
    QLinearGradient gradient(inner.topLeft(), inner.bottomRight());
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(220, 230, 240));
    painter.fillRect(inner, gradient);
    for (int y = inner.top(); y < inner.bottom(); y += 24)
        for (int x = inner.left(); x < inner.right(); x += 96)
            painter.fillRect(x, y, 8 + (x * 7 + y * 13) % 80, 12,
                             QColor((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    painter.end();
    return image;
}

bool write(const QImage& image, const QString& path, const char* format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    return writer.write(image);
}

bool prepare(const QString& path) {
    try {
        const FeedbackImage image = prepareFeedbackImageSource(FeedbackImageFileSource{path});
        return !image.jpeg.isEmpty();
    } catch (FeedbackImageFailure) {
        return false;
    }
}

bool runConvert(const QString& convert, const QString& path, const QString& output) {
    const QByteArray program = QFile::encodeName(convert);
    const QByteArray in = QFile::encodeName(path);
    const QByteArray out = QFile::encodeName(output);
    ::execl(program.constData(), program.constData(), in.constData(), "-resize", "2000x2000",
            "-flatten", "-strip", "-quality", "85", out.constData(), static_cast<char*>(nullptr));
    return false;
}

void report(const char* name, const Measure& measure) {
    std::printf("%-34s %8.3f s  peak %7.1f MiB%s\n", name, measure.seconds,
                measure.peakKiB / 1024.0, measure.succeeded ? "" : "  FAILED");
}

Measure bestOf(int rounds, const std::function<bool()>& work) {
    Measure best{1e9, 0, true};
    for (int round = 0; round < rounds; ++round) {
        const Measure measure = inChild(work);
        best.seconds = std::min(best.seconds, measure.seconds);
        best.peakKiB = std::max(best.peakKiB, measure.peakKiB);
        best.succeeded = best.succeeded && measure.succeeded;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir scratch;
    // scripts/bench hands every benchmark Google Benchmark's options; they are not a folder.
    const bool folderGiven = argc > 1 && !QByteArray(argv[1]).startsWith("--");
    const QString folder = folderGiven ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const QString screenshot = folder + QStringLiteral("/screenshot.png");
    const QString hugeJpeg = folder + QStringLiteral("/huge.jpg");
    const QString hugePng = folder + QStringLiteral("/huge.png");
    const QString output = folder + QStringLiteral("/convert.jpg");
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));

    // The sources are made in children, so this process never holds their pixels and the
    // preparations forked from it start small.
    const bool made =
        inChild([&] {
            return write(screenLike(QSize(2880, 1800)), screenshot, "png", 50);
        }).succeeded &&
        inChild([&] {
            const QImage huge = screenLike(QSize(10000, 10000));
            // Qt's PNG quality 50 is zlib level 4: a file well below the 50 MiB taken.
            return write(huge, hugeJpeg, "jpeg", 90) && write(huge, hugePng, "png", 50);
        }).succeeded;
    if (!made) {
        std::fprintf(stderr, "the sources could not be written in %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("sources: 2,880 × 1,800 PNG %.1f MiB; 10,000 × 10,000 JPEG %.1f MiB, PNG %.1f "
                "MiB\n",
                QFile(screenshot).size() / 1048576.0, QFile(hugeJpeg).size() / 1048576.0,
                QFile(hugePng).size() / 1048576.0);

    const Measure ours = bestOf(5, [&] { return prepare(screenshot); });
    report("prepare 2,880 × 1,800 PNG", ours);
    if (!convert.isEmpty()) {
        const Measure theirs = bestOf(5, [&] { return runConvert(convert, screenshot, output); });
        report("convert 2,880 × 1,800 PNG", theirs);
        std::printf("%-34s %8.2f × (goal ≤ 1.5)\n", "ours / convert",
                    ours.seconds / theirs.seconds);
    } else {
        std::printf("convert: not found (apt-get install imagemagick)\n");
    }

    const Measure jpeg = inChild([&] { return prepare(hugeJpeg); });
    report("prepare 100 Mpx JPEG (goal < 200 MiB)", jpeg);
    const Measure png = inChild([&] { return prepare(hugePng); });
    report("prepare 100 Mpx PNG (goal < 600 MiB)", png);
    if (!convert.isEmpty()) {
        report("convert 100 Mpx JPEG",
               inChild([&] { return runConvert(convert, hugeJpeg, output); }));
        report("convert 100 Mpx PNG",
               inChild([&] { return runConvert(convert, hugePng, output); }));
    }
    return 0;
}
