#pragma once

#include <QWidget>

#include <optional>

namespace vistrel {

// The capsule that names the operation under way ("Analyse en cours", "Synchronisation en
// cours", "Arrêt en cours"): white words on the green of an analysis or the blue of a
// transfer. It is as wide as the longest of its titles in any language (stateBadgeWidth) and
// 24 points high, both scaled by the text size, and keeps that place while no operation runs,
// drawn then as nothing and silent for screen readers. It never takes the pointer.
class DeploymentStateBadge final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentStateBadge(QWidget* parent = nullptr);

    // `title` is a key; none while nothing runs.
    void setState(const std::optional<QString>& title, bool isAnalysis);
    // The words drawn, in the environment's language; empty while there is no title.
    QString text() const;
    bool isAnalysis() const { return m_isAnalysis; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    std::optional<QString> m_titleKey;
    QString m_text;
    bool m_isAnalysis = false;
};

} // namespace vistrel
