#pragma once

#include "Fehlzeiten.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// The strip of the 16 periods of a day in which a click or a drag flips the periods preset for a
// new absence (the preference `fehlZeiten`). While the mouse is down a running dashed outline
// marks the range; when it goes up the mask is written and saved through the one binding, and the
// window that shows the strip, following the preference, gives it a new picture.
class TavoImageView : public QWidget {
    Q_OBJECT
public:
    explicit TavoImageView(QWidget* parent = nullptr);

    void setImage(const QImage& bild);
    const QImage& image() const { return bild_; }
    // The picture of a mask: a red box for each set period, grey for the others, on white.
    static QImage bildFuerMaske(int maske);

    bool ziehtGerade() const { return zieht_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage bild_;
    Fehlzeiten drag_;
    bool zieht_ = false;
    double startX_ = 0;
    double endX_ = 0;
    int strichPhase_ = 0;
    QTimer lauf_;
};
