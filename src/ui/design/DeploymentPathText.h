#pragma once

#include <QFontMetrics>
#include <QWidget>

namespace vistrel {

// The compact form of a path: "…/" and its last non-empty component ("/Users/me/Sites/blog/"
// gives "…/blog"); a path without a component (empty, or slashes only) stays as it is.
QString shortPath(const QString& path);

// What a path shows in `width` pixels: the whole path on one line when it fits, else its
// compact form, cut at its head when even that is too wide.
QString fittedPath(const QString& path, const QFontMetrics& metrics, int width);

// A folder's path on one line, as wide as the room it is given: whole when it fits, else the
// compact form. It is drawn as plain text (never markup), its whole path is its name for
// screen readers, and its tooltip offers the full path.
class DeploymentPathText final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentPathText(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }
    // The text drawn at the present width.
    QString shownText() const;

    // The whole path's width; the text may shrink to nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    QString m_path;
    mutable int m_wholeWidth = -1;
};

} // namespace vistrel
