/*
 * Works out fixed widths for controls whose titles change with state and language, by measuring
 * every title they may show in every language and keeping the widest. The two public width
 * functions add their padding to that measure and go through a shared cache, so the measuring runs
 * only for a new combination of tables, size, control and font.
 */
#include "ui/design/WidestLabelWidth.h"

#include "ui/design/AppFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <cmath>
#include <functional>

namespace vistrel {

namespace {

// Measuring six languages' titles takes a while next to a redraw, and the answer changes
// only with the text size, the tables or the interface font.
struct WidthKey {
    // Compared by address, not by content: a width stored for an address is returned without
    // looking at its entries again.
    const TranslationTables* tables;
    AppTextSize size;
    // Tells the badge's widths from the button's, which otherwise share the same key.
    bool badge;
    QString font;

    friend bool operator==(const WidthKey&, const WidthKey&) = default;
};

size_t qHash(const WidthKey& key, size_t seed = 0) {
    return qHashMulti(seed, quintptr(key.tables), int(key.size), key.badge, key.font);
}

int cachedWidth(const WidthKey& key, const std::function<int()>& measure) {
    // One cache per thread, so no lock is needed; entries are kept until the thread ends.
    thread_local QHash<WidthKey, int> widths;
    const auto found = widths.constFind(key);
    if (found != widths.constEnd())
        return *found;
    const int width = measure();
    widths.insert(key, width);
    return width;
}

int wholePoints(double width) {
    // A width measured as 170.0000001 is still 170.
    return int(std::ceil(width - 1e-6));
}

} // namespace

qreal widestLabelWidth(const QStringList& keys, double pointSize, const TranslationTables& tables) {
    const QFontMetricsF metrics(
        AppFont::fixed(pointSize, QFont::DemiBold).resolvedFont(AppTextSize::small));
    qreal widest = 0;
    for (const AppLanguage language : allAppLanguages) {
        for (const QString& key : keys) {
            const QString text =
                language == AppLanguage::french ? key : tables.lookUp(language, key).value_or(key);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}

// A title the button can show has to be listed here to count towards its width.
QStringList deploymentActionTitles() {
    return {Fr::text("Analyser et transférer"),     Fr::text("Nouvelle analyse"),
            Fr::text("Lancer le transfert"),        Fr::text("Modifications à examiner"),
            Fr::text("Aucun fichier à transférer"), Fr::text("Arrêter l’analyse"),
            Fr::text("Arrêter le transfert")};
}

QStringList stateBadgeTitles() {
    return {Fr::text("Analyse en cours"), Fr::text("Synchronisation en cours"),
            Fr::text("Arrêt en cours")};
}

int deploymentActionButtonWidth(AppTextSize size, const TranslationTables& tables) {
    const double s = textSizeScale(size);
    return cachedWidth({&tables, size, false, QGuiApplication::font().key()}, [&] {
        const qreal widest = widestLabelWidth(deploymentActionTitles(), 13 * s, tables);
        // At a scale of 1, a widest title of 120 needs 166 and the button stays at 170, while one
        // of 130 makes it 176.
        return wholePoints(std::max(170 * s, widest + 46 * s));
    });
}

int stateBadgeWidth(AppTextSize size, const TranslationTables& tables) {
    const double s = textSizeScale(size);
    return cachedWidth({&tables, size, true, QGuiApplication::font().key()}, [&] {
        return wholePoints(widestLabelWidth(stateBadgeTitles(), 12 * s, tables) + 32 * s);
    });
}

} // namespace vistrel
