#pragma once

#include "rules/ExclusionRule.h"

#include <QAbstractListModel>

namespace vistrel {

class AppModel;

// The items the last analysis left out, in the model's order: a row is a position in the
// model's list. A folder shows its path with a trailing "/" (its tooltip without it), and each
// row names the group of the first enabled rule of the profile that matches the item's own
// path. A new list comes as the removal of the old rows and the insertion of the new.
class ExcludedItemsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ExcludedItemsModel(AppModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The French key naming what excluded `relativePath` under `exclusions` (the first enabled
    // rule that matches the path itself); empty when none does.
    static QString exclusionGroup(const QString& relativePath, const ExclusionPolicy& exclusions);

private:
    void replace();
    void followRules();

    AppModel& m_model;
    int m_count = 0;
    // The profile's rules compiled once, as the scan has them: a row is painted many times,
    // and matching each rule's pattern afresh cost milliseconds a row.
    ExclusionPolicy m_exclusions;
};

} // namespace vistrel
