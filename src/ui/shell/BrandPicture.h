#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vistrel {

// The application's own pictures, drawn from the SVG files of resources/images: "VistrelLogo",
// "WelcomeBackground" and "VistrelTrayIdle".
QString brandPicturePath(const QString& name);

// The picture fitted into `size` keeping its proportions (or, with `fill`, covering it and
// cropped), centred, at `devicePixelRatio`. Null when the file is missing.
QPixmap brandPicture(const QString& name, QSize size, qreal devicePixelRatio, bool fill = false);

// A picture drawn at whatever size its widget has; it takes no pointer or focus and screen
// readers skip it (what it stands for is said by the text beside it).
class BrandPicture final : public QWidget {
    Q_OBJECT
public:
    BrandPicture(QString name, QSize size, QWidget* parent = nullptr);

    QString name() const { return m_name; }
    // Cover the whole widget, cropping, instead of fitting inside it.
    void setFill(bool fill);

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QSize m_size;
    bool m_fill = false;
};

} // namespace vistrel
