#pragma once

#include "core/AppLanguage.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vistrel {

class AppController;
class ShellViewModel;
class BrandButtonStyle;

// The main window's sidebar: the logo and wordmark, the five sections (a divider sets
// "Réglages" apart), the about card with the version, the capsule of a newer version, and
// "Quitter Vistrel" while the application keeps running with its window closed. The selected
// row is the selected section, both ways.
class Sidebar final : public QWidget {
    Q_OBJECT
public:
    Sidebar(ShellViewModel& shell, AppController& controller, QWidget* parent = nullptr);

    QListWidget* sectionList() const { return m_sections; }
    BrandButtonStyle* aboutCard() const { return m_aboutCard; }
    BrandButtonStyle* updateCapsule() const { return m_updateCapsule; }
    QPushButton* quitButton() const { return m_quit; }

    // The list row of each section; the divider has a row of its own.
    static int rowOfSection(int sectionIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildSections();
    QWidget* buildFooter();
    void retranslate();
    void followShell();
    void followSelection();
    void refreshFooter();
    void fitWidth();

    ShellViewModel& m_shell;
    // The language the texts were last worded in.
    std::optional<AppLanguage> m_language;
    AppController& m_controller;
    QListWidget* m_sections;
    BrandButtonStyle* m_aboutCard = nullptr;
    QLabel* m_aboutSubtitle = nullptr;
    BrandButtonStyle* m_updateCapsule = nullptr;
    QLabel* m_updateText = nullptr;
    QPushButton* m_quit;
};

} // namespace vistrel
