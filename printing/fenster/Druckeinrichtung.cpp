#include "Druckeinrichtung.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

QPrinter& Druckeinrichtung::drucker()
{
    // Made on first use, after the application; kept for the program's life.
    static QPrinter* drucker = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageOrientation(QPageLayout::Portrait);
        return p;
    }();
    return *drucker;
}
