#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;

namespace vistrel {

class ShellViewModel;
class MakerSite;

// The pages of the maker's site the about window links to.
namespace aboutPages {
// The site's home page.
QUrl officialSite(const MakerSite& site);
// The home page with the query "document=confidentialite".
QUrl privacyPolicy(const MakerSite& site);
} // namespace aboutPages

// The files the about window shows when the installation carries them.
struct AboutResources {
    // The notices of the bundled components; the button is left out without the file.
    std::optional<QString> thirdPartyNotices;
    // The licence of the Cabin lettering; the lettering card is left out when it is missing
    // or unreadable.
    QString fontLicense;

    // The notices installed beside the program ("ThirdPartyNotices.txt" in the program's
    // folder or in ../share/vistrel), the licence compiled into the program.
    static AboutResources installed();
};

// The about window's page: the logo, the lettering, the version and the tagline; a card with
// the credit line, what the program runs on and the links to the maker's site; a card with
// the licence of the lettering. It changes nothing.
class AboutView final : public QWidget {
    Q_OBJECT
public:
    explicit AboutView(const ShellViewModel& shell,
                       const AboutResources& resources = AboutResources::installed(),
                       QWidget* parent = nullptr);

    // The licence text, folded away until asked for.
    QLabel* licenceText() const { return m_licence; }
    QToolButton* licenceDisclosure() const { return m_disclosure; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildInformation(const AboutResources& resources);
    QWidget* buildLettering(const QString& licence);
    // A key text; `secondary` sets it in the secondary label colour.
    QLabel* keyLabel(const QString& french, bool secondary = false);
    void retranslate();

    const ShellViewModel& m_shell;
    QLabel* m_version = nullptr;
    QLabel* m_licence = nullptr;
    QToolButton* m_disclosure = nullptr;
};

} // namespace vistrel
