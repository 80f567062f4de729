#include "support/ScreenPictures.h"

#include "core/LocalizedText.h"
#include "support/ClippedTexts.h"
#include "support/FrenchLeft.h"
#include "support/PictureLanguage.h"
#include "support/RenderedContrast.h"
#include "support/TestPrinters.h"
#include "support/WheelOverControls.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/HoverNativeButtonStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel::testing {

namespace {

// Qt maps a PNG's quality q to zlib's level (100 - q) * 9 / 91: 80 is level 1.
constexpr int kScreenPicturesFastPngQuality = 80;

QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows.join(QStringLiteral(" | "));
    }
    if (widget.isWindow())
        return widget.windowTitle();
    return {};
}

void describe(const QWidget& widget, const QWidget& root, int depth, QStringList& lines) {
    const QRect geometry(widget.mapTo(&root, QPoint(0, 0)), widget.size());
    QString line = QString(depth * 2, u' ') + QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty() && !widget.objectName().startsWith(QStringLiteral("qt_")))
        line += QStringLiteral(" #") + widget.objectName();
    const QString text = textOf(widget);
    if (!text.isEmpty())
        line += QStringLiteral(" \"") + QString(text).replace(u'\n', QStringLiteral("\\n")) + u'"';
    line += QStringLiteral(" [%1,%2 %3x%4]")
                .arg(geometry.x())
                .arg(geometry.y())
                .arg(geometry.width())
                .arg(geometry.height());
    if (isElidedOnPurpose(&widget))
        line += QStringLiteral(" (elided on purpose)");
    lines << line;
    for (const QObject* child : widget.children()) {
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        if (childWidget != nullptr && !childWidget->isWindow() && childWidget->isVisible())
            describe(*childWidget, root, depth + 1, lines);
    }
}

// The running test's suite and name, without the parameter of a parameterised test, so that
// every instance of it adds to one folder.
QString testFolderName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return QStringLiteral("pictures");
    QString suite = QString::fromUtf8(test->test_suite_name());
    QString name = QString::fromUtf8(test->name());
    if (test->value_param() != nullptr) {
        suite = suite.mid(suite.indexOf(u'/') + 1);
        name = name.left(name.indexOf(u'/'));
    } else if (test->type_param() != nullptr) {
        suite = suite.left(suite.indexOf(u'/'));
    }
    return suite + u'.' + name;
}

// Counts the events by which layouts settle: a layout request climbs one widget a turn, often
// without moving anything on the way, so an unchanged tree alone does not say it is over.
class LayoutActivity final : public QObject {
public:
    LayoutActivity() { qApp->installEventFilter(this); }
    ~LayoutActivity() override { qApp->removeEventFilter(this); }

    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::PolishRequest:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

// Lets posted layout requests, and the resizes they cause, run until three turns in a row
// have none left and the widget tree has stopped changing (the bound only ends a layout that
// never settles). One quiet turn is not enough: a change can reach the widgets through work
// that no layout event shows, a resumed task that starts a view model's zero timer, whose
// widgets then change a turn or two later. Each turn first hands out every posted event: a
// turn of the event loop can leave a layout request posted during it for a later turn.
void settle(QWidget& window) {
    LayoutActivity activity;
    QStringList previous;
    int quietTurns = 0;
    for (int turn = 0; turn < 200; ++turn) {
        activity.events = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QStringList tree = widgetTree(window);
        quietTurns = activity.events == 0 && tree == previous ? quietTurns + 1 : 0;
        if (quietTurns == 3)
            return;
        previous = std::move(tree);
    }
    ADD_FAILURE() << "the layout of " << window.objectName().toStdString() << " did not settle";
}

QString appearanceName(AppAppearance appearance) {
    return appearance == AppAppearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// The language and its tables on the window. Widgets word their texts again on a change of
// locale, so new tables for the same language go through another language first.
void setLanguage(QWidget& window, AppLanguage language, const TranslationTables& tables) {
    if (&environmentTables(&window) != &tables) {
        setEnvironmentTables(&window, &tables);
        if (environmentLanguage(&window) == language)
            setEnvironmentLanguage(&window, language == AppLanguage::french ? AppLanguage::english
                                                                            : AppLanguage::french);
    }
    setEnvironmentLanguage(&window, language);
}

QImage writePicture(QWidget& window, const QString& folder, const QString& name) {
    if (qEnvironmentVariableIsSet("FR_DEBUG"))
        qWarning() << "PICTURE" << name;
    const QImage image = window.grab().toImage();
    // zlib's fastest level: a tenth of a picture suite's time went on compressing at the
    // default, for files a few tens of kilobytes larger.
    EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG",
                           kScreenPicturesFastPngQuality))
        << name.toStdString();
    QFile tree(QDir(folder).filePath(name + QStringLiteral(".txt")));
    if (tree.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&tree);
        for (const QString& line : widgetTree(window))
            out << line << '\n';
    }
    return image;
}

// The pictures of one state, by variant name.
struct State {
    QString name;
    QDateTime firstWritten;
    QMap<QString, QString> files;
};

// The standard variants first, in their order, then any other by name.
int variantRank(const QString& variant) {
    static const QStringList standard = [] {
        QStringList names;
        for (const PictureVariant& v : standardVariants())
            names << v.name();
        return names;
    }();
    const auto rank = standard.indexOf(variant);
    return rank >= 0 ? int(rank) : int(standard.size());
}

QString link(const QString& test, const QString& file) {
    return QString::fromLatin1(QUrl::toPercentEncoding(test) + '/' + QUrl::toPercentEncoding(file))
        .toHtmlEscaped();
}

QString testSection(const QDir& root, const QString& test) {
    const QDir folder(root.filePath(test));
    QMap<QString, State> states;
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        // <state>-<appearance>-<language>; the state may hold dashes of its own.
        const QStringList parts = file.completeBaseName().split(u'-');
        const bool named = parts.size() >= 3;
        const QString stateName =
            named ? parts.mid(0, parts.size() - 2).join(u'-') : file.completeBaseName();
        const QString variant = named ? parts.mid(parts.size() - 2).join(u'-') : QString();
        State& state = states[stateName];
        state.name = stateName;
        if (!state.firstWritten.isValid() || file.lastModified() < state.firstWritten)
            state.firstWritten = file.lastModified();
        state.files.insert(variant, file.fileName());
    }
    if (states.isEmpty())
        return {};
    // In the order the test wrote them.
    std::vector<State> ordered(states.cbegin(), states.cend());
    std::stable_sort(ordered.begin(), ordered.end(), [](const State& a, const State& b) {
        return a.firstWritten < b.firstWritten;
    });
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(test.toHtmlEscaped());
    for (const State& state : ordered) {
        html +=
            QStringLiteral("<h3>%1</h3>\n<div class=\"row\">\n").arg(state.name.toHtmlEscaped());
        QStringList variants = state.files.keys();
        std::stable_sort(variants.begin(), variants.end(), [](const QString& a, const QString& b) {
            return variantRank(a) < variantRank(b);
        });
        for (const QString& variant : variants) {
            const QString picture = state.files.value(variant);
            const QString tree = QFileInfo(picture).completeBaseName() + QStringLiteral(".txt");
            html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" loading=\"lazy\" "
                                   "alt=\"%2\"></a><figcaption>%2 · <a href=\"%3\">widgets</a>"
                                   "</figcaption></figure>\n")
                        .arg(link(test, picture),
                             QString(variant).replace(u'-', QStringLiteral(" · ")).toHtmlEscaped(),
                             link(test, tree));
        }
        html += QStringLiteral("</div>\n");
    }
    return html;
}

// The index lists every picture of every test program, under a lock the programs running side by
// side take in turn: written after each picture it cost each program a listing of all the
// others' folders per picture and held them waiting on one another. Once, when the program's
// tests have ended, still leaves the last program to end an index of every picture.
class ScreenPicturesIndexAtTheEnd final : public ::testing::Environment {
public:
    // A test that pictured into a folder of its own may have removed it since.
    void TearDown() override {
        if (QDir(picturesRoot()).exists())
            writePictureIndex();
    }
};

void writePictureIndexAtTheEnd() {
    static const bool registered = [] {
        ::testing::AddGlobalTestEnvironment(new ScreenPicturesIndexAtTheEnd);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QStringList widgetTree(const QWidget& root) {
    QStringList lines;
    describe(root, root, 0, lines);
    return lines;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

const TranslationTables& longTextTables() {
    static const TranslationTables tables(QStringLiteral(VISTREL_LONG_TEXT_TABLES));
    return tables;
}

QString PictureLanguage::name() const {
    return longText ? QStringLiteral("long") : languageCode(language);
}

QString PictureVariant::name() const {
    return appearanceName(appearance) + u'-' + language.name();
}

std::vector<PictureVariant> standardVariants(AppTextSize textSize) {
    return {
        {AppAppearance::light, {AppLanguage::french}, textSize},
        {AppAppearance::dark, {AppLanguage::french}, textSize},
        {AppAppearance::light, {AppLanguage::italian}, textSize},
        {AppAppearance::light, PictureLanguage::longTexts(), textSize},
    };
}

std::vector<PictureVariant> picturedVariants(AppTextSize textSize) {
    std::vector<PictureVariant> variants = standardVariants(textSize);
    if (textSize == AppTextSize::standard) {
        variants.push_back({AppAppearance::dark, {AppLanguage::french}, textSize, true});
        variants.push_back({AppAppearance::dark, {AppLanguage::italian}, textSize, true});
        variants.push_back({AppAppearance::dark, {AppLanguage::italian}, AppTextSize::large, true});
    }
    return variants;
}

QString picturesRoot() {
    const QString base = qEnvironmentVariableIsSet("VISTREL_SCREENS_OUT")
                             ? qEnvironmentVariable("VISTREL_SCREENS_OUT")
                             : QStringLiteral(VISTREL_PICTURES_BUILD_FOLDER);
    return QDir(base).filePath(QStringLiteral("screen-pictures"));
}

void preparePictures() {
    if (qobject_cast<HoverNativeButtonStyle*>(QApplication::style()) == nullptr)
        installDesign(*qApp);
    const QString family = QStringLiteral("DejaVu Sans");
    if (QApplication::font().family() != family)
        QApplication::setFont(QFont(family));
}

void applyVariant(QWidget& window, const PictureVariant& variant) {
    applyAppearance(*qApp, variant.appearance, false);
    // The long-text table stands for English: a model in English leaves a window that follows
    // its model's language in the table's language.
    for (const PictureLanguageFollower& follower : livePictureLanguageFollowers())
        follower.setLanguage(variant.language.language);
    setLanguage(window, variant.language.language,
                variant.language.longText ? longTextTables() : TranslationTables::bundled());
    setEnvironmentTextSize(&window, variant.textSize);
    settle(window);
}

QImage pictureState(QWidget& window, const QString& state, const PictureVariant& variant) {
    preparePictures();
    if (!window.isVisible()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    applyVariant(window, variant);
    QString name = state;
    if (variant.live)
        name += QStringLiteral("-live");
    if (variant.textSize != AppTextSize::standard)
        name += u'-' + rawValue(variant.textSize);
    name += u'-' + variant.name();
    const QString test = testFolderName();
    const QString folder = QDir(picturesRoot()).filePath(test);
    QDir().mkpath(folder);
    const QImage image = writePicture(window, folder, name);
    writePictureIndexAtTheEnd();
    expectNoClippedTexts(window, test + u'/' + name);
    expectReadableTexts(window, image, test + u'/' + name);
    expectNoFrenchLeft(window, test + u'/' + name);
    expectWheelLeavesValues(window, test + u'/' + name);
    return image;
}

std::vector<QImage> pictureStandardVariants(QWidget& window, const QString& state,
                                            AppTextSize textSize) {
    const AppLanguage language = environmentLanguage(&window);
    const TranslationTables& tables = environmentTables(&window);
    const AppTextSize size = environmentTextSize(&window);
    const bool dark = isDark(QApplication::palette());
    std::vector<std::pair<PictureLanguageFollower, AppLanguage>> followed;
    for (const PictureLanguageFollower& follower : livePictureLanguageFollowers())
        followed.emplace_back(follower, follower.language());

    const auto restore = [&] {
        applyAppearance(*qApp, dark ? AppAppearance::dark : AppAppearance::light, false);
        for (const auto& [follower, before] : followed) {
            if (follower.owner)
                follower.setLanguage(before);
        }
        setLanguage(window, language, tables);
        setEnvironmentTextSize(&window, size);
        settle(window);
    };
    std::vector<QImage> pictures;
    for (const PictureVariant& variant : standardVariants(textSize))
        pictures.push_back(pictureState(window, state, variant));
    restore();
    if (textSize == AppTextSize::standard) {
        for (const PictureVariant& variant : liveSwitches(window))
            pictureState(window, state, variant);
        restore();
    }
    return pictures;
}

std::vector<PictureVariant> liveSwitches(const QWidget& window) {
    const bool dark = isDark(QApplication::palette());
    const AppLanguage language = environmentLanguage(&window);
    const AppTextSize size = environmentTextSize(&window);
    PictureVariant switched{
        dark ? AppAppearance::light : AppAppearance::dark, {language}, size, true};
    std::vector<PictureVariant> switches{switched};
    switched.language.language =
        language == AppLanguage::italian ? AppLanguage::french : AppLanguage::italian;
    switches.push_back(switched);
    switched.textSize = size == AppTextSize::large ? AppTextSize::standard : AppTextSize::large;
    switches.push_back(switched);
    return switches;
}

void writePictureIndex() {
    const QDir root(picturesRoot());
    // Test programs running side by side take turns, so the last index written has seen every
    // picture written before it.
    QLockFile turn(root.filePath(QStringLiteral("index.lock")));
    EXPECT_TRUE(turn.lock()) << "index.lock";
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">\n"
        "<title>Vistrel screens</title>\n<style>\n"
        "body { font-family: sans-serif; margin: 24px; background: #f4f4f6; }\n"
        "h2 { margin-top: 40px; border-bottom: 1px solid #ccc; }\n"
        ".row { display: flex; gap: 16px; align-items: flex-start; overflow-x: auto; }\n"
        "figure { margin: 0; flex: 0 0 auto; }\n"
        "img { max-width: 460px; max-height: 460px; border: 1px solid #bbb; display: block; }\n"
        "figcaption { font-size: 13px; color: #444; padding: 4px 0; }\n"
        "</style></head><body>\n<h1>Vistrel screens</h1>\n"
        "<p>Each state in French light and dark, Italian and the long-text table, then "
        "(“live”) right after switching the built window to dark, to Italian and to the large "
        "text size; a picture "
        "opens at full size, “widgets” opens its widget tree.</p>\n");
    for (const QString& test : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        html += testSection(root, test);
    html += QStringLiteral("</body></html>\n");
    QSaveFile index(root.filePath(QStringLiteral("index.html")));
    if (index.open(QIODevice::WriteOnly)) {
        index.write(html.toUtf8());
        EXPECT_TRUE(index.commit()) << "index.html";
    }
}

} // namespace vistrel::testing
