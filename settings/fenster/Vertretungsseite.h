#pragma once

#include "Einstellungsseite.h"

class Markierliste;
class QSpinBox;
class TavoImageView;
class Vorgabenansicht;

// The predefined remarks and absence reasons, the removal of old substitution data, the periods
// a new absence starts with and the stand-by subjects and supervision teachers.
class Vertretungsseite : public Einstellungsseite {
    Q_OBJECT
public:
    Vertretungsseite(Schule* schule, QWidget* parent);

    Vorgabenansicht* bemerkungen() const { return bemerkungen_; }
    Vorgabenansicht* gruende() const { return gruende_; }

private:
    void lade() override;
    void fehlEintragen();
    QWidget* listenfeld(Vorgabenansicht* ansicht, const QString& titel);

    Vorgabenansicht* bemerkungen_;
    Vorgabenansicht* gruende_;
    TavoImageView* streifen_;
    QSpinBox* von_;
    QSpinBox* bis_;
    Markierliste* bereitschaft_;
    Markierliste* aufsicht_;
};
