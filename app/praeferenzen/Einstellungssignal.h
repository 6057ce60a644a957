#pragma once

#include <QObject>
#include <QString>

// Raised on the main thread after a preference was written or removed, with its name, so that
// open windows follow a change made elsewhere.
class Einstellungssignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void geaendert(const QString& schluessel);
};
