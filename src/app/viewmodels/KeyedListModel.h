#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

#include <algorithm>
#include <vector>

namespace vistrel {

// A flat list whose rows are known by a key (a rule's id, a path) and that follows a new list
// by row ranges, never by a reset: rows whose key went are removed a run at a time, rows that
// stayed are moved into the new order, rows that came are inserted a run at a time, and rows
// whose value changed are announced by `dataChanged`. A view then keeps its place, its current
// row and its selection through every change the page makes.
//
// A subclass keeps its rows in a `std::vector<Row>` and calls `follow` with the new list; `Row`
// needs `operator==`. Keys are compared as given (the callers give each row's key in the form
// its list keeps it unique by). A key found twice in the new list keeps its first row.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    template <class Row, class KeyOf>
    void follow(std::vector<Row>& rows, std::vector<Row> next, KeyOf keyOf);
};

template <class Row, class KeyOf>
void KeyedListModel::follow(std::vector<Row>& rows, std::vector<Row> next, KeyOf keyOf) {
    QHash<QString, qsizetype> wanted;
    wanted.reserve(qsizetype(next.size()));
    {
        std::vector<Row> unique;
        unique.reserve(next.size());
        for (Row& row : next) {
            const QString key = keyOf(row);
            if (wanted.contains(key))
                continue;
            wanted.insert(key, qsizetype(unique.size()));
            unique.push_back(std::move(row));
        }
        next = std::move(unique);
    }

    // A new list with nothing in common (another folder listed) is one removal and one
    // insertion, whatever its length.
    const bool shares = std::any_of(rows.begin(), rows.end(),
                                    [&](const Row& row) { return wanted.contains(keyOf(row)); });
    if (!shares) {
        if (!rows.empty()) {
            beginRemoveRows({}, 0, int(rows.size()) - 1);
            rows.clear();
            endRemoveRows();
        }
        if (!next.empty()) {
            beginInsertRows({}, 0, int(next.size()) - 1);
            rows = std::move(next);
            endInsertRows();
        }
        return;
    }

    // What went, a run at a time from the end, so the positions of the runs above hold.
    for (qsizetype end = qsizetype(rows.size()); end > 0;) {
        if (wanted.contains(keyOf(rows[std::size_t(end - 1)]))) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && !wanted.contains(keyOf(rows[std::size_t(first - 1)])))
            --first;
        beginRemoveRows({}, int(first), int(end - 1));
        rows.erase(rows.begin() + first, rows.begin() + end);
        endRemoveRows();
        end = first;
    }

    // What stayed, into the new order: the row due at each place is moved up to it.
    std::vector<qsizetype> ranks;
    ranks.reserve(rows.size());
    for (const Row& row : rows)
        ranks.push_back(wanted.value(keyOf(row)));
    for (qsizetype at = 0; at < qsizetype(ranks.size()); ++at) {
        const qsizetype due = std::min_element(ranks.begin() + at, ranks.end()) - ranks.begin();
        if (due == at)
            continue;
        beginMoveRows({}, int(due), int(due), {}, int(at));
        std::rotate(rows.begin() + at, rows.begin() + due, rows.begin() + due + 1);
        std::rotate(ranks.begin() + at, ranks.begin() + due, ranks.begin() + due + 1);
        endMoveRows();
    }

    // What came, a run at a time; what stayed takes its new value.
    std::size_t position = 0;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < next.size();) {
        if (position < rows.size() && keyOf(rows[position]) == keyOf(next[i])) {
            if (!(rows[position] == next[i])) {
                rows[position] = std::move(next[i]);
                changed.push_back(position);
            }
            ++position;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < next.size() &&
               !(position < rows.size() && keyOf(rows[position]) == keyOf(next[end])))
            ++end;
        beginInsertRows({}, int(position), int(position + (end - i)) - 1);
        rows.insert(rows.begin() + qsizetype(position),
                    std::make_move_iterator(next.begin() + qsizetype(i)),
                    std::make_move_iterator(next.begin() + qsizetype(end)));
        endInsertRows();
        position += end - i;
        i = end;
    }
    for (std::size_t first = 0; first < changed.size();) {
        std::size_t last = first;
        while (last + 1 < changed.size() && changed[last + 1] == changed[last] + 1)
            ++last;
        Q_EMIT dataChanged(index(int(changed[first])), index(int(changed[last])));
        first = last + 1;
    }
}

} // namespace vistrel
