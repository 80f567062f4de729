#include "ui/design/NoProfileCard.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/SymbolIcon.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

// A wrapped text that asks for its greatest width, so a centred place gives it all the room
// up to there and wraps it only beyond.
class CappedText final : public QLabel {
public:
    QSize sizeHint() const override {
        const int width = maximumWidth();
        return QSize(width, heightForWidth(width));
    }
    // A layout asks with all the room it has; the text wraps at its greatest width.
    int heightForWidth(int width) const override {
        return QLabel::heightForWidth(std::min(width, maximumWidth()));
    }
};

} // namespace

NoProfileCard::NoProfileCard(QWidget* parent)
    : QWidget(parent)
    , m_symbol(new SymbolIcon(Symbol::personCropRectangleBadgePlus, DesignColor::brandBlue,
                              QSize(symbolSize, symbolSize)))
    , m_title(new QLabel)
    , m_text(new CappedText)
    , m_create(new QPushButton) {
    setObjectName(QStringLiteral("noProfileCard"));
    // Its sizes follow the text size, which reaches it as a change of this font.
    setAppFont(this, AppFont::body());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 28, 0, 28);
    column->setSpacing(18);
    column->addWidget(m_symbol, 0, Qt::AlignHCenter);

    m_title->setObjectName(QStringLiteral("noProfileTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignHCenter);
    setAppFont(m_title, AppFont::title2().weighted(QFont::Bold));
    column->addWidget(m_title);

    m_text->setObjectName(QStringLiteral("noProfileText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    m_text->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_text, 0, Qt::AlignHCenter);

    m_create->setObjectName(QStringLiteral("createProfile"));
    setNativeButtonVariant(m_create, NativeButtonVariant::prominent);
    m_create->setIcon(symbolIcon(Symbol::plus, Qt::white));
    column->addWidget(m_create, 0, Qt::AlignHCenter);
    connect(m_create, &QPushButton::clicked, this, &NoProfileCard::createRequested);

    retranslate();
}

void NoProfileCard::setBusy(bool busy) {
    m_create->setEnabled(!busy);
}

void NoProfileCard::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Aucun profil enregistré")));
    m_text->setText(environmentText(
        this, Fr::text("Créez un profil pour choisir votre serveur, votre dossier local et vos "
                       "protections. Aucun serveur n’est configuré automatiquement.")));
    m_create->setText(environmentText(this, Fr::text("Créer un profil")));
    followTextSize();
}

void NoProfileCard::followTextSize() {
    const double scale = textSizeScale(environmentTextSize(this));
    const int side = int(std::lround(symbolSize * scale));
    m_symbol->setFrame(QSize(side, side));
    m_text->setMaximumWidth(int(std::lround(explanationWidth * scale)));
    // The large control size of the platform's buttons.
    m_create->setMinimumHeight(int(std::lround(30 * scale)));
    m_create->setIconSize(QSize(int(std::lround(14 * scale)), int(std::lround(14 * scale))));
    // The room of a large platform button around its title.
    m_create->setMinimumWidth(0);
    m_create->setMinimumWidth(m_create->sizeHint().width() + int(std::lround(24 * scale)));
}

void NoProfileCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        followTextSize();
    QWidget::changeEvent(event);
}

} // namespace vistrel
