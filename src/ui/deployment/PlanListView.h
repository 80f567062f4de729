#pragma once

#include <QIdentityProxyModel>
#include <QListView>

#include <functional>

namespace vistrel {

// What a screen reader and a tooltip get of a row: the line a delegate paints, worded
// (`reading`), and the full text as a tooltip that is never read as markup.
class RowReadingModel final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using Reading = std::function<QString(const QModelIndex&)>;
    RowReadingModel(Reading reading, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    Reading m_reading;
};

// A page of a list, as tall as its rows: the card around it scrolls, the list never does.
// Rows are painted by its delegate; Space toggles the current row's box or switch where its
// model accepts it, the copy key copies the current row's path (and a failure's message), and
// Tab moves on past the list.
class PlanListView final : public QListView {
    Q_OBJECT
public:
    explicit PlanListView(QWidget* parent = nullptr);

    // Shows `page` through a reading of its rows.
    void setPage(QAbstractItemModel* page, RowReadingModel::Reading reading);
    QAbstractItemModel* page() const { return m_page; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height the rows take, as the list sizes itself.
    int rowsHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Once per turn of the event loop, however many rows changed in it.
    void scheduleFit();
    void fitRows();

    QAbstractItemModel* m_page = nullptr;
    RowReadingModel* m_reading = nullptr;
    int m_height = 0;
    bool m_fitScheduled = false;
};

} // namespace vistrel
