/*
 * Shows the local manual in a text browser, or a placeholder when no page of it is found. Clicked
 * links pass through HelpBrowser::follow() and whatever a page loads through loadResource(); both
 * put the resolved address to helpNavigationDecision() together with the manual's root. HelpView
 * chooses between browser and placeholder once, in its constructor. On a locale change it rewords
 * the placeholder or moves the browser to the other language's folder.
 */
#include "ui/support/HelpView.h"

#include "app/LocalHelp.h"
#include "app/viewmodels/ShellViewModel.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace vistrel {

HelpBrowser::HelpBrowser(ShellViewModel& shell, QString root, QWidget* parent)
    : QTextBrowser(parent)
    , m_shell(shell)
    , m_root(std::move(root)) {
    setObjectName(QStringLiteral("helpBrowser"));
    // Every link is decided here, never by the browser itself.
    setOpenLinks(false);
    // With links off, a click only emits anchorClicked; the page changes when follow() calls
    // setSource().
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(24);
    setAppFont(this, AppFont::body());
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

void HelpBrowser::follow(const QUrl& link) {
    // A relative link counts from the current page: "sync.html#start" on /help/fr/index.html
    // becomes /help/fr/sync.html#start. An absolute link stays as it is.
    const QUrl target = source().resolved(link);
    switch (helpNavigationDecision(target, m_root, true)) {
    case HelpNavigationDecision::allow:
        setSource(target);
        break;
    case HelpNavigationDecision::openInBrowser:
        m_shell.openHelpLink(target);
        break;
    case HelpNavigationDecision::cancel:
        break;
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Pages, style sheets and pictures alike: nothing outside the manual is read.
    const QUrl target = source().isEmpty() ? name : source().resolved(name);
    // Refused with an empty resource, not none: given none, the document would read a local
    // file itself.
    if (helpNavigationDecision(target, m_root, false) != HelpNavigationDecision::allow)
        return QVariant(QByteArray());
    // The resolved address is passed on, so what is read is exactly what was checked.
    return QTextBrowser::loadResource(type, target);
}

HelpView::HelpView(ShellViewModel& shell, const QString& root, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("helpView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const std::optional<QUrl> page = localManualURL(shell.state().language, root);
    if (page) {
        m_browser = new HelpBrowser(shell, root, this);
        m_browser->setSource(*page);
        column->addWidget(m_browser);
        const std::pair<QKeySequence, void (QTextBrowser::*)()> moves[] = {
            {QKeySequence(Qt::ALT | Qt::Key_Left), &QTextBrowser::backward},
            {QKeySequence(Qt::ALT | Qt::Key_Right), &QTextBrowser::forward},
        };
        for (const auto& [key, move] : moves) {
            auto* shortcut = new QShortcut(key, this);
            // The keys work while the focus is in this view or its browser, and leave the rest of
            // the window alone.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, m_browser, move);
        }
        // The placeholder's labels are not made in this case; retranslate() relies on m_title
        // being null then.
        return;
    }
    m_title = makePlainLabel(QStringLiteral("placeholderTitle"), this, true);
    m_description = makePlainLabel(QStringLiteral("placeholderDescription"), this, true);
    setAppFont(m_title, AppFont::title2().weighted(QFont::Bold));
    setAppFont(m_description, AppFont::body());
    m_title->setAlignment(Qt::AlignCenter);
    m_description->setAlignment(Qt::AlignCenter);
    column->addStretch(1);
    column->addWidget(new SymbolIcon(Symbol::questionmarkCircle, DesignColor::secondaryLabel,
                                     QSize(44, 44), this),
                      0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(m_title);
    column->addWidget(m_description);
    column->addStretch(1);
    // Replaces the zero margins set above, which let the browser fill the view edge to edge.
    column->setContentsMargins(40, 40, 40, 40);
    retranslate();
}

void HelpView::retranslate() {
    if (m_title == nullptr)
        return;
    m_title->setText(environmentText(this, Fr::text("Aide Vistrel")));
    m_description->setText(environmentText(
        this, Fr::text("Le manuel n’est pas disponible dans cette copie de Vistrel.")));
    setTextColour(m_description, DesignColor::secondaryLabel);
}

void HelpView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    // Both calls can be made in either case: each returns at once when its own widget does not
    // exist.
    if (event->type() == QEvent::LocaleChange)
        openManualOfLanguage();
    QWidget::changeEvent(event);
}

void HelpView::openManualOfLanguage() {
    if (m_browser == nullptr)
        return;
    const std::optional<QUrl> page = localManualURL(environmentLanguage(this), m_browser->root());
    const QUrl shown = m_browser->source();
    // With no manual in the new language, the page on display stays.
    if (!page)
        return;
    const auto folderOf = [](const QUrl& url) {
        const QString path = url.path();
        return path.left(path.lastIndexOf(u'/') + 1);
    };
    const QString folder = folderOf(*page);
    // Already in the right folder: loading again would only lose the reader's place.
    if (folderOf(shown) == folder && page->scheme() == shown.scheme())
        return;
    // The same page and section of the manual in the other language: its files and anchors
    // have the same names.
    QUrl target = *page;
    // With /help/fr/sync.html#start on display and /help/en/index.html found, the target becomes
    // /help/en/sync.html#start. An address without a file name leads to the page that was found.
    const QString file = shown.path().mid(shown.path().lastIndexOf(u'/') + 1);
    if (!file.isEmpty())
        target.setPath(folder + file);
    target.setFragment(shown.fragment());
    // setSource() adds to the history, so Alt+Left returns to the page in the former language.
    m_browser->setSource(target);
}

} // namespace vistrel
