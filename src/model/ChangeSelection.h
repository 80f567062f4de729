#pragma once

#include "model/SyncChange.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace vistrel {

// The changes a transfer carries out: positions in a plan that is shared and never changed.
// The model keeps its plan while the transfer runs; a list of the transfer's own would hold
// every change a second time, 33 MB at 100,000 files. Filtering and ordering move positions
// only.
class ChangeSelection {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = SyncChange;
        using difference_type = std::ptrdiff_t;
        using pointer = const SyncChange*;
        using reference = const SyncChange&;

        const_iterator() = default;
        reference operator*() const { return (*m_plan)[*m_position]; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() {
            ++m_position;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++m_position;
            return before;
        }
        const_iterator& operator--() {
            --m_position;
            return *this;
        }
        const_iterator operator--(int) {
            const const_iterator before = *this;
            --m_position;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            m_position += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            m_position -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.m_position - b.m_position;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_position == b.m_position;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.m_position <=> b.m_position;
        }

    private:
        friend class ChangeSelection;
        const_iterator(const std::vector<SyncChange>* plan,
                       std::vector<std::uint32_t>::const_iterator position)
            : m_plan(plan)
            , m_position(position) {}

        const std::vector<SyncChange>* m_plan = nullptr;
        std::vector<std::uint32_t>::const_iterator m_position;
    };
    using iterator = const_iterator;
    using value_type = SyncChange;

    ChangeSelection() = default;
    // Every change of `changes`, in their order. Implicit: a caller with a list of its own
    // hands it over.
    ChangeSelection(std::vector<SyncChange> changes);
    // The changes of `plan` at `positions`, in that order; no plan goes with no positions.
    ChangeSelection(std::shared_ptr<const std::vector<SyncChange>> plan,
                    std::vector<std::uint32_t> positions);

    std::size_t size() const { return m_positions.size(); }
    const SyncChange& operator[](std::size_t i) const { return (*m_plan)[m_positions[i]]; }
    const_iterator begin() const { return {m_plan.get(), m_positions.cbegin()}; }
    const_iterator end() const { return {m_plan.get(), m_positions.cend()}; }

    // Keeps the changes `keep` accepts, in their order.
    template <class Predicate>
    void keepIf(Predicate keep) {
        std::erase_if(m_positions,
                      [&](std::uint32_t position) { return !keep((*m_plan)[position]); });
    }
    // Lets go of the plan: its last holder frees it.
    void clear();

private:
    friend void sortInApplicationOrder(ChangeSelection& changes);

    std::shared_ptr<const std::vector<SyncChange>> m_plan;
    std::vector<std::uint32_t> m_positions;
};

// What the next transfer carries out: the selected additions, modifications and deletions of
// `plan`, in plan order, sharing the plan.
ChangeSelection selectedPendingChanges(std::shared_ptr<const std::vector<SyncChange>> plan);

// Application order (`SyncChange::appliesBefore`), stable, so canonically equal paths keep the
// order they came in.
void sortInApplicationOrder(ChangeSelection& changes);

} // namespace vistrel
