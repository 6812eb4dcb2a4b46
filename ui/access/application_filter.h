#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace quilovanta {

// The one event filter of kind `Filter` that many widgets share: made on first use as
// a child of the application, and made again for a later application once that one
// has gone with it.
template <class Filter> Filter* applicationFilter() {
    static QPointer<Filter> filter;
    if (!filter)
        filter = new Filter(QCoreApplication::instance());
    return filter;
}

} // namespace quilovanta
