#pragma once

#include "Tagesfenster.h"

#include <vector>

class QSpinBox;
class QTableWidget;
class TavoImageView;
class Ziehrahmen;

// The absences of one day for one element kind (1 teachers, 2 classes, 5 rooms): choosing the
// absent elements, editing each absence's periods by clicking and dragging over its period
// picture, its reason and its last day, and the periods preset for new absences.
class FehlFenster : public Tagesfenster {
    Q_OBJECT
public:
    FehlFenster(Schule* schule, const QDate& datum, int art, QWidget* parent = nullptr);

    int art() const { return art_; }
    const std::vector<Fehl*>& liste() const { return liste_; }
    QTableWidget* tabelle() const { return tabelle_; }
    Fensterangaben fensterangaben() const override;

    static QString titelFuer(int art);
    // A press on the period picture of a row at x within its column, and its release.
    void drueckeStunden(int zeile, double x, Qt::KeyboardModifiers tasten);
    // The pointer moved to x within the period column while pressed: the drag's frame follows.
    void ziehe(double x);
    void lasseLos(double x);
    // The frame shown while a drag is under way.
    const Ziehrahmen* ziehrahmen() const { return rahmen_; }
    void waehleElemente();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void neuListen() override;
    void fehlEintragen();
    static int stundeBei(double x);

    int art_;
    QTableWidget* tabelle_ = nullptr;
    TavoImageView* streifen_ = nullptr;
    QSpinBox* von_ = nullptr;
    QSpinBox* bis_ = nullptr;
    std::vector<Fehl*> liste_;
    Ziehrahmen* rahmen_ = nullptr;
    Fehl* gedrueckt_ = nullptr;
    int zeile_ = 0;
    double startX_ = 0;
    int startStunde_ = 0;
    bool fuelltGerade_ = false;
};
