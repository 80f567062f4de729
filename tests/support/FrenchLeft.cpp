#include "support/FrenchLeft.h"

#include "core/LocalizedText.h"
#include "support/TranslationKeys.h"
#include "ui/design/DesignEnvironment.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace vistrel::testing {

namespace {

// The placeholders of a key, as the translation check reads them.
const QRegularExpression& frenchLeftPlaceholder() {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9][0-9]?|n|@|d)"));
    return placeholder;
}

// The words of a text that hold a letter: "3 fichier(s)" has one.
int frenchLeftWordCount(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    int words = 0;
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts)) {
        if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); }))
            ++words;
    }
    return words;
}

// Long enough to be a sentence of its key and no name or word the languages share.
bool isFrenchLeftSentence(const QString& text) {
    return text.size() >= 20 && frenchLeftWordCount(text) >= 3;
}

// One key of the tables, with what its own text is made of.
struct FrenchLeftKey {
    QString key;
    QString translation;
    // The key's text between its placeholders and line breaks, trimmed, empty pieces left out.
    QStringList pieces;
    // Whether each piece is a sentence (isFrenchLeftSentence), worked out once: it is asked of
    // every text of every picture.
    std::vector<bool> sentencePieces;
    // The whole text with its placeholders as wildcards; none for a key without any.
    std::optional<QRegularExpression> pattern;
    // The longest piece, which a text must hold before the pattern is tried.
    QString longestPiece;
    // The words of the key outside its placeholders.
    int ownWords = 0;
};

// What every key of one language and set of tables is, built once per pair.
class FrenchLeftKeys {
public:
    FrenchLeftKeys(AppLanguage language, const TranslationTables& tables) {
        const QSet<QString> shared = sameWords().value(languageCode(language));
        for (const QString& key : allKeys()) {
            const std::optional<QString> translation = tables.lookUp(language, key);
            if (!translation || *translation == key || shared.contains(key))
                continue;
            FrenchLeftKey entry;
            entry.key = key;
            entry.translation = *translation;
            QString literal = key;
            literal.replace(frenchLeftPlaceholder(), QStringLiteral("\n"));
            for (const QString& piece : literal.split(u'\n')) {
                if (!piece.trimmed().isEmpty())
                    entry.pieces << piece.trimmed();
            }
            if (std::none_of(literal.cbegin(), literal.cend(),
                             [](QChar c) { return c.isLetter(); }))
                continue;
            for (const QString& piece : std::as_const(entry.pieces)) {
                if (piece.size() > entry.longestPiece.size())
                    entry.longestPiece = piece;
                entry.sentencePieces.push_back(isFrenchLeftSentence(piece));
            }
            if (key.contains(frenchLeftPlaceholder())) {
                QString pattern;
                qsizetype from = 0;
                QRegularExpressionMatchIterator found = frenchLeftPlaceholder().globalMatch(key);
                while (found.hasNext()) {
                    const QRegularExpressionMatch match = found.next();
                    pattern +=
                        QRegularExpression::escape(key.mid(from, match.capturedStart() - from));
                    pattern += QStringLiteral(".*");
                    from = match.capturedEnd();
                }
                pattern += QRegularExpression::escape(key.mid(from));
                entry.pattern.emplace(QRegularExpression::anchoredPattern(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
            } else {
                m_whole.insert(key, m_keys.size());
            }
            m_keys.push_back(std::move(entry));
        }
    }

    // The key `text` is, or holds, or is a line of; none when it is none of them. A painted
    // run is one line of what a widget drew: a key with placeholders is matched there only when
    // its own words are more than one, so that a word the languages share ("Version 1.1" in a
    // licence) is not taken for its key.
    std::optional<QString> keyIn(const QString& shown, bool paintedRun) const {
        const QString text = shown.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        if (const auto whole = m_whole.constFind(text); whole != m_whole.cend())
            return m_keys[*whole].key;
        const bool elided = text.endsWith(u'…') && !text.contains(u'\n');
        const QString beginning = elided ? text.chopped(1).trimmed() : QString();
        const bool sentence = isFrenchLeftSentence(text);
        for (const FrenchLeftKey& entry : m_keys) {
            // A line of a wrapped key, or a sentence of the key inside a longer text.
            for (qsizetype index = 0; index < entry.pieces.size(); ++index) {
                const QString& piece = entry.pieces[index];
                const bool pieceIsSentence = entry.sentencePieces[std::size_t(index)];
                if (!pieceIsSentence && !sentence)
                    continue;
                if (pieceIsSentence && text.contains(piece) && !entry.translation.contains(piece))
                    return entry.key;
                if (sentence && piece.contains(text) && !entry.translation.contains(text))
                    return entry.key;
            }
            // A line cut short with "…" at the end: its beginning is the key's.
            if (elided && beginning.size() >= 12 && !entry.pieces.isEmpty() &&
                entry.pieces.first().startsWith(beginning) &&
                !entry.translation.startsWith(beginning))
                return entry.key;
        }
        for (const FrenchLeftKey& entry : m_keys) {
            if (entry.pattern && (!paintedRun || entry.ownWords > 1) &&
                text.contains(entry.longestPiece) && entry.pattern->match(text).hasMatch())
                return entry.key;
        }
        return std::nullopt;
    }

private:
    static const QStringList& allKeys() {
        static const QStringList keys = [] {
            QFile table(QStringLiteral(VISTREL_TRANSLATION_KEYS));
            if (!table.open(QIODevice::ReadOnly))
                ADD_FAILURE() << "cannot read " << VISTREL_TRANSLATION_KEYS;
            return translationKeys(table);
        }();
        return keys;
    }

    // tests/texts/same-words.txt: the keys each language writes as French does.
    static const QHash<QString, QSet<QString>>& sameWords() {
        static const QHash<QString, QSet<QString>> words = [] {
            QHash<QString, QSet<QString>> read;
            QFile file(QStringLiteral(VISTREL_SAME_WORDS));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                ADD_FAILURE() << "cannot read " << VISTREL_SAME_WORDS;
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (line.isEmpty() || line.startsWith(u'#'))
                    continue;
                const qsizetype tab = line.indexOf(u'\t');
                if (tab > 0)
                    read[line.left(tab)].insert(
                        line.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
            }
            return read;
        }();
        return words;
    }

    std::vector<FrenchLeftKey> m_keys;
    QHash<QString, qsizetype> m_whole;
};

const FrenchLeftKeys& frenchLeftKeysFor(AppLanguage language, const TranslationTables& tables) {
    static QMutex mutex;
    static std::map<std::pair<int, const TranslationTables*>, std::unique_ptr<FrenchLeftKeys>>
        built;
    const QMutexLocker lock(&mutex);
    std::unique_ptr<FrenchLeftKeys>& keys = built[{int(language), &tables}];
    if (!keys)
        keys = std::make_unique<FrenchLeftKeys>(language, tables);
    return *keys;
}

// A paint engine that draws nothing and keeps the text of each run it is asked to draw: what a
// widget paints itself (a delegate's row, a pill, a badge) as the person reads it.
class TextRecordingEngine final : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures) {}

    QStringList texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
};

// A device with the widget's own measures, so that texts are laid out, wrapped and elided as
// on the screen.
class TextRecordingDevice final : public QPaintDevice {
public:
    explicit TextRecordingDevice(const QWidget& widget)
        : m_widget(widget) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_widget.width();
        case PdmHeight:
            return m_widget.height();
        case PdmWidthMM:
            return m_widget.widthMM();
        case PdmHeightMM:
            return m_widget.heightMM();
        case PdmNumColors:
            return m_widget.colorCount();
        case PdmDepth:
            return m_widget.depth();
        case PdmDpiX:
            return m_widget.logicalDpiX();
        case PdmDpiY:
            return m_widget.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget.physicalDpiY();
        case PdmDevicePixelRatio:
            return int(m_widget.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(m_widget.devicePixelRatioF() * QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget& m_widget;
    mutable TextRecordingEngine m_engine;
};

QString labelPlainTextForFrenchLeft(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The texts a widget holds that a person reads: its own, its menu's entries, its tabs, the
// placeholder of an empty field.
QStringList frenchLeftHeldTexts(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return {labelPlainTextForFrenchLeft(*label)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {button->text()};
    if (const auto* menu = qobject_cast<const QComboBox*>(&widget)) {
        QStringList entries;
        for (int index = 0; index < menu->count(); ++index)
            entries << menu->itemText(index);
        return entries;
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        QStringList names;
        for (int index = 0; index < tabs->count(); ++index)
            names << tabs->tabText(index);
        return names;
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text().isEmpty() ? QStringList{field->placeholderText()} : QStringList{};
    if (const auto* edit = qobject_cast<const QTextEdit*>(&widget))
        return edit->document()->isEmpty() ? QStringList{edit->placeholderText()} : QStringList{};
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
        return edit->document()->isEmpty() ? QStringList{edit->placeholderText()} : QStringList{};
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->title()};
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text();
        return entries;
    }
    return {};
}

// What the user typed, or may type: painted, but the user's own words.
bool holdsTheUsersWords(const QWidget& widget) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return !field->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(&widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
        return !edit->isReadOnly();
    return false;
}

// The runs of text the widget paints itself, its children left out.
QStringList frenchLeftPaintedTexts(QWidget& widget) {
    TextRecordingDevice device(widget);
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.texts();
}

} // namespace

QString FrenchLeftText::describe() const {
    QString line = widgetClass;
    if (!objectName.isEmpty())
        line += QStringLiteral(" #") + objectName;
    return line + QStringLiteral(" [%1,%2 %3x%4] shows \"%5\" in French (the key \"%6\")")
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height())
                      .arg(QString(text).replace(u'\n', QStringLiteral("\\n")),
                           QString(key).replace(u'\n', QStringLiteral("\\n")));
}

std::vector<FrenchLeftText> frenchLeftTexts(const QWidget& window) {
    const AppLanguage language = environmentLanguage(&window);
    const TranslationTables& tables = environmentTables(&window);
    // The long-text table is the French keys grown, so its texts read as French by design.
    if (language == AppLanguage::french || &tables != &TranslationTables::bundled())
        return {};
    const FrenchLeftKeys& keys = frenchLeftKeysFor(language, tables);
    std::vector<FrenchLeftText> found;
    QSet<std::pair<const QWidget*, QString>> reported;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&window));
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget->window() != &window || !widget->isVisible() ||
            widget->visibleRegion().isEmpty())
            continue;
        const QString name = widget->objectName().startsWith(QStringLiteral("qt_"))
                                 ? QString()
                                 : widget->objectName();
        const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        std::vector<std::pair<QString, bool>> texts;
        for (const QString& text : frenchLeftHeldTexts(*widget))
            texts.emplace_back(text, false);
        // The field's own text is drawn by its viewport, or by the field itself.
        const auto* field = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
        const bool typed =
            holdsTheUsersWords(*widget) ||
            (field != nullptr && field->viewport() == widget && holdsTheUsersWords(*field));
        if (!typed) {
            for (const QString& text : frenchLeftPaintedTexts(*widget))
                texts.emplace_back(text, true);
        }
        for (const auto& [text, painted] : texts) {
            const std::optional<QString> key = keys.keyIn(text, painted);
            if (!key || reported.contains({widget, *key}))
                continue;
            reported.insert({widget, *key});
            found.push_back(
                {QString::fromLatin1(widget->metaObject()->className()), name, text, *key, area});
        }
    }
    return found;
}

void expectNoFrenchLeft(const QWidget& window, const QString& context) {
    for (const FrenchLeftText& left : frenchLeftTexts(window)) {
        ADD_FAILURE()
            << (context.isEmpty() ? QString() : context + QStringLiteral(": ")).toStdString()
            << left.describe().toStdString();
    }
}

} // namespace vistrel::testing
