/*
 * Builds two gallery pages of shared parts, stacked top to bottom in one column under a title.
 * Each function returns a page without a parent, so the caller has to delete it; the layout makes
 * the samples children of the page and they go with it. The widgets are only put into the state to
 * be pictured: polishing, layout and drawing are left to the caller.
 */
#include "GalleryPageParts.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/ProfilePageHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace vistrel::gallery {

namespace {

// Plain text is set explicitly because a QLabel otherwise guesses from the content whether to read
// it as rich text.
QLabel* title(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setAppFont(label, AppFont::headline());
    return label;
}

} // namespace

QWidget* pageParts() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(title(QStringLiteral("En-têtes de page, aide et mise en évidence")));

    column->addWidget(new ProfilePageHeader({QStringLiteral("Choisissez le protocole utilisé "
                                                            "par ce profil.")}));
    column->addWidget(
        new ProfilePageHeader({QStringLiteral("Une page avec ses propres commandes.")},
                              {new QPushButton(QStringLiteral("Enregistrer")),
                               new QPushButton(QStringLiteral("Tester"))}));

    // The explanation as the help button opens it, placed in the page to be pictured.
    auto* help = new InfoPopover(
        {QStringLiteral("Définissez les dossiers de départ de ce profil. Le déploiement manuel "
                        "permet ensuite de parcourir leur contenu."),
         QStringLiteral("Un deuxième paragraphe s’empile sous le premier, à 6 points.")});
    // With an alignment the popover keeps its own preferred size at the right edge; without one
    // the column would stretch it to the full width.
    column->addWidget(help, 0, Qt::AlignRight);

    // A field while its flash is lit; without a clock the flash stays on its first step.
    auto* flashed = new QWidget;
    auto* flashedColumn = new QVBoxLayout(flashed);
    // A child widget is clipped to its parent, so the holder leaves the flash its outset plus 2
    // pixels on all four sides of the field.
    flashedColumn->setContentsMargins(HighlightFlash::outset + 2, HighlightFlash::outset + 2,
                                      HighlightFlash::outset + 2, HighlightFlash::outset + 2);
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Mot de passe"));
    field->setFixedWidth(280);
    flashedColumn->addWidget(field, 0, Qt::AlignLeft);
    auto* flash = new HighlightFlash(field, DesignColor::systemOrange, nullptr);
    // A fresh identifier is not null and differs from earlier ones, so the flash sees a changed
    // trigger.
    flash->setTrigger(QUuid::createUuid());
    column->addWidget(flashed);
    column->addStretch(1);
    page->setMinimumWidth(640);
    return page;
}

QWidget* profileParts() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(title(QStringLiteral("Barre d’onglets et absence de profil")));
    // The same bar at three widths: every title, the selected one, symbols alone.
    for (const int width : {1000, 420, 250}) {
        auto* bar =
            new FittingTabBar(QStringLiteral("Réglages du profil"),
                              {{QStringLiteral("Connexion"), Symbol::network},
                               {QStringLiteral("Dossiers"), Symbol::folder},
                               {QStringLiteral("Déploiement"), Symbol::arrowTriangle2Circlepath},
                               {QStringLiteral("Protections"), Symbol::lockShieldFill},
                               {QStringLiteral("Exclusions"), Symbol::nosign},
                               {QStringLiteral("Cette session"), Symbol::hourglass}});
        // The selected and the marked tab are different ones, so both looks can be compared in the
        // same bar.
        bar->setSelectedIndex(2);
        bar->setMarked(3, true);
        bar->setFixedWidth(width);
        column->addWidget(bar);
    }
    column->addWidget(new NoProfileCard);
    auto* busy = new NoProfileCard;
    busy->setBusy(true);
    column->addWidget(busy);
    column->addStretch(1);
    // The widest bar needs 1000 plus two side margins of 24, which makes 1048; 1060 leaves 12 to
    // spare. Raising the largest width above means raising this too.
    page->setMinimumWidth(1060);
    return page;
}

} // namespace vistrel::gallery
