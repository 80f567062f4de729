#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace vistrel {

// Where one page of a longer list lies, and the numbers a caption "x–y sur n" needs. The page
// asked for is held into the pages that exist and never written back: a stored index past the
// end after the list shrank shows the last page, and comes back into range by itself.
struct ListPageBounds {
    // Within 0…pageCount − 1.
    qsizetype index = 0;
    // At least 1: an empty list has one empty page.
    qsizetype pageCount = 1;
    qsizetype totalCount = 0;
    // 1-based, 0 for an empty page.
    qsizetype firstRow = 0;
    // 1-based and inclusive, 0 for an empty list.
    qsizetype lastRow = 0;
    // 0-based position of the page's first item, and how many it holds.
    qsizetype start = 0;
    qsizetype itemCount = 0;

    friend bool operator==(const ListPageBounds&, const ListPageBounds&) = default;

    // `pageSize` is at least 1.
    static ListPageBounds of(qsizetype count, qsizetype requested, qsizetype pageSize) {
        ListPageBounds page;
        pageSize = std::max<qsizetype>(pageSize, 1);
        page.totalCount = std::max<qsizetype>(count, 0);
        page.pageCount = std::max<qsizetype>((page.totalCount + pageSize - 1) / pageSize, 1);
        page.index = std::clamp<qsizetype>(requested, 0, page.pageCount - 1);
        page.start = page.index * pageSize;
        page.itemCount = std::clamp<qsizetype>(page.totalCount - page.start, 0, pageSize);
        page.firstRow = page.itemCount == 0 ? 0 : page.start + 1;
        page.lastRow = page.start + page.itemCount;
        return page;
    }
};

// One page of a list, with its items.
template <class Item>
struct ListPage {
    std::vector<Item> items;
    qsizetype index = 0;
    qsizetype pageCount = 1;
    qsizetype totalCount = 0;
    qsizetype firstRow = 0;
    qsizetype lastRow = 0;

    static ListPage paginate(const std::vector<Item>& all, qsizetype requested,
                             qsizetype pageSize) {
        const ListPageBounds bounds =
            ListPageBounds::of(qsizetype(all.size()), requested, pageSize);
        ListPage page;
        page.items.assign(all.begin() + bounds.start,
                          all.begin() + bounds.start + bounds.itemCount);
        page.index = bounds.index;
        page.pageCount = bounds.pageCount;
        page.totalCount = bounds.totalCount;
        page.firstRow = bounds.firstRow;
        page.lastRow = bounds.lastRow;
        return page;
    }
};

} // namespace vistrel
