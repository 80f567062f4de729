/*
 * Builds two gallery pages that show the deployment widgets with fixed sample data. Small helpers
 * each create one widget without a parent, set its look and return it; the page functions pass
 * these in rows to `Page`, whose grid layout gives them a parent and so an owner. A hovered look
 * can't be set directly, so it is queued through `hoverLater` for whoever collects the pending
 * states. Each page function ends by handing over the finished page widget.
 */
#include "DeploymentGalleryPages.h"

#include "GalleryPage.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/DeploymentMetricTile.h"
#include "ui/design/DeploymentPathText.h"
#include "ui/design/DeploymentStateBadge.h"
#include "ui/design/TargetFolderIcon.h"

namespace vistrel::gallery {

namespace {

// The path is the same at each width, so only the room given to it changes how it is shortened.
QWidget* pathAt(int width) {
    auto* text = new DeploymentPathText;
    text->setPath(QStringLiteral("/home/camille/Sites/atelier-bois/public"));
    text->setFixedWidth(width);
    return text;
}

// `detail` may be empty, for a tile with a value only. The fixed width shows how the same content
// fits into more or less room.
QWidget* tile(const QString& title, const QString& value, Symbol symbol, DesignColor tint,
              const std::optional<MetricDetail>& detail, int width) {
    auto* made = new DeploymentMetricTile;
    made->setTile(title, value, symbol, tint, detail);
    made->setFixedWidth(width);
    return made;
}

// An empty title is a state of its own, the badge with nothing to announce, and is passed on as it
// is.
QWidget* badge(const std::optional<QString>& title, bool isAnalysis) {
    auto* made = new DeploymentStateBadge;
    made->setState(title, isAnalysis);
    return made;
}

// `hovered` only queues the button, so the hovered look appears only if a list of pending states
// was set before the page is built.
DeploymentActionButton* action(Symbol symbol, const QString& title, DeploymentActionTint tint,
                               bool enabled, bool hovered = false) {
    auto* button = new DeploymentActionButton;
    button->setLook(symbol, title, tint, enabled);
    if (hovered)
        hoverLater(button);
    return button;
}

} // namespace

QWidget* deploymentPieces() {
    Page page(QStringLiteral("Pièces de l’écran de déploiement"));
    // The three widths match the three words of the label in order: 340 for the whole path, 120
    // for the shortened one, 56 for the cut one.
    page.row(QStringLiteral("Chemin entier, abrégé, coupé"),
             {pathAt(340), pathAt(120), pathAt(56)});
    // Put between two icons that keep their default colour, so the tint can be compared at the
    // same size, 17.
    auto* yellow = new TargetFolderIcon(17);
    yellow->setColor(DesignColor::systemYellow);
    page.row(QStringLiteral("Dossier cible"),
             {new TargetFolderIcon(17), yellow, new TargetFolderIcon(28)});
    // The same two times in a long and a short wording. They add up to the tile's value, 00:12 +
    // 01:05 = 01:17, and the tile is shown at 260 and at 150 to give the detail ample and scarce
    // room.
    const MetricDetail detail{QStringLiteral("Analyse 00:12 · Transfert 01:05"),
                              QStringLiteral("00:12 + 01:05")};
    page.row(QStringLiteral("Tuiles"),
             {tile(QStringLiteral("À transférer"), QStringLiteral("128"), Symbol::arrowRight,
                   DesignColor::brandBlue, std::nullopt, 170),
              tile(QStringLiteral("Écoulé"), QStringLiteral("01:17"), Symbol::clock,
                   DesignColor::brandBlue, detail, 260),
              tile(QStringLiteral("Écoulé"), QStringLiteral("01:17"), Symbol::clock,
                   DesignColor::brandBlue, detail, 150)});
    // The figures agree with the row above: 126 succeeded and 2 failed make the 128 to transfer.
    page.row(QStringLiteral("Tuiles, échecs et réussis"),
             {tile(QStringLiteral("Réussis"), QStringLiteral("126"), Symbol::checkmarkCircle,
                   DesignColor::systemGreen, std::nullopt, 170),
              tile(QStringLiteral("Échecs"), QStringLiteral("2"), Symbol::exclamationmarkCircle,
                   DesignColor::systemRed, std::nullopt, 170)});
    page.row(QStringLiteral("Badges"),
             {badge(QStringLiteral("Analyse en cours"), true),
              badge(QStringLiteral("Synchronisation en cours"), false),
              badge(QStringLiteral("Arrêt en cours"), false), badge(std::nullopt, false)});
    return page.widget();
}

QWidget* deploymentActions() {
    Page page(QStringLiteral("Boutons d’action du déploiement"));
    using T = DeploymentActionTint;
    const QString analysis = QStringLiteral("Nouvelle analyse");
    // Each row of this page has the same order: normal, hovered, disabled.
    page.row(QStringLiteral("Teinté"),
             {action(Symbol::docTextMagnifyingglass, analysis, T::blue, true),
              action(Symbol::docTextMagnifyingglass, analysis, T::blue, true, true),
              action(Symbol::docTextMagnifyingglass, analysis, T::blue, false)});
    const QString transfer = QStringLiteral("Lancer le transfert");
    // The tint is the same blue as in the row before; the calls differ only in symbol and title.
    page.row(QStringLiteral("Plein"), {action(Symbol::arrowUpDoc, transfer, T::blue, true),
                                       action(Symbol::arrowUpDoc, transfer, T::blue, true, true),
                                       action(Symbol::arrowUpDoc, transfer, T::blue, false)});
    page.row(QStringLiteral("Arrêt"),
             {action(Symbol::stopFill, QStringLiteral("Arrêter l’analyse"), T::red, true),
              action(Symbol::stopFill, QStringLiteral("Arrêter l’analyse"), T::red, true, true),
              action(Symbol::stopFill, QStringLiteral("Arrêter le transfert"), T::red, false)});
    return page.widget();
}

} // namespace vistrel::gallery
